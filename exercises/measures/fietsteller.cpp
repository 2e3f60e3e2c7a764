/*
 * Draws the odometer pictured in fietsteller.h. teken fills the frame from x = links and four
 * cells 400 apart. stand prints one character of the reading in each cell, 70 into it, so the
 * reading needs four digits.
 */
#include "exercises/measures/fietsteller.h"

#include "exercises/common/tekenen.h"
#include "platform/palette.h"

using platform::paletteColor;

void Fietsteller::teken(platform::Picture& pic) const {
    pic.lineStep(links, 500, 1800, 800, paletteColor(1), platform::Box::Filled);
    for (int k = 0; k < 4; ++k) {
        const double x = links + 100 + 400 * k;
        pic.lineStep(x, 600, 400, 600, paletteColor(14), platform::Box::Filled);
        pic.lineStep(x, 600, 400, 600, paletteColor(0), platform::Box::Outline);
    }
}

void Fietsteller::stand(platform::Picture& pic, int tienden) const {
    const QString cijfers = QString::number(tienden);
    for (int k = 0; k < 4; ++k) {
        pic.setForeColor(paletteColor(k < 3 ? 0 : 12));
        tekenen::printOp(pic, links + 170 + 400 * k, 700, cijfers.mid(k, 1));
    }
}
