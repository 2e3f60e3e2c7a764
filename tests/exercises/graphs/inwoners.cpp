/*
 * Tests the pictogram exercise on a town's population, where figures of people each stand for a
 * scale of 1.000, 10.000 or 100.000 and the last figure is half covered. pass() scripts four
 * draws: the figure count n, the scale, and two draws that pick the wrong scale for the third and
 * fourth answers. The answer order is: the true count (n - ½) × scale, the half figure counted
 * whole, and each of these with a wrong scale. The error texts follow that order. Other cases pin
 * the rows, the half-figure cover, the legend and the fill state. The sweep recounts the heads and
 * reads the scale label to verify the first two answers.
 */
#include "exercises/common/tekst.h"
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

using platform::paletteColor;
using platform::PictureItem;

namespace inwoners_test {

// One pass: the number of figures, the scale (1 to 3) and the two draws of the wrong scales
// (at most one half multiplies by 10, above it divides).
QList<float> pass(int variant, int n, int schaal, float u3 = 0.3f, float u4 = 0.3f) {
    // Variant 1 draws n from 5 to 10 and variant 2 from 11 to 20, as the sweep's count range
    // confirms. schaal 1 to 3 gives 1.000, 10.000, 100.000.
    return {variant == 1 ? trekVoor(6, 0, n - 5) : trekVoor(10, 0, n - 11), trekVoor(3, 1, schaal), u3, u4};
}

class TestInwoners : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void explanation_data();
    void explanation();
    void questionAndComments_data();
    void questionAndComments();
    void rowsAndHalfFigure_data();
    void rowsAndHalfFigure();
    void legend();
    void outlinesStayOpen();
    void sweepCountsTheFigures();
};

void TestInwoners::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("schaal");
    QTest::addColumn<float>("u3");
    QTest::addColumn<float>("u4");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("fewest, scale divided: three digits without a point")
        << 1 << 5 << 1 << 0.7f << 0.9f << QStringList{"4.500", "5.000", "450", "500"};
    QTest::newRow("ten figures of 1.000, scale multiplied")
        << 1 << 10 << 1 << 0.2f << 0.4f << QStringList{"9.500", "10.000", "95.000", "100.000"};
    QTest::newRow("ten figures of 100.000: two points")
        << 1 << 10 << 3 << 0.5f << 0.5f << QStringList{"950.000", "1.000.000", "9.500.000", "10.000.000"};
    QTest::newRow("eleven figures of 10.000")
        << 2 << 11 << 2 << 0.6f << 0.1f << QStringList{"105.000", "110.000", "10.500", "1.100.000"};
    QTest::newRow("twenty figures of 100.000: eight digits")
        << 2 << 20 << 3 << 0.5f << 0.2f << QStringList{"1.950.000", "2.000.000", "19.500.000", "20.000.000"};
    QTest::newRow("niveau 3 is variant 1")
        << 3 << 7 << 2 << 0.8f << 0.8f << QStringList{"65.000", "70.000", "6.500", "7.000"};
}

void TestInwoners::answers() {
    QFETCH(int, niveau);
    QFETCH(int, n);
    QFETCH(int, schaal);
    QFETCH(float, u3);
    QFETCH(float, u4);
    QFETCH(QStringList, verwacht);

    // Levels above 2 use variant 1's draw for n, as in the niveau 3 row.
    ScriptedRun run(pass(niveau > 2 ? 1 : niveau, n, schaal, u3, u4), niveau);
    run.run(&B_inwoners_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    // The answers are compared in their generated order; goedepositie is expected to stay 0.
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestInwoners::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("schaal");
    QTest::addColumn<QStringList>("uitleg");

    const QString half = tekst::teken(189);
    const QString een = "E" + tekst::teken(233) + "n";
    // Ten figures show 9½, since the last one is half covered.
    QTest::newRow("9½ x 1.000") << 1 << 10 << 1
                                << QStringList{
                                       een + " figuurtje stelt 1.000 inwoners voor. Er zijn in totaal",
                                       "9" + half + " van die figuurtjes te zien. Dat betekent dat die",
                                       "stad 9" + half + " x 1.000 = 9.500 inwoners heeft."};
    QTest::newRow("17½ x 100.000") << 2 << 18 << 3
                                   << QStringList{
                                          een + " figuurtje stelt 100.000 inwoners voor. Er zijn in totaal",
                                          "17" + half + " van die figuurtjes te zien. Dat betekent dat die",
                                          "stad 17" + half + " x 100.000 = 1.750.000 inwoners heeft."};
}

void TestInwoners::explanation() {
    QFETCH(int, niveau);
    QFETCH(int, n);
    QFETCH(int, schaal);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(pass(niveau, n, schaal), niveau);
    run.run(&B_inwoners_04_18_click);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
}

void TestInwoners::questionAndComments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    QTest::newRow("set 1") << 1
                           << QStringList{"Je hebt een half figuurtje voor een hele", "aangezien...",
                                          "Probeer een ander antwoord."}
                           << QStringList{"Je hebt de verkeerde schaal gebruikt.", "Neem een ander antwoord."}
                           << QStringList{"Je hebt een half figuurtje voor",
                                          "een hele geteld en je hebt ook nog een verkeerde",
                                          "schaal gebruikt..."};
    QTest::newRow("set 2") << 2
                           << QStringList{"Heb je soms een half figuurtje voor een hele", "aangezien...?"}
                           << QStringList{"Heb je soms de verkeerde schaal gebruikt?"}
                           << QStringList{"Je hebt een half figuurtje voor",
                                          "een hele geteld. En heb je soms ook een verkeerde",
                                          "schaal gebruikt...?"};
}

