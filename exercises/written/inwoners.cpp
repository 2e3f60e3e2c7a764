/*
 * Builds a population-difference exercise from a newspaper notice giving last year's and this
 * year's population, asking how many people left or arrived. One entry point asks for a
 * subtraction with one borrow, the other for one with two borrows. Both share inwoners, which
 * draws the difference n and a population until the digit columns of larger minus smaller borrow
 * as required, then offers n and three nearby distractors. The explanation writes out the column
 * subtraction one step per column, using the Kolommen digits and the digits of n.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using tekst::getal;
using tekst::str;

namespace {

// The k-th digit (1 = first) of a number's digit string; a place the number does not reach
// counts as 0, so a five-digit number has no units to borrow from and never passes.
int cijfer(int v, int k) {
    // Counts the digits, then strips those to the right of place k. For example, cijfer(482173, 4)
    // finds length 6, divides twice to 4821 and returns 1.
    int lengte = 1;
    for (int t = v; t >= 10; t /= 10)
        ++lengte;
    if (k > lengte) return 0;
    for (int i = k; i < lengte; ++i)
        v /= 10;
    return v % 10;
}

// 482173 as "482.173".
QString inwonertal(int v) {
    const QString t = getal(v);
    return t.left(3) + QLatin1Char('.') + t.right(3);
}

// Digits at places 4, 5 and 6 (hundreds, tens and units of a six-digit number) of the larger
// number (L) and the smaller one (S).
struct Kolommen {
    int L4, L5, L6, S4, S5, S6;
};

Kolommen kolommen(int groot, int klein) {
    return {cijfer(groot, 4), cijfer(groot, 5), cijfer(groot, 6),
            cijfer(klein, 4), cijfer(klein, 5), cijfer(klein, 6)};
}

// Both notices: the difference n is drawn so that the column subtraction of the larger
// population minus the smaller borrows at the units only (one borrow) or at the units and the
// tens (two borrows).
void inwoners(Oefening& o, int leningen) {
    const int variant = o.variant(2);
    const bool twee = leningen == 2;

    int n = 0, p = 0, c = 0;
    Kolommen k{};
    for (;;) {
        o.reseed();
        for (;;) {
            if (twee && variant == 1) o.reseed();
            n = o.trek(900, 100);
            p = variant == 1 ? o.trek(898000, 102000) : o.trek(880000, 10000);
            // Variant 1 is a decrease, so p (last year) is the larger number. Variant 2 is an
            // increase, so c is the larger.
            c = variant == 1 ? p - n : p + n;
            k = variant == 1 ? kolommen(p, c) : kolommen(c, p);
            // One borrow: the units borrow, the tens still cover after lending one, and the
            // hundreds need nothing. Two borrows: the tens borrow as well, and the hundreds still
            // cover after lending one. For example, 482173 minus 482028 gives 3 < 8, 7 - 2 >= 1
            // and 1 - 0 >= 0, so it is a one-borrow pair with n = 145.
            const bool eenheden = k.L6 < k.S6;
            const bool tientallen = twee ? k.L5 <= k.S5 : k.L5 - k.S5 >= 1;
            const bool honderdtallen = twee ? k.L4 - k.S4 >= 1 : k.L4 - k.S4 >= 0;
            if (eenheden && tientallen && honderdtallen) break;
        }

        o.reseed();
        // For the first distractor, a draw of 0 gives n - 10 and a draw of 1 gives n + 10. The
        // other two use steps of 5 and 15 in the same way.
        const int antwoord[4] = {n, n - 10 + 20 * o.trek(2, 0), n - 5 + 10 * o.trek(2, 0),
                                 n - 15 + 30 * o.trek(2, 0)};
        for (int i = 0; i < 4; ++i)
            o.antwoord(i + 1) = getal(antwoord[i]);
        // The two-borrow notice starts over on an answer below 1, which its ranges never give.
        if (!twee || (antwoord[0] >= 1 && antwoord[1] >= 1 && antwoord[2] >= 1 && antwoord[3] >= 1)) break;
    }
    // groot and klein are the numbers the explanation writes top and bottom, whichever year each
    // belongs to.
    const int groot = variant == 1 ? p : c, klein = variant == 1 ? c : p;

    auto& pic = o.plaatje;
    pic.setItalic(true);
    pic.setForeColor(platform::paletteColor(0));
    pic.setBackColor(platform::paletteColor(15));
    pic.setFontSize(14);
    pic.setCurrent(500, 500);
    pic.print("Vorig jaar woonden er in deze");
    pic.setCurrent(500, 800);
    pic.print("stad " + inwonertal(p) + " mensen.");
    pic.setCurrent(500, 1100);
    pic.print("Dit jaar zijn er " + inwonertal(c) + " inwoners.");

    o.vraagtekst = {"In de krant staat een artikel", "over het inwoneraantal van een", "stad."};
    o.vraagtekst[5] = "Hoeveel mensen zijn er vorig";
    o.vraagtekst[6] = variant == 1 ? "jaar vertrokken?" : "jaar bijgekomen?";

    const QString N = getal(n);
    const QString inspringen(twee ? 7 : 8, QLatin1Char(' '));
    const QString tussen(twee ? 11 : 12, QLatin1Char(' '));
    const auto stap = [](int boven, int onder, const QString& is, QChar uitkomst) {
        return str(boven) + " -" + str(onder) + is + uitkomst + ".";
    };
    if (twee)
        o.uitlegtekst = {"Bij de eenheden moet je van de tientallen lenen en bij de",
                         "tientallen moet je van de honderdtallen lenen."};
    else
        o.uitlegtekst = {"Trek het kleinste getal van het grootste getal af.",
                         "Bij de eenheden moet je een tiental lenen."};
    // Explanation entries 3 to 5 set the column sum beside its steps. N is read as three digits:
    // N[2] the units, N[1] the tens and N[0] the hundreds.
    o.uitlegtekst[3] = inspringen + inwonertal(groot) + tussen + "Bij de eenheden doe je" +
                       stap(k.L6 + 10, k.S6, " = ", N[2]);
    // After lending to the units the tens digit drops by one; with two borrows it also gains ten,
    // hence L5 + 9. In the example 482173 - 482028 the steps read 13 - 8 = 5, 6 - 2 = 4 and 1 - 0
    // = 1.
    o.uitlegtekst[4] = inspringen + inwonertal(klein) + tussen + "Bij de tientallen doe je" +
                       stap(twee ? k.L5 + 9 : k.L5 - 1, k.S5, " = ", N[1]);
    o.uitlegtekst[5] = "verschil:" + N + tussen + "Bij de honderdtallen doe je" +
                       stap(twee ? k.L4 - 1 : k.L4, k.S4, !twee && variant == 1 ? " =" : " = ", N[0]);

    // Two-borrow hints depend only on the variant, so they return before the extra draw that
    // one-borrow hints use.
    if (twee) {
        if (variant == 1) {
            o.hulptekst1 = {"Trek het kleinste getal van het grootste af."};
            o.hulptekst2 = {"Trek het kleinste getal van het grootste af.",
                            "Zet die getallen dus onder elkaar en je zult",
                            "zien dat je twee keer moet lenen, namelijk",
                            "voor de eenheden en voor de tientallen."};
        } else {
            o.hulptekst1 = {"Zet het kleinste getal onder het grootste", "en trek ze van elkaar af."};
            o.hulptekst2 = {"Je zult zien dat je twee keer moet lenen, als",
                            "je de getallen van elkaar aftrekt..."};
        }
        return;
    }
    o.reseed();
    // One further draw after a reseed chooses between two hint wordings for each variant.
    const bool setA = o.rnd() > 0.5f;
    if (variant == 1 && setA) {
        o.hulptekst1 = {"Zet het grootste getal boven het kleinste getal", "en trek ze van elkaar af."};
        o.hulptekst2 = {"Als je het verschil neemt van die twee getallen,",
                        "moet je een tiental lenen bij de eenheden."};
    } else if (variant == 1) {
        o.hulptekst1 = {"Trek het kleinste getal van het grootste af..."};
        o.hulptekst2 = {"Als je het kleinste getal van het grootste aftrekt,",
                        "moet je bij de eenheden lenen van de tientallen."};
    } else if (setA) {
        o.hulptekst1 = {"Trek het kleinste getal af van het grootste..."};
        o.hulptekst2 = {"Zet de getallen onder elkaar, het grootste boven.",
                        "Dan zie je dat je bij het aftrekken van de",
                        "eenheden moet lenen bij de tientallen."};
    } else {
        o.hulptekst1 = {"Kijk eerst welk getal het grootste is en trek", "daarvan het kleinste af..."};
        o.hulptekst2 = {"Kijk eerst welk getal het grootste is en trek",
                        "daarvan het kleinste af. Voor het aftrekken van",
                        "de eenheden moet je een tiental lenen..."};
    }
}

} // namespace

// One-borrow notice.
void B_inwoners_1_12_01_click(Oefening& o) {
    inwoners(o, 1);
}

// Two-borrow notice.
void B_inwoners_2_12_01_click(Oefening& o) {
    inwoners(o, 2);
}
