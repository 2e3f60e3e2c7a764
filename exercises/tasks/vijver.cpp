/*
 * Builds a multiple-choice exercise on the fence around a half-circle pond. A radius is drawn, and
 * the right length (half the circumference plus the diameter) goes into answer 1, with three
 * distractors beside it; the draw repeats until all four differ. Lengths are kept as whole
 * hundredths of a cm, with 3,14 as 314, and are rounded only when turned into metres. The
 * explanation quotes answer 1 and the half circumference from the same draw, and the feedback
 * texts for answers 2 to 4 name the mistake behind each distractor.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

#include <cstdint>

using platform::paletteColor;
using tekst::str;

namespace {

// A length given in hundredths of a cm, rounded half up to whole cm.
std::int64_t cm(std::int64_t honderdstenCm) {
    // Adding 50 before the integer division rounds half up: 47150 gives 472, 47149 gives 471.
    return (honderdstenCm + 50) / 100;
}

// Whole cm as metres with two decimals: "4,71", "6,20".
QString lengteInMeters(std::int64_t honderdstenCm) {
    return tekst::vasteDecimalen(cm(honderdstenCm), 2);
}

} // namespace

void M_vijver_00_13_click(Oefening& o) {
    const int variant = o.variant(2);
    int r = 0, d = 0;
    QString half;
    for (;;) {
        o.reseed();
        r = o.trek(21, 0) * 10 + 150;
        d = 2 * r;
        // Half of 2 x 3,14 x r is 1,57 x d, so 157 x d is the half circumference in hundredths of
        // a cm: d = 300 gives 47100, shown as 4,71. The LL literals keep these products in 64
        // bits.
        half = lengteInMeters(157LL * d) + " m";
        // The right answer adds the straight side, the diameter, as 100 x d hundredths: d = 300
        // gives 77100, so 7,71.
        o.antwoord1 = lengteInMeters(157LL * d + 100LL * d);
        // The whole circumference, for a pupil who fences the full circle.
        o.antwoord2 = lengteInMeters(314LL * d);
        // Variant 2: hundredths of a square cm to whole hundredths of a square metre. This
        // answer drops its trailing zeros.
        o.antwoord3 = tekst::decimaal(variant == 1 ? cm(157LL * d) : (314LL * r * r + 5000) / 10000, 2);
        // Half circumference plus the radius instead of the diameter.
        o.antwoord4 = lengteInMeters(157LL * d + 100LL * r);
        if (vierVerschillend(o)) break;
    }
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) += QStringLiteral(" m");

    o.vraagtekst = {"In een tuin bevindt zich een",
                    "vijver die de vorm heeft van een",
                    "halve cirkel. De vijver wordt geheel van",
                    "een hekwerk voorzien. Dat is in",
                    "het plaatje met geel aangegeven.",
                    "Hoeveel m hekwerk moet er in",
                    "totaal ongeveer aangebracht worden?"};

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("vijver.bmp"));
    // Circles around the top edge, so only their lower halves show: together a half disc of water.
    pic.setDrawWidth(5);
    for (int i = 1; i <= r + 1000; i += 10)
        pic.circle(2700, 0, i, paletteColor(11));
    pic.setCurrent(2800, 400);
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(9);
    pic.print(str(r) + " cm");
    pic.setDrawWidth(1);
    pic.setDrawStyle(platform::Dot);
    pic.lineStep(2700, 0, 0, r + 1000, paletteColor(12));
    pic.lineStep(2700, r + 1000, -100, -100, paletteColor(12));
    pic.lineStep(2700, r + 1000, 100, -100, paletteColor(12));
    pic.setDrawWidth(2);
    pic.circle(2700, 0, r + 1030, paletteColor(14));
    pic.setDrawWidth(3);
    // The straight side of the fence runs along the top edge, 2 x (r + 1000) wide, across the flat
    // side of the half disc.
    pic.lineStep(1700 - r, 0, 2 * (r + 1000), 0, paletteColor(14));

    // The diameter in metres, trailing zeros dropped: 300 gives 3, 320 gives 3,2.
    const QString diameter = tekst::decimaal(d, 2);

    o.uitlegtekst = {"De vijver heeft de vorm van een halve cirkel, dus neem eerst",
                     "de helft van de omtrek. De hele omtrek is 2 x 3,14 x" + str(r) + " cm,",
                     "dus de helft van de omtrek is 3,14 x" + str(r) + " cm = " + half + ".",
                     "Daar komt de diameter nog bij (het rechte stuk van het",
                     "hekwerk). In totaal: " + half + " + " + diameter + " m = " + o.antwoord1 + "."};

    if (variant == 1) {
        o.fouttekst2 = {"De vijver is toch niet helemaal rond?", "Neem een ander antwoord."};
        o.fouttekst3 = {"Je hebt wel de halve omtrek genomen, maar",
                        "er zit nog een recht stuk aan de vijver..."};
        o.fouttekst4 = {"Voor het rechte stuk heb je de straal genomen in", "plaats van de diameter.",
                        "Probeer een ander antwoord."};
    } else {
        o.fouttekst2 = {"Is de vijver soms helemaal rond?", "Kijk nog eens goed naar het plaatje."};
        o.fouttekst3 = {"Je hebt de oppervlakte gekozen..."};
        o.fouttekst4 = {"Heb je soms de straal gebruikt?", "Je had de diameter moeten nemen.",
                        "Probeer het nog eens."};
    }
}
