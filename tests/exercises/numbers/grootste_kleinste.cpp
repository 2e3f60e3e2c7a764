/*
 * Tests the exercise that shows four five-digit numbers on a board and asks for the largest or the
 * smallest. It runs M_grootste_kleinste_11_01_click either on scripted draws (ScriptedRun) or on
 * fixed seeds (SeededRun). Each test reads back the Oefening's answers and texts and the Picture
 * that was drawn; bord turns that picture into rows of text, and afstand measures how far a frame
 * line lies from a character's ink. kaderVrij runs the explanation script onto the board already
 * drawn, so it needs a finished run, and its indexing needs bord to have matched the answers
 * first. sweepAllVariants checks, over all six variants, the rules the scripted cases show one at
 * a time.
 */
#include "engine/uitlegscript.h"
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <QMap>

#include <algorithm>
#include <cmath>

using platform::paletteColor;

namespace grootste_kleinste_test {
// The board's rows as the pupil reads them, top to bottom.
QStringList bord(const platform::Picture& plaatje) {
    // Keying by the text's y sorts the rows top to bottom. The items of one row are appended in
    // the picture's order, so a row reads as a number only when its characters were added left to
    // right.
    QMap<double, QString> rijen;
    for (const platform::PictureItem& item : plaatje.items())
        if (item.kind == platform::PictureItem::Kind::Text) rijen[item.p1.y()] += item.text;
    return rijen.values();
}

// The distance from an upright or level line to a rectangle (0 where they meet).
double afstand(const QLineF& lijn, const QRectF& r) {
    // The gap along x is zero when the line's x range overlaps the rectangle's. For example, an
    // upright line at x 100 and ink from x 130 to 200 give max(0, 130 - 100, 100 - 200) = 30.
    const double dx = std::max(
        {0.0, r.left() - std::max(lijn.x1(), lijn.x2()), std::min(lijn.x1(), lijn.x2()) - r.right()});
    const double dy = std::max(
        {0.0, r.top() - std::max(lijn.y1(), lijn.y2()), std::min(lijn.y1(), lijn.y2()) - r.bottom()});
    // With dy 0 that ink lies 30 from the line; a corner gap of 30 by 40 gives 50.
    return std::hypot(dx, dy);
}

// Turns each digit into the draw that trekVoor(10, 0, v) yields, keeping the order given, so a
// test can list the digits the generator should draw.
QList<float> cijfers(std::initializer_list<int> c) {
    QList<float> lijst;
    for (int v : c)
        lijst << trekVoor(10, 0, v);
    return lijst;
}

class TestGrootsteKleinste : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void layout_data();
    void layout();
    void equalDigitsAreDrawnAgain();
    void texts_data();
    void texts();
    void frameEnclosesItsDigit_data();
    void frameEnclosesItsDigit();
    void columnsLineUp();
    void sweepAllVariants();
};

