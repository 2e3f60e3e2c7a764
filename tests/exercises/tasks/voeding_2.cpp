/*
 * Tests the sandwich-energy exercise M_voeding_2_00_19_click with scripted draws. The answer is
 * the energy of bread, butter and a topping per sandwich, each taken as grams in kg times kJ per
 * kg, multiplied by the number of sandwiches. The level picks the topping: cheese, peanut butter
 * or chocolate sprinkles, each with its own energy range and hint wording. The four answers step
 * by 50 kJ and must stay within 1.000..9.999. A pass is drawn again when any answer falls outside
 * that range, which the reseed counts show.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace voeding_2_test {

struct Boterham {
    // Field order as used in the rows: topping kJ per kg, sandwiches, bread kJ per kg, butter kJ
    // per kg, bread grams, topping grams. texts() shows {15000, 3, 11000, 30000, 40, 20} as 40 g
    // bread, 20 g cheese and three sandwiches.
    int t, n, b, u, gb, gt;
};

// The topping's draw depends on the variant: its range starts at 13.000, 23.000 or 17.000.
QList<float> pass(int niveau, Boterham s, int goedepositie) {
    // Index 0 of both tables is unused, so niveau must be 1, 2 or 3. The topping ranges are
    // 13.000..16.000, 23.000..27.000 and 17.000..21.000.
    static const int begin[] = {0, 13000, 23000, 17000}, aantal[] = {0, 4, 5, 5};
    // Sandwiches 2..6, bread 10.000..12.000, butter 29.000..32.000, bread 30..50 g and topping
    // 10..30 g, each in steps the divisions show.
    return {trekVoor(aantal[niveau], 0, (s.t - begin[niveau]) / 1000),
            trekVoor(5, 2, s.n),
            trekVoor(3, 0, (s.b - 10000) / 1000),
            trekVoor(4, 0, (s.u - 29000) / 1000),
            trekVoor(3, 0, (s.gb - 30) / 10),
            trekVoor(3, 0, (s.gt - 10) / 10),
            trekVoor(4, 1, goedepositie)};
}

// The numbers are given as strings, so rows can write the thousands dot the exercise prints.
QStringList kJ(const QStringList& getallen) {
    QStringList r;
    for (const QString& g : getallen)
        r << g + " kJ";
    return r;
}

const QString energieen = "energie" + tekst::teken(235) + "n";

class TestVoeding2 : public QObject {
    Q_OBJECT
  private slots:
    void sweepArithmetic();
    void answers_data();
    void answers();
    void texts();
    void variants_data();
    void variants();
};

void TestVoeding2::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("answers");
    // 300 + 290 + 130 = 720 kJ per sandwich, times 2 = 1.440 on A. The lowest draw of each range
    // still fits, and each pass costs three reseeds.
    QTest::newRow("smallest") << 1 << pass(1, {13000, 2, 10000, 29000, 30, 10}, 1) << 3
                              << kJ({"1.440", "1.490", "1.540", "1.590"});
    QTest::newRow("smallest on D") << 1 << pass(1, {13000, 2, 10000, 29000, 30, 10}, 4) << 3
                                   << kJ({"1.290", "1.340", "1.390", "1.440"});
    // Six sandwiches of 50 g with 30 g peanut butter: 6 x 1.730 = 10.380.
    QTest::newRow("too much is drawn again")
        << 2 << pass(2, {27000, 6, 12000, 32000, 50, 30}, 4) + pass(2, {23000, 4, 11000, 31000, 40, 20}, 3)
        << 6 << kJ({"4.740", "4.790", "4.840", "4.890"});
    // 6 x 1.650 = 9.900: with the right answer on A the one on D would be 10.050.
    QTest::newRow("D past 9.999 is drawn again")
        << 2 << pass(2, {25000, 6, 12000, 30000, 50, 30}, 1) + pass(2, {25000, 6, 12000, 30000, 50, 30}, 4)
        << 6 << kJ({"9.750", "9.800", "9.850", "9.900"});
}

void TestVoeding2::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    ScriptedRun run(draws, niveau);
    run.run(&M_voeding_2_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QTEST(antwoorden(run.o), "answers");
}

void TestVoeding2::texts() {
    // Asks for level 4 but expects level 1, with cheese as the topping.
    ScriptedRun run(pass(1, {15000, 3, 11000, 30000, 40, 20}, 2), 4);
    run.run(&M_voeding_2_00_19_click);
    const Oefening& o = run.o;
    QCOMPARE(o.niveau, 1);
    QCOMPARE(o.goedepositie, qint16(2));
    // 440 + 300 + 300 = 1.040 kJ per sandwich, times 3 = 3.120 on B.
    QCOMPARE(antwoorden(o), kJ({"3.070", "3.120", "3.170", "3.220"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Je eet 3 boterhammen van elk 40 g.", "Op elke boterham doe je 10 g boter en",
                          "20 g kaas.", "Hiernaast zie je hoeveel energie in", "die soorten voeding zit.",
                          "Hoeveel energie hebben die", "3 boterhammen bij elkaar?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"40 g brood is 0,040 kg. In 1 kg brood zit 11.000 kJ, dus",
                          "in 0,040 kg brood zit 0,040 x 11.000 = 440 kJ energie.",
                          "En ook: in 10 g boter zit 0,010 x 30.000 = 300 kJ energie en",
                          "in 20 g kaas zit 0,020 x 15.000 = 300 kJ. Tel deze drie",
                          "op en vermenigvuldig met 3. Uitkomst: 3.120 kJ."}));
    QCOMPARE(run.plaatje.texts(), (QStringList{"BROOD:", "BOTER:", "KAAS:", "11.000 kJ per kg",
                                               "30.000 kJ per kg", "15.000 kJ per kg"}));
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(1));
    // Labels stand in the left column at x 500 and their values in the right column at x 2700, on
    // three rows.
    const QList<QPointF> plek{{500, 300}, {500, 900}, {500, 1500}, {2700, 300}, {2700, 900}, {2700, 1500}};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(items[i].p1, plek[i]);
        QCOMPARE(items[i].fontSize, 15.0);
        // The first three items, the labels, use palette colour 14 and the values colour 15.
        QCOMPARE(items[i].color, platform::paletteColor(i < 3 ? 14 : 15));
    }
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
    QCOMPARE(regels(o.uitlegscript), QStringList{});
}

void TestVoeding2::variants_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("line3");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("explanation4");
    QTest::addColumn<QStringList>("hint1");
    QTest::addColumn<QStringList>("hint2");
    // Each row draws its level's own topping, so the question, picture label, explanation and both
    // hints switch together.
    QTest::newRow("kaas") << 1 << pass(1, {16000, 2, 10000, 29000, 30, 30}, 1) << "30 g kaas."
                          << "KAAS:"
                          << "in 30 g kaas zit 0,030 x 16.000 = 480 kJ. Tel deze drie"
                          << QStringList{"Om te beginnen moet je alles in kg omrekenen,",
                                         "vermenigvuldig daarna met het aantal kJ per kg."}
                          << QStringList{"Eerste stap: reken alles om in kg.",
                                         "Tweede stap: vermenigvuldig met het aantal kJ per kg...",
                                         "Derde stap: tel die " + energieen + " bij elkaar op en",
                                         "vermenigvuldig nog met het aantal boterhammen..."};
    QTest::newRow("pindakaas") << 2 << pass(2, {25000, 2, 10000, 29000, 30, 10}, 1) << "10 g pindakaas."
                               << "PINDAKAAS:"
                               << "in 10 g pindakaas zit 0,010 x 25.000 = 250 kJ. Tel deze drie"
                               << QStringList{"Reken eerst alles om in kg en vermenigvuldig dan",
                                              "met het aantal kJ per kg."}
                               << QStringList{"Eerste stap: reken alles om in kg.",
                                              "Tweede stap: vermenigvuldig met het aantal kJ per kg.",
                                              "Derde stap: tel die " + energieen + " bij elkaar op en",
                                              "vermenigvuldig ten slotte met het aantal boterhammen..."};
    QTest::newRow("hagelslag") << 3 << pass(3, {21000, 2, 10000, 29000, 30, 20}, 1) << "20 g hagelslag."
                               << "HAGELSLAG:"
                               << "in 20 g hagelslag zit 0,020 x 21.000 = 420 kJ. Tel deze drie"
                               << QStringList{"Eerste stap: reken alles om in kg.",
                                              "Tweede stap: vermenigvuldig met het aantal kJ per kg."}
                               << QStringList{
                                      "Eerste stap: reken alles om in kg.",
                                      "Tweede stap: vermenigvuldig met het aantal kJ per kg.",
                                      "Derde stap: tel die " + energieen + " bij elkaar op.",
                                      "Vierde stap: vermenigvuldig nog met het aantal boterhammen..."};
}

void TestVoeding2::variants() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&M_voeding_2_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // vraagtekst[3] is the question's third line, the one naming the topping.
    QTEST(run.o.vraagtekst[3], "line3");
    QTEST(run.plaatje.texts().value(2), "label");
    QTEST(run.o.uitlegtekst[4], "explanation4");
    QTEST(regels(run.o.hulptekst1), "hint1");
    QTEST(regels(run.o.hulptekst2), "hint2");
}

// The right answer is the sum of the explanation's three products times the sandwiches.
void TestVoeding2::sweepArithmetic() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const auto product = [&](int regel) {
            const QString t = o.uitlegtekst[regel];
            // Takes the number right after the first " = " on an explanation line, for example 440
            // from "0,040 x 11.000 = 440 kJ energie.".
            return t.mid(t.indexOf(" = ") + 3).section(' ', 0, 0).toInt();
        };
        // Word 2 of the first question line is the number of sandwiches.
        const int n = o.vraagtekst[1].section(' ', 2, 2).toInt();
        const int r = n * (product(2) + product(3) + product(4));
        // Removes the thousands dot before parsing, so "3.120 kJ" gives 3120.
        const auto waarde = [&](int k) { return o.antwoord(k).section(' ', 0, 0).remove('.').toInt(); };
        QCOMPARE(waarde(o.goedepositie), r);
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(waarde(k), r + (k - o.goedepositie) * 50);
            QVERIFY(waarde(k) >= 1000 && waarde(k) <= 9999);
            // Every answer is at least 1.000, so each must be printed with a thousands dot.
            QVERIFY(o.antwoord(k).contains('.'));
        }
    };
    // The arithmetic check runs on each exercise the sweep produces.
    sweep(&M_voeding_2_00_19_click, 3, opties);
}

GENERATOR_TEST(TestVoeding2)
} // namespace voeding_2_test

#include "voeding_2.moc"
