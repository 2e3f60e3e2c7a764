/*
 * Builds a multiple-choice exercise on checking a sum. A number X with one decimal is divided by
 * or multiplied with a whole number m, and four checks are offered, one of which is correct. The
 * draw loop repeats until a quotient ends within four decimals. The correct check and three wrong
 * ones are then placed at the answer positions through plaatsing::antwoordOp, using the drawn
 * position p. The sum and the checks are drawn in coloured text, after which the answers become
 * the colour names the pupil picks from.
 */
#include "exercises/written/written.h"

#include "exercises/common/plaatsing.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

void M_controle_12_02_click(Oefening& o) {
    const bool deling = o.variant(2) == 1;
    o.reseed();

    // The decimal number in tenths, the outcome in ten-thousandths: a quotient stands only when
    // it ends within four decimals.
    int tienden = 0, m = 0;
    std::int64_t uitkomst = 0;
    for (;;) {
        const int w = deling ? o.trek(9900, 100) : o.trek(90, 10);
        const int t = o.trek(9, 1);
        m = o.trek(90, 10);
        // tienden = 10w + t makes X equal to w.t; for example, w = 12 and t = 5 give 125, shown as
        // 12.5.
        tienden = 10 * w + t;
        if (!deling) {
            // X x m in ten-thousandths: (tienden / 10) x m = tienden x m x 1000 / 10000.
            uitkomst = std::int64_t{tienden} * m * 1000;
            break;
        }
        // X / m = tienden / (10m) = (tienden x 1000 / m) / 10000, which is exact only if m divides
        // tienden x 1000. For example, 125 with m = 25 gives 5000, shown as 0.5. Otherwise w, t
        // and m are all drawn again.
        if (std::int64_t{tienden} * 1000 % m == 0) {
            uitkomst = std::int64_t{tienden} * 1000 / m;
            break;
        }
    }
    const QString X = tekst::vasteDecimalen(tienden, 1);
    const QString M = getal(m);
    const QString Q = tekst::decimaal(uitkomst, 4);

    o.reseed();
    const int p = o.trek(4, 1);
    // p is handed both to goedepositie and to antwoordOp below, so the two stay in step.
    o.goedepositie = static_cast<qint16>(p);

    QString controle[5];
    // controle[1] holds the correct check in either wording, and controle[2] to [4] hold the wrong
    // ones that fouttekst2 to fouttekst4 describe. Each rnd call picks one of two wordings.
    if (deling) {
        controle[1] = o.rnd() > 0.5f ? "* x " + M + " = " + X : " " + M + " x * = " + X;
        controle[2] = o.rnd() > 0.5f ? "* : " + M + " = " + X : "* : " + X + " = " + M;
        controle[3] = o.rnd() > 0.5f ? " " + X + " x * = " + M : " * x " + X + " = " + M;
        // " X : * = m" would hold (X divided by the outcome is m): the wrong check always
        // takes the other form, after the same draw.
        o.rnd();
        controle[4] = " " + M + " : * = " + X;
    } else {
        controle[1] = o.rnd() < 0.5f ? "* : " + X + " = " + M : "* : " + M + " = " + X;
        controle[2] = o.rnd() > 0.5f ? "* x " + X + " = " + M : "* x " + M + " = " + X;
        controle[3] = o.rnd() > 0.5f ? " " + X + " : * = " + M : " " + M + " : * = " + X;
        controle[4] = o.rnd() > 0.5f ? " " + M + " x * = " + X : " " + X + " x * = " + M;
    }
    // Each shown place gets one entry of controle, chosen by antwoordOp from p and the place.
    for (int plek = 1; plek <= 4; ++plek)
        o.antwoord(plek) = controle[plaatsing::antwoordOp(p, plek)];

    auto& pic = o.plaatje;
    pic.lineStep(300, 200, 2000, 450, paletteColor(0), platform::Box::Filled);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(13);
    pic.setBold(true);
    pic.setCurrent(500, 300);
    pic.print(X + (deling ? " : " : " x ") + M + " = *");
    // Palette indices for the four places, in the same order as the colour names rood, blauw,
    // groen and grijs set as answers at the end.
    const int kleuren[4] = {12, 1, 2, 8};
    for (int plek = 1; plek <= 4; ++plek) {
        pic.setForeColor(paletteColor(kleuren[plek - 1]));
        pic.setCurrent(2700, 300 + 400 * (plek - 1));
        // Printed before antwoord1 to antwoord4 are overwritten with colour names, so the picture
        // keeps the checks while the answers become colours.
        pic.print(o.antwoord(plek));
    }

    o.vraagtekst = {deling ? "Hiernaast zie je een deling." : "Hiernaast zie je een vermenigvuldiging.",
                    "Ook zie je vier manieren",
                    "om te controleren of het",
                    "antwoord goed is.",
                    "Welke manier is goed?",
                    "Kies de juiste kleur."};
    // Q is the exact outcome in up to four decimals; the explanation turns it back into the
    // original numbers.
    o.uitlegtekst = {
        "Delen is het omgekeerde van vermenigvuldigen en", "vermenigvuldigen het omgekeerde van delen.",
        "Hieronder zie je de controle van de uitkomst " + Q + " .",
        deling ? "Kijk maar... " + Q + " x " + M + " = " + X + "."
               : "Kijk maar... " + Q + " / " + X + " = " + M + " of " + Q + " / " + M + " = " + X};
    if (deling) {
        o.fouttekst2 = {"Je had er een vermenigvuldiging van moeten maken."};
        o.fouttekst3 = {"Je hebt wel een vermenigvuldiging gedaan,", "maar met de verkeerde getallen."};
        o.fouttekst4 = {"Je had van de deling een vermenigvuldiging", "moeten maken."};
    } else {
        o.fouttekst2 = {"Je had er een deling van moeten maken."};
        o.fouttekst3 = {"Je hebt wel een deling gedaan,", "maar met de verkeerde getallen."};
        o.fouttekst4 = {"Je had van de vermenigvuldiging een deling", "moeten maken."};
    }
    o.antwoordmodus = "REKENMACHINE";
    // The colour names must follow the order of kleuren above, place 1 to place 4.
    o.antwoord1 = "rood";
    o.antwoord2 = "blauw";
    o.antwoord3 = "groen";
    o.antwoord4 = "grijs";
}
