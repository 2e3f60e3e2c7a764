/*
 * Builds a change exercise on top of the CD sale picture. The customer pays with notes chosen by
 * the variant, adds a few coins, and must get a round amount back. The price is worked backwards
 * from the payment, the extra coins and the change, so the change is always a multiple of 5 euros.
 * The three coin parts come from small tables, each drawn after its own reseed, and the answers
 * and the explanation all derive from that change and that extra.
 */
#include "exercises/money/cdstapels.h"
#include "exercises/money/geld.h"
#include "exercises/money/money.h"

using tekst::euroCenten;

namespace {

// One payment in notes: its text, with '$' where the euro sign goes, and its value in cents.
struct Betaling {
    const char* biljetten;
    int centen;
};

const Betaling betalingen[6] = {
    {"een biljet van $ 50", 5000},   {"zes biljetten van $ 10", 6000},    {"drie biljetten van $ 20", 6000},
    {"een biljet van $ 100", 10000}, {"twee biljetten van $ 200", 40000}, {"een biljet van $ 500", 50000},
};

// A coin amount the customer adds, with its text and its cents.
struct Deel {
    const char* tekst;
    int centen;
};

// The three tables keep the parts in separate digits: whole euros, tens of cents and single cents.
// For example, $ 2, $ 0,50 and $ 0,02 make an extra of 252 cents.
const Deel eersteDelen[4] = {
    {"een munt van $ 2", 200}, {"een munt van $ 1", 100}, {"$ 3", 300}, {"$ 4", 400}};
const Deel tweedeDelen[3] = {{"$ 0,20", 20}, {"$ 0,50", 50}, {"$ 0,10", 10}};
const Deel derdeDelen[2] = {{"$ 0,02", 2}, {"$ 0,01", 1}};

} // namespace

void L_bijbetalen_05_07_click(Oefening& o) {
    const int variant = o.variant(6);

    // The colours of the CDs come from the random source as the last exercise left it.
    cdUitverkoop(o, 8);

    // The variant runs from 1 to 6 and serves as a 1-based index into the six payments.
    const Betaling& betaling = betalingen[variant - 1];

    o.reseed();
    const Deel& eerste = eersteDelen[o.trek(4, 1) - 1];
    o.reseed();
    const Deel& tweede = tweedeDelen[o.trek(3, 1) - 1];
    o.reseed();
    const Deel& derde = derdeDelen[o.trek(2, 1) - 1];
    const int extra = eerste.centen + tweede.centen + derde.centen;

    o.reseed();
    const bool man = o.rnd() < 0.5f;
    const QString klant = man ? QStringLiteral("Een man") : QStringLiteral("Een vrouw");
    const QString Hij = man ? QStringLiteral("Hij") : QStringLiteral("Zij");
    const QString hij = man ? QStringLiteral("hij") : QStringLiteral("zij");

    o.reseed();
    // The change is in cents and always a multiple of 500. Variant 1 gives 5 to 45 euros, variant
    // 5 gives 5 to 95, variant 2 stays at 5, and the rest give 5 to 20. Each stays below its
    // payment, so the price stays positive.
    int terug = 500;
    switch (variant) {
    case 1:
        terug = o.trek(9, 1) * 500;
        break;
    case 2:
        break;
    case 5:
        terug = o.trek(19, 1) * 500;
        break;
    default:
        terug = o.trek(4, 1) * 500;
        break;
    }

    o.antwoord1 = euroCenten(terug);
    // The distractors are the change without the coins, the change plus the coins, and the right
    // change one euro off either way. For example, a change of 1500 and an extra of 252 give 15,00
    // as right, with 12,48, 17,52 and 14,00 or 16,00 as wrong.
    o.antwoord2 = euroCenten(terug - extra);
    o.antwoord3 = euroCenten(terug + extra);
    o.antwoord4 = euroCenten(terug - 100 + o.trek(2, 0) * 200);

    // Worked backwards so that the notes plus the extra minus the price equals the change. In the
    // example, 5000 + 252 - 1500 = 3752, a price of 37,52.
    const int prijs = betaling.centen + extra - terug;
    o.vraagtekst = {klant + " koopt voor " + euroCenten(prijs),
                    "een stel CD's. " + Hij + " betaalt eerst ",
                    "met " + geld::metEuro(betaling.biljetten) + ", maar ",
                    hij + " geeft er ook nog " + geld::metEuro(eerste.tekst) + ",",
                    geld::metEuro(tweede.tekst) + " en " + geld::metEuro(derde.tekst) + " bij.",
                    "Hoeveel moet " + hij + " terug krijgen?"};

    o.uitlegtekst = {"Eigenlijk is dit een wisseltruc, waarbij de klant",
                     "het de winkelier makkelijker maakt wisselgeld te geven.",
                     "De winkelier had ZONDER bijbetaling " + o.antwoord2 + " moeten",
                     "geven, maar doordat de klant " + euroCenten(extra) + " bijbetaalde kan",
                     "hij " + o.antwoord2 + " + " + euroCenten(extra) + " = " + o.antwoord1 + " teruggeven."};

    // Odd and even variants differ only in the wording of the three feedback texts.
    if (variant % 2 == 1) {
        o.fouttekst2 = {"Kijk nog eens goed naar de som. De klant heeft",
                        "bijbetaald (met een bepaalde bedoeling)..."};
        o.fouttekst3 = {"Op deze manier krijgt de klant te veel terug."};
        o.fouttekst4 = {"Je zit er een euro naast!"};
    } else {
        o.fouttekst2 = {"Lees de som nog eens goed. De klant heeft", "bijbetaald. Dat doet hij met opzet..."};
        o.fouttekst3 = {"Zo krijgt de klant teveel terug..."};
        o.fouttekst4 = {"Je hebt je een euro verteld."};
    }
}
