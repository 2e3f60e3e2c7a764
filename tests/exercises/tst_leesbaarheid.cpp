// The readability check on small made-up pictures: each fault a pupil would see makes it fail,
// and what is drawn right passes, so a check that reports nothing cannot pass.
#include "generatortest.h"
#include "leesbaarheid.h"

#include "platform/palette.h"

#include <functional>

using platform::Box;
using platform::Picture;
using platform::PictureItem;

using Draw = std::function<void(Picture&)>;
// Lets a drawing lambda be a QTest data column, so each row carries the picture it builds.
Q_DECLARE_METATYPE(Draw)

namespace {

// Red from palette entry 12, used for the strokes that cross a number out. The same stroke in
// black, the number's own colour, is reported as running into the number.
const QColor rood = platform::paletteColor(12);

// The ink of a text in size 12 printed at (0, 0).
QRectF inkt(const QString& tekst) {
    // The text is laid out on a scratch item and never placed in a picture, so the offset of its
    // ink from the print point can be known before it is printed for real.
    PictureItem proef;
    proef.text = tekst;
    proef.fontSize = 12;
    return Picture::textInk(proef, QPointF(0, 0));
}

// Prints a text in size 12 with its ink's top-left corner at (x, y); gives its ink.
QRectF zet(Picture& p, const QString& tekst, double x, double y, const QColor& kleur = Qt::black) {
    // The ink starts bij0.left() to the right of and bij0.top() below the print point, so printing
    // that far before (x, y) puts the ink's corner at (x, y). If the ink lay at (5, 40) from the
    // point, printing at (995, 460) would put it at (1000, 500).
    const QRectF bij0 = inkt(tekst);
    p.setFontSize(12);
    p.setForeColor(kleur);
    p.setCurrent(x - bij0.left(), y - bij0.top());
    p.print(tekst);
    // Returns the ink of the item just printed, so callers can place the next item a known number
    // of twips from it.
    return Picture::textInk(p.items().back());
}

// A blank's width in size 12.
double blank() {
    // Measured in size 12, the size zet prints in, so a gap of blank() matches the texts placed by
    // zet.
    return Picture::textMeasure(12, false, false).width(QStringLiteral(" "));
}

// A fraction: numerator, a bar of pen 2 reaching `over` twips past the wider number's ink on
// either side, denominator; the numbers a few twips off the bar, as fractions are drawn.
// The numerator's ink ends `boven` twips over the bar's middle.
void breuk(Picture& p, const QString& teller, const QString& noemer, double over, double boven = 25) {
    const QRectF t = zet(p, teller, 1000, 300);
    // The bar's middle lies boven twips under the numerator's ink, and the denominator's ink
    // starts 25 twips under the bar's middle.
    const double y = t.bottom() + boven;
    const QRectF n = zet(p, noemer, 1000, y + 25);
    // A negative `over` makes the bar shorter than the wider number, which the "fraction bar
    // shorter" rows rely on.
    const double links = std::min(t.left(), n.left()) - over, rechts = std::max(t.right(), n.right()) + over;
    p.setDrawWidth(2);
    // With 15 taken off each end, the pen's ink runs exactly from links to rechts.
    p.line(links + 15, y, rechts - 15, y, Qt::black); // the pen's round ends reach 15 further
}

} // namespace

class TestLeesbaarheid : public QObject {
    Q_OBJECT
  private slots:
    void pictures_data();
    void pictures();
    void exceptionsNameTheirItems();
    void columns();
};

