/*
 * Tests the explanation-script interpreter. tekenopdracht runs one underscore-separated command
 * against a Picture, and voerScriptUit runs a numbered Regels script line by line. Each test
 * starts from a fresh Picture, runs commands, then checks the recorded items (kind, points,
 * colour, font size) and the pen state left behind. The commands covered are PRINT, LINE with box
 * flags, BREUK1 fractions, TELLERSNOEMERS, DOORSTREPEN and PARTJES. Colour and font size set by
 * one command stay in the Picture for the commands after it.
 */
#include "engine/uitlegscript.h"
#include "exercises/oefening.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "teststart.h"

#include <QSet>
#include <QTest>

using platform::paletteColor;
using platform::Picture;
using Kind = platform::PictureItem::Kind;

class TestUitlegscript : public QObject {
    Q_OBJECT
  private slots:
    void printKeepsBlanksAndUnderscores();
    void printInTheBackgroundColourLeavesNoTrace_data();
    void printInTheBackgroundColourLeavesNoTrace();
    void settingsStayForLaterLines();
    void lineBoxes_data();
    void lineBoxes();
    void breuk1_data();
    void breuk1();
    void tellersnoemers();
    void doorstrepen();
    void partjes();
    void partjesMarksEveryPart();
    void partjesWithoutParts();
    void scriptStopsAtBlankLine();
    void unknownCommandStops();
};

// PRINT takes x, y, a palette index and a font size; everything after the fourth field separator
// is the text. Underscores and runs of blanks inside the text therefore survive, as "a_b c" shows.
void TestUitlegscript::printKeepsBlanksAndUnderscores() {
    Picture p;
    p.setBackColor(paletteColor(1));
    QVERIFY(tekenopdracht("PRINT_1400_1350_15_12_+           =            =            =", p));
    QCOMPARE(p.texts(), QStringList{"+           =            =            ="});
    QVERIFY(tekenopdracht("PRINT_10_20_0_8_a_b c", p));
    QCOMPARE(p.texts().last(), QString("a_b c"));
    // Each PRINT adds one item, so the front item is the first PRINT: (1400, 1350), colour 15,
    // size 12.
    const auto& first = p.items().front();
    QCOMPARE(first.p1, QPointF(1400, 1350));
    QCOMPARE(first.color, paletteColor(15));
    QCOMPARE(first.fontSize, 12.0);
}

// Each row prints yellow (palette 14) text on a background, then runs a PRINT in that background
// colour over the same place.
void TestUitlegscript::printInTheBackgroundColourLeavesNoTrace_data() {
    QTest::addColumn<int>("achtergrond");
    QTest::addColumn<QString>("stippen"); // what the question printed in yellow
    QTest::addColumn<double>("grootte");  // in this size
    QTest::addColumn<QPointF>("plek");    // at this place
    QTest::addColumn<QString>("regel");   // the explanation line that covers them
    QTest::newRow("two dots on blue") << 1 << ".." << 20.0 << QPointF(2450, 450) << "PRINT_2450_450_1_20_..";
    QTest::newRow("one dot on light red")
        << 12 << "." << 15.0 << QPointF(2540, 700) << "PRINT_2540_700_12_15_.";
    // The covering line prints two dots at size 20 over one dot at size 21, so text and size
    // differ from what is underneath.
    QTest::newRow("a larger dot under two smaller ones")
        << 2 << "." << 21.0 << QPointF(2420, 470) << "PRINT_2420_470_2_20_..";
}

