/*
 * Tests the dollar-rate graph generator M_dollars_04_18_click by feeding it scripted draws. pass
 * turns one wanted exercise (top label, span, dollars, twenty point steps, right position) into
 * the draws that produce it. Passes can be chained when the generator rejects one and draws again.
 * Each test runs a ScriptedRun and checks that the script is used up exactly. It then compares
 * texts, answers or the drawn graph. The sweep test reads the profit from the picture alone and
 * checks the answers against it.
 */
#include "exercises/common/tekst.h"
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

#include <algorithm>
#include <array>

using platform::paletteColor;
using platform::PictureItem;

namespace dollars_test {

float stap(int k) {
    return k == 0 ? 0.2f : k == 1 ? 0.7f : 0.95f;
}

// Steps of points 1 to 20 from the middle line (the variant gives their direction).
using Stappen = std::array<int, 20>;

// Two steps at point 4 and two at point 15, one step elsewhere in between: the graph spans
// the whole scale.
Stappen vol() {
    // Stappen{} starts as zeros, so fill sets the baseline of one step at every point before the
    // two peaks are raised.
    Stappen s{};
    s.fill(1);
    s[3] = 2;
    s[14] = 2;
    return s;
}

// One pass: top label, span, dollars, the twenty points, the right position.
QList<float> pass(int top, int d, int n, const Stappen& stappen, int g) {
    // Each value is encoded as trekVoor's middle of stretch, e.g. pass(26, 8, 600, ...): top
    // (26-20)/2 = 3 of 4 gives 0.875, span (8-4)/4 = 1 of 2 gives 0.75, dollars 600/100-1 = 5 of 9
    // gives 5.5/9. So top runs 20..26 in steps of 2, span is 4 or 8, dollars 100..900.
    QList<float> r{trekVoor(4, 0, (top - 20) / 2), trekVoor(2, 0, (d - 4) / 4), trekVoor(9, 0, n / 100 - 1)};
    for (int k : stappen)
        r << stap(k);
    // Right position 1..4, so g = 3 gives (3-1+0.5)/4 = 0.625.
    r << trekVoor(4, 1, g);
    return r;
}

// An answer text as the generator writes it: tekst::euro()'s text, a space, then the whole amount.
QString euro(int bedrag) {
    return tekst::euro() + " " + QString::number(bedrag);
}

// Registered with GENERATOR_TEST at the end, so main runs these slots through QTest::qExec.
class TestDollars : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void loss();
    void answers_data();
    void answers();
    void smallGainsAreRedrawn();
    void picture_data();
    void picture();
    void sweepReadsTheGraph();
};

void TestDollars::workedExample() {
    // 600 dollars, a graph from 1,18 to 1,26: 600 x 8 eurocent = 48 euros.
    ScriptedRun run(pass(26, 8, 600, vol(), 3), 1);
    run.run(&M_dollars_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 24); // one before each point

    const Oefening& o = run.o;
    QCOMPARE(
        regels(o.vraagtekst),
        (QStringList{"Een man koopt een hoeveelheid dollars", "op het moment dat de koers van de",
                     "dollar op z'n laagst was. Hij hield er", "600 dollar van over, die hij weer tegen",
                     "de hoogste koers verkocht.", "Hoeveel euro verdiende hij op die", "600 dollars?"}));
    // The right answer 48 sits at position 3, and the others step by 10 euros around it: 28, 38,
    // 48, 58.
    QCOMPARE(antwoorden(o), (QStringList{euro(28), euro(38), euro(48), euro(58)}));
    QCOMPARE(o.goedepositie, qint16(3));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het verschil tussen de hoogste waarde en de laagste",
                          "waarde van de dollar is 8 eurocent (" + euro(1) + ",26 - " + euro(1) + ",18).",
                          "Bij verkoop van die 600 dollars heeft hij dus een",
                          "winst van 600 x 8 eurocent = " + euro(48) + "."}));
    QCOMPARE(regels(o.hulptekst1),
             (QStringList{"Kijk eerst naar het verschil tussen de hoogste en de", "laagste koers..."}));
    QCOMPARE(regels(o.hulptekst2), (QStringList{"Bekijk eerst het verschil tussen de hoogste en de",
                                                "laagste koers. Dat verschil bepaalt hoeveel elke dollar",
                                                "aan winst oplevert..."}));
    // A blank first line in fouttekst2 and uitlegscript means no comments and no explanation
    // script, as the hints are set instead.
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
}

