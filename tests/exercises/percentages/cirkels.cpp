/*
 * Tests for the exercise whose click handler draws two circles, each cut into niveau + 3 equal
 * parts with a different number of them red, and asks for the ratio of the red areas. Each test
 * scripts the random draws for ScriptedRun: two red counts made with rood, then two multiplier
 * draws such as twee or drie. It runs L_cirkels_02_16_click and reads the resulting Oefening and
 * picture. In every row the four answers follow one pattern: the right ratio a : b (reduced only
 * when one count divides the other), its swap, the right ratio times the first multiplier and the
 * swap times the second.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace cirkels_test {

// The draw that gives a red count of 1 .. n - 1.
float rood(int aantal, int n) {
    // Counts step by 1/(n - 1) from 0, and the 0.01 lifts the value just past the lower edge of
    // its step; e.g. rood(2, 8) = 1/7 + 0.01 ≈ 0.153 and rood(7, 8) = 6/7 + 0.01 ≈ 0.867.
    return (aantal - 1) / float(n - 1) + 0.01f;
}
const float twee = 0.2f, drie = 0.7f; // multipliers 2 and 3

// Each slot ending in _data supplies QTest rows to the slot of the same name without it; the other
// slots run one fixed script each.
class TestCirkels : public QObject {
    Q_OBJECT
  private slots:
    void ratios_data();
    void ratios();
    void explanation_data();
    void explanation();
    void equalCountsAreRedrawn();
    void everyPairGivesFourDifferentAnswers();
    void circlesAndSectors();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

// Rows give the variant, both red counts, the two multiplier draws and the four answers in answer
// order, covering each reduction case.
void TestCirkels::ratios_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QList<float>>("m");
    QTest::addColumn<QStringList>("verwacht");

    // 2 : 1 times 2 gives 4 : 2, and the swap 1 : 2 times 3 gives 3 : 6.
    QTest::newRow("2 and 1 of 4: b is 1, no reduction")
        << 1 << 2 << 1 << QList<float>{twee, drie} << QStringList{"2 : 1", "1 : 2", "4 : 2", "3 : 6"};
    // Swapping the multiplier draws swaps which answer is tripled: 6 : 3 and 2 : 4.
    QTest::newRow("2 and 1 of 4, multipliers 3 and 2")
        << 1 << 2 << 1 << QList<float>{drie, twee} << QStringList{"2 : 1", "1 : 2", "6 : 3", "2 : 4"};
    // 2 divides 6, so the right answer is reduced to 1 : 3 and both multiples are built from the
    // reduced pair.
    QTest::newRow("2 and 6 of 8: a divides b")
        << 5 << 2 << 6 << QList<float>{twee, twee} << QStringList{"1 : 3", "3 : 1", "2 : 6", "6 : 2"};
    QTest::newRow("6 and 2 of 7: b divides a")
        << 4 << 6 << 2 << QList<float>{twee, drie} << QStringList{"3 : 1", "1 : 3", "6 : 2", "3 : 9"};
    QTest::newRow("6 and 3 of 7") << 4 << 6 << 3 << QList<float>{drie, drie}
                                  << QStringList{"2 : 1", "1 : 2", "6 : 3", "3 : 6"};
    // Neither 4 nor 6 divides the other, so the right answer keeps 4 : 6 even though both share a
    // factor 2; the multiples become 8 : 12 and 18 : 12.
    QTest::newRow("4 and 6 of 10: neither divides")
        << 7 << 4 << 6 << QList<float>{twee, drie} << QStringList{"4 : 6", "6 : 4", "8 : 12", "18 : 12"};
    // With a = 1 nothing needs reducing; the answer stays 1 : 3.
    QTest::newRow("1 and 3 of 6: a is 1")
        << 3 << 1 << 3 << QList<float>{twee, twee} << QStringList{"1 : 3", "3 : 1", "2 : 6", "6 : 2"};
    QTest::newRow("9 and 3 of 10") << 7 << 9 << 3 << QList<float>{0.5f, 0.49f}
                                   << QStringList{"3 : 1", "1 : 3", "9 : 3", "2 : 6"};
}

void TestCirkels::ratios() {
    QFETCH(int, niveau);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QList<float>, m);
    QFETCH(QStringList, verwacht);

    // Each circle has niveau + 3 parts: variant 1 has 4 and variant 7 has 10.
    const int n = niveau + 3;
    ScriptedRun run(QList<float>{rood(a, n), rood(b, n)} + m, niveau);
    run.run(&L_cirkels_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // With two different counts the run uses exactly the scripted draws and two reseeds;
    // equalCountsAreRedrawn shows how the reseed count grows when a pair is rejected.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

// The explanation writes each red share as a reduced fraction, then multiplies by the part count:
// 2/8 becomes 1/4, and 1/4 : 3/4 times 8 gives 1 : 3. The two script entries name the right circle
// (x 3900, count b) first and the left circle (x 1500, count a) second, each ending in count and
// part count.
void TestCirkels::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("script");

    QTest::newRow("2 and 6 of 8") << 5 << 2 << 6
                                  << QStringList{"De linker cirkel is voor het 1/4 deel rood gekleurd,",
                                                 "De rechter cirkel voor het 3/4 deel.",
                                                 "De verhouding 1/4 : 3/4 kun je omrekenen naar een",
                                                 "verhouding van hele getallen door met 8 te",
                                                 "vermenigvuldigen. Dan krijg je 1 : 3."}
                                  << QStringList{"PARTJES_3900_1000_6_8", "PARTJES_1500_1000_2_8"};
    // 4/10 and 6/10 reduce to 2/5 and 3/5, but multiplying by 10 gives the unreduced 4 : 6,
    // matching the right answer for this pair.
    QTest::newRow("4 and 6 of 10") << 7 << 4 << 6
                                   << QStringList{"De linker cirkel is voor het 2/5 deel rood gekleurd,",
                                                  "De rechter cirkel voor het 3/5 deel.",
                                                  "De verhouding 2/5 : 3/5 kun je omrekenen naar een",
                                                  "verhouding van hele getallen door met 10 te",
                                                  "vermenigvuldigen. Dan krijg je 4 : 6."}
                                   << QStringList{"PARTJES_3900_1000_6_10", "PARTJES_1500_1000_4_10"};
    QTest::newRow("3 and 1 of 4") << 1 << 3 << 1
                                  << QStringList{"De linker cirkel is voor het 3/4 deel rood gekleurd,",
                                                 "De rechter cirkel voor het 1/4 deel.",
                                                 "De verhouding 3/4 : 1/4 kun je omrekenen naar een",
                                                 "verhouding van hele getallen door met 4 te",
                                                 "vermenigvuldigen. Dan krijg je 3 : 1."}
                                  << QStringList{"PARTJES_3900_1000_1_4", "PARTJES_1500_1000_3_4"};
}

void TestCirkels::explanation() {
    QFETCH(int, niveau);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, script);

    const int n = niveau + 3;
    // The multipliers only shape answers 3 and 4, which this test does not read, so twee twice
    // just completes the four draws.
    ScriptedRun run({rood(a, n), rood(b, n), twee, twee}, niveau);
    run.run(&L_cirkels_02_16_click);
    const Oefening& o = run.o;
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(o.uitlegtekst[i], i <= uitleg.size() ? uitleg[i - 1] : QString(" "));
    QCOMPARE(o.uitlegscript[1], script[0]);
    QCOMPARE(o.uitlegscript[2], script[1]);
    // Only two script entries are filled; entry 3 stays a single space.
    QCOMPARE(o.uitlegscript[3], QString(" "));

    // The question wording is expected to be identical for every row.
    const QStringList vraag{"Hiernaast zie je twee cirkels.",
                            "Ze zijn gedeeltelijk rood",
                            "gekleurd.",
                            "Hoe groot is de verhouding tussen",
                            "de oppervlakten van de rode",
                            "gedeelten van de linker en de",
                            "rechter cirkel?"};
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(o.vraagtekst[i], vraag[i - 1]);
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestCirkels::equalCountsAreRedrawn() {
    // 3 and 3 of 6, then 2 and 2, then 2 and 4: each pass reseeds again.
    ScriptedRun run({rood(3, 6), rood(3, 6), rood(2, 6), rood(2, 6), rood(2, 6), rood(4, 6), twee, drie}, 3);
    run.run(&L_cirkels_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The two rejected pairs each add one reseed to the usual two.
    QCOMPARE(run.random.reseeds(), 4);
    // 2 and 4 reduce to 1 : 2; then the swap 2 : 1, 1 : 2 times 2 and 2 : 1 times 3.
    QCOMPARE(antwoorden(run.o), (QStringList{"1 : 2", "2 : 1", "2 : 4", "6 : 3"}));
    // The left circle carries the accepted count 2, not the rejected 3.
    QCOMPARE(run.o.uitlegscript[2], QString("PARTJES_1500_1000_2_6"));
}

// For each variant, each ordered pair of different counts and all four multiplier combinations,
// the run must use exactly the four scripted draws; any redraw would ask for more draws than are
// given and fail the check.
void TestCirkels::everyPairGivesFourDifferentAnswers() {
    for (int niveau = 1; niveau <= 7; ++niveau) {
        const int n = niveau + 3;
        for (int a = 1; a < n; ++a)
            for (int b = 1; b < n; ++b) {
                // Equal counts are always redrawn (see equalCountsAreRedrawn), so they are left
                // out here.
                if (a == b) continue;
                for (float m : {twee, drie})
                    for (float m2 : {twee, drie}) {
                        ScriptedRun run({rood(a, n), rood(b, n), m, m2}, niveau);
                        run.run(&L_cirkels_02_16_click);
                        QVERIFY2(run.random.remaining() == 0 && !run.random.ranOut(),
                                 qPrintable(QString("%1 and %2 of %3 redrawn").arg(a).arg(b).arg(n)));
                    }
            }
    }
}

// Each circle is drawn as 53 items in a fixed order: its outline, 50 concentric arcs that fill the
// red sector, then the two radii that bound it. The left circle's items come first.
void TestCirkels::circlesAndSectors() {
    // 2 and 6 of 8: a quarter left, three quarters right.
    ScriptedRun run({rood(2, 8), rood(6, 8), twee, twee}, 5);
    run.run(&L_cirkels_02_16_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    QCOMPARE(pic.foreColor(), paletteColor(14));
    const auto& items = pic.items();
    // 2 circles times (1 outline + 50 arcs + 2 radii).
    QCOMPARE(items.size(), size_t(2 * 53));

    const double pi = 4 * std::atan(1.0);
    // Left circle at x 1500 with a = 2 red parts, right circle at x 3900 with b = 6.
    const struct {
        double x;
        int rood;
    } cirkels[2] = {{1500, 2}, {3900, 6}};
    for (int c = 0; c < 2; ++c) {
        const QPointF midden(cirkels[c].x, 1000);
        // The red share of a full turn: 2 of 8 parts is pi/2, 6 of 8 is 3 pi/2.
        const double theta = 2 * pi * cirkels[c].rood / 8;
        const PictureItem* item = &items[53 * c];
        QCOMPARE(item->kind, PictureItem::Kind::Ellipse);
        QVERIFY(!item->arc);
        QCOMPARE(item->p1, midden);
        QCOMPARE(item->rx, 800.0);
        QCOMPARE(item->color, paletteColor(14));
        QCOMPARE(item->drawWidth, 2);
        // j runs 1, 3, ..., 99: fifty arcs with radii 7.7 up to 762.3, all inside the 770 radii
        // and the 800 outline.
        for (int j = 1; j <= 99; j += 2) {
            ++item;
            QVERIFY(item->arc);
            QCOMPARE(item->p1, midden);
            QCOMPARE(item->rx, 7.7 * j);
            QCOMPARE(item->startAngle, 0.0);
            QCOMPARE(item->endAngle, theta - 0.03); // stops short of the second radius
            QCOMPARE(item->color, paletteColor(12));
            QCOMPARE(item->drawWidth, 2);
        }
        ++item;
        QCOMPARE(item->p1, midden);
        // The first radius lies along the positive x axis, where every sector starts at angle 0.
        QCOMPARE(item->p2, midden + QPointF(770, 0));
        QCOMPARE(item->drawWidth, 3);
        QCOMPARE(item->color, paletteColor(14));
        ++item;
        QCOMPARE(item->p1, midden);
        // The y offset is negated because picture y grows downward, so the sector opens upward
        // from the x axis for small angles.
        QCOMPARE(item->p2, midden + QPointF(770 * std::cos(theta), -770 * std::sin(theta)));
        QCOMPARE(item->drawWidth, 3);
        QCOMPARE(item->color, paletteColor(14));
    }
    // items[105] is the last item, the right circle's second radius.
    QCOMPARE(items[105].p2.x(),
             3900 + 770 * std::cos(2 * pi * 6 / 8)); // the three-quarter radius points down
    // y is checked within a tolerance rather than exactly; at 3 pi/2 it should land on 1000 + 770
    // = 1770.
    QVERIFY(qAbs(items[105].p2.y() - 1770) < 1e-9);
}

// Odd variants get one wording and even variants another for the comments on the three wrong
// answers: answer 2 is the swapped ratio, answer 3 a multiple of the right ratio and answer 4 a
// multiple of the swap.
void TestCirkels::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QStringList oneven2{"Heb je soms de cirkels verwisseld?", "Kijk nog eens goed in de opgave..."};
    const QStringList oneven3{"Je moet de getallen nog vereenvoudigen."};
    const QStringList oneven4{"De volgorde van de getallen in jouw antwoord",
                              "is niet goed. Bovendien had je de getallen moeten", "vereenvoudigen...",
                              "Kies een ander antwoord."};
    const QStringList even2{"Je hebt de cirkels verwisseld.", "Lees de opgave nog eens goed."};
    const QStringList even3{"Je had moeten vereenvoudigen..."};
    const QStringList even4{"De volgorde van de getallen is niet goed. Bovendien",
                            "moet je nog vereenvoudigen..."};
    for (int niveau = 1; niveau <= 7; ++niveau) {
        const bool oneven = niveau % 2 == 1;
        QTest::newRow(qPrintable(QString("variant %1").arg(niveau)))
            << niveau << (oneven ? oneven2 : even2) << (oneven ? oneven3 : even3)
            << (oneven ? oneven4 : even4);
    }
}

void TestCirkels::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    const int n = niveau + 3;
    // Counts 1 and 2 are valid in every variant, since n is at least 4.
    ScriptedRun run({rood(1, n), rood(2, n), twee, twee}, niveau);
    run.run(&L_cirkels_02_16_click);
    const Oefening& o = run.o;
    // No hint is given: its first line is a single space.
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(o.fouttekst2), fout2);
    QCOMPARE(regels(o.fouttekst3), fout3);
    QCOMPARE(regels(o.fouttekst4), fout4);
}

// Variant 8 wraps to 1, so its circles get 4 parts; variant 7 is the highest that is kept.
void TestCirkels::niveauWraps() {
    ScriptedRun run({rood(3, 4), rood(1, 4), twee, twee}, 8);
    run.run(&L_cirkels_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    // The right circle shows b = 1 of 4 parts.
    QCOMPARE(run.o.uitlegscript[1], QString("PARTJES_3900_1000_1_4"));
    ScriptedRun zeven({rood(3, 10), rood(1, 10), twee, twee}, 7);
    zeven.run(&L_cirkels_02_16_click);
    QCOMPARE(zeven.o.niveau, 7);
    QCOMPARE(zeven.o.uitlegscript[1], QString("PARTJES_3900_1000_1_10"));
}

void TestCirkels::sweepAllVariants() {
    SweepOptions opties;
    // The counts are read back from the explanation scripts: splitting "PARTJES_3900_1000_6_8" on
    // '_' puts the count at index 3 and the part count at index 4.
    opties.controle = [](const Oefening& o, int variant) {
        const QStringList rechts = o.uitlegscript[1].split('_');
        const QStringList links = o.uitlegscript[2].split('_');
        const int n = variant + 3;
        QCOMPARE(rechts.value(4).toInt(), n);
        QCOMPARE(links.value(4).toInt(), n);
        const int a = links.value(3).toInt(), b = rechts.value(3).toInt();
        QVERIFY(a >= 1 && a < n && b >= 1 && b < n && a != b);
        // The right answer is a : b, reduced only when one count divides the other (and is not 1).
        const int x = o.antwoord1.section(" : ", 0, 0).toInt(), y = o.antwoord1.section(" : ", 1, 1).toInt();
        // x : y must equal a : b whether reduced or not, so the cross products match; e.g. 1 : 3
        // for 2 and 6 gives 1 * 6 == 3 * 2.
        QCOMPARE(x * b, y * a);
        // For 6 and 3 this is true and the answer 2 : 1 has x != a; for 1 and 3 it is false
        // because a is 1, so x stays 1.
        const bool deelbaar = (a > b && b != 1 && a % b == 0) || (a < b && a != 1 && b % a == 0);
        QCOMPARE(x == a, !deelbaar);
    };
    // 7 is the number of variants that niveauWraps shows are kept.
    sweep(&L_cirkels_02_16_click, 7, opties);
}

GENERATOR_TEST(TestCirkels)
} // namespace cirkels_test

#include "cirkels.moc"
