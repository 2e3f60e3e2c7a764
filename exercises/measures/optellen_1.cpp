/*
 * Builds the sum of two lengths with the answer in the smaller unit. trekLengteSom draws the
 * numbers and units and calls the lambda to fill the four answers. The picture is drawn in colour
 * 14, and the explanation and hints are worded by variant.
 */
#include "exercises/measures/measures.h"
#include "exercises/measures/optellen_lengtes.h"

#include "exercises/common/tekst.h"

using tekst::getal;
using tekst::str;

void L_optellen_1_07_09_click(Oefening& o) {
    const int variant = o.variant(2);
    // false: the unit pair is drawn right after a and b, with no reseed in between.
    const LengteSom som = trekLengteSom(o, variant, false, [](Oefening& o, const LengteSom& s) {
        // Example: a = 5 mm, b = 3 cm, f = 10, g = 100 gives 35, 305, 53 and 503.
        const int waarden[4] = {s.a + s.f * s.b, s.a + s.g * s.b, s.f * s.a + s.b, s.g * s.a + s.b};
        for (int i = 0; i < 4; ++i)
            o.antwoord(i + 1) = tekst::puntVoorLaatsteDrie(waarden[i]);
    });
    tekenLengteSom(o, som, variant, 14, som.klein);

    o.vraagtekst[2] = "Hiernaast zie je twee afstanden die";
    o.vraagtekst[3] = "je moet optellen. De eenheden zijn";
    o.vraagtekst[4] = "echter verschillend.";
    o.vraagtekst[6] = "Welk getal moet op de stippen staan?";

    const int omgerekend = som.f * som.b;
    const QString klein = " " + som.klein, groot = " " + som.groot;
    // In variant 1 the picture shows a first and b second, so the second number is converted;
    // variant 2 shows them the other way round.
    o.uitlegtekst[1] = QStringLiteral("Het %1 getal moet je eerst omrekenen naar %2.")
                           .arg(variant == 1 ? "tweede" : "eerste", som.klein);
    o.uitlegtekst[2] = "Dus:" + str(som.b) + groot + " =" + str(omgerekend) + klein + ", want 1" + groot +
                       " =" + str(som.f) + klein + ".";
    o.uitlegtekst[3] = "Daarna kun je optellen:";
    // The terms follow the order in the picture.
    o.uitlegtekst[4] =
        variant == 1
            ? getal(som.a) + klein + " +" + str(omgerekend) + klein + " = " + o.antwoord1 + klein + "."
            : getal(omgerekend) + klein + " + " + getal(som.a) + klein + " = " + o.antwoord1 + klein + ".";

    if (variant == 1) {
        o.hulptekst1 = {"Je moet eerst het tweede getal omrekenen."};
        o.hulptekst2 = {"Reken eerst het tweede getal om en tel", "dan op."};
    } else {
        o.hulptekst1 = {"Probeer het eerste getal om te rekenen."};
        o.hulptekst2 = {"Je moet eerst het eerste getal omrekenen en", "daarna de optelling doen."};
    }
}
