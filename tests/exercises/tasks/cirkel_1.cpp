/*
 * Tests the circle exercise at two levels: level 1 asks for the circumference from a radius, and
 * level 2 for the area. hundredths checks the number format the answers use. answers scripts a
 * radius draw followed by a second draw per try, including tries drawn again because two options
 * coincide. pictureAndTexts checks the level 2 wording and the drawn circle with its radius. met
 * appends a unit to each expected number.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace cirkel_1_test {

const QString kwadraat = tekst::teken(178);

QStringList met(const QStringList& getallen, const QString& eenheid) {
    QStringList r;
    for (const QString& g : getallen)
        r << g + eenheid;
    return r;
}

class TestCirkel1 : public QObject {
    Q_OBJECT
  private slots:
    void hundredths_data();
    void hundredths();
    void answers_data();
    void answers();
    void pictureAndTexts();
};

// The circle exercises write their hundredths as tekst::decimaal does with thousands points.
void TestCirkel1::hundredths_data() {
    QTest::addColumn<qint64>("waarde");
    QTest::addColumn<QString>("tekst");
    // The value is in hundredths. Trailing zeros after the comma are dropped, so 3140 gives 31,4
    // and 31400 gives 314, and thousands get a point.
    QTest::newRow("2512") << qint64(2512) << "25,12";
    QTest::newRow("3140") << qint64(3140) << "31,4";
    QTest::newRow("31400") << qint64(31400) << "314";
    QTest::newRow("123088") << qint64(123088) << "1.230,88";
    QTest::newRow("100") << qint64(100) << "1";
    QTest::newRow("1205") << qint64(1205) << "12,05";
    QTest::newRow("615440") << qint64(615440) << "6.154,4";
}

void TestCirkel1::hundredths() {
    QFETCH(qint64, waarde);
    QTEST(tekst::decimaal(waarde, 2, true), "tekst");
}

void TestCirkel1::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("answers");
    // At level 1 the radius is drawn directly, so r2 and r4 script radius 2 and 4.
    const float r2 = trekVoor(14, 2, 2), r4 = trekVoor(14, 2, 4);
    // Radius 2 gives 12,56 for both circumference and area, so it is drawn again. Radius 10 then
    // gives 62,8, with 31,4, 314 and the diameter 20.
    QTest::newRow("r 2 is drawn again") << 1 << QList<float>{r2, 0.1f, trekVoor(14, 2, 10), 0.2f} << 4
                                        << met({"62,8", "31,4", "314", "20"}, " cm");
    // Twice the circumference of radius 4, 50,24, equals its area. The try with 0.5 is drawn
    // again, and with 0.8 the options become 25,12, 100,48, 50,24 and 8.
    QTest::newRow("r 4 with 2 C equals A")
        << 1 << QList<float>{r4, 0.5f, r4, 0.8f} << 4 << met({"25,12", "100,48", "50,24", "8"}, " cm");
    QTest::newRow("gap between 0.4 and 0.41")
        << 1 << QList<float>{trekVoor(14, 2, 5), 0.405f} << 2 << met({"31,4", "125,6", "78,5", "10"}, " cm");
    QTest::newRow("r 8 with 4 C equals A")
        << 1 << QList<float>{trekVoor(14, 2, 8), 0.9f, trekVoor(14, 2, 8), 0.2f} << 4
        << met({"50,24", "25,12", "200,96", "16"}, " cm");
    // At level 2 the radius is 2 x v + 2: v 1 gives 4, v 2 gives 6 and v 6 gives 14.
    const float v4 = trekVoor(7, 0, 1);
    QTest::newRow("area, r 4 with A / 2 equals C")
        << 2 << QList<float>{v4, 0.6f, v4, 0.5f} << 2
        << met({"50,24", "100,48", "25,12", "8"}, " cm" + kwadraat);
    // The options are the area 3,14 x 14 x 14 = 615,44, its double 1.230,88, the circumference
    // 87,92 and the diameter 28.
    QTest::newRow("area, r 14 doubled") << 2 << QList<float>{trekVoor(7, 0, 6), 0.3f} << 1
                                        << met({"615,44", "1.230,88", "87,92", "28"}, " cm" + kwadraat);
    // Level 3 wraps to the circumference question.
    QTest::newRow("niveau 3 wraps") << 3 << QList<float>{trekVoor(14, 2, 10), 0.6f} << 2
                                    << met({"62,8", "125,6", "314", "20"}, " cm");
}

void TestCirkel1::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, answers);
    ScriptedRun run(draws, niveau);
    run.run(&B_cirkel_1_00_13_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(run.random.reseeds(), "reseeds");
    QCOMPARE(antwoorden(run.o), answers);
}

void TestCirkel1::pictureAndTexts() {
    ScriptedRun run({trekVoor(7, 0, 2), 0.3f}, 2);
    run.run(&B_cirkel_1_00_13_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Een cirkel heeft een straal", "van 6 cm.", " ",
                                                "Hoe groot is de oppervlakte?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"De cirkel heeft een straal van 6 cm.",
                          "Als je de oppervlakte wilt weten, moet je deze formule",
                          "toepassen: oppervlakte = 3,14 x 6" + kwadraat + " = 3,14 x 6 x 6.",
                          "De uitkomst hiervan is: 113,04 cm" + kwadraat + "."}));
    QCOMPARE(regels(o.fouttekst3), (QStringList{"Je hebt de omtrek berekend in plaats van de",
                                                "de oppervlakte.", "Kies een ander antwoord."}));
    // The picture holds a circle of radius 700 at (2500, 1000), its label, the radius line to the
    // right edge at x 3200, and an arrow head near that end.
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(4));
    QCOMPARE(items[0].kind, platform::PictureItem::Kind::Ellipse);
    QCOMPARE(items[0].p1, QPointF(2500, 1000));
    QCOMPARE(items[0].rx, 700.0);
    QCOMPARE(items[0].color, platform::paletteColor(15));
    QCOMPARE(items[1].text, QString(" 6 cm"));
    QCOMPARE(items[1].p1, QPointF(2450, 700));
    QCOMPARE(items[1].fontSize, 10.0);
    QCOMPARE(items[2].p1, QPointF(2500, 1000));
    QCOMPARE(items[2].p2, QPointF(3200, 1000));
    QCOMPARE(items[3].text, QString(">"));
    QCOMPARE(items[3].p1, QPointF(3100, 880));
}

GENERATOR_TEST(TestCirkel1)
} // namespace cirkel_1_test

#include "cirkel_1.moc"
