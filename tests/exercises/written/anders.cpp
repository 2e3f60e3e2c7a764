/*
 * Runs the L_anders_12_02_click generator on scripted random draws and checks the four rewritings
 * of a product such as 28 x 37 it writes into the picture. Each test builds a ScriptedRun from a
 * list of draws and a level, runs the generator once, then compares the exercise's position,
 * answers and texts with the picture's rows. The cases cover where the right rewriting lands for
 * each position, the level-2 wording, and factors that are drawn again until they suit.
 */
#include "exercises/written/written.h"
#include "generatortest.h"

#include "platform/palette.h"

namespace anders_test {

class TestAnders : public QObject {
    Q_OBJECT
  private slots:
    void statementsByPosition_data();
    void statementsByPosition();
    void secondVariant();
    void factorsDrawnAgain();
};

// s1 is the right rewriting, since 30 - 2 = 28. In every row set s1 stands at index p, and the
// other three swap in pairs around it. The double space before "-" belongs to the expected text.
void TestAnders::statementsByPosition_data() {
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("rijen");
    const QString s1 = " 28 x 37 = 30 x 37  - 2 x 37", s2 = " 28 x 37 = 30 x 37 + 2 x 37",
                  s3 = " 28 x 37 = 20 x 37 + 8 x 28", s4 = " 28 x 37 = 20 x 37  - 8 x 28";
    QTest::newRow("1") << 1 << QStringList{s1, s2, s3, s4};
    QTest::newRow("2") << 2 << QStringList{s2, s1, s4, s3};
    QTest::newRow("3") << 3 << QStringList{s3, s4, s1, s2};
    QTest::newRow("4") << 4 << QStringList{s4, s3, s2, s1};
}

// The right statement stands in the row of goedepositie, in the colour that answer names.
void TestAnders::statementsByPosition() {
    QFETCH(int, p);
    QFETCH(QStringList, rijen);
    // The three draws give a = 28, b = 37 and the position p. remaining() at 0 shows that no
    // scripted draw is left over.
    ScriptedRun run({trekVoor(71, 18, 28), trekVoor(89, 11, 37), trekVoor(4, 1, p)}, 1);
    run.run(&L_anders_12_02_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.o.goedepositie, qint16(p));
    QCOMPARE(::antwoorden(run.o), (QStringList{"rood", "wit", "groen", "geel"}));
    QCOMPARE(run.plaatje.texts(), rijen);
    // Row i, 0-based, gets palette colour kleuren[i], paired in order with the answer names rood,
    // wit, groen, geel. Rows start at y 200 and step down by 400.
    const int kleuren[4] = {12, 15, 2, 14};
    for (int rij = 0; rij < 4; ++rij) {
        QCOMPARE(run.plaatje.items()[std::size_t(rij)].p1, QPointF(300, 200 + 400 * rij));
        QCOMPARE(run.plaatje.items()[std::size_t(rij)].color, platform::paletteColor(kleuren[rij]));
    }
    QCOMPARE(run.o.vraagtekst[3], QString("28 en 37 kun je"));
    QCOMPARE(run.o.uitlegtekst[1], QString("Het getal 28 kun je schrijven als 30 - 2. De"));
    QCOMPARE(run.o.uitlegtekst[4], QString("Helemaal volledig dus: 28 x 37 = 30 x 37  - 2 x 37."));
    QCOMPARE(regels(run.o.hulptekst1), QStringList{"Misschien kun je het eerste getal splitsen."});
}

// At level 2 with a = 21, the right rewriting in row 2 adds: 20 + 1. The subtracting row uses 20 -
// 1 instead, and row 4 writes 21 as 30 - 9, multiplied by 21.
void TestAnders::secondVariant() {
    ScriptedRun run({trekVoor(71, 11, 21), trekVoor(89, 11, 37), trekVoor(4, 1, 2)}, 2);
    run.run(&L_anders_12_02_click);
    QCOMPARE(run.plaatje.texts()[1], QString(" 21 x 37 = 20 x 37 + 1 x 37"));
    QCOMPARE(run.plaatje.texts()[0], QString(" 21 x 37 = 20 x 37  - 1 x 37"));
    QCOMPARE(run.plaatje.texts()[3], QString(" 21 x 37 = 30 x 37  - 9 x 21"));
    QCOMPARE(run.o.uitlegtekst[3], QString("doen: eerst 20 x 37 en daar dan 1 x 37 bij optellen."));
}

void TestAnders::factorsDrawnAgain() {
    // a = 25 ends in neither 8 nor 9; b = 30 is a whole ten, b = 28 equals a.
    ScriptedRun run({trekVoor(71, 18, 25), trekVoor(71, 18, 28), trekVoor(89, 11, 30), trekVoor(89, 11, 28),
                     trekVoor(89, 11, 37), trekVoor(4, 1, 1)},
                    1);
    // Six draws are all used: two for a, three for b and one for p. The outcome matches the first
    // test's row for p = 1.
    run.run(&L_anders_12_02_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 6);
    QCOMPARE(run.plaatje.texts()[0], QString(" 28 x 37 = 30 x 37  - 2 x 37"));
}

GENERATOR_TEST(TestAnders)
} // namespace anders_test

#include "anders.moc"
