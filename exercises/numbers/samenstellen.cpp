/*
 * Builds an exercise that names four digits and the places they stand in, such as tenths or
 * thousands, and asks which number they make. The variant fixes the four places used, and one of
 * five orders in volgordes decides which digit goes with which place. The digits are all
 * different; they are printed in the picture's corners and written into their places in c. The
 * correct answer and three answers with swapped places are built from c. The units place is never
 * named, so it is always written as 0 before the comma.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace {

// The places, largest first.
enum Plaats { T, H, D, t, h, k };

// This array is indexed by Plaats, so woorden[D] is "tientallen".
const char* const woorden[6] = {"duizendtallen", "honderdtallen", "tientallen",
                                "tienden",       "honderdsten",   "duizendsten"};

// How a digit in a place is written on its own: 3 duizendtallen is 3.000.
QString waarde(int plaats, int cijfer) {
    // t, h and k give the digit with one, two or three decimals; for example, 6 hundredths is
    // 0,06. Thousands are formatted by tekst::duizend.
    switch (plaats) {
    case T:
        return tekst::duizend(1000 * cijfer);
    case H:
        return tekst::getal(100 * cijfer);
    case D:
        return tekst::getal(10 * cijfer);
    case t:
        return tekst::vasteDecimalen(cijfer, 1);
    case h:
        return tekst::vasteDecimalen(cijfer, 2);
    default:
        return tekst::vasteDecimalen(cijfer, 3);
    }
}

// The order in which the question names the places, by variant and draw.
const int volgordes[3][5][4] = {
    {{t, T, H, D}, {H, D, T, t}, {D, H, t, T}, {t, D, T, H}, {H, D, t, T}},
    {{D, H, t, h}, {t, h, H, D}, {h, H, t, D}, {D, h, H, t}, {h, D, H, t}},
    {{k, D, t, h}, {t, D, h, k}, {h, k, D, t}, {h, D, k, t}, {t, D, k, h}},
};

} // namespace

void L_samenstellen_11_06_click(Oefening& o) {
    const int variant = o.variant(3);

    o.reseed();
    // w[i] is the place of the i-th digit. All five orders in a row use that variant's same four
    // places.
    const int* w = volgordes[variant - 1][o.trek(5, 1) - 1];
    o.reseed();
    int cijfers[4] = {};
    QString s[4];
    // Each digit is drawn from 2 to 9 and drawn again until it differs from the earlier ones;
    // eight possible values leave room for four digits.
    for (int i = 0; i < 4; ++i) {
        bool nieuw = false;
        while (!nieuw) {
            cijfers[i] = o.trek(8, 2);
            nieuw = true;
            for (int j = 0; j < i; ++j)
                nieuw = nieuw && cijfers[j] != cijfers[i];
        }
        s[i] = tekst::getal(cijfers[i]);
    }
    QString c[6]; // the digit of each place
    // Places the variant does not use stay empty in c.
    for (int i = 0; i < 4; ++i)
        c[w[i]] = s[i];

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(21);
    tekenen::printOp(pic, 100, 100, s[0]);
    tekenen::printOp(pic, 5100, 100, s[1]);
    tekenen::printOp(pic, 100, 1600, s[2]);
    tekenen::printOp(pic, 5100, 1600, s[3]);

    switch (variant) {
    case 1:
        // For example, 3 thousands, 4 hundreds, 5 tens and 6 tenths give 3450,6. Answer 2 swaps
        // the tens and tenths, answer 3 swaps the tens and hundreds, and answer 4 swaps the
        // thousands with the tenths and the hundreds with the tens.
        o.antwoord1 = c[T] + c[H] + c[D] + "0," + c[t];
        o.antwoord2 = c[T] + c[H] + c[t] + "0," + c[D];
        o.antwoord3 = c[T] + c[D] + c[H] + "0," + c[t];
        o.antwoord4 = c[t] + c[D] + c[H] + "0," + c[T];
        break;
    case 2:
        o.antwoord1 = c[H] + c[D] + "0," + c[t] + c[h];
        o.antwoord2 = c[H] + c[t] + "0," + c[D] + c[h];
        o.antwoord3 = c[h] + c[D] + "0," + c[t] + c[H];
        o.antwoord4 = c[D] + c[H] + "0," + c[h] + c[t];
        break;
    default:
        o.antwoord1 = c[D] + "0," + c[t] + c[h] + c[k];
        o.antwoord2 = c[t] + "0," + c[D] + c[h] + c[k];
        o.antwoord3 = c[D] + "0," + c[k] + c[h] + c[t];
        o.antwoord4 = c[h] + "0," + c[k] + c[D] + c[t];
        break;
    }
    // Each complete answer string, digits and comma included, goes through tekst::duizend.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::duizend(o.antwoord(i));

    const auto woord = [w](int i) { return QString::fromLatin1(woorden[w[i]]); };
    o.vraagtekst[2] = "Hoe schrijf je een getal dat";
    o.vraagtekst[3] = "bestaat uit " + s[0] + " " + woord(0) + ",";
    o.vraagtekst[4] = s[1] + " " + woord(1) + ", " + s[2] + " " + woord(2) + " en";
    o.vraagtekst[5] = s[3] + " " + woord(3) + "?";

    switch (variant) {
    case 1:
        o.fouttekst2 = {"Je hebt de tienden en tientallen verwisseld."};
        o.fouttekst3 = {"Je hebt de tientallen en honderdtallen verwisseld."};
        o.fouttekst4 = {"Je hebt alle cijfers door elkaar gegooid!",
                        "Denk nog eens goed na over de waarde van elk cijfer."};
        break;
    case 2:
        o.fouttekst2 = {"Je hebt de tientallen en tienden verwisseld."};
        o.fouttekst3 = {"Je hebt de honderdtallen en honderdsten verwisseld."};
        o.fouttekst4 = {"Kijk goed naar de waarde van elk cijfer.", "Je hebt alles door elkaar gegooid."};
        break;
    default:
        o.fouttekst2 = {"Je bent in de war met de tienden en tientallen."};
        o.fouttekst3 = {"Je hebt de tienden en duizendsten verwisseld."};
        o.fouttekst4 = {"Je hebt alle cijfers door elkaar gegooid!",
                        "Kijk vooral hoeveel elk cijfer waard is."};
        break;
    }

    // val(i) is the i-th digit written on its own in its place, as waarde returns it.
    const auto val = [&](int i) { return waarde(w[i], cijfers[i]); };
    o.uitlegtekst = {"In deze som gaat het om de plaats van de cijfers.",
                     "De gegeven cijfers kun je ook los van elkaar schrijven:",
                     "de " + s[0] + " " + woord(0) + " schrijf je als " + val(0) + ", de " + s[1] + " " +
                         woord(1),
                     "als " + val(1) + ", de " + s[2] + " " + woord(2) + " als " + val(2) + " en de " + s[3] +
                         " " + woord(3),
                     "als " + val(3) + ". Als je deze allemaal optelt, krijg je " + o.antwoord1 + "."};
    o.uitlegscript[1] = "PRINT_2000_900_15_20_" + o.antwoord1;
}
