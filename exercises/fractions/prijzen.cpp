/*
 * Asks which part of the prize money is left after a first and a second prize given as fractions.
 * trekPrijs draws each fraction. The loop draws pairs until the sum, reduced to s/q, leaves a
 * remainder r/q that suits the answers. The drawn place g of the right answer then spreads the
 * four answers around it. The cheque picture shows only the city and an amount in euros, and the
 * explanation takes a shorter route when both denominators are equal.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"

#include <span>

using breuken::Breuk;
using platform::paletteColor;
using tekenen::printOp;
using tekst::breuk;

namespace {

const char* const steden[4][2] = {{"Rotterdam", "Utrecht"},
                                  {"Amsterdam", "Groningen"},
                                  {"Den Haag", "Eindhoven"},
                                  {"Maastricht", "Arnhem"}};

// The numerators each denominator 3 to 10 offers; a number listed twice is twice as likely.
constexpr int t3[] = {1, 2}, t4[] = {1, 3}, t5[] = {2, 4, 4, 1}, t6[] = {1, 5}, t7[] = {1, 2, 3, 4, 5, 6},
              t8[] = {1, 3, 5, 7}, t9[] = {1, 4, 5, 2}, t10[] = {1, 3, 9, 7};
// tellers[n - 3] holds rows for denominators 3 to 10 in order.
constexpr std::span<const int> tellers[8] = {t3, t4, t5, t6, t7, t8, t9, t10};

Breuk trekPrijs(Oefening& o) {
    // Each prize reseeds before its own two draws.
    o.reseed();
    const int n = o.trek(8, 3);
    const auto rij = tellers[n - 3];
    return {rij[o.trek(static_cast<int>(rij.size()), 0)], n};
}

} // namespace

void L_prijzen_03_03_click(Oefening& o) {
    const int variant = o.variant(4);

    o.reseed();
    const QString stad = QLatin1String(steden[variant - 1][o.rnd() < 0.5f ? 0 : 1]);

    Breuk een, twee, som;
    int m = 0, u = 0, g = 0, r = 0;
    for (;;) {
        een = trekPrijs(o);
        twee = trekPrijs(o);
        const int a = een.teller, b = een.noemer, c = twee.teller, d = twee.noemer;
        // The first prize must be strictly larger: a/b > c/d, tested by cross-multiplying.
        if (a * d <= c * b) continue;
        // A sum of exactly one half is rejected, and the next test rejects a sum above 9/10.
        if (2 * (a * d + c * b) == b * d) continue;
        if (10 * (a * d + c * b) > 9 * b * d) continue;
        m = breuken::kgv(b, d);
        u = a * (m / b) + c * (m / d);
        som = breuken::vereenvoudigd(u, m);
        // Redraws a reduced denominator above 20, a remainder of one single part (numerator one
        // below the denominator) and a reduced numerator of 1.
        if (som.noemer > 20 || som.noemer - som.teller == 1 || som.teller == 1) continue;
        g = o.trek(4, 1);
        r = som.noemer - som.teller;
        // The answers are (r+i-g)/q for i from 1 to 4, so r >= g keeps the smallest numerator,
        // r+1-g, at least 1 and puts r/q at place g; for 1/3 and 1/4 the sum is 7/12 and r is 5,
        // and with g 3 the answers are 3/12, 4/12, 5/12 and 6/12.
        if (r >= g) break;
    }
    const int s = som.teller, q = som.noemer;
    o.goedepositie = static_cast<qint16>(g);

    const QString eerste = breuk(een.teller, een.noemer), tweede = breuk(twee.teller, twee.noemer);
    o.vraagtekst = {"In " + stad + " wordt het jaarlijkse tennis-",
                    "toernooi gehouden. De eerste prijs is dit",
                    "jaar " + eerste + " deel van het totale prijzengeld,",
                    "en de tweede prijs het " + tweede + " deel.",
                    "Welk deel van het prijzengeld is nu",
                    "nog over voor de andere prijzen?"};

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(13);
    pic.setItalic(true);
    pic.setBold(true);
    printOp(pic, 160, 180, QStringLiteral("CHEQUE"));
    pic.setFontSize(10);
    pic.setForeColor(paletteColor(1));
    pic.setItalic(false);
    pic.setBold(true);
    printOp(pic, 200, 500, QStringLiteral("Hierbij ontvangt U een bedrag van:"));
    pic.setItalic(true);
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(20);
    // Two blanks after the euro sign: one and the amount's own.
    printOp(pic, 1400, 750, tekst::euro() + ' ' + tekst::duizendStr(1000LL * o.trek(90, 10)));
    pic.setForeColor(paletteColor(1));
    pic.setItalic(false);
    pic.setBold(true);
    pic.setFontSize(10);
    printOp(pic, 200, 1250, QStringLiteral("als winnaar van het jaarlijkse tennistoernooi van"));
    printOp(pic, 200, 1500, "de stad " + stad + ".");

    const int b = een.noemer, d = twee.noemer;
    o.uitlegtekst[1] = "In de som staan twee breuken, namelijk " + eerste + " en " + tweede + ".";
    if (b == d) {
        o.uitlegtekst[2] = "Deze hoeven niet gelijknamig gemaakt te worden.";
        o.uitlegtekst[3] = "Bij elkaar opgeteld is dat dus " + breuk(een.teller + twee.teller, b) + ".";
        // q differs from m exactly when reducing changed the sum; with equal denominators m is b,
        // so a + c over b is the same fraction as u over m.
        o.uitlegtekst[4] = QString(q != m ? "De eerste en tweede prijs maken dus (vereenvoudigd) "
                                          : "De eerste en tweede prijs maken dus ") +
                           breuk(s, q);
        o.uitlegtekst[5] = "deel uit van het prijzengeld. De rest is dus het " + breuk(r, q) + " deel.";
    } else {
        o.uitlegtekst[2] = "Deze moeten eerst gelijknamig gemaakt worden.";
        // Both fractions over m and their sum, e.g. 4/12 + 3/12 = 7/12.
        o.uitlegtekst[3] = "Opgeteld:  " + breuk(een.teller * (m / b), m) + "  +  " +
                           breuk(twee.teller * (m / d), m) + "  =  " + breuk(u, m) + ".";
        o.uitlegtekst[4] = q != m ? "Vereenvoudigd is dat " + breuk(s, q) + "."
                                  : QString("Dit kun je niet verder vereenvoudigen.");
        o.uitlegtekst[5] = "De andere prijzen maken dus het " + breuk(r, q) + " deel uit.";
    }

    if (variant % 2 == 1) {
        o.hulptekst1 = {"Kun je niet eerst proberen die twee breuken", "gelijknamig te maken?"};
        o.hulptekst2 = {"Probeer eerst die twee breuken netjes op te tellen.",
                        "Maar maak ze eerst gelijknamig!"};
    } else {
        o.hulptekst1 = {"Probeer eerst die twee breuken gelijknamig", "te maken."};
        o.hulptekst2 = {"Die twee breuken moet je eerst proberen gelijknamig",
                        "te maken. Daarna moet je ze optellen en de uitkomst",
                        "eventueel vereenvoudigen. Ten slotte moet je kijken",
                        "wat er dan overblijft voor de andere prijzen."};
    }

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = breuk(r + i - g, q);
}
