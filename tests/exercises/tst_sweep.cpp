// What every generator promises, checked for all generators of one folder (REKEN_SWEEP_FOLDER,
// or all folders): the variant counter wraps, the record is filled in one feedback style, the
// explanation script can be drawn, the four answers differ, the drawing stays on the picture,
// every printed text can be read, and the same draws give the same exercise. Exercises follow
// each other on one record and one picture, as the programs run them, so what one leaves behind
// reaches the next.
#include "engine/placement.h"
#include "engine/uitlegscript.h"
#include "exercises/registry.h"
#include "generatortest.h"
#include "leesbaarheid.h"
#include "platform/palette.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Generators that write a value of their own into niveau instead of wrapping it (a question
// kind), with the largest value they leave; the next exercise starts from it.
const QHash<QString, int> eigenNiveau{
    {QStringLiteral("M_draad_07_12_click"), 2},
};

// Generators that use niveau as a range of their own instead of wrapping it to 1: a value
// outside laag..hoog becomes terug.
struct Bereik {
    int laag, hoog, terug;
};
const QHash<QString, Bereik> eigenBereik{
    {QStringLiteral("L_in_woorden_00_11_click"), {2, 10, 2}},
    {QStringLiteral("M_in_elkaar_00_13_click"), {0, 10, 2}},
};

// The explanation commands with the number of numeric fields before any text field; a field
// of "T" is text.
const QHash<QString, QString> opdrachten{
    {QStringLiteral("PRINT"), QStringLiteral("NNNNT")},
    {QStringLiteral("LINE"), QStringLiteral("NNNNNTN")},
    {QStringLiteral("BREUK1"), QStringLiteral("NNNNN")},
    {QStringLiteral("TELLERSNOEMERS"), QStringLiteral("NNNNNNNNNNNNNNN")},
    {QStringLiteral("DOORSTREPEN"), QStringLiteral("NNNNN")},
    {QStringLiteral("PARTJES"), QStringLiteral("NNNN")},
};

// Where a generator draws a text on a text, off the picture, or a line at a text on purpose: the
// check and the items it leaves alone, with the reason. Every other check of the generator, and
// every other item, stays checked.
struct Bedoeld {
    leesbaarheid::Vrijstelling vrij;
    const char* waarom;
};
using leesbaarheid::Gedrukt;
using leesbaarheid::Lijn;
using leesbaarheid::Streep;
bool pijlpunt(const Gedrukt& g) {
    return g.tekst == QLatin1String(">") || g.tekst == QLatin1String("<");
}
bool getal(const Gedrukt& g) {
    static const QRegularExpression cijfers(QStringLiteral("^\\d+$"));
    return cijfers.match(g.tekst).hasMatch();
}
const QMultiHash<QString, Bedoeld> bedoeld{
    {QStringLiteral("M_dichtst_bij_11_06_click"),
     {{leesbaarheid::Overdruk, [](const Gedrukt& g) { return g.tekst == QLatin1String("/"); }, {}},
      "a slanted fraction: numerator and denominator lean on its slash"}},
    {QStringLiteral("M_bacterie_00_11_click"),
     {{leesbaarheid::Overdruk | leesbaarheid::Rand, [](const Gedrukt& g) { return g.gestrooid; }, {}},
      "the bacteria: a thousand marks sprinkled at random over the picture and past its right edge"}},
    // Arrows: a "<" or ">" printed at a line's end is its head.
    {QStringLiteral("L_hardlopen_2_04_18_click"), {{Lijn, pijlpunt, {}}, "the axes' arrowheads"}},
    {QStringLiteral("B_cirkel_1_00_13_click"), {{Lijn, pijlpunt, {}}, "the radius arrow's head"}},
    {QStringLiteral("L_cirkel_2_00_13_click"), {{Lijn, pijlpunt, {}}, "the radius arrow's head"}},
    {QStringLiteral("M_in_elkaar_00_13_click"), {{Lijn, pijlpunt, {}}, "the radius arrow's head"}},
    {QStringLiteral("M_cilinder_00_17_click"), {{Lijn, pijlpunt, {}}, "the diameter arrow's heads"}},
    // Graphs: the numbers along an axis hang right under it, as on squared paper.
    {QStringLiteral("L_hardlopen_1_04_18_click"),
     {{Lijn, getal, [](const Streep& s) { return s.half == 15; }}, "the axis' numbers hang under the axis"}},
    {QStringLiteral("L_inkomen_04_18_click"),
     {{Lijn, [](const Gedrukt& g) { return g.tekst == QLatin1String("--"); }, {}},
      "the amount's tick is a dash printed on the axis"}},
    // The counter's decimal comma hangs on its frame between the last two digits.
    {QStringLiteral("L_fietsen_07_09_click"),
     {{Lijn, [](const Gedrukt& g) { return g.tekst == QLatin1String(","); }, {}},
      "the counter's comma hangs on its frame between the last two digits"}},
    {QStringLiteral("Z_fietswiel_00_13_click"),
     {{Lijn, [](const Gedrukt& g) { return g.tekst == QLatin1String(","); }, {}},
      "the counter's comma hangs on its frame between the last two digits"}},
    // A speedometer's needle passes over its labels: the unit in the middle of the dial.
    {QStringLiteral("L_vakantie_07_09_click"),
     {{Lijn, [](const Gedrukt& g) { return g.tekst == QLatin1String("km/uur"); },
       [](const Streep& s) { return s.lijn.p1() == QPointF(2600, 1700); }},
      "the needle, from the dial's centre, passes over the unit \"km/uur\""}},
    {QStringLiteral("M_figuren_07_12_click"),
     {{Lijn, [](const Gedrukt& g) { return g.kleur == platform::paletteColor(12); },
       [](const Streep& s) { return s.kleur == platform::paletteColor(7); }},
      "the explanation writes the areas in red over the squared paper's grey lines"}},
};

