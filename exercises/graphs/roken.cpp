/*
 * Draws two back-to-back bar charts, one per year, with boys' bars growing left and girls' bars
 * growing right from a black middle band, and asks which of the four groups smoked the most (odd
 * variants) or the least. Each group has five age bars in units of 5 % of the whole group, so a
 * group's score is its bar total. The asked group is drawn first, with a total of at least 15
 * (most) or at most 15 (least). Every other group is then redrawn until its total is strictly
 * below or above that, so exactly one answer fits. Groups, bar colours and the four answers share
 * one order, which lets goedepositie be the group number.
 */
#include "exercises/graphs/graphs.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;
using tekst::str;

namespace {

struct Groep {
    int x;     // where the bars start, at the chart's zero axis
    int zijde; // -1 bars to the left (boys), +1 to the right (girls)
    int kleur;
};

// In order: boys and girls of the first year in the left chart, then those of the next year in the
// right chart; each x is an edge of a black band drawn in kader.
const Groep groepen[4] = {{1190, -1, 1}, {1340, 1, 14}, {3790, -1, 12}, {3940, 1, 5}};

// The two charts' axes, grid lines, zero axes and labels on a light grey ground.
void kader(platform::Picture& pic) {
    pic.setBackColor(paletteColor(7));
    pic.setDrawWidth(2);
    pic.line(200, 1500, 2400, 1500, paletteColor(0));
    pic.line(2800, 1500, 5000, 1500, paletteColor(0));
    pic.setDrawWidth(1);
    const QColor grijs = paletteColor(8), wit = paletteColor(15);
    for (int i = 0; i <= 2; ++i) {
        const int dx = 320 * i;
        pic.line(225 + dx, 1550, 225 + dx, 320, grijs);
        pic.line(1670 + dx, 1550, 1670 + dx, 320, grijs);
        pic.line(375 + dx, 1470, 375 + dx, 280, wit);
        pic.line(1490 + dx, 1470, 1490 + dx, 280, wit);
        pic.line(2830 + dx, 1550, 2830 + dx, 320, grijs);
        pic.line(4275 + dx, 1550, 4275 + dx, 320, grijs);
        pic.line(2990 + dx, 1470, 2990 + dx, 280, wit);
        pic.line(4110 + dx, 1470, 4110 + dx, 280, wit);
    }
    // These filled boxes are the black middle bands that the bars start from.
    pic.line(3815, 1490, 3935, 290, paletteColor(0), platform::Box::Filled);
    pic.line(1195, 1490, 1325, 290, paletteColor(0), platform::Box::Filled);
    pic.setForeColor(paletteColor(0));
    const struct {
        const char* tekst;
        int x, y;
    } labels[16] = {{"30", 140, 1600},      {"20", 450, 1600},  {"10", 760, 1600},  {"%", 1210, 1600},
                    {"10", 1540, 1600},     {"20", 1910, 1600}, {"30", 2230, 1600}, {"rokers", 1100, 1770},
                    {"rokers", 3660, 1770}, {"30", 2740, 1600}, {"20", 3060, 1600}, {"10", 3380, 1600},
                    {"%", 3820, 1600},      {"10", 4170, 1600}, {"20", 4490, 1600}, {"30", 4810, 1600}};
    for (const auto& label : labels)
        tekenen::printOp(pic, label.x, label.y, QLatin1String(label.tekst));
}

// Five bars of 1 to 5 units of 5 %, drawn until they total no more than 16 units.
int trekStaven(Oefening& o, std::array<int, 5>& v) {
    for (;;) {
        int totaal = 0;
        for (int& staaf : v) {
            staaf = o.trek(5, 1);
            totaal += staaf;
        }
        // Only a total of 16 or less is kept; otherwise the loop draws all five bars again.
        if (totaal <= 16) return totaal;
    }
}

} // namespace

