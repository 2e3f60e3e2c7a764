#include "exercises/tasks/macht.h"

namespace macht {

void exponent(platform::Picture& p, const QString& tekst, const Regel& regel, bool regeleinde) {
    // A pixel clear of the base: in Liberation Sans a raised digit otherwise reads as part of it.
    p.setCurrentX(p.currentX() + vrij);
    p.setCurrentY(regel.exponentY);
    p.setFontSize(regel.exponentGrootte);
    p.print(tekst, regeleinde);
    if (regeleinde) return;
    p.setCurrentY(regel.basisY);
    p.setFontSize(regel.basisGrootte);
}

} // namespace macht
