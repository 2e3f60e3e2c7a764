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
    p.line(1200, 700, 3700, 1700, kleur, platform::Box::Outline);
    p.line(1200, 700, 1900, 400, kleur);
    p.line(3700, 700, 4400, 400, kleur);
    p.line(3700, 1700, 4400, 1400, kleur);
    p.line(1900, 400, 4400, 400, kleur);
    p.line(4400, 400, 4400, 1400, kleur);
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
    return std::max(plaats, static_cast<int>(std::ceil(eind)));
}

int cijfers(int v) {
    int n = v < 0 ? 2 : 1;
    for (unsigned rest = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v); rest >= 10;
         rest /= 10)
        ++n;
    return n;
}

namespace {

// Where the numerator starts, from x: shifted left by its digits over the bar, but never into the
// whole part's top right corner (a numerator of three digits beside a whole part reached it).
double tellerVanaf(double heel, const QString& h, const QString& t) {
    const double lh = h.size();
    const double x = 300 - 60 * (static_cast<double>(t.size()) - 2) + 50 * (lh - 2);
    if (heel == 0) return x;
    return std::max(x, -80 * (lh - 2) + platform::Picture::textMeasure(12, false, false).width(h));
}

} // namespace

void gemengdGetal(platform::Picture& p, double x, double y, double heel, double teller, double noemer) {
    const QString h = tekst::getal(heel), t = tekst::getal(teller), n = tekst::getal(noemer);
    const double lh = h.size(), ln = n.size();
    const QColor wit = platform::paletteColor(15);
    p.setForeColor(wit);
    p.setFontSize(12);
    p.setCurrent(x - 80 * (lh - 2), y - 50);
    if (heel != 0) p.print(h);
    p.setFontSize(8.25);
    printOp(p, x + tellerVanaf(heel, h, t), y - 150, t);
    const double bx = x + 330 + 50 * (lh - 2), by = y + 100;
    p.line(bx, by, bx + 200, by + 1, wit);
    printOp(p, x + 300 - 60 * (ln - 2) + 50 * (lh - 2), y + 150, n);
}

Strook gemengdGetalStrook(double heel, double teller, double noemer) {
    const QString h = tekst::getal(heel), t = tekst::getal(teller), n = tekst::getal(noemer);
    const double lh = h.size(), ln = n.size();
    auto& klein = platform::Picture::textMeasure(8.25, false, false);
    const double tx = tellerVanaf(heel, h, t), nx = 300 - 60 * (ln - 2) + 50 * (lh - 2);
    const double bx = 330 + 50 * (lh - 2);
    Strook s{std::min({tx, nx, bx}), std::max({tx + klein.width(t), nx + klein.width(n), bx + 200})};
    if (heel != 0) {
        const double hx = -80 * (lh - 2);
        s.links = std::min(s.links, hx);
        s.rechts = std::max(s.rechts, hx + platform::Picture::textMeasure(12, false, false).width(h));
    }
    return s;
}

} // namespace tekenen
