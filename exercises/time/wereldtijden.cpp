/*
 * Builds one world-time exercise. It paints a fixed table of cities with their hour difference
 * from London. It then picks two cities whose differences are nonzero and unequal, and asks what
 * the clock reads in the second city at a drawn time of day in the first. tabel() lays out the
 * table texts once and keeps them. The generator draws the cities from steden, turns the drawn
 * hour and part of day into a 24-hour clock through dagdeel, formats the right answer and three
 * wrong ones through uur, and then sets the question, explanation and feedback texts.
 */
#include "exercises/time/time.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <cstdlib>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// One painted cell. A nullptr stad is spelled out by naam, and verschil is printed exactly as
// written, trailing spaces included.
struct Rij {
    const char* stad;
    const char* verschil;
};

// The table as it is drawn: three columns of eight rows.
const Rij overzicht[3][8] = {
    {{"Accra", "0 uur"},
     {"Amsterdam", "+1 uur"},
     {"Ankara", "+2 uur"},
     {"Bombay", "+5 uur"},
     {"Cairo", "+2 uur"},
     {nullptr, "-4 uur"}, // Curaçao, written with its c-cedilla below
     {"Chicago", "-6 uur"},
     {"Jakarta", "+7 uur"}},
    {{"Kaapstad", "+1 uur"},
     {"Kabul", "+4 uur"},
     {"Lissabon", "0 uur"},
     {"Los Angeles", "-8 uur"},
     {"Mekka", "+3 uur"},
     {"Mexico", "-6 uur"},
     {"Miami", "-5 uur"},
     {"Moskou", "+2 uur"}},
    {{"New York", "-5 uur"},
     {"Paramaribo", "-4 uur"},
     {"Peking", "+8 uur"},
     {"Perth", "+8 uur"},
     {"Reykjavik", "-1 uur"},
     {"Rio de Janeiro", "-3 uur   "},
     {"Sydney", "+10 uur"},
     {"Tokio", "+9 uur"}},
};

// verschil is the signed hour offset used in the sums; it must agree with the text in overzicht,
// or the explanation and the table disagree.
struct Stad {
    const char* naam; // nullptr: Curaçao
    int verschil;
};

// The cities the question is drawn from, k = 1 to 24; Paramaribo twice, Rio de Janeiro never.
const Stad steden[24] = {
    {"New York", -5},  {"Los Angeles", -8}, {nullptr, -4},      {"Cairo", 2},    {"Peking", 8},
    {"Kabul", 4},      {"Chicago", -6},     {"Mekka", 3},       {"Miami", -5},   {"Mexico", -6},
    {"Accra", 0},      {"Bombay", 5},       {"Kaapstad", 1},    {"Ankara", 2},   {"Amsterdam", 1},
    {"Reykjavik", -1}, {"Paramaribo", -4},  {"Paramaribo", -4}, {"Moskou", 2},   {"Tokio", 9},
    {"Jakarta", 7},    {"Sydney", 10},      {"Perth", 8},       {"Lissabon", 0},
};

// Gives the Latin-1 name, or for nullptr the name built with tekst::teken, so both tables can hold
// nullptr for that one city.
QString naam(const char* stad) {
    return stad ? QString::fromLatin1(stad) : "Cura" + tekst::teken(231) + "ao";
}

// The drawn table's texts and the x of each difference, written once: the table is the same
// in every exercise.
struct Tabel {
    QString stad[3][8], verschil[3][8];
    double verschilX[3][8];
};

// The lambda runs on the first call only and the result lives for the whole program, so every
// caller gets the same object and may keep the reference.
const Tabel& tabel() {
    static const Tabel vast = [] {
        Tabel t;
        const double basis[3] = {1200, 2800, 4700};
        for (int kolom = 0; kolom < 3; ++kolom)
            for (int r = 0; r < 8; ++r) {
                const Rij& rij = overzicht[kolom][r];
                t.stad[kolom][r] = naam(rij.stad);
                t.verschil[kolom][r] = QLatin1String(rij.verschil);
                // Signs line up: "-" a little right of "+", "0" further, "+10" a little left.
                double x = basis[kolom];
                // Worked numbers: "+10 uur" in column 2 lands at 4700 - 100 = 4600, "-5 uur" at
                // 4750, "0 uur" in column 0 at 1300, and "+1 uur" stays at its column's base.
                if (t.verschil[kolom][r].startsWith(QLatin1String("+10")))
                    x -= 100;
                else if (t.verschil[kolom][r].startsWith(QLatin1Char('-')))
                    x += 50;
                else if (t.verschil[kolom][r].startsWith(QLatin1Char('0')))
                    x += 100;
                t.verschilX[kolom][r] = x;
            }
        return t;
    }();
    return vast;
}

struct Dagdeel {
    const char* naam;
    int erbij;
};

Dagdeel dagdeel(int h, int c) {
    if (h <= 3) return c == 1 ? Dagdeel{"'s nachts", 0} : Dagdeel{"'s middags", 12};
    if (h <= 5) return c == 1 ? Dagdeel{"'s middags", 12} : Dagdeel{"'s morgens", 0};
    return c == 1 ? Dagdeel{"'s avonds", 12} : Dagdeel{"'s morgens", 0};
}

