/*
 * Builds one estimating question. The variant picks one of ten statements about a length, a draw
 * picks one of that statement's answer sets, and a second draw picks the row for the right length.
 * The statement and the four lengths are printed in coloured rows. For each row an
 * explanation-script line is written that prints the same length in the statement's common unit.
 * Question, explanation and wrong-answer texts follow, and the answers are the row colours, so the
 * right answer is the colour of row goedepositie.
 */
#include "exercises/estimating/estimating.h"

#include "exercises/common/plaatsing.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// tekst is printed in the coloured row; omgerekend goes unchanged into that row's
// explanation-script line.
struct Lengte {
    const char* tekst;
    const char* omgerekend; // the same length in the statement's common unit, or " "
};

// deel1 and deel2 are printed as two lines, onderwerp completes the question text and slotzin ends
// the explanation. Statements 8 and 9 have an empty third set, and setVoor never picks it for
// them.
struct Uitspraak {
    const char* deel1;
    const char* deel2;
    const char* onderwerp;
    const char* slotzin;
    Lengte sets[3][4]; // the right length first, two below it, one above it
};

// clang-format off
const Uitspraak uitspraken[10] = {
    {"De lengte van een gewone lucifer", "  is ongeveer...", "een lucifer.",
     "Een lucifer is ongeveer 4 cm lang.",
     {{{"0,04 m", "= 4 cm"}, {"0,4 cm", " "}, {"4 mm", "= 0,4 cm"}, {"400 mm", "= 40 cm"}},
      {{"40 mm", "= 4 cm"}, {"4 mm", "= 0,4 cm"}, {"0,4 cm", " "}, {"4 dm", "= 40 cm"}},
      {{"0,4 dm", "= 4 cm"}, {"0,4 cm", " "}, {"4 mm", "= 0,4 cm"}, {"0,4 m", "= 40 cm"}}}},
    {"De lengte van de aanwijsstok van de leerkracht", "  is ongeveer....", "een aanwijsstok.",
     "De aanwijsstok is 1,1 m lang, ruim een meter.",
     {{{"110 cm", "= 1,1 m"}, {"1,1 dm", "= 0,11 m"}, {"0,11 m", " "}, {"110 dm", "= 11 m"}},
      {{"1100 mm", "= 1,1 m"}, {"1,1 dm", "= 0,11 m"}, {"11 cm", "= 0,11 m"}, {"1100 cm", "= 11 m"}},
      {{"11 dm", "= 1,1 m"}, {"110 mm", "= 0,11 m"}, {"11 mm", "= 0,011 m"}, {"11000 cm", "= 110 m"}}}},
    {"Iemand die rustig fietst legt in een uur", "  een afstand af van ongeveer...", "een afgelegde afstand.",
     "In een uur fiets je ongeveer 15 km.",
     {{{"1500 dam", "= 15 km"}, {"1,5 hm", "= 0,15 km"}, {"0,15 hm", "= 0,015 km"}, {"15000 dam", "= 150 km"}},
      {{"15000 m", "= 15 km"}, {"150 dam", "= 1,5 km"}, {"15 dam", "= 0,15 km"}, {"150 km", " "}},
      {{"150 hm", "= 15 km"}, {"15 hm", "= 1,5 km"}, {"150 dam", "= 1,5 km"}, {"1500 hm", "= 150 km"}}}},
    {"De omtrek van een voetbal", "  is ongeveer...", "een voetbal.",
     "De omtrek van een voetbal is ongeveer 80 cm.",
     {{{"800 mm", "= 80 cm"}, {"0,8 dm", "= 8 cm"}, {"0,08 dm", "= 0,8 cm"}, {"800 cm", " "}},
      {{"0,08 dam", "= 80 cm"}, {"0,8 dm", "= 8 cm"}, {"8 cm", " "}, {"8 m", "= 800 cm"}},
      {{"800 mm", "= 80 cm"}, {"0,008 dm", "= 0,08 cm"}, {"0,8 cm", " "}, {"0,8 dam", "= 800 cm"}}}},
    {"De lengte van een pasgeboren baby", "  is ongeveer...", "baby.",
     "Een baby is ongeveer een halve meter lang.",
     {{{"50 cm", "= 0,5 m"}, {"5 cm", "= 0,05 m"}, {"0,5 dm", "= 0,05 m"}, {"50 dm", "= 5 m"}},
      {{"500 mm", "= 0,5 m"}, {"0,05 m", " "}, {"0,5 mm", "= 0,0005 m"}, {"50 mm", "= 0,05 m"}},
      {{"5 dm", "= 0,5 m"}, {"0,05 m", " "}, {"5 mm", "= 0,005 m"}, {"0,5 hm", "= 50 m"}}}},
    {"De hoogte van een aanrecht", "  is ongeveer...", "een aanrecht.",
     "Een aanrecht is bijna een meter hoog.",
     {{{"90 cm", "= 0,9 m"}, {"9 cm", "= 0,09 m"}, {"0,09 dm", "= 0,009 m"}, {"90 dm", "= 9 m"}},
      {{"9 dm", "= 0,9 m"}, {"0,9 dm", "= 0,09 m"}, {"90 mm", "= 0,09 m"}, {"900 cm", "= 9 m"}},
      {{"900 mm", "= 0,9 m"}, {"0,9 mm", "= 0,0009 m"}, {"0,009 m", " "}, {"900 dm", "= 90 m"}}}},
    {"De hoogte van een deur", "  is ongeveer...", "een deur.",
     "Een deur is ongeveer 2 meter hoog.",
     {{{"20 dm", "= 2 m"}, {"2 dm", "= 0,2 m"}, {"200 mm", "= 0,2 m"}, {"2 dam", "= 20 m"}},
      {{"0,2 dam", "= 2 m"}, {"0,02 dam", "= 0,2 m"}, {"20 mm", "= 0,02 m"}, {"2 dam", "= 20 m"}},
      {{"200 cm", "= 2 m"}, {"20 cm", "= 0,2 m"}, {"2 dm", "= 0,2 m"}, {"200 dm", "= 20 m"}}}},
    {"Een auto rijdt op de snelweg", "  per uur ongeveer... ", "een afgelegde afstand.",
     "Een auto rijdt per uur ongeveer 120 km.",
     {{{"1.200 hm", "= 120 km"}, {"1.200 dam", "= 12 km"}, {"12 hm", "= 1,2 km"}, {"12.000 hm", "= 1.200 km"}},
      {{"12.000 dam", "= 120 km"}, {"120 hm", "= 12 km"}, {"1.200 dam", "= 12 km"}, {"12.000 hm", "= 1.200 km"}},
      {}}},
    {"Iemand die rustig loopt, loopt per", "   uur een afstand van ongeveer...", "een afgelegde afstand.",
     "Per uur loop je ongeveer 5 km.",
     {{{"50 hm", "= 5 km"}, {"5 hm", "= 0,5 km"}, {"5 dam", "= 0,05 km"}, {"500 hm", "= 50 km"}},
      {{"500 dam", "= 5 km"}, {"5 dam", "= 0,05 km"}, {"5 hm", "= 0,5 km"}, {"5.000 dam", "= 50 km"}},
      {}}},
    {"Een bed heeft een lengte", "  van ongeveer...", "een bed.",
     "Een bed is ongeveer 2 meter lang.",
     {{{"20 dm", "= 2 m"}, {"0,02 dam", "= 0,2 m"}, {"2 dm", "= 0,2 m"}, {"2 dam", "= 20 m"}},
      {{"0,2 dam", "= 2 m"}, {"20 cm", "= 0,2 m"}, {"20 mm", "= 0,02 m"}, {"200 dm", "= 20 m"}},
      {{"200 cm", "= 2 m"}, {"2 dm", "= 0,2 m"}, {"200 mm", "= 0,2 m"}, {"2 dam", "= 20 m"}}}},
};
// clang-format on

