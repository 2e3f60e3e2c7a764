/*
 * Checks the scale-estimating exercise L_schaal_10_16_click by running it through ScriptedRun with
 * a scripted list of random draws and a variant: lorry, motor yacht, block of flats, train or
 * aircraft for 1 to 5, as the row names give them. Each slot then compares the exercise's answers,
 * texts, comments and picture. stapAantal and schaalVoor turn a wanted scale N back into its draw,
 * and draws assembles all five draws in the order the exercise consumes them. bereik measures how
 * wide the drawn figure is once the ruler items are skipped. Each slot builds its own ScriptedRun,
 * so the slots share only the constants.
 */
#include "exercises/estimating/estimating.h"
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>
#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace schaal_test {

// Coin draws below and above one half; the answers rows show that a coin at exactly 0.5 behaves
// like one above.
const float onder = 0.25f, boven = 0.75f;

// The scale number N's draw for each variant.
int stapAantal(int variant) {
    // Count of possible scales per variant, used as the draw range for N; variant 2 has 20 values,
    // from 100 to 2.000 in steps of 100.
    static const int m[5] = {4, 20, 6, 10, 9};
    return m[variant - 1];
}
float schaalVoor(int variant, int n) {
    // Step and smallest scale per variant. Integer division maps N to its index: variant 2 with N
    // = 1300 gives (1300 - 100) / 100 = 12, and variant 1 with N = 200 gives (200 - 50) / 50 = 3,
    // the last of its 4 values from 50 to 200. An N between steps is truncated down.
    static const int stap[5] = {50, 100, 500, 200, 200}, basis[5] = {50, 100, 500, 200, 400};
    return trekVoor(stapAantal(variant), 0, (n - basis[variant - 1]) / stap[variant - 1]);
}

// Screen length a, the draw for f, N, and the two coins.
QList<float> draws(int variant, int a, int n, float munt3 = onder, float munt4 = onder, float f = 0.5f) {
    // The screen length a is drawn from 6 values starting at 5, so a runs from 5 to 10, as the
    // tests use it; the f draw defaults to 0.5, between the smallest and the largest figure.
    return {trekVoor(6, 5, a), f, schaalVoor(variant, n), munt3, munt4};
}

// The ruler and its labels come first: 1 box, 11 ticks, 12 texts.
const std::size_t liniaal = 24;

struct Bereik {
    // Both ends start inverted so that the first measured item sets them; with no figure items the
    // result stays inverted, links above rechts.
    double links = 1e9, rechts = -1e9;
};
// How far the figure reaches left and right, without the ground or rail across the picture.
Bereik bereik(const platform::Picture& pic) {
    Bereik b;
    const auto& items = pic.items();
    // Skips the 24 ruler items, which come first in the item list.
    for (std::size_t i = liniaal; i < items.size(); ++i) {
        const PictureItem& it = items[i];
        // Ellipses and arcs count as their centre x plus and minus the horizontal radius, whatever
        // part of an arc is actually drawn.
        if (it.kind == PictureItem::Kind::Ellipse) {
            b.links = std::min(b.links, it.p1.x() - it.rx);
            b.rechts = std::max(b.rechts, it.p1.x() + it.rx);
        } else if (it.p1.x() != 0) {
            b.links = std::min({b.links, it.p1.x(), it.p2.x()});
            b.rechts = std::max({b.rechts, it.p1.x(), it.p2.x()});
        }
    }
    return b;
}

// QtTest slots; each slot ending in _data supplies the rows for the slot of the same name.
class TestSchaal : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void question_data();
    void question();
    void explanation();
    void ruler();
    void rulerLabelsKeepTheirColour_data();
    void rulerLabelsKeepTheirColour();
    void figures_data();
    void figures();
    void figureSize_data();
    void figureSize();
    void lorryWheelsDoNotBlackenTheNextExercise_data();
    void lorryWheelsDoNotBlackenTheNextExercise();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