void TestUitlegscript::printInTheBackgroundColourLeavesNoTrace() {
    // Printed over themselves in the background colour, smoothed glyphs leave a faint outline.
    QFETCH(int, achtergrond);
    QFETCH(QString, stippen);
    QFETCH(double, grootte);
    QFETCH(QPointF, plek);
    QFETCH(QString, regel);
    Picture p;
    p.setBackColor(paletteColor(achtergrond));
    p.setForeColor(paletteColor(14));
    p.setFontSize(grootte);
    p.setCurrent(plek.x(), plek.y());
    p.print(stippen);
    // The width is set before the script line so that the check further down can show PRINT leaves
    // it unchanged.
    p.setDrawWidth(2);
    QVERIFY(tekenopdracht(regel, p));
    // section('_', 5) takes everything from the sixth field on, which is the printed text, for
    // example ".." from "PRINT_2450_450_1_20_..".
    QCOMPARE(p.texts().last(), regel.section('_', 5));
    QCOMPARE(p.drawWidth(), 2);
    // The picture is rendered at two scales. Every pixel that is not exactly the background colour
    // counts as a trace, and there must be none.
    for (double schaal : {2.0 / 15, 1.0 / 3}) {
        const QImage beeld = p.render(schaal).convertToFormat(QImage::Format_RGB32);
        int spoor = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                spoor += beeld.pixel(x, y) != paletteColor(achtergrond).rgb();
        QCOMPARE(spoor, 0);
    }
}

// PRINT sets colour 12 and size 9.25, which is stored as 9. TELLERSNOEMERS gives no colour or size
// of its own, so its five texts must inherit both.
void TestUitlegscript::settingsStayForLaterLines() {
    Picture p;
    QVERIFY(tekenopdracht("PRINT_2060_600_12_9.25_H", p));
    const auto& h = p.items().back();
    QCOMPARE(h.text, QString("H"));
    QCOMPARE(h.p1, QPointF(2060, 600));
    QCOMPARE(h.color, paletteColor(12));
    QCOMPARE(h.fontSize, 9.0); // whole points
    QVERIFY(tekenopdracht("TELLERSNOEMERS_1_1_1_2_2_2_3_3_3_4_4_4_5_5_5", p));
    // Index 0 is the "H", so the TELLERSNOEMERS texts are items 1 to 5.
    for (qsizetype i = 1; i <= 5; ++i) {
        QCOMPARE(p.items()[size_t(i)].color, paletteColor(12));
        QCOMPARE(p.items()[size_t(i)].fontSize, 9.0);
    }
}

// LINE fields are x, y, width, height, colour, box flag and style, so p2 is (x + width, y +
// height). For example 2180 + 220 and 120 + 1780 give (2400, 1900).
void TestUitlegscript::lineBoxes_data() {
    QTest::addColumn<QString>("regel");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<int>("style");
    QTest::newRow("outline") << "LINE_2180_120_220_1780_15_B_0" << true << false << QPointF(2400, 1900) << 0;
    QTest::newRow("filled") << "LINE_1300_1540_1620_20_14_BF_0" << true << true << QPointF(2920, 1560) << 0;
    // A height of 0 gives a box one line thin: (2160 + 710, 1155 + 0).
    QTest::newRow("dotted line as a flat box")
        << "LINE_2160_1155_710_0_15_B_2" << true << false << QPointF(2870, 1155) << 2;
    // B draws an outline and BF a filled box; any other flag draws nothing but still sets the
    // style.
    QTest::newRow("other box style draws nothing")
        << "LINE_10_10_100_100_15_X_3" << false << false << QPointF() << 3;
}

void TestUitlegscript::lineBoxes() {
    QFETCH(QString, regel);
    QFETCH(bool, drawn);
    QFETCH(bool, filled);
    QFETCH(QPointF, p2);
    QFETCH(int, style);
    Picture p;
    QVERIFY(tekenopdracht(regel, p));
    QCOMPARE(p.drawStyle(), style); // the draw style is set even when nothing is drawn
    // A LINE command adds at most one item: one box or nothing.
    QCOMPARE(p.items().size(), size_t(drawn ? 1 : 0));
    if (!drawn) return;
    const auto& box = p.items().front();
    QCOMPARE(box.kind, Kind::Box);
    QCOMPARE(box.filledBox, filled);
    QCOMPARE(box.p2, p2);
    QCOMPARE(box.drawStyle, style);
}

