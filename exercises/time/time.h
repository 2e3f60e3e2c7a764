#pragma once

#include "exercises/oefening.h"

// Booklet 6: time.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/time/generatoren.def"
#undef GENERATOR
