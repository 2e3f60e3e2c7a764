#pragma once

#include "exercises/oefening.h"

// Booklets 7 and 8: measuring, volume, weight and scales.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/measures/generatoren.def"
#undef GENERATOR
