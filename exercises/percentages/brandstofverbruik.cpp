/*
 * Builds a multiple-choice exercise asking which of four advertised cars has the lowest fuel cost
 * per kilometre. A scenario g fixes which car is cheapest, and for each car a price range, a
 * distance range and a side of a whole-cent bound T. trekAuto and trekAuto4 redraw until the car's
 * cost p / k lies on that side, so the cheapest car sits at or below T and the others at or above
 * it. The cars are drawn in the four quarters of a boxed picture. The cheapest car's name becomes
 * antwoord1, the others follow in car order, and the explanation divides its price by its
 * distance.
 */
#include "exercises/common/rekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/percentages/percentages.h"

#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// Car names by set; a null entry is the Citroen, whose e-diaeresis is built from its code.
const char* const merken[6][4] = {
    {" Mercedes", " Volvo", nullptr, " Opel"}, {" Peugeot", " Nissan", " Skoda", " Fiat"},
    {" Opel", " Ford", " Renault", " BMW"},    {" Lada", " Honda", " Fiat", " Buick"},
    {" Volvo", " Austin", " Mazda", nullptr},  {" Renault", " Peugeot", " Toyota", " Skoda"},
};

// set and nummer count from 1; a null entry becomes the Citroen name, which has a leading space
// like the other names.
QString merk(int set, int nummer) {
    const char* naam = merken[set - 1][nummer - 1];
    return naam ? QString::fromLatin1(naam) : " Citro" + tekst::teken(235) + "n";
}

enum class Grens { TotEnMet, VanafEnMet, Boven };

// The fuel cost per km in eurocent is p / k.
struct Auto {
    int p = 0; // eurocent per liter
    int k = 0; // kilometers per liter
};

// Example: p = 60, k = 16 and T = 4 give 60 <= 64, so a cost of 3.75 cents per km counts as at
// most 4. The final return is reached only for a value outside the three enumerators.
bool aanvaard(const Auto& a, Grens grens, int T) {
    // p / k compared with T without leaving whole numbers.
    switch (grens) {
    case Grens::TotEnMet:
        return a.p <= T * a.k;
    case Grens::VanafEnMet:
        return a.p >= T * a.k;
    case Grens::Boven:
        return a.p > T * a.k;
    }
    return false;
}

// Redraws price and distance until the car lies on the asked side of T.
Auto trekAuto(Oefening& o, int prijsstappen, int prijsbasis, int afstandbasis, Grens grens, int T) {
    Auto a;
    do {
        o.reseed();
        // The price is prijsbasis plus a multiple of 5 from trek(prijsstappen, 0), and the
        // distance comes from trek(8, afstandbasis). Each attempt reseeds first, and the loop ends
        // only once aanvaard accepts the pair.
        a.p = 5 * o.trek(prijsstappen, 0) + prijsbasis;
        a.k = o.trek(8, afstandbasis);
    } while (!aanvaard(a, grens, T));
    return a;
}

// Works like trekAuto but with a fixed price, so only the distance is redrawn; callers pass a
// price derived from car 1, which ties the two cars' prices together.
Auto trekAuto4(Oefening& o, int prijs, int afstandbasis, Grens grens, int T) {
    Auto a;
    do {
        o.reseed();
        a.p = prijs;
        a.k = o.trek(8, afstandbasis);
    } while (!aanvaard(a, grens, T));
    return a;
}

} // namespace

