/*
 * Asks between which pair of decimals a fraction lies, showing four candidate intervals in four
 * colours with the colour names as the answers. The loop draws a proper fraction, reduces it,
 * rounds it to whole hundredths P and builds from P one interval that holds it and three that do
 * not, redrawing until all four texts differ. Which interval appears at each colour slot comes
 * from plaatsing::antwoordOp with the drawn right position g. The explanation quotes P as a
 * decimal and the first interval.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/plaatsing.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;
using tekenen::cijfers;
using tekenen::printOp;
using tekst::str;

namespace {

// Two numbers of hundredths (1 to 99), a final zero left off: "0,45 en 0,6".
QString interval(int a, int b) {
    return tekst::decimaal(a, 2) + " en " + tekst::decimaal(b, 2);
}

} // namespace

void M_tussen_in_03_14_click(Oefening& o) {
    const int variant = o.variant(2);

    int t = 0, d = 0, P = 0;
    std::array<QString, 4> intervallen;
    for (;;) {
        o.reseed();
        t = o.trek(20, 2);
        // d is always above t, so the fraction lies below 1.
        d = t + 1 + o.trek(10, 0);
        const breuken::Breuk b = breuken::vereenvoudigd(t, d);
        t = b.teller;
        d = b.noemer;
        // Hundredths, halves up: the third decimal decides.
        P = (200 * t + d) / (2 * d);
        // Rounding example: 2/3 gives P = (400 + 3) / 6 = 67, which falls in the last branch
        // below.
        if (P < 15 || P > 95) continue;
        // In each branch intervallen[0] is the answer and contains P; for P up to 40 the three
        // wrong intervals all lie above P.
        if (P <= 40) {
            intervallen[0] = interval(P - 5, P + 5);
            intervallen[1] = interval(P + 6, P + 10);
            intervallen[2] = interval(P + 15, P + 20);
            intervallen[3] = interval(P + 14, P + 20 + o.trek(10, 0));
        } else if (P <= 60) {
            // For P from 41 to 60 the wrong intervals sit on both sides of P: one below, two
            // above.
            intervallen[0] = interval(P - 3, P + 5);
            intervallen[1] = interval(P - 15, P - 3);
            intervallen[2] = interval(P + 10, P + 20);
            intervallen[3] = interval(P + 15 + o.trek(10, 0), P + 30);
        } else {
            // For P above 60 all three wrong intervals end below P.
            const int k1 = o.trek(10, 0);
            const int k2 = o.trek(4, 0);
            intervallen[0] = interval(P - 10 - k1, P + 1 + k2);
            intervallen[1] = interval(P - 40, P - 30);
            const int k3 = o.trek(5, 0);
            const int k4 = o.trek(10, 0);
            intervallen[2] = interval(P - 30 - k3, P - 10 - k4);
            intervallen[3] = interval(P - 40, P - 5 - o.trek(20, 0));
        }
        // Random ends can make two interval texts equal; any duplicate sends the loop round again.
        if (allemaalVerschillend(intervallen)) break;
    }

    o.vraagtekst[1] = "Kijk hiernaast...";
    o.vraagtekst[3] = "Tussen welke twee getallen";
    o.vraagtekst[4] = "ligt de breuk?";
    o.vraagtekst[6] = "Kies de juiste kleur.";

    o.reseed();
    const int g = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(g);

    auto& pic = o.plaatje;
    const QColor wit = paletteColor(15);
    // The variant changes only the background here and the hint wording below.
    pic.setBackColor(paletteColor(variant == 1 ? 0 : 1));
    pic.setForeColor(wit);
    pic.setDrawWidth(2);
    pic.setFontSize(15);
    // Centres the numerator over the bar by shifting it 100 units left for each digit beyond two,
    // as cijfers counts them.
    printOp(pic, 750 - 100 * (cijfers(t) - 2), 150, str(t));
    pic.lineStep(750, 530, 450, 0, wit);
    printOp(pic, 750 - 100 * (cijfers(d) - 2), 550, str(d));
    pic.setBold(true);
    pic.setFontSize(12);
    printOp(pic, 1600, 300, QStringLiteral("ligt tussen...."));
    // Slot i is printed in kleuren[i - 1], while antwoordOp(g, plaats) picks which interval
    // appears in that slot.
    static constexpr int kleuren[4] = {14, 11, 12, 10};
    for (int plaats = 1; plaats <= 4; ++plaats) {
        pic.setForeColor(paletteColor(kleuren[plaats - 1]));
        printOp(pic, 2200, 400 + 300 * plaats, intervallen[plaatsing::antwoordOp(g, plaats) - 1]);
    }

    o.uitlegtekst = {"Je kunt het beste die breuk in een kommagetal",
                     "omzetten:" + str(t) + " delen door" + str(d) + " geeft " + tekst::decimaal(P, 2) + ".",
                     "Als je alle mogelijkheden bekijkt zie je dat dat getal",
                     "alleen tussen " + intervallen[0] + " ligt."};

    if (variant == 1) {
        o.hulptekst1 = {"Eerste stap: zet de gegeven breuk in een kommagetal om."};
        o.hulptekst2 = {"Eerste stap: zet de gegeven breuk in een kommagetal om.",
                        "Tweede stap: vergelijk dat kommagetal met de gegeven", "getallen..."};
    } else {
        o.hulptekst1 = {"Eerste stap: zet de breuk in een kommagetal om."};
        o.hulptekst2 = {"Eerste stap: zet de breuk om in een kommagetal.",
                        "Tweede stap: vergelijk dan het kommagetal met de", "gegeven getallen..."};
    }

    // The answers are the slot colours in slot order, so the right answer is the colour of slot g.
    o.antwoord1 = QStringLiteral("geel");
    o.antwoord2 = QStringLiteral("blauw");
    o.antwoord3 = QStringLiteral("rood");
    o.antwoord4 = QStringLiteral("groen");
}
