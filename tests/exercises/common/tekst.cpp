/*
 * Pins down the text formats of tekst. Each teksten row holds a lambda that builds one string,
 * together with the exact text expected, while the other data tables run sibling functions over
 * one input so their differing rules show side by side. The formats cover a leading blank for
 * non-negative numbers, a comma or point as decimal mark, points between thousand groups, fixed
 * and trimmed decimals, cut and rounded quotients, amounts in cents and prices. The rounding
 * helpers of reken are checked at the end on halves.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/rekenen.h"
#include "generatortest.h"

using Maak = std::function<QString()>;
// Registering the std::function type lets QTest store it in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Maak)

namespace tekst_test {

class TestTekst : public QObject {
    Q_OBJECT
  private slots:
    void teksten_data();
    void teksten();
    // Sibling rules side by side, on the inputs where they part.
    void decimalen_data();
    void decimalen();
    void afkappen_data();
    void afkappen();
    void punten_data();
    void punten();
    void afronden_data();
    void afronden();
};

void TestTekst::teksten_data() {
    QTest::addColumn<Maak>("maak");
    QTest::addColumn<QString>("verwacht");
    // Each lambda is stored, not called, so its formatting call runs only when teksten fetches the
    // row.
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
    // The whole part and the fraction of a single written apart: the fraction shows the digits
    // it holds on its own, and a number below one gets its 0.
    rij(
        "kommaStrDelen", [] { return tekst::kommaStrDelen(1.44f); }, " 1,4400001");
    rij(
        "kommaStr of the same single", [] { return tekst::kommaStr(1.44f); }, " 1,44");
    rij(
        "kommaStrDelen short fraction", [] { return tekst::kommaStrDelen(2.5f); }, " 2,5");
    rij(
        "kommaStrDelen below one", [] { return tekst::kommaStrDelen(0.25f); }, " 0,25");
    rij(
        "kommaStrDelen whole", [] { return tekst::kommaStrDelen(3.0f); }, " 3");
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
        "prijs whole", [] { return tekst::prijs(94500); }, "945,-");
    rij(
        "prijs with cents", [] { return tekst::prijs(26250); }, "262,50");
    rij(
        "prijs under a euro", [] { return tekst::prijs(5); }, "0,05");
    rij(
        "prijs zero", [] { return tekst::prijs(0); }, "0,-");
    rij(
        "prijs negative", [] { return tekst::prijs(-100); }, "-1,-");
    rij(
        "prijs with points below a thousand", [] { return tekst::prijs(99900, true); }, "999,-");
    rij(
        "prijs with points at a thousand", [] { return tekst::prijs(100000, true); }, "1.000,-");
    rij(
        "prijs with points and cents", [] { return tekst::prijs(113450, true); }, "1.134,50");
    rij(
        "euroPrijs", [] { return tekst::euroPrijs(94500); }, tekst::euro() + " 945,-");
    rij(
        "euroPrijs with points", [] { return tekst::euroPrijs(100000000, true); },
        tekst::euro() + " 1.000.000,-");
    rij(
        "afgerond drops trailing zeros", [] { return tekst::afgerond(532.799, 2); }, "532,8");
    rij(
        "afgerond drops a bare comma", [] { return tekst::afgerond(648.004, 2); }, "648");
    rij(
        "afgerond keeps the zeros of the whole part", [] { return tekst::afgerond(100.001, 2); }, "100");
    rij(
        "afgerond, halves of the shortest form", [] { return tekst::afgerond(1.005, 2); }, "1,01");
    rij(
        "afgerond below one keeps its 0", [] { return tekst::afgerond(0.5, 2); }, "0,5");
    rij(
        "afgerond without places", [] { return tekst::afgerond(2.5, 0); }, "3");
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

// Each row gives a value in units of its last place with four texts: decimaal trims trailing
// zeros, vasteDecimalen keeps all places, its third argument adds thousand points, and
// vasteDecimalenMetPunt uses a point as decimal mark.
void TestTekst::decimalen_data() {
    QTest::addColumn<qint64>("waarde");
    QTest::addColumn<int>("plaatsen");
    QTest::addColumn<QString>("decimaal");
    QTest::addColumn<QString>("vast");
    QTest::addColumn<QString>("vastMetPunten");
    QTest::addColumn<QString>("vastMetDecimalePunt");
    QTest::newRow("one trailing zero") << qint64(1230) << 2 << "12,3"
                                       << "12,30"
                                       << "12,30"
                                       << "12.30";
    QTest::newRow("whole") << qint64(1200) << 2 << "12"
                           << "12,00"
                           << "12,00"
                           << "12.00";
    QTest::newRow("zero") << qint64(0) << 2 << "0"
                          << "0,00"
                          << "0,00"
                          << "0.00";
    // With fewer digits than places, zeros fill the places and a 0 goes before the comma: 5 with
    // three places is 0,005.
    QTest::newRow("below one") << qint64(5) << 3 << "0,005"
                               << "0,005"
                               << "0,005"
                               << "0.005";
    QTest::newRow("a zero inside") << qint64(4030) << 3 << "4,03"
                                   << "4,030"
                                   << "4,030"
                                   << "4.030";
    QTest::newRow("negative") << qint64(-250) << 2 << "-2,5"
                              << "-2,50"
                              << "-2,50"
                              << "-2.50";
    // The minus is kept when the whole part is 0: -5 with two places is -0,05.
    QTest::newRow("negative below one") << qint64(-5) << 2 << "-0,05"
                                        << "-0,05"
                                        << "-0,05"
                                        << "-0.05";
    // With no places the value is whole and gets no comma; only the variant with points changes
    // it.
    QTest::newRow("no places") << qint64(1234) << 0 << "1234"
                               << "1234"
                               << "1.234"
                               << "1234";
    QTest::newRow("below a thousand") << qint64(99999) << 2 << "999,99"
                                      << "999,99"
                                      << "999,99"
                                      << "999.99";
    // 100000 with two places is exactly 1000, so decimaal drops the comma and both zeros, while
    // the fixed forms keep ,00.
    QTest::newRow("at a thousand") << qint64(100000) << 2 << "1000"
                                   << "1000,00"
                                   << "1.000,00"
                                   << "1000.00";
    QTest::newRow("every group") << qint64(123456789) << 2 << "1234567,89"
                                 << "1234567,89"
                                 << "1.234.567,89"
                                 << "1234567.89";
}

void TestTekst::decimalen() {
    QFETCH(qint64, waarde);
    QFETCH(int, plaatsen);
    QFETCH(QString, decimaal);
    QFETCH(QString, vast);
    QFETCH(QString, vastMetPunten);
    QFETCH(QString, vastMetDecimalePunt);
    QCOMPARE(tekst::decimaal(waarde, plaatsen), decimaal);
    QCOMPARE(tekst::vasteDecimalen(waarde, plaatsen), vast);
    QCOMPARE(tekst::vasteDecimalen(waarde, plaatsen, true), vastMetPunten);
    // In every row vasteDecimalenMetPunt leaves the thousands ungrouped, so its only point is the
    // decimal mark.
    QCOMPARE(tekst::vasteDecimalenMetPunt(waarde, plaatsen), vastMetDecimalePunt);
    // Money in cents is the same number with two places.
    if (plaatsen == 2) {
        QCOMPARE(tekst::centen(waarde), vast);
        QCOMPARE(tekst::centen(waarde, true), vastMetPunten);
    }
}

// The same quotient cut and rounded.
void TestTekst::afkappen_data() {
    // afgekapt cuts the quotient toward zero after the given places and appends "..." when digits
    // are left over; afgerond gets the same quotient as a double and rounds it.
    QTest::addColumn<qint64>("teller");
    QTest::addColumn<qint64>("noemer");
    QTest::addColumn<int>("plaatsen");
    QTest::addColumn<QString>("afgekapt");
    QTest::addColumn<QString>("afgerond");
    QTest::newRow("cut where rounding goes up") << qint64(1000) << qint64(230) << 2 << "4,34..."
                                                << "4,35";
    QTest::newRow("cut where rounding goes down") << qint64(1000) << qint64(3) << 2 << "333,33..."
                                                  << "333,33";
    QTest::newRow("a half on the next place") << qint64(1) << qint64(8) << 2 << "0,12..."
                                              << "0,13";
    QTest::newRow("a negative half") << qint64(-1) << qint64(8) << 2 << "-0,12..."
                                     << "-0,13";
    QTest::newRow("a half without places") << qint64(5) << qint64(2) << 0 << "2..."
                                           << "3";
    QTest::newRow("exact on the last place") << qint64(9) << qint64(4) << 2 << "2,25"
                                             << "2,25";
    QTest::newRow("exact, trailing zero dropped") << qint64(9) << qint64(2) << 2 << "4,5"
                                                  << "4,5";
    QTest::newRow("exact whole") << qint64(8) << qint64(2) << 2 << "4"
                                 << "4";
    // The cut keeps its zeros: more digits follow them.
    QTest::newRow("cut zeros") << qint64(4001) << qint64(1000) << 2 << "4,00..."
                               << "4";
    QTest::newRow("negative divisor") << qint64(1) << qint64(-3) << 2 << "-0,33..."
                                      << "-0,33";
    QTest::newRow("both negative") << qint64(-2) << qint64(-3) << 2 << "0,66..."
                                   << "0,67";
    QTest::newRow("negative below the last place") << qint64(-1) << qint64(300) << 2 << "-0,00..."
                                                   << "0";
    QTest::newRow("zero") << qint64(0) << qint64(-7) << 2 << "0"
                          << "0";
}

void TestTekst::afkappen() {
    QFETCH(qint64, teller);
    QFETCH(qint64, noemer);
    QFETCH(int, plaatsen);
    QFETCH(QString, afgekapt);
    QFETCH(QString, afgerond);
    QCOMPARE(tekst::afgekapt(teller, noemer, plaatsen), afgekapt);
    QCOMPARE(tekst::afgerond(static_cast<double>(teller) / static_cast<double>(noemer), plaatsen), afgerond);
}

// Every point, the last point only, and a point in four digits only.
void TestTekst::punten_data() {
    // Three ways to place thousand points: duizend groups every three digits, puntVoorLaatsteDrie
    // sets only the point before the last three, and puntInVierCijfers sets it only in numbers of
    // exactly four digits.
    QTest::addColumn<qint64>("v");
    QTest::addColumn<QString>("duizend");
    QTest::addColumn<QString>("laatsteDrie");
    QTest::addColumn<QString>("vierCijfers");
    QTest::newRow("0") << qint64(0) << "0"
                       << "0"
                       << "0";
    QTest::newRow("999") << qint64(999) << "999"
                         << "999"
                         << "999";
    QTest::newRow("1000") << qint64(1000) << "1.000"
                          << "1.000"
                          << "1.000";
    QTest::newRow("9999") << qint64(9999) << "9.999"
                          << "9.999"
                          << "9.999";
    QTest::newRow("10000") << qint64(10000) << "10.000"
                           << "10.000"
                           << "10000";
    QTest::newRow("1234567") << qint64(1234567) << "1.234.567"
                             << "1234.567"
                             << "1234567";
    QTest::newRow("-999") << qint64(-999) << "-999"
                          << "-999"
                          << "-999";
    QTest::newRow("-1234") << qint64(-1234) << "-1.234"
                           << "-1.234"
                           << "-1.234";
    QTest::newRow("-10000") << qint64(-10000) << "-10.000"
                            << "-10.000"
                            << "-10000";
}

void TestTekst::punten() {
    QFETCH(qint64, v);
    QFETCH(QString, duizend);
    QFETCH(QString, laatsteDrie);
    QFETCH(QString, vierCijfers);
    QCOMPARE(tekst::duizend(v), duizend);
    QCOMPARE(tekst::puntVoorLaatsteDrie(v), laatsteDrie);
    QCOMPARE(tekst::puntInVierCijfers(v), vierCijfers);
}

void TestTekst::afronden_data() {
    // halfOmhoogGeheel rounds a half toward plus infinity and halfEven to the nearest even whole;
    // away from halves both agree, as 2.49 shows.
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("omhoog");
    QTest::addColumn<qint64>("even");
    QTest::newRow("2.5") << 2.5 << qint64(3) << qint64(2);
    QTest::newRow("3.5") << 3.5 << qint64(4) << qint64(4);
    // -2.5 goes up to -2 under both rules, since -2 is also the even neighbour.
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
