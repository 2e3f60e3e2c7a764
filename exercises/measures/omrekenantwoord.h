#pragma once

#include "exercises/oefening.h"

#include <QString>
#include <cstdint>

// The answers of a unit conversion (a weight on a scale, the water in a tank). Values are
// whole thousandths, so a shift by a power of ten is exact and a value just below a whole
// number never prints one too small.
namespace omrekenen {

// The largest value the answers may show.
constexpr std::int64_t grens = 32767 * 1000;

// "2,5", "0,025", "36,1", "2.500": a decimal comma, thousands points in the whole part (which
// never passes 32767), no leading blank.
QString antwoordtekst(std::int64_t duizendsten);

// Fills antwoord1 with the right value and antwoord2..4 with it shifted by 10, 100 and 1000,
// each with a blank and the unit. A shift goes down when up would pass 32767, else a draw
// above one half sends it down. Returns false when the attempt must start again: the right
// value passes 32767, or a shift down leaves more than three decimals.
bool vulAntwoorden(Oefening& o, std::int64_t juist, const QString& eenheid);

} // namespace omrekenen
