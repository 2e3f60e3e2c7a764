/*
 * Tests the counter drawings. A Kilometerteller holds a frame rectangle and colour, a wheel count,
 * the first wheel's rectangle, the step between wheels, a wheel colour and one more colour.
 * tekenLeeg draws the empty counter, stand draws a reading one digit per wheel, and cijfer draws
 * one digit in a given wheel. Fietstellers pairs a begin and an einde counter, built by
 * fietsteller at a given x, and labels and punctuates them. The tests check item order,
 * rectangles, colours, and what a reading leaves in force.
 */
#include "exercises/common/kilometerteller.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace kilometerteller_test {

// Five black wheels on a yellow frame.
Kilometerteller vijfWielen() {
    // The frame spans 850 to 4150 by 550 to 1450. Five wheels 600 wide and 650 apart end at 1500 +
    // 4 * 650 = 4100, 50 inside the frame. An empty QColor goes last, and these wheels come out
    // with no border items.
    return {QRectF(850, 550, 3300, 900),
            paletteColor(14),
            5,
            QRectF(900, 600, 600, 800),
            650,
            paletteColor(0),
            QColor()};
}

class TestKilometerteller : public QObject {
    Q_OBJECT
  private slots:
    void frameAndWheels();
    void cellsWithBorders();
    void readingWipesEachWheelFirst();
    void digitsInTheirOwnColours();
    void readingLongerThanTheCounterStops();
    void bicyclePair();
};

void TestKilometerteller::frameAndWheels() {
    platform::Picture p;
    p.setDrawWidth(3); // left by an earlier exercise
    vijfWielen().tekenLeeg(p);
    const auto& items = p.items();
    // There is one frame plus one filled box per wheel.
    QCOMPARE(items.size(), std::size_t(6));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(850, 550));
    QCOMPARE(items[0].p2, QPointF(4150, 1450));
    QCOMPARE(items[0].color, paletteColor(14));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(items[i + 1].filledBox);
        QCOMPARE(items[i + 1].p1, QPointF(900 + 650 * i, 600));
        QCOMPARE(items[i + 1].p2, QPointF(1500 + 650 * i, 1400));
        QCOMPARE(items[i + 1].color, paletteColor(0));
        QCOMPARE(items[i + 1].drawWidth, 3);
    }
}

// fietsteller(3000) draws a frame and then, for each of four cells, a yellow fill followed by a
// black outline on the same rectangle. That makes 9 items. The first cell starts at x + 100 =
// 3100, and later cells step by 400.
void TestKilometerteller::cellsWithBorders() {
    platform::Picture p;
    Fietstellers::fietsteller(3000).tekenLeeg(p);
    const auto& items = p.items();
    QCOMPARE(items.size(), std::size_t(9));
    for (int k = 0; k < 4; ++k) {
        const auto& vul = items[1 + 2 * k];
        const auto& rand = items[2 + 2 * k];
        QVERIFY(vul.filledBox);
        QCOMPARE(vul.color, paletteColor(14));
        QCOMPARE(vul.p1, QPointF(3100 + 400 * k, 600));
        QCOMPARE(rand.kind, PictureItem::Kind::Box);
        QVERIFY(!rand.filledBox);
        QCOMPARE(rand.color, paletteColor(0));
        QCOMPARE(rand.p1, vul.p1);
        QCOMPARE(rand.p2, QPointF(3500 + 400 * k, 1200));
    }
}

