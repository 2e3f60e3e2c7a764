/*
 * Checks the round terrace exercise Z_terras_00_13_click. A radius (a diameter in variant 2) and a
 * price per square metre give a cost, which is offered among four euro amounts a fixed step apart.
 * maten() and stap() give the draws of one attempt. In these rows a cost above 949, or any amount
 * of 0 or less, makes the generator draw again. sweepCost() also runs the generator through
 * sweep() and recomputes each exercise from its own texts.
 */
#include <QFile>
#include <QImage>
#include <cmath>

#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using Kind = platform::PictureItem::Kind;

namespace terras_test {

// The draws of one pass: radius and price, and when the total passes, the answer position
// and the step.
QList<float> maten(int variant, int r, int p) {
    // The radius runs in steps of 10 from 150 over 21 values, so up to 350. The price runs in tens
    // over three values, from 10 in variant 1 or from 40 in variant 2. maten(1, 250, 30) gives
    // draws 10 and 2.
    return {trekVoor(21, 0, (r - 150) / 10), trekVoor(3, 0, (p - (variant == 1 ? 10 : 40)) / 10)};
}
// g is the 1-based position of the right amount, and s is the step between amounts, in tens from
// 10 to 50.
QList<float> stap(int g, int s) {
    return {trekVoor(4, 1, g), trekVoor(5, 0, (s - 10) / 10)};
}

// Prints an amount as the euro sign, a blank, the whole euros and ",-".
QString bedrag(int euros) {
    return tekst::euro() + " " + QString::number(euros) + ",-";
}

// Amount k is t + s x (k - g), so the right total t sits at position g. For example, bedragen(589,
// 2, 20) gives 569, 589, 609 and 629.
QStringList bedragen(int t, int g, int s) {
    QStringList l;
    for (int k = 1; k <= 4; ++k)
        l << bedrag(t + s * (k - g));
    return l;
}

class TestTerras : public QObject {
    Q_OBJECT
  private slots:
    void sweepCost();
    void answers_data();
    void answers();
    void texts();
    void picture();
};

// In each row the reseeds equal the number of maten() and stap() groups. For r 250: 3,14 x 6,25 =
// 19,625, shown as 19,63, and 19,63 x 30 = 588,9 gives 589.
void TestTerras::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("goed");
    QTest::addColumn<QString>("line4");
    QTest::addColumn<QString>("uitleg2");
    QTest::addColumn<QString>("uitleg4");
    const QString m2 = tekst::teken(178), e = tekst::euro();
    QTest::newRow("r 250, 589") << 1 << maten(1, 250, 30) + stap(2, 20) << 2 << bedragen(589, 2, 20) << 2
                                << "De straal van dit terras is 250 cm."
                                << "oppervlakte is 3,14 x 2,50" + m2 + " = 19,63 m" + m2 + "."
                                << "kost 19,63 x " + e + " 30. Dat is (afgerond) " + e + " 589.";
    // Variant 2 prints the diameter 340. 3,14 x 2,89 gives 9,07, and 9,07 x 50 = 453,5 rounds up
    // to 454.
    QTest::newRow("r 170, 453,5 up") << 2 << maten(2, 170, 50) + stap(1, 50) << 2 << bedragen(454, 1, 50) << 1
                                     << "De diameter van dit terras is 340 cm."
                                     << "oppervlakte is 3,14 x 1,70" + m2 + " = 9,07 m" + m2 + "."
                                     << "kost 9,07 x " + e + " 50. Dat is (afgerond) " + e + " 454.";
    // 16,61 x 60 = 996,6 is too dear: drawn again from a new reseed, before any answer.
    QTest::newRow("above 949") << 2 << maten(2, 230, 60) + maten(2, 220, 40) + stap(3, 10) << 3
                               << bedragen(608, 3, 10) << 3 << "De diameter van dit terras is 440 cm."
                               << "oppervlakte is 3,14 x 2,20" + m2 + " = 15,2 m" + m2 + "."
                               << "kost 15,2 x " + e + " 40. Dat is (afgerond) " + e + " 608.";
    // 70,7 gives 71; with the right one last and steps of 30 the first amount is below 0.
    QTest::newRow("negative amount") << 1 << maten(1, 150, 10) + stap(4, 30) + maten(1, 150, 10) + stap(4, 20)
                                     << 4 << bedragen(71, 4, 20) << 4 << "De straal van dit terras is 150 cm."
                                     << "oppervlakte is 3,14 x 1,50" + m2 + " = 7,07 m" + m2 + "."
                                     << "kost 7,07 x " + e + " 10. Dat is (afgerond) " + e + " 71.";
    // An amount of 0 is just as impossible.
    QTest::newRow("amount 0") << 1 << maten(1, 160, 10) + stap(3, 40) + maten(1, 160, 10) + stap(2, 40) << 4
                              << bedragen(80, 2, 40) << 2 << "De straal van dit terras is 160 cm."
                              << "oppervlakte is 3,14 x 1,60" + m2 + " = 8,04 m" + m2 + "."
                              << "kost 8,04 x " + e + " 10. Dat is (afgerond) " + e + " 80.";
    // 3,14 x 12,25 = 38,465 is shown as 38,47, and 38,47 x 20 = 769,4 gives 769, under the 949
    // limit.
    QTest::newRow("largest passing") << 1 << maten(1, 350, 20) + stap(1, 40) << 2 << bedragen(769, 1, 40) << 1
                                     << "De straal van dit terras is 350 cm."
                                     << "oppervlakte is 3,14 x 3,50" + m2 + " = 38,47 m" + m2 + "."
                                     << "kost 38,47 x " + e + " 20. Dat is (afgerond) " + e + " 769.";
}

