/*
 * Tests the water-saving exercise. A note shows last year's and this year's use, and the question
 * asks what percentage was saved, with four answers one whole percent apart. pass builds the five
 * draws of one pass, and rows concatenate several passes when the generator draws again.
 * percentages, texts and hints each run M_water_2_00_19_click once and check the Oefening and
 * plaatje. sweepArithmetic reads both uses back from the note, recomputes the percentage and
 * checks the shown answers. naarVrij from inkt.h is applied to the picture both in texts and in
 * the sweep.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "inkt.h"
#include "platform/palette.h"

namespace water_2_test {

// This year's use X, the saving D in m3, this year's litres F1 and the litres saved F2.
QList<float> pass(int x, int d, int f1, int f2, int goedepositie) {
    // Last year's use is x + d m3 with f1 + f2 as its decimals. pass(3766, 1234, 244, 256, 3)
    // gives 3.766,244 now and 5.000,500 before. d is passed as its offset above 50.
    return {trekVoor(4000, 1000, x), trekVoor(4000, 0, d - 50), trekVoor(300, 100, f1),
            trekVoor(300, 100, f2), trekVoor(4, 1, goedepositie)};
}

// Adds the " %" unit to each number, in order, to match the answer strings.
QStringList procent(const QStringList& getallen) {
    QStringList r;
    for (const QString& g : getallen)
        r << g + " %";
    return r;
}

const QString m3 = "m" + tekst::teken(179);

class TestWater2 : public QObject {
    Q_OBJECT
  private slots:
    void sweepArithmetic();
    void percentages_data();
    void percentages();
    void texts();
    void hints_data();
    void hints();
};

// In these rows reseeds grows by 2 with every pass: one pass gives 2, two give 4, three give 6.
// The answers step by one whole percent around the right one, which sits at the drawn position.
void TestWater2::percentages_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("line4");
    // 1.234,256 of 5.000,500 is 24,68...
    QTest::newRow("four-digit saving")
        << pass(3766, 1234, 244, 256, 3) << 2 << procent({"22,7", "23,7", "24,7", "25,7"})
        << "Kijk maar: 1.234,256 / 5.000,500 = 0,247 =  24,7 %.";
    // 10,834...: a three-digit saving has no point.
    QTest::newRow("three-digit saving")
        << pass(1013, 123, 100, 100, 1) << 2 << procent({"10,8", "11,8", "12,8", "13,8"})
        << "Kijk maar: 123,100 / 1.136,200 = 0,108 =  10,8 %.";
    // 10,850...: rounded up on the second decimal.
    QTest::newRow("second decimal 5")
        << pass(1013, 123, 100, 305, 2) << 2 << procent({"9,9", "10,9", "11,9", "12,9"})
        << "Kijk maar: 123,305 / 1.136,405 = 0,109 =  10,9 %.";
    // Exactly 20 and exactly 8: q / 100 with two decimals.
    QTest::newRow("whole 20") << pass(1001, 250, 200, 300, 2) << 2 << procent({"19", "20", "21", "22"})
                              << "Kijk maar: 250,300 / 1.251,500 = 0,20 =  20 %.";
    // 250,100 / 3.126,250 is exactly 0,08, so the answers are whole and run up to 8 at position 4.
    QTest::newRow("whole 8") << pass(2876, 250, 150, 100, 4) << 2 << procent({"5", "6", "7", "8"})
                             << "Kijk maar: 250,100 / 3.126,250 = 0,08 =  8 %.";
    // 2,989...: the first decimal is 9 on the unrounded value, so drawn again. Then 3,86... with
    // the right answer on D would put 0,9 on A: drawn again.
    QTest::newRow("first decimal 9, then A below 1")
        << pass(4000, 123, 200, 256, 1) + pass(1247, 50, 100, 100, 4) + pass(1247, 50, 100, 100, 3) << 6
        << procent({"1,9", "2,9", "3,9", "4,9"}) << "Kijk maar: 50,100 / 1.297,200 = 0,039 =  3,9 %.";
    // 31,03...: above 30.
    QTest::newRow("above 30") << pass(1000, 450, 100, 100, 1) + pass(2599, 50, 100, 100, 1) << 4
                              << procent({"1,9", "2,9", "3,9", "4,9"})
                              << "Kijk maar: 50,100 / 2.649,200 = 0,019 =  1,9 %.";
}

void TestWater2::percentages() {
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    ScriptedRun run(draws, 1);
    run.run(&M_water_2_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QTEST(antwoorden(run.o), "answers");
    QTEST(run.o.uitlegtekst[4], "line4");
}

void TestWater2::texts() {
    ScriptedRun run(pass(3766, 1234, 244, 256, 3), 1);
    run.run(&M_water_2_00_19_click);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(3));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"In een gezin doet men een jaar lang", "heel zuinig met water. Hiernaast zie je",
                          "hoeveel water het gezin verbruikte.", " ", "Hoeveel % heeft dat gezin dit jaar",
                          "op het watergebruik bespaard?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het gezin bespaarde 5.000,500 - 3.766,244 = 1.234,256 " + m3 + ".",
                          "Vorig jaar verbruikten zij nog 5.000,500 " + m3 + " water.",
                          "Die  1.234,256 is 24,7 % van 5.000,500.",
                          "Kijk maar: 1.234,256 / 5.000,500 = 0,247 =  24,7 %."}));
    QCOMPARE(run.plaatje.texts(),
             (QStringList{"Het waterverbruik is gedaald van", "5000,500 " + m3, "naar 3766,244 " + m3,
                          "water per jaar.", "De Gemeentelijke Waterleidingen"}));
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(15));
    // "naar" keeps a blank clear of last year's amount, which in Liberation Sans reaches past 2200.
    const QList<QPointF> plek{{500, 300}, {500, 650}, {2200, 650}, {500, 1000}, {2200, 1600}};
    for (int i = 0; i < 5; ++i) {
        // Item 2, the "naar" line, is left out of the position check here; naarVrij is called on
        // the picture after the loop.
        if (i != 2) QCOMPARE(items[static_cast<size_t>(i)].p1, plek[i]);
        // The four note lines use font size 15 in palette colour 0. The fifth line uses size 9 in
        // colour 1.
        QCOMPARE(items[static_cast<size_t>(i)].fontSize, i < 4 ? 15.0 : 9.0);
        QCOMPARE(items[static_cast<size_t>(i)].color, platform::paletteColor(i < 4 ? 0 : 1));
    }
    naarVrij(run.plaatje);
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
    QCOMPARE(regels(o.uitlegscript), QStringList{});
}

void TestWater2::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hint1");
    QTest::addColumn<QStringList>("hint2");
    // Niveau 1 and the "3 wraps" row share these texts, so niveau 3 falls back to niveau 1.
    const QStringList een{"Reken eerst het aantal " + m3 + " besparing uit."};
    const QStringList eenB{"Eerste stap: reken het aantal " + m3 + " besparing uit.",
                           "Tweede stap: deel dat aantal door wat ze eerst verbruikten",
                           "en maak er procenten van."};
    QTest::newRow("1") << 1 << een << eenB;
    QTest::newRow("2") << 2 << QStringList{"Bereken eerst het aantal " + m3 + " besparing."}
                       << QStringList{"Eerste stap: bereken het aantal " + m3 + " besparing.",
                                      "Tweede stap: deel dat door wat ze eerst verbruikten en maak",
                                      "er procenten van."};
    QTest::newRow("3 wraps") << 3 << een << eenB;
}

void TestWater2::hints() {
    QFETCH(int, niveau);
    ScriptedRun run(pass(3766, 1234, 244, 256, 3), niveau);
    run.run(&M_water_2_00_19_click);
    QTEST(regels(run.o.hulptekst1), "hint1");
    QTEST(regels(run.o.hulptekst2), "hint2");
}

// The right percentage follows from the note; its first decimal is never 9 before rounding.
void TestWater2::sweepArithmetic() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        naarVrij(o.plaatje);
        const QStringList note = o.plaatje.texts();
        const auto gebruik = [](QString t) {
            // Removing "naar " first makes both "5000,500 m3" and "naar 3766,244 m3" start with
            // the number.
            return t.remove("naar ").section(' ', 0, 0).replace(',', '.').toDouble();
        };
        const double vorig = gebruik(note[1]), nu = gebruik(note[2]);
        // q is the saving as a percentage of last year's use. For example, 100 x 1234,256 / 5000,5
        // = 24,68...
        const double q = 100 * (vorig - nu) / vorig;
        // chopped(2) drops the " %" suffix.
        const QString goed = o.antwoord(o.goedepositie).chopped(2);
        const double getoond = QString(goed).replace(',', '.').toDouble();
        // The shown answer must be q rounded to one decimal, so it lies within 0,05 of q.
        QVERIFY2(qAbs(getoond - q) <= 0.05 + 1e-9, qPrintable(goed));
        // int(q x 10) % 10 is the first decimal before rounding. For 2,989..., 29 % 10 = 9, and
        // such a pass is drawn again.
        QVERIFY(int(q * 10 + 1e-9) % 10 != 9);
        // Every answer, not just the right one, must have a whole part of at least 1. The "A below
        // 1" row shows a pass redrawn because answer A would be 0,9.
        QVERIFY(getoond >= 1 && getoond < 31);
        for (int k = 1; k <= 4; ++k)
            QVERIFY(o.antwoord(k).section(',', 0, 0).section(' ', 0, 0).toInt() >= 1);
        QVERIFY(o.uitlegtekst[4].endsWith(" =  " + goed + " %."));
    };
    sweep(&M_water_2_00_19_click, 2, opties);
}

GENERATOR_TEST(TestWater2)
} // namespace water_2_test

#include "water_2.moc"
