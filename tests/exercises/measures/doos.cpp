/*
 * Tests the box-volume generator L_doos_08_17_click by scripting its height, length and depth
 * draws with maten, then checking the answers, texts and picture. The right answer is length x
 * depth x height in the variant's unit. One wrong answer is twice the sum of the three measures in
 * the same unit. So the tests also pin down the sizes the generator rejects: those where the two
 * figures match, where the volume falls outside 10 to 72, or where the box is too deep for its
 * length. Each rejected size costs one more attempt and one more reseed, and the tests count both.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace doos_test {

// One attempt: height, length, depth in dm, drawn in that order.
QList<float> maten(int lengte, int diepte, int hoogte) {
    // hoogte 1 to 3, lengte 3 to 6 and diepte 2 to 5 are the ranges eighteenSizesRemain walks
    // through, 48 combinations in all.
    return {trekVoor(3, 1, hoogte), trekVoor(4, 3, lengte), trekVoor(4, 2, diepte)};
}

// drie follows the unit in every expected cubic measure.
const QString drie = tekst::teken(179);

class TestDoos : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void redraws_data();
    void redraws();
    void eighteenSizesRemain();
    void box();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

// Niveaus 1 and 5 give cm labels and ask for dm plus drie. Niveau 2 gives cm labels and asks for
// liters, niveau 3 dm labels and cm plus drie, niveau 4 dm labels and mL. Labels read height,
// depth, length. The second answer swaps the unit, and the last two use twice the sum of the
// measures.
void TestDoos::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("vraag3");
    QTest::addColumn<QStringList>("uitleg");

    const QStringList cm{"In dit geval is het makkelijker om van de",
                         "centimeters eerst decimeters te maken."};
    const QStringList dm{"Je kunt 't beste van de decimeters eerst", "centimeters maken."};
    const QStringList formule{"De inhoud bereken je volgens de formule:", "lengte x breedte x hoogte."};
    // 5 x 2 x 1 = 10 is the right figure; 2 x (5 + 2 + 1) = 16 is the wrong one.
    QTest::newRow("smallest, dm3") << 1 << maten(5, 2, 1) << QStringList{" 10", " 20", " 50"}
                                   << QStringList{"10 dm" + drie, "10 cm" + drie, "16 dm" + drie,
                                                  "16 cm" + drie}
                                   << "De gegeven maten zijn in cm."
                                   << formule + cm +
                                          QStringList{"De inhoud is dan: 5 x 2 x 1 = 10 dm" + drie + "."};
    QTest::newRow("smallest, liter") << 2 << maten(5, 2, 1) << QStringList{" 10", " 20", " 50"}
                                     << QStringList{"10 liter", "10 mL", "16 liter", "16 mL"}
                                     << "De gegeven maten zijn in cm."
                                     << formule + cm +
                                            QStringList{"De inhoud is dus: 5 x 2 x 1 = 10 dm" + drie +
                                                        " = 10 liter."};
    // Dm labels are turned into cm for the calculation, so 50 x 20 x 10 = 10.000, with a dot as
    // thousands separator.
    QTest::newRow("smallest, cm3")
        << 3 << maten(5, 2, 1) << QStringList{" 1", " 2", " 5"}
        << QStringList{"10.000 cm" + drie, "10.000 dm" + drie, "16.000 cm" + drie, "16.000 dm" + drie}
        << "De gegeven maten zijn in dm."
        << formule + dm + QStringList{"De inhoud is dan: 50 x 20 x 10 = 10.000 cm" + drie + "."};
    QTest::newRow("smallest, mL") << 4 << maten(5, 2, 1) << QStringList{" 1", " 2", " 5"}
                                  << QStringList{"10.000 mL", "10.000 liter", "16.000 mL", "16.000 liter"}
                                  << "De gegeven maten zijn in dm."
                                  << formule + dm +
                                         QStringList{"De inhoud is dan: 50 x 20 x 10 = 10.000 cm" + drie +
                                                     " = 10.000 mL."};
    // 6 x 4 x 3 = 72 is the largest volume allowed, with 2 x 13 = 26 as the wrong figure.
    QTest::newRow("largest, dm3") << 5 << maten(6, 4, 3) << QStringList{" 30", " 40", " 60"}
                                  << QStringList{"72 dm" + drie, "72 cm" + drie, "26 dm" + drie,
                                                 "26 cm" + drie}
                                  << "De gegeven maten zijn in cm."
                                  << formule + cm +
                                         QStringList{"De inhoud is dan: 6 x 4 x 3 = 72 dm" + drie + "."};
    QTest::newRow("largest, mL") << 4 << maten(6, 4, 3) << QStringList{" 3", " 4", " 6"}
                                 << QStringList{"72.000 mL", "72.000 liter", "26.000 mL", "26.000 liter"}
                                 << "De gegeven maten zijn in dm."
                                 << formule + dm +
                                        QStringList{"De inhoud is dan: 60 x 40 x 30 = 72.000 cm" + drie +
                                                    " = 72.000 mL."};
}

void TestDoos::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, vraag3);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(trekking, niveau);
    run.run(&L_doos_08_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // An exercise accepted at the first attempt costs exactly 2 reseeds; each rejected attempt
    // adds one, as redraws checks.
    QCOMPARE(run.random.reseeds(), 2);
    const Oefening& o = run.o;
    QCOMPARE(antwoorden(o), verwacht);
    QCOMPARE(run.plaatje.texts(), labels);
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Rechts zie je een doos", "met bepaalde afmetingen.", vraag3,
                                                " ", "Hoe groot is de inhoud van deze", "doos?"}));
    QCOMPARE(regels(o.uitlegtekst), uitleg);
    // goedepositie stays 0 in every row, while antwoord1 holds the right volume, as
    // sweepAllVariants checks.
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.hulptekst1[1], QString(" "));
}

// Each row scripts one or more rejected sizes before the accepted 6 x 4 x 3. pogingen is the
// number of attempts, the accepted one included, and the reseeds come to one more than that.
void TestDoos::redraws_data() {
    QTest::addColumn<QList<float>>("eerst");
    QTest::addColumn<int>("pogingen");

    // 4 x 2 x 2 = 16 equals 2 x (4 + 2 + 2) = 16, so the right and wrong figures would match.
    QTest::newRow("volume equals edge sum") << maten(4, 2, 2) << 2;
    // 6 x 5 x 1 = 30 lies inside 10 to 72, yet depth 5 is still rejected.
    QTest::newRow("depth 5") << maten(6, 5, 1) << 2;
    // Length 5 is below 1.5 x 4 = 6.
    QTest::newRow("length below 1.5 x depth") << maten(5, 4, 2) << 2;
    // 3 x 2 x 1 = 6.
    QTest::newRow("volume below 10") << maten(3, 2, 1) << 2;
    // First 16 = 16, then volume 6, then length 4 below 1.5 x 3 = 4.5: three rejections before the
    // fourth attempt is accepted.
    QTest::newRow("three in a row") << maten(4, 2, 2) + maten(3, 2, 1) + maten(4, 3, 3) << 4;
}

// The accepted size always comes last, so antwoord1 is 72 dm plus drie, whatever came before.
void TestDoos::redraws() {
    QFETCH(QList<float>, eerst);
    QFETCH(int, pogingen);
    ScriptedRun run(eerst + maten(6, 4, 3), 1);
    run.run(&L_doos_08_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1 + pogingen);
    QCOMPARE(run.o.antwoord1, "72 dm" + drie);
}

// Scripts each of the 48 sizes once. A rejected size asks for another attempt that the script
// cannot supply, so only sizes accepted at the first try finish without running out.
void TestDoos::eighteenSizesRemain() {
    int over = 0;
    for (int h = 1; h <= 3; ++h)
        for (int l = 3; l <= 6; ++l)
            for (int d = 2; d <= 5; ++d) {
                ScriptedRun run(maten(l, d, h), 1);
                run.run(&L_doos_08_17_click);
                if (run.random.ranOut()) continue;
                ++over;
                // Depth 4 survives only with length 6, since 1.5 x 4 = 6; depth 5 never survives.
                QVERIFY(d <= 4 && (d < 4 || l == 6));
                QVERIFY(l * d * h >= 10 && l * d * h <= 72);
            }
    // For each height, depth 2 allows lengths 3 to 6, depth 3 allows lengths 5 and 6, and depth 4
    // allows length 6: 21 sizes. Dropping volumes 6 and 8 and the 16 = 16 case leaves 18.
    QCOMPARE(over, 18);
}

// The first item is the front face as an unfilled box, followed by eight edge lines; the three
// measure labels come last.
void TestDoos::box() {
    ScriptedRun run(maten(5, 2, 1), 3);
    run.run(&L_doos_08_17_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(9 + 3));
    const QLineF lijnen[9] = {{1200, 700, 3700, 1700},  {1200, 700, 1900, 400},   {3700, 700, 4400, 400},
                              {3700, 1700, 4400, 1400}, {1900, 400, 4400, 400},   {4400, 400, 4400, 1400},
                              {1900, 400, 1900, 1400},  {1200, 1700, 1900, 1400}, {1900, 1400, 4400, 1400}};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(items[i].kind, i == 0 ? PictureItem::Kind::Box : PictureItem::Kind::Line);
        QCOMPARE(items[i].p1, lijnen[i].p1());
        QCOMPARE(items[i].p2, lijnen[i].p2());
        QCOMPARE(items[i].color, paletteColor(11));
        // The three edges that meet at (1900, 1400) are drawn dash-dot and the first six solid.
        QCOMPARE(items[i].drawStyle, i < 6 ? int(platform::Solid) : int(platform::DashDot));
        QCOMPARE(items[i].drawWidth, 1);
    }
    QVERIFY(!items[0].filledBox);
    // Label positions for height, depth and length, in drawing order.
    const QPointF plek[3] = {{800, 1100}, {1250, 300}, {2300, 1750}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[9 + i].p1, plek[i]);
        QCOMPARE(items[9 + i].color, paletteColor(15));
        QCOMPARE(items[9 + i].fontSize, 10.0);
        QVERIFY(!items[9 + i].bold);
    }
    // The dash-dot style of the last edges does not stay set after the run.
    QCOMPARE(pic.drawStyle(), int(platform::Solid));
}

// Odd niveaus share one set of wrong-answer texts and even niveaus the other; indexes 0 to 2 go to
// fouttekst2 to fouttekst4.
void TestDoos::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    const QStringList oneven[3] = {{"De inhoudsmaat klopt niet."},
                                   {"Heb je een omtrek uitgerekend?", "Je moet de inhoud berekenen."},
                                   {"Het getal is fout en de inhoudsmaat ook."}};
    const QStringList even[3] = {{"De inhoudsmaat is niet goed."},
                                 {"Heb je soms een omtrek berekend?", "Je had de inhoud moeten berekenen."},
                                 {"Het getal is fout. Ook de inhoudsmaat ", "is niet goed."}};
    for (int n = 1; n <= 4; ++n) {
        const QStringList* c = n % 2 ? oneven : even;
        QTest::newRow(qPrintable(QString::number(n))) << n << c[0] << c[1] << c[2];
    }
}

void TestDoos::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    ScriptedRun run(maten(6, 3, 2), niveau);
    run.run(&L_doos_08_17_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

// Works from the labels alone, so it holds for any size the sweep produces.
void TestDoos::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The right volume follows from the three labels on the box.
        const QStringList t = o.plaatje.texts();
        int inhoud = 1, ribben = 0;
        for (const QString& maat : t) {
            // Variants 1 and 2 label in cm, so a label of 10 becomes 1 dm; variants 3 and 4
            // already label in dm.
            const int dm = maat.toInt() / (variant <= 2 ? 10 : 1);
            inhoud *= dm;
            ribben += 2 * dm;
        }
        // These are the same limits that the redraw rows exercise: a volume of 10 to 72 that
        // differs from the wrong figure.
        QVERIFY(inhoud >= 10 && inhoud <= 72 && inhoud != ribben);
        // Variants 3 and 4 state the volume in cm or mL, a thousand times the dm figure, so 10 is
        // written "10.000".
        const QString getal = QString::number(inhoud) + (variant <= 2 ? "" : ".000");
        // The trailing blank keeps a volume of 10 from matching an answer that starts with 100.
        QVERIFY2(o.antwoord1.startsWith(getal + " "), qPrintable(o.antwoord1));
        QVERIFY(o.antwoord3.startsWith(QString::number(ribben)));
    };
    sweep(&L_doos_08_17_click, 4, opties);
}

GENERATOR_TEST(TestDoos)
} // namespace doos_test

#include "doos.moc"