void TestInwoners::questionAndComments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    // n = 6 and n = 14 fall in the ranges of variants 1 and 2.
    ScriptedRun run(pass(niveau, niveau == 1 ? 6 : 14, 2), niveau);
    run.run(&B_inwoners_04_18_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Van een stad wordt het aantal", "inwoners geteld. Hiernaast zie je",
                          "in een beelddiagram de uitkomst", "van die telling weergegeven.", " ",
                          "Hoeveel inwoners had deze", "stad?"}));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(o.hulptekst2), QStringList());
    // fouttekst2 to 4 match answers 2 to 4: the half figure counted whole, the wrong scale, and
    // both at once.
    QCOMPARE(regels(o.fouttekst2), fout2);
    QCOMPARE(regels(o.fouttekst3), fout3);
    QCOMPARE(regels(o.fouttekst4), fout4);
}

void TestInwoners::rowsAndHalfFigure_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    // At most ten figures fit in a row.
    QTest::addColumn<QList<int>>("rijen"); // figures per row, the legend figure not counted
    QTest::newRow("five in one row") << 1 << 5 << QList<int>{5};
    QTest::newRow("ten in one row") << 1 << 10 << QList<int>{10};
    QTest::newRow("eleven: a second row of one half figure") << 2 << 11 << QList<int>{10, 1};
    QTest::newRow("twenty: two full rows") << 2 << 20 << QList<int>{10, 10};
}

void TestInwoners::rowsAndHalfFigure() {
    QFETCH(int, niveau);
    QFETCH(int, n);
    QFETCH(QList<int>, rijen);
    ScriptedRun run(pass(niveau, n, 1), niveau);
    run.run(&B_inwoners_04_18_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));

    // Bodies 200 wide and 450 high; the legend's stands at x = 4600, y = 500.
    const auto lijven = tekening::items(pic, [](const PictureItem& i) {
        return i.kind == PictureItem::Kind::Box && i.filledBox && i.color == paletteColor(0) &&
               i.p2 - i.p1 == QPointF(200, 450);
    });
    QCOMPARE(lijven.size(), std::size_t(n + 1));
    std::size_t k = 0;
    for (int r = 0; r < rijen.size(); ++r)
        for (int i = 1; i <= rijen[r]; ++i, ++k) {
            // Figure i of a row has its body at x = 400i - 200. The first row is at y = 300 and
            // the second at 1200.
            QCOMPARE(lijven[k].p1, QPointF(400 * i - 200, r == 0 ? 300 : 1200));
            QCOMPARE(lijven[k].drawWidth, 1);
        }
    // After all the rows' figures, the next body is the legend's.
    QCOMPARE(lijven[k].p1, QPointF(4600, 500));

    // Each head: ten rings around one centre, radii 5 to 50.
    const auto hoofden =
        tekening::items(pic, [](const PictureItem& i) { return i.kind == PictureItem::Kind::Ellipse; });
    // Ten rings per figure, legend included. The first head's centre (300, 250) lies above the
    // first body, which spans 200 to 400.
    QCOMPARE(hoofden.size(), std::size_t(10 * (n + 1)));
    QCOMPARE(hoofden[0].p1, QPointF(300, 250));
    for (int r = 0; r < 10; ++r)
        QCOMPARE(hoofden[static_cast<std::size_t>(r)].rx, 5.0 * (r + 1));
    QCOMPARE(hoofden.back().p1, QPointF(4700, 450));

    // The right half of the last figure of the last row is covered in white, head to feet.
    const int m = rijen.back();
    // The cover starts 150 above the row's bodies so it takes in the head.
    const int y = rijen.size() == 1 ? 150 : 1050;
    const auto wit = tekening::vlakken(pic, 15);
    // White fills: one leg gap per figure (n), the half-figure cover, and the legend figure's leg
    // gap, giving n + 2.
    QCOMPARE(wit.size(), std::size_t(n + 1 + 1)); // leg gaps, the half figure, the legend's gap
    const auto halve = std::find_if(wit.begin(), wit.end(),
                                    [](const PictureItem& i) { return i.p2 - i.p1 == QPointF(300, 650); });
    QVERIFY(halve != wit.end());
    // x = 400m - 100 is the middle of the last body. For m = 5 the cover runs from 1900 rightward
    // over 300 units.
    QCOMPARE(halve->p1, QPointF(400 * m - 100, y));
    // It comes after all of the rows' figures and before the legend figure.
    QVERIFY(&*halve - &wit.front() == n);
}

