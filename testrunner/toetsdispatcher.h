#pragma once

#include "exercises/oefening.h"

#include <QAnyStringView>
#include <QString>
#include <functional>
#include <optional>

namespace platform {
class Picture;
}

// The task or booklet and the title of an exercise reference: "TAAK 8 - voetbal" is part "TAAK 8" and title
// "voetbal", "BOEKJE 12 - snel!" part "BOEKJE 12" and title "snel!".
struct Opgavedelen {
    QString opgavedeel;
    QString opgavetitel;
    bool operator==(const Opgavedelen&) const = default;
};

// Splits a reference by the number after "TAAK " (1 to 19) or "BOEKJE " (1 to 12); nullopt for a
// reference that does not start that way.
std::optional<Opgavedelen> splitsVerwijzing(const QString& verwijzing);

using Generatorzoeker = std::function<Generator(QAnyStringView)>;

// The generator a reference runs: its part and title looked up, as exact texts, in the shared
// catalogue, then found by name. nullptr for a reference that cannot be split, names no
// exercise, or names one whose generator is not built.
Generator toetsgenerator(const QString& verwijzing, const Generatorzoeker& generatoren);
