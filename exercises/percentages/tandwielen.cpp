/*
 * Builds a gear exercise with two wheels whose tooth counts L and R and a turn count q are drawn
 * until the answer fits. It then fills the question, the picture, four answer buttons and the
 * explanation. The left wheel always has more teeth, because the draw repeats until R < L, and the
 * explanation relies on that by calling it the large wheel. The four answers are consecutive tens
 * around the right one, which goes to position p and into goedepositie.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"

#include "platform/numbers.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;

namespace {

// A computed number of turns as a whole number: the text is cut at its point and rounded up
// from a first decimal of 5.
QString heelGetal(double waarde) {
    // Works on the formatted text rather than on the double, so a value such as 539.97 left by the
    // division becomes 540. For example "12.7" gives 13 and "12.4" gives 12.
    const QString text = tekst::getal(waarde);
    const qsizetype punt = text.indexOf(QLatin1Char('.'));
    // A text without a point is already whole and is returned as it is.
    if (punt < 0) return text;
    const int heel = text.left(punt).toInt();
    const bool omhoog = punt + 1 < text.size() && text[punt + 1] >= QLatin1Char('5');
    return tekst::getal(omhoog ? heel + 1 : heel);
}

// A black disc of fifty rings with its teeth as spokes, and a white rim and hub over it.
void tandwiel(platform::Picture& pic, double x, int ringstap, double tandlengte, int tanden, float draai,
              float pi, int rand, int naaf) {
    const QColor zwart = paletteColor(0);
    pic.setDrawWidth(4);
    // Odd radii from ringstap up to 99 times ringstap, so the left wheel's rings reach 792 and the
    // right wheel's 495.
    for (int i = 1; i <= 99; i += 2)
        pic.circle(x, 1000, ringstap * i, zwart);
    for (int t = 1; t <= tanden; ++t) {
        // Tooth t sits at angle 2π(t + draai)/tanden, so a draai of 0.5 moves every tooth by half
        // a spacing.
        const float hoek = 2 * (static_cast<float>(t) + draai) * pi / static_cast<float>(tanden);
        pic.lineStep(x, 1000, tandlengte * std::cos(hoek), tandlengte * std::sin(hoek), zwart);
    }
    // The rim and hub come after the teeth so they lie over them, drawn in thin lines.
    pic.setDrawWidth(1);
    pic.circle(x, 1000, rand, paletteColor(15));
    pic.circle(x, 1000, naaf, paletteColor(15));
}

} // namespace

void M_tandwielen_02_16_click(Oefening& o) {
    const int variant = o.variant(2);
    // π in single precision, which is passed on to the tooth angles.
    const float pi = 4.0f * std::atan(1.0f);

    int L = 0, R = 0, j = 0, q = 0, p = 0;
    QString A;
    int antwoorden[4] = {};
    for (;;) {
        do {
            o.reseed();
            if (variant == 1) {
                // Variant 1 gives L in steps of five and R in steps of ten, and variant 2 the
                // other way round; pairs where R is not below L are drawn again.
                L = o.trek(5, 0) * 5 + 30;
                R = o.trek(5, 0) * 10 + 20;
            } else {
                L = o.trek(5, 0) * 10 + 30;
                R = o.trek(5, 0) * 5 + 20;
            }
        } while (!(R < L));

        o.reseed();
        // j is the whole ratio. In variant 1 the left wheel turns q = R·j times and the answer is
        // L·j; in variant 2 the right wheel turns q = L·j and the answer is R·j. Example: L = 45,
        // R = 30, j = 12 gives q = 360 and 45/30·360 = 540.
        j = o.trek(10, 10);
        q = variant == 1 ? R * j : L * j;
        // Computed as a double quotient times q, so the value can miss the whole number L·j or R·j
        // slightly; heelGetal turns it back into a whole text.
        const double omwentelingen =
            variant == 1 ? static_cast<double>(L) / R * q : static_cast<double>(R) / L * q;
        A = heelGetal(omwentelingen);
        // Answers above 969 are drawn again, which keeps the largest alternative, A + 30, within
        // three digits.
        if (A.toInt() > 969) continue;

        o.reseed();
        p = o.trek(4, 1);
        bool teGroot = false;
        for (int i = 1; i <= 4; ++i) {
            // Alternative i is A + (i − p)·10, so the right answer lands at position p. With A =
            // 540 and p = 2 the buttons read 530, 540, 550 and 560.
            antwoorden[i - 1] = A.toInt() + (i - p) * 10;
            if (antwoorden[i - 1] > 999) teGroot = true;
        }
        if (!teGroot) break;
    }

    o.vraagtekst[1] = "Twee tandwielen draaien rond.";
    o.vraagtekst[2] = "Het linker tandwiel heeft" + tekst::str(L) + " tanden,";
    o.vraagtekst[3] = "het rechter tandwiel heeft er" + tekst::str(R) + ".";
    if (variant == 1) {
        o.vraagtekst[4] = "Het linker tandwiel draait" + tekst::str(q) + " keer";
        o.vraagtekst[5] = "rond. Hoeveel keer draait het";
        o.vraagtekst[6] = "rechter tandwiel dan rond?";
    } else {
        o.vraagtekst[4] = "Het rechter tandwiel draait" + tekst::str(q) + " keer";
        o.vraagtekst[5] = "rond. Hoeveel keer draait het";
        o.vraagtekst[6] = "linker tandwiel dan rond?";
    }

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(14));
    // The centres are 1400 apart at the same height. The wheel with more teeth gets the longer
    // teeth, wider rings and larger rim.
    tandwiel(pic, 2000, 8, 820, L, 0.0f, pi, 700, 50);
    // Turned by half a tooth so the teeth of the two wheels mesh.
    tandwiel(pic, 3400, 5, 540, R, 0.5f, pi, 400, 50);
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(12);
    // Each tooth count is printed beside its wheel: L at the left, R at the right.
    pic.setCurrent(400, 900);
    pic.print(tekst::str(L));
    pic.setCurrent(4200, 900);
    pic.print(tekst::str(R));

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::str(antwoorden[i - 1]);
    o.goedepositie = static_cast<qint16>(p);

    o.uitlegtekst[1] =
        "Het grote tandwiel heeft" + tekst::str(L) + " tanden, het kleine" + tekst::str(R) + ".";
    if (variant == 1) {
        // q / R is exactly j, so the factor in the explanation is a whole number.
        const QString keer = tekst::str(static_cast<double>(q) / R);
        o.uitlegtekst[2] = "Dat betekent: als het grote" + tekst::str(R) + " keer rond draait, draait het";
        o.uitlegtekst[3] = "kleine" + tekst::str(L) + " keer rond (omgekeerd evenredig). Gaat het grote";
        o.uitlegtekst[4] = "wiel niet" + tekst::str(R) + " keer rond, maar" + tekst::str(q) +
                           " keer, dan is dat" + keer + " keer zo";
        o.uitlegtekst[5] =
            "veel. Het kleine draait dan" + keer + " x" + tekst::str(L) + " = " + A + " keer rond.";

        o.hulptekst1[1] = "Gebruik het begrip 'omgekeerd evenredig'.";
        o.hulptekst2[1] = "Gebruik het begrip 'omgekeerd evenredig'.";
        o.hulptekst2[2] = "Bedenk verder dat het grote tandwiel juist minder";
        o.hulptekst2[3] = "vaak rond draait dan het kleine. ";
    } else {
        const QString keer = tekst::str(static_cast<double>(q) / L);
        o.uitlegtekst[2] = "Dat wil zeggen: als het kleine" + tekst::str(L) + " keer rond draait, draait het";
        o.uitlegtekst[3] = "grote" + tekst::str(R) + " keer rond (omgekeerd evenredig). Gaat het kleine";
        o.uitlegtekst[4] = "wiel niet" + tekst::str(L) + " keer rond, maar" + tekst::str(q) +
                           " keer, dan is dat" + keer + " keer zo";
        o.uitlegtekst[5] =
            "veel. Het grote draait dan" + keer + " x" + tekst::str(R) + " = " + A + " keer rond.";

        o.hulptekst1[1] = "Denk aan 'omgekeerd evenredig'.";
        o.hulptekst2[1] = "Denk aan 'omgekeerd evenredig'.";
        o.hulptekst2[2] = "Verder moet je er aan denken dat het kleine";
        o.hulptekst2[3] = "tandwiel juist vaker rond draait dan het grote.";
    }
}
