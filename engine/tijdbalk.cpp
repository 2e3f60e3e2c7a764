/*
 * Draws the time bar through the shared drawing helpers: the yellow bar once, a black bar over it
 * that grows 200 twips per tick, and the time-up text.
 */
#include "engine/tijdbalk.h"

#include "exercises/common/tijdbalk.h"
#include "platform/palette.h"
#include "platform/picture.h"

namespace tijdbalk {

QRect geel(int limiet) {
    return tekenen::tijdbalk(limiet);
}

void geelTekenen(platform::Picture& plaatje, int limiet) {
    tekenen::tijdbalkGeel(plaatje, limiet);
}

void tikken(platform::Picture& plaatje, int limiet, int tik, int hoogte) {
    const QRect balk = geel(limiet);
    plaatje.setDrawStyle(platform::InsideSolid);
    // Tick 0 gives a bar of zero width.
    tekenen::tijdbalkVlak(plaatje, QRect(balk.x(), balk.y(), 200 * tik, hoogte), platform::paletteColor(0));
}

void tijdOm(platform::Picture& plaatje) {
    plaatje.setCurrent(1800, 1500);
    plaatje.setFontSize(20);
    plaatje.setForeColor(platform::paletteColor(14));
    plaatje.print(QStringLiteral("Jammer....!"));
}

} // namespace tijdbalk
