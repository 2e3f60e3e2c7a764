#pragma once

#include "exercises/common/rekenen.h"

#include <QString>

// Small pieces the fraction exercises share: whole-number fractions and explanation-script
// lines.
namespace breuken {

struct Breuk {
    int teller = 0;
    int noemer = 1;
};

// Least common multiple.
inline int kgv(int a, int b) {
    return a / reken::ggd(a, b) * b;
}
// Numerator and denominator divided by their greatest common divisor.
inline Breuk vereenvoudigd(int teller, int noemer) {
    const int d = reken::ggd(teller, noemer);
    return {teller / d, noemer / d};
}

// An explanation-script line built from a command word and whole-number fields joined by "_"
// ("BREUK1_4300_1400_2_5_6"), without the allocations of text concatenation: several such
// lines are written for every exercise.
class Scriptregel {
  public:
    explicit Scriptregel(const char* opdracht);
    Scriptregel& operator<<(int veld);
    QString tekst() const { return QString::fromLatin1(buffer_, lengte_); }

  private:
    char buffer_[160];
    int lengte_ = 0;
};

// Explanation-script lines with their fields as whole numbers.
QString print(int x, int y, int kleur, int grootte, const QString& tekst);
QString breuk1(int x, int y, int heel, int teller, int noemer);

} // namespace breuken
