#include "exercises/graphs/graphs.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <array>
#include <cmath>

using platform::paletteColor;
using tekst::getal;

namespace {

// Sizes of the four sectors in twelfths, by variant.
const int twaalfden[4][4] = {{6, 3, 2, 1}, {5, 4, 1, 2}, {1, 6, 2, 3}, {4, 1, 2, 5}};
const int sectorkleuren[4] = {9, 12, 13, 14};
const char* const kleurwoorden[4] = {" blauwe", " rode", " paarse", " gele"};

// The four sectors filled, the twelfths dotted across them, the borders and the rim in black.
void taart(platform::Picture& pic, const int* d, double pi) {
    const double x = 1500, y = 1000, straal = 800;
    pic.setBackColor(paletteColor(8));
    pic.setDrawWidth(1);
    pic.setDrawStyle(platform::Solid);
    const double hoek1 = d[0] * pi / 6, hoek2 = (d[0] + d[1]) * pi / 6, hoek3 = (d[0] + d[1] + d[2]) * pi / 6;
    // Each sector is one pie filled in its colour and edged by a one-pixel pen: it looks as arcs
    // of every radius from 20 to 800 side by side would, in four items instead of three
    // thousand. Sector 2 leaves a gap of 0.03 after the first border. A negative angle asks for
    // the radius line, so the start at 0 is given as a hair below it.
    const struct {
        double van, tot;
        int kleur;
    } sectoren[4] = {{1e-9, hoek1, 9}, {hoek1 + 0.03, hoek2, 12}, {hoek2, hoek3, 13}, {hoek3, 6.28, 14}};
    pic.setFillStyle(platform::FillSolid);
    for (const auto& sector : sectoren) {
        pic.setFillColor(paletteColor(sector.kleur));
        pic.arc(x, y, straal, paletteColor(sector.kleur), -sector.van, -sector.tot);
    }
    // The rim is an outline, whatever fill an earlier drawing left.
    pic.setFillStyle(platform::FillTransparent);
    pic.setDrawStyle(platform::Dot);
    for (int t = 1; t <= 12; ++t) {
        const double a = t * pi / 6;
        pic.line(x, y, x + straal * std::cos(a), y - straal * std::sin(a), paletteColor(8));
    }
    pic.setDrawWidth(2);
    pic.setDrawStyle(platform::Solid);
    const QColor zwart = paletteColor(0);
    pic.line(x, y, 2300, 1000, zwart);
    for (double a : {hoek1, hoek2, hoek3})
        pic.line(x, y, x + straal * std::cos(a), y - straal * std::sin(a), zwart);
    pic.circle(x, y, straal, zwart);
}

} // namespace

void L_vakanties_04_18_click(Oefening& o) {
    const int variant = o.variant(4);
    const int* d = twaalfden[variant - 1];
    const double pi = 4 * std::atan(1.0);
    auto& pic = o.plaatje;
    taart(pic, d, pi);

    o.reseed();
    const int s = o.trek(4, 1);
    const int k = d[s - 1];
    const QString kleurwoord = QLatin1String(kleurwoorden[s - 1]).mid(1);

    o.reseed();
    const int q = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(q);
    // The asked country takes the asked sector's colour, the others the rest in palette order.
    std::array<int, 4> landkleur{};
    for (int land = 1, volgende = 0; land <= 4; ++land) {
        if (land == q) {
            landkleur[static_cast<std::size_t>(land - 1)] = sectorkleuren[s - 1];
            continue;
        }
        if (volgende == s - 1) ++volgende;
        landkleur[static_cast<std::size_t>(land - 1)] = sectorkleuren[volgende++];
    }

    // One twelfth of the pie must be a whole number of people.
    int m = 0;
    do {
        o.reseed();
        m = 100 + 10 * o.trek(50, 0);
    } while (m % k != 0);
    const int totaal = 12 * m / k;
    const int twaalfde = m / k;

    const QString landen[4] = {"Spanje", "Duitsland", "Frankrijk", "Itali" + tekst::teken(235)};
    pic.line(3000, 250, 5000, 1750, paletteColor(7), platform::Box::Filled);
    for (int land = 0; land < 4; ++land) {
        pic.setForeColor(paletteColor(landkleur[static_cast<std::size_t>(land)]));
        tekenen::printOp(pic, 3200, 400 + 300 * land, landen[land]);
    }

    const QString t = tekst::puntVoorLaatsteDrie(totaal);
    o.vraagtekst = {"Van " + t + " mensen is onderzocht",
                    "naar welk land zij vorig jaar gingen",
                    "om hun vakantie door te brengen.",
                    "Dat bleken vier landen te zijn, waarvan er",
                    tekst::een() + " door " + getal(m) + " mensen bezocht werd.",
                    "Kijk naar het sectordiagram.",
                    "Over welk land gaat het?"};

    const QString eerste[3] = {"1/12 deel van het totale aantal is " + t + " : 12 = " + getal(twaalfde) + ".",
                               "Elk 1/12 deel van het diagram is dus " + getal(twaalfde) + " mensen.",
                               "Het bedoelde land trok " + getal(m) + " mensen."};
    if (k == 6) {
        o.uitlegtekst = {"Deze som is niet zo moeilijk, want je ziet",
                         "meteen dat het aantal mensen dat naar het",
                         "genoemde land gaat, de helft is van het totale", "aantal mensen.",
                         "Bij dat land afdeling hoort de " + kleurwoord + " sector."};
    } else if (k == 1) {
        o.uitlegtekst = {eerste[0], eerste[1], eerste[2],
                         "De " + kleurwoord + " sector stelt dus " + getal(m) + " mensen voor."};
    } else {
        o.uitlegtekst = {eerste[0], eerste[1], eerste[2],
                         getal(m) + " is " + getal(k) + " keer zo veel als " + getal(twaalfde) +
                             ", dus dat land",
                         "trok " + getal(k) + " keer zo'n 1/12 deel."};
    }

    if (variant % 2 == 1) {
        o.hulptekst1 = {"Bereken eerst hoeveel mensen bij het 1/12 deel van", "het sectordiagram horen..."};
        o.hulptekst2 = {"Reken eerst uit hoeveel mensen bij het 1/12 deel van",
                        "het sectordiagram horen. Vergelijk dat aantal vervolgens",
                        "met het aantal mensen dat naar dat bedoelde land ging."};
    } else {
        o.hulptekst1 = {"Reken eerst uit hoeveel mensen bij het 1/12 deel van", "het sectordiagram horen."};
        o.hulptekst2 = {"Bereken eerst hoeveel mensen bij het 1/12 deel van",
                        "het sectordiagram horen. Vergelijk dat aantal dan",
                        "met het aantal mensen dat naar het bedoelde land ging."};
    }

    for (int land = 1; land <= 4; ++land)
        o.antwoord(land) = landen[land - 1];
}
