/*
 * Tests the four-figure area exercise M_figuren_07_12_click, where a triangle, a trapezoid, a
 * rectangle and a notched block are drawn on a grid and the right answer is the figure with the
 * smallest or the largest area. Each scripted pass, built by pass from a Maten and the asked
 * figure p, supplies twelve draws. The tests check which passes are rejected, the answer position
 * and the area script. They also check the hatching lines, the boxes, grid and frame, and the
 * texts. sweepAllVariants parses the areas out of the script and checks that the right figure is
 * strictly the extreme one.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;
using tekst::teken;

namespace figuren_test {

// Measures in grid squares. Figure 1 is the triangle: h1 and w1 give area h1 x w1 / 2, with its
// corner set by o1. Figure 2 is the trapezoid: h2, w2, s2 and o2 give parallel sides w2 and s2 and
// area (w2 + s2) x h2 / 2. Figure 3 is the h3 by w3 rectangle. Figure 4 is a 4 by 5 block with an
// a by e notch, area 20 - a x e.
struct Maten {
    int h1, w1, o1, h2, w2, s2, o2, h3, w3, a, e;
};

// Twelve draws, the last choosing the asked figure p. The s2 draw takes w2 - 1 as its first
// argument, which ties its range to the width chosen just before.
QList<float> pass(const Maten& m, int p) {
    return {trekVoor(2, 4, m.h1), trekVoor(2, 3, m.w1),        trekVoor(4, 1, m.o1), trekVoor(2, 4, m.h2),
            trekVoor(2, 3, m.w2), trekVoor(m.w2 - 1, 1, m.s2), trekVoor(4, 1, m.o2), trekVoor(2, 3, m.h3),
            trekVoor(3, 2, m.w3), trekVoor(2, 2, m.a),         trekVoor(2, 3, m.e),  trekVoor(4, 1, p)};
}

// Areas 10, 8, 9 and 8: the triangle is the largest.
const Maten driehoekGroot{5, 4, 1, 4, 3, 1, 1, 3, 3, 3, 4};
// Areas 7.5, 12.5, 6 and 14: the rectangle is the smallest.
const Maten halven{5, 3, 2, 5, 4, 1, 3, 3, 2, 2, 3};

// The expected first explanation-script line: a fixed PRINT_300_100_12_12_ prefix, then the four
// areas, each followed by cm and teken(178) and kept apart by fixed runs of spaces.
QString script(const QString& t1, const QString& t2, const QString& t3, const QString& t4) {
    const QString cm2 = " cm" + teken(178);
    return "PRINT_300_100_12_12_" + t1 + cm2 + "        " + t2 + cm2 + "         " + t3 + cm2 + "          " +
           t4 + cm2;
}

// Keeps lines of one colour in drawing order, so front() and back() are the first and last
// hatching lines.
std::vector<PictureItem> lijnenIn(const platform::Picture& pic, const QColor& kleur) {
    std::vector<PictureItem> l;
    for (const PictureItem& item : pic.items())
        if (item.kind == PictureItem::Kind::Line && item.color == kleur) l.push_back(item);
    return l;
}

// Compares points within 1e-6 on each axis, since slanted hatching ends need not be whole numbers,
// such as the 358.5 checked below.
bool ongeveer(QPointF a, QPointF b) {
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

class TestFiguren : public QObject {
    Q_OBJECT
  private slots:
    void choice_data();
    void choice();
    void triangle_data();
    void triangle();
    void trapezoid_data();
    void trapezoid();
    void rectanglesGridAndFrame();
    void texts_data();
    void texts();
    void sweepAllVariants();
};

// niveau 2 asks for the largest area and niveaus 1 and 3 for the smallest. A pass is rejected when
// p names a figure that is not strictly the extreme one.
void TestFiguren::choice_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("uitlegscript");

    QTest::newRow("largest: the triangle with 10")
        << 2 << pass(driehoekGroot, 1) << 1 << 1 << script("10", "8", "9", "8");
    // driehoekGroot's largest area is figure 1 with 10. The pass with p = 3 is therefore rejected,
    // and the second pass, with p = 1, is kept.
    QTest::newRow("largest asked at a figure that is not: drawn again")
        << 2 << pass(driehoekGroot, 3) + pass(driehoekGroot, 1) << 2 << 1 << script("10", "8", "9", "8");
    // driehoekGroot's smallest area, 8, belongs to both figures 2 and 4, so that pass is rejected.
    // halven has a single smallest area, the rectangle's 6.
    QTest::newRow("smallest shared by two figures is drawn again")
        << 1 << pass(driehoekGroot, 2) + pass(halven, 3) << 2 << 3
        << script("7" + teken(189), "12" + teken(189), "6", "14");
    QTest::newRow("niveau 3: smallest, halves in the script")
        << 3 << pass(halven, 3) << 1 << 3 << script("7" + teken(189), "12" + teken(189), "6", "14");
    // The areas are 4 x 3 / 2 = 6 for the triangle, (4 + 3) x 5 / 2 = 17.5 for the trapezoid, 4 x
    // 4 = 16 for the rectangle and 20 - 2 x 3 = 14 for the block, so figure 2 is the largest.
    QTest::newRow("largest: 17 and a half") << 2 << pass({4, 3, 1, 5, 4, 3, 1, 4, 4, 2, 3}, 2) << 1 << 2
                                            << script("6", "17" + teken(189), "16", "14");
}

void TestFiguren::choice() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, passes);
    QFETCH(int, p);
    QFETCH(QString, uitlegscript);

    ScriptedRun run(draws, niveau);
    run.run(&M_figuren_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Each pass reseeds twice, so every rejected pass shows up as two extra reseeds.
    QCOMPARE(run.random.reseeds(), 2 * passes);
    QCOMPARE(run.o.goedepositie, qint16(p));
    QCOMPARE(run.o.uitlegscript[1], uitlegscript);
    QCOMPARE(run.o.uitlegscript[2], QString(" "));
    QCOMPARE(run.o.uitlegtekst[5],
             "de helft uitrekenen. Het juiste antwoord is figuur " + QString::number(p) + ".");
    // The answers are always the four figure names in fixed order, so goedepositie alone marks the
    // right one.
    QCOMPARE(antwoorden(run.o), (QStringList{"figuur 1", "figuur 2", "figuur 3", "figuur 4"}));
}

// One grid column is 239 wide and one row is 250 high, so h1 = 4 and w1 = 3 give 4 x 250 = 1000 by
// 3 x 239 = 717. o1 decides which corner holds the right angle; the bottom or the top hatching
// line then shrinks to a single point.
void TestFiguren::triangle_data() {
    QTest::addColumn<int>("o1");
    QTest::addColumn<QPointF>("onderVan");
    QTest::addColumn<QPointF>("onderTot");
    QTest::addColumn<QPointF>("bovenVan");
    QTest::addColumn<QPointF>("bovenTot");

    // h1 = 4, w1 = 3: corner (409, 1640), 717 wide and 1000 high.
    QTest::newRow("right angle bottom left")
        << 1 << QPointF(409, 1640) << QPointF(1126, 1640) << QPointF(409, 640) << QPointF(409, 640);
    QTest::newRow("bottom right") << 2 << QPointF(1126, 1640) << QPointF(409, 1640) << QPointF(1126, 640)
                                  << QPointF(1126, 640);
    QTest::newRow("top left") << 3 << QPointF(409, 1640) << QPointF(409, 1640) << QPointF(409, 640)
                              << QPointF(1126, 640);
    QTest::newRow("top right") << 4 << QPointF(1126, 1640) << QPointF(1126, 1640) << QPointF(1126, 640)
                               << QPointF(409, 640);
}

void TestFiguren::triangle() {
    QFETCH(int, o1);
    QFETCH(QPointF, onderVan);
    QFETCH(QPointF, onderTot);
    QFETCH(QPointF, bovenVan);
    QFETCH(QPointF, bovenTot);

    Maten m = halven;
    m.h1 = 4, m.w1 = 3, m.o1 = o1; // area 6, the rectangle 6 too: ask the largest
    // At niveau 2 with p = 4, figure 4's area of 14 beats the trapezoid's 12.5 and the two tied
    // areas of 6, so this single pass is kept.
    ScriptedRun run(pass(m, 4), 2);
    run.run(&M_figuren_07_12_click);
    QCOMPARE(run.random.remaining(), 0);
    const auto lijnen = lijnenIn(run.plaatje, paletteColor(12));
    QCOMPARE(lijnen.size(), std::size_t(101));
    QVERIFY(ongeveer(lijnen.front().p1, onderVan));
    QVERIFY(ongeveer(lijnen.front().p2, onderTot));
    QVERIFY(ongeveer(lijnen.back().p1, bovenVan));
    QVERIFY(ongeveer(lijnen.back().p2, bovenTot));
    // Halfway up the slanted side is halfway across.
    const PictureItem& midden = lijnen[50];
    QCOMPARE(midden.p1.y(), 1140.0);
    QVERIFY(qAbs(qAbs(midden.p2.x() - midden.p1.x()) - 358.5) < 1e-6);
    for (const PictureItem& l : lijnen)
        QCOMPARE(l.drawWidth, 1);
}

void TestFiguren::trapezoid_data() {
    QTest::addColumn<int>("o2");
    QTest::addColumn<double>("onder");
    QTest::addColumn<double>("boven");
    QTest::addColumn<bool>("rechts");
    // h2 = 5, w2 = 4, s2 = 1: corner (1604, 1640), long side 956, short side 239, 1250 high.
    QTest::newRow("long side below, vertical side left") << 1 << 956.0 << 239.0 << false;
    QTest::newRow("long side below, vertical side right") << 2 << 956.0 << 239.0 << true;
    QTest::newRow("long side on top, left") << 3 << 239.0 << 956.0 << false;
    QTest::newRow("long side on top, right") << 4 << 239.0 << 956.0 << true;
}

// The trapezoid is hatched in colour 8 from y 1640 up to 390, using 126 lines. When rechts is set,
// every line starts at the right end, 1604 + 956, and runs leftward, hence teken_ = -1.
void TestFiguren::trapezoid() {
    QFETCH(int, o2);
    QFETCH(double, onder);
    QFETCH(double, boven);
    QFETCH(bool, rechts);

    Maten m = halven;
    m.h2 = 5, m.w2 = 4, m.s2 = 1, m.o2 = o2; // 12.5 against 14 of figure 4, the largest
    ScriptedRun run(pass(m, 4), 2);
    run.run(&M_figuren_07_12_click);
    QCOMPARE(run.random.remaining(), 0);
    const auto lijnen = lijnenIn(run.plaatje, paletteColor(8));
    QCOMPARE(lijnen.size(), std::size_t(126));
    const double x = rechts ? 1604 + 956 : 1604;
    const double teken_ = rechts ? -1 : 1;
    QVERIFY(ongeveer(lijnen.front().p1, QPointF(x, 1640)));
    QVERIFY(ongeveer(lijnen.front().p2, QPointF(x + teken_ * onder, 1640)));
    QVERIFY(ongeveer(lijnen.back().p1, QPointF(x, 390)));
    QVERIFY(ongeveer(lijnen.back().p2, QPointF(x + teken_ * boven, 390)));
}

// Uses halven at niveau 1. The only boxes are the rectangle, the block, its notch and four frame
// strips, so the triangle and trapezoid add no boxes.
void TestFiguren::rectanglesGridAndFrame() {
    // h3 = 3 lifts the rectangle one row; w3 = 2 moves it one column to the right.
    ScriptedRun run(pass(halven, 3), 1);
    run.run(&M_figuren_07_12_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    std::vector<PictureItem> vlakken;
    for (const PictureItem& item : pic.items())
        if (item.kind == PictureItem::Kind::Box) vlakken.push_back(item);
    QCOMPARE(vlakken.size(), std::size_t(3 + 4));
    QCOMPARE(vlakken[0].color, paletteColor(2));
    // w3 = 2 and h3 = 3 give 2 x 239 = 478 by 3 x 250 = 750, standing on y 1390, one row above the
    // 1640 base line.
    QCOMPARE(QRectF(vlakken[0].p1, vlakken[0].p2).normalized(), QRectF(3038, 1390 - 750, 478, 750));
    QCOMPARE(vlakken[1].color, paletteColor(13));
    // Figure 4's block is 4 columns by 5 rows, 956 by 1250. The notch is painted over it in the
    // background colour 15, cutting out 2 x 3 squares and leaving 20 - 6 = 14.
    QCOMPARE(QRectF(vlakken[1].p1, vlakken[1].p2).normalized(), QRectF(3994, 390, 956, 1250));
    // The notch, white, in the lower left corner: a = 2, e = 3.
    QCOMPARE(vlakken[2].color, paletteColor(15));
    QCOMPARE(QRectF(vlakken[2].p1, vlakken[2].p2).normalized(), QRectF(3994, 890, 478, 750));
    // The filled frame strips are, in order: top, left, bottom and right.
    const QRectF rand[4] = {{0, 0, 5400, 120}, {0, 0, 150, 2100}, {0, 1900, 5400, 200}, {5200, 0, 250, 2100}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(vlakken[std::size_t(3 + i)].color, paletteColor(8));
        QVERIFY(vlakken[std::size_t(3 + i)].filledBox);
        QCOMPARE(QRectF(vlakken[std::size_t(3 + i)].p1, vlakken[std::size_t(3 + i)].p2), rand[i]);
    }
    // The grid in light grey, over the figures: 22 columns lines and 9 row lines.
    const auto raster = lijnenIn(pic, paletteColor(7));
    QCOMPARE(raster.size(), std::size_t(31));
    QCOMPARE(raster[0].p1, QPointF(170, 140));
    QCOMPARE(raster[21].p2, QPointF(170 + 239 * 21, 1890));
    QCOMPARE(raster[22].p2, QPointF(5190, 140));
    QCOMPARE(raster[30].p1, QPointF(170, 2140)); // just past the bottom, under the frame
    // The only texts on the picture are the figure numbers.
    const QStringList labels = pic.texts();
    QCOMPARE(labels, (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(pic.drawWidth(), 1);

    // Three columns wide, four rows high: column 11 on the base line.
    Maten hoog = driehoekGroot;
    // The rectangle's area of 3 x 4 = 12 beats the triangle's 10, so p = 3 at niveau 2 is kept.
    // Its left edge is at 170 + 11 x 239 = 2799, compared with 3038 when w3 = 2, so the starting
    // column depends on w3.
    hoog.h3 = 4;
    hoog.w3 = 3; // 12, now the largest
    ScriptedRun breed(pass(hoog, 3), 2);
    breed.run(&M_figuren_07_12_click);
    QCOMPARE(breed.random.remaining(), 0);
    for (const PictureItem& item : breed.plaatje.items())
        if (item.kind == PictureItem::Kind::Box && item.color == paletteColor(2))
            QCOMPARE(QRectF(item.p1, item.p2).normalized(), QRectF(2799, 1640 - 1000, 717, 1000));
}

// Each row pairs a niveau with its question line, its second explanation line and its two hint
// blocks; the rest of the text is shared.
void TestFiguren::texts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("vraag4");
    QTest::addColumn<QString>("uitleg2");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    QTest::newRow("smallest") << 1 << pass(halven, 3) << "de KLEINSTE oppervlakte?"
                              << "welke figuur het kleinste aantal vierkante centimeters"
                              << QStringList{"Probeer het aantal vierkante centimeters van elke",
                                             "te tellen."}
                              << QStringList{"Soms helpt het, als je een deel van een figuur",
                                             "verdubbelt. Dan kan je makkelijker daarvan de helft",
                                             "uitrekenen en zie je sneller welke figuur het kleinste",
                                             "aantal vierkante centimeters heeft."};
    QTest::newRow("largest") << 2 << pass(driehoekGroot, 1) << "de GROOTSTE oppervlakte?"
                             << "welke figuur het grootste aantal vierkante centimeters"
                             << QStringList{"Van elke figuur moet je proberen het aantal vierkante",
                                            "centimeters te tellen."}
                             << QStringList{"Het is vaak handig, als je een deel van een figuur",
                                            "verdubbelt. Dan kan daarvan de helft uitrekenen en",
                                            "zie je sneller welke figuur het grootste aantal",
                                            "vierkante centimeters heeft."};
}

void TestFiguren::texts() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, vraag4);
    QFETCH(QString, uitleg2);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);

    ScriptedRun run(draws, niveau);
    run.run(&M_figuren_07_12_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Hiernaast zie je vier figuren", "van verschillende vorm.",
                                                "Welke van deze vier heeft", vraag4, " ",
                                                "Elk hokje stelt 1 cm" + teken(178) + " voor."}));
    QCOMPARE(o.uitlegtekst[1], QString("Het goede antwoord op deze vraag vind je door te kijken"));
    QCOMPARE(o.uitlegtekst[2], uitleg2);
    QCOMPARE(o.uitlegtekst[3], QString("inneemt. Soms moet je 'spiegelen', d.w.z. bepaalde"));
    QCOMPARE(o.uitlegtekst[4], QString("delen verdubbelen. Hierdoor kun je makkelijk de"));
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(regels(o.hulptekst1), hulp1);
    QCOMPARE(regels(o.hulptekst2), hulp2);
}

void TestFiguren::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The script's areas: the right one strictly the smallest or the largest.
        const QStringList groepen = o.uitlegscript[1].mid(20).split(" cm" + teken(178), Qt::SkipEmptyParts);
        // mid(20) drops the 20-character PRINT_300_100_12_12_ prefix, and splitting on the unit
        // leaves four area groups. A trailing teken(189) counts as one half, so 7 followed by it
        // reads as 7.5.
        QCOMPARE(groepen.size(), 4);
        double vlak[4];
        for (int i = 0; i < 4; ++i) {
            QString t = groepen[i].trimmed();
            const bool half = t.endsWith(teken(189));
            if (half) t.chop(1);
            vlak[i] = t.toInt() + (half ? 0.5 : 0);
        }
        // goedepositie counts figures from 1, so the right area is vlak[p - 1]. Variant 1 needs
        // the strictly smallest area and every other variant the strictly largest, so a tie fails.
        const int p = o.goedepositie;
        for (int i = 0; i < 4; ++i)
            if (i != p - 1) QVERIFY(variant == 1 ? vlak[p - 1] < vlak[i] : vlak[p - 1] > vlak[i]);
    };
    sweep(&M_figuren_07_12_click, 2, opties);
}

GENERATOR_TEST(TestFiguren)
} // namespace figuren_test

#include "figuren.moc"
