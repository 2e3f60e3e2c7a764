/*
 * Tests the schatten exercise: a statement about an everyday object with four measures, only one
 * of them sensible, shown in four coloured boxes. The first draw picks one of the statement's sets
 * of measures, and the second picks the position p of the right one. maten rebuilds a set's
 * measures and waarde turns each into a number in a base unit, so that everySetIsSound can compare
 * sizes across all 24 statements. The other tests check the set boundaries, the box layout, the
 * statement text and the comment for each wrong answer.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;
using tekst::teken;

namespace schatten_test {

// This gives the number of measure sets per statement: 4 for statement 20, 2 for the listed
// statements and 3 for all others.
int aantalSets(int uitspraak) {
    if (uitspraak == 20) return 4;
    return QList<int>{2, 4, 6, 7, 10, 11, 14, 18, 19, 22, 23, 24}.contains(uitspraak) ? 2 : 3;
}

// A set draw well inside the stretch of set s.
float setTrekking(int uitspraak, int set) {
    // setDraw shows where the sets split. Three sets split at 0.33 and 0.66, both values falling
    // in set 2. Four sets split at 0.25, 0.5 and 0.75, with 0.25 and 0.5 in set 2 and 0.75 in set
    // 3. The values returned here keep clear of every boundary.
    switch (aantalSets(uitspraak)) {
    case 2:
        return set == 1 ? 0.25f : 0.75f;
    case 3:
        return QList<float>{0.1f, 0.5f, 0.9f}[set - 1];
    default:
        return QList<float>{0.1f, 0.4f, 0.6f, 0.9f}[set - 1];
    }
}

// The four measures of a set in answer order, read from the picture with p = 1.
QStringList maten(int uitspraak, int set) {
    // With p = 1 the boxes run right, smaller, other, larger, so the measures come back in answer
    // order.
    ScriptedRun run({setTrekking(uitspraak, set), trekVoor(4, 1, 1)}, uitspraak);
    run.run(&B_schatten_08_17_click);
    // The measures are the last four texts, after the statement's one or two lines.
    return run.plaatje.texts().mid(run.plaatje.texts().size() - 4);
}

// A measure in its base unit (mm, mg, mm², mL).
double waarde(const QString& maat) {
    // Unit names in Latin-1: \xB2 and \xB3 are the superscripts two and three.
    static const std::pair<const char*, double> lijst[] = {
        {"mm", 1},        {"cm", 10},       {"dm", 100},     {"m", 1e3},     {"dam", 1e4},
        {"hm", 1e5},      {"km", 1e6},      {"mg", 1},       {"g", 1e3},     {"kg", 1e6},
        {"mm\xB2", 1},    {"cm\xB2", 1e2},  {"dm\xB2", 1e4}, {"m\xB2", 1e6}, {"dam\xB2", 1e8},
        {"hm\xB2", 1e10}, {"km\xB2", 1e12}, {"are", 1e8},    {"ha", 1e10},   {"mL", 1},
        {"cm\xB3", 1},    {"cL", 10},       {"dL", 100},     {"liter", 1e3}, {"dm\xB3", 1e3},
        {"hL", 1e5},      {"m\xB3", 1e6},
    };
    // The table is built on the first call only. Each Latin-1 name is turned into a QString so
    // that it can be looked up against the picture texts.
    static const QHash<QString, double> eenheden = [] {
        QHash<QString, double> h;
        for (const auto& [naam, factor] : lijst)
            h.insert(QString::fromLatin1(naam), factor);
        return h;
    }();
    // The number is the text before the first space and the unit is everything after it: "2.500 g"
    // gives "2.500" and "g".
    QString getal = maat.section(' ', 0, 0);
    const QString eenheid = maat.section(' ', 1);
    // The thousands point is dropped and the decimal comma becomes a point: "2.500 g" gives 2500 ×
    // 1e3 = 2.5e6 mg, and "0,4 dm" gives 0.4 × 100 = 40 mm.
    getal.remove('.').replace(',', '.');
    // An unknown unit gives -1, which the positive check in everySetIsSound then rejects.
    return eenheden.contains(eenheid) ? getal.toDouble() * eenheden.value(eenheid) : -1;
}

class TestSchatten : public QObject {
    Q_OBJECT
  private slots:
    void setDraw_data();
    void setDraw();
    void everySetIsSound();
    void placement_data();
    void placement();
    void statement_data();
    void statement();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

void TestSchatten::setDraw_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("juist");

    // The rows sit on each boundary and just beside it. Statement 25 at 0.9 gives the same measure
    // as statement 1's third set.
    QTest::newRow("three sets, below 0.33") << 1 << 0.329f << "4 cm";
    QTest::newRow("three sets, 0.33") << 1 << 0.33f << "40 mm";
    QTest::newRow("three sets, 0.66") << 1 << 0.66f << "40 mm";
    QTest::newRow("three sets, above 0.66") << 1 << 0.661f << "0,4 dm";
    QTest::newRow("two sets, below 0.5") << 2 << 0.499f << "2,5 kg";
    QTest::newRow("two sets, 0.5") << 2 << 0.5f << "2.500 g";
    QTest::newRow("four sets, below 0.25") << 20 << 0.249f << "8 liter";
    QTest::newRow("four sets, 0.25") << 20 << 0.25f << "8 dm" + teken(179);
    QTest::newRow("four sets, 0.5") << 20 << 0.5f << "8 dm" + teken(179);
    QTest::newRow("four sets, above 0.5") << 20 << 0.501f << "800 cL";
    QTest::newRow("four sets, 0.75") << 20 << 0.75f << "800 cL";
    QTest::newRow("four sets, above 0.75") << 20 << 0.751f << "80 dL";
    QTest::newRow("25 wraps to the match") << 25 << 0.9f << "0,4 dm";
    QTest::newRow("24 is the bucket") << 24 << 0.9f << "15 dm" + teken(179);
}

void TestSchatten::setDraw() {
    QFETCH(int, niveau);
    QFETCH(float, r);
    QFETCH(QString, juist);
    ScriptedRun run({r, trekVoor(4, 1, 1)}, niveau);
    run.run(&B_schatten_08_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Every run of this exercise in setDraw reports 2 reseeds.
    QCOMPARE(run.random.reseeds(), 2);
    // With p = 1, the first of the last four texts is the right measure.
    QCOMPARE(run.plaatje.texts().value(run.plaatje.texts().size() - 4), juist);
}

void TestSchatten::everySetIsSound() {
    // Measure 1 is sensible, 2 smaller, 3 another value, 4 larger; a few sets have a fourth
    // measure below the right one, and those get no "too high" comment.
    const QList<QPair<int, int>> vierdeKleiner{{17, 2}, {18, 1}, {24, 2}};
    for (int u = 1; u <= 24; ++u)
        for (int s = 1; s <= aantalSets(u); ++s) {
            const QStringList m = maten(u, s);
            const QString waar = QString("statement %1 set %2: ").arg(u).arg(s) + m.join(" | ");
            // The texts must differ, but their values need not: statement 6 shows both 8 kg and
            // 8.000 g, each 8e6 mg.
            QCOMPARE(QSet<QString>(m.begin(), m.end()).size(), 4);
            double w[4];
            for (int i = 0; i < 4; ++i) {
                w[i] = waarde(m[i]);
                QVERIFY2(w[i] > 0, qPrintable(waar));
            }
            // For example, statement 6 set 1: 80 g (8e4 mg) is below 800 g (8e5 mg), 8 kg differs
            // from it, and 8.000 g is above it.
            QVERIFY2(w[1] < w[0], qPrintable(waar));
            QVERIFY2(w[2] != w[0], qPrintable(waar));
            QVERIFY2(vierdeKleiner.contains({u, s}) ? w[3] < w[0] : w[3] > w[0], qPrintable(waar));
        }
}

void TestSchatten::placement_data() {
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("vakken");
    // Statement 6, set 1: 800 g right, 80 g too small, 8 kg otherwise wrong, 8.000 g too large.
    QTest::newRow("1") << 1 << QStringList{"800 g", "80 g", "8 kg", "8.000 g"};
    QTest::newRow("2") << 2 << QStringList{"80 g", "800 g", "8.000 g", "8 kg"};
    QTest::newRow("3") << 3 << QStringList{"8 kg", "8.000 g", "800 g", "80 g"};
    QTest::newRow("4") << 4 << QStringList{"8.000 g", "8 kg", "80 g", "800 g"};
}

void TestSchatten::placement() {
    QFETCH(int, p);
    QFETCH(QStringList, vakken);
    // 0.1 is set 1 of statement 6, which has three sets, and the second draw places the right
    // measure in box p.
    ScriptedRun run({0.1f, trekVoor(4, 1, p)}, 6);
    run.run(&B_schatten_08_17_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(p));
    // The answers are the colour names of the boxes, in the same order as the palette colours 0,
    // 8, 12 and 1 below.
    QCOMPARE(antwoorden(o), (QStringList{"zwart", "grijs", "rood", "blauw"}));
    const auto& items = run.plaatje.items();
    // Statement 6 fits on one line, so the items are that line plus four boxes.
    QCOMPARE(items.size(), std::size_t(5));
    const int kleuren[4] = {0, 8, 12, 1};
    for (int vak = 1; vak <= 4; ++vak) {
        const PictureItem& item = items[vak];
        QCOMPARE(item.text, vakken[vak - 1]);
        // The boxes are stacked 300 apart, from y 700 for box 1 to 1600 for box 4. Each p moves
        // the measures so that the right one lands in box p.
        QCOMPARE(item.p1, QPointF(2000, 400 + 300 * vak));
        QCOMPARE(item.color, paletteColor(kleuren[vak - 1]));
        QCOMPARE(item.fontSize, 12.0);
        QVERIFY(item.bold);
    }
    QCOMPARE(items[p].text, QString("800 g"));
}

void TestSchatten::statement_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("tekst");
    QTest::addColumn<QString>("regel2");

    QTest::newRow("one line") << 1 << QStringList{"De lengte van een lucifer is ongeveer..."}
                              << "een lucifer.";
    QTest::newRow("two lines") << 5
                               << QStringList{"De lengte van de aanwijsstok van de meester",
                                              "  of de juf is ongeveer...."}
                               << "een aanwijsstok.";
    QTest::newRow("Amsterdam") << 23
                               << QStringList{"De oppervlakte van de stad Amsterdam", "  is ongeveer..."}
                               << "de stad Amsterdam.";
}

void TestSchatten::statement() {
    QFETCH(int, niveau);
    QFETCH(QStringList, tekst);
    QFETCH(QString, regel2);
    ScriptedRun run({0.1f, 0.1f}, niveau);
    // The foreground is set to colour 12 first, so the check for colour 0 below fails if the
    // generator leaves the colour as it found it.
    run.plaatje.setForeColor(paletteColor(12));
    run.run(&B_schatten_08_17_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.texts().mid(0, tekst.size()), tekst);
    QCOMPARE(items[0].p1, QPointF(100, 200));
    QCOMPARE(items[0].fontSize, 10.0);
    QVERIFY(items[0].bold);
    QCOMPARE(items[0].color, paletteColor(0));
    // A second statement line must be placed below the first.
    if (tekst.size() == 2) QVERIFY(items[1].p1.y() > 200);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Hiernaast zie je een uitspraak over", regel2, " ", "Welke is de goede keuze?",
                          "Kies de kleur van het juiste getal."}));
    QCOMPARE(regels(run.o.uitlegtekst), QStringList());
    QCOMPARE(regels(run.o.uitlegscript), QStringList());
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
}

void TestSchatten::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("r");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QStringList laag1{"Je schatting is te laag.", "Kies een ander antwoord."};
    const QStringList laag2{"Je hebt te laag geschat.", "Probeer het nog eens."};
    const QStringList anders[3] = {{"Probeer iets anders, want jouw schatting is niet goed."},
                                   {"Jouw schatting is niet goed."},
                                   {"Probeer iets anders, je hebt niet goed geschat."}};
    const QStringList hoog[3] = {
        {"Je schatting is aan de hoge kant."}, {"Je schatting is te hoog."}, {"Je hebt te hoog geschat."}};
    for (int u = 1; u <= 24; ++u) {
        // The comments rotate over three groups by statement number: 1, 4, 7 … use group 0; 2, 5,
        // 8 … group 1; 3, 6, 9 … group 2.
        const int groep = (u - 1) % 3;
        QTest::newRow(qPrintable(QString("statement %1").arg(u)))
            << u << (u == 18 ? 0.9f : 0.1f) << (groep == 1 ? laag2 : laag1) << anders[groep] << hoog[groep];
    }
    // A fourth measure below the right one gets its group's neutral comment; the statement's other sets keep
    // "too high".
    QTest::newRow("17, set 2: 50 mm") << 17 << 0.5f << laag2 << anders[1] << anders[1];
    QTest::newRow("17, set 3") << 17 << 0.9f << laag2 << anders[1] << hoog[1];
    QTest::newRow("18, set 1: 1 mg") << 18 << 0.1f << laag1 << anders[2] << anders[2];
    QTest::newRow("18, set 2") << 18 << 0.9f << laag1 << anders[2] << hoog[2];
    QTest::newRow("24, set 2: 1,5 dm3") << 24 << 0.9f << laag1 << anders[2] << anders[2];
}

void TestSchatten::comments() {
    QFETCH(int, niveau);
    QFETCH(float, r);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    ScriptedRun run({r, 0.1f}, niveau);
    run.run(&B_schatten_08_17_click);
    // fouttekst2, 3 and 4 belong to answers 2, 3 and 4: the smaller measure, the other wrong one
    // and the larger one.
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestSchatten::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Four different measures, the sensible one in the colour of button p.
        const QStringList t = o.plaatje.texts();
        const QStringList m = t.mid(t.size() - 4);
        QCOMPARE(QSet<QString>(m.begin(), m.end()).size(), 4);
        // Here the right measure is not at goedepositie 0 as in the other exercises but in box 1
        // to 4, matching the second draw.
        QVERIFY(o.goedepositie >= 1 && o.goedepositie <= 4);
    };
    sweep(&B_schatten_08_17_click, 24, opties);
}

GENERATOR_TEST(TestSchatten)
} // namespace schatten_test

#include "schatten.moc"
