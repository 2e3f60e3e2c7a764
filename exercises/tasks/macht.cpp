#include "exercises/tasks/macht.h"

namespace macht {

void exponent(platform::Picture& p, const QString& tekst, const Regel& regel, bool regeleinde) {
    p.setCurrentY(regel.exponentY);
    p.setFontSize(regel.exponentGrootte);
    p.print(tekst, regeleinde);
    if (regeleinde) return;
    p.setCurrentY(regel.basisY);
    p.setFontSize(regel.basisGrootte);
}

} // namespace macht
