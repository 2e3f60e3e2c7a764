/*
 * Exercises the Picture drawing model and the PictureBox widget that shows it, as Qt Test slots.
 * Most tests are data-driven pairs: a _data slot fills a table and the slot of the same name runs
 * once per row. A typical test records drawing calls on a Picture and checks the recorded items,
 * current position or bounds. It then renders to a QImage at a scale in pixels per twip and counts
 * pixels with the helpers in the anonymous namespace. A few tests change process-wide state, the
 * working directory or the program's twip scale, and put it back before they end.
 */
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "teststart.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <functional>

using namespace platform;

using Draw = std::function<void(Picture&)>;
// Registering Draw lets the data tables carry lambdas as a column, so one slot can run the same
// pixel check against different drawing calls; Box and PictureItem::Kind are registered so they
// too can be table columns.
Q_DECLARE_METATYPE(Draw)
Q_DECLARE_METATYPE(platform::Box)
Q_DECLARE_METATYPE(platform::PictureItem::Kind)

namespace {

// Tests render at 96 dpi, 15 twips to the pixel, unless they say otherwise.
constexpr double onePixel = 1.0 / 15;

// A pixel is ink when any channel is below 200, so white background and pale anti-aliased fringes
// do not count but any darker colour does, whatever its hue.
bool isInk(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.red() < 200 || c.green() < 200 || c.blue() < 200;
}

// Matches when each channel is within 7 of the expected colour, which absorbs small rounding in
// rendered fills while still telling red, green, blue, yellow and white apart.
bool isColour(const QImage& image, int x, int y, const QColor& expected) {
    const QColor c = image.pixelColor(x, y);
    return qAbs(c.red() - expected.red()) < 8 && qAbs(c.green() - expected.green()) < 8 &&
           qAbs(c.blue() - expected.blue()) < 8;
}

// The area is clipped to the image first, so a rectangle reaching past an edge counts only pixels
// that exist; the loops run to bottom() and right() inclusive, so QRect(x, y, 1, 9) covers exactly
// nine pixels.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(int, int)>& test) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (test(x, y)) ++count;
    return count;
}

int inkIn(const QImage& image, const QRect& area) {
    return countPixels(image, area, [&](int x, int y) { return isInk(image, x, y); });
}

// Restores the working directory a test changed.
struct WorkingDirectory {
    // The member initializer runs before the constructor body, so saved holds the directory in
    // force before setCurrent changes it; the destructor restores it even when a failing QVERIFY
    // returns from the test early.
    QString saved = QDir::currentPath();
    explicit WorkingDirectory(const QString& path) { QDir::setCurrent(path); }
    ~WorkingDirectory() { QDir::setCurrent(saved); }
};

// Counts paint events that reach the widget it filters, so a test can tell whether a change caused
// a repaint.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    // Returning false passes every event on to the widget, so counting never suppresses painting.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

} // namespace

class TestPicture : public QObject {
    Q_OBJECT

  private slots:
    // The machine the tests run on has the families (the Makefile installs them): the start
    // warned of none.
    void fontsInstalled() { QCOMPARE(missingFontFamilies(QFontDatabase::families()), QStringList()); }

    // QFontInfo reports the family that was actually matched, not the one requested, so this fails
    // if the font system substitutes another family for the one the font helpers ask for.
    void fontsAreFoundThroughFontconfig() {
        QCOMPARE(QFontInfo(Picture::textFont(8.25, false, false)).family(),
                 QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(formFont(8.25, false, true)).family(), QStringLiteral("Liberation Mono"));
    }

    // Family matching is case-insensitive and ignores a bracketed foundry suffix, but needs the
    // whole name: "Liberation Sans Narrow" does not count as Liberation Sans. When both are
    // missing, Sans comes before Mono in the result.
    void missingFonts_data() {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("missing");
        const QStringList beide{"Liberation Sans", "Liberation Mono"};
        QTest::newRow("none") << QStringList() << beide;
        QTest::newRow("others only") << QStringList{"DejaVu Sans", "Liberation Serif"} << beide;
        QTest::newRow("both") << QStringList{"DejaVu Sans", "Liberation Mono", "Liberation Sans"}
                              << QStringList();
        QTest::newRow("sans only") << QStringList{"Liberation Sans"} << QStringList{"Liberation Mono"};
        // Two foundries make the family: Qt adds the foundry to the name.
        QTest::newRow("with foundry")
            << QStringList{"Liberation Sans [1ASC]", "Liberation Mono [1ASC]"} << QStringList();
        QTest::newRow("other case") << QStringList{"liberation sans", "LIBERATION MONO"} << QStringList();
        QTest::newRow("a longer name")
            << QStringList{"Liberation Sans Narrow", "Liberation Mono"} << QStringList{"Liberation Sans"};
    }
    void missingFonts() {
        QFETCH(QStringList, families);
        QFETCH(QStringList, missing);
        QCOMPARE(missingFontFamilies(families), missing);
    }

    // Width and height are in twips; the transparent fill style means closed figures start as
    // outlines only.
    void defaults() {
        Picture p;
        QCOMPARE(p.width(), 5380);
        QCOMPARE(p.height(), 2130);
        QCOMPARE(p.backColor(), QColor(Qt::white));
        QCOMPARE(p.foreColor(), QColor(Qt::black));
        QCOMPARE(p.fontSize(), 8.25);
        QCOMPARE(p.fillColor(), QColor(Qt::black));
        QCOMPARE(p.fillStyle(), int(FillTransparent));
        QCOMPARE(p.drawWidth(), 1);
        QCOMPARE(p.drawStyle(), int(Solid));
        QVERIFY(p.items().empty());
    }

    // A copy draws the same and goes on from the same settings, and what is drawn on it after
    // stays off the picture it copies.
    void assignCopiesAPicture() {
        // Every setting that assign must carry over is changed from its default, and two items are
        // drawn so the copy's item list can later be checked for independence.
        Picture p(3000, 1500);
        p.setBackColor(Qt::yellow);
        p.setBackgroundBitmap(QStringLiteral("tuinman.bmp"));
        p.setFontSize(14);
        p.setBold(true);
        p.setForeColor(Qt::blue);
        p.setDrawWidth(3);
        p.setFillStyle(FillSolid);
        p.setFillColor(Qt::green);
        p.print(QStringLiteral("12,50"), false);
        p.line(100, 100, 900, 700, Qt::red, Box::Outline);
        Picture kopie;
        kopie.assign(p);
        QCOMPARE(kopie.width(), 3000);
        QCOMPARE(kopie.height(), 1500);
        QCOMPARE(kopie.backgroundBitmap(), p.backgroundBitmap());
        // Equal renders at 2/15 show that items, back colour and bitmap all came across, since any
        // difference would change some pixel.
        QCOMPARE(kopie.render(2.0 / 15), p.render(2.0 / 15));
        QCOMPARE(QPointF(kopie.currentX(), kopie.currentY()), QPointF(p.currentX(), p.currentY()));
        QCOMPARE(kopie.fontSize(), 14.0);
        QVERIFY(kopie.bold());
        QCOMPARE(kopie.foreColor(), QColor(Qt::blue));
        QCOMPARE(kopie.drawWidth(), 3);
        QCOMPARE(kopie.fillStyle(), int(FillSolid));
        QCOMPARE(kopie.fillColor(), QColor(Qt::green));
        // The copy gains a third item while the source keeps its two, so assign copies the item
        // list rather than sharing it.
        kopie.print(QStringLiteral("meer"));
        QCOMPARE(p.items().size(), std::size_t(2));
        QCOMPARE(kopie.items().size(), std::size_t(3));
    }

    // Pixel sizes are in twips at 20 to the point: 8.25 points give 165 and 9.75 give 195, so text
    // is laid out in the same units as lines and boxes.
    void textFontIsSizedInTwips() {
        const QFont font = Picture::textFont(8.25, true, false);
        QCOMPARE(font.pixelSize(), 165);
        QCOMPARE(font.family(), sansFamily());
        QVERIFY(font.bold());
        QVERIFY(!font.italic());
        QCOMPARE(Picture::textFont(9.75, false, true).pixelSize(), 195);
        QVERIFY(Picture::textFont(9.75, false, true).italic());
    }

    void measuring() {
        Picture p;
        const double small = p.textHeight();
        p.setFontSize(16);
        // Going from 8.25 to 16 points nearly doubles the line height; the factor 1.8 leaves room
        // for rounding in the font's metrics.
        QVERIFY(p.textHeight() > 1.8 * small);
        // A CR LF pair splits the text into lines and the height counts each one; the width of
        // several lines is that of the widest, here "3456".
        QCOMPARE(p.textHeight(QStringLiteral("12\r\n34")), 2 * p.textHeight());
        QCOMPARE(p.textWidth(QStringLiteral("1\n3456")), p.textWidth(QStringLiteral("3456")));
        const double plain = p.textWidth(QStringLiteral("grote alcoholcontrole"));
        p.setBold(true);
        QVERIFY(p.textWidth(QStringLiteral("grote alcoholcontrole")) > plain);
        QCOMPARE(p.textWidth(QString()), 0.0);
    }

