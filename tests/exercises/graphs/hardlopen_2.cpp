/*
 * Tests the running-race graph exercise. Each case builds a list of draws with race(), gives it
 * with a level to ScriptedRun, runs L_hardlopen_2_04_18_click, and checks the exercise and picture
 * that result. A pass that leaves the asked runner within 50 of a neighbour is drawn again, so
 * some cases chain two passes and count the reseeds. frameAndGraphs pins the axes, labels and
 * polyline coordinates. sweepReadsThePlaces reads every runner's distance back off the drawn
 * graphs, so it checks the picture itself rather than the scripted values.
 */
#include "exercises/common/tekst.h"
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

#include <algorithm>
#include <array>
#include <functional>

using platform::paletteColor;
using platform::PictureItem;

namespace hardlopen_2_test {

// One pass: the twenty steps' climbs of the four runners (each its base plus extra(r, k),
// r = 0 for A .. 3 for D, k = 1 .. 20), then the number of steps asked.
QList<float> race(int n, const std::function<int(int, int)>& extra = {}) {
    // The draws must come in the order the exercise reads them: for each step, the climbs of A to
    // D, and the number of steps last.
    QList<float> d;
    for (int k = 1; k <= 20; ++k)
        for (int r = 0; r < 4; ++r)
            d << trekVoor(20, 0, extra ? extra(r, k) : 0);
    // The time asked is 5n seconds. The sweep accepts only 15 to 95 in steps of 5, so n lies
    // between 3 and 19.
    d << trekVoor(17, 3, n);
    return d;
}

// Palette colour of runner r's graph, A to D. Answer positions 1 to 4 (paars, rood, blauw, groen)
// follow the same runner order, so goedepositie - 1 indexes this array.
const int kleuren[4] = {13, 12, 9, 2};

// Each private slot is a QtTest case. A slot ending in _data supplies the rows for the slot of the
// same name.
class TestHardlopen2 : public QObject {
    Q_OBJECT
  private slots:
    void runnerAsked_data();
    void runnerAsked();
    void gapOf50Needed();
    void tooCloseIsRedrawn();
    void explanation_data();
    void explanation();
    void question();
    void hints_data();
    void hints();
    void frameAndGraphs();
    void sweepReadsThePlaces();
};

// niveau is the place asked (1 = first … 4 = fourth, 5 wraps to 1), and goed is the answer
// position that should result.
void TestHardlopen2::runnerAsked_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("goed");

    // With no extra climb, after n steps A, B, C, D have run:
    // n = 3: 120, 300, 90, 180; n = 10: 400, 700, 550, 600; n = 19: 1210, 880, 1240, 830.
    QTest::newRow("first after 15 s: rood") << 1 << 3 << 2;
    QTest::newRow("second after 15 s: groen") << 2 << 3 << 4;
    // After 50 s the distances sort as 700, 600, 550, 400. Groen (600) is second and lies exactly
    // 50 above blauw (550), so a gap of 50 is accepted without a redraw.
    QTest::newRow("second after 50 s: gap of exactly 50 below") << 2 << 10 << 4;
    QTest::newRow("third after 50 s: blauw") << 3 << 10 << 3;
    QTest::newRow("fourth after 50 s: paars") << 4 << 10 << 1;
    // After 95 s the distances sort as 1240 (C), 1210 (A), 880 (B), 830 (D), so B, rood, is third.
    QTest::newRow("third after 95 s: rood") << 3 << 19 << 2;
    QTest::newRow("fourth after 95 s: groen") << 4 << 19 << 4;
    QTest::newRow("niveau 5 is variant 1") << 5 << 10 << 2;
}

