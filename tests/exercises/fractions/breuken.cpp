/*
 * Unit tests for the breuken helpers: the least common multiple, simplifying a fraction, and the
 * underscore-joined script lines that appear in the generators' explanation scripts.
 */
#include "exercises/fractions/breuken.h"
#include "generatortest.h"

#include <numeric>

namespace breuken_test {

class TestBreuken : public QObject {
    Q_OBJECT
  private slots:
    void leastCommonMultiple();
    void simplified();
    void scriptLines();
};

// The divisor itself is the shared one, tested with the common pieces.
void TestBreuken::leastCommonMultiple() {
    // kgv must agree with std::lcm on all 90,000 pairs of values from 1 to 300.
    for (int a = 1; a <= 300; ++a)
        for (int b = 1; b <= 300; ++b)
            QCOMPARE(breuken::kgv(a, b), std::lcm(a, b));
}

void TestBreuken::simplified() {
    // 24/36 is divided by their gcd 12 to give 2/3; 5/7 is already reduced and comes back
    // unchanged.
    const breuken::Breuk b = breuken::vereenvoudigd(24, 36);
    QCOMPARE(b.teller, 2);
    QCOMPARE(b.noemer, 3);
    const breuken::Breuk c = breuken::vereenvoudigd(5, 7);
    QCOMPARE(c.teller, 5);
    QCOMPARE(c.noemer, 7);
}

void TestBreuken::scriptLines() {
    QCOMPARE(breuken::breuk1(4300, 1400, 2, 5, 6), QString("BREUK1_4300_1400_2_5_6"));
    QCOMPARE(breuken::print(2490, 550, 12, 12, "110"), QString("PRINT_2490_550_12_12_110"));
    // The text keeps its leading blank and may hold "_".
    QCOMPARE(breuken::print(2600, 650, 12, 15, " 4_"), QString("PRINT_2600_650_12_15_ 4_"));
    // Scriptregel streams each int as a further '_' field, including negatives and the int
    // maximum.
    QCOMPARE((breuken::Scriptregel("LINE") << 0 << -12 << 2147483647).tekst(),
             QString("LINE_0_-12_2147483647"));
}

GENERATOR_TEST(TestBreuken)
} // namespace breuken_test

#include "breuken.moc"
