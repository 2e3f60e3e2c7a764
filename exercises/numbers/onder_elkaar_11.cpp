/*
 * Builds an exercise with four copies, A to D, of the same three-number addition, and only one
 * copy has its numbers right-aligned under each other. The variant picks which number is short,
 * with 10 to 99, while the other two run up to 9999. Each copy is right-aligned at its own edge R.
 * Each wrong copy shifts one or two rows left or right by the 150-twip digit width. The drawn
 * position p is stored in goedepositie and marks the unshifted copy, and it also places the D, H,
 * T and E letters of the explanation script.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/numbers/kolommen.h"

#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;

void B_onder_elkaar_11_01_click(Oefening& o) {
    const int variant = o.variant(3);
    auto& pic = o.plaatje;

    QString getallen[3];
    // Variant 1 makes the first number short, variant 2 the second and variant 3 the third.
    const int kort = variant == 1 ? 0 : variant == 2 ? 1 : 2;
    for (int i = 0; i < 3; ++i)
        getallen[i] = tekst::getal(i == kort ? o.trek(90, 10) : o.trek(9990, 10));

    // The layout gives a digit 150 twips: the shifts, the places of the column letters. Liberation
    // Sans' digits are wider at 15 points (about 167), so the numbers are set in the size whose
    // digits are 150 wide, to the quarter point, and right-aligned as printed.
    pic.setFontSize(15);
    // The size must be set to 15 first, because the digit width is measured at that size and then
    // scaled from it.
    pic.setFontSize(std::round(15 * 150 / pic.textWidth(QStringLiteral("0")) * 4) / 4);
    pic.setForeColor(paletteColor(1));
    o.reseed();
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);

    for (int n = 1; n <= 4; ++n) {
        // The right edges of copies 1 to 4 are 1300, 2500, 3700 and 4900.
        const double R = 1300 + 1200 * (n - 1);
        double verschuiving[3] = {0, 0, 0};
        // A wrong copy 4 moves the first row right and the third row left, so two rows move at
        // once. A wrong copy 1 to 3 moves only its own row, n - 1, one digit either way. The copy
        // at p keeps all shifts at 0, including when p is 4.
        if (n == 4 && p != 4) {
            verschuiving[0] = 150;
            verschuiving[2] = -150;
        } else if (n != p) {
            o.reseed();
            verschuiving[n - 1] = o.trek(2, 0) == 0 ? 150 : -150;
        }
        // Each row sits at y = 250, 550 or 850, and its right end is at R plus that row's shift.
        for (int rij = 0; rij < 3; ++rij)
            tekenen::printOp(pic, R - std::round(pic.textWidth(getallen[rij])) + verschuiving[rij],
                             250 + 300 * rij, getallen[rij]);
    }
    kolommen::strepenEnLetters(pic, 14, "A             B              C              D");

    o.vraagtekst = {"Je ziet hiernaast vier", "optellingen. In welke", "van deze optellingen staan",
                    "de getallen goed onder", "elkaar?"};
    o.antwoord1 = "OPTELLING A";
    o.antwoord2 = "OPTELLING B";
    o.antwoord3 = "OPTELLING C";
    o.antwoord4 = "OPTELLING D";

    switch (variant) {
    case 1:
        o.hulptekst1 = {"Kies een ander antwoord..."};
        o.hulptekst2 = {"Kijk goed in welke optelling de eenheden", "netjes onder elkaar staan..."};
        break;
    case 2:
        o.hulptekst1 = {"Kijk nog eens goed naar de eenheden van de", "getallen..."};
        o.hulptekst2 = {"Bij optellen van getallen moeten de eenheden",
                        "van die getallen onder elkaar staan. Kijk dus",
                        "bij welke optelling dat het geval is..."};
        break;
    default:
        o.hulptekst1 = {"Kijk waar de eenheden van de getallen staan..."};
        o.hulptekst2 = {"Kijk waar de eenheden staan, want die", "moeten precies onder elkaar staan!"};
        break;
    }
    o.uitlegtekst = {
        "Bij het optellen van getallen met een verschillend", "aantal cijfers moet je er altijd voor zorgen",
        "dat de eenheden (E) netjes onder elkaar staan.", "Dan staan de tientallen (T), honderdtallen (H) en",
        "duizendtallen (D) ook op de goede plaats."};
    // O is the offset of the right copy. The letters at 720 to 1190 fall in its thousands,
    // hundreds, tens and units columns, each 150 wide, ending at its edge 1300 + O.
    const int O = 1200 * (p - 1);
    const auto letter = [O](int dx, const char* l) {
        return "PRINT_" + tekst::getal(O + dx) + "_50_12_6_" + QString::fromLatin1(l);
    };
    o.uitlegscript = {letter(720, "D"), letter(870, "H"), letter(1030, "T"), letter(1190, "E")};
}
