/*
 * Prints each slot's measure in its own colour, top to bottom. plaatsing::antwoordOp(p, vak) gives
 * the answer number for slot vak, and that number minus one indexes maten, so it must lie in 1 to
 * 4.
 */
#include "exercises/measures/kleurmaten.h"

#include "exercises/common/plaatsing.h"
#include "exercises/common/tekenen.h"
#include "platform/palette.h"

namespace kleurmaten {

void teken(platform::Picture& pic, const std::array<QString, 4>& maten, int p, double x,
           const std::array<int, 4>& kleuren) {
    pic.setFontSize(12);
    pic.setBold(true);
    for (int vak = 1; vak <= 4; ++vak) {
        pic.setForeColor(platform::paletteColor(kleuren[vak - 1]));
        tekenen::printOp(pic, x, 400 + 300 * vak, maten[plaatsing::antwoordOp(p, vak) - 1]);
    }
}

} // namespace kleurmaten
