#pragma once

#include "platform/picture.h"

#include <QColor>
#include <QString>

// Pieces of the number lines and segments the booklet draws: ticks, arrows and labels.
namespace lijntekening {

// Vertical ticks from y1 to y2 at x = x0 + afstand * i for i = van to tot. A tick that would
// land wholly off the picture is left out: the picture clips it anyway.
void streepjes(platform::Picture& p, double x0, double afstand, int van, int tot, double y1, double y2,
               const QColor& kleur, platform::Box vorm = platform::Box::None);

// An arrow head pointing up, filled with horizontal lines: line i (0 .. lijnen - 1) runs from
// links + stap * i to rechts - stap * i at height y - helling * stap * i.
void pijlkop(platform::Picture& p, double links, double rechts, double y, double stap, double helling,
             int lijnen, const QColor& kleur);

// A label printed at (x, y) in the given size and colour.
void opschrift(platform::Picture& p, double x, double y, double grootte, const QColor& kleur,
               const QString& tekst);

// "eerste" .. "negende" for 1 to 9.
QString rangtelwoord(int k);

} // namespace lijntekening
