#include "exercises/estimating/estimating.h"

#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <algorithm>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// A size in metres written just below or just above a whole number w: " 4,93" or " 5,04".
struct Maat {
    int heel = 0;       // w, the size rounded
    bool onder = false; // written just below w
    int verkeerd = 0;   // rounded the wrong way
    QString tekst;
};

Maat trekMaat(Oefening& o, int heel) {
    Maat m;
    m.heel = heel;
    m.onder = o.rnd() < 0.5f;
    const int cijfer = m.onder ? o.trek(10, 0) : o.trek(9, 1);
    m.tekst = " " + tekst::vasteDecimalen(m.onder ? 100 * heel - 10 + cijfer : 100 * heel + cijfer, 2);
    m.verkeerd = m.onder ? heel - 1 : heel + 1;
    return m;
}

QString oppervlakte(int m2) {
    return getal(m2) + " m" + tekst::teken(178);
}

} // namespace

void L_betegelen_10_12_click(Oefening& o) {
    o.variant(6);

    o.reseed();
    int rood = o.trek(180, 30);
    int groen = o.trek(180, 30);
    int blauw = o.trek(180, 30);

    // The tiles used to be laid one by one with a pause before each; the floor is shown
    // finished. A column's tiles share their colour and their grey edges cover every seam, so
    // one filled box per column under the edges paints the same pixels as a box per tile.
    auto& pic = o.plaatje;
    pic.setFillStyle(platform::FillTransparent);
    for (int x = 0; x <= 5500; x += 280) {
        pic.setDrawWidth(1);
        pic.line(x, 0, x + 280, 2080, platform::rgb(rood, groen, blauw), platform::Box::Filled);
        pic.setDrawWidth(2);
        for (int y = 0; y <= 2000; y += 260)
            pic.lineStep(x, y, 280, 260, paletteColor(8), platform::Box::Outline);
        pic.setDrawWidth(1);
        rood = std::min(rood + 20, 250);
        groen = std::min(groen + 10, 250);
        blauw = std::min(blauw + 10, 250);
    }

    Maat breedte, lengte;
    for (;;) {
        o.reseed();
        breedte = trekMaat(o, o.trek(7, 2));
        lengte = trekMaat(o, breedte.heel + 1 + o.trek(7, 0));
        const int a = breedte.heel, b = lengte.heel;
        o.antwoord1 = oppervlakte(a * b);
        o.antwoord2 = o.rnd() < 0.5f ? oppervlakte(breedte.verkeerd * b) : oppervlakte(a * lengte.verkeerd);
        o.antwoord3 = oppervlakte(2 * a + 2 * b);
        o.antwoord4 = oppervlakte(breedte.verkeerd * lengte.verkeerd);
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst = {"Een tegelzetter moet in een",
                    "woning een vloer betegelen.",
                    "De vloer is" + breedte.tekst + " m breed",
                    "en" + lengte.tekst + " m lang.",
                    "Hoeveel m" + tekst::teken(178) + " heeft hij",
                    "ongeveer nodig?"};

    o.uitlegtekst = {"Je moet de lengte en de breedte eerst goed",
                     "afronden: de breedte is ongeveer" + str(breedte.heel) + " m en",
                     "de lengte is dan ongeveer" + str(lengte.heel) + " m.",
                     "De oppervlakte is lengte maal breedte, dus de",
                     "oppervlakte is ongeveer" + str(lengte.heel) + " x" + str(breedte.heel) + " = " +
                         o.antwoord1 + "."};

    if (o.niveau % 2 == 1) {
        o.hulptekst1[1] = "Rond eerst de lengte en de breedte af.";
        o.hulptekst2 = {"Eerst moet je de lengte en de breedte afronden,",
                        "daarna de lengte en de breedte met elkaar", "vermenigvuldigen."};
    } else {
        o.hulptekst1[1] = "Eerst moet je de lengte en de breedte afronden.";
        o.hulptekst2 = {"Als je de lengte en de breedte afgerond hebt,",
                        "moet je ze met elkaar vermenigvuldigen."};
    }
}
