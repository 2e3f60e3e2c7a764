/*
 * Checks the waffle exercise M_stroopwafels_00_11_click: a cube of a by a by a boxes with s
 * waffles each, and four pupils whose working is drawn as rows in the picture. pass() gives the
 * draws of one attempt, and the last draw of every list places the right pupil. rijen() reads the
 * picture back row by row, so whole rows can be compared as strings.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "inkt.h"

namespace stroopwafels_test {

// aTrek is passed through as the raw draw for the side a. s runs in tens from 20 to 90, and d, the
// amount added to the wrong totals, runs in hundreds from -500 to 500.
QList<float> pass(float aTrek, int s, int d) {
    return {aTrek, trekVoor(8, 0, s / 10 - 2), trekVoor(11, 0, d / 100 + 5)};
}

// A text at x 600 starts a new row, and every text, that one included, is appended with a '|'
// after it. The first item must be at x 600, since each row opens with a pupil's name.
QStringList rijen(const platform::Picture& pic) {
    QStringList r;
    for (const auto& item : pic.items()) {
        if (item.p1.x() == 600) r << QString();
        r.back() += item.text + "|";
    }
    return r;
}

class TestStroopwafels : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void redraws_data();
    void redraws();
    void rowsStayClear_data();
    void rowsStayClear();
};

void TestStroopwafels::workedExample() {
    // Side 5, 40 per box, error 300, right pupil at position 2. Carel writes 5 with exponent 3 and
    // 5.000. Ineke swaps base and exponent yet keeps 5.000. Jopie and Bep each add 300. Carel is
    // second, so goedepositie counts from 1.
    ScriptedRun run(pass(trekVoor(5, 3, 5), 40, 300) << trekVoor(4, 1, 2), 1);
    run.run(&M_stroopwafels_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(antwoorden(o), (QStringList{"Ineke", "Carel", "Jopie", "Bep"}));
    const QString tussen = "x  40  =  |";
    QCOMPARE(rijen(run.plaatje),
             (QStringList{"Ineke...|3|5|" + tussen + "5.000|", "Carel...|5|3|" + tussen + "5.000|",
                          "Jopie...|3|5|" + tussen + "5.300|", "Bep...|5|3|" + tussen + "5.300|"}));
    const auto& items = run.plaatje.items();
    // The base sits at (1700, 300), the exponent is raised to y 200, and then the "x  40  =" text
    // follows at x 2100.
    QCOMPARE(items[1].p1, QPointF(1700, 300));
    QCOMPARE(items[2].p1.y(), 200.0);
    QCOMPARE(items[3].p1, QPointF(2100, 300));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een stapel dozen heeft de vorm van een", "kubus. Elke doos is ook kubusvormig en",
                          "bevat 40 stroopwafels. ", "Er liggen 5 lagen dozen op elkaar. Vier",
                          "leerlingen hebben het aantal stroopwafels", "berekend. Wie heeft dat op de goede",
                          "manier gedaan?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het aantal dozen bereken je door 5 x 5 x 5 te doen.",
                          "Dat aantal moet je nog vermenigvuldigen met het aantal",
                          "stroopwafels per doos. Wat je moet uitrekenen is dus:",
                          "5 x 5 x 5  x  40. Dat schrijf je als  5" + tekst::teken(179) + " x 40, met als",
                          "uitkomst: 5.000."}));
    QCOMPARE(o.fouttekst3[4], QString("Reken het opnieuw uit."));
}

// Each row gives the level, the draws, the expected reseeds, the first pupil's name and the first
// row. redraws() appends a last draw that puts the right pupil first.
void TestStroopwafels::redraws_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("row1");
    // Three layers read the same both ways round.
    QTest::newRow("a = 3") << 1 << (pass(trekVoor(5, 3, 3), 20, 100) + pass(trekVoor(5, 3, 4), 20, -100)) << 5
                           << "Ineke"
                           << "Ineke...|4|3|x  20  =  |1.280|";
    // At niveau 2 a leading 0.9 draws a from 11 and 12, and a leading 0.1 draws it from 8 and 9.
    // An error of 0 is drawn again, and the second try gives 9 x 9 x 9 x 30 = 21.870.
    QTest::newRow("no deviation") << 2
                                  << (QList<float>{0.9f} + pass(trekVoor(2, 11, 11), 20, 0) +
                                      QList<float>{0.1f} + pass(trekVoor(2, 8, 9), 30, 500))
                                  << 5 << "Jiska"
                                  << "Jiska...|9|3|x  30  =  |21.870|";
    // 17 layers of 30 exceed 99999: no deviation is drawn.
    QTest::newRow("too many waffles")
        << 3 << (QList<float>{trekVoor(5, 13, 17), trekVoor(8, 0, 1)} + pass(trekVoor(5, 13, 17), 20, -500))
        << 5 << "Jochem"
        << "Jochem...|17|3|x  20  =  |98.260|";
    // As in row "a = 3", the first attempt is drawn again, and side 4 gives 4 x 4 x 4 x 20 =
    // 1.280.
    QTest::newRow("wrong count too small")
        << 1 << (pass(trekVoor(5, 3, 3), 20, -500) + pass(trekVoor(5, 3, 4), 20, -100)) << 5 << "Ineke"
        << "Ineke...|4|3|x  20  =  |1.280|";
}

void TestStroopwafels::redraws() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    // The right pupil comes first, so names and row1 describe the correct working.
    draws << trekVoor(4, 1, 1);
    ScriptedRun run(draws, niveau);
    run.run(&M_stroopwafels_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(run.random.reseeds(), "reseeds");
    QTEST(run.o.antwoord1, "names");
    QTEST(rijen(run.plaatje).first(), "row1");
}

void TestStroopwafels::rowsStayClear_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    // Sides 7, 12, 17 and 13 cover one- and two-digit bases across all three variants, and each
    // list ends with the draw that places the right pupil.
    QTest::newRow("variant 1, a 7") << 1 << (pass(trekVoor(5, 3, 7), 90, 300) << trekVoor(4, 1, 1));
    QTest::newRow("variant 2, a 12") << 2
                                     << (QList<float>{0.9f} + pass(trekVoor(2, 11, 12), 50, 300)
                                         << trekVoor(4, 1, 3));
    QTest::newRow("variant 3, a 17") << 3 << (pass(trekVoor(5, 13, 17), 20, 300) << trekVoor(4, 1, 4));
    QTest::newRow("variant 3, a 13") << 3 << (pass(trekVoor(5, 13, 13), 40, -200) << trekVoor(4, 1, 2));
}

void TestStroopwafels::rowsStayClear() {
    // With two-digit bases the powers printed in Liberation Sans reach the "x" at 2100.
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&M_stroopwafels_00_11_click);
    QCOMPARE(run.random.remaining(), 0);
    controleerRijen(run.plaatje);
}

GENERATOR_TEST(TestStroopwafels)
} // namespace stroopwafels_test

#include "stroopwafels.moc"
