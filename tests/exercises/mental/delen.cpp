/*
 * Checks two division generators with scripted draws. L_delen_1_09_06_click divides by a decimal
 * such as 0,7. M_delen_2_09_06_click uses a different method at each niveau: splitting the
 * dividend, multiplying both numbers by 10, dividing by a tens divisor, or rounding to a nearby
 * hundred. Each test compares the shown sum, the four answers in button order, the time limit and
 * the explanation lines. The draw-count checks confirm that every scripted draw was used,
 * including the draws of rejected passes.
 */
#include "exercises/mental/mental.h"
#include "generatortest.h"

namespace delen_test {

class TestDelen : public QObject {
    Q_OBJECT
  private slots:
    void scaled_data();
    void scaled();
    void scaledRedrawsRoundProducts();
    void strategies_data();
    void strategies();
};

// Every row draws 7 and 8, giving 7 x 8 = 56 over 0,7, and niveau 2 multiplies the dividend by 10.
// The final coin changes only the fourth answer: 0.3 gives 0,8 and 0.5 gives 8.000 at niveau 1,
// while 0.6 gives 80.000 and 0.1 gives 8 at niveau 2.
void TestDelen::scaled_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("munt");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QString>("uitleg");
    QTest::newRow("56 : 0,7") << 1 << 0.3f << " 56 : 0,7" << QStringList{"80", "8", "800", "0,8"}
                              << "Dan wordt het dus 560 : 7 = 80.";
    QTest::newRow("56 : 0,7, large fourth")
        << 1 << 0.5f << " 56 : 0,7" << QStringList{"80", "8", "800", "8.000"}
        << "Dan wordt het dus 560 : 7 = 80.";
    QTest::newRow("560 : 0,7") << 2 << 0.6f << " 560 : 0,7" << QStringList{"800", "80", "8.000", "80.000"}
                               << "Dan wordt het dus 5.600 : 7 = 800.";
    QTest::newRow("560 : 0,7, single digit")
        << 2 << 0.1f << " 560 : 0,7" << QStringList{"800", "80", "8.000", "8"}
        << "Dan wordt het dus 5.600 : 7 = 800.";
}

void TestDelen::scaled() {
    QFETCH(int, niveau);
    QFETCH(float, munt);
    QFETCH(QString, som);
    QFETCH(QStringList, antwoorden);
    QFETCH(QString, uitleg);
    ScriptedRun run({trekVoor(8, 2, 7), trekVoor(8, 2, 8), munt}, niveau);
    run.run(&L_delen_1_09_06_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.tijdslimiet, qint16(15));
    // The sum text has a leading space and is the second text item, after the heading.
    QCOMPARE(run.plaatje.texts(), (QStringList{"Bereken", som}));
    QCOMPARE(run.plaatje.items()[1].p1, QPointF(1800, 700));
    QCOMPARE(::antwoorden(run.o), antwoorden);
    // Only the fourth explanation line, the sum after multiplying both numbers by 10, is compared.
    QCOMPARE(run.o.uitlegtekst[3], uitleg);
    QCOMPARE(regels(run.o.vraagtekst), (QStringList{" ", "Kijk hiernaast.", " ", "Je hebt weinig tijd!"}));
}

void TestDelen::scaledRedrawsRoundProducts() {
    // 2 x 5 = 10 ends in 0, 2 x 2 = 4 is below 10; 12 : 0,4 is taken.
    ScriptedRun run({trekVoor(8, 2, 5), trekVoor(8, 2, 2), trekVoor(8, 2, 2), trekVoor(8, 2, 2),
                     trekVoor(8, 2, 4), trekVoor(8, 2, 3), 0.9f},
                    1);
    run.run(&L_delen_1_09_06_click);
    QCOMPARE(run.random.remaining(), 0);
    // This sequence of three attempts expects 4 reseeds, against 2 for the single accepted pass in
    // scaled().
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(run.plaatje.texts()[1], QString(" 12 : 0,4"));
    // 12 : 0,4 = 120 : 4 = 30, and with coin 0.9 the fourth answer is 3.000.
    QCOMPARE(::antwoorden(run.o), (QStringList{"30", "3", "300", "3.000"}));
}

