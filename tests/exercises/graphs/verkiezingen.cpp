/*
 * Tests the council-election bar-chart generator Z_verkiezingen_04_18_click by running it on
 * scripted draws and checking its question, answers, explanation, hints and chart. The helpers
 * zetels, scenario, procent and positie each encode one group of draws, and tests join them in the
 * order the generator consumes them. When the generator rejects a draw and draws again, the test
 * lists every pass. The fifth party's seats are what is left of 50 after the four drawn parties,
 * as the tests show. The sweep check reads the seats back from the bar widths and recomputes the
 * gain and the four answer options.
 */
#include "exercises/common/tekst.h"
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

#include <array>

using platform::paletteColor;
using platform::PictureItem;

namespace verkiezingen_test {

// Each seat count z is even from 4 to 14, encoded as the index (z - 4) / 2 among 6 values; 10
// becomes 3.
QList<float> zetels(int z1, int z2, int z3, int z4) {
    QList<float> d;
    for (int z : {z1, z2, z3, z4})
        d << trekVoor(6, 0, (z - 4) / 2);
    return d;
}

// Selects which two parties lose seats and which one wins, as one of five values starting at 1.
QList<float> scenario(int s) {
    return {trekVoor(5, 1, s)};
}

// The draw of the percentage, where the sum of seats asks for one.
QList<float> procent(int m, int a, int p) {
    // The step depends on the lowest percentage a: 25 gives steps of 25, 20 gives steps of 10, and
    // anything else gives steps of 5. For example, procent(16, 10, 35) is index (35 - 10) / 5 = 5
    // among 16 values from 10%, and procent(3, 25, 75) is index 2 among 25, 50 and 75%.
    return {trekVoor(m, 0, (p - a) / (a == 25 ? 25 : a == 20 ? 10 : 5))};
}

// The button (1 to 4) that holds the correct answer.
QList<float> positie(int q) {
    return {trekVoor(4, 1, q)};
}

// The palette colours of the five parties, in bar and legend order.
const int kleuren[5] = {12, 6, 13, 9, 3};
// Odd variants use lijstA and even variants use lijstB, as the sweep check selects them.
const QStringList lijstA{"Gemeentebelangen", "Lijst Zwerk", "Dorpspartij", "Ouderen Vooruit",
                         "Lijst Van Wamm"};
const QStringList lijstB{"KQ-partij", "Ouderen Partij", "Dorpsbelangen", "Lijst Tiggel",
                         "Anti Huiswerk Partij"};

QString voor() {
    return "v" + tekst::teken(243) + tekst::teken(243) + "r";
}

class TestVerkiezingen : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void percentages_data();
    void percentages();
    void winnerKeepsTwoSeats();
    void partyFiveAlwaysHasASeat_data();
    void partyFiveAlwaysHasASeat();
    void listB();
    void chart();
    void hints_data();
    void hints();
    void sweepRecountsTheSeats();
};

void TestVerkiezingen::workedExample() {
    // Ouderen Vooruit (6) and Lijst Van Wamm (14) lose 35 % of their 20 seats to
    // Gemeentebelangen (10): 7 seats, 17 now, on button B.
    ScriptedRun run(zetels(10, 12, 8, 6) + scenario(5) + procent(16, 10, 35) + positie(2), 1);
    run.run(&Z_verkiezingen_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);

    const Oefening& o = run.o;
    // The options are consecutive and put the correct value on button goedepositie: 17 on button 2
    // gives 16 to 19.
    QCOMPARE(antwoorden(o), (QStringList{" 16", " 17", " 18", " 19"}));
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"In Juinen zijn verkiezingen gehouden.", "Ouderen Vooruit en Lijst Van Wamm",
                          "verliezen samen 35% van hun zetels aan", "Gemeentebelangen. De andere",
                          "twee partijen bleven gelijk.", "Hoeveel zetels heeft Gemeentebelangen", "nu?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Je telt eerst het totale aantal zetels van de verliezende",
                                                 "partijen. Dat zijn er 6 + 14 = 20. Hier neem je 35 % van,",
                                                 "dus 7 zetels. Deze gaan naar Gemeentebelangen.",
                                                 "Gemeentebelangen had eerst 10 zetels in de Raad, zodat",
                                                 "deze partij er nu 10 + 7 = 17 heeft."}));
    // Entry 1 of the script holds a single blank, so it draws nothing.
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
}

