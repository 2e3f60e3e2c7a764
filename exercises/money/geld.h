#pragma once

#include "exercises/common/tekst.h"

#include <QString>
#include <cstdint>

// Money texts the booklet's exercises share. Amounts are whole cents, so no sum is a cent off.
namespace geld {

// The euro sign, one blank and the amount with two decimals: "€ 12,50", "€ 0,05".
inline QString bedrag(std::int64_t centen) {
    return tekst::euro() + QLatin1Char(' ') + tekst::centen(centen);
}

// A table text with '$' where the euro sign goes: "briefje van $ 5" gives "briefje van € 5".
inline QString metEuro(const char* s) {
    return QString::fromLatin1(s).replace(QLatin1Char('$'), tekst::euro());
}

} // namespace geld
