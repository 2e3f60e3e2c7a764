/*
 * Builds a line graph of the dollar rate and asks how many euros a man gained or lost on n dollars
 * bought at one extreme of the rate and sold at the other. The loop draws the top rate, the cent
 * range d and n, then 20 points that move away from the middle line in one direction in the first
 * half and in the other in the second, through lijngrafiek::stappen. The spread between the
 * highest and lowest point, converted to cents and multiplied by n / 100, gives the amount, and
 * draws repeat until it exceeds 40 euro.
 */
#include "exercises/graphs/graphs.h"
#include "exercises/graphs/lijngrafiek.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <algorithm>
#include <array>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// A rate in eurocents above one euro, as "€ 1,18".
QString koers(int centen) {
    return tekst::euroCenten(100 + centen);
}

} // namespace

void M_dollars_04_18_click(Oefening& o) {
    const int variant = o.variant(2);
    // Variant 1 first dips below the middle line and then rises above it, variant 2 the reverse.
    const int eersteHelft = variant == 1 ? 1 : -1;

    int top = 0, d = 0, n = 0, c = 0, laagste = 0, winst = 0, goed = 0;
    std::array<int, 21> y{};
    for (;;) {
        o.reseed();
        top = 20 + 2 * o.trek(4, 0);
        d = 4 + 4 * o.trek(2, 0);
        n = 100 + 100 * o.trek(9, 0);
        const int bodem = top - d;

        o.reseed();
        y[0] = 800;
        for (int i = 1; i <= 20; ++i) {
            o.reseed();
            const int richting = i <= 10 ? eersteHelft : -eersteHelft;
            // Screen y grows downward, so direction +1 moves the point below the middle line at
            // 800.
            y[static_cast<std::size_t>(i)] = 800 + richting * 200 * lijngrafiek::stappen(o);
        }

        // minmax_element returns the smallest y first, which is the highest point on screen.
        const auto [hoogste, laagstePunt] = std::minmax_element(y.begin(), y.end());
        const int yLaag = *laagstePunt, yHoog = *hoogste;
        // 800 graph units span d cents, the gap between the two rate labels. The points differ in
        // multiples of 200, each worth d/4 cents, and d is 4 or 8, so the division is exact.
        // Example: d = 4 with points at 600 and 1000 gives c = 2.
        c = d * (yLaag - yHoog) / 800;
        // y = 1200 stands for the bottom rate top - d, so laagste is the rate at the lowest point,
        // in cents above one euro.
        laagste = bodem + d * (1200 - yLaag) / 800;
        // n is a multiple of 100, so n dollars times c cents is exactly n / 100 * c euro; n = 300
        // and c = 4 give 12.
        winst = n / 100 * c;

        o.reseed();
        goed = o.trek(4, 1);
        o.reseed();
        // The choices step by 10 euro with the right one at goed; winst above 40 keeps the lowest
        // choice, winst - 30, positive.
        for (int j = 1; j <= 4; ++j)
            o.antwoord(j) = tekst::euros(winst + 10 * (j - goed));
        if (winst > 40) break;
    }
    o.goedepositie = static_cast<qint16>(goed);

    const bool winstVariant = variant == 1;
    o.vraagtekst = {"Een man koopt een hoeveelheid dollars",
                    "op het moment dat de koers van de",
                    winstVariant ? "dollar op z'n laagst was. Hij hield er"
                                 : "dollar op z'n hoogst was. Hij hield er",
                    getal(n) + " dollar van over, die hij weer tegen",
                    winstVariant ? "de hoogste koers verkocht." : "de laagste koers verkocht.",
                    winstVariant ? "Hoeveel euro verdiende hij op die" : "Hoeveel euro verloor hij op die",
                    getal(n) + " dollars?"};

    auto& pic = o.plaatje;
    lijngrafiek::kader(pic);
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(9);
    tekenen::printOp(pic, 100, 300, koers(top));
    tekenen::printOp(pic, 100, 1100, koers(top - d));
    lijngrafiek::grafiek(pic, y, 200);
    pic.setFontSize(10);
    pic.setForeColor(paletteColor(1));
    tekenen::printOp(pic, 1350, 1700, "KOERS VAN DE DOLLAR");

    o.uitlegtekst = {"Het verschil tussen de hoogste waarde en de laagste",
                     "waarde van de dollar is" + str(c) + " eurocent (" + koers(laagste + c) + " - " +
                         koers(laagste) + ").",
                     "Bij verkoop van die" + str(n) + " dollars heeft hij dus een",
                     (winstVariant ? "winst van" : "verlies van") + str(n) + " x" + str(c) +
                         " eurocent = " + tekst::euros(winst) + "."};

    if (winstVariant) {
        o.hulptekst1 = {"Kijk eerst naar het verschil tussen de hoogste en de", "laagste koers..."};
        o.hulptekst2 = {"Bekijk eerst het verschil tussen de hoogste en de",
                        "laagste koers. Dat verschil bepaalt hoeveel elke dollar", "aan winst oplevert..."};
    } else {
        o.hulptekst1 = {"Bekijk eerst hoeveel de hoogste en de laagste", "koers schelen."};
        o.hulptekst2 = {"Kijk eerst naar het verschil tussen de hoogste en de",
                        "laagste koers. Dat verschil bepaalt hoeveel elke dollar", "aan verlies oplevert..."};
    }
}
