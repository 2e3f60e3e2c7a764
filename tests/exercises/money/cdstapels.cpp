/*
 * Tests cdUitverkoop, which draws the CD sale picture into an exercise without reseeding. It takes
 * 162 draws, three per CD for red, green and blue, across 6 stacks of 9 CDs. Each CD becomes a
 * black spine box followed by a cover box in its drawn colour, so CD k has items 2k and 2k + 1.
 * Four banner items follow at 108 to 111, with the text size taken from the second argument.
 */
#include "exercises/money/cdstapels.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace cdstapels_test {

class TestCdStapels : public QObject {
    Q_OBJECT
  private slots:
    void stacksLeanAndOverlap();
    void colours_data();
    void colours();
    void banners_data();
    void banners();
};

void TestCdStapels::stacksLeanAndOverlap() {
    ScriptedRun run(QList<float>(162, 0.5f));
    cdUitverkoop(run.o, 8);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 0);

    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), std::size_t(2 * 54 + 4));
    for (int stapel = 0; stapel < 6; ++stapel)
        for (int rij = 0; rij < 9; ++rij) {
            const PictureItem& rug = items[std::size_t(2 * (9 * stapel + rij))];
            const PictureItem& hoes = items[std::size_t(2 * (9 * stapel + rij) + 1)];
            // Each stack starts 480 right of the one before; inside a stack each CD moves 20 right
            // and 100 down, so the stack leans.
            const QPointF hoek(1200 + 480 * stapel + 20 * rij, 400 + 100 * rij);
            QCOMPARE(rug.kind, PictureItem::Kind::Box);
            QVERIFY(rug.filledBox);
            QCOMPARE(rug.p1, hoek);
            QCOMPARE(rug.p2, hoek + QPointF(50, 300));
            QCOMPARE(rug.color, paletteColor(0));
            QVERIFY(hoes.filledBox);
            QCOMPARE(hoes.p1, hoek + QPointF(50, 0));
            QCOMPARE(hoes.p2, hoek + QPointF(350, 300));
            QCOMPARE(hoes.color, QColor(128, 128, 128)); // 127.5 to the even 128
        }
    // The second stack starts at 1680, the last at 3600.
    QCOMPARE(items[18].p1, QPointF(1680, 400));
    QCOMPARE(items[90].p1, QPointF(3600, 400));
}

void TestCdStapels::colours_data() {
    QTest::addColumn<QList<float>>("trekkingen");
    QTest::addColumn<QColor>("kleur");
    QTest::newRow("black") << QList<float>{0.0f, 0.0f, 0.0f} << QColor(0, 0, 0);
    QTest::newRow("nearly white") << QList<float>{0.999f, 0.998f, 0.9999f} << QColor(255, 254, 255);
    // Draws are taken red, green, blue: 0.11 × 255 = 28.05 becomes 28, 0.31 gives 79 and 0.71
    // gives 181.
    QTest::newRow("red, green, blue in order") << QList<float>{0.11f, 0.31f, 0.71f} << QColor(28, 79, 181);
}

void TestCdStapels::colours() {
    QFETCH(QList<float>, trekkingen);
    QFETCH(QColor, kleur);
    // The first CD takes the given draws, the others halves.
    ScriptedRun run(trekkingen + QList<float>(159, 0.5f));
    cdUitverkoop(run.o, 8);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.plaatje.items()[1].color, kleur);
    // Item 3 is the second CD's cover, drawn from the 0.5 draws.
    QCOMPARE(run.plaatje.items()[3].color, QColor(128, 128, 128));
}

void TestCdStapels::banners_data() {
    QTest::addColumn<double>("grootte");
    QTest::newRow("size 8") << 8.0;
    QTest::newRow("size 10") << 10.0;
}

void TestCdStapels::banners() {
    QFETCH(double, grootte);
    // The colour draws do not matter here; only the banner items after the 108 CD boxes are
    // checked.
    ScriptedRun run(QList<float>(162, 0.25f));
    cdUitverkoop(run.o, grootte);
    const auto& items = run.plaatje.items();
    const PictureItem& blauw = items[108];
    QVERIFY(blauw.filledBox);
    QCOMPARE(blauw.p1, QPointF(1000, 150));
    QCOMPARE(blauw.p2, QPointF(4100, 350));
    QCOMPARE(blauw.color, paletteColor(1));
    const PictureItem& cds = items[109];
    QCOMPARE(cds.text, QString("  CD's   CD's   CD's   CD's   CD's"));
    QCOMPARE(cds.p1, QPointF(1100, 150));
    QCOMPARE(cds.color, paletteColor(14));
    QCOMPARE(cds.fontSize, grootte);
    QVERIFY(!cds.bold);
    const PictureItem& groen = items[110];
    QVERIFY(groen.filledBox);
    QCOMPARE(groen.p1, QPointF(1200, 1500));
    QCOMPARE(groen.p2, QPointF(4300, 1700));
    QCOMPARE(groen.color, paletteColor(10));
    const PictureItem& uitverkoop = items[111];
    QCOMPARE(uitverkoop.text, QString("        U I T V E R K O O P"));
    QCOMPARE(uitverkoop.p1, QPointF(1300, 1500));
    QCOMPARE(uitverkoop.color, paletteColor(0));
    QCOMPARE(uitverkoop.fontSize, grootte);
}

GENERATOR_TEST(TestCdStapels)
} // namespace cdstapels_test

#include "cdstapels.moc"
