/*
 * Tests the generator Z_fietswiel_00_13_click, which asks how often a wheel turns between two
 * odometer readings for a drawn radius. standen scripts the start and end digits of one pass, and
 * draws wraps the passes with a name draw in front and the radius and position draws behind. The
 * cases check the answers and extra reseeds when a ride is redrawn, the texts, the odometer
 * picture, and the names and hints per level. A sweep parses the explanation line to check its
 * arithmetic.
 */
#include <cmath>

#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/numbers.h"
#include "platform/palette.h"

namespace fietswiel_test {

// One pass of the readings loop: the start digits and the end digits, hundreds to tenths.
QList<float> standen(QList<int> a, QList<int> b) {
    // Start digits hundreds, tens and units first, then the start tenth.
    QList<float> d;
    for (int i = 0; i < 3; ++i)
        d << trekVoor(10, 0, a[i]);
    d << trekVoor(5, 5, a[3]);
    for (int i = 0; i < 3; ++i)
        d << trekVoor(10, 0, b[i]);
    // The end tenth is scripted as a[3] - 1 - b[3] rather than b[3]. Start 7 and end 4 give 2, and
    // the end tenth stays below the start tenth.
    d << trekVoor(5, 0, a[3] - 1 - b[3]);
    return d;
}

// The name draw defaults to 0.2, which gives Varidi at level 1. The radius follows the passes,
// then the correct position g.
QList<float> draws(QList<float> passes, int r, int g, float naam = 0.2f) {
    return QList<float>{naam} + passes + QList<float>{trekVoor(8, 28, r), trekVoor(4, 1, g)};
}

class TestFietswiel : public QObject {
    Q_OBJECT
  private slots:
    void sweepTurns();
    void answers_data();
    void answers();
    void texts();
    void odometers();
    void namesAndHints_data();
    void namesAndHints();
};

void TestFietswiel::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("goed");
    QTest::addColumn<QString>("line4");
    // 135,4 - 123,7 = 11,7 km = 11.700 m. Radius 30 gives 2 × 3,14 × 0,3 = 1,884, shown as 1,88,
    // and 11.700 / 1,88 = 6.223,4 gives 6.223 at position 2.
    QTest::newRow("123,7 to 135,4") << draws(standen({1, 2, 3, 7}, {1, 3, 5, 4}), 30, 2) << 3
                                    << QStringList{"6.123", "6.223", "6.323", "6.423"} << 2
                                    << "gaat dus 11.700 / 1,88 =6.223 rond (per omwenteling";
    // 016,4 - 010,9 = 5,5 km. Radius 35 gives 2,198, shown as 2,2, and 5.500 / 2,2 = 2.500
    // exactly.
    QTest::newRow("quotient whole") << draws(standen({0, 1, 0, 9}, {0, 1, 6, 4}), 35, 1) << 3
                                    << QStringList{"2.500", "2.600", "2.700", "2.800"} << 1
                                    << "gaat dus 5.500 / 2,2 =2.500 rond (per omwenteling";
    // 0,5 km is too short: the readings are drawn again after a new reseed.
    QTest::newRow("too short, drawn again")
        << draws(standen({1, 2, 3, 7}, {1, 2, 4, 2}) + standen({1, 2, 3, 7}, {1, 3, 5, 4}), 30, 3) << 4
        << QStringList{"6.023", "6.123", "6.223", "6.323"} << 3
        << "gaat dus 11.700 / 1,88 =6.223 rond (per omwenteling";
    // 051,8 - 000,9 = 50,9 km is redrawn. The second pass gives 49,9 km, and radius 28 gives
    // 1,7584, shown as 1,76, so 49.900 / 1,76 = 28.352,3 gives 28.352.
    QTest::newRow("50,9 km is too far")
        << draws(standen({0, 0, 0, 9}, {0, 5, 1, 8}) + standen({0, 0, 0, 9}, {0, 5, 0, 8}), 28, 1) << 4
        << QStringList{"28.352", "28.452", "28.552", "28.652"} << 1
        << "gaat dus 49.900 / 1,76 =28.352 rond (per omwenteling";
    // 002,4 - 000,9 = 1,5 km, and 1.500 / 2,2 = 681,8 rounds to 682. Position 4 puts it last, so
    // the lowest answer, 382, has no thousands point.
    QTest::newRow("shortest ride, no point")
        << draws(standen({0, 0, 0, 9}, {0, 0, 2, 4}), 35, 4) << 3 << QStringList{"382", "482", "582", "682"}
        << 4 << "gaat dus 1.500 / 2,2 =682 rond (per omwenteling";
}