// Each row draws a small picture and gives part of the report it expects. Rows come in pairs: a
// near miss that must be reported, and the same drawing set a little further off that must pass. A
// check that never reports anything therefore fails the first row of each pair.
void TestLeesbaarheid::pictures_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("fout"); // a part of the fault reported; empty when none

    QTest::newRow("a text on a text") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("12"), 1000, 500);
        // The second text starts 40 twips inside the first one's ink, so the two inks overlap.
        zet(p, QStringLiteral("34"), a.right() - 40, 500);
    }) << "touches";
    QTest::newRow("two texts a pixel apart") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("12"), 1000, 500);
        // 16 twips is just over one pixel at 96 dpi, where a pixel is 15 twips, and that is enough
        // to pass.
        zet(p, QStringLiteral("34"), a.right() + 16, 500);
    }) << QString();
    QTest::newRow("a text in the background colour over part of another") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("888"), 1000, 500);
        // A white "8" over the first digit of "888" leaves the other two standing, so the text is
        // only partly erased.
        zet(p, QStringLiteral("8"), a.left(), a.top(), Qt::white);
    }) << "partly wiped out";
    QTest::newRow("a text wiped out whole") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("8"), 1000, 500);
        // A white box 30 twips past the ink on every side wipes the "8" out entirely, and the "5"
        // printed in its place is read on its own.
        p.line(a.left() - 30, a.top() - 30, a.right() + 30, a.bottom() + 30, Qt::white, Box::Filled);
        zet(p, QStringLiteral("5"), 1000, 500);
    }) << QString();
    QTest::newRow("an answer against its \"=\"") << Draw([](Picture& p) {
        const QRectF is = zet(p, QStringLiteral("19 + 71 ="), 1000, 500);
        // The answer sits 25 twips after "=", which counts as no blank; the next row's 70 twips
        // passes.
        zet(p, QStringLiteral("90"), is.right() + 25, 500);
    }) << "without a blank";
    QTest::newRow("an answer a blank after its \"=\"") << Draw([](Picture& p) {
        const QRectF is = zet(p, QStringLiteral("19 + 71 ="), 1000, 500);
        zet(p, QStringLiteral("90"), is.right() + 70, 500);
    }) << QString();
    // Words a pixel apart read as one ("HDTDD"); digits set one by one make one number.
    QTest::newRow("two labels half a blank apart") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("HD"), 1000, 500);
        zet(p, QStringLiteral("TD"), a.right() + blank() / 2, 500);
    }) << "read as one word";
    QTest::newRow("two labels a blank apart") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("HD"), 1000, 500);
        zet(p, QStringLiteral("TD"), a.right() + blank(), 500);
    }) << QString();
    QTest::newRow("digits set one by one") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("4"), 1000, 500);
        // Digits only 20 twips apart pass, where labels half a blank apart fail.
        zet(p, QStringLiteral("7"), a.right() + 20, 500);
    }) << QString();
    QTest::newRow("a text off the picture")
        << Draw([](Picture& p) { zet(p, QStringLiteral("100"), p.width() - 100, 500); })
        << "leaves the picture";

    QTest::newRow("a bar through a digit") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("13"), 1000, 500);
        p.setDrawWidth(2);
        // The bar starts 30 twips inside the last digit's ink.
        p.line(a.right() - 30, a.center().y(), a.right() + 400, a.center().y(), Qt::black);
    }) << "runs into";
    QTest::newRow("a stroke that misses part of a number") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("124"), 1000, 500);
        // Starting 60 twips inside the number leaves its first digit uncrossed; the next row
        // starts the stroke 30 twips past both ends and passes.
        p.line(a.left() + 60, a.center().y(), a.right() + 60, a.center().y() + 1, rood, Box::Filled);
    }) << "crosses out only part of";
    QTest::newRow("a clean struck number") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("124"), 1000, 500);
        p.line(a.left() - 30, a.center().y(), a.right() + 30, a.center().y() + 1, rood, Box::Filled);
    }) << QString();
    QTest::newRow("a stroke in the number's own colour") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("124"), 1000, 500);
        p.line(a.left() - 30, a.center().y(), a.right() + 30, a.center().y() + 1, Qt::black, Box::Filled);
    }) << "runs into";

    QTest::newRow("a clean fraction")
        << Draw([](Picture& p) { breuk(p, QStringLiteral("3"), QStringLiteral("14"), 20); }) << QString();
    QTest::newRow("a bar shorter than its denominator")
        << Draw([](Picture& p) { breuk(p, QStringLiteral("3"), QStringLiteral("14"), -40); })
        << "fraction bar shorter";
    QTest::newRow("a whole part against its bar") << Draw([](Picture& p) {
        breuk(p, QStringLiteral("3"), QStringLiteral("4"), 30);
        // The bar is the last item breuk draws, and p1.x() - 15 is the left end of its ink.
        const PictureItem& bar = p.items().back();
        // The 9's ink ends 10 twips before the bar's ink and stands 100 twips over the bar's line.
        zet(p, QStringLiteral("9"), bar.p1.x() - 15 - 10 - inkt(QStringLiteral("9")).width(),
            bar.p1.y() - 100);
    }) << "touches";
    QTest::newRow("a whole part run into its bar") << Draw([](Picture& p) {
        breuk(p, QStringLiteral("3"), QStringLiteral("4"), 60);
        const PictureItem& bar = p.items().back();
        const QRectF heel = inkt(QStringLiteral("13"));
        // The "13" overlaps the bar's ink by 16 twips and is centred on the bar's height.
        zet(p, QStringLiteral("13"), bar.p1.x() - 15 + 16 - heel.width(), bar.p1.y() - heel.height() / 2);
    }) << "runs into";
    // At 96 dpi a whole part a pixel or two from its bar still reads as joined to it: "9—".
    QTest::newRow("a whole part a pixel, not a blank, clear of its bar") << Draw([](Picture& p) {
        breuk(p, QStringLiteral("3"), QStringLiteral("4"), 30);
        const PictureItem& bar = p.items().back();
        // A 40-twip gap, between two and three pixels, is still reported as too close; one twip
        // more than a blank (in the next row) passes.
        zet(p, QStringLiteral("9"), bar.p1.x() - 15 - 40 - inkt(QStringLiteral("9")).width(),
            bar.p1.y() - 100);
    }) << "less than a blank from \"9\"";
    QTest::newRow("a whole part a blank clear of its bar") << Draw([](Picture& p) {
        breuk(p, QStringLiteral("3"), QStringLiteral("4"), 30);
        const PictureItem& bar = p.items().back();
        zet(p, QStringLiteral("9"), bar.p1.x() - 15 - blank() - 1 - inkt(QStringLiteral("9")).width(),
            bar.p1.y() - 100);
    }) << QString();
    QTest::newRow("a whole part a pixel from a bar whose numerator stands higher") << Draw([](Picture& p) {
        // The same 40-twip gap is still reported when the numerator stands 180 twips over the bar.
        breuk(p, QStringLiteral("3"), QStringLiteral("4"), 30, 180);
        const PictureItem& bar = p.items().back();
        zet(p, QStringLiteral("9"), bar.p1.x() - 15 - 40 - inkt(QStringLiteral("9")).width(),
            bar.p1.y() - 100);
    }) << "less than a blank from \"9\"";
    QTest::newRow("a whole part beside its bar, above its height") << Draw([](Picture& p) {
        breuk(p, QStringLiteral("3"), QStringLiteral("4"), 30);
        const PictureItem& bar = p.items().back();
        // The 9's ink ends 30 twips above the top of the bar's ink, so it stands beside the bar
        // but not at its height, and this passes.
        zet(p, QStringLiteral("9"), bar.p1.x() - 15 - 40 - inkt(QStringLiteral("9")).width(),
            bar.p1.y() - 15 - 30 - inkt(QStringLiteral("9")).height());
    }) << QString();

    QTest::newRow("a minus at a bar's height, close to its end") << Draw([](Picture& p) {
        breuk(p, QStringLiteral("3"), QStringLiteral("4"), 30);
        const PictureItem& bar = p.items().back();
        const QRectF min = inkt(QStringLiteral("-"));
        // A minus 30 twips past the end of the bar's ink and centred on its height is reported; at
        // 90 twips it passes.
        zet(p, QStringLiteral("-"), bar.p2.x() + 15 + 30, bar.p2.y() - min.height() / 2);
    }) << "less than a blank from \"-\"";
    QTest::newRow("a minus a blank after a bar") << Draw([](Picture& p) {
        breuk(p, QStringLiteral("3"), QStringLiteral("4"), 30);
        const PictureItem& bar = p.items().back();
        const QRectF min = inkt(QStringLiteral("-"));
        zet(p, QStringLiteral("-"), bar.p2.x() + 15 + 90, bar.p2.y() - min.height() / 2);
    }) << QString();
    QTest::newRow("a sign at a bar's height, close to its end") << Draw([](Picture& p) {
        breuk(p, QStringLiteral("3"), QStringLiteral("4"), 30);
        const PictureItem& bar = p.items().back();
        const QRectF is = inkt(QStringLiteral("="));
        zet(p, QStringLiteral("="), bar.p2.x() + 15 + 30, bar.p2.y() - is.height() / 2);
    }) << "less than a blank from \"=\"";
    QTest::newRow("a minus close to the end of a line without numbers") << Draw([](Picture& p) {
        p.setDrawWidth(2);
        p.line(1000, 500, 1300, 500, Qt::black);
        const QRectF min = inkt(QStringLiteral("-"));
        // A plain line with no fraction around it is held to the same gap.
        zet(p, QStringLiteral("-"), 1300 + 15 + 30, 500 - min.height() / 2);
    }) << "less than a blank from \"-\"";

    // The rule of a column sum, its last number overhanging its end and its label under it.
    QTest::newRow("a sum's rule with a label under it") << Draw([](Picture& p) {
        const QRectF getal = zet(p, QStringLiteral("5745"), 1000, 300);
        const double y = getal.bottom() + 180;
        p.setDrawWidth(2);
        // The rule ends 40 twips before the number's ink does, and this passes even though a
        // numerator wider than its bar fails.
        p.line(getal.left() - 400, y, getal.right() - 40, y, Qt::black);
        zet(p, QStringLiteral("C"), getal.left(), y + 100);
    }) << QString();
    QTest::newRow("a numerator wider than its bar")
        << Draw([](Picture& p) { breuk(p, QStringLiteral("14"), QStringLiteral("3"), -40); })
        << "fraction bar shorter";
    // The dots where an answer comes, wider than its bar, are wiped out by the answer's place.
    const auto gewist = [](bool wis) {
        return Draw([=](Picture& p) {
            const QRectF t = zet(p, QStringLiteral("8888"), 900, 300);
            const double y = t.bottom() + 25;
            const QRectF n = zet(p, QStringLiteral("4"), 1000, y + 25);
            p.setDrawWidth(2);
            p.line(n.left() - 40 + 15, y, n.right() + 40 - 15, y, Qt::black);
            if (!wis) return;
            p.line(t.left() - 10, t.top() - 10, t.right() + 10, t.bottom() + 10, Qt::white, Box::Filled);
            zet(p, QStringLiteral("7"), 1000, 300);
        });
    };
    QTest::newRow("a numerator wider than its bar, not wiped out") << gewist(false) << "fraction bar shorter";
    QTest::newRow("a numerator wiped out, one its bar spans in its place") << gewist(true) << QString();

    QTest::newRow("a frame touching a digit") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("73"), 1000, 500);
        // The frame's right edge lies 10 twips from the digits' ink and is reported; at 45 twips
        // the next row passes.
        p.line(a.left() - 100, a.top() - 100, a.right() + 10, a.bottom() + 100, Qt::black, Box::Outline);
    }) << "touches";
    QTest::newRow("a frame clear of its digits") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("73"), 1000, 500);
        p.line(a.left() - 100, a.top() - 100, a.right() + 45, a.bottom() + 100, Qt::black, Box::Outline);
    }) << QString();
    // At 96 dpi a pixel of paper is a clean pixel only where the grid falls right: here the frame's
    // pixel is the one beside the digit's last shaded pixel.
    QTest::newRow("a frame a pixel of paper from a digit, touching it as painted") << Draw([](Picture& p) {
        // The ink ends at x 1514 and the frame lies 22.5 twips, a pixel and a half, beyond it. On
        // the 96 dpi grid the painted pixels still meet, so this is reported.
        const QRectF a = zet(p, QStringLiteral("73"), 1514 - inkt(QStringLiteral("73")).width(), 500);
        p.line(a.left() - 100, a.top() - 100, a.right() + 22.5, a.bottom() + 100, Qt::black, Box::Outline);
    }) << "touches";
    QTest::newRow("a line's end a pixel of paper before a number, touching it as painted")
        << Draw([](Picture& p) {
               const QRectF a = zet(p, QStringLiteral("200"), 1508, 500);
               // The line's ink ends 7.5 twips before the number, and as painted it touches.
               p.line(1200, a.center().y(), a.left() - 15 - 7.5, a.center().y(), Qt::black);
           })
        << "touches";
    // Above or below a text a line stays a line: "—" under "73" is no other sign.
    QTest::newRow("a rule a pixel of paper under a text") << Draw([](Picture& p) {
        // The same 22.5-twip gap, but under the text, passes, unlike the frame beside "73" in the
        // row above.
        const QRectF a = zet(p, QStringLiteral("73"), 1000, 507);
        p.line(a.left(), a.bottom() + 22.5, a.right(), a.bottom() + 22.5, Qt::black);
    }) << QString();
    QTest::newRow("a rule under a text, no fraction") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("73"), 1000, 500);
        p.line(a.left(), a.bottom() + 10, a.right(), a.bottom() + 10, Qt::black);
    }) << "touches";
    QTest::newRow("a slanted line through a text") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("73"), 1000, 500);
        p.line(a.left() - 200, a.bottom() + 200, a.right() + 200, a.top() - 200, rood);
    }) << "touches";
    QTest::newRow("a line at a text's corner") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("8"), 1000, 500);
        p.line(a.right() + 8, a.bottom() + 10, a.right() + 300, a.bottom() + 10, Qt::black);
    }) << "touches";
    QTest::newRow("a line a pixel off a text's corner") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("8"), 1000, 500);
        p.line(a.right() + 20, a.bottom() + 20, a.right() + 300, a.bottom() + 20, Qt::black);
    }) << QString();
    QTest::newRow("a line hidden by a shape drawn later") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("73"), 1000, 500);
        // The vertical line runs 5 twips past the text's ink. It is then covered near the text by
        // a yellow filled box, and the text is printed again, so this passes.
        p.line(a.right() + 5, 0, a.right() + 5, 2000, Qt::black);
        p.setFillStyle(platform::FillSolid);
        p.setFillColor(Qt::yellow);
        p.line(a.left() - 60, a.top() - 60, a.right() + 60, a.bottom() + 60, Qt::yellow, Box::Outline);
        zet(p, QStringLiteral("73"), 1000, 500);
    }) << QString();
    QTest::newRow("a line in the background colour") << Draw([](Picture& p) {
        const QRectF a = zet(p, QStringLiteral("73"), 1000, 500);
        // A line in white passes, just as the wiped-out texts above do.
        p.line(a.right() + 5, 0, a.right() + 5, 2000, Qt::white);
    }) << QString();
}

