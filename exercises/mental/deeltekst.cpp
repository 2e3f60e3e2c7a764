/*
 * Inserts thousands points into the digit strings of division answers, working on the text alone.
 */
#include "exercises/mental/deeltekst.h"

namespace deeltekst {

QString puntBijVier(const QString& bare) {
    if (bare.size() <= 3) return bare;
    return bare.left(bare.size() - 3) + QLatin1Char('.') + bare.right(3);
}

QString groepeer(const QString& bare) {
    const qsizetype komma = bare.lastIndexOf(QLatin1Char(','));
    QString heel = komma < 0 ? bare : bare.left(komma);
    const qsizetype n = heel.size();
    // Whole parts longer than nine digits get no points.
    if (n >= 7 && n <= 9)
        heel = heel.left(n - 6) + QLatin1Char('.') + heel.mid(n - 6, 3) + QLatin1Char('.') + heel.right(3);
    else if (n >= 4 && n <= 6)
        heel = heel.left(n - 3) + QLatin1Char('.') + heel.right(3);
    // bare.mid(komma) keeps the comma itself together with the decimals.
    return komma < 0 ? heel : heel + bare.mid(komma);
}

} // namespace deeltekst