void TestFietswiel::answers() {
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, 1);
    run.run(&Z_fietswiel_00_13_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One pass costs three reseeds and each redrawn pass adds one.
    QTEST(run.random.reseeds(), "reseeds");
    QTEST(antwoorden(run.o), "answers");
    QTEST(int(run.o.goedepositie), "goed");
    QTEST(run.o.uitlegtekst[4], "line4");
}

void TestFietswiel::texts() {
    ScriptedRun run(draws(standen({1, 2, 3, 7}, {1, 3, 5, 4}), 30, 2), 1);
    run.run(&Z_fietswiel_00_13_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Varidi maakt een fietstocht.", "Hiernaast zie je de stand van",
                          "de kilometerteller aan het", "begin en aan het eind van de",
                          "fietstocht. De straal van elk", "fietswiel is 30 cm.",
                          "Hoe vaak is elk fietswiel rondgedraaid?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Als je het verschil neemt van die twee kilometerstanden,",
                                                 "dan vind je 11,7 km. Dat is gelijk aan 11.700 m.",
                                                 "De omtrek van een wiel is 2 x 3,14 x 0,3 =1,88 m. Elk wiel",
                                                 "gaat dus 11.700 / 1,88 =6.223 rond (per omwenteling",
                                                 "legt de fiets 1,88 m af)."}));
    QCOMPARE(regels(o.fouttekst2), QStringList{});
    QCOMPARE(regels(o.uitlegscript), QStringList{});
}

void TestFietswiel::odometers() {
    // A start reading of 000,5 shows its zeros like any digit.
    ScriptedRun run(draws(standen({0, 0, 0, 5}, {0, 1, 2, 0}), 31, 1), 1);
    run.run(&Z_fietswiel_00_13_click);
    // 012,0 - 000,5 = 11,5 km. Radius 31 gives 2 × 3,14 × 0,31 = 1,9468, shown as 1,95.
    QCOMPARE(run.o.uitlegtekst[2], QString("dan vind je 11,5 km. Dat is gelijk aan 11.500 m."));
    QCOMPARE(run.o.uitlegtekst[3], QString("De omtrek van een wiel is 2 x 3,14 x 0,31 =1,95 m. Elk wiel"));
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(9));
    const auto& items = run.plaatje.items();
    // The 30 items include the BEGIN and EINDE labels at 9 and 19, eight digit texts from 20, and
    // two commas at 28 and 29.
    QCOMPARE(items.size(), size_t(30));
    QCOMPARE(items[0].p1, QPointF(600, 500));
    QCOMPARE(items[0].p2, QPointF(2400, 1300));
    QCOMPARE(items[0].color, platform::paletteColor(1));
    QCOMPARE(items[7].p1, QPointF(1900, 600));
    QCOMPARE(items[8].color, platform::paletteColor(0));
    QCOMPARE(items[9].text, QString("BEGIN"));
    QCOMPARE(items[9].p1, QPointF(1000, 1500));
    QCOMPARE(items[19].text, QString("EINDE"));
    QCOMPARE(items[19].p1, QPointF(3500, 1500));
    const QStringList cijfers{" 0", " 0", " 0", " 5", " 0", " 1", " 2", " 0"};
    // Digits lie 400 apart, starting at 700 for the start reading and 3100 for the end reading.
    const double xs[] = {700, 1100, 1500, 1900, 3100, 3500, 3900, 4300};
    for (int i = 0; i < 8; ++i) {
        const auto& item = items[20 + i];
        QCOMPARE(item.text, cijfers[i]);
        QCOMPARE(item.p1, QPointF(xs[i], 700));
        QCOMPARE(item.fontSize, 20.0);
        // Every fourth digit, the tenth, takes colour 12, and the others take 0.
        QCOMPARE(item.color, platform::paletteColor(i % 4 == 3 ? 12 : 0));
    }
    QCOMPARE(items[28].text, QString(","));
    // Each comma sits 50 left of its tenth digit and lower, at y = 870.
    QCOMPARE(items[28].p1, QPointF(1850, 870));
    QCOMPARE(items[29].p1, QPointF(4250, 870));
    QCOMPARE(items[29].color, platform::paletteColor(15));
}

