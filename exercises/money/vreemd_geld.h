#pragma once

#include "exercises/oefening.h"

#include <QString>

// What the two exchange exercises share: the table of five currencies with their drawn buying
// and selling rates, the child and the amount, the wrong answers and the rate board.
namespace vreemdgeld {

struct Valuta {
    QString land, meervoud, enkelvoud, label;
};

struct Trekking {
    int variant = 1;
    int hoog[5] = {}; // rates in hundredths of a euro per unit
    int laag[5] = {};
    QString naam, voornaamwoord;
    int bedrag = 0;
};

// Currency 1 to 5 in table order; the variant names the one asked about.
const Valuta& valuta(int nummer);

// Variant, the ten rates, the child and the amount, with their reseeds.
Trekking trekken(Oefening& o);

// The right answer n and the three wrong ones (4, 9 and 14 above, or 6, 11 and 16 below),
// written with a point before the thousands.
void antwoorden(Oefening& o, int n);

// The rate board on green with the yellow "KOERSEN OVERZICHT" card.
void koersbord(platform::Picture& pic, const Trekking& t);

// "1.13" and "1,13": a rate with two decimals, with a point or a comma.
QString koersPunt(int honderdsten);
QString koersKomma(int honderdsten);

} // namespace vreemdgeld
