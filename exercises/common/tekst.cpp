/*
 * Writes numbers as text with thousands points, decimal commas, euro amounts and decimals. Values
 * held as integers scaled by a power of ten are split by splits into sign, whole part and
 * remainder. These are then joined from heelDeel and a zero-padded remainder, so no floating-point
 * rounding enters; afgekapt runs its own long division. kommaStrDelen, afgerond and the half-sign
 * forms go through the platform's writing of floats and doubles.
 */
#include "exercises/common/tekst.h"

#include <cmath>
#include <cstdint>

namespace tekst {

QString duizend(const QString& getal) {
    // Only the part before the first comma gets points; the comma and its decimals are appended
    // unchanged.
    const qsizetype komma = getal.indexOf(QLatin1Char(','));
    if (komma < 0) return platform::thousandsPoints(getal);
    return platform::thousandsPoints(getal.left(komma)) + getal.mid(komma);
}

QString kommaStrDelen(float v) {
    const float heel = std::floor(v);
    if (heel == v) return str(v);
    const QString breuk = str(v - heel);
    // The fraction prints like " .5", so only the digits after its point follow the comma: 2.5
    // gives " 2" + "," + "5".
    return str(heel) + QLatin1Char(',') + breuk.mid(breuk.indexOf(QLatin1Char('.')) + 1);
}

QString puntVoorLaatsteDrie(const QString& cijfers) {
    qsizetype start = 0;
    // At most one blank and then one sign are skipped; any other non-digit returns the text
    // unchanged.
    if (start < cijfers.size() && cijfers[start] == u' ') ++start;
    if (start < cijfers.size() && (cijfers[start] == u'-' || cijfers[start] == u'+')) ++start;
    for (qsizetype i = start; i < cijfers.size(); ++i)
        if (cijfers[i] < u'0' || cijfers[i] > u'9') return cijfers;
    // Three digits or fewer need no point: "999" and "-999" stay.
    if (cijfers.size() - start <= 3) return cijfers;
    QString t = cijfers;
    t.insert(t.size() - 3, QLatin1Char('.'));
    return t;
}

QString puntVoorLaatsteDrie(std::int64_t v) {
    return puntVoorLaatsteDrie(getal(v));
}

QString puntInVierCijfers(std::int64_t v) {
    // Only four-digit magnitudes get points: 12345 stays "12345", where duizend would give
    // "12.345".
    return (v >= 1000 && v <= 9999) || (v <= -1000 && v >= -9999) ? duizend(v) : getal(v);
}

namespace {

// A number held as whole units of its last decimal place, taken apart: its sign, its whole
// part and the units below one.
struct Delen {
    bool negatief = false;
    std::uint64_t heel = 0;
    std::uint64_t rest = 0;
};

std::uint64_t macht(int decimalen) {
    std::uint64_t eenheid = 1;
    for (int i = 0; i < decimalen; ++i)
        eenheid *= 10;
    return eenheid;
}

Delen splits(std::int64_t waarde, int decimalen) {
    const std::uint64_t absoluut =
        waarde < 0 ? 0 - static_cast<std::uint64_t>(waarde) : static_cast<std::uint64_t>(waarde);
    const std::uint64_t eenheid = macht(decimalen);
    return {waarde < 0, absoluut / eenheid, absoluut % eenheid};
}

QString heelDeel(bool negatief, std::uint64_t heel, bool punten) {
    // -50 with 2 places splits into whole part 0 and rest 50. Writing the sign apart gives
    // "-0,50", which a signed whole part 0 on its own would lose.
    const auto h = static_cast<std::int64_t>(heel);
    return (negatief ? QStringLiteral("-") : QString()) + (punten ? duizend(h) : getal(h));
}

// The units below one as exactly `plaatsen` digits: 5 with 3 places is "005".
QString cijfers(std::uint64_t rest, int plaatsen) {
    return QStringLiteral("%1").arg(rest, plaatsen, 10, QLatin1Char('0'));
}

} // namespace

QString vasteDecimalen(std::int64_t waarde, int decimalen, bool punten) {
    const Delen d = splits(waarde, decimalen);
    const QString heel = heelDeel(d.negatief, d.heel, punten);
    return decimalen > 0 ? heel + QLatin1Char(',') + cijfers(d.rest, decimalen) : heel;
}

QString vasteDecimalenMetPunt(std::int64_t waarde, int decimalen) {
    QString t = vasteDecimalen(waarde, decimalen);
    const qsizetype komma = t.indexOf(QLatin1Char(','));
    if (komma >= 0) t[komma] = QLatin1Char('.');
    return t;
}

QString centen(std::int64_t c, bool punten) {
    return vasteDecimalen(c, 2, punten);
}

QString euroCenten(std::int64_t c, bool punten) {
    return euro() + QLatin1Char(' ') + centen(c, punten);
}

QString prijs(std::int64_t c, bool punten) {
    // Only multiples of 100 get ",-"; -500 gives "-5,-", because c / 100 keeps the sign.
    if (c % 100 != 0) return centen(c, punten);
    const std::int64_t e = c / 100;
    return (punten ? duizend(e) : getal(e)) + QStringLiteral(",-");
}

QString euroPrijs(std::int64_t c, bool punten) {
    return euro() + QLatin1Char(' ') + prijs(c, punten);
}

QString decimaal(std::int64_t waarde, int decimalen, bool punten) {
    const Delen d = splits(waarde, decimalen);
    const QString heel = heelDeel(d.negatief, d.heel, punten);
    if (d.rest == 0) return heel;
    std::uint64_t rest = d.rest;
    int plaatsen = decimalen;
    // Trailing zeros go by shortening the rest and its places together: 1480 with 2 places has
    // rest 80, which becomes 8 with 1 place, giving "14,8".
    while (rest % 10 == 0) {
        rest /= 10;
        --plaatsen;
    }
    return heel + QLatin1Char(',') + cijfers(rest, plaatsen);
}

QString afgekapt(std::int64_t teller, std::int64_t noemer, int decimalen) {
    const auto absoluut = [](std::int64_t v) {
        return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    };
    const std::uint64_t t = absoluut(teller), n = absoluut(noemer);
    const std::uint64_t heel = t / n;
    std::uint64_t rest = t % n, breuk = 0;
    // Digit by digit, as a long division: teller x 10^decimalen could overflow.
    for (int i = 0; i < decimalen; ++i) {
        rest *= 10;
        // Each step brings down a zero: 1000 / 230 has heel 4 and rest 80, then digits 3 (rest
        // 110) and 4 (rest 180), so breuk is 34.
        breuk = breuk * 10 + rest / n;
        rest %= n;
    }
    // A zero numerator gets no minus sign, whatever the sign of the noemer.
    const bool negatief = teller != 0 && (teller < 0) != (noemer < 0);
    QString achter = decimalen > 0 ? cijfers(breuk, decimalen) : QString();
    // Trailing zeros are trimmed only when the division is exact, so a cut result keeps all its
    // places, as in "4,00...".
    if (rest == 0) {
        while (achter.endsWith(QLatin1Char('0')))
            achter.chop(1);
    }
    QString uit = heelDeel(negatief, heel, false);
    if (!achter.isEmpty()) uit += QLatin1Char(',') + achter;
    return rest == 0 ? uit : uit + QStringLiteral("...");
}

QString afgerond(double x, int decimalen) {
    QString patroon = QStringLiteral("0");
    // Two places give the pattern "0.##": the decimals are optional, so 648.004 is written without
    // decimal digits.
    if (decimalen > 0) patroon += QLatin1Char('.') + QString(decimalen, QLatin1Char('#'));
    QString t = platform::formatPattern(x, patroon);
    // The runtime's pattern keeps a comma that no decimals follow ("648,").
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    return t;
}

QString euros(std::int64_t e) {
    return euro() + QLatin1Char(' ') + getal(e);
}

QString eurosDuizend(std::int64_t e) {
    return euro() + QLatin1Char(' ') + duizend(e);
}

QString metHalf(double v) {
    const double heel = platform::integerPart(v);
    return v - heel == 0.5 ? getal(heel) + teken(189) : getal(v);
}

QString metHalfStr(double v) {
    const double heel = platform::integerPart(v);
    return v - heel == 0.5 ? str(heel) + teken(189) : str(v);
}

} // namespace tekst
