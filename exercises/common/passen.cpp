/*
 * Steps down by repeated subtraction, so stap must be above 0 for the loop to end.
 */
#include "exercises/common/passen.h"

namespace passen {

double grootte(double van, double stap, double ondergrens, const std::function<bool(double)>& past) {
    for (double g = van; g > ondergrens; g -= stap)
        if (past(g)) return g;
    return ondergrens;
}

} // namespace passen
