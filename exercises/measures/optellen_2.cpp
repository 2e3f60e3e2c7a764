/*
 * Builds the sum of two lengths with the answer in the larger unit, as hundredths with a decimal
 * comma. trekLengteSom draws the numbers, reseeds before the units, and calls the lambda to fill
 * the four answers. The picture is drawn in colour 15 and asks for the larger unit. The
 * explanation converts a, and the error texts follow the variant.
 */
#include "exercises/measures/measures.h"
#include "exercises/measures/optellen_lengtes.h"

#include "exercises/common/tekst.h"

using tekst::getal;
using tekst::str;

namespace {

// A number given in hundredths, with as many decimals as it needs and a decimal comma.
QString honderdsten(int waarde) {
    return tekst::decimaal(waarde, 2);
}

} // namespace

void L_optellen_2_07_09_click(Oefening& o) {
    const int variant = o.variant(2);
    // The answers in hundredths of the larger unit: a / f is exact since f divides 100.
    const LengteSom som = trekLengteSom(o, variant, true, [](Oefening& o, const LengteSom& s) {
        // Example: a = 5 mm, b = 3 cm, f = 10, g = 100 gives 350, 305, 530 and 503, shown as
        // "3,5", "3,05", "5,3" and "5,03".
        const int waarden[4] = {100 * s.b + 100 * s.a / s.f, 100 * s.b + 100 * s.a / s.g,
                                100 * s.a + 100 * s.b / s.f, 100 * s.a + 100 * s.b / s.g};
        for (int i = 0; i < 4; ++i)
            o.antwoord(i + 1) = " " + honderdsten(waarden[i]);
    });
    tekenLengteSom(o, som, variant, 15, som.groot);

    o.vraagtekst[2] = "Hiernaast staan twee afstanden die";
    o.vraagtekst[3] = "je moet optellen. De eenheden zijn";
    o.vraagtekst[4] = "echter niet gelijk.";
    o.vraagtekst[6] = "Welk getal moet op de puntjes staan?";

    // a in the larger unit, the term used in waarden[0].
    const QString c = honderdsten(100 * som.a / som.f);
    const QString klein = " " + som.klein, groot = " " + som.groot;
    // a (the smaller unit) stands first in variant 1, so that is the number to convert there.
    o.uitlegtekst[1] = QStringLiteral("Het %1 getal moet je eerst omrekenen naar %2.")
                           .arg(variant == 1 ? "eerste" : "tweede", som.groot);
    o.uitlegtekst[2] = "Dus:" + str(som.a) + klein + " = " + c + groot + ", want 1" + klein + " = 1/" +
                       getal(som.f) + groot + ".";
    o.uitlegtekst[3] = "Daarna kun je optellen:";
    // The terms follow the order in the picture.
    o.uitlegtekst[4] = variant == 1
                           ? c + groot + " +" + str(som.b) + groot + " =" + o.antwoord1 + groot + "."
                           : getal(som.b) + groot + " + " + c + groot + " =" + o.antwoord1 + groot + ".";

    if (variant == 1) {
        o.fouttekst2 = {"Je hebt waarschijnlijk het eerste getal niet", "goed omgerekend."};
        o.fouttekst3 = {"Heb je soms geprobeerd het tweede getal om", "te rekenen...?"};
        o.fouttekst4 = {"Je moet eerst het eerste getal omrekenen..."};
    } else {
        o.fouttekst2 = {"Je hebt waarschijnlijk een foutje gemaakt bij het",
                        "omrekenen van het tweede getal."};
        o.fouttekst3 = {"Heb je soms eerst geprobeerd het eerste getal om", "te rekenen?",
                        "Begin met het tweede getal..."};
        o.fouttekst4 = {"Kijk eerst eens naar het tweede getal. Reken dat",
                        "om, zodat je gelijke eenheden krijgt."};
    }
}
