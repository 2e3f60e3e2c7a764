/*
 * Draws the distance graphs of four 800-metre runners and asks which one holds a given place after
 * t seconds. Each runner climbs in 20 steps of 5 seconds, each step made of a fixed base for its
 * quarter of the race plus a random extra, so the four runners pace differently. A step n is
 * drawn, the distances up to it are summed and sorted, and draws repeat until the asked place is
 * at least 50 units clear of its neighbours. That runner's index becomes the right position, and
 * the colour names in lopers order are the answers.
 */
#include "exercises/graphs/graphs.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <algorithm>
#include <array>
#include <functional>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// One runner: a colour name for the answers, a palette index for its line, and its base climbs.
struct Loper {
    const char* kleurnaam;
    int kleur;
    std::array<int, 4> basis; // the climb of steps 1-5, 6-10, 11-15 and 16-20 before the draw
};

// The bases make purple start slow and finish fast, red start fast and fade, blue peak in the
// third quarter and green ease off in the second half.
const Loper lopers[4] = {{"paars", 13, {40, 40, 90, 90}},
                         {"rood", 12, {100, 40, 20, 20}},
                         {"blauw", 9, {30, 80, 90, 60}},
                         {"groen", 2, {60, 60, 30, 20}}};

// Axes, a line every 5 seconds and every 200 metres, the labels and the unit arrows.
void kader(platform::Picture& pic) {
    const QColor zwart = paletteColor(0), blauw = paletteColor(1);
    pic.setDrawWidth(2);
    pic.setForeColor(zwart);
    pic.line(800, 1700, 800, 200, zwart);
    pic.line(800, 1700, 4800, 1700, zwart);
    pic.setDrawWidth(1);
    for (int i = 0; i <= 9; ++i) {
        // Blue and grey vertical lines alternate 200 units apart, 5 seconds each, matching the
        // 200-unit width of a graph step.
        pic.line(1200 + 400 * i, 1710, 1200 + 400 * i, 210, blauw);
        pic.line(1000 + 400 * i, 1680, 1000 + 400 * i, 180, paletteColor(7));
    }
    const struct {
        int x;
        const char* tijd;
    } tijden[10] = {{600, "0"},   {1150, "10"}, {1580, "20"}, {1960, "30"}, {2360, "40"},
                    {2720, "50"}, {3110, "60"}, {3500, "70"}, {3910, "80"}, {4320, "90"}};
    for (const auto& t : tijden)
        tekenen::printOp(pic, t.x, 1800, QLatin1String(t.tijd));
    for (int i = 0; i <= 4; ++i)
        tekenen::printOp(pic, 360, 1600 - 350 * i, str(200 * i));
    for (int i = 0; i <= 3; ++i)
        pic.line(820, 1350 - 350 * i, 4820, 1350 - 350 * i, blauw);
    pic.line(180, 550, 180, 950, blauw);
    pic.line(180, 550, 130, 650, blauw);
    pic.line(180, 550, 230, 650, blauw);
    tekenen::printOp(pic, 120, 300, "m");
    tekenen::printOp(pic, 4800, 1800, "> s");
    pic.line(4600, 1900, 4840, 1900, blauw);
}

} // namespace

