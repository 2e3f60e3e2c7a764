/*
 * Sets up a multiplication of two mixed numbers with the kruislings helpers: trek draws the sum as
 * an Opgave, kandidaten builds four answer candidates from its result, and vraagEnAntwoorden
 * writes the question. The right position is drawn only after the candidates exist, and
 * tekenKandidaten reads o.goedepositie, so it must be set before that call. The explanation script
 * writes the worked columns laid out by rij and strikes out the cancelled pair.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/fractions/kruislings.h"

using kruislings::kolomX;

void Z_vermenigvuldigen_03_14_click(Oefening& o) {
    const int variant = o.variant(2);

    const kruislings::Opgave a = kruislings::trek(o, kruislings::Bewerking::Vermenigvuldigen);
    o.reseed();
    const auto kandidaat = kruislings::kandidaten(o, a.uitkomst);
    kruislings::vraagEnAntwoorden(o, QStringLiteral("Twee breuken worden vermenigvuldigd."));

    o.reseed();
    // Must come before tekenKandidaten, which places the candidates by this position.
    o.goedepositie = static_cast<qint16>(o.trek(4, 1));

    kruislings::tekenOpgave(o.plaatje, a, QStringLiteral("x"));
    kruislings::tekenKandidaten(o.plaatje, kandidaat, o.goedepositie);

    o.uitlegtekst = {"Kijk hierboven...", "Maak er eerst twee echte streepbreuken van en kijk dan",
                     "of je al kunt vereenvoudigen (rode streepjes).",
                     "Vermenigvuldig de tellers met elkaar, evenals de noemers.",
                     "Ten slotte moet je er nog de helen uithalen."};

    if (variant == 1) {
        o.hulptekst1 = {"Eerste stap: maak echte streepbreuken."};
        o.hulptekst2 = {"Eerste stap: maak er echte streepbreuken van.",
                        "Tweede stap: kijk of je kunt wegstrepen...",
                        "Derde stap: vermenigvuldig de tellers met elkaar, evenals",
                        "de noemers. Haal er de helen uit..."};
    } else {
        o.hulptekst1 = {"Eerste stap: maak er echte streepbreuken van..."};
        o.hulptekst2 = {"Eerste stap: maak echte streepbreuken.", "Tweede stap: kun je misschien wegstrepen?",
                        "Derde stap: vermenigvuldig de tellers met elkaar.",
                        "Doe dat ook met de noemers en haal er de helen uit."};
    }

    // Columns: P1/b1 x P2/b2 = p1/q1 x p2/q2 = N/M; the cancelled pair is struck out in the
    // given fractions, with the reduced numbers where they stand after cancelling.
    static const QString rij = QStringLiteral("---  x  ---  =  ---  x   ---  =  ---   =");
    // Being static, the column layout from rij is worked out on the first call and reused on every
    // later one.
    static const kruislings::Kolommen k = kruislings::kolommen(rij);
    o.uitlegscript = {kruislings::bedekken(), kruislings::uitkomst(k, a.uitkomst),
                      kruislings::tellersNoemers(k, 1250, {a.P1, a.P2, a.p1, a.p2, a.N}),
                      kruislings::tellersNoemers(k, 1650, {a.een.noemer, a.twee.noemer, a.q1, a.q2, a.M}),
                      "PRINT_520_1350_15_15_" + rij};
    // When a.g1 is above 1, the strikes fall on a.P1 in the first column and on the second
    // fraction's denominator, writing a.p1 above and a.q2 below; otherwise they fall on the first
    // denominator and on a.P2, writing a.q1 and a.p2.
    if (a.g1 > 1) {
        o.uitlegscript[6] = kruislings::doorstrepen(k.x[0], 1350, a.P1, kolomX(k.x[0], a.p1), 1050, a.p1);
        o.uitlegscript[7] =
            kruislings::doorstrepen(k.x[1], 1750, a.twee.noemer, kolomX(k.x[1], a.q2), 1850, a.q2);
    } else {
        o.uitlegscript[6] =
            kruislings::doorstrepen(k.x[0], 1750, a.een.noemer, kolomX(k.x[0], a.q1), 1850, a.q1);
        o.uitlegscript[7] = kruislings::doorstrepen(k.x[1], 1350, a.P2, kolomX(k.x[1], a.p2), 1050, a.p2);
    }
}
