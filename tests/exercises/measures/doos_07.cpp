/*
 * Tests the box-area generator L_doos_07_12_click, which asks for the area of one face of a drawn
 * box. maten scripts one attempt's height, width and depth draws, and the niveau chooses which
 * face is asked for. The answers are the right area, that face's perimeter and the areas of the
 * two other faces. Each rejected size costs one more attempt, and the tests count attempts through
 * the reseeds. The picture, the labels, the texts and the size limits, which sweepAllVariants
 * checks on every generated box, are covered as well.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace doos_07_test {

// h and d are drawn with the same arguments, and the width draw comes between them.
QList<float> maten(int h, int w, int d) {
    return {trekVoor(8, 2, h), trekVoor(10, 10, w), trekVoor(8, 2, d)};
}

// Formats an area answer as it appears in the answer list: a leading blank, the number, then cm
// and the character tekst::teken(178).
QString cm2(int v) {
    return " " + QString::number(v) + " cm" + tekst::teken(178);
}

class TestDoos07 : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void box();
    void labels();
    void explanation_data();
    void explanation();
    void sweepAllVariants();
};

// Answer order: the asked face's area, then that face's perimeter, then the other two faces.
// Niveaus 1 and 4 ask for the side (d x h), niveau 2 the front (w x h), niveau 3 the top (d x w).
// passes counts attempts, one per scripted maten.
void TestDoos07::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QStringList>("verwacht");

    // Side 4 x 5 = 20, perimeter 2 x (4 + 5) = 18, front 12 x 5 = 60, top 4 x 12 = 48.
    QTest::newRow("niveau 4: side face")
        << 4 << maten(5, 12, 4) << 1 << QStringList{cm2(20), cm2(18), cm2(60), cm2(48)};
    // Front 19 x 9 = 171, perimeter 2 x (19 + 9) = 56, side 8 x 9 = 72, top 8 x 19 = 152.
    QTest::newRow("front face") << 2 << maten(9, 19, 8) << 1
                                << QStringList{cm2(171), cm2(56), cm2(72), cm2(152)};
    QTest::newRow("top face") << 3 << maten(4, 12, 6) << 1 << QStringList{cm2(72), cm2(36), cm2(24), cm2(48)};
    // Width must lie between 2 x h and 3 x h, which a width of at least 10 cannot do for h = 3 or
    // h = 2. Then 4, 10, 3 gives side 12 and perimeter 14.
    QTest::newRow("h = 3 allows no width, h = 2 neither")
        << 1 << maten(3, 9 + 1, 3 - 1) + maten(2, 10, 3) + maten(4, 8 + 2, 3) << 3
        << QStringList{cm2(12), cm2(14), cm2(40), cm2(30)};
    // 2 x 7 > 3 x 4, then 2 x 6 > 3 x 3, break the depth bounds; 4, 10, 6 passes with 2 x 6 = 3 x
    // 4 exactly.
    QTest::newRow("depth more than 1.5 x height, then height more than 1.5 x depth")
        << 1 << maten(4, 10, 7) + maten(6, 12, 3) + maten(4, 10, 6) << 3
        << QStringList{cm2(24), cm2(20), cm2(40), cm2(60)};
    // 13 > 3 x 4, then 11 < 2 x 6, then depth equal to height; only 4, 10, 5 is kept.
    QTest::newRow("width above 3 x height, then below 2 x height, then d = h")
        << 1 << maten(4, 13, 5) + maten(6, 11, 5) + maten(5, 10, 5) + maten(4, 10, 5) << 4
        << QStringList{cm2(20), cm2(18), cm2(40), cm2(50)};
    // With 5, 10, 6 the front's perimeter 2 x (10 + 5) = 30 equals the side 6 x 5 = 30, so two
    // answers would coincide.
    QTest::newRow("front 5 x 10 with depth 6: perimeter equals side, drawn again")
        << 2 << maten(5, 10, 6) + maten(5, 11, 6) << 2 << QStringList{cm2(55), cm2(32), cm2(30), cm2(66)};
}

void TestDoos07::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, passes);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&L_doos_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // An accepted first attempt counts as 1, and each rejected attempt before it adds one.
    QCOMPARE(run.random.reseeds(), passes);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

// Niveaus 1 to 3 give background palette 0 to 2. The edges keep colour 14, and the three edges
// meeting at (1900, 1400) are dash-dot.
void TestDoos07::box() {
    for (int niveau = 1; niveau <= 3; ++niveau) {
        ScriptedRun run(maten(4, 10, 5), niveau);
        run.run(&L_doos_07_12_click);
        const platform::Picture& pic = run.plaatje;
        QCOMPARE(pic.backColor(), paletteColor(niveau - 1));
        QCOMPARE(pic.drawStyle(), int(platform::Solid));
        QCOMPARE(pic.drawWidth(), 1);
        const auto& items = pic.items();
        QCOMPARE(items.size(), std::size_t(9 + 3));
        const struct {
            QPointF van, naar;
            int stijl;
        } lijnen[9] = {
            {{1200, 700}, {3700, 1700}, platform::Solid},    {{1200, 700}, {1900, 400}, platform::Solid},
            {{3700, 700}, {4400, 400}, platform::Solid},     {{3700, 1700}, {4400, 1400}, platform::Solid},
            {{1900, 400}, {4400, 400}, platform::Solid},     {{4400, 400}, {4400, 1400}, platform::Solid},
            {{1900, 400}, {1900, 1400}, platform::DashDot},  {{1200, 1700}, {1900, 1400}, platform::DashDot},
            {{1900, 1400}, {4400, 1400}, platform::DashDot},
        };
        QCOMPARE(items[0].kind, PictureItem::Kind::Box);
        QVERIFY(!items[0].filledBox);
        for (int i = 0; i < 9; ++i) {
            const PictureItem& item = items[std::size_t(i)];
            QCOMPARE(item.p1, lijnen[i].van);
            QCOMPARE(item.p2, lijnen[i].naar);
            QCOMPARE(item.drawStyle, lijnen[i].stijl);
            QCOMPARE(item.color, paletteColor(14));
            QCOMPARE(item.drawWidth, 1);
            if (i > 0) QCOMPARE(item.kind, PictureItem::Kind::Line);
        }
    }
}

// The three labels follow the nine edge items: height on the left, depth at the top, width below
// the box.
void TestDoos07::labels() {
    ScriptedRun run(maten(4, 10, 5), 1);
    run.run(&L_doos_07_12_click);
    const auto& items = run.plaatje.items();
    const struct {
        QString tekst;
        QPointF waar;
    } labels[3] = {{" 4", {800, 1100}}, {" 5", {1250, 300}}, {" 10", {2300, 1750}}};
    for (int i = 0; i < 3; ++i) {
        const PictureItem& item = items[std::size_t(9 + i)];
        QCOMPARE(item.text, labels[i].tekst);
        QCOMPARE(item.p1, labels[i].waar);
        QCOMPARE(item.color, paletteColor(15));
        QCOMPARE(item.fontSize, 10.0);
    }
}

// Every row uses h = 5, w = 12, d = 4 at its niveau. The row names point out spacing differences
// in the explanation, which the texts must keep exactly.
void TestDoos07::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("vraag6");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QString twee = "De oppervlakte vind je door deze twee getallen";
    const QString met = "met elkaar te vermenigvuldigen.";
    const QString cm = " cm" + tekst::teken(178);
    // h = 5, w = 12, d = 4.
    QTest::newRow("side") << 1 << QStringList{"van een zijkant?"}
                          << QStringList{"De zijkant heeft afmetingen van 4 bij 5 cm.", twee, met,
                                         "Uitkomst: 4 x 5 = 20" + cm,
                                         "Het juiste antwoord is dus  20" + cm + "."}
                          << QStringList{"Heb je soms naar de omtrek gekeken?"}
                          << QStringList{"Heb je soms naar de voorkant gekeken?"}
                          << QStringList{"Je bent in de war met de bovenkant."};
    // 12 x 5 = 60; only this niveau writes "5cm" without a blank.
    QTest::newRow("front: no blank before cm")
        << 2 << QStringList{"van de voorkant?"}
        << QStringList{"De voorkant heeft afmetingen van 12 bij 5cm.", twee, met,
                       "Uitkomst: 12 x 5 = 60" + cm, "Het juiste antwoord is dus  60" + cm + "."}
        << QStringList{"Ben je in de war met de omtrek?"}
        << QStringList{"Het gaat om de voorkant, niet de zijkant."}
        << QStringList{"Kijk naar de voorkant, niet de bovenkant."};
    QTest::newRow("top: trailing blank on line 2")
        << 3 << QStringList{"van de bovenkant?"}
        << QStringList{"De bovenkant heeft afmetingen van 4 bij 12 cm.", twee + " ", met,
                       "Uitkomst: 4 x 12 = 48" + cm, "Het juiste antwoord is dus  48" + cm + "."}
        << QStringList{"Het gaat om de oppervlakte, niet de omtrek."}
        << QStringList{"Ben je in de war met de zijkant...?"}
        << QStringList{"Je moet niet naar de voorkant kijken, maar naar", "de bovenkant..."};
}

// The question differs between niveaus only in its sixth line, which names the face.
void TestDoos07::explanation() {
    QFETCH(int, niveau);
    QFETCH(QStringList, vraag6);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run(maten(5, 12, 4), niveau);
    run.run(&L_doos_07_12_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             QStringList({"Rechts zie je een doos", "met bepaalde afmetingen.",
                          "De gegeven maten zijn in cm.", " ", "Hoe groot is de oppervlakte"}) +
                 vraag6);
    QCOMPARE(regels(o.uitlegtekst), uitleg);
    QCOMPARE(regels(o.fouttekst2), fout2);
    QCOMPARE(regels(o.fouttekst3), fout3);
    QCOMPARE(regels(o.fouttekst4), fout4);
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
}

// Reads the labels back in drawing order (height, depth, width) and checks the bounds that
// answers_data shows being enforced.
void TestDoos07::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const auto& items = o.plaatje.items();
        const int h = items[9].text.toInt(), d = items[10].text.toInt(), w = items[11].text.toInt();
        QVERIFY(h >= 4 && h <= 9);
        QVERIFY(2 * h <= w && w <= 3 * h);
        // Depth stays within 1.5 times the height either way and never equals it.
        QVERIFY(2 * d <= 3 * h && 2 * h <= 3 * d && d != h);
    };
    sweep(&L_doos_07_12_click, 3, opties);
}

GENERATOR_TEST(TestDoos07)
} // namespace doos_07_test

#include "doos_07.moc"
