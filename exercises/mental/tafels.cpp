/*
 * Builds one times-table exercise with a time limit. The variant fixes which table is asked, a
 * second draw picks the factor, and the question is placed in the picture through
 * tekenen::snelbord. The right product and three products of neighbouring factors become the four
 * answers. Each explanation line joins one row of the printed table from tafels, found through
 * tafelVan, with one line of a tip. The tip's wording depends on whether the table is up to 9,
 * from 11 to 15, or 25.
 */
#include "exercises/mental/mental.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;

namespace {

// The five rows of a times table as the explanation sets them out, rows 1 to 5 on the left
// and 6 to 10 on the right; their spacing is kept exactly as the booklet prints it.
struct Tafel {
    // The table number that tafelVan matches on; each value appears only once in tafels.
    int getal;
    const char* rij[5];
};

// Every entry can be asked. The switch below reaches 3 to 9, 11 to 15 and 25, and never 10, which
// has no entry.
const Tafel tafels[] = {
    {3,
     {"  1 x 3 = 3      6 x 3 = 18", "  2 x 3 = 6      7 x 3 = 21", "  3 x 3 = 9      8 x 3 = 24",
      "  4 x 3 = 12    9 x 3 = 27", "  5 x 3 = 15  10 x 3 = 30"}},
    {4,
     {"  1 x 4 = 4       6 x 4 = 24", "  2 x 4 = 8       7 x 4 = 28", "  3 x 4 = 12     8 x 4 = 32",
      "  4 x 4 = 16     9 x 4 = 36", "  5 x 4 = 20   10 x 4 = 40"}},
    {5,
     {"  1 x 5 = 5        6 x 5 = 30", "  2 x 5 = 10      7 x 5 = 35", "  3 x 5 = 15      8 x 5 = 40",
      "  4 x 5 = 20      9 x 5 = 45", "  5 x 5 = 25    10 x 5 = 50"}},
    {6,
     {"  1 x 6 = 6       6 x 6 = 36", "  2 x 6 = 12     7 x 6 = 42", "  3 x 6 = 18     8 x 6 = 48",
      "  4 x 6 = 24     9 x 6 = 54", "  5 x 6 = 30   10 x 6 = 60"}},
    {7,
     {"  1 x 7 = 7       6 x 7 = 42", "  2 x 7 = 14     7 x 7 = 49", "  3 x 7 = 21     8 x 7 = 56",
      "  4 x 7 = 28     9 x 7 = 63", "  5 x 7 = 35   10 x 7 = 70"}},
    {8,
     {"  1 x 8 = 8        6 x 8 = 48", "  2 x 8 = 16      7 x 8 = 56", "  3 x 8 = 24      8 x 8 = 64",
      "  4 x 8 = 32      9 x 8 = 72", "  5 x 8 = 40    10 x 8 = 80"}},
    {9,
     {"  1 x 9 = 9        6 x 9 = 54", "  2 x 9 = 18      7 x 9 = 63", "  3 x 9 = 27      8 x 9 = 72",
      "  4 x 9 = 36      9 x 9 = 81", "  5 x 9 = 45    10 x 9 = 90"}},
    {11,
     {"  1 x 11 = 11      6 x 11 = 66", "  2 x 11 = 22      7 x 11 = 77", "  3 x 11 = 33      8 x 11 = 88",
      "  4 x 11 = 44      9 x 11 = 99", "  5 x 11 = 55    10 x 11 = 110"}},
    {12,
     {"  1 x 12 = 12      6 x 12 = 72  ", "  2 x 12 = 24      7 x 12 = 84  ",
      "  3 x 12 = 36      8 x 12 = 96  ", "  4 x 12 = 48      9 x 12 = 108",
      "  5 x 12 = 60    10 x 12 = 120"}},
    {13,
     {"  1 x 13 = 13      6 x 13 = 78  ", "  2 x 13 = 26      7 x 13 = 91  ",
      "  3 x 13 = 39      8 x 13 = 104", "  4 x 13 = 52      9 x 13 = 117",
      "  5 x 13 = 65    10 x 13 = 130"}},
    {14,
     {"  1 x 14 = 14      6 x 14 = 84  ", "  2 x 14 = 28      7 x 14 = 98  ",
      "  3 x 14 = 42      8 x 14 = 112", "  4 x 14 = 56      9 x 14 = 126",
      "  5 x 14 = 70    10 x 14 = 140"}},
    {15,
     {"  1 x 15 = 15      6 x 15 = 90  ", "  2 x 15 = 30      7 x 15 = 105",
      "  3 x 15 = 45      8 x 15 = 120", "  4 x 15 = 60      9 x 15 = 135",
      "  5 x 15 = 75    10 x 15 = 150"}},
    {25,
     {" 1 x 25 = 25       6 x 25 = 150", " 2 x 25 = 50       7 x 25 = 175", " 3 x 25 = 75       8 x 25 = 200",
      " 4 x 25 = 100     9 x 25 = 225", " 5 x 25 = 125   10 x 25 = 250"}},
};

// A linear search by table number. An unknown number falls back to the first entry, the table of
// 3, so the caller always gets five rows to print.
const Tafel& tafelVan(int getal) {
    for (const Tafel& t : tafels)
        if (t.getal == getal) return t;
    return tafels[0];
}

} // namespace

