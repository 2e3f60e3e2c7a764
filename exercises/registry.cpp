/*
 * Collects every exercise generator into one table at compile time and answers lookups by name and
 * by folder. The table is built from each folder's generatoren.def. Every GENERATOR(naam) line
 * there becomes an entry holding the name as text, the function's address and the folder set by
 * MAP. The table is sorted by name and checked by static_assert for duplicate names and unknown
 * folders, so a bad registration stops the build.
 */
#include "exercises/registry.h"

#include "exercises/estimating/estimating.h"
#include "exercises/fractions/fractions.h"
#include "exercises/graphs/graphs.h"
#include "exercises/measures/measures.h"
#include "exercises/mental/mental.h"
#include "exercises/money/money.h"
#include "exercises/numbers/numbers.h"
#include "exercises/percentages/percentages.h"
#include "exercises/tasks/tasks.h"
#include "exercises/time/time.h"
#include "exercises/written/written.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// naam and map point into string literals, so views taken from them stay valid for the whole run.
struct Entry {
    std::string_view naam;
    Generator functie;
    std::string_view map;
};

// The known folders, in the order generatorFolders returns them; every entry's map must be one of
// these.
constexpr std::string_view folders[] = {"percentages", "fractions",  "graphs",  "money",   "time", "measures",
                                        "mental",      "estimating", "numbers", "written", "tasks"};

// Every folder's list, sorted by name at compile time so lookups can bisect.
constexpr auto generatoren = [] {
    std::array entries{
#define GENERATOR(naam) Entry{#naam, &naam, MAP},
#define MAP "percentages"
#include "exercises/percentages/generatoren.def"
#undef MAP
#define MAP "fractions"
#include "exercises/fractions/generatoren.def"
#undef MAP
#define MAP "graphs"
#include "exercises/graphs/generatoren.def"
#undef MAP
#define MAP "money"
#include "exercises/money/generatoren.def"
#undef MAP
#define MAP "time"
#include "exercises/time/generatoren.def"
#undef MAP
#define MAP "measures"
#include "exercises/measures/generatoren.def"
#undef MAP
#define MAP "mental"
#include "exercises/mental/generatoren.def"
#undef MAP
#define MAP "estimating"
#include "exercises/estimating/generatoren.def"
#undef MAP
#define MAP "numbers"
#include "exercises/numbers/generatoren.def"
#undef MAP
#define MAP "written"
#include "exercises/written/generatoren.def"
#undef MAP
#define MAP "tasks"
#include "exercises/tasks/generatoren.def"
#undef MAP
#undef GENERATOR
    };
    // Sorts by std::string_view order, while lookups bisect with QAnyStringView::compare; the two
    // orders agree for names made of plain ASCII characters.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.naam < b.naam; });
    return entries;
}();

constexpr bool namenUniek() {
    // The sorted order puts equal names next to each other, so comparing neighbours finds every
    // duplicate.
    for (std::size_t i = 1; i < generatoren.size(); ++i)
        if (generatoren[i - 1].naam == generatoren[i].naam) return false;
    return true;
}
static_assert(namenUniek(), "a generator is registered twice");

constexpr bool mappenBekend() {
    for (const Entry& e : generatoren)
        if (std::find(std::begin(folders), std::end(folders), e.map) == std::end(folders)) return false;
    return true;
}
static_assert(mappenBekend());

QLatin1StringView latin1(std::string_view s) {
    // A view over the same characters, with no copy made.
    return QLatin1StringView(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

Generator generatorByName(QAnyStringView name) {
    // Finds the first entry not below name. Only an exact match returns its function; a name past
    // the end or between two entries gives nullptr.
    const auto it =
        std::lower_bound(generatoren.begin(), generatoren.end(), name, [](const Entry& e, QAnyStringView n) {
            return QAnyStringView::compare(latin1(e.naam), n) < 0;
        });
    if (it != generatoren.end() && QAnyStringView::compare(name, latin1(it->naam)) == 0) return it->functie;
    return nullptr;
}

QStringList builtGenerators() {
    QStringList names;
    for (const Entry& e : generatoren)
        names << latin1(e.naam);
    return names;
}

QStringList generatorFolders() {
    QStringList names;
    for (std::string_view f : folders)
        names << latin1(f);
    return names;
}

// Entries come out in name order; an unknown folder gives an empty list.
QStringList builtGenerators(QAnyStringView folder) {
    QStringList names;
    for (const Entry& e : generatoren)
        if (QAnyStringView::compare(latin1(e.map), folder) == 0) names << latin1(e.naam);
    return names;
}
