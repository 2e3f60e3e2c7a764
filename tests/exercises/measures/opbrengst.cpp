/*
 * Checks the generator M_opbrengst_08_12_click, which asks for the yield of a square plot from its
 * perimeter and its price per square metre. It feeds the generator scripted random draws through
 * ScriptedRun and compares the texts, answers and picture it builds. The helper pass turns a
 * wanted perimeter and price into the draws the generator consumes, followed by the draws that
 * pick the scales of wrong answers 2 and 3. Most tests read run.random afterwards to prove the
 * script was used up and to count the reseeds. sweepAllVariants instead lets sweep run both
 * variants and recomputes the answers from the question text.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::teken;

namespace opbrengst_test {

// Per scales_data, a draw up to 0.33 scales a wrong answer by 100, a draw from 0.34 to 0.67 by 10,
// and the rest by 1, so these three values select 100, 10 and 1.
const float honderd = 0.2f, tien = 0.5f, een = 0.9f; // the scales' draws

// One pass: perimeter, price, the scale of answer 2 and that of answer 3.
QList<float> pass(int omtrek, int prijs, float schaal2, float schaal3) {
    // The perimeter is the step index of 200 steps of 4 above 100, and the price of 20 steps of 10
    // above 50. Only multiples in 100..896 and 50..240 can be asked for; for example, 400 becomes
    // step 75.
    return {trekVoor(200, 0, (omtrek - 100) / 4), trekVoor(20, 0, (prijs - 50) / 10), schaal2, schaal3};
}

// Prefix of every amount in the answers; bedrag in sweepAllVariants drops these two characters
// with mid(2).
const QString euro = teken(128) + " ";

class TestOpbrengst : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void scales_data();
    void scales();
    void redraws_data();
    void redraws();
    void sign();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

// Perimeter 400 gives side 100 and area 10.000, so the right answer is 10.000 x 50 = 500.000. With
// both scales at 10 the wrong ones are 400 x 50 x 10 = 200.000 and 100 x 50 x 10 = 50.000, and the
// fourth is 400 x 400 / 4 x 50 = 2.000.000. One accepted pass costs two reseeds.
void TestOpbrengst::workedExample() {
    ScriptedRun run(pass(400, 50, tien, tien), 3);
    run.run(&M_opbrengst_08_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    const Oefening& o = run.o;
    QCOMPARE(o.niveau, 1);
    const QString m2 = " m" + teken(178);
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"De omtrek van een vierkant stuk", "land is 400 m.", "Het land wordt verkocht",
                          "voor " + teken(128) + " 50 per" + m2 + ".", " ", "Hoe groot is de opbrengst?"}));
    QCOMPARE(antwoorden(o),
             (QStringList{euro + "500.000", euro + "200.000", euro + "50.000", euro + "2.000.000"}));
    QCOMPARE(
        regels(o.uitlegtekst),
        (QStringList{"De omtrek van het stuk land is 400 m.",
                     "Dan is de lengte van elke zijde 400 / 4 = 100 m,", "want het stuk land is vierkant.",
                     "Dan is de oppervlakte 100 x 100 = 10.000" + m2 + " en de",
                     "opbrengst dus 10.000 x " + teken(128) + " 50 = " + euro + "500.000."}));
    // Blank lines are a single space, and goedepositie stays 0 in this exercise.
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.goedepositie, qint16(0));
}

// Edge cases of the amounts. Perimeter 100 gives side 25 and 625 x 50 = 31.250. Scales of 1 shrink
// the wrong answers to four digits: 100 x 50 = 5.000 and 25 x 50 = 1.250. The largest perimeter
// and price give 224 x 224 x 240 = 12.042.240 and a fourth answer of 48.168.960, testing thousands
// points on eight digits.
void TestOpbrengst::answers_data() {
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("uitleg4");

    const QString m2 = " m" + teken(178);
    QTest::newRow("smallest plot") << pass(100, 50, honderd, tien)
                                   << QStringList{euro + "31.250", euro + "500.000", euro + "12.500",
                                                  euro + "125.000"}
                                   << "Dan is de oppervlakte 25 x 25 = 625" + m2 + " en de";
    QTest::newRow("four-digit amounts")
        << pass(100, 50, een, een)
        << QStringList{euro + "31.250", euro + "5.000", euro + "1.250", euro + "125.000"}
        << "Dan is de oppervlakte 25 x 25 = 625" + m2 + " en de";
    QTest::newRow("largest") << pass(896, 240, een, honderd)
                             << QStringList{euro + "12.042.240", euro + "215.040", euro + "5.376.000",
                                            euro + "48.168.960"}
                             << "Dan is de oppervlakte 224 x 224 = 50.176" + m2 + " en de";
}

void TestOpbrengst::answers() {
    QFETCH(QList<float>, trekking);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, uitleg4);
    ScriptedRun run(trekking, 1);
    run.run(&M_opbrengst_08_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.uitlegtekst[4], uitleg4);
}

// There is a gap: 0.335 lies in neither the 100 band nor the 10 band and falls back to scale 1,
// the same as draws above 0.67.
void TestOpbrengst::scales_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("antwoord2");
    // Perimeter 100 at 50 a square metre: answer 2 is 5.000 times the scale.
    QTest::newRow("0") << 0.0f << euro + "500.000";
    QTest::newRow("0.33") << 0.33f << euro + "500.000";
    QTest::newRow("between 0.33 and 0.34") << 0.335f << euro + "5.000";
    QTest::newRow("0.34") << 0.34f << euro + "50.000";
    QTest::newRow("0.67") << 0.67f << euro + "50.000";
    QTest::newRow("above 0.67") << 0.68f << euro + "5.000";
}

// Answer 3's scale is held at 10, so only answer 2 changes with r.
void TestOpbrengst::scales() {
    QFETCH(float, r);
    QFETCH(QString, antwoord2);
    ScriptedRun run(pass(100, 50, r, tien), 1);
    run.run(&M_opbrengst_08_12_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.antwoord2, antwoord2);
}

// Each first pass makes a wrong answer equal to another answer, which the generator must reject.
// 160 x 70 x 10 = 112.000 equals 40 x 40 x 70. 100 x 50 x 100 = 500.000 equals answer 1. 400 x 90
// x 100 = 3.600.000 equals 400 x 400 / 4 x 90. 25 x 50 x 100 = 125.000 equals 100 x 100 / 4 x 50.
void TestOpbrengst::redraws_data() {
    QTest::addColumn<QList<float>>("eerst");
    QTest::newRow("side 40, first scale 10") << pass(160, 70, tien, een);
    QTest::newRow("side 100, second scale 100") << pass(400, 50, een, honderd);
    QTest::newRow("side 100, first scale 100") << pass(400, 90, honderd, een);
    QTest::newRow("side 25, second scale 100") << pass(100, 50, tien, honderd);
}

// The rejected pass and the accepted 400 / 50 pass together cost four reseeds, and answer 1 must
// come from the second pass.
void TestOpbrengst::redraws() {
    QFETCH(QList<float>, eerst);
    ScriptedRun run(eerst + pass(400, 50, tien, tien), 1);
    run.run(&M_opbrengst_08_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(run.o.antwoord1, euro + "500.000");
}

// Checks the sale sign drawn into run.plaatje item by item: the background box, the underlined
// heading, two body lines, the price line and a post with its own draw width. The picture's own
// draw width stays 1 and its underline stays off.
void TestOpbrengst::sign() {
    ScriptedRun run(pass(400, 50, tien, tien), 1);
    run.run(&M_opbrengst_08_12_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(6));
    QVERIFY(items[0].filledBox);
    // QRectF is built from two corner points, so this is the box from (700, 100) to (4800, 1900).
    QCOMPARE(QRectF(items[0].p1, items[0].p2), QRectF(700, 100, 4100, 1800));
    QCOMPARE(items[0].color, paletteColor(0));

    QCOMPARE(items[1].text, QString("TE KOOP"));
    QCOMPARE(items[1].p1, QPointF(1000, 200));
    QCOMPARE(items[1].fontSize, 20.0);
    QCOMPARE(items[1].color, paletteColor(14));
    QVERIFY(items[1].underline);

    QCOMPARE(items[2].text, QString("bouwgrond voor een"));
    QCOMPARE(items[2].p1, QPointF(1000, 700));
    QCOMPARE(items[3].text, QString("prijs van"));
    QCOMPARE(items[3].p1, QPointF(1000, 1000));
    for (int i = 2; i <= 3; ++i) {
        QCOMPARE(items[i].fontSize, 15.0);
        QCOMPARE(items[i].color, paletteColor(15));
        QVERIFY(!items[i].underline);
    }
    QCOMPARE(items[4].text, teken(128) + " 50 per m" + teken(178));
    QCOMPARE(items[4].p1, QPointF(2400, 1400));
    QCOMPARE(items[4].color, paletteColor(12));

    QVERIFY(items[5].filledBox);
    // The post starts at y 1900, the bottom edge of the box.
    QCOMPARE(QRectF(items[5].p1, items[5].p2), QRectF(2700, 1900, 100, 300));
    QCOMPARE(items[5].drawWidth, 3);
    QCOMPARE(pic.drawWidth(), 1);
    QVERIFY(!pic.underline());
}

// Variants 1 and 2 word the feedback for wrong answers 2, 3 and 4 differently.
void TestOpbrengst::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    QTest::newRow("1") << 1 << QStringList{"Heb je soms de omtrek voor de oppervlakte aangezien?"}
                       << QStringList{"Je hebt vergeten de lengte van een zijde",
                                      "in het kwadraat te zetten."}
                       << QStringList{"Heb je soms de omtrek eerst door 2 gedeeld",
                                      "in plaats van door 4...?"};
    QTest::newRow("2") << 2 << QStringList{"Je hebt de omtrek verward met de oppervlakte."}
                       << QStringList{"Je had moeten kwadrateren..."}
                       << QStringList{"Je had de omtrek door 4 moeten delen in plaats", "van door 2."};
}

void TestOpbrengst::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    ScriptedRun run(pass(400, 50, tien, tien), niveau);
    run.run(&M_opbrengst_08_12_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestOpbrengst::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Strips the two-character prefix and the thousands points, so "500.000" becomes 500000.
        const auto bedrag = [](QString t) { return t.mid(2).remove('.').toLongLong(); };
        // The perimeter is read after the 8 characters of "land is ", and the price after "voor ",
        // the prefix sign and a blank.
        const qint64 omtrek = o.vraagtekst[2].mid(8).section(' ', 0, 0).toLongLong();
        const qint64 prijs = o.vraagtekst[4].mid(7).section(' ', 0, 0).toLongLong();
        QVERIFY(omtrek >= 100 && omtrek <= 896 && omtrek % 4 == 0);
        QVERIFY(prijs >= 50 && prijs <= 240 && prijs % 10 == 0);
        // Since the perimeter is a multiple of 4, omtrek * omtrek / 16 is exact in integer
        // arithmetic.
        QCOMPARE(bedrag(o.antwoord1), omtrek * omtrek / 16 * prijs);
        QCOMPARE(bedrag(o.antwoord4), omtrek * omtrek / 4 * prijs);
        // Answers 2 and 3 must be perimeter times price and side times price, scaled by 1, 10 or
        // 100.
        QVERIFY(QList<qint64>({1, 10, 100}).contains(bedrag(o.antwoord2) / (omtrek * prijs)));
        QVERIFY(QList<qint64>({1, 10, 100}).contains(bedrag(o.antwoord3) / (omtrek / 4 * prijs)));
    };
    sweep(&M_opbrengst_08_12_click, 2, opties);
}

GENERATOR_TEST(TestOpbrengst)
} // namespace opbrengst_test

#include "opbrengst.moc"
