/*
 * Tests L_keer_09_02_click, which asks a product such as 39 x 45 and explains it by writing the
 * first factor as a round ten plus or minus 1. Each data row gives a niveau and the complete list
 * of scripted random draws. exercises feeds that list to a ScriptedRun and checks that every draw
 * is used, with two reseeds. It then checks the 20-second limit, the one question text at (500,
 * 300) in font size 20, the four answers and the explanation. A row where a pass is drawn again
 * just appends more fout pairs to its script.
 */
#include "exercises/mental/mental.h"
#include "generatortest.h"

namespace keer_test {
// One wrong answer: product + up - down.
QList<float> fout(int omhoog, int omlaag) {
    // The first draw shifts the answer up and the second shifts it down: on 1.755, fout(10, 0)
    // gives 1.765 and fout(0, 20) gives 1.735.
    return {trekVoor(100, 0, omhoog), trekVoor(200, 0, omlaag)};
}

class TestKeer : public QObject {
    Q_OBJECT
  private slots:
    void exercises_data();
    void exercises();
};

// In the 39 x 45 row the first three fout pairs give 1.765, 1.756 and 1.757, the pass that is
// drawn again; the last three give the expected 1.765, 1.735 and 1.758. In every row the right
// answer is listed first.
void TestKeer::exercises_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QStringList>("uitleg");

    // One pass with a single wrong answer ending in 5 is drawn again.
    QTest::newRow("39 x 45") << 1
                             << QList<float>{trekVoor(8, 0, 2), trekVoor(2, 1, 1), trekVoor(9, 0, 3)} +
                                    fout(10, 0) + fout(1, 0) + fout(2, 0) + fout(10, 0) + fout(0, 20) +
                                    fout(3, 0)
                             << "Hoeveel is: 39 x 45?" << QStringList{"1.755", "1.765", "1.735", "1.758"}
                             << QStringList{
                                    "Bij deze som moet je het een beetje handig aanpakken.",
                                    "Als je goed kijkt, zie je dat je het eerste getal kunt schrijven",
                                    "als 40 - 1. Dan kun je de vermenigvuldiging in twee",
                                    "stappen doen: eerst 40 x 45 = 1.800 en dan 1 x 45 = 45.",
                                    "Die twee uitkomsten trek je van elkaar af. Antwoord: 1.755."};
    // fout(0, 80) takes 1.015 down to 935; answers below 1.000 are expected with a leading space,
    // as in ' 935' here and ' 315' in the next row.
    QTest::newRow("29 x 35 beside 935")
        << 1
        << QList<float>{trekVoor(8, 0, 1), trekVoor(2, 1, 1), trekVoor(9, 0, 2)} + fout(0, 80) + fout(0, 10) +
               fout(7, 0)
        << "Hoeveel is: 29 x 35?" << QStringList{"1.015", " 935", "1.005", "1.022"}
        << QStringList{"Bij deze som moet je het een beetje handig aanpakken.",
                       "Als je goed kijkt, zie je dat je het eerste getal kunt schrijven",
                       "als 30 - 1. Dan kun je de vermenigvuldiging in twee",
                       "stappen doen: eerst 30 x 35 = 1.050 en dan 1 x 35 = 35.",
                       "Die twee uitkomsten trek je van elkaar af. Antwoord: 1.015."};
    // At niveau 2 the split is 20 + 1, so the explanation adds the two parts, 300 + 15 = 315, and
    // the wrong answers are 315 + 10, 315 - 30 and 315 - 1.
    QTest::newRow("21 x 15 above") << 2
                                   << QList<float>{trekVoor(8, 0, 0), trekVoor(2, 1, 1), trekVoor(9, 0, 0)} +
                                          fout(10, 0) + fout(0, 30) + fout(0, 1)
                                   << "Hoeveel is: 21 x 15?" << QStringList{" 315", " 325", " 285", " 314"}
                                   << QStringList{
                                          "Bij deze som moet je het een beetje handig aanpakken.",
                                          "Als je goed kijkt, zie je dat je het eerste getal kunt schrijven",
                                          "als 20 + 1. Dan kun je de vermenigvuldiging in twee",
                                          "stappen doen: eerst 20 x 15 = 300 en dan 1 x 15 = 15.",
                                          "Die twee uitkomsten moet je nog optellen. Antwoord:  315."};
}

void TestKeer::exercises() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, som);
    QFETCH(QStringList, antwoorden);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(draws, niveau);
    run.run(&L_keer_09_02_click);
    // Together with remaining() being 0, this shows the generator asked for exactly the scripted
    // number of draws, no more and no fewer.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.tijdslimiet, qint16(20));
    QCOMPARE(run.plaatje.texts(), QStringList{som});
    QCOMPARE(run.plaatje.items()[0].p1, QPointF(500, 300));
    QCOMPARE(run.plaatje.items()[0].fontSize, 20.0);
    // The global antwoorden is qualified with :: because the fetched local variable of the same
    // name hides it.
    QCOMPARE(::antwoorden(run.o), antwoorden);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Geef snel antwoord.", " ", "Je hebt niet veel tijd!"}));
}

GENERATOR_TEST(TestKeer)
} // namespace keer_test

#include "keer.moc"
