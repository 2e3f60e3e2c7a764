#pragma once

#include "exercises/oefening.h"

#include <QString>

// The sum and the difference of two mixed numbers: how both exercises draw their numbers and
// write the sum with dots where the fraction of the result belongs.
namespace gemengdesom {

struct Gemengd {
    int heel = 0;
    int teller = 0;
    int noemer = 1;
    int getrokkenNoemer = 1; // before simplifying
};

// Draws the whole part (heelAantal values from heelVan), the numerator (tellerAantal values
// from 2) and the denominator (numerator + 1 + 0..9), in that order, and simplifies.
Gemengd trek(Oefening& o, int heelAantal, int heelVan, int tellerAantal);

// Where the two exercises' pictures differ.
struct Opmaak {
    double xHeel1;   // the first whole part
    double xStreep1; // the first fraction bar
    double xStreep2; // the second fraction bar
    QString teken;   // "+" or "-"
};

// "w1 a1/b1 + w2 a2/b2 = W .." in yellow on blue.
void tekenSom(platform::Picture& pic, const Opmaak& opmaak, const Gemengd& een, const Gemengd& twee,
              int uitkomst);

} // namespace gemengdesom