void TestSchaal::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("munt3");
    QTest::addColumn<float>("munt4");
    QTest::addColumn<QStringList>("verwacht");

    // The rows show the third and fourth answers as N / 100 and N / 1000 when the result is whole
    // and the coin is below one half, and otherwise as N × 100 and N × 10. Here 50 / 100 is not
    // whole, so the third answer is 5.000. The flat row shows that munt3 above one half gives
    // 300.000, although 3000 / 100 = 30 is whole.
    QTest::newRow("lorry 1 : 50: N / 100 is not whole")
        << 1 << 50 << onder << onder << QStringList{"1 : 50", "1 : 5", "1 : 5.000", "1 : 500"};
    QTest::newRow("lorry 1 : 200") << 1 << 200 << onder << onder
                                   << QStringList{"1 : 200", "1 : 20", "1 : 2", "1 : 2.000"};
    QTest::newRow("lorry 1 : 150, coins over")
        << 1 << 150 << boven << boven << QStringList{"1 : 150", "1 : 15", "1 : 15.000", "1 : 1.500"};
    QTest::newRow("yacht 1 : 1.000") << 2 << 1000 << onder << onder
                                     << QStringList{"1 : 1.000", "1 : 100", "1 : 10", "1 : 1"};
    QTest::newRow("yacht 1 : 1.300, N / 1000 not whole")
        << 2 << 1300 << onder << onder << QStringList{"1 : 1.300", "1 : 130", "1 : 13", "1 : 13.000"};
    QTest::newRow("flat 1 : 3.000: the longest answer")
        << 3 << 3000 << boven << onder << QStringList{"1 : 3.000", "1 : 300", "1 : 300.000", "1 : 3"};
    QTest::newRow("flat 1 : 500") << 3 << 500 << onder << boven
                                  << QStringList{"1 : 500", "1 : 50", "1 : 5", "1 : 5.000"};
    QTest::newRow("train 1 : 2.000, coins at one half")
        << 4 << 2000 << 0.5f << 0.5f << QStringList{"1 : 2.000", "1 : 200", "1 : 200.000", "1 : 20.000"};
    QTest::newRow("aircraft 1 : 400")
        << 5 << 400 << onder << onder << QStringList{"1 : 400", "1 : 40", "1 : 4", "1 : 4.000"};
    QTest::newRow("aircraft 1 : 2.000")
        << 5 << 2000 << onder << onder << QStringList{"1 : 2.000", "1 : 200", "1 : 20", "1 : 2"};
}

void TestSchaal::answers() {
    QFETCH(int, variant);
    QFETCH(int, n);
    QFETCH(float, munt3);
    QFETCH(float, munt4);
    QFETCH(QStringList, verwacht);

    // a is fixed at 7 because only the scale and the coins change what these answers are.
    ScriptedRun run(draws(variant, 7, n, munt3, munt4), variant);
    run.run(&L_schaal_10_16_click);
    // All five scripted draws must be used, with none left over, and the run must reseed exactly 4
    // times.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(run.o.tijdslimiet, qint16(0));
}

void TestSchaal::question_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("regel2");
    QTest::addColumn<QString>("regel3");

    // The real length is a × N in cm, shown in metres with a decimal comma. For example, 7 × 50 =
    // 350 cm is 3,5 m, and 9 × 1400 = 12.600 cm is 126 m.
    QTest::newRow("lorry, 3,5 m") << 1 << 7 << 50 << "een vrachtauto. In werkelijkheid is"
                                  << "deze 3,5 m lang.";
    QTest::newRow("lorry, 7,5 m") << 1 << 5 << 150 << "een vrachtauto. In werkelijkheid is"
                                  << "deze 7,5 m lang.";
    QTest::newRow("lorry, 14 m") << 1 << 7 << 200 << "een vrachtauto. In werkelijkheid is"
                                 << "deze 14 m lang.";
    QTest::newRow("lorry, 2,5 m") << 1 << 5 << 50 << "een vrachtauto. In werkelijkheid is"
                                  << "deze 2,5 m lang.";
    QTest::newRow("yacht") << 2 << 8 << 300 << "een motorjacht met een lengte"
                           << "van 24 m.";
    QTest::newRow("flat") << 3 << 10 << 3000 << "een flatwoning. Deze flat heeft"
                          << "een lengte van 300 m.";
    QTest::newRow("train") << 4 << 9 << 1400 << "een trein. Deze trein is in"
                           << "werkelijkheid 126 m lang.";
    QTest::newRow("aircraft") << 5 << 6 << 600 << "een vliegtuig met in werkelijkheid"
                              << "een lengte van 36 m.";
}

