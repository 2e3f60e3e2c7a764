/*
 * Runs M_flesjes_12_02_click, which draws a stack of crates in a front view and a side view and
 * asks for the number of bottles. There are 12 bottles a crate at level 1 and 36 at level 3, and
 * level 4 wraps to 1. Three draws set the stack and two coins r and s shape the wrong answers. A
 * stack whose wrong answer equals the right one is drawn again. The tests check the answers, the
 * worked text, the picture's lines and the redraw.
 */
#include "exercises/written/written.h"
#include "generatortest.h"

#include "platform/palette.h"

namespace flesjes_test {

class TestFlesjes : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void equalAnswersDrawnAgain();
};

// t is the side view's count and w and h are the front view's columns and rows. stapel(6, 8, 5)
// gives 8 x 5 x 6 = 240 crates.
QList<float> stapel(int t, int w, int h) {
    return {trekVoor(4, 5, t), trekVoor(4, 7, w), trekVoor(3, 4, h)};
}

void TestFlesjes::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("s");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::newRow("r at one half, s at 0.33")
        << 1 << 0.5f << 0.33f << QStringList{"2.880", "2.400", " 228", "14.400"};
    QTest::newRow("tens") << 1 << 0.51f << 0.34f << QStringList{"2.880", "24.000", "2.280", "14.400"};
    QTest::newRow("s between 0.33 and 0.34")
        << 1 << 0.2f << 0.335f << QStringList{"2.880", "2.400", "22.800", "14.400"};
    QTest::newRow("s above 0.67") << 1 << 0.2f << 0.671f << QStringList{"2.880", "2.400", "22.800", "14.400"};
    // With 36 bottles: 240 x 36 = 8.640, 19 x 36 = 684 and 8.640 x 5 = 43.200.
    QTest::newRow("36 bottles") << 3 << 0.2f << 0.1f << QStringList{"8.640", "2.400", " 684", "43.200"};
}

void TestFlesjes::answers() {
    QFETCH(int, niveau);
    QFETCH(float, r);
    QFETCH(float, s);
    QFETCH(QStringList, antwoorden);
    ScriptedRun run(stapel(6, 8, 5) + QList<float>{r, s}, niveau);
    run.run(&M_flesjes_12_02_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(::antwoorden(run.o), antwoorden);
}

void TestFlesjes::workedExample() {
    // Level 4 is passed in, and the QCOMPARE below expects it to come back as 1.
    ScriptedRun run(stapel(6, 8, 5) + QList<float>{0.2f, 0.2f}, 4);
    run.run(&M_flesjes_12_02_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[4], QString("In elk krat zitten 12 flesjes."));
    QCOMPARE(
        regels(run.o.uitlegtekst),
        (QStringList{"Aan de voorkant zie je 8 x 5 = 40 kratjes.",
                     "In het zijaanzicht zie je dat er 6 kratjes naast elkaar liggen.",
                     "Er zijn dus 40 x 6 = 240 kratjes.", "In elk krat zitten 12 flesjes, dus er zijn in",
                     "totaal 240 x 12 = 2.880 flesjes."}));
    QCOMPARE(regels(run.o.hulptekst1),
             (QStringList{"Probeer er eerst achter te komen hoeveel kratjes", "er zijn..."}));
    // Front view: 8 columns and 5 rows, 4 + 7 inner lines; side view 6 columns: 4 + 5.
    int horizontaal = 0, verticaal = 0;
    for (const auto& it : run.plaatje.items()) {
        if (it.kind != platform::PictureItem::Kind::Line) continue;
        QCOMPARE(it.color, platform::paletteColor(0));
        if (it.p1.y() == it.p2.y()) ++horizontaal;
        if (it.p1.x() == it.p2.x()) ++verticaal;
    }
    // Horizontal lines are 4 front plus 4 side; vertical lines are 7 front plus 5 side.
    QCOMPARE(horizontaal, 8);
    QCOMPARE(verticaal, 12);
    QCOMPARE(run.plaatje.texts(), QStringList{"VOORAANZICHT                            ZIJAANZICHT"});
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(7));
}

void TestFlesjes::equalAnswersDrawnAgain() {
    // 9 x 4 x 5 = 180 crates and 9 + 4 + 5 = 18 sizes: the added sizes times ten give the right
    // answer, so the stack is drawn again.
    ScriptedRun run(stapel(5, 9, 4) + QList<float>{0.2f, 0.5f} + stapel(6, 8, 5) + QList<float>{0.2f, 0.2f},
                    1);
    run.run(&M_flesjes_12_02_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(run.o.antwoord1, QString("2.880"));
}

GENERATOR_TEST(TestFlesjes)
} // namespace flesjes_test

#include "flesjes.moc"
