#pragma once

#include <QString>

#include <bit>
#include <utility>

// Small pieces the fraction exercises share: whole-number fractions, digit counts, the
// placement of four coloured results, and explanation-script lines.
namespace breuken {

struct Breuk {
    int teller = 0;
    int noemer = 1;
};

// Greatest common divisor; 1 when there is none above 1 (also when either is 0, as trial
// division finds none). Inline and binary: the redraw loops call it hundreds of times per
// exercise.
inline int ggd(int a, int b) {
    auto x = static_cast<unsigned>(a), y = static_cast<unsigned>(b);
    if (x == 0 || y == 0) return 1;
    const int gemeen = std::countr_zero(x | y);
    x >>= std::countr_zero(x);
    do {
        y >>= std::countr_zero(y);
        if (x > y) std::swap(x, y);
        y -= x;
    } while (y != 0);
    return static_cast<int>(x << gemeen);
}
// Least common multiple.
inline int kgv(int a, int b) {
    return a / ggd(a, b) * b;
}
// Numerator and denominator divided by their greatest common divisor.
inline Breuk vereenvoudigd(int teller, int noemer) {
    const int d = ggd(teller, noemer);
    return {teller / d, noemer / d};
}
// The number of decimal digits of a whole number (a minus sign counts as one).
int cijfers(int v);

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
