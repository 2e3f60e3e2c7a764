/*
 * Prints four rows of labelled calculations and splits each power written as base_exponent_rest
 * into a base, a raised exponent and a rest. Before printing, the given columns are widened to
 * what the measured labels and powers need, so the rows line up on shared base and rest columns.
 */
#include "exercises/tasks/berekeningen.h"

#include "exercises/common/plaatsing.h"
#include "exercises/tasks/macht.h"

#include <algorithm>
#include <cmath>

namespace berekeningen {

namespace {

// The columns of bases and of what follows the powers, moved right as far as the widest label or
// power in the picture's font needs: a blank stays between label and base and between power and
// rest.
Opmaak gemeten(const std::array<QString, 5>& berekening, const std::array<QString, 5>& label, Opmaak opmaak) {
    // Negative columns mean the text follows on, so nothing needs aligning and nothing is
    // measured.
    if (opmaak.basisX < 0 || opmaak.restX < 0) return opmaak;
    auto& groot = platform::Picture::textMeasure(12, false, false);
    auto& klein = platform::Picture::textMeasure(8.25, false, false);
    const double blank = groot.width(QStringLiteral(" "));
    double basis = opmaak.basisX;
    for (int rij = 1; rij <= 4; ++rij) {
        // Trailing blanks of a label are dropped before measuring, since one measured blank is
        // added in their place.
        QString l = label[rij];
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        basis = std::max(basis, opmaak.labelX + groot.width(l) + blank);
    }
    // The rest column first moves as far as the base column did, then further wherever a base plus
    // its exponent would reach past it; index 0 of both arrays is never read.
    double rest = opmaak.restX + (basis - opmaak.basisX);
    for (int k = 1; k <= 4; ++k) {
        const QStringList delen = berekening[k].split(QLatin1Char('_'));
        if (delen.size() >= 3)
            rest = std::max(rest, basis + groot.width(delen[0]) + klein.width(delen[1]) + blank);
    }
    opmaak.basisX = std::ceil(basis);
    opmaak.restX = std::ceil(rest);
    return opmaak;
}

} // namespace

void rijen(platform::Picture& p, int g, const std::array<QString, 5>& berekening,
           const std::array<QString, 5>& label, const Opmaak& gegeven) {
    const Opmaak opmaak = gemeten(berekening, label, gegeven);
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
