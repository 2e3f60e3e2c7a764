#pragma once

#include "platform/picture.h"

#include <QColor>
#include <QRect>

// The time bar of a timed exercise, as far as the exercises draw it themselves.
namespace tekenen {

// The yellow time bar for a limit of L seconds: from (2700 - 100 L, 1100), 200 (L - 1) wide,
// 300 high.
QRect tijdbalk(int limiet);
// A filled box of the time bar. A filled box reaches half a pen beyond its corners, so the
// bar's boxes are filled with a pen of one whatever draw width the exercise left: they then
// cover one another exactly at every scale.
void tijdbalkVlak(platform::Picture& p, const QRect& twips, const QColor& kleur);
// The yellow bar, as a timed exercise draws it and the engine draws it again when the time starts.
void tijdbalkGeel(platform::Picture& p, int limiet);

} // namespace tekenen
