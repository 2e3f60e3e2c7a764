#pragma once

#include "exercises/oefening.h"

// Booklet 5: money.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/money/generatoren.def"
#undef GENERATOR