// Level 3 uses lijstA. Each row gives the seats, scenario, percentage and answer position, with
// the expected third question line and answer options.
void TestVerkiezingen::percentages_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("regel3");
    QTest::addColumn<QStringList>("verwacht");

    // Scenario 1: parties 1 and 2 lose to party 4.
    QTest::newRow("10 seats, 90 %: 9 to a winner of 12")
        << zetels(4, 6, 8, 12) + scenario(1) + procent(8, 20, 90) + positie(1)
        << "verliezen samen 90% van hun zetels aan" << QStringList{" 21", " 22", " 23", " 24"};
    // Party five has 22 seats. 30 seats at 20% gives 6, and with the correct answer 16 on button 4
    // the winner had 10.
    QTest::newRow("30 seats, 20 %: 6")
        << zetels(4, 10, 8, 6) + scenario(3) + procent(8, 20, 20) + positie(4)
        << "verliezen samen 20% van hun zetels aan" << QStringList{" 13", " 14", " 15", " 16"};
    // 10 + 10 = 20 seats at 10% gives 2 to a winner of 4, which keeps exactly the minimum of 2
    // more than the gain.
    QTest::newRow("20 seats, 10 %: 2")
        << zetels(10, 10, 4, 4) + scenario(1) + procent(16, 10, 10) + positie(3)
        << "verliezen samen 10% van hun zetels aan" << QStringList{" 4", " 5", " 6", " 7"};
    QTest::newRow("8 seats, 75 %: 6")
        << zetels(4, 4, 4, 14) + scenario(1) + procent(3, 25, 75) + positie(2)
        << "verliezen samen 75% van hun zetels aan" << QStringList{" 19", " 20", " 21", " 22"};
    QTest::newRow("28 seats, 25 %: 7")
        << zetels(14, 14, 4, 10) + scenario(1) + procent(3, 25, 25) + positie(1)
        << "verliezen samen 25% van hun zetels aan" << QStringList{" 17", " 18", " 19", " 20"};
    // With 14 losing seats no percentage is drawn, so the list goes straight from the scenario to
    // the position: 7 seats, 12 + 7 = 19.
    QTest::newRow("14 seats: always 50 %, no draw")
        << zetels(6, 8, 10, 12) + scenario(1) + positie(3) << "verliezen samen 50% van hun zetels aan"
        << QStringList{" 17", " 18", " 19", " 20"};
}