void TestSchaal::question() {
    QFETCH(int, variant);
    QFETCH(int, a);
    QFETCH(int, n);
    QFETCH(QString, regel2);
    QFETCH(QString, regel3);

    // Only the variant, a and n vary between these rows; the coins and the f draw keep their
    // defaults.
    ScriptedRun run(draws(variant, a, n), variant);
    run.run(&L_schaal_10_16_click);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Hiernaast zie je een tekening van", regel2, regel3, "Maak een schatting van de",
                          "schaal waarin deze tekening", "gemaakt is."}));
}

// Each case's length line is a × N (10 × 3000 = 30.000 cm = 300 m for the flat), and its last line
// gives N itself as the centimetres per screen centimetre.
void TestSchaal::explanation() {
    const struct {
        int variant, a, n;
        QStringList uitleg;
    } gevallen[] = {
        {3,
         10,
         3000,
         {"Als je goed kijkt, zie je dat op het scherm", "de flat ongeveer 10 cm lang is.",
          "Dus 10 cm op het scherm is in werkelijkheid", "ongeveer 300 m = 30.000 cm.",
          "Dan is 1 cm op het scherm dus 3.000 cm in het echt. "}},
        {1,
         7,
         50,
         {"Als je goed kijkt, zie je dat op het scherm", "de vrachtauto ongeveer 7 cm lang is.",
          "Dus 7 cm op het scherm is in werkelijkheid", "ongeveer 3,5 m = 350 cm.",
          "Dan is 1 cm op het scherm dus 50 cm in het echt. "}},
        {2,
         5,
         1000,
         {"Als je goed kijkt, zie je dat op het scherm", "het motorjacht ongeveer 5 cm lang is.",
          "Dus 5 cm op het scherm is in werkelijkheid", "ongeveer 50 m = 5.000 cm.",
          "Dan is 1 cm op het scherm dus 1.000 cm in het echt. "}},
        {4,
         6,
         200,
         {"Als je goed kijkt, zie je dat op het scherm", "de trein ongeveer 6 cm lang is.",
          "Dus 6 cm op het scherm is in werkelijkheid", "ongeveer 12 m = 1.200 cm.",
          "Dan is 1 cm op het scherm dus 200 cm in het echt. "}},
        {5,
         9,
         800,
         {"Als je goed kijkt, zie je dat op het scherm", "het vliegtuig ongeveer 9 cm lang is.",
          "Dus 9 cm op het scherm is in werkelijkheid", "ongeveer 72 m = 7.200 cm.",
          "Dan is 1 cm op het scherm dus 800 cm in het echt. "}},
    };
    for (const auto& g : gevallen) {
        ScriptedRun run(draws(g.variant, g.a, g.n), g.variant);
        run.run(&L_schaal_10_16_click);
        QCOMPARE(regels(run.o.uitlegtekst), g.uitleg);
        // Index 1 of both uitlegscript and hulptekst1 must hold a single space.
        QCOMPARE(run.o.uitlegscript[1], QString(" "));
        QCOMPARE(run.o.hulptekst1[1], QString(" "));
    }
}

