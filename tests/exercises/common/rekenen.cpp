/*
 * Tests reken::ggd against std::gcd for small pairs, then on inputs with zero, negative signs and
 * values past 32 bits, and tests tekenen::cijfers, the number of characters a number takes when
 * written. Each divisor case is checked in both argument orders, so the result must not depend on
 * order.
 */
#include "exercises/common/rekenen.h"
#include "exercises/common/tekenen.h"
#include "generatortest.h"

#include <cstdint>
#include <numeric>

namespace rekenen_test {

class TestRekenen : public QObject {
    Q_OBJECT
  private slots:
    void greatestCommonDivisor();
    void noDivisorAboveOne_data();
    void noDivisorAboveOne();
    void signsAndWidths_data();
    void signsAndWidths();
    void digits_data();
    void digits();
};

void TestRekenen::greatestCommonDivisor() {
    // The binary method against the plain one, for every pair the exercises can meet.
    for (int a = 1; a <= 300; ++a)
        for (int b = 1; b <= 300; ++b)
            QVERIFY2(reken::ggd(a, b) == std::gcd(a, b), qPrintable(QString("%1, %2").arg(a).arg(b)));
    // 4400 is 2^4·5^2·11 and 9090 is 2·3^2·5·101, so the only shared factors are 2·5 = 10.
    QCOMPARE(reken::ggd(4400, 9090), 10);
    // A static_assert only compiles if ggd can be evaluated at compile time.
    static_assert(reken::ggd(24, 36) == 12);
}

void TestRekenen::noDivisorAboveOne_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("coprime") << 17 << 36;
    QTest::newRow("one") << 1 << 12;
    // Trial division from 2 up finds nothing in 0.
    QTest::newRow("zero") << 0 << 12;
    // Unlike std::gcd, which gives 0 here and 12 for the row above, ggd gives 1 in each row with a
    // 0; the pair loop above starts at 1, so it never meets these.
    QTest::newRow("both zero") << 0 << 0;
}

void TestRekenen::noDivisorAboveOne() {
    QFETCH(int, a);
    QFETCH(int, b);
    QCOMPARE(reken::ggd(a, b), 1);
    QCOMPARE(reken::ggd(b, a), 1);
}

void TestRekenen::signsAndWidths_data() {
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("ggd");
    // The divisor of the sizes: a difference below zero shares its factors with its size.
    QTest::newRow("negative first") << qint64(-12) << qint64(18) << qint64(6);
    QTest::newRow("both negative") << qint64(-12) << qint64(-18) << qint64(6);
    QTest::newRow("zero and negative") << qint64(0) << qint64(-5) << qint64(1);
    // Both values exceed INT_MAX, so only the 64-bit instantiation is checked for this row.
    QTest::newRow("beyond 32 bits") << qint64(6000000000) << qint64(4000000000) << qint64(2000000000);
}

void TestRekenen::signsAndWidths() {
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, ggd);
    QCOMPARE(reken::ggd<std::int64_t>(a, b), ggd);
    QCOMPARE(reken::ggd<std::int64_t>(b, a), ggd);
    if (a >= INT_MIN && a <= INT_MAX && b >= INT_MIN && b <= INT_MAX)
        QCOMPARE(qint64(reken::ggd(int(a), int(b))), ggd);
}

void TestRekenen::digits_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("cijfers");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("9") << 9 << 1;
    QTest::newRow("10") << 10 << 2;
    QTest::newRow("99") << 99 << 2;
    QTest::newRow("100") << 100 << 3;
    // The minus sign counts as a character, so -12 takes three.
    QTest::newRow("-12") << -12 << 3;
    QTest::newRow("-9") << -9 << 2;
}

void TestRekenen::digits() {
    QFETCH(int, v);
    QFETCH(int, cijfers);
    QCOMPARE(tekenen::cijfers(v), cijfers);
    // As many as the number written without blanks has characters.
    QCOMPARE(tekenen::cijfers(v), int(QString::number(v).size()));
}

GENERATOR_TEST(TestRekenen)
} // namespace rekenen_test

#include "rekenen.moc"
