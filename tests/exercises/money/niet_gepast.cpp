/*
 * Checks M_niet_gepast_05_07_click, which shows a purse of coins and asks which of four amounts
 * cannot be paid exactly with it. The scripted draws come in this order: amounts from 100 to 399
 * cents until one is unpayable, then one count per coin kind for each of three payable amounts. A
 * selection with fewer than three kinds is redrawn, and everything is redrawn when two amounts are
 * equal. beurzen mirrors the purse per level and betaalbaar lists what it can pay, so the sweep
 * can check any run.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>
#include <set>

using platform::paletteColor;

namespace niet_gepast_test {

// Coin values in cents, smallest first. The index is the coin kind used by beurzen and keuze.
const int waarden[8] = {1, 2, 5, 10, 20, 50, 100, 200};
// Coins per kind for levels 1 to 4. Row 0 is unused, so a level indexes the table directly. The
// level 1 purse holds 2 + 10 + 10 + 100 + 300 = 422 cents.
const int beurzen[5][8] = {
    {},
    {2, 0, 2, 1, 0, 2, 3, 0},
    {3, 0, 0, 1, 1, 3, 2, 0},
    {0, 3, 0, 1, 1, 0, 2, 1},
    {0, 3, 2, 0, 1, 2, 0, 1},
};

QList<float> bedrag(int a) {
    // Scripts one amount from the 300 values starting at 100, so a is in cents from 100 to 399.
    return {trekVoor(300, 100, a)};
}

// One try at a payable amount: a count per kind, 1 cent first.
QList<float> keuze(int variant, QList<int> aantallen) {
    QList<float> d;
    for (int i = 0; i < 8; ++i)
        d << trekVoor(beurzen[variant][i] + 1, 0, aantallen[i]);
    return d;
}

// Every amount the purse pays exactly, found by adding coin after coin.
std::set<int> betaalbaar(int variant) {
    // Starts from the empty sum 0, so single coins enter as well.
    std::set<int> sommen{0};
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < beurzen[variant][i]; ++k) {
            // Shifts a copy of the set and then merges it, so each coin adds to a sum at most
            // once. Two 1 cent coins give 0, 1 and 2, but not 3.
            std::set<int> erbij;
            for (int s : sommen)
                erbij.insert(s + waarden[i]);
            sommen.insert(erbij.begin(), erbij.end());
        }
    return sommen;
}

class TestNietGepast : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void unpayableAmount_data();
    void unpayableAmount();
    void fewerThanThreeKindsRedrawn();
    void equalAmountsRestartEverything();
    void purses_data();
    void purses();
    void niveauWraps();
    void sweepAllVariants();
};

void TestNietGepast::workedExample() {
    // 150 is paid with 1 euro and 50 cents, 103 cannot be paid.
    ScriptedRun run(bedrag(150) + bedrag(103) + keuze(1, {2, 0, 1, 1, 0, 0, 1, 0}) +
                        keuze(1, {0, 0, 2, 0, 0, 2, 1, 0}) + keuze(1, {1, 0, 0, 1, 0, 1, 3, 0}),
                    1);
    run.run(&M_niet_gepast_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two amounts and three selections: 2 + 3 = 5.
    QCOMPARE(run.random.reseeds(), 5);

    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je over welke", "munten je beschikt.", " ",
                          "Welke van de vier gegeven bedragen", "kun je hiermee NIET gepast", "betalen?"}));
    // The unpayable amount comes first, then the selections in draw order: 2 + 5 + 10 + 100 = 117,
    // 10 + 100 + 100 = 210 and 1 + 10 + 50 + 300 = 361.
    QCOMPARE(antwoorden(o), (QStringList{e("$ 1,03"), e("$ 1,17"), e("$ 2,10"), e("$ 3,61")}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Drie bedragen zijn gepast te betalen. Kijk maar:",
                          e("$ 1,17 = 1 x $ 1,00 + 1 x $ 0,10 + 1 x $ 0,05 + 2 x $ 0,01"),
                          e("$ 2,10 =1 x $ 1,00 + 2 x $ 0,50 + 2 x $ 0,05"),
                          e("$ 3,61 = 3 x $ 1,00 + 1 x $ 0,50 + 1 x $ 0,10 + 1 x $ 0,01"),
                          e("Het bedrag $ 1,03 is niet gepast te betalen.")}));
    QCOMPARE(regels(o.fouttekst2), QStringList{"Het bedrag dat jij koos is wel gepast te betalen."});
    QCOMPARE(regels(o.fouttekst3), QStringList{"Dat bedrag is wel gepast te betalen."});
    QCOMPARE(regels(o.fouttekst4),
             (QStringList{"Het bedrag dat jij koos is juist wel gepast te", "betalen."}));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    // goedepositie 0 marks the first answer as the right one.
    QCOMPARE(o.goedepositie, qint16(0));
}

void TestNietGepast::unpayableAmount_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<int>>("bedragen"); // the last is accepted
    QTest::newRow("variant 1: 103") << 1 << QList<int>{103};
    // 150 and 372 are payable, so both are redrawn. 104 cannot be made, because its 4 cents need
    // four 1 cent coins and the purse holds two.
    QTest::newRow("variant 1: 150, 422, then 104") << 1 << QList<int>{150, 372, 104};
    // 383 is the whole purse and so is payable. 399 is more than the purse holds.
    QTest::newRow("variant 2: 383 is all of it") << 2 << QList<int>{383, 399};
    // Level 3 holds only even coins, so 301 is the first unpayable amount.
    QTest::newRow("variant 3: only odd amounts") << 3 << QList<int>{100, 236, 300, 301};
    QTest::newRow("variant 4: 337") << 4 << QList<int>{337};
    // 336 is the whole level 4 purse.
    QTest::newRow("variant 4: 399") << 4 << QList<int>{336, 399};
}

void TestNietGepast::unpayableAmount() {
    QFETCH(int, variant);
    QFETCH(QList<int>, bedragen);
    // Amounts are scripted first. Each rejected amount is still a draw, and the last one must be
    // unpayable.
    QList<float> d;
    for (int a : bedragen)
        d << bedrag(a);
    // Three payable amounts: three coins of three kinds each, different each time.
    QList<int> kinden;
    // Collects the kinds the purse holds. Each level has five, so k + j reaches index 4 at most.
    for (int i = 0; i < 8; ++i)
        if (beurzen[variant][i] > 0) kinden << i;
    for (int k = 0; k < 3; ++k) {
        QList<int> aantallen(8, 0);
        for (int j = 0; j < 3; ++j)
            aantallen[kinden[k + j]] = 1;
        d << keuze(variant, aantallen);
    }
    ScriptedRun run(d, variant);
    run.run(&M_niet_gepast_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One reseed per amount and per selection. For 150, 372 and 104 that makes 3 + 3 = 6.
    QCOMPARE(run.random.reseeds(), int(bedragen.size()) + 3);
    QCOMPARE(centenIn(run.o.antwoord1), bedragen.back());
}

void TestNietGepast::fewerThanThreeKindsRedrawn() {
    // One kind, then two kinds, then three: only the third try counts.
    ScriptedRun run(bedrag(399) + keuze(4, {0, 0, 0, 0, 0, 0, 0, 1}) + keuze(4, {0, 3, 0, 0, 0, 0, 0, 1}) +
                        keuze(4, {0, 3, 0, 0, 1, 0, 0, 1}) + keuze(4, {0, 1, 1, 0, 1, 0, 0, 0}) +
                        keuze(4, {0, 0, 2, 0, 0, 2, 0, 1}),
                    4);
    run.run(&M_niet_gepast_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One amount and five selection tries: 1 + 5 = 6.
    QCOMPARE(run.random.reseeds(), 6);
    // Only the third try is kept: 3 x 2 + 20 + 200 = 226. It is followed by 2 + 5 + 20 = 27 and 2
    // x 5 + 2 x 50 + 200 = 310.
    QCOMPARE(antwoorden(run.o), (QStringList{e("$ 3,99"), e("$ 2,26"), e("$ 0,27"), e("$ 3,10")}));
    QCOMPARE(run.o.uitlegtekst[2], e("$ 2,26 =1 x $ 2,00 + 1 x $ 0,20 + 3 x $ 0,02"));
    QCOMPARE(run.o.uitlegtekst[3], e("$ 0,27 =1 x $ 0,20 + 1 x $ 0,05 + 1 x $ 0,02"));
    // A payable amount below one euro keeps its 0.
    QCOMPARE(run.o.uitlegtekst[4], e("$ 3,10 =1 x $ 2,00 + 2 x $ 0,50 + 2 x $ 0,05"));
}

void TestNietGepast::equalAmountsRestartEverything() {
    // The first draw gives 1,17 twice: a new amount and three new selections follow.
    const QList<float> eerste = bedrag(103) + keuze(1, {2, 0, 1, 1, 0, 0, 1, 0}) +
                                keuze(1, {2, 0, 1, 1, 0, 0, 1, 0}) + keuze(1, {0, 0, 2, 0, 0, 2, 1, 0});
    const QList<float> tweede = bedrag(104) + keuze(1, {0, 0, 2, 0, 0, 2, 1, 0}) +
                                keuze(1, {1, 0, 0, 1, 0, 1, 3, 0}) + keuze(1, {2, 0, 1, 1, 0, 0, 1, 0});
    // The duplicate is acted on only after the first round's third selection is drawn. eerste
    // still scripts 210, and remaining() must reach 0.
    ScriptedRun run(eerste + tweede, 1);
    run.run(&M_niet_gepast_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Both rounds count: 1 + 3 + 1 + 3 = 8.
    QCOMPARE(run.random.reseeds(), 8);
    QCOMPARE(antwoorden(run.o), (QStringList{e("$ 1,04"), e("$ 2,10"), e("$ 3,61"), e("$ 1,17")}));
    QCOMPARE(run.o.uitlegtekst[2], e("$ 2,10 =1 x $ 1,00 + 2 x $ 0,50 + 2 x $ 0,05"));
    QCOMPARE(run.o.uitlegtekst[4], e("$ 1,17 = 1 x $ 1,00 + 1 x $ 0,10 + 1 x $ 0,05 + 2 x $ 0,01"));
}

void TestNietGepast::purses_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("regels");
    QTest::newRow("1") << 1
                       << QStringList{e("2 x $ 0,01"), e("2 x $ 0,05"), e("1 x $ 0,10"), e("2 x $ 0,50"),
                                      e("3 x $ 1,00")};
    QTest::newRow("2") << 2
                       << QStringList{e("3 x $ 0,01"), e("1 x $ 0,10"), e("1 x $ 0,20"), e("3 x $ 0,50"),
                                      e("2 x $ 1,00")};
    QTest::newRow("3") << 3
                       << QStringList{e("3 x $ 0,02"), e("1 x $ 0,10"), e("1 x $ 0,20"), e("2 x $ 1,00"),
                                      e("1 x $ 2,00")};
    QTest::newRow("4") << 4
                       << QStringList{e("3 x $ 0,02"), e("2 x $ 0,05"), e("1 x $ 0,20"), e("2 x $ 0,50"),
                                      e("1 x $ 2,00")};
}

void TestNietGepast::purses() {
    QFETCH(int, variant);
    QFETCH(QStringList, regels);
    // A plain seeded run with the level set by hand. The expected lines follow the beurzen row,
    // smallest coin first, with zero counts left out.
    platform::SeededRandom random(7);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    prepareExercise(o);
    o.niveau = variant;
    M_niet_gepast_05_07_click(o);
    QCOMPARE(plaatje.texts(), regels);
    const auto& items = plaatje.items();
    QCOMPARE(items.front().p1, QPointF(2000, 200));
    for (std::size_t i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].p1.x(), 2000.0);
        QVERIFY(items[i].bold);
        QCOMPARE(items[i].fontSize, 12.0);
        QCOMPARE(items[i].color, paletteColor(1));
        // Each line sits lower down the column than the one before it.
        if (i > 0) QVERIFY(items[i].p1.y() > items[i - 1].p1.y());
    }
}

void TestNietGepast::niveauWraps() {
    ScriptedRun run(bedrag(103) + keuze(1, {2, 0, 1, 1, 0, 0, 1, 0}) + keuze(1, {0, 0, 2, 0, 0, 2, 1, 0}) +
                        keuze(1, {1, 0, 0, 1, 0, 1, 3, 0}),
                    5);
    run.run(&M_niet_gepast_05_07_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.random.remaining(), 0);
    // Level 5 wraps to 1, whose purse starts with two 1 cent coins.
    QCOMPARE(run.plaatje.texts().front(), e("2 x $ 0,01"));
}

void TestNietGepast::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const std::set<int> sommen = betaalbaar(variant);
        const int a = centenIn(o.antwoord1);
        // The unpayable amount lies in the drawn range and is missing from the payable set.
        QVERIFY(a >= 100 && a <= 399);
        QVERIFY(!sommen.count(a));
        // Each payable amount is its coin list, which the purse holds, with three kinds or more.
        static const QRegularExpression munt(QStringLiteral("(\\d) x \\S+ (\\d),(\\d\\d)"));
        for (int i = 2; i <= 4; ++i) {
            const QString regel = o.uitlegtekst[i];
            QVERIFY(regel.startsWith(o.antwoord(i) + " ="));
            int som = 0, kinden = 0;
            // Only the text after the amount is matched, so each match is one coin term: the
            // count, the euros and two cent digits. 2 x $ 0,50 gives 2 and 50 cents.
            auto it = munt.globalMatch(regel.mid(o.antwoord(i).size()));
            while (it.hasNext()) {
                const auto m = it.next();
                const int waarde = m.captured(2).toInt() * 100 + m.captured(3).toInt();
                const int soort =
                    int(std::find(std::begin(waarden), std::end(waarden), waarde) - std::begin(waarden));
                // find returns the end, index 8, for a value that is not a coin.
                QVERIFY(soort < 8);
                QVERIFY(m.captured(1).toInt() <= beurzen[variant][soort]);
                som += m.captured(1).toInt() * waarde;
                ++kinden;
            }
            QVERIFY(kinden >= 3);
            QCOMPARE(som, centenIn(o.antwoord(i)));
            QVERIFY(sommen.count(som));
            // A line has " = " with a space exactly when it ends in a 1 cent term. The 1,17 and
            // 3,61 lines do, and the 2,10 line does not.
            QCOMPARE(regel.contains(" = "), regel.endsWith("0,01"));
        }
    };
    // Passes 4, the number of purse levels in beurzen.
    sweep(&M_niet_gepast_05_07_click, 4, opties);
}

GENERATOR_TEST(TestNietGepast)
} // namespace niet_gepast_test

#include "niet_gepast.moc"
