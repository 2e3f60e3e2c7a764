/*
 * Builds a reading exercise: an article says that one, two or three out of d travellers went to a
 * country, and the question asks for that share as a percentage. The variant fixes the numerator k
 * and which denominator table is used. A single draw then picks a Noemer whose percent is read
 * from the table rather than computed from k and d. The other answers are the complement, d itself
 * and k, each shown as a percent. The country and the city come from separate draws, each after
 * its own reseed.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// One denominator with its word for the article, and the share k/d as a whole percent plus an
// optional half, such as 12 and true for one in eight.
struct Noemer {
    const char* woord;
    int d;
    int procent; // whole percent
    bool half;   // and a half more
};

// Variant 1 by r = 2 .. 8 (4 and 5 both one in eight), variant 2 by r = 1 .. 2, variant 3 by r = 1 .. 7.
const Noemer noemers1[7] = {{"vier", 4, 25, false},    {"vijf", 5, 20, false},
                            {"acht", 8, 12, true},     {"acht", 8, 12, true},
                            {"twintig", 20, 5, false}, {"vijfentwintig", 25, 4, false},
                            {"vijftig", 50, 2, false}};
// Two out of five or out of twenty-five: 40 % and 8 %.
const Noemer noemers2[2] = {{"vijf", 5, 40, false}, {"vijfentwintig", 25, 8, false}};
// Three out of d; three eighths is 37 and a half.
const Noemer noemers3[7] = {{"vier", 4, 75, false},     {"vijf", 5, 60, false},
                            {"acht", 8, 37, true},      {"tien", 10, 30, false},
                            {"twintig", 20, 15, false}, {"vijfentwintig", 25, 12, false},
                            {"vijftig", 50, 6, false}};

// Numerator words, indexed by k − 1.
const char* const tellers[3] = {"Een", "Twee", "Drie"};

// "Belgi" still lacks its e-diaeresis.
const char* const landen[3][2] = {
    {"Belgi", "Luxemburg"}, {"Frankrijk", "Spanje"}, {"Duitsland", "Zwitserland"}};

const char* const steden[5] = {"Amsterdam", "Rotterdam", "Utrecht", "Den Haag", "Arnhem"};

// Adds a half to the whole percent before formatting, so 12 with a half gives 12.5.
QString procentTekst(int heel, bool half) {
    return tekst::metHalf(heel + (half ? 0.5 : 0.0));
}

} // namespace

void B_vakantie_02_16_click(Oefening& o) {
    const int variant = o.variant(3);
    const int k = variant;
    const QString teller = QLatin1String(tellers[k - 1]);

    o.reseed();
    const Noemer* keuze = nullptr;
    // Variant 1 draws 2 to 8 and subtracts 2, so every index stays within its table: 0 to 6, 0 to
    // 1 and 0 to 6.
    if (variant == 1)
        keuze = &noemers1[o.trek(7, 2) - 2];
    else if (variant == 2)
        keuze = &noemers2[o.trek(2, 1) - 1];
    else
        keuze = &noemers3[o.trek(7, 1) - 1];
    const QString noemer = QLatin1String(keuze->woord);
    const int d = keuze->d;
    const QString p = procentTekst(keuze->procent, keuze->half);
    // 100 - p: a half in p leaves a half in the complement.
    const QString rest = procentTekst(keuze->half ? 99 - keuze->procent : 100 - keuze->procent, keuze->half);

    o.reseed();
    const int landkeuze = o.rnd() < 0.5f ? 0 : 1;
    QString land = QLatin1String(landen[variant - 1][landkeuze]);
    // Only the first country of variant 1 gets the extra character appended.
    if (variant == 1 && landkeuze == 0) land += tekst::teken(235);

    o.reseed();
    const QString stad = QLatin1String(steden[o.trek(5, 1) - 1]);

    o.vraagtekst[2] = "Hiernaast zie je een artikel over";
    o.vraagtekst[3] = "de vakantiebestemming van inwoners";
    o.vraagtekst[4] = "van " + stad + ".";
    o.vraagtekst[6] = "Hoeveel procent ging naar " + land + "?";

    auto& pic = o.plaatje;
    pic.setFontSize(10);
    pic.setForeColor(paletteColor(0));
    pic.setBackColor(paletteColor(15));
    const auto regel = [&pic](int y, const QString& tekst) {
        pic.setCurrent(150, y);
        pic.print(tekst);
    };
    regel(250, "VAKANTIEGANGERS");
    pic.setFontSize(8);
    pic.setForeColor(paletteColor(1));
    regel(600, "Uit een onderzoek is gebleken dat het");
    regel(800, "afgelopen half jaar veel mensen uit " + stad);
    regel(1000, "hun vakantie in het buitenland doorgebracht hebben.");
    regel(1350, "Ook is onderzocht welk land zij bezochten.");
    // Variant 1 uses a singular verb because its numerator is one; the other variants use the
    // plural form.
    regel(1550,
          teller + " van de " + noemer + (variant == 1 ? " ging naar " : " gingen naar het ") + land + ".");

    // The explanation names antwoord1 as the right answer; d and k appear as percent values for
    // the misreadings.
    o.antwoord1 = p + " %";
    o.antwoord2 = rest + " %";
    o.antwoord3 = tekst::getal(d) + " %";
    o.antwoord4 = tekst::getal(k) + " %";

    o.uitlegtekst[1] = teller + " van de " + noemer + " inwoners is 't zelfde als " + tekst::str(k) + " :" +
                       tekst::str(d) + ".";
    o.uitlegtekst[2] = "Dit is een verhouding van " + p + " : 100";
    o.uitlegtekst[3] = "Je kunt dan ook zeggen: " + p + "/100, ofwel " + p + " %";
    o.uitlegtekst[4] = "Het juiste antwoord is dus: " + o.antwoord1 + ".";

    o.fouttekst2[1] = "Dat percentage gaat juist niet naar";
    o.fouttekst3[1] = "Probeer 't nog eens, maar lees eerst de vraag";
    o.fouttekst3[2] = "eens goed door.";
    // The lines shared by all variants are set above; the switch fills in the rest by variant.
    switch (variant) {
    case 1:
        o.fouttekst2[2] = "dat land.";
        o.fouttekst4[1] = "Lees de vraag nog eens!";
        break;
    case 2:
        o.fouttekst2[2] = "dat land toe. Je hebt de vraag niet goed gelezen.";
        o.fouttekst4[1] = "Heb je de vraag wel goed gelezen?";
        break;
    default:
        o.fouttekst2[2] = "dat land. Kijk nog eens goed naar de vraag.";
        o.fouttekst4[1] = "Je moet eerst de vraag nog maar eens goed";
        o.fouttekst4[2] = "lezen.";
        break;
    }
}
