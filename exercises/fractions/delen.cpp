/*
 * Sets up a division of two mixed numbers. kruislings::trek draws a problem in which exactly one
 * cross pair cancels, and four candidate results are built from it. The hint and explanation texts
 * are filled in, and the explanation script writes the row P1/b1 : P2/b2 = P1/b1 x b2/P2 = N/M in
 * measured columns. The candidates are made before the reseed that draws the right answer's slot,
 * and both drawing calls take that slot.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/fractions/kruislings.h"

using kruislings::kolomX;

void Z_delen_03_14_click(Oefening& o) {
    const int variant = o.variant(2);

    const kruislings::Opgave a = kruislings::trek(o, kruislings::Bewerking::Delen);
    const auto kandidaat = kruislings::kandidaten(o, a.uitkomst);
    kruislings::vraagEnAntwoorden(o, QStringLiteral("Twee breuken worden gedeeld."));

    o.reseed();
    o.goedepositie = static_cast<qint16>(o.trek(4, 1));

    kruislings::tekenOpgave(o.plaatje, a, QStringLiteral(":"));
    kruislings::tekenKandidaten(o.plaatje, kandidaat, o.goedepositie);

    o.uitlegtekst = {"Maak er eerst twee echte streepbreuken van. Keer de tweede",
                     "breuk om, zodat de deling een vermenigvuldiging wordt.",
                     "Kijk of je al kunt vereenvoudigen (rode streepjes).",
                     "Vermenigvuldig dan de tellers met elkaar, en doe dat ook met",
                     "de noemers. Haal er ten slotte de helen uit."};

    if (variant == 1) {
        o.hulptekst1 = {"Eerste stap: je maakt er echte streepbreuken van..."};
        o.hulptekst2 = {"Eerste stap: je maakt er echte streepbreuken van.",
                        "Tweede stap: je keert de tweede breuk om, zodat het",
                        "een vermenigvuldiging wordt."};
    } else {
        o.hulptekst1 = {"Eerste stap: maak er echte streepbreuken van..."};
        o.hulptekst2 = {"Eerste stap: maak er echte streepbreuken van.",
                        "Tweede stap: keer de tweede breuk om, zodat het een", "vermenigvuldiging wordt."};
    }

    // Columns: P1/b1 : P2/b2 = P1/b1 x b2/P2 = N/M; the cancelled pair is struck out in the third
    // and fourth column.
    const int b1 = a.een.noemer, b2 = a.twee.noemer;
    // The x 520 and size 15 in the PRINT line built from this row must stay equal to rijX and
    // rijGrootte in kruislings::kolommen, which measures the columns with them. Both locals are
    // static, so the row is measured only once.
    static const QString rij = QStringLiteral("---  :   ---  =   ---  x  ---  =  ---   =");
    static const kruislings::Kolommen k = kruislings::kolommen(rij);
    o.uitlegscript = {kruislings::bedekken(), kruislings::uitkomst(k, a.uitkomst),
                      kruislings::tellersNoemers(k, 1250, {a.P1, a.P2, a.P1, b2, a.N}),
                      kruislings::tellersNoemers(k, 1650, {b1, b2, b1, a.P2, a.M}),
                      "PRINT_520_1350_15_15_" + rij};
    // trek makes exactly one of g1 and g2 greater than 1. With g1, the first numerator and the
    // turned-over second denominator P2 cancel: 4 1/2 : 1 1/5 strikes 9 and 6 down to 3 and 2.
    // Otherwise b1 and b2 cancel. Each stroke lies 100 below its number's row, and the reduced
    // value goes above a numerator (1050) or below a denominator (1850).
    if (a.g1 > 1) {
        o.uitlegscript[6] = kruislings::doorstrepen(k.x[2], 1350, a.P1, kolomX(k.x[2], a.P1), 1050, a.p1);
        o.uitlegscript[7] = kruislings::doorstrepen(k.x[3], 1750, a.P2, kolomX(k.x[3], a.P2), 1850, a.q2);
    } else {
        o.uitlegscript[6] = kruislings::doorstrepen(k.x[2], 1750, b1, kolomX(k.x[2], b1), 1850, a.q1);
        o.uitlegscript[7] = kruislings::doorstrepen(k.x[3], 1350, b2, kolomX(k.x[3], b2), 1050, a.p2);
    }
}
