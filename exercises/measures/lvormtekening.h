#pragma once

#include "platform/picture.h"

// The L-shape of "L-vorm" and "tuin": a rectangle w wide and h high with a square of side s
// against its right side, flush with its bottom, centred on (2700, 950); 100 twips a unit.
struct LVorm {
    int w = 0, h = 0, s = 0;

    int links() const { return 2700 - 50 * (w + s); }
    int rechts() const { return 2700 + 50 * (w + s); }
    int boven() const { return 950 - 50 * h; }
    int onder() const { return 950 + 50 * h; }
    // Where the rectangle ends and the square begins.
    int naad() const { return links() + 100 * w; }

    void rechthoek(platform::Picture& pic, const QColor& kleur) const;
    void vierkant(platform::Picture& pic, const QColor& kleur) const;
};
