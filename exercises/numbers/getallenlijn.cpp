/*
 * Builds a number-line exercise: two ticks carry the numbers a and b, an arrow points at another
 * tick, and the pupil picks which of four numbers it marks. Each round draws the axis and ticks,
 * then picks the labelled ticks pa and pb, a step s per piece, the first label a and an arrow
 * offset j. From these it computes the right answer and three distractors: the mirror about the
 * nearer label and two answers using wrong steps. The round is redrawn until all of them are valid
 * and distinct. The arrow, question, explanation and hints are then set from the kept round.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekst.h"
#include "exercises/numbers/lijntekening.h"

#include "platform/palette.h"

#include <cstdlib>

using platform::paletteColor;

namespace {

// The wrong steps a pupil may take a piece to be worth, for each real step.
int foutStap3(int s) {
    // Any step not listed, which is 100 in the draw below, gets 50.
    switch (s) {
    case 1:
    case 2:
        return 5;
    case 5:
        return 10;
    case 10:
        return 20;
    case 50:
        return 20;
    default:
        return 50;
    }
}

// A second, larger wrong step for each real step: 10 gives 40 and 100, the default, gives 200.
int foutStap4(int s) {
    switch (s) {
    case 1:
    case 2:
        return 10;
    case 5:
        return 20;
    case 10:
        return 40;
    case 50:
        return 100;
    default:
        return 200;
    }
}

} // namespace

void B_getallenlijn_11_01_click(Oefening& o) {
    const int variant = o.variant(2);
    auto& pic = o.plaatje;
    // d is the spacing between neighbouring ticks.
    const int d = variant == 1 ? 1000 : 700;

    int pa = 0, pb = 0, n = 0, s = 0, a = 0, b = 0, j = 0, c = 0, X = 0;
    int antwoorden[4] = {};
    QString ta, tb;
    for (;;) {
        o.reseed();
        pic.setBackColor(paletteColor(1));
        // The axis in the width of the ticks from the first pass on, whatever the last
        // exercise left.
        pic.setDrawWidth(2);
        pic.line(0, 1200, 5400, 1200, paletteColor(14));
        // Ticks stand at 400 + d * i; streepjes skips any past the picture's edge.
        lijntekening::streepjes(pic, 400, d, 0, variant == 1 ? 10 : 15, 1220, 1120, paletteColor(14));

        if (variant == 1) {
            // Both labelled ticks are whole multiples of d from 400, so n below is an exact count
            // of pieces: variant 1 with pa = 1400 and pb = 3400 gives n = 2.
            pa = 400 + 1000 * (o.trek(3, 1) - 1);
            pb = 3400 + 1000 * (o.trek(2, 1) - 1);
        } else {
            pa = 400 + 700 * (o.trek(4, 1) - 1);
            pb = 3200 + 700 * (o.trek(3, 1) - 1);
        }
        n = (pb - pa) / d;

        o.reseed();
        // Each case pairs a step with a first label a that is a multiple of it, so every tick's
        // value is a multiple of s.
        switch (o.trek(6, 1)) {
        case 1:
            s = 1;
            a = o.trek(900, 5);
            break;
        case 2:
            s = 2;
            a = 2 * o.trek(200, 0) + 2;
            break;
        case 3:
            s = 5;
            a = 5 * o.trek(100, 0) + 5;
            break;
        case 4:
            s = 10;
            a = 10 * o.trek(50, 0) + 10;
            break;
        case 5:
            s = 50;
            a = 50 * o.trek(10, 0) + 50;
            break;
        default:
            s = 100;
            a = 100 * o.trek(50, 0) + 100;
            break;
        }
        b = a + n * s;
        ta = tekst::getal(a);
        tb = tekst::getal(b);

        pic.setFontSize(12);
        pic.setForeColor(paletteColor(15));
        // Labels move left from their tick by 50 plus 50 per character, all at height 700.
        pic.setCurrent(pa - 50 - 50 * ta.size(), 700);
        pic.print(ta);
        pic.setCurrent(pb - 50 - 50 * tb.size(), 700);
        pic.print(tb);

        o.reseed();
        // j counts pieces from a's tick and may be negative, which puts the arrow left of a.
        j = o.trek(9, -2);
        c = a + j * s;
        antwoorden[0] = c;
        // The mirror of c about the nearer label gives the answer of reading the line the wrong
        // way: a = 40, b = 60 and j = 3 give c = 70, which is nearer b, so the distractor is 2 *
        // 60 - 70 = 50.
        antwoorden[1] = std::abs(c - a) <= std::abs(c - b) ? 2 * a - c : 2 * b - c;
        antwoorden[2] = a + j * foutStap3(s);
        antwoorden[3] = a + j * foutStap4(s);
        // X is the arrow's column, j ticks from pa.
        X = pa + j * d;

        // A round is kept only when the arrow misses both labels and lies within 50 to 4500, every
        // answer is non-negative and distinct, and no distractor equals a label.
        bool goed = c != a && c != b && antwoorden[1] > 0 && X >= 50 && X <= 4500;
        for (int i = 0; i < 4; ++i) {
            goed = goed && antwoorden[i] >= 0;
            for (int k = i + 1; k < 4; ++k)
                goed = goed && antwoorden[i] != antwoorden[k];
            if (i > 0) goed = goed && antwoorden[i] != a && antwoorden[i] != b;
        }
        if (goed) break;
    }
    o.antwoord1 = tekst::getal(antwoorden[0]);
    o.antwoord2 = tekst::getal(antwoorden[1]);
    o.antwoord3 = tekst::getal(antwoorden[2]);
    o.antwoord4 = tekst::getal(antwoorden[3]);

    pic.setDrawWidth(2);
    // Draws the arrow shaft below the axis, topped by a head of two slanted lines that points up
    // at the tick.
    pic.line(X, 1400, X + 10, 1800, paletteColor(13), platform::Box::Filled);
    pic.line(X, 1400, X - 50, 1500, paletteColor(13));
    pic.line(X + 10, 1400, X + 60, 1500, paletteColor(13));

    o.vraagtekst = {"Hiernaast zie je een getallenlijn.", "Bij die getallenlijn zijn maar twee",
                    "getallen gegeven.", "Ook zie je een pijl."};
    o.vraagtekst[6] = "Naar welk getal wijst die pijl?";

    // With n of 1 the labels sit on neighbouring ticks, so the explanation states that one piece
    // is worth s directly.
    if (n >= 2)
        o.uitlegtekst = {"Je ziet dat het stuk tussen " + ta + " en " + tb + " in " + tekst::getal(n) +
                             " stukjes",
                         "is verdeeld. Tussen de getallen " + ta + " en " + tb + " is",
                         "het verschil gelijk aan" + tekst::str(b - a) + ".",
                         "Elk stuk tussen twee streepjes heeft dus een waarde", "van" + tekst::str(s) + "."};
    else
        o.uitlegtekst = {"Tussen de getallen " + tb + " en " + ta + " zit geen streepje.",
                         "Op deze getallenlijn heeft een stukje tussen elke",
                         "twee streepjes dus een waarde van" + tekst::str(s) + ".",
                         "Nu je dit weet is het niet moeilijk het aangegeven getal",
                         "af te lezen: " + o.antwoord1 + "."};

    // The script writes the answer at the arrow's column, shifted as the labels are, at their
    // height 700 and size 12.
    o.uitlegscript[1] = "PRINT_" + tekst::getal(X - 50 * o.antwoord1.size()) + "_700_12_12_" + o.antwoord1;

    o.reseed();
    // One draw picks between two hint wordings within each variant.
    const bool setA = o.rnd() <= 0.5f;
    if (variant == 1 && setA) {
        o.hulptekst1 = {"Bereken eerst hoeveel de getallen verschillen..."};
        o.hulptekst2 = {"Kijk eerst hoeveel de getallen verschillen",
                        "en hoeveel dus de waarde is van een stuk", "tussen twee streepjes...."};
    } else if (variant == 1) {
        o.hulptekst1 = {"Bekijk eerst eens hoeveel een stukje tussen twee", "streepjes waard is..."};
        o.hulptekst2 = {"Hoe groot is het verschil tussen de twee getallen",
                        "en in hoeveel stukjes is dat deel van de getallen-", "lijn verdeeld?",
                        "Probeer het nu nog een keer..."};
    } else if (setA) {
        o.hulptekst1 = {"Bereken de waarde van een stuk tussen", "twee streepjes..."};
        o.hulptekst2 = {"Bereken de waarde van een stuk tussen twee",
                        "streepjes door te kijken naar het verschil", "van de twee gegeven getallen."};
    } else {
        o.hulptekst1 = {"Je moet eerst kijken hoeveel er tussen twee", "streepjes zit."};
        o.hulptekst2 = {"Bereken hoeveel de getallen verschillen en kijk",
                        "dan hoeveel er tussen twee streepjes op deze", "getallenlijn zit."};
    }
}
