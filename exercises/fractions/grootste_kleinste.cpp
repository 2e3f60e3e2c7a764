#include "exercises/fractions/fractions.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <span>

using platform::paletteColor;
using tekenen::printOp;
using tekst::getal;
using tekst::str;

namespace {

struct Breuk {
    int t = 0, n = 1;
    int g = 1; // the greatest common divisor of a reducible fraction
};

// Compares the values t/n exactly: negative, zero or positive.
int vergelijk(const Breuk& a, const Breuk& b) {
    const int links = a.t * b.n, rechts = b.t * a.n;
    // The sign comes from the two comparisons, giving -1, 0 or 1.
    return (links > rechts) - (links < rechts);
}
bool onderHalf(const Breuk& b) {
    return 2 * b.t < b.n;
}
bool bovenHalf(const Breuk& b) {
    return 2 * b.t > b.n;
}

// Irreducible fractions: a row of denominators, then a numerator from that row.
constexpr int i3[] = {1, 2}, i4[] = {1, 3}, i5[] = {1, 2, 3, 4}, i6[] = {1, 5}, i7[] = {1, 2, 3, 4, 5, 6},
              i8[] = {1, 3, 5, 7}, i9[] = {1, 2, 4, 5, 7, 8}, i10[] = {1, 3, 7, 9};
// Entry k-1 holds the numerators coprime to the denominator k+2, for k from 1 to 8, so i8 serves
// denominator 8.
constexpr std::span<const int> onvereenvoudigbaar[8] = {i3, i4, i5, i6, i7, i8, i9, i10};

Breuk regelI(Oefening& o) {
    o.reseed();
    const int k = o.trek(8, 1);
    const auto rij = onvereenvoudigbaar[k - 1];
    // Denominators 9 and 10 get one extra reseed before their numerator is drawn.
    if (k >= 7) o.reseed();
    return {rij[o.trek(static_cast<int>(rij.size()), 0)], k + 2};
}

// Reducible fractions: a row of denominators, then a numerator with its divisor.
struct Paar {
    int t, g;
};
// Each pair's g is the greatest common divisor of t and the row's denominator, so {8, 4} over 12
// simplifies to 2/3. No pair equals one half, so rule R never lands on the half.
constexpr Paar r12[] = {{2, 2}, {3, 3}, {4, 4}, {8, 4}, {9, 3}, {10, 2}};
constexpr Paar r14[] = {{2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}};
constexpr Paar r15[] = {{5, 5}, {10, 5}};
constexpr Paar r16[] = {{2, 2}, {4, 4}, {6, 2}, {10, 2}, {12, 4}, {14, 2}};
constexpr Paar r18[] = {{2, 2}, {3, 3}, {4, 2}, {6, 6}, {8, 2}, {10, 2}, {12, 6}, {14, 2}, {15, 3}, {16, 2}};
constexpr Paar r20[] = {{2, 2}, {4, 4}, {5, 5}, {6, 2}, {8, 4}, {12, 4}, {14, 2}, {15, 5}, {16, 4}, {18, 2}};
constexpr std::span<const Paar> vereenvoudigbaar[6] = {r12, r14, r15, r16, r18, r20};
constexpr int noemersR[6] = {12, 14, 15, 16, 18, 20};

Breuk regelR(Oefening& o) {
    o.reseed();
    const int k = o.trek(6, 1);
    const auto rij = vereenvoudigbaar[k - 1];
    const Paar p = rij[o.trek(static_cast<int>(rij.size()), 0)];
    return {p.t, noemersR[k - 1], p.g};
}

// One half written with a larger denominator.
Breuk regelH(Oefening& o) {
    o.reseed();
    // t runs from 2 to 49, giving 2/4 up to 49/98.
    const int t = o.trek(48, 2);
    return {t, 2 * t};
}

// Rule I for a draw below one half, else rule R.
Breuk regelIofR(Oefening& o) {
    return o.rnd() < 0.5f ? regelI(o) : regelR(o);
}

} // namespace

