#pragma once

#include "exercises/oefening.h"

#include <QString>

// The sum of two lengths in neighbouring units that "optellen (1)" and "optellen (2)" ask:
// a in the smaller unit, b in the larger, f of the smaller in one of the larger and g the
// wrong factor (100 where f is 10, 10 where f is 100).
struct LengteSom {
    int a = 0, b = 0;
    QString klein, groot;
    int f = 0, g = 0;
};

using LengteAntwoorden = void (*)(Oefening& o, const LengteSom& som);

// Draws a and b apart, then the unit pair (after a reseed when `reseedVoorEenheden`), and
// writes the four answers; draws again from a and b while two answer texts are equal.
LengteSom trekLengteSom(Oefening& o, int variant, bool reseedVoorEenheden, LengteAntwoorden antwoorden);

// The sum on a blue picture, in the given colour, the result asked in `eenheid`.
void tekenLengteSom(Oefening& o, const LengteSom& som, int variant, int kleur, const QString& eenheid);
