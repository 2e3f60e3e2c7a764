/*
 * Drives the weighing exercise generator M_worst_08_17_click through ScriptedRun with fixed draws
 * and checks what it produces: the four gram answers and the right button, the question,
 * explanation and hint texts, and every item of the drawn dial. Each draw list is built from
 * pass(). Tests that must see a pass rejected put extra passes in front and count the reseeds. The
 * dial is read back by item index, using hoek() for angles and wijzer for the layout.
 * sweepAllVariants works out the right weight from the pointer's angle alone and checks all four
 * answers against it.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace worst_test {

// One pass: the pointer position j and the right button p.
QList<float> pass(int j, int p) {
    // Each pass scripts exactly two draws, so a run of n passes needs 2n floats, and the
    // remaining() checks catch any draw left unused.
    return {trekVoor(19, 1, j), trekVoor(4, 1, p)};
}

// pi from atan(1) = pi/4, used for the arc and tick angles below.
const double pi = 4 * std::atan(1.0);

// The angle of a line drawn outward from the dial's centre (2700, 3100).
double hoek(const PictureItem& lijn) {
    // Screen y grows downward, so y is subtracted from the centre to get angles that grow
    // counterclockwise: (2700, 700), straight above the centre, gives atan2(2400, 0) = pi/2. Only
    // p1 is read, so the item must lie on a ray from the centre.
    return std::atan2(3100 - lijn.p1.y(), lijn.p1.x() - 2700);
}

// 2 arcs, scale arc, 2 side edges, 11 long and 10 short ticks, the plate and its text.
constexpr std::size_t wijzer = 3 + 2 + 21 + 2;

// In items(), indices 0-2 are the arcs, 3-4 the side edges, 5-15 the long ticks, 16-25 the short
// ticks, 26 the plate and 27 its text, and the pointer is appended last.
class TestWorst : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void redraws_data();
    void redraws();
    void explanation_data();
    void explanation();
    void dial();
    void pointer_data();
    void pointer();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

// The answers are consecutive steps of maximum / 20, with the right one at button p, and the right
// weight is j steps. At niveau 1 (maximum 500, step 25), j 1 and p 2 give 25 at button 2, so
// button 1 shows 0. Niveau 5 with j 19 and p 1 runs past the 10 kg maximum up to 11.000 gram.
void TestWorst::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("0 gram is allowed")
        << 1 << 1 << 2 << QStringList{"0 gram", "25 gram", "50 gram", "75 gram"};
    QTest::newRow("lowest, first button")
        << 1 << 1 << 1 << QStringList{"25 gram", "50 gram", "75 gram", "100 gram"};
    QTest::newRow("j 2, p 3") << 2 << 2 << 3 << QStringList{"0 gram", "50 gram", "100 gram", "150 gram"};
    QTest::newRow("middle, 2 kg") << 3 << 10 << 4
                                  << QStringList{"700 gram", "800 gram", "900 gram", "1.000 gram"};
    QTest::newRow("5 kg") << 4 << 19 << 2
                          << QStringList{"4.500 gram", "4.750 gram", "5.000 gram", "5.250 gram"};
    QTest::newRow("largest, above the maximum")
        << 5 << 19 << 1 << QStringList{"9.500 gram", "10.000 gram", "10.500 gram", "11.000 gram"};
    QTest::newRow("6 wraps to 1") << 6 << 4 << 1
                                  << QStringList{"100 gram", "125 gram", "150 gram", "175 gram"};
}

void TestWorst::answers() {
    QFETCH(int, niveau);
    QFETCH(int, j);
    QFETCH(int, p);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(pass(j, p), niveau);
    run.run(&M_worst_08_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One accepted pass costs three reseeds, and redraws() uses this count to see rejected passes.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(p));
    // A niveau above 5 is stored back as 1, so row 6 checks the wrap as well as the answers.
    QCOMPARE(run.o.niveau, niveau > 5 ? 1 : niveau);
}

void TestWorst::redraws_data() {
    QTest::addColumn<QList<float>>("eerst");
    QTest::addColumn<int>("passen");
    // Each row's leading passes would put button 1 below zero: j 1 with p 3 gives 25 - 2 x 25 =
    // -25, and j 2 with p 4 gives 50 - 3 x 25 = -25. So they must be thrown away before pass(2, 3)
    // is taken.
    QTest::newRow("j 1, p 3") << pass(1, 3) << 1;
    QTest::newRow("j 1, p 4") << pass(1, 4) << 1;
    QTest::newRow("j 2, p 4") << pass(2, 4) << 1;
    QTest::newRow("twice") << pass(1, 4) + pass(2, 4) << 2;
}

void TestWorst::redraws() {
    QFETCH(QList<float>, eerst);
    QFETCH(int, passen);
    ScriptedRun run(eerst + pass(2, 3), 1);
    run.run(&M_worst_08_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Every pass, rejected or not, adds three reseeds: one rejected pass gives 6 and two give 9.
    QCOMPARE(run.random.reseeds(), 3 * (passen + 1));
    QCOMPARE(antwoorden(run.o), (QStringList{"0 gram", "25 gram", "50 gram", "75 gram"}));
    QCOMPARE(run.o.goedepositie, qint16(3));
    // The dial the pupil sees is drawn once, with one pointer.
    QCOMPARE(run.plaatje.items().size(), wijzer + 1);
}

void TestWorst::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("j");
    QTest::addColumn<QString>("plaat");
    QTest::addColumn<QStringList>("uitleg");

    // The quoted weight is j steps of maximum / 20: j 3 at niveau 1 gives 3 x 25 = 75, j 19 at
    // niveau 4 gives 19 x 250 = 4.750, and j 18 at niveau 5 gives 18 x 500 = 9.000. The 10 kg
    // plate text has two spaces after MAX.
    QTest::newRow("0,5 kg") << 1 << 3 << "MAX. 0,5 kg"
                            << QStringList{"De weegschaal kan hoogstens 0,5 kg wegen,",
                                           "dat is 500 gram. Elk lang streepje is 50 gram, want deze",
                                           "streepjes verdelen de schaal in tien gelijke stukken",
                                           "(de schaal begint met een nul!). De wijzer wijst dus",
                                           "ongeveer 75 gram aan."};
    QTest::newRow("5 kg") << 4 << 19 << "MAX. 5,0 kg"
                          << QStringList{"De weegschaal kan hoogstens 5,0 kg wegen,",
                                         "dat is 5.000 gram. Elk lang streepje is 500 gram, want deze",
                                         "streepjes verdelen de schaal in tien gelijke stukken",
                                         "(de schaal begint met een nul!). De wijzer wijst dus",
                                         "ongeveer 4.750 gram aan."};
    QTest::newRow("10 kg") << 5 << 18 << "MAX.  10 kg"
                           << QStringList{"De weegschaal kan hoogstens 10 kg wegen,",
                                          "dat is 10.000 gram. Elk lang streepje is 1.000 gram, want deze",
                                          "streepjes verdelen de schaal in tien gelijke stukken",
                                          "(de schaal begint met een nul!). De wijzer wijst dus",
                                          "ongeveer 9.000 gram aan."};
}

void TestWorst::explanation() {
    QFETCH(int, niveau);
    QFETCH(int, j);
    QFETCH(QString, plaat);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(pass(j, 1), niveau);
    run.run(&M_worst_08_17_click);
    QCOMPARE(run.random.remaining(), 0);
    // The plate text is the only text item in the picture.
    QCOMPARE(run.plaatje.texts(), QStringList{plaat});
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Op een weegschaal wordt een", "stuk worst afgewogen.",
                          "Je ziet weergegeven hoeveel", "de weegschaal ten hoogste", "kan hebben. ",
                          "Hoeveel gram weegt die worst", "ongeveer?"}));
}

// Niveau 2 draws the 1,0 kg dial. Everything is checked at fixed item indices, so changing the
// drawing order breaks this test.
void TestWorst::dial() {
    ScriptedRun run(pass(10, 2), 2);
    run.run(&M_worst_08_17_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), wijzer + 1);
    // Each row is radius, start angle and end angle. The third arc, the scale arc, spans a little
    // less than the pi/4 to 3 pi/4 of the two outer ones.
    const double bogen[3][3] = {
        {3000, pi / 4, 3 * pi / 4}, {2200, pi / 4, 3 * pi / 4}, {2700, pi / 4 + 0.1, 3 * pi / 4 - 0.07}};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(items[i].arc);
        QCOMPARE(items[i].p1, QPointF(2700, 3100));
        QCOMPARE(items[i].rx, bogen[i][0]);
        QVERIFY(qAbs(items[i].startAngle - bogen[i][1]) < 1e-12);
        QVERIFY(qAbs(items[i].endAngle - bogen[i][2]) < 1e-12);
        QCOMPARE(items[i].color, paletteColor(i < 2 ? 1 : 0));
        QCOMPARE(items[i].drawWidth, i < 2 ? 2 : 1);
    }
    QCOMPARE(items[3].p1, QPointF(580, 970));
    QCOMPARE(items[3].p2, QPointF(1180, 1530));
    QCOMPARE(items[4].p1, QPointF(4820, 980));
    QCOMPARE(items[4].p2, QPointF(4220, 1540));
    QCOMPARE(items[4].drawWidth, 2);
    for (int i = 0; i <= 10; ++i) {
        const PictureItem& streep = items[5 + i];
        // Long tick i sits at 0.28 pi + 0.01 + 0.14 i radians and runs from radius 2400 to 2700.
        // Tick 0 is at about 0.89 rad on the right and tick 10 at about 2.29 rad on the left, a
        // span of 1.4 rad.
        QVERIFY(qAbs(hoek(streep) - (0.28 * pi + 0.01 + 0.14 * i)) < 1e-9);
        QVERIFY(qAbs(QLineF(QPointF(2700, 3100), streep.p1).length() - 2400) < 1e-9);
        QVERIFY(qAbs(QLineF(QPointF(2700, 3100), streep.p2).length() - 2700) < 1e-9);
        QCOMPARE(streep.drawWidth, 1);
    }
    for (int i = 0; i <= 9; ++i) {
        const PictureItem& streep = items[16 + i];
        // Short ticks lie 0.07 rad past each long tick, halfway to the next one, and start at
        // radius 2600, so they are shorter.
        QVERIFY(qAbs(hoek(streep) - (0.28 * pi + 0.08 + 0.14 * i)) < 1e-9);
        QVERIFY(qAbs(QLineF(QPointF(2700, 3100), streep.p1).length() - 2600) < 1e-9);
    }
    QVERIFY(items[26].filledBox);
    // The plate is a 1400 by 300 filled box, and its text starts 100 right of and 20 below the box
    // corner.
    QCOMPARE(QRectF(items[26].p1, items[26].p2), QRectF(2000, 1500, 1400, 300));
    QCOMPARE(items[27].text, QString("MAX. 1,0 kg"));
    QCOMPARE(items[27].p1, QPointF(2100, 1520));
    QCOMPARE(items[27].color, paletteColor(14));
    QCOMPARE(items[27].fontSize, 11.0);
}

void TestWorst::pointer_data() {
    QTest::addColumn<int>("j");
    for (int j : {1, 2, 9, 10, 19})
        QTest::newRow(qPrintable(QString::number(j))) << j;
}

void TestWorst::pointer() {
    QFETCH(int, j);
    ScriptedRun run(pass(j, 1), 1);
    run.run(&M_worst_08_17_click);
    const auto& items = run.plaatje.items();
    // The pointer is drawn after the 28 dial items, so it is the last item.
    const PictureItem& wijzerlijn = items.back();
    QCOMPARE(wijzerlijn.color, paletteColor(12));
    QCOMPARE(wijzerlijn.drawWidth, 3);
    // The picture's current draw width stays at 3 after the pointer is drawn.
    QCOMPARE(run.plaatje.drawWidth(), 3);
    QVERIFY(qAbs(QLineF(QPointF(2700, 3100), wijzerlijn.p1).length() - 2230) < 1e-9);
    QVERIFY(qAbs(QLineF(QPointF(2700, 3100), wijzerlijn.p2).length() - 2430) < 1e-9);
    // Even j points at long tick 10 - j / 2, odd j at the short tick between two long ones.
    const PictureItem& streep = j % 2 == 0 ? items[5 + 10 - j / 2] : items[16 + 9 - j / 2];
    // For j 1, 9 - 1 / 2 = 9 picks short tick 9 at 0.28 pi + 1.34. That lies between long ticks 9
    // and 10, and long tick 10, at the left end, is the scale's zero.
    QVERIFY(qAbs(hoek(wijzerlijn) - hoek(streep)) < 1e-6);
}

// Odd and even niveaus get different hint pairs, so rows 1 to 5 alternate between them.
void TestWorst::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList oneven1{"Probeer er eerst achter te komen hoeveel",
                              "gram elk lang streepje voorstelt."};
    const QStringList oneven2{"Kijk eerst hoeveel gram elk lang streepje voorstelt en",
                              "bedenk dat de schaal in tien gelijke stukken verdeeld is."};
    const QStringList even1{"Kijk eerst hoeveel gram elk streepje is."};
    const QStringList even2{"Je moet eerst weten hoeveel gram elk lang streepje voorstelt.",
                            "Bedenk daarna dat de schaal in tien gelijke stukken verdeeld is."};
    for (int n = 1; n <= 5; ++n)
        QTest::newRow(qPrintable(QString::number(n)))
            << n << (n % 2 ? oneven1 : even1) << (n % 2 ? oneven2 : even2);
}

void TestWorst::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(pass(5, 2), niveau);
    run.run(&M_worst_08_17_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    // This generator leaves the second error text empty.
    QCOMPARE(regels(run.o.fouttekst2), QStringList());
}

void TestWorst::sweepAllVariants() {
    SweepOptions opties;
    // Long tick i stands for 1 - i / 10 of the maximum, so fractie inverts the tick formula: long
    // tick 5 gives 1 - 0.7 / 1.4 = 0.5. Pointer positions run from 1 to 19, so the weight must lie
    // between one and nineteen steps. Each answer k must equal the weight moved by (k -
    // goedepositie) steps. gram() turns "4.750 gram" into 4750 by dropping the thousands dot.
    opties.controle = [](const Oefening& o, int variant) {
        // The right weight follows from where the pointer points on the scale.
        const int maximum[5] = {500, 1000, 2000, 5000, 10000};
        const double fractie = 1 - (hoek(o.plaatje.items().back()) - 0.28 * pi - 0.01) / 1.4;
        const int gewicht = qRound(fractie * maximum[variant - 1]);
        const int stap = maximum[variant - 1] / 20;
        QVERIFY(gewicht >= stap && gewicht <= 19 * stap);
        const auto gram = [](const QString& t) { return t.section(' ', 0, 0).remove('.').toInt(); };
        QCOMPARE(gram(o.antwoord(o.goedepositie)), gewicht);
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(o.antwoord(k).endsWith(" gram"));
            QCOMPARE(gram(o.antwoord(k)), gewicht + stap * (k - o.goedepositie));
        }
    };
    // controle indexes maximum with variant - 1, so it expects variant numbers 1 to 5.
    sweep(&M_worst_08_17_click, 5, opties);
}

GENERATOR_TEST(TestWorst)
} // namespace worst_test

#include "worst.moc"
