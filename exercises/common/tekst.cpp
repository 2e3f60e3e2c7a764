#include "exercises/common/tekst.h"

#include <cstdlib>

namespace tekst {

QString puntVoorLaatsteDrie(std::int64_t v) {
    QString digits = getal(v);
    const qsizetype sign = v < 0 ? 1 : 0;
    if (digits.size() - sign > 3) digits.insert(digits.size() - 3, QLatin1Char('.'));
    return digits;
}

QString centen(std::int64_t c) {
    const std::int64_t heel = std::llabs(c) / 100;
    const std::int64_t rest = std::llabs(c) % 100;
    return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(heel) + QLatin1Char(',') +
           QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
}

QString euroCenten(std::int64_t c) {
    return euro() + QLatin1Char(' ') + centen(c);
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