void TestDollars::loss() {
    // Up two steps first (1,20), down one step later (1,14): 700 x 6 eurocent lost.
    Stappen s{};
    // Only two points leave the middle line. Point 3 goes two steps and point 13 one step; with
    // niveau 2 the first half goes up, so they reach 1,20 and 1,14 from the middle 1,16.
    s.fill(0);
    s[2] = 2;
    s[12] = 1;
    ScriptedRun run(pass(20, 8, 700, s, 1), 2);
    run.run(&M_dollars_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[3], QString("dollar op z'n hoogst was. Hij hield er"));
    QCOMPARE(o.vraagtekst[5], QString("de laagste koers verkocht."));
    QCOMPARE(o.vraagtekst[6], QString("Hoeveel euro verloor hij op die"));
    QCOMPARE(o.vraagtekst[7], QString("700 dollars?"));
    // With g = 1 the right 42 euros comes first and the others follow 10 euros apart.
    QCOMPARE(antwoorden(o), (QStringList{euro(42), euro(52), euro(62), euro(72)}));
    QCOMPARE(o.uitlegtekst[2],
             "waarde van de dollar is 6 eurocent (" + euro(1) + ",20 - " + euro(1) + ",14).");
    QCOMPARE(o.uitlegtekst[3], QString("Bij verkoop van die 700 dollars heeft hij dus een"));
    QCOMPARE(o.uitlegtekst[4], "verlies van 700 x 6 eurocent = " + euro(42) + ".");
    QCOMPARE(regels(o.hulptekst1),
             (QStringList{"Bekijk eerst hoeveel de hoogste en de laagste", "koers schelen."}));
    QCOMPARE(regels(o.hulptekst2), (QStringList{"Kijk eerst naar het verschil tussen de hoogste en de",
                                                "laagste koers. Dat verschil bepaalt hoeveel elke dollar",
                                                "aan verlies oplevert..."}));
}

void TestDollars::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("g");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("largest gain on A")
        << 1 << 900 << 1 << QStringList{euro(72), euro(82), euro(92), euro(102)};
    QTest::newRow("on D") << 2 << 900 << 4 << QStringList{euro(42), euro(52), euro(62), euro(72)};
    // Niveau 3 is read as variant 1: a gain, so the man sells at the highest rate. 600 x 8 = 48 at
    // position 2.
    QTest::newRow("niveau 3 is variant 1")
        << 3 << 600 << 2 << QStringList{euro(38), euro(48), euro(58), euro(68)};
}

void TestDollars::answers() {
    QFETCH(int, niveau);
    QFETCH(int, n);
    QFETCH(int, g);
    QFETCH(QStringList, verwacht);
    // Top 24 and span 8 with vol() make every row an 8-cent swing, so the right answer is n/100 x
    // 8: 900 gives 72.
    ScriptedRun run(pass(24, 8, n, vol(), g), niveau);
    run.run(&M_dollars_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(g));
    // Only variant 2 is a loss, so only it sells at the lowest rate.
    QCOMPARE(run.o.vraagtekst[5],
             niveau == 2 ? QString("de laagste koers verkocht.") : QString("de hoogste koers verkocht."));
}

