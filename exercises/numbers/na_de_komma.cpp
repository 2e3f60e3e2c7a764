/*
 * Builds an exercise that prints a number with three decimals and asks which of four fraction
 * sums, each line printed in its own colour, is equal to it. The variant picks which of the three
 * digits is 0. The other two digits are drawn from 2..5 and from 6..9, so they always differ.
 * Three sums put those digits over different pairs of 10, 100 and 1000, and a fourth puts both
 * digits over one denominator. A drawn position p is stored in goedepositie and passed with each
 * line number to kolommen::figuurBij to pick the sum that line shows.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/numbers/kolommen.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace {

// Joins two fractions from tekst::breuk with a plus: som(3, 10, 7, 1000) reads as 3/10 plus
// 7/1000.
QString som(int x, int n, int y, int m) {
    return tekst::breuk(x, n) + " + " + tekst::breuk(y, m);
}

} // namespace

void L_na_de_komma_11_06_click(Oefening& o) {
    const int variant = o.variant(3);
    using tekst::getal;

    o.reseed();
    int a = 0, b = 0, c = 0;
    // Variant 1 leaves the hundredths digit b at 0, variant 2 the tenths digit a, and variant 3
    // the thousandths digit c.
    switch (variant) {
    case 1:
        a = o.trek(4, 2);
        c = o.trek(4, 6);
        break;
    case 2:
        b = o.trek(4, 6);
        c = o.trek(4, 2);
        break;
    default:
        a = o.trek(4, 2);
        b = o.trek(4, 6);
        break;
    }

    // The two digits that are not 0, and the sums: the right one first.
    const int x = variant == 2 ? b : a, y = variant == 3 ? b : c;
    QString sommen[4];
    // For a = 3 and c = 7 in variant 1 the number is 0,307, so 3/10 + 7/1000 fits, and the other
    // two sums move one digit to a wrong place.
    switch (variant) {
    case 1:
        sommen[0] = som(x, 10, y, 1000), sommen[1] = som(x, 100, y, 1000), sommen[2] = som(x, 10, y, 100);
        break;
    case 2:
        sommen[0] = som(x, 100, y, 1000), sommen[1] = som(x, 10, y, 100), sommen[2] = som(x, 10, y, 1000);
        break;
    default:
        sommen[0] = som(x, 10, y, 100), sommen[1] = som(x, 10, y, 1000), sommen[2] = som(x, 100, y, 1000);
        break;
    }
    o.reseed();
    const float r = o.rnd();
    // Draws up to 0.33 give 100 and draws from 0.34 to 0.67 give 10. Everything else gives 1000,
    // including draws that fall between 0.33 and 0.34.
    const int noemer = r <= 0.33f ? 100 : (r >= 0.34f && r <= 0.67f ? 10 : 1000);
    sommen[3] = som(x, noemer, y, noemer);

    o.reseed();
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(0));
    pic.setCurrent(400, 500);
    pic.setForeColor(paletteColor(15));
    pic.setFontSize(20);
    // With a = 3, b = 0 and c = 7 this prints 307 with three decimals.
    pic.print(tekst::vasteDecimalen(100 * a + 10 * b + c, 3) + " =");
    pic.setFontSize(12);
    pic.setBold(true);
    static const int kleuren[4] = {11, 12, 14, 10};
    for (int k = 1; k <= 4; ++k) {
        pic.setCurrent(1900, 300 + 300 * k);
        pic.setForeColor(paletteColor(kleuren[k - 1]));
        pic.print(sommen[kolommen::figuurBij(p, k)]);
    }

    o.vraagtekst[2] = "Hiernaast zie je een kommagetal.";
    o.vraagtekst[3] = "Hoe kun je dat ook schrijven?";
    o.vraagtekst[5] = "Kies de juiste kleur.";

    o.uitlegtekst = {"In deze som moet je goed kijken op welke plaats",
                     "de cijfers staan. Het eerste cijfer achter de komma",
                     "geeft de tienden aan, het tweede cijfer de honderdsten",
                     "en het derde de duizendsten. In het gegeven getal heb",
                     "je " + getal(a) + " tienden, " + getal(b) + " honderdsten en " + getal(c) +
                         " duizendsten.",
                     "Het juiste antwoord is dus " + sommen[0] + "."};
    switch (variant) {
    case 1:
        o.fouttekst2 = {"De tweede helft van je antwoord is wel goed..."};
        o.fouttekst3 = {"De eerste helft van je antwoord is goed..."};
        o.fouttekst4 = {"De cijfers staan toch niet op dezelfde plaats?"};
        break;
    case 2:
        o.fouttekst2 = {"De eerste helft van je antwoord is niet", "goed en de tweede ook niet..."};
        o.fouttekst3 = {"De eerste helft van je antwoord is nog ", "niet goed..."};
        o.fouttekst4 = {"Dit kan niet goed zijn, want de cijfers", "staan toch niet op dezelfde plaats...?"};
        break;
    default:
        o.fouttekst2 = {"De tweede helft van je antwoord is nog", "niet goed..."};
        o.fouttekst3 = {"Beide helften van het antwoord zijn fout."};
        o.fouttekst4 = {"De cijfers staan toch niet op dezelfde plaats?"};
        break;
    }

    // The answers are colour names, so the pupil answers by naming the colour of a line.
    o.antwoord1 = "blauw";
    o.antwoord2 = "rood";
    o.antwoord3 = "geel";
    o.antwoord4 = "groen";
}
