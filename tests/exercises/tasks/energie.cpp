/*
 * Tests the generator L_energie_00_19_click, which asks what percentage one kind of household
 * energy takes of the day's total. Each test scripts the generator's random draws through
 * ScriptedRun, runs it at a chosen niveau, and checks the answers, the correct position, the texts
 * and the table picture. pass builds one round of the four share draws, and draws adds the
 * answer-position draw after it. rij reads one height of the table back as "x:text" strings. The
 * expected values show that each energy is its share × f × 1000 kJ, and the fourth share is 100
 * minus the other three.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace energie_test {

// One round of draws, in the order the generator takes them: transport p1, heating p2, food p3 and
// the factor f that scales every share into kJ.
QList<float> pass(int p1, int p2, int p3, int f) {
    return {trekVoor(10, 20, p1), trekVoor(10, 20, p2), trekVoor(10, 10, p3), trekVoor(8, 2, f)};
}

// The answer-position draw comes after the shares, so a redrawn round in redrawsEqualShares needs
// only pass and no position.
QList<float> draws(int p1, int p2, int p3, int f, int positie) {
    return pass(p1, p2, p3, f) << trekVoor(4, 1, positie);
}

// The texts printed at one height of the table, left to right, with their x.
QStringList rij(const platform::Picture& pic, double y) {
    QStringList r;
    // Items keep their drawing order and y is compared exactly, so a height with no text returns
    // an empty list.
    for (const auto& item : pic.items())
        if (item.kind == platform::PictureItem::Kind::Text && item.p1.y() == y)
            r << QString::number(item.p1.x()) + ":" + item.text;
    return r;
}

class TestEnergie : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void table_data();
    void table();
    void hints_data();
    void hints();
    void redrawsEqualShares();
};

void TestEnergie::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("positie");
    QTest::addColumn<QStringList>("answers");
    // With the correct 25 % at position 1 the answers run 25 to 28. At position 2 they start one
    // lower (24 to 27), so the correct value always lands at the drawn position.
    QTest::newRow("R 25 at A") << 1 << draws(25, 22, 15, 4, 1) << 1
                               << QStringList{"25 %", "26 %", "27 %", "28 %"};
    QTest::newRow("R 25 at B") << 1 << draws(25, 22, 15, 4, 2) << 2
                               << QStringList{"24 %", "25 %", "26 %", "27 %"};
    QTest::newRow("R 25 at C") << 1 << draws(25, 22, 15, 4, 3) << 3
                               << QStringList{"23 %", "24 %", "25 %", "26 %"};
    // Its own table: at D the others count down from A.
    QTest::newRow("R 25 at D") << 1 << draws(25, 22, 15, 4, 4) << 4
                               << QStringList{"24 %", "23 %", "22 %", "25 %"};
    // The level picks the share asked for: 2 asks for heating (22), 3 for food (p3), and 4 for
    // lighting, whose share is 100 - 25 - 22 - 15 = 38.
    QTest::newRow("heating") << 2 << draws(25, 22, 15, 4, 1) << 1
                             << QStringList{"22 %", "23 %", "24 %", "25 %"};
    QTest::newRow("food, smallest") << 3 << draws(25, 22, 10, 4, 4) << 4
                                    << QStringList{"9 %", "8 %", "7 %", "10 %"};
    QTest::newRow("lighting") << 4 << draws(25, 22, 15, 4, 3) << 3
                              << QStringList{"36 %", "37 %", "38 %", "39 %"};
    QTest::newRow("niveau 5 wraps to transport")
        << 5 << draws(25, 22, 15, 4, 1) << 1 << QStringList{"25 %", "26 %", "27 %", "28 %"};
}

void TestEnergie::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&L_energie_00_19_click);
    // Every scripted draw is used and none is missing. One round costs two reseeds, and
    // redrawsEqualShares shows one more for a discarded round.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QTEST(static_cast<int>(run.o.goedepositie), "positie");
    QTEST(antwoorden(run.o), "answers");
    // Levels above 4 come back as level 1.
    QCOMPARE(run.o.niveau, niveau > 4 ? 1 : niveau);
}

void TestEnergie::workedExample() {
    ScriptedRun run(draws(25, 22, 15, 4, 1), 1);
    run.run(&L_energie_00_19_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Van een gezin wordt onderzocht", "hoeveel energie per dag verbruikt",
                          "wordt en van welke soort.", "Hiernaast zie je het resultaat", "van dat onderzoek.",
                          "Hoeveel % maakte het vervoer", "uit van het geheel?"}));
    // Worked numbers with f = 4: transport 25 × 4000 = 100.000, and the total 100 × 4000 =
    // 400.000, so 100.000 / 400.000 gives back 25 %.
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Tel eerst alle energie" + tekst::teken(235) + "n bij elkaar op:",
                          "100.000 + 88.000 + 60.000 + 152.000 = 400.000 kJ.",
                          "Deel nu de energie die bij 'vervoer' hoort door",
                          "die totale energie: 100.000 / 400.000 = 0,25 = 25 %."}));
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(1));
    // Rows lie 400 apart from y = 300, and labels sit at x = 500. Amounts start at 2605 when they
    // have six digits and at 2730 when they have five.
    QCOMPARE(rij(run.plaatje, 300), (QStringList{"500:vervoer", "2605:100.000 kJ"}));
    QCOMPARE(rij(run.plaatje, 700), (QStringList{"500:verwarming", "2730:88.000 kJ"}));
    QCOMPARE(rij(run.plaatje, 1100), (QStringList{"500:voeding", "2730:60.000 kJ"}));
    QCOMPARE(rij(run.plaatje, 1500), (QStringList{"500:verlichting", "2605:152.000 kJ"}));
    for (const auto& item : run.plaatje.items()) {
        QCOMPARE(item.fontSize, 12.0);
        // All texts use font size 12. Amounts ending in "kJ" use palette colour 15 and labels use
        // 14.
        QCOMPARE(item.color, platform::paletteColor(item.text.endsWith("kJ") ? 15 : 14));
    }
    QCOMPARE(regels(o.fouttekst2), QStringList{});
    QCOMPARE(regels(o.uitlegscript), QStringList{});
}

void TestEnergie::table_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("energies");
    // P4 = 50 would need P1 = P2 = 20, which is drawn again: 49 x 9 is the largest.
    QTest::newRow("smallest and largest")
        << draws(20, 21, 10, 9, 1)
        << QStringList{"2605:180.000 kJ", "2605:189.000 kJ", "2730:90.000 kJ", "2605:441.000 kJ"};
    // With f = 2 the fourth share is 100 - 29 - 28 - 10 = 33, giving 66.000. Every amount has five
    // digits, so all of them start at 2730.
    QTest::newRow("smallest") << draws(29, 28, 10, 2, 1)
                              << QStringList{"2730:58.000 kJ", "2730:56.000 kJ", "2730:20.000 kJ",
                                             "2730:66.000 kJ"};
}

void TestEnergie::table() {
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, energies);
    ScriptedRun run(draws, 1);
    run.run(&L_energie_00_19_click);
    // Index 1 of each row is the amount, because the label at x = 500 comes first.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rij(run.plaatje, 300 + 400 * i).value(1), energies[i]);
}

void TestEnergie::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("hint1");
    QTest::addColumn<QStringList>("hint2");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("1") << 1 << "Eerste stap: tel alle soorten energie bij elkaar."
                       << QStringList{"Eerste stap: tel alle soorten energie op.",
                                      "Tweede stap: deel de energie van 'vervoer' door",
                                      "die totale energie en maak er procenten van."}
                       << "Hoeveel % maakte het vervoer"
                       << "Deel nu de energie die bij 'vervoer' hoort door";
    QTest::newRow("2") << 2 << "Eerste stap: tel alle soorten energie op."
                       << QStringList{"Eerste stap: tel alle soorten energie op.",
                                      "Tweede stap: deel de energie van 'verwarming' door",
                                      "die totale energie. Maak er ook nog procenten van."}
                       << "Hoeveel % maakte de verwarming"
                       << "Deel nu de energie die bij 'verwarming' hoort door";
    QTest::newRow("3: food in the hint") << 3 << "Eerste stap: tel alle soorten energie bij elkaar."
                                         << QStringList{"Eerste stap: tel alle soorten energie op.",
                                                        "Tweede stap: deel de energie van 'voedsel' door",
                                                        "die totale energie en maak er procenten van."}
                                         << "Hoeveel % maakte de voeding"
                                         << "Deel nu de energie die bij 'voeding' hoort door";
    QTest::newRow("4") << 4 << "Eerste stap: tel alle soorten energie op."
                       << QStringList{"Eerste stap: tel alle soorten energie op.",
                                      "Tweede stap: deel de energie van 'verlichting' door",
                                      "die totale energie. Maak er ook nog procenten van."}
                       << "Hoeveel % maakte de verlichting"
                       << "Deel nu de energie die bij 'verlichting' hoort door";
}

void TestEnergie::hints() {
    QFETCH(int, niveau);
    // The same draws are used at every level, so only the wording changes between rows.
    ScriptedRun run(draws(25, 22, 15, 4, 1), niveau);
    run.run(&L_energie_00_19_click);
    QFETCH(QString, hint1);
    QCOMPARE(regels(run.o.hulptekst1), QStringList{hint1});
    QTEST(regels(run.o.hulptekst2), "hint2");
    QTEST(run.o.vraagtekst[6], "question");
    QTEST(run.o.uitlegtekst[3], "explanation");
}

void TestEnergie::redrawsEqualShares() {
    // Transport and heating both 24 %: everything is drawn again, the position only after.
    ScriptedRun run(pass(24, 24, 15, 4) + draws(26, 24, 12, 3, 2), 4);
    run.run(&L_energie_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The discarded round adds one reseed to the usual two.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(antwoorden(run.o), (QStringList{"37 %", "38 %", "39 %", "40 %"}));
    QCOMPARE(run.o.uitlegtekst[4], QString("die totale energie: 114.000 / 300.000 = 0,38 = 38 %."));
}

GENERATOR_TEST(TestEnergie)
} // namespace energie_test

#include "energie.moc"
