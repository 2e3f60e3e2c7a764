/*
 * Drawing helpers on platform::Picture: positioned printing, the quick-sum board, a perspective
 * box with its sizes, and the layout of mixed numbers. plaatsen computes a mixed number's layout
 * once from digit-count offsets and then corrects it with measured ink. gemengdGetal draws that
 * layout, and gemengdGetalStrook reports its extent from the same computation, so the two agree.
 * voorStreep and over make the same kind of correction for layouts drawn elsewhere, using the
 * picture's current font and draw width. Several helpers leave the colour, size or style changed
 * on the picture.
 */
#include "exercises/common/tekenen.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <algorithm>
#include <cmath>

namespace tekenen {

void printOp(platform::Picture& p, double x, double y, const QString& tekst, bool regeleinde) {
    p.setCurrent(x, y);
    p.print(tekst, regeleinde);
}

void snelbord(platform::Picture& p, double grootte, std::initializer_list<Bordregel> regels) {
    p.setBackColor(platform::paletteColor(0));
    p.setForeColor(platform::paletteColor(14));
    p.setFontSize(grootte);
    for (const Bordregel& r : regels)
        printOp(p, r.x, r.y, r.tekst);
}

void doos(platform::Picture& p, const QColor& kleur, const QColor& achtergrond) {
    p.setBackColor(achtergrond);
    p.setDrawWidth(1);
    p.setDrawStyle(platform::Solid);
    // The front face comes first; the solid lines after it draw the visible back edges, offset 700
    // right and 300 up.
    p.line(1200, 700, 3700, 1700, kleur, platform::Box::Outline);
    p.line(1200, 700, 1900, 400, kleur);
    p.line(3700, 700, 4400, 400, kleur);
    p.line(3700, 1700, 4400, 1400, kleur);
    p.line(1900, 400, 4400, 400, kleur);
    p.line(4400, 400, 4400, 1400, kleur);
    // The three edges that meet at the hidden corner (1900, 1400) are dash-dotted.
    p.setDrawStyle(platform::DashDot);
    p.line(1900, 400, 1900, 1400, kleur);
    p.line(1200, 1700, 1900, 1400, kleur);
    p.line(1900, 1400, 4400, 1400, kleur);
    p.setDrawStyle(platform::Solid);
}

void doosmaten(platform::Picture& p, int hoogte, int diepte, int lengte) {
    p.setFontSize(10);
    p.setBold(false);
    p.setForeColor(platform::paletteColor(15));
    printOp(p, 800, 1100, tekst::str(hoogte));
    printOp(p, 1250, 300, tekst::str(diepte));
    printOp(p, 2300, 1750, tekst::str(lengte));
}

int achter(int plaats, double eind) {
    // ceil keeps the text clear of fractional ink: achter(1200, 1234.2) is 1235.
    return std::max(plaats, static_cast<int>(std::ceil(eind)));
}

int cijfers(int v) {
    // A minus counts as a character: -12 starts at 2, and one division makes it 3.
    int n = v < 0 ? 2 : 1;
    for (unsigned rest = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v); rest >= 10;
         rest /= 10)
        ++n;
    return n;
}

platform::PictureItem tekstItem(double grootte, const QString& tekst) {
    platform::PictureItem item;
    item.kind = platform::PictureItem::Kind::Text;
    item.fontSize = grootte;
    item.text = tekst;
    return item;
}

QRectF inkt(double grootte, double x, const QString& tekst) {
    return platform::Picture::textInk(tekstItem(grootte, tekst), QPointF(x, 0));
}

double blank(double grootte) {
    return platform::Picture::textMeasure(grootte, false, false).width(QStringLiteral(" "));
}

