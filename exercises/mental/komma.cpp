/*
 * Builds a timed chain of decimal numbers, where variants 1 and 2 also have a whole t. The
 * answers, the chain text and the explanation all come from decimaalparen, given the same variant,
 * t and pairs.
 */
#include "exercises/mental/mental.h"

#include "exercises/common/decimaalparen.h"
#include "exercises/common/tekenen.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// Two pairs whose decimals make a whole, the second pair's decimals unlike the first's.
decimaalparen::Paren trekParen(Oefening& o) {
    decimaalparen::Paren p;
    for (;;) {
        // a is a multiple of 5 from 5 up, and its partner uses 100 - a. A c equal to a or 100 - a
        // is redrawn, so the second pair gets other decimals.
        const int a = o.trek(19, 0) * 5 + 5;
        p.d[0] = decimaalparen::decimaal(o, a, p.heel[0]);
        p.d[1] = decimaalparen::decimaal(o, 100 - a, p.heel[1]);
        const int c = o.trek(19, 0) * 5 + 5;
        if (c == a || c == 100 - a) continue;
        p.d[2] = decimaalparen::decimaal(o, c, p.heel[2]);
        p.d[3] = decimaalparen::decimaal(o, 100 - c, p.heel[3]);
        return p;
    }
}

} // namespace

void Z_komma_09_06_click(Oefening& o) {
    const int variant = o.variant(6);
    o.tijdslimiet = 20;
    o.reseed();

    int t = 0;
    decimaalparen::Paren p;
    for (;;) {
        o.reseed();
        if (variant <= 2) t = o.trek(40, 60);
        p = trekParen(o);
        if (decimaalparen::antwoorden(o, decimaalparen::uitkomst(variant, t, p))) break;
    }

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 12, {{400, 600, "Hoeveel is " + decimaalparen::keten(variant, t, p) + " ?"}});

    o.vraagtekst[2] = "Kijk hiernaast...";
    o.vraagtekst[4] = "Je hebt niet veel tijd!";
    decimaalparen::uitleg(o, variant, t, p);
}
