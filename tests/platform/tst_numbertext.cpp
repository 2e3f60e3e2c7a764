/*
 * Checks the platform number helpers through QtTest: formatting doubles as display text in single
 * or double precision, reading a leading number back out of typed text, grouping digits with
 * thousands points, switching to a decimal comma, two rounding rules, pattern-driven formatting,
 * and mapping single-byte codes to characters. Each data slot fills a table of rows, and QtTest
 * runs the slot of the same name once per row, fetching the columns by the names they were added
 * under. The helpers are free functions called with no setup, so no state is shared between slots.
 */
#include "platform/numbers.h"
#include "teststart.h"

#include <QTest>

#include <cmath>
#include <limits>

using platform::Precision;

// QtTest runs every private slot in declaration order; a slot ending in _data is called first to
// build the rows for the slot without that suffix.
class TestNumbers : public QObject {
    Q_OBJECT

  private slots:
    void numberText_data();
    void numberText();
    void plainText();
    void plainDigitsText_data();
    void plainDigitsText();
    void leadingNumber_data();
    void leadingNumber();
    void leadingNumberReadsNumberTextBack();
    void leadingNumberOutOfRange();
    void thousandsPoints_data();
    void thousandsPoints();
    void thousandsPointsOfInteger();
    void decimalComma();
    void roundHalfUp_data();
    void roundHalfUp();
    void roundHalfEven_data();
    void roundHalfEven();
    void formatPattern_data();
    void formatPattern();
    void charFromCode_data();
    void charFromCode();
    void charFromCodeOutsideTheCodePage();
};

// Rows pin the display format: a blank stands where a minus would go, the zero before the point is
// dropped, and Single keeps seven significant digits while Double keeps fifteen before falling
// back to exponent form.
void TestNumbers::numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<QString>("expected");

    const auto single = Precision::Single;
    const auto dbl = Precision::Double;
    QTest::newRow("single zero") << 0.0 << single << " 0";
    QTest::newRow("single five") << 5.0 << single << " 5";
    QTest::newRow("single minus five") << -5.0 << single << "-5";
    QTest::newRow("single below one") << 0.45 << single << " .45";
    QTest::newRow("single above minus one") << -0.45 << single << "-.45";
    // 1/3 prints with seven significant digits, the first being the 3 right after the point.
    QTest::newRow("single third") << 1.0 / 3.0 << single << " .3333333";
    QTest::newRow("single two thirds rounds") << 2.0 / 3.0 << single << " .6666667";
    QTest::newRow("single half") << 2.5 << single << " 2.5";
    // 1.1 as a float is 1.10000002384...; the digits past the seventh must not show.
    QTest::newRow("single float noise") << double(1.1f) << single << " 1.1";
    QTest::newRow("single seven digits") << 1234567.0 << single << " 1234567";
    // Eight integer digits exceed Single's seven, so the value goes to exponent form with the
    // mantissa rounded to seven digits and the exponent padded to two digits.
    QTest::newRow("single eight digits") << 12345678.0 << single << " 1.234568E+07";
    QTest::newRow("single thousandth") << 0.001 << single << " .001";
    // 0.001 still prints plainly but 0.0001 switches to exponent form, and the Double rows show
    // the same cut-off.
    QTest::newRow("single ten-thousandth") << 0.0001 << single << " 1E-04";
    QTest::newRow("single hundred") << 100.0 << single << " 100";
    // Rounding to seven digits comes before choosing the form: 9999999.6 rounds to 10000000, which
    // has eight digits, so it prints as 1E+07 rather than 9999999 or 10000000.
    QTest::newRow("single rounds up to exponent") << 9999999.6 << single << " 1E+07";

    QTest::newRow("double zero") << 0.0 << dbl << " 0";
    // Negative zero must not show a minus sign.
    QTest::newRow("double negative zero") << -0.0 << dbl << " 0";
    QTest::newRow("double five") << 5.0 << dbl << " 5";
    QTest::newRow("double minus five") << -5.0 << dbl << "-5";
    QTest::newRow("double below one") << 0.45 << dbl << " .45";
    QTest::newRow("double above minus one") << -0.45 << dbl << "-.45";
    QTest::newRow("double minus half") << -0.5 << dbl << "-.5";
    QTest::newRow("double third") << 1.0 / 3.0 << dbl << " .333333333333333";
    QTest::newRow("double half") << 2.5 << dbl << " 2.5";
    QTest::newRow("double sum noise") << 0.1 + 0.2 << dbl << " .3";
    QTest::newRow("double decimals") << 123.456 << dbl << " 123.456";
    QTest::newRow("double eight digits") << 12345678.0 << dbl << " 12345678";
    // Fifteen nines still fit Double's fifteen significant digits; the next row, 1e15, needs
    // sixteen and so prints in exponent form.
    QTest::newRow("double fifteen digits") << 999999999999999.0 << dbl << " 999999999999999";
    QTest::newRow("double 1E+15") << 1e15 << dbl << " 1E+15";
    QTest::newRow("double negative exponent") << -2.5e20 << dbl << "-2.5E+20";
    // The exponent is padded to at least two digits but never cut to two: 1e100 keeps all three.
    QTest::newRow("double three-digit exponent") << 1e100 << dbl << " 1E+100";
    QTest::newRow("double thousandth") << 0.001 << dbl << " .001";
    QTest::newRow("double ten-thousandth") << 0.0001 << dbl << " 1E-04";
    QTest::newRow("double small with digits") << -1.5e-10 << dbl << "-1.5E-10";
    QTest::newRow("double small plain") << 0.00123 << dbl << " .00123";
    QTest::newRow("double hundred") << 100.0 << dbl << " 100";
}

