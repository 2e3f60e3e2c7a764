/*
 * Checks the division-of-mixed-fractions generator Z_delen_03_14_click by feeding it scripted
 * draws and comparing what it produces: question and explanation texts, the explanation script and
 * the picture's items. pass turns two mixed numbers into the six draws of one attempt. voorbeeld
 * adds three more draws: the whole parts of two wrong results and the right result's place, so
 * most tests run the worked example 4 1/4 : 1 1/2. Rejected attempts are tested by putting a pass
 * the generator must throw away in front of the worked example. sweepAllVariants checks the
 * arithmetic rules on the exercises that sweep hands to its check.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"
#include "inkt.h"
#include "leesbaarheid.h"

#include "exercises/common/tekst.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace delen_test {

// One pass: w1, a1, k1, w2, a2, k2 for the fractions a1/b1 and a2/b2 as drawn.
QList<float> pass(int w1, int a1, int b1, int w2, int a2, int b2) {
    // The third draw of each fraction is b - a - 1, so the denominator comes out as a + 1 + draw:
    // for 1/4 that draw is 2, for 1/2 it is 0.
    return {trekVoor(9, 1, w1), trekVoor(9, 1, a1), trekVoor(11, 0, b1 - a1 - 1),
            trekVoor(9, 1, w2), trekVoor(9, 1, a2), trekVoor(11, 0, b2 - a2 - 1)};
}

// As candidates_data shows, s sets the whole part of the second candidate and s2 that of the
// fourth: with min, 3 5/6 becomes 1 5/6.
const float plus = 0.25f, min = 0.75f; // the whole part of a wrong result one up or one down

// 4 1/4 : 1 1/2 = 17/4 x 2/3 = 17/6 = 2 5/6, with the signs and the right place.
QList<float> voorbeeld(float s, float s2, int goedepositie) {
    // s and s2 come after the two fractions, and the last draw picks the right result's place, 1
    // to 4.
    return pass(4, 1, 4, 1, 1, 2) + QList<float>{s, s2, trekVoor(4, 1, goedepositie)};
}

// One drawn result as its three texts, compared as strings exactly as the picture shows them.
struct Kandidaat {
    QString heel, teller, noemer;
};

// The four results as drawn, by place.
QList<Kandidaat> uitkomsten(const platform::Picture& pic) {
    QList<Kandidaat> k;
    // The question's operation holds the first eight texts, because its two bars are lines and not
    // texts. The results therefore start at text 8 and come in threes: whole part, numerator,
    // denominator.
    const QStringList t = pic.texts().mid(8);
    // The bound i + 2 < size drops a trailing incomplete triple instead of reading past the end.
    for (int i = 0; i + 2 < t.size(); i += 3)
        k.append({t[i], t[i + 1], t[i + 2]});
    return k;
}

// Qt Test slots, where each _data slot feeds rows to the slot of the same name.
class TestDelen : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void candidates_data();
    void candidates();
    void placesByColour_data();
    void placesByColour();
    void threeDigitDenominator();
    void barsStandOverTheirNumbers_data();
    void barsStandOverTheirNumbers();
    void redraws_data();
    void redraws();
    void operation();
    void hints_data();
    void hints();
    void niveauWraps();
    void linesKeepClearOfTexts_data();
    void linesKeepClearOfTexts();
    void sweepAllVariants();
};

void TestDelen::workedExample() {
    // One accepted pass gives two reseeds, one fewer than redraws sees with a rejected pass in
    // front.
    ScriptedRun run(voorbeeld(plus, min, 1), 1);
    run.run(&Z_delen_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(1));
    // The answers name the places' colours in order: yellow, blue, red, green.
    QCOMPARE(antwoorden(o), (QStringList{"geel", "blauw", "rood", "groen"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Kijk hiernaast...", "Twee breuken worden gedeeld.",
                          "Slechts " + tekst::een() + " van de", "gegeven uitkomsten is goed.",
                          "Welke is dat?", "Kies de juiste kleur."}));
    // The numerator and denominator lines hold five columns, 17/4 : 3/2 = 17/4 x 2/3 = 17/6. The
    // two DOORSTREPEN strokes turn the third column's 4 into 2 and the fourth column's 2 into 1.
    QCOMPARE(regels(o.uitlegscript),
             (QStringList{"LINE_3000_0_2380_2130_1_BF_1", "BREUK1_4531_1400_2_5_6",
                          "TELLERSNOEMERS_578_1250_17_1438_1250_3_2269_1250_17_3112_1250_2_3861_1250_17",
                          "TELLERSNOEMERS_638_1650_4_1438_1650_2_2329_1650_4_3112_1650_3_3921_1650_6",
                          "PRINT_520_1350_15_15_---  :   ---  =   ---  x  ---  =  ---   =",
                          "DOORSTREPEN_2269_1750_2329_1850_2", "DOORSTREPEN_3052_1350_3112_1050_1"}));
    // The same PRINT line spelled out with its run lengths, which pins the exact spacing.
    // uitlegscript is indexed one ahead of the regels list, so [5] is its fifth entry.
    QCOMPARE(o.uitlegscript[5], "PRINT_520_1350_15_15_---" + QString(2, ' ') + ":" + QString(3, ' ') + "---" +
                                    QString(2, ' ') + "=" + QString(3, ' ') + "---" + QString(2, ' ') + "x" +
                                    QString(2, ' ') + "---" + QString(2, ' ') + "=" + QString(2, ' ') +
                                    "---" + QString(3, ' ') + "=");
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Maak er eerst twee echte streepbreuken van. Keer de tweede",
                          "breuk om, zodat de deling een vermenigvuldiging wordt.",
                          "Kijk of je al kunt vereenvoudigen (rode streepjes).",
                          "Vermenigvuldig dan de tellers met elkaar, en doe dat ook met",
                          "de noemers. Haal er ten slotte de helen uit."}));
    // No second error text and no time limit for this exercise.
    QCOMPARE(regels(o.fouttekst2), QStringList());
    QCOMPARE(o.tijdslimiet, qint16(0));
}

void TestDelen::candidates_data() {
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("s2");
    QTest::addColumn<QStringList>("verwacht"); // c1 to c4 at places 1 to 4 (goedepositie 1)

    // Around the right 2 5/6, up gives whole part 3 and down gives 1. c3 keeps 2 but takes
    // denominator 7, and c4 steps the whole part, the numerator to 6 and the denominator to 7.
    QTest::newRow("up, up") << plus << plus << QStringList{"2 5/6", "3 5/6", "2 5/7", "3 6/7"};
    QTest::newRow("down, up") << min << plus << QStringList{"2 5/6", "1 5/6", "2 5/7", "3 6/7"};
    QTest::newRow("up, down") << plus << min << QStringList{"2 5/6", "3 5/6", "2 5/7", "1 6/7"};
}

void TestDelen::candidates() {
    QFETCH(float, s);
    QFETCH(float, s2);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(voorbeeld(s, s2, 1), 2);
    run.run(&Z_delen_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    QStringList gezien;
    for (const Kandidaat& k : uitkomsten(run.plaatje))
        gezien << k.heel + " " + k.teller + "/" + k.noemer;
    QCOMPARE(gezien, verwacht);
}

void TestDelen::placesByColour_data() {
    QTest::addColumn<int>("goedepositie");
    QTest::addColumn<QList<int>>("kandidaat"); // which candidate stands at place 1 to 4
    // Place p holds candidate ((p - 1) XOR (goedepositie - 1)) + 1. The right result c1 lands at
    // place goedepositie and the others swap in pairs: for goedepositie 3, place 1 gets (0 XOR 2)
    // + 1 = 3.
    QTest::newRow("1") << 1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("2") << 2 << QList<int>{2, 1, 4, 3};
    QTest::newRow("3") << 3 << QList<int>{3, 4, 1, 2};
    QTest::newRow("4") << 4 << QList<int>{4, 3, 2, 1};
}

void TestDelen::placesByColour() {
    QFETCH(int, goedepositie);
    QFETCH(QList<int>, kandidaat);
    ScriptedRun run(voorbeeld(plus, plus, goedepositie), 1);
    run.run(&Z_delen_03_14_click);
    QCOMPARE(run.o.goedepositie, qint16(goedepositie));
    QCOMPARE(antwoorden(run.o), (QStringList{"geel", "blauw", "rood", "groen"}));

    const QStringList c{"2 5/6", "3 5/6", "2 5/7", "3 6/7"};
    const struct {
        int kleur, x, y;
    } plaatsen[4] = {{14, 4500, 200}, {11, 4000, 700}, {12, 3500, 1200}, {10, 3000, 1700}};
    const auto& items = run.plaatje.items();
    // Ten items for the operation, then four per place: whole part, numerator, bar, denominator.
    QCOMPARE(items.size(), std::size_t(10 + 16));
    for (int k = 0; k < 4; ++k) {
        const PictureItem* item = &items[10 + 4 * k];
        const QColor kleur = paletteColor(plaatsen[k].kleur);
        const QString verwacht = c[kandidaat[k] - 1];
        const QString heel = verwacht.section(' ', 0, 0),
                      teller = verwacht.section(' ', 1).section('/', 0, 0), noemer = verwacht.section('/', 1);
        const double x = plaatsen[k].x, y = plaatsen[k].y;
        QCOMPARE(item[0].text, heel);
        QCOMPARE(item[0].p1, QPointF(x, y));
        QCOMPARE(item[0].fontSize, 12.0);
        // The fraction at its place, or a few twips right of it to stand a blank clear of the
        // whole part.
        const double d = item[2].p1.x() - (x + 200);
        QVERIFY2(d >= 0 && d < pixel, qPrintable(verwacht));
        QCOMPARE(item[1].text, teller);
        // The numerator stands 60 twips right of the bar's start and 150 above the place, and the
        // denominator mirrors it 150 below. The bar is 250 wide at y + 100.
        QCOMPARE(item[1].p1, QPointF(x + 260 + d, y - 150));
        QCOMPARE(item[1].fontSize, 8.25);
        QCOMPARE(item[2].kind, PictureItem::Kind::Line);
        QCOMPARE(item[2].p1, QPointF(x + 200 + d, y + 100));
        QCOMPARE(item[2].p2, QPointF(x + 450 + d, y + 100));
        QCOMPARE(item[3].text, noemer);
        QCOMPARE(item[3].p1, QPointF(x + 260 + d, y + 150));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(item[i].color, kleur);
    }
}

void TestDelen::threeDigitDenominator() {
    // 8 4/11 : 3 3/5 = 92/11 x 5/18 = 46/11 x 5/9 = 230/99 = 2 32/99: wrong results over 100.
    ScriptedRun run(pass(8, 4, 11, 3, 3, 5) + QList<float>{plus, plus, trekVoor(4, 1, 4)}, 1);
    run.run(&Z_delen_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    // BREUK1 carries 2 32/99, and the two strokes cancel 92 to 46 and 18 to 9.
    QCOMPARE(run.o.uitlegscript[2], QString("BREUK1_4531_1400_2_32_99"));
    QCOMPARE(run.o.uitlegscript[6], QString("DOORSTREPEN_2269_1350_2269_1050_46"));
    QCOMPARE(run.o.uitlegscript[7], QString("DOORSTREPEN_3052_1750_3052_1850_9"));
    // goedepositie 4: c4 = 3 33/100 at place 1 (yellow, 4500, 200), c1 at place 4 (3000, 1700).
    const auto& items = run.plaatje.items();
    QCOMPARE(items[10].text, QString("3"));
    QCOMPARE(items[11].text, QString("33"));
    QCOMPARE(items[13].text, QString("100"));
    // A denominator of three digits stands 60 twips left of one of two, under its numerator.
    QCOMPARE(items[13].p1, items[11].p1 + QPointF(-60, 300));
    // Place 4's items start at 10 + 4 x 3 = 22.
    QCOMPARE(items[22].text, QString("2"));
    // The explanation paints over everything from x 3000 on: the whole part keeps its place.
    QCOMPARE(items[22].p1, QPointF(3000, 1700));
    QCOMPARE(items[25].text, QString("99"));
    QCOMPARE(items[25].p1, items[23].p1 + QPointF(0, 300)); // two digits under two
}

void TestDelen::barsStandOverTheirNumbers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::newRow("worked example") << voorbeeld(plus, min, 1);
    QTest::newRow("three-digit numerator")
        << pass(8, 4, 11, 3, 3, 5) + QList<float>{plus, plus, trekVoor(4, 1, 4)};
}

void TestDelen::barsStandOverTheirNumbers() {
    // The row of bars printed in Liberation Sans is wider than the columns' places allowed: the columns
    // follow the bars, so no bar stands beside its numbers, and the quotient follows the last "="
    // instead of being crossed by it.
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, 1);
    run.run(&Z_delen_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    controleerStreepjes(regels(run.o.uitlegscript), run.plaatje.width());
}

void TestDelen::redraws_data() {
    QTest::addColumn<QList<float>>("eerste");
    // Each row is a pass the generator must reject before the worked example. 2 1/2 : 1 1/4
    // cancels both cross pairs, and 3/2 x 3/4 cancels neither. 59/6 x 12/13 = 9 1/13 has a whole
    // part above 8, 3/2 x 4/5 = 1 1/5 has whole part 1, and 23/8 x 18/25 = 207/100 has a
    // denominator above 99.
    QTest::newRow("both pairs cancel: 5/2 x 4/5") << pass(2, 1, 2, 1, 1, 4);
    QTest::newRow("neither cancels: 3/2 x 3/4") << pass(1, 1, 2, 1, 1, 3);
    QTest::newRow("whole part 9") << pass(9, 5, 6, 1, 1, 12);
    QTest::newRow("whole part 1") << pass(1, 1, 2, 1, 1, 4);
    QTest::newRow("denominator 100") << pass(2, 7, 8, 1, 7, 18);
}

void TestDelen::redraws() {
    QFETCH(QList<float>, eerste);
    ScriptedRun run(eerste + voorbeeld(plus, plus, 2), 1);
    run.run(&Z_delen_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The rejected pass costs one extra reseed, and the run still ends on the worked example's 2
    // 5/6.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.o.uitlegscript[2], QString("BREUK1_4531_1400_2_5_6"));
}

void TestDelen::operation() {
    // A drawn 6/8 stands as 3/4; two-digit parts move 100 twips left.
    ScriptedRun run(pass(5, 6, 8, 1, 9, 10) + QList<float>{plus, plus, trekVoor(4, 1, 1)}, 1);
    run.run(&Z_delen_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    // The empty entries are the two fraction bars. The leading blank is part of each number's
    // text, and the operation ends in "= ....".
    const QStringList teksten{" 5", " 3", "", " 4", ":", " 1", " 9", "", " 10", "= ...."};
    const QList<QPointF> plaatsen{{107, 300},  {550, 150},  {550, 530},  {550, 550},  {1200, 300},
                                  {1659, 300}, {2100, 150}, {2100, 530}, {2000, 550}, {2800, 300}};
    // Sizes at the bar entries go unused, since only text entries compare fontSize.
    const double groottes[] = {20, 15, 0, 15, 20, 20, 15, 0, 15, 20};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(items[i].color, paletteColor(14));
        QCOMPARE(items[i].p1, plaatsen[i]);
        if (teksten[i].isEmpty()) {
            QCOMPARE(items[i].kind, PictureItem::Kind::Line);
            QCOMPARE(items[i].p2, plaatsen[i] + QPointF(350, 0));
            QCOMPARE(items[i].drawWidth, 2);
        } else {
            QCOMPARE(items[i].text, teksten[i]);
            QCOMPARE(items[i].fontSize, groottes[i]);
        }
    }
}

void TestDelen::hints_data() {
    QTest::addColumn<int>("niveau");
    // Level 1 and level 2 word the hints differently; hulptekst1 is the shortened first line
    // ending in "...".
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1 << QStringList{"Eerste stap: je maakt er echte streepbreuken van..."}
                       << QStringList{"Eerste stap: je maakt er echte streepbreuken van.",
                                      "Tweede stap: je keert de tweede breuk om, zodat het",
                                      "een vermenigvuldiging wordt."};
    QTest::newRow("2") << 2 << QStringList{"Eerste stap: maak er echte streepbreuken van..."}
                       << QStringList{"Eerste stap: maak er echte streepbreuken van.",
                                      "Tweede stap: keer de tweede breuk om, zodat het een",
                                      "vermenigvuldiging wordt."};
}

void TestDelen::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(voorbeeld(plus, plus, 1), niveau);
    run.run(&Z_delen_03_14_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestDelen::niveauWraps() {
    // Niveau 3 falls back to 1. The exercise reports niveau 1 and gives level 1's hint, whose
    // third line is hulptekst2[3] with the one-ahead indexing.
    ScriptedRun run(voorbeeld(plus, plus, 1), 3);
    run.run(&Z_delen_03_14_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.hulptekst2[3], QString("een vermenigvuldiging wordt."));
}

void TestDelen::linesKeepClearOfTexts_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("seed"); // drawn as `oefening --seed` draws, in place of the draws
    QTest::newRow("worked example") << voorbeeld(plus, min, 1) << 1 << 0;
    // 5 9/19 : 1 1/3 = 104/19 x 3/4: the 104 is struck against the 4.
    QTest::newRow("struck three-digit numerator: 104/19")
        << pass(5, 9, 19, 1, 1, 3) + QList<float>{plus, plus, trekVoor(4, 1, 1)} << 1 << 0;
    QTest::newRow("results over 100")
        << pass(8, 4, 11, 3, 3, 5) + QList<float>{plus, plus, trekVoor(4, 1, 4)} << 1 << 0;
    QTest::newRow("seed 7001: struck 124") << QList<float>{} << 1 << 7001;
}

void TestDelen::linesKeepClearOfTexts() {
    // A struck number of three digits stands 60 twips further left for its third digit: its
    // stroke starts there too and crosses every digit.
    QFETCH(QList<float>, draws);
    QFETCH(int, niveau);
    QFETCH(int, seed);
    // A nonzero seed runs the generator from that seed and ignores the draws.
    if (seed != 0) {
        SeededRun run(static_cast<std::uint64_t>(seed), niveau);
        run.run(&Z_delen_03_14_click);
        const QString fout = leesbaarheid::onleesbaarVraagOfUitleg(run.o);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        return;
    }
    // Otherwise the scripted draws go through the same readability check.
    const QString fout = onleesbaarMetTrekkingen(&Z_delen_03_14_click, draws, niveau);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
}

void TestDelen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const QStringList t = o.uitlegscript[3].split('_'), n = o.uitlegscript[4].split('_');
        const int P1 = t[3].toInt(), P2 = t[6].toInt(), b1 = n[3].toInt(), b2 = n[6].toInt();
        const int N = t[15].toInt(), M = n[15].toInt();
        // Both improper fractions are in lowest terms.
        QVERIFY(std::gcd(P1, b1) == 1 && std::gcd(P2, b2) == 1);
        // Exactly one cross pair cancels, either P1 with P2 or b1 with b2. In the example only
        // gcd(4, 2) = 2 is above 1.
        QVERIFY((std::gcd(P1, P2) > 1) != (std::gcd(b1, b2) > 1));
        // N/M equals (P1/b1)/(P2/b2), checked cross-multiplied in 64 bits: 17 x 4 x 3 = 204 = 6 x
        // 17 x 2.
        QCOMPARE(qint64(N) * b1 * P2, qint64(M) * P1 * b2);
        QCOMPARE(std::gcd(N, M), 1);
        const QStringList u = o.uitlegscript[2].split('_');
        const int W = u[3].toInt(), R = u[4].toInt();
        // The answer W R/M has a whole part of 2 to 8, a denominator of 2 to 99, a nonzero
        // remainder and W x M + R = N, as 2 x 6 + 5 = 17 shows.
        QVERIFY(W >= 2 && W <= 8 && M >= 2 && M <= 99 && R >= 1 && W * M + R == N);
        QCOMPARE(u[5].toInt(), M);
        // The right result stands at goedepositie, in that place's colour.
        const int k = o.goedepositie;
        const QStringList teksten = o.plaatje.texts();
        // Text 8 + 3(k - 1) is the whole part at place k, followed by its numerator and
        // denominator.
        QCOMPARE(teksten[8 + 3 * (k - 1)], QString::number(W));
        QCOMPARE(teksten[9 + 3 * (k - 1)], QString::number(R));
        QCOMPARE(teksten[10 + 3 * (k - 1)], QString::number(M));
        controleerStreepjes(regels(o.uitlegscript), o.plaatje.width());
        const QString fout = leesbaarheid::onleesbaarVraagOfUitleg(o);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    };
    // The int passed to controle goes unused by this check.
    sweep(&Z_delen_03_14_click, 2, opties);
}

GENERATOR_TEST(TestDelen)
} // namespace delen_test

#include "delen.moc"