void TestLeesbaarheid::pictures() {
    QFETCH(Draw, draw);
    QFETCH(QString, fout);
    Picture p;
    draw(p);
    const QString gevonden = leesbaarheid::onleesbaar(p);
    // An empty fout means nothing may be reported; otherwise the report must contain fout. Each
    // failure message shows what was reported.
    if (fout.isEmpty())
        QVERIFY2(gevonden.isEmpty(), qPrintable(gevonden));
    else
        QVERIFY2(gevonden.contains(fout), qPrintable(QStringLiteral("reported: \"%1\"").arg(gevonden)));
}

// An exception leaves alone the items it names, for the checks it names, and nothing else.
void TestLeesbaarheid::exceptionsNameTheirItems() {
    // Picks out printed items whose text is "/"; the exception below pairs it with Overdruk only.
    const auto slash = [](const leesbaarheid::Gedrukt& g) { return g.tekst == QLatin1String("/"); };
    Picture p;
    const QRectF a = zet(p, QStringLiteral("3"), 1000, 500);
    // The slash's ink starts 10 twips inside the "3"'s ink and 50 twips higher, so the two
    // overlap.
    zet(p, QStringLiteral("/"), a.right() - 10, 450);
    const std::vector<leesbaarheid::Vrijstelling> vrij{{leesbaarheid::Overdruk, slash, {}}};
    QVERIFY(!leesbaarheid::onleesbaar(p).isEmpty());
    QCOMPARE(leesbaarheid::onleesbaar(p, vrij), QString());
    // Another text on the same "3" is still found.
    zet(p, QStringLiteral("4"), a.left() - 40, 500);
    QVERIFY(leesbaarheid::onleesbaar(p, vrij).contains(QStringLiteral("touches")));

    // Another check of the same items is still made: the slash off the picture.
    Picture rand;
    // The slash starts 20 twips before the edge and runs off the picture, a check the Overdruk
    // exception does not cover.
    zet(rand, QStringLiteral("/"), rand.width() - 20, 450);
    QVERIFY(leesbaarheid::onleesbaar(rand, vrij).contains(QStringLiteral("leaves the picture")));

    // A line exception for arrowheads leaves other texts at the line checked.
    const std::vector<leesbaarheid::Vrijstelling> pijl{
        {leesbaarheid::Lijn,
         [](const leesbaarheid::Gedrukt& g) { return g.tekst == QLatin1String(">"); },
         {}}};
    Picture pijlen;
    const QRectF punt = zet(pijlen, QStringLiteral(">"), 3000, 500);
    // The line ends 10 twips inside the ink of ">", which the Lijn exception lets pass.
    pijlen.line(1000, punt.center().y(), punt.right() - 10, punt.center().y(), Qt::black);
    QCOMPARE(leesbaarheid::onleesbaar(pijlen, pijl), QString());
    // The "s" stands on the line, 10 twips under its height at x 1500, and the report names it.
    zet(pijlen, QStringLiteral("s"), 1500, punt.center().y() + 10);
    QVERIFY(leesbaarheid::onleesbaar(pijlen, pijl).contains(QStringLiteral("\"s\"")));
}

// A column sum set out right: the numbers' ink ends stand under each other within a pixel.
void TestLeesbaarheid::columns() {
    const double R = 3000;
    Picture goed, fout;
    std::vector<std::size_t> items;
    std::size_t nr = 0;
    for (const QString& getal : {QStringLiteral("6024"), QStringLiteral("35"), QStringLiteral("718")}) {
        goed.setFontSize(15);
        // Starting each number textWidth before R makes all three end at R.
        goed.setCurrent(R - goed.textWidth(getal), 300 * (nr + 1));
        goed.print(getal);
        // Set out by 150 twips a digit, where a digit is wider than that.
        fout.setFontSize(15);
        // Each number starts 150 twips per digit before R; since a digit is wider than that, the
        // ink ends no longer line up.
        fout.setCurrent(R - 150 * getal.size(), 300 * (nr + 1));
        fout.print(getal);
        // Items 0, 1 and 2 are taken as the three numbers, in print order.
        items.push_back(nr++);
    }
    QCOMPARE(leesbaarheid::scheef(goed, items), QString());
    QVERIFY(leesbaarheid::scheef(fout, items).contains(QStringLiteral("ends left of")));
}

GENERATOR_TEST(TestLeesbaarheid)
#include "tst_leesbaarheid.moc"
