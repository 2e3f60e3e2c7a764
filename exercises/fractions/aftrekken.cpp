/*
 * Builds a question on subtracting two mixed numbers with different denominators. A loop redraws
 * until, over the least common denominator, the first fraction part exceeds the second and their
 * difference can be simplified. The distractors move the simplified numerator, the denominator, or
 * both by one, always keeping a proper fraction. The sum is drawn with dots, and the explanation
 * script lays out each step as a fraction.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "exercises/fractions/gemengdesom.h"

using breuken::breuk1;
using tekst::breuk;

namespace {

// x - 1 or x + 1 with equal chance.
int eenErnaast(Oefening& o, int x) {
    return x - 1 + 2 * o.trek(2, 0);
}

} // namespace

void M_aftrekken_03_14_click(Oefening& o) {
    const int variant = o.variant(2);

    gemengdesom::Gemengd een, twee;
    int L = 0, c1 = 0, c2 = 0, r = 0, g = 0, p = 0, q = 0, teller2 = 0;
    for (;;) {
        o.reseed();
        een = gemengdesom::trek(o, 8, 10, 10);
        twee = gemengdesom::trek(o, 8, 1, 8);
        if (een.noemer == twee.noemer) continue;
        // No draws lie between these tests, so the cheapest goes first.
        if (een.heel - twee.heel > 9) continue;
        L = breuken::kgv(een.noemer, twee.noemer);
        c1 = een.teller * (L / een.noemer);
        c2 = twee.teller * (L / twee.noemer);
        // c1 <= c2 would need a whole to be borrowed, and g == 1 would leave nothing to simplify;
        // both lead to a new draw.
        if (c1 <= c2) continue;
        r = c1 - c2;
        g = reken::ggd(r, L);
        if (g == 1) continue;
        p = r / g;
        q = L / g;
        // A numerator one above p that reaches q is no proper fraction: a new exercise.
        do
            teller2 = eenErnaast(o, p);
        while (teller2 < 1);
        // Worked: 3/4 and 1/12 give L = 12, c1 = 9, c2 = 1, r = 8 and g = 4, so p/q = 2/3. A
        // teller2 of 3 would equal q and restart the loop, while 1 ends it.
        if (teller2 < q) break;
    }
    const int W = een.heel - twee.heel;

    int noemer3 = 0;
    // q + 1 always exceeds p, so the loop ends; q - 1 passes only when p < q - 1.
    do
        noemer3 = eenErnaast(o, q);
    while (noemer3 <= p);
    int teller4 = 0, noemer4 = 0;
    // p + 1 over q + 1 is always proper and at least 1, so this loop ends too.
    do {
        teller4 = eenErnaast(o, p);
        noemer4 = eenErnaast(o, q);
    } while (teller4 >= noemer4 || teller4 < 1);

    o.antwoord1 = breuk(p, q);
    o.antwoord2 = breuk(teller2, q);
    o.antwoord3 = breuk(p, noemer3);
    o.antwoord4 = breuk(teller4, noemer4);

    o.vraagtekst = {"Kijk hiernaast...", "Twee breuken worden gelijknamig",
                    "gemaakt, afgetrokken en vereenvoudigd."};
    o.vraagtekst[5] = "Welke streepbreuk moet op de";
    o.vraagtekst[6] = "stippeltjes staan?";

    gemengdesom::tekenSom(o.plaatje, {260, 800, 2550, QStringLiteral("-")}, een, twee, W);

    o.uitlegtekst = {"Kijk hierboven...", "Maak van de noemers eerst" + tekst::str(L) + ", zodat je ze",
                     "makkelijk kunt aftrekken. Trek de helen van elkaar af,",
                     "daarna de streepbreuken. Vereenvoudig de breuk", "door" + tekst::str(g) + " te delen."};

    const QString tussen(13, QLatin1Char(' '));
    // These are the signs between the six fractions of the worked sum, een - twee = converted een
    // - converted twee = r/L = p/q, spaced by 13 blanks. u.x holds the x of each fraction in that
    // order.
    const QString tekens = "-" + tussen + "=" + tussen + "-" + tussen + "=" + tussen + "=";
    const gemengdesom::Uitleg u =
        gemengdesom::plaatsen(o.plaatje.width(), 900, tekens, 200,
                              {een, twee, {een.heel, c1, L}, {twee.heel, c2, L}, {W, r, L}, {W, p, q}});
    o.uitlegscript = {breuk1(u.x[0], 1400, een.heel, een.teller, een.noemer),
                      breuk1(u.x[1], 1400, twee.heel, twee.teller, twee.noemer),
                      breuk1(u.x[2], 1400, een.heel, c1, L),
                      breuk1(u.x[3], 1400, twee.heel, c2, L),
                      breuk1(u.x[4], 1400, W, r, L),
                      breuk1(u.x[5], 1400, W, p, q),
                      breuken::print(u.rijX, 1350, 15, 12, tekens)};

    if (variant == 1) {
        o.hulptekst1 = {"Eerste stap: maak de noemers van de breuken gelijk..."};
        o.hulptekst2 = {"Eerste stap: maak de noemers van de breuken gelijk.",
                        "Tweede stap: trek de helen van elkaar af en trek",
                        "de streepbreuken van elkaar af. Vergeet niet te", "vereenvoudigen."};
    } else {
        o.hulptekst1 = {"Eerste stap: maak de noemers van de breuken gelijk."};
        o.hulptekst2 = {"Eerste stap: maak de noemers van de breuken gelijk.",
                        "Tweede stap: trek de helen van elkaar af en doe dat", "ook met de streepbreuken.",
                        "Derde stap: vereenvoudig..."};
    }
}
