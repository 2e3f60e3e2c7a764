#include "exercises/common/tekst.h"

#include <cstdlib>

namespace tekst {

QString duizend(const QString& getal) {
    const qsizetype komma = getal.indexOf(QLatin1Char(','));
    if (komma < 0) return platform::thousandsPoints(getal);
    return platform::thousandsPoints(getal.left(komma)) + getal.mid(komma);
}

QString puntVoorLaatsteDrie(const QString& cijfers) {
    qsizetype start = 0;
    if (start < cijfers.size() && cijfers[start] == u' ') ++start;
    if (start < cijfers.size() && (cijfers[start] == u'-' || cijfers[start] == u'+')) ++start;
    for (qsizetype i = start; i < cijfers.size(); ++i)
        if (cijfers[i] < u'0' || cijfers[i] > u'9') return cijfers;
    if (cijfers.size() - start <= 3) return cijfers;
    QString t = cijfers;
    t.insert(t.size() - 3, QLatin1Char('.'));
    return t;
}

QString puntVoorLaatsteDrie(std::int64_t v) {
    return puntVoorLaatsteDrie(getal(v));
}

QString centen(std::int64_t c, bool punten) {
    const std::int64_t heel = std::llabs(c) / 100;
    const std::int64_t rest = std::llabs(c) % 100;
    return (c < 0 ? QStringLiteral("-") : QString()) + (punten ? duizend(heel) : QString::number(heel)) +
           QLatin1Char(',') + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
}

QString euroCenten(std::int64_t c, bool punten) {
    return euro() + QLatin1Char(' ') + centen(c, punten);
}

QString decimaal(std::int64_t waarde, int decimalen, bool punten) {
    std::int64_t eenheid = 1;
    for (int i = 0; i < decimalen; ++i)
        eenheid *= 10;
    const std::uint64_t absoluut =
        waarde < 0 ? 0 - static_cast<std::uint64_t>(waarde) : static_cast<std::uint64_t>(waarde);
    const auto heel = static_cast<std::int64_t>(absoluut / static_cast<std::uint64_t>(eenheid));
    std::int64_t rest = static_cast<std::int64_t>(absoluut % static_cast<std::uint64_t>(eenheid));
    QString t = waarde < 0 ? QStringLiteral("-") : QString();
    t += punten ? duizend(heel) : getal(heel);
    if (rest == 0) return t;
    int plaatsen = decimalen;
    while (rest % 10 == 0) {
        rest /= 10;
        --plaatsen;
    }
    return t + QLatin1Char(',') + QStringLiteral("%1").arg(rest, plaatsen, 10, QLatin1Char('0'));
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
