/*
 * Shows the sum of two mixed numbers whose fractions make more than one whole, and asks for the
 * fraction of the reduced result. The loop draws until the denominators differ, the numerators
 * over the common denominator L add to more than L, and the remainder r over L still reduces. The
 * same numbers then fill the picture, the four answers and a five-step explanation row.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "exercises/fractions/gemengdesom.h"

using breuken::breuk1;
using tekst::breuk;

void L_optellen_03_14_click(Oefening& o) {
    const int variant = o.variant(3);

    gemengdesom::Gemengd een, twee;
    int L = 0, c1 = 0, c2 = 0, s = 0, r = 0, g = 0;
    for (;;) {
        o.reseed();
        een = gemengdesom::trek(o, 8, 1, 10);
        twee = gemengdesom::trek(o, 8, 1, 8);
        // The drawn denominator is compared, so 3/4 and a drawn 6/8 may stand together.
        if (twee.getrokkenNoemer == een.noemer) continue;
        L = breuken::kgv(een.noemer, twee.noemer);
        c1 = een.teller * (L / een.noemer);
        c2 = twee.teller * (L / twee.noemer);
        s = c1 + c2;
        // Without a whole to take out, the + 1 in W would be wrong.
        if (s <= L) continue;
        r = s - L;
        g = reken::ggd(r, L);
        // For example, 5/6 + 2/3 gives L 6, c1 5, c2 4, s 9, r 3 and g 3, so the result is W 1/2.
        if (g > 1) break;
    }
    const int W = een.heel + twee.heel + 1;
    const int p = r / g, q = L / g;

    // After the reduced remainder come r/L unreduced, s/L with no whole taken out, and (p+q)/q,
    // reduced but with the whole left in (3/2 in the example); each variant's fouttekst2 to
    // fouttekst4 match these in this order.
    o.antwoord1 = breuk(p, q);
    o.antwoord2 = breuk(r, L);
    o.antwoord3 = breuk(s, L);
    o.antwoord4 = breuk(p + q, q);

    o.vraagtekst = {
        "Kijk hiernaast...", "Twee breuken worden gelijknamig", "gemaakt, opgeteld en zo ver mogelijk",
        "vereenvoudigd.",    "Welke streepbreuk moet op de",    "stippeltjes staan?"};

    gemengdesom::tekenSom(o.plaatje, {450, 850, 2600, QStringLiteral("+")}, een, twee, W);

    o.uitlegtekst = {"Kijk hierboven...", "Maak van de noemers eerst" + tekst::str(L) + ", zodat je ze",
                     "makkelijk kunt optellen. Haal er vervolgens een hele uit",
                     "en vereenvoudig die breuk door de teller en de noemer",
                     "door" + tekst::str(g) + " te delen."};

    // Four signs, spaced with blanks, stand between the explanation's five mixed numbers; u.x
    // gives the x of each of the five and u.rijX the x of this row.
    const QString tekens = "+" + QString(11, ' ') + "=" + QString(12, ' ') + "=" + QString(12, ' ') + "=";
    const gemengdesom::Uitleg u = gemengdesom::plaatsen(
        o.plaatje.width(), 1400, tekens, 700,
        {{een.heel, c1, L}, {twee.heel, c2, L}, {een.heel + twee.heel, s, L}, {W, r, L}, {W, p, q}});
    o.uitlegscript = {breuk1(u.x[0], 1400, een.heel, c1, L),
                      breuk1(u.x[1], 1400, twee.heel, c2, L),
                      breuk1(u.x[2], 1400, een.heel + twee.heel, s, L),
                      breuk1(u.x[3], 1400, W, r, L),
                      breuk1(u.x[4], 1400, W, p, q),
                      breuken::print(u.rijX, 1350, 15, 12, tekens)};

    switch (variant) {
    case 1:
        o.fouttekst2 = {"Je had nog moeten vereenvoudigen."};
        o.fouttekst3 = {"Je hebt er geen hele uitgehaald en je", "hebt niet vereenvoudigd..."};
        o.fouttekst4 = {"Je hebt er geen hele uitgehaald.", "Probeer het nog eens."};
        break;
    case 2:
        o.fouttekst2 = {"Je hebt niet vereenvoudigd."};
        o.fouttekst3 = {"Je hebt er geen hele uitgehaald.", "Ook had je moeten vereenvoudigen."};
        o.fouttekst4 = {"Je hebt er geen hele uitgehaald."};
        break;
    default:
        o.fouttekst2 = {"Je had nog moeten vereenvoudigen."};
        o.fouttekst3 = {"Je hebt er geen hele uitgehaald.", "Je moet ook vereenvoudigden."};
        o.fouttekst4 = {"Je hebt er geen hele uitgehaald.", "Kies een ander antwoord."};
        break;
    }
}
