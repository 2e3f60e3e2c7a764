#include "generatortest.h"

#include "leesbaarheid.h"

#include "engine/placement.h"
#include "exercises/registry.h"
#include "platform/twips.h"
#include "teststart.h"

#include <QApplication>
#include <QHash>

namespace generatortest {

std::vector<Factory>& registry() {
    static std::vector<Factory> tests;
    return tests;
}

int sweepSeeds(int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("REKEN_SWEEP_SEEDS", &ok);
    return ok && n > 0 ? n : fallback;
}

namespace {

// A stroke's width: how far any drawing may reach past the picture's edge.
constexpr int gewoneMarge = 200;

// Generators whose drawing reaches further past the picture's edge, with how far (twips). The
// picture clips it.
const QHash<QString, int> marges{
    {QStringLiteral("B_grasveld_01_08_click"), 400},  // the lawn reaches 352 twips below the picture
    {QStringLiteral("L_betegelen_10_12_click"), 300}, // the floor's last column runs past the right edge
    {QStringLiteral("L_marathon_03_03_click"), 400},  // the ropes run on past the edges
    {QStringLiteral("L_voetbal_01_08_click"), 300},   // the banner poles run on into the ground
    {QStringLiteral("M_boodschap_05_07_click"), 300}, // the white strip under the prices
    {QStringLiteral("M_behangen_07_09_click"), 900},  // strips and dots past the right and bottom
    // Not arcs but lines: the flower fields' rows of stripes fan out from the card to x = -2908
    // and x = 20015 and down to y = 3415 (measured with the pens).
    {QStringLiteral("Z_tuinman_02_16_click"), 15000},
    {QStringLiteral("M_in_elkaar_00_13_click"), 800},
    // The pond's circles are centred on the top edge: only their lower halves show.
    {QStringLiteral("M_vijver_00_13_click"), 1400},
};

// Generators whose exercise may show two equal answer texts.
const QSet<QString> gelijkeAntwoorden{};

QString naamVan(Generator g) {
    for (const QString& naam : builtGenerators())
        if (generatorByName(naam) == g) return naam;
    return QString();
}

} // namespace

int marge(const QString& naam) {
    return marges.value(naam, gewoneMarge);
}

bool magGelijkeAntwoorden(const QString& naam) {
    return gelijkeAntwoorden.contains(naam);
}

void zetOudeAntwoorden(Oefening& o) {
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = QStringLiteral("oud");
}

namespace {
bool leeg(const Regels& r) {
    for (int i = 1; i <= Regels::size; ++i)
        if (r[i] != QLatin1String(" ")) return false;
    return true;
}
} // namespace

QString beloften(const QString& naam, const Oefening& o) {
    if (o.goedepositie < 0 || o.goedepositie > 4)
        return QStringLiteral("goedepositie %1").arg(o.goedepositie);
    if (o.tijdslimiet < 0) return QStringLiteral("tijdslimiet %1").arg(o.tijdslimiet);
    if (o.antwoordmodus != QLatin1String(" ") && o.antwoordmodus != QLatin1String("REKENMACHINE"))
        return QStringLiteral("antwoordmodus ") + o.antwoordmodus;
    QSet<QString> teksten;
    for (int i = 1; i <= 4; ++i) {
        if (o.antwoord(i) == QLatin1String("oud")) return QStringLiteral("answer not written");
        if (o.antwoord(i).trimmed().isEmpty()) return QStringLiteral("empty answer");
        // As the engine shows them: "5" and " 5" are one answer.
        teksten.insert(metSpatie(o.antwoord(i)));
    }
    if (teksten.size() != 4 && !magGelijkeAntwoorden(naam))
        return QStringLiteral("equal answers ") + antwoorden(o).join(QLatin1Char('|'));

    // Hints or comments, never both; hints start on their first line, since a blank first line
    // switches the engine to comments.
    const bool tips = !leeg(o.hulptekst1) || !leeg(o.hulptekst2);
    const bool commentaar = !leeg(o.fouttekst2) || !leeg(o.fouttekst3) || !leeg(o.fouttekst4);
    if (tips && commentaar) return QStringLiteral("hints and comments");
    if (tips && o.hulptekst1[1] == QLatin1String(" ")) return QStringLiteral("hint line 1 blank");

    const int m = marge(naam);
    const QRectF binnen = QRectF(0, 0, o.plaatje.width(), o.plaatje.height()).adjusted(-m, -m, m, m);
    const QRectF getekend = o.plaatje.bounds();
    if (!getekend.isEmpty() && !binnen.contains(getekend)) {
        const QRectF r = getekend;
        return QStringLiteral("drawing outside the picture: (%1, %2)-(%3, %4)")
            .arg(qRound(r.left()))
            .arg(qRound(r.top()))
            .arg(qRound(r.right()))
            .arg(qRound(r.bottom()));
    }
    return QString();
}

} // namespace generatortest

QString onleesbaarMetTrekkingen(Generator g, const QList<float>& draws, int niveau) {
    ScriptedRun run(draws, niveau);
    run.run(g);
    if (run.random.ranOut())
        return QStringLiteral("the generator wants more than the %1 draws given").arg(draws.size());
    if (run.random.remaining() != 0)
        return QStringLiteral("the generator leaves %1 of the draws given").arg(run.random.remaining());
    return leesbaarheid::onleesbaarVraagOfUitleg(run.o);
}

void sweep(Generator g, int variants, const SweepOptions& opties) {
    const QString naam = generatortest::naamVan(g);
    QVERIFY2(!naam.isEmpty(), "the generator is not in the catalogue");
    for (int variant = 1; variant <= variants; ++variant) {
        for (int seed = 1; seed <= opties.seeds; ++seed) {
            platform::SeededRandom random(static_cast<std::uint64_t>(seed) * 7919u +
                                          static_cast<std::uint64_t>(variant));
            platform::Picture plaatje;
            Oefening o(random, plaatje);
            prepareExercise(o);
            o.niveau = variant;
            // Leftovers of an earlier exercise must not leak into this one.
            generatortest::zetOudeAntwoorden(o);
            g(o);
            const QString waar = QStringLiteral("variant %1 seed %2").arg(variant).arg(seed);
            QVERIFY2(o.niveau == variant, qPrintable(waar + QStringLiteral(": niveau changed")));
            const QString fout = generatortest::beloften(naam, o);
            QVERIFY2(fout.isEmpty(), qPrintable(waar + QStringLiteral(": ") + fout));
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

// Runs every registered test class in turn; "-class NAME" as the first arguments runs one (NAME
// with or without the file's namespace).
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    teststart::start(app);
    QStringList args = app.arguments();
    QString alleen;
    if (args.size() > 2 && args[1] == QLatin1String("-class")) {
        alleen = args[2];
        args.remove(1, 2);
    }
    int mislukt = 0;
    bool gevonden = alleen.isEmpty();
    for (const generatortest::Factory maak : generatortest::registry()) {
        const std::unique_ptr<QObject> test(maak());
        const QString klasse = QLatin1String(test->metaObject()->className());
        if (!alleen.isEmpty() && klasse != alleen && klasse.section(QLatin1String("::"), -1) != alleen)
            continue;
        gevonden = true;
        mislukt += QTest::qExec(test.get(), args);
    }
    if (!gevonden) qWarning("no test class %s", qPrintable(alleen));
    return mislukt == 0 && gevonden ? 0 : 1;
}
