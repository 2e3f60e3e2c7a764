/*
 * Builds an exercise in which a number is written out in Dutch words and the pupil picks its
 * digits. Each round draws a last group of three digits, a thousands group of two or three digits,
 * and a millions digit for variant 3. From these it builds the right digit string and three wrong
 * ones, with two digits swapped in one group or in both, and writes the words into one reused
 * buffer. A round is redrawn when a swap leaves its digits unchanged or the words exceed 56
 * characters. The words are printed in the picture, and the right string becomes answer 1.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"

#include "platform/palette.h"

#include <string>

using platform::paletteColor;

namespace {

// The words are appended to one buffer and the digits kept as plain characters: the draw is
// repeated until the text fits, and building many small strings per round showed in the time
// an exercise takes.
const QString& een() {
    // The word is built once and reused across rounds and exercises.
    static const QString woord = tekst::een();
    return woord;
}

void eenheid(QString& uit, int c) {
    // Entries 0 and 1 are empty: 1 is taken from een(), and 0 appends nothing.
    static const char* const woorden[] = {"",     "",    "twee",  "drie", "vier",
                                          "vijf", "zes", "zeven", "acht", "negen"};
    if (c == 1)
        uit += een();
    else
        uit += QLatin1String(woorden[c]);
}

void honderdtal(QString& uit, int c) {
    if (c == 0) return;
    // A hundred is said as just "honderd", so the digit 1 adds no unit word.
    if (c != 1) eenheid(uit, c);
    uit += QLatin1String("honderd");
}

// The two last digits of a group, units before tens as Dutch says them: 21 "éénentwintig".
void tientallen(QString& uit, int t, int u) {
    static const char* const tienen[] = {"tien",     "elf",     "twaalf",    "dertien",  "veertien",
                                         "vijftien", "zestien", "zeventien", "achttien", "negentien"};
    static const char* const tigen[] = {"",        "",       "twintig",  "dertig",  "veertig",
                                        "vijftig", "zestig", "zeventig", "tachtig", "negentig"};
    // Ten to nineteen have words of their own, so the unit is not spoken on its own.
    if (t == 1) {
        uit += QLatin1String(tienen[u]);
        return;
    }
    if (u != 0) {
        // No diaeresis: "tweeen", "drieen".
        eenheid(uit, u);
        uit += QLatin1String("en");
    }
    uit += QLatin1String(tigen[t]);
}

// Single digits as the characters they print as.
std::string cijfers(std::initializer_list<int> reeks) {
    std::string uit;
    for (const int c : reeks)
        uit += c == -1 ? '.' : static_cast<char>('0' + c);
    return uit;
}

// punt is the marker that cijfers turns into the point between millions and thousands.
constexpr int punt = -1;

} // namespace

void B_letters_11_01_click(Oefening& o) {
    const int variant = o.variant(3);

    QString tekst;
    tekst.reserve(96);
    std::string antwoord[4];
    for (;;) {
        o.reseed();
        // Group 0 is the last three digits and group 1 the thousands; tens digits are drawn with
        // trek(9, 1), apart from the units.
        const int u0 = o.trek(10, 0), t0 = o.trek(9, 1), h0 = o.trek(10, 0);
        const int u1 = o.trek(10, 0), t1 = o.trek(9, 1), h1 = o.trek(9, 1), m = o.trek(9, 1);
        o.reseed();

        std::string boven, bovenFout;
        switch (variant) {
        case 1:
            boven = cijfers({t1, u1});
            bovenFout = cijfers({u1, t1});
            break;
        case 2:
            boven = cijfers({h1, t1, u1});
            // Each wrong form swaps one pair, chosen by a coin: hundreds with tens or tens with
            // units, and in variant 3 the millions digit may swap with the hundreds across the
            // point.
            bovenFout = o.rnd() <= 0.5f ? cijfers({t1, h1, u1}) : cijfers({h1, u1, t1});
            break;
        default:
            boven = cijfers({m, punt, h1, t1, u1});
            bovenFout = o.rnd() <= 0.5f ? cijfers({h1, punt, m, t1, u1}) : cijfers({m, punt, h1, u1, t1});
            break;
        }
        const std::string laatst = cijfers({h0, t0, u0});
        const std::string laatstFout = o.rnd() <= 0.5f ? cijfers({t0, h0, u0}) : cijfers({h0, u0, t0});

        // Answer 0 is right, 1 has the upper part wrong, 2 has the last group wrong, and 3 has
        // both wrong.
        antwoord[0] = boven + "." + laatst;
        antwoord[1] = bovenFout + "." + laatst;
        antwoord[2] = boven + "." + laatstFout;
        antwoord[3] = bovenFout + "." + laatstFout;
        // Swapping two equal digits changes nothing, so such rounds are redrawn; any two kept
        // strings then differ in their upper part or their last group, which makes all four
        // distinct.
        if (antwoord[0] == antwoord[1] || antwoord[0] == antwoord[2] || antwoord[1] == antwoord[3]) continue;

        // The buffer is emptied but keeps its reserved space for the next round.
        tekst.truncate(0);
        if (variant == 3) {
            eenheid(tekst, m);
            // A space follows "miljoen" and "duizend", matching the explanation's rule of a point
            // at each space.
            tekst += QLatin1String("miljoen ");
        }
        // Variant 1 has a two-digit thousands group, so it has no hundreds word.
        if (variant != 1) honderdtal(tekst, h1);
        tientallen(tekst, t1, u1);
        tekst += QLatin1String("duizend ");
        honderdtal(tekst, h0);
        tientallen(tekst, t0, u0);
        // Rounds whose words exceed 56 characters are drawn again.
        if (tekst.size() <= 56) break;
    }
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = QString::fromLatin1(antwoord[i - 1]);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(14));
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(9);
    tekenen::printOp(pic, 50, 800, tekst);

    o.vraagtekst[2] = "Hiernaast zie je een getal";
    o.vraagtekst[3] = "dat helemaal in letters";
    o.vraagtekst[4] = "is geschreven.";
    o.vraagtekst[6] = "Hoe schrijf je het in cijfers?";
    o.uitlegtekst = {"Lees het getal per stukje. Als je een spatie",
                     "tegenkomt, zet dan een punt tussen de cijfers."};

    switch (variant) {
    case 1:
        o.fouttekst2 = {"De laatste drie cijfers zijn wel goed."};
        o.fouttekst3 = {"In het laatste deel van het getal zijn nog", "twee cijfers verwisseld."};
        o.fouttekst4 = {"Er staan vier cijfers nog niet op de goede", "plaats..."};
        break;
    case 2:
        o.fouttekst2 = {"In het linker deel van het getal zijn", "twee cijfers verwisseld..."};
        o.fouttekst3 = {"In het laatste deel van het getal zijn twee", "cijfers verwisseld."};
        o.fouttekst4 = {"Vier cijfers staan nog niet op de goede", "plaats, dus..."};
        break;
    default:
        o.fouttekst2 = {"De eerste twee cijfers zijn niet goed."};
        o.fouttekst3 = {"In het laatste deel van het getal staan",
                        "twee cijfers nog niet op de goede plaats."};
        o.fouttekst4 = {"Er staan vier cijfers nog niet op de juiste", "plaats..."};
        break;
    }
    // The explanation script prints the right digits.
    o.uitlegscript[1] = "PRINT_1000_1700_1_12_in cijfers:  " + o.antwoord1;
}
