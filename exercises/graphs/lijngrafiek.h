#pragma once

#include "exercises/oefening.h"
#include "platform/picture.h"

#include <span>

// The line graph that the care-home and the dollar exercise share: blue axes, seven dotted
// grid lines 200 twips apart (400 to 1600), and a thick line through the points.
namespace lijngrafiek {

// How many grid steps a point lies from the middle line: the whole part of 2.2 times a draw,
// so 0 and 1 come equally often and 2 seldom (one time in eleven).
int stappen(Oefening& o);

// White background, the axes and the grid. Leaves draw width 1 and the dotted style set.
void kader(platform::Picture& pic);

// The graph in the fore colour at draw width 2: point i stands at x = 700 + stap * i, height y[i].
void grafiek(platform::Picture& pic, std::span<const int> y, int stap);

} // namespace lijngrafiek
