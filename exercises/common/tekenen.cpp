#include "exercises/common/tekenen.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

namespace tekenen {

void printOp(platform::Picture& p, double x, double y, const QString& tekst, bool regeleinde) {
    p.setCurrent(x, y);
    p.print(tekst, regeleinde);
}

int cijfers(double v) {
    return static_cast<int>(tekst::getal(v).size());
}

void gemengdGetal(platform::Picture& p, double x, double y, double heel, double teller, double noemer) {
    const QString h = tekst::getal(heel), t = tekst::getal(teller), n = tekst::getal(noemer);
    const double lh = h.size(), lt = t.size(), ln = n.size();
    const QColor wit = platform::paletteColor(15);
    p.setForeColor(wit);
    p.setFontSize(12);
    p.setCurrent(x - 80 * (lh - 2), y - 50);
    if (heel != 0) p.print(h);
    p.setFontSize(8.25);
    printOp(p, x + 300 - 60 * (lt - 2) + 50 * (lh - 2), y - 150, t);
    const double bx = x + 330 + 50 * (lh - 2), by = y + 100;
    p.line(bx, by, bx + 200, by + 1, wit);
    printOp(p, x + 300 - 60 * (ln - 2) + 50 * (lh - 2), y + 150, n);
}

} // namespace tekenen
