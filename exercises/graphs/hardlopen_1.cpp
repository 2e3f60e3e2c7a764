/*
 * Draws the distance-time graph of a 100-metre runner and asks in which second the greatest
 * distance was covered (odd variants) or the smallest (even ones). Two seconds a and b lie apart:
 * second a climbs 3 m and second b 12 m, while every other second climbs 7 or 8 m, and the line is
 * drawn second by second on the frame from kader. The right second c, the opposite extreme d and
 * two neighbours of c become the four ordinal choices, each with its own error text.
 */
#include "exercises/graphs/graphs.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <array>
#include <cstdlib>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// "1ste", "8ste", every other second ends in "de".
QString rangtelwoord(int n) {
    return getal(n) + (n == 1 || n == 8 ? "ste" : "de");
}

// Axes, a line every 10 metres and every second, the labels and the unit arrows.
void kader(platform::Picture& pic) {
    const QColor zwart = paletteColor(0), blauw = paletteColor(1);
    pic.setDrawWidth(2);
    pic.line(800, 100, 800, 1800, zwart);
    pic.line(800, 1800, 4600, 1800, zwart);
    pic.setDrawWidth(1);
    for (int i = 1; i <= 10; ++i) {
        // 160 units per 10 m gives the 16 units per metre that the climbs use.
        pic.line(770, 1780 - 160 * i, 4570, 1780 - 160 * i, blauw);
        pic.line(810, 1855 - 160 * i, 4570, 1855 - 160 * i, paletteColor(7));
    }
    pic.setForeColor(blauw);
    for (int i = 2; i <= 8; i += 2)
        tekenen::printOp(pic, 450, 1650 - 155 * i, str(10 * i));
    tekenen::printOp(pic, 420, 110, "100");
    for (int i = 1; i <= 17; ++i)
        pic.line(800 + 220 * i, 1790, 800 + 220 * i, 100, blauw);
    pic.setFontSize(7);
    const struct {
        int x;
        const char* tijd;
    } tijden[9] = {{600, "0"},   {1200, "2"},  {1640, "4"},  {2070, "6"}, {2520, "8"},
                   {2900, "10"}, {3340, "12"}, {3780, "14"}, {4220, "16"}};
    for (const auto& t : tijden)
        tekenen::printOp(pic, t.x, 1800, QLatin1String(t.tijd));
    pic.line(250, 400, 250, 800, blauw);
    pic.line(250, 400, 150, 550, blauw);
    pic.line(250, 400, 350, 550, blauw);
    tekenen::printOp(pic, 200, 200, "m");
    pic.line(4600, 1900, 4950, 1900, blauw);
    pic.line(4950, 1900, 4850, 1800, blauw);
    pic.line(4950, 1900, 4850, 2000, blauw);
    tekenen::printOp(pic, 5000, 1800, "s");
}

} // namespace

void L_hardlopen_1_04_18_click(Oefening& o) {
    const int variant = o.variant(4);
    const bool grootste = variant % 2 == 1;
    o.reseed();
    auto& pic = o.plaatje;
    kader(pic);

    // The slow and the fast second lie at least 5 seconds apart.
    int a = 0, b = 0;
    // The gap of at least 5 also keeps d outside c - 2 to c + 2, so the neighbour choices below
    // never repeat it.
    do {
        o.reseed();
        a = o.trek(9, 4);
        b = o.trek(10, 3);
    } while (std::abs(a - b) <= 4);
    // Climbs in graph units, 16 to the metre: 3 m in the slow second, 12 m in the fast one.
    std::array<int, 18> klim{};
    klim[static_cast<std::size_t>(a)] = 48;
    klim[static_cast<std::size_t>(b)] = 192;
    const int c = grootste ? b : a;
    const int d = grootste ? a : b;
    for (int k = 1; k <= 17; ++k)
        if (k != a && k != b) klim[static_cast<std::size_t>(k)] = o.rnd() < 0.5f ? 112 : 128;

    // The line stops once the runner has passed about 100 metres.
    pic.setDrawWidth(1);
    int h = 1800;
    // Segment i runs from second i to i + 1 using klim[i + 1], so klim[k] is the climb in the k-th
    // second, the one ending at k seconds.
    for (int i = 0; i <= 16; ++i) {
        const int stijging = klim[static_cast<std::size_t>(i + 1)];
        // h counts down from the 0 m axis at 1800; every climb is positive, so once h drops below
        // 200 all later segments are skipped too.
        if (h >= 200) pic.line(800 + 220 * i, h, 1020 + 220 * i, h - stijging, paletteColor(13));
        h -= stijging;
    }

    if (grootste) {
        o.vraagtekst = {"Je ziet een lijngrafiek van een", "wedstrijdloper die 100 meter gelopen",
                        "heeft. Daarin zie je hoeveel meter hij", "op een bepaald moment afgelegd heeft."};
        o.vraagtekst[6] = "In welke seconde legt de wedstrijd-";
        o.vraagtekst[7] = "loper de GROOTSTE afstand af?";
    } else {
        o.vraagtekst = {"In de lijngrafiek zie je hoeveel", "meter een wedstrijdloopster na een",
                        "zeker aantal seconden gelopen heeft."};
        o.vraagtekst[5] = "In welke seconde legt zij het";
        o.vraagtekst[6] = "KLEINSTE aantal meters af?";
    }

    o.reseed();
    int e1 = 0, e2 = 0;
    // Adds two choices next to c: c - 1 and c + 1, c - 1 and c - 2, or c + 1 and c + 2.
    switch (o.trek(3, 1)) {
    case 1:
        e1 = c - 1;
        e2 = c + 1;
        break;
    case 2:
        e1 = c - 1;
        e2 = c - 2;
        break;
    default:
        e1 = c + 1;
        e2 = c + 2;
        break;
    }
    // antwoord1 is the right second and antwoord2 the opposite extreme; fouttekst2 to 4 answer
    // choices 2 to 4.
    o.antwoord1 = rangtelwoord(c);
    o.antwoord2 = rangtelwoord(d);
    o.antwoord3 = rangtelwoord(e1);
    o.antwoord4 = rangtelwoord(e2);

    if (grootste) {
        o.uitlegtekst = {"De atleet gaat niet altijd even snel.", "Als je goed kijkt zie je dat hij tussen",
                         getal(c - 1) + " en" + str(c) + " seconden de grootste",
                         "afstand in 1 seconde aflegt (ruim 11 meter).",
                         "Het goede antwoord is dus de " + o.antwoord1 + " seconde."};
        o.fouttekst2 = {"Je hebt niet naar de grootste, maar naar de", "kleinste afstand gekeken..."};
    } else {
        // The flattest second climbs 3 metres.
        o.uitlegtekst = {"Als je goed kijkt, zie je dat de atlete niet altijd",
                         "even snel gaat. Tussen" + str(c - 1) + " en" + str(c) + " seconden",
                         "legt ze maar ongeveer 3 meter af. De grafiek",
                         "is daar het minst steil. In de " + o.antwoord1 + " seconde",
                         "legt ze het kleinste aantal meters in een seconde af."};
        o.fouttekst2 = {"Je hebt niet naar de kleinste, maar naar de", "grootste afstand gekeken..."};
    }
    o.fouttekst2[3] = "Kies een ander antwoord!";
    o.fouttekst3 = {"Je hebt niet goed afgelezen. Kijk nog eens goed",
                    "in de grafiek. Kies daarna een ander antwoord..."};
    o.fouttekst4 = {"Je zit trouwens wel in de buurt van het juiste", "antwoord."};
}
