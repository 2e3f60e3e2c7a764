/*
 * Fills the two parts of the L-shape, the full-height rectangle from the left edge and then the
 * square.
 */
#include "exercises/measures/lvormtekening.h"

void LVorm::rechthoek(platform::Picture& pic, const QColor& kleur) const {
    pic.lineStep(links(), boven(), 100 * w, 100 * h, kleur, platform::Box::Filled);
}

void LVorm::vierkant(platform::Picture& pic, const QColor& kleur) const {
    // The top is lowered by h - s units so the square's bottom meets onder(); with h = 5 and s = 3
    // it starts 200 twips below boven().
    pic.lineStep(naad(), boven() + 100 * (h - s), 100 * s, 100 * s, kleur, platform::Box::Filled);
}