// Which of the statement's answer sets a draw picks. The bounds are single-precision
// constants, compared with the single-precision draw.
int setVoor(int uitspraak, float r) {
    // Worked cases: statement 1 with r = 0.4 takes set 0, since its first bound is 0.5. Statement
    // 4 with r = 0.5 falls to the default and takes set 1. Statements 8 and 9 return only 0 or 1.
    switch (uitspraak) {
    case 1:
        return r < 0.5f ? 0 : r <= 0.66f ? 1 : 2;
    case 7:
        return r <= 0.33f ? 0 : r >= 0.34f && r <= 0.67f ? 1 : 2;
    case 8:
    case 9:
        return r <= 0.5f ? 0 : 1;
    case 10:
        return r <= 0.33f ? 0 : r >= 0.34f && r <= 0.66f ? 1 : 2;
    default:
        return r < 0.33f ? 0 : r <= 0.66f ? 1 : 2;
    }
}

// y is the height shared by a row's printed length and its explanation line; kleur is the palette
// index of that row. The rows lie 300 twips apart, from 700 down to 1600.
struct Rij {
    double y;
    int kleur;
};
// Row 2 is cyan, although its button reads "groen".
const Rij rijen[4] = {{700, 8}, {1000, 3}, {1300, 1}, {1600, 12}};

} // namespace