void TestGrootsteKleinste::workedExample() {
    // 47291, 47563, 47018, 47905; the fourth number's loop draws on without a reseed.
    ScriptedRun run(QList<float>{trekVoor(9, 1, 4)} + cijfers({7, 2, 9, 5, 6, 0, 1, 9, 0, 1, 3, 8, 5}) +
                        QList<float>{trekVoor(4, 1, 2)},
                    3);
    run.run(&M_grootste_kleinste_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 5);
    const Oefening& o = run.o;
    // The last draw, trekVoor(4, 1, 2), sets the right answer's position to 2. Niveau 3 asks for
    // the largest, so 47.905 stands second, the smallest takes its partner slot 1, and the middles
    // fill 3 and 4 in drawing order.
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(antwoorden(o), (QStringList{"47.018", "47.905", "47.291", "47.563"}));
    QCOMPARE(o.uitlegtekst[5], QString("Het getal met de grootste waarde is dus 47.905."));
    // The script's first field follows the deciding place: 2450 here, where the hundreds decide;
    // 2180 where the thousands decide; and 2660 where the tens do, as texts_data lists.
    QCOMPARE(regels(o.uitlegscript), QStringList{"LINE_2450_120_220_1780_15_B_0"});
    QCOMPARE(regels(o.fouttekst2),
             (QStringList{"Je koos het kleinste getal. Dat moet", "niet, je moet het grootste hebben."}));
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Op het bord staan vier", "getallen geschreven.", " ",
                                                "Welk getal is het grootste?"}));

    // Neither the board colour nor the text colour is white (15), which kaderVrij uses to find the
    // frame's pixels.
    QCOMPARE(run.plaatje.backColor(), paletteColor(3));
    // The board lists the answers from top to bottom, character by character.
    QCOMPARE(bord(run.plaatje), antwoorden(o));
    // Every character shares the first item's size and colour, so the first item's size stands for
    // the whole board.
    for (const platform::PictureItem& item : run.plaatje.items()) {
        QCOMPARE(item.fontSize, run.plaatje.items().front().fontSize);
        QCOMPARE(item.color, paletteColor(14));
    }
    // Liberation Sans' digits are wider than the frames' columns take: the board is printed smaller.
    QVERIFY(run.plaatje.items().front().fontSize >= 12 && run.plaatje.items().front().fontSize < 19);
}

void TestGrootsteKleinste::layout_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("g");
    QTest::addColumn<QStringList>("verwacht");
    // Numbers 1 to 4: 47291, 47563, 47018, 47905 (largest 4, smallest 3, middles 1 and 2).
    QTest::newRow("largest, g 1") << 3 << 1 << QStringList{"47.905", "47.018", "47.291", "47.563"};
    QTest::newRow("largest, g 3") << 3 << 3 << QStringList{"47.291", "47.563", "47.905", "47.018"};
    QTest::newRow("largest, g 4") << 3 << 4 << QStringList{"47.291", "47.563", "47.018", "47.905"};
    QTest::newRow("smallest, g 1") << 4 << 1 << QStringList{"47.018", "47.905", "47.291", "47.563"};
    QTest::newRow("smallest, g 2") << 4 << 2 << QStringList{"47.905", "47.018", "47.291", "47.563"};
}

