/*
 * Maps a palette number to one of sixteen fixed colours, and builds a colour from red, green and
 * blue parts, clamping each part into 0 to 255; rgb(300, -5, 128) gives (255, 0, 128).
 */
#include "platform/palette.h"

#include <algorithm>
#include <array>

namespace platform {

QColor paletteColor(int index) {
    static constexpr std::array<std::array<int, 3>, 16> colours = {{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    // The double modulo folds any int into 0 to 15, negatives too: -1 gives 15 and 17 gives 1.
    const auto& c = colours[std::size_t((index % 16 + 16) % 16)];
    return QColor(c[0], c[1], c[2]);
}

QColor rgb(int red, int green, int blue) {
    return QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

} // namespace platform
