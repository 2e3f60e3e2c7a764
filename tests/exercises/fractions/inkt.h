#pragma once

// Where the texts and lines of a fraction picture put ink, measured as the picture paints them:
// the glyphs of a text by Picture::textInk, a line or bar with its pen. What the layout tests of
// the fraction pictures, question and explanation, check against.

#include "engine/uitlegscript.h"
#include "exercises/common/tekenen.h"
#include "exercises/oefening.h"
#include "platform/picture.h"
#include "platform/random.h"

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

// Where a line or box puts paint, its pen included: a line's round caps reach half the pen
// beyond its ends, a box's pen half the pen beyond its edges.
inline QRectF lijnVlak(const platform::PictureItem& item) {
    const bool binnen = item.kind == platform::PictureItem::Kind::Box &&
                        (item.drawStyle == platform::InsideSolid || item.drawStyle == platform::Transparent);
    const double pen = binnen ? pixel / 2 : pixel * item.drawWidth / 2;
    return QRectF(item.p1, item.p2).normalized().adjusted(-pen, -pen, pen, pen);
}

// The inked stretch of everything on a picture: glyphs of texts, lines with their pen.
inline Strook inkt(const platform::Picture& p) {
    Strook s{qInf(), -qInf()};
    for (const platform::PictureItem& item : p.items()) {
        QRectF r;
        if (item.kind == platform::PictureItem::Kind::Text)
            r = platform::Picture::textInk(item);
        else if (item.kind == platform::PictureItem::Kind::Line ||
                 item.kind == platform::PictureItem::Kind::Box)
            r = lijnVlak(item);
        if (r.isNull()) continue;
        s.links = std::min(s.links, r.left());
        s.rechts = std::max(s.rechts, r.right());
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
    platform::PictureItem woord;
    woord.kind = platform::PictureItem::Kind::Text;
    woord.fontSize = grootte;
    std::vector<Strook> woorden;
    for (qsizetype i = 0; i < tekst.size();) {
        if (tekst[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype eind = i;
        while (eind < tekst.size() && tekst[eind] != QLatin1Char(' '))
            ++eind;
        woord.text = tekst.mid(i, eind - i);
        const QRectF r = platform::Picture::textInk(woord, QPointF(x + maat.width(tekst.left(i)), 0));
        woorden.push_back({r.left(), r.right()});
        i = eind;
    }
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

// The texts and lines a picture shows when it is finished. A text or line in the background
// colour paints nothing of its own; a filled box in it wipes out what lies wholly under it (the
// dots where an answer comes, the results an explanation paints over).
struct Zichtbaar {
    std::vector<platform::PictureItem> teksten, lijnen;
};
// The words of a text item (runs of characters without blanks), each as a text item of its own
// where it stands: a row of signs is a sign here, a sign there, and a bar may pass between them.
inline std::vector<platform::PictureItem> woorden(const platform::PictureItem& tekst) {
    platform::Picture::TextMeasure& maat =
        platform::Picture::textMeasure(tekst.fontSize, tekst.bold, tekst.italic);
    std::vector<platform::PictureItem> uit;
    for (qsizetype i = 0; i < tekst.text.size();) {
        if (tekst.text[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype eind = i;
        while (eind < tekst.text.size() && tekst.text[eind] != QLatin1Char(' '))
            ++eind;
        platform::PictureItem woord = tekst;
        woord.text = tekst.text.mid(i, eind - i);
        woord.p1.rx() += maat.width(tekst.text.left(i));
        uit.push_back(woord);
        i = eind;
    }
    return uit;
}

inline Zichtbaar zichtbaar(const platform::Picture& p) {
    Zichtbaar z;
    for (const platform::PictureItem& item : p.items()) {
        const bool lijn =
            item.kind == platform::PictureItem::Kind::Line || item.kind == platform::PictureItem::Kind::Box;
        if (item.color == p.backColor()) {
            if (item.kind != platform::PictureItem::Kind::Box || !item.filledBox) continue;
            const QRectF weg = lijnVlak(item);
            std::erase_if(z.teksten, [&](const platform::PictureItem& t) {
                return weg.contains(platform::Picture::textInk(t));
            });
            std::erase_if(z.lijnen,
                          [&](const platform::PictureItem& l) { return weg.contains(lijnVlak(l)); });
        } else if (item.kind == platform::PictureItem::Kind::Text) {
            for (const platform::PictureItem& woord : woorden(item))
                if (!platform::Picture::textInk(woord).isEmpty()) z.teksten.push_back(woord);
        } else if (lijn) {
            z.lijnen.push_back(item);
        }
    }
    return z;
}

// What a fraction picture's lines may do to its texts, and how far apart they stand.
struct Lijnregels {
    // Strokes in this colour are meant to cross a number out (none when not valid).
    QColor streepkleur;
    // A text above or below a line, over part of its length and closer than this, is the bar's
    // numerator or denominator.
    double boven = 250;
};

// How much room a text beside a line at its height keeps: the width of a blank of its own font,
// so that a whole part or a sign reads as apart from a bar.
inline double blank(const platform::PictureItem& tekst) {
    return platform::Picture::textMeasure(tekst.fontSize, tekst.bold, tekst.italic)
        .width(QStringLiteral(" "));
}

// Every way the picture's lines meet its texts against the rules, one message each:
// no line comes within a pixel of a text's ink; a text beside a line at its height keeps a blank
// clear of it; a fraction bar spans its numerator's and its denominator's ink; a line through a
// text is a stroke in the stroke colour that crosses the text's whole ink.
inline QStringList lijnfouten(const platform::Picture& p, const Lijnregels& regels = {}) {
    const Zichtbaar z = zichtbaar(p);
    QStringList fouten;
    const auto naam = [](const platform::PictureItem& t, const QRectF& l) {
        return QStringLiteral("\"%1\" at (%2, %3) / line %4..%5 at %6")
            .arg(t.text)
            .arg(t.p1.x())
            .arg(t.p1.y())
            .arg(l.left())
            .arg(l.right())
            .arg(l.center().y());
    };
    for (const platform::PictureItem& lijn : z.lijnen) {
        const QRectF l = lijnVlak(lijn);
        const bool streep = regels.streepkleur.isValid() && lijn.color == regels.streepkleur;
        for (const platform::PictureItem& tekst : z.teksten) {
            const QRectF t = platform::Picture::textInk(tekst);
            const double dx = std::max(t.left() - l.right(), l.left() - t.right());
            const double dy = std::max(t.top() - l.bottom(), l.top() - t.bottom());
            const bool overspant = l.left() <= t.left() && l.right() >= t.right();
            if (dx < 0 && dy < 0) {
                if (!streep || !overspant) fouten << "line through text: " + naam(tekst, l);
            } else if (dy < 0) {
                if (dx < blank(tekst))
                    fouten << QStringLiteral("text %1 beside a line: ").arg(dx) + naam(tekst, l);
            } else if (dx < 0) {
                if (dy < pixel)
                    fouten << QStringLiteral("text %1 above or below a line: ").arg(dy) + naam(tekst, l);
                else if (dy < regels.boven && !streep && !overspant)
                    fouten << "bar shorter than its number: " + naam(tekst, l);
            } else if (std::hypot(dx, dy) < pixel) {
                fouten << "text at a line's corner: " + naam(tekst, l);
            }
        }
    }
    return fouten;
}

// The faults of the question picture and of the picture after the explanation script has been
// drawn over it.
inline QStringList lijnfoutenVraagEnUitleg(const Oefening& o, const Lijnregels& regels = {}) {
    QStringList fouten;
    for (const QString& f : lijnfouten(o.plaatje, regels))
        fouten << "question: " + f;
    voerScriptUit(o.uitlegscript, o.plaatje);
    for (const QString& f : lijnfouten(o.plaatje, regels))
        fouten << "explanation: " + f;
    return fouten;
}

// Runs a generator once and checks its question picture, and the picture after its explanation
// is drawn over it, against the line rules.
inline void controleerLijnen(Generator g, platform::Random& random, int niveau,
                             const Lijnregels& regels = {}) {
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    prepareExercise(o);
    o.niveau = niveau;
    g(o);
    const QStringList fouten = lijnfoutenVraagEnUitleg(o, regels);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QLatin1Char('\n'))));
}
