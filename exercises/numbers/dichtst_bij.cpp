/*
 * Builds a multiple-choice exercise in which a mixed number, W plus a fraction, is drawn beside a
 * number line, and the pupil picks which of four decimals lies nearest to it. By variant, the
 * fraction is in halves, quarters, fifths or eighths. All arithmetic is done in thousandths: T
 * holds the fraction, and each Kandidaat holds a whole part, a thousandths part and its distance
 * from the fraction. The draw loop repeats until no answer is a whole number and the four answers
 * are short together. The kept draw then supplies the texts, the picture and a shuffled button
 * order.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekst.h"
#include "exercises/numbers/lijntekening.h"

#include "platform/palette.h"

#include <cstdlib>

using platform::paletteColor;

namespace {

// How many decimals v thousandths (1 to 999) show once their trailing zeros are dropped,
// without writing them: the draw below is repeated until the four answers are short, which
// takes many rounds.
qsizetype duizendstenLengte(int v) {
    // Counting stops at two zeros, so v = 500 gives one decimal and v = 250 gives two.
    int nullen = 0;
    for (int rest = v; nullen < 2 && rest % 10 == 0; rest /= 10)
        ++nullen;
    return 3 - nullen;
}

// Counts the digits of v plus one for a minus sign: -5 gives 2, 123 gives 3 and 0 gives 1.
qsizetype cijfersLengte(int v) {
    qsizetype lengte = v < 0 ? 2 : 1;
    for (int rest = v / 10; rest != 0; rest /= 10)
        ++lengte;
    return lengte;
}

// One answer: heel is its whole part, v its thousandths after any carry, and afstand its distance
// from the fraction in thousandths.
struct Kandidaat {
    int heel = 0, v = 0, afstand = 0;
};

} // namespace

void M_dichtst_bij_11_06_click(Oefening& o) {
    const int variant = o.variant(4);
    auto& pic = o.plaatje;

    int W = 0, j = 0, T = 0; // T: the fraction in thousandths
    Kandidaat c[4];
    for (bool klaar = false; !klaar;) {
        // Each T is the fraction in thousandths: 3/5 gives 200 * 3 = 600, and 5/8 gives 125 * (2 *
        // 3 - 1) = 625.
        switch (variant) {
        case 1:
            T = 500;
            break;
        case 2:
            j = o.trek(2, 1);
            T = j == 1 ? 250 : 750;
            break;
        case 3:
            j = o.trek(4, 1);
            T = 200 * j;
            break;
        default:
            j = o.trek(4, 1);
            T = 125 * (2 * j - 1);
            break;
        }

        o.reseed();
        W = o.trek(7, 2);
        o.reseed();

        // Each candidate's distance is its basis plus a draw of trek(breedte, 0), so candidate 0
        // comes from the lowest band.
        static const int basis[4] = {1, 51, 101, 201};
        static const int breedte[4] = {50, 50, 100, 200};
        bool opnieuw = false;
        for (int i = 0; i < 4 && !opnieuw; ++i) {
            const bool onder = o.rnd() < 0.5f;
            const int d = basis[i] + o.trek(breedte[i], 0);
            int v = onder ? T - d : T + d;
            int heel = W;
            // The distance is taken before any carry, so it stays d even when v wraps into the
            // neighbouring whole number.
            c[i].afstand = std::abs(T - v);
            // A v of 0 or 1000 would be a whole number, so the round is redrawn; below 0 borrows
            // from the whole part and above 1000 carries into it: T = 250 with d = 300 below gives
            // v = -50, kept as W - 1 and 950.
            if (v == 0 || v == 1000) {
                opnieuw = true;
            } else if (v < 0) {
                v += 1000;
                heel = W - 1;
            } else if (v > 1000) {
                v -= 1000;
                heel = W + 1;
            }
            c[i].heel = heel;
            c[i].v = v;
        }
        if (opnieuw) continue;
        // Sums the printed length of the four answers (whole digits, the comma, the decimals); the
        // round is kept only when the total is under 19.
        qsizetype lengte = 0;
        for (const Kandidaat& k : c)
            lengte += cijfersLengte(k.heel) + 1 + duizendstenLengte(k.v);
        klaar = lengte < 19;
    }

    QString teller, noemer;
    switch (variant) {
    case 1:
        teller = "1", noemer = "2";
        break;
    case 2:
        teller = j == 1 ? "1" : "3", noemer = "4";
        break;
    case 3:
        teller = tekst::getal(j), noemer = "5";
        break;
    default:
        teller = tekst::getal(2 * j - 1), noemer = "8";
        break;
    }
    QString antwoord[4], afstand[4];
    for (int i = 0; i < 4; ++i) {
        // The whole part and the thousandths combine into one count of thousandths, written with
        // three decimals.
        antwoord[i] = tekst::decimaal(1000LL * c[i].heel + c[i].v, 3);
        afstand[i] = tekst::decimaal(c[i].afstand, 3);
    }

    pic.setBackColor(paletteColor(0));
    // Odd variants (halves, fifths) draw the fraction in one colour and even variants in another.
    pic.setForeColor(paletteColor(variant % 2 == 1 ? 14 : 12));
    lijntekening::opschrift(pic, 2100, 200, 30, pic.foreColor(), tekst::str(W));
    lijntekening::opschrift(pic, 2650, 200, 15, pic.foreColor(), teller);
    lijntekening::opschrift(pic, 2800, 130, 30, pic.foreColor(), "/");
    lijntekening::opschrift(pic, 2970, 520, 15, pic.foreColor(), noemer);
    pic.setForeColor(paletteColor(15));
    // The axis: W's mark stands at 700 and W + 1's at 3200, with ticks 250 apart continuing on
    // both sides and ten pieces between the two marks.
    pic.line(0, 1600, 5500, 1605, paletteColor(15), platform::Box::Filled);
    lijntekening::streepjes(pic, 700, -250, 1, 5, 1600, 1500, paletteColor(15));
    lijntekening::streepjes(pic, 700, 250, 1, 9, 1600, 1500, paletteColor(15));
    lijntekening::streepjes(pic, 3200, 250, 1, 9, 1600, 1500, paletteColor(15), platform::Box::Filled);
    // The marks for W and W + 1 reach higher than the other ticks and are labelled below the axis.
    pic.line(700, 1600, 715, 1450, paletteColor(15), platform::Box::Filled);
    pic.line(3200, 1600, 3215, 1450, paletteColor(15), platform::Box::Filled);
    lijntekening::opschrift(pic, 625, 1700, 10, paletteColor(15), tekst::str(W));
    lijntekening::opschrift(pic, 3125, 1700, 10, paletteColor(15), tekst::str(W + 1));

    o.vraagtekst = {"Hiernaast zie je een",     "getal met een breuk.",      "Welk van de vier antwoorden",
                    "ligt op een getallenlijn", "het dichtst bij dat getal", "met de streepbreuk?"};

    o.reseed();
    // p is the right button; every row of volgorde holds candidate 0 at index p - 1, so answer p
    // and the explanation's letter for p both show candidate 0.
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);
    // The engine's placement table: which candidate each button shows.
    static const int volgorde[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    const int* knop = volgorde[p - 1];

    // Each distance is listed through the same knop order as the answers, so each distance matches
    // its letter.
    o.uitlegtekst = {"De streepbreuk kun je schrijven als " + tekst::decimaal(1000LL * W + T, 3) + ".",
                     "Dit verschilt " + afstand[knop[0]] + " met het getal bij A,",
                     "het verschilt " + afstand[knop[1]] + " met het getal bij B,",
                     "het verschilt " + afstand[knop[2]] + " met het getal bij C en",
                     "het verschilt " + afstand[knop[3]] + " met het getal bij D."};
    if (variant % 2 == 1) {
        o.hulptekst1 = {"Maak eerst een kommagetal van die streepbreuk."};
        o.hulptekst2 = {"Maak van die streepbreuk eerst een kommagetal en",
                        "bereken het verschil met elk van de vier", "kommagetallen."};
    } else {
        o.hulptekst1 = {"Maak van die streepbreuk eerst een kommagetal..."};
        o.hulptekst2 = {"Maak eerst een kommagetal van die streepbreuk en",
                        "bereken het verschil met elk van de vier gegeven", "kommagetallen."};
    }

    o.antwoord1 = antwoord[knop[0]];
    o.antwoord2 = antwoord[knop[1]];
    o.antwoord3 = antwoord[knop[2]];
    o.antwoord4 = antwoord[knop[3]];
}