void TestSchaal::ruler() {
    // Checks the ruler layout on one yacht run with N = 500.
    ScriptedRun run(draws(2, 7, 500), 2);
    run.run(&L_schaal_10_16_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    QVERIFY(items[0].filledBox);
    // The filled box spans x 150 to 5250, which is 50 units beyond the outer ticks at 200 and
    // 5200.
    QCOMPARE(items[0].p1, QPointF(150, 1600));
    QCOMPARE(items[0].p2, QPointF(5250, 2000));
    QCOMPARE(items[0].color, paletteColor(6));
    for (int i = 0; i <= 10; ++i) {
        const PictureItem& streep = items[std::size_t(1 + i)];
        QCOMPARE(streep.kind, PictureItem::Kind::Line);
        // Ticks are 500 units apart, so 500 picture units stand for 1 cm; i = 10 lands at 5200.
        QCOMPARE(streep.p1, QPointF(200 + 500 * i, 1600));
        QCOMPARE(streep.p2, QPointF(200 + 500 * i, 1750));
        QCOMPARE(streep.color, paletteColor(14));
    }
    for (int i = 0; i <= 9; ++i) {
        const PictureItem& label = items[std::size_t(12 + i)];
        QCOMPARE(label.text, " " + QString::number(i));
        // The single-digit labels carry a leading space and step 495 units from x 100; the labels
        // "10" and "cm" follow as the last two of the 12 texts.
        QCOMPARE(label.p1, QPointF(100 + 495 * i, 1750));
        QCOMPARE(label.fontSize, 10.0);
    }
    QCOMPARE(items[22].text, QString("10"));
    QCOMPARE(items[22].p1, QPointF(5040, 1750));
    QCOMPARE(items[23].text, QString("cm"));
    QCOMPARE(items[23].p1, QPointF(4800, 1580));
    // After the run the picture keeps draw width 2 and fore colour 12, and that is the state left
    // for whatever draws next.
    QCOMPARE(pic.drawWidth(), 2);
    QCOMPARE(pic.foreColor(), paletteColor(12));
}

void TestSchaal::rulerLabelsKeepTheirColour_data() {
    QTest::addColumn<int>("vorige");
    QTest::addColumn<int>("label");

    QTest::newRow("white, after a lorry") << 15 << 15;
    QTest::newRow("light cyan, after an aircraft") << 11 << 11;
    QTest::newRow("black") << 0 << 0;
    // The labels take the fore colour left by the previous exercise, except that 6, the ruler
    // box's colour, is replaced by 14.
    QTest::newRow("brown as the ruler: yellow") << 6 << 14;
}

void TestSchaal::rulerLabelsKeepTheirColour() {
    QFETCH(int, vorige);
    QFETCH(int, label);

    ScriptedRun run(draws(3, 7, 500), 3);
    // Setting the colour before the run stands in for the state the previous exercise leaves
    // behind.
    run.o.plaatje.setForeColor(paletteColor(vorige));
    run.run(&L_schaal_10_16_click);
    const auto& items = run.plaatje.items();
    // Items 12 to 23 are the 12 ruler texts.
    for (std::size_t i = 12; i < liniaal; ++i)
        QCOMPARE(items[i].color, paletteColor(label));
}

void TestSchaal::figures_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("kleur");
    QTest::addColumn<int>("lijnen");
    QTest::addColumn<int>("dozen");
    QTest::addColumn<int>("bogen");
    QTest::addColumn<int>("cirkels");

    // Expected colour index, then the counts of lines, unfilled boxes, arcs and full ellipses in
    // each figure, all counted after the ruler.
    QTest::newRow("lorry") << 1 << 15 << 7 << 0 << 0 << 3;
    QTest::newRow("motor yacht") << 2 << 12 << 10 << 0 << 1 << 0;
    QTest::newRow("block of flats") << 3 << 14 << 1 << 21 << 0 << 0;
    QTest::newRow("train") << 4 << 10 << 9 << 0 << 8 << 0;
    QTest::newRow("aircraft") << 5 << 11 << 8 << 0 << 3 << 4;
}