void TestVerkiezingen::percentages() {
    QFETCH(QList<float>, draws);
    QFETCH(QString, regel3);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(draws, 3);
    run.run(&Z_verkiezingen_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.niveau, 3);
    QCOMPARE(run.o.vraagtekst[3], regel3);
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestVerkiezingen::winnerKeepsTwoSeats() {
    // 10 seats at 90 % give 9: a winner of 10 would keep too few before the gain; one of 11 or
    // more is needed. Then Dorpspartij and Lijst Van Wamm (8 + 14 = 22) would give 11 to Lijst
    // Zwerk with 12: drawn again as well.
    QList<float> d = zetels(4, 6, 8, 10) + scenario(1) + procent(8, 20, 90);
    // Second pass: no percentage draw follows the scenario, so this pass is rejected straight
    // after its scenario.
    d += zetels(10, 12, 8, 6) + scenario(3);
    // Third pass: party five has 20 seats and 9 go to a winner of 12, giving 21 on button 4, so
    // the options run from 18 to 21.
    d += zetels(4, 6, 8, 12) + scenario(1) + procent(8, 20, 90) + positie(4);
    ScriptedRun run(d, 1);
    run.run(&Z_verkiezingen_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1 + 3 + 1);
    QCOMPARE(antwoorden(run.o), (QStringList{" 18", " 19", " 20", " 21"}));
    // The bar shows the last pass: Ouderen Vooruit with 12 seats from x = 2000.
    const auto balk =
        tekening::items(run.plaatje, [](const PictureItem& i) { return i.filledBox && i.p1.y() == 400; });
    QCOMPARE(balk.size(), std::size_t(5));
    // The bar starts at x = 200 and each seat is 100 wide: 200 + (4 + 6 + 8) × 100 = 2000, and 12
    // seats end it at 3200.
    QCOMPARE(balk[3].p1.x(), 2000.0);
    QCOMPARE(balk[3].p2.x(), 3200.0);
}

void TestVerkiezingen::partyFiveAlwaysHasASeat_data() {
    QTest::addColumn<QList<float>>("nul");
    // 14 + 14 + 14 + 8 = 50 leaves party five nothing; higher sums leave it a negative count. Each
    // case is listed as rejected seat draws.
    QTest::newRow("no seat left") << zetels(14, 14, 14, 8);
    QTest::newRow("two seats short") << zetels(14, 14, 14, 10);
    QTest::newRow("four seats short, twice") << zetels(14, 14, 12, 14) + zetels(14, 14, 14, 12);
}

void TestVerkiezingen::partyFiveAlwaysHasASeat() {
    // The seats are drawn again at once; the story and the bar come from a council of 50
    // where every party has a seat.
    QFETCH(QList<float>, nul);
    // The accepted draw leaves party five 50 - 48 = 2 seats; level 2 uses lijstB.
    ScriptedRun run(nul + zetels(14, 14, 14, 6) + scenario(5) + procent(3, 25, 50) + positie(1), 2);
    run.run(&Z_verkiezingen_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Still three reseeds: the rejected seat draws are redrawn without an extra reseed.
    QCOMPARE(run.random.reseeds(), 3);
    // Lijst Tiggel (6) and Anti Huiswerk Partij (2) lose 50 % of 8 seats to KQ-partij (14).
    QCOMPARE(run.o.uitlegtekst[2], QString("partijen. Dat zijn er 6 + 2 = 8. Hier neem je 50 % van,"));
    QCOMPARE(antwoorden(run.o), (QStringList{" 18", " 19", " 20", " 21"}));
    const auto vijf = tekening::items(run.plaatje, [](const PictureItem& i) {
        return i.filledBox && i.p1.y() == 400 && i.color == paletteColor(3);
    });
    QCOMPARE(vijf.size(), std::size_t(1));
    // Party five's bar is last, starting at 200 + 48 × 100 = 5000 and 2 seats wide.
    QCOMPARE(vijf[0].p1.x(), 5000.0);
    QCOMPARE(vijf[0].p2.x(), 5200.0);
}

void TestVerkiezingen::listB() {
    // Scenario 2: KQ-partij and Lijst Tiggel lose to Anti Huiswerk Partij.
    ScriptedRun run(zetels(8, 8, 8, 4) + scenario(2) + procent(3, 25, 50) + positie(3), 4);
    run.run(&Z_verkiezingen_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[2], QString("KQ-partij en Lijst Tiggel"));
    QCOMPARE(run.o.vraagtekst[4], QString("Anti Huiswerk Partij. De andere"));
    QCOMPARE(run.o.uitlegtekst[3], QString("dus 6 zetels. Deze gaan naar Anti Huiswerk Partij."));
    QCOMPARE(run.o.uitlegtekst[4], QString("Anti Huiswerk Partij had eerst 22 zetels in de Raad, zodat"));
    QCOMPARE(antwoorden(run.o), (QStringList{" 26", " 27", " 28", " 29"}));
    for (const QString& naam : lijstB)
        QVERIFY2(tekening::tekst(run.plaatje, naam), qPrintable(naam));
}

void TestVerkiezingen::chart() {
    ScriptedRun run(zetels(10, 12, 8, 6) + scenario(5) + procent(16, 10, 35) + positie(2), 1);
    run.run(&Z_verkiezingen_04_18_click);
    const platform::Picture& pic = run.plaatje;

    // The axis is the only width-2 line in palette colour 1. It is 50 seats × 100 long, starting
    // at x = 200.
    const auto as = tekening::lijnen(pic, 1, 2);
    QCOMPARE(as.size(), std::size_t(1));
    QCOMPARE(as[0].p1, QPointF(200, 900));
    QCOMPARE(as[0].p2, QPointF(5200, 900));
    const auto streepjes = tekening::lijnen(pic, 1, 1);
    // Eleven long ticks, every 5 seats from 0 to 50, come first, then 50 short ones. Tick 10 is
    // the long one at 50 seats (90 high), and tick 11 is the short one at seat 1 (60 high).
    QCOMPARE(streepjes.size(), std::size_t(11 + 50));
    QCOMPARE(streepjes[10].p1, QPointF(5200, 900));
    QCOMPARE(streepjes[10].p2, QPointF(5200, 810));
    QCOMPARE(streepjes[11].p2, QPointF(300, 840));
    const PictureItem* vijf = tekening::tekst(pic, "5");
    QVERIFY(vijf);
    // The label for 5 seats stands at x = 660, left of its tick at 200 + 500 = 700.
    QCOMPARE(vijf->p1, QPointF(660, 1000));
    QCOMPARE(vijf->color, paletteColor(1));
    QCOMPARE(tekening::tekst(pic, "50")->p1, QPointF(5100, 1000));
    const PictureItem* titel =
        tekening::tekst(pic, "Zetelverdeling Gemeenteraad Juinen " + voor() + " de verkiezingen");
    QVERIFY(titel);
    QCOMPARE(titel->p1, QPointF(200, 100));
    QCOMPARE(titel->color, paletteColor(1));
    QCOMPARE(titel->fontSize, 8.0);

    // The legend: a box and the name in the party's colour, level with the box's top.
    const QPointF namen[5] = {{900, 1350}, {900, 1550}, {900, 1750}, {3450, 1350}, {3450, 1550}};
    const int zetel[5] = {10, 12, 8, 6, 14};
    for (int i = 0; i < 5; ++i) {
        const PictureItem* naam = tekening::tekst(pic, lijstA[i]);
        QVERIFY(naam);
        QCOMPARE(naam->p1, namen[i]);
        QCOMPARE(naam->color, paletteColor(kleuren[i]));
        const auto vlakken = tekening::vlakken(pic, kleuren[i]);
        QCOMPARE(vlakken.size(), std::size_t(2)); // legend, then bar
        // p2 lies 150 above p1, so p2.y() is the top edge and meets the name's y.
        QCOMPARE(vlakken[0].p2 - vlakken[0].p1, QPointF(600, -150));
        QCOMPARE(vlakken[0].p2.y(), namen[i].y());
        // The second box of each colour is the bar, 100 wide per seat and 400 tall.
        QCOMPARE(vlakken[1].p2.x() - vlakken[1].p1.x(), 100.0 * zetel[i]);
        QCOMPARE(vlakken[1].p1.y(), 400.0);
        QCOMPARE(vlakken[1].p2.y(), 800.0);
    }
    // The bars are laid end to end from 200 to 5200, filling the 50 seats.
    QCOMPARE(tekening::vlakken(pic, kleuren[0])[1].p1.x(), 200.0);
    QCOMPARE(tekening::vlakken(pic, kleuren[4])[1].p2.x(), 5200.0);
}

void TestVerkiezingen::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("tips1");
    QTest::addColumn<QStringList>("tips2");
    const QString samen = voor() + " de verkiezingen samen hadden.";
    const QString reken = "Eerste stap: reken uit hoeveel zetels de verliezende partijen";
    const QString bereken = "Eerste stap: bereken hoeveel zetels de verliezende partijen";
    const QStringList een1{reken, samen};
    const QStringList een2{bereken, samen, "Tweede stap: gebruik het gegeven percentage en tel",
                           "de zetelwinst op... "};
    const QStringList twee1{bereken, samen};
    const QStringList twee2{reken, samen, "Tweede stap: gebruik het gegeven percentage. Tel ten slotte",
                            "de zetelwinst op... "};
    // Level 5 falls back to variant 1; the wording alternates between odd and even variants.
    QTest::newRow("variant 1") << 1 << een1 << een2;
    QTest::newRow("variant 2") << 2 << twee1 << twee2;
    QTest::newRow("variant 3") << 3 << een1 << een2;
    QTest::newRow("variant 4") << 4 << twee1 << twee2;
    QTest::newRow("niveau 5 is variant 1") << 5 << een1 << een2;
}

void TestVerkiezingen::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, tips1);
    QFETCH(QStringList, tips2);
    // With 6 + 8 = 14 losing seats no percentage is drawn, so every level uses the same list.
    ScriptedRun run(zetels(6, 8, 10, 12) + scenario(1) + positie(3), niveau);
    run.run(&Z_verkiezingen_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), tips1);
    QCOMPARE(regels(run.o.hulptekst2), tips2);
}

