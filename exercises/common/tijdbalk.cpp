/*
 * Places a timed exercise's yellow bar from its time limit and fills it with a pen of one,
 * restoring the draw width afterwards.
 */
#include "exercises/common/tijdbalk.h"

#include "platform/palette.h"

namespace tekenen {

QRect tijdbalk(int limiet) {
    // The bar is centred on x 2600 for any limit: a limit of 5 gives x 2200 and width 800.
    return {2700 - 100 * limiet, 1100, 200 * (limiet - 1), 300};
}

void tijdbalkVlak(platform::Picture& p, const QRect& twips, const QColor& kleur) {
    const int breedte = p.drawWidth();
    p.setDrawWidth(1);
    p.lineStep(twips.x(), twips.y(), twips.width(), twips.height(), kleur, platform::Box::Filled);
    p.setDrawWidth(breedte);
}

void tijdbalkGeel(platform::Picture& p, int limiet) {
    tijdbalkVlak(p, tijdbalk(limiet), platform::paletteColor(14));
}

} // namespace tekenen
