#pragma once

#include <QString>

// Small pieces the fraction exercises share: whole-number fractions, digit counts, the
// placement of four coloured results, and explanation-script lines.
namespace breuken {

struct Breuk {
    int teller = 0;
    int noemer = 1;
};

// Greatest common divisor; 1 when there is none above 1.
int ggd(int a, int b);
// Least common multiple.
int kgv(int a, int b);
// Numerator and denominator divided by their greatest common divisor.
Breuk vereenvoudigd(int teller, int noemer);
// The number of decimal digits of a whole number (a minus sign counts as one).
int cijfers(int v);

// Which answer (1 to 4) stands at place 1 to 4 when answer 1 must stand at place goedepositie:
// the order the engine places answers in, 1 2 3 4 / 2 1 4 3 / 3 4 1 2 / 4 3 2 1.
int antwoordOpPlaats(int goedepositie, int plaats);

// Explanation-script lines with their fields as whole numbers.
QString print(int x, int y, int kleur, int grootte, const QString& tekst);
QString breuk1(int x, int y, int heel, int teller, int noemer);

} // namespace breuken