// Onto the clock of 0 to 24 hours; both ends occur.
int opDeKlok(int x) {
    // Loops rather than taking a remainder, so any distance from the range works: -3 becomes 21,
    // 30 becomes 6, while 0 and 24 stay as they are.
    while (x < 0)
        x += 24;
    while (x > 24)
        x -= 24;
    return x;
}

QString uur(int x) {
    return getal(opDeKlok(x)) + ":00 uur";
}

} // namespace

void Z_wereldtijden_06_04_click(Oefening& o) {
    // The variant only chooses the feedback texts at the end; the sums are the same for every
    // variant.
    const int variant = o.variant(5);

    auto& pic = o.plaatje;
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(8.25);
    const double stadX[3] = {100, 1800, 3500};
    const int kleur[3] = {1, 12, 4};
    const Tabel& teksten = tabel();
    for (int kolom = 0; kolom < 3; ++kolom) {
        pic.setForeColor(paletteColor(kleur[kolom]));
        for (int r = 0; r < 8; ++r) {
            // Rows are 200 apart from y = 200, so the eighth row sits at 1600; names go at stadX
            // and differences at the offsets from tabel().
            const double y = 200 + 200 * r;
            tekenen::printOp(pic, stadX[kolom], y, teksten.stad[kolom][r]);
            tekenen::printOp(pic, teksten.verschilX[kolom][r], y, teksten.verschil[kolom][r]);
        }
    }

    // Two cities of different time that both differ from London. The program's reseed mixes
    // the clock into its state, so the draws go on where they were and the loop ends.
    const auto trekStad = [&o]() -> const Stad& {
        o.reseed();
        // steden is indexed from 0, so this draw must stay within 1..24.
        return steden[o.trek(24, 1) - 1];
    };
    const Stad* a = nullptr;
    const Stad* b = nullptr;
    // Redraws both cities when either has London's time (verschil 0, as Accra or Lissabon) or the
    // two share a difference, as New York and Miami at -5, so D is never 0.
    do {
        a = &trekStad();
        b = &trekStad();
    } while (b->verschil == 0 || a->verschil == 0 || a->verschil == b->verschil);
    const QString A = naam(a->naam), B = naam(b->naam);
    // Worked example: A = Cairo (+2) and B = New York (-5) give D = -5 - 2 = -7.
    const int dA = a->verschil, dB = b->verschil, D = dB - dA;

    o.reseed();
    const int h = o.trek(10, 1);
    const Dagdeel deel = dagdeel(h, o.trek(2, 1));
    // tijd may leave 0..24, and uur wraps it. With h = 4, the second draw 1 ('s middags, +12) and
    // D = -7, tijd = 9 and the answer reads "9:00 uur".
    const int tijd = h + deel.erbij + D;

    o.antwoord1 = uur(tijd);
    // For a draw t, the two nearby wrong answers move tijd by -1 + 2t and -2 + 4t hours; the last
    // one is twelve hours off, the mistaken part of day, so tijd = 9 gives "21:00 uur".
    o.antwoord2 = uur(tijd - 1 + 2 * o.trek(2, 0));
    o.antwoord3 = uur(tijd - 2 + 4 * o.trek(2, 0));
    o.antwoord4 = uur(tijd + 12);

    o.vraagtekst = {"In het overzicht zie je de tijds-",
                    "verschillen van een aantal steden",
                    "in de wereld ten opzichte van Londen.",
                    "Als het in " + A + str(h) + ":00 uur",
                    QLatin1String(deel.naam) + " is, hoe laat is het dan in",
                    B + "?"};

    // klok is the first city's 24-hour time before the shift; the explanation builds its sum from
    // it and ends on antwoord1, so the two always match.
    const int klok = h + deel.erbij;
    o.uitlegtekst = {"Boven zie je dat 't in " + B + str(std::abs(dB)) +
                         (dB < 0 ? " uur vroeger is dan" : " uur later is dan in"),
                     "Londen. In " + A + " is het" + str(std::abs(dA)) +
                         (dA < 0 ? " uur vroeger dan in Londen." : " uur later dan in Londen."),
                     "In " + B + " is het dus" + str(std::abs(D)) +
                         (D < 0 ? " uur vroeger dan in " : " uur later dan in ") + A + ".",
                     "Als het in " + A + str(klok) + ":00 uur is, dan is het in",
                     B + " dus" + str(klok) + (D < 0 ? ":00 uur -" : ":00 uur +") + str(std::abs(D)) +
                         " uur = " + o.antwoord1 + "."};

    // Variant 5 has its own feedback and the other odd variants share a second set; the remaining
    // variants replace all of fouttekst4 instead of only index 1.
    if (variant == 5) {
        o.fouttekst2[1] = "'t Scheelt toch wel een uur.";
        o.fouttekst3[1] = "Je zit er een paar uurtjes naast.";
        o.fouttekst4[1] = "Kijk nog eens over welk deel van de dag het gaat.";
    } else if (variant % 2 == 1) {
        o.fouttekst2[1] = "Je zit er een uurtje naast.";
        o.fouttekst3[1] = "Het scheelt toch wel een paar uurtjes...";
        o.fouttekst4[1] = "Heb je je soms in het deel van de dag vergist?";
    } else {
        o.fouttekst2[1] = "Het scheelt een uurtje.";
        o.fouttekst3[1] = "Het scheelt een paar uurtjes...";
        o.fouttekst4 = {"Kijk nog eens naar de som:", "over welk deel van de dag gaat het?"};
    }
}