void TestHardlopen2::runnerAsked() {
    QFETCH(int, niveau);
    QFETCH(int, n);
    QFETCH(int, goed);
    // A single pass means the row's distances must already pass the gap rule. Otherwise the run
    // would ask for draws that were never scripted.
    ScriptedRun run(race(n), niveau);
    run.run(&L_hardlopen_2_04_18_click);
    QVERIFY(!run.random.ranOut());
    // remaining() being 0 proves every scripted draw was read, so none were skipped or reordered
    // away.
    QCOMPARE(run.random.remaining(), 0);
    // An accepted single pass costs 22 reseeds. gapOf50Needed's two passes give 1 + 2 × 21 = 43.
    QCOMPARE(run.random.reseeds(), 1 + 20 + 1); // one before every step's four climbs
    QCOMPARE(run.o.goedepositie, qint16(goed));
    // The answer list is fixed and does not depend on the draws; only goedepositie moves.
    QCOMPARE(antwoorden(run.o), (QStringList{"paars", "rood", "blauw", "groen"}));
    // The question quotes 5n seconds, for example n = 19 gives 95.
    QCOMPARE(run.o.vraagtekst[5], "Welke van de vier ligt na" + tekst::str(5 * n) + " seconden");
}

void TestHardlopen2::gapOf50Needed() {
    // After 95 s rood (880) is third, 50 ahead of groen (830). One unit more for groen in step 1
    // leaves a gap of 49: drawn again.
    ScriptedRun run(race(19, [](int r, int k) { return r == 3 && k == 1 ? 1 : 0; }) + race(19), 4);
    run.run(&L_hardlopen_2_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1 + 2 * 21);
    QCOMPARE(run.o.goedepositie, qint16(4));
}

void TestHardlopen2::tooCloseIsRedrawn() {
    // Third after 15 s: paars 120 and blauw 90 lie only 30 apart; after 50 s blauw is third.
    ScriptedRun run(race(3) + race(10), 3);
    run.run(&L_hardlopen_2_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.goedepositie, qint16(3));
    QCOMPARE(run.o.vraagtekst[5], QString("Welke van de vier ligt na 50 seconden"));
    // The picture shows the final race only.
    QCOMPARE(tekening::lijnen(run.plaatje, 13, 1).size(), std::size_t(20));
}

void TestHardlopen2::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("uitleg");
    // Shared by E2's text so that row compares the same word the exercise inserts.
    const QString een = tekst::een();
    QTest::newRow("E1") << 1 << 3
                        << QStringList{"De atleet die op de eerste plaats ligt, heeft",
                                       "op dat moment (15 s) de grootste", "afstand afgelegd.",
                                       "Zoek dus bij 15 s de hoogste grafiek.",
                                       "Het juiste antwoord is dus:  rood."};
    QTest::newRow("E2") << 2 << 10
                        << QStringList{"De atleet die op de tweede plaats ligt heeft",
                                       "de op " + een + " na grootste afstand", "afgelegd.",
                                       "Zoek dus bij 50 s de op " + een + " na hoogste",
                                       "grafiek. Het juiste antwoord is dus:  groen."};
    QTest::newRow("E3") << 3 << 19
                        << QStringList{"Eerst zoek je het gegeven tijdstip op (95 s). Dan",
                                       "ga je omhoog, tot je de eerste grafiek tegenkomt. Deze",
                                       "hoort bij de atleet die op de vierde plaats ligt.",
                                       "Als je nog iets verder omhoog gaat, kom je bij de grafiek",
                                       "van de atleet die op de derde plaats ligt."};
    QTest::newRow("E4") << 4 << 10
                        << QStringList{"Je moet op de horizontale as kijken bij 50 seconden.",
                                       "Dan ga je omhoog, tot je bij de eerste grafiek komt.",
                                       "Die hoort bij de atleet die de kleinste afstand",
                                       "afgelegd heeft. Die atleet ligt dus op",
                                       "dat moment op de vierde plaats."};
}

void TestHardlopen2::explanation() {
    QFETCH(int, niveau);
    QFETCH(int, n);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(race(n), niveau);
    run.run(&L_hardlopen_2_04_18_click);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    // The explanation script is checked to hold a single space in its first line.
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
}

