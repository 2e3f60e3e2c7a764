/*
 * Builds a VAT word problem about a bicycle price. In one variant the pupil adds 20 % to a price
 * shown without VAT; in the other the pupil takes the VAT back out of a price that includes it.
 * The price is drawn in cents, and the four answer amounts are derived from it with integer
 * rounding. The price and a VAT label are printed onto a background bitmap, and the question,
 * explanation and hint texts are filled per variant.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::centen;

namespace {

// Indexed by a draw minus one, so the draw is treated as 1-based over the twenty entries.
const char* const namen[20] = {"Rowan",   "Stephen", "Ingmar", "Marloes", "Amber", "Danny",    "Lai Man",
                               "Vincent", "Renzo",   "Lucia",  "Kazim",   "Freek", "Matthijs", "Mark",
                               "Marco",   "Wiebe",   "Iresh",  "Ranu",    "Ivan",  "Sietske"};

// teller / noemer in whole cents, a half going up.
int afgerond(int teller, int noemer) {
    // Doubling both terms turns the half into a whole, so integer division rounds to the nearest
    // cent for a non-negative teller and positive noemer. For example, 12 x 23458 over 10 gives
    // (562992 + 10) / 20 = 28150, where the exact value is 28149.6.
    return (2 * teller + noemer) / (2 * noemer);
}

} // namespace

// The name and the price each come after their own reseed, before the variant texts are chosen.
void Z_BTW_12_08_click(Oefening& o) {
    const int variant = o.variant(2);

    o.reseed();
    const QString naam = QLatin1String(namen[o.trek(20, 1) - 1]);
    o.reseed();
    const int P = o.trek(50000, 20000);

    // Multiples and parts of P in cents, kept in integers so no amount is a cent off.
    const int metBtw = afgerond(12 * P, 10);
    // Answer 1 is the right amount: 1.2 x P in variant 1, and P / 1.2 (computed as 10P / 12) in
    // variant 2. The explanation of variant 2 quotes it.
    o.antwoord1 = tekst::euroCenten(variant == 1 ? metBtw : afgerond(10 * P, 12), true);
    // Distractor: in variant 1 the 20 is taken as a factor (20 x P); in variant 2 it is the
    // exclusive-price answer, 1.2 x P.
    o.antwoord2 = tekst::euroCenten(variant == 1 ? 20 * P : metBtw, true);
    // Both variants share these distractors: the VAT subtracted instead of added (0.8 x P), and
    // the VAT alone (0.2 x P).
    o.antwoord3 = tekst::euroCenten(afgerond(8 * P, 10), true);
    o.antwoord4 = tekst::euroCenten(afgerond(2 * P, 10), true);

    // centen(P) appears where the explanation names the keys to press; euroCenten(P) appears
    // wherever the price itself is shown.
    const QString prijstekst = centen(P);
    const QString prijs = tekst::euroCenten(P);

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("btw.bmp"));
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(9);
    pic.setBold(false);
    tekenen::printOp(pic, 1300, 480, prijs);
    // The label must match the variant, since it is the only place in the picture that says
    // whether VAT is included.
    tekenen::printOp(pic, 2100, 480, variant == 1 ? "exclusief 20 % BTW" : "inclusief 20 % BTW");

    o.antwoordmodus = "REKENMACHINE";

    if (variant == 1) {
        o.vraagtekst = {naam + " wil een nieuwe fiets kopen.",
                        "Er is er een te koop voor " + prijs + ",",
                        "maar er staat bij: 'exclusief 20 % BTW'.",
                        "Hoeveel moet " + naam + " voor die fiets",
                        "betalen?",
                        "Gebruik de rekenmachine!"};
        o.uitlegtekst = {"Hier moet 20 % berekend worden over " + prijs + " en",
                         "dat moet je optellen bij die " + prijs + ". Met de",
                         "rekenmachine gaat dat heel snel: toets " + prijstekst,
                         "in, druk op de '+'-toets, toets 20 in, druk",
                         "op de %-toets en tot slot op de '='-toets."};
        o.hulptekst1 = {"Bereken hoeveel 20 % van de prijs is..."};
        o.hulptekst2 = {"Reken eerst 20 % van de prijs uit en tel", "dat bedrag bij de prijs op."};
    } else {
        o.vraagtekst = {"EEN HEEL MOEILIJKE SOM...!",
                        "Een winkelier koopt bij de",
                        "groothandel een fiets voor " + prijs + ".",
                        "De betaalde BTW krijgt hij echter terug.",
                        "Hoeveel betaalt hij dus eigenlijk",
                        "voor die fiets?"};
        o.uitlegtekst = {"Het bedrag van " + prijs + " is eigenlijk 120 %", "van de prijs van de fiets. ",
                         "Deel " + prijstekst + " eerst door 120; dan weet je wat 1 % is.",
                         "Vermenigvuldig dat met 100, dan weet je de eigenlijke",
                         "prijs van de fiets: " + o.antwoord1 + "."};
        o.hulptekst1 = {"De BTW (een soort belasting) zit al in de prijs.",
                        "De prijs is dus eigenlijk 120 % van het bedrag", "dat je moet uitrekenen."};
        o.hulptekst2 = {"De BTW zit al bij de prijs inbegrepen. Die prijs",
                        "is eigenlijk 120 % van het bedrag dat je moet",
                        "berekenen. Deel de gegeven prijs door 120, zodat",
                        "je weet wat 1 % is. Vermenigvuldig ten slotte met 100."};
    }
}
