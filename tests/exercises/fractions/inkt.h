#pragma once

// Where the numbers and signs of a fraction explanation put ink, measured as the readability
// check measures them; the layout tests of the explanations' rows check against it.

#include "exercises/common/tekenen.h"
#include "leesbaarheid.h"
#include "platform/picture.h"

#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <vector>

// At 96 dpi, 15 twips to the pixel.
constexpr double pixel = 15;

// A stretch across the picture, in twips.
struct Strook {
    double links, rechts;
    double midden() const { return (links + rechts) / 2; }
};

// The inked stretch of what a picture shows, as the readability check sees it: the glyphs of
// its texts, word by word, and its lines with their pen.
inline Strook inkt(const platform::Picture& p) {
    const leesbaarheid::Zichtbaar z = leesbaarheid::zichtbaar(p);
    Strook s{qInf(), -qInf()};
    for (const leesbaarheid::Gedrukt& t : z.teksten) {
        s.links = std::min(s.links, t.inkt.left());
        s.rechts = std::max(s.rechts, t.inkt.right());
    }
    for (const leesbaarheid::Streep& l : z.strepen) {
        s.links = std::min(s.links, std::min(l.lijn.x1(), l.lijn.x2()) - l.half);
        s.rechts = std::max(s.rechts, std::max(l.lijn.x1(), l.lijn.x2()) + l.half);
    }
    return s;
}

// The inked stretch of the mixed number that a line "BREUK1_x_y_heel_teller_noemer" draws.
inline Strook gemengdGetalInkt(const QString& regel) {
    const QStringList f = regel.split(QLatin1Char('_'));
    platform::Picture p;
    p.setBackColor(platform::paletteColor(1)); // white numbers on the pictures' blue
    tekenen::gemengdGetal(p, f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble(),
                          f[5].toDouble());
    return inkt(p);
}

// Prints a text at x in the given size, on a picture of its own.
inline void drukAf(platform::Picture& p, double x, double grootte, const QString& tekst) {
    p.setFontSize(grootte);
    p.setCurrent(x, 0);
    p.print(tekst);
}

// The inked stretch of a text printed at x in the given size.
inline Strook tekstInkt(double x, double grootte, const QString& tekst) {
    platform::Picture p;
    drukAf(p, x, grootte, tekst);
    const QRectF r = platform::Picture::textInk(p.items().front());
    return {r.left(), r.right()};
}

// The inked stretch of every word (a run of characters without blanks) of a text printed at x.
inline std::vector<Strook> woordenInkt(double x, double grootte, const QString& tekst) {
    platform::Picture p;
    drukAf(p, x, grootte, tekst);
    std::vector<Strook> woorden;
    for (const leesbaarheid::Gedrukt& woord : leesbaarheid::zichtbaar(p).teksten)
        woorden.push_back({woord.inkt.left(), woord.inkt.right()});
    return woorden;
}

// Checks that in an explanation of mixed numbers (lines "BREUK1_...") with a row of signs (a line
// "PRINT_x_y_kleur_grootte_tekst") every sign stands between the two numbers it joins, a pixel
// clear of both, and that all of it stays on a picture of the given width.
inline void controleerTekensTussenGetallen(const QStringList& breuken, const QString& printRegel,
                                           double breedte) {
    std::vector<Strook> getallen;
    for (const QString& regel : breuken)
        getallen.push_back(gemengdGetalInkt(regel));
    const std::vector<Strook> tekens = woordenInkt(printRegel.section(QLatin1Char('_'), 1, 1).toDouble(),
                                                   printRegel.section(QLatin1Char('_'), 4, 4).toDouble(),
                                                   printRegel.section(QLatin1Char('_'), 5));
    QCOMPARE(tekens.size() + 1, getallen.size());
    QVERIFY(getallen.front().links >= 0);
    QVERIFY2(getallen.back().rechts <= breedte, qPrintable(breuken.back()));
    for (std::size_t i = 0; i < tekens.size(); ++i) {
        QVERIFY2(getallen[i].rechts + pixel <= tekens[i].links, qPrintable(breuken[qsizetype(i)]));
        QVERIFY2(tekens[i].rechts + pixel <= getallen[i + 1].links, qPrintable(breuken[qsizetype(i + 1)]));
    }
}

// Checks the explanation of a division or multiplication of two mixed numbers: under each of the
// five bars of the row (line 5) its numerator and denominator (lines 3 and 4) are centred within
// the bar and clear of the signs beside it, and the result (line 2) follows the last "=" and stays
// on a picture of the given width.
inline void controleerStreepjes(const QStringList& script, double breedte) {
    const QString& rij = script[4];
    const std::vector<Strook> woorden =
        woordenInkt(rij.section(QLatin1Char('_'), 1, 1).toDouble(),
                    rij.section(QLatin1Char('_'), 4, 4).toDouble(), rij.section(QLatin1Char('_'), 5));
    QCOMPARE(woorden.size(), std::size_t(10)); // bar, sign, bar, sign, ..., bar, "="
    for (int regel : {2, 3}) {
        const QStringList f = script[regel].split(QLatin1Char('_'));
        for (int i = 0; i < 5; ++i) {
            const Strook getal = tekstInkt(f[1 + 3 * i].toDouble(), 8.25, f[3 + 3 * i]);
            const Strook& streep = woorden[std::size_t(2 * i)];
            QVERIFY2(getal.midden() >= streep.links && getal.midden() <= streep.rechts,
                     qPrintable(script[regel] + " column " + QString::number(i + 1)));
            if (i > 0)
                QVERIFY2(woorden[std::size_t(2 * i - 1)].rechts + pixel <= getal.links,
                         qPrintable(script[regel]));
            QVERIFY2(getal.rechts + pixel <= woorden[std::size_t(2 * i + 1)].links,
                     qPrintable(script[regel]));
        }
    }
    const Strook uitkomst = gemengdGetalInkt(script[1]);
    QVERIFY2(woorden.back().rechts + pixel <= uitkomst.links, qPrintable(script[1]));
    QVERIFY2(uitkomst.rechts <= breedte, qPrintable(script[1]));
}