void TestNumbers::numberText() {
    QFETCH(double, value);
    QFETCH(Precision, precision);
    QFETCH(QString, expected);
    QCOMPARE(platform::numberText(value, precision), expected);
}

// plainText gives the same digits as numberText without the leading blank for non-negative values;
// the last row shows it still switches to exponent form.
void TestNumbers::plainText() {
    QCOMPARE(platform::plainText(12), QStringLiteral("12"));
    QCOMPARE(platform::plainText(-3), QStringLiteral("-3"));
    QCOMPARE(platform::plainText(0.5), QStringLiteral(".5"));
    QCOMPARE(platform::plainText(-0.5), QStringLiteral("-.5"));
    QCOMPARE(platform::plainText(1.0 / 3.0, Precision::Single), QStringLiteral(".3333333"));
    QCOMPARE(platform::plainText(1e15), QStringLiteral("1E+15"));
}

// plainDigitsText never uses exponent form: large values are written out in full and small ones
// get leading zeros after the point.
void TestNumbers::plainDigitsText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<QString>("expected");

    QTest::newRow("eight digits") << 12345678.0 << Precision::Double << " 12345678";
    // Single rounds to seven significant digits first, so 12345678 becomes 12345680, with zeros
    // filling the places past the seventh.
    QTest::newRow("eight digits single") << 12345678.0 << Precision::Single << " 12345680";
    QTest::newRow("large") << 1e15 << Precision::Double << " 1000000000000000";
    QTest::newRow("large negative") << -2.5e20 << Precision::Double << "-250000000000000000000";
    QTest::newRow("small") << 0.00001234 << Precision::Double << " .00001234";
    QTest::newRow("ten-thousandth") << 0.0001 << Precision::Single << " .0001";
    QTest::newRow("ordinary") << -0.45 << Precision::Double << "-.45";
    QTest::newRow("zero") << 0.0 << Precision::Double << " 0";
}

void TestNumbers::plainDigitsText() {
    QFETCH(double, value);
    QFETCH(Precision, precision);
    QFETCH(QString, expected);
    QCOMPARE(platform::plainDigitsText(value, precision), expected);
}