void B_schatten_1_10_09_click(Oefening& o) {
    const int s = o.variant(10);
    const Uitspraak& u = uitspraken[s - 1];
    // Only statements 1 and 2 call reseed before the set draw; the others draw without it.
    if (s <= 2) o.reseed();
    const int keuze = setVoor(s, o.rnd());
    const Lengte* lengtes = u.sets[keuze];

    o.reseed();
    // The right row p, 1 to 4, is drawn after a reseed of its own and kept in goedepositie.
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);

    auto& pic = o.plaatje;
    // The statement prints bold at size 10 from (100, 200), its two parts joined by character 13;
    // the lengths then use size 12 at x = 2000.
    pic.setFontSize(10);
    pic.setBold(true);
    pic.setBackColor(paletteColor(15));
    pic.setForeColor(paletteColor(0));
    pic.setCurrent(100, 200);
    pic.print(QLatin1String(u.deel1) + QChar(13) + QLatin1String(u.deel2));
    pic.setFontSize(12);
    for (int rij = 0; rij < 4; ++rij) {
        // The rows follow the engine's placement table for p, so the right length stands in
        // row p and each wrong one where its comment will be looked up.
        const Lengte& l = lengtes[plaatsing::antwoordOp(p, rij + 1) - 1];
        pic.setForeColor(paletteColor(rijen[rij].kleur));
        pic.setCurrent(2000, rijen[rij].y);
        pic.print(QLatin1String(l.tekst));
        // The explanation line prints omgerekend at x = 3700 on the row's own y, with the fields 0
        // and 12 in the colour and size places that breuken::print also writes. For row 2 it
        // starts PRINT_3700_1000_0_12_. uitlegscript is filled from index 1, one entry per row.
        o.uitlegscript[rij + 1] = "PRINT_3700_" + tekst::getal(static_cast<int>(rijen[rij].y)) + "_0_12_" +
                                  QLatin1String(l.omgerekend);
    }

    o.vraagtekst[2] = "Hiernaast zie je een uitspraak over";
    o.vraagtekst[3] = QLatin1String(u.onderwerp);
    o.vraagtekst[5] = "Welke keus is goed?";
    o.vraagtekst[6] = "Kies de kleur van het juiste getal.";

    o.uitlegtekst = {"Kijk in het venster hierboven. Alle lengtes",
                     "zijn nu naar dezelfde eenheid omgerekend.",
                     "Zo kun je de lengtes beter met elkaar vergelijken.", QLatin1String(u.slotzin)};

    // Wrong-answer texts follow the set order: entries 2 and 3 lie below the right length and
    // entry 4 above it. So fouttekst2 and fouttekst3 speak of too low and fouttekst4 of too high;
    // odd and even statements only word this differently.
    if (s % 2 == 1) {
        o.fouttekst2[1] = "Je schatting is te laag.";
        o.fouttekst3[1] = "Je hebt te laag geschat.";
        o.fouttekst4[1] = "Jouw schatting is aan de hoge kant.";
    } else {
        o.fouttekst2[1] = "Jouw schatting is aan de lage kant.";
        o.fouttekst3[1] = "Je hebt te lage schatting gemaakt.";
        o.fouttekst4[1] = "Je hebt te hoog geschat.";
    }
    // The baby's 50 mm lies below the right length, not above it: it says neither.
    if (s == 5 && keuze == 1) o.fouttekst4[1] = "Jouw schatting is niet goed.";

    // The answers name the row colours from top to bottom, so goedepositie works as a row number.
    o.antwoord1 = "grijs";
    o.antwoord2 = "groen";
    o.antwoord3 = "blauw";
    o.antwoord4 = "rood";
}
