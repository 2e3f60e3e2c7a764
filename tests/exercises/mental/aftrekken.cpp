/*
 * Checks the subtraction generator L_aftrekken_09_01_click. Each test gives ScriptedRun a draw
 * list and a niveau, then compares the time limit, the sum shown at (1200, 600), the four answers
 * and the explanation lines. The number draws are followed by three coin draws, min or plus, which
 * decide how the wrong answers are formed. redraws() puts rejected passes in front and checks
 * through the reseed count that each one drew again.
 */
#include "exercises/mental/mental.h"
#include "generatortest.h"

namespace aftrekken_test {

class TestAftrekken : public QObject {
    Q_OBJECT
  private slots:
    void exercises_data();
    void exercises();
    void redraws();
};

// Coin values: with the same numbers, min gives wrong answers below the right one (334, 244, 324
// for 344) and plus gives them above it.
const float min = 0.2f, plus = 0.7f; // coins: minus is the first named

void TestAftrekken::exercises_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("tijd");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QStringList>("uitleg");

    // Niveau 1 draws three numbers and three coins. 437 - 37 is the easy pair, and the wrong
    // answers are 10, 100 and 20 less than 344.
    QTest::newRow("1: 437 - 56 - 37")
        << 1 << QList<float>{trekVoor(99, 1, 37), trekVoor(9, 1, 4), trekVoor(70, 11, 56), min, min, min}
        << 10 << "Hoeveel is 437 - 56 - 37 ?" << QStringList{"344", "334", "244", "324"}
        << QStringList{"Je kijkt eerst of je getallen hebt die gemakkelijk",
                       "van elkaar af te trekken zijn. Hier is dat het geval:", "437 - 37 = 400.",
                       "Daar trek je nog 56 van af. Uitkomst: 400 - 56 = 344."};
    // Shared by niveau 2 and 3: four number draws give 437, 37, 56 and 244, and the plus coins put
    // the wrong answers 10, 100 and 20 above 100.
    const QList<float> tweeDrie{
        trekVoor(99, 1, 37), trekVoor(9, 1, 4), trekVoor(80, 10, 56), trekVoor(50, 0, 20), plus, plus, plus};
    QTest::newRow("2: 437 - 56 - 37 - 244")
        << 2 << tweeDrie << 15 << "Hoeveel is 437 - 56 - 37 - 244 ?"
        << QStringList{"100", "110", "200", "120"}
        << QStringList{"Kijk eerst goed naar de getallen zelf. Je ziet dat",
                       "437 en 37 makkelijk af te trekken zijn (uitkomst: 400)",
                       "en dat je 56 en 244 heel makkelijk kunt optellen", "(uitkomst: 300).",
                       "De som kun je dus ook zo uitrekenen: 400 - 300 = 100."};
    // The same draws at niveau 3 show 244 before 37 and use a different explanation.
    QTest::newRow("3: q before p") << 3 << tweeDrie << 15 << "Hoeveel is 437 - 56 - 244 - 37 ?"
                                   << QStringList{"100", "110", "200", "120"}
                                   << QStringList{"Als je goed kijkt zie je dat de getallen 437 en 37 heel",
                                                  "makkelijk van elkaar af te trekken zijn: 437 - 37 = 400.",
                                                  "Verder kun je 56 en 244 makkelijk bij elkaar",
                                                  "optellen: 56 + 244 = 300. Dat trek je af",
                                                  "van die 400. Uitkomst: 400 - 300 = 100."};
    // Niveau 4 subtracts a number just below a round hundred: 298 = 300 - 2, so 1.234 - 300 + 2 =
    // 936.
    QTest::newRow("4: 1.234 - 298")
        << 4 << QList<float>{trekVoor(7000, 1100, 1234), trekVoor(9, 0, 2), trekVoor(4, 0, 1), min, min, min}
        << 10 << "Hoeveel is 1.234 - 298 ?" << QStringList{"936", "934", "926", "836"}
        << QStringList{"Het getal 298 ligt dicht bij 300. Als je dus",
                       "eerst 300 van 1.234 aftrekt, is dat een stuk makkelijker.",
                       "Je hebt er dan wel 2 te veel van afgetrokken, dus die",
                       "moet je er weer bij optellen.", "Dus 1.234 - 300 = 934 en 934 + 2 = 936."};
}

void TestAftrekken::exercises() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, tijd);
    QFETCH(QString, som);
    QFETCH(QStringList, antwoorden);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(draws, niveau);
    run.run(&L_aftrekken_09_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One accepted pass costs two reseeds, so redraws() expects 6 for three passes.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.tijdslimiet, qint16(tijd));
    QCOMPARE(run.plaatje.texts(), QStringList{som});
    QCOMPARE(run.plaatje.items()[0].p1, QPointF(1200, 600));
    QCOMPARE(::antwoorden(run.o), antwoorden);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Kijk hiernaast...", " ", "Je hebt niet veel tijd!"}));
}

void TestAftrekken::redraws() {
    // Variant 1: b ends like p (46 after 36), then an answer 0 (h = 1, b = 80, minus 100);
    // the third pass is taken.
    ScriptedRun run({trekVoor(99, 1, 36), trekVoor(9, 1, 2), trekVoor(70, 11, 46), trekVoor(99, 1, 1),
                     trekVoor(9, 1, 1), trekVoor(70, 11, 80), min, min, min, trekVoor(99, 1, 37),
                     trekVoor(9, 1, 4), trekVoor(70, 11, 56), plus, plus, plus},
                    1);
    run.run(&L_aftrekken_09_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 6);
    // With plus coins the wrong answers lie 10, 100 and 20 above 344, compared with 334, 244 and
    // 324 under min in exercises().
    QCOMPARE(::antwoorden(run.o), (QStringList{"344", "354", "444", "364"}));

    // Variant 2: b ending like X (436 - 56) is drawn again.
    ScriptedRun twee({trekVoor(99, 1, 36), trekVoor(9, 1, 4), trekVoor(80, 10, 56), trekVoor(50, 0, 20),
                      trekVoor(99, 1, 37), trekVoor(9, 1, 4), trekVoor(80, 10, 56), trekVoor(50, 0, 20), plus,
                      plus, plus},
                     2);
    // The rejected first pass uses four draws and no coins, and the accepted second pass uses four
    // draws and three coins, which is all eleven.
    twee.run(&L_aftrekken_09_01_click);
    QCOMPARE(twee.random.remaining(), 0);
    QCOMPARE(twee.o.antwoord1, QString("100"));
}

GENERATOR_TEST(TestAftrekken)
} // namespace aftrekken_test

#include "aftrekken.moc"
