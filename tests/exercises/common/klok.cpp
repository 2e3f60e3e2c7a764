/*
 * Tests klok::wijzers, which draws clock hands as lines from a centre, and klok::segmentcijfer,
 * which draws a digit as seven line segments, lit ones in one colour and the rest in another. The
 * hand angles use 3.14 for pi, so the tests either compare within a tolerance or recompute the
 * ends with the same constants.
 */
#include "exercises/common/klok.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace klok_test {

class TestKlok : public QObject {
    Q_OBJECT
  private slots:
    void handsPoint_data();
    void handsPoint();
    void handsInOrderWithTail();
    void digits_data();
    void digits();
    void largeDigitCell();
    void anythingButADigitIsDark();
};

// Worked example for 6:30: the hour angle is 90 - 180 - 15 = -105 degrees. The end is (100
// cos(-105°), -100 sin(-105°)) = (-25.88, 96.59); y is negated because screen y points down.
void TestKlok::handsPoint_data() {
    QTest::addColumn<int>("uur");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<QPointF>("uurpunt");    // the hour hand's end, length 100, centre (0, 0)
    QTest::addColumn<QPointF>("minuutpunt"); // the minute hand's end, length 100

    QTest::newRow("3:00") << 3 << 0 << QPointF(100, 0) << QPointF(0, -100);
    QTest::newRow("6:30: the hour hand halfway to 7") << 6 << 30 << QPointF(-25.88, 96.59) << QPointF(0, 100);
    QTest::newRow("9:45") << 9 << 45 << QPointF(-92.39, -38.27) << QPointF(-100, 0);
    // At 12:15 the hour angle is 90 - 360 - 7.5 degrees, which is 82.5 degrees past a full turn,
    // giving (13.05, -99.14).
    QTest::newRow("12:15") << 12 << 15 << QPointF(13.05, -99.14) << QPointF(100, 0);
    // 22 hours turns the hand nearly two full turns past 10. Because 6.28 is not exactly 2 pi, the
    // result is a fraction of a unit off 10:45, which the 0.5 tolerance absorbs.
    QTest::newRow("22:45 is 10:45") << 22 << 45 << QPointF(-60.88, -79.34) << QPointF(-100, 0);
}

void TestKlok::handsPoint() {
    QFETCH(int, uur);
    QFETCH(int, minuten);
    QFETCH(QPointF, uurpunt);
    QFETCH(QPointF, minuutpunt);

    platform::Picture p;
    klok::wijzers(p, 0, 0, uur, minuten, 100, 100, paletteColor(0));
    // Without a tail argument only two lines are drawn: the hour hand first, then the minute hand.
    QCOMPARE(p.items().size(), std::size_t(2));
    // pi is 3.14 here, so the hands stand a hair beside the exact direction.
    const auto dichtbij = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5;
    };
    QVERIFY2(dichtbij(p.items()[0].p2, uurpunt),
             qPrintable(QString("%1 %2").arg(p.items()[0].p2.x()).arg(p.items()[0].p2.y())));
    QVERIFY(dichtbij(p.items()[1].p2, minuutpunt));
}

void TestKlok::handsInOrderWithTail() {
    platform::Picture p;
    p.setDrawWidth(2);
    klok::wijzers(p, 2400, 1020, 3, 55, 450, 600, paletteColor(0), 50);
    const auto& items = p.items();
    QCOMPARE(items.size(), std::size_t(3));
    // The hour angle is pi/2 less the hour's share of a turn and the minute's share of a
    // twelve-hour turn (720 minutes). The minute angle uses 60 minutes. y is taken as centre minus
    // r sin, because screen y points down.
    const double a = 3.14 / 2 - 6.28 * 3 / 12 - 6.28 * 55 / 720;
    const double b = 3.14 / 2 - 6.28 * 55 / 60;
    QCOMPARE(items[0].p1, QPointF(2400, 1020));
    QCOMPARE(items[0].p2, QPointF(2400 + 450 * std::cos(a), 1020 - 450 * std::sin(a)));
    QCOMPARE(items[1].p2, QPointF(2400 + 600 * std::cos(b), 1020 - 600 * std::sin(b)));
    // The tail is a third line of length 50 pointing opposite the minute hand, so both of its
    // terms flip sign.
    QCOMPARE(items[2].p2, QPointF(2400 - 50 * std::cos(b), 1020 + 50 * std::sin(b)));
    // Just short of the 4: below the 3 o'clock line, above the 4.
    QVERIFY(items[0].p2.y() > 1020 && items[0].p2.y() < 1020 + 450 * std::sin(3.14159 / 6));
    for (const auto& item : items) {
        QCOMPARE(item.kind, PictureItem::Kind::Line);
        QCOMPARE(item.color, paletteColor(0));
        QCOMPARE(item.drawWidth, 2); // the width in force
    }
}