void B_tafels_09_02_click(Oefening& o) {
    o.tijdslimiet = 8;
    // Variants 1 to 10 fix the table. Some name one table; others draw between two neighbours (3
    // or 4, 6 or 7, 12 or 13). Variant 10, or any value the switch does not list, gives 11.
    const int variant = o.variant(10);
    o.reseed();

    int tafel = 0;
    switch (variant) {
    case 1:
        tafel = o.trek(2, 3);
        break;
    case 2:
        tafel = o.trek(2, 6);
        break;
    case 3:
        tafel = 9;
        break;
    case 4:
        tafel = o.trek(2, 12);
        break;
    case 5:
        tafel = 15;
        break;
    case 6:
        tafel = 5;
        break;
    case 7:
        tafel = 8;
        break;
    case 8:
        tafel = 14;
        break;
    case 9:
        tafel = 25;
        break;
    default:
        tafel = 11;
        break;
    }

    o.reseed();
    // The factor comes from 2 to 4 or from 6 to 9, each range half the time, so 5 is never asked.
    const int factor = o.rnd() < 0.5f ? o.trek(3, 2) : o.trek(4, 6);

    o.vraagtekst[2] = "Je hebt niet veel tijd!";
    o.vraagtekst[4] = "Maak de som hiernaast...";

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 20, {{500, 300, "Hoeveel is " + str(factor) + " x" + str(tafel) + " ?"}});

    // Each wrong answer is the table times a neighbouring factor, so all four differ.
    const int t = tafel, f = factor;
    int fout[3] = {};
    // Factors up to 3 take the next three multiples, 4 to 7 take one on each side plus a random
    // second step, and 8 and up take the three below. For example, t = 9 and f = 8 give 72 as
    // right and 63, 54, 45 as wrong. Every wrong factor stays at least 1, so no distractor is zero
    // or equal to the right product.
    if (f <= 3) {
        fout[0] = t * (f + 1), fout[1] = t * (f + 2), fout[2] = t * (f + 3);
    } else if (f <= 7) {
        fout[0] = t * (f - 1), fout[1] = t * (f + 1);
        fout[2] = o.rnd() < 0.5f ? t * (f + 2) : t * (f - 2);
    } else {
        fout[0] = t * (f - 1), fout[1] = t * (f - 2), fout[2] = t * (f - 3);
    }
    // antwoord1 always carries the right product; the other three hold the distractors in the
    // order built above.
    o.antwoord1 = tekst::getal(t * f);
    o.antwoord2 = tekst::getal(fout[0]);
    o.antwoord3 = tekst::getal(fout[1]);
    o.antwoord4 = tekst::getal(fout[2]);

    QString uitleg[5];
    // Tables up to 9 get a five-line tip, 11 to 15 a four-line split into 10 and the rest, and 25
    // a three-line hint. Unused entries stay empty QStrings, so their rows show only the table.
    if (t <= 9) {
        uitleg[0] = "    Bij tafelsommen is het soms";
        uitleg[1] = "    handig eerst te kijken hoe";
        uitleg[2] = "    veel 5 x" + str(t) + " of 10 x" + str(t);
        uitleg[3] = "    is en dan op te tellen of";
        uitleg[4] = "    af te trekken.";
    } else if (t <= 15) {
        uitleg[0] = "    Je kunt de som splitsen:";
        uitleg[1] = "    doe eerst" + str(f) + " x 10 en";
        uitleg[2] = "    dan" + str(f) + " x" + str(t - 10) + ".";
        // For f = 4 and t = 14 this reads 40 + 16 = 56. That equals t * f because t = 10 + (t -
        // 10).
        uitleg[3] = "    Opgeteld:" + str(f * 10) + " +" + str(f * (t - 10)) + " =" + str(t * f);
    } else {
        uitleg[0] = "    Bij de tafel van 25 is";
        uitleg[1] = "    het handig te weten dat";
        uitleg[2] = "    4 x 25 gelijk is aan 100.";
    }
    // Row i of the table and tip line i are joined into explanation line i + 1, so the table
    // stands left of the tip on every line.
    const Tafel& rijen = tafelVan(t);
    for (int i = 0; i < 5; ++i)
        o.uitlegtekst[i + 1] = QLatin1String(rijen.rij[i]) + uitleg[i];
}
