/*
 * Builds a mental-arithmetic choice: a two-digit factor next to a ten is multiplied by a second
 * factor, and the pupil picks by colour which of four split-up writings equals the product. The
 * variant decides the split. In variant 1 the last digit is 8 or 9 and the factor rounds up to the
 * next ten; in variant 2 it is 1 or 2 and the factor rounds down to the ten below. Four writings
 * are built, placed by a drawn position, painted in four colours, and the answers become the
 * colour names.
 */
#include "exercises/written/written.h"

#include "exercises/common/plaatsing.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using tekst::getal;
using tekst::str;

void L_anders_12_02_click(Oefening& o) {
    const int variant = o.variant(2);

    // The first factor lies next to a ten: 8 or 9 below the ten above it, or 1 or 2 above
    // the ten below.
    int a = 0, u = 0, d = 0, k = 0;
    // Draws until the last digit fits the variant; any other digit is thrown away and drawn again.
    for (;;) {
        o.reseed();
        a = variant == 1 ? o.trek(71, 18) : o.trek(71, 11);
        const int laatste = a % 10;
        // Variant 1 example: a = 38 gives k = 2, u = 40 and d = 30, so the right writing is 38 x B
        // = 40 x B - 2 x B.
        if (variant == 1 && (laatste == 8 || laatste == 9)) {
            k = 10 - laatste;
            u = a + k;
            d = a - laatste;
            break;
        }
        // Variant 2 example: a = 52 gives k = 2, d = 50 and u = 60, so the right writing is 50 x B
        // + 2 x B.
        if (variant == 2 && (laatste == 1 || laatste == 2)) {
            k = laatste;
            d = a - k;
            u = a + 10 - k;
            break;
        }
    }
    int b = 0;
    // b is drawn again while it is a multiple of ten or equals a.
    do {
        o.reseed();
        b = o.trek(89, 11);
    } while (b % 10 == 0 || b == a);

    const QString A = getal(a), B = getal(b), U = getal(u), D = getal(d), K = getal(k);
    const QString begin = " " + A + " x " + B + " = ";
    QString uitspraak[5];
    // uitspraak[1] is the right writing and [2] flips its sign; [3] and [4] split at the other ten
    // using m, which is 8 in both examples above.
    if (variant == 1) {
        const QString m = getal(a - d);
        uitspraak[1] = begin + U + " x " + B + "  - " + K + " x " + B;
        uitspraak[2] = begin + U + " x " + B + " + " + K + " x " + B;
        uitspraak[3] = begin + D + " x " + B + " + " + m + " x " + A;
        uitspraak[4] = begin + D + " x " + B + "  - " + m + " x " + A;
    } else {
        const QString m = getal(u - a);
        uitspraak[1] = begin + D + " x " + B + " + " + K + " x " + B;
        uitspraak[2] = begin + D + " x " + B + "  - " + K + " x " + B;
        uitspraak[3] = begin + U + " x " + B + "  - " + m + " x " + A;
        uitspraak[4] = begin + U + " x " + B + " + " + m + " x " + A;
    }

    o.reseed();
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);
    // Rows are filled through plaatsing::antwoordOp from the drawn p, which is also stored as
    // goedepositie.
    for (int rij = 1; rij <= 4; ++rij)
        o.antwoord(rij) = uitspraak[plaatsing::antwoordOp(p, rij)];

    auto& pic = o.plaatje;
    pic.setFontSize(18);
    pic.setBackColor(platform::paletteColor(0));
    const int kleuren[4] = {12, 15, 2, 14};
    for (int rij = 1; rij <= 4; ++rij) {
        pic.setCurrent(300, 200 + 400 * (rij - 1));
        pic.setForeColor(platform::paletteColor(kleuren[rij - 1]));
        pic.print(o.antwoord(rij));
    }
    // Printed with begin's leading space and padding, then trimmed for storage.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = o.antwoord(i).trimmed();

    o.vraagtekst[2] = "De vermenigvuldiging van";
    o.vraagtekst[3] = A + " en" + str(b) + " kun je";
    o.vraagtekst[4] = "ook anders schrijven.";
    o.vraagtekst[6] = "Kies de kleur van de juiste manier.";
    o.vraagtekst[7] = "Uit 't hoofd!";

    const QString goed = uitspraak[1].trimmed();
    if (variant == 1) {
        o.uitlegtekst = {"Het getal " + A + " kun je schrijven als " + U + " - " + K + ". De",
                         "vermenigvuldiging van " + A + " en " + B + " kun je in twee stapjes",
                         "doen: eerst " + U + " x " + B + " en daar dan " + K + " x " + B + " van aftrekken.",
                         "Helemaal volledig dus: " + goed + "."};
        o.hulptekst1 = {"Misschien kun je het eerste getal splitsen."};
        o.hulptekst2 = {"Probeer het eerste getal te splitsen, want", "het ligt vlak bij een tiental."};
    } else {
        o.uitlegtekst = {"Het getal " + A + " kun je schrijven als " + D + " + " + K + ". De",
                         "vermenigvuldiging van " + A + " en " + B + " kun je in twee stapjes",
                         "doen: eerst " + D + " x " + B + " en daar dan " + K + " x " + B + " bij optellen.",
                         "Helemaal volledig dus: " + goed + "."};
        o.hulptekst1 = {"Je moet nog maar eens goed kijken of het", "eerste getal misschien te splitsen is."};
        o.hulptekst2 = {"Als je het eerste getal splitst, zie je dat",
                        "de vermenigvuldiging in twee stapjes gaat."};
    }
    // The answers are the colour names, set after the writings have been painted.
    o.antwoord1 = "rood";
    o.antwoord2 = "wit";
    o.antwoord3 = "groen";
    o.antwoord4 = "geel";
}
