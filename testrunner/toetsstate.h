#pragma once

#include "engine/rekenmachine.h"
#include "exercises/oefening.h"
#include "exercises/registry.h"
#include "platform/picture.h"
#include "platform/random.h"

#include <QString>
#include <array>
#include <functional>

// The values the whole test runner shares: the chosen test and the pupil's name.
struct Module1 {
    QString gekozentoets; // "TOETS_" and the test name, as the directory lists it
    QString leerlingnaam; // asked once per run
};

// The fields of the test form. They live for the whole run: the form's window and controls are
// made anew for every test, these are not.
struct Toetsvelden {
    explicit Toetsvelden(platform::Random& random) : oefening(random, plaatje) {}
    Toetsvelden(const Toetsvelden&) = delete;
    Toetsvelden& operator=(const Toetsvelden&) = delete;

    static constexpr int plaatsen = 200;
    std::array<QString, plaatsen + 1> toetsopgaven;   // places 1 to 200
    std::array<QString, plaatsen + 1> toetsuitslagen; // "goed", "fout", or empty after a time-out
    // Seconds on a clock that never goes back, so a test past midnight keeps its true length.
    double starttijd = 0;
    double eindtijd = 0;
    double toetsduur = 0;
    QString opgavedeel;
    QString opgavetitel;
    platform::Picture plaatje;
    Oefening oefening; // the exercise record and niveau
    QString goedeletter;
    qint32 tijdteller = 0;
    Rekenmachine rekenmachine; // its registers outlive the form
};

// Seconds since some fixed moment of this run, from the monotonic clock.
double monotoneSeconden();

// Everything the test runner keeps for the whole run.
struct Vavizuv {
    explicit Vavizuv(platform::Random& r) : random(r), mama(r) {}
    platform::Random& random;
    Module1 module1;
    Toetsvelden mama;
    // Where references find their generators; tests put stand-ins here.
    std::function<Generator(QAnyStringView)> generatoren = &generatorByName;
    // The clock the duration of a test is measured on; tests put their own here.
    std::function<double()> klok = &monotoneSeconden;
};