void L_hardlopen_2_04_18_click(Oefening& o) {
    const int variant = o.variant(4);
    o.reseed();
    auto& pic = o.plaatje;
    kader(pic);

    // klim[r][k]: runner r's climb in step k (1 to 20), in graph units of 1.75 per metre.
    std::array<std::array<int, 21>, 4> klim{};
    std::array<int, 4> afstand{};
    int n = 0, plaats = 0;
    for (;;) {
        for (int groep = 0; groep < 4; ++groep)
            for (int k = 5 * groep + 1; k <= 5 * groep + 5; ++k) {
                o.reseed();
                // Every runner gets its quarter's base plus its own trek(20, 0) extra for this
                // step.
                for (std::size_t r = 0; r < 4; ++r)
                    klim[r][static_cast<std::size_t>(k)] =
                        lopers[r].basis[static_cast<std::size_t>(groep)] + o.trek(20, 0);
            }
        o.reseed();
        // n is the step asked about, and the question time is t = 5n seconds.
        n = o.trek(17, 3);
        for (std::size_t r = 0; r < 4; ++r) {
            afstand[r] = 0;
            for (int k = 1; k <= n; ++k)
                afstand[r] += klim[r][static_cast<std::size_t>(k)];
        }
        std::array<int, 4> volgorde = afstand;
        // Sorted high to low, so volgorde[0] is the leader and volgorde[3] the last.
        std::sort(volgorde.begin(), volgorde.end(), std::greater<>());
        // The runner asked must lie clearly apart from the places next to it.
        const auto los = [&](int i) {
            return volgorde[static_cast<std::size_t>(i)] - volgorde[static_cast<std::size_t>(i + 1)] >= 50;
        };
        // Place 1 needs only the gap to place 2, place 4 only the gap to place 3, and the middle
        // places need both; variant 2 checks los(0) and los(1). 50 units is about 29 m.
        const bool duidelijk = (variant == 1 || los(variant - 2)) && (variant == 4 || los(variant - 1));
        if (!duidelijk) continue;
        const int gevraagd = volgorde[static_cast<std::size_t>(variant - 1)];
        // The gaps rule out a tie with the asked distance, so find returns exactly that runner;
        // plaats is 1-based to match the answers.
        plaats = static_cast<int>(std::find(afstand.begin(), afstand.end(), gevraagd) - afstand.begin()) + 1;
        break;
    }
    // The answers list the runners in lopers order, so the runner's index is also the right
    // position.
    o.goedepositie = static_cast<qint16>(plaats);
    const QString kleur = QLatin1String(lopers[plaats - 1].kleurnaam);

    pic.setDrawWidth(1);
    for (std::size_t r = 0; r < 4; ++r) {
        // Each runner's line starts at the 0 m axis and rises by its climbs over 20 steps of 200
        // units.
        int h = 1700;
        for (int i = 0; i <= 19; ++i) {
            const int stijging = klim[r][static_cast<std::size_t>(i + 1)];
            pic.line(800 + 200 * i, h, 1000 + 200 * i, h - stijging, paletteColor(lopers[r].kleur));
            h -= stijging;
        }
    }

    const int t = 5 * n;
    static const char* const plaatsen[4] = {"eerste", "tweede", "derde", "vierde"};
    o.vraagtekst = {"Bij een atletiekwedstrijd komen vier",
                    "lopers tegen elkaar uit op de 800 meter.",
                    "In de grafiek zie je hoeveel meter ze",
                    "afgelegd hebben.",
                    "Welke van de vier ligt na" + str(t) + " seconden",
                    QStringLiteral("op de %1 plaats?").arg(QLatin1String(plaatsen[variant - 1]))};

    const QString een = tekst::een();
    switch (variant) {
    case 1:
        o.uitlegtekst = {"De atleet die op de eerste plaats ligt, heeft",
                         "op dat moment (" + getal(t) + " s) de grootste", "afstand afgelegd.",
                         "Zoek dus bij" + str(t) + " s de hoogste grafiek.",
                         "Het juiste antwoord is dus:  " + kleur + "."};
        break;
    case 2:
        o.uitlegtekst = {"De atleet die op de tweede plaats ligt heeft",
                         "de op " + een + " na grootste afstand", "afgelegd.",
                         "Zoek dus bij" + str(t) + " s de op " + een + " na hoogste",
                         "grafiek. Het juiste antwoord is dus:  " + kleur + "."};
        break;
    case 3:
        o.uitlegtekst = {"Eerst zoek je het gegeven tijdstip op (" + getal(t) + " s). Dan",
                         "ga je omhoog, tot je de eerste grafiek tegenkomt. Deze",
                         "hoort bij de atleet die op de vierde plaats ligt.",
                         "Als je nog iets verder omhoog gaat, kom je bij de grafiek",
                         "van de atleet die op de derde plaats ligt."};
        break;
    default:
        o.uitlegtekst = {"Je moet op de horizontale as kijken bij" + str(t) + " seconden.",
                         "Dan ga je omhoog, tot je bij de eerste grafiek komt.",
                         "Die hoort bij de atleet die de kleinste afstand",
                         "afgelegd heeft. Die atleet ligt dus op", "dat moment op de vierde plaats."};
        break;
    }

    if (variant % 2 == 1) {
        o.hulptekst1 = {"Kijk eerst waar het bedoelde tijdstip ligt en ga", "daar omhoog..."};
        o.hulptekst2 = {"Zoek het bedoelde tijdstip ligt en ga daar",
                        "omhoog. De grafiek die je als eerste tegenkomt", "is die van de langzaamste loper."};
    } else {
        o.hulptekst1 = {"Zoek eerst het bedoelde tijdstip op en ga", "daar omhoog..."};
        o.hulptekst2 = {"Kijk naar het bedoelde tijdstip ligt en ga",
                        "daar omhoog. Dan kom je als eerste de grafiek tegen", "van de langzaamste loper."};
    }

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = QLatin1String(lopers[i - 1].kleurnaam);
}
