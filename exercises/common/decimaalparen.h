#pragma once

#include "exercises/oefening.h"

#include <QString>

// A chain of four decimals in two pairs whose decimals make a whole (7,35 and 4,65; 2,2 and
// 3,8), after a whole start number in variants 1 and 2: the mental drill and the timed written
// drill ask the same six sums and explain them alike.
namespace decimaalparen {

struct Paren {
    QString d[4];     // D1 to D4 as printed, each with its leading blank
    int heel[4] = {}; // their whole parts
};

// " 7,35" from the hundredths: draws the whole part (1 to 10), then a coin that may drop a
// final 0 (7,30 becomes 7,3).
QString decimaal(Oefening& o, int honderdsten, int& heel);

// The printed chain of the variant (1 to 6) and its whole result.
QString keten(int variant, int start, const Paren& p);
int uitkomst(int variant, int start, const Paren& p);

// antwoord1 is the result, antwoord2 to 4 lie 1, 2 and 3 off it, below or above by a coin
// each; as texts without blanks. False when one of them is below 1.
bool antwoorden(Oefening& o, int uitkomst);

// Explanation lines 1 to 5: the two pairs, their sums and the result.
void uitleg(Oefening& o, int variant, int start, const Paren& p);

} // namespace decimaalparen
