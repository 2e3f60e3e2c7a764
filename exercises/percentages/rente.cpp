/*
 * Builds an interest exercise: a bank letter states the interest added and the new balance, and
 * the pupil works back to the percentage. Variant 1 uses an adult account holder and larger
 * balances, variant 2 a child and smaller ones. The old balance, the percentage p and the right
 * answer's position g are drawn together. They are redrawn until every offered percentage is at
 * least 1, and the buttons show consecutive percentages around p. The explanation retraces the old
 * balance, 1 % of it and the final division.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// The name to show, with the pronouns that go with it.
struct Rekeninghouder {
    const char* naam;
    const char* bezittelijk;
    const char* persoonlijk;
};

// Entries 1 to 10 are adults, 11 to 20 children.
const Rekeninghouder rekeninghouders[20] = {
    {"Meneer van Wamm", "zijn", "hij"},
    {"Meneer Zwerk", "zijn", "hij"},
    {"Meneer Ruvi", "zijn", "hij"},
    {"Meneer Viraror", "zijn", "hij"},
    {"Meneer Vovivudove", "zijn", "hij"},
    {"Mevrouw Vadivu", "haar", "zij"},
    {"Mevrouw Rivori", "haar", "zij"},
    {"Mevrouw Dazevezud", "haar", "zij"},
    {"Mevrouw Durudazorovo", "haar", "zij"},
    {"Mevrouw de Zezez", "haar", "zij"},
    {"Jiska", "haar", "zij"},
    {"Jochem", "zijn", "hij"},
    {"Bregje", "haar", "zij"},
    {"Jelmer", "zijn", "hij"},
    {"Martijn", "zijn", "hij"},
    {"Ineke", "haar", "zij"},
    {"Els", "haar", "zij"},
    {"Fausha", "haar", "zij"},
    {"Nischa", "haar", "zij"},
    {"Saoed", "zijn", "hij"},
};

} // namespace

void M_rente_01_08_click(Oefening& o) {
    o.blankLines();
    const int variant = o.variant(2);

    int oud = 0;
    int p = 0;
    int houder = 0;
    int g = 0;
    // Only p = 3 with the right answer on D would offer 0 %; everything is drawn again then.
    do {
        o.reseed();
        if (variant == 1) {
            // Balances are multiples of 100, so both oud * p / 100 and oud / 100 come out whole.
            oud = o.trek(80, 0) * 100 + 1000;
            p = o.trek(7, 3);
            houder = o.trek(10, 1);
        } else {
            oud = o.trek(8, 0) * 100 + 100;
            p = o.trek(7, 3);
            houder = o.trek(10, 11);
        }
        o.reseed();
        g = o.trek(4, 1);
    } while (p + 1 - g < 1);
    // Records which of the four positions holds p.
    o.goedepositie = static_cast<qint16>(g);

    // With oud = 2500 and p = 4, rente is 100 and nieuw is 2600.
    const int rente = oud * p / 100;
    const int nieuw = oud + rente;
    const Rekeninghouder& wie = rekeninghouders[houder - 1];
    const QString naam = QLatin1String(wie.naam);
    const QString persoonlijk = QLatin1String(wie.persoonlijk);
    // The letter addresses adults with "uw" and children with "je".
    const QString uw = variant == 1 ? QStringLiteral("uw") : QStringLiteral("je");

    // Position i shows p + i - g, so p lands exactly on position g. With p = 5 and g = 2 the
    // buttons read 4, 5, 6 and 7 %.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::getal(p + i - g) + " %";

    auto& pic = o.plaatje;
    pic.setForeColor(paletteColor(1));
    pic.setBackColor(paletteColor(15));
    pic.setBold(true);
    pic.setFontSize(9.75);
    pic.setCurrent(1100, 300);
    pic.print("Geachte " + naam + ",");
    pic.setCurrent(600, 900);
    pic.print("We hebben " + tekst::euros(rente) + " rente op");
    pic.setCurrent(600, 1100);
    pic.print(uw + " rekening bijgeschreven.");
    pic.setCurrent(600, 1500);
    pic.print("Er staat nu " + tekst::euros(nieuw) + " op " + uw + " rekening.");
    pic.setBold(false);
    pic.setItalic(false);

    o.vraagtekst[2] = naam + " krijgt van de";
    o.vraagtekst[3] = "bank een brief die je hiernaast ziet.";
    o.vraagtekst[5] = "Hoeveel procent rente heeft " + persoonlijk;
    o.vraagtekst[6] = "gekregen?";

    // One draw chooses between two hint wordings, giving four hint sets across the two variants.
    const bool setA = o.rnd() > 0.5f;
    if (variant == 1 && setA) {
        o.hulptekst1[1] = "Om te beginnen moet je het oude bedrag uitrekenen.";
        o.hulptekst2[1] = "Reken eerst het oude bedrag uit en ga daarna";
        o.hulptekst2[2] = "berekenen hoeveel euro 1 % van het oude";
        o.hulptekst2[3] = "bedrag is.";
    } else if (variant == 1) {
        o.hulptekst1[1] = "Reken eerst eens het oude bedrag uit.";
        o.hulptekst2[1] = "Bereken eerst het oude bedrag en probeer dan";
        o.hulptekst2[2] = "uit te vinden hoeveel euro 1 % van het oude";
        o.hulptekst2[3] = "bedrag is.";
    } else if (setA) {
        o.hulptekst1[1] = "Reken eerst het oude bedrag uit....";
        o.hulptekst2[1] = "Bereken eerst het oude bedrag en probeer dan";
        o.hulptekst2[2] = "te berekenen hoeveel euro 1 % van dat oude";
        o.hulptekst2[3] = "bedrag is....";
    } else {
        o.hulptekst1[1] = "Hoe groot is het oude bedrag? Reken dat eerst uit.";
        o.hulptekst2[1] = "Bereken eerst het oude bedrag en reken vervolgens";
        o.hulptekst2[2] = "uit hoeveel euro 1 % van het oude bedrag is.";
    }

    // 1 % of the old balance is the divisor in the last step: 2500 / 100 = 25, and 100 / 25 = 4
    // recovers p.
    const int procent = oud / 100;
    o.uitlegtekst[1] = naam + " krijgt " + tekst::eurosDuizend(rente) + " rente bijgeschreven,";
    o.uitlegtekst[2] = "dus had " + persoonlijk + " eerst " + tekst::eurosDuizend(nieuw) + " - " +
                       tekst::eurosDuizend(rente) + " = " + tekst::eurosDuizend(oud) + ".";
    o.uitlegtekst[3] = "1 % van dat bedrag is " + tekst::euros(procent) + " (want" + tekst::duizendStr(oud) +
                       " :100 = " + tekst::str(procent) + ")";
    o.uitlegtekst[4] = tekst::getal(procent) + " gaat" + tekst::str(p) + " keer in " +
                       tekst::eurosDuizend(rente) + " (want" + tekst::duizendStr(rente) + " :" +
                       tekst::str(procent) + " = " + tekst::str(p) + ").";
    o.uitlegtekst[5] = "Het goede percentage is inderdaad" + tekst::str(p) + " %.";
}
