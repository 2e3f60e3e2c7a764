/*
 * Builds a cost-sharing exercise: two families of a and b people together spend t = (a + b)·c. The
 * question asks for the share of the first family in variant 1, or of the second family in variant
 * 2. Family names, sizes and the amount per person are drawn until t lies between 200 and 999.
 * Then the four euro answers are drawn until each is at most 999 and all of them differ. The
 * answers are the right share, the other family's share, and one amount beside each of these; the
 * feedback texts for buttons two to four follow that order.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/percentages/percentages.h"

#include "platform/numbers.h"
#include "platform/palette.h"

#include <algorithm>
#include <iterator>

using platform::paletteColor;

namespace {

// Names for the first and the second family, each picked by its own draw.
const char* const families1[5] = {"Prins", "Aajoud", "Lie-Atjam", "Vink", "Goeree"};
const char* const families2[5] = {"Khodabux", "van Zon", "Carelse", "Groot", "de Vries"};

// By the draw 1 to 4, then by variant.
const char* const bestemmingen[4][2] = {
    {"weekje Egmond", "weekje Zandvoort"},
    {"weekje Scheveningen", "weekje Zeeland"},
    {"weekje Amsterdam", "weekje Drente"},
    {"weekje Rotterdam", "weekje Katwijk"},
};

// An amount 1 to 10 above the given one, or 1 to 10 below it.
int ernaast(Oefening& o, int bedrag) {
    // The smallest share is 2 × 10, so a lower neighbour never drops below 10.
    if (o.rnd() <= 0.5f) return bedrag + 1 + o.trek(10, 0);
    return bedrag - 1 - o.trek(10, 0);
}

} // namespace

void Z_uitgaven_02_16_click(Oefening& o) {
    const int variant = o.variant(2);

    QString familie1, familie2;
    int a = 0, b = 0, c = 0, t = 0;
    int waarden[4] = {};
    for (;;) {
        o.reseed();
        // The names are drawn again on every pass, so a redraw can change them too.
        familie1 = QLatin1String(families1[o.trek(5, 1) - 1]);
        familie2 = QLatin1String(families2[o.trek(5, 1) - 1]);
        o.reseed();
        a = o.trek(8, 2);
        b = o.trek(8, 2);
        // Equal family sizes would give equal shares and two equal answers.
        if (a == b) continue;
        c = o.trek(200, 10);
        t = (a + b) * c;
        // Example: a = 3, b = 5 and c = 40 give t = 320. In variant 1 the answers are 120 and 200,
        // each with one neighbour, such as 127 and 193.
        if (t > 999 || t < 200) continue;

        o.reseed();
        // Index 0 holds the family that is asked for, so antwoord1 is the amount the explanation
        // ends with.
        waarden[0] = (variant == 1 ? a : b) * c;
        waarden[1] = (variant == 1 ? b : a) * c;
        waarden[2] = ernaast(o, waarden[0]);
        waarden[3] = ernaast(o, waarden[1]);
        // Whole numbers: equal values are equal texts.
        if (std::all_of(std::begin(waarden), std::end(waarden), [](int w) { return w <= 999; }) &&
            allemaalVerschillend(waarden))
            break;
    }
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::euros(waarden[i - 1]);

    const QString gevraagd = variant == 1 ? familie1 : familie2;
    // The size of the family asked for, which the explanation multiplies by c.
    const int personen = variant == 1 ? a : b;

    o.vraagtekst[1] = "Familie " + familie1 + " gaat samen";
    o.vraagtekst[2] = "met familie " + familie2 + " een weekje uit.";
    o.vraagtekst[3] = "Famile " + familie1 + " bestaat uit" + tekst::str(a) + " personen,";
    o.vraagtekst[4] = "familie " + familie2 + " uit" + tekst::str(b) + " personen.";
    o.vraagtekst[5] = "Ze geven bij elkaar " + tekst::euros(t) + " uit. Voor elke";
    o.vraagtekst[6] = "persoon wordt evenveel uitgegeven.";
    o.vraagtekst[7] = "Hoeveel moet familie " + gevraagd + " betalen?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.lineStep(1500, 200, 2500, 1700, paletteColor(15), platform::Box::Filled);
    pic.setCurrent(1600, 300);
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(10);
    pic.print(QStringLiteral(" ONKOSTEN"));
    pic.setCurrent(1650, 600);
    pic.setForeColor(paletteColor(1));
    // The destination is drawn after its own reseed, apart from the answers, and is picked by that
    // draw and by the variant.
    o.reseed();
    pic.print(QLatin1String(bestemmingen[o.trek(4, 1) - 1][variant - 1]));
    pic.setFontSize(20);
    pic.setForeColor(paletteColor(12));
    pic.setItalic(true);
    pic.setCurrent(1600, 1000);
    pic.print(tekst::euros(t));

    o.uitlegtekst[1] = "De twee gezinnen hebben samen" + tekst::str(a + b) + " personen.";
    o.uitlegtekst[2] = "Voor elke persoon wordt dus " + tekst::euros(t) + "/" + tekst::getal(a + b) + " = " +
                       tekst::euros(c) + " uitgegeven.";
    o.uitlegtekst[3] = "Familie " + gevraagd + " van" + tekst::str(personen) + " personen moet dus";
    o.uitlegtekst[4] = tekst::getal(personen) + " x " + tekst::euros(c) + " = " + o.antwoord1 + " betalen.";

    if (variant == 1) {
        o.fouttekst2[1] = "Je hebt de uitgaven van de verkeerde familie";
        o.fouttekst2[2] = "berekend.";
        o.fouttekst3[1] = "Heb je soms een rekenfoutje gemaakt?";
        o.fouttekst3[2] = "Kies een ander antwoord.";
        o.fouttekst4[1] = "Je hebt een rekenfoutje gemaakt en ook nog de";
        o.fouttekst4[2] = "verkeerde familie genomen...";
        o.fouttekst4[3] = "Neem een ander antwoord!";
    } else {
        o.fouttekst2[1] = "Heb je soms de uitgaven van de andere familie";
        o.fouttekst2[2] = "uitgerekend?";
        o.fouttekst3[1] = "Rekenfoutje?";
        o.fouttekst3[2] = "Probeer het nog eens.";
        o.fouttekst4[1] = "Je hebt een rekenfoutje gemaakt.";
        o.fouttekst4[2] = "En ook nog de verkeerde familie genomen...";
    }
}
