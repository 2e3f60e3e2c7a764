/*
 * Tests the generator M_fabriekshal_00_11_click, which asks which of four people wrote the cost of
 * tiling an a × a wall at c euro per m² correctly as a² × c. trekking scripts the side a, the
 * price c and the draw g that orders the four calculations. rijen rebuilds the picture's text rows
 * so the tests can check the calculations and amounts. The tests also check the texts, the amounts
 * at the extremes, and that no row's texts overlap.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "inkt.h"

namespace fabriekshal_test {

// The side a is drawn against a base of 5 × variant. Each case's a lies just above that base: 9
// for variant 1, 12 for 2, 15 for 3 and 24 for 4.
QList<float> trekking(int variant, int a, int c, int g) {
    return {trekVoor(5, 5 * variant, a), trekVoor(40, 10, c), trekVoor(4, 1, g)};
}

QStringList rijen(const platform::Picture& pic) {
    QStringList r;
    for (const auto& item : pic.items()) {
        // A new row starts at each text placed at x = 600, so the first item must lie there for
        // r.back() to have a row to extend.
        if (item.p1.x() == 600) r << QString();
        r.back() += item.text + "|";
    }
    return r;
}

const QString euro = tekst::euro();

class TestFabriekshal : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void amounts_data();
    void amounts();
    void rowsStayClear_data();
    void rowsStayClear();
};

void TestFabriekshal::workedExample() {
    // Uses variant 2 with a = 12, c = 25 and g = 1.
    ScriptedRun run(trekking(2, 12, 25, 1), 2);
    run.run(&M_fabriekshal_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    const Oefening& o = run.o;
    const QString m2 = "m" + tekst::teken(178);
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"In een fabriekshal moet een wand", "van 12 x 12 m betegeld worden.",
                          "De tegels kosten " + euro + " 25 per " + m2 + ".",
                          "Vier mensen hebben uitgerekend", "hoeveel dat gaat kosten.",
                          "Wie heeft het goed opgeschreven en", "de kosten goed uitgerekend?"}));
    const QString tussen = "x  25  =  " + euro + " |";
    // The right form 12 x 12 x 25 costs 3.600. The rows swap exponent and base (2|12 instead of
    // 12|2) and use the wrong cost 2 × 12 × 25 = 600. g = 1 keeps the correct row first.
    QCOMPARE(rijen(run.plaatje), (QStringList{"Hr. Tiggel..... |12|2|" + tussen + "3.600|",
                                              "Hr. van Wamm... |2|12|" + tussen + "3.600|",
                                              "Mevr. Kloe..... |12|2|" + tussen + "600|",
                                              "Mevr. Zwerk.... |2|12|" + tussen + "600|"}));
    const auto& items = run.plaatje.items();
    QCOMPARE(items[1].p1, QPointF(2445, 300)); // a blank after the widest label
    // The exponent is raised to y = 200, above the base row at y = 300.
    QCOMPARE(items[2].p1.y(), 200.0);
    QCOMPARE(items[3].p1, QPointF(2895, 300)); // moved as far as the bases
    QCOMPARE(antwoorden(o), (QStringList{"hr. Tiggel", "hr. van Wamm", "mevr. Kloe", "mevr. Zwerk"}));
    QCOMPARE(o.goedepositie, qint16(1));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het aantal " + m2 + " bereken je door 12 x 12 te doen.",
                          "Dat aantal moet je nog vermenigvuldigen met de prijs",
                          "voor elke " + m2 + ". Wat je moet uitrekenen is dus:",
                          "12 x 12 x 25. Dat schrijf je als  12" + tekst::teken(178) + " x 25, met als",
                          "uitkomst: " + euro + " 3.600."}));
    QCOMPARE(regels(o.fouttekst3),
             (QStringList{"De exponent en het grondtal staan op de juiste plaats,",
                          "maar de kosten kloppen niet.", " ", "Probeer het nog een keer."}));
}

void TestFabriekshal::amounts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("kosten");
    QTest::addColumn<QString>("fout");
    // Level 5 takes the variant-1 side draw. a = 5 and c = 10 give 5 × 5 × 10 = 250, and the wrong
    // 2 × 5 × 10 = 100.
    QTest::newRow("smallest") << 5 << 5 << 10 << "250"
                              << "100";
    // 24 × 24 × 49 = 28.224 and 2 × 24 × 49 = 2.352.
    QTest::newRow("largest") << 4 << 24 << 49 << "28.224"
                             << "2.352";
    QTest::newRow("variant 3") << 3 << 15 << 40 << "9.000"
                               << "1.200";
}

void TestFabriekshal::amounts() {
    QFETCH(int, niveau);
    QFETCH(int, a);
    QFETCH(int, c);
    // Levels above 4 are scripted as variant 1, matching the smallest case's a = 5.
    ScriptedRun run(trekking(niveau > 4 ? 1 : niveau, a, c, 4), niveau);
    run.run(&M_fabriekshal_00_11_click);
    QVERIFY(!run.random.ranOut());
    const QStringList r = rijen(run.plaatje);
    // g = 4: rows hold calculations 4, 3, 2, 1.
    QFETCH(QString, kosten);
    QFETCH(QString, fout);
    // The last row holds the correct a|2| with the right cost. The first row holds 2|a| with the
    // wrong cost 2 × a × c.
    QVERIFY2(r[3].endsWith(" |" + kosten + "|"), qPrintable(r[3]));
    QVERIFY2(r[3].contains("|" + QString::number(a) + "|2|"), qPrintable(r[3]));
    QVERIFY2(r[0].endsWith(" |" + fout + "|"), qPrintable(r[0]));
    QVERIFY2(r[0].contains("|2|" + QString::number(a) + "|"), qPrintable(r[0]));
    QCOMPARE(run.o.uitlegtekst[5], "uitkomst: " + euro + " " + kosten + ".");
}

void TestFabriekshal::rowsStayClear_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("g");
    QTest::newRow("variant 1, a 9") << 1 << 9 << 1;
    QTest::newRow("variant 2, a 12") << 2 << 12 << 2;
    QTest::newRow("variant 4, a 24, g 3") << 4 << 24 << 3;
    QTest::newRow("variant 4, a 24, g 4") << 4 << 24 << 4;
}

void TestFabriekshal::rowsStayClear() {
    // "Hr. van Wamm... " printed in Liberation Sans reaches past 2100, where the bases used to begin.
    QFETCH(int, niveau);
    QFETCH(int, a);
    QFETCH(int, g);
    // c = 49, the largest price in these cases, gives the longest amounts in each row.
    ScriptedRun run(trekking(niveau, a, 49, g), niveau);
    run.run(&M_fabriekshal_00_11_click);
    QCOMPARE(run.random.remaining(), 0);
    controleerRijen(run.plaatje);
}

GENERATOR_TEST(TestFabriekshal)
} // namespace fabriekshal_test

#include "fabriekshal.moc"
