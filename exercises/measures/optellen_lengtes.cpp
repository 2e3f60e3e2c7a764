#include "exercises/measures/optellen_lengtes.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

namespace {

struct Paar {
    const char* groot;
    int f;
};

const char* const kleineEenheden[6] = {"mm", "cm", "dm", "m", "dam", "hm"};
// By the variant: its own larger unit and factor for each smaller one.
const Paar paren[2][6] = {
    {{"cm", 10}, {"m", 100}, {"m", 10}, {"dam", 10}, {"km", 100}, {"km", 10}},
    {{"dm", 100}, {"dm", 10}, {"dam", 100}, {"hm", 100}, {"hm", 10}, {"km", 10}},
};

} // namespace

LengteSom trekLengteSom(Oefening& o, int variant, bool reseedVoorEenheden, LengteAntwoorden antwoorden) {
    LengteSom som;
    // When one number is 11 (or 1.1) times the other, two wrong conversions meet
    // (2 mm + 22 cm: 222 twice); such a sum is drawn again.
    do {
        do {
            o.reseed();
            som.a = o.trek(98, 2);
            som.b = o.trek(98, 2);
        } while (som.a == som.b);
        if (reseedVoorEenheden) o.reseed();
        const int k = o.trek(6, 1);
        const Paar& paar = paren[variant - 1][k - 1];
        som.klein = QLatin1String(kleineEenheden[k - 1]);
        som.groot = QLatin1String(paar.groot);
        som.f = paar.f;
        som.g = paar.f == 10 ? 100 : 10;
        antwoorden(o, som);
    } while (!vierVerschillend(o));
    return som;
}

void tekenLengteSom(Oefening& o, const LengteSom& som, int variant, int kleur, const QString& eenheid) {
    auto& pic = o.plaatje;
    pic.setBackColor(platform::paletteColor(1));
    pic.setForeColor(platform::paletteColor(kleur));
    pic.setFontSize(16);
    const QString klein = tekst::str(som.a) + " " + som.klein;
    const QString groot = tekst::str(som.b) + " " + som.groot;
    const QString optelling = variant == 1 ? klein + " +" + groot : groot + " +" + klein;
    tekenen::printOp(pic, 600, 800, optelling + " = ... " + eenheid);
}
