/*
 * Tests M_nullen_09_06_click, which multiplies or divides by 10, 100, 1.000 or 10.000 and explains
 * it as moving the comma. Each shifts row holds a niveau and scripted draws whose first value
 * picks the power of ten and whose last value is a coin. The test checks one reseed, the question,
 * the time limit and the four answers. explanation checks the full worked text for one division
 * and one multiplication.
 */
#include "exercises/mental/mental.h"
#include "generatortest.h"

namespace nullen_test {

class TestNullen : public QObject {
    Q_OBJECT
  private slots:
    void shifts_data();
    void shifts();
    void explanation();
};

void TestNullen::shifts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("som");
    QTest::addColumn<int>("tijd");
    QTest::addColumn<QStringList>("antwoorden");
    // In the rows, keuze 1 to 4 gives 10, 100, 1.000 and 10.000, and the time limit follows it: 8,
    // 10, 11 and 12 seconds.
    const auto factor = [](int keuze) { return trekVoor(4, 1, keuze); };
    QTest::newRow("7 : 10, coin low")
        << 1 << QList<float>{factor(1), trekVoor(9, 1, 7), 0.2f} << "Hoeveel is 7 : 10 ?" << 8
        << QStringList{"0,7", "0,07", "70", "700"};
    // Only the fourth answer depends on the coin: for the same 7 : 10, 0.2 gives 700 and 0.7 gives
    // 0,007.
    QTest::newRow("7 : 10, coin high")
        << 1 << QList<float>{factor(1), trekVoor(9, 1, 7), 0.7f} << "Hoeveel is 7 : 10 ?" << 8
        << QStringList{"0,7", "0,07", "70", "0,007"};
    // Choices 4899 and 0 of the same draw give the dividends 9799 and 1, the two ends used here.
    QTest::newRow("9799 : 10.000") << 1 << QList<float>{factor(4), trekVoor(4900, 0, 4899), 0.7f}
                                   << "Hoeveel is 9799 : 10.000 ?" << 12
                                   << QStringList{"0,9799", "9,799", "97,99", "97.990.000"};
    QTest::newRow("1 : 10.000") << 1 << QList<float>{factor(4), trekVoor(4900, 0, 0), 0.2f}
                                << "Hoeveel is 1 : 10.000 ?" << 12
                                << QStringList{"0,0001", "0,001", "0,01", "0,1"};
    // Multiplying 0,005 by 10.000 moves the comma four places to the right, giving 50; the coin
    // only changes the last answer, to 0,05 or 0,5.
    QTest::newRow("10.000 x 0,005") << 4
                                    << QList<float>{factor(4), trekVoor(30, 1, 3), trekVoor(9, 1, 5), 0.2f}
                                    << "Hoeveel is 10.000 x 0,005 ?" << 12
                                    << QStringList{"50", "5", "0,0000005", "0,05"};
    QTest::newRow("10.000 x 0,005, coin high")
        << 4 << QList<float>{factor(4), trekVoor(30, 1, 3), trekVoor(9, 1, 5), 0.7f}
        << "Hoeveel is 10.000 x 0,005 ?" << 12 << QStringList{"50", "5", "0,0000005", "0,5"};
    QTest::newRow("100 x 0,25") << 4
                                << QList<float>{factor(2), trekVoor(30, 1, 23), trekVoor(9, 1, 2),
                                                trekVoor(9, 1, 5), 0.2f}
                                << "Hoeveel is 100 x 0,25 ?" << 10
                                << QStringList{"25", "2,5", "0,0025", "0,025"};
    QTest::newRow("100 x 0,25, coin high")
        << 4 << QList<float>{factor(2), trekVoor(30, 1, 23), trekVoor(9, 1, 2), trekVoor(9, 1, 5), 0.7f}
        << "Hoeveel is 100 x 0,25 ?" << 10 << QStringList{"25", "2,5", "0,0025", "250"};
    QTest::newRow("10.000 x 45,317") << 5
                                     << QList<float>{factor(4), trekVoor(30, 1, 28), trekVoor(90, 10, 45),
                                                     trekVoor(400, 0, 108), 0.7f}
                                     << "Hoeveel is 10.000 x 45,317 ?" << 12
                                     << QStringList{"453.170", "45.317", "0,0045317", "4.531,7"};
    QTest::newRow("10.000 x 45,317, coin low")
        << 5
        << QList<float>{factor(4), trekVoor(30, 1, 28), trekVoor(90, 10, 45), trekVoor(400, 0, 108), 0.2f}
        << "Hoeveel is 10.000 x 45,317 ?" << 12 << QStringList{"453.170", "45.317", "0,0045317", "453,17"};
    // This divides a decimal at niveau 3: 10,5 : 100 moves the comma two places to the left,
    // giving 0,105.
    QTest::newRow("10,5 : 100") << 3
                                << QList<float>{factor(2), trekVoor(30, 1, 20), trekVoor(99, 1, 10),
                                                trekVoor(9, 1, 5), 0.7f}
                                << "Hoeveel is 10,5 : 100 ?" << 10
                                << QStringList{"0,105", "1,05", "1.050", "0,0105"};
    QTest::newRow("10,5 : 100, coin low")
        << 3 << QList<float>{factor(2), trekVoor(30, 1, 20), trekVoor(99, 1, 10), trekVoor(9, 1, 5), 0.2f}
        << "Hoeveel is 10,5 : 100 ?" << 10 << QStringList{"0,105", "1,05", "1.050", "105"};
    // At niveau 6 the draw list has only the factor, one number draw and the coin, like the
    // whole-number divisions of niveau 1.
    QTest::newRow("niveau 6 divides a whole number")
        << 6 << QList<float>{factor(3), trekVoor(490, 0, 10), 0.2f} << "Hoeveel is 21 : 1.000 ?" << 11
        << QStringList{"0,021", "0,0021", "21.000", "2,1"};
    // Zeros after the comma are kept while shifting, so 0,034 : 1.000 gives 0,000034.
    QTest::newRow("0,0bc : 1.000") << 2
                                   << QList<float>{factor(3), trekVoor(30, 1, 15), trekVoor(9, 1, 3),
                                                   trekVoor(9, 1, 4), 0.7f}
                                   << "Hoeveel is 0,034 : 1.000 ?" << 11
                                   << QStringList{"0,000034", "0,0000034", "34", "0,00034"};
}

