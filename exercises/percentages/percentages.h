#pragma once

#include "exercises/oefening.h"

// Booklets 1 and 2: percentages and ratios.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/percentages/generatoren.def"
#undef GENERATOR
