#pragma once

// Where the texts and bars of a fraction explanation land across the picture, measured in the
// picture's own font: what the layout tests of the explanations check against.

#include "exercises/common/tekenen.h"
#include "platform/picture.h"

#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <vector>

// A stretch across the picture, in twips.
struct Strook {
    double links, rechts;
    double midden() const { return (links + rechts) / 2; }
};

// The inked stretch of everything on a picture: glyphs of texts, lines with their pen.
inline Strook inkt(const platform::Picture& p) {
    Strook s{qInf(), -qInf()};
    for (const platform::PictureItem& item : p.items()) {
        if (item.kind == platform::PictureItem::Kind::Text) {
            // The texts here are numbers without blanks.
            const QFontMetricsF& maat = platform::Picture::textMetrics(item.fontSize, item.bold, item.italic);
            const QRectF r = maat.tightBoundingRect(item.text);
            s.links = std::min(s.links, item.p1.x() + r.left());
            s.rechts = std::max(s.rechts, item.p1.x() + r.right());
        } else if (item.kind == platform::PictureItem::Kind::Line) {
            const double pen = 15.0 * item.drawWidth / 2;
            s.links = std::min({s.links, item.p1.x() - pen, item.p2.x() - pen});
            s.rechts = std::max({s.rechts, item.p1.x() + pen, item.p2.x() + pen});
        }
    }
    return s;
}

// The inked stretch of the mixed number that a line "BREUK1_x_y_heel_teller_noemer" draws.
inline Strook gemengdGetalInkt(const QString& regel) {
    const QStringList f = regel.split(QLatin1Char('_'));
    platform::Picture p;
    tekenen::gemengdGetal(p, f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble(),
                          f[5].toDouble());
    return inkt(p);
}

// The inked stretch of a text printed at x in the given size.
inline Strook tekstInkt(double x, double grootte, const QString& tekst) {
    platform::Picture p;
    p.setFontSize(grootte);
    p.setCurrent(x, 0);
    p.print(tekst);
    return inkt(p);
}

// The inked stretch of every word (a run of characters without blanks) of a text printed at x.
inline std::vector<Strook> woordenInkt(double x, double grootte, const QString& tekst) {
    platform::Picture::TextMeasure& maat = platform::Picture::textMeasure(grootte, false, false);
    std::vector<Strook> woorden;
    for (qsizetype i = 0; i < tekst.size();) {
        if (tekst[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype eind = i;
        while (eind < tekst.size() && tekst[eind] != QLatin1Char(' '))
            ++eind;
        const QRectF r = maat.metrics.tightBoundingRect(tekst.mid(i, eind - i));
        const double begin = x + maat.width(tekst.left(i));
        woorden.push_back({begin + r.left(), begin + r.right()});
        i = eind;
    }
    return woorden;
}

// Checks that in an explanation of mixed numbers (lines "BREUK1_...") with a row of signs (a line
// "PRINT_x_y_kleur_grootte_tekst") every sign stands between the two numbers it joins, a pixel
// clear of both, and that all of it stays on a picture of the given width.
inline void controleerTekensTussenGetallen(const QStringList& breuken, const QString& printRegel,
                                           double breedte) {
    constexpr double pixel = 15;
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
    constexpr double pixel = 15;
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
