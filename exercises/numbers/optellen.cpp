/*
 * Builds a timed mental-addition exercise with four numbers that form two pairs, each pair adding
 * up to a multiple of ten. The variant picks which numbers are paired, and the numbers are drawn
 * again until the pairing is unambiguous and the four totals differ. The full sum is the first
 * answer. The others are the sums that leave out the fourth, third or second number. The
 * explanation names the pairs and adds up their round sums.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"

#include "platform/palette.h"

using platform::paletteColor;

void L_optellen_11_01_click(Oefening& o) {
    const int variant = o.variant(3);
    o.tijdslimiet = 15;

    // The pairs that make a multiple of ten; pair A holds the first number.
    static const int paren[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    const int* paar = paren[variant - 1];
    const auto vrij = [&o] { return o.trek(240, 10); };
    // Returns a number whose units digit tops x's up to ten. For x = 137 it is 10k + 13 with k
    // from 0 to 23, so x plus this number ends in 0.
    const auto partner = [&o](int x) { return 10 * o.trek(24, 0) + 20 - x % 10; };

    int n[4] = {};
    for (;;) {
        o.reseed();
        for (;;) {
            n[0] = vrij();
            switch (variant) {
            case 1:
                n[1] = partner(n[0]);
                n[2] = vrij();
                n[3] = partner(n[2]);
                break;
            case 2:
                n[1] = vrij();
                n[2] = partner(n[0]);
                n[3] = partner(n[1]);
                break;
            default:
                n[1] = vrij();
                n[2] = partner(n[1]);
                n[3] = partner(n[0]);
                break;
            }
            // A draw is rejected when a number in one pair shares its units digit with a number in
            // the other pair. In that case the crossed pairings would also give round sums, and
            // the intended pairs would not be the only easy ones.
            bool kruis = false;
            for (int a : {paar[0], paar[1]})
                for (int b : {paar[2], paar[3]})
                    kruis = kruis || n[a] % 10 == n[b] % 10;
            if (!kruis) break;
        }
        // For example, variant 1 with 137, 73, 40 and 90 gives 340. The totals 250, 290 and 267
        // are all different and 250 ends in 0, so that draw is kept.
        const int som = n[0] + n[1] + n[2] + n[3];
        const int totalen[4] = {som, som - n[3], som - n[2], som - n[1]};
        if (!allemaalVerschillend(totalen)) continue;
        // At least one of the wrong totals must also end in 0.
        if (totalen[1] % 10 != 0 && totalen[2] % 10 != 0 && totalen[3] % 10 != 0) continue;
        o.antwoord1 = tekst::getal(totalen[0]);
        o.antwoord2 = tekst::getal(totalen[1]);
        o.antwoord3 = tekst::getal(totalen[2]);
        o.antwoord4 = tekst::getal(totalen[3]);
        break;
    }

    o.vraagtekst[2] = "Geef snel antwoord.";
    o.vraagtekst[4] = "Kijk naar de som hiernaast...";

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 20,
                      {{500, 300,
                        tekst::str(n[0]) + " +" + tekst::str(n[1]) + " +" + tekst::str(n[2]) + " +" +
                            tekst::str(n[3]) + " = .."}});

    // Both pair sums are multiples of ten; in the example above they are 210 and 130.
    const int SA = n[paar[0]] + n[paar[1]], SB = n[paar[2]] + n[paar[3]];
    static const char* const regel3[3] = {"het eerste en tweede getal makkelijk kunt optellen,",
                                          "het eerste en derde getal makkelijk kunt optellen,",
                                          "het eerste en vierde getal makkelijk kunt optellen,"};
    static const char* const regel4[3] = {"), maar ook het derde en vierde getal",
                                          "), maar ook het tweede en vierde getal",
                                          "), maar ook het tweede en derde getal"};
    o.uitlegtekst = {"Bij deze som moet je het een beetje handig",
                     "aanpakken. Als je goed kijkt, zie je dat je", QString::fromLatin1(regel3[variant - 1]),
                     "(samen" + tekst::str(SA) + QString::fromLatin1(regel4[variant - 1]),
                     "(samen" + tekst::str(SB) + "). Uitkomst:" + tekst::str(SA) + " +" + tekst::str(SB) +
                         " = " + o.antwoord1 + "."};
}