void TestDollars::smallGainsAreRedrawn() {
    // A span of 4 cents never gains more than 36; 500 x 8 cents is 40, still too little.
    Stappen s{};
    s.fill(0);
    s[5] = 2;
    s[10] = 1;
    s[11] = 1;
    // Three passes: 900 dollars over a 4-cent span gains at most 36, and 500 x 8 = 40 is not more
    // than 40. Both are redrawn before the third pass is kept.
    ScriptedRun run(pass(26, 4, 900, vol(), 1) + pass(26, 8, 500, vol(), 2) + pass(22, 8, 700, s, 4), 1);
    run.run(&M_dollars_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Every pass costs 24 reseeds, the rejected ones as well.
    QCOMPARE(run.random.reseeds(), 3 * 24);
    // Down to 1,14 at point 6, up to 1,20 at points 11 and 12: 700 x 6 eurocent.
    QCOMPARE(antwoorden(run.o), (QStringList{euro(12), euro(22), euro(32), euro(42)}));
    QCOMPARE(run.o.uitlegtekst[2],
             "waarde van de dollar is 6 eurocent (" + euro(1) + ",20 - " + euro(1) + ",14).");
}

void TestDollars::picture_data() {
    QTest::addColumn<int>("niveau");
    QTest::newRow("gain: down first") << 1;
    QTest::newRow("loss: up first") << 2;
}

void TestDollars::picture() {
    QFETCH(int, niveau);
    const Stappen s = vol();
    // 800 dollars over 8 cents makes 64 euros. At position 2 this is checked at the end through
    // antwoord2.
    ScriptedRun run(pass(24, 8, 800, s, 2), niveau);
    run.run(&M_dollars_04_18_click);
    const platform::Picture& pic = run.plaatje;

    const auto assen = tekening::lijnen(pic, 1, 2);
    QCOMPARE(assen.size(), std::size_t(2));
    const auto raster = tekening::lijnen(pic, 0, 1);
    // The seven dotted grid lines are told apart from the two axes only by their colour and width
    // arguments to tekening::lijnen.
    QCOMPARE(raster.size(), std::size_t(7));
    for (const auto& lijn : raster)
        QCOMPARE(lijn.drawStyle, int(platform::Dot));

    const PictureItem* boven = tekening::tekst(pic, euro(1) + ",24");
    const PictureItem* onder = tekening::tekst(pic, euro(1) + ",16");
    QVERIFY(boven && onder);
    QCOMPARE(boven->p1, QPointF(100, 300));
    QCOMPARE(onder->p1, QPointF(100, 1100));
    QCOMPARE(onder->color, paletteColor(12));
    QCOMPARE(onder->fontSize, 9.0);
    const PictureItem* titel = tekening::tekst(pic, "KOERS VAN DE DOLLAR");
    QVERIFY(titel);
    QCOMPARE(titel->p1, QPointF(1350, 1700));
    QCOMPARE(titel->fontSize, 10.0);
    QCOMPARE(titel->color, paletteColor(1));

    const auto lijn = tekening::lijnen(pic, 12, 2);
    QCOMPARE(lijn.size(), std::size_t(20));
    // Twips grow downward, so +1 in the first half means the rate first falls for a gain (niveau
    // 1) and rises for a loss.
    const int eerst = niveau == 1 ? 1 : -1;
    int vorige = 800;
    for (int i = 0; i < 20; ++i) {
        // Heights are not summed: each point stands its own number of steps (200 twips each) from
        // the middle line y = 800. The second half mirrors the first, so point 4 lies at 1200 and
        // point 15 at 400 for niveau 1.
        const int hoogte = 800 + (i < 10 ? eerst : -eerst) * 200 * s[static_cast<std::size_t>(i)];
        // Each segment starts where the previous one ended, the first at the middle line, and
        // moves 200 twips to the right.
        QCOMPARE(lijn[static_cast<std::size_t>(i)].p1, QPointF(700 + 200 * i, vorige));
        QCOMPARE(lijn[static_cast<std::size_t>(i)].p2, QPointF(900 + 200 * i, hoogte));
        vorige = hoogte;
    }
    QCOMPARE(run.o.antwoord2, euro(64));
}

void TestDollars::sweepReadsTheGraph() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const platform::Picture& pic = o.plaatje;
        const auto lijn = tekening::lijnen(pic, 12, 2);
        QCOMPARE(lijn.size(), std::size_t(20));
        // The graph starts on the middle line, so y = 800 counts when finding the extremes.
        std::vector<int> y{800};
        for (const auto& stuk : lijn)
            y.push_back(static_cast<int>(stuk.p2.y()));
        // minmax_element gives iterators. hoog is the highest rate (smallest y) and laag the
        // lowest; the comparison below compares their places in the run, not their values.
        const auto [hoog, laag] = std::minmax_element(y.begin(), y.end());
        // The man buys first and sells later.
        QVERIFY(variant == 1 ? laag < hoog : hoog < laag);
        int top = 0, bodem = 0;
        for (const auto& item : pic.items()) {
            if (item.kind != PictureItem::Kind::Text || item.fontSize != 9.0) continue;
            // Only the scale labels are expected at font size 9. Their last two characters are the
            // cents, e.g. "…1,24" gives 24, and the label at y = 300 is the top one.
            const int centen = item.text.right(2).toInt();
            (item.p1.y() == 300 ? top : bodem) = centen;
        }
        QCOMPARE(top - bodem, 8);
        QVERIFY(top >= 20 && top <= 26);
        // 800 twips is the full span between the labels. A graph from y 400 to 1200 over an 8-cent
        // span gives 8 x 800 / 800 = 8 cents a dollar.
        const int c = (top - bodem) * (*laag - *hoog) / 800;
        // The seventh question line starts with the amount, as in "600 dollars?".
        const int n = o.vraagtekst[7].section(' ', 0, 0).toInt();
        // 600 dollars at 8 cents is 6 x 8 = 48 euros. Amounts are whole hundreds, so the division
        // is exact.
        const int winst = n / 100 * c;
        // Gains of 40 or less are redrawn by the generator (see smallGainsAreRedrawn), and 900 x 8
        // cents = 72 is the largest possible.
        QVERIFY(winst > 40 && winst <= 72);
        QCOMPARE(o.antwoord(o.goedepositie), euro(winst));
        // The four answers rise by 10 euros, with the right one at goedepositie: 48 at 3 means 28,
        // 38, 48, 58.
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(o.antwoord(j), euro(winst + 10 * (j - o.goedepositie)));
    };
    // Only variants 1 and 2 are swept; niveau 3 is shown above to fall back to variant 1.
    sweep(&M_dollars_04_18_click, 2, opties);
}

GENERATOR_TEST(TestDollars)
} // namespace dollars_test

#include "dollars.moc"