void TestGrootsteKleinste::layout() {
    QFETCH(int, niveau);
    QFETCH(int, g);
    QFETCH(QStringList, verwacht);
    // Same draws as workedExample except the last, which picks position g; niveau 3 asks for the
    // largest, 4 for the smallest.
    ScriptedRun run(QList<float>{trekVoor(9, 1, 4)} + cijfers({7, 2, 9, 5, 6, 0, 1, 9, 0, 1, 3, 8, 5}) +
                        QList<float>{trekVoor(4, 1, g)},
                    niveau);
    run.run(&M_grootste_kleinste_11_01_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.goedepositie, qint16(g));
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestGrootsteKleinste::equalDigitsAreDrawnAgain() {
    // Variant 1, thousands decide: number 3 draws 3 (taken by number 1), then 5 (number 2), then 8.
    ScriptedRun run(QList<float>{trekVoor(9, 1, 6)} +
                        cijfers({3, 0, 0, 5, 1, 1, 3, 5, 8, 2, 2, 0, 4, 4, 1, 2, 3, 4}) +
                        QList<float>{trekVoor(4, 1, 4)},
                    7);
    run.run(&M_grootste_kleinste_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Niveau 7 runs as variant 1, where the thousands decide, as o.niveau reports.
    QCOMPARE(run.o.niveau, 1);
    // One reseed before each draw of the deciding digit: 1 + (1 + 3 + 1) + 1 + 1.
    QCOMPARE(run.random.reseeds(), 8);
    // 63001, 65112, 68223, 60444: largest 68.223, smallest 60.444, middles 63.001 and 65.112.
    QCOMPARE(antwoorden(run.o), (QStringList{"63.001", "65.112", "60.444", "68.223"}));
    // The thousands decide here, so the frame's script equals that of texts_data's niveaus 1 and
    // 2.
    QCOMPARE(regels(run.o.uitlegscript), QStringList{"LINE_2180_120_220_1780_15_B_0"});
}

void TestGrootsteKleinste::frameEnclosesItsDigit_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("teken"); // the deciding character of "47.905", counted from 0
    QTest::addColumn<QList<float>>("draws");
    // 44.444, 40.444, 48.444 and 41.444 (and so on for the hundreds and the tens): the widest digit,
    // 4, beside every line of the frame, and the deciding digits 4, 0, 8 and 1 inside it.
    const float vier = trekVoor(9, 1, 4), g = trekVoor(4, 1, 3);
    const QList<float> duizendtallen =
        QList<float>{vier} + cijfers({4, 4, 4, 0, 4, 4, 8, 4, 4, 1, 4, 4, 4, 4, 4, 4}) + QList<float>{g};
    const QList<float> honderdtallen =
        QList<float>{vier} + cijfers({4, 4, 4, 0, 4, 8, 4, 1, 4, 4, 4, 4, 4}) + QList<float>{g};
    const QList<float> tientallen =
        QList<float>{vier} + cijfers({4, 4, 4, 0, 8, 1, 4, 4, 4, 4}) + QList<float>{g};
    QTest::newRow("1: thousands") << 1 << 1 << duizendtallen;
    QTest::newRow("2: thousands") << 2 << 1 << duizendtallen;
    QTest::newRow("3: hundreds, the point beside") << 3 << 3 << honderdtallen;
    QTest::newRow("4: hundreds, the point beside") << 4 << 3 << honderdtallen;
    QTest::newRow("5: tens, digits on both sides") << 5 << 4 << tientallen;
    QTest::newRow("6: tens, digits on both sides") << 6 << 4 << tientallen;
}

// The explanation's frame encloses the deciding digits of all four numbers and comes within a
// pixel of no other ink: its line is a pixel wide and keeps a pixel clear of every character.
void kaderVrij(platform::Picture& plaatje, const Oefening& o, int teken) {
    // Items counted before the script runs are the board's characters; the script must add exactly
    // one item, the Box.
    const std::size_t tekens = plaatje.items().size();
    QVERIFY(voerScriptUit(o.uitlegscript, plaatje));
    QCOMPARE(plaatje.items().size(), tekens + 1);
    const platform::PictureItem& kader = plaatje.items().back();
    QCOMPARE(kader.kind, platform::PictureItem::Kind::Box);
    const QRectF vak = QRectF(kader.p1, kader.p2).normalized();
    const QList<QLineF> lijnen{{vak.topLeft(), vak.topRight()},
                               {vak.topRight(), vak.bottomRight()},
                               {vak.bottomRight(), vak.bottomLeft()},
                               {vak.bottomLeft(), vak.topLeft()}};
    int binnen = 0;
    // The board holds six items per number ("47.905" has six characters), so i / 6 is the row and
    // i % 6 the place. This order is confirmed by the bord check made before each call.
    for (std::size_t i = 0; i < tekens; ++i) {
        const platform::PictureItem& item = plaatje.items()[i];
        const QRectF inkt = platform::Picture::textInk(item);
        double naast = qInf();
        for (const QLineF& lijn : lijnen)
            naast = std::min(naast, afstand(lijn, inkt));
        // At 1/15 scale a pixel is 15 twips, so the line's centre must lie a pixel plus half its
        // own pixel width (7.5) from any ink: 22.5 twips.
        QVERIFY2(naast >= 15 + 7.5, qPrintable(QStringLiteral("\"%1\" of %2: %3 twips from the frame")
                                                   .arg(item.text, o.antwoord(static_cast<int>(i / 6) + 1))
                                                   .arg(naast)));
        // Only ink wholly inside the frame counts here. It must be the deciding character, one per
        // number, which gives four.
        if (vak.contains(inkt)) {
            QCOMPARE(static_cast<int>(i % 6), teken);
            ++binnen;
        }
    }
    QCOMPARE(binnen, 4);

    // As a screen paints it, at 96 dpi and at twice that, a clean pixel of the board stands on
    // either side of each of the frame's upright lines, in every row.
    const QColor wit = paletteColor(15), bordKleur = plaatje.backColor();
    // 1/15 and 2/15 pixels per twip: the 96 dpi screen and twice that.
    for (const double schaal : {1.0 / 15, 2.0 / 15}) {
        const QImage beeld = plaatje.render(schaal);
        // Starting and ending 30 twips inside the top and bottom edges (two pixels at 1/15) skips
        // the horizontal lines and corners, so each row crosses only the two uprights.
        for (int y = qCeil((vak.top() + 30) * schaal); y < (vak.bottom() - 30) * schaal; ++y) {
            int lijnen = 0;
            // Starting at 1 and stopping before the last column keeps x - 1 and eind + 1 inside
            // the image.
            for (int x = 1; x + 1 < beeld.width(); ++x) {
                // A white run is taken as one crossing of a frame line; eind finds its right end.
                if (beeld.pixelColor(x, y) != wit) continue;
                int eind = x;
                while (eind + 1 < beeld.width() && beeld.pixelColor(eind + 1, y) == wit)
                    ++eind;
                ++lijnen;
                QVERIFY2(
                    beeld.pixelColor(x - 1, y) == bordKleur && beeld.pixelColor(eind + 1, y) == bordKleur,
                    qPrintable(QStringLiteral("%1: at %2 pixels a twip, row %3, the frame at %4 touches ink")
                                   .arg(o.antwoord1)
                                   .arg(schaal)
                                   .arg(y)
                                   .arg(x)));
                // Continuing after the run makes a line two pixels wide count once.
                x = eind;
            }
            // Two runs per row: the left and the right upright.
            QCOMPARE(lijnen, 2);
        }
    }
}

void TestGrootsteKleinste::frameEnclosesItsDigit() {
    QFETCH(int, niveau);
    QFETCH(int, teken);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&M_grootste_kleinste_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // kaderVrij's i / 6 indexing needs the board items in answer order, which this check
    // establishes.
    QCOMPARE(bord(run.plaatje), antwoorden(run.o));
    kaderVrij(run.plaatje, run.o, teken);
    // A QVERIFY inside kaderVrij returns only from that helper, so the test checks for a failure
    // itself and stops before running 40 more seeds.
    if (QTest::currentTestFailed()) return;
    // Seeds 1 to 40 try further numbers at the same niveau and deciding place.
    for (int seed = 1; seed <= 40; ++seed) {
        SeededRun gezaaid(static_cast<std::uint64_t>(seed), niveau);
        gezaaid.run(&M_grootste_kleinste_11_01_click);
        QCOMPARE(bord(gezaaid.plaatje), antwoorden(gezaaid.o));
        kaderVrij(gezaaid.plaatje, gezaaid.o, teken);
        if (QTest::currentTestFailed()) return;
    }
}

// The characters of one place stand in one column: their ink centred on the same x.
void TestGrootsteKleinste::columnsLineUp() {
    for (int niveau = 1; niveau <= 6; ++niveau) {
        // The seed equals the niveau, so each of the six variants gets one fixed board.
        SeededRun run(static_cast<std::uint64_t>(niveau), niveau);
        run.run(&M_grootste_kleinste_11_01_click);
        const auto& items = run.plaatje.items();
        // 4 numbers of 6 characters each.
        QCOMPARE(items.size(), std::size_t(24));
        // Every item from the second row on is compared with the item at the same place in the
        // first row; their ink centres may differ by at most 1.
        for (std::size_t i = 6; i < items.size(); ++i)
            QVERIFY2(std::abs(platform::Picture::textInk(items[i]).center().x() -
                              platform::Picture::textInk(items[i % 6]).center().x()) <= 1,
                     qPrintable(QStringLiteral("%1 of row %2").arg(items[i].text).arg(i / 6 + 1)));
    }
}

void TestGrootsteKleinste::texts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QStringList>("fout4");
    QTest::addColumn<QString>("uitleg2");
    QTest::addColumn<QString>("script");
    QTest::newRow("1") << 1 << "Welk getal is het grootste?"
                       << QStringList{"Je moet bij elk getal naar het tweede", "cijfer van links kijken...."}
                       << "tienduizendtallen gelijk zijn. De"
                       << "LINE_2180_120_220_1780_15_B_0";
    QTest::newRow("2") << 2 << "Welk getal is het kleinste?"
                       << QStringList{"De tienduizendtallen zijn gelijk. Kijk dus", "naar de duizendtallen."}
                       << "tienduizendtallen gelijk zijn. De"
                       << "LINE_2180_120_220_1780_15_B_0";
    QTest::newRow("5") << 5 << "Welk getal is het grootste?"
                       << QStringList{"Je moet bij elk getal naar het vierde", "cijfer van links kijken...."}
                       << "tienduizendtallen, de duizendtallen en de"
                       << "LINE_2660_120_220_1780_15_B_0";
    QTest::newRow("6") << 6 << "Welk getal is het kleinste?"
                       << QStringList{"De eerste drie cijfers zijn gelijk.", "Kijk dus naar de tientallen."}
                       << "tienduizendtallen, de duizendtallen en de"
                       << "LINE_2660_120_220_1780_15_B_0";
}

