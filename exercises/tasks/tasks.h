#pragma once

#include "exercises/oefening.h"

// The task edition's own exercises: powers, circles, volume, density and energy.
#define GENERATOR(naam) void naam(Oefening& o);
#include "exercises/tasks/generatoren.def"
#undef GENERATOR
