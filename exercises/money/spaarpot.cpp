/*
 * Builds an exercise on emptying a piggy bank. The variant fixes five kinds of notes and coins and
 * two possible names, and one count is drawn per kind. The total value is the right answer, with
 * wrong answers 50, 100 and 150 cents off. The pieces are printed in three lines whose font
 * shrinks below size 11 when the widest line would overrun the picture. The explanation multiplies
 * each count by its unit value before adding.
 */
#include "exercises/money/geld.h"
#include "exercises/money/money.h"

#include "exercises/common/passen.h"

#include "platform/palette.h"

#include <algorithm>
#include <cmath>
#include <utility>

using platform::paletteColor;
using tekst::euroCenten;
using tekst::getal;

namespace {

// Holds one kind of money: singular and plural wording, the unit as the explanation writes it, and
// the value in cents used for the sums. The texts pass through geld::metEuro before display.
struct Soort {
    const char* een;     // one piece
    const char* meer;    // more pieces
    const char* eenheid; // the unit in the explanation
    int centen;
};

const Soort briefje5{"briefje van $ 5", "briefjes van $ 5", "$ 5,-", 500};
const Soort briefje10{"briefje van $ 10", "briefjes van $ 10", "$ 10,-", 1000};
const Soort munt5{"munt van $ 5", "munten van $ 5", "$ 5,-", 500};
const Soort munt2{"munt van $ 2", "munten van $ 2", "$ 2,-", 200};
const Soort munt1{"munt van $ 1", "munten van $ 1", "$ 1,-", 100};
const Soort munt50{"munt van 50 eurocent", "munten van 50 eurocent", "$ 0,50", 50};
const Soort munt20{"munt van 20 eurocent", "munten van 20 eurocent", "$ 0,20", 20};
const Soort munt10{"munt van 10 eurocent", "munten van 10 eurocent", "$ 0,10", 10};

// soorten lists the five kinds in the order they are printed and explained. The name is naam1 when
// o.rnd() falls below drempel and naam2 otherwise; bezit is the possessive used in the question.
struct Variant {
    const Soort* soorten[5];
    const char* naam1;
    const char* naam2;
    float drempel;
    const char* bezit;
};

const Variant varianten[6] = {
    {{&briefje5, &munt2, &munt1, &munt50, &munt20}, "Jan", "Piet", 0.5f, "zijn"},
    {{&briefje5, &munt2, &munt1, &munt50, &munt10}, "Ria", "Sofie", 0.5f, "haar"},
    {{&briefje5, &munt2, &munt1, &munt50, &munt20}, "Michael", "Arjan", 0.5f, "zijn"},
    {{&briefje10, &munt2, &munt1, &munt50, &munt10}, "Ranu", "Soesja", 0.5f, "haar"},
    {{&briefje10, &munt5, &munt1, &munt50, &munt20}, "John", "Jorre", 0.5f, "zijn"},
    {{&briefje10, &munt2, &munt1, &munt50, &munt10}, "Eva", "Aruna", 0.4f, "haar"},
};

} // namespace

