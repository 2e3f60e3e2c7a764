#pragma once

#include "exercises/oefening.h"

// Booklet 1 (percentages) and booklet 2 (ratios).
void B_alcohol_01_08_Click(Oefening& o);