void TestInwoners::legend() {
    ScriptedRun run(pass(2, 16, 2), 2);
    run.run(&B_inwoners_04_18_click);
    const platform::Picture& pic = run.plaatje;
    // The legend frame is the only unfilled box in the picture.
    const auto kaders = tekening::items(
        pic, [](const PictureItem& i) { return i.kind == PictureItem::Kind::Box && !i.filledBox; });
    QCOMPARE(kaders.size(), std::size_t(1));
    QCOMPARE(kaders[0].p1, QPointF(4200, 50));
    QCOMPARE(kaders[0].p2, QPointF(5300, 1950));
    QCOMPARE(kaders[0].color, paletteColor(1));
    QCOMPARE(kaders[0].drawWidth, 2);

    const PictureItem* schaal = tekening::tekst(pic, "10.000");
    QVERIFY(schaal);
    QCOMPARE(schaal->p1, QPointF(4410, 1050));
    QCOMPARE(schaal->color, paletteColor(12));
    QCOMPARE(schaal->fontSize, 9.0);
    const PictureItem* personen = tekening::tekst(pic, "personen");
    QVERIFY(personen);
    QCOMPARE(personen->p1, QPointF(4300, 1300));
    // The scale and "personen" are the only texts.
    QCOMPARE(pic.texts().size(), 2);

    // The scale label shifts left as it grows: 1.000 at 4450, 10.000 at 4410, 100.000 at 4370.
    for (const auto& [s, x] : {std::pair{1, 4450}, std::pair{3, 4370}}) {
        ScriptedRun ander(pass(1, 8, s), 1);
        ander.run(&B_inwoners_04_18_click);
        const PictureItem* item = tekening::tekst(ander.plaatje, s == 1 ? "1.000" : "100.000");
        QVERIFY(item);
        QCOMPARE(item->p1.x(), double(x));
    }
}

void TestInwoners::outlinesStayOpen() {
    // A solid fill left behind by an earlier drawing must not turn the frame into a blue slab.
    ScriptedRun run(pass(1, 6, 1), 1);
    // The fill style, fill colour and width are set on the picture before the run, to check that
    // drawing does not inherit them.
    run.plaatje.setFillStyle(platform::FillSolid);
    run.plaatje.setFillColor(paletteColor(1));
    run.plaatje.setDrawWidth(3);
    run.run(&B_inwoners_04_18_click);
    for (const auto& item : run.plaatje.items()) {
        if (item.kind == PictureItem::Kind::Ellipse ||
            (item.kind == PictureItem::Kind::Box && !item.filledBox))
            QCOMPARE(item.fillStyle, int(platform::FillTransparent));
        // The rings stay at width 1 even though the width was set to 3 beforehand.
        if (item.kind == PictureItem::Kind::Ellipse) QCOMPARE(item.drawWidth, 1);
    }
}

void TestInwoners::sweepCountsTheFigures() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Count the figures (heads) as the pupil does, the legend's not included, and read the scale.
        const auto& items = o.plaatje.items();
        const auto hoofden = std::count_if(items.begin(), items.end(), [](const PictureItem& i) {
            // Only the outermost ring of each head has radius 50. Heads left of the legend frame
            // at x = 4200 are the counted figures.
            return i.kind == PictureItem::Kind::Ellipse && i.rx == 50.0 && i.p1.x() < 4200;
        });
        QVERIFY(variant == 1 ? hoofden >= 5 && hoofden <= 10 : hoofden >= 11 && hoofden <= 20);
        qint64 schaal = 0;
        for (const auto& item : items)
            if (item.kind == PictureItem::Kind::Text && item.text != "personen")
                schaal = QString(item.text).remove('.').toLongLong();
        QVERIFY(schaal == 1000 || schaal == 10000 || schaal == 100000);
        // (2n - 1) × scale / 2 is (n - ½) × scale. For example, 10 heads at 1.000 gives 9.500.
        QCOMPARE(o.antwoord1, tekst::duizend((2 * hoofden - 1) * schaal / 2));
        QCOMPARE(o.antwoord2, tekst::duizend(hoofden * schaal));
    };
    // Runs both variants, calling controle on each generated exercise.
    sweep(&B_inwoners_04_18_click, 2, opties);
}

GENERATOR_TEST(TestInwoners)
} // namespace inwoners_test

#include "inwoners.moc"
