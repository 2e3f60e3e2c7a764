#pragma once

#include "exercises/oefening.h"

// Booklet 11: numbers and decimals.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/numbers/generatoren.def"
#undef GENERATOR
