#include "exercises/catalogue.h"

#include "exercises/percentages/percentages.h"

#include <algorithm>
#include <iterator>

namespace {

struct Entry {
    const char* naam;
    Generator functie;
};

// Kept in name order (checked by a test) so that lookups can bisect.
const Entry generatoren[] = {
    {"B_alcohol_01_08_Click", &B_alcohol_01_08_Click},
};

} // namespace

Generator generatorByName(QAnyStringView name) {
    const auto it = std::lower_bound(std::begin(generatoren), std::end(generatoren), name,
                                     [](const Entry& e, QAnyStringView n) { return QAnyStringView::compare(QLatin1String(e.naam), n) < 0; });
    if (it != std::end(generatoren) && QAnyStringView::compare(name, QLatin1String(it->naam)) == 0) return it->functie;
    return nullptr;
}

QStringList builtGenerators() {
    QStringList names;
    for (const Entry& e : generatoren) names << QLatin1String(e.naam);
    return names;
}
