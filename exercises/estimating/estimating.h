#pragma once

#include "exercises/oefening.h"

// Booklet 10: estimating.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/estimating/generatoren.def"
#undef GENERATOR
