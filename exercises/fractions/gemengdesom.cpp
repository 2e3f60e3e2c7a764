/*
 * Draws and lays out the mixed numbers that the sum and difference exercises share. trek draws one
 * mixed number, and tekenSom draws the whole sum with the result's fraction left as dots. plaatsen
 * works out x positions for an explanation row so that its signs fall between the numbers. The bar
 * width dikte is used both when tekenSom draws and for the strips plaatsen measures, so drawn and
 * measured bars agree.
 */
#include "exercises/fractions/gemengdesom.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"
#include "platform/picture.h"

#include <algorithm>
#include <cmath>

using tekenen::cijfers;
using tekenen::printOp;
using tekst::str;

namespace gemengdesom {

Gemengd trek(Oefening& o, int heelAantal, int heelVan, int tellerAantal) {
    Gemengd g;
    g.heel = o.trek(heelAantal, heelVan);
    // The numerator is at least 2 and the denominator is at least one more, so the drawn fraction
    // is proper. For example, teller 4 with an extra 1 gives 4/6; getrokkenNoemer keeps 6 and the
    // fraction becomes 2/3.
    const int teller = o.trek(tellerAantal, 2);
    g.getrokkenNoemer = teller + 1 + o.trek(10, 0);
    const breuken::Breuk b = breuken::vereenvoudigd(teller, g.getrokkenNoemer);
    g.teller = b.teller;
    g.noemer = b.noemer;
    return g;
}

namespace {
// The draw width of the bars, in pixels; the explanation's bars are drawn in it too.
constexpr int dikte = 2;
} // namespace

void tekenSom(platform::Picture& pic, const Opmaak& opmaak, const Gemengd& een, const Gemengd& twee,
              int uitkomst) {
    const QColor geel = platform::paletteColor(14);
    pic.setDrawWidth(dikte);
    pic.setBackColor(platform::paletteColor(1));
    pic.setForeColor(geel);
    pic.setFontSize(20);
    printOp(pic, tekenen::voorStreep(pic, opmaak.xHeel1, str(een.heel), opmaak.xStreep1), 300, str(een.heel));
    pic.setFontSize(15);
    // Numerator and denominator move 100 left per digit beyond two: a one-digit number starts at
    // 850, a two-digit one at 750.
    printOp(pic, 750 - 100 * (cijfers(een.teller) - 2), 150, str(een.teller));
    pic.line(opmaak.xStreep1, 530, opmaak.xStreep1 + 400, 530, geel);
    printOp(pic, 750 - 100 * (cijfers(een.noemer) - 2), 550, str(een.noemer));
    pic.setFontSize(20);
    printOp(pic, 1600, 300, opmaak.teken);
    printOp(pic, tekenen::voorStreep(pic, 2200, str(twee.heel), opmaak.xStreep2), 300, str(twee.heel));
    pic.setFontSize(15);
    printOp(pic, 2500 - 100 * (cijfers(twee.teller) - 2), 150, str(twee.teller));
    pic.line(opmaak.xStreep2, 530, opmaak.xStreep2 + 400, 530, geel);
    printOp(pic, 2500 - 100 * (cijfers(twee.noemer) - 2), 550, str(twee.noemer));
    pic.setFontSize(20);
    printOp(pic, 3400, 300, QStringLiteral("="));
    printOp(pic, 4000, 300, str(uitkomst));
    pic.setFontSize(15);
    // The dots move 130 per digit with the result, so they stay behind a whole part of one or
    // three digits.
    printOp(pic, 4600 + 130 * (cijfers(uitkomst) - 2), 300, QStringLiteral(".."));
}

Uitleg plaatsen(double breedte, int rijX, const QString& tekens, int xEerste,
                const std::vector<Gemengd>& getallen) {
    auto& maat = platform::Picture::textMeasure(12, false, false);
    const double blank = maat.width(QStringLiteral(" "));
    struct Teken {
        double begin, eind;
    };
    std::vector<Teken> teken;
    for (qsizetype i = 0; i < tekens.size(); ++i) {
        if (tekens[i] == QLatin1Char(' ')) continue;
        // Each non-blank sign's begin and end come from the width of the row up to it. Blanks only
        // add space, and teken[i] is the i-th sign.
        const double begin = rijX + maat.width(tekens.left(i));
        teken.push_back({begin, begin + maat.width(tekens.mid(i, 1))});
    }
    std::vector<double> x(getallen.size(), xEerste);
    std::vector<tekenen::Strook> strook;
    for (const Gemengd& g : getallen)
        strook.push_back(tekenen::gemengdGetalStrook(g.heel, g.teller, g.noemer, dikte));
    double rechts = 0;
    for (std::size_t i = 1; i < getallen.size() && i <= teken.size(); ++i) {
        const tekenen::Strook& s = strook[i];
        // Number i joins signs i-1 and i, and its strip is centred in the gap between them. A sign
        // ending at 1000, the next starting at 1600 and a strip 400 wide give a left edge of 1100,
        // with 100 clear on each side. The number after the last sign has nothing to its right and
        // starts a blank after that sign.
        const double links = i < teken.size()
                                 ? (teken[i - 1].eind + teken[i].begin - (s.rechts - s.links)) / 2
                                 : teken[i - 1].eind + blank;
        x[i] = links - s.links;
        rechts = x[i] + s.rechts;
    }
    // over is how far the last number plus a blank passes the width, rounded up and never
    // negative. A right edge of 4980, a blank of 40 and a width of 5000 give 20.
    const int over = std::max(0, static_cast<int>(std::ceil(rechts + blank - breedte)));
    // The first sign stands as far after the first number as the second number stands after it,
    // so that it reads as a sign between them and not as part of the first number's bar; at the
    // least a blank, and the first number stays a blank inside the picture where it can.
    double eerste = xEerste;
    if (!teken.empty()) {
        const double ruimte = x.size() > 1 ? std::max(blank, x[1] + strook[1].links - teken[0].eind) : blank;
        const double begin = teken[0].begin - over;
        // The first number's right edge aims at ruimte before the first sign, but not so far left
        // that its left ink comes within a blank of the picture's edge. The second min then keeps
        // it at least a blank before the sign, even where that pushes it past the left edge.
        eerste = std::min(eerste, std::max(begin - ruimte, blank - strook[0].links + strook[0].rechts) -
                                      strook[0].rechts);
        eerste = std::min(eerste, begin - blank - strook[0].rechts);
    }
    // The row moves left by over. The first number already moved through begin, so only the other
    // numbers subtract it.
    Uitleg u{rijX - over, {}};
    for (std::size_t i = 0; i < x.size(); ++i)
        u.x.push_back(i == 0 ? static_cast<int>(std::floor(eerste))
                             : static_cast<int>(std::lround(x[i])) - over);
    return u;
}

} // namespace gemengdesom
