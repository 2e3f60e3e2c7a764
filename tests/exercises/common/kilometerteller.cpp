#include "exercises/common/kilometerteller.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace kilometerteller_test {

// Five black wheels on a yellow frame.
Kilometerteller vijfWielen() {
    return {QRectF(850, 550, 3300, 900),
            paletteColor(14),
            5,
            QRectF(900, 600, 600, 800),
            650,
            paletteColor(0),
            QColor()};
}

// Four yellow cells with black borders on a blue frame.
Kilometerteller fietsteller(double links) {
    return {QRectF(links, 500, 1800, 800),
            paletteColor(1),
            4,
            QRectF(links + 100, 600, 400, 600),
            400,
            paletteColor(14),
            paletteColor(0)};
}

class TestKilometerteller : public QObject {
    Q_OBJECT
  private slots:
    void frameAndWheels();
    void cellsWithBorders();
    void readingWipesEachWheelFirst();
    void digitsInTheirOwnColours();
    void readingLongerThanTheCounterStops();
};

void TestKilometerteller::frameAndWheels() {
    platform::Picture p;
    p.setDrawWidth(3); // left by an earlier exercise
    vijfWielen().tekenLeeg(p);
    const auto& items = p.items();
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

void TestKilometerteller::cellsWithBorders() {
    platform::Picture p;
    fietsteller(3000).tekenLeeg(p);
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

void TestKilometerteller::digitsInTheirOwnColours() {
    platform::Picture p;
    const Kilometerteller t = fietsteller(600);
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

void TestKilometerteller::readingLongerThanTheCounterStops() {
    platform::Picture p;
    fietsteller(600).stand(p, "123456", QPointF(0, 0), paletteColor(0));
    QCOMPARE(p.texts().size(), 4);
}

GENERATOR_TEST(TestKilometerteller)
} // namespace kilometerteller_test

#include "kilometerteller.moc"
