/*
 * Tests the tube exercise M_huls_00_13_click, in which a sheet whose sides are 3,14 times twice
 * two drawn numbers is rolled into a tube and its diameter is asked. pass scripts one attempt of
 * two draws. The tests compare answers, question and explanation texts and the drawn sheet and
 * tube at levels 1, 2 and 3.
 */
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace huls_test {

// The sheet measures 3,14 x 2a by 3,14 x 2b, so 5 and 9 give 31,4 by 56,52 cm.
QList<float> pass(int a, int b) {
    return {trekVoor(8, 2, a), trekVoor(8, a + 1, b)};
}

class TestHuls : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void largestSheet();
    void lyingTube();
};

// At level 1 the right answer is 2a and at level 2 it is 2b, so the same 5 and 9 put 10 cm or 18
// cm first. In the second row, a b of 10 (twice a) is scripted to be rejected before 9 is
// accepted.
void TestHuls::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("line2");
    QTest::newRow("5 and 9") << 1 << pass(5, 9) << QStringList{"10 cm", "5 cm", "18 cm", "9 cm"}
                             << "papier van 31,4 bij 56,52 cm.";
    QTest::newRow("b twice a is drawn again")
        << 2 << (pass(5, 10) + pass(5, 9)) << QStringList{"18 cm", "9 cm", "10 cm", "5 cm"}
        << "papier van 31,4 bij 56,52 cm.";
    QTest::newRow("16 gives 100,48") << 3 << pass(2, 16) << QStringList{"4 cm", "2 cm", "32 cm", "16 cm"}
                                     << "papier van 12,56 bij 100,48 cm.";
}

void TestHuls::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&M_huls_00_13_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Each attempt takes two draws and one reseed, so the rejected row expects two reseeds.
    QCOMPARE(run.random.reseeds(), draws.size() / 2);
    QTEST(antwoorden(run.o), "answers");
    QTEST(run.o.vraagtekst[2], "line2");
}

// Level 2 makes the tube as long as the short side, 56,52 cm, so the circumference is 106,76 cm
// and the diameter 106,76 / 3,14 = 34 cm.
void TestHuls::largestSheet() {
    ScriptedRun run(pass(9, 17), 2);
    run.run(&M_huls_00_13_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je een rechthoekig stuk", "papier van 56,52 bij 106,76 cm.",
                          "Van dit papier wordt een huls gemaakt", "van 56,52 cm lang.", " ",
                          "Hoe groot is de diameter van deze huls?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"De huls is 56,52 cm lang, dus de omtrek", "van de huls is gelijk aan 106,76 cm.",
                          "Om de diameter (middellijn) d te vinden moet je de omtrek",
                          "door 3,14 delen. Dan vind je: d = 106,76 / 3,14 = 34 cm.",
                          "Het goede antwoord is dus 34 cm."}));
    const auto& items = run.plaatje.items();
    QCOMPARE(items[0].kind, platform::PictureItem::Kind::Box);
    QVERIFY(items[0].filledBox);
    // The filled sheet is a box centred on (2500, 1000), 3060 wide and 1060 high.
    QCOMPARE(items[0].p1, QPointF(2500 - 1530, 1000 - 530));
    QCOMPARE(items[0].p2, QPointF(2500 + 1530, 1000 + 530));
    QCOMPARE(items[1].text, QString("106,76 cm"));
    QCOMPARE(items[1].p1, QPointF(2200, 1700));
    QCOMPARE(items[2].text, QString("56,52 cm"));
    QCOMPARE(items[2].p1, QPointF(100, 900));
    // The standing tube: two arcs on top, six lines, two arcs below.
    QCOMPARE(items.size(), size_t(13));
    QVERIFY(items[3].arc);
    QCOMPARE(items[3].p1, QPointF(4700, 400));
    QCOMPARE(items[3].rx, 500.0);
    QCOMPARE(items[3].ry, 200.0);
    QCOMPARE(items[12].p1, QPointF(4700, 1500));
    QCOMPARE(items[12].endAngle, 6.28);
    QCOMPARE(items[12].color, platform::paletteColor(14));
}

// Level 1 draws the tube lying, with end arcs taller (ry 500) than wide (rx 250). It has nine
// items against the standing tube's thirteen and a four-line explanation.
void TestHuls::lyingTube() {
    ScriptedRun run(pass(5, 9), 1);
    run.run(&M_huls_00_13_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(9));
    QVERIFY(items[3].arc);
    QCOMPARE(items[3].p1, QPointF(4400, 1000));
    QCOMPARE(items[3].rx, 250.0);
    QCOMPARE(items[3].ry, 500.0);
    QCOMPARE(items[8].p1, QPointF(5050, 1000));
    QCOMPARE(regels(run.o.uitlegtekst).size(), 4);
    QCOMPARE(run.o.uitlegtekst[4], QString("door 3,14 delen. Dan vind je: d = 31,4 / 3,14 = 10 cm."));
    QCOMPARE(run.o.fouttekst3[1], QString("Je hebt de lengte als omtrek van de huls genomen."));
}

GENERATOR_TEST(TestHuls)
} // namespace huls_test

#include "huls.moc"
