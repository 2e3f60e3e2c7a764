/*
 * Builds the estimation exercise. The variant picks one of 24 statements, a draw picks one of its
 * sets of four measures, and a second draw picks the position p of the sensible one.
 * kleurmaten::teken shows the measures in colour and the learner answers with a colour name. The
 * error texts change with the statement number modulo 3. Where a set's fourth measure is smaller
 * than the right one, the fourth text's "too high" remark is replaced.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/measures/kleurmaten.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;

namespace {

// Each set: the sensible estimate, one too small, one otherwise wrong, one too large. Texts are
// Latin-1, where \xB2 and \xB3 are the superscripts two and three (the same codes as Windows-1252);
// \r is the line break of a statement that takes two lines.
struct Uitspraak {
    // The statement; the \r splits it into two lines on the picture.
    const char* tekst;
    // Completes the question line "Hiernaast zie je een uitspraak over".
    const char* regel2;
    // How many rows of maten are filled; kiesSet returns at most this many for 2, 3 or 4.
    int sets;
    const char* maten[4][4];
};

// o.variant(24) numbers the entries 1..24 in this order, and vierdeTeKlein relies on these
// numbers.
const Uitspraak uitspraken[24] = {
    {"De lengte van een lucifer is ongeveer...",
     "een lucifer.",
     3,
     {{"4 cm", "0,4 cm", "4 mm", "400 mm"},
      {"40 mm", "4 mm", "0,4 cm", "4 dm"},
      {"0,4 dm", "0,4 cm", "4 mm", "0,4 m"}}},
    {"Het gewicht van een pasgeboren baby\r  is ongeveer...",
     "een baby.",
     2,
     {{"2,5 kg", "250 g", "25 kg", "25.000 g"}, {"2.500 g", "0,025 kg", "250 kg", "250.000 g"}}},
    {"De oppervlakte van een klaslokaal is ongeveer...",
     "een klaslokaal.",
     3,
     {{"60 m\xB2", "60 cm\xB2", "6,0 m\xB2", "6 are"},
      {"0,6 are", "0,06 are", "600 dm\xB2", "600 m\xB2"},
      {"6.000 dm\xB2", "6 m\xB2", "600 dm\xB2", "600 km\xB2"}}},
    {"De inhoud van een luciferdoosje is ongeveer...",
     "een luciferdoosje.",
     2,
     {{"15 cm\xB3", "1,5 cm\xB3", "150 cm\xB3", "150 mL"}, {"15 mL", "1,5 cm\xB3", "0,15 dm\xB3", "150 mL"}}},
    {"De lengte van de aanwijsstok van de meester\r  of de juf is ongeveer....",
     "een aanwijsstok.",
     3,
     {{"110 cm", "1,1 dm", "0,11 m", "110 dm"},
      {"1,1 m", "1,1 dm", "11 cm", "1.100 cm"},
      {"11 dm", "110 mm", "11 mm", "11.000 cm"}}},
    {"Het gewicht van een heel brood is ongeveer...",
     "een brood.",
     2,
     {{"800 g", "80 g", "8 kg", "8.000 g"}, {"0,8 kg", "8.000 mg", "8.000 g", "80 kg"}}},
    {"De oppervlakte van een straattegel is ongeveer...",
     "een tegel.",
     2,
     {{"9 dm\xB2", "0,9 dm\xB2", "0,09 dm\xB2", "9.000 cm\xB2"},
      {"900 cm\xB2", "90 cm\xB2", "0,9 dm\xB2", "0,9 m\xB2"}}},
    {"De inhoud van een wijnfles is ongeveer...",
     "een wijnfles.",
     3,
     {{"0,7 liter", "0,07 liter", "70 dm\xB3", "7 dm\xB3"},
      {"700 cm\xB3", "70 cm\xB3", "7.000 mL", "7 liter"},
      {"0,7 dm\xB3", "7 mL", "70 mL", "7 liter"}}},
    {"Iemand die rustig fietst legt in een uur een afstand\r  af van ongeveer...",
     "een gefietste afstand.",
     3,
     {{"15 km", "1,5 hm", "0,15 hm", "15.000 dam"},
      {"15.000 m", "150 dam", "15 dam", "150 km"},
      {"150 hm", "15 hm", "150 dam", "1.500 hm"}}},
    {"Het gewicht van een personenauto is ongeveer...",
     "een auto.",
     2,
     {{"800 kg", "80 kg", "8.000 kg", "80.000 kg"}, {"800.000 g", "8.000 g", "8.000 kg", "80.000 kg"}}},
    {"De oppervlakte van een voetbalveld is ongeveer...",
     "een voetbalveld.",
     2,
     {{"8.000 m\xB2", "800 m\xB2", "80 m\xB2", "800 are"}, {"0,8 ha", "0,08 ha", "8 are", "80.000 m\xB2"}}},
    {"De inhoud van een badkuip is ongeveer...",
     "een badkuip.",
     3,
     {{"200 liter", "20 liter", "2.000 dm\xB3", "20 hL"},
      {"200 dm\xB3", "0,2 hL", "2.000 hL", "20.000 hL"},
      {"2 hL", "0,02 hL", "2 m\xB3", "20 m\xB3"}}},
    {"De omtrek van een voetbal is ongeveer...",
     "een voetbal.",
     3,
     {{"8 dm", "0,8 dm", "0,08 dm", "800 cm"},
      {"0,8 m", "0,8 dm", "8 cm", "8 m"},
      {"80 cm", "0,008 dm", "0,8 cm", "0,8 dam"}}},
    {"Het gewicht van een boterham is ongeveer...",
     "een boterham.",
     2,
     {{"35 g", "3,5 g", "350 g", "3.500 g"}, {"0,035 kg", "0,35 g", "0,35 kg", "3,5 kg"}}},
    {"De oppervlakte van een gymzaal is ongeveer...",
     "een gymzaal.",
     3,
     {{"250 m\xB2", "25 m\xB2", "2,5 m\xB2", "25 are"},
      {"2,5 are", "0,25 are", "0,25 dam\xB2", "250 dam\xB2"},
      {"2,5 dam\xB2", "0,025 dam\xB2", "2.500 dm\xB2", "2,5 hm\xB2"}}},
    {"De inhoud van een zoutvaatje is ongeveer...",
     "een zoutvaatje.",
     3,
     {{"40 mL", "0,04 dL", "4 dm\xB3", "0,4 liter"},
      {"40 cm\xB3", "0,004 dm\xB3", "400 mL", "4.000 cL"},
      {"4 cL", "0,4 cL", "0,4 dm\xB3", "4 dL"}}},
    {"De lengte van een pasgeboren baby is\r  ongeveer...",
     "een baby.",
     3,
     {{"50 cm", "5 cm", "0,5 dm", "50 dm"},
      {"0,5 m", "0,05 m", "0,5 mm", "50 mm"},
      {"5 dm", "0,05 m", "5 mm", "0,5 hm"}}},
    {"Het gewicht van een literpak melk is ongeveer...",
     "een pak melk.",
     2,
     {{"1 kg", "100 g", "10 g", "1 mg"}, {"1.000 g", "100 mg", "0,1 g", "10.000 g"}}},
    {"De oppervlakte van een boterham is ongeveer...",
     "een boterham.",
     2,
     {{"150 cm\xB2", "15 cm\xB2", "0,15 dm\xB2", "150 dm\xB2"},
      {"1,5 dm\xB2", "0,15 dm\xB2", "0,015 cm\xB2", "1500 cm\xB2"}}},
    {"De inhoud van een voetbal is ongeveer...",
     "een voetbal.",
     4,
     {{"8 liter", "0,8 dm\xB3", "80 liter", "800 dm\xB3"},
      {"8 dm\xB3", "8 mL", "8 cL", "8.000 dL"},
      {"800 cL", "0,8 dL", "8.000 cL", "0,8 m\xB3"},
      {"80 dL", "8 dL", "8 hL", "0,8 hL"}}},
    {"De hoogte van een aanrecht is ongeveer...",
     "een aanrecht.",
     3,
     {{"90 cm", "9 cm", "0,09 dm", "90 dm"},
      {"9 dm", "0,9 dm", "90 mm", "900 cm"},
      {"0,9 m", "0,9 mm", "0,009 m", "900 dm"}}},
    {"Het gewicht van een fiets is ongeveer...",
     "een fiets.",
     2,
     {{"15 kg", "1,5 kg", "150 kg", "1.500 kg"}, {"15.000 g", "1.500 g", "15.000 kg", "1.500 kg"}}},
    {"De oppervlakte van de stad Amsterdam\r  is ongeveer...",
     "de stad Amsterdam.",
     2,
     {{"120 km\xB2", "12 km\xB2", "1,2 km\xB2", "12.000 km\xB2"},
      {"12.000 ha", "1.200 ha", "120 are", "1.200 km\xB2"}}},
    {"De inhoud van een emmer is ongeveer...",
     "een emmer.",
     2,
     {{"15 liter", "1,5 liter", "150 dm\xB3", "15 hL"},
      {"15 dm\xB3", "0,15 dm\xB3", "150 hL", "1,5 dm\xB3"}}},
};

// The set (1 ..) that the draw r chooses among n sets. The draw is single precision and so are
// the bounds.
int kiesSet(float r, int n) {
    // Each range includes its upper bound except the first: with two sets a draw of exactly 0.5
    // gives set 2, and with four sets it gives set 2.
    switch (n) {
    case 2:
        return r < 0.5f ? 1 : 2;
    case 3:
        return r < 0.33f ? 1 : r <= 0.66f ? 2 : 3;
    default:
        return r < 0.25f ? 1 : r <= 0.5f ? 2 : r <= 0.75f ? 3 : 4;
    }
}

// Sets whose fourth measure is smaller than the right one: "too high" would be wrong there.
bool vierdeTeKlein(int uitspraak, int set) {
    // For example, statement 18 set 1 ends in "1 mg", far below the right "1 kg".
    return (uitspraak == 17 && set == 2) || (uitspraak == 18 && set == 1) || (uitspraak == 24 && set == 2);
}

} // namespace

void B_schatten_08_17_click(Oefening& o) {
    // nummer is 1..24 and serves both as the table index and as the key for the error texts.
    const int nummer = o.variant(24);
    const Uitspraak& u = uitspraken[nummer - 1];

    o.reseed();
    const int set = kiesSet(o.rnd(), u.sets);
    std::array<QString, 4> maten;
    for (int i = 0; i < 4; ++i)
        maten[i] = QString::fromLatin1(u.maten[set - 1][i]);

    o.reseed();
    // p is the position where the sensible estimate is shown.
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);

    auto& pic = o.plaatje;
    pic.setFontSize(10);
    pic.setBold(true);
    pic.setBackColor(paletteColor(15));
    pic.setForeColor(paletteColor(0));
    tekenen::printOp(pic, 100, 200, QString::fromLatin1(u.tekst));
    // p decides where the right measure goes among the four coloured ones.
    kleurmaten::teken(pic, maten, p, 2000, {0, 8, 12, 1});

    o.vraagtekst[1] = "Hiernaast zie je een uitspraak over";
    o.vraagtekst[2] = QLatin1String(u.regel2);
    o.vraagtekst[4] = "Welke is de goede keuze?";
    o.vraagtekst[5] = "Kies de kleur van het juiste getal.";

    // All three wordings say the second measure is too low and the fourth too high, following the
    // set order of the table.
    switch (nummer % 3) {
    case 1:
        o.fouttekst2 = {"Je schatting is te laag.", "Kies een ander antwoord."};
        o.fouttekst3 = {"Probeer iets anders, want jouw schatting is niet goed."};
        o.fouttekst4 = {"Je schatting is aan de hoge kant."};
        break;
    case 2:
        o.fouttekst2 = {"Je hebt te laag geschat.", "Probeer het nog eens."};
        o.fouttekst3 = {"Jouw schatting is niet goed."};
        o.fouttekst4 = {"Je schatting is te hoog."};
        break;
    default:
        o.fouttekst2 = {"Je schatting is te laag.", "Kies een ander antwoord."};
        o.fouttekst3 = {"Probeer iets anders, je hebt niet goed geschat."};
        o.fouttekst4 = {"Je hebt te hoog geschat."};
        break;
    }
    if (vierdeTeKlein(nummer, set)) o.fouttekst4[1] = o.fouttekst3[1];

    // Fixed colour names; they do not change with p.
    o.antwoord1 = QStringLiteral("zwart");
    o.antwoord2 = QStringLiteral("grijs");
    o.antwoord3 = QStringLiteral("rood");
    o.antwoord4 = QStringLiteral("blauw");
}