// Column sums set out right, whose numbers' ink ends stand under each other within a pixel: the
// generator, and which of its picture's items make up such a column.
using Kolommen = std::function<std::vector<std::vector<std::size_t>>(const Oefening&)>;
const QHash<QString, Kolommen> kolomsommen{
    // Four sums of three numbers each, in order; the right one is at goedepositie.
    {QStringLiteral("B_onder_elkaar_11_01_click"),
     [](const Oefening& o) {
         std::vector<std::size_t> teksten;
         const auto& items = o.plaatje.items();
         for (std::size_t nr = 0; nr < items.size(); ++nr)
             if (items[nr].kind == platform::PictureItem::Kind::Text) teksten.push_back(nr);
         const std::size_t eerste = 3 * static_cast<std::size_t>(o.goedepositie - 1);
         if (o.goedepositie < 1 || teksten.size() < eerste + 3)
             return std::vector<std::vector<std::size_t>>{};
         return std::vector<std::vector<std::size_t>>{
             {teksten[eerste], teksten[eerste + 1], teksten[eerste + 2]}};
     }},
};

std::vector<leesbaarheid::Vrijstelling> vrijstellingen(const QString& naam) {
    std::vector<leesbaarheid::Vrijstelling> vrij;
    for (auto it = bedoeld.constFind(naam); it != bedoeld.cend() && it.key() == naam; ++it)
        vrij.push_back(it->vrij);
    return vrij;
}

// Empty when every text and line a pupil sees can be read, and the columns stand in line.
QString onleesbaar(const Oefening& o, const QString& naam, bool vraag,
                   const std::vector<leesbaarheid::Vrijstelling>& vrij) {
    const QString fout = leesbaarheid::onleesbaar(o.plaatje, vrij);
    if (!fout.isEmpty() || !vraag) return fout;
    const auto kolommen = kolomsommen.constFind(naam);
    if (kolommen == kolomsommen.cend()) return QString();
    for (const std::vector<std::size_t>& kolom : (*kolommen)(o)) {
        const QString scheef = leesbaarheid::scheef(o.plaatje, kolom);
        if (!scheef.isEmpty()) return scheef;
    }
    return QString();
}

