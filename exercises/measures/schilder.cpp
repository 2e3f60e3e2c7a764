/*
 * Builds a ceiling-painting exercise: it draws the ceiling width a, the length b and the square
 * metres c that one pot covers, then asks how many pots are needed, which is the area divided by c
 * rounded up. The draw loop rejects areas that c divides exactly, so the answer is always the
 * integer quotient plus one. Four consecutive counts are offered, placed so that the right one
 * lands at position p, which is also stored in o.goedepositie. The variant only picks the hint
 * wording.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using tekst::getal;
using tekst::str;

void L_schilder_07_12_click(Oefening& o) {
    const int variant = o.variant(3);

    int a = 0, b = 0, c = 0, r = 0, p = 0;
    int antwoorden[4] = {};
    o.reseed();
    for (;;) {
        a = o.trek(10, 3);
        b = a + 1 + o.trek(10, 0);
        c = o.trek(7, 4);
        // Integer division plus one pot, e.g. a=4, b=7, c=5 gives 28/5 = 5, so r = 6. This is the
        // rounded-up count only because the next check skips exact multiples.
        r = a * b / c + 1;
        // An area that is a whole number of pots asks no extra pot.
        if (a * b % c == 0) continue;
        o.reseed();
        p = o.trek(4, 1);
        o.goedepositie = static_cast<qint16>(p);
        // r+k-p puts r at index p-1, so with r=6 and p=2 the choices are 5, 6, 7, 8.
        for (int k = 1; k <= 4; ++k)
            antwoorden[k - 1] = r + k - p;
        // Answers 2 to 4 must be at least 1; otherwise the sizes and p are all drawn again.
        if (antwoorden[1] >= 1 && antwoorden[2] >= 1 && antwoorden[3] >= 1) break;
    }

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("schilder.bmp"));
    pic.setForeColor(platform::paletteColor(12));
    pic.setFontSize(10);
    const QString m2 = " m" + tekst::teken(178);
    tekenen::printOp(pic, 2100, 1200, str(c) + m2);

    const int oppervlakte = a * b;
    o.vraagtekst = {"Een schilder moet een plafond",
                    "schilderen van" + str(a) + " m breed",
                    "en" + str(b) + " m lang. Daarvoor koopt",
                    "hij verf. Hiernaast zie je hoeveel" + m2,
                    "hij met " + tekst::een() + " pot kan verven.",
                    "Hoeveel potten heeft hij nodig?"};
    o.uitlegtekst = {"Je moet eerst de oppervlakte van het plafond",
                     "uitrekenen. Dat is in dit geval:" + str(b) + " x" + str(a) + " =" + str(oppervlakte) +
                         m2,
                     "Dan deel je door het aantal" + m2 + ", dat je met " + tekst::een() + " pot kunt",
                     "schilderen, dus" + str(oppervlakte) + " :" + str(c) + " =" + str(r - 1) + ", rest" +
                         str(oppervlakte % c) + ". Voor het hele plafond",
                     "is dus nog een extra pot nodig. In totaal " + getal(r) + " potten."};

    switch (variant) {
    case 1:
        o.hulptekst1 = {"Bereken eerst de oppervlakte."};
        o.hulptekst2 = {"Bereken eerst de oppervlakte en deel dan die",
                        "oppervlakte door het aantal" + m2 + " dat met",
                        tekst::een() + " pot gedaan kan worden."};
        break;
    case 2:
        o.hulptekst1 = {"Bereken om te beginnen de oppervlakte..."};
        o.hulptekst2 = {"Bereken om te beginnen de oppervlakte en kijk",
                        "dan hoeveel" + m2 + " met een pot gedaan kunnen", "worden."};
        break;
    default:
        o.hulptekst1 = {"Heb je wel eerst de oppervlakte van het plafond", "berekend?"};
        o.hulptekst2 = {"Heb je wel eerst de oppervlakte van het plafond", "berekend?",
                        "Daarna moet je dat aantal" + m2 + " delen door het",
                        "aantal" + m2 + " dat uit een pot te halen is."};
        break;
    }

    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = getal(antwoorden[k - 1]);
}
