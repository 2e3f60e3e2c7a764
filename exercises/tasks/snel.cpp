/*
 * Builds a timed exercise asking for the square of n. The variant sets the draw for n and the time
 * limit. The picture shows n with a raised 2, and the explanation script later prints the answer
 * behind the "=".
 */
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/tasks/macht.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

void B_snel_00_11_click(Oefening& o) {
    const int variant = o.variant(3);
    o.reseed();
    // Index 0 is unused; variants 1 to 3 pass 4, 8 or 12 to trek and allow 5, 7 or 9 seconds.
    static constexpr int begin[] = {0, 4, 8, 12};
    static constexpr qint16 seconden[] = {0, 5, 7, 9};
    const int n = o.trek(4, begin[variant]);
    o.tijdslimiet = seconden[variant];

    o.antwoord1 = getal(n * n);
    for (int k = 1; k <= 3; ++k) {
        // Each distractor is the square of n ± k for k = 1 to 3, with the side chosen at random
        // for each k.
        const int m = o.rnd() > 0.5f ? n + k : n - k;
        o.antwoord(k + 1) = getal(m * m);
    }

    o.vraagtekst[2] = "Geef snel antwoord.";
    o.vraagtekst[4] = "Kijk naar de som hiernaast...";

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 20);
    pic.setCurrent(1500, 300);
    pic.print(str(n), false);
    macht::exponent(pic, "2", {300, 20, 200, 12});
    // The answer comes just behind the "=", measured in the picture's font.
    const int achterIs = tekenen::achter(2550, pic.currentX() + pic.textWidth("  = "));
    // The x behind the "=" is taken before this print moves the current position, so the script's
    // answer lands right after the sign.
    pic.print("  = ");

    o.uitlegtekst[1] = "De uitkomst vind je door" + str(n) + " x" + str(n) + " te doen.";
    o.uitlegtekst[2] = "Dus:" + str(n) + " x" + str(n) + " = " + o.antwoord1 + ".";
    o.uitlegscript[1] = "PRINT_" + getal(achterIs) + "_300_15_20_" + o.antwoord1;
}
