/*
 * Tests M_snel_12_06_click, a timed chain of decimals in which two pairs each add up to a whole
 * number. paren scripts both pairs and the coins that decide whether a final zero is written. Each
 * test adds the coins that move the wrong answers and, for subtracting variants, a start number.
 * The tests check the chain text, the answers, the explanation and how many reseeds a rejected
 * draw costs.
 */
#include "exercises/written/written.h"
#include "generatortest.h"

#include "platform/palette.h"

namespace snel_test {
// min and plus are coins for the wrong answers, 0.2 lowering them and 0.7 raising them; weg drops
// a final zero and laat keeps it.
const float min = 0.2f, plus = 0.7f, weg = 0.3f, laat = 0.7f;

// 7,35 and 4,65; 2,2 and 3,8 (both final zeros dropped).
QList<float> paren() {
    return {trekVoor(19, 0, 6), trekVoor(10, 1, 7),
            trekVoor(10, 1, 4), trekVoor(19, 0, 3),
            trekVoor(10, 1, 2), weg,
            trekVoor(10, 1, 3), weg};
}

class TestSnel12 : public QObject {
    Q_OBJECT
  private slots:
    void chains_data();
    void chains();
    void partnerDecimalsDrawnAgain();
    void answersBelowOneDrawnAgain();
};

void TestSnel12::chains_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("keten");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QString>("slot");
    const QList<float> start{trekVoor(40, 60, 87)};
    // Three min coins turn the answer 69 into 68, 67 and 66, and mixed coins on 18 give 17, 20 and
    // 15, so the k-th wrong answer lies k away from the right one. Level 4 has no start number and
    // adds; level 2 swaps the last two terms; level 7 behaves as 1.
    QTest::newRow("1") << 1 << start + paren() + QList<float>{min, min, min}
                       << " 87 - 7,35 - 2,2 - 4,65 - 3,8" << QStringList{"69", "68", "67", "66"}
                       << "De uitkomst van deze som is dus 87 - 12 - 6 = 69.";
    QTest::newRow("2") << 2 << start + paren() + QList<float>{plus, plus, plus}
                       << " 87 - 7,35 - 2,2 - 3,8 - 4,65" << QStringList{"69", "70", "71", "72"}
                       << "Het goede antwoord is dus 87 - 12 - 6 = 69.";
    QTest::newRow("4") << 4 << paren() + QList<float>{min, plus, min} << " 7,35 + 2,2 + 3,8 + 4,65"
                       << QStringList{"18", "17", "20", "15"} << "Alles opgeteld komt er dus uit: 18.";
    QTest::newRow("7 wraps to 1") << 7 << start + paren() + QList<float>{min, min, min}
                                  << " 87 - 7,35 - 2,2 - 4,65 - 3,8" << QStringList{"69", "68", "67", "66"}
                                  << "De uitkomst van deze som is dus 87 - 12 - 6 = 69.";
}

void TestSnel12::chains() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, keten);
    QFETCH(QStringList, antwoorden);
    QFETCH(QString, slot);
    ScriptedRun run(draws, niveau);
    run.run(&M_snel_12_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // An accepted chain costs five reseeds, and answersBelowOneDrawnAgain, with one full rejected
    // pass in front, doubles this to 10.
    QCOMPARE(run.random.reseeds(), 5);
    QCOMPARE(run.o.tijdslimiet, qint16(20));
    QCOMPARE(run.plaatje.texts(), (QStringList{"Hoeveel is...", keten}));
    QCOMPARE(run.plaatje.items()[1].p1, QPointF(600, 600));
    QCOMPARE(run.plaatje.items()[1].fontSize, 14.0);
    QCOMPARE(::antwoorden(run.o), antwoorden);
    // The explanation names both pairs with their sums: 7,35 + 4,65 = 12 and 2,2 + 3,8 = 6.
    QCOMPARE(run.o.uitlegtekst[3], QString("mooi geheel getal. Hier zijn dat niet alleen 7,35"));
    QCOMPARE(run.o.uitlegtekst[4], QString("en 4,65 (samen 12), maar ook 2,2 en 3,8 (samen 6)."));
    QCOMPARE(run.o.uitlegtekst[5], slot);
    QCOMPARE(regels(run.o.vraagtekst), (QStringList{" ", "Kijk hiernaast.", " ", "Je hebt weinig tijd!"}));
}

void TestSnel12::partnerDecimalsDrawnAgain() {
    // g = 65 is f's partner: the pairs start again with a new f (four reseeds more, one per
    // decimal drawn plus the new g). f = 95 keeps 05 in full; 50 keeps its 0 by the coin.
    const QList<float> eerst{trekVoor(19, 0, 6), trekVoor(10, 1, 7), trekVoor(10, 1, 4), trekVoor(19, 0, 12)};
    const QList<float> dan{trekVoor(19, 0, 18), trekVoor(10, 1, 1),
                           trekVoor(10, 1, 2),  trekVoor(19, 0, 9),
                           trekVoor(10, 1, 3),  laat,
                           trekVoor(10, 1, 4),  weg};
    // The new pairs are 1,95 with 2,05 and 3,50 with 4,5, so the sum is 12 and three plus coins
    // give 13, 14 and 15.
    ScriptedRun run(eerst + dan + QList<float>{plus, plus, plus}, 3);
    run.run(&M_snel_12_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 8);
    QCOMPARE(run.plaatje.texts()[1], QString(" 1,95 + 3,50 + 2,05 + 4,5"));
    QCOMPARE(::antwoorden(run.o), (QStringList{"12", "13", "14", "15"}));
}

void TestSnel12::answersBelowOneDrawnAgain() {
    // Variant 6: 1,35 and 1,65 against 2,2 and 3,8 gives 3 - 6, below one, and is drawn again;
    // 12 - 6 = 6 with the minus coins still reaches 3.
    const QList<float> klein{trekVoor(19, 0, 6), trekVoor(10, 1, 1),
                             trekVoor(10, 1, 1), trekVoor(19, 0, 3),
                             trekVoor(10, 1, 2), weg,
                             trekVoor(10, 1, 3), weg};
    // The rejected pass has its three coins in the script as well, so these coins are drawn before
    // the answer is checked and the pass is thrown away.
    ScriptedRun run(klein + QList<float>{min, min, min} + paren() + QList<float>{min, min, min}, 6);
    run.run(&M_snel_12_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 10);
    // Variant 6 subtracts the second pair's sum from the first, so 12 - 6 = 6, and three min coins
    // give 5, 4 and 3, which stay at one or more.
    QCOMPARE(::antwoorden(run.o), (QStringList{"6", "5", "4", "3"}));
    QCOMPARE(run.o.uitlegtekst[5], QString("Bij elkaar is dat dus: 12 - 6 = 6."));
}

GENERATOR_TEST(TestSnel12)
} // namespace snel_test

#include "snel.moc"