void TestNullen::shifts() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, som);
    QFETCH(int, tijd);
    QFETCH(QStringList, antwoorden);
    ScriptedRun run(draws, niveau);
    run.run(&M_nullen_09_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // This generator reseeds once per run, against twice in the keer, komma and tafels tests.
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(run.plaatje.texts(), QStringList{som});
    QCOMPARE(run.o.tijdslimiet, qint16(tijd));
    QCOMPARE(::antwoorden(run.o), antwoorden);
}

// deel reuses the draws of the 9799 : 10.000 row, so its text ends with 4 steps to 0,9799. maal at
// niveau 5 ends with 1 step to 125, as for 12,5 x 10.
void TestNullen::explanation() {
    ScriptedRun deel({trekVoor(4, 1, 4), trekVoor(4900, 0, 4899), 0.7f}, 1);
    deel.run(&M_nullen_09_06_click);
    QCOMPARE(
        regels(deel.o.uitlegtekst),
        (QStringList{"Als je door 10, 100, 1.000 of 10.000 deelt, moet",
                     "je de komma 1, 2, 3 of 4 plaatsen naar links verschuiven.",
                     "Als er geen komma in het getal staat, kun je die",
                     "achter dat getal denken. In deze som gaat de komma", "4 stappen naar links: 0,9799."}));
    ScriptedRun maal({trekVoor(4, 1, 1), trekVoor(30, 1, 20), trekVoor(90, 10, 12), trekVoor(9, 1, 5), 0.2f},
                     5);
    maal.run(&M_nullen_09_06_click);
    QCOMPARE(regels(maal.o.uitlegtekst),
             (QStringList{"Als je met 10, 100, 1.000 of 10.000 vermenigvuldigt,",
                          "gaat de komma 1, 2, 3 of 4 stappen naar rechts. Als er",
                          "geen komma in het getal staat, kun je er een achter dat",
                          "getal denken. In deze som moet de komma dus", "1 stap naar rechts: 125."}));
}

GENERATOR_TEST(TestNullen)
} // namespace nullen_test

#include "nullen.moc"