void Z_roken_04_18_click(Oefening& o) {
    const int variant = o.variant(4);
    const bool meest = variant % 2 == 1;
    o.reseed();
    const QString woord = meest ? "MEEST" : "MINST";

    auto& pic = o.plaatje;
    kader(pic);
    const int jaar = o.trek(40, 1960);
    const struct {
        QString tekst;
        int x, kleur;
    } koppen[6] = {{"jongens  ", 200, 1}, {str(jaar), 1000, 0},     {"meisjes", 1700, 14},
                   {"jongens", 2800, 12}, {str(jaar + 1), 3600, 0}, {"meisjes", 4300, 5}};
    for (const auto& kop : koppen) {
        pic.setForeColor(paletteColor(kop.kleur));
        tekenen::printOp(pic, kop.x, 75, kop.tekst);
    }
    // Age labels run down from leeftijd at the top to leeftijd + 4 beside the bottom bar.
    const int leeftijd = o.trek(11, 14);
    pic.setForeColor(paletteColor(0));
    for (int j = 0; j <= 4; ++j)
        tekenen::printOp(pic, 2300, 360 + 220 * j, str(leeftijd + j) + " jr");

    // v[g][k]: bar k of group g, in units of 5 %; bar 1 is the oldest age.
    std::array<std::array<int, 5>, 4> v{};
    int gevraagd = 0, totaalGevraagd = 0;
    do {
        gevraagd = o.trek(4, 1);
        totaalGevraagd = trekStaven(o, v[static_cast<std::size_t>(gevraagd - 1)]);
    } while (meest ? totaalGevraagd < 15 : totaalGevraagd > 15);
    for (int g = 1; g <= 4; ++g) {
        if (g == gevraagd) continue;
        for (;;) {
            const int totaal = trekStaven(o, v[static_cast<std::size_t>(g - 1)]);
            // The strict comparison keeps any other group from tying with the asked one; with most
            // and an asked total of 16, each other group is redrawn until its total is 15 or less.
            if (meest ? totaal < totaalGevraagd : totaal > totaalGevraagd) break;
        }
    }
    o.goedepositie = static_cast<qint16>(gevraagd);

    for (int g = 0; g < 4; ++g) {
        const Groep& groep = groepen[g];
        for (int k = 1; k <= 5; ++k) {
            // Three units give a bar 480 twips long; bar k starts at y 1430 - 220 (k - 1) and
            // reaches 170 twips higher.
            const int lengte = 160 * v[static_cast<std::size_t>(g)][static_cast<std::size_t>(k - 1)];
            pic.line(groep.x, 1430 - 220 * (k - 1), groep.x + groep.zijde * lengte, 1260 - 220 * (k - 1),
                     paletteColor(groep.kleur), platform::Box::Filled);
        }
    }

    o.vraagtekst = {"Onderzoek naar het rookgedrag van vier",   "even grote groepen jongens of meisjes",
                    "had het resultaat dat je hiernaast ziet.", "Elke balk geeft weer hoeveel % van de",
                    "HELE groep rookte en een zekere leeftijd", "had. Welke groep rookte het " + woord + "?"};

    // Two digits with a leading zero, so 2003 gives "03".
    const auto jaartal = [](int j) { return QStringLiteral("%1").arg(j % 100, 2, 10, QLatin1Char('0')); };
    o.antwoord1 = "jongens '" + jaartal(jaar);
    o.antwoord2 = "meisjes '" + jaartal(jaar);
    o.antwoord3 = "jongens '" + jaartal(jaar + 1);
    o.antwoord4 = "meisjes '" + jaartal(jaar + 1);

    // The closing line turns units into percent: a total of 16 units reads as 80 %.
    o.uitlegtekst = {"Per groep jongens of meisjes zijn er vijf leeftijds-",
                     "categorie" + tekst::teken(235) + "n, dus zijn er vijf staven.",
                     "Iedere staaf geeft een bepaald percentage van de ",
                     "hele groep aan. Tel die vijf percentages op.",
                     QString("Dan is het ") + (meest ? "grootste" : "kleinste") + " percentage" +
                         str(5 * totaalGevraagd) + " %."};

    // The hints differ only in wording between most and least.
    if (meest) {
        o.hulptekst1 = {"Elke staaf geeft een  percentage", "van de hele groep aan."};
        o.hulptekst2 = {"Iedere staaf geeft een bepaald percentage",
                        "van de hele groep aan. Tel die percentages", "bij elkaar op..."};
    } else {
        o.hulptekst1 = {"Iedere staaf geeft een bepaald percentage", "van de hele groep aan."};
        o.hulptekst2 = {"Elke staaf geeft een bepaald percentage",
                        "van de hele groep aan. Tel die percentages", "bij elkaar op..."};
    }
}
