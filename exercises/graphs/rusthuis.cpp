/*
 * Draws a line graph of the share of beds taken at each month end in a care home and asks how many
 * beds were taken in a given month. The loop picks the scale, the bed count and the twelve points,
 * then one month m. That month's percentage follows from its point's height. The four answers are
 * the resulting bed count and neighbours 5 apart, with the right one at a random position. The
 * loop retries while any answer would be below 1.
 */
#include "exercises/graphs/graphs.h"
#include "exercises/graphs/lijngrafiek.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

const char* const maanden[12] = {" januari", " februari", " maart",     " april",   " mei",      " juni",
                                 " juli",    " augustus", " september", " oktober", " november", " december"};

} // namespace

void B_rusthuis_04_18_click(Oefening& o) {
    const int variant = o.variant(2);
    const int span = variant == 1 ? 20 : 40;

    int top = 0, low = 0, bedden = 0, m = 0, p = 0, goed = 0;
    std::array<int, 13> y{};
    for (;;) {
        o.reseed();
        top = 100 - 5 * o.trek(9, 0);
        low = top - span;
        bedden = 200 + 100 * o.trek(5, 0);
        // Each month ends on the middle grid line or one or two steps below it.
        y[0] = 800;
        for (int i = 1; i <= 12; ++i)
            y[i] = 800 + 200 * lijngrafiek::stappen(o);

        o.reseed();
        m = o.trek(12, 1);
        // Points only stand at 800, 1000 or 1200, so the division is exact: with span 20, low 70
        // and y 1000, p = 70 + 20 × 200 / 800 = 75.
        p = low + span * (1200 - y[m]) / 800;
        goed = o.trek(4, 1);
        const int r = bedden * p / 100;
        bool teKlein = false;
        for (int j = 1; j <= 4; ++j) {
            // With 400 beds, p 75 and goed 2, the answers are 295, 300, 305 and 310.
            const int antwoord = r + 5 * (j - goed);
            teKlein = teKlein || antwoord < 1;
            o.antwoord(j) = getal(antwoord);
        }
        if (!teKlein) break;
    }
    o.goedepositie = static_cast<qint16>(goed);
    // The same r as inside the loop, recomputed after it.
    const int r = bedden * p / 100;
    const QString maand = QLatin1String(maanden[m - 1]);

    o.vraagtekst = {"Een rusthuis heeft" + str(bedden) + " bedden.",
                    "In de grafiek hiernaast zie je hoeveel %",
                    "van deze bedden bezet was in de loop",
                    "van het afgelopen jaar aan het eind van",
                    "elke maand.",
                    "Hoeveel bedden waren bezet aan het",
                    "eind van" + maand + " van dat jaar?"};

    auto& pic = o.plaatje;
    lijngrafiek::kader(pic);
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(9);
    tekenen::printOp(pic, 100, 300, getal(top) + "%");
    tekenen::printOp(pic, 100, 700, getal((top + low) / 2) + "%");
    tekenen::printOp(pic, 100, 1100, getal(low) + "%");
    // The graph takes fore colour 12, set above for the labels.
    lijngrafiek::grafiek(pic, y, 300);

    pic.setFontSize(10);
    pic.setForeColor(paletteColor(1));
    const struct {
        int x;
        const char* letter;
    } initialen[12] = {{800, "j"},  {1100, "f"}, {1350, "m"}, {1680, "a"}, {1990, "m"}, {2330, "j"},
                       {2620, "j"}, {2900, "a"}, {3200, "s"}, {3500, "o"}, {3800, "n"}, {4100, "d"}};
    for (const auto& initiaal : initialen)
        tekenen::printOp(pic, initiaal.x, 1700, QLatin1String(initiaal.letter));

    pic.setDrawWidth(1);
    pic.setDrawStyle(platform::InsideSolid);
    // Each line stands near month i's point at 700 + 300i.
    for (int i = 1; i <= 12; ++i)
        pic.line(970 + 304 * (i - 1), 1600, 970 + 304 * (i - 1), 280, paletteColor(0));

    o.uitlegtekst = {"Je moet aflezen bij" + maand + ", de" + str(m) + "e maand van het jaar.",
                     "Daar lees je het percentage af: " + getal(p) + " %.",
                     "Daarna moet je nog " + getal(p) + " % van" + str(bedden) + " nemen, dus je",
                     "moet berekenen: 0," + getal(p) + " x" + str(bedden) + " = " + getal(r) + " bedden."};

    if (variant == 1) {
        o.hulptekst1 = {"Kijk eerst naar de juiste maand en lees het", "goede percentage af..."};
        o.hulptekst2 = {"Zoek eerst de goede maand op en lees het juiste",
                        "percentage af. Gebruik dat percentage om het aantal", "bedden uit te rekenen."};
    } else {
        o.hulptekst1 = {"Zoek eerst de goede maand op en lees het juiste", "percentage af..."};
        o.hulptekst2 = {"Kijk eerst naar de juiste maand en lees het goede",
                        "percentage af. Gebruik dat om het aantal", "bedden te berekenen..."};
    }
}