// leadingNumber parses from the start of the text and stops at the first character that cannot
// continue a number, returning 0 when no digit was read.
void TestNumbers::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Only the point is a decimal separator, so text in the dotted thousands style reads as a
    // decimal fraction: 12.000 gives 12.
    QTest::newRow("thousands point is a decimal point") << "12.000" << 12.0;
    QTest::newRow("blanks and unit") << " 3.5 kg" << 3.5;
    QTest::newRow("no zero before point") << "-.5" << -0.5;
    QTest::newRow("comma stops") << "1,5" << 1.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("plus sign") << "+4" << 4.0;
    // Blanks, tabs and line feeds are skipped anywhere, even between digits or after the sign, so
    // "1 2 3" reads as 123; a carriage return is not skipped and ends the number, so "\r5" gives
    // 0.
    QTest::newRow("blanks between digits") << "1 2 3" << 123.0;
    QTest::newRow("blank after sign") << "- 5" << -5.0;
    QTest::newRow("tabs and line feeds") << "\t\n7\t5" << 75.0;
    QTest::newRow("carriage return stops") << "\r5" << 0.0;
    QTest::newRow("exponent") << "2E3" << 2000.0;
    QTest::newRow("lower-case exponent") << "2e3" << 2000.0;
    // D is accepted as an exponent letter like E, so 2D-2 is 2 times 10 to the minus 2.
    QTest::newRow("D exponent") << "2D-2" << 0.02;
    QTest::newRow("exponent with plus") << "1.5E+2x" << 150.0;
    // An exponent letter with no digits after it is dropped and the mantissa stands, so "3ex"
    // gives 3.
    QTest::newRow("exponent without digits") << "3ex" << 3.0;
    QTest::newRow("euro sign stops") << QStringLiteral("12\u20AC") << 12.0;
    QTest::newRow("number text") << " .45" << 0.45;
}

void TestNumbers::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(platform::leadingNumber(text), expected);
}

// Redraw loops read answers back from their texts; what was written must read back.
void TestNumbers::leadingNumberReadsNumberTextBack() {
    // Each value passes through numberText at its default precision and back; the set covers zero,
    // a negative fraction, a nine-digit integer and both exponent directions, so the blank, the
    // dropped zero and the E form must all parse.
    for (double v : {0.0, 7.0, -12.25, 0.001, 123456789.0, 1e15, -2.5e20, 1.5e-10})
        QCOMPARE(platform::leadingNumber(platform::numberText(v)), v);
}

// Values beyond the double range saturate to signed infinity and values below it flush to zero
// instead of failing.
void TestNumbers::leadingNumberOutOfRange() {
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(platform::leadingNumber(u"1e400"), inf);
    QCOMPARE(platform::leadingNumber(u"-1e400"), -inf);
    // Overflow is judged on the whole value, not on the exponent alone: .0001e400 is 1e396, still
    // out of range.
    QCOMPARE(platform::leadingNumber(u".0001e400"), inf);
    QCOMPARE(platform::leadingNumber(u"1e-400"), 0.0);
    QCOMPARE(platform::leadingNumber(u"123e-400"), 0.0);
    // An exponent with more digits than any integer type can hold must still give infinity rather
    // than wrapping around.
    QCOMPARE(platform::leadingNumber(u"1e99999999999999999999"), inf);
}

// thousandsPoints on text inserts a point every three digits counted from the right, but only when
// the text is an optional leading blank or minus followed by digits; anything else comes back
// unchanged.
void TestNumbers::thousandsPoints_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("expected");

    QTest::newRow("four digits") << "1000"
                                 << "1.000";
    QTest::newRow("five digits") << "12000"
                                 << "12.000";
    QTest::newRow("three digits") << "999"
                                  << "999";
    QTest::newRow("seven digits") << "1234567"
                                  << "1.234.567";
    QTest::newRow("negative") << "-1234567"
                              << "-1.234.567";
    QTest::newRow("negative six digits") << "-123456"
                                         << "-123.456";
    QTest::newRow("negative three digits") << "-123"
                                           << "-123";
    QTest::newRow("leading blank kept") << " 12000"
                                        << " 12.000";
    // A point already present means the text is not a plain integer, so 1234.5 is returned as is
    // rather than grouped.
    QTest::newRow("decimals unchanged") << "1234.5"
                                        << "1234.5";
    QTest::newRow("letters unchanged") << "12a45"
                                       << "12a45";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("sign only") << "-"
                               << "-";
}

void TestNumbers::thousandsPoints() {
    QFETCH(QString, digits);
    QFETCH(QString, expected);
    QCOMPARE(platform::thousandsPoints(digits), expected);
}

// The integer overload must handle the most negative int64, whose magnitude has no positive int64
// counterpart.
void TestNumbers::thousandsPointsOfInteger() {
    QCOMPARE(platform::thousandsPoints(std::int64_t(0)), QStringLiteral("0"));
    QCOMPARE(platform::thousandsPoints(std::int64_t(1234567)), QStringLiteral("1.234.567"));
    QCOMPARE(platform::thousandsPoints(std::numeric_limits<std::int64_t>::min()),
             QStringLiteral("-9.223.372.036.854.775.808"));
}