// Unreadable pictures are counted over the whole sweep, so that a failure tells how often and
// in which variants, not just the first call, and the first few kinds of fault it met.
struct Telling {
    int fouten = 0;
    QMap<int, std::pair<int, int>> perVariant; // unreadable, all pictures
    QStringList soorten, voorbeelden;
    void tel(int variant, const QString& waar, const QString& fout) {
        auto& v = perVariant[variant];
        ++v.second;
        if (fout.isEmpty()) return;
        ++v.first;
        ++fouten;
        static const QRegularExpression maten(QStringLiteral("\\([^)]*\\)|\"[^\"]*\""));
        const QString soort = QString(fout).remove(maten);
        if (soorten.size() < 3 && !soorten.contains(soort)) {
            soorten << soort;
            voorbeelden << waar + fout;
        }
    }
    QString verslag() const {
        QStringList varianten;
        for (auto it = perVariant.cbegin(); it != perVariant.cend(); ++it)
            varianten << QStringLiteral("%1: %2/%3").arg(it.key()).arg(it->first).arg(it->second);
        return QStringLiteral("unreadable pictures (variant: unreadable/all) %1; first: %2")
            .arg(varianten.join(QStringLiteral(", ")), voorbeelden.join(QStringLiteral("; then: ")));
    }
};

