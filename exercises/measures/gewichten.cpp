/*
 * Builds the electronic scale exercise: a weight in one unit is shown on a drawn scale, and the
 * pupil converts it to another unit. kies gives the units, factor and weight for the variant and a
 * draw k. The handler repeats this until omrekenen::vulAntwoorden accepts the converted value and
 * fills the answers. It then prints the display, draws a parcel and fills the texts built around
 * the factor.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/measures/omrekenantwoord.h"
#include "platform/palette.h"

using platform::Box;
using platform::paletteColor;

namespace {

struct Omrekening {
    const char* getoond;  // the unit in the display
    const char* gevraagd; // the unit asked for
    int factor;           // target units per shown unit, in thousandths
    // The same factor as the texts show it, with a decimal comma or a thousands point.
    const char* factortekst;
    int gewicht = 0; // the number in the display
};

// The conversion of a variant and a draw k from 1 to 4, with its weight drawn.
Omrekening kies(Oefening& o, int variant, int k) {
    Omrekening r{};
    // Variant 1 converts to kg, 2 from kg, 3 from dg to g, and the rest from g to smaller units.
    // In variants 1, 2 and 4, k picks the unit and two values of k share one unit; variant 3
    // ignores k.
    switch (variant) {
    case 1:
        if (k == 2) {
            r = {"dag", "kg", 10, "0,01"};
            r.gewicht = 1000 + 100 * o.trek(800, 0);
        } else if (k == 3) {
            r = {"hg", "kg", 100, "0,1"};
            r.gewicht = 100 + 10 * o.trek(800, 0);
        } else {
            r = {"gram", "kg", 1, "0,001"};
            r.gewicht = 1000 + 100 * o.trek(700, 0);
        }
        break;
    case 2:
        if (k == 2)
            r = {"kg", "dag", 100000, "100"};
        else if (k == 3)
            r = {"kg", "hg", 10000, "10"};
        else
            r = {"kg", "g", 1000000, "1.000"};
        r.gewicht = o.trek(20, 1);
        break;
    case 3:
        r = {"dg", "g", 100, "0,1"};
        r.gewicht = o.trek(8000, 1000);
        break;
    default:
        if (k == 1)
            r = {"g", "mg", 1000000, "1.000"};
        else if (k == 4)
            r = {"g", "cg", 100000, "100"};
        else
            r = {"g", "dg", 10000, "10"};
        r.gewicht = o.trek(800, 100);
        break;
    }
    return r;
}

} // namespace

void L_gewichten_08_17_click(Oefening& o) {
    const int variant = o.variant(4);
    auto& pic = o.plaatje;
    o.reseed();

    pic.setDrawStyle(platform::Solid);
    pic.setDrawWidth(1);
    pic.setBackColor(paletteColor(15));
    pic.setDrawWidth(2);
    pic.line(1100, 1100, 4100, 2000, paletteColor(8), Box::Filled);
    pic.line(1100, 820, 4100, 1020, paletteColor(0), Box::Filled);
    pic.line(2500, 1000, 2700, 1080, paletteColor(0), Box::Filled);
    pic.line(1600, 1400, 3600, 1700, paletteColor(0), Box::Filled);

    Omrekening r;
    do {
        o.reseed();
        o.reseed();
        const int k = o.trek(4, 1);
        r = kies(o, variant, k);
    } while (!omrekenen::vulAntwoorden(o, std::int64_t{r.gewicht} * r.factor, QLatin1String(r.gevraagd)));

    const QString getoond = QLatin1String(r.getoond);
    const QString gevraagd = QLatin1String(r.gevraagd);
    const QString factor = QLatin1String(r.factortekst);
    const QString display = tekst::puntVoorLaatsteDrie(r.gewicht);

    pic.setFontSize(13);
    pic.setBold(false);
    pic.setForeColor(paletteColor(14));
    // Printed in colour 14 over the black panel drawn from 1600 to 3600 across and 1400 to 1700
    // down.
    tekenen::printOp(pic, 1850, 1400, " " + display + " " + getoond);

    const int pakjes[4] = {4, 6, 7, 8};
    const QColor lint = paletteColor(5);
    // The parcel's colour follows the variant through pakjes.
    pic.line(1400, 310, 3900, 790, paletteColor(pakjes[variant - 1]), Box::Filled);
    pic.line(2650, 280, 2650, 790, lint);
    pic.line(1380, 560, 3910, 560, lint);
    pic.circle(2630, 230, 60, lint);
    pic.circle(2670, 220, 80, lint);

    o.vraagtekst[1] = "Hiernaast zie je een elektrische";
    o.vraagtekst[2] = "weegschaal. De weegschaal geeft";
    o.vraagtekst[3] = "een bepaald gewicht aan.";
    o.vraagtekst[5] = "Reken dat gewicht om in " + gevraagd + ".";

    // Reads antwoord1, which this handler sets only through vulAntwoorden, so this text must
    // follow the loop. It gives, for example, "1 hg gelijk is aan 0,1 kg".
    o.uitlegtekst = {"Om deze som op te lossen moet je weten",
                     "dat 1 " + getoond + " gelijk is aan " + factor + " " + gevraagd + ".",
                     "Dan is " + display + " " + getoond + " hetzelfde als",
                     display + " x " + factor + " = " + o.antwoord1 + "."};

    o.hulptekst1 = {"Je hebt niet goed omgerekend.", "Kies een ander antwoord."};
    // Variants 1 and 2 hint at kg and variants 3 and 4 at g, matching the units kies uses.
    const char* const slot[4] = {"moet omrekenen naar kg...", "het aantal kg moet omrekenen...",
                                 "moet omrekenen naar g...", "het aantal g moet omrekenen..."};
    o.hulptekst2 = {"Je hebt een fout gemaakt bij het omrekenen.", "Denk goed na over hoe je",
                    QLatin1String(slot[variant - 1])};
}