// decimalComma swaps the decimal point for a comma and leaves the rest, including a leading blank,
// in place; text without a point is unchanged.
void TestNumbers::decimalComma() {
    QCOMPARE(platform::decimalComma(QStringLiteral("2.5")), QStringLiteral("2,5"));
    QCOMPARE(platform::decimalComma(QStringLiteral(" .45")), QStringLiteral(" ,45"));
    QCOMPARE(platform::decimalComma(QStringLiteral("12")), QStringLiteral("12"));
}

// roundHalfUp rounds halves towards positive infinity for both signs, so -2.5 becomes -2 while
// -2.6 becomes -3.
void TestNumbers::roundHalfUp_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    QTest::newRow("half") << 2.5 << 3.0;
    QTest::newRow("below half") << 2.49 << 2.0;
    QTest::newRow("above half") << 2.51 << 3.0;
    QTest::newRow("whole") << 7.0 << 7.0;
    QTest::newRow("zero point five") << 0.5 << 1.0;
    // Floor-based: a negative half goes up, towards zero.
    QTest::newRow("negative half") << -2.5 << -2.0;
    QTest::newRow("negative above half") << -2.6 << -3.0;
    QTest::newRow("negative below half") << -2.4 << -2.0;
}

void TestNumbers::roundHalfUp() {
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(platform::roundHalfUp(x), expected);
}

// roundHalfEven sends exact halves to the nearest even integer, so 0.5 and -0.5 both give 0 and
// 2.5 gives 2, while other fractions round to the nearest integer.
void TestNumbers::roundHalfEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("0.5") << 0.5 << qint64(0);
    QTest::newRow("1.5") << 1.5 << qint64(2);
    QTest::newRow("2.5") << 2.5 << qint64(2);
    QTest::newRow("3.5") << 3.5 << qint64(4);
    QTest::newRow("-0.5") << -0.5 << qint64(0);
    QTest::newRow("-1.5") << -1.5 << qint64(-2);
    QTest::newRow("-2.5") << -2.5 << qint64(-2);
    QTest::newRow("2.6") << 2.6 << qint64(3);
    QTest::newRow("-2.6") << -2.6 << qint64(-3);
    QTest::newRow("2.4") << 2.4 << qint64(2);
    QTest::newRow("whole") << 42.0 << qint64(42);
    // Values beyond the qint64 range clamp to its limits instead of overflowing.
    QTest::newRow("too large") << 1e30 << std::numeric_limits<qint64>::max();
    QTest::newRow("too small") << -1e30 << std::numeric_limits<qint64>::min();
    // NaN has no nearest integer and maps to 0.
    QTest::newRow("not a number") << std::nan("") << qint64(0);
}

void TestNumbers::roundHalfEven() {
    QFETCH(double, x);
    QFETCH(qint64, expected);
    // The result is cast to qint64 so it matches the column type and QCOMPARE compares integers
    // exactly.
    QCOMPARE(qint64(platform::roundHalfEven(x)), expected);
}

