#include "exercises/common/tekst.h"
#include "exercises/common/rekenen.h"
#include "generatortest.h"

using Maak = std::function<QString()>;
Q_DECLARE_METATYPE(Maak)

namespace tekst_test {

class TestTekst : public QObject {
    Q_OBJECT
  private slots:
    void teksten_data();
    void teksten();
    void afronden_data();
    void afronden();
};

void TestTekst::teksten_data() {
    QTest::addColumn<Maak>("maak");
    QTest::addColumn<QString>("verwacht");
    const auto rij = [](const char* naam, Maak m, const QString& v) { QTest::newRow(naam) << m << v; };
    rij(
        "str int", [] { return tekst::str(12); }, " 12");
    rij(
        "str negative", [] { return tekst::str(-3); }, "-3");
    rij(
        "str int64", [] { return tekst::str(std::int64_t(123456789012)); }, " 123456789012");
    rij(
        "str double fraction", [] { return tekst::str(0.45); }, " .45");
    // A sum in single precision is written as the runtime writes a single: 7 digits.
    rij(
        "str float", [] { return tekst::str(1.1f); }, " 1.1");
    rij(
        "str float sum", [] { return tekst::str(0.1f + 0.2f); }, " .3");
    rij(
        "str float as double shows its tail", [] { return tekst::str(double(1.1f)); }, " 1.10000002384186");
    rij(
        "getal int", [] { return tekst::getal(7); }, "7");
    rij(
        "getal double", [] { return tekst::getal(2.5); }, "2.5");
    rij(
        "getal float", [] { return tekst::getal(12.3f); }, "12.3");
    rij(
        "getal negative fraction", [] { return tekst::getal(-0.5); }, "-.5");
    rij(
        "komma", [] { return tekst::komma(2.5); }, "2,5");
    rij(
        "komma float", [] { return tekst::komma(9791.1f); }, "9791,1");
    rij(
        "komma below one", [] { return tekst::komma(0.75); }, ",75");
    rij(
        "kommaStr", [] { return tekst::kommaStr(3.25); }, " 3,25");
    rij(
        "duizend", [] { return tekst::duizend(12000); }, "12.000");
    rij(
        "duizend every group", [] { return tekst::duizend(-1234567); }, "-1.234.567");
    rij(
        "duizend small", [] { return tekst::duizend(999); }, "999");
    rij(
        "duizend text", [] { return tekst::duizend(QStringLiteral(" 3000")); }, " 3.000");
    // A written number with a decimal comma gets its points in the whole part only.
    rij(
        "duizend text with decimals", [] { return tekst::duizend(QStringLiteral("9791,1")); }, "9.791,1");
    rij(
        "duizend text, every group", [] { return tekst::duizend(QStringLiteral("8003000,25")); },
        "8.003.000,25");
    rij(
        "duizend text below one", [] { return tekst::duizend(QStringLiteral(",5")); }, ",5");
    rij(
        "duizend text, negative", [] { return tekst::duizend(QStringLiteral("-1234,5")); }, "-1.234,5");
    rij(
        "duizend text, decimals of four digits", [] { return tekst::duizend(QStringLiteral("12,3456")); },
        "12,3456");
    rij(
        "duizend text, no number", [] { return tekst::duizend(QStringLiteral("12a45,6")); }, "12a45,6");
    rij(
        "duizendStr", [] { return tekst::duizendStr(3825); }, " 3.825");
    rij(
        "one point only", [] { return tekst::puntVoorLaatsteDrie(1234567); }, "1234.567");
    rij(
        "one point, four digits", [] { return tekst::puntVoorLaatsteDrie(1400); }, "1.400");
    rij(
        "one point, three digits", [] { return tekst::puntVoorLaatsteDrie(999); }, "999");
    rij(
        "one point, negative", [] { return tekst::puntVoorLaatsteDrie(-999); }, "-999");
    rij(
        "one point, written digits", [] { return tekst::puntVoorLaatsteDrie(QStringLiteral("8000")); },
        "8.000");
    rij(
        "one point, written long", [] { return tekst::puntVoorLaatsteDrie(QStringLiteral("7200720")); },
        "7200.720");
    rij(
        "one point, written with a blank", [] { return tekst::puntVoorLaatsteDrie(QStringLiteral(" 1234")); },
        " 1.234");
    rij(
        "one point, written three digits", [] { return tekst::puntVoorLaatsteDrie(QStringLiteral("-123")); },
        "-123");
    // A decimal number is no text of digits: its comma is not shifted into a point.
    rij(
        "one point, written decimals", [] { return tekst::puntVoorLaatsteDrie(QStringLiteral("0,75")); },
        "0,75");
    rij(
        "centen", [] { return tekst::centen(1250); }, "12,50");
    rij(
        "centen with points", [] { return tekst::centen(913560, true); }, "9.135,60");
    rij(
        "centen with points, negative", [] { return tekst::centen(-123456789, true); }, "-1.234.567,89");
    rij(
        "centen with points, small", [] { return tekst::centen(99999, true); }, "999,99");
    rij(
        "euroCenten with points", [] { return tekst::euroCenten(1000005, true); },
        tekst::euro() + " 10.000,05");
    rij(
        "centen small", [] { return tekst::centen(5); }, "0,05");
    rij(
        "centen negative", [] { return tekst::centen(-300); }, "-3,00");
    rij(
        "euroCenten", [] { return tekst::euroCenten(28145); }, tekst::euro() + " 281,45");
    rij(
        "euroCenten under a euro", [] { return tekst::euroCenten(72); }, tekst::euro() + " 0,72");
    rij(
        "euros", [] { return tekst::euros(12); }, tekst::euro() + " 12");
    rij(
        "eurosDuizend", [] { return tekst::eurosDuizend(1200); }, tekst::euro() + " 1.200");
    rij(
        "metHalf half", [] { return tekst::metHalf(37.5); }, "37" + tekst::teken(189));
    rij(
        "metHalf whole", [] { return tekst::metHalf(37); }, "37");
    rij(
        "metHalfStr", [] { return tekst::metHalfStr(12.5); }, " 12" + tekst::teken(189));
    rij(
        "breuk", [] { return tekst::breuk(7, 12); }, "7/12");
    rij(
        "een", [] { return tekst::een(); }, QString::fromUtf8("\xC3\xA9\xC3\xA9n"));
}

void TestTekst::teksten() {
    QFETCH(Maak, maak);
    QFETCH(QString, verwacht);
    QCOMPARE(maak(), verwacht);
}

void TestTekst::afronden_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("omhoog");
    QTest::addColumn<qint64>("even");
    QTest::newRow("2.5") << 2.5 << qint64(3) << qint64(2);
    QTest::newRow("3.5") << 3.5 << qint64(4) << qint64(4);
    QTest::newRow("-2.5") << -2.5 << qint64(-2) << qint64(-2);
    QTest::newRow("2.49") << 2.49 << qint64(2) << qint64(2);
}

void TestTekst::afronden() {
    QFETCH(double, x);
    QFETCH(qint64, omhoog);
    QFETCH(qint64, even);
    QCOMPARE(reken::halfOmhoogGeheel(x), omhoog);
    QCOMPARE(reken::halfEven(x), even);
}

GENERATOR_TEST(TestTekst)
} // namespace tekst_test

#include "tekst.moc"
