/*
 * Splits an exercise reference into its task or booklet part and its title, and turns that pair
 * into the generator that builds the item's questions. The pair is looked up as text in the shared
 * catalogue's name table, and the name found is passed to the caller's Generatorzoeker.
 */
#include "testrunner/toetsdispatcher.h"

#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "testfiles/catalogus.h"

// "TAAK 8 - voetbal": mid(5, 2) is "8 ", number 8, so the part is left(6), "TAAK 8", and the title
// mid(9), "voetbal". For "TAAK 12 - x" the number is 12, giving left(7) and mid(10).
std::optional<Opgavedelen> splitsVerwijzing(const QString& s) {
    if (s.startsWith(QLatin1Char('T'))) {
        const double n = platform::leadingNumber(QStringView(s).mid(5, 2));
        if (n >= 1 && n <= 9) return Opgavedelen{s.left(6), s.mid(9)};
        if (n >= 10 && n <= 19) return Opgavedelen{s.left(7), s.mid(10)};
    } else if (s.startsWith(QLatin1Char('B'))) {
        const double n = platform::leadingNumber(QStringView(s).mid(7, 2));
        if (n >= 1 && n <= 9) return Opgavedelen{s.left(8), s.mid(11)};
        if (n >= 10 && n <= 12) return Opgavedelen{s.left(9), s.mid(12)};
    }
    return std::nullopt;
}

Generator toetsgenerator(const QString& verwijzing, const Generatorzoeker& generatoren) {
    const std::optional<Opgavedelen> delen = splitsVerwijzing(verwijzing);
    if (!delen || !generatoren) return nullptr;
    // Every reference of the catalogue is its part, " - " and its title, so the pair is found
    // as that text.
    const char* naam = generatorVoorVerwijzing(delen->opgavedeel + QLatin1String(" - ") + delen->opgavetitel);
    return naam ? generatoren(QLatin1String(naam)) : nullptr;
}
