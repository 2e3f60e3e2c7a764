/*
 * Builds a multiple-choice exercise that asks the price of 1 m3 of water from two water meter
 * readings and the total bill. The meters show whole m3 plus three decimals of litres. The litres
 * f appear on both meters, so the usage is the difference in whole m3 plus g hundreds of litres.
 * The bill is computed from the drawn price, and the answers are that price and its neighbours one
 * eurocent apart, with the right one on a random button.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/meterstand.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::Box;
using platform::paletteColor;
using tekst::getal;
using tekst::puntVoorLaatsteDrie;

namespace {

// A water meter: black frame, white face, black window for the reading, m3 under it.
void watermeter(platform::Picture& pic, double x, const QString& stand) {
    pic.lineStep(x, 200, 2000, 1500, paletteColor(0), Box::Filled);
    pic.lineStep(x + 100, 300, 1800, 1300, paletteColor(15), Box::Filled);
    pic.lineStep(x + 250, 600, 1460, 400, paletteColor(0), Box::Filled);
    pic.setForeColor(paletteColor(15));
    pic.setFontSize(15);
    pic.setCurrent(x + 250, 650);
    pic.print(stand);
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(20);
    pic.setCurrent(x + 750, 1000);
    pic.print(kubiekeMeter());
}

} // namespace

void M_water_1_00_19_click(Oefening& o) {
    const int variant = o.variant(2);
    int p = 0, oud = 0, nieuw = 0;
    do {
        o.reseed();
        // The price p in eurocent per m3 is the right answer; the old and new readings are redrawn
        // until the new one still fits in four whole digits.
        p = o.trek(10, 50);
        oud = o.trek(9000, 1000);
        nieuw = oud + 120 + o.trek(600, 0);
    } while (nieuw > 9999);
    const int f = o.trek(300, 100);
    const int g = o.trek(4, 0) * 100 + 100;
    const int verbruik = nieuw - oud;
    // (U + G / 1000) x p in tenths of a cent (G is whole hundreds of litres), halves up.
    const int tiendecenten = verbruik * p * 10 + g / 100 * p;
    // Adding 5 before dividing by 10 rounds the tenths half up to whole cents.
    const int s = (tiendecenten + 5) / 10;
    o.goedepositie = static_cast<qint16>(o.trek(4, 1));
    // The answers are neighbouring prices one cent apart, with the right price on goedepositie.
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = getal(p + (k - o.goedepositie)) + " eurocent";

    const QString m3 = kubiekeMeter();
    o.vraagtekst = {"De stand van de watermeter wordt",
                    "opgenomen. Hiernaast zie je de stand",
                    "van vorig jaar en die van dit jaar.",
                    "Voor de geleverde hoeveelheid water",
                    "moest " + tekst::euroCenten(s) + " betaald worden.",
                    "Bereken hoeveel het waterleidingbedrijf",
                    "voor 1 " + m3 + " rekent."};

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(8));
    // The meter's window shows no thousands point.
    watermeter(pic, 400, " " + tekst::vasteDecimalen(1000LL * oud + f, 3));
    // The new reading carries the same litres f plus g, so f cancels out in the difference.
    watermeter(pic, 2800, " " + tekst::vasteDecimalen(1000LL * nieuw + f + g, 3));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(9);
    pic.setCurrent(800, 1750);
    pic.print("oude stand", false);
    pic.setCurrentX(3300);
    pic.print("nieuwe stand");

    const QString tNieuw = meterstand(nieuw, f + g);
    const QString tOud = meterstand(oud, f);
    const QString gebruik = tekst::decimaal(10 * verbruik + g / 100, 1); // g is whole hundreds of litres
    const QString cent = puntVoorLaatsteDrie(s);
    o.uitlegtekst = {"Bereken eerst het verschil van de twee meterstanden:",
                     tNieuw + " - " + tOud + " = " + gebruik + " " + m3 + ". Deze hoeveelheid water",
                     "kost " + cent + " eurocent. Dus elke " + m3 + " kost",
                     cent + " / " + gebruik + " = " + o.antwoord(o.goedepositie) + "."};

    if (variant == 1) {
        o.hulptekst1 = {"Bereken eerst hoeveel " + m3 + " water verbruikt is."};
        o.hulptekst2 = {"Reken eerst uit hoeveel " + m3 + " water is verbruikt",
                        "en deel het bedrag van de rekening door dat aantal."};
    } else {
        o.hulptekst1 = {"Bereken eerst het aantal " + m3 + " verbruikt water."};
        o.hulptekst2 = {"Bereken eerst hoeveel " + m3 + " water is verbruikt",
                        "en deel de totale kosten door dat aantal " + m3 + "."};
    }
}
