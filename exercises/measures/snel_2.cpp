/*
 * Asks for the number after a length is converted to a target unit. tabel, indexed by unit and
 * band, gives the right factor, the target unit and three wrong factors, and Lengte::maal turns
 * each factor into an answer string. The correct number always goes to answer 1. All answers are
 * built before the board and the explanation, which quotes o.antwoord1.
 */
#include "exercises/measures/measures.h"
#include "exercises/measures/snel.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

using namespace snel;

namespace {

struct Rij {
    int factor;
    const char* doel;
    int andere[3]; // the factors of the three wrong answers
};

// By the given unit (mm ... km) and the band.
const Rij tabel[7][3] = {
    {{Tiende, "cm", {Honderdste, Honderd, Duizendste}},
     {Honderdste, "dm", {Duizendste, Tiende, Tien}},
     {Duizendste, "m", {Honderdste, Tiende, Tien}}},
    {{Tien, "mm", {Honderdste, Honderd, Duizendste}},
     {Tiende, "dm", {Honderdste, Duizendste, Tien}},
     {Honderdste, "m", {Duizendste, Tiende, Tien}}},
    {{Honderd, "mm", {Honderdste, Tiende, Duizend}},
     {Tien, "cm", {Duizendste, Tiende, Honderd}},
     {Tiende, "m", {Honderdste, Duizendste, Tien}}},
    {{Honderd, "cm", {Honderdste, Duizend, Duizendste}},
     {Tien, "dm", {Duizendste, Tiende, Honderd}},
     {Tiende, "dam", {Honderdste, Tien, Honderd}}},
    {{Honderd, "dm", {Duizend, Tien, Tiende}},
     {Tien, "m", {Duizendste, Tiende, Honderd}},
     {Tiende, "hm", {Honderdste, Tien, Duizend}}},
    {{Honderd, "m", {Tien, Tiende, Duizend}},
     {Tien, "dam", {Tiende, Honderd, Duizend}},
     {Tiende, "km", {Honderdste, Duizendste, Tien}}},
    {{Duizend, "m", {Honderd, Tien, Honderdste}},
     {Honderd, "dam", {Duizend, Tiende, Tien}},
     {Tien, "hm", {Honderd, Tiende, Duizend}}},
};

} // namespace

void L_snel_2_07_09_click(Oefening& o) {
    const int variant = o.variant(2);
    Lengte lengte;
    const Rij* rij = nullptr;
    // Each pass calls snel::trek, which reseeds and redraws the digits, unit and band, so the loop
    // retries until vierVerschillend accepts the four answers just stored in o.
    do {
        lengte = snel::trek(o, variant);
        // Example: unit 1 (mm) in band 1 gives Tiende and cm; digits 507 in variant 1 make maal
        // give 50,7, while the wrong factor Honderd would give 50.700.
        rij = &tabel[lengte.eenheid - 1][lengte.band - 1];
        o.antwoord1 = lengte.maal(rij->factor);
        for (int i = 0; i < 3; ++i)
            o.antwoord(i + 2) = lengte.maal(rij->andere[i]);
    } while (!vierVerschillend(o));

    // Set before tijdbalk, which draws the bar for this limit.
    o.tijdslimiet = 10;
    o.vraagtekst[2] = "Geef snel antwoord.";
    o.vraagtekst[4] = "Kijk hiernaast...";

    auto& pic = o.plaatje;
    tekenen::snelbord(
        pic, 14,
        {{600, 200, "Reken om:"},
         {1600, 550, lengte.getal() + " " + eenheid(lengte.eenheid) + " = ... " + QLatin1String(rij->doel)}});
    tijdbalk(pic, o.tijdslimiet);

    o.uitlegtekst = {"De eenheid is " + eenheidZin(rij->factor) + " geworden,",
                     "dus moet het getal juist " + getalZin(rij->factor), "worden.",
                     "Het nieuwe getal wordt dus " + factor(rij->factor) + " x " + lengte.getal() + " = " +
                         o.antwoord1 + "."};
}