void TestSchaal::figures() {
    QFETCH(int, variant);
    QFETCH(int, kleur);
    QFETCH(int, lijnen);
    QFETCH(int, dozen);
    QFETCH(int, bogen);
    QFETCH(int, cirkels);

    // With a = 6 and an f draw of 0, the figure factor f is 6.1, the value used in the positions
    // below. The lorry takes N = 100 because its scales stop at 200.
    ScriptedRun run(draws(variant, 6, variant == 1 ? 100 : 1000, onder, onder, 0.0f), variant);
    run.run(&L_schaal_10_16_click);
    const auto& items = run.plaatje.items();
    int l = 0, d = 0, b = 0, c = 0;
    for (std::size_t i = liniaal; i < items.size(); ++i) {
        const PictureItem& it = items[i];
        // Every figure item uses draw width 2, and any text item fails the test.
        QCOMPARE(it.drawWidth, 2);
        switch (it.kind) {
        case PictureItem::Kind::Line:
            ++l;
            QCOMPARE(it.color, paletteColor(kleur));
            break;
        case PictureItem::Kind::Box:
            ++d;
            QVERIFY(!it.filledBox);
            break;
        case PictureItem::Kind::Ellipse:
            // Arcs and full ellipses are counted separately, by their arc flag.
            ++(it.arc ? b : c);
            QCOMPARE(it.color, paletteColor(kleur));
            break;
        default:
            QFAIL("text in the figure");
        }
    }
    QCOMPARE(l, lijnen);
    QCOMPARE(d, dozen);
    QCOMPARE(b, bogen);
    QCOMPARE(c, cirkels);

    // pi is rounded to float: float and double pi differ by about 9e-8, far more than the 1e-9
    // that the angle checks allow.
    const double f = 6.1, pi = static_cast<float>(4 * std::atan(1.0));
    // Positions are compared with a tolerance of 1e-3 on each axis, since they are floating
    // multiples of f.
    const auto dichtbij = [](QPointF p, QPointF q) {
        return std::abs(p.x() - q.x()) < 1e-3 && std::abs(p.y() - q.y()) < 1e-3;
    };
    const PictureItem& eerste = items[liniaal];
    switch (variant) {
    case 1: {
        // The first lorry item spans 2690 ± 250 × f at y 1300.
        QVERIFY(dichtbij(eerste.p1, {2690 - 250 * f, 1300}));
        QVERIFY(dichtbij(eerste.p2, {2690 + 250 * f, 1300}));
        // The last item is a wheel, centred 200 × f right of the middle, with radius 25 × f and a
        // solid fill in colour 0.
        const PictureItem& wiel = items.back();
        QVERIFY(dichtbij(wiel.p1, {2690 + 200 * f, 1300}));
        QVERIFY(std::abs(wiel.rx - 25 * f) < 1e-3);
        QCOMPARE(wiel.fillStyle, int(platform::FillSolid));
        QCOMPARE(wiel.fillColor, paletteColor(0));
        QCOMPARE(items[liniaal + 6].fillStyle, int(platform::FillTransparent)); // the cab, before the wheels
        break;
    }
    case 2: {
        // The fourth figure item is the stern arc, a quarter turn from pi to 1.5 pi.
        const PictureItem& achtersteven = items[liniaal + 3];
        QVERIFY(achtersteven.arc);
        QVERIFY(dichtbij(achtersteven.p1, {2690 - 210 * f, 1100}));
        QVERIFY(std::abs(achtersteven.startAngle - pi) < 1e-9);
        QVERIFY(std::abs(achtersteven.endAngle - 1.5 * pi) < 1e-9);
        QVERIFY(dichtbij(items.back().p2, {2690 - 35 * f, 1100 - 95 * f}));
        break;
    }
    case 3: {
        // The flat's first item is the ground line across the whole picture, the one that bereik
        // leaves out.
        QCOMPARE(eerste.p1, QPointF(0, 1400));
        QCOMPARE(eerste.p2, QPointF(5400, 1400));
        QVERIFY(dichtbij(items[liniaal + 1].p1, {2690 - 250 * f, 1400}));
        QVERIFY(dichtbij(items[liniaal + 1].p2, {2690 + 250 * f, 1400 - 120 * f}));
        // Windows in pairs from i = 200 down; the lower ones at 148 and -164 are black.
        for (int k = 0; k < 9; ++k) {
            // i takes the values 200, 148, 96, 44, -8, -60, -112, -164 and -216. In each pair the
            // upper window sits 80 × f above the ground line and the lower window 30 × f above it.
            const int i = 200 - 52 * k;
            const PictureItem& boven = items[liniaal + 2 + 2 * std::size_t(k)];
            const PictureItem& onder = items[liniaal + 3 + 2 * std::size_t(k)];
            QVERIFY(dichtbij(boven.p1, {2690 - i * f, 1400 - 80 * f}));
            QCOMPARE(boven.color, paletteColor(14));
            QVERIFY(dichtbij(onder.p1, {2690 - i * f, 1400 - 30 * f}));
            QCOMPARE(onder.color, paletteColor(i == 148 || i == -164 ? 0 : 14));
        }
        QVERIFY(dichtbij(items.back().p2, {2690 + 165 * f, 1400 - 50 * f}));
        break;
    }
    case 4: {
        // Offsets of the wheels from 2690 in units of f, in drawing order: four left of centre,
        // then the four mirrored to the right. The 8 arcs follow the 9 lines.
        const int wielen[8] = {-230, -200, -50, -20, 230, 200, 50, 20};
        for (int k = 0; k < 8; ++k) {
            const PictureItem& wiel = items[liniaal + 9 + std::size_t(k)];
            QVERIFY(dichtbij(wiel.p1, {2690 + wielen[k] * f, 1325}));
            QVERIFY(std::abs(wiel.rx - 7 * f) < 1e-3);
            // Each wheel arc runs from pi to 1.99 pi, just short of a half turn.
            QVERIFY(std::abs(wiel.startAngle - pi) < 1e-9);
            QVERIFY(std::abs(wiel.endAngle - 1.99 * pi) < 1e-9);
        }
        break;
    }
    default: {
        const PictureItem& vleugel = items[liniaal + 10];
        // The aircraft is centred at x 2900 rather than 2690. The eleventh item after the ruler is
        // the wing ellipse, 30 × f by 3 × f.
        QVERIFY(dichtbij(vleugel.p1, {2900 - 50 * f, 1400 - 45 * f}));
        QVERIFY(std::abs(vleugel.rx - 30 * f) < 1e-3);
        QVERIFY(std::abs(vleugel.ry - 3 * f) < 1e-3);
        QVERIFY(dichtbij(items.back().p2, {2900 - 205 * f, 1400 - 75 * f}));
        break;
    }
    }
}