void M_grootste_kleinste_03_03_click(Oefening& o) {
    const int variant = o.variant(4);
    const bool kleinste = variant % 2 == 1;

    // In board order: yellow, red, white, green.
    Breuk geel, rood, wit, groen;
    o.reseed();
    if (kleinste) {
        // Smallest: green lies above one half and white is exactly one half. Yellow (rule I) and
        // red (rule R) lie below it, since neither rule gives exactly one half here. The smaller
        // of yellow (1) and red (2) is the answer, and an equal pair starts the whole draw over.
        for (;;) {
            do
                groen = regelIofR(o);
            while (!bovenHalf(groen));
            do
                geel = regelI(o);
            while (bovenHalf(geel));
            do
                rood = regelR(o);
            while (bovenHalf(rood));
            const int c = vergelijk(geel, rood);
            if (c == 0) continue;
            o.goedepositie = c < 0 ? 1 : 2;
            break;
        }
        wit = regelH(o);
    } else {
        // Largest: yellow lies below one half and red is exactly one half. White (rule I) and
        // green (rule R) lie above it, and the larger of white (3) and green (4) is the answer.
        for (;;) {
            do
                geel = regelIofR(o);
            while (bovenHalf(geel));
            rood = regelH(o);
            do
                wit = regelI(o);
            while (onderHalf(wit));
            do
                groen = regelR(o);
            while (onderHalf(groen));
            const int c = vergelijk(wit, groen);
            if (c == 0) continue;
            o.goedepositie = c > 0 ? 3 : 4;
            break;
        }
    }

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(0));
    pic.setFontSize(16);
    // Each spot refers to one of the four fractions. The numerator and denominator move 100 left
    // per character to sit over the bar, which runs from basis-200 to basis+150.
    const struct {
        const Breuk& b;
        int kleur, basis;
    } bord[4] = {{geel, 14, 1000}, {rood, 12, 2200}, {wit, 15, 3400}, {groen, 10, 4600}};
    for (const auto& plek : bord) {
        const QColor kleur = paletteColor(plek.kleur);
        pic.setForeColor(kleur);
        const QString teller = str(plek.b.t), noemer = str(plek.b.n);
        printOp(pic, plek.basis - 100 * teller.size(), 600, teller);
        pic.lineStep(plek.basis - 200, 1030, 350, 0, kleur);
        printOp(pic, plek.basis - 100 * noemer.size(), 1100, noemer);
    }

    o.reseed();
    const QString leraar = o.rnd() < 0.5f ? QStringLiteral("leraar") : QStringLiteral("lerares");
    o.vraagtekst[2] = "Op het schoolbord heeft een";
    o.vraagtekst[3] = leraar + " vier breuken geschreven.";
    o.vraagtekst[5] = QString("Welke is de ") + (kleinste ? "kleinste" : "grootste") + "?";
    o.vraagtekst[6] = "Kies de juiste kleur.";

    // The reducible candidate simplified to r/s and the other one, both over N.
    const Breuk& te = kleinste ? rood : groen;
    const Breuk& ander = kleinste ? geel : wit;
    const int r = te.t / te.g, s = te.n / te.g;
    // N is the larger denominator when one divides the other, else their product. Red 9/12 with g
    // 3 becomes 3/4, and with yellow 2/5 this gives N = 20, p = 8 and q = 9·20/12 = 15. q is exact
    // because N is a multiple of s.
    const int N = s % ander.n == 0 ? s : ander.n % s == 0 ? ander.n : ander.n * s;
    const int p = ander.t * N / ander.n, q = te.t * N / te.n;
    const QString half = tekst::teken(189), n = getal(N);
    if (kleinste) {
        o.uitlegtekst = {"De groene breuk is groter dan " + half + ", terwijl de witte gelijk is",
                         "aan " + half + ". De gele en rode zijn beide kleiner dan " + half + ".",
                         "De rode breuk is te vereenvoudigen tot " + str(r) + "/" + getal(s) + ".",
                         "Je kunt nu de gele en de rode breuk gelijknamig maken",
                         "en er bijv." + str(N) + "-en van maken: " + str(p) + "/" + n + " en" + str(q) +
                             "/" + n + "."};
        o.hulptekst1 = {"Probeer eerst te vereenvoudigen."};
        o.hulptekst2 = {"Probeer eerst te vereenvoudigen en daarna",
                        "de gele en rode breuk gelijknamig te maken."};
    } else {
        o.uitlegtekst = {
            "De rode breuk is precies gelijk aan " + half + ", terwijl de gele",
            "kleiner is dan " + half + ". De andere twee (de witte en de groene)",
            "zijn groter dan " + half + ". De groene is gelijk aan " + str(r) + "/" + getal(s) + ".",
            "De witte en groene breuk kun je gelijknamig maken door",
            "er (bijv.)" + str(N) + "-en van te maken:" + str(p) + "/" + n + " en" + str(q) + "/" + n + "."};
        o.hulptekst1 = {"Kijk eens goed of de breuken vereenvoudigd", "kunnen worden...."};
        o.hulptekst2 = {"Kijk eens goed of de breuken vereenvoudigd",
                        "kunnen worden. En kijk vervolgens of je de",
                        "witte en groene breuk gelijknamig kunt maken."};
    }

    o.antwoord1 = QStringLiteral("geel");
    o.antwoord2 = QStringLiteral("rood");
    o.antwoord3 = QStringLiteral("wit");
    o.antwoord4 = QStringLiteral("groen");
}
