/*
 * Builds the exercise that adds two weights in different units. Variant 1 asks the sum in the
 * second unit and shows hundredths with a decimal comma. Variant 2 asks it in the first unit as a
 * whole number. A row of paren gives the unit pair, the right factor f and the wrong factor g. The
 * four answers are the right conversion, the wrong factor, and both factors applied to the other
 * term. Everything is drawn again until the four texts differ.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// One row of paren: the two unit names and the factors that build the right and wrong answers.
struct Eenheden {
    const char* eerste;
    const char* tweede;
    int f; // first units in one second unit
    int g; // the other factor, for the wrong answers
};

// By unit choice k = 1 .. 6, for variant 1 (sum in the second unit) and variant 2 (in the first).
constexpr Eenheden paren[2][6] = {
    {{"mg", "cg", 10, 100},
     {"cg", "g", 100, 10},
     {"dg", "g", 10, 100},
     {"g", "dag", 10, 100},
     {"dag", "kg", 100, 10},
     {"hg", "kg", 10, 100}},
    {{"mg", "dg", 100, 10},
     {"cg", "dg", 10, 100},
     {"dg", "dag", 100, 10},
     {"g", "hg", 100, 10},
     {"dag", "hg", 10, 100},
     {"hg", "kg", 10, 100}},
};

// A value in hundredths with a decimal comma and no trailing zeros: "28,7", "23,57", "2", "0,5".
QString honderdsten(int v) {
    // decimaal divides by 100 for display, so 2870 shows as "28,7".
    return tekst::decimaal(v, 2);
}

} // namespace

void L_optellen_08_17_click(Oefening& o) {
    const int variant = o.variant(2);
    auto& pic = o.plaatje;

    // Divided weights keep two decimals at most, so hundredths keep every sum exact. Equal
    // numbers, and any two equal answers, are drawn again.
    int a = 0, b = 0;
    Eenheden e{};
    std::array<QString, 4> teksten;
    for (;;) {
        o.reseed();
        a = o.trek(98, 2);
        b = o.trek(98, 2);
        // continue goes back to the top, which reseeds before drawing again.
        if (a == b) continue;
        // The column is the unit choice k, drawn as 1..6.
        e = paren[variant - 1][o.trek(6, 1) - 1];
        if (variant == 1) {
            // Example: a = 40, b = 7, mg and cg (f 10, g 100) give 1100, 740, 4070 and 4007, shown
            // as "11", "7,4", "40,7" and "40,07". f and g divide 100, so each division is exact.
            const int waarden[4] = {100 * a / e.f + 100 * b, 100 * a / e.g + 100 * b, 100 * a + 100 * b / e.f,
                                    100 * a + 100 * b / e.g};
            for (int i = 0; i < 4; ++i)
                teksten[i] = " " + honderdsten(waarden[i]);
        } else {
            // Example: a = 40, b = 7, mg and dg (f 100, g 10) give 740, 110, 4007 and 407.
            const int waarden[4] = {a + b * e.f, a + b * e.g, a * e.f + b, a * e.g + b};
            for (int i = 0; i < 4; ++i)
                teksten[i] = tekst::puntVoorLaatsteDrie(waarden[i]);
        }
        if (allemaalVerschillend(teksten)) break;
    }
    const QString eerste = QLatin1String(e.eerste);
    const QString tweede = QLatin1String(e.tweede);
    // The unit printed after "= ..." in the picture.
    const QString som = variant == 1 ? tweede : eerste;

    pic.setForeColor(paletteColor(15));
    pic.setBackColor(paletteColor(1));
    pic.setFontSize(16);
    pic.setBold(false);
    tekenen::printOp(pic, 600, 800, str(a) + " " + eerste + " +" + str(b) + " " + tweede + " = ... " + som);

    o.vraagtekst[2] = "Hiernaast zie twee gewichten die";
    o.vraagtekst[3] = "je moet optellen. De eenheden zijn";
    o.vraagtekst[4] = "echter verschillend.";
    o.vraagtekst[6] = "Welk getal moet op de stippen staan?";

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = teksten[i - 1];

    if (variant == 1) {
        // The first weight in the second unit, the same term as in waarden[0].
        const QString c = honderdsten(100 * a / e.f);
        o.uitlegtekst = {"Het eerste getal moet je eerst omrekenen naar " + tweede + ".",
                         "Dus:" + str(a) + " " + eerste + " = " + c + " " + tweede + ", want 1 " + eerste +
                             " = 1/" + getal(e.f) + " " + tweede + ".",
                         "Daarna kun je optellen:",
                         c + " " + tweede + " +" + str(b) + " " + tweede + " = " + o.antwoord1 + " " +
                             tweede + "."};
        o.hulptekst1 = {"Reken eerst het eerste gewicht om."};
        o.hulptekst2 = {"Je moet eerst het eerste gewicht omrekenen en", "dan optellen..."};
    } else {
        // The second weight in the first unit, the term b · f of waarden[0].
        const QString d = tekst::puntVoorLaatsteDrie(b * e.f);
        o.uitlegtekst = {"Het tweede getal moet je eerst omrekenen naar " + eerste + ".",
                         "Dus:" + str(b) + " " + tweede + " = " + d + " " + eerste + ", want 1 " + tweede +
                             " = " + getal(e.f) + " " + eerste + ".",
                         "Daarna kun je optellen:",
                         getal(a) + " " + eerste + " + " + d + " " + eerste + " = " + o.antwoord1 + " " +
                             eerste + "."};
        o.hulptekst1 = {"Reken eerst het tweede gewicht om."};
        o.hulptekst2 = {"Eerst moet je het tweede gewicht omrekenen.", "Daarna moet je optellen..."};
    }
}
