/*
 * Drawing helpers for the number-line exercises: evenly spaced ticks, an arrowhead of stacked
 * lines, a label at a given size and colour, and Dutch ordinals for 1 to 9.
 */
#include "exercises/numbers/lijntekening.h"

#include "exercises/common/tekenen.h"

namespace lijntekening {

void streepjes(platform::Picture& p, double x0, double afstand, int van, int tot, double y1, double y2,
               const QColor& kleur, platform::Box vorm) {
    const double pen = 15.0 * p.drawWidth();
    for (int i = van; i <= tot; ++i) {
        const double x = x0 + afstand * i;
        // Ticks more than a pen's width outside the picture are skipped, so callers may pass
        // ranges that run past either edge.
        if (x < -pen || x > p.width() + pen) continue;
        p.line(x, y1, x, y2, kleur, vorm);
    }
}

void pijlkop(platform::Picture& p, double links, double rechts, double y, double stap, double helling,
             int lijnen, const QColor& kleur) {
    // Each line starts stap further inward at both ends and stands helling * stap higher, so the
    // lines narrow into a head.
    for (int i = 0; i < lijnen; ++i) {
        const double k = stap * i;
        p.line(links + k, y - helling * k, rechts - k, y - helling * k, kleur);
    }
}

void opschrift(platform::Picture& p, double x, double y, double grootte, const QColor& kleur,
               const QString& tekst) {
    // The size and colour stay set on the picture afterwards, and callers read foreColor back.
    p.setFontSize(grootte);
    p.setForeColor(kleur);
    tekenen::printOp(p, x, y, tekst);
}

QString rangtelwoord(int k) {
    static const char* const woorden[] = {"eerste", "tweede",  "derde",   "vierde", "vijfde",
                                          "zesde",  "zevende", "achtste", "negende"};
    // Any k outside 1 to 9 gives an empty string.
    return k >= 1 && k <= 9 ? QString::fromLatin1(woorden[k - 1]) : QString();
}

} // namespace lijntekening
