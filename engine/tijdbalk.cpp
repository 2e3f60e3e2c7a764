#include "engine/tijdbalk.h"

#include "platform/palette.h"
#include "platform/picture.h"

namespace tijdbalk {

namespace {

// A filled box reaches half a pen beyond its corners, and how far depends on the pen: both bars
// are filled with a pen of one, so their edges fall on the same pixels.
void vlak(platform::Picture& plaatje, const QRect& twips, const QColor& kleur) {
    const int breedte = plaatje.drawWidth();
    plaatje.setDrawWidth(1);
    plaatje.lineStep(twips.x(), twips.y(), twips.width(), twips.height(), kleur, platform::Box::Filled);
    plaatje.setDrawWidth(breedte);
}

} // namespace

QRect geel(int limiet) {
    return {2700 - 100 * limiet, 1100, 200 * (limiet - 1), 300};
}

void geelTekenen(platform::Picture& plaatje, int limiet) {
    vlak(plaatje, geel(limiet), platform::paletteColor(14));
}

void tikken(platform::Picture& plaatje, int limiet, int tik, int hoogte) {
    const QRect balk = geel(limiet);
    plaatje.setDrawStyle(platform::InsideSolid);
    vlak(plaatje, QRect(balk.x(), balk.y(), 200 * tik, hoogte), platform::paletteColor(0));
}

} // namespace tijdbalk
