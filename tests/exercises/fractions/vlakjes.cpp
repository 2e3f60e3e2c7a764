/*
 * Tests the exercise generator B_vlakjes_03_03_click, which colours some of the 36 squares of a 9
 * by 4 grid red and asks what share of the rectangle is red. The draws are scripted as one per
 * square, column by column, followed by two choices that set the wrong answers. A refused red
 * count makes the generator paint all the squares again, using 36 more draws. The tests check the
 * answers and texts per niveau, the redraw of refused counts and of equal wrong answers, and the
 * picture's items. Over all variants they check that the right answer is the red count over 36,
 * reduced exactly when the variant is even.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace vlakjes_test {

// The 36 draws of one pass, column by column: the first `rood` squares red.
QList<float> vlakjes(int rood) {
    QList<float> d;
    // 0.99 and 0.0 lie on either side of the red threshold in every variant tested: 0.2 in variant
    // 1 and 0.8 in variant 4, as redChanceFollowsVariant shows.
    for (int k = 0; k < 36; ++k)
        d << (k < rood ? 0.99f : 0.0f);
    return d;
}

// In the rows of answers_data, min lowers a wrong count and plus raises it: the first choice by 1
// and the second by 2.
const float min = 0.2f, plus = 0.7f;

// Items of one pass: 36 squares, then the outline, 4 rows and 8 columns of the grid.
constexpr std::size_t vakken = 36, raster = 13;

class TestVlakjes : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void explanation_data();
    void explanation();
    void equalWrongAnswersDrawnAgain_data();
    void equalWrongAnswersDrawnAgain();
    void countsDrawnAgain_data();
    void countsDrawnAgain();
    void redChanceFollowsVariant_data();
    void redChanceFollowsVariant();
    void picture();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

void TestVlakjes::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("rood");
    QTest::addColumn<QList<float>>("keuzes");
    QTest::addColumn<QStringList>("verwacht");

    // Variant 4 reduces: 24/36 gives 2/3 and the yellow 12/36 gives 1/3. min makes 24 - 1 = 23 and
    // plus makes 24 + 2 = 26, both kept over 36.
    QTest::newRow("4: 24 red") << 4 << 24 << QList<float>{min, plus}
                               << QStringList{"2/3", "1/3", "23/36", "26/36"};
    QTest::newRow("1: 29 red") << 1 << 29 << QList<float>{plus, min}
                               << QStringList{"29/36", "7/36", "30/36", "27/36"};
    // 2 - 2 = 0 gives 0/36, and in the next row 35 + 2 = 37 gives 37/36, so wrong counts are not
    // held within 0 to 36.
    QTest::newRow("2: 2 red, 0/36") << 2 << 2 << QList<float>{plus, min}
                                    << QStringList{"1/18", "17/18", "3/36", "0/36"};
    QTest::newRow("3: 35 red, 37/36")
        << 3 << 35 << QList<float>{min, plus} << QStringList{"35/36", "1/36", "34/36", "37/36"};
    // In variants 2 and 4 the right and yellow shares are never over 36.
    QTest::newRow("2: 16 red, 2 off is the yellow count")
        << 2 << 16 << QList<float>{min, plus} << QStringList{"4/9", "5/9", "15/36", "18/36"};
}

void TestVlakjes::answers() {
    QFETCH(int, niveau);
    QFETCH(int, rood);
    QFETCH(QList<float>, keuzes);
    QFETCH(QStringList, verwacht);
    // 36 square draws, then the two choices.
    ScriptedRun run(vlakjes(rood) + keuzes, niveau);
    run.run(&B_vlakjes_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(antwoorden(run.o), verwacht);
    // The right answer comes first among the answers, at place 0.
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Geef in een breuk aan welk", "deel van de rechthoek", "rood is gekleurd.",
                          "Er zijn in totaal 36 vlakjes."}));
}

void TestVlakjes::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("rood");
    QTest::addColumn<QStringList>("uitleg");
    QTest::newRow("3: 13 red") << 3 << 13
                               << QStringList{"Er zijn 13 van de 36 vlakjes rood gekleurd",
                                              "Dat is 13/36 deel van alle vlakjes.",
                                              "Deze breuk is verder niet te vereenvoudigen.",
                                              "Het juiste antwoord is dus 13/36."};
    // 24 and 36 share 12, so variant 4 reduces 24/36 to 2/3 and names the divisor.
    QTest::newRow("4: 24 red") << 4 << 24
                               << QStringList{"Er zijn 24 van de 36 vlakjes rood gekleurd",
                                              "Dat is 24/36 deel van alle vlakjes.",
                                              "Deze breuk is nog te vereenvoudigen, want de teller",
                                              "en de noemer zijn nog te delen door 12.",
                                              "Het juiste antwoord is dus 2/3."};
}

void TestVlakjes::explanation() {
    QFETCH(int, niveau);
    QFETCH(int, rood);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(vlakjes(rood) + QList<float>{min, min}, niveau);
    run.run(&B_vlakjes_03_03_click);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(run.o.uitlegscript), QStringList());
}

void TestVlakjes::equalWrongAnswersDrawnAgain_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("rood");
    QTest::addColumn<QList<float>>("keuzes");
    QTest::addColumn<QStringList>("verwacht");
    // 17 red and two more is the yellow count 19: that choice is drawn again.
    QTest::newRow("1: 17 red") << 1 << 17 << QList<float>{min, plus, plus, plus, min, min}
                               << QStringList{"17/36", "19/36", "16/36", "15/36"};
    // The two choices are drawn again as a pair. For 19 red, (plus, min) gives 20 and 17, the
    // yellow count, so the pair is refused; (plus, plus) then gives 20 and 21.
    QTest::newRow("3: 19 red") << 3 << 19 << QList<float>{plus, min, plus, plus}
                               << QStringList{"19/36", "17/36", "20/36", "21/36"};
}

void TestVlakjes::equalWrongAnswersDrawnAgain() {
    QFETCH(int, niveau);
    QFETCH(int, rood);
    QFETCH(QList<float>, keuzes);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(vlakjes(rood) + keuzes, niveau);
    run.run(&B_vlakjes_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Drawing the choices again adds no reseed.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestVlakjes::countsDrawnAgain_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("eerste");
    QTest::addColumn<bool>("rasterGetekend"); // the grid was drawn before the count was refused
    // Counts 18, 0, 1 and 36 are refused before the grid is drawn. 24 is refused in variant 1
    // because it shares 12 with 36, and 25 in variant 4 because it shares no factor with 36; both
    // are refused after the grid is drawn.
    QTest::newRow("18 red") << 2 << 18 << false;
    QTest::newRow("no red") << 2 << 0 << false;
    QTest::newRow("1 red") << 1 << 1 << false;
    QTest::newRow("all red") << 1 << 36 << false;
    QTest::newRow("1: 24 can be simplified") << 1 << 24 << true;
    QTest::newRow("4: 25 cannot") << 4 << 25 << true;
}

void TestVlakjes::countsDrawnAgain() {
    QFETCH(int, niveau);
    QFETCH(int, eerste);
    QFETCH(bool, rasterGetekend);
    // The accepted second count: 23 shares no factor with 36 for odd variants, and 20 shares 4 for
    // even ones.
    const int tweede = niveau % 2 == 1 ? 23 : 20;
    ScriptedRun run(vlakjes(eerste) + vlakjes(tweede) + QList<float>{min, min}, niveau);
    run.run(&B_vlakjes_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One reseed more than in answers, for the refused count.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.o.uitlegtekst[1], QString("Er zijn %1 van de 36 vlakjes rood gekleurd").arg(tweede));
    // The squares are painted again over the first pass; the grid follows them.
    QCOMPARE(run.plaatje.items().size(), 1 + vakken + (rasterGetekend ? raster : 0) + vakken + raster);
}

void TestVlakjes::redChanceFollowsVariant_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("draw");
    QTest::addColumn<bool>("rood");
    QTest::addColumn<int>("extra"); // red squares after the first, so the count is accepted
    // The first square turns red above 0.2 in variant 1 and above 0.8 in variant 4. extra brings
    // the count up to an accepted 23 or 20, for example 22 + 1 = 23.
    QTest::newRow("1: above 0.2") << 1 << 0.21f << true << 22;
    QTest::newRow("1: below 0.2") << 1 << 0.19f << false << 23;
    QTest::newRow("4: above 0.8") << 4 << 0.81f << true << 19;
    QTest::newRow("4: below 0.8") << 4 << 0.79f << false << 20;
}

void TestVlakjes::redChanceFollowsVariant() {
    QFETCH(int, niveau);
    QFETCH(float, draw);
    QFETCH(bool, rood);
    QFETCH(int, extra);
    QList<float> d{draw};
    // The first square takes the tested draw, so only 35 of the draws from vlakjes follow.
    d += vlakjes(extra).mid(0, 35);
    ScriptedRun run(d + QList<float>{min, min}, niveau);
    run.run(&B_vlakjes_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Item 1 is the first square; colour 12 is red, and colour 14 is the one the background box
    // also has.
    QCOMPARE(run.plaatje.items()[1].color, paletteColor(rood ? 12 : 14));
    QVERIFY(run.o.uitlegtekst[1].startsWith(QString("Er zijn %1 ").arg(extra + (rood ? 1 : 0))));
}

void TestVlakjes::picture() {
    ScriptedRun run(vlakjes(5) + QList<float>{min, min}, 1);
    run.run(&B_vlakjes_03_03_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(7));
    const auto& items = pic.items();
    QCOMPARE(items.size(), 1 + vakken + raster);
    QVERIFY(items[0].filledBox);
    // 2700 by 1200 holds nine columns and four rows of 300.
    QCOMPARE(items[0].p1, QPointF(1200, 400));
    QCOMPARE(items[0].p2, QPointF(3900, 1600));
    QCOMPARE(items[0].color, paletteColor(14));
    for (int k = 0; k < 36; ++k) {
        const PictureItem& vak = items[1 + k];
        // Squares go column by column: k = 5 is column 1, row 1, at (1520, 720). Each is 270 wide,
        // with a margin of 20 inside its cell of 300.
        const int i = k / 4, j = k % 4;
        QVERIFY(vak.filledBox);
        QCOMPARE(vak.p1, QPointF(1220 + 300 * i, 420 + 300 * j));
        QCOMPARE(vak.p2, vak.p1 + QPointF(270, 270));
        QCOMPARE(vak.color, paletteColor(k < 5 ? 12 : 14));
    }
    const PictureItem& rand = items[37];
    QCOMPARE(rand.kind, PictureItem::Kind::Box);
    QVERIFY(!rand.filledBox);
    QCOMPARE(rand.fillStyle, int(platform::FillTransparent));
    QCOMPARE(rand.p1, QPointF(1200, 400));
    QCOMPARE(rand.p2, QPointF(3900, 1600));
    // The outline and all the grid lines are drawn in colour 0 at width 2.
    for (std::size_t k = 37; k < items.size(); ++k) {
        QCOMPARE(items[k].color, paletteColor(0));
        QCOMPARE(items[k].drawWidth, 2);
    }
    // The four horizontal lines lie at y 400, 700, 1000 and 1300, the first on the top edge. The
    // eight vertical ones, at x 1500 to 3600, separate the nine columns.
    for (int k = 0; k <= 3; ++k) {
        QCOMPARE(items[38 + k].p1, QPointF(1200, 400 + 300 * k));
        QCOMPARE(items[38 + k].p2, QPointF(3900, 400 + 300 * k));
    }
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(items[41 + k].p1, QPointF(1200 + 300 * k, 400));
        QCOMPARE(items[41 + k].p2, QPointF(1200 + 300 * k, 1600));
    }
    QCOMPARE(pic.drawWidth(), 2);
}

void TestVlakjes::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    const QStringList f2{"Heb je soms de verkeerde kleur genomen?"};
    const QStringList f3{"Je hebt je een vlakje verteld..."};
    const QStringList f4{"Heb je soms een paar rode vlakjes te veel",
                         "of te weinig geteld? Tel ze nog eens!"};
    // Only niveau 1 has its own comment texts; niveaus 2 to 4 share f2, f3 and f4.
    QTest::newRow("1") << 1
                       << QStringList{"Heb je soms naar de gele vlakjes gekeken in",
                                      "plaats van naar de rode?"}
                       << QStringList{"Heb je misschien een rood vlakje te veel of te", "weinig geteld?"}
                       << QStringList{"Je hebt je een paar rode vlakjes vergist.", "Tel ze nog eens na!"};
    QTest::newRow("2") << 2 << f2 << f3 << f4;
    QTest::newRow("3") << 3 << f2 << f3 << f4;
    QTest::newRow("4") << 4 << f2 << f3 << f4;
}

void TestVlakjes::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    // 23 and 20 are counts accepted in odd and even variants.
    ScriptedRun run(vlakjes(niveau % 2 == 1 ? 23 : 20) + QList<float>{min, min}, niveau);
    run.run(&B_vlakjes_03_03_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestVlakjes::niveauWraps() {
    // Niveau 5 wraps to 1, so the unreduced 23/36 is the answer.
    ScriptedRun run(vlakjes(23) + QList<float>{min, min}, 5);
    run.run(&B_vlakjes_03_03_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("23/36"));
}

void TestVlakjes::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The red squares of the last pass give the right answer.
        const auto& items = o.plaatje.items();
        int rood = 0;
        // The last pass's squares sit just before its 13 grid items, whatever was drawn before
        // them.
        for (std::size_t k = items.size() - raster - vakken; k < items.size() - raster; ++k)
            rood += items[k].color == paletteColor(12) ? 1 : 0;
        const int d = std::gcd(rood, 36);
        // Accepted counts exclude 18, 0, 1 and 36. Odd variants keep counts with gcd 1; even ones
        // reduce, for example 24 with d = 12 gives 2/3.
        QVERIFY(rood != 18 && rood > 1 && rood < 36);
        QCOMPARE(d == 1, variant % 2 == 1);
        QCOMPARE(o.antwoord1, QString("%1/%2").arg(rood / d).arg(36 / d));
    };
    sweep(&B_vlakjes_03_03_click, 4, opties);
}

GENERATOR_TEST(TestVlakjes)
} // namespace vlakjes_test

#include "vlakjes.moc"
