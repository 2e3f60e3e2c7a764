/*
 * Builds a timed subtraction chain that has a round-number shortcut, with four answers. Each
 * variant draws its numbers so that one of three things holds: a pair cancels to whole hundreds (x
 * - p), two subtrahends add up to a round ten (b + q), or the subtrahend lies just below a round
 * hundred r. The loop redraws until the result and all three wrong answers lie from 1 to 999. The
 * question, answers and explanation are then built from the same values.
 */
#include "exercises/mental/mental.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;

namespace {

int laatsteCijfer(int v) {
    return v % 10;
}

} // namespace

void L_aftrekken_09_01_click(Oefening& o) {
    const int variant = o.variant(4);
    o.tijdslimiet = variant == 1 || variant == 4 ? 10 : 15;

    int p = 0, x = 0, b = 0, c = 0, q = 0, r = 0, uitkomst = 0;
    int fout[3] = {};
    for (;;) {
        o.reseed();
        if (variant == 1) {
            p = o.trek(99, 1);
            x = 100 * o.trek(9, 1) + p;
            o.reseed();
            b = o.trek(70, 11);
            // Draws in which b ends in the same digit as p are rejected. For example, p = 47, x =
            // 647 and b = 38 give 647 - 47 - 38 = 562.
            if (laatsteCijfer(b) == laatsteCijfer(p)) continue;
            uitkomst = x - b - p;
        } else if (variant <= 3) {
            p = o.trek(99, 1);
            x = 100 * o.trek(9, 1) + p;
            b = o.trek(80, 10);
            o.reseed();
            // c is a multiple of 10 from 100 up and q = c - b, so b + q is always c. The checks
            // reject draws where x shares a last digit with b or q, or where p together with b or
            // q makes a round ten.
            c = o.trek(50, 0) * 10 + 100;
            q = c - b;
            if (laatsteCijfer(x) == laatsteCijfer(b) || laatsteCijfer(x) == laatsteCijfer(q) ||
                laatsteCijfer(p) + laatsteCijfer(b) == 10 || laatsteCijfer(p) + laatsteCijfer(q) == 10)
                continue;
            uitkomst = x - b - p - q;
        } else {
            x = o.trek(7000, 1100);
            r = o.trek(9, 0) * 100 + 100;
            o.reseed();
            // b lies 1 or more below the hundred r. For example, x = 1456, r = 700 and b = 697
            // give 759, which the explanation reaches as 1456 - 700 = 756 plus 3.
            b = r - 1 - o.trek(4, 0);
            if (laatsteCijfer(x) == laatsteCijfer(b)) continue;
            uitkomst = x - b;
        }
        if (uitkomst < 1) continue;

        // Each wrong answer lies one fixed step below or above, by its own coin.
        const int stappen[2][3] = {{10, 100, 20}, {2, 10, 100}};
        // Variant 4 uses the steps 2, 10 and 100, and the others use 10, 100 and 20. Since the
        // three step sizes differ, the wrong answers differ from each other and from the result.
        const int* stap = stappen[variant == 4 ? 1 : 0];
        bool binnen = uitkomst <= 999;
        for (int i = 0; i < 3; ++i) {
            fout[i] = o.trek(2, 0) == 0 ? uitkomst - stap[i] : uitkomst + stap[i];
            binnen = binnen && fout[i] >= 1 && fout[i] <= 999;
        }
        if (binnen) break;
    }

    const QString xTekst = tekst::puntVoorLaatsteDrie(x);
    auto& pic = o.plaatje;
    QString som;
    // Variants 2 and 3 use the same numbers and differ only in the order of q and p in the
    // question.
    switch (variant) {
    case 1:
        som = xTekst + " -" + str(b) + " -" + str(p);
        break;
    case 2:
        som = xTekst + " -" + str(b) + " -" + str(p) + " -" + str(q);
        break;
    case 3:
        som = xTekst + " -" + str(b) + " -" + str(q) + " -" + str(p);
        break;
    default:
        som = xTekst + " -" + str(b);
        break;
    }
    tekenen::snelbord(pic, 12, {{1200, 600, "Hoeveel is " + som + " ?"}});

    o.vraagtekst[2] = "Kijk hiernaast...";
    o.vraagtekst[4] = "Je hebt niet veel tijd!";
    o.antwoord1 = tekst::getal(uitkomst);
    o.antwoord2 = tekst::getal(fout[0]);
    o.antwoord3 = tekst::getal(fout[1]);
    o.antwoord4 = tekst::getal(fout[2]);

    const int heel = x - p;
    const int samen = b + q;
    switch (variant) {
    case 1:
        o.uitlegtekst = {"Je kijkt eerst of je getallen hebt die gemakkelijk",
                         "van elkaar af te trekken zijn. Hier is dat het geval:",
                         xTekst + " -" + str(p) + " =" + str(heel) + ".",
                         "Daar trek je nog" + str(b) + " van af. Uitkomst:" + str(heel) + " -" + str(b) +
                             " =" + str(uitkomst) + "."};
        break;
    case 2:
        o.uitlegtekst = {"Kijk eerst goed naar de getallen zelf. Je ziet dat",
                         xTekst + " en" + str(p) + " makkelijk af te trekken zijn (uitkomst:" + str(heel) +
                             ")",
                         "en dat je" + str(b) + " en" + str(q) + " heel makkelijk kunt optellen",
                         "(uitkomst:" + str(samen) + ").",
                         "De som kun je dus ook zo uitrekenen:" + str(heel) + " -" + str(samen) + " =" +
                             str(uitkomst) + "."};
        break;
    case 3:
        o.uitlegtekst = {"Als je goed kijkt zie je dat de getallen " + xTekst + " en" + str(p) + " heel",
                         "makkelijk van elkaar af te trekken zijn: " + xTekst + " -" + str(p) + " =" +
                             str(heel) + ".",
                         "Verder kun je" + str(b) + " en" + str(q) + " makkelijk bij elkaar",
                         "optellen:" + str(b) + " +" + str(q) + " =" + str(samen) + ". Dat trek je af",
                         "van die" + str(heel) + ". Uitkomst:" + str(heel) + " -" + str(samen) + " =" +
                             str(uitkomst) + "."};
        break;
    default:
        o.uitlegtekst = {"Het getal" + str(b) + " ligt dicht bij" + str(r) + ". Als je dus",
                         "eerst" + str(r) + " van " + xTekst + " aftrekt, is dat een stuk makkelijker.",
                         "Je hebt er dan wel" + str(r - b) + " te veel van afgetrokken, dus die",
                         "moet je er weer bij optellen.",
                         "Dus " + xTekst + " -" + str(r) + " =" + str(x - r) + " en" + str(x - r) + " +" +
                             str(r - b) + " =" + str(uitkomst) + "."};
        break;
    }
}