void TestFietswiel::namesAndHints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("naam");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("hint");
    const QString a = "bereken de omtrek van een wiel (ook in m).";
    const QString b = "omtrek van een wiel.";
    const QString c = "en de omtrek (ook in m) te berekenen?";
    // The child's name depends on the level and on whether the name draw is low or high. At level
    // 1, 0.1 gives Varidi and 0.5 gives Klazien.
    QTest::newRow("1 low") << 1 << 0.1f << "Varidi" << a;
    QTest::newRow("1 high") << 1 << 0.5f << "Klazien" << a;
    QTest::newRow("2 low") << 2 << 0.49f << "Gommert" << b;
    QTest::newRow("2 high") << 2 << 0.9f << "Ineke" << b;
    QTest::newRow("3") << 3 << 0.9f << "Betty" << c;
    QTest::newRow("4") << 4 << 0.1f << "Jochem" << a;
    QTest::newRow("5") << 5 << 0.7f << "Els" << b;
    // Level 6 gives the same name and hint as level 1. The hint text repeats every three levels.
    QTest::newRow("6 wraps") << 6 << 0.1f << "Varidi" << a;
}

void TestFietswiel::namesAndHints() {
    QFETCH(int, niveau);
    QFETCH(float, naam);
    ScriptedRun run(draws(standen({1, 2, 3, 7}, {1, 3, 5, 4}), 30, 2, naam), niveau);
    run.run(&Z_fietswiel_00_13_click);
    QTEST(run.o.vraagtekst[1].section(' ', 0, 0), "kind");
    QTEST(run.o.hulptekst1[2], "hint");
    // The second hint has a filled fourth line followed by a blank fifth line.
    QVERIFY(run.o.hulptekst2[3] != " ");
    QCOMPARE(run.o.hulptekst2[4], QString(" "));
}

void TestFietswiel::sweepTurns() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // "gaat dus 11.700 / 1,88 =6.223 rond (per omwenteling"
        const QString regel = o.uitlegtekst[4];
        // Splitting on spaces gives the metres as field 2, the circumference as field 4, and
        // "=turns" as field 5, with the thousands points removed.
        const int meters = regel.section(' ', 2, 2).remove('.').toInt();
        const double omtrek = regel.section(' ', 4, 4).replace(',', '.').toDouble();
        const int keer = regel.section(' ', 5, 5).mid(1).remove('.').toInt();
        // The distance stays between 1,5 and 49,9 km in whole tenths. Its tenth is 5 or more
        // because the end tenth lies below the start tenth and borrows: 135,4 - 123,7 ends in 7.
        QVERIFY(meters >= 1500 && meters <= 49900 && meters % 100 == 0 && meters / 100 % 10 >= 5);
        // The turns are metres divided by the printed, rounded circumference, to within half a
        // turn.
        QVERIFY(std::abs(meters / omtrek - keer) <= 0.5);
        QVERIFY(o.goedepositie >= 1 && o.goedepositie <= 4);
        // The answer at the correct position is the number of turns written with thousands points.
        QCOMPARE(o.antwoord(o.goedepositie), platform::thousandsPoints(keer));
    };
    sweep(&Z_fietswiel_00_13_click, 5, opties);
}

GENERATOR_TEST(TestFietswiel)
} // namespace fietswiel_test

#include "fietswiel.moc"
