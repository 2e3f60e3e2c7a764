#pragma once

#include "exercises/oefening.h"

// Booklet 9: mental arithmetic.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/mental/generatoren.def"
#undef GENERATOR
