/*
 * Builds a brackets exercise in two forms, a + b x (c - d) and (a + b) x c + d. The right answer
 * is in antwoord[0] and the three distractors come from other bracketings. Each form redraws from
 * a reseed until all four results differ and are at most 999; the first form also requires each
 * result to be positive. The sum is shown by somregel::toon, whose return value places the answer
 * in the explanation script, and the explanation walks through the intermediate steps.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekst.h"
#include "exercises/written/somregel.h"

using tekst::getal;
using tekst::str;

namespace {

// True only if all six pairs differ.
bool verschillend(const int (&a)[4]) {
    return a[0] != a[1] && a[0] != a[2] && a[0] != a[3] && a[1] != a[2] && a[1] != a[3] && a[2] != a[3];
}

} // namespace

void L_haakjes_12_02_click(Oefening& o) {
    const int variant = o.variant(2);

    int a = 0, b = 0, c = 0, d = 0;
    int antwoord[4] = {};
    if (variant == 1) {
        for (;;) {
            o.reseed();
            a = o.trek(90, 10);
            d = o.trek(8, 2);
            c = d + o.trek(8, 0);
            b = o.trek(8, 2);
            // [1] brackets a + b as well, ignoring precedence. [2] does that and also turns the
            // minus into a plus. [3] drops the brackets entirely.
            antwoord[0] = a + b * (c - d);
            antwoord[1] = (a + b) * (c - d);
            antwoord[2] = (a + b) * (c + d);
            antwoord[3] = a + b * c - d;
            bool goed = true;
            for (const int w : antwoord)
                goed = goed && w > 0 && w <= 999;
            if (goed && verschillend(antwoord)) break;
        }
    } else {
        for (;;) {
            o.reseed();
            a = o.trek(10, 10);
            b = o.trek(8, 10);
            c = o.trek(8, 2);
            d = o.trek(90, 10);
            // [1] stretches the bracket over c + d as well. [2] drops the brackets. [3] brackets c
            // + d instead of a + b.
            antwoord[0] = (a + b) * c + d;
            antwoord[1] = (a + b) * (c + d);
            antwoord[2] = a + b * c + d;
            antwoord[3] = a + b * (c + d);
            // Unlike the first form, no positivity test is made here; only the upper bound and
            // distinctness are checked.
            bool goed = verschillend(antwoord);
            for (const int w : antwoord)
                goed = goed && w <= 999;
            if (goed) break;
        }
    }
    for (int i = 0; i < 4; ++i)
        o.antwoord(i + 1) = getal(antwoord[i]);
    // goed keeps the right answer for both the explanation lines and the script.
    const QString goed = o.antwoord1;

    const double eind =
        variant == 1
            ? somregel::toon(o, 0, 11, 15, 1200, 800,
                             getal(a) + " + " + getal(b) + " x ( " + getal(c) + " - " + getal(d) + " ) =")
            : somregel::toon(o, 0, 10, 15, 1200, 800,
                             "( " + getal(a) + " + " + getal(b) + " ) x " + getal(c) + " + " + getal(d) +
                                 " =");
    o.vraagtekst[2] = "Maak de som die hiernaast";
    o.vraagtekst[3] = "staat.";

    const QString voor = "v" + tekst::teken(243) + tekst::teken(243) + "r";
    if (variant == 1) {
        // For example, a = 20, b = 3, c = 9 and d = 4 give e = 5 and f = 15, for a result of 35.
        const int e = c - d, f = b * e;
        o.uitlegtekst = {"Bij deze soort sommen moet je altijd eerst uitrekenen",
                         "wat tussen haakjes staat. Daarna geldt: vermenigvuldigen",
                         "en delen gaan voor optellen en aftrekken. Hier doe je",
                         "eerst " + getal(c) + " - " + getal(d) + " =" + str(e) + ". Daarna doe je " +
                             getal(b) + " x" + str(e) + " =" + str(f) + ".",
                         "Tenslotte doe je " + getal(a) + " +" + str(f) + " = " + goed + "."};
        o.hulptekst1 = {"Kijk goed naar wat je als eerste moet doen..."};
        o.hulptekst2 = {"Er staan haakjes in deze som, dus die", "bewerkingen moet je eerst doen."};
        o.uitlegscript[1] = somregel::antwoordAchterIs(3600, eind, 800, 14, 15, goed);
    } else {
        // t is (a + b) x c, recovered from the right answer. For example, a = 12, b = 3, c = 5 and
        // d = 40 give s = 15, antwoord[0] = 115 and t = 75.
        const int s = a + b, t = antwoord[0] - d;
        o.uitlegtekst = {" Reken eerst uit wat tussen haakjes staat, dus " + getal(a) + " + " + getal(b) +
                             " =" + str(s) + ".",
                         " Daarna moet je vermenigvuldigen, want dat gaat " + voor,
                         " optellen en aftrekken. Dus je krijgt:" + str(s) + " x " + getal(c) + " =" +
                             str(t) + ".",
                         " Tenslotte tel je hier nog " + getal(d) + " bij op.", " Uitkomst: " + goed + "."};
        o.hulptekst1 = {"Heb je wel op de haakjes gelet?"};
        o.hulptekst2 = {"Let op de volgorde!", "Alles wat tussen haakjes staat moet als eerste",
                        "gedaan worden, dus..."};
        o.uitlegscript[1] = somregel::antwoordAchterIs(3850, eind, 800, 14, 15, goed);
    }
}
