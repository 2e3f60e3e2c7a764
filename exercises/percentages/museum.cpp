/*
 * Builds a ratio exercise: a museum gets T visitors a day and one in k is foreign, so the answer
 * is T / k = f. k comes from delen by a draw and the variant, and f is drawn as a multiple of 10.
 * T is built as k * f, so the division is exact. The picture shows five framed paintings in random
 * colours. antwoord1 is f, and the other three answers are the slips the error texts describe.
 */
#include "exercises/common/rekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/percentages/percentages.h"

#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// The number k together with its word, which the question and explanation use in place of the
// digits.
struct Deel {
    int k;
    const char* woord;
};

// By the draw 1 to 4, then by variant.
const Deel delen[4][5] = {
    {{7, "zeven"}, {3, "drie"}, {4, "vier"}, {5, "vijf"}, {6, "zes"}},
    {{7, "zeven"}, {8, "acht"}, {9, "negen"}, {10, "tien"}, {11, "elf"}},
    {{12, "twaalf"}, {13, "dertien"}, {14, "veertien"}, {15, "vijftien"}, {16, "zestien"}},
    {{17, "zeventien"}, {18, "achttien"}, {19, "negentien"}, {20, "twintig"}, {20, "twintig"}},
};

const int lijstkleuren[5] = {0, 8, 5, 0, 1};

} // namespace

void L_museum_02_16_click(Oefening& o) {
    const int variant = o.variant(5);

    o.reseed();
    // Draw 4 gives 20 for both variant 4 and variant 5, so k runs from 3 to 20.
    const Deel& deel = delen[o.trek(4, 1) - 1][variant - 1];
    const int k = deel.k;
    const QString woord = QLatin1String(deel.woord);

    // With f equal to k the right answer and the answer k would read the same.
    int f = 0;
    do {
        o.reseed();
        // f is a multiple of 10, so it can only equal k when k is 10 or 20.
        f = o.trek(40, 0) * 10 + 10;
    } while (f == k);
    // Built from f so that T / k is exact: k = 8 and f = 30 give T = 240.
    const int T = k * f;

    o.vraagtekst[1] = "In een museum komen per dag gemiddeld";
    o.vraagtekst[2] = tekst::duizend(T) + " mensen.";
    o.vraagtekst[3] = "E" + tekst::teken(233) + "n op de " + woord + " bezoekers is een";
    o.vraagtekst[4] = "buitenlander.";
    o.vraagtekst[5] = "Hoeveel buitenlandse gasten krijgt dit";
    o.vraagtekst[6] = "museum gemiddeld per dag?";

    auto& pic = o.plaatje;
    // Each colour channel is 200 times a random draw plus 40, rounded to an int.
    const auto component = [&o] { return static_cast<int>(reken::halfEven(200.0f * o.rnd() + 40.0f)); };
    for (int i = 0; i < 5; ++i) {
        const int x = 400 + 1000 * i;
        const int rood = component();
        const int groen = component();
        const int blauw = component();
        // Paintings are 600 by 500 at x = 400, 1400 and on up to 4400. Frames, hanging wires and
        // small filled bars below them are drawn over them in later passes.
        pic.lineStep(x, 600, 600, 500, platform::rgb(rood, groen, blauw), platform::Box::Filled);
    }
    pic.setDrawWidth(2);
    pic.setForeColor(paletteColor(0));
    for (int i = 0; i < 5; ++i)
        pic.lineStep(400 + 1000 * i, 600, 600, 500, paletteColor(lijstkleuren[i]), platform::Box::Outline);
    pic.setDrawWidth(1);
    for (int i = 0; i < 5; ++i) {
        const int x = 400 + 1000 * i;
        pic.lineStep(x + 100, 600, 200, -150, paletteColor(0));
        pic.lineStep(x + 300, 450, 200, 150, paletteColor(0));
    }
    for (int i = 0; i < 5; ++i)
        pic.lineStep(400 + 1000 * i + 100, 1150, 400, 50, paletteColor(7), platform::Box::Filled);

    // The right answer comes first, then the non-foreign visitors T - f, the product k * T and k
    // itself. With k = 8 and f = 30 these are 30, 210, 1920 and 8.
    o.antwoord1 = tekst::getal(f);
    o.antwoord2 = tekst::duizend(T - f);
    o.antwoord3 = tekst::duizend(k * T);
    o.antwoord4 = tekst::getal(k);

    o.uitlegtekst[1] = "Van elke " + woord + " mensen is er " + tekst::een() + " buitenlander.";
    o.uitlegtekst[2] = "Deel je het totale aantal bezoekers door " + woord + ",";
    o.uitlegtekst[3] = "dan vind je het aantal buitenlanders.";
    o.uitlegtekst[4] = "Dus: " + tekst::duizend(T) + " delen door" + tekst::str(k) + " is " +
                       tekst::getal(f) + " buitenlanders.";

    // Odd variants take one wording of the error texts and even variants the other.
    if (variant % 2 == 1) {
        o.fouttekst2[1] = "Je moet het aantal buitenlanders berekenen.";
        o.fouttekst2[2] = "Jij hebt juist het aantal mensen berekend dat niet";
        o.fouttekst2[3] = "uit het buitenland komt.";
        o.fouttekst3[1] = "Je had moeten delen in plaats van vermenigvuldigen.";
        o.fouttekst4[1] = "Je hebt echt de vraag niet goed gelezen!";
        o.fouttekst4[2] = "Lees de vraag opnieuw en kies een ander antwoord.";
    } else {
        o.fouttekst2[1] = "Heb je wel het aantal buitenlanders berekend...?";
        o.fouttekst2[2] = "Jij hebt het aantal mensen gekozen dat niet";
        o.fouttekst2[3] = "uit het buitenland komt.";
        o.fouttekst3[1] = "Je hebt vermenigvuldigd, maar je had moeten delen.";
        o.fouttekst4[1] = "Lees de vraag nog eens goed....!";
        o.fouttekst4[2] = "Probeer het nog eens.";
    }
}
