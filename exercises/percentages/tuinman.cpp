/*
 * Builds a mixing exercise: for each kilogram of potting soil, t kilograms of peat are added, and
 * the question asks how much peat goes into m = (t + 1)·n kilograms of the mix. The answer is t·n.
 * The draw repeats until the divide-by-t answer is whole and vierVerschillend accepts the four
 * texts. Then the question, a postcard picture chosen by variant, the explanation and the feedback
 * for buttons two to four are filled. The other answers stand for the mistakes the feedback names:
 * n (the soil), m/t (the wrong divisor) and m·t (multiplying).
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"

#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// The colours of the three line groups on one postcard, as palette indices, and the place named in
// its caption.
struct Kaart {
    int c1, c2, c3;
    const char* plaats;
};

// Indexed by variant − 1, so each variant has its own card; two of the cards share a place name.
const Kaart kaarten[5] = {
    {14, 13, 1, "Hillegom"},    {12, 14, 4, "Lisse"},         {9, 14, 11, "de Keukenhof"},
    {14, 5, 15, "Vogelenzang"}, {15, 12, 14, "de Keukenhof"},
};

} // namespace

void Z_tuinman_02_16_click(Oefening& o) {
    const int variant = o.variant(5);

    int t = 0, n = 0, m = 0;
    for (;;) {
        o.reseed();
        // Variant v gives t = 2v or 2v + 1, so t runs from 2 to 9; variant 5 fixes t at 10 and
        // makes no draw for it.
        if (variant == 5)
            t = 10;
        else
            t = 2 * variant + (o.rnd() < 0.5f ? 0 : 1);
        o.reseed();
        n = o.trek(98, 2);
        // m is a whole multiple of t + 1, so m/(t + 1) is exactly n in the explanation.
        m = (t + 1) * n;

        const QString deling = tekst::getal(static_cast<double>(m) / t);
        // The divide-by-t answer must be whole. For example, t = 4 and n = 10 give m = 50 and 50/4
        // = 12.5, which is drawn again. n = 12 gives m = 60 and the answers 48, 12, 15 and 240 kg.
        if (deling.contains(QLatin1Char('.'))) continue;
        o.antwoord1 = tekst::getal(t * n);
        o.antwoord2 = tekst::getal(n);
        o.antwoord3 = deling;
        o.antwoord4 = tekst::puntInVierCijfers(m * t);
        for (int i = 1; i <= 4; ++i)
            o.antwoord(i) += " kg";
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst[1] = "Een tuinman maakt tuinaarde door";
    o.vraagtekst[2] = "potgrond met turfmolm te mengen.";
    o.vraagtekst[3] = "Op elke kilogram potgrond doet hij";
    o.vraagtekst[4] = tekst::getal(t) + " kilogram turfmolm. Hoeveel";
    o.vraagtekst[5] = "kilogram turfmolm heeft hij nodig om";
    o.vraagtekst[6] = tekst::getal(m) + " kilogram tuinaarde te maken?";

    // Only the picture and the caption depend on the card; the numbers do not.
    const Kaart& kaart = kaarten[variant - 1];
    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("tuinman.bmp"));
    pic.setDrawWidth(1);
    pic.setDrawStyle(platform::Solid);
    // The flower fields run off the card at the left, right and bottom edges.
    const QColor c1 = paletteColor(kaart.c1), c2 = paletteColor(kaart.c2), c3 = paletteColor(kaart.c3);
    for (int i = 2; i <= 50; ++i)
        pic.lineStep(1000, 1200, 50 * i - 4000, 800, c1);
    pic.lineStep(1000, 1200, -800, 800, paletteColor(15));
    for (int i = 2; i <= 100; ++i)
        pic.lineStep(1000, 1200, 50 * i - 250, 400, c2);
    pic.setDrawWidth(2);
    for (int i = 1; i <= 100; ++i)
        pic.lineStep(50 * i + 750, 1700, 150 * i - 750, 1700, c3);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(10);
    pic.setItalic(true);
    pic.setCurrent(100, 100);
    pic.print("Groeten uit... " + QLatin1String(kaart.plaats));

    o.uitlegtekst[1] = "Mengt hij 1 kilogram potgrond met" + tekst::str(t) + " kilogram";
    o.uitlegtekst[2] = "turfmolm, dan heeft hij" + tekst::str(t + 1) + " kilogram tuinaarde.";
    o.uitlegtekst[3] = "Hij moet echter" + tekst::str(m) + " kilogram maken, dus dat is";
    o.uitlegtekst[4] = tekst::getal(static_cast<double>(m) / (t + 1)) + " keer zo veel (want" +
                       tekst::str(m) + " delen door" + tekst::str(t + 1) + " is" + tekst::str(n) + ").";
    o.uitlegtekst[5] = "Dan heeft hij ook" + tekst::str(n) + " x" + tekst::str(t) + " kg = " + o.antwoord1 +
                       " turfmolm nodig.";

    // Odd and even variants differ only in the wording of the feedback for buttons two to four.
    if (variant % 2 == 1) {
        o.fouttekst2[1] = "Je hebt het aantal kg potgrond berekend. Het gaat";
        o.fouttekst2[2] = "om het aantal kg turfmolm.";
        o.fouttekst3[1] = "Je hebt niet door het goede getal gedeeld.";
        o.fouttekst4[1] = "Je had moeten delen in plaats van vermenigvuldigen.";
    } else {
        o.fouttekst2[1] = "Je moet het aantal kg turfmolm berekenen, niet het";
        o.fouttekst2[2] = "aantal kg potgrond.";
        o.fouttekst3[1] = "Je hebt niet door het juiste";
        o.fouttekst3[2] = "getal gedeeld...";
        o.fouttekst3[3] = "Denk nog eens goed na en kies een ander antwoord.";
        o.fouttekst4[1] = "Heb je soms een vermenigvuldiging gedaan?";
        o.fouttekst4[2] = "Je moet eerst een deling doen.";
    }
}
