#pragma once

#include "exercises/oefening.h"

// Booklet 4: graphs and tables.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/graphs/generatoren.def"
#undef GENERATOR