void TestTerras::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&Z_terras_00_13_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(run.random.reseeds(), "reseeds");
    QTEST(antwoorden(run.o), "answers");
    QTEST(int(run.o.goedepositie), "goed");
    QTEST(run.o.vraagtekst[4], "line4");
    QTEST(run.o.uitlegtekst[2], "uitleg2");
    QTEST(run.o.uitlegtekst[4], "uitleg4");
}

void TestTerras::texts() {
    const QString m2 = tekst::teken(178), e = tekst::euro();
    // Levels 1 and 2 use the same draw layout but differ in the hint texts. Level 3 is then
    // checked to run as level 1.
    ScriptedRun een(maten(1, 250, 30) + stap(2, 20), 1);
    een.run(&Z_terras_00_13_click);
    QCOMPARE(regels(een.o.vraagtekst),
             (QStringList{"In een tuin wordt een cirkelvormig", "terras aangelegd. De aanleg kost",
                          e + " 30 per m" + m2 + ".", "De straal van dit terras is 250 cm.", " ",
                          "Hoeveel kost de aanleg van het", "terras (ongeveer)?"}));
    QCOMPARE(regels(een.o.uitlegtekst),
             (QStringList{"Het terras heeft de vorm van een cirkel, dus de",
                          "oppervlakte is 3,14 x 2,50" + m2 + " = 19,63 m" + m2 + ".",
                          "Elke m" + m2 + " kost " + e + " 30, dus het hele terras",
                          "kost 19,63 x " + e + " 30. Dat is (afgerond) " + e + " 589."}));
    QCOMPARE(regels(een.o.hulptekst1), QStringList{"Bereken eerst de oppervlakte van die cirkel."});
    QCOMPARE(regels(een.o.hulptekst2),
             (QStringList{"Bereken van die cirkel de oppervlakte en",
                          "vermenigvuldig die daarna met de prijs per m" + m2 + "."}));
    QCOMPARE(regels(een.o.fouttekst2), QStringList{});

    ScriptedRun twee(maten(2, 250, 40) + stap(2, 20), 2);
    twee.run(&Z_terras_00_13_click);
    QCOMPARE(regels(twee.o.hulptekst1),
             (QStringList{"Zoek eerst de formule voor de oppervlakte van", "een cirkel."}));
    QCOMPARE(regels(twee.o.hulptekst2),
             (QStringList{"Bereken de oppervlakte van die cirkel en",
                          "vermenigvuldig die oppervlakte met de prijs per m" + m2 + "."}));

    ScriptedRun drie(maten(1, 250, 30) + stap(2, 20), 3);
    drie.run(&Z_terras_00_13_click);
    QCOMPARE(drie.o.niveau, 1);
}

