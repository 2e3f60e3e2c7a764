/*
 * Checks plaatsing::antwoordOp, which for a right position and a place gives the answer number
 * standing there, against its full four-by-four table, and checks that positions or places outside
 * 1 to 4 give 0.
 */
#include "exercises/common/plaatsing.h"
#include "generatortest.h"

namespace plaatsing_test {

class TestPlaatsing : public QObject {
    Q_OBJECT
  private slots:
    void answerAtPlace_data();
    void answerAtPlace();
    void outsideTheTableIsZero();
};

void TestPlaatsing::answerAtPlace_data() {
    QTest::addColumn<int>("goedepositie");
    QTest::addColumn<QList<int>>("antwoorden");
    // Each row is a permutation of 1 to 4 with 1 at the right position: row 2 swaps within pairs,
    // row 3 swaps the two halves and row 4 reverses the order.
    QTest::newRow("1") << 1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("2") << 2 << QList<int>{2, 1, 4, 3};
    QTest::newRow("3") << 3 << QList<int>{3, 4, 1, 2};
    QTest::newRow("4") << 4 << QList<int>{4, 3, 2, 1};
}

void TestPlaatsing::answerAtPlace() {
    QFETCH(int, goedepositie);
    QFETCH(QList<int>, antwoorden);
    for (int plek = 1; plek <= 4; ++plek)
        QCOMPARE(plaatsing::antwoordOp(goedepositie, plek), antwoorden[plek - 1]);
    // The right answer always stands at its place.
    QCOMPARE(plaatsing::antwoordOp(goedepositie, goedepositie), 1);
}

void TestPlaatsing::outsideTheTableIsZero() {
    QCOMPARE(plaatsing::antwoordOp(0, 1), 0);
    QCOMPARE(plaatsing::antwoordOp(5, 1), 0);
    QCOMPARE(plaatsing::antwoordOp(1, 0), 0);
    QCOMPARE(plaatsing::antwoordOp(1, 5), 0);
}

GENERATOR_TEST(TestPlaatsing)
} // namespace plaatsing_test

#include "plaatsing.moc"