void TestUitlegscript::breuk1_data() {
    // Rows read BREUK1_x_y_whole_numerator_denominator. The whole part stands 50 above y, the
    // numerator 150 above and the denominator 150 below, for example 1350, 1250 and 1550 for y =
    // 1400.
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::addColumn<double>("barX"); // the bar's place, 200 long where its numbers fit over it
    // Whole part of two digits: whole part at x, numerator at x + 360, bar from x + 330.
    QTest::newRow("two-digit whole part")
        << "BREUK1_700_1400_12_3_4" << QStringList{"12", "3", "4"}
        << QList<QPointF>{{700, 1350}, {1060, 1250}, {1060, 1550}} << 1030.0;
    // A one-digit whole part moves 80 right, to 780. Its numerator starts at x + 310 and its bar
    // at x + 280.
    QTest::newRow("one-digit whole part") << "BREUK1_700_1400_2_3_4" << QStringList{"2", "3", "4"}
                                          << QList<QPointF>{{780, 1350}, {1010, 1250}, {1010, 1550}} << 980.0;
    // No whole part: the fraction stands where a one-digit whole part's fraction stands.
    QTest::newRow("no whole part") << "BREUK1_700_1400_0_3_4" << QStringList{"3", "4"}
                                   << QList<QPointF>{{1010, 1250}, {1010, 1550}} << 980.0;
    // A numerator of two digits reaches past the bar's start: the bar reaches under it, and the
    // fraction moves right to stay a blank clear of the whole part.
    QTest::newRow("two-digit numerator") << "BREUK1_700_1400_1_11_12" << QStringList{"1", "11", "12"}
                                         << QList<QPointF>{{780, 1350}, {964, 1250}, {964, 1550}} << 980.0;
    // Beside a whole part of two digits a numerator of three would start right after it: the
    // fraction moves right as a whole, a blank clear of the whole part.
    QTest::newRow("three-digit numerator")
        << "BREUK1_700_1400_10_108_70" << QStringList{"10", "108", "70"}
        << QList<QPointF>{{700, 1350}, {1020, 1250}, {1080, 1550}} << 1080.0;
}

// The numerator and denominator are told apart from the whole part by a font size below 12. The
// bar is the only line item, and it must be exactly one unit high.
void TestUitlegscript::breuk1() {
    QFETCH(QString, regel);
    QFETCH(QStringList, texts);
    QFETCH(QList<QPointF>, positions);
    QFETCH(double, barX);
    Picture p;
    QVERIFY(tekenopdracht(regel, p));
    QCOMPARE(p.texts(), texts);
    QList<QPointF> seen;
    QRectF getallen; // the ink of the numerator and the denominator
    // van and tot start at -1, so a command that draws no bar fails the range check below.
    double van = -1, tot = -1;
    for (const auto& it : p.items()) {
        if (it.kind == Kind::Text) {
            seen << it.p1;
            QCOMPARE(it.color, paletteColor(15));
            if (it.fontSize < 12) getallen |= Picture::textInk(it);
        } else if (it.kind == Kind::Line) {
            van = it.p1.x();
            tot = it.p2.x();
            QCOMPARE(it.p2.y() - it.p1.y(), 1.0);
        }
    }
    QCOMPARE(seen, positions);
    // The bar stands at its place, stretched only where Liberation Sans's digits reach past it.
    const bool passen = getallen.left() >= barX && getallen.right() <= barX + 200;
    QVERIFY(van <= barX && tot >= barX + 200);
    QVERIFY(van <= getallen.left() && tot >= getallen.right());
    if (passen) {
        QCOMPARE(van, barX);
        QCOMPARE(tot, barX + 200);
    }
    // BREUK1 leaves font size 8.25 and colour 15 in force for later commands.
    QCOMPARE(p.fontSize(), 8.25);
    QCOMPARE(p.foreColor(), paletteColor(15));
}

// Fields come in triples of x, y and text. Values such as -4 and 5.5 are printed as written, and
// each triple adds one text item in order.
void TestUitlegscript::tellersnoemers() {
    Picture p;
    p.setForeColor(paletteColor(4));
    QVERIFY(tekenopdracht("TELLERSNOEMERS_100_200_3_400_200_-4_700_200_5.5_1000_200_6_1300_200_7", p));
    QCOMPARE(p.texts(), (QStringList{"3", "-4", "5.5", "6", "7"}));
    QCOMPARE(p.items()[1].p1, QPointF(400, 200));
}

