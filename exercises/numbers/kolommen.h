#pragma once

#include "platform/picture.h"

#include <QString>

// The layout of four column additions side by side, labelled A to D.
namespace kolommen {

// The placement table: which of four figures (0 the right one) stands at addition A..D when
// the right one is at position p (1 to 4).
int figuurBij(int p, int optelling);

// The line under each addition and the letter row under them, in light red at the given size
// (smaller where Liberation Sans would put a letter beside its line).
void strepenEnLetters(platform::Picture& p, double grootte, const QString& letters);

} // namespace kolommen
