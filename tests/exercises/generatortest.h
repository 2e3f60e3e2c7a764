#pragma once

// Support for generator tests: a run with scripted draws, and a sweep over variants and seeds.
// The test classes of one folder are linked into one program; each registers itself with
// GENERATOR_TEST(Class) below its definition.

#include "exercises/oefening.h"
#include "platform/picture.h"
#include "platform/random.h"

#include <QSet>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

namespace generatortest {
using Factory = QObject* (*)();
std::vector<Factory>& registry();
struct Register {
    explicit Register(Factory f) { registry().push_back(f); }
};
// How many seeds a sweep runs: REKEN_SWEEP_SEEDS, or a small number for the everyday run.
int sweepSeeds(int fallback = 25);
// How far a generator's drawing may reach past the picture's edge (twips).
int marge(const QString& naam);
// Whether a generator's exercise may show two equal answer texts.
bool magGelijkeAntwoorden(const QString& naam);
// The answers a generator must overwrite: a call that leaves one shows what the last exercise
// left behind.
void zetOudeAntwoorden(Oefening& o);
// What every generator promises of each exercise it makes (named naam), whatever its arithmetic:
// goedepositie, tijdslimiet and antwoordmodus in range, four answers written that differ as the
// engine shows them, hints or comments but not both, and a drawing that stays on the picture.
// Empty when all hold, else the first that does not.
QString beloften(const QString& naam, const Oefening& o);
} // namespace generatortest

#define GENERATOR_TEST(Class)                                                                                \
    static const generatortest::Register register##Class([]() -> QObject* { return new Class; });

// One generator call on a fresh record and picture, as the programs make it, with its draws
// from the random source R.
template <typename R> struct GeneratorRun {
    template <typename Bron>
    GeneratorRun(Bron&& bron, int niveau) : random(std::forward<Bron>(bron)), o(random, plaatje) {
        prepareExercise(o);
        o.niveau = niveau;
    }
    void run(Generator g) { g(o); }
    R random;
    platform::Picture plaatje;
    Oefening o;
};

// With given draws. The script must hold every draw the generator makes; ranOut() tells when it
// held too few.
struct ScriptedRun : GeneratorRun<platform::ScriptedRandom> {
    ScriptedRun(std::initializer_list<float> draws, int niveau = 1) : GeneratorRun(draws, niveau) {}
    ScriptedRun(const QList<float>& draws, int niveau = 1) : GeneratorRun(draws, niveau) {}
};

// With draws from a seed.
struct SeededRun : GeneratorRun<platform::SeededRandom> {
    explicit SeededRun(std::uint64_t seed, int niveau = 1) : GeneratorRun(seed, niveau) {}
};

// The place of a value in a list the test itself holds. A value the list lacks is a mistake in
// the test: it stops with a message rather than index with -1.
template <typename T> int plaatsIn(const QList<T>& lijst, const T& waarde) {
    const qsizetype plaats = lijst.indexOf(waarde);
    if (plaats < 0) qFatal("%s is not in the test's list", QTest::toString(waarde));
    return static_cast<int>(plaats);
}

// The draw that makes trek(m, a) give waarde: the middle of its stretch.
inline float trekVoor(int m, int a, int waarde) {
    return (static_cast<float>(waarde - a) + 0.5f) / static_cast<float>(m);
}

inline QStringList antwoorden(const Oefening& o) {
    return {o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4};
}

// The lines of a text block up to its last one that is not blank (" "), so a list compares
// all seven: the given lines, then blanks.
inline QStringList regels(const Regels& r) {
    QStringList lijst;
    for (int i = 1; i <= Regels::size; ++i)
        lijst << r[i];
    while (!lijst.isEmpty() && lijst.back() == QLatin1String(" "))
        lijst.removeLast();
    return lijst;
}

// Runs a generator once on the given draws, as a worked example does: empty when its question
// picture and its explanation can be read (leesbaarheid) and it drew exactly the draws given,
// else what is wrong.
QString onleesbaarMetTrekkingen(Generator g, const QList<float>& draws, int niveau);

// What every generator promises is swept for all of them at once (tst_sweep); this sweep is for
// a generator's own arithmetic, checked by `controle` on every call.
struct SweepOptions {
    int seeds = generatortest::sweepSeeds();
    // Extra checks on every call (the generator's own promises).
    std::function<void(const Oefening&, int variant)> controle;
};

// Runs every variant 1..variants for many seeds: no crash, niveau kept, answers filled in and
// different, the right answer where goedepositie says, nothing drawn further outside the picture
// than the generator's margin allows.
void sweep(Generator g, int variants, const SweepOptions& opties = {});
