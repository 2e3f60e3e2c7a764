#pragma once

#include "exercises/oefening.h"

// Booklet 3: fractions.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/fractions/generatoren.def"
#undef GENERATOR