void TestGrootsteKleinste::texts() {
    QFETCH(int, niveau);
    QFETCH(QString, vraag);
    QFETCH(QStringList, fout4);
    QFETCH(QString, uitleg2);
    QFETCH(QString, script);
    // One seed serves every row. Odd niveaus ask for the largest and even ones the smallest, and
    // the script's first field follows the deciding place.
    SeededRun run(29, niveau);
    run.run(&M_grootste_kleinste_11_01_click);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[5], vraag);
    QCOMPARE(regels(o.fouttekst4), fout4);
    QCOMPARE(o.uitlegtekst[2], uitleg2);
    QCOMPARE(o.uitlegscript[1], script);
    QCOMPARE(o.hulptekst1[1], QString(" "));
}

void TestGrootsteKleinste::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // k is the 1-based deciding place: variants 1 and 2 give 2, 3 and 4 give 3, 5 and 6 give
        // 4, e.g. (3 + 1) / 2 + 1 = 3.
        const int k = (variant + 1) / 2 + 1;
        QList<int> waarden;
        QSet<QChar> beslissend;
        for (int i = 1; i <= 4; ++i) {
            const QString t = QString(o.antwoord(i)).remove('.');
            // All four numbers share the k - 1 digits before the deciding one.
            QCOMPARE(t.left(k - 1), QString(o.antwoord1).remove('.').left(k - 1));
            beslissend.insert(t[k - 1]);
            waarden << t.toInt();
            QVERIFY(waarden.last() >= 10000 && waarden.last() <= 99999);
        }
        // The deciding digits are all different, so the largest and the smallest can never tie.
        QCOMPARE(beslissend.size(), 4);
        const int g = o.goedepositie;
        const int goed = waarden[g - 1];
        // (g - 1) ^ 1 is the slot paired with g: 1 with 2, 3 with 4.
        const int partner = waarden[(g - 1) ^ 1];
        const auto [laagste, hoogste] = std::minmax_element(waarden.begin(), waarden.end());
        // Odd variants put the largest at g and even ones the smallest; the partner slot holds the
        // other extreme.
        QCOMPARE(goed, variant % 2 == 1 ? *hoogste : *laagste);
        QCOMPARE(partner, variant % 2 == 1 ? *laagste : *hoogste);
    };
    sweep(&M_grootste_kleinste_11_01_click, 6, opties);
}

GENERATOR_TEST(TestGrootsteKleinste)
} // namespace grootste_kleinste_test

#include "grootste_kleinste.moc"