// DOORSTREPEN_x_y_tx_ty_value here draws a red filled box 300 wide and 1 high from (500, 600),
// then prints the value at (tx, ty) in size 8.25. It resets the draw width from 3 to 1.
void TestUitlegscript::doorstrepen() {
    Picture p;
    p.setDrawWidth(3);
    QVERIFY(tekenopdracht("DOORSTREPEN_500_600_520_400_2.5", p));
    QCOMPARE(p.drawWidth(), 1);
    const auto& stroke = p.items().front();
    QCOMPARE(stroke.kind, Kind::Box);
    QVERIFY(stroke.filledBox);
    QCOMPARE(stroke.p1, QPointF(500, 600));
    QCOMPARE(stroke.p2, QPointF(800, 601));
    QCOMPARE(stroke.color, paletteColor(12));
    QCOMPARE(p.texts(), QStringList{"2"}); // 2.5 to even
    QCOMPARE(p.items().back().p1, QPointF(520, 400));
    QCOMPARE(p.items().back().fontSize, 8.25);
}

// With 4 parts, five radii of length 770 are drawn from the centre. The first radius, pointing
// right, is drawn again at the end, and the draw width 3 stays in force afterwards.
void TestUitlegscript::partjes() {
    Picture p;
    QVERIFY(tekenopdracht("PARTJES_1000_1000_1_4", p));
    QCOMPARE(p.drawWidth(), 3);
    QCOMPARE(p.items().size(), size_t(5));
    const QList<QPointF> ends{{1770, 1000}, {1000, 1770}, {230, 1000}, {1000, 230}, {1770, 1000}};
    for (int k = 0; k < 5; ++k) {
        const auto& it = p.items()[size_t(k)];
        QCOMPARE(it.p1, QPointF(1000, 1000));
        // The end points come from trigonometry, so they are compared within 1e-6 rather than
        // exactly.
        QVERIFY(qAbs(it.p2.x() - ends[k].x()) < 1e-6 && qAbs(it.p2.y() - ends[k].y()) < 1e-6);
        QCOMPARE(it.color, paletteColor(14));
    }
}

void TestUitlegscript::partjesMarksEveryPart() {
    // 2 of 4 parts: all four quarter radii, not just the two halves.
    Picture p;
    QVERIFY(tekenopdracht("PARTJES_0_0_2_4", p));
    QSet<QPair<int, int>> ends;
    for (const auto& it : p.items())
        ends.insert({qRound(it.p2.x()), qRound(it.p2.y())});
    QCOMPARE(ends, (QSet<QPair<int, int>>{{770, 0}, {0, 770}, {-770, 0}, {0, -770}}));
}

void TestUitlegscript::partjesWithoutParts() {
    Picture p;
    // Zero parts draws nothing, yet the command still reports success.
    QVERIFY(tekenopdracht("PARTJES_1000_1000_1_0", p));
    QVERIFY(p.items().empty());
}

void TestUitlegscript::scriptStopsAtBlankLine() {
    Regels script;
    script[1] = "PRINT_0_0_0_8_een";
    script[2] = "PRINT_0_200_0_8_twee";
    script[3] = " ";
    script[4] = "PRINT_0_400_0_8_vier";
    Picture p;
    QVERIFY(voerScriptUit(script, p));
    QCOMPARE(p.texts(), (QStringList{"een", "twee"}));

    // With no blank line, all seven lines run.
    Regels vol;
    for (int i = 1; i <= 7; ++i)
        vol[i] = QStringLiteral("PRINT_0_0_0_8_%1").arg(i);
    Picture q;
    QVERIFY(voerScriptUit(vol, q));
    QCOMPARE(q.texts().size(), 7);
}

// An unknown command makes voerScriptUit return false. Earlier lines keep what they drew, and
// later lines do not run.
void TestUitlegscript::unknownCommandStops() {
    Regels script;
    script[1] = "PRINT_0_0_0_8_een";
    script[2] = "CIRKEL_1_2_3";
    script[3] = "PRINT_0_0_0_8_drie";
    Picture p;
    QVERIFY(!voerScriptUit(script, p));
    QCOMPARE(p.texts(), QStringList{"een"});
}

REKEN_TEST_MAIN(TestUitlegscript)
#include "tst_uitlegscript.moc"
