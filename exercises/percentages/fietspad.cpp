/*
 * Draws the shared cycle-path map: the background bitmap, a legend with a sample line, and the
 * path built from its stretches.
 */
#include "exercises/percentages/fietspad.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace fietspad {

void kaart(platform::Picture& pic) {
    pic.setBackgroundBitmap(QStringLiteral("fietspad.bmp"));
}

void legenda(platform::Picture& pic) {
    pic.setCurrent(4350, 1600);
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(8);
    pic.setItalic(false);
    pic.print(QStringLiteral("fietspad"));
    pic.setDrawWidth(3);
    pic.lineStep(4300, 1500, 800, 0, pic.foreColor());
}

void pad(platform::Picture& pic, std::span<const Stuk> stukken) {
    pic.setForeColor(paletteColor(0));
    pic.setDrawWidth(2);
    for (const Stuk& stuk : stukken) {
        if (stuk.dik) pic.setDrawWidth(3);
        pic.lineStep(stuk.x, stuk.y, stuk.dx, stuk.dy, paletteColor(0));
        // The width is set back after a thick stretch, so every stretch starts at width 2.
        if (stuk.dik) pic.setDrawWidth(2);
    }
}

} // namespace fietspad
