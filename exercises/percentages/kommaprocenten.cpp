/*
 * Builds a decimal-percentage exercise: a board shows a percentage with one decimal of a multiple
 * of 10, and the pupil picks the result. Variant 1 draws the whole part of the percentage from a
 * lower range than variant 2. The four answers follow the same 1 %-first order as the
 * whole-percentage exercise. The explanation script also places the right answer on the board
 * right after the printed sum.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// The value as a single-precision text in house style: a decimal comma, and a thousands point
// in its whole part ("9.791,1").
QString antwoordtekst(double waarde) {
    return tekst::duizend(tekst::komma(static_cast<float>(waarde)));
}

} // namespace

void Z_kommaprocenten_01_08_click(Oefening& o) {
    const int variant = o.variant(2);

    o.reseed();
    const int a = variant == 1 ? o.trek(49, 1) : o.trek(49, 50);
    const int b = o.trek(9, 1);
    // p is a plus b tenths, read back from text; for example, a = 12 and b = 3 give 12.3.
    const double p = tekst::leesGetal(QString(tekst::getal(a) + "." + tekst::getal(b)));
    // The same percentage as display text, built from 10a + b with one fixed decimal, for example
    // from 123 for 12.3.
    const QString procent = " " + tekst::vasteDecimalen(10 * a + b, 1);

    o.reseed();
    // n is a multiple of 10, so n / 100 has at most one decimal.
    const int n = o.trek(90, 10) * 10;
    const QString getal = tekst::str(n);

    // p is never whole, so the four values always differ.
    o.antwoord1 = antwoordtekst(p * (n / 100.0));
    // Order: correct, 1 % only, divided by 10 instead of 100, and n / 10 only. With p = 12.3 and n
    // = 450 these are 55.35, 4.5, 553.5 and 45.
    o.antwoord2 = antwoordtekst(n / 100.0);
    o.antwoord3 = antwoordtekst(p * (n / 10.0));
    o.antwoord4 = antwoordtekst(n / 10.0);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setForeColor(paletteColor(15));
    pic.setFontSize(20);
    pic.setCurrent(350, 600);
    const QString som = procent + " % van" + getal + " =";
    pic.print(som);
    // The answer keeps a blank after the "=", further right where the sum is long.
    const int antwoordX = tekenen::achter(3600, 350 + pic.textWidth(som + " "));

    // Only the teacher's word differs by variant in the question.
    o.vraagtekst[2] = (variant == 1 ? "De leraar" : "De lerares") + QStringLiteral(" heeft een som op");
    o.vraagtekst[3] = "het bord geschreven.";
    o.vraagtekst[5] = "Weet jij het goede antwoord?";

    if (variant == 1) {
        o.fouttekst2[1] = "Je hebt wel 1 % gedaan, maar dan ben je ";
        o.fouttekst2[2] = "nog niet klaar. Je moet ook nog vermenigvuldigen!";
        o.fouttekst3[1] = "Heb je een kommafout gemaakt?";
        o.fouttekst3[2] = "Dat is niet goed, want om 1 % te krijgen moet";
        o.fouttekst3[3] = "je door 100 delen...";
        o.fouttekst3[4] = "Probeer 't nog eens!";
        o.fouttekst4[1] = "Eerst moet je 1 % nemen van dat getal en";
        o.fouttekst4[2] = "daarna nog vermenigvuldigen...";
    } else {
        o.fouttekst2[1] = "Je hebt vergeten te vermenigvuldigen.";
        o.fouttekst2[2] = "Je hebt alleen 1 % genomen!";
        o.fouttekst3[1] = "Heb je een kommafout gemaakt, misschien?";
        o.fouttekst3[2] = "Je had door 100 moeten delen...";
        o.fouttekst3[3] = "Kies een ander antwoord.";
        o.fouttekst4[1] = "Eerst moet je 1 % nemen. Vervolgens moet je";
        o.fouttekst4[2] = "ook nog een vermenigvuldiging doen.";
    }

    // The explanation reuses antwoord2 and antwoord1, so its numbers always match the buttons.
    o.uitlegtekst[1] = "Reken eerst uit hoeveel 1 % van" + getal + " is.";
    o.uitlegtekst[2] = "Dat is" + getal + " : 100 = " + o.antwoord2 + ".";
    o.uitlegtekst[3] = "Daarna doe je nog" + procent + " x " + o.antwoord2 + " = " + o.antwoord1 + ".";
    o.uitlegtekst[4] = "Dus" + procent + " % van" + getal + " = " + o.antwoord1 + ".";

    // Packs antwoordX, the sum's y of 600 and the trimmed right answer into one
    // underscore-separated PRINT entry of the explanation script.
    o.uitlegscript[1] = "PRINT_" + tekst::getal(antwoordX) + "_600_14_20_" + o.antwoord1.trimmed();
}
