/*
 * Draws a column chart of four families' incomes, red for last year and green for the first half
 * of this year, and asks which family will gain (variant 1) or lose (variant 2) if the half year
 * repeats itself. The loop picks a family q and sizes the columns so that only q's doubled green
 * column ends above (variant 1) or below (variant 2) its red one. The same heights feed the
 * drawing, the dashed outlines of the explanation script and the answer at position q.
 */
#include "exercises/graphs/graphs.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <array>
#include <cmath>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

void L_inkomen_04_18_click(Oefening& o) {
    const int variant = o.variant(2);

    o.reseed();
    const int q = o.trek(4, 1);
    // q is both the family that differs and the right answer's position, because the answers are
    // listed in family order at the end.
    o.goedepositie = static_cast<qint16>(q);
    // Column heights in twips: last year's, and the first half of this year's.
    std::array<int, 5> vorigJaar{}, halfJaar{};
    for (int f = 1; f <= 4; ++f) {
        // For example, a draw of 4 gives a red column 900 twips high.
        const int r = 500 + 100 * o.trek(10, 0);
        vorigJaar[static_cast<std::size_t>(f)] = r;
        // In variant 1 only family q rises and the other three fall; in variant 2 the other three
        // rise and only q falls, so either way q is the single odd one out.
        const bool stijgt = (f == q) == (variant == 1);
        // Doubled, a rising half year beats last year by 200 to 600; a falling one stays below it.
        halfJaar[static_cast<std::size_t>(f)] =
            stijgt ? r / 2 + 100 + 100 * o.trek(3, 0)
                   : static_cast<int>(std::floor(r * static_cast<double>(o.rnd()) / 2));
    }

    o.vraagtekst = {"Van vier gezinnen is met rood aangegeven",
                    "hoe groot het inkomen vorig jaar was.",
                    "Met groen is weergegeven hoe groot het",
                    "inkomen was in de eerste helft van dit",
                    "jaar. Welk gezin kan een inkomens-",
                    variant == 1 ? "stijging verwachten, als alle inkomens"
                                 : "daling verwachten, als alle inkomens",
                    "zich doorzetten?"};

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setDrawWidth(2);
    pic.line(800, 1700, 4800, 1700, paletteColor(0));
    pic.line(800, 1700, 800, 200, paletteColor(0));
    const auto label = [&](int x, int y, const QString& tekst) {
        pic.setFontSize(9);
        pic.setForeColor(paletteColor(1));
        tekenen::printOp(pic, x, y, tekst);
    };
    for (int f = 1; f <= 4; ++f)
        label(1100 + 900 * (f - 1), 1730, "gezin " + getal(f));
    // The top axis label shows a random amount and plays no part in the answer.
    const int duizenden = 30 + 10 * o.trek(6, 0);
    label(50, 200, tekst::eurosDuizend(1000 * duizenden) + " --");
    for (int f = 1; f <= 4; ++f) {
        const int x = 1100 + 900 * (f - 1);
        const auto i = static_cast<std::size_t>(f);
        // The red column spans x to x + 300 and the green one x + 320 to x + 620, both rising from
        // 1670, just above the axis at 1700.
        pic.line(x, 1670, x + 300, 1670 - vorigJaar[i], paletteColor(12), platform::Box::Filled);
        pic.line(x + 320, 1670, x + 620, 1670 - halfJaar[i], paletteColor(3), platform::Box::Filled);
    }

    // The explanation outlines every half-year column doubled, dashed in blue.
    for (int f = 1; f <= 4; ++f)
        o.uitlegscript[f] = "LINE_" + getal(1420 + 900 * (f - 1)) + "_1670_300_" +
                            getal(-2 * halfJaar[static_cast<std::size_t>(f)]) + "_1_B_1";

    o.uitlegtekst = {"Je moet in gedachten alle groene kolommen twee maal",
                     "zo hoog maken, want je mag aannemen dat in het tweede",
                     "half jaar even veel verdiend wordt als in het eerste.",
                     "Kijk naar de gestreepte kolommen: alleen gezin" + str(q) + " gaat",
                     variant == 1 ? "er op vooruit in vergelijking met vorig jaar."
                                  : "er op achteruit in vergelijking met vorig jaar."};

    if (variant == 1) {
        o.hulptekst1 = {"Maak in gedachten de groene kolommen twee maal zo ", "hoog."};
        o.hulptekst2 = {"Je moet in gedachten de groene kolommen twee maal",
                        "zo hoog maken en ze dan vergelijken met de rode."};
    } else {
        o.hulptekst1 = {"Je moet eerst in gedachten de groene kolommen twee", "maal zo hoog maken."};
        o.hulptekst2 = {"Maak in gedachten de groene kolommen twee maal",
                        "zo hoog en vergelijk ze dan met de rode."};
    }

    for (int f = 1; f <= 4; ++f)
        o.antwoord(f) = "gezin " + getal(f);
}
