#include "exercises/fractions/breuken.h"
#include "generatortest.h"

#include <numeric>

namespace breuken_test {

class TestBreuken : public QObject {
    Q_OBJECT
  private slots:
    void greatestCommonDivisor();
    void noDivisorAboveOne_data();
    void noDivisorAboveOne();
    void simplified();
    void digits_data();
    void digits();
    void scriptLines();
};

void TestBreuken::greatestCommonDivisor() {
    // The binary method against the plain one, for every pair the exercises can meet.
    for (int a = 1; a <= 300; ++a)
        for (int b = 1; b <= 300; ++b) {
            QVERIFY2(breuken::ggd(a, b) == std::gcd(a, b), qPrintable(QString("%1, %2").arg(a).arg(b)));
            QCOMPARE(breuken::kgv(a, b), std::lcm(a, b));
        }
    QCOMPARE(breuken::ggd(4400, 9090), 10);
}

void TestBreuken::noDivisorAboveOne_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("coprime") << 17 << 36;
    QTest::newRow("one") << 1 << 12;
    // Trial division from 2 up finds nothing in 0.
    QTest::newRow("zero") << 0 << 12;
    QTest::newRow("both zero") << 0 << 0;
}

void TestBreuken::noDivisorAboveOne() {
    QFETCH(int, a);
    QFETCH(int, b);
    QCOMPARE(breuken::ggd(a, b), 1);
    QCOMPARE(breuken::ggd(b, a), 1);
}

void TestBreuken::simplified() {
    const breuken::Breuk b = breuken::vereenvoudigd(24, 36);
    QCOMPARE(b.teller, 2);
    QCOMPARE(b.noemer, 3);
    const breuken::Breuk c = breuken::vereenvoudigd(5, 7);
    QCOMPARE(c.teller, 5);
    QCOMPARE(c.noemer, 7);
}

void TestBreuken::digits_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("cijfers");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("9") << 9 << 1;
    QTest::newRow("10") << 10 << 2;
    QTest::newRow("99") << 99 << 2;
    QTest::newRow("100") << 100 << 3;
    QTest::newRow("-12") << -12 << 3;
}

void TestBreuken::digits() {
    QFETCH(int, v);
    QFETCH(int, cijfers);
    QCOMPARE(breuken::cijfers(v), cijfers);
}

void TestBreuken::scriptLines() {
    QCOMPARE(breuken::breuk1(4300, 1400, 2, 5, 6), QString("BREUK1_4300_1400_2_5_6"));
    QCOMPARE(breuken::print(2490, 550, 12, 12, "110"), QString("PRINT_2490_550_12_12_110"));
    // The text keeps its leading blank and may hold "_".
    QCOMPARE(breuken::print(2600, 650, 12, 15, " 4_"), QString("PRINT_2600_650_12_15_ 4_"));
    QCOMPARE((breuken::Scriptregel("LINE") << 0 << -12 << 2147483647).tekst(),
             QString("LINE_0_-12_2147483647"));
}

GENERATOR_TEST(TestBreuken)
} // namespace breuken_test

#include "breuken.moc"
