#pragma once

#include "exercises/oefening.h"

// The CD sale both CD exercises show: six slanted stacks of nine CDs in random colours (three
// draws per CD, 162 in all, from the random source as it stands), a blue "CD's" banner above
// and a light green sale banner below, their texts in the given font size.
void cdUitverkoop(Oefening& o, double lettergrootte);