// In the patterns, 0 is a digit that always shows, # a digit shown only when it is not a dropped
// zero, the point becomes a decimal comma in the output, and other characters pass through as
// written.
void TestNumbers::formatPattern_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // The runtime keeps the separator when no decimals remain.
    QTest::newRow("whole keeps comma") << 546.0 << "0.####"
                                       << "546,";
    QTest::newRow("four places") << 3.14159 << "0.####"
                                 << "3,1416";
    QTest::newRow("trailing zeros dropped") << 2.5 << "0.####"
                                            << "2,5";
    QTest::newRow("rounds to whole") << 0.99995 << "0.####"
                                     << "1,";
    // 0.00004 rounds to zero at four places, and with every optional decimal dropped the comma
    // still stays: "0,".
    QTest::newRow("rounds to zero") << 0.00004 << "0.####"
                                    << "0,";
    QTest::newRow("two places") << 0.5 << "0.00"
                                << "0,50";
    // 70.875 and 0.125 are exact binary halves; 1.005 and 2.675 lie just below theirs in
    // binary, but a person writes them as halves and expects them rounded up.
    QTest::newRow("binary half") << 70.875 << "0.00"
                                 << "70,88";
    QTest::newRow("binary half small") << 0.125 << "0.00"
                                       << "0,13";
    QTest::newRow("decimal half 1.005") << 1.005 << "0.00"
                                        << "1,01";
    QTest::newRow("decimal half 2.675") << 2.675 << "0.00"
                                        << "2,68";
    QTest::newRow("carry into whole") << 9.999 << "0.00"
                                      << "10,00";
    QTest::newRow("negative") << -2.5 << "0.00"
                              << "-2,50";
    // Halves round away from zero for negatives too, so -70.875 becomes -70,88, unlike roundHalfUp
    // which would move it towards zero.
    QTest::newRow("negative half away from zero") << -70.875 << "0.00"
                                                  << "-70,88";
    // A negative value that rounds to zero prints without a minus sign.
    QTest::newRow("negative rounds to zero") << -0.001 << "0.00"
                                             << "0,00";
    QTest::newRow("large") << 1234567.891 << "0.00"
                           << "1234567,89";
    // Large values are written out in full, with no exponent form.
    QTest::newRow("very large") << 1e20 << "0.00"
                                << "100000000000000000000,00";
    // Hashes before the integer digit add no grouping: 648 gives 648,00 with no thousands point.
    QTest::newRow("hashes before point") << 648.0 << "###0.00"
                                         << "648,00";
    QTest::newRow("hashes before point decimals") << 532.8 << "###0.00"
                                                  << "532,80";
    QTest::newRow("hashes below one") << 0.5 << "###0.00"
                                      << "0,50";
    QTest::newRow("single precision value") << double(1.35f) << "0.00"
                                            << "1,35";
    // With # as the only integer place, a value below one shows no integer digit and starts with
    // the comma.
    QTest::newRow("no integer digit") << 0.5 << "#.##"
                                      << ",5";
    // Each 0 before the point forces a digit, so 5 is padded to 05.
    QTest::newRow("two integer digits") << 5.0 << "00.00"
                                        << "05,00";
    QTest::newRow("mixed places") << 0.2 << "0.0#"
                                  << "0,2";
    QTest::newRow("mixed places full") << 0.256 << "0.0#"
                                       << "0,26";
    // Without a point the value rounds to a whole number; 7.5 rounds up to 8.
    QTest::newRow("no point") << 7.5 << "0"
                              << "8";
    QTest::newRow("literals kept") << 1.5 << "0.00 kg"
                                   << "1,50 kg";
}

void TestNumbers::formatPattern() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(platform::formatPattern(value, pattern), expected);
}

// charFromCode maps a code from 0 to 255 through a single-byte code page: codes below 128 and from
// 160 upward map to the same Unicode value, while 128 to 159 take their characters from a table.
void TestNumbers::charFromCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("unicode");

    QTest::newRow("line break") << 13 << 0x0D;
    QTest::newRow("ASCII") << 65 << 0x41;
    QTest::newRow("euro sign") << 128 << 0x20AC;
    QTest::newRow("low quote") << 130 << 0x201A;
    QTest::newRow("en dash") << 150 << 0x2013;
    QTest::newRow("last of the table") << 159 << 0x0178;
    // Codes in the table range that have no character assigned map to the Unicode value equal to
    // the code.
    QTest::newRow("unassigned 129") << 129 << 0x81;
    QTest::newRow("unassigned 157") << 157 << 0x9D;
    QTest::newRow("no-break space") << 160 << 0xA0;
    QTest::newRow("degree sign") << 176 << 0xB0;
    QTest::newRow("superscript two") << 178 << 0xB2;
    QTest::newRow("one half") << 189 << 0xBD;
    QTest::newRow("capital E-acute") << 201 << 0xC9;
    QTest::newRow("e-acute") << 233 << 0xE9;
    QTest::newRow("y-diaeresis") << 255 << 0xFF;
}

void TestNumbers::charFromCode() {
    QFETCH(int, code);
    QFETCH(int, unicode);
    QCOMPARE(platform::charFromCode(code), QString(QChar(char16_t(unicode))));
}

// Codes outside 0 to 255 yield an empty string rather than a character.
void TestNumbers::charFromCodeOutsideTheCodePage() {
    QVERIFY(platform::charFromCode(-1).isEmpty());
    QVERIFY(platform::charFromCode(256).isEmpty());
}

// TestNumbers is declared with Q_OBJECT in this source file, so the moc output for this file is
// included at its end to provide the slot metadata QtTest needs.
REKEN_TEST_MAIN(TestNumbers)
#include "tst_numbertext.moc"
