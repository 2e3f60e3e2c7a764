/*
 * Tests the holiday-trip exercise that L_vakantie_07_09_click generates. Each case scripts the
 * random draws and runs the generator through ScriptedRun. It then checks the question and
 * explanation texts, the four answer choices, the speedometer picture and how the draws were used.
 * The helpers below turn a wanted speed, distance and correct position into draws, so each data
 * row reads in the exercise's own numbers. The right answer is how many whole times the speed goes
 * into the distance; the choices are four consecutive hours placed around it by the drawn
 * position.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace vakantie_test {

// Two draws for one trip: the speed as index (v - 80) / 10 of 8 choices from 0, so 80 to 150 in
// tens, and the distance as one of 1000 values from 400, so 400 to 1399. For example, rit(120,
// 1234) picks speed index 4 and distance 1234.
QList<float> rit(int v, int d) {
    return {trekVoor(8, 0, (v - 80) / 10), trekVoor(1000, 400, d)};
}
// The draw for the correct answer's position, one of 1 to 4.
float positie(int p) {
    return trekVoor(4, 1, p);
}

// The needle is the last item drawn, after the ticks, the labels and the caption.
const PictureItem& naald(const platform::Picture& pic) {
    return pic.items().back();
}

class TestVakantie : public QObject {
    Q_OBJECT
  private slots:
    void hours_data();
    void hours();
    void workedExample();
    void dial();
    void needle_data();
    void needle();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

// reseeds is 2 for a run with no redraw; each trip or position drawn again adds one, as the first
// and fourth rows show.
void TestVakantie::hours_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("vraag3");
    QTest::addColumn<QStringList>("verwacht");

    // 1200 / 120 = 10 leaves no remainder, so that trip is drawn again. 1234 / 120 = 10 remainder
    // 34, and with the correct answer at position 2 the choices run 9 to 12.
    QTest::newRow("1200 km at 120 is whole: drawn again")
        << 1 << rit(120, 1200) + rit(120, 1234) + QList<float>{positie(2)} << 3 << 2 << "van 1.234 km."
        << QStringList{" 9 uur", " 10 uur", " 11 uur", " 12 uur"};
    QTest::newRow("below 1000 no point")
        << 2 << rit(90, 745) + QList<float>{positie(1)} << 2 << 1 << "van 745 km."
        << QStringList{" 8 uur", " 9 uur", " 10 uur", " 11 uur"};
    // 400 / 150 = 2, the smallest quotient; at position 3 the choices start at 2 - 2 = 0.
    QTest::newRow("smallest 2 at p = 3 gives 0 uur")
        << 1 << rit(150, 400) + QList<float>{positie(3)} << 2 << 3 << "van 400 km."
        << QStringList{" 0 uur", " 1 uur", " 2 uur", " 3 uur"};
    // At position 4 the choices would start at 2 - 3 = -1, so the whole trip and position are
    // drawn again and the run takes 4 reseeds.
    QTest::newRow("2 at p = 4 would give -1: drawn again")
        << 1 << rit(150, 400) + QList<float>{positie(4)} + rit(150, 400) + QList<float>{positie(3)} << 4 << 3
        << "van 400 km." << QStringList{" 0 uur", " 1 uur", " 2 uur", " 3 uur"};
    // 1399 / 80 = 17 is the largest quotient the ranges allow.
    QTest::newRow("largest 17") << 3 << rit(80, 1399) + QList<float>{positie(4)} << 2 << 4 << "van 1.399 km."
                                << QStringList{" 14 uur", " 15 uur", " 16 uur", " 17 uur"};
}

// Each draw must be used exactly once: none is missing and none is left over.
void TestVakantie::hours() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(int, p);
    QFETCH(QString, vraag3);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&L_vakantie_07_09_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(run.o.goedepositie, qint16(p));
    QCOMPARE(run.o.vraagtekst[3], vraag3);
    QCOMPARE(antwoorden(run.o), verwacht);
}

// The distance 1234 with speed 120 gives 10 whole times, and position 1 puts " 10 uur" first.
void TestVakantie::workedExample() {
    ScriptedRun run(rit(120, 1234) + QList<float>{positie(1)}, 1);
    run.run(&L_vakantie_07_09_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een gezin gaat op vakantie.", "Ze moeten een afstand afleggen", "van 1.234 km.",
                          "Hiernaast zie je de snelheidsmeter", "van hun auto.",
                          "Hoeveel uur moeten zij minstens", "rijden?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Eerst moet je de snelheid goed aflezen: 120 km per uur.",
                                                 "Kijk nu hoe vaak die 120 in 1.234 gaat.",
                                                 "Dat gaat 10 hele keren, want 10 x 120 = 1.200.",
                                                 "Het gezin moet dus op z'n minst 10 uur reizen."}));
    QCOMPARE(antwoorden(o), (QStringList{" 10 uur", " 11 uur", " 12 uur", " 13 uur"}));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));

    // With 745 km the product 7 x 100 = 700 stays below a thousand, so it is written without a
    // thousands dot.
    ScriptedRun klein(rit(100, 745) + QList<float>{positie(1)}, 1);
    klein.run(&L_vakantie_07_09_click);
    QCOMPARE(klein.o.uitlegtekst[3], QString("Dat gaat 7 hele keren, want 7 x 100 = 700."));
}

void TestVakantie::dial() {
    ScriptedRun run(rit(100, 745) + QList<float>{positie(1)}, 1);
    run.run(&L_vakantie_07_09_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    const auto& items = pic.items();
    // 21 ticks, 11 labels, the "km/uur" caption and the needle.
    QCOMPARE(items.size(), std::size_t(21 + 11 + 1 + 1));
    const double pi = 4 * std::atan(1.0);
    for (int i = 0; i <= 20; ++i) {
        const PictureItem& streep = items[std::size_t(i)];
        // Tick i sits at angle pi * i / 20 on a half ellipse around (2600, 1700), 1400 wide and
        // 1500 high. Even ticks, which carry a label, are 200 long and odd ones 100, and each
        // points inward from the rim.
        const double theta = pi * i / 20;
        const double t = i % 2 == 0 ? 200 : 100;
        QCOMPARE(streep.kind, PictureItem::Kind::Line);
        QCOMPARE(streep.color, paletteColor(12));
        QCOMPARE(streep.p1, QPointF(2600 - 1400 * std::cos(theta), 1700 - 1500 * std::sin(theta)));
        QCOMPARE(streep.p2, streep.p1 + QPointF(t * std::cos(theta), t * std::sin(theta)));
    }
    QCOMPARE(items[0].p1, QPointF(1200, 1700)); // 0 km per hour at the left end
    QCOMPARE(items[0].p2, QPointF(1400, 1700));
    // One label for each even tick, counting 0 to 200 in steps of 20.
    const QStringList labels{"0", "20", "40", "60", "80", "100", "120", "140", "160", "180", "200"};
    for (int i = 0; i < 11; ++i) {
        const PictureItem& label = items[std::size_t(21 + i)];
        QCOMPARE(label.text, labels[i]);
        QCOMPARE(label.color, paletteColor(0));
        QCOMPARE(label.fontSize, 8.25);
    }
    // "100" stands centred above the top of the dial.
    QCOMPARE(items[21 + 5].p1, QPointF(2450, 0));
    // "200" stands a clean pixel right of its tick as a 96 dpi screen paints them.
    QCOMPARE(items[21 + 10].p1, QPointF(4040, 1600));
    QCOMPARE(items[32].text, QString("km/uur"));
    QCOMPARE(items[32].p1, QPointF(2300, 1100));
    QCOMPARE(items[32].color, paletteColor(1));
    QCOMPARE(items[32].fontSize, 9.0);
}

void TestVakantie::needle_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<double>("correctie");
    QTest::newRow("80: a little more") << 80 << 0.004;
    QTest::newRow("90") << 90 << 0.0;
    QTest::newRow("100 straight up") << 100 << 0.0;
    QTest::newRow("110") << 110 << 0.0;
    QTest::newRow("120") << 120 << -0.01;
    QTest::newRow("130") << 130 << -0.02;
    QTest::newRow("140") << 140 << -0.03;
    QTest::newRow("150") << 150 << -0.04;
}

// The needle angle is pi * v / 200, so the 200 km per hour scale spans the half circle, plus a
// small per-speed correction from the data row. Distance 1399 ends in 9, so no speed from 80 to
// 150 divides it and no trip is drawn again. Its quotient is at least 9, so position 1 never gives
// a negative choice.
void TestVakantie::needle() {
    QFETCH(int, v);
    QFETCH(double, correctie);
    ScriptedRun run(rit(v, 1399) + QList<float>{positie(1)}, 1);
    run.run(&L_vakantie_07_09_click);
    QCOMPARE(run.random.remaining(), 0);
    const PictureItem& lijn = naald(run.plaatje);
    const double phi = 4 * std::atan(1.0) * v / 200 + correctie;
    QCOMPARE(lijn.kind, PictureItem::Kind::Line);
    QCOMPARE(lijn.color, paletteColor(0));
    QCOMPARE(lijn.p1, QPointF(2600, 1700));
    QCOMPARE(lijn.p2, QPointF(2600 - 1500 * std::cos(phi), 1700 - 1500 * std::sin(phi)));
    // At 100 the angle is exactly pi / 2: the needle ends straight above the centre at y = 1700 -
    // 1500 = 200.
    if (v == 100) QVERIFY(qAbs(lijn.p2.x() - 2600) < 1e-9 && lijn.p2.y() == 200);
}

void TestVakantie::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList een1{"Eerst moet je de snelheid goed aflezen..."};
    const QStringList een2{"Kijk hoeveel hele keren de afstand in de",
                           "snelheid gaat. Die snelheid moet je natuurlijk", "wel eerst goed aflezen."};
    QTest::newRow("1") << 1 << een1 << een2;
    QTest::newRow("2") << 2 << QStringList{"Begin maar eens met de snelheid goed af te", "lezen."}
                       << QStringList{"Nadat je de snelheid goed afgelezen hebt, moet je",
                                      "kijken hoe vaak de snelheid in de afstand gaat."};
    // Niveau 3 gives the same hints as niveau 1.
    QTest::newRow("niveau 3 becomes 1") << 3 << een1 << een2;
}

void TestVakantie::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(rit(120, 1234) + QList<float>{positie(1)}, niveau);
    run.run(&L_vakantie_07_09_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

// Reads the distance and speed back out of the generated texts and checks the generator's rules on
// them.
void TestVakantie::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // "van 1.234 km." has the distance as its second word; removing the thousands dot gives
        // 1234.
        const int d = o.vraagtekst[3].section(' ', 1, 1).remove('.').toInt();
        // In "Eerst moet je de snelheid goed aflezen: 120 km per uur." the speed is word 7,
        // counting from 0.
        const int v = o.uitlegtekst[1].section(' ', 7, 7).toInt();
        QVERIFY(d >= 400 && d <= 1399 && v >= 80 && v <= 150 && v % 10 == 0);
        QVERIFY(d % v != 0);
        // The choice at the correct position must be the whole quotient, for example " 10 uur" for
        // 1234 / 120.
        QCOMPARE(o.antwoord(o.goedepositie), " " + QString::number(d / v) + " uur");
        QVERIFY(!o.antwoord1.startsWith("-"));
    };
    sweep(&L_vakantie_07_09_click, 2, opties);
}

GENERATOR_TEST(TestVakantie)
} // namespace vakantie_test

#include "vakantie.moc"
