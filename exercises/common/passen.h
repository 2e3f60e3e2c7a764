#pragma once

#include <functional>

// Texts set for narrower letters than Liberation Sans' are printed smaller where they would not
// fit: the size is found by trying sizes from the largest down.
namespace passen {

// The first size from `van` down in steps of `stap`, above `ondergrens`, at which `past` holds;
// `ondergrens` when none does (it is not tried).
double grootte(double van, double stap, double ondergrens, const std::function<bool(double)>& past);

} // namespace passen