void TestSchaal::figureSize_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("a");
    QTest::addColumn<float>("f");
    QTest::addColumn<double>("links");
    QTest::addColumn<double>("rechts");

    // The largest f draw used, just under 1.
    const float bijna1 = 0.99999f;
    // Variants 1 to 4 span 2690 ± 250 × f. With a = 5 and draw 0, f = 5.1 and the figure runs 2690
    // ± 1275, from 1415 to 3965. With a = 10 and a draw near 1, f ≈ 10.3 and it runs 2690 ± 2575,
    // from 115 to 5265.
    for (int v = 1; v <= 4; ++v) {
        QTest::newRow(qPrintable(QString("variant %1, largest").arg(v)))
            << v << 10 << bijna1 << 115.0 << 5265.0;
        QTest::newRow(qPrintable(QString("variant %1, smallest").arg(v)))
            << v << 5 << 0.0f << 1415.0 << 3965.0;
    }
    // The aircraft spans 2900 - 270 × f to 2900 + 230 × f. With f ≈ 10.3 that is 119 to 5269, the
    // same 5150 units as the other figures.
    QTest::newRow("aircraft, largest") << 5 << 10 << bijna1 << 119.0 << 5269.0;
    QTest::newRow("aircraft, smallest") << 5 << 5 << 0.0f << 2900 - 270 * 5.1 << 2900 + 230 * 5.1;
}

void TestSchaal::figureSize() {
    QFETCH(int, variant);
    QFETCH(int, a);
    QFETCH(float, f);
    QFETCH(double, links);
    QFETCH(double, rechts);

    // N is chosen only so that each variant's scale draw lies in its range, since the lorry stops
    // at 200.
    ScriptedRun run(draws(variant, a, variant == 1 ? 100 : 1000, onder, onder, f), variant);
    run.run(&L_schaal_10_16_click);
    const Bereik b = bereik(run.plaatje);
    // Half a picture unit of tolerance; on failure the message shows the measured edge.
    QVERIFY2(std::abs(b.links - links) < 0.5, qPrintable(QString::number(b.links)));
    QVERIFY2(std::abs(b.rechts - rechts) < 0.5, qPrintable(QString::number(b.rechts)));
}

void TestSchaal::lorryWheelsDoNotBlackenTheNextExercise_data() {
    QTest::addColumn<bool>("toets");
    QTest::newRow("practice") << false;
    QTest::newRow("test") << true;
}

void TestSchaal::lorryWheelsDoNotBlackenTheNextExercise() {
    QFETCH(bool, toets);

    // The lorry leaves a solid black fill; the pie exercise after it draws open circles.
    ScriptedRun run(draws(1, 7, 100), 1);
    run.run(&L_schaal_10_16_click);
    // The lorry run leaves the picture's fill style solid after drawing its wheels.
    QCOMPARE(run.plaatje.fillStyle(), int(platform::FillSolid));
    platform::SeededRandom random(3);
    // A second exercise runs on the same picture with its own seeded random, prepared as a test or
    // as practice, so whatever state the lorry left carries over.
    Oefening volgende(random, run.plaatje);
    prepareExercise(volgende, toets ? Dispatch::Test : Dispatch::Practice);
    volgende.niveau = 1;
    L_cirkels_02_16_click(volgende);
    int cirkels = 0;
    for (const auto& item : run.plaatje.items())
        if (item.kind == PictureItem::Kind::Ellipse) {
            ++cirkels;
            QCOMPARE(item.fillStyle, int(platform::FillTransparent));
        }
    // At least one ellipse must be found; otherwise the loop above would check nothing.
    QVERIFY(cirkels > 0);
}

