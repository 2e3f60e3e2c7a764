/*
 * Formats thousandths as answer text and builds the three wrong conversions from the right value.
 */
#include "exercises/measures/omrekenantwoord.h"

#include "exercises/common/tekst.h"

namespace omrekenen {

QString antwoordtekst(std::int64_t duizendsten) {
    return tekst::decimaal(duizendsten, 3, true);
}

bool vulAntwoorden(Oefening& o, std::int64_t juist, const QString& eenheid) {
    if (juist > grens) return false;
    o.antwoord1 = antwoordtekst(juist) + QLatin1Char(' ') + eenheid;
    std::int64_t m = 10;
    // j runs 2..4 while m is 10, 100 and 1000.
    for (int j = 2; j <= 4; ++j, m *= 10) {
        const bool omlaag = juist * m > grens || o.rnd() > 0.5f;
        // Example: 2500 (2,5) shifted down by 1000 would be 0,0025; 2500 % 1000 is 500, so the
        // attempt is refused.
        if (omlaag && juist % m != 0) return false;
        const std::int64_t fout = omlaag ? juist / m : juist * m;
        o.antwoord(j) = antwoordtekst(fout) + QLatin1Char(' ') + eenheid;
    }
    return true;
}

} // namespace omrekenen
