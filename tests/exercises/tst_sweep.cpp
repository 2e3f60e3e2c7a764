// What every generator promises, checked for all generators of one folder (REKEN_SWEEP_FOLDER,
// or all folders): the variant counter wraps, the record is filled in one feedback style, the
// explanation script can be drawn, the four answers differ, the drawing stays on the picture,
// and the same draws give the same exercise. Exercises follow each other on one record and one
// picture, as the programs run them, so what one leaves behind reaches the next.
#include "engine/placement.h"
#include "engine/uitlegscript.h"
#include "exercises/catalogue.h"
#include "generatortest.h"

#include <QRegularExpression>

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

bool leeg(const Regels& r) {
    for (int i = 1; i <= Regels::size; ++i)
        if (r[i] != QLatin1String(" ")) return false;
    return true;
}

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
};

void TestSweep::everyGenerator_data() {
    QTest::addColumn<QString>("naam");
    const QString map = qEnvironmentVariable("REKEN_SWEEP_FOLDER");
    const QStringList namen = map.isEmpty() ? builtGenerators() : builtGenerators(map);
    if (namen.isEmpty()) QSKIP("no generators built in this folder yet");
    for (const QString& naam : namen)
        QTest::newRow(qPrintable(naam)) << naam;
}

void TestSweep::everyGenerator() {
    QFETCH(QString, naam);
    const Generator g = generatorByName(naam);
    QVERIFY(g);

    // The number of variants: the first niveau the generator sets back to 1.
    int varianten = 0;
    const auto bereik = eigenBereik.constFind(naam);
    const auto verwachtNa = [&](int niveau) {
        if (bereik != eigenBereik.cend())
            return niveau < bereik->laag || niveau > bereik->hoog ? bereik->terug : niveau;
        return niveau > varianten ? 1 : niveau;
    };
    if (bereik != eigenBereik.cend()) {
        varianten = bereik->hoog;
        platform::SeededRandom random(1);
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        for (int k = 0; k <= bereik->hoog + 2; ++k) {
            prepareExercise(o);
            o.niveau = k;
            g(o);
            QVERIFY2(o.niveau == verwachtNa(k),
                     qPrintable(QStringLiteral("niveau %1 became %2").arg(k).arg(o.niveau)));
        }
    } else if (eigenNiveau.contains(naam)) {
        varianten = 1;
    } else {
        platform::SeededRandom random(1);
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        for (int k = 1; k <= 60 && varianten == 0; ++k) {
            prepareExercise(o);
            o.niveau = k;
            g(o);
            if (o.niveau == 1 && k > 1)
                varianten = k - 1;
            else
                QVERIFY2(o.niveau == k,
                         qPrintable(QStringLiteral("niveau %1 became %2").arg(k).arg(o.niveau)));
        }
        QVERIFY2(varianten > 0, "niveau never wraps");
    }

    const int seeds = generatortest::sweepSeeds();
    const int marge = generatortest::marge(naam);
    for (int seed = 1; seed <= seeds; ++seed) {
        platform::SeededRandom random(static_cast<std::uint64_t>(seed) * 7919u);
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        // A run as the practice program makes it: the counter starts anywhere in the cycle and
        // walks once round it and into the next.
        o.niveau = seed % (varianten + 1);
        for (int stap = 0; stap <= varianten; ++stap) {
            prepareExercise(o);
            o.niveau += 1;
            const int verwacht = verwachtNa(o.niveau);
            for (int i = 1; i <= 4; ++i)
                o.antwoord(i) = QStringLiteral("oud");
            g(o);
            const QString waar = QStringLiteral("seed %1 variant %2: ").arg(seed).arg(verwacht);
            if (eigenNiveau.contains(naam))
                QVERIFY2(o.niveau >= 1 && o.niveau <= eigenNiveau.value(naam),
                         qPrintable(waar + QStringLiteral("niveau %1").arg(o.niveau)));
            else
                QVERIFY2(o.niveau == verwacht, qPrintable(waar + QStringLiteral("niveau %1").arg(o.niveau)));
            QVERIFY2(o.goedepositie >= 0 && o.goedepositie <= 4, qPrintable(waar + "goedepositie"));
            QVERIFY2(o.tijdslimiet >= 0, qPrintable(waar + "tijdslimiet"));
            QVERIFY2(o.antwoordmodus == QLatin1String(" ") ||
                         o.antwoordmodus == QLatin1String("REKENMACHINE"),
                     qPrintable(waar + "antwoordmodus " + o.antwoordmodus));

            QSet<QString> teksten;
            for (int i = 1; i <= 4; ++i) {
                QVERIFY2(o.antwoord(i) != QLatin1String("oud"), qPrintable(waar + "answer not written"));
                QVERIFY2(!o.antwoord(i).trimmed().isEmpty(), qPrintable(waar + "empty answer"));
                teksten.insert(metSpatie(o.antwoord(i)));
            }
            if (!generatortest::magGelijkeAntwoorden(naam))
                QVERIFY2(teksten.size() == 4, qPrintable(waar + "equal answers " + antwoorden(o).join('|')));

            // Hints or comments, never both; hints start on their first line, since a blank
            // first line switches the engine to comments.
            const bool tips = !leeg(o.hulptekst1) || !leeg(o.hulptekst2);
            const bool commentaar = !leeg(o.fouttekst2) || !leeg(o.fouttekst3) || !leeg(o.fouttekst4);
            QVERIFY2(!(tips && commentaar), qPrintable(waar + "hints and comments"));
            if (tips) QVERIFY2(o.hulptekst1[1] != QLatin1String(" "), qPrintable(waar + "hint line 1 blank"));

            const QRectF binnen =
                QRectF(0, 0, plaatje.width(), plaatje.height()).adjusted(-marge, -marge, marge, marge);
            const QRectF getekend = plaatje.bounds();
            QVERIFY2(getekend.isEmpty() || binnen.contains(getekend),
                     qPrintable(waar + "drawing outside the picture"));

            if (stap == 0) {
                // The same draws give the same exercise: nothing is kept between calls but what
                // the record and the picture hold.
                const Uitkomst eerste = vastleggen(o);
                platform::SeededRandom opnieuw(static_cast<std::uint64_t>(seed) * 7919u);
                platform::Picture plaatje2;
                Oefening o2(opnieuw, plaatje2);
                o2.niveau = seed % (varianten + 1);
                prepareExercise(o2);
                o2.niveau += 1;
                for (int i = 1; i <= 4; ++i)
                    o2.antwoord(i) = QStringLiteral("oud");
                g(o2);
                const Uitkomst tweede = vastleggen(o2);
                QVERIFY2(eerste.teksten == tweede.teksten, qPrintable(waar + "not reproducible"));
                QVERIFY2(eerste.tekening.size() == tweede.tekening.size() &&
                             std::equal(eerste.tekening.begin(), eerste.tekening.end(),
                                        tweede.tekening.begin(), gelijk),
                         qPrintable(waar + "picture not reproducible"));
            }

            // The explanation must be drawable: known commands with numbers where numbers go.
            for (int i = 1; i <= Regels::size && o.uitlegscript[i] != QLatin1String(" "); ++i) {
                const QString fout = scriptFout(o.uitlegscript[i]);
                QVERIFY2(fout.isEmpty(), qPrintable(waar + "script line " + o.uitlegscript[i] + ": " + fout));
            }
            QVERIFY(voerScriptUit(o.uitlegscript, plaatje));
        }
    }
}

GENERATOR_TEST(TestSweep)
#include "tst_sweep.moc"
