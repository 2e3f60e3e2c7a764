/*
 * Tests Z_tegels_07_12_click, a tiling exercise whose grey plot is a rectangle with a right
 * triangle beside it, minus a yellow shed, drawn on a metre grid. pass scripts one pass of up to
 * seven draws. The first three are the plot's width a, height b and triangle base c, then the
 * shed's size d by e, then f and g, which the redraw rows tie to the shed's place. Rejected passes
 * are followed by goed, so every redraw test ends on the same accepted plot. plot checks the
 * picture item by item, and the sweep recomputes the right area from the lengths in the question
 * and the sizes of the drawn rectangle and shed.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;
using tekst::teken;

namespace tegels_test {

// The seven draws of one pass, a to g; a pass that fails a check stops drawing there, so a
// test passes only the draws up to that check.
QList<float> pass(int a, int b, int c, int d = 0, int e = 0, int f = 0, int g = 0) {
    // c is scripted as c / 2, so only even bases can occur, as the sweep's c % 2 check expects.
    QList<float> r{trekVoor(6, 10, a), trekVoor(3, 5, b), trekVoor(6, 1, c / 2)};
    // A zero marks a draw the pass does not reach, so it is left out of the script.
    if (d) r << trekVoor(5, 3, d);
    if (e) r << trekVoor(3, 2, e);
    if (f) r << trekVoor(6, 1, f);
    if (g) r << trekVoor(6, 1, g);
    return r;
}

// The worked case: a 12 by 6 rectangle, a triangle with base 4 and a 4 by 2 shed; 72 + 12 - 8 = 76
// m².
const QList<float> goed = pass(12, 6, 4, 4, 2, 2, 2);

QString m2(int v) {
    return QString::number(v) + " m" + teken(178);
}

class TestTegels : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void redraws_data();
    void redraws();
    void plot_data();
    void plot();
    void comments();
    void sweepAllVariants();
};

void TestTegels::workedExample() {
    // Niveau 3 is expected back as 1.
    ScriptedRun run(goed, 3);
    run.run(&Z_tegels_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    const Oefening& o = run.o;
    QCOMPARE(o.niveau, 1);
    // 84 is the area without subtracting the shed, the value the sweep checks as antwoord2.
    QCOMPARE(antwoorden(o), (QStringList{m2(76), m2(84), m2(80), m2(96)}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een bouwterrein (grijs) met een grootste", "lengte van 16 m en een kleinste",
                          "lengte van 12 m wordt betegeld.", "De vloer van de schuur (geel) hoeft niet",
                          "gedaan te worden. ", "Hoeveel m" + teken(178) + " tegels is nodig?",
                          "E" + teken(233) + "n hokje is 1 bij 1 meter."}));
    const QString m = " m" + teken(178);
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Aan de rechter kant zit een driehoek. De oppervlakte",
                          "daarvan is " + teken(189) + " x 4 x 6 = 12" + m + ". De oppervlakte van het",
                          "lichtgrijze stuk is 6 x 12 = 72" + m + ". Dat is bij elkaar",
                          "dus: 72 + 12 = 84" + m + ". De schuur hoeft niet, dus gaat er",
                          "af: 4 x 2 = 8" + m + ". Blijft over: 84 - 8 = 76" + m + " tegels."}));
    // x1 = 180 + 250 * 2, y1 = 180 + 240 * 1: the dotted edge between rectangle and triangle.
    QCOMPARE(regels(o.uitlegscript), QStringList{"LINE_3680_420_0_1440_8_BF_2"});
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.goedepositie, qint16(0));
}

void TestTegels::redraws_data() {
    QTest::addColumn<QList<float>>("eerst");

    // The plot's longest length a + c may be at most 18, so 13 + 6 = 19 is rejected.
    QTest::newRow("a + c = 19") << pass(13, 6, 6);
    QTest::newRow("a = 15 with c = 4") << pass(15, 5, 4);
    // 6 is more than half of 11.
    QTest::newRow("d above a / 2") << pass(11, 6, 4, 6);
    QTest::newRow("e = 4") << pass(12, 7, 4, 4, 4);
    // 3 is more than half of 5.
    QTest::newRow("e above b / 2") << pass(12, 5, 4, 4, 3);
    QTest::newRow("shed touches the right side") << pass(12, 6, 4, 6, 2, 6);
    QTest::newRow("shed touches the bottom") << pass(12, 6, 4, 4, 2, 2, 4);
    // These rows would give an answer list with two equal values, so the pass is drawn again.
    QTest::newRow("second equals third") << pass(12, 6, 6, 6, 3, 1, 1);
    QTest::newRow("third equals fourth") << pass(10, 7, 8, 4, 2, 1, 1);
}

void TestTegels::redraws() {
    QFETCH(QList<float>, eerst);
    // Each rejected pass is followed by the accepted goed pass, so the expected question line and
    // answer are those of the worked example.
    ScriptedRun run(eerst + goed, 1);
    run.run(&Z_tegels_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2); // every pass reseeds
    QCOMPARE(run.o.vraagtekst[2], QString("lengte van 16 m en een kleinste"));
    QCOMPARE(run.o.antwoord1, m2(76));
}

void TestTegels::plot_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QPointF>("hoek");
    QTest::addColumn<QStringList>("verwacht");

    // a = 10, c = 8: the longest accepted plot; d = a / 2 is allowed.
    QTest::newRow("b 7 on the top row, triangle below")
        << 1 << pass(10, 7, 8, 5, 3, 1, 2) << QPointF(180 + 250 * 1, 180)
        << QStringList{m2(83), m2(98), m2(119), m2(126)};
    // 15 x 5 + 5 x 2 / 2 - 3 x 2 = 75 + 5 - 6 = 74.
    QTest::newRow("b 5 one row down, triangle above")
        << 2 << pass(15, 5, 2, 3, 2, 4, 1) << QPointF(180 + 250 * 2, 420)
        << QStringList{m2(74), m2(80), m2(73), m2(85)};
}

void TestTegels::plot() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(QPointF, hoek);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(trekking, niveau);
    run.run(&Z_tegels_07_12_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    // mid(10, 3) takes " 12" from "lengte van 12 m wordt betegeld."; each metre is 250 wide in the
    // picture, so a is in picture units.
    const int a = 250 * run.o.vraagtekst[3].mid(10, 3).trimmed().toInt();
    // The longest length less the rectangle's width gives the triangle's base: 16 - 12 = 4 for
    // goed.
    const int c = 250 * run.o.vraagtekst[2].mid(10, 3).trimmed().toInt() - a;

    const auto& items = run.plaatje.items();
    // 21 + 8 grid lines, the rectangle, 151 triangle lines, the shed and its inner grid.
    QVERIFY(items.size() > 29 + 1 + 151 + 1);
    for (int i = 0; i < 29; ++i) {
        QCOMPARE(items[i].kind, PictureItem::Kind::Line);
        QCOMPARE(items[i].color, paletteColor(1));
    }
    // Vertical lines are 250 apart from x 180, so item 20 lies at 180 + 20 x 250 = 5180;
    // horizontal lines are 240 apart, and the last one, item 28, lies at 180 + 7 x 240 = 1860.
    QCOMPARE(items[0].p1, QPointF(180, 0));
    QCOMPARE(items[0].p2, QPointF(180, 2100));
    QCOMPARE(items[20].p1, QPointF(5180, 0));
    QCOMPARE(items[28].p1, QPointF(0, 1860));
    QCOMPARE(items[28].p2, QPointF(5500, 1860));

    const PictureItem& rechthoek = items[29];
    QVERIFY(rechthoek.filledBox);
    QCOMPARE(rechthoek.color, paletteColor(7));
    QCOMPARE(rechthoek.p1, hoek);
    QCOMPARE(rechthoek.p2.x(), hoek.x() + a);
    QVERIFY(rechthoek.p2.y() <= 1860); // never past the last grid line

    // Items 30 to 180 are the 151 horizontal lines that fill the triangle from the rectangle's top
    // edge to its bottom edge.
    const PictureItem& eerste = items[30];
    const PictureItem& laatste = items[180];
    QCOMPARE(eerste.p1, QPointF(hoek.x() + a, hoek.y()));
    QCOMPARE(laatste.p1, QPointF(hoek.x() + a, rechthoek.p2.y()));
    QCOMPARE(eerste.p1.y(), eerste.p2.y());
    // Variant 1 widens downwards, variant 2 upwards.
    QCOMPARE(eerste.p2.x() - eerste.p1.x(), niveau == 1 ? 0.0 : double(c));
    QCOMPARE(laatste.p2.x() - laatste.p1.x(), niveau == 1 ? double(c) : 0.0);
    QCOMPARE(laatste.color, paletteColor(7));
    QCOMPARE(laatste.drawWidth, 1);

    // The shed follows the triangle directly, and every later item is part of its inner grid in
    // colour 1.
    const PictureItem& schuur = items[181];
    QVERIFY(schuur.filledBox);
    QCOMPARE(schuur.color, paletteColor(14));
    for (std::size_t i = 182; i < items.size(); ++i)
        QCOMPARE(items[i].color, paletteColor(1));
}

void TestTegels::comments() {
    ScriptedRun een(goed, 1);
    een.run(&Z_tegels_07_12_click);
    QCOMPARE(regels(een.o.fouttekst2),
             (QStringList{"Heb je soms vergeten de oppervlakte van de schuur", "ervan af te halen?"}));
    QCOMPARE(regels(een.o.fouttekst3),
             (QStringList{"Je hebt de oppervlakte van het driehoekige", "stukje niet goed berekend...",
                          "Neem een ander antwoord."}));
    QCOMPARE(regels(een.o.fouttekst4),
             (QStringList{"Je moet op twee dingen letten: er zit een",
                          "driehoekig stuk in en je moet de oppervlakte", "van de schuur ervan af halen.",
                          "Kies een ander antwoord."}));

    ScriptedRun twee(goed, 2);
    twee.run(&Z_tegels_07_12_click);
    QCOMPARE(regels(twee.o.fouttekst2), QStringList{"Heb je aan de schuur gedacht...?"});
    QCOMPARE(regels(twee.o.fouttekst3), (QStringList{"Je hebt wel aan de schuur gedacht, maar niet de",
                                                     "oppervlakte van het driehoekige stuk goed", "berekend.",
                                                     "Kies een ander antwoord..."}));
    QCOMPARE(regels(twee.o.fouttekst4),
             (QStringList{"Je hebt je vergist bij het berekenen van de oppervlakte ",
                          "van de driehoek en je hebt de oppervlakte van de", "schuur er niet af gehaald."}));
    // Only the feedback wording depends on niveau here; the same draws give the same answers at
    // levels 1 and 2.
    QCOMPARE(antwoorden(twee.o), antwoorden(een.o));
}

void TestTegels::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The right area follows from what the pupil sees: the plot's sizes and the shed's cells.
        const int a = o.vraagtekst[3].mid(10, 3).trimmed().toInt();
        const int c = o.vraagtekst[2].mid(10, 3).trimmed().toInt() - a;
        QVERIFY(a + c <= 18 && c % 2 == 0);
        const auto& items = o.plaatje.items();
        const PictureItem& rechthoek = items[29];
        const PictureItem& schuur = items[181];
        // The picture gives the other sizes back, with rows 240 high and columns 250 wide: goed's
        // rectangle is 1440 high, so b = 6.
        const int b = static_cast<int>(rechthoek.p2.y() - rechthoek.p1.y()) / 240;
        const int d = static_cast<int>(schuur.p2.x() - schuur.p1.x()) / 250;
        const int e = static_cast<int>(schuur.p2.y() - schuur.p1.y()) / 240;
        // The shed must keep at least one cell clear of each side of the rectangle.
        QVERIFY(schuur.p1.x() >= rechthoek.p1.x() + 250 && schuur.p2.x() <= rechthoek.p2.x() - 250);
        QVERIFY(schuur.p1.y() >= rechthoek.p1.y() + 240 && schuur.p2.y() <= rechthoek.p2.y() - 240);
        // For goed: 12 x 6 + 6 x 4 / 2 - 4 x 2 = 76; c is even, so b x c / 2 is exact.
        QCOMPARE(o.antwoord1, m2(a * b + b * c / 2 - d * e));
        QCOMPARE(o.antwoord2, m2(a * b + b * c / 2));
    };
    sweep(&Z_tegels_07_12_click, 2, opties);
}

GENERATOR_TEST(TestTegels)
} // namespace tegels_test

#include "tegels.moc"
