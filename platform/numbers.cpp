#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <QByteArray>

namespace platform {

namespace {

// A finite number as decimal digits: value = d1.d2d3... x 10^exponent, without trailing zeros
// (zero is the single digit "0").
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Splits the output of std::to_chars in scientific form ("7.0875e+01") into digits and exponent.
Decimal parseScientific(const char* first, const char* last, bool negative) {
    Decimal d;
    d.negative = negative;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    if (p != last) std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, last, d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits == "0") {
        d.negative = false;
        d.exponent = 0;
    }
    return d;
}

// Rounded to the given number of significant digits. to_chars is locale-independent, which
// matters because the application switches the C locale to the user's.
Decimal toSignificant(double value, int significant) {
    std::array<char, 64> buf{};
    const double magnitude = std::fabs(value);
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                      std::chars_format::scientific, significant - 1);
    return parseScientific(buf.data(), result.ptr, std::signbit(value));
}

// The shortest digits that read back as exactly this double, so 1.005 is seen as 1.005 and not
// as the binary value just below it.
Decimal toShortest(double value) {
    std::array<char, 64> buf{};
    const double magnitude = std::fabs(value);
    const auto result =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific);
    return parseScientific(buf.data(), result.ptr, std::signbit(value));
}

bool isSingle(Precision precision) {
    return precision == Precision::Single;
}

// Single precision values are taken through float first, as the runtime would hold them.
std::optional<Decimal> roundedFor(double value, Precision precision) {
    if (!std::isfinite(value)) return std::nullopt;
    if (isSingle(precision)) {
        if (std::fabs(value) > double(std::numeric_limits<float>::max())) return std::nullopt;
        value = double(float(value));
    }
    return toSignificant(value, isSingle(precision) ? 7 : 15);
}

std::string plainDigits(const Decimal& d) {
    const int n = int(d.digits.size());
    std::string out;
    if (d.exponent >= 0) {
        const int whole = d.exponent + 1;
        out = d.digits.substr(0, std::size_t(std::min(whole, n)));
        out.append(std::size_t(std::max(0, whole - n)), '0');
        if (n > whole) out += '.' + d.digits.substr(std::size_t(whole));
    } else {
        out = '.' + std::string(std::size_t(-d.exponent - 1), '0') + d.digits;
    }
    return out;
}

std::string exponentDigits(const Decimal& d) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
    out += d.exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(d.exponent));
    if (e.size() < 2) e.insert(0, "0");
    return out + e;
}

QString withSign(bool negative, const std::string& body) {
    return QString::fromLatin1((negative ? "-" : " ") + body);
}

// For infinities, not-a-number and singles beyond the float range.
QString outOfRange(double value) {
    if (std::isnan(value)) return QStringLiteral(" NaN");
    return value < 0 ? QStringLiteral("-Inf") : QStringLiteral(" Inf");
}

} // namespace

QString numberText(double value, Precision precision) {
    // Whole numbers within the significant digits are by far the most common: write them
    // straight away.
    const double limit = isSingle(precision) ? 1e7 : 1e15;
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < limit &&
        (!isSingle(precision) || static_cast<double>(static_cast<float>(value)) == value)) {
        const auto whole = static_cast<qint64>(value);
        return whole < 0 ? QString::number(whole) : QLatin1Char(' ') + QString::number(whole);
    }
    const auto d = roundedFor(value, precision);
    if (!d) return outOfRange(value);
    // Beyond the significant digits the plain form would show invented zeros; far below 1 it
    // would be mostly zeros. Both switch to the exponent form.
    const int largest = isSingle(precision) ? 7 : 15;
    const bool exponentForm = d->digits != "0" && (d->exponent >= largest || d->exponent < -3);
    return withSign(d->negative, exponentForm ? exponentDigits(*d) : plainDigits(*d));
}

QString plainText(double value, Precision precision) {
    QString text = numberText(value, precision);
    if (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
    return text;
}

QString plainDigitsText(double value, Precision precision) {
    const auto d = roundedFor(value, precision);
    if (!d) return outOfRange(value);
    return withSign(d->negative, plainDigits(*d));
}

double leadingNumber(QStringView text) {
    // The runtime ignores blanks, tabs and line feeds anywhere inside the number.
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
            ++i;
    };
    auto isDigit = [&] { return i < n && text[i] >= u'0' && text[i] <= u'9'; };

    QByteArray number;
    skipBlanks();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') number += '-';
        ++i;
    }
    QByteArray whole;
    QByteArray fraction;
    bool point = false;
    for (;;) {
        skipBlanks();
        if (isDigit()) {
            (point ? fraction : whole) += char(text[i].unicode());
            ++i;
        } else if (!point && i < n && text[i] == u'.') {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (whole.isEmpty() && fraction.isEmpty()) return 0.0;

    QByteArray exponent;
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        ++i;
        skipBlanks();
        QByteArray sign;
        if (i < n && (text[i] == u'-' || text[i] == u'+')) {
            sign = text[i] == u'-' ? "-" : "+";
            ++i;
        }
        for (;;) {
            skipBlanks();
            if (!isDigit()) break;
            exponent += char(text[i].unicode());
            ++i;
        }
        if (!exponent.isEmpty()) exponent.prepend(sign);
    }

    number +=
        (whole.isEmpty() ? QByteArray("0") : whole) + '.' + (fraction.isEmpty() ? QByteArray("0") : fraction);
    if (!exponent.isEmpty()) number += 'e' + exponent;
    // QByteArray::toDouble reads the C locale whatever the user's locale is.
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok) return value;

    // Out of range: an infinity when the number is too large, zero when it is too small.
    long long magnitude = 0;
    qsizetype lead = 0;
    while (lead < whole.size() && whole[lead] == '0')
        ++lead;
    if (lead < whole.size()) {
        magnitude = whole.size() - lead;
    } else {
        qsizetype zeros = 0;
        while (zeros < fraction.size() && fraction[zeros] == '0')
            ++zeros;
        magnitude = -zeros;
    }
    long long power = 0;
    for (const char c : exponent)
        if (c >= '0' && c <= '9') power = std::min(power * 10 + (c - '0'), 1'000'000'000LL);
    magnitude += exponent.startsWith('-') ? -power : power;
    const double sign = number.startsWith('-') ? -1.0 : 1.0;
    return magnitude > 0 ? sign * std::numeric_limits<double>::infinity() : sign * 0.0;
}

