#include "exercises/common/tekenen.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace tekenen_test {

class TestTekenen : public QObject {
    Q_OBJECT
  private slots:
    void quickSumBoard();
    void boardWithoutLines();
    void boxInPerspective();
    void boxOnBackground();
    void behindAnother_data();
    void behindAnother();
};

void TestTekenen::behindAnother_data() {
    QTest::addColumn<int>("plaats");
    QTest::addColumn<double>("eind");
    QTest::addColumn<int>("verwacht");
    QTest::newRow("room enough: its own place") << 2550 << 2400.0 << 2550;
    QTest::newRow("ends exactly on the place") << 2550 << 2550.0 << 2550;
    // A part of a twip past the place still pushes it: never back onto what stands before.
    QTest::newRow("a fraction past the place") << 2550 << 2550.2 << 2551;
    QTest::newRow("well past the place") << 3860 << 4012.6 << 4013;
}

void TestTekenen::behindAnother() {
    QFETCH(int, plaats);
    QFETCH(double, eind);
    QFETCH(int, verwacht);
    QCOMPARE(tekenen::achter(plaats, eind), verwacht);
}

void TestTekenen::quickSumBoard() {
    platform::Picture p;
    p.line(0, 0, 100, 100, paletteColor(2)); // an earlier exercise's drawing
    p.setForeColor(paletteColor(12));
    tekenen::snelbord(p, 14, {{300, 200, "Hoeveel is..."}, {600, 600, " 5 + 7"}});
    QCOMPARE(p.backColor(), paletteColor(0));
    QCOMPARE(p.texts(), (QStringList{"Hoeveel is...", " 5 + 7"}));
    const auto& items = p.items();
    QCOMPARE(items.size(), std::size_t(2));
    QCOMPARE(items[0].p1, QPointF(300, 200));
    QCOMPARE(items[1].p1, QPointF(600, 600));
    for (const auto& regel : items) {
        QCOMPARE(regel.color, paletteColor(14));
        QCOMPARE(regel.fontSize, 14.0);
    }
    // Each line is ended: the next print starts on a new line at the left edge.
    QCOMPARE(p.currentX(), 0.0);
    QVERIFY(p.currentY() > 600);
}

void TestTekenen::boardWithoutLines() {
    platform::Picture p;
    tekenen::snelbord(p, 20);
    QVERIFY(p.items().empty());
    QCOMPARE(p.foreColor(), paletteColor(14));
    QCOMPARE(p.fontSize(), 20.0);
}

void TestTekenen::boxInPerspective() {
    platform::Picture p;
    p.setDrawWidth(3);
    p.setDrawStyle(platform::Dot);
    tekenen::doos(p, paletteColor(11));
    const auto& items = p.items();
    QCOMPARE(items.size(), std::size_t(9));
    QCOMPARE(p.backColor(), paletteColor(0));
    // The front face, then the five visible edges behind it; the three hidden ones dash-dotted.
    QCOMPARE(items[0].kind, platform::PictureItem::Kind::Box);
    for (std::size_t i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].color, paletteColor(11));
        QCOMPARE(items[i].drawWidth, 1);
        QCOMPARE(items[i].drawStyle, i < 6 ? int(platform::Solid) : int(platform::DashDot));
    }
    QCOMPARE(p.drawStyle(), int(platform::Solid));

    p.setBold(true);
    tekenen::doosmaten(p, 30, 20, 40);
    QCOMPARE(p.texts(), (QStringList{" 30", " 20", " 40"}));
    QCOMPARE(items[9].p1, QPointF(800, 1100));
    QCOMPARE(items[10].p1, QPointF(1250, 300));
    QCOMPARE(items[11].p1, QPointF(2300, 1750));
    for (std::size_t i = 9; i < 12; ++i) {
        QCOMPARE(items[i].color, paletteColor(15));
        QCOMPARE(items[i].fontSize, 10.0);
        QVERIFY(!items[i].bold);
    }
}

// The box of booklet 7 stands on a background of its variant; the picture is cleared as on black.
void TestTekenen::boxOnBackground() {
    platform::Picture p;
    p.line(0, 0, 100, 100, paletteColor(4)); // an earlier exercise's drawing
    tekenen::doos(p, paletteColor(14), paletteColor(2));
    QCOMPARE(p.backColor(), paletteColor(2));
    const auto& items = p.items();
    QCOMPARE(items.size(), std::size_t(9));
    QCOMPARE(items[0].p1, QPointF(1200, 700));
    QCOMPARE(items[0].p2, QPointF(3700, 1700));
    for (const auto& item : items)
        QCOMPARE(item.color, paletteColor(14));
}

GENERATOR_TEST(TestTekenen)
} // namespace tekenen_test

#include "tekenen.moc"
