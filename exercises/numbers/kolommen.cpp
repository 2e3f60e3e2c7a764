#include "exercises/numbers/kolommen.h"

#include "exercises/common/passen.h"
#include "exercises/common/plaatsing.h"
#include "exercises/common/tekenen.h"

#include "platform/palette.h"

#include <QHash>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace kolommen {

int figuurBij(int p, int optelling) {
    return plaatsing::antwoordOp(p, optelling) - 1;
}

namespace {

// How far the letters of the row printed at x = 800 stand from the middles of their lines, the
// furthest one (twips); infinite when one leaves its line.
double afwijking(const QString& letters, double grootte) {
    const QFontMetricsF& m = platform::Picture::textMetrics(grootte, false, false);
    double verste = 0;
    int lijn = 0;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters[i] == QLatin1Char(' ')) continue;
        const QRectF inkt = m.tightBoundingRect(QString(letters[i]))
                                .translated(800 + m.horizontalAdvance(letters.left(i)), 0);
        const double links = 400 + 1200 * lijn++;
        if (inkt.left() < links || inkt.right() > links + 1000) return qInf();
        verste = std::max(verste, std::abs(inkt.center().x() - (links + 500)));
    }
    return verste;
}

// Liberation Sans' blanks are wider than the row's blanks were counted for, which pushes the
// letters off their lines (and the last off the picture). Then the row is printed smaller, in
// the size below the given one where a step down would no longer bring the letters nearer the
// middles of their lines.
double rijGrootte(const QString& letters, double grootte) {
    // Measured once per row and size: shaping costs more than a whole exercise.
    static QHash<QString, double> gevonden;
    const QString sleutel = letters + QLatin1Char('|') + QString::number(grootte);
    const auto it = gevonden.constFind(sleutel);
    if (it != gevonden.constEnd()) return *it;
    constexpr double stap = 0.25;
    double beste = grootte;
    if (afwijking(letters, grootte) == qInf())
        beste = passen::grootte(grootte - stap, stap, 8, [&letters](double g) {
            const double a = afwijking(letters, g);
            return a != qInf() && a <= afwijking(letters, g - stap);
        });
    gevonden.insert(sleutel, beste);
    return beste;
}

} // namespace

void strepenEnLetters(platform::Picture& p, double grootte, const QString& letters) {
    p.setDrawWidth(2);
    for (int i = 0; i < 4; ++i) {
        const double x = 400 + 1200 * i;
        p.line(x, 1300, x + 1000, 1300, platform::paletteColor(1));
    }
    p.setDrawWidth(1);
    p.setForeColor(platform::paletteColor(12));
    p.setFontSize(rijGrootte(letters, grootte));
    tekenen::printOp(p, 800, 1400, letters);
}

} // namespace kolommen
