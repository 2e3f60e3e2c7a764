#pragma once

#include "platform/picture.h"

#include <span>

// The cycle-path map that two scale exercises draw on.
namespace fietspad {

// One stretch of the path: start and relative end; a thick one is drawn three pixels wide.
struct Stuk {
    double x, y, dx, dy;
    bool dik = false;
};

// The map as background.
void kaart(platform::Picture& pic);

// The legend entry "fietspad" in black with its sample line, bottom right.
void legenda(platform::Picture& pic);

// The path in black, two pixels wide except for its thick stretches.
void pad(platform::Picture& pic, std::span<const Stuk> stukken);

} // namespace fietspad
