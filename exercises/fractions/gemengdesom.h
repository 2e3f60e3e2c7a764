#pragma once

#include "exercises/oefening.h"

#include <QString>

#include <vector>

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

// The explanation: mixed numbers (at y 1400) with a row of signs (font size 12, at y 1350)
// between them. Places the numbers so that each sign stands between the two it joins, measured in
// the picture's font: the first number keeps xEerste, each further one is centred between the
// signs on either side of it, the last stands a blank after the last sign. When the last would
// leave the picture (breedte), the row and every number after the first move left together. The
// first number ends as far before the first sign as the second starts after it, a blank at the
// least, and keeps xEerste where that leaves room enough.
struct Uitleg {
    int rijX;
    std::vector<int> x;
};
Uitleg plaatsen(double breedte, int rijX, const QString& tekens, int xEerste,
                const std::vector<Gemengd>& getallen);

} // namespace gemengdesom
