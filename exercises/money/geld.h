#pragma once

#include "exercises/common/tekst.h"

#include <QString>
#include <cstdint>

// Money texts the booklet's exercises share. Amounts are whole cents, so no sum is a cent off.
namespace geld {

// A table text with '$' where the euro sign goes: "briefje van $ 5" gives "briefje van € 5".
inline QString metEuro(const char* s) {
    return QString::fromLatin1(s).replace(QLatin1Char('$'), tekst::euro());
}

} // namespace geld