void TestHardlopen2::question() {
    // With n = 10 every level quotes 50 seconds. Only the ordinal in the last line changes with
    // niveau.
    const char* plaatsen[4] = {"eerste", "tweede", "derde", "vierde"};
    for (int niveau = 1; niveau <= 4; ++niveau) {
        ScriptedRun run(race(10), niveau);
        run.run(&L_hardlopen_2_04_18_click);
        QCOMPARE(
            regels(run.o.vraagtekst),
            (QStringList{"Bij een atletiekwedstrijd komen vier", "lopers tegen elkaar uit op de 800 meter.",
                         "In de grafiek zie je hoeveel meter ze", "afgelegd hebben.",
                         "Welke van de vier ligt na 50 seconden",
                         QString("op de %1 plaats?").arg(plaatsen[niveau - 1])}));
    }
}

void TestHardlopen2::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("tips1");
    QTest::addColumn<QStringList>("tips2");
    const QStringList a1{"Kijk eerst waar het bedoelde tijdstip ligt en ga", "daar omhoog..."};
    const QStringList a2{"Zoek het bedoelde tijdstip ligt en ga daar",
                         "omhoog. De grafiek die je als eerste tegenkomt",
                         "is die van de langzaamste loper."};
    const QStringList b1{"Zoek eerst het bedoelde tijdstip op en ga", "daar omhoog..."};
    const QStringList b2{"Kijk naar het bedoelde tijdstip ligt en ga",
                         "daar omhoog. Dan kom je als eerste de grafiek tegen", "van de langzaamste loper."};
    // Odd levels get hint set A and even levels set B.
    QTest::newRow("variant 1: set A") << 1 << a1 << a2;
    QTest::newRow("variant 2: set B") << 2 << b1 << b2;
    QTest::newRow("variant 3: set A") << 3 << a1 << a2;
    QTest::newRow("variant 4: set B") << 4 << b1 << b2;
}

void TestHardlopen2::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, tips1);
    QFETCH(QStringList, tips2);
    ScriptedRun run(race(10), niveau);
    run.run(&L_hardlopen_2_04_18_click);
    QCOMPARE(regels(run.o.hulptekst1), tips1);
    QCOMPARE(regels(run.o.hulptekst2), tips2);
    // The second error text is checked to be a single space in its first line.
    QCOMPARE(run.o.fouttekst2[1], QString(" "));
}

