#pragma once

#include <QString>
#include <cstdint>

// A value held in whole hundredths as the circle exercises write it: a decimal comma before the
// last two digits, a thousands point in a six-digit value, and trailing zeros dropped with the
// comma they leave behind (3140 gives 31,4; 31400 gives 314; 123088 gives 1.230,88).
QString honderdstenTekst(std::int64_t honderdsten);
