#pragma once

#include "exercises/oefening.h"

#include <QAnyStringView>
#include <QStringList>

// Maps generator names to their functions. A name whose generator is not built (or that is
// no generator at all) gives nullptr, and the callers then run nothing.
Generator generatorByName(QAnyStringView name);

// The names of all generators that are built, in name order.
QStringList builtGenerators();

// The generator folders ("percentages", "fractions", ...), and the names built in one of them.
QStringList generatorFolders();
QStringList builtGenerators(QAnyStringView folder);