void TestHardlopen2::frameAndGraphs() {
    // The largest climbs everywhere: paars and blauw end 1680 higher, at y = 20.
    ScriptedRun run(race(10, [](int, int) { return 19; }), 1);
    run.run(&L_hardlopen_2_04_18_click);
    const platform::Picture& pic = run.plaatje;

    // The two axes are the only colour-0 lines of width 2.
    const auto assen = tekening::lijnen(pic, 0, 2);
    QCOMPARE(assen.size(), std::size_t(2));
    // The first axis ends at (800, 200) and the second at (4800, 1700).
    QCOMPARE(assen[0].p2, QPointF(800, 200));
    QCOMPARE(assen[1].p2, QPointF(4800, 1700));
    // Colour-1 thin lines: 10, then 4, then 4, with the end points checked below.
    const auto blauw = tekening::lijnen(pic, 1, 1);
    QCOMPARE(blauw.size(), std::size_t(10 + 4 + 4));
    QCOMPARE(blauw[0].p1, QPointF(1200, 1710));
    QCOMPARE(blauw[9].p2, QPointF(4800, 210));
    QCOMPARE(blauw[10].p1, QPointF(820, 1350));
    QCOMPARE(blauw[13].p2, QPointF(4820, 300));
    QCOMPARE(blauw[17].p1, QPointF(4600, 1900));
    // Ten thin grey lines, from (1000, 1680) at the start to (4600, 180) at the end.
    const auto grijs = tekening::lijnen(pic, 7, 1);
    QCOMPARE(grijs.size(), std::size_t(10));
    QCOMPARE(grijs[0].p1, QPointF(1000, 1680));
    QCOMPARE(grijs[9].p2, QPointF(4600, 180));

    const struct {
        const char* tekst;
        QPointF plaats;
    } teksten[] = {{"0", {600, 1800}},   {"90", {4320, 1800}}, {" 0", {360, 1600}},
                   {" 800", {360, 200}}, {"m", {120, 300}},    {"> s", {4800, 1800}}};
    for (const auto& t : teksten) {
        const PictureItem* item = tekening::tekst(pic, t.tekst);
        QVERIFY2(item, t.tekst);
        QCOMPARE(item->p1, t.plaats);
        QCOMPARE(item->color, paletteColor(0));
        QCOMPARE(item->fontSize, 8.0);
    }
    // Seventeen texts in all, of which the six listed above are checked for place, colour and
    // size.
    QCOMPARE(pic.texts().size(), 10 + 5 + 2);

    // basis[r][b] is runner r's climb per step in block b of five steps; it matches the base
    // climbs race() adds extra to.
    const int basis[4][4] = {{40, 40, 90, 90}, {100, 40, 20, 20}, {30, 80, 90, 60}, {60, 60, 30, 20}};
    for (int r = 0; r < 4; ++r) {
        const auto grafiek = tekening::lijnen(pic, kleuren[r], 1);
        QCOMPARE(grafiek.size(), std::size_t(20));
        // The graph starts on the horizontal axis at y = 1700. Height grows upward, so y decreases
        // by each climb.
        double h = 1700;
        for (int i = 0; i < 20; ++i) {
            const double klim = basis[r][i / 5] + 19;
            // Each step spans 200 units of x and 5 s, which is the x = 800 + 40t used by the
            // sweep.
            QCOMPARE(grafiek[static_cast<std::size_t>(i)].p1, QPointF(800 + 200 * i, h));
            QCOMPARE(grafiek[static_cast<std::size_t>(i)].p2, QPointF(1000 + 200 * i, h - klim));
            h -= klim;
        }
        if (r == 0 || r == 2) QCOMPARE(h, 20.0);
    }
}

void TestHardlopen2::sweepReadsThePlaces() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Read every runner's height at the time asked off its graph.
        const int t = o.vraagtekst[5].section(' ', 6, 6).toInt();
        QVERIFY(t >= 15 && t <= 95 && t % 5 == 0);
        // For t = 50 this gives x = 2800, the end of step 10.
        const double x = 800 + 40 * t;
        std::array<double, 4> afstand{};
        for (int r = 0; r < 4; ++r) {
            const auto grafiek = tekening::lijnen(o.plaatje, kleuren[r], 1);
            QCOMPARE(grafiek.size(), std::size_t(20));
            for (const auto& stuk : grafiek)
                if (stuk.p2.x() == x) afstand[static_cast<std::size_t>(r)] = 1700 - stuk.p2.y();
            // No graph climbs above y = 20, the top the frameAndGraphs case reaches.
            QVERIFY(grafiek.back().p2.y() >= 20);
        }
        // The runner asked stands at the variant's place, at least 50 from the places beside it.
        const double gevraagd = afstand[static_cast<std::size_t>(o.goedepositie - 1)];
        std::array<double, 4> volgorde = afstand;
        std::sort(volgorde.begin(), volgorde.end(), std::greater<>());
        // Counts the runners strictly ahead, giving the 0-based place: place 2 means third.
        const auto plaats =
            std::count_if(afstand.begin(), afstand.end(), [&](double a) { return a > gevraagd; });
        QCOMPARE(plaats, variant - 1);
        // The runner directly ahead in the sorted order must lead by at least 50.
        if (plaats > 0) QVERIFY(volgorde[static_cast<std::size_t>(plaats - 1)] - gevraagd >= 50);
        // The runner directly behind must trail by at least 50.
        if (plaats < 3) QVERIFY(gevraagd - volgorde[static_cast<std::size_t>(plaats + 1)] >= 50);
    };
    // Runs the generator across all four variants, calling controle on each exercise.
    sweep(&L_hardlopen_2_04_18_click, 4, opties);
}

GENERATOR_TEST(TestHardlopen2)
} // namespace hardlopen_2_test

#include "hardlopen_2.moc"