// Passing true makes stand cover each wheel with a filled box before its digit, giving 10 items
// for 5 digits. Each digit stands at the wheel's corner plus the offset: 900 + 100 = 1000.
void TestKilometerteller::readingWipesEachWheelFirst() {
    platform::Picture p;
    const Kilometerteller t = vijfWielen();
    t.stand(p, "31205", QPointF(100, 0), paletteColor(15), true);
    const auto& items = p.items();
    QCOMPARE(items.size(), std::size_t(10));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(items[2 * i].filledBox);
        QCOMPARE(items[2 * i].p1, QPointF(900 + 650 * i, 600));
        QCOMPARE(items[2 * i + 1].kind, PictureItem::Kind::Text);
        QCOMPARE(items[2 * i + 1].text, QString("31205").mid(i, 1));
        QCOMPARE(items[2 * i + 1].p1, QPointF(1000 + 650 * i, 600));
        QCOMPARE(items[2 * i + 1].color, paletteColor(15));
    }
    QCOMPARE(p.foreColor(), paletteColor(15));
}

// Without the covering flag, stand adds only text items. Cells of fietsteller(600) start at 700, y
// 600, so the offset (70, 100) puts the first digit at (770, 700). cijfer index 3 puts the fourth
// cell's digit at 700 + 3 * 400 + 70 = 1970.
void TestKilometerteller::digitsInTheirOwnColours() {
    platform::Picture p;
    const Kilometerteller t = Fietstellers::fietsteller(600);
    t.stand(p, "123", QPointF(70, 100), paletteColor(0));
    t.cijfer(p, 3, "4", QPointF(70, 100), paletteColor(12));
    QCOMPARE(p.texts(), (QStringList{"1", "2", "3", "4"}));
    const auto& items = p.items();
    QCOMPARE(items[0].p1, QPointF(770, 700));
    QCOMPARE(items[2].p1, QPointF(1570, 700));
    QCOMPARE(items[3].p1, QPointF(1970, 700));
    QCOMPARE(items[2].color, paletteColor(0));
    QCOMPARE(items[3].color, paletteColor(12));
}

// Six digits on four cells: only the first four are printed.
void TestKilometerteller::readingLongerThanTheCounterStops() {
    platform::Picture p;
    Fietstellers::fietsteller(600).stand(p, "123456", QPointF(0, 0), paletteColor(0));
    QCOMPARE(p.texts().size(), 4);
}

// begin stands at x 600 and einde at 3000. Each takes 10 items (frame, four fill-and-border pairs,
// label), so the labels are items 9 and 19.
void TestKilometerteller::bicyclePair() {
    platform::Picture p;
    const Fietstellers tellers;
    tellers.tekenLeeg(p);
    // Each counter is a frame and four cells with their borders; its label stands under it.
    const auto& items = p.items();
    QCOMPARE(items.size(), std::size_t(20));
    QCOMPARE(items[0].p1, QPointF(600, 500));
    QCOMPARE(items[10].p1, QPointF(3000, 500));
    QCOMPARE(items[9].text, QStringLiteral("BEGIN"));
    QCOMPARE(items[9].p1, QPointF(1000, 1500));
    QCOMPARE(items[19].text, QStringLiteral("EINDE"));
    QCOMPARE(items[19].p1, QPointF(3500, 1500));
    for (const auto* label : {&items[9], &items[19]}) {
        QCOMPARE(label->color, paletteColor(15));
        QCOMPARE(label->fontSize, 14.0);
    }
    // The commas stand between the third cell and the tenth's, in white whatever came before.
    p.setForeColor(paletteColor(12));
    tellers.kommas(p);
    QCOMPARE(p.texts().mid(2), (QStringList{",", ","}));
    const QRectF derde = tellers.begin.vak(2), tiende = tellers.begin.vak(3);
    // vak(2) and vak(3) are the third and fourth cells. The comma's x must fall between their left
    // edges.
    QVERIFY(items[20].p1.x() > derde.left() && items[20].p1.x() < tiende.left());
    // Both commas are offset by the same distance as the frames, so each sits at the same place in
    // its own counter.
    QCOMPARE(items[21].p1.x() - items[20].p1.x(), tellers.einde.kader.left() - tellers.begin.kader.left());
    QCOMPARE(items[21].color, paletteColor(15));
}

GENERATOR_TEST(TestKilometerteller)
} // namespace kilometerteller_test

#include "kilometerteller.moc"