// Empty when the line is a command the explanation can draw, else what is wrong with it.
QString scriptFout(const QString& regel) {
    static const QRegularExpression getal(QStringLiteral("^\\s*-?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QStringList delen = regel.split(QLatin1Char('_'));
    const QString vorm = opdrachten.value(delen.front());
    if (vorm.isEmpty()) return QStringLiteral("unknown command");
    if (delen.size() - 1 < vorm.size()) return QStringLiteral("too few fields");
    if (!vorm.endsWith(QLatin1Char('T')) && delen.size() - 1 > vorm.size())
        return QStringLiteral("too many fields");
    for (qsizetype i = 0; i < vorm.size(); ++i)
        if (vorm[i] == QLatin1Char('N') && !getal.match(delen[i + 1]).hasMatch())
            return QStringLiteral("field %1 is no number").arg(i + 1);
    return QString();
}

// The generators this run sweeps: those of one folder (REKEN_SWEEP_FOLDER), or all.
QStringList teSweepen() {
    const QString map = qEnvironmentVariable("REKEN_SWEEP_FOLDER");
    return map.isEmpty() ? builtGenerators() : builtGenerators(map);
}

// The number of variants: the first niveau the generator sets back to 1, or the top of its own
// range. Says in `fout` where niveau does not behave.
int telVarianten(const QString& naam, Generator g, QString& fout) {
    const auto bereik = eigenBereik.constFind(naam);
    if (eigenNiveau.contains(naam)) return 1;
    platform::SeededRandom random(1);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    if (bereik != eigenBereik.cend()) {
        for (int k = 0; k <= bereik->hoog + 2; ++k) {
            prepareExercise(o);
            o.niveau = k;
            g(o);
            const int verwacht = k < bereik->laag || k > bereik->hoog ? bereik->terug : k;
            if (o.niveau != verwacht) {
                fout = QStringLiteral("niveau %1 became %2").arg(k).arg(o.niveau);
                return 0;
            }
        }
        return bereik->hoog;
    }
    for (int k = 1; k <= 60; ++k) {
        prepareExercise(o);
        o.niveau = k;
        g(o);
        if (o.niveau == 1 && k > 1) return k - 1;
        if (o.niveau != k) {
            fout = QStringLiteral("niveau %1 became %2").arg(k).arg(o.niveau);
            return 0;
        }
    }
    fout = QStringLiteral("niveau never wraps");
    return 0;
}

// One call of a sweep: its seed, its step in the run, the niveau it was called with.
struct Aanroep {
    int seed, stap, niveau;
};

// The calls a sweep makes: for each seed a run as the practice program makes it, the counter
// starting anywhere in the cycle and walking once round it and into the next. Exercises follow
// each other on one record and one picture, so what one leaves behind reaches the next.
// `bekijk` sees every call's exercise; the sweep stops at a failed test, or once `genoeg` says so.
void doorloop(Generator g, int varianten, int seeds,
              const std::function<void(Oefening&, const Aanroep&)>& bekijk,
              const std::function<bool()>& genoeg = {}) {
    for (int seed = 1; seed <= seeds; ++seed) {
        platform::SeededRandom random(static_cast<std::uint64_t>(seed) * 7919u);
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        o.niveau = seed % (varianten + 1);
        for (int stap = 0; stap <= varianten; ++stap) {
            prepareExercise(o);
            o.niveau += 1;
            const Aanroep aanroep{seed, stap, o.niveau};
            generatortest::zetOudeAntwoorden(o);
            g(o);
            bekijk(o, aanroep);
            if (QTest::currentTestFailed() || (genoeg && genoeg())) return;
        }
    }
}

struct Uitkomst {
    QStringList teksten;
    std::vector<platform::PictureItem> tekening;
};

Uitkomst vastleggen(const Oefening& o) {
    Uitkomst u;
    for (const Regels* r : {&o.vraagtekst, &o.uitlegtekst, &o.hulptekst1, &o.hulptekst2, &o.fouttekst2,
                            &o.fouttekst3, &o.fouttekst4, &o.uitlegscript})
        for (int i = 1; i <= Regels::size; ++i)
            u.teksten << (*r)[i];
    u.teksten << o.antwoord1 << o.antwoord2 << o.antwoord3 << o.antwoord4 << QString::number(o.goedepositie)
              << QString::number(o.tijdslimiet) << o.antwoordmodus;
    u.tekening = o.plaatje.items();
    return u;
}

bool gelijk(const platform::PictureItem& a, const platform::PictureItem& b) {
    return a.kind == b.kind && a.p1 == b.p1 && a.p2 == b.p2 && a.rx == b.rx && a.ry == b.ry &&
           a.color == b.color && a.text == b.text && a.fontSize == b.fontSize &&
           (a.dots == b.dots || (a.dots && b.dots && *a.dots == *b.dots));
}

} // namespace

class TestSweep : public QObject {
    Q_OBJECT
  private slots:
    void everyGenerator_data();
    void everyGenerator();
    void everyExceptionIsNeeded_data();
    void everyExceptionIsNeeded();
};

void TestSweep::everyGenerator_data() {
    QTest::addColumn<QString>("naam");
    const QStringList namen = teSweepen();
    if (namen.isEmpty()) QSKIP("no generators built in this folder yet");
    for (const QString& naam : namen)
        QTest::newRow(qPrintable(naam)) << naam;
}

void TestSweep::everyGenerator() {
    QFETCH(QString, naam);
    const Generator g = generatorByName(naam);
    QVERIFY(g);
    QString fout;
    const int varianten = telVarianten(naam, g, fout);
    QVERIFY2(varianten > 0, qPrintable(fout));
    const auto bereik = eigenBereik.constFind(naam);
    const auto verwachtNa = [&](int niveau) {
        if (bereik != eigenBereik.cend())
            return niveau < bereik->laag || niveau > bereik->hoog ? bereik->terug : niveau;
        return niveau > varianten ? 1 : niveau;
    };
    const std::vector<leesbaarheid::Vrijstelling> vrij = vrijstellingen(naam);

    Telling leesbaar;
    doorloop(g, varianten, generatortest::sweepSeeds(), [&](Oefening& o, const Aanroep& a) {
        const int verwacht = verwachtNa(a.niveau);
        const QString waar = QStringLiteral("seed %1 variant %2: ").arg(a.seed).arg(verwacht);
        if (eigenNiveau.contains(naam))
            QVERIFY2(o.niveau >= 1 && o.niveau <= eigenNiveau.value(naam),
                     qPrintable(waar + QStringLiteral("niveau %1").arg(o.niveau)));
        else
            QVERIFY2(o.niveau == verwacht, qPrintable(waar + QStringLiteral("niveau %1").arg(o.niveau)));
        const QString belofte = generatortest::beloften(naam, o);
        QVERIFY2(belofte.isEmpty(), qPrintable(waar + belofte));
        leesbaar.tel(verwacht, waar + "question picture: ", onleesbaar(o, naam, true, vrij));

        if (a.stap == 0) {
            // The same draws give the same exercise: nothing is kept between calls but what
            // the record and the picture hold.
            const Uitkomst eerste = vastleggen(o);
            platform::SeededRandom opnieuw(static_cast<std::uint64_t>(a.seed) * 7919u);
            platform::Picture plaatje2;
            Oefening o2(opnieuw, plaatje2);
            o2.niveau = a.niveau - 1;
            prepareExercise(o2);
            o2.niveau += 1;
            generatortest::zetOudeAntwoorden(o2);
            g(o2);
            const Uitkomst tweede = vastleggen(o2);
            QVERIFY2(eerste.teksten == tweede.teksten, qPrintable(waar + "not reproducible"));
            QVERIFY2(eerste.tekening.size() == tweede.tekening.size() &&
                         std::equal(eerste.tekening.begin(), eerste.tekening.end(), tweede.tekening.begin(),
                                    gelijk),
                     qPrintable(waar + "picture not reproducible"));
        }

        // The explanation must be drawable: known commands with numbers where numbers go.
        for (int i = 1; i <= Regels::size && o.uitlegscript[i] != QLatin1String(" "); ++i) {
            const QString fout = scriptFout(o.uitlegscript[i]);
            QVERIFY2(fout.isEmpty(), qPrintable(waar + "script line " + o.uitlegscript[i] + ": " + fout));
        }
        QVERIFY(voerScriptUit(o.uitlegscript, o.plaatje));
        leesbaar.tel(verwacht, waar + "explanation: ", onleesbaar(o, naam, false, vrij));
    });
    if (QTest::currentTestFailed()) return;
    QVERIFY2(leesbaar.fouten == 0, qPrintable(leesbaar.verslag()));
}

void TestSweep::everyExceptionIsNeeded_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("nummer"); // the exception's place among its generator's
    QTest::addColumn<int>("toets");
    // The exceptions of the generators this run sweeps.
    const QStringList gebouwd = teSweepen();
    QStringList namen = bedoeld.uniqueKeys();
    namen.sort();
    namen.removeIf([&](const QString& naam) { return !gebouwd.contains(naam); });
    if (namen.isEmpty()) QSKIP("no exceptions for the generators of this folder");
    for (const QString& naam : namen) {
        int nummer = 0;
        for (auto it = bedoeld.constFind(naam); it != bedoeld.cend() && it.key() == naam; ++it, ++nummer)
            for (int toets = 1; toets <= it->vrij.toetsen; toets <<= 1)
                if (it->vrij.toetsen & toets)
                    QTest::addRow("%s, check %d: %s", qPrintable(naam), toets, it->waarom)
                        << naam << nummer << toets;
    }
}

