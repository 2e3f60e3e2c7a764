/*
 * Maps a generator's name to its function through a fixed table sorted by name, and lists the
 * names in table order. Lookup bisects the table, so a new row must go in its sorted place;
 * otherwise names may not be found.
 */
#include "exercises/catalogue.h"

#include "exercises/percentages/percentages.h"

#include <algorithm>
#include <iterator>

namespace {

// One row: the name a title asks for, and the generator that builds the exercise.
struct Entry {
    const char* naam;
    Generator functie;
};

// Kept in name order (checked by a test) so that lookups can bisect.
const Entry generatoren[] = {
    {"B_alcohol_01_08_Click", &B_alcohol_01_08_Click},
    {"B_grasveld_01_08_click", &B_grasveld_01_08_click},
    {"B_huis_02_16_click", &B_huis_02_16_click},
    {"B_maatbeker_02_16_click", &B_maatbeker_02_16_click},
    {"B_vakantie_02_16_click", &B_vakantie_02_16_click},
    {"L_bevolking_01_08_click", &L_bevolking_01_08_click},
    {"L_cirkels_02_16_click", &L_cirkels_02_16_click},
    {"L_computer_01_08_click", &L_computer_01_08_click},
    {"L_examen_01_08_click", &L_examen_01_08_click},
    {"L_fietspad_1_02_16_click", &L_fietspad_1_02_16_click},
    {"L_museum_02_16_click", &L_museum_02_16_click},
    {"L_snel_01_08_click", &L_snel_01_08_click},
    {"L_voetbal_01_08_click", &L_voetbal_01_08_click},
    {"M_blessures_01_08_click", &M_blessures_01_08_click},
    {"M_fietspad_2_02_16_click", &M_fietspad_2_02_16_click},
    {"M_hele_procenten_01_08_click", &M_hele_procenten_01_08_click},
    {"M_rente_01_08_click", &M_rente_01_08_click},
    {"M_tandwielen_02_16_click", &M_tandwielen_02_16_click},
    {"Z_brandstofverbruik_02_16_click", &Z_brandstofverbruik_02_16_click},
    {"Z_kommaprocenten_01_08_click", &Z_kommaprocenten_01_08_click},
    {"Z_tuinman_02_16_click", &Z_tuinman_02_16_click},
    {"Z_uitgaven_02_16_click", &Z_uitgaven_02_16_click},
};

} // namespace

Generator generatorByName(QAnyStringView name) {
    // lower_bound finds the first row whose name is not less than the one asked. The comparison is
    // case-sensitive, so "Click" and "click" are different names.
    const auto it = std::lower_bound(std::begin(generatoren), std::end(generatoren), name,
                                     [](const Entry& e, QAnyStringView n) {
                                         return QAnyStringView::compare(QLatin1String(e.naam), n) < 0;
                                     });
    // The row found is a match only when its name is equal. An unknown name, including one past
    // the last row, gives nullptr.
    if (it != std::end(generatoren) && QAnyStringView::compare(name, QLatin1String(it->naam)) == 0)
        return it->functie;
    return nullptr;
}

// Lists the names in the order of the table, which is name order.
QStringList builtGenerators() {
    QStringList names;
    for (const Entry& e : generatoren)
        names << QLatin1String(e.naam);
    return names;
}
