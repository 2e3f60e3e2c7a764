/*
 * Builds a travel-time exercise: a half-round speedometer is drawn with its needle at speed v, a
 * distance d is given, and the answer is the whole number of hours d/v. Four consecutive hour
 * counts are offered with the right one at position p, which is also stored in o.goedepositie. The
 * variant only picks the hint wording.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using tekst::str;

namespace {

struct Label {
    const char* tekst;
    double x, y;
};

const Label schaal[11] = {{"0", 1000, 1600},  {"20", 1020, 1100},  {"40", 1200, 700},  {"60", 1540, 300},
                          {"80", 1960, 80},   {"100", 2450, 0},    {"120", 2970, 80},  {"140", 3360, 280},
                          {"160", 3750, 700}, {"180", 3960, 1100}, {"200", 4040, 1600}};

// The needle is bent a little at high speeds so it points at the painted ticks.
double correctie(int v) {
    switch (v) {
    case 80:
        return 0.004;
    case 120:
        return -0.01;
    case 130:
        return -0.02;
    case 140:
        return -0.03;
    case 150:
        return -0.04;
    default:
        return 0;
    }
}

// A half-round dial from 0 to 200 km per hour, centred at (2600, 1700).
void teller(platform::Picture& pic, double pi) {
    const QColor rood = paletteColor(12);
    for (int i = 0; i <= 20; ++i) {
        const double theta = pi * i / 20;
        // Every other tick, one for each 20 km/h, is twice as long; each tick starts on the rim
        // and points toward the centre.
        const double t = i % 2 == 0 ? 200 : 100;
        pic.lineStep(2600 - 1400 * std::cos(theta), 1700 - 1500 * std::sin(theta), t * std::cos(theta),
                     t * std::sin(theta), rood);
    }
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(8.25);
    for (const Label& label : schaal)
        tekenen::printOp(pic, label.x, label.y, QLatin1String(label.tekst));
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(9);
    tekenen::printOp(pic, 2300, 1100, QStringLiteral("km/uur"));
}

} // namespace

void L_vakantie_07_09_click(Oefening& o) {
    const int variant = o.variant(2);
    // pi from atan, shared by the dial and the needle angle.
    const double pi = 4 * std::atan(1.0);
    auto& pic = o.plaatje;
    teller(pic, pi);

    int v = 0, d = 0, q = 0, p = 0;
    for (;;) {
        o.reseed();
        // Speeds are multiples of 10 starting at 80.
        v = o.trek(8, 0) * 10 + 80;
        d = o.trek(1000, 400);
        // A whole number of hours asks nothing to round.
        if (d % v == 0) continue;
        o.reseed();
        p = o.trek(4, 1);
        o.goedepositie = static_cast<qint16>(p);
        q = d / v;
        // The smallest choice q+1-p must not be negative; e.g. d=650, v=120 and p=3 give q=5 and
        // the choices 3, 4, 5, 6 uur.
        if (q + 1 - p >= 0) break;
    }

    pic.setForeColor(paletteColor(0));
    // Speed 0 lies on the left, 100 straight up and 200 on the right, as with the ticks; v=100
    // gives phi = pi/2, so the needle points up at the 100 label.
    const double phi = pi * v / 200 + correctie(v);
    // The step is negated so that the needle runs from the centre out to the rim at radius 1500.
    pic.lineStep(2600, 1700, -1500 * std::cos(phi), -1500 * std::sin(phi), pic.foreColor());

    const QString afstand = tekst::puntVoorLaatsteDrie(d);
    o.vraagtekst = {"Een gezin gaat op vakantie.",
                    "Ze moeten een afstand afleggen",
                    "van " + afstand + " km.",
                    "Hiernaast zie je de snelheidsmeter",
                    "van hun auto.",
                    "Hoeveel uur moeten zij minstens",
                    "rijden?"};
    // Position p gets q+p-p = q, matching o.goedepositie.
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = str(q + k - p) + " uur";
    o.uitlegtekst = {"Eerst moet je de snelheid goed aflezen:" + str(v) + " km per uur.",
                     "Kijk nu hoe vaak die" + str(v) + " in " + afstand + " gaat.",
                     "Dat gaat" + str(q) + " hele keren, want" + str(q) + " x" + str(v) + " = " +
                         tekst::puntVoorLaatsteDrie(q * v) + ".",
                     "Het gezin moet dus op z'n minst" + str(q) + " uur reizen."};
    if (variant == 1) {
        o.hulptekst1 = {"Eerst moet je de snelheid goed aflezen..."};
        o.hulptekst2 = {"Kijk hoeveel hele keren de afstand in de",
                        "snelheid gaat. Die snelheid moet je natuurlijk", "wel eerst goed aflezen."};
    } else {
        o.hulptekst1 = {"Begin maar eens met de snelheid goed af te", "lezen."};
        o.hulptekst2 = {"Nadat je de snelheid goed afgelezen hebt, moet je",
                        "kijken hoe vaak de snelheid in de afstand gaat."};
    }
}