// Each check an exception leaves alone finds, without it, a fault in its generator's sweep: an
// exception whose reason has gone fails here instead of hiding what comes next.
void TestSweep::everyExceptionIsNeeded() {
    QFETCH(QString, naam);
    QFETCH(int, nummer);
    QFETCH(int, toets);
    const Generator g = generatorByName(naam);
    QVERIFY(g);
    QString fout;
    const int varianten = telVarianten(naam, g, fout);
    QVERIFY2(varianten > 0, qPrintable(fout));
    std::vector<leesbaarheid::Vrijstelling> vrij = vrijstellingen(naam);
    vrij[static_cast<std::size_t>(nummer)].toetsen &= ~toets;
    QString gevonden;
    doorloop(
        g, varianten, generatortest::sweepSeeds(),
        [&](Oefening& o, const Aanroep&) {
            gevonden = onleesbaar(o, naam, true, vrij);
            if (gevonden.isEmpty() && voerScriptUit(o.uitlegscript, o.plaatje))
                gevonden = onleesbaar(o, naam, false, vrij);
        },
        [&] { return !gevonden.isEmpty(); });
    QVERIFY2(!gevonden.isEmpty(), "without the exception the sweep finds nothing to leave alone");
}

GENERATOR_TEST(TestSweep)
#include "tst_sweep.moc"