namespace {

// At 96 dpi, 15 twips to the pixel.
constexpr double pixel = 15;

// Where the pieces of a mixed number go, from its x: the places the layout gives for its digits,
// then the bar stretched over the numbers' ink and the fraction moved right as far as it must
// to stand a blank clear of the whole part.
struct GemengdGetal {
    QString h, t, n;
    double heel, teller, noemer; // where the texts start
    double van, tot;             // the bar
    QRectF heelInkt, tellerInkt, noemerInkt;
};

GemengdGetal plaatsen(double heel, double teller, double noemer, int pen) {
    GemengdGetal g;
    g.h = heel != 0 ? tekst::getal(heel) : QString();
    g.t = tekst::getal(teller);
    g.n = tekst::getal(noemer);
    // A whole part 0 is left out, its fraction standing where that of one digit stands.
    const double lh = heel != 0 ? g.h.size() : 1, lt = g.t.size(), ln = g.n.size();
    // The offsets assume two-digit parts. Each extra digit moves the whole part 80 left and a
    // numerator or denominator 60 left, and each extra whole digit moves the fraction 50 right.
    // With 12 3/4, heel is 0, teller and noemer are 360, and the bar runs from 330 to 530 before
    // ink corrections.
    g.heel = -80 * (lh - 2);
    g.teller = 300 - 60 * (lt - 2) + 50 * (lh - 2);
    g.noemer = 300 - 60 * (ln - 2) + 50 * (lh - 2);
    g.heelInkt = g.h.isEmpty() ? QRectF() : inkt(12, g.heel, g.h);
    g.tellerInkt = inkt(8.25, g.teller, g.t);
    g.noemerInkt = inkt(8.25, g.noemer, g.n);
    const double bar = 330 + 50 * (lh - 2);
    // floor and ceil widen the bar outward to whole twips, so it never falls short of the ink.
    g.van = std::min({bar, std::floor(g.tellerInkt.left()), std::floor(g.noemerInkt.left())});
    g.tot = std::max({bar + 200, std::ceil(g.tellerInkt.right()), std::ceil(g.noemerInkt.right())});
    if (!g.heelInkt.isNull()) {
        // The fraction's leftmost point, counting the half pen the bar spreads past its start.
        const double links = std::min({g.van - pixel * pen / 2, g.tellerInkt.left(), g.noemerInkt.left()});
        // The fraction is only ever moved right, never left, and only until a blank separates it
        // from the whole part's ink.
        const double schuif = std::max(0.0, std::ceil(g.heelInkt.right() + blank(12) - links));
        g.teller += schuif;
        g.noemer += schuif;
        g.van += schuif;
        g.tot += schuif;
        g.tellerInkt.translate(schuif, 0);
        g.noemerInkt.translate(schuif, 0);
    }
    return g;
}

} // namespace

void gemengdGetal(platform::Picture& p, double x, double y, double heel, double teller, double noemer) {
    const GemengdGetal g = plaatsen(heel, teller, noemer, p.drawWidth());
    const QColor wit = platform::paletteColor(15);
    p.setForeColor(wit);
    p.setFontSize(12);
    // The cursor is placed even without a whole part; the parts stack around the bar at y + 100.
    p.setCurrent(x + g.heel, y - 50);
    if (heel != 0) p.print(g.h);
    p.setFontSize(8.25);
    printOp(p, x + g.teller, y - 150, g.t);
    p.line(x + g.van, y + 100, x + g.tot, y + 101, wit);
    printOp(p, x + g.noemer, y + 150, g.n);
}

Strook gemengdGetalStrook(double heel, double teller, double noemer, int pen) {
    const GemengdGetal g = plaatsen(heel, teller, noemer, pen);
    // At 15 twips to the pixel, pen 2 adds 15 twips beyond each end of the bar.
    const double halvePen = pixel * pen / 2;
    Strook s{std::min({g.tellerInkt.left(), g.noemerInkt.left(), g.van - halvePen}),
             std::max({g.tellerInkt.right(), g.noemerInkt.right(), g.tot + halvePen})};
    if (!g.heelInkt.isNull()) {
        s.links = std::min(s.links, g.heelInkt.left());
        s.rechts = std::max(s.rechts, g.heelInkt.right());
    }
    return s;
}

double voorStreep(const platform::Picture& p, double plaats, const QString& heel, double streep) {
    platform::PictureItem item;
    item.kind = platform::PictureItem::Kind::Text;
    item.fontSize = p.fontSize();
    item.bold = p.bold();
    item.italic = p.italic();
    item.text = heel;
    const double eind = platform::Picture::textInk(item, QPointF(plaats, 0)).right();
    const double ruimte =
        platform::Picture::textMeasure(p.fontSize(), p.bold(), p.italic()).width(QStringLiteral(" "));
    // With streep 1000, draw width 2 and a blank of 50, tot is 935; ink ending at 950 moves the
    // text 15 left, floored.
    const double tot = streep - pixel * p.drawWidth() / 2 - ruimte;
    return eind > tot ? std::floor(plaats - (eind - tot)) : plaats;
}

Streep over(const platform::Picture& p, double van, double tot, std::initializer_list<Geplaatst> getallen) {
    Streep s{van, tot};
    for (const Geplaatst& g : getallen) {
        const QRectF r = inkt(p.fontSize(), g.x, g.tekst);
        // Texts whose ink is null do not widen the bar.
        if (r.isNull()) continue;
        s.van = std::min(s.van, std::floor(r.left()));
        s.tot = std::max(s.tot, std::ceil(r.right()));
    }
    return s;
}

} // namespace tekenen
