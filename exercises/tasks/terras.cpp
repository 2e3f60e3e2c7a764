#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;
using tekst::teken;

void Z_terras_00_13_click(Oefening& o) {
    const int variant = o.variant(2);
    int r = 0, p = 0, oppervlakte = 0, totaal = 0, g = 0, s = 0;
    for (;;) {
        o.reseed();
        r = 10 * o.trek(21, 0) + 150;
        p = 10 * o.trek(3, 0) + (variant == 1 ? 10 : 40);
        // 3,14 x r x r in ten-thousandths of a m2 (r in cm), rounded half up to hundredths.
        oppervlakte = (314 * r * r / 100 + 50) / 100;
        const int honderdsten = oppervlakte * p;
        if (honderdsten > 94900) continue;
        // The total has whole tenths of a euro: a fraction of .5 or more rounds up.
        totaal = honderdsten / 100 + (honderdsten % 100 >= 50 ? 1 : 0);
        o.reseed();
        g = o.trek(4, 1);
        s = 10 * o.trek(5, 0) + 10;
        // The smallest amount stands first; no amount may be 0 or less.
        if (totaal + s * (1 - g) > 0) break;
    }
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = tekst::euroPrijs(100 * (totaal + s * (k - g)));
    o.goedepositie = static_cast<qint16>(g);
    const int d = 2 * r;
    const QString kwadraat = teken(178);

    o.vraagtekst = {"In een tuin wordt een cirkelvormig",
                    "terras aangelegd. De aanleg kost",
                    tekst::euros(p) + " per m" + kwadraat + ".",
                    variant == 1 ? "De straal van dit terras is" + str(r) + " cm."
                                 : "De diameter van dit terras is" + str(d) + " cm.",
                    " ",
                    "Hoeveel kost de aanleg van het",
                    "terras (ongeveer)?"};

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("terras.bmp"));
    pic.setDrawWidth(5);
    // Rings ten twips apart under a wide pen fill the terrace.
    const QColor rood = paletteColor(4), geel = paletteColor(14);
    for (int i = 1; i <= r + 600; i += 10)
        pic.circle(2700, 920, i, rood);
    pic.setCurrent(2700, 900);
    pic.setForeColor(geel);
    pic.setFontSize(9);
    pic.print(str(r) + " cm");
    pic.setDrawWidth(1);
    pic.setDrawStyle(platform::Dot);
    pic.lineStep(2700, 900, 0, r + 600, geel);
    pic.lineStep(2700, r + 1500, -100, -100, geel);
    pic.lineStep(2700, r + 1500, 100, -100, geel);
    pic.setDrawWidth(2);
    pic.circle(2700, 930, r + 620, geel);

    // Both in hundredths; the area drops a final 0 (15,2), the radius keeps it (2,50).
    const QString opp = tekst::decimaal(oppervlakte, 2);
    const QString straal = tekst::vasteDecimalen(r, 2);
    o.uitlegtekst = {"Het terras heeft de vorm van een cirkel, dus de",
                     "oppervlakte is 3,14 x " + straal + kwadraat + " = " + opp + " m" + kwadraat + ".",
                     "Elke m" + kwadraat + " kost " + tekst::euros(p) + ", dus het hele terras",
                     "kost " + opp + " x " + tekst::euros(p) + ". Dat is (afgerond) " + tekst::euros(totaal) +
                         "."};

    if (variant == 1) {
        o.hulptekst1 = {"Bereken eerst de oppervlakte van die cirkel."};
        o.hulptekst2 = {"Bereken van die cirkel de oppervlakte en",
                        "vermenigvuldig die daarna met de prijs per m" + kwadraat + "."};
    } else {
        o.hulptekst1 = {"Zoek eerst de formule voor de oppervlakte van", "een cirkel."};
        o.hulptekst2 = {"Bereken de oppervlakte van die cirkel en",
                        "vermenigvuldig die oppervlakte met de prijs per m" + kwadraat + "."};
    }
}
