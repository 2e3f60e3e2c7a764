/*
 * Builds a timed exercise (tijdslimiet 20) that chains four decimals in two pairs, shows them on a
 * quick board and has the decimaalparen helpers explain them; variants up to 2 also draw a start
 * number s.
 */
#include "exercises/written/written.h"

#include "exercises/common/decimaalparen.h"
#include "exercises/common/tekenen.h"
#include "platform/palette.h"

using platform::paletteColor;

void M_snel_12_06_click(Oefening& o) {
    o.tijdslimiet = 20;
    const int variant = o.variant(6);

    int s = 0;
    decimaalparen::Paren p;
    for (;;) {
        o.reseed();
        if (variant <= 2) s = o.trek(40, 60);
        // Every decimal after a reseed of its own; a second pair like the first starts over.
        for (;;) {
            o.reseed();
            // f is a multiple of 5 and pairs with 100 - f: a draw of 3 gives 20, with 80 as its
            // partner.
            const int f = o.trek(19, 0) * 5 + 5;
            p.d[0] = decimaalparen::decimaal(o, f, p.heel[0]);
            o.reseed();
            p.d[1] = decimaalparen::decimaal(o, 100 - f, p.heel[1]);
            o.reseed();
            const int g = o.trek(19, 0) * 5 + 5;
            if (g == f || g == 100 - f) continue;
            p.d[2] = decimaalparen::decimaal(o, g, p.heel[2]);
            o.reseed();
            p.d[3] = decimaalparen::decimaal(o, 100 - g, p.heel[3]);
            break;
        }
        // When decimaalparen::antwoorden turns the answers down, s and both pairs are drawn again.
        if (decimaalparen::antwoorden(o, decimaalparen::uitkomst(variant, s, p))) break;
    }

    o.vraagtekst[2] = "Kijk hiernaast.";
    o.vraagtekst[4] = "Je hebt weinig tijd!";

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 14,
                      {{300, 200, "Hoeveel is..."}, {600, 600, decimaalparen::keten(variant, s, p)}});

    decimaalparen::uitleg(o, variant, s, p);
}
