#include "exercises/tasks/berekeningen.h"

#include "exercises/common/plaatsing.h"
#include "exercises/tasks/macht.h"

namespace berekeningen {

void rijen(platform::Picture& p, int g, const std::array<QString, 5>& berekening,
           const std::array<QString, 5>& label, const Opmaak& opmaak) {
    for (int rij = 1; rij <= 4; ++rij) {
        const double y = 300 + 400 * (rij - 1);
        p.setCurrent(opmaak.labelX, y);
        p.setFontSize(12);
        p.print(label[rij], false);
        const QStringList delen = berekening[plaatsing::antwoordOp(g, rij)].split(QLatin1Char('_'));
        if (delen.size() < 3) {
            p.print(delen.front());
            continue;
        }
        if (opmaak.basisX >= 0) p.setCurrentX(opmaak.basisX);
        p.print(delen[0], false);
        macht::exponent(p, delen[1], {y, 12, y - 100, 8.25});
        if (opmaak.restX >= 0) p.setCurrentX(opmaak.restX);
        if (!opmaak.tussen.isEmpty()) p.print(opmaak.tussen, false);
        p.print(delen[2]);
    }
}

} // namespace berekeningen