QString thousandsPoints(const QString& digits) {
    qsizetype start = 0;
    if (start < digits.size() && digits[start] == u' ') ++start;
    if (start < digits.size() && (digits[start] == u'-' || digits[start] == u'+')) ++start;
    if (start == digits.size()) return digits;
    for (qsizetype i = start; i < digits.size(); ++i)
        if (digits[i] < u'0' || digits[i] > u'9') return digits;

    QString out = digits;
    for (qsizetype at = digits.size() - 3; at > start; at -= 3)
        out.insert(at, QLatin1Char('.'));
    return out;
}

QString thousandsPoints(std::int64_t value) {
    return thousandsPoints(QString::number(value));
}

QString decimalComma(const QString& text) {
    QString out = text;
    const qsizetype at = out.indexOf(QLatin1Char('.'));
    if (at >= 0) out[at] = QLatin1Char(',');
    return out;
}

double roundHalfUp(double x) {
    const double whole = integerPart(x);
    return x - whole >= 0.5 ? whole + 1.0 : whole;
}

std::int64_t roundHalfEven(double x) {
    if (std::isnan(x)) return 0;
    // Outside this range the conversion to an integer would be undefined.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (x >= limit) return std::numeric_limits<std::int64_t>::max();
    if (x < -limit) return std::numeric_limits<std::int64_t>::min();
    const double whole = std::floor(x);
    const double rest = x - whole;
    double rounded = whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1.0;
    return std::int64_t(rounded);
}

QString formatPattern(double value, QStringView pattern) {
    if (!std::isfinite(value)) return outOfRange(value).trimmed();

    auto isPlaceholder = [](QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; };
    qsizetype first = 0;
    while (first < pattern.size() && !isPlaceholder(pattern[first]))
        ++first;
    qsizetype last = pattern.size();
    while (last > first && !isPlaceholder(pattern[last - 1]))
        --last;

    int wholeZeros = 0;
    int fractionZeros = 0;
    int fractionPlaces = 0;
    bool point = false;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = pattern[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (point && (c == u'0' || c == u'#')) {
            ++fractionPlaces;
            if (c == u'0') ++fractionZeros;
        } else if (!point && c == u'0') {
            ++wholeZeros;
        }
    }

    // value x 10^places as a whole number, rounded half away from zero on its decimal digits.
    const Decimal d = toShortest(value);
    const int kept = d.exponent + fractionPlaces + 1;
    std::string scaled;
    char next = '0';
    if (kept > 0) {
        scaled = d.digits.substr(0, std::size_t(std::min<int>(kept, int(d.digits.size()))));
        scaled.append(std::size_t(std::max<int>(0, kept - int(d.digits.size()))), '0');
        if (kept < int(d.digits.size())) next = d.digits[std::size_t(kept)];
    } else if (kept == 0) {
        next = d.digits[0];
    }
    if (next >= '5') {
        int i = int(scaled.size()) - 1;
        for (; i >= 0 && scaled[std::size_t(i)] == '9'; --i)
            scaled[std::size_t(i)] = '0';
        if (i >= 0)
            ++scaled[std::size_t(i)];
        else
            scaled.insert(0, "1");
    }
    if (scaled.size() < std::size_t(fractionPlaces) + 1)
        scaled.insert(0, std::size_t(fractionPlaces) + 1 - scaled.size(), '0');
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;

    std::string whole = scaled.substr(0, scaled.size() - std::size_t(fractionPlaces));
    std::string fraction = scaled.substr(whole.size());
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() < std::size_t(wholeZeros)) whole.insert(0, std::size_t(wholeZeros) - whole.size(), '0');
    while (fraction.size() > std::size_t(fractionZeros) && fraction.back() == '0')
        fraction.pop_back();

    // The runtime keeps the separator even when no decimals follow ("546,").
    QString out;
    if (d.negative && !zero) out += QLatin1Char('-');
    out += pattern.first(first);
    out += QString::fromLatin1(whole);
    if (point) {
        out += QLatin1Char(',');
        out += QString::fromLatin1(fraction);
    }
    out += pattern.sliced(last);
    return out;
}

QString charFromCode(int code) {
    // Windows-1252 differs from Latin-1 only in 128 to 159; its five unassigned codes there
    // keep their Latin-1 meaning.
    static constexpr std::array<char16_t, 32> high = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    if (code < 0 || code > 255) return QString();
    if (code >= 128 && code < 160) return QString(QChar(high[std::size_t(code - 128)]));
    return QString(QChar(char16_t(code)));
}

} // namespace platform
