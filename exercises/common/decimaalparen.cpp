/*
 * Builds exercises on chains of four decimals that pair up into whole numbers. Each decimal is
 * drawn, then the chain is written for one of six variants. The answer comes from the two pair
 * sums, four answer texts are set around it, and the explanation names the pairs.
 */
#include "exercises/common/decimaalparen.h"

#include "exercises/common/tekst.h"

using tekst::str;

namespace decimaalparen {

QString decimaal(Oefening& o, int honderdsten, int& heel) {
    // With heel 3 and 40 hundredths the text shows 340 with two decimals, or half the time 34 with
    // one. The short form is only possible when the hundredths end in 0.
    heel = o.trek(10, 1);
    const bool kort = honderdsten % 10 == 0 && o.rnd() < 0.5f;
    return ' ' + (kort ? tekst::vasteDecimalen(10 * heel + honderdsten / 10, 1)
                       : tekst::vasteDecimalen(100 * heel + honderdsten, 2));
}

QString keten(int variant, int start, const Paren& p) {
    switch (variant) {
    // Variants 1 and 2 subtract all four decimals from start, 3 and 4 add them, and 5 and the
    // default add one pair and subtract the other. In every variant the partners of each pair
    // stand apart.
    case 1:
        return str(start) + " -" + p.d[0] + " -" + p.d[2] + " -" + p.d[1] + " -" + p.d[3];
    case 2:
        return str(start) + " -" + p.d[0] + " -" + p.d[2] + " -" + p.d[3] + " -" + p.d[1];
    case 3:
        return p.d[0] + " +" + p.d[2] + " +" + p.d[1] + " +" + p.d[3];
    case 4:
        return p.d[0] + " +" + p.d[2] + " +" + p.d[3] + " +" + p.d[1];
    case 5:
        return p.d[0] + " -" + p.d[2] + " -" + p.d[3] + " +" + p.d[1];
    default:
        return p.d[0] + " -" + p.d[2] + " +" + p.d[1] + " -" + p.d[3];
    }
}

namespace {
int som1(const Paren& p) {
    // Counts the two fractions of a pair as one whole on top of their whole parts, which is what
    // uitkomst relies on.
    return p.heel[0] + p.heel[1] + 1;
}
int som2(const Paren& p) {
    return p.heel[2] + p.heel[3] + 1;
}
} // namespace

int uitkomst(int variant, int start, const Paren& p) {
    if (variant <= 2) return start - som1(p) - som2(p);
    if (variant <= 4) return som1(p) + som2(p);
    return som1(p) - som2(p);
}

bool antwoorden(Oefening& o, int r) {
    // The wrong answers lie 1, 2 and 3 from r, each above or below it at random, so all four
    // differ. The result is false when r or any of them is below 1; for r = 2, 2 - 2 = 0 already
    // makes it false.
    bool positief = r >= 1;
    o.antwoord1 = tekst::getal(r);
    for (int i = 1; i <= 3; ++i) {
        const int w = o.rnd() < 0.5f ? r - i : r + i;
        o.antwoord(i + 1) = tekst::getal(w);
        positief = positief && w >= 1;
    }
    return positief;
}

void uitleg(Oefening& o, int variant, int start, const Paren& p) {
    const QString s1 = str(som1(p)), s2 = str(som2(p)), r = o.antwoord1;
    QString slot;
    switch (variant) {
    case 1:
        slot = "De uitkomst van deze som is dus" + str(start) + " -" + s1 + " -" + s2 + " = " + r + ".";
        break;
    case 2:
        slot = "Het goede antwoord is dus" + str(start) + " -" + s1 + " -" + s2 + " = " + r + ".";
        break;
    case 3:
        slot = "De uitkomst is dus" + s1 + " +" + s2 + " = " + r + ".";
        break;
    case 4:
        slot = "Alles opgeteld komt er dus uit: " + r + ".";
        break;
    case 5:
        slot = "De uitkomst is dus:" + s1 + " -" + s2 + " = " + r + ".";
        break;
    default:
        slot = "Bij elkaar is dat dus:" + s1 + " -" + s2 + " = " + r + ".";
        break;
    }
    // The closing line repeats antwoord1, so antwoorden must run before uitleg.
    o.uitlegtekst = {"Als je goed naar de getallen kijkt, zie je dat je",
                     "sommige getallen makkelijk kunt optellen tot een",
                     "mooi geheel getal. Hier zijn dat niet alleen" + p.d[0],
                     "en" + p.d[1] + " (samen" + s1 + "), maar ook" + p.d[2] + " en" + p.d[3] + " (samen" +
                         s2 + ").",
                     slot};
}

} // namespace decimaalparen
