/*
 * Tests the two foreign-currency generators over five currencies: L_vreemd_geld_1_05_07_click buys
 * currency with euros, and L_vreemd_geld_2_05_07_click changes it back. Both read the same script:
 * a high-rate and a low-rate draw for each currency, then the child, an amount from 300 to 790 in
 * tens, and three flips. Buying divides the amount by the high rate and selling multiplies by the
 * low rate, both cut to whole units. Wrong answers lie 4, 9 and 14 above or 6, 11 and 16 below the
 * right one. The picture is a rate board with one row per currency, and the sweep recomputes each
 * answer from that board.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>

using platform::paletteColor;

namespace vreemd_geld_test {

// With 500 units, hoger, lager, hoger give 504, 489 and 514: the right answer plus 4, minus 11 and
// plus 14.
const float hoger = 0.2f, lager = 0.7f; // a low flip gives the higher wrong answer

// Rates in hundredths per currency, in board order: US dollar, Australian dollar, Canadian dollar,
// pound and Swiss franc. The defaults give offset 0 in both rate draws.
struct Koersen {
    int hoog[5] = {111, 55, 72, 162, 66};
    int laag[5] = {106, 50, 67, 152, 61};
};

// The ten rate draws, then the child (1 to 10), the amount and the three flips.
QList<float> trekkingen(const Koersen& k, int kind, int bedrag, QList<float> flips) {
    // Each high rate is scripted as its offset from hoogste within bereik values, so the first
    // currency takes 111 to 116. Each low rate is scripted as hoog − marge − laag, which must be 0
    // to 4, so with a high rate of 111 the low rate runs from 102 to 106.
    static const int hoogste[5] = {111, 55, 72, 162, 66}, bereik[5] = {6, 5, 5, 5, 4},
                     marge[5] = {5, 5, 5, 10, 5};
    QList<float> d;
    for (int i = 0; i < 5; ++i)
        d << trekVoor(bereik[i], 0, k.hoog[i] - hoogste[i])
          << trekVoor(5, 0, k.hoog[i] - marge[i] - k.laag[i]);
    // Amounts run from 300 to 790 in steps of 10; for 560 the scripted value is (560 − 300) / 10 =
    // 26.
    d << trekVoor(10, 1, kind) << trekVoor(50, 0, (bedrag - 300) / 10);
    return d << flips;
}

// valuta counts from 1 in board order, and the other currencies keep their defaults.
Koersen met(int valuta, int hoog, int laag) {
    Koersen k;
    k.hoog[valuta - 1] = hoog;
    k.laag[valuta - 1] = laag;
    return k;
}

// The last letter of the country name comes from tekst::teken(235) rather than a literal.
QString australie() {
    return "Australi" + tekst::teken(235);
}

class TestVreemdGeld : public QObject {
    Q_OBJECT
  private slots:
    void buyingExample();
    void sellingExample();
    void buying_data();
    void buying();
    void selling_data();
    void selling();
    void rateBoard();
    void rateTexts_data();
    void rateTexts();
    void children_data();
    void children();
    void niveauWraps();
    void sweepBoth();
};

// Buying divides by the high rate: 560 / 1,12 = 500 whole dollars.
void TestVreemdGeld::buyingExample() {
    ScriptedRun run(trekkingen(met(1, 112, 106), 1, 560, {hoger, lager, hoger}), 1);
    run.run(&L_vreemd_geld_1_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);

    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Natasja gaat op vakantie naar", "de Verenigde Staten. Zij besluit",
                          e("voor $ 560 aan "), "Amerikaanse dollars mee te nemen.",
                          "Hoeveel hele Amerikaanse dollars kan", "Natasja kopen?"}));
    QCOMPARE(antwoorden(o), (QStringList{"500", "504", "489", "514"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Als je vreemd geld koopt, moet je altijd tegen",
                          "de hoogste koers kopen. Nu geldt de koers: ",
                          "1.12, dat wil zeggen voor een Amerikaanse dollar moet",
                          e("je $ 1,12 betalen. Deel dus het aantal euro's"),
                          "door dat getal: 560/1,12 = 500 HELE", "Amerikaanse dollars."}));
    QCOMPARE(regels(o.hulptekst1), (QStringList{"Weet je dat je de hoogste koers", "moet gebruiken?"}));
    QCOMPARE(regels(o.hulptekst2), (QStringList{"Doe een deling en gebruik de hoogste", "koers..."}));
    QCOMPARE(o.goedepositie, qint16(0));
}

void TestVreemdGeld::sellingExample() {
    // Selling multiplies by the low rate: 300 × 1,06 = 318 whole euros, and all-lager flips give
    // 312, 307 and 302.
    ScriptedRun run(trekkingen(met(1, 111, 106), 2, 300, {lager, lager, lager}), 1);
    run.run(&L_vreemd_geld_2_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);

    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Youri komt van vakantie terug uit", "de Verenigde Staten. Hij wisselt",
                          "voor 300 Amerikaanse dollars", "in euro's.", "Hoeveel hele euro's  kan",
                          "Youri krijgen?"}));
    QCOMPARE(antwoorden(o), (QStringList{"318", "312", "307", "302"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Als je vreemd geld teruggeeft, krijg je geld terug",
                                                 "tegen de laagste koers: 1.06.",
                                                 e("Dit betekent dat je voor elke Amerikaanse dollar $ 1,06"),
                                                 "terug krijgt. Voor 300 Amerikaanse dollars krijg je",
                                                 "dus 300 x 1,06 = 318 HELE euro's terug."}));
    QCOMPARE(regels(o.hulptekst1), (QStringList{"Weet je dat je de laagste koers", "moet gebruiken?"}));
    QCOMPARE(regels(o.hulptekst2),
             (QStringList{"Doe een vermenigvuldiging en gebruik de", "laagste koers..."}));
}

// Quotients are cut to whole units: 79000 / 55 = 1436.36 gives 1.436, 30000 / 166 = 180.7 gives
// 180, and 79000 / 76 = 1039.47 gives 1.039.
void TestVreemdGeld::buying_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("koers");
    QTest::addColumn<int>("bedrag");
    QTest::addColumn<QList<float>>("flips");
    QTest::addColumn<QStringList>("verwacht");

    // Whole quotients come out exactly, never one unit short.
    QTest::newRow("460 at 1.15") << 1 << 115 << 460 << QList<float>{hoger, hoger, hoger}
                                 << QStringList{"400", "404", "409", "414"};
    QTest::newRow("550 at 0.55") << 2 << 55 << 550 << QList<float>{lager, lager, lager}
                                 << QStringList{"1.000", "994", "989", "984"};
    QTest::newRow("680 at 0.68") << 5 << 68 << 680 << QList<float>{hoger, lager, hoger}
                                 << QStringList{"1.000", "1.004", "989", "1.014"};
    QTest::newRow("largest, higher") << 2 << 55 << 790 << QList<float>{hoger, hoger, hoger}
                                     << QStringList{"1.436", "1.440", "1.445", "1.450"};
    QTest::newRow("largest, lower") << 2 << 55 << 790 << QList<float>{lager, lager, lager}
                                    << QStringList{"1.436", "1.430", "1.425", "1.420"};
    QTest::newRow("smallest") << 4 << 166 << 300 << QList<float>{lager, lager, lager}
                              << QStringList{"180", "174", "169", "164"};
    QTest::newRow("rest left over") << 3 << 76 << 790 << QList<float>{hoger, lager, lager}
                                    << QStringList{"1.039", "1.043", "1.028", "1.023"};
}

void TestVreemdGeld::buying() {
    QFETCH(int, variant);
    QFETCH(int, koers);
    QFETCH(int, bedrag);
    QFETCH(QList<float>, flips);
    QFETCH(QStringList, verwacht);
    // Only the high rate changes, so the default low rate must still fit the low draw. Variant 4
    // at 166 gives 166 − 10 − 152 = 4, the largest allowed offset.
    Koersen k;
    k.hoog[variant - 1] = koers;
    ScriptedRun run(trekkingen(k, 5, bedrag, flips), variant);
    run.run(&L_vreemd_geld_1_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QVERIFY(run.o.uitlegtekst[5].endsWith(" = " + verwacht[0] + " HELE"));
}

// Products are cut to whole euros: 790 × 1,56 = 1232.4 gives 1.232, and 310 × 0,57 = 176.7 gives
// 176. The wrong answers are then n + 4, n + 9 and n + 14.
void TestVreemdGeld::selling_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("hoog");
    QTest::addColumn<int>("laag");
    QTest::addColumn<int>("bedrag");
    QTest::addColumn<QStringList>("verwacht");

    // All flips give the higher wrong answers.
    QTest::newRow("500 at 0.51") << 2 << 56 << 51 << 500 << QStringList{"255", "259", "264", "269"};
    QTest::newRow("400 at 1.05") << 1 << 111 << 105 << 400 << QStringList{"420", "424", "429", "434"};
    QTest::newRow("largest: 790 pounds at 1.56")
        << 4 << 166 << 156 << 790 << QStringList{"1.232", "1.236", "1.241", "1.246"};
    QTest::newRow("smallest: 300 at 0.46") << 2 << 55 << 46 << 300 << QStringList{"138", "142", "147", "152"};
    QTest::newRow("cents dropped: 310 at 0.57")
        << 5 << 66 << 57 << 310 << QStringList{"176", "180", "185", "190"};
}

void TestVreemdGeld::selling() {
    QFETCH(int, variant);
    QFETCH(int, hoog);
    QFETCH(int, laag);
    QFETCH(int, bedrag);
    QFETCH(QStringList, verwacht);
    // The child and the flips are fixed, so only the currency, rates and amount vary between rows.
    ScriptedRun run(trekkingen(met(variant, hoog, laag), 10, bedrag, {hoger, hoger, hoger}), variant);
    run.run(&L_vreemd_geld_2_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QVERIFY(run.o.uitlegtekst[5].endsWith(" = " + verwacht[0] + " HELE euro's terug."));
}

void TestVreemdGeld::rateBoard() {
    // laag[0] = 102 and laag[4] = 60 are the lowest low rates their draws allow (111 − 5 − 4 and
    // 69 − 5 − 4), and hoog[4] = 69 is the top of 66 to 69.
    Koersen k;
    k.laag[0] = 102;
    k.laag[1] = 50;
    k.hoog[4] = 69;
    k.laag[4] = 60;
    for (Generator g : {&L_vreemd_geld_1_05_07_click, &L_vreemd_geld_2_05_07_click}) {
        ScriptedRun run(trekkingen(k, 3, 500, {hoger, hoger, hoger}), 3);
        run.run(g);
        QCOMPARE(run.random.remaining(), 0);
        const platform::Picture& pic = run.plaatje;
        QCOMPARE(pic.backColor(), paletteColor(2));
        const auto& items = pic.items();
        // Five rows of three texts, then a filled box and three heading texts on it: 15 + 1 + 3 =
        // 19.
        QCOMPARE(items.size(), std::size_t(19));
        const QStringList labels{"Amer. Dollar", "Austr. Dollar", "Canadese Dollar", "Engels Pond",
                                 "Zwitserse Franc"};
        const QStringList hoog{"1.11", "0.55", "0.72", "1.62", "0.69"};
        const QStringList laag{"1.02", "0.50", "0.67", "1.52", "0.60"};
        for (int i = 0; i < 5; ++i) {
            const double y = 350 + 300 * i;
            for (int kolom = 0; kolom < 3; ++kolom) {
                const auto& item = items[std::size_t(3 * i + kolom)];
                QCOMPARE(item.p1, QPointF(kolom == 0 ? 500 : kolom == 1 ? 2000 : 3000, y));
                QCOMPARE(item.text, (kolom == 0 ? labels : kolom == 1 ? hoog : laag)[i]);
                QCOMPARE(item.color, paletteColor(14));
                QCOMPARE(item.fontSize, 8.25);
            }
        }
        QCOMPARE(items[15].kind, platform::PictureItem::Kind::Box);
        QVERIFY(items[15].filledBox);
        QCOMPARE(items[15].p1, QPointF(4000, 500));
        QCOMPARE(items[15].p2, QPointF(5200, 1500));
        QCOMPARE(items[15].color, paletteColor(14));
        const QStringList kaart{"KOERSEN", "OVERZICHT", "in " + tekst::euro()};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(items[std::size_t(16 + i)].text, kaart[i]);
            QCOMPARE(items[std::size_t(16 + i)].p1, QPointF(4100, 600 + 300 * i));
            QCOMPARE(items[std::size_t(16 + i)].color, paletteColor(0));
            QCOMPARE(items[std::size_t(16 + i)].fontSize, 8.0);
        }
    }
}

void TestVreemdGeld::rateTexts_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("hoog");
    QTest::addColumn<int>("laag");
    QTest::addColumn<QString>("land");
    QTest::addColumn<QString>("punt");
    QTest::addColumn<QString>("komma");

    // Rates of one decimal keep both.
    QTest::newRow("1.10") << 1 << 115 << 110 << "de Verenigde Staten"
                          << "1.10"
                          << "1,10";
    QTest::newRow("0.50") << 2 << 55 << 50 << australie() << "0.50"
                          << "0,50";
    QTest::newRow("0.70") << 3 << 75 << 70 << "Canada"
                          << "0.70"
                          << "0,70";
    QTest::newRow("1.50") << 4 << 162 << 150 << "Engeland"
                          << "1.50"
                          << "1,50";
    QTest::newRow("0.60") << 5 << 66 << 60 << "Zwitserland"
                          << "0.60"
                          << "0,60";
}

void TestVreemdGeld::rateTexts() {
    QFETCH(int, variant);
    QFETCH(int, hoog);
    QFETCH(int, laag);
    QFETCH(QString, land);
    QFETCH(QString, punt);
    QFETCH(QString, komma);
    // With 400 units the selling result is 4 × laag, for example 400 × 1,10 = 440.
    ScriptedRun run(trekkingen(met(variant, hoog, laag), 1, 400, {hoger, hoger, hoger}), variant);
    run.run(&L_vreemd_geld_2_05_07_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[2], land + ". Zij wisselt");
    QCOMPARE(run.o.uitlegtekst[2], "tegen de laagste koers: " + punt + ".");
    QVERIFY(run.o.uitlegtekst[3].endsWith(tekst::euro() + ' ' + komma));
    QCOMPARE(run.o.uitlegtekst[5],
             "dus 400 x " + komma + " = " + QString::number(4 * laag) + " HELE euro's terug.");
    // Board item 3 × (variant − 1) + 2 is the low-rate column in that currency's row.
    QCOMPARE(run.plaatje.texts()[3 * (variant - 1) + 2], punt);
}

void TestVreemdGeld::children_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("voornaamwoord");
    const QStringList namen{"Natasja", "Youri", "Ronald", "Jolanda", "Hennie",
                            "Lesley",  "Conny", "Milan",  "Millie",  "Henk"};
    // Pronouns per child, in the same order as namen.
    const QStringList zij{"Zij", "Hij", "Hij", "Zij", "Zij", "Hij", "Zij", "Hij", "Zij", "Hij"};
    for (int k = 1; k <= 10; ++k)
        QTest::addRow("%d", k) << k << namen[k - 1] << zij[k - 1];
}

void TestVreemdGeld::children() {
    QFETCH(int, kind);
    QFETCH(QString, naam);
    QFETCH(QString, voornaamwoord);
    // The Swiss currency: singular after "voor een" and "voor elke", plural elsewhere.
    ScriptedRun koop(trekkingen(Koersen(), kind, 330, {hoger, hoger, hoger}), 5);
    koop.run(&L_vreemd_geld_1_05_07_click);
    QCOMPARE(regels(koop.o.vraagtekst),
             (QStringList{naam + " gaat op vakantie naar", "Zwitserland. " + voornaamwoord + " besluit",
                          e("voor $ 330 aan "), "Zwitserse francs mee te nemen.",
                          "Hoeveel hele Zwitserse francs kan", naam + " kopen?"}));
    // The default Swiss rates are 0,66 high and 0,61 low, so buying with 330 gives 330 / 0,66 =
    // 500 francs.
    QCOMPARE(koop.o.uitlegtekst[3], QString("0.66, dat wil zeggen voor een Zwitserse franc moet"));
    QCOMPARE(koop.o.uitlegtekst[6], QString("Zwitserse francs."));

    ScriptedRun verkoop(trekkingen(Koersen(), kind, 330, {hoger, hoger, hoger}), 5);
    verkoop.run(&L_vreemd_geld_2_05_07_click);
    QCOMPARE(verkoop.o.vraagtekst[1], naam + " komt van vakantie terug uit");
    QCOMPARE(verkoop.o.vraagtekst[2], "Zwitserland. " + voornaamwoord + " wisselt");
    QCOMPARE(verkoop.o.vraagtekst[3], QString("voor 330 Zwitserse francs"));
    QCOMPARE(verkoop.o.uitlegtekst[3], e("Dit betekent dat je voor elke Zwitserse franc $ 0,61"));
    QCOMPARE(verkoop.o.uitlegtekst[4], QString("terug krijgt. Voor 330 Zwitserse francs krijg je"));
}

void TestVreemdGeld::niveauWraps() {
    // Variant 6 falls back to niveau 1, the US dollar, in both generators.
    for (Generator g : {&L_vreemd_geld_1_05_07_click, &L_vreemd_geld_2_05_07_click}) {
        ScriptedRun run(trekkingen(Koersen(), 1, 300, {hoger, hoger, hoger}), 6);
        run.run(g);
        QCOMPARE(run.o.niveau, 1);
        QVERIFY(run.o.vraagtekst[2].startsWith("de Verenigde Staten."));
    }
}

void TestVreemdGeld::sweepBoth() {
    // The answer follows from the question and the board, computed in whole hundredths.
    for (int richting = 1; richting <= 2; ++richting) {
        SweepOptions opties;
        opties.controle = [richting](const Oefening& o, int variant) {
            const QStringList bord = o.plaatje.texts();
            // The board writes rates with a point, so removing it gives hundredths: "1.11" becomes
            // 111.
            const int hoog = QString(bord[3 * (variant - 1) + 1]).remove('.').toInt();
            const int laag = QString(bord[3 * (variant - 1) + 2]).remove('.').toInt();
            QVERIFY(laag < hoog);
            static const QRegularExpression getal(QStringLiteral("(\\d+)"));
            // The first run of digits in the third question line is the amount: "voor 300
            // Amerikaanse dollars" gives 300.
            const int bedrag = getal.match(o.vraagtekst[3]).captured(1).toInt();
            QVERIFY(bedrag >= 300 && bedrag <= 790 && bedrag % 10 == 0);
            // Integer division cuts to whole units: 100 × 560 / 112 = 500 and 300 × 106 / 100 =
            // 318.
            const int n = richting == 1 ? 100 * bedrag / hoog : bedrag * laag / 100;
            QCOMPARE(o.antwoord1, tekst::puntVoorLaatsteDrie(n));
            for (int i = 2; i <= 4; ++i) {
                const int a = QString(o.antwoord(i)).remove('.').toInt();
                // Wrong answer i is n − 1 plus or minus 5 × (i − 1), which puts it 4, 9 or 14
                // above n or 6, 11 or 16 below it.
                QVERIFY(a == n + 5 * (i - 1) - 1 || a == n - 5 * (i - 1) - 1);
            }
        };
        // Each direction gets its own options, and its check captures richting by value.
        sweep(richting == 1 ? &L_vreemd_geld_1_05_07_click : &L_vreemd_geld_2_05_07_click, 5, opties);
    }
}

GENERATOR_TEST(TestVreemdGeld)
} // namespace vreemd_geld_test

#include "vreemd_geld.moc"
