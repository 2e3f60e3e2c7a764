/*
 * Asks which unit belongs on the dots after a length has been converted. snel::trek gives the
 * digits, unit and band, and tabel, indexed by unit and band, gives the factor used for the shown
 * number and the four unit choices with the right one first. The answers are stored before the
 * explanation is built, because it quotes o.antwoord1.
 */
#include "exercises/measures/measures.h"
#include "exercises/measures/snel.h"

#include "exercises/common/tekenen.h"
#include "platform/palette.h"

using namespace snel;

namespace {

struct Rij {
    int factor;
    const char* eenheden[4]; // the right unit, then the three wrong ones
};

// By the given unit (mm ... km) and the band.
const Rij tabel[7][3] = {
    {{Tiende, {"cm", "dm", "m", "dam"}},
     {Honderdste, {"dm", "m", "dam", "hm"}},
     {Duizendste, {"m", "cm", "dm", "dam"}}},
    {{Tien, {"mm", "dm", "m", "dam"}},
     {Tiende, {"dm", "mm", "m", "hm"}},
     {Honderdste, {"m", "mm", "dm", "dam"}}},
    {{Honderd, {"mm", "cm", "m", "hm"}}, {Tien, {"cm", "mm", "m", "dam"}}, {Tiende, {"m", "cm", "mm", "hm"}}},
    {{Honderd, {"cm", "dm", "dam", "hm"}},
     {Tien, {"dm", "mm", "cm", "dam"}},
     {Tiende, {"dam", "dm", "hm", "km"}}},
    {{Honderd, {"dm", "m", "hm", "km"}}, {Tien, {"m", "dm", "hm", "cm"}}, {Tiende, {"hm", "m", "dm", "km"}}},
    {{Tien, {"dam", "m", "km", "dm"}},
     {Tiende, {"km", "m", "dam", "dm"}},
     {Honderd, {"m", "dm", "hm", "dam"}}},
    {{Tien, {"hm", "dam", "m", "dm"}},
     {Honderd, {"dam", "hm", "m", "cm"}},
     {Duizend, {"m", "hm", "cm", "mm"}}},
};

} // namespace

void L_snel_1_07_09_click(Oefening& o) {
    const int variant = o.variant(2);
    const Lengte lengte = snel::trek(o, variant);
    // Example: unit 3 (dm) in band 1 gives Honderd and mm; with variant 2 and digits 507 the board
    // reads 50,7 dm = 5.070 ..., and mm is the right answer.
    const Rij& rij = tabel[lengte.eenheid - 1][lengte.band - 1];
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = QLatin1String(rij.eenheden[i - 1]);

    o.vraagtekst[2] = "Geef snel antwoord.";
    // Set before tijdbalk, which draws the bar from o.tijdslimiet.
    o.tijdslimiet = 20;
    o.vraagtekst[4] = "Je hebt niet veel tijd...";

    auto& pic = o.plaatje;
    const QString gegeven = eenheid(lengte.eenheid);
    tekenen::snelbord(
        pic, 12,
        {{400, 200, "Welke eenheid moet op de stippen staan?"},
         {1200, 600, lengte.getal() + " " + gegeven + " = " + lengte.maal(rij.factor) + " ..."}});
    tijdbalk(pic, o.tijdslimiet);

    o.uitlegtekst = {"Het getal is " + getalZin(rij.factor) + " geworden,",
                     "dus moet de eenheid (lengtemaat) juist", eenheidZin(rij.factor) + " worden.",
                     "De nieuwe eenheid wordt dus " + o.antwoord1 + ", want 1 " + o.antwoord1,
                     "is " + eenheidZin(rij.factor) + " als een " + gegeven + "."};
}