    // Each row gives the text items expected, the line feeds the cursor takes and the tail whose
    // width moves x when no line end follows. For example "12\r34" without a line end records "12"
    // and "34" with one line feed, so the cursor ends at (textWidth("34"), 700 + h).
    void print_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lineEnd");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("lineFeeds");
        QTest::addColumn<QString>("tail"); // the last line's text, which moves x without a line end

        const QString report = QStringLiteral("Amsterdam, maandag");
        QTest::newRow("line end") << report << true << QStringList{report} << 1 << QString();
        QTest::newRow("no line end") << report << false << QStringList{report} << 0 << report;
        // Empty text records no item, but a line end still moves the cursor down a line.
        QTest::newRow("empty with line end") << QString() << true << QStringList{} << 1 << QString();
        QTest::newRow("empty without line end") << QString() << false << QStringList{} << 0 << QString();
        QTest::newRow("CR LF inside, line end")
            << QStringLiteral("12\r\n34") << true << QStringList{"12", "34"} << 2 << QString();
        QTest::newRow("CR inside, no line end")
            << QStringLiteral("12\r34") << false << QStringList{"12", "34"} << 1 << QStringLiteral("34");
        QTest::newRow("LF inside, no line end")
            << QStringLiteral("12\n34") << false << QStringList{"12", "34"} << 1 << QStringLiteral("34");
        // A trailing break moves down a line without adding an empty item, and x ends at 0 since
        // the tail is empty.
        QTest::newRow("break at the end, no line end")
            << QStringLiteral("12\r\n") << false << QStringList{"12"} << 1 << QString();
    }

    void print() {
        QFETCH(QString, text);
        QFETCH(bool, lineEnd);
        QFETCH(QStringList, texts);
        QFETCH(int, lineFeeds);
        QFETCH(QString, tail);

        Picture p;
        p.setFontSize(9.5);
        p.setBold(true);
        p.setCurrent(300, 700);
        // Bold 9.5 point text from (300, 700), so the expected positions can be worked out from
        // textHeight and textWidth measured under the same settings.
        p.print(text, lineEnd);

        const double h = p.textHeight();
        QCOMPARE(p.texts(), texts);
        // Only the first line starts at x 300; every later line starts at 0, so x after printing
        // is the tail's width from one of those two starts, or 0 after a line end.
        const double startX = lineFeeds == 0 ? 300 : 0;
        QCOMPARE(p.currentX(), lineEnd ? 0.0 : startX + p.textWidth(tail));
        QCOMPARE(p.currentY(), 700 + lineFeeds * h);
        for (int i = 0; i < int(p.items().size()); ++i) {
            // Item 0 sits at the start point and item i at x 0, i line heights lower.
            const QPointF expected = i == 0 ? QPointF(300, 700) : QPointF(0, 700 + i * h);
            QCOMPARE(p.items()[i].p1, expected);
        }
    }

    // Text printed without a line end leaves the cursor after it, so "3" continues at 1400 plus
    // the width of "+ ". Its line end returns x to 0 and the next print lands one line height
    // lower.
    void printContinuesAfterText() {
        Picture p;
        p.setCurrent(1400, 1350);
        p.print(QStringLiteral("+ "), false);
        p.print(QStringLiteral("3"), true);
        QCOMPARE(p.items()[1].p1, QPointF(1400 + p.textWidth(QStringLiteral("+ ")), 1350));
        QCOMPARE(p.currentX(), 0.0);
        p.print(QStringLiteral("4"));
        QCOMPARE(p.items()[2].p1, QPointF(0, 1350 + p.textHeight()));
    }

    // Each item keeps the colour, size and styles in force when it was printed; changing them
    // afterwards affects only later prints.
    void printUsesTheSettingsOfTheMoment() {
        Picture p;
        p.setForeColor(Qt::red);
        p.setFontSize(20);
        p.setItalic(true);
        p.print(QStringLiteral("Jammer....!"));
        p.setForeColor(Qt::blue);
        p.setFontSize(8.25);
        p.setItalic(false);
        p.setBold(true);
        p.print(QStringLiteral("H"));

        const PictureItem& first = p.items()[0];
        QCOMPARE(first.kind, PictureItem::Kind::Text);
        QCOMPARE(first.color, QColor(Qt::red));
        QCOMPARE(first.fontSize, 20.0);
        QVERIFY(first.italic);
        QVERIFY(!first.bold);
        const PictureItem& second = p.items()[1];
        QCOMPARE(second.color, QColor(Qt::blue));
        QCOMPARE(second.fontSize, 8.25);
        QVERIFY(!second.italic);
        QVERIFY(second.bold);
        // The first line feed is as high as the 20 point line it ends.
        QVERIFY(second.p1.y() > 300);
    }

    void underlinedTextHasItsLine() {
        Picture p;
        p.setFontSize(20);
        p.setUnderline(true);
        p.setCurrent(100, 100);
        p.print(QStringLiteral("TE KOOP"));
        p.setUnderline(false);
        p.print(QStringLiteral("TE KOOP"));
        // Resetting after both prints shows each item keeps its own underline flag rather than
        // reading the current setting.
        p.resetSettings();
        QVERIFY(p.items()[0].underline);
        QVERIFY(!p.items()[1].underline);

        // The underline adds ink below the letters' baseline.
        const auto inktOnder = [](bool onder) {
            Picture q;
            q.setFontSize(20);
            q.setUnderline(onder);
            q.print(QStringLiteral("TE KOOP"));
            const QImage beeld = q.render(onePixel);
            // The ascent gives the baseline in twips; dividing by 15 gives its pixel row at 1/15
            // and adding one gives the first row below it, so the six rows counted hold the
            // underline and little of the capitals.
            const int basis = qRound(Picture::textMetrics(20, false, false).ascent() / 15) + 1;
            return inkIn(beeld, QRect(0, basis, beeld.width(), 6));
        };
        QVERIFY(inktOnder(true) > inktOnder(false));
    }

    // Setting the back colour removes every item and returns the cursor to (0, 0), while keeping
    // the new colour.
    void backColorClearsDrawing() {
        Picture p;
        p.print(QStringLiteral("a"), false);
        p.line(0, 0, 100, 100, Qt::red);
        p.setCurrent(500, 600);
        p.setBackColor(Qt::cyan);
        QVERIFY(p.items().empty());
        QCOMPARE(p.backColor(), QColor(Qt::cyan));
        QCOMPARE(QPointF(p.currentX(), p.currentY()), QPointF(0, 0));
    }

    // clear drops the items and the cursor position but keeps the back colour, the bitmap name and
    // the drawing settings.
    void clearKeepsColourAndBitmap() {
        Picture p;
        p.setBackColor(Qt::cyan);
        p.setBackgroundBitmap(QStringLiteral("computer.bmp"));
        p.setForeColor(Qt::red);
        p.setDrawWidth(3);
        p.circle(1000, 1000, 300, Qt::red);
        p.clear();
        QVERIFY(p.items().empty());
        QCOMPARE(QPointF(p.currentX(), p.currentY()), QPointF(0, 0));
        QCOMPARE(p.backColor(), QColor(Qt::cyan));
        QCOMPARE(p.backgroundBitmap(), QStringLiteral("computer.bmp"));
        QCOMPARE(p.foreColor(), QColor(Qt::red));
        QCOMPARE(p.drawWidth(), 3);
    }

    // Box::None records a plain line, Box::Outline a box, and Box::Filled a box with filledBox
    // set.
    void lineRecordsSettings_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<PictureItem::Kind>("kind");
        QTest::addColumn<bool>("filled");
        QTest::newRow("line") << Box::None << PictureItem::Kind::Line << false;
        QTest::newRow("B") << Box::Outline << PictureItem::Kind::Box << false;
        QTest::newRow("BF") << Box::Filled << PictureItem::Kind::Box << true;
    }

    void lineRecordsSettings() {
        QFETCH(Box, box);
        QFETCH(PictureItem::Kind, kind);
        QFETCH(bool, filled);

        Picture p;
        p.setDrawWidth(3);
        p.setDrawStyle(Dot);
        p.setFillStyle(FillCross);
        p.setFillColor(Qt::green);
        // Drawn with non-default settings that are reset straight after, so the item must hold the
        // values in force when it was drawn; the cursor moves to the second point.
        p.line(2180, 120, 2400, 1900, Qt::blue, box);
        p.setDrawWidth(1);
        p.setDrawStyle(Solid);
        p.setFillStyle(FillTransparent);
        p.setFillColor(Qt::black);

        QCOMPARE(p.items().size(), std::size_t(1));
        const PictureItem& item = p.items()[0];
        QCOMPARE(item.kind, kind);
        QCOMPARE(item.filledBox, filled);
        QCOMPARE(item.p1, QPointF(2180, 120));
        QCOMPARE(item.p2, QPointF(2400, 1900));
        QCOMPARE(item.color, QColor(Qt::blue));
        QCOMPARE(item.drawWidth, 3);
        QCOMPARE(item.drawStyle, int(Dot));
        QCOMPARE(item.fillStyle, int(FillCross));
        QCOMPARE(item.fillColor, QColor(Qt::green));
        QCOMPARE(QPointF(p.currentX(), p.currentY()), QPointF(2400, 1900));
    }

    void lineWithoutColourUsesForeColour() {
        Picture p;
        p.setForeColor(Qt::magenta);
        // The overload without a colour and an invalid QColor both take the fore colour of the
        // moment.
        p.line(0, 0, 10, 10, Box::Outline);
        p.line(0, 0, 10, 10, QColor()); // no colour given
        QCOMPARE(p.items()[0].color, QColor(Qt::magenta));
        QCOMPARE(p.items()[1].color, QColor(Qt::magenta));
    }

    void relativeAndContinuedLines() {
        Picture p;
        // lineStep takes a start and an offset: (1300, 1540) plus (1620, 20) ends at (2920, 1560),
        // and (2160, 1155) plus (710, 0) at (2870, 1155). lineTo starts from the cursor, so its
        // line runs from that last end point.
        p.lineStep(1300, 1540, 1620, 20, Qt::yellow, Box::Filled);
        QCOMPARE(p.items()[0].p2, QPointF(2920, 1560));
        QCOMPARE(QPointF(p.currentX(), p.currentY()), QPointF(2920, 1560));
        p.lineStep(2160, 1155, 710, 0, Qt::white, Box::Outline);
        QCOMPARE(p.items()[1].p2, QPointF(2870, 1155));
        p.lineTo(100, 50, Qt::red);
        QCOMPARE(p.items()[2].kind, PictureItem::Kind::Line);
        QCOMPARE(p.items()[2].p1, QPointF(2870, 1155));
        QCOMPARE(p.items()[2].p2, QPointF(100, 50));
    }

    // Aspect is height over width, and the radius given is always the larger one: aspect 0.5
    // halves ry to 300, aspect 2 keeps ry at 600 and halves rx to 300.
    void circleAspect_data() {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("ry");
        QTest::newRow("round") << 1.0 << 600.0 << 600.0;
        QTest::newRow("flat") << 0.5 << 600.0 << 300.0;
        QTest::newRow("tall") << 2.0 << 300.0 << 600.0;
    }

    void circleAspect() {
        QFETCH(double, aspect);
        QFETCH(double, rx);
        QFETCH(double, ry);
        Picture p;
        p.setFillStyle(FillSolid);
        // circle records an ellipse that is not an arc, takes the current fill style and leaves
        // the cursor at the centre.
        p.circle(2000, 1000, 600, Qt::red, aspect);
        const PictureItem& item = p.items()[0];
        QCOMPARE(item.kind, PictureItem::Kind::Ellipse);
        QVERIFY(!item.arc);
        QCOMPARE(item.p1, QPointF(2000, 1000));
        QCOMPARE(item.rx, rx);
        QCOMPARE(item.ry, ry);
        QCOMPARE(item.fillStyle, int(FillSolid));
        QCOMPARE(QPointF(p.currentX(), p.currentY()), QPointF(2000, 1000));
    }

    // A negative angle asks for a radius line at that end and is stored as its absolute value, and
    // angles are brought within one turn, so 0.5 + 2π becomes 0.5. When start and end are equal
    // afterwards, as with -1 and 1 or 0 and 2π, the item is a whole ellipse with arc false. A
    // start past the end, 5 to 1, is kept as given.
    void arcAngles_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("arc");
        QTest::addColumn<double>("startAngle");
        QTest::addColumn<double>("endAngle");
        QTest::addColumn<bool>("radiusAtStart");
        QTest::addColumn<bool>("radiusAtEnd");

        QTest::newRow("plain arc") << 0.5 << 2.0 << true << 0.5 << 2.0 << false << false;
        QTest::newRow("radius at start") << -0.5 << 2.0 << true << 0.5 << 2.0 << true << false;
        QTest::newRow("radius at end") << 0.5 << -2.0 << true << 0.5 << 2.0 << false << true;
        QTest::newRow("pie") << -0.5 << -2.0 << true << 0.5 << 2.0 << true << true;
        QTest::newRow("start past end") << 5.0 << 1.0 << true << 5.0 << 1.0 << false << false;
        QTest::newRow("equal angles") << 1.0 << 1.0 << false << 1.0 << 1.0 << false << false;
        QTest::newRow("equal after sign") << -1.0 << 1.0 << false << 1.0 << 1.0 << true << false;
        QTest::newRow("beyond a turn") << 0.5 + 2 * M_PI << 2.0 << true << 0.5 << 2.0 << false << false;
        QTest::newRow("whole turn") << 0.0 << 2 * M_PI << false << 0.0 << 0.0 << false << false;
    }

    void arcAngles() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(bool, arc);
        QFETCH(double, startAngle);
        QFETCH(double, endAngle);
        QFETCH(bool, radiusAtStart);
        QFETCH(bool, radiusAtEnd);

        Picture p;
        // Aspect 0.5 gives ry = 770 * 0.5 = 385; as with circle, the cursor stays at the centre.
        p.arc(1500, 900, 770, Qt::yellow, start, end, 0.5);
        const PictureItem& item = p.items()[0];
        QCOMPARE(item.arc, arc);
        QVERIFY(qAbs(item.startAngle - startAngle) < 1e-9);
        QVERIFY(qAbs(item.endAngle - endAngle) < 1e-9);
        QCOMPARE(item.radiusAtStart, radiusAtStart);
        QCOMPARE(item.radiusAtEnd, radiusAtEnd);
        QCOMPARE(item.rx, 770.0);
        QCOMPARE(item.ry, 385.0);
        QCOMPARE(QPointF(p.currentX(), p.currentY()), QPointF(1500, 900));
    }

    void timeBarRenders() {
        Picture p;
        // The bar from (1500, 1100) with offset (2200, 300) covers pixels 100 to about 246.7
        // across and about 73.3 to 93.3 down at 1/15. The default 5380 by 2130 twip picture
        // renders 359 by 142 pixels. The points checked inside sit a pixel within the edges and
        // those outside a few pixels beyond them.
        p.lineStep(1500, 1100, 2200, 300, Qt::red, Box::Filled);
        const QImage image = p.render(onePixel);
        QCOMPARE(image.size(), QSize(359, 142));
        for (const QPoint& inside :
             {QPoint(101, 74), QPoint(245, 74), QPoint(101, 92), QPoint(245, 92), QPoint(173, 83)})
            QVERIFY2(isColour(image, inside.x(), inside.y(), Qt::red),
                     qPrintable(QString::number(inside.x())));
        for (const QPoint& outside : {QPoint(97, 83), QPoint(249, 83), QPoint(173, 71), QPoint(173, 95)})
            QVERIFY(isColour(image, outside.x(), outside.y(), Qt::white));
    }

    void blackBarCoversTimeBar() {
        // After the last tick the inside-solid black bar hides every bit of the yellow bar.
        const int limit = 12;
        Picture p;
        // With limit 12 both bars start at x 1500 and run 2200 twips; the black one is 350 high
        // against the yellow's 300, so it must cover the yellow bar's last row as well.
        p.lineStep(2700 - 100 * limit, 1100, 200 * (limit - 1), 300, Qt::yellow, Box::Filled);
        p.setDrawStyle(InsideSolid);
        p.lineStep(2700 - 100 * limit, 1100, 200 * (limit - 1), 350, Qt::black, Box::Filled);
        const QImage image = p.render(onePixel);
        // Red above 40 with blue at least 40 below red catches any trace of yellow, while black,
        // white and their grey blends have equal red and blue and never qualify.
        const int yellowish = countPixels(image, image.rect(), [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c.red() > 40 && c.blue() < c.red() - 40;
        });
        QCOMPARE(yellowish, 0);
    }

    void thinFilledBoxStaysVisible() {
        // A filled box one twip high is a stroke: it still covers its row of pixels.
        Picture p;
        // A 300 twip run is 20 pixels at 1/15; the upper bound of 42 allows the stroke to straddle
        // two pixel rows and run slightly past each end.
        p.lineStep(1500, 900, 300, 1, Qt::red, Box::Filled);
        const QImage image = p.render(onePixel);
        const int red =
            countPixels(image, image.rect(), [&](int x, int y) { return isColour(image, x, y, Qt::red); });
        QVERIFY2(red >= 20 && red <= 42, qPrintable(QString::number(red)));
    }

    // A cross hatch shows both full rows and full columns; the upward diagonal shows neither,
    // since none of its hatch lines runs along a pixel row or column.
    void hatchDirection_data() {
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<bool>("fullRows");
        QTest::addColumn<bool>("fullColumns");
        QTest::newRow("horizontal") << int(FillHorizontal) << true << false;
        QTest::newRow("vertical") << int(FillVertical) << false << true;
        QTest::newRow("cross") << int(FillCross) << true << true;
        QTest::newRow("upward diagonal") << int(FillUpwardDiagonal) << false << false;
    }

    void hatchDirection() {
        QFETCH(int, fillStyle);
        QFETCH(bool, fullRows);
        QFETCH(bool, fullColumns);
        Picture p;
        p.setFillStyle(fillStyle);
        p.setFillColor(Qt::green);
        p.line(1000, 500, 3000, 1500, Qt::black, Box::Outline);
        const QImage image = p.render(onePixel);
        // The box (1000, 500)-(3000, 1500) covers pixels about 66.7 to 200 by 33.3 to 100; this
        // rectangle stays a few pixels inside its outline, and a row or column counts only if
        // every pixel in it is green.
        const QRect inside(70, 36, 126, 62);
        const auto green = [&](int x, int y) { return isColour(image, x, y, Qt::green); };
        int rows = 0, columns = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (countPixels(image, QRect(inside.left(), y, inside.width(), 1), green) == inside.width())
                ++rows;
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (countPixels(image, QRect(x, inside.top(), 1, inside.height()), green) == inside.height())
                ++columns;
        QCOMPARE(rows > 0, fullRows);
        QCOMPARE(columns > 0, fullColumns);
        // Some green must appear for every style, so no row can pass by having no fill at all.
        QVERIFY(countPixels(image, inside, green) > 0);
    }

    void penStyles_data() {
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<int>("drawStyle");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("gaps");
        QTest::newRow("solid") << 1 << int(Solid) << true << false;
        QTest::newRow("dash") << 1 << int(Dash) << true << true;
        QTest::newRow("dot") << 1 << int(Dot) << true << true;
        QTest::newRow("dash dot") << 1 << int(DashDot) << true << true;
        QTest::newRow("dash dot dot") << 1 << int(DashDotDot) << true << true;
        QTest::newRow("transparent") << 1 << int(Transparent) << false << false;
        QTest::newRow("inside solid") << 1 << int(InsideSolid) << true << false;
        // At widths above 1 the patterned styles draw solid lines, so no gaps are expected.
        QTest::newRow("dot at width 2 is solid") << 2 << int(Dot) << true << false;
        QTest::newRow("dash at width 3 is solid") << 3 << int(Dash) << true << false;
    }

    void penStyles() {
        QFETCH(int, drawWidth);
        QFETCH(int, drawStyle);
        QFETCH(bool, drawn);
        QFETCH(bool, gaps);

        Picture p;
        p.setDrawWidth(drawWidth);
        p.setDrawStyle(drawStyle);
        // The line at y 600 falls on pixel row 40 and runs from pixel 20 to 320; columns 25 to 314
        // stay clear of its ends, and rows 36 to 44 catch it however it is rounded.
        p.line(300, 600, 4800, 600, Qt::black);
        const QImage image = p.render(onePixel);
        int inkColumns = 0, gapColumns = 0;
        for (int x = 25; x < 315; ++x) {
            if (inkIn(image, QRect(x, 36, 1, 9)) > 0)
                ++inkColumns;
            else
                ++gapColumns;
        }
        QCOMPARE(inkColumns > 0, drawn);
        // An undrawn line makes every column a gap; the last check finds no ink in rows 0 to 33,
        // well above the line.
        QCOMPARE(gapColumns > 0, gaps || !drawn);
        QCOMPARE(inkIn(image, QRect(0, 0, image.width(), 34)), 0);
    }

    // A filled box without width is a line and keeps the draw style; one with an area is filled
    // whole whatever the style.
    void filledBoxDrawStyles_data() {
        QTest::addColumn<double>("breedte");
        QTest::addColumn<double>("hoogte");
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<int>("drawStyle");
        QTest::addColumn<bool>("gaps");
        QTest::newRow("no width, dotted") << 0.0 << 1200.0 << 1 << int(Dot) << true;
        QTest::newRow("no height, dotted") << 1200.0 << 0.0 << 1 << int(Dot) << true;
        QTest::newRow("no width, dashed") << 0.0 << 1200.0 << 1 << int(Dash) << true;
        QTest::newRow("no width, solid") << 0.0 << 1200.0 << 1 << int(Solid) << false;
        QTest::newRow("no width, dotted at width 2 is solid") << 0.0 << 1200.0 << 2 << int(Dot) << false;
        QTest::newRow("one twip high, dashed") << 1200.0 << 1.0 << 1 << int(Dash) << false;
        QTest::newRow("an area, dashed") << 1200.0 << 600.0 << 1 << int(Dash) << false;
    }

    void filledBoxDrawStyles() {
        QFETCH(double, breedte);
        QFETCH(double, hoogte);
        QFETCH(int, drawWidth);
        QFETCH(int, drawStyle);
        QFETCH(bool, gaps);
        Picture p;
        p.setDrawWidth(drawWidth);
        p.setDrawStyle(drawStyle);
        p.lineStep(1500, 600, breedte, hoogte, Qt::black, Box::Filled);
        const QImage image = p.render(onePixel);
        // Along the box's first edge, from (1500, 600): pixel 100, 40.
        const bool staand = breedte == 0;
        // The check walks the first edge from (1500, 600), pixel (100, 40), skipping a pixel at
        // each end: 1200 twips is 80 pixels, so 78 are checked, each through a strip three pixels
        // across the edge.
        const int lengte = qRound((staand ? hoogte : breedte) / 15) - 2;
        int ink = 0;
        for (int i = 1; i <= lengte; ++i)
            if (inkIn(image, staand ? QRect(99, 40 + i, 3, 1) : QRect(100 + i, 39, 1, 3)) > 0) ++ink;
        QVERIFY(ink > 0);
        // A gap is a checked pixel with no ink; a box with an area is filled whole, so none is
        // expected there.
        QCOMPARE(ink < lengte, gaps);
    }

    void penWidthGrowsWithScale_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("pixels");
        QTest::newRow("96 dpi") << onePixel << 3;
        QTest::newRow("double scale") << 2 * onePixel << 6;
    }

    void penWidthGrowsWithScale() {
        QFETCH(double, scale);
        QFETCH(int, pixels);
        Picture p;
        p.setDrawWidth(3);
        // Draw width 3 is 45 twips at 15 twips a unit, so this line spans 1485 to 1530: pixels 99
        // to 102 at 1/15 and 198 to 204 at 2/15, three and six pixels.
        p.line(1507.5, 300, 1507.5, 1800, Qt::black); // its edges fall on pixel edges at both scales
        const QImage image = p.render(scale);
        // Row 67 at 1/15 and 133 at 2/15 lie about halfway down the line; one pixel of slack
        // allows for blending.
        const int row = qRound(1000 * scale);
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, row).red() < 128) ++dark;
        QVERIFY2(qAbs(dark - pixels) <= 1, qPrintable(QString::number(dark)));
    }

    // minShare and maxShare bound the fraction of interior pixels that turn green: 1 for solid, 0
    // for transparent, a partial share for hatches. The pie's negative angles add both radii,
    // closing it so it can be filled, while the open arc has positive angles, no radii and no
    // fill.
    void fillStyles_data() {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<QRect>("interior"); // pixels well inside the figure at 1/15
        QTest::addColumn<double>("minShare");
        QTest::addColumn<double>("maxShare");

        const Draw box = [](Picture& p) { p.line(1000, 500, 3000, 1500, Qt::black, Box::Outline); };
        const Draw circle = [](Picture& p) { p.circle(2400, 1050, 600, Qt::black); };
        // A quarter pie around the upper left quadrant, and the same arc without its radii.
        const Draw pie = [](Picture& p) { p.arc(2400, 1050, 900, Qt::black, -M_PI / 2, -M_PI); };
        const Draw openArc = [](Picture& p) { p.arc(2400, 1050, 900, Qt::black, M_PI / 2, M_PI); };
        // The circle's centre (2400, 1050) is pixel (160, 70) with radius 40, and radius 900 is 60
        // pixels for the pie; each rectangle lies wholly inside its figure.
        const QRect boxInside(70, 36, 126, 62);
        const QRect circleInside(140, 50, 40, 40);
        const QRect pieInside(125, 45, 30, 20);

        QTest::newRow("box solid") << box << int(FillSolid) << boxInside << 1.0 << 1.0;
        QTest::newRow("box transparent") << box << int(FillTransparent) << boxInside << 0.0 << 0.0;
        QTest::newRow("box horizontal") << box << int(FillHorizontal) << boxInside << 0.05 << 0.5;
        QTest::newRow("box diagonal cross") << box << int(FillDiagonalCross) << boxInside << 0.05 << 0.6;
        QTest::newRow("circle solid") << circle << int(FillSolid) << circleInside << 1.0 << 1.0;
        QTest::newRow("circle transparent") << circle << int(FillTransparent) << circleInside << 0.0 << 0.0;
        QTest::newRow("circle cross") << circle << int(FillCross) << circleInside << 0.05 << 0.6;
        QTest::newRow("pie solid") << pie << int(FillSolid) << pieInside << 1.0 << 1.0;
        QTest::newRow("open arc stays open") << openArc << int(FillSolid) << pieInside << 0.0 << 0.0;
    }

    void fillStyles() {
        QFETCH(Draw, draw);
        QFETCH(int, fillStyle);
        QFETCH(QRect, interior);
        QFETCH(double, minShare);
        QFETCH(double, maxShare);

        Picture p;
        p.setFillStyle(fillStyle);
        p.setFillColor(Qt::green);
        draw(p);
        const QImage image = p.render(onePixel);
        const int green =
            countPixels(image, interior, [&](int x, int y) { return isColour(image, x, y, Qt::green); });
        const double share = double(green) / (interior.width() * interior.height());
        QVERIFY2(share >= minShare && share <= maxShare, qPrintable(QString::number(share)));
    }

    // Angles run counterclockwise on screen from the positive x axis, and the quadrant string
    // follows that order. Across the start, 4.8 to 1.5 passes through 0, covering lower right and
    // upper right: "1001".
    void arcsRunCounterclockwise_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>(
            "quadrants"); // filled quadrants: upper right, upper left, lower left, lower right
        QTest::newRow("upper right") << -0.1 << -1.5 << QStringLiteral("1000");
        QTest::newRow("upper left") << -1.65 << -3.05 << QStringLiteral("0100");
        QTest::newRow("lower half") << -3.25 << -6.15 << QStringLiteral("0011");
        QTest::newRow("across the start") << -4.8 << -1.5 << QStringLiteral("1001");
    }

    void arcsRunCounterclockwise() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, quadrants);
        Picture p;
        p.setFillStyle(FillSolid);
        p.setFillColor(Qt::green);
        p.arc(2400, 1050, 900, Qt::black, start, end); // centre pixel (160, 70), radius 60
        const QImage image = p.render(onePixel);
        const QRect areas[] = {QRect(175, 40, 20, 20), QRect(125, 40, 20, 20), QRect(125, 80, 20, 20),
                               QRect(175, 80, 20, 20)};
        // Each area is 20 by 20 pixels inside the radius of 60 around (160, 70); a quadrant counts
        // as filled only when all 400 pixels are green and as empty only when none is.
        for (int i = 0; i < 4; ++i) {
            const int green =
                countPixels(image, areas[i], [&](int x, int y) { return isColour(image, x, y, Qt::green); });
            QCOMPARE(green == 400, quadrants[i] == QLatin1Char('1'));
            QCOMPARE(green == 0, quadrants[i] == QLatin1Char('0'));
        }
    }

    void fullCircleKeepsItsRadius() {
        Picture p;
        // -π/2 and π/2 are equal once the sign is dropped, so the arc is a whole circle; the
        // negative start still asks for a radius at π/2, straight up from centre pixel (160, 70)
        // to row 10.
        p.arc(2400, 1050, 900, Qt::black, -M_PI / 2, M_PI / 2); // equal angles: circle, radius upwards
        const QImage image = p.render(onePixel);
        // The strip above the centre holds that radius; the same strip below it, rows 80 to 119,
        // stays empty since no radius points down.
        QVERIFY(inkIn(image, QRect(158, 20, 4, 40)) > 30);
        QCOMPARE(inkIn(image, QRect(150, 80, 20, 40)), 0);
        QVERIFY(inkIn(image, QRect(0, 68, 102, 4)) > 0); // the circle itself, at its left edge
    }

    void insideSolidKeepsPenInside_data() {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<int>("drawStyle");
        QTest::addColumn<bool>("inkOutside");
        // The box's left side and the arc's point at angle π both lie at x 1500, pixel 100, and
        // cross rows 66 to 73.
        const Draw box = [](Picture& p) { p.line(1500, 600, 3000, 1500, Qt::black, Box::Outline); };
        const Draw circle = [](Picture& p) { p.arc(3000, 1050, 1500, Qt::black, 3.0, 3.3); };
        QTest::newRow("box solid") << box << int(Solid) << true;
        QTest::newRow("box inside solid") << box << int(InsideSolid) << false;
        QTest::newRow("circle solid") << circle << int(Solid) << true;
        QTest::newRow("circle inside solid") << circle << int(InsideSolid) << false;
    }

    void insideSolidKeepsPenInside() {
        QFETCH(Draw, draw);
        QFETCH(int, drawStyle);
        QFETCH(bool, inkOutside);
        Picture p;
        // Draw width 5 is 75 twips, so a centred pen reaches 2.5 pixels left of pixel 100 into
        // columns 97 and 98; InsideSolid keeps the pen within the figure, leaving those columns
        // clean while columns 99 to 104 still carry ink.
        p.setDrawWidth(5);
        p.setDrawStyle(drawStyle);
        draw(p);
        const QImage image = p.render(onePixel);
        // Both figures have their left edge at x = 1500, pixel 100; a 5 pixel pen reaches 2.5 out.
        QCOMPARE(inkIn(image, QRect(97, 66, 2, 8)) > 0, inkOutside);
        QVERIFY(inkIn(image, QRect(99, 66, 6, 8)) > 0);
    }

    void textRenders() {
        const double scale = 2 * onePixel;
        Picture p;
        p.setFontSize(12);
        p.setCurrent(600, 450);
        p.print(QStringLiteral("Jammer....!"), false);
        const QRectF box(600, 450, p.textWidth(QStringLiteral("Jammer....!")), p.textHeight());
        const QImage image = p.render(scale);
        // The measured text box in pixels at 2/15, rounded outwards so a partly covered pixel is
        // included.
        const QRect pixels(qFloor(box.left() * scale), qFloor(box.top() * scale), qCeil(box.width() * scale),
                           qCeil(box.height() * scale));

        const int inside = inkIn(image, pixels);
        QVERIFY2(inside > 40, qPrintable(QString::number(inside)));
        // All ink in the image lies within two pixels of the measured box, so the text is painted
        // where it is measured.
        QCOMPARE(inkIn(image, image.rect()), inkIn(image, pixels.adjusted(-2, -2, 2, 2)));
        // The position is the text's top-left corner: the capital stands in the upper half.
        QVERIFY(inkIn(image, QRect(pixels.left(), pixels.top(), pixels.width(), pixels.height() / 2)) > 0);
        // Drawn as wide as measured.
        int right = 0;
        // Finds the rightmost column with any ink.
        for (int x = 0; x < image.width(); ++x)
            if (inkIn(image, QRect(x, 0, 1, image.height())) > 0) right = x;
        QVERIFY2(right > pixels.left() + 0.85 * pixels.width(), qPrintable(QString::number(right)));
    }

    void pointRenders() {
        Picture p;
        p.setDrawWidth(4);
        // Draw width 4 centred on (1500, 900), pixel (100, 60), reaches two pixels each way, so
        // pixel 104 stays white; the cursor moves to the point.
        p.point(1500, 900, Qt::red);
        QCOMPARE(QPointF(p.currentX(), p.currentY()), QPointF(1500, 900));
        const QImage image = p.render(onePixel);
        QVERIFY(isColour(image, 100, 60, Qt::red));
        QVERIFY(isColour(image, 104, 60, Qt::white));
    }

    void pointsPaintAsSinglePoints_data() {
        QTest::addColumn<int>("breedte");
        QTest::newRow("one pixel") << 1;
        QTest::newRow("pen of three") << 3;
    }

    // Many dots as one item paint the same pixels as the same dots drawn one by one, later
    // dots over earlier ones, and reach just as far.
    void pointsPaintAsSinglePoints() {
        QFETCH(int, breedte);
        // The first two dots, 7 twips apart, overlap, so blue must cover red in both renders; the
        // last dot's position becomes the cursor.
        const std::vector<platform::Spot> dots{{{1500, 900}, Qt::red},
                                               {{1507, 900}, Qt::blue},
                                               {{300, 1800}, Qt::green},
                                               {{5000, 120}, QColor(10, 20, 30)}};
        Picture los, samen;
        for (Picture* p : {&los, &samen})
            p->setDrawWidth(breedte);
        for (const platform::Spot& d : dots)
            los.point(d.at.x(), d.at.y(), d.color);
        samen.points(dots);
        // A Points item is a single item however many dots it holds.
        QCOMPARE(samen.items().size(), size_t(1));
        QCOMPARE(samen.items()[0].kind, PictureItem::Kind::Points);
        // Comparing at two scales shows the pen width scales the same way for both.
        QCOMPARE(samen.render(onePixel), los.render(onePixel));
        QCOMPARE(samen.render(2 * onePixel), los.render(2 * onePixel));
        QCOMPARE(samen.bounds(), los.bounds());
        QCOMPARE(QPointF(samen.currentX(), samen.currentY()), QPointF(5000, 120));

        Picture leeg;
        leeg.points({});
        QVERIFY(leeg.items().empty());
    }

    // One text at many positions paints, reaches and leaves the position as the same prints.
    void printAtPaintsAsPrints() {
        // Positions include fractions of a twip, the picture's far corner and (0, 0), so rounding
        // and edges are compared too.
        const std::vector<QPointF> plekken{
            {100.4, 200.7}, {2000, 900}, {2007.5, 903.3}, {5300, 2050}, {0, 0}};
        Picture los, samen;
        for (Picture* p : {&los, &samen}) {
            p->setFontSize(8);
            p->setForeColor(Qt::blue);
        }
        const QString graden = platform::charFromCode(176);
        for (const QPointF& plek : plekken) {
            los.setCurrent(plek.x(), plek.y());
            los.print(graden);
        }
        samen.printAt(graden, plekken);
        QCOMPARE(samen.items().size(), size_t(1));
        QCOMPARE(samen.render(onePixel), los.render(onePixel));
        QCOMPARE(samen.render(3 * onePixel), los.render(3 * onePixel));
        QCOMPARE(samen.bounds(), los.bounds());
        // The cursor after printAt must match where the last of the separate prints left it.
        QCOMPARE(QPointF(samen.currentX(), samen.currentY()), QPointF(los.currentX(), los.currentY()));

        // A text with a line break is printed one position at a time.
        Picture regels;
        // A text with a line break is not gathered into one item: "a\nb" at five positions gives
        // two items each, ten in all.
        regels.printAt(QStringLiteral("a\nb"), plekken);
        QCOMPARE(regels.items().size(), 2 * plekken.size());
    }

    void missingBitmap() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The fresh temporary directory is empty, so the relative bitmap name cannot be found.
        WorkingDirectory cwd(dir.path());
        Picture p;
        p.setBackgroundBitmap(QStringLiteral("bestaatniet.bmp"));
        // The name is kept although nothing loads, and rendering draws only the items: the
        // top-left corner stays clean while the line from pixel 20 to 40 shows.
        QCOMPARE(p.backgroundBitmap(), QStringLiteral("bestaatniet.bmp"));
        p.line(300, 300, 600, 600, Qt::black);
        const QImage image = p.render(onePixel);
        QCOMPARE(inkIn(image, QRect(0, 0, 15, 15)), 0);
        QVERIFY(inkIn(image, QRect(20, 20, 20, 20)) > 0);
    }

    void bitmapFromWorkingDirectory() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        WorkingDirectory cwd(dir.path());
        QImage drawing(20, 10, QImage::Format_RGB32);
        drawing.fill(Qt::blue);
        // The relative name given to setBackgroundBitmap is looked up in the working directory, so
        // the file is saved there.
        QVERIFY(drawing.save(dir.filePath(QStringLiteral("tuinman.bmp"))));

        Picture p;
        p.setBackgroundBitmap(QStringLiteral("tuinman.bmp"));
        // The filled box covers pixels 10 to 20 across and 0 to 30 down at 1/15, over the bitmap's
        // right half and below it.
        p.line(150, 0, 300, 450, Qt::red, Box::Filled); // drawn over the bitmap
        QImage image = p.render(onePixel);
        // Pixel (3, 5) shows bitmap, (15, 5) the box over the bitmap, (23, 5) background right of
        // the bitmap and (3, 12) background below it.
        QVERIFY(isColour(image, 3, 5, Qt::blue));
        QVERIFY(isColour(image, 15, 5, Qt::red));
        QVERIFY(isColour(image, 23, 5, Qt::white));
        QVERIFY(isColour(image, 3, 12, Qt::white));

        // The new back colour clears the box, so the bitmap shows again at (15, 5), drawn over the
        // yellow background.
        p.setBackColor(Qt::yellow);
        image = p.render(onePixel);
        QVERIFY(isColour(image, 3, 5, Qt::blue));
        QVERIFY(isColour(image, 15, 5, Qt::blue));
        QVERIFY(isColour(image, 30, 30, Qt::yellow));

        p.setBackgroundBitmap(QString());
        QVERIFY(isColour(p.render(onePixel), 3, 5, Qt::yellow));
    }

    void unreadableLooseBitmapFallsBackToOurDrawing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        WorkingDirectory cwd(dir.path());
        QFile kapot(dir.filePath(QStringLiteral("computer.bmp")));
        QVERIFY(kapot.open(QIODevice::WriteOnly));
        // The file exists but holds text rather than image data.
        kapot.write("geen plaatje");
        kapot.close();
        Picture p;
        p.setBackgroundBitmap(QStringLiteral("computer.bmp"));
        Picture leeg;
        // The render must still differ from a blank default picture.
        QVERIFY(p.render(onePixel) != leeg.render(onePixel));
    }

    void bounds_data() {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<QRectF>("expected");
        // A one-pixel pen is 15 twips, so bounds reach 7.5 beyond the geometry: radius 300 about
        // (1000, 800) spans 692.5 to 1307.5. Width 2 reaches 15, and aspect 0.5 gives ry 150, so
        // 685 to 1315 across and 635 to 965 down. The InsideSolid box keeps a reach of 7.5 at
        // width 3. Nothing drawn gives a null rectangle; several items give their union.
        QTest::newRow("nothing") << Draw([](Picture&) {}) << QRectF();
        QTest::newRow("circle") << Draw([](Picture& p) { p.circle(1000, 800, 300, Qt::red); })
                                << QRectF(692.5, 492.5, 615, 615);
        QTest::newRow("flat ellipse, wide pen") << Draw([](Picture& p) {
            p.setDrawWidth(2);
            p.circle(1000, 800, 300, Qt::red, 0.5);
        }) << QRectF(685, 635, 630, 330);
        QTest::newRow("horizontal line")
            << Draw([](Picture& p) { p.line(900, 200, 100, 200, Qt::red); }) << QRectF(92.5, 192.5, 815, 15);
        QTest::newRow("inside solid box, wide pen") << Draw([](Picture& p) {
            p.setDrawWidth(3);
            p.setDrawStyle(InsideSolid);
            p.line(100, 200, 900, 400, Qt::red, Box::Filled);
        }) << QRectF(92.5, 192.5, 815, 215);
        QTest::newRow("circle and line") << Draw([](Picture& p) {
            p.circle(1000, 800, 300, Qt::red);
            p.line(2000, 100, 2100, 150, Qt::red);
        }) << QRectF(692.5, 92.5, 2107.5 - 692.5, 1107.5 - 92.5);
    }

    void bounds() {
        QFETCH(Draw, draw);
        QFETCH(QRectF, expected);
        Picture p;
        draw(p);
        // Compared exactly, with no tolerance.
        QCOMPARE(p.bounds(), expected);
    }

    // An arc counts its own extent, not its whole ellipse: the sweep checks drawings against the
    // picture's edges with it. Centre (2400, 1050), radius 900, a one-pixel pen reaching 7.5.
    void boundsOfArcs_data() {
        // The first quadrant runs from (3300, 1050) to (2400, 150), giving 2392.5 to 3307.5 across
        // and 142.5 to 1057.5 down. A sweep that crosses an axis reaches the circle's edge there,
        // so "across 0 degrees" spans the full height; a sliver within a quadrant spans only its
        // end points. Radius lines add the centre, bringing the bottom to 1057.5.
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRectF>("expected");
        // h is the offset, along each axis, of the points at π/4 and 3π/4.
        const double h = 900 * M_SQRT1_2;
        QTest::newRow("first quadrant") << 0.0 << M_PI / 2 << 1.0 << 1 << QRectF(2392.5, 142.5, 915, 915);
        QTest::newRow("second quadrant") << M_PI / 2 << M_PI << 1.0 << 1 << QRectF(1492.5, 142.5, 915, 915);
        QTest::newRow("third quadrant")
            << M_PI << 3 * M_PI / 2 << 1.0 << 1 << QRectF(1492.5, 1042.5, 915, 915);
        QTest::newRow("fourth quadrant")
            << 3 * M_PI / 2 << 2 * M_PI << 1.0 << 1 << QRectF(2392.5, 1042.5, 915, 915);
        QTest::newRow("across 0 degrees")
            << 3 * M_PI / 2 << M_PI / 2 << 1.0 << 1 << QRectF(2392.5, 142.5, 915, 1815);
        QTest::newRow("three quarters")
            << M_PI / 2 << 2 * M_PI << 1.0 << 1 << QRectF(1492.5, 142.5, 1815, 1815);
        QTest::newRow("top, between quarters")
            << M_PI / 4 << 3 * M_PI / 4 << 1.0 << 1
            << QRectF(QPointF(2400 - h - 7.5, 142.5), QPointF(2400 + h + 7.5, 1050 - h + 7.5));
        QTest::newRow("sliver inside a quadrant")
            << M_PI / 6 << M_PI / 3 << 1.0 << 1
            << QRectF(QPointF(2400 + 450 - 7.5, 1050 - 900 * std::sin(M_PI / 3) - 7.5),
                      QPointF(2400 + 900 * std::cos(M_PI / 6) + 7.5, 1050 - 450 + 7.5));
        QTest::newRow("pie slice: radius lines to the centre")
            << -M_PI / 4 << -3 * M_PI / 4 << 1.0 << 1
            << QRectF(QPointF(2400 - h - 7.5, 142.5), QPointF(2400 + h + 7.5, 1057.5));
        QTest::newRow("one radius line")
            << M_PI / 4 << -3 * M_PI / 4 << 1.0 << 1
            << QRectF(QPointF(2400 - h - 7.5, 142.5), QPointF(2400 + h + 7.5, 1057.5));
        // Aspect 0.5 halves ry to 450, so the top is 1050 - 450 - 7.5 = 592.5 and the height 465;
        // aspect 2 halves rx instead, and width 3 reaches 22.5.
        QTest::newRow("flat: aspect 0.5") << 0.0 << M_PI / 2 << 0.5 << 1 << QRectF(2392.5, 592.5, 915, 465);
        QTest::newRow("tall: aspect 2") << M_PI / 2 << M_PI << 2.0 << 1 << QRectF(1942.5, 142.5, 465, 915);
        QTest::newRow("wide pen") << 0.0 << M_PI / 2 << 1.0 << 3 << QRectF(2377.5, 127.5, 945, 945);
        QTest::newRow("equal angles: the whole circle")
            << 1.0 << 1.0 << 1.0 << 1 << QRectF(1492.5, 142.5, 1815, 1815);
    }

    void boundsOfArcs() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, aspect);
        QFETCH(int, width);
        QFETCH(QRectF, expected);
        Picture p(4800, 2100);
        p.setDrawWidth(width);
        p.arc(2400, 1050, 900, Qt::black, start, end, aspect);
        const QRectF b = p.bounds();
        // The 0.01 tolerance absorbs floating-point error from sin and cos.
        QVERIFY2(qAbs(b.left() - expected.left()) < 0.01 && qAbs(b.top() - expected.top()) < 0.01 &&
                     qAbs(b.right() - expected.right()) < 0.01 && qAbs(b.bottom() - expected.bottom()) < 0.01,
                 qPrintable(QStringLiteral("(%1, %2)-(%3, %4)")
                                .arg(b.left())
                                .arg(b.top())
                                .arg(b.right())
                                .arg(b.bottom())));
        // Every painted pixel lies within the bounds (a pixel's blending aside).
        const QImage image = p.render(1.0 / 15);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 200)
                    QVERIFY2(b.adjusted(-15, -15, 15, 15).contains(QRectF(x * 15.0, y * 15.0, 15, 15)),
                             qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
    }

    void boundsOfText() {
        Picture p;
        p.setFontSize(14);
        p.setCurrent(250, 400);
        p.print(QStringLiteral("H"));
        // Text bounds are its layout box from the print position, the measured width by one line
        // height, not its ink.
        QCOMPARE(p.bounds(), QRectF(250, 400, p.textWidth(QStringLiteral("H")), p.textHeight()));
    }

    // The ink rectangle is what a pupil sees of a text: checks of readable pictures rest on it,
    // so it must hold every painted pixel and little more, whatever the font settings.
    void textInkIsWhatPaints_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::newRow("digits") << "130" << 15.0 << false << false << false;
        // Blanks put no paint: the ink starts at the digit.
        QTest::newRow("leading blank") << "  5" << 20.0 << false << false << false;
        QTest::newRow("sign") << "=" << 15.0 << false << false << false;
        QTest::newRow("descender") << "gj" << 12.0 << false << false << false;
        QTest::newRow("bold italic") << "Jammer....!" << 10.0 << true << true << false;
        QTest::newRow("underlined") << "x" << 14.0 << false << false << true;
        QTest::newRow("small") << "0,5" << 8.25 << false << false << false;
    }

    void textInkIsWhatPaints() {
        QFETCH(QString, text);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        // At 1/5 scale, ink pixels convert back to twips by dividing their coordinates by the
        // scale.
        const double scale = 1.0 / 5; // five twips to the pixel
        Picture p(3000, 1500);
        p.setFontSize(size);
        p.setBold(bold);
        p.setItalic(italic);
        p.setUnderline(underline);
        p.setCurrent(500, 400);
        p.print(text);
        const QRectF ink = Picture::textInk(p.items().back());
        const QImage image = p.render(scale);
        // The extremes start outside the image so the first ink pixel sets all four; right >= 0
        // then proves something was painted.
        int left = image.width(), right = -1, top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isInk(image, x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QVERIFY(right >= 0);
        // right and bottom are the last inked pixels, so one is added to reach their far edges.
        const QRectF painted(left / scale, top / scale, (right + 1 - left) / scale,
                             (bottom + 1 - top) / scale);
        // Within two pixels on every side: anti-aliasing blurs the glyphs' edges.
        const double slack = 2 / scale;
        const auto near = [&](double a, double b) { return qAbs(a - b) <= slack; };
        QVERIFY2(near(ink.left(), painted.left()) && near(ink.right(), painted.right()) &&
                     near(ink.top(), painted.top()) && near(ink.bottom(), painted.bottom()),
                 qPrintable(QStringLiteral("ink (%1, %2)-(%3, %4), painted (%5, %6)-(%7, %8)")
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.right())
                                .arg(ink.bottom())
                                .arg(painted.left())
                                .arg(painted.top())
                                .arg(painted.right())
                                .arg(painted.bottom())));
    }

    // The pixels a screen colours, as the readability of pictures is judged: a box exactly, what is
    // anti-aliased never beyond the pixels given and at most a pixel inside them (a glyph's curve
    // may shade the last pixel it enters too faintly to see).
    void paintedPixels_data() {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<QRectF>("area"); // twips; none for the text drawn last
        QTest::addColumn<bool>("antiAliased");
        QTest::addColumn<double>("scale");
        // For each scale and four x positions at different pixel phases (2180 is pixel 145.33 and
        // 2407.5 pixel 160.5 at 1/15) come a frame's edge, a bar and a line; boxes must match
        // exactly, the line within a pixel.
        for (const double scale : {1.0 / 15, 2.0 / 15}) {
            const QString at = scale < 0.1 ? QStringLiteral("1/15") : QStringLiteral("2/15");
            for (const double x : {2180.0, 2400.0, 2407.5, 2411.0}) {
                // A frame's left edge: the rest of the frame lies beyond the picture.
                QTest::addRow("a box's upright edge at %g, %s", x, qPrintable(at))
                    << Draw([x](Picture& p) { p.line(x, -100, x + 2000, 2000, Qt::black, Box::Outline); })
                    << QRectF(x - 7.5, 0, 15, 1500) << false << scale;
                QTest::addRow("a bar at %g, %s", x, qPrintable(at))
                    << Draw([x](Picture& p) { p.line(x, 300, x + 400, 320, Qt::black, Box::Filled); })
                    << QRectF(x - 7.5, 292.5, 415, 35) << false << scale;
                QTest::addRow("a line at %g, %s", x, qPrintable(at))
                    << Draw([x](Picture& p) { p.line(x, 300, x, 900, Qt::black); })
                    << QRectF(x - 7.5, 292.5, 15, 615) << true << scale;
            }
            // Texts at every twip of a pixel, across and down.
            for (const auto& geval : {std::pair{"48", 14.0}, {"HD", 9.25}, {"7.", 24.0}}) {
                // Not a structured binding: clang 14 cannot capture one in a lambda.
                const char* tekst = geval.first;
                const double grootte = geval.second;
                for (int twip = 0; twip < 15; ++twip) {
                    // y steps by 7 twips modulo 15, and as 7 and 15 share no factor the fifteen
                    // texts take every y offset within a pixel once: twip 1 gives 307, twip 2
                    // gives 314, twip 3 gives 306.
                    const double x = 2400 + twip, y = 300 + (7 * twip) % 15;
                    QTest::addRow("\"%s\" at (%g, %g), %s", tekst, x, y, qPrintable(at))
                        << Draw([=](Picture& p) {
                               p.setFontSize(grootte);
                               p.setCurrent(x, y);
                               p.print(QString::fromLatin1(tekst));
                           })
                        << QRectF() << true << scale;
                }
            }
        }
    }
    void paintedPixels() {
        QFETCH(Draw, draw);
        QFETCH(QRectF, area);
        QFETCH(bool, antiAliased);
        QFETCH(double, scale);
        Picture p(3000, 1500);
        draw(p);
        const QImage image = p.render(scale);
        QRect shaded;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as shaded when any channel falls below 247, and shaded grows as
                // the union of those one-pixel rectangles.
                if (std::min({c.red(), c.green(), c.blue()}) < 247) shaded |= QRect(x, y, 1, 1);
            }
        // A null area marks a text row, whose model comes from textPixels of the last item at its
        // own position.
        const QRect model = area.isNull() ? Picture::textPixels(p.items().back(), p.items().back().p1, scale)
                                          : Picture::paintedPixels(area, antiAliased, scale);
        const QString waar = QStringLiteral("painted (%1, %2)-(%3, %4), given (%5, %6)-(%7, %8)")
                                 .arg(shaded.left())
                                 .arg(shaded.top())
                                 .arg(shaded.right())
                                 .arg(shaded.bottom())
                                 .arg(model.left())
                                 .arg(model.top())
                                 .arg(model.right())
                                 .arg(model.bottom());
        // For anti-aliased drawing the model holds every shaded pixel and reaches at most one
        // pixel past them on any side; boxes must match exactly.
        if (antiAliased) {
            QVERIFY2(model.contains(shaded), qPrintable(waar));
            QVERIFY2(shaded.adjusted(-1, -1, 1, 1).contains(model), qPrintable(waar));
        } else {
            QVERIFY2(shaded == model, qPrintable(waar));
        }
    }

    void textInkOfBlanksAndSprinkles() {
        Picture p;
        p.setFontSize(12);
        p.setCurrent(100, 100);
        p.print(QStringLiteral("   "));
        // Blanks paint nothing, so their ink rectangle is empty.
        QVERIFY(Picture::textInk(p.items().back()).isEmpty());
        // One text at many places: each place has the ink of the text printed there.
        p.printAt(QStringLiteral("o"), {QPointF(100, 100), QPointF(900, 700)});
        const PictureItem& dots = p.items().back();
        p.setCurrent(900, 700);
        p.print(QStringLiteral("o"));
        // One position of the gathered item has the ink of the same text printed there.
        QCOMPARE(Picture::textInk(dots, QPointF(900, 700)), Picture::textInk(p.items().back()));
        // Ink at (100, 100) is the ink at (900, 700) moved by (-800, -600).
        QCOMPARE(Picture::textInk(dots, QPointF(100, 100)),
                 Picture::textInk(p.items().back()).translated(-800, -600));
    }

    void changedSignal_data() {
        QTest::addColumn<Draw>("draw");
        QTest::newRow("print") << Draw([](Picture& p) { p.print(QStringLiteral("x")); });
        QTest::newRow("empty print") << Draw([](Picture& p) { p.print(QString()); });
        QTest::newRow("line") << Draw([](Picture& p) { p.line(0, 0, 9, 9, Qt::red); });
        QTest::newRow("circle") << Draw([](Picture& p) { p.circle(9, 9, 9, Qt::red); });
        QTest::newRow("arc") << Draw([](Picture& p) { p.arc(9, 9, 9, Qt::red, 1, 2); });
        QTest::newRow("point") << Draw([](Picture& p) { p.point(9, 9, Qt::red); });
        QTest::newRow("points") << Draw([](Picture& p) { p.points({{{9, 9}, Qt::red}}); });
        QTest::newRow("clear") << Draw([](Picture& p) { p.clear(); });
        QTest::newRow("back colour") << Draw([](Picture& p) { p.setBackColor(Qt::red); });
        QTest::newRow("bitmap") << Draw([](Picture& p) { p.setBackgroundBitmap(QString()); });
        QTest::newRow("size") << Draw([](Picture& p) { p.setSize(100, 100); });
        QTest::newRow("refresh") << Draw([](Picture& p) { p.refresh(); });
    }

    void changedSignal() {
        QFETCH(Draw, draw);
        Picture p;
        QSignalSpy spy(&p, &Picture::changed);
        draw(p);
        // Every call in the table, including an empty print, clear and refresh, emits changed at
        // least once.
        QVERIFY(spy.count() >= 1);
    }

    void resetSettingsLeavesTheDrawing() {
        Picture p;
        const Picture fresh;
        p.setBackColor(Qt::blue);
        p.line(0, 0, 100, 100, Qt::red);
        p.setCurrent(40, 50);
        p.setForeColor(Qt::green);
        p.setFontSize(20);
        p.setBold(true);
        p.setItalic(true);
        p.setDrawWidth(3);
        p.setDrawStyle(platform::Dot);
        p.setFillStyle(platform::FillSolid);
        p.setFillColor(Qt::yellow);
        // resetSettings returns the drawing settings to those of a new Picture, compared against
        // fresh, but keeps the items, the back colour and the cursor.
        p.resetSettings();
        QCOMPARE(p.foreColor(), fresh.foreColor());
        QCOMPARE(p.fontSize(), fresh.fontSize());
        QCOMPARE(p.bold(), fresh.bold());
        QCOMPARE(p.italic(), fresh.italic());
        QCOMPARE(p.drawWidth(), fresh.drawWidth());
        QCOMPARE(p.drawStyle(), fresh.drawStyle());
        QCOMPARE(p.fillStyle(), fresh.fillStyle());
        QCOMPARE(p.fillColor(), fresh.fillColor());
        QCOMPARE(p.items().size(), size_t(1));
        QCOMPARE(p.backColor(), QColor(Qt::blue));
        QCOMPARE(p.currentX(), 40.0);
        QCOMPARE(p.currentY(), 50.0);
    }

    void circleSmallerThanItsPenIsASolidDot() {
        // The clock's colon: radius 8 twips, draw width 2 (30 twips).
        Picture p(600, 600);
        p.setBackColor(Qt::white);
        p.setDrawWidth(2);
        p.circle(300, 300, 8, Qt::black);
        // At scale 1.0 one twip is one pixel; draw width 2 is 30 twips, so the pen reaches 15
        // beyond radius 8, 23 from the centre, and points 12 out must be dark while 40 out stays
        // light.
        const QImage image = p.render(1.0);
        for (int d : {-12, -6, 0, 6, 12}) {
            QVERIFY2(image.pixelColor(300 + d, 300).lightness() < 60, qPrintable(QString::number(d)));
            QVERIFY2(image.pixelColor(300, 300 + d).lightness() < 60, qPrintable(QString::number(d)));
        }
        QVERIFY(image.pixelColor(300 + 40, 300).lightness() > 200);
    }

    void renderUsesProgramScale() {
        Picture p(1500, 750);
        const double saved = twipScale();
        setTwipScale(0.1);
        const QSize size = p.render().size();
        // The scale is restored before QCOMPARE, since a failing comparison returns from the slot
        // and would leave later tests at 0.1; at 0.1, 1500 by 750 twips is 150 by 75 pixels.
        setTwipScale(saved);
        QCOMPARE(size, QSize(150, 75));
    }

    void boxPaintsPictureScaledToWidth() {
        Picture p;
        PictureBox box(&p);
        // 538 pixels across the 5380 twip width is 0.1 pixel per twip, so the bar (1000,
        // 1000)-(2000, 1500) covers pixels 100 to 200 across and 100 to 150 down; (215, 125) lies
        // right of it.
        box.resize(538, 213); // a tenth of a pixel per twip
        p.line(1000, 1000, 2000, 1500, Qt::red, Box::Filled);
        QImage image = box.grab().toImage();
        QVERIFY(isColour(image, 150, 125, Qt::red));
        QVERIFY(isColour(image, 50, 50, Qt::white));
        QVERIFY(isColour(image, 215, 125, Qt::white));

        // The back colour clears the bar, so its area shows blue.
        p.setBackColor(Qt::blue);
        image = box.grab().toImage();
        QVERIFY(isColour(image, 150, 125, Qt::blue));
    }

    void boxRepaintsOnChange() {
        Picture p, other;
        PictureBox box(&p);
        // 359 by 142 is the default picture's size at 1/15.
        box.resize(359, 142);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        PaintCounter counter;
        box.installEventFilter(&counter);

        p.print(QStringLiteral("H"));
        QTRY_VERIFY(counter.paints > 0);

        box.setPicture(&other);
        // Processing events lets the repaint from setPicture happen before the counter is reset,
        // so only later paints are counted.
        QCoreApplication::processEvents();
        counter.paints = 0;
        p.refresh(); // no longer shown
        // The picture no longer shown is refreshed, and 50 ms gives any stray repaint time to
        // arrive.
        QTest::qWait(50);
        QCOMPARE(counter.paints, 0);
        other.refresh();
        QTRY_VERIFY(counter.paints > 0);
    }

    void boxSurvivesItsPicture() {
        auto* p = new Picture;
        PictureBox box(p);
        box.resize(100, 40);
        delete p;
        // Deleting the picture leaves the box with a null picture, and grabbing it still paints.
        QVERIFY(box.picture() == nullptr);
        QVERIFY(!box.grab().isNull());
    }

    void boxEmitsClicked() {
        Picture p;
        PictureBox box(&p);
        box.resize(100, 40);
        QSignalSpy spy(&box, &PictureBox::clicked);
        // A single left click inside the box emits clicked exactly once.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(50, 20));
        QCOMPARE(spy.count(), 1);
    }
};

REKEN_TEST_MAIN(TestPicture)
#include "tst_picture.moc"
