#pragma once

// Support for generator tests: a run with scripted draws, and a sweep over variants and seeds.
// The test classes of one folder are linked into one program; each registers itself with
// GENERATOR_TEST(Class) below its definition.

#include "exercises/oefening.h"
#include "platform/picture.h"
#include "platform/random.h"

#include <QSet>
#include <QtTest>

#include <functional>
#include <vector>

namespace generatortest {
using Factory = QObject* (*)();
std::vector<Factory>& registry();
struct Register {
    explicit Register(Factory f) { registry().push_back(f); }
};
// How many seeds a sweep runs: REKEN_SWEEP_SEEDS, or a small number for the everyday run.
int sweepSeeds(int fallback = 25);
} // namespace generatortest

#define GENERATOR_TEST(Class)                                                                                \
    static const generatortest::Register register##Class([]() -> QObject* { return new Class; });

// One generator call with given draws and niveau. The script must hold every draw the
// generator makes; ranOut() tells when it held too few.
struct ScriptedRun {
    ScriptedRun(std::initializer_list<float> draws, int niveau = 1) : random(draws), o(random, plaatje) {
        prepareExercise(o);
        o.niveau = niveau;
    }
    ScriptedRun(const QList<float>& draws, int niveau = 1) : random(draws), o(random, plaatje) {
        prepareExercise(o);
        o.niveau = niveau;
    }
    void run(Generator g) { g(o); }
    platform::ScriptedRandom random;
    platform::Picture plaatje;
    Oefening o;
};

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

// What every generator promises is swept for all of them at once (tst_sweep); this sweep is for
// a generator's own arithmetic, checked by `controle` on every call.
struct SweepOptions {
    int seeds = generatortest::sweepSeeds();
    bool verschillendeAntwoorden = true; // the four answer texts differ
    int marge = 200;                     // how far a drawing may reach past the picture's edge (twips)
    // Extra checks on every call (the generator's own promises).
    std::function<void(const Oefening&, int variant)> controle;
};

// The answer texts as the engine compares them: with the leading blank the engine adds.
inline QString zoalsGetoond(QString a) {
    if (!a.startsWith(QLatin1Char(' '))) a.prepend(QLatin1Char(' '));
    return a;
}

// Runs every variant 1..variants for many seeds: no crash, niveau kept, answers filled in and
// different, the right answer where goedepositie says, nothing drawn far outside the picture.
inline void sweep(Generator g, int variants, const SweepOptions& opties = {}) {
    for (int variant = 1; variant <= variants; ++variant) {
        for (int seed = 1; seed <= opties.seeds; ++seed) {
            platform::SeededRandom random(static_cast<std::uint64_t>(seed) * 7919u +
                                          static_cast<std::uint64_t>(variant));
            platform::Picture plaatje;
            Oefening o(random, plaatje);
            prepareExercise(o);
            o.niveau = variant;
            // Leftovers of an earlier exercise must not leak into this one.
            o.antwoord1 = o.antwoord2 = o.antwoord3 = o.antwoord4 = QStringLiteral("oud");
            g(o);
            const QString waar = QStringLiteral("variant %1 seed %2").arg(variant).arg(seed);
            QVERIFY2(o.niveau == variant, qPrintable(waar + QStringLiteral(": niveau changed")));
            QVERIFY2(o.goedepositie >= 0 && o.goedepositie <= 4, qPrintable(waar));
            QSet<QString> teksten;
            for (int i = 1; i <= 4; ++i) {
                QVERIFY2(o.antwoord(i) != QLatin1String("oud"),
                         qPrintable(waar + QStringLiteral(": answer not written")));
                QVERIFY2(!o.antwoord(i).trimmed().isEmpty(),
                         qPrintable(waar + QStringLiteral(": empty answer")));
                teksten.insert(zoalsGetoond(o.antwoord(i)));
            }
            if (opties.verschillendeAntwoorden)
                QVERIFY2(teksten.size() == 4,
                         qPrintable(waar + QStringLiteral(": equal answers ") + o.antwoord1 + "|" +
                                    o.antwoord2 + "|" + o.antwoord3 + "|" + o.antwoord4));
            const QRectF binnen = QRectF(0, 0, plaatje.width(), plaatje.height())
                                      .adjusted(-opties.marge, -opties.marge, opties.marge, opties.marge);
            const QRectF getekend = plaatje.bounds();
            QVERIFY2(getekend.isEmpty() || binnen.contains(getekend),
                     qPrintable(waar + QStringLiteral(": drawing outside the picture")));
            if (opties.controle) {
                opties.controle(o, variant);
                if (QTest::currentTestFailed()) {
                    qWarning("%s", qPrintable(waar));
                    return;
                }
            }
        }
    }
}
