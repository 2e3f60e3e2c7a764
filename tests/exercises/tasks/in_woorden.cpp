/*
 * Tests the powers-in-words exercise L_in_woorden_00_11_click, whose picture writes a power in
 * Dutch words and whose choices include the power, base times exponent and the two numbers written
 * side by side. The level selects the base. The tests check how the level is clamped, which
 * exponent draws are rejected, the reseed count and the base-ten texts.
 */
#include "exercises/tasks/tasks.h"
#include "generatortest.h"

namespace in_woorden_test {

class TestInWoorden : public QObject {
    Q_OBJECT
  private slots:
    void rangeStep_data();
    void rangeStep();
    void bases_data();
    void bases();
    void baseTen();
};

// After the run the level equals the base: 2 and 10 stay, while 0, 1 and 11 all become 2.
void TestInWoorden::rangeStep_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("base");
    QTest::newRow("0") << 0 << 2;
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("10") << 10 << 10;
    QTest::newRow("11") << 11 << 2;
}

void TestInWoorden::rangeStep() {
    QFETCH(int, niveau);
    QFETCH(int, base);
    ScriptedRun run({0.99f, 0.99f}, niveau);
    run.run(&L_in_woorden_00_11_click);
    QCOMPARE(run.o.niveau, base);
}

// Each row scripts exponent draws for the base its level selects, rejected draws before the
// accepted one. For base 4, exponent 2 gives 16 like 2 to the fourth, and exponent 4 gives 256
// either way round.
void TestInWoorden::bases_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("picture");
    QTest::newRow("7 to the third") << 7 << QList<float>{trekVoor(2, 2, 3)}
                                    << QStringList{"343", "21", "73", "37"} << "zeven tot de derde";
    // 2 squared, to the fourth and to the fifth give equal texts.
    QTest::newRow("base 2 redraws") << 2
                                    << QList<float>{trekVoor(8, 2, 2), trekVoor(8, 2, 4), trekVoor(8, 2, 5),
                                                    trekVoor(8, 2, 9)}
                                    << QStringList{"512", "18", "29", "81"} << "twee tot de negende";
    QTest::newRow("4 ends with the third")
        << 4 << QList<float>{trekVoor(3, 2, 2), trekVoor(3, 2, 4), trekVoor(3, 2, 3)}
        << QStringList{"64", "12", "43", "81"} << "vier tot de derde";
    QTest::newRow("5 to the fourth") << 5 << QList<float>{trekVoor(3, 2, 4)}
                                     << QStringList{"625", "20", "54", "1.024"} << "vijf tot de vierde";
}

void TestInWoorden::bases() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&L_in_woorden_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One reseed per single-draw attempt, so three scripted draws mean three reseeds.
    QCOMPARE(run.random.reseeds(), draws.size());
    QTEST(antwoorden(run.o), "answers");
    QCOMPARE(run.plaatje.items().size(), 1);
    QTEST(run.plaatje.items()[0].text, "picture");
}

// Level 10 draws nothing yet reseeds once and uses exponent 2: 10 x 10 = 100. Its choices include
// 20, 102 and 1.024, which is 2 to the tenth.
void TestInWoorden::baseTen() {
    ScriptedRun run({}, 10);
    run.run(&L_in_woorden_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.reseeds(), 1);
    const Oefening& o = run.o;
    QCOMPARE(antwoorden(o), (QStringList{"100", "20", "102", "1.024"}));
    QCOMPARE(run.plaatje.items()[0].text, QString("tien in het kwadraat"));
    QCOMPARE(run.plaatje.items()[0].p1, QPointF(500, 690));
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Hiernaast zie je een som", "die helemaal in woorden",
                                                "is weergegeven.", " ", "Bereken de uitkomst."}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Het eerst genoemde getal (tien) moet je",
                                                 "in het kwadraat nemen. Je moet dus uitrekenen:", "10 x 10",
                                                 "De uitkomst hiervan is 100."}));
    QCOMPARE(regels(o.fouttekst4),
             (QStringList{"Je hebt de getallen verwisseld bij het", "machtsverheffen!"}));
}

GENERATOR_TEST(TestInWoorden)
} // namespace in_woorden_test

#include "in_woorden.moc"
