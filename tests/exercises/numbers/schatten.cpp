/*
 * Checks the estimation generator B_schatten_11_01_click, which shows a subtraction of two numbers
 * near round bases and asks for the rounded difference. Each estimates() row scripts the base
 * draws and the coin flips that set the offsets, and states how many reseeds the run takes, since
 * a rejected draw can start a new pass. The test then compares the four answers, the last
 * explanation line and the single picture item. hints() checks the texts per level on a fixed
 * seed, and sweepAllVariants() checks the answer against the shown sum.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace schatten_test {
const float plus = 0.2f, min = 0.7f; // a coin's two sides, and the up and down offsets of 1 and 2

class TestSchatten : public QObject {
    Q_OBJECT
  private slots:
    void estimates_data();
    void estimates();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

// reseeds is 2 for a run with no rejected pass and 4 when variant 1 needs a second pass. The
// variant 2 row with rejected pairs still has 2.
void TestSchatten::estimates_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("laatsteRegel");

    // Worked: 101 - 92 rounds to 100 - 90, so the right answer is 10, followed by the wrong ones
    // 20, 30 and 35.
    QTest::newRow("b 90 with every coin on plus")
        << 1 << QList<float>{trekVoor(10, 0, 8), trekVoor(4, 0, 0), plus, min, plus, plus, plus} << 2
        << " 101 - 92 =" << QStringList{" 10", " 20", " 30", " 35"} << "aan 100 - 90 =  10.";
    // The first pass is rejected, and the second gives 98 - 39, read as 100 - 40 = 60.
    QTest::newRow("b 90 with a minus coin is drawn again")
        << 1
        << QList<float>{trekVoor(10, 0, 8), trekVoor(4, 0, 2), plus, plus, plus, min, plus,
                        // second pass: b 40, both down
                        trekVoor(10, 0, 3), trekVoor(4, 0, 3), min, plus, min, min, min}
        << 4 << " 98 - 39 =" << QStringList{" 60", " 50", " 40", " 35"} << "aan 100 - 40 =  60.";
    // After the base 100 is rejected, the second pass gives 99 - 8, read as 100 - 10 = 90.
    QTest::newRow("b 100 is always drawn again")
        << 1 << QList<float>{trekVoor(10, 0, 9), trekVoor(4, 0, 1), plus, plus, plus, plus, plus,
                             trekVoor(10, 0, 0), trekVoor(4, 0, 2), plus, min,  plus, plus, plus}
        << 4 << " 99 - 8 =" << QStringList{" 90", " 100", " 110", " 115"} << "aan 100 - 10 =  90.";
    // Variant 2 works in hundreds and tens: 302 - 41 is read as 300 - 40 = 260.
    QTest::newRow("variant 2: 300 and 40")
        << 2
        << QList<float>{trekVoor(9, 0, 2), trekVoor(100, 0, 3), trekVoor(4, 0, 1), min, plus, min, plus, min}
        << 2 << " 302 - 41 =" << QStringList{" 260", " 250", " 280", " 235"} << "aan 300 - 40 =  260.";
    // Two base pairs are rejected before the third gives 499 - 9, read as 500 - 10 = 490, above
    // the 110 that the sweep demands for variant 2.
    QTest::newRow("variant 2: differences of 100 or less are drawn again")
        << 2
        << QList<float>{trekVoor(9, 0, 1),
                        trekVoor(100, 0, 14),
                        trekVoor(9, 0, 8),
                        trekVoor(100, 0, 99),
                        trekVoor(9, 0, 4),
                        trekVoor(100, 0, 0),
                        trekVoor(4, 0, 3),
                        plus,
                        plus,
                        min,
                        min,
                        min}
        << 2 << " 499 - 9 =" << QStringList{" 490", " 480", " 470", " 465"} << "aan 500 - 10 =  490.";
}

void TestSchatten::estimates() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QString, som);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, laatsteRegel);

    ScriptedRun run(draws, niveau);
    run.run(&B_schatten_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.uitlegtekst[4], laatsteRegel);
    QCOMPARE(run.o.uitlegscript[1], QString(" "));

    // The picture holds only the sum, drawn at (1000, 800) in size 25 on background index 2.
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(1));
    QCOMPARE(items[0].text, som);
    QCOMPARE(items[0].p1, QPointF(1000, 800));
    QCOMPARE(items[0].fontSize, 25.0);
    QCOMPARE(items[0].color, paletteColor(14));
    QCOMPARE(run.plaatje.backColor(), paletteColor(2));
}

void TestSchatten::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1 << QStringList{"Kijk eerst hoe groot de getallen ONGEVEER zijn..."}
                       << QStringList{"Kijk eerst hoe groot de twee getallen ONGEVEER",
                                      "zijn en trek ze dan van elkaar af..."};
    QTest::newRow("2") << 2 << QStringList{"Kijk eerst wat ONGEVEER de waarde is van", "beide getallen..."}
                       << QStringList{"Kijk wat ONGEVEER de waarde is van de twee",
                                      "getallen en trek dan die twee van elkaar af..."};
    // Level 3 gives level 1's texts, so the levels wrap after two.
    QTest::newRow("3 wraps to 1") << 3 << QStringList{"Kijk eerst hoe groot de getallen ONGEVEER zijn..."}
                                  << QStringList{"Kijk eerst hoe groot de twee getallen ONGEVEER",
                                                 "zijn en trek ze dan van elkaar af..."};
}

// Uses the fixed seed 11, and the question text is the same at every level.
void TestSchatten::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    platform::SeededRandom random(11);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    prepareExercise(o);
    o.niveau = niveau;
    B_schatten_11_01_click(o);
    QCOMPARE(regels(o.hulptekst1), hulp1);
    QCOMPARE(regels(o.hulptekst2), hulp2);
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je dat", "twee getallen van elkaar", "afgetrokken worden.",
                          "Hoe groot is de uitkomst", "ongeveer?", " ", "Uit het hoofd!"}));
}

void TestSchatten::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The sum text " 101 - 92 =" splits on blanks into 101, -, 92 and =, so items 0 and 2 are
        // the two numbers.
        const QStringList som = o.plaatje.items().front().text.split(' ', Qt::SkipEmptyParts);
        const int x1 = som.value(0).toInt(), x2 = som.value(2).toInt();
        // d is the right answer; for 101 - 92 the shown difference 9 is 1 away from d = 10, which
        // the next check allows.
        const int d = o.antwoord1.toInt();
        // The shown numbers lie 1 or 2 from their bases, on the same side.
        QVERIFY(qAbs((x1 - x2) - d) <= 1);
        QVERIFY(d >= (variant == 2 ? 110 : 1));
        // Every answer must start with a blank and read as a positive number.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(o.antwoord(i).startsWith(' ') && o.antwoord(i).toInt() >= 1);
    };
    sweep(&B_schatten_11_01_click, 2, opties);
}

GENERATOR_TEST(TestSchatten)
} // namespace schatten_test

#include "schatten.moc"
