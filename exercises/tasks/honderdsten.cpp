/*
 * Writes hundredths as decimal text with a comma.
 */
#include "exercises/tasks/honderdsten.h"

QString honderdstenTekst(std::int64_t honderdsten) {
    QString t = QString::number(honderdsten);
    t.insert(t.size() - 2, QLatin1Char(','));
    if (t.size() == 7) t.insert(1, QLatin1Char('.'));
    // 250000 gives 2.500,00, then 2.500,0, then 2.500.
    if (t.endsWith(QLatin1Char('0'))) {
        t.chop(1);
        if (t.endsWith(QLatin1Char('0'))) t.chop(2);
    }
    return t;
}