void B_spaarpot_05_07_click(Oefening& o) {
    const int variant = o.variant(6);
    const Variant& v = varianten[variant - 1];

    o.reseed();
    // Each count is at least 1, so the smallest total is 860 cents (variant 2, one piece each: 500
    // + 200 + 100 + 50 + 10), and no wrong answer drops to zero.
    int aantal[5];
    for (int& a : aantal)
        a = o.trek(9, 1);

    const QString naam = QLatin1String(o.rnd() < v.drempel ? v.naam1 : v.naam2);
    const QString bezit = QLatin1String(v.bezit);

    QString stuk[5], eenheid[5], deelbedrag[5];
    int totaal = 0;
    for (int i = 0; i < 5; ++i) {
        const Soort& s = *v.soorten[i];
        stuk[i] = getal(aantal[i]) + ' ' + geld::metEuro(aantal[i] == 1 ? s.een : s.meer);
        eenheid[i] = geld::metEuro(s.eenheid);
        deelbedrag[i] = euroCenten(aantal[i] * s.centen);
        totaal += aantal[i] * s.centen;
    }

    o.reseed();
    o.antwoord1 = euroCenten(totaal);
    o.antwoord2 = euroCenten(totaal - 50 + o.trek(2, 0) * 100);
    o.antwoord3 = euroCenten(totaal - 100 + o.trek(2, 0) * 200);
    o.antwoord4 = euroCenten(totaal - 150 + o.trek(2, 0) * 300);

    o.vraagtekst[2] = naam + " gooit " + bezit + " spaarpot leeg.";
    o.vraagtekst[3] = "Wat er in " + bezit + " spaarpot zat,";
    o.vraagtekst[4] = "zie je hiernaast.";
    o.vraagtekst[6] = "Hoeveel geld zat er in?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setForeColor(paletteColor(1));
    pic.setBold(false);
    const QString regels[3] = {' ' + stuk[0] + ',', ' ' + stuk[1] + " en  " + stuk[2] + ',',
                               ' ' + stuk[3] + " en " + stuk[4] + '.'};
    // Liberation Sans is wider than the layout's lines assume: a line that would run past the
    // right edge (less a blank, as each line starts with one) prints all three a little smaller.
    const auto past = [&](double grootte) {
        pic.setFontSize(grootte);
        double breedste = 0;
        for (const QString& regel : regels)
            breedste = std::max(breedste, pic.textWidth(regel));
        // A set of lines fits when the widest one, starting at x = 200, ends no later than the
        // width less one blank. The widest width is returned too, so the caller can scale from it.
        return std::pair{200 + breedste <= pic.width() - pic.textWidth(QStringLiteral(" ")), breedste};
    };
    // Widths grow with the size nearly in proportion: the first guess is scaled from size 11,
    // in the quarter points the font sizes come in, and every text measured costs.
    const auto [opElf, breedte] = past(11);
    // past leaves the picture at the size it measured, so when size 11 fits, that size simply
    // stays.
    if (!opElf) {
        const double ruimte = pic.width() - pic.textWidth(QStringLiteral(" ")) - 200;
        // Example: with 3000 free and a widest line of 3400, 11 * 3000 / 3400 = 9.7, and times 4
        // that is 38.8. This floors to 38, so the guess is 9.5; flooring keeps the guess on the
        // small side of a quarter step.
        const double gok = std::floor(11 * ruimte / breedte * 4) / 4;
        // The result of passen::grootte is set last, overriding whatever size its calls to past
        // left behind.
        pic.setFontSize(passen::grootte(gok, 0.25, 6, [&](double g) { return past(g).first; }));
    }
    for (int i = 0; i < 3; ++i) {
        pic.setCurrent(200, 600 + 300 * i);
        pic.print(regels[i]);
    }

    const auto keer = [&](int i) { return getal(aantal[i]) + " x " + eenheid[i] + " = " + deelbedrag[i]; };
    o.uitlegtekst = {"Eerst moet je van elke soort munten het aantal",
                     "vermenigvuldigen met de waarde ervan:", keer(0) + "  en  " + keer(1) + "  en",
                     keer(2) + "  en  " + keer(3) + "  en", keer(4) + " . In totaal: " + o.antwoord1 + "."};

    // Even and odd variants differ only in the wording of the two hints.
    if (variant % 2 == 0) {
        o.hulptekst1 = {"Kijk goed naar de waarde van elke", "munt..."};
        o.hulptekst2 = {"Kijk eerst wat de waarde van elke munt is en",
                        "vermenigvuldig dan die waarde met het aantal", "munten. Doe dan nog een optelling."};
    } else {
        o.hulptekst1 = {"Kijk eerst wat de waarde van elke munt is."};
        o.hulptekst2 = {"Ga eerst na wat de waarde van elke munt is en",
                        "vermenigvuldig daarna met het aantal", "munten van die waarde. Ook moet je nog",
                        "optellen."};
    }
}