void TestDelen::strategies_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("tijd");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QStringList>("uitleg");
    // With these three draws the dividend is 7 x 8 thousand plus 7 x 3 = 21, divided by 7.
    const float d7 = trekVoor(8, 2, 7), acht = trekVoor(8, 2, 8), drie = trekVoor(8, 2, 3);
    // The niveau 1 coins choose the dividend's size and the forms of the wrong answers: 0.2, 0.2,
    // 0.7, 0.2 gives 56.021, while 0.7, 0.7, 0.2, 0.7 gives 560.021.
    QTest::newRow("1: 56.021 : 7") << 1 << QList<float>{d7, acht, drie, 0.2f, 0.2f, 0.7f, 0.2f} << 10
                                   << "Hoeveel is 56.021 : 7 ?"
                                   << QStringList{"8.003", "800,3", "800.300", "8,003"}
                                   << QStringList{"Bij deze som moet je eerst het deeltal splitsen en",
                                                  "dan pas delen. Dus je doet eerst 56.000 : 7 = 8.000",
                                                  "en daarna nog 21 : 7 = 3.", "Samen is dat 8.003."};
    QTest::newRow("1: 560.021 : 7") << 1 << QList<float>{d7, acht, drie, 0.7f, 0.7f, 0.2f, 0.7f} << 10
                                    << "Hoeveel is 560.021 : 7 ?"
                                    << QStringList{"80.003", "800.030", "800,03", "80.003.000"}
                                    << QStringList{"Bij deze som moet je eerst het deeltal splitsen en",
                                                   "dan pas delen. Dus je doet eerst 560.000 : 7 = 80.000",
                                                   "en daarna nog 21 : 7 = 3.", "Samen is dat 80.003."};
    // Niveau 2 draws no third number. Its two coins choose 56 or 560 over 0,7 and the form of the
    // fourth answer.
    QTest::newRow("2: 56 : 0,7") << 2 << QList<float>{d7, acht, 0.2f, 0.3f} << 15 << "Hoeveel is 56 : 0,7 ?"
                                 << QStringList{"80", "8", "800", "0,8"}
                                 << QStringList{"Je kunt het beste het deeltal en de deler met 10",
                                                "vermenigvuldigen. Je krijgt dan mooie ronde getallen.",
                                                "Dan wordt het dus 560 : 7 = 80."};
    QTest::newRow("2: 560 : 0,7") << 2 << QList<float>{d7, acht, 0.7f, 0.7f} << 15 << "Hoeveel is 560 : 0,7 ?"
                                  << QStringList{"800", "80", "8.000", "80.000"}
                                  << QStringList{"Je kunt het beste het deeltal en de deler met 10",
                                                 "vermenigvuldigen. Je krijgt dan mooie ronde getallen.",
                                                 "Dan wordt het dus 5.600 : 7 = 800."};
    // Niveau 3 divides by 70, so the split result 80.003 is divided by 10 to give 8.000,3.
    QTest::newRow("3: 560.021 : 70") << 3 << QList<float>{d7, acht, drie, 0.7f, 0.2f, 0.7f} << 15
                                     << "Hoeveel is 560.021 : 70 ?"
                                     << QStringList{"8.000,3", "80.003", "80,003", "8.000.300"}
                                     << QStringList{
                                            "Splits het deeltal eerst in twee stukken en deel het",
                                            "eerste stuk door 7, dus 560.000 : 7 = 80.000 en",
                                            "daarna 21 : 7 = 3. Samen is dat 80.003.",
                                            "Nu moet je dit nog door 10 delen, want uiteindelijk moest",
                                            "je niet door 7 delen, maar door 70.",
                                            "Het goed antwoord is dus: 8.000,3."};
    QTest::newRow("3: 56.021 : 70") << 3 << QList<float>{d7, acht, drie, 0.2f, 0.7f, 0.2f} << 15
                                    << "Hoeveel is 56.021 : 70 ?"
                                    << QStringList{"800,3", "80,03", "80.030", "800.300"}
                                    << QStringList{
                                           "Splits het deeltal eerst in twee stukken en deel het",
                                           "eerste stuk door 7, dus 56.000 : 7 = 8.000 en",
                                           "daarna 21 : 7 = 3. Samen is dat 8.003.",
                                           "Nu moet je dit nog door 10 delen, want uiteindelijk moest",
                                           "je niet door 7 delen, maar door 70.",
                                           "Het goed antwoord is dus: 800,3."};
    // 496 : 4 after 500 - 2 x 7 = 486, which 7 does not divide.
    QTest::newRow("4: 496 : 4") << 4
                                << QList<float>{d7,
                                                trekVoor(9, 0, 4),
                                                trekVoor(2, 1, 2),
                                                trekVoor(8, 2, 4),
                                                trekVoor(9, 0, 4),
                                                trekVoor(2, 1, 1),
                                                trekVoor(5, 0, 2),
                                                trekVoor(5, 0, 3),
                                                0.7f,
                                                trekVoor(5, 0, 0)}
                                << 15 << "Hoeveel is 496 : 4 ?" << QStringList{"124", "121", "128", "130"}
                                << QStringList{"Kijk goed naar het deeltal. Dat ligt heel dicht bij 500.",
                                               "Dit kun je makkelijk delen door 4, uitkomst: 125.",
                                               "Je hebt dan echter 4 te veel gedeeld,",
                                               "dat moet er weer af. Dus 4 : 4 = 1.",
                                               "De uitkomst is dus 124."};
}

// No reseed count is checked here, but each row, including niveau 4's rejected first pass, must
// still use up its whole draw list.
void TestDelen::strategies() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, tijd);
    QFETCH(QString, som);
    QFETCH(QStringList, antwoorden);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(draws, niveau);
    run.run(&M_delen_2_09_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The time limit is 10 at niveau 1 and 15 at the other niveaus.
    QCOMPARE(run.o.tijdslimiet, qint16(tijd));
    QCOMPARE(run.plaatje.texts(), QStringList{som});
    // The sum is the picture's first item, placed at (1200, 600) as in the subtraction tests.
    QCOMPARE(run.plaatje.items()[0].p1, QPointF(1200, 600));
    QCOMPARE(::antwoorden(run.o), antwoorden);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
}

GENERATOR_TEST(TestDelen)
} // namespace delen_test

#include "delen.moc"
