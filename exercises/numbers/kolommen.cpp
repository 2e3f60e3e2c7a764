#include "exercises/numbers/kolommen.h"

#include "exercises/common/plaatsing.h"
#include "exercises/common/tekenen.h"

#include "platform/palette.h"

namespace kolommen {

int figuurBij(int p, int optelling) {
    return plaatsing::antwoordOp(p, optelling) - 1;
}

void strepenEnLetters(platform::Picture& p, double grootte, const QString& letters) {
    p.setDrawWidth(2);
    for (int i = 0; i < 4; ++i) {
        const double x = 400 + 1200 * i;
        p.line(x, 1300, x + 1000, 1300, platform::paletteColor(1));
    }
    p.setDrawWidth(1);
    p.setForeColor(platform::paletteColor(12));
    p.setFontSize(grootte);
    tekenen::printOp(p, 800, 1400, letters);
}

} // namespace kolommen
