#pragma once

// How far apart the printed texts of a task picture stand, measured by their ink as the picture
// gives it (platform::Picture::textInk), the measure the readability check uses.

#include "platform/picture.h"

// How far the glyphs of b start right of where those of a end (negative when they overlap).
inline double tussenruimte(const platform::PictureItem& a, const platform::PictureItem& b) {
    return platform::Picture::textInk(b).left() - platform::Picture::textInk(a).right();
}

// Half a blank of font size 12: clear space that reads as a gap between two texts.
inline double halveBlank() {
    return platform::Picture::textMeasure(12, false, false).width(QStringLiteral(" ")) / 2;
}

// Checks that the text of an explanation line "PRINT_x_y_kleur_grootte_tekst" stands behind the
// printed item voor, at least half a blank of its size clear of it, and ends on the picture.
inline void controleerAchter(const platform::Picture& pic, const platform::PictureItem& voor,
                             const QString& regel) {
    platform::Picture p;
    const double grootte = regel.section(QLatin1Char('_'), 4, 4).toDouble();
    p.setFontSize(grootte);
    p.setCurrent(regel.section(QLatin1Char('_'), 1, 1).toDouble(),
                 regel.section(QLatin1Char('_'), 2, 2).toDouble());
    p.print(regel.section(QLatin1Char('_'), 5));
    const platform::PictureItem& na = p.items().front();
    QVERIFY2(tussenruimte(voor, na) >= p.textWidth(QStringLiteral(" ")) / 2,
             qPrintable(voor.text + " / " + na.text));
    QVERIFY2(platform::Picture::textInk(na).right() <= pic.width(), qPrintable(regel));
}

// Checks the four rows of a picture of calculations (label, base, exponent, what follows, amount):
// half a blank clear between label and base and between exponent and what follows, the exponent
// clear of its base, and every row ending on the picture.
inline void controleerRijen(const platform::Picture& pic) {
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(20));
    for (std::size_t rij = 0; rij < 4; ++rij) {
        const platform::PictureItem* r = &items[5 * rij];
        QVERIFY2(tussenruimte(r[0], r[1]) >= halveBlank(), qPrintable(r[0].text + " / " + r[1].text));
        QVERIFY2(tussenruimte(r[1], r[2]) > 0, qPrintable(r[1].text + " / " + r[2].text));
        QVERIFY2(tussenruimte(r[2], r[3]) >= halveBlank(), qPrintable(r[2].text + " / " + r[3].text));
        QVERIFY2(platform::Picture::textInk(r[4]).right() <= pic.width(), qPrintable(r[4].text));
    }
}

// Checks the supplier's note of the saving exercises: "naar" and this year's amount start at x
// 2200 on last year's line, or further right where that keeps a blank clear of last year's
// amount, and end on the picture.
inline void naarVrij(const platform::Picture& pic) {
    const platform::PictureItem& vorig = pic.items()[1];
    const platform::PictureItem& naar = pic.items()[2];
    QVERIFY(naar.text.startsWith(QStringLiteral("naar ")));
    QCOMPARE(naar.p1.y(), 650.0);
    QVERIFY(naar.p1.x() >= 2200);
    const double blank = platform::Picture::textMeasure(15, false, false).width(QStringLiteral(" "));
    const double eind = vorig.p1.x() + platform::Picture::textMeasure(15, false, false).width(vorig.text);
    QVERIFY2(naar.p1.x() >= eind + blank, qPrintable(vorig.text));
    QVERIFY(naar.p1.x() == 2200 || naar.p1.x() < eind + blank + 1);
    QVERIFY2(platform::Picture::textInk(naar).right() <= pic.width(), qPrintable(naar.text));
}
