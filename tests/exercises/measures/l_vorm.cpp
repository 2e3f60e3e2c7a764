/*
 * Tests the L-shaped area exercise, in which figuur scripts a rectangle of width w and height h
 * plus a square of side s. The four answers are, in order, the total area n²(wh + s²), the
 * enclosing rectangle n²h(w + s), the perimeter n(2(w + s) + 2h) and the yellow rectangle n²wh,
 * where n is the level's scale; level 4 behaves as 1. Other tests compare the explanation script,
 * the picture items and the feedback texts. sweepAllVariants reads w, h and s back from the
 * explanation script of generated runs and checks the formula and bounds.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace l_vorm_test {

// Three draws in the order the generator takes them: width, height, square side.
QList<float> figuur(int w, int h, int s) {
    return {trekVoor(20, 5, w), trekVoor(3, 12, h), trekVoor(7, 3, s)};
}

// Formats each value like the generator's answers: number, a blank, cm and teken(178).
QStringList cm2(const QList<int>& waarden) {
    QStringList t;
    for (int w : waarden)
        t << QString::number(w) + " cm" + tekst::teken(178);
    return t;
}

class TestLVorm : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void squareLabel_data();
    void squareLabel();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

void TestLVorm::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("verwacht");

    // 10 by 13 with 6: 130 + 36 = 166, 13 x 16 = 208, 2 x 16 + 2 x 13 = 58, 10 x 13 = 130.
    QTest::newRow("10 by 13 with 6") << 1 << figuur(10, 13, 6) << 2 << cm2({166, 208, 58, 130});
    QTest::newRow("niveau 4 becomes 1") << 4 << figuur(24, 14, 9) << 2 << cm2({417, 462, 94, 336});
    // Scale 3 multiplies areas by 9 and the perimeter by 3: 9 x 69 = 621, 9 x 96 = 864, 3 x 40 =
    // 120, 9 x 60 = 540.
    QTest::newRow("scale 3: 5 by 12 with 3") << 3 << figuur(5, 12, 3) << 2 << cm2({621, 864, 120, 540});
    // w = h = 13 is rejected after two draws, so no s is drawn and a whole new figure follows,
    // raising the reseed count from 2 to 3.
    QTest::newRow("width equal to height is drawn again, without drawing the square")
        << 2 << QList<float>{trekVoor(20, 5, 13), trekVoor(3, 12, 13)} + figuur(6, 13, 4) << 3
        << cm2({376, 520, 92, 312});
    // 20 by 12 with 3 at scale 3 gives 9 x 249 = 2241, over 999, so a whole new figure is drawn
    // and the reseed count reaches 4.
    QTest::newRow("scale 3 over 999 is drawn again")
        << 3 << figuur(20, 12, 3) + figuur(6, 12, 3) << 4 << cm2({729, 972, 126, 648});
    QTest::newRow("scale 2: 8 by 14 with 6") << 2 << figuur(8, 14, 6) << 2 << cm2({592, 784, 112, 448});
}

void TestLVorm::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&M_L_vorm_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    // In every row the correct total is first in antwoorden and goedepositie stays 0.
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestLVorm::workedExample() {
    ScriptedRun run(figuur(10, 13, 6), 1);
    run.run(&M_L_vorm_07_12_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"De L-vormige figuur hiernaast is", "samengesteld uit een rechthoek",
                          "(geel) en een vierkant (blauw).", "Niet alle maten (in cm)", "zijn gegeven. ",
                          "Hoe groot is de oppervlakte van", "de hele figuur?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Er zijn twee manieren:", "1) oppervlakte van het vierkant ( 6 x 6 = 36 ) optellen",
                          "bij die van de gele rechthoek ( 13 x 10 = 130 ), of",
                          "2) oppervlakte van de gestreepte rechthoek ( 13 x 16 = 208 )",
                          "min die van het paarse stuk ( 6 x 7 = 42 )."}));
    // Each explanation script entry is a drawing command with underscore-separated fields;
    // sweepAllVariants parses the first two.
    QCOMPARE(regels(o.uitlegscript), (QStringList{"LINE_2900_300_600_700_13_BF_0",
                                                  "LINE_1900_300_1600_1300_0_B_1", "PRINT_3050_750_15_8.25_6",
                                                  "PRINT_3050_1650_15_8.25_6", "PRINT_3550_510_15_8.25_7"}));
    QCOMPARE(o.hulptekst1[1], QString(" "));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(12));
    QCOMPARE(pic.drawWidth(), 1);
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(5));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].color, paletteColor(14));
    // The picture uses 100 units per cm: 10 by 13 gives 1000 by 1300, and the 600 square sits
    // against its right side, flush with its bottom at y = 1600.
    QCOMPARE(QRectF(items[0].p1, items[0].p2), QRectF(1900, 300, 1000, 1300));
    QVERIFY(items[1].filledBox);
    QCOMPARE(items[1].color, paletteColor(11));
    QCOMPARE(QRectF(items[1].p1, items[1].p2), QRectF(2900, 1000, 600, 600));
    const struct {
        QString tekst;
        QPointF waar;
        int kleur;
    } labels[3] = {{" 6", {3550, 1250}, 11}, {" 10", {2250, 1650}, 14}, {" 13", {1550, 850}, 14}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[std::size_t(2 + i)].text, labels[i].tekst);
        QCOMPARE(items[std::size_t(2 + i)].p1, labels[i].waar);
        QCOMPARE(items[std::size_t(2 + i)].color, paletteColor(labels[i].kleur));
        QCOMPARE(items[std::size_t(2 + i)].fontSize, 8.0);
    }
}

// The label shows n x s; at scales 2 and 3 a one-digit value gets two extra leading blanks, while
// scale 1 and two-digit values keep a single blank.
void TestLVorm::squareLabel_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPointF>("waar");
    QTest::addColumn<QString>("script3");
    QTest::addColumn<QString>("script4");

    // 10 by 13: xR = 2700 + 50 (10 + s), yB = 1600; 5 by 12 with 3: xR = 3100, yB = 1550.
    QTest::newRow("scale 2, s = 3: two extra blanks below the square")
        << 2 << 10 << 13 << 3 << "   6" << QPointF(3050, 1650) << "PRINT_3050_1050_15_8.25_6"
        << "PRINT_3400_1400_15_8.25_6";
    QTest::newRow("scale 2, s = 5: ten, no extra blanks")
        << 2 << 10 << 13 << 5 << " 10" << QPointF(3050, 1650) << "PRINT_3050_850_15_8.25_10"
        << "PRINT_3500_1300_15_8.25_10";
    QTest::newRow("scale 3, s = 3: nine above the square")
        << 3 << 5 << 12 << 3 << "   9" << QPointF(2800, 1000) << "PRINT_3150_1350_15_8.25_9"
        << "PRINT_2800_1600_15_8.25_9";
    QTest::newRow("scale 1 never gets the blanks")
        << 1 << 10 << 13 << 3 << " 3" << QPointF(3400, 1400) << "PRINT_3050_1050_15_8.25_3"
        << "PRINT_3050_1650_15_8.25_3";
}

void TestLVorm::squareLabel() {
    QFETCH(int, niveau);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(QString, label);
    QFETCH(QPointF, waar);
    QFETCH(QString, script3);
    QFETCH(QString, script4);

    ScriptedRun run(figuur(w, h, s), niveau);
    run.run(&M_L_vorm_07_12_click);
    QCOMPARE(run.random.remaining(), 0);
    const PictureItem& item = run.plaatje.items()[2];
    QCOMPARE(item.text, label);
    QCOMPARE(item.p1, waar);
    QCOMPARE(item.color, paletteColor(11));
    QCOMPARE(run.o.uitlegscript[3], script3);
    QCOMPARE(run.o.uitlegscript[4], script4);
    // The width label always stands below the rectangle, the height label at y = 850.
    const int links = 2700 - 50 * (w + s), onder = 950 + 50 * h;
    QCOMPARE(run.plaatje.items()[3].p1, QPointF(links + 50 * w - 150, onder + 50));
    QCOMPARE(run.plaatje.items()[4].p1, QPointF(links - 350, 850));
}

void TestLVorm::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    QTest::newRow("1") << 1 << QStringList{"Je moet er nog de oppervlakte van een klein", "stukje afhalen."}
                       << QStringList{"Je hebt de omtrek berekend in plaats van", "de oppervlakte..."}
                       << QStringList{"Je hebt alleen dat gele stuk genomen..."};
    QTest::newRow("2") << 2 << QStringList{"Je antwoord is te groot."}
                       << QStringList{"Je moet de oppervlakte berekenen, niet de", "omtrek...!",
                                      "Neem een ander antwoord."}
                       << QStringList{"Je hebt dat blauwe stuk vergeten."};
    QTest::newRow("3") << 3
                       << QStringList{"Het antwoord dat jij koos, is te groot...",
                                      "Probeer een ander antwoord."}
                       << QStringList{"Heb je soms de omtrek berekend?", "Je moet de OPPERVLAKTE berekenen!"}
                       << QStringList{"Je moet niet alleen de gele rechthoek nemen, maar",
                                      "ook het blauwe stuk..."};
}

void TestLVorm::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    // One figure, 5 by 12 with 3, serves all three levels; only the feedback texts differ.
    ScriptedRun run(figuur(5, 12, 3), niveau);
    run.run(&M_L_vorm_07_12_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestLVorm::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int n) {
        // Back from the explanation script to w, h and s.
        const QStringList omsloten = o.uitlegscript[2].split('_');
        const int breed = omsloten[3].toInt() / 100, h = omsloten[4].toInt() / 100;
        const int s = o.uitlegscript[1].split('_')[3].toInt() / 100;
        const int w = breed - s;
        QVERIFY(w >= 5 && w <= 24 && w != h && h >= 12 && h <= 14 && s >= 3 && s <= 9);
        const int totaal = n * n * (w * h + s * s);
        QCOMPARE(o.antwoord1, QString::number(totaal) + " cm" + tekst::teken(178));
        QVERIFY(totaal <= 999);
        // At scale 3 the check allows only the smallest figures: w 5 or 6, h 12 or 13, s 3 or 4.
        if (n == 3) QVERIFY((w == 5 || w == 6) && (h == 12 || h == 13) && (s == 3 || s == 4));
    };
    sweep(&M_L_vorm_07_12_click, 3, opties);
}

GENERATOR_TEST(TestLVorm)
} // namespace l_vorm_test

#include "l_vorm.moc"
