/*
 * Builds a museum-visitor exercise: a table of two years' visitors for museums A and B, where each
 * museum's total lands a few visitors above or below one million (variant 1) or half a million
 * (variant 2). The drawn position p decides which museums end above, and so which of the four
 * fixed answers is right: only the boy, only the girl, both or nobody. The thousands are split
 * between the years so that their sum never decides. This year's units complement last year's to a
 * thousand, plus or minus a small adjustment. The same p selects the closing lines of the
 * explanation.
 */
#include "exercises/estimating/estimating.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::printOp;
using tekst::str;

namespace {

// Each name starts with a blank, which is dropped where the name opens a sentence and kept where
// it follows "alleen".
const char* const jongens[10] = {" Jan", " Erik", " Sven", " Onno", " Rob",
                                 " Job", " Lex",  " Wim",  " Jur",  " Pim"};
const char* const meisjes[10] = {" Pat",  " Anja", " Asha", " Ria", " Arja",
                                 " Mira", " Mia",  " Aili", " Pia", " Sily"};

// " 456 789": the thousands and the units each with their leading blank.
QString bezoekersTekst(int duizendtallen, int eenheden) {
    return str(duizendtallen) + str(eenheden);
}

} // namespace

void L_bezoekers_10_00_click(Oefening& o) {
    const int variant = o.variant(2);
    // The thousands of the two years add up to one less than the threshold in thousands, so
    // the units decide.
    const int duizendtallen = variant == 1 ? 999 : 499;

    o.reseed();
    const QString jongen = QLatin1String(jongens[o.trek(10, 1) - 1]);
    const QString meisje = QLatin1String(meisjes[o.trek(10, 1) - 1]);
    // Museum A's thousands for the two years are kA and duizendtallen - kA, so they always sum to
    // duizendtallen whatever kA is; the same holds for B.
    const int kA = variant == 1 ? o.trek(700, 200) : o.trek(300, 100);
    const int kB = variant == 1 ? o.trek(700, 200) : o.trek(300, 100);
    const int uB = o.trek(700, 100);
    const int uA = o.trek(700, 100);

    o.reseed();
    const int p = o.trek(4, 1);
    // p is the number of the right answer, and the answers below are set in the matching order: 1
    // only A above, 2 only B, 3 both, 4 neither.
    o.goedepositie = static_cast<qint16>(p);

    // A museum that must end above the threshold gets its units of this year raised.
    const bool aBoven = p == 1 || p == 3;
    const bool bBoven = p == 2 || p == 3;
    const int aanpassingA = 5 + o.trek(20, 0);
    const int aanpassingB = 5 + o.trek(20, 0);
    // Worked example: variant 1, kA 450, uA 300, p 1, adjustment 12 give last year 450 300 and
    // this year 549 712, a total of 1 000 012, just over a million.
    const int uA2 = 1000 - uA + (aBoven ? aanpassingA : -aanpassingA);
    const int uB2 = 1000 - uB + (bBoven ? aanpassingB : -aanpassingB);

    auto& pic = o.plaatje;
    pic.setFontSize(9);
    pic.setBackColor(paletteColor(1));
    pic.line(300, 200, 5200, 1700, paletteColor(0), platform::Box::Filled);
    pic.line(200, 300, 5100, 1800, paletteColor(14), platform::Box::Filled);
    pic.setForeColor(paletteColor(1));
    printOp(pic, 300, 400, "Twee grote musea maakten bekend hoeveel bezoekers");
    printOp(pic, 300, 600, "zij in de laatste twee jaren ontvangen hebben.");
    printOp(pic, 1800, 900, " vorig jaar");
    printOp(pic, 2900, 900, " dit jaar");
    printOp(pic, 800, 1150, "museum A");
    printOp(pic, 1800, 1150, bezoekersTekst(kA, uA));
    printOp(pic, 2900, 1150, bezoekersTekst(duizendtallen - kA, uA2));
    printOp(pic, 800, 1400, "museum B");
    printOp(pic, 1800, 1400, bezoekersTekst(kB, uB));
    printOp(pic, 2900, 1400, bezoekersTekst(duizendtallen - kB, uB2));

    const QString drempel = variant == 1 ? "1 miljoen bezoekers kreeg." : "een half miljoen bezoekers had.";
    o.vraagtekst = {jongen.mid(1) + " beweert dat museum A in de",
                    "laatste twee jaar meer dan",
                    drempel,
                    meisje.mid(1) + " beweert dat museum B meer dan",
                    drempel,
                    "Wie heeft er gelijk?"};

    o.uitlegtekst = {"Als je de getallen goed bekijkt, zie je dat voor beide",
                     "musea de duizendtallen gelijk zijn. Kijk je naar de",
                     "honderdtallen, tientallen en eenheden, dan zie je dat"};
    static const char* const slot[2][4][2] = {
        {{"museum A boven 1 miljoen komt en museum B", "net niet boven 1 miljoen."},
         {"museum A net niet boven 1 miljoen komt en", "museum B wel."},
         {"zowel museum A als museum B net boven 1 miljoen", "uitkomen."},
         {"zowel museum A als museum B minder dan 1 miljoen", "bezoekers hadden."}},
        {{"museum A boven een half miljoen komt en museum B", "net niet boven een half miljoen."},
         {"museum A net niet boven een half miljoen komt", "en museum B wel."},
         {"beide musea net boven een half miljoen uitkomen.", " "},
         {"zowel museum A als museum B minder dan een half", "miljoen bezoekers hadden. "}},
    };
    // Explanation entries 4 and 5 finish the sentence that the third entry leaves open; they are
    // chosen by variant and by p.
    o.uitlegtekst[4] = QLatin1String(slot[variant - 1][p - 1][0]);
    o.uitlegtekst[5] = QLatin1String(slot[variant - 1][p - 1][1]);

    if (variant == 1) {
        o.hulptekst1[1] = "Vergelijk eerst de duizendtallen. ";
        o.hulptekst2 = {"Eerst moet je de duizendtallen vergelijken en",
                        "daarna de honderdtallen, tientallen en eenheden...."};
    } else {
        o.hulptekst1[1] = "Kijk eerst naar de duizendtallen. ";
        o.hulptekst2 = {"Bekijk eerst de duizendtallen en vervolgens",
                        "de honderdtallen, tientallen en eenheden...."};
    }

    o.antwoord1 = "alleen" + jongen;
    o.antwoord2 = "alleen" + meisje;
    o.antwoord3 = "allebei";
    o.antwoord4 = "niemand";
}
