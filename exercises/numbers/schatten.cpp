/*
 * Builds a mental-estimation exercise that shows a subtraction of two numbers, each 1 or 2 away
 * from a round value a or b. It offers a - b and three answers that are 10, 20 and 25 away from
 * it. Variant 1 takes a = 100 and b from 10 to 100. Variant 2 takes a from 100 to 900 and b from
 * 10 to 1000, drawn again until a - b is more than 100. The draws repeat until the difference and
 * every wrong answer are at least 1.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"

#include "platform/palette.h"

using platform::paletteColor;

void B_schatten_11_01_click(Oefening& o) {
    const int variant = o.variant(2);

    int a = 0, b = 0, x1 = 0, x2 = 0;
    int waarden[4] = {};
    for (;;) {
        o.reseed();
        if (variant == 1) {
            a = 100;
            b = 10 * o.trek(10, 0) + 10;
        } else {
            do {
                a = 100 * o.trek(9, 0) + 100;
                b = 10 * o.trek(100, 0) + 10;
            } while (a - b <= 100);
        }
        o.reseed();
        // Half the draws put both shown numbers above their round values and half put both below,
        // so x1 - x2 stays within 1 of a - b.
        if (o.trek(4, 0) < 2) {
            x1 = a + 1 + o.trek(2, 0);
            x2 = b + 1 + o.trek(2, 0);
        } else {
            x1 = a - 1 - o.trek(2, 0);
            x2 = b - 1 - o.trek(2, 0);
        }
        const int d = a - b;
        waarden[0] = d;
        waarden[1] = o.trek(2, 0) == 0 ? d + 10 : d - 10;
        waarden[2] = o.trek(2, 0) == 0 ? d + 20 : d - 20;
        waarden[3] = o.trek(2, 0) == 0 ? d + 25 : d - 25;
        // For example, variant 1 with b = 90 gives d = 10, and it is kept only if every wrong
        // answer took its plus side.
        if (waarden[1] >= 1 && waarden[2] >= 1 && waarden[3] >= 1 && d >= 1) break;
    }
    o.antwoord1 = tekst::str(waarden[0]);
    o.antwoord2 = tekst::str(waarden[1]);
    o.antwoord3 = tekst::str(waarden[2]);
    o.antwoord4 = tekst::str(waarden[3]);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(2));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(25);
    // For example, a = 100 and b = 40 can show 102 - 41, with the answer 60.
    tekenen::printOp(pic, 1000, 800, tekst::str(x1) + " -" + tekst::str(x2) + " =");

    o.vraagtekst = {"Hiernaast zie je dat", "twee getallen van elkaar", "afgetrokken worden.",
                    "Hoe groot is de uitkomst", "ongeveer?"};
    o.vraagtekst[7] = "Uit het hoofd!";
    const QString ta = tekst::getal(a), tb = tekst::getal(b);
    o.uitlegtekst = {"Het eerste getal is ongeveer gelijk aan " + ta,
                     "en het tweede getal is ongeveer gelijk aan " + tb + ".",
                     "De uitkomst van deze aftreksom is dus ongeveer gelijk",
                     "aan " + ta + " - " + tb + " = " + o.antwoord1 + "."};
    if (variant == 1) {
        o.hulptekst1 = {"Kijk eerst hoe groot de getallen ONGEVEER zijn..."};
        o.hulptekst2 = {"Kijk eerst hoe groot de twee getallen ONGEVEER",
                        "zijn en trek ze dan van elkaar af..."};
    } else {
        o.hulptekst1 = {"Kijk eerst wat ONGEVEER de waarde is van", "beide getallen..."};
        o.hulptekst2 = {"Kijk wat ONGEVEER de waarde is van de twee",
                        "getallen en trek dan die twee van elkaar af..."};
    }
}
