#include "exercises/measures/measures.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <array>
#include <vector>

using tekst::getal;
using tekst::str;

namespace {

// Centimetres as metres with two decimals: 1230 gives "12,30".
QString meters(int cm) {
    return tekst::vasteDecimalen(cm, 2);
}

// How many strips of the wall's height one roll gives, cut (not rounded) after two decimals
// and followed by "...": " 4,34...", and " 4..." when it is whole.
QString baantjes(int rol, int hoogte) {
    if (rol % hoogte == 0) return str(rol / hoogte) + "...";
    return ' ' + tekst::afgekapt(rol, hoogte, 2);
}

} // namespace

void M_behangen_07_09_click(Oefening& o) {
    const int variant = o.variant(3);

    int lengte = 0, hoogte = 0, rol = 0, k = 0, r = 0, p = 0;
    for (;;) {
        o.reseed();
        lengte = o.trek(200, 0) * 10 + 1010;
        // A wall of whole half metres would take a whole number of rolls.
        if (lengte % 100 == 0 || lengte % 100 == 50) continue;
        o.reseed();
        hoogte = o.trek(5, 0) * 20 + 230;
        o.reseed(); // the width of a roll is always 50 cm
        o.reseed();
        rol = o.rnd() <= 0.5f ? 1000 : 2000;
        k = rol / hoogte;
        r = lengte / (k * 50) + 1;
        o.reseed();
        p = o.trek(4, 1);
        o.goedepositie = static_cast<qint16>(p);
        if (r + 1 - p >= 1) break;
    }

    auto& pic = o.plaatje;
    o.reseed();
    const int c1 = o.trek(200, 50), c2 = o.trek(200, 50), c3 = o.trek(200, 50);
    const QColor baan = platform::rgb(c1, c2, c3);
    for (int i = 0; i <= 10; ++i)
        pic.lineStep(501 * i, 0, 450, 3000, baan, platform::Box::Filled);
    // A thousand dots in the colours of the variant, drawn as one item; the last dot's colour
    // stays the foreground colour, as for dots drawn one by one.
    static const std::array<QColor, 16> palet = [] {
        std::array<QColor, 16> p;
        for (int i = 0; i < 16; ++i)
            p[std::size_t(i)] = platform::paletteColor(i);
        return p;
    }();
    std::vector<platform::Spot> stippen;
    stippen.reserve(1000);
    for (int i = 1; i <= 1000; ++i) {
        const int kleur = variant == 1 ? o.trek(7, 1) : variant == 2 ? 0 : o.trek(8, 8);
        const double x = 6000 * double(o.rnd());
        const double y = 2000 * double(o.rnd());
        stippen.push_back({{x, y}, palet[std::size_t(kleur)]});
    }
    pic.setForeColor(stippen.back().color);
    pic.points(std::move(stippen));

    o.vraagtekst = {"Een muur moet behangen worden.",
                    "De lengte van de muur is " + meters(lengte) + " m.",
                    "De hoogte van de muur",
                    "is " + meters(hoogte) + " m.",
                    "De rollen behang zijn " + getal(rol / 100) + " m",
                    "lang en 50 cm breed.",
                    "Hoeveel hele rollen behang zijn er nodig?"};
    const QString breedte = " " + tekst::decimaal(5 * k, 1); // the wall one roll covers, in m
    o.uitlegtekst = {"Deel eerst de lengte van een rol door de hoogte van de",
                     "muur, uitkomst:" + baantjes(rol, hoogte) + " baantjes doe je met een rol.",
                     "Met een rol doe je" + str(k) + " HELE baantjes en dus" + str(k) +
                         " x 0,50 =" + breedte + " m",
                     "muur. Tot slot deel je de lengte van de muren door die" + breedte + " m,",
                     "uitkomst: " + getal(r) + " HELE rollen zijn nodig."};
    if (variant == 1) {
        o.hulptekst1 = {"Reken eerst uit hoeveel HELE baantjes je met een rol", "doet..."};
        o.hulptekst2 = {"Bereken eerst hoeveel HELE baantjes je met een rol",
                        "kunt doen. Reken dan uit hoeveel meter muur je daarmee kunt",
                        "doen. Deel ten slotte de lengte van de muur door dat",
                        "aantal meter en bedenk dat je alleen HELE rollen koopt."};
    } else {
        o.hulptekst1 = {"Bereken eerst hoeveel HELE baantjes je met een rol doet."};
        o.hulptekst2 = {"Reken eerst uit hoeveel HELE baantjes je met een rol",
                        "kunt doen. Reken dan uit hoeveel meter muur je daarmee doet.",
                        "doen. Deel ten slotte de lengte van de muur door dat",
                        "aantal meter. Bedenk dat je alleen HELE rollen koopt."};
    }

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = getal(r + i - p);
}
