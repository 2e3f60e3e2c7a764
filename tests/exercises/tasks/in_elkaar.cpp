/*
 * Tests the circle-in-rectangle exercise M_in_elkaar_00_13_click, which asks for the yellow area
 * left in a rectangle around a circle whose diameter is the rectangle's width. trekking scripts
 * the width d and length s, and met appends the cm2 suffix to each expected number. The tests
 * compare answers, question text, explanation script, the picture and how the level is carried
 * forward.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace in_elkaar_test {

// Both sizes are scripted as halves, d / 2 - 1 and (s - d - 4) / 2, so odd sizes or a gap s - d
// below 4 can't be expressed: 2 and 6 give 0 and 0, 40 and 48 give 19 and 2.
QList<float> trekking(int d, int s) {
    return {trekVoor(20, 0, d / 2 - 1), trekVoor(3, 0, (s - d - 4) / 2)};
}

const QString cm2 = " cm" + tekst::teken(178);

QStringList met(const QStringList& getallen) {
    QStringList r;
    for (const QString& g : getallen)
        r << g + cm2;
    return r;
}

class TestInElkaar : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void smallest();
    void picture();
    void counter_data();
    void counter();
};

// For 2 by 6 the rectangle is 12, the circle 3,14 x 1 squared = 3,14, and the right answer 12 -
// 3,14 = 8,86, while 15,14 is the sum. For 40 by 48, 1.920 - 1.256 = 664.
void TestInElkaar::answers_data() {
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("s");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("uitleg2");
    QTest::newRow("2 by 6") << 2 << 6 << met({"8,86", "9,72", "3,14", "15,14"})
                            << "2 x 6 te doen. Dus: oppervlakte rechthoek = 12" + cm2 + ".";
    QTest::newRow("40 by 48") << 40 << 48 << met({"664", "50,4", "1.256", "3.176"})
                              << "40 x 48 te doen. Dus: oppervlakte rechthoek = 1.920" + cm2 + ".";
}

void TestInElkaar::answers() {
    QFETCH(int, d);
    QFETCH(int, s);
    ScriptedRun run(trekking(d, s), 1);
    run.run(&M_in_elkaar_00_13_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QTEST(antwoorden(run.o), "answers");
    QTEST(run.o.uitlegtekst[2], "uitleg2");
}

void TestInElkaar::smallest() {
    ScriptedRun run(trekking(2, 6), 1);
    run.run(&M_in_elkaar_00_13_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je een cirkel in", "een rechthoek getekend. De lengte",
                          "en de breedte van de rechthoek", "zijn gegeven.", "Bereken de oppervlakte van",
                          "het gele gedeelte."}));
    // The explanation script draws the radius from the circle's centre at (2160, 1155) and labels
    // it "r = 1 cm".
    QCOMPARE(regels(o.uitlegscript), (QStringList{"LINE_2160_1155_710_0_15_B_2", "PRINT_2820_1025_15_8.25_>",
                                                  "PRINT_2000_850_15_8.25_r = 1 cm"}));
    QCOMPARE(o.uitlegtekst[3],
             "De oppervlakte van de cirkel is 3,14 x 1" + tekst::teken(178) + " =3,14" + cm2 + ".");
    QCOMPARE(o.uitlegtekst[5], "overhoudt: 8,86" + cm2 + ".");
}

// Expects the outlined box, then 75 items whose rx runs from 1 in the first to 741 in the last,
// that one centred at (2160, 1155) in colour 12, then the two size labels.
void TestInElkaar::picture() {
    ScriptedRun run(trekking(10, 14), 1);
    run.run(&M_in_elkaar_00_13_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(1 + 75 + 2));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(1400, 400));
    QCOMPARE(items[0].p2, QPointF(1400 + 1830, 1900));
    QCOMPARE(items[0].drawWidth, 2);
    QCOMPARE(items[1].rx, 1.0);
    QCOMPARE(items[75].rx, 741.0);
    QCOMPARE(items[75].p1, QPointF(2160, 1155));
    QCOMPARE(items[75].color, platform::paletteColor(12));
    QCOMPARE(items[76].text, QString("10 cm"));
    QCOMPARE(items[76].p1, QPointF(500, 800));
    QCOMPARE(items[77].text, QString("14 cm"));
    QCOMPARE(items[77].p1, QPointF(2060, 150));
    QCOMPARE(run.plaatje.drawWidth(), 2);
}

// Levels 1 and 10 are kept and 11 goes back to 2. The comment on adding the areas reads "Heb je
// soms" at level 1 and states it outright at levels 10 and 2.
void TestInElkaar::counter_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("comment");
    QTest::newRow("1, set A") << 1 << 1 << "Heb je soms de oppervlaktes bij elkaar opgeteld in";
    QTest::newRow("10, set B") << 10 << 10 << "Je hebt de oppervlaktes bij elkaar opgeteld in";
    QTest::newRow("11 becomes 2") << 11 << 2 << "Je hebt de oppervlaktes bij elkaar opgeteld in";
}

void TestInElkaar::counter() {
    QFETCH(int, niveau);
    ScriptedRun run(trekking(10, 14), niveau);
    run.run(&M_in_elkaar_00_13_click);
    QTEST(run.o.niveau, "after");
    QTEST(run.o.fouttekst4[1], "comment");
}

GENERATOR_TEST(TestInElkaar)
} // namespace in_elkaar_test

#include "in_elkaar.moc"
