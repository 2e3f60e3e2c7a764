#include "shell/intro/paginarekenmachine.h"

#include "engine/rekenmachine.h"

#include <cmath>

using namespace calculator;

namespace {

const QString ja = QStringLiteral("ja");
const QString nul = QStringLiteral("0");

} // namespace

QString PaginaRekenmachine::k_Click(int index, const QString& display) {
    if (index < 0 || index > isGelijk) return display;
    if (display == QLatin1String("0,")) {
        r(4) = nul;
        r(5).clear();
    }

    if (index <= 9) {
        const QString cijfer = QString::number(index);
        if (r(0) == ja) return display;
        if (r(2).isEmpty()) {
            if (r(4) == nul) {
                if (index == 0) return display;
                r(4) = cijfer;
            } else {
                r(4) += cijfer;
            }
        } else {
            r(5) += cijfer;
        }
    } else {
        switch (index) {
        case komma:
            r(2) = ja;
            break;
        case wissen:
            r(4) = nul;
            r(5).clear();
            r(2).clear();
            break;
        case allesWissen:
            r(4) = nul;
            r(5).clear();
            r(2).clear();
            r(0).clear();
            break;
        case plus:
        case min:
        case maal:
        case delen:
            r(1) = bewerking(index);
            r(0).clear();
            r(6) = r(4);
            r(7) = r(5);
            return k_Click(wissen, display);
        case geheugenPlus: {
            const double som = getal(r(8), r(9)) + getal(r(4), r(5));
            if (std::isfinite(som)) schrijf(som, r(8), r(9));
            break;
        }
        case geheugenTerug:
            r(4) = r(8);
            r(5) = r(9);
            break;
        case procent:
            r(3) = ja;
            break;
        default: { // "="
            const double resultaat = uitkomst(r(1), getal(r(6), r(7)), getal(r(4), r(5)), r(3) == ja);
            // Division by zero, or a result past the range of numbers, has no digits to show:
            // the key does nothing, silently, as this calculator never speaks.
            if (!std::isfinite(resultaat)) return display;
            schrijfMetNul(resultaat, r(4), r(5));
            if (r(4) != nul) r(0) = ja;
            r(3).clear();
            break;
        }
        }
    }

    // No entry or result of ten characters or more is shown: the display keeps its text,
    // and the entry goes back to what it shows.
    if (r(4).size() + r(5).size() >= 10) {
        const qsizetype plek = display.indexOf(QLatin1Char(','));
        r(4) = plek < 0 ? display : display.left(plek);
        r(5) = plek < 0 ? QString() : display.mid(plek + 1);
        return display;
    }
    return r(4) + QLatin1Char(',') + r(5);
}
