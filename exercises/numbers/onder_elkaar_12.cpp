/*
 * Builds an exercise with four copies, A to D, of an addition of three numbers: one with two
 * decimals, one with one decimal and one whole number. It asks in which copy the commas line up.
 * Each number is written character by character at fixed offsets from an anchor, so the copies
 * differ only in where the three anchors sit. A drawn k shuffles which row each number takes. The
 * figures are matched to columns through kolommen::figuurBij, using the drawn position p that is
 * stored in goedepositie.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/numbers/kolommen.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace {

// Holds a character and its x offset from the number's anchor, which is the rightmost digit.
struct Teken {
    QString tekst;
    double dx;
};

void schrijf(platform::Picture& pic, double x, double y, std::initializer_list<Teken> tekens) {
    for (const Teken& t : tekens)
        tekenen::printOp(pic, x + t.dx, y, t.tekst);
}

} // namespace

void L_onder_elkaar_12_06_click(Oefening& o) {
    const int variant = o.variant(2);
    auto& pic = o.plaatje;
    // Returns a digit from van to tot inclusive, as text. trek takes the count of values first and
    // then the lowest value.
    const auto cijfer = [&o](int van, int tot) { return tekst::getal(o.trek(tot - van + 1, van)); };

    o.reseed();
    const int k = o.trek(3, 1);
    o.reseed();
    const QString a4 = cijfer(1, 9), a3 = cijfer(0, 9), a2 = cijfer(0, 9);
    o.reseed();
    // Half the time the first number gets a blank instead of a leading digit, leaving one digit
    // before its comma.
    const QString a1 = o.rnd() < 0.5f ? cijfer(1, 9) : QStringLiteral(" ");
    o.reseed();
    const QString b3 = cijfer(1, 9), b2 = cijfer(0, 9), b1 = cijfer(0, 9);
    const QString c3 = cijfer(0, 9), c2 = cijfer(0, 9), c1 = cijfer(1, 9);
    pic.setFontSize(12);
    pic.setForeColor(paletteColor(1));
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);

    // Rows of the first, second and third number.
    static const double rijen[3][3] = {{300, 600, 900}, {600, 900, 300}, {900, 300, 600}};
    // For example, k = 2 puts the first number on row 600, the second on 900 and the third on 300.
    const double* y = rijen[k - 1];
    // Anchors of the three numbers relative to the column base: correct, then three wrong ways.
    static const double ankers[4][3] = {{200, 0, -200}, {200, 200, 200}, {200, 200, -200}, {200, 0, 0}};
    // With the correct anchors, the commas of the first two numbers land at X - 70. The whole
    // number then ends at X - 200, so its implied comma also falls there. The three wrong sets
    // right-align all the numbers or misplace one or two of them.
    for (int figuur = 0; figuur < 4; ++figuur) {
        int optelling = 1;
        // Finds the column, 1 to 4, that shows this figure. X then becomes that column's base,
        // from 1000 to 4600.
        while (kolommen::figuurBij(p, optelling) != figuur)
            ++optelling;
        const double X = 1000 + 1200 * (optelling - 1);
        const double* a = ankers[figuur];
        schrijf(pic, X + a[0], y[0], {{a1, -600}, {a2, -400}, {",", -270}, {a3, -200}, {a4, 0}});
        schrijf(pic, X + a[1], y[1], {{b1, -400}, {b2, -200}, {",", -70}, {b3, 0}});
        schrijf(pic, X + a[2], y[2], {{c1, -400}, {c2, -200}, {c3, 0}});
    }
    kolommen::strepenEnLetters(pic, 20, "A          B           C           D");

    o.vraagtekst[2] = "Je ziet hiernaast vier optellingen.";
    o.vraagtekst[4] = "In welke van deze optellingen";
    o.vraagtekst[5] = "zijn de getallen goed onder";
    o.vraagtekst[6] = "elkaar gezet?";

    o.uitlegtekst = {
        "Bij optellingen waar getallen in staan met " + tekst::een() + " of",
        "meer cijfers achter de komma, moet je er altijd", "voor zorgen dat de komma's onder elkaar staan.",
        "Als je er ook nog 'hele getallen' bij op moet tellen,", "kun je achter dat getal een komma denken."};
    if (variant == 1) {
        o.hulptekst1 = {"Probeer 't nog eens."};
        o.hulptekst2 = {"De komma's moeten op de goede plaats staan."};
    } else {
        o.hulptekst1 = {"Kies een ander antwoord."};
        o.hulptekst2 = {"Je moet er op letten dat de komma's", "op de goede plaats staan."};
    }

    o.antwoord1 = "OPTELLING A";
    o.antwoord2 = "OPTELLING B";
    o.antwoord3 = "OPTELLING C";
    o.antwoord4 = "OPTELLING D";
}
