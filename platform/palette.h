#pragma once

#include <QColor>

namespace platform {

// The 16 classic palette colours by number (0 black ... 15 white); out-of-range numbers wrap.
QColor paletteColor(int index);

// A colour mixed from red, green and blue components of 0 to 255 (values outside are clamped).
QColor rgb(int red, int green, int blue);

} // namespace platform
