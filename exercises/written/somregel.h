#pragma once

#include "exercises/oefening.h"

#include <QString>

// The sums of booklet 12 that stand on one line, with the answer written behind the "=" when
// the explanation comes.
namespace somregel {

// The picture: the background, then the sum in one colour and size at (x, y).
void toon(Oefening& o, int achtergrond, int kleur, double grootte, double x, double y, const QString& som);

// The explanation command that prints the answer behind the "=" of the sum.
QString antwoordAchterIs(int x, int y, int kleur, int grootte, const QString& antwoord);

} // namespace somregel
