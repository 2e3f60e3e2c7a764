#pragma once

#include "platform/picture.h"

#include <QString>
#include <array>

// Four measures printed one under the other in four colours; the pupil answers with the
// colour of the right one, so the buttons name colours and the measures stand where the
// answer placement table puts the answers they belong to.
namespace kleurmaten {

// Prints maten[0..3] (answers 1..4) in bold size 12 at x, slots at y = 700, 1000, 1300 and
// 1600, slot s in palette colour kleuren[s - 1]. Bold stays on.
void teken(platform::Picture& pic, const std::array<QString, 4>& maten, int p, double x,
           const std::array<int, 4>& kleuren);

} // namespace kleurmaten