void Z_brandstofverbruik_02_16_click(Oefening& o) {
    const int variant = o.variant(5);

    o.reseed();
    // s picks the name set and is drawn separately from the scenario g.
    const int s = o.trek(6, 1);
    o.reseed();
    const int g = o.trek(6, 1);

    constexpr auto onder = Grens::TotEnMet;
    constexpr auto boven = Grens::VanafEnMet;
    // Indexes 1 to 4 are the cars in picture order; index 0 is unused, as in xs and ys below.
    Auto autos[5];
    int goed = 0;
    // Scenarios 3 and 5 share one setup, and 4 and 6 fall to the default. In every case goed is
    // the one car whose draw is bounded from above by T.
    switch (g) {
    case 1:
        goed = 1;
        autos[1] = trekAuto(o, 5, 50, 16, onder, 4);
        autos[2] = trekAuto(o, 10, 60, 8, boven, 4);
        autos[3] = trekAuto(o, 5, 70, 7, boven, 4);
        autos[4] = trekAuto4(o, autos[1].p - 5, 6, boven, 4);
        break;
    case 2:
        goed = 2;
        autos[1] = trekAuto(o, 5, 85, 7, boven, 4);
        autos[2] = trekAuto(o, 5, 50, 7, onder, 4);
        autos[3] = trekAuto(o, 5, 70, 7, boven, 4);
        autos[4] = trekAuto4(o, autos[1].p - 5, 7, boven, 4);
        break;
    case 3:
    case 5:
        goed = 3;
        autos[1] = trekAuto(o, 5, 95, 7, boven, 5);
        // Only this car uses a strict bound, so its cost lies above 5 rather than possibly at 5.
        autos[2] = trekAuto(o, 5, 65, 7, Grens::Boven, 5);
        autos[3] = trekAuto(o, 5, 25, 7, onder, 5);
        autos[4] = trekAuto4(o, autos[1].p - 5, 7, boven, 5);
        break;
    default:
        goed = 4;
        autos[1] = trekAuto(o, 5, 95, 7, boven, 6);
        autos[2] = trekAuto(o, 5, 75, 7, boven, 6);
        autos[3] = trekAuto(o, 5, 70, 7, boven, 6);
        autos[4] = trekAuto4(o, autos[1].p - 45, 7, onder, 6);
        break;
    }

    o.antwoord1 = merk(s, goed);
    int volgende = 2;
    // Fills antwoord2 to 4 with the remaining cars in order: with goed = 3 they are cars 1, 2 and
    // 4.
    for (int a = 1; a <= 4; ++a)
        if (a != goed) o.antwoord(volgende++) = merk(s, a);

    o.vraagtekst[2] = "Een autohandelaar biedt in een";
    o.vraagtekst[3] = "advertentie in de krant vier auto's";
    o.vraagtekst[4] = "te koop aan.";
    o.vraagtekst[5] = "Bij welke auto is de brandstofprijs";
    o.vraagtekst[6] = "per km het laagst?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setDrawStyle(platform::Solid);
    pic.setForeColor(paletteColor(0));
    pic.setDrawWidth(2);
    // An outline box with one vertical and one horizontal divider splits the picture into the four
    // advertisement quarters that xs and ys address.
    pic.lineStep(10, 10, 5340, 2060, paletteColor(0), platform::Box::Outline);
    pic.lineStep(2683, 10, 0, 2060, pic.foreColor());
    pic.lineStep(10, 1000, 5365, 0, pic.foreColor());
    pic.setFontSize(9);
    const int xs[5] = {0, 120, 2820, 120, 2820};
    const int ys[5] = {0, 150, 150, 1150, 1150};
    for (int a = 1; a <= 4; ++a) {
        // Cars 1 and 4 wrap their first sentence differently from cars 2 and 3.
        const bool buiten = a == 1 || a == 4;
        const QString regels[4] = {
            "Te koop: " + merk(s, a) + (buiten ? ", rijdt" : ","),
            buiten ? "op brandstof van" : "rijdt op brandstof van",
            tekst::getal(autos[a].p) + " eurocent per liter.",
            "Brandstofverbruik  1 :" + tekst::str(autos[a].k) + ".",
        };
        pic.setForeColor(paletteColor(0));
        for (int r = 0; r < 4; ++r) {
            pic.setCurrent(xs[a], ys[a] + 200 * r);
            pic.print(regels[r]);
        }
    }
    pic.refresh();

    const Auto& beste = autos[goed];
    const double c = static_cast<double>(beste.p) / beste.k;
    // The explanation says afgerond only when halfOmhoog changes the quotient.
    const double afgerond = reken::halfOmhoog(c);
    o.uitlegtekst[1] = "Om te kijken welke het goedkoopst in het gebruik is, moet";
    o.uitlegtekst[2] = "je de prijs per liter delen door het aantal kilometers dat";
    o.uitlegtekst[3] = "je met 1 liter kunt rijden. Dan heb je de kostprijs per km.";
    o.uitlegtekst[4] = "Bij de" + o.antwoord1 + " is de kostprijs" + tekst::str(beste.p) + " delen door" +
                       tekst::str(beste.k);
    o.uitlegtekst[5] = QString(afgerond == c ? "is" : "is (afgerond)") + tekst::str(afgerond) +
                       " eurocent. De andere drie zijn duurder per km.";

    // Odd variants get the first wording of both hints.
    if (variant % 2 == 1) {
        o.hulptekst1[1] = "Bereken om te beginnen van elke auto uit hoeveel";
        o.hulptekst1[2] = "die per km kost.";
        o.hulptekst2[1] = "Om te beginnen moet je van elke auto uitrekenen ";
        o.hulptekst2[2] = "hoeveel die per km kost. Kies daarna de goedkoopste ";
        o.hulptekst2[3] = "auto.";
    } else {
        o.hulptekst1[1] = "Bereken eerst bij elke auto hoeveel euro die";
        o.hulptekst1[2] = "kost, als je 1 km zou rijden.";
        o.hulptekst2[1] = "Bereken eerst bij elke auto hoeveel euro die";
        o.hulptekst2[2] = "kost, als je 1 km zou rijden. Als je dat weet, kun";
        o.hulptekst2[3] = "je gaan vergelijken.";
    }
}
