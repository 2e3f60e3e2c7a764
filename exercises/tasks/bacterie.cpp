/*
 * Builds a doubling exercise: one bacterium divides every t minutes or hours, and the question
 * asks after how long there are more than n. The number of doublings d comes from the base-two
 * logarithm of n, and the answer is d·t. The four buttons hold consecutive multiples of t around
 * that answer, with the right one at position p. The picture scatters a thousand marks at drawn
 * positions, and the explanation shows the counts 2^(d−1) and 2^d on either side of n.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

#include <cmath>
#include <vector>

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

namespace {

// A count with its leading blank; from a thousand on with a point before the last three digits.
QString aantalTekst(int c) {
    // Negative values take the same path as large ones.
    if (c > 999 || c < 0) return " " + tekst::puntVoorLaatsteDrie(c);
    return str(c);
}

} // namespace

void M_bacterie_00_11_click(Oefening& o) {
    const int variant = o.variant(2);
    o.reseed();
    const QString u = variant == 1 ? QStringLiteral("minuten") : QStringLiteral("uren");

    o.reseed();
    const int t = o.trek(4, 2);
    // t runs from 2 to 5, and n from 100 to 9800 in steps of a hundred.
    const int n = o.trek(98, 0) * 100 + 100;

    // The doublings after which there are more than n: the quotient in single precision.
    const float quotient = static_cast<float>(std::log(static_cast<double>(n)) / std::log(2.0));
    // Adding one and cutting gives the first d with 2^d above n. For n = 1000 the quotient is
    // 9.97, so d = 10, and 1024 is above 1000 while 512 is not. Multiples of a hundred are never
    // powers of two, so the quotient is never whole.
    const int d = static_cast<int>(quotient + 1.0f);
    const int tijd = d * t;

    o.reseed();
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);
    // Position k holds d·t + (k − p)·t. The lowest, with p = 4, is (d − 3)·t; d is at least 7
    // because n ≥ 100, so no answer is zero or negative.
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = " " + getal(tijd + (k - p) * t) + " " + u;

    const QString bacterien = "bacteri" + teken(235) + "n";
    const QString aantalN = " " + tekst::puntVoorLaatsteDrie(n);
    o.vraagtekst = {"Een bepaald soort bacterie plant zich",
                    "voort door zich elke" + str(t) + " " + u,
                    "te delen. ",
                    "Stel, er is eerst " + teken(233) + teken(233) + "n bacterie.",
                    "Na hoeveel " + u + " zijn er dan",
                    "meer dan" + aantalN + " " + bacterien + " ontstaan?"};

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setForeColor(paletteColor(o.niveau - 1));
    // A thousand degree signs as one item: the same pixels as a thousand prints, drawn at once.
    std::vector<QPointF> plekken(1000);
    for (QPointF& plek : plekken) {
        const double x = o.rnd() * 5500.0;
        const double y = o.rnd() * 2000.0;
        plek = QPointF(x, y);
    }
    pic.printAt(teken(176), plekken);

    o.uitlegtekst = {"Na" + str(t) + " " + u + " zijn er 2, na" + str(2 * t) + " " + u + " zijn er 4, na" +
                         str(3 * t) + " " + u,
                     "zijn er 8, enzovoort. Na elke" + str(t) + " " + u + " is het aantal dus",
                     "verdubbeld. Als je zo doortelt, vind je:",
                     "na" + str(tijd - t) + " " + u + " zijn er" + aantalTekst(1 << (d - 1)) + " en na",
                     getal(tijd) + " " + u + " zijn er" + aantalTekst(1 << d) + " " + bacterien + "."};

    if (variant == 1) {
        o.hulptekst1 = {"Bedenk dat steeds na een bepaalde periode", "het aantal verdubbelt."};
        o.hulptekst2 = {"Je moet bedenken dat steeds na een bepaalde periode",
                        "het aantal verdubbelt. Het aantal wordt", "dus 2, 4, 8, 16, enzovoorts."};
    } else {
        o.hulptekst1 = {"Je moet het aantal " + bacterien + " steeds", "verdubbelen..."};
        o.hulptekst2 = {"Je moet het aantal " + bacterien + " steeds",
                        "verdubbelen en kijken hoe lang elke verdubbeling", "duurt."};
    }
}
