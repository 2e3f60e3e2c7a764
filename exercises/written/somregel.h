#pragma once

#include "exercises/oefening.h"

#include <QString>

// The sums of booklet 12 that stand on one line, with the answer written behind the "=" when
// the explanation comes.
namespace somregel {

// The picture: the background, then the sum in one colour and size at (x, y). Returns where the
// answer may start at the earliest (twips): a blank behind the sum's "=", measured in the
// picture's font.
double toon(Oefening& o, int achtergrond, int kleur, double grootte, double x, double y, const QString& som);

// The explanation command that prints the answer behind the "=" of the sum: at x, or at `eind`
// (a blank behind the "=") where Liberation Sans, wider than the layout's digits assume, pushes
// the "=" and its blank past x (the answer would stand on it and read as another sign).
QString antwoordAchterIs(int x, double eind, int y, int kleur, int grootte, const QString& antwoord);

} // namespace somregel