void TestVerkiezingen::sweepRecountsTheSeats() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Seats from the bar, parties from the question, the gain from the percentage.
        std::array<int, 5> z{};
        int som = 0;
        for (int i = 0; i < 5; ++i) {
            const auto vlakken = tekening::vlakken(o.plaatje, kleuren[i]);
            QCOMPARE(vlakken.size(), std::size_t(2));
            // A bar's width / 100 is its party's seat count; each party must have at least one
            // seat, and the total must be 50.
            z[static_cast<std::size_t>(i)] = static_cast<int>(vlakken[1].p2.x() - vlakken[1].p1.x()) / 100;
            QVERIFY(z[static_cast<std::size_t>(i)] >= 1);
            som += z[static_cast<std::size_t>(i)];
        }
        QCOMPARE(som, 50);
        const QStringList& namen = variant % 2 ? lijstA : lijstB;
        const QStringList verliezers = o.vraagtekst[2].split(" en ");
        QCOMPARE(verliezers.size(), 2);
        const auto zetelsVan = [&](const QString& partij) {
            const qsizetype i = namen.indexOf(partij);
            // An unknown name fails the test and returns 0 seats. The failure check below then
            // stops the lambda before using that 0.
            if (i < 0) QTest::qFail(qPrintable("no party " + partij), __FILE__, __LINE__);
            return i < 0 ? 0 : z[static_cast<std::size_t>(i)];
        };
        const auto a = zetelsVan(verliezers[0]);
        const auto b = zetelsVan(verliezers[1]);
        const auto w = zetelsVan(o.vraagtekst[4].chopped(11));
        if (QTest::currentTestFailed()) return;
        const int p = o.vraagtekst[3].section(' ', 2, 2).chopped(1).toInt();
        // The gain must be a whole number of seats: for example, 20 × 35 = 700 is a multiple of
        // 100.
        QCOMPARE((a + b) * p % 100, 0);
        const int winst = (a + b) * p / 100;
        // The gain is at least 2, and the winner's seats before the gain are at least 2 more than
        // the gain.
        QVERIFY(winst >= 2 && w - winst >= 2);
        // Button k shows the correct total shifted by k - goedepositie, so the options are
        // consecutive.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(o.antwoord(k), tekst::str(w + winst + k - o.goedepositie));
    };
    sweep(&Z_verkiezingen_04_18_click, 4, opties);
}

GENERATOR_TEST(TestVerkiezingen)
} // namespace verkiezingen_test

#include "verkiezingen.moc"