void TestSchaal::comments_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QStringList een2{"Ga na wat 1 cm in de tekening in werkelijkheid", "voorstelt."};
    const QStringList een3{"Je hebt niet goed omgerekend van m naar cm."};
    const QStringList een4{"Je zit er erg ver naast!", "Bedenk wat 1 cm in het echt is..."};
    const QStringList twee2{"Ga na wat 1 cm in de tekening in het echt is."};
    const QStringList twee3{"Je hebt een fout gemaakt bij het omrekenen van ", "m naar cm."};
    const QStringList twee4{"Je zit er erg ver naast!", "Ga na wat 1 cm in de tekening in het echt",
                            "voorstelt."};
    // Per these rows, variants 3 and 5 reuse the lorry's comments and variant 4 reuses the
    // yacht's.
    QTest::newRow("lorry") << 1 << een2 << een3 << een4;
    QTest::newRow("motor yacht") << 2 << twee2 << twee3 << twee4;
    QTest::newRow("flat: the lorry's") << 3 << een2 << een3 << een4;
    QTest::newRow("train: the yacht's") << 4 << twee2 << twee3 << twee4;
    QTest::newRow("aircraft: the lorry's") << 5 << een2 << een3 << een4;
}

void TestSchaal::comments() {
    QFETCH(int, variant);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run(draws(variant, 7, variant == 1 ? 100 : 1000), variant);
    run.run(&L_schaal_10_16_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
    // No variant gives a second help text.
    QCOMPARE(regels(run.o.hulptekst2), QStringList());
}

void TestSchaal::niveauWraps() {
    // Level 6 wraps round to level 1, the lorry, as the question line shows, so the lorry's draws
    // fit.
    ScriptedRun run(draws(1, 7, 50), 6);
    run.run(&L_schaal_10_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[2], QString("een vrachtauto. In werkelijkheid is"));
}

void TestSchaal::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The screen length and the real length give the right scale.
        const int a = o.uitlegtekst[3].section(' ', 1, 1).toInt();
        // Matches the real length in the third question line: " 3,5 m" captures 3 and 5, and " 126
        // m" captures 126 with an empty second group.
        const auto lengte = QRegularExpression(" (\\d+)(?:,(\\d))? m").match(o.vraagtekst[3]);
        QVERIFY(lengte.hasMatch());
        // Converts metres with one optional tenth to cm: 3,5 m is 300 + 50 = 350, and an empty
        // tenth reads as 0.
        const int cm = lengte.captured(1).toInt() * 100 + lengte.captured(2).toInt() * 10;
        // Drops the four-character "1 : " prefix and the thousands dots, so "1 : 1.300" gives
        // 1300.
        const int n = o.antwoord1.mid(4).remove('.').toInt();
        QCOMPARE(a * n, cm);
        // The second answer is N / 10.
        QCOMPARE(o.antwoord2.mid(4).remove('.').toInt() * 10, n);
        const int n3 = o.antwoord3.mid(4).remove('.').toInt(), n4 = o.antwoord4.mid(4).remove('.').toInt();
        // The third answer is N / 100 or N × 100, and the fourth is N / 1000 or N × 10, as in the
        // answers rows.
        QVERIFY(n3 * 100 == n || n3 == n * 100);
        QVERIFY(n4 * 1000 == n || n4 == n * 10);
        // The figure is about a ruler centimetres long.
        const Bereik b = bereik(o.plaatje);
        // The figure's width divided by 500 units per cm gives f, which must lie above a and below
        // a + 0.35.
        const double ruler = (b.rechts - b.links) / 500;
        QVERIFY2(ruler > a && ruler < a + 0.35, qPrintable(QString::number(ruler)));
    };
    // Passes 5, the number of variants, to sweep together with the check above.
    sweep(&L_schaal_10_16_click, 5, opties);
}

GENERATOR_TEST(TestSchaal)
} // namespace schaal_test

#include "schaal.moc"