void TestKlok::digits_data() {
    QTest::addColumn<int>("cijfer");
    QTest::addColumn<QString>("verlicht"); // segments in drawing order, 1 lit
    // upper left, top, upper right, lower right, bottom, lower left, middle
    QTest::newRow("0") << 0 << "1111110";
    QTest::newRow("1") << 1 << "0011000";
    QTest::newRow("2") << 2 << "0110111";
    QTest::newRow("3") << 3 << "0111101";
    QTest::newRow("4") << 4 << "1011001";
    QTest::newRow("5") << 5 << "1101101";
    QTest::newRow("6") << 6 << "1101111";
    QTest::newRow("7") << 7 << "0111000";
    QTest::newRow("8") << 8 << "1111111";
    QTest::newRow("9") << 9 << "1111101";
}

void TestKlok::digits() {
    QFETCH(int, cijfer);
    QFETCH(QString, verlicht);

    platform::Picture p;
    // The first brace value scales the cell: with 2, every offset and length of the small cell is
    // doubled. The second value is the draw width, and the two colours are lit and unlit.
    klok::segmentcijfer(p, 200, 200, cijfer, {1, 2, paletteColor(14), paletteColor(0)});
    QCOMPARE(p.items().size(), std::size_t(7));
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(p.items()[i].color, paletteColor(verlicht[i] == QLatin1Char('1') ? 14 : 0));
        QCOMPARE(p.items()[i].drawWidth, 2);
    }
    // The small cell: upper left from (x + 25, y + 50) down 175, top from (x + 50, y + 25) along 150.
    QCOMPARE(p.items()[0].p1, QPointF(225, 250));
    QCOMPARE(p.items()[0].p2, QPointF(225, 425));
    QCOMPARE(p.items()[1].p1, QPointF(250, 225));
    QCOMPARE(p.items()[1].p2, QPointF(400, 225));
}

// 8 lights all seven segments in drawing order. In the large cell the upper left segment runs from
// (x + 50, y + 100) down 350, and the middle one sits at y + 500.
void TestKlok::largeDigitCell() {
    platform::Picture p;
    klok::segmentcijfer(p, 1000, 500, 8, {2, 3, paletteColor(12), paletteColor(0)});
    const QList<QLineF> verwacht{
        {1050, 600, 1050, 950},   {1100, 550, 1400, 550},   {1450, 600, 1450, 950},
        {1450, 1050, 1450, 1400}, {1100, 1450, 1400, 1450}, {1050, 1050, 1050, 1400},
        {1100, 1000, 1400, 1000},
    };
    QCOMPARE(p.items().size(), std::size_t(7));
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(QLineF(p.items()[i].p1, p.items()[i].p2), verwacht[i]);
        QCOMPARE(p.items()[i].drawWidth, 3);
        QCOMPARE(p.items()[i].color, paletteColor(12));
    }
    QCOMPARE(p.drawWidth(), 3); // stays for what is drawn next
}

// Values outside 0 to 9, negative or above, leave every segment in the unlit colour.
void TestKlok::anythingButADigitIsDark() {
    for (int c : {-1, 10, 42}) {
        platform::Picture p;
        klok::segmentcijfer(p, 0, 0, c, {1, 2, paletteColor(14), paletteColor(0)});
        for (const auto& item : p.items())
            QCOMPARE(item.color, paletteColor(0));
    }
}

GENERATOR_TEST(TestKlok)
} // namespace klok_test

#include "klok.moc"
