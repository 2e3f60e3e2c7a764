#pragma once

#include "exercises/oefening.h"

// Booklet 12: written arithmetic and word problems.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/written/generatoren.def"
#undef GENERATOR