void TestTerras::picture() {
    // The diameter variant still labels the radius.
    ScriptedRun run(maten(2, 250, 40) + stap(2, 20), 2);
    run.run(&Z_terras_00_13_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("terras.bmp"));
    QVERIFY(QFile::exists(QStringLiteral(":/bitmaps/terras.svg")));

    const auto& items = pic.items();
    // Rings of radius 1, 11, ..., 841, then the label, the radius with its arrowhead, the edge.
    QCOMPARE(items.size(), std::size_t(85 + 5));
    // Ring i has radius 1 + 10 i and is centred on (2700, 920), so ring 84 has radius 841.
    for (int i = 0; i < 85; ++i) {
        QCOMPARE(items[i].kind, Kind::Ellipse);
        QCOMPARE(items[i].p1, QPointF(2700, 920));
        QCOMPARE(items[i].rx, 1.0 + 10 * i);
        QCOMPARE(items[i].color, paletteColor(4));
        QCOMPARE(items[i].drawWidth, 5);
    }
    QCOMPARE(items[85].text, QString(" 250 cm"));
    QCOMPARE(items[85].p1, QPointF(2700, 900));
    QCOMPARE(items[85].fontSize, 9.0);
    QCOMPARE(items[85].color, paletteColor(14));
    // Items 86 to 88 are the dotted radius, running 850 down to y 1750, and its two head strokes
    // back up to y 1650. Item 89 is the edge, radius 870 round (2700, 930).
    QCOMPARE(items[86].p1, QPointF(2700, 900));
    QCOMPARE(items[86].p2, QPointF(2700, 1750));
    QCOMPARE(items[86].drawStyle, int(platform::Dot));
    QCOMPARE(items[86].drawWidth, 1);
    QCOMPARE(items[87].p2, QPointF(2600, 1650));
    QCOMPARE(items[88].p2, QPointF(2800, 1650));
    QCOMPARE(items[89].kind, Kind::Ellipse);
    QCOMPARE(items[89].p1, QPointF(2700, 930));
    QCOMPARE(items[89].rx, 870.0);
    QCOMPARE(items[89].drawWidth, 2);
    QCOMPARE(items[89].color, paletteColor(14));

    // Our own garden shows beside the terrace.
    const QImage beeld = pic.render(1.0 / 15);
    QCOMPARE(beeld.size(), QSize(359, 142));
    QVERIFY(beeld.pixelColor(150, 136) != QColor(Qt::white));
}

void TestTerras::sweepCost() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const int maat = o.vraagtekst[4].section(' ', -2, -2).toInt();
        const int r = variant == 1 ? maat : maat / 2;
        // "kost 19,63 x € 30. Dat is (afgerond) € 589."
        const QString regel = o.uitlegtekst[4];
        const double opp = regel.section(' ', 1, 1).replace(',', '.').toDouble();
        const int p = regel.section(' ', 4, 4).chopped(1).toInt();
        const int totaal = regel.section(' ', 9, 9).chopped(1).toInt();
        // The area in square metres must match 3,14 x r x r / 10000 to two decimals. The total
        // must lie within half a euro of area times price and must not exceed 949. The amount at
        // goedepositie must print that total.
        QVERIFY(std::abs(opp - 3.14 * r * r / 10000) <= 0.005 + 1e-9);
        QVERIFY(std::abs(opp * p - totaal) <= 0.5);
        QVERIFY(totaal <= 949);
        QVERIFY(o.goedepositie >= 1 && o.goedepositie <= 4);
        QCOMPARE(o.antwoord(o.goedepositie), tekst::euro() + " " + QString::number(totaal) + ",-");
    };
    sweep(&Z_terras_00_13_click, 2, opties);
}

GENERATOR_TEST(TestTerras)
} // namespace terras_test

#include "terras.moc"
