#pragma once

#include "exercises/oefening.h"

#include <QString>
#include <array>

// Dividing and multiplying two mixed numbers with one pair that cancels crosswise, answered by
// the colour of the right one of four results: what both exercises share.
namespace kruislings {

enum class Bewerking { Delen, Vermenigvuldigen };

struct Gemengd {
    int heel = 0;
    int teller = 0;
    int noemer = 1;
};

// The exercise as the explanation needs it. The product is P1/b1 x Z2/N2: for a division the
// second fraction turned over (b2/P2), for a multiplication as it stands (P2/b2). The pair
// (P1, N2) cancels to p1 and q2 by g1, the pair (Z2, b1) to p2 and q1 by g2; exactly one of
// g1 and g2 is above 1.
struct Opgave {
    Gemengd een, twee;
    int P1 = 0, P2 = 0;
    int g1 = 1, g2 = 1;
    int p1 = 0, q1 = 0, p2 = 0, q2 = 0;
    int N = 0, M = 1;
    Gemengd uitkomst; // W R/M
};

// Draws until one pair cancels and the result is a mixed number with a whole part from 2 to 8
// and a denominator from 2 to the bewerking's limit; every pass reseeds first.
Opgave trek(Oefening& o, Bewerking bewerking);

// The right result and three wrong ones: a whole part one off, a denominator one higher, and
// both together with the numerator one higher. The two signs are drawn in this order.
std::array<Gemengd, 4> kandidaten(Oefening& o, const Gemengd& goed);

// The question lines (line 2 names the operation) and the four colours as answers.
void vraagEnAntwoorden(Oefening& o, const QString& regel2);

// The operation in yellow on blue, "w1 a1/b1 : w2 a2/b2 = ....", with the given sign.
void tekenOpgave(platform::Picture& pic, const Opgave& opgave, const QString& teken);

// The four results in their colours, the right one at place goedepositie.
void tekenKandidaten(platform::Picture& pic, const std::array<Gemengd, 4>& kandidaat, int goedepositie);

// The explanation's columns under its row of fraction bars and signs (printed white at x 520 in
// font size 15): the x of a two-digit number centred under each bar, and the x of the result's
// mixed number, which follows the last "=". Measured, so bars and signs stand between the numbers
// in the picture's own font.
struct Kolommen {
    std::array<int, 5> x;
    int uitkomst;
};
Kolommen kolommen(const QString& rij);

// Explanation-script lines. The first paints over the results, the second draws the result.
QString bedekken();
QString uitkomst(const Kolommen& k, const Gemengd& u);
// Five numbers in the explanation's five columns at height y.
QString tellersNoemers(const Kolommen& k, int y, const std::array<int, 5>& getallen);

// The number doorgestreept, standing in the column at c, struck out by a stroke at height y that
// crosses all its digits, with the reduced number getal at (xGetal, yGetal).
QString doorstrepen(int c, int y, int doorgestreept, int xGetal, int yGetal, int getal);
// The x at which the number v stands in the column at c.
int kolomX(int c, int v);

} // namespace kruislings
