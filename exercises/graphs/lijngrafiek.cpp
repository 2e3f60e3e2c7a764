/*
 * Draws the shared line-graph frame and the polyline through the given heights, and draws a random
 * grid-step count for the points.
 */
#include "exercises/graphs/lijngrafiek.h"

#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;

namespace lijngrafiek {

int stappen(Oefening& o) {
    return static_cast<int>(std::floor(2.2 * static_cast<double>(o.rnd())));
}

void kader(platform::Picture& pic) {
    pic.setBackColor(paletteColor(15));
    pic.setDrawWidth(2);
    pic.setDrawStyle(platform::Solid);
    pic.line(700, 1600, 4700, 1600, paletteColor(1));
    pic.line(700, 1600, 700, 300, paletteColor(1));
    pic.setDrawWidth(1);
    pic.setDrawStyle(platform::Dot);
    for (int i = 0; i <= 6; ++i)
        pic.line(670, 400 + 200 * i, 4670, 400 + 200 * i, paletteColor(0));
}

void grafiek(platform::Picture& pic, std::span<const int> y, int stap) {
    pic.setDrawWidth(2);
    // Written as i + 1 < size so that an empty span draws nothing instead of wrapping around; a
    // single point also draws nothing.
    for (std::size_t i = 0; i + 1 < y.size(); ++i) {
        const double x = 700 + stap * static_cast<double>(i);
        // Uses the current fore colour, so callers set it first.
        pic.line(x, y[i], x + stap, y[i + 1], pic.foreColor());
    }
}

} // namespace lijngrafiek
