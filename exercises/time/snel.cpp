/*
 * Builds a timed conversion exercise. The variant picks one of five units, and n, from 2 to 9, of
 * that unit is turned into the smaller unit by multiplying with its factor. The time limit comes
 * from the same table entry. The question appears on a board with a yellow time bar drawn for that
 * limit.
 */
#include "exercises/time/time.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/tijdbalk.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;

namespace {

// One unit: its plural and singular, the plural of the smaller unit, how many of those fit in one,
// and the seconds allowed.
struct Eenheid {
    const char* meervoud;
    const char* enkelvoud;
    const char* kleiner;
    int factor;
    int seconden;
};

const Eenheid eenheden[5] = {
    {"jaren", "jaar", "maanden", 12, 9},      {"weken", "week", "dagen", 7, 9},
    {"dagen", "dag", "uren", 24, 15},         {"uren", "uur", "minuten", 60, 9},
    {"minuten", "minuut", "seconden", 60, 9},
};

} // namespace

void M_snel_06_04_click(Oefening& o) {
    const int variant = o.variant(5);
    const Eenheid& eenheid = eenheden[variant - 1];
    const QString meervoud = QLatin1String(eenheid.meervoud);
    const QString kleiner = QLatin1String(eenheid.kleiner);
    const int f = eenheid.factor;

    o.reseed();
    const int n = o.trek(8, 2);
    // The limit is 15 seconds for days and 9 seconds for the other units.
    o.tijdslimiet = static_cast<qint16>(eenheid.seconden);

    // 2, 4 and 6 below or above: always four different, always positive.
    const int goed = n * f;
    // Example: variant 3 with n = 5 gives 120 hours; the wrong answers are 118 or 122, 116 or 124,
    // and 114 or 126.
    o.antwoord1 = str(goed);
    o.antwoord2 = str(goed - 2 + 4 * o.trek(2, 0));
    o.antwoord3 = str(goed - 4 + 8 * o.trek(2, 0));
    o.antwoord4 = str(goed - 6 + 12 * o.trek(2, 0));

    o.vraagtekst[2] = "Kijk hiernaast...";
    o.vraagtekst[4] = "Je hebt niet veel tijd!";

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 15, {{900, 500, str(n) + " " + meervoud + " = ... " + kleiner + "?"}});
    // The same bar the dispatcher draws for this limit, so its blackening covers this one.
    tekenen::tijdbalkGeel(pic, eenheid.seconden);

    o.uitlegtekst = {
        "E" + tekst::teken(233) + "n " + eenheid.enkelvoud + " bestaat uit" + str(f) + " " + kleiner + ".",
        "Dan hebben" + str(n) + " " + meervoud + str(n) + " keer zo veel " + kleiner + ".",
        "Je moet dus vermenigvuldigen:" + str(n) + " x" + str(f) + " =" + o.antwoord1 + " " + kleiner + "."};
}
