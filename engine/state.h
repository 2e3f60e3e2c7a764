#pragma once

#include "engine/rekenmachine.h"
#include "exercises/oefening.h"
#include "exercises/registry.h"
#include "platform/picture.h"
#include "platform/random.h"

#include <QString>
#include <array>
#include <functional>

inline const QString boekjeseditie = QStringLiteral("KORVANE's QUANTARO");
inline const QString takeneditie = QStringLiteral("ZENTALIS");

// Program-wide state shared by the shell and the engine: the chosen edition and booklet or
// task, the exercise started last and the run results.
struct Globalen {
    QString pakketnaam;
    QString onderdeelcode;
    QString huidigeopgave;
    qint16 aantalvragengedaan = 0;
    int nulfout = 0;
    int eenfout = 0;
    int tweefout = 0;
    qint16 driefout = 0;
    static constexpr int rijen = 99;
    std::array<QString, rijen + 1> opgavetitels;                  // rows 1 to 99
    std::array<std::array<qint16, 4>, rijen + 1> goedbijpoging{}; // rows 1 to 99, attempts 1 to 4
};

// The fields of the exercise form: they live for the whole run, while the form's controls come
// and go with each visit from a menu.
struct MamaState {
    explicit MamaState(platform::Random& random) : oefening(random, plaatje) {}
    MamaState(const MamaState&) = delete;
    MamaState& operator=(const MamaState&) = delete;

    platform::Picture plaatje;
    Oefening oefening; // the exercise record and niveau
    QString goedeletter;
    qint16 pogingen = 0;
    qint16 tijdteller = 0;
    Rekenmachine rekenmachine; // its registers outlive the form
};

// Everything the practice program keeps for the whole run.
struct Kalvoro {
    explicit Kalvoro(platform::Random& r) : random(r), mama(r) {}
    platform::Random& random;
    Globalen globalen;
    MamaState mama;
    // Where titles find their generators; tests put stand-ins here.
    std::function<Generator(QAnyStringView)> generatoren = &generatorByName;
};
