/*
 * Tests tekst::decimaal, which formats an integer holding the value times 10 to the power
 * decimalen as Dutch text. A comma comes before the decimals, trailing zeros and a bare comma are
 * dropped, and with punten a point separates each group of three whole digits.
 */
#include "exercises/common/tekst.h"
#include "generatortest.h"

namespace decimaal_test {

class TestDecimaal : public QObject {
    Q_OBJECT
  private slots:
    void tekst_data();
    void tekst();
};

void TestDecimaal::tekst_data() {
    // For example, waarde 1480 with 2 decimals is 14.80, which prints as "14,8".
    QTest::addColumn<qint64>("waarde");
    QTest::addColumn<int>("decimalen");
    QTest::addColumn<bool>("punten");
    QTest::addColumn<QString>("verwacht");

    QTest::newRow("trailing zeros and comma dropped") << qint64(1500) << 2 << false << "15";
    QTest::newRow("one trailing zero dropped") << qint64(1480) << 2 << false << "14,8";
    QTest::newRow("below one keeps its 0") << qint64(94) << 2 << false << "0,94";
    QTest::newRow("a zero inside the decimals stays") << qint64(507) << 4 << false << "0,0507";
    QTest::newRow("no decimals at all") << qint64(12) << 0 << false << "12";
    QTest::newRow("zero") << qint64(0) << 2 << false << "0";
    QTest::newRow("negative") << qint64(-250) << 2 << false << "-2,5";
    QTest::newRow("without points a large number stays whole") << qint64(1650000) << 0 << false << "1650000";
    // 165000000 with 2 decimals is 1650000.00. The zeros and comma go, and points go in every
    // three digits: "1.650.000".
    QTest::newRow("points in every group") << qint64(165000000) << 2 << true << "1.650.000";
    QTest::newRow("points and decimals") << qint64(3360) << 2 << true << "33,6";
    QTest::newRow("no point below a thousand") << qint64(99999) << 2 << true << "999,99";
    // 100001 is 1000.01, which is just enough for a point: "1.000,01".
    QTest::newRow("point from a thousand") << qint64(100001) << 2 << true << "1.000,01";
}

void TestDecimaal::tekst() {
    QFETCH(qint64, waarde);
    QFETCH(int, decimalen);
    QFETCH(bool, punten);
    QFETCH(QString, verwacht);
    QCOMPARE(tekst::decimaal(waarde, decimalen, punten), verwacht);
}

GENERATOR_TEST(TestDecimaal)
} // namespace decimaal_test

#include "decimaal.moc"
