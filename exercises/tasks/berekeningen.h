#pragma once

#include "platform/picture.h"

#include <QString>
#include <array>

// Four persons' ways of calculating, one row each, laid out by the engine's placement table so
// that the comment on a pressed name meets that person's calculation. A calculation holds its
// power as base_exponent_rest; without underscores it is printed as it stands.
namespace berekeningen {

struct Opmaak {
    double labelX = 200;
    double basisX = -1; // where the base starts; below 0 it follows the label
    double restX = -1;  // where the text after the exponent starts; below 0 it follows on
    QString tussen;     // printed before the rest
};

// Rows 1 to 4 on base lines 300, 700, 1100, 1500 in font size 12, exponents 100 twips higher
// in size 8.25; row i shows label i and calculation number antwoordOp(g, i) (1 is the right one).
// Where the widest label or power does not fit before the given columns in the picture's font,
// the columns of bases and rests move right together.
void rijen(platform::Picture& p, int g, const std::array<QString, 5>& berekening,
           const std::array<QString, 5>& label, const Opmaak& opmaak);

} // namespace berekeningen
