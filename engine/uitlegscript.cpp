#include "engine/uitlegscript.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/oefening.h"
#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/picture.h"

#include <QStringList>
#include <cmath>

using platform::paletteColor;

namespace {

// Splits into at most n fields: the last field is the rest of the line, "_" included.
// Missing fields read as empty (and so as 0).
QStringList velden(const QString& rest, int n) {
    QStringList out;
    qsizetype start = 0;
    for (int i = 0; i < n - 1; ++i) {
        const qsizetype end = rest.indexOf(QLatin1Char('_'), start);
        if (end < 0) {
            out << rest.mid(start);
            start = rest.size();
            break;
        }
        out << rest.mid(start, end - start);
        start = end + 1;
    }
    out << rest.mid(start);
    while (out.size() < n)
        out << QString();
    return out;
}

double getal(const QString& veld) {
    return platform::leadingNumber(veld);
}
int geheel(const QString& veld) {
    return static_cast<int>(platform::roundHalfEven(getal(veld)));
}
QString zonderSpatie(double v) {
    return tekst::getal(v);
}

void print(platform::Picture& p, double x, double y, const QString& t) {
    tekenen::printOp(p, x, y, t);
}

// A text printed in the background colour is meant to wipe out the glyphs it is printed over
// (the dots where the answer comes). Printed alone it leaves their smoothed edges showing, so the
// area of its glyphs and of those it meets, one pixel wider all round, is painted over first.
void bedek(platform::Picture& p, double x, double y, const QString& t) {
    if (t.trimmed().isEmpty()) return;
    // The glyphs' box; blanks before the first glyph only move it.
    const auto inkt = [](const QString& tekst, double grootte, bool vet, bool schuin, QPointF plek) {
        platform::Picture::TextMeasure& maat = platform::Picture::textMeasure(grootte, vet, schuin);
        qsizetype voor = 0;
        while (voor < tekst.size() && tekst[voor] == QLatin1Char(' '))
            ++voor;
        const QString kern = tekst.mid(voor).trimmed();
        if (kern.isEmpty()) return QRectF();
        return maat.metrics.tightBoundingRect(kern).translated(plek.x() + maat.width(tekst.left(voor)),
                                                               plek.y() + maat.metrics.ascent());
    };
    QRectF vlak = inkt(t, p.fontSize(), p.bold(), p.italic(), QPointF(x, y));
    const QRectF eigen = vlak;
    for (const platform::PictureItem& item : p.items()) {
        if (item.kind != platform::PictureItem::Kind::Text || item.color == p.backColor()) continue;
        const QRectF onder = inkt(item.text, item.fontSize, item.bold, item.italic, item.p1);
        if (!onder.isEmpty() && onder.intersects(eigen)) vlak |= onder;
    }
    constexpr double pixel = 15;
    const int breedte = p.drawWidth();
    p.setDrawWidth(1);
    // A one-pixel pen reaches half a pixel beyond the corners given.
    p.line(vlak.left() - pixel / 2, vlak.top() - pixel / 2, vlak.right() + pixel / 2,
           vlak.bottom() + pixel / 2, p.backColor(), platform::Box::Filled);
    p.setDrawWidth(breedte);
}

} // namespace

bool tekenopdracht(const QString& regel, platform::Picture& p) {
    const qsizetype streep = regel.indexOf(QLatin1Char('_'));
    const QString opdracht = streep < 0 ? regel : regel.left(streep);
    const QString rest = streep < 0 ? QString() : regel.mid(streep + 1);

    if (opdracht == QLatin1String("PRINT")) {
        const QStringList f = velden(rest, 5);
        const QColor kleur = paletteColor(geheel(f[2]));
        p.setForeColor(kleur);
        p.setFontSize(geheel(f[3]));
        if (kleur == p.backColor() && p.backgroundBitmap().isEmpty())
            bedek(p, getal(f[0]), getal(f[1]), f[4]);
        print(p, getal(f[0]), getal(f[1]), f[4]);
    } else if (opdracht == QLatin1String("LINE")) {
        const QStringList f = velden(rest, 7);
        p.setDrawStyle(geheel(f[6]));
        const double x = getal(f[0]), y = getal(f[1]);
        const QColor kleur = paletteColor(geheel(f[4]));
        if (f[5] == QLatin1String("BF"))
            p.lineStep(x, y, getal(f[2]), getal(f[3]), kleur, platform::Box::Filled);
        else if (f[5] == QLatin1String("B"))
            p.lineStep(x, y, getal(f[2]), getal(f[3]), kleur, platform::Box::Outline);
    } else if (opdracht == QLatin1String("BREUK1")) {
        const QStringList f = velden(rest, 5);
        tekenen::gemengdGetal(p, getal(f[0]), getal(f[1]), getal(f[2]), getal(f[3]), getal(f[4]));
    } else if (opdracht == QLatin1String("TELLERSNOEMERS")) {
        const QStringList f = velden(rest, 15);
        for (int i = 0; i < 5; ++i)
            print(p, getal(f[3 * i]), getal(f[3 * i + 1]), zonderSpatie(getal(f[3 * i + 2])));
    } else if (opdracht == QLatin1String("DOORSTREPEN")) {
        const QStringList f = velden(rest, 5);
        const double x = getal(f[0]), y = getal(f[1]);
        const QColor rood = paletteColor(12);
        p.setDrawWidth(1);
        p.line(x, y, x + 300, y + 1, rood, platform::Box::Filled);
        p.setFontSize(8.25);
        p.setForeColor(rood);
        print(p, getal(f[2]), getal(f[3]), zonderSpatie(geheel(f[4])));
    } else if (opdracht == QLatin1String("PARTJES")) {
        const QStringList f = velden(rest, 4);
        const double x = getal(f[0]), y = getal(f[1]);
        const int a = geheel(f[2]), b = geheel(f[3]);
        p.setDrawWidth(3);
        // A circle in no parts has no radii to draw.
        if (b == 0) return true;
        // Every one of the b parts gets its radius. Stepping by a/b of a turn, as the strokes
        // once did, marks only b / gcd(a, b) parts when a and b share a factor, and the
        // explanation then shows another ratio than it states.
        Q_UNUSED(a);
        const double pi = 4 * std::atan(1.0);
        for (int k = 0; k <= b; ++k) {
            const double theta = 2 * pi * k / b;
            p.line(x, y, x + 770 * std::cos(theta), y + 770 * std::sin(theta), paletteColor(14));
        }
    } else {
        return false;
    }
    return true;
}

bool voerScriptUit(const Regels& script, platform::Picture& plaatje) {
    for (int i = 1; i <= Regels::size; ++i) {
        if (script[i] == QLatin1String(" ")) break;
        if (!tekenopdracht(script[i], plaatje)) return false;
    }
    return true;
}
