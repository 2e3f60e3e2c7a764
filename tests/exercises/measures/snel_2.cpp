/*
 * Tests L_snel_2_07_09_click, the quick conversion where the target unit is given and the pupil
 * picks the number. It uses the same draw layout as snel_1: three digits, a unit code from 1 (mm)
 * to 7 (km) and a raw band value. conversions pins the equation and the answer order, and
 * workedExample checks the explanation, the time limit of 10 and the picture. sweepAllVariants
 * checks that the factor and the number in the explanation multiply to the first answer.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace snel_2_test {

QList<float> lengte(int d1, int d2, int d3, int eenheid, float band) {
    return {trekVoor(9, 1, d1), trekVoor(10, 0, d2), trekVoor(9, 1, d3), trekVoor(7, 1, eenheid), band};
}
const float band1 = 0.2f, band2 = 0.5f, band3 = 0.9f;

class TestSnel2 : public QObject {
    Q_OBJECT
  private slots:
    void conversions_data();
    void conversions();
    void workedExample();
    void sweepAllVariants();
};

void TestSnel2::conversions_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QStringList>("verwacht");

    // In band 1 the target here is one step larger, and 507 mm = 50,7 cm is listed first.
    QTest::newRow("507 mm to cm") << 1 << lengte(5, 0, 7, 1, band1) << "507 mm = ... cm"
                                  << QStringList{"50,7", "5,07", "50.700", "0,507"};
    // 507 cm = 5.070 mm shows the thousands point niveau 3 uses.
    QTest::newRow("niveau 3: 507 cm to mm, thousands point")
        << 3 << lengte(5, 0, 7, 2, band1) << "507 cm = ... mm"
        << QStringList{"5.070", "5,07", "50.700", "0,507"};
    QTest::newRow("507 km to m") << 1 << lengte(5, 0, 7, 7, band1) << "507 km = ... m"
                                 << QStringList{"507.000", "50.700", "5.070", "5,07"};
    // At niveau 2 the same digits read 50,7, so 50,7 km = 50.700 m.
    QTest::newRow("50,7 km to m") << 2 << lengte(5, 0, 7, 7, band1) << "50,7 km = ... m"
                                  << QStringList{"50.700", "5.070", "507", "0,507"};
    QTest::newRow("50,7 mm to m") << 2 << lengte(5, 0, 7, 1, band3) << "50,7 mm = ... m"
                                  << QStringList{"0,0507", "0,507", "5,07", "507"};
    // 98,1 hm = 981 dam: a factor of 10 removes the decimal comma.
    QTest::newRow("98,1 hm to dam") << 2 << lengte(9, 8, 1, 6, band2) << "98,1 hm = ... dam"
                                    << QStringList{"981", "9,81", "9.810", "98.100"};
    QTest::newRow("101 dam to hm") << 1 << lengte(1, 0, 1, 5, band3) << "101 dam = ... hm"
                                   << QStringList{"10,1", "1,01", "1.010", "101.000"};
}

void TestSnel2::conversions() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, regel);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&L_snel_2_07_09_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // As in snel_1, every row ends with three reseeds.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.plaatje.texts().value(1), regel);
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestSnel2::workedExample() {
    ScriptedRun run(lengte(5, 0, 7, 1, band1), 1);
    run.run(&L_snel_2_07_09_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"De eenheid is 10 keer zo groot geworden,",
                                                 "dus moet het getal juist 10 keer zo klein", "worden.",
                                                 "Het nieuwe getal wordt dus 0,1 x 507 = 50,7."}));
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Geef snel antwoord.", " ", "Kijk hiernaast..."}));
    QCOMPARE(o.tijdslimiet, qint16(10));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.hulptekst1[1], QString(" "));

    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), paletteColor(0));
    QCOMPARE(items.size(), std::size_t(3));
    QCOMPARE(items[0].text, QString("Reken om:"));
    QCOMPARE(items[0].p1, QPointF(600, 200));
    QCOMPARE(items[1].p1, QPointF(1600, 550));
    QCOMPARE(items[1].fontSize, 14.0);
    QCOMPARE(items[1].color, paletteColor(14));
    QVERIFY(items[2].filledBox);
    // Corners (1700, 1100) and (3500, 1400): a box 1800 wide and 300 high.
    QCOMPARE(QRectF(items[2].p1, items[2].p2), QRectF(1700, 1100, 1800, 300));
    QCOMPARE(items[2].color, paletteColor(14));

    // Niveau 2 with cm gives 50,7 cm, showing the factor 0,1 applied to a decimal number: the
    // result is 5,07.
    ScriptedRun tiende(lengte(5, 0, 7, 2, band2), 2);
    tiende.run(&L_snel_2_07_09_click);
    QCOMPARE(tiende.o.uitlegtekst[4], QString("Het nieuwe getal wordt dus 0,1 x 50,7 = 5,07."));
}

void TestSnel2::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The explanation's product is the right answer.
        const QStringList delen = o.uitlegtekst[4].split(' ');
        const double f = QString(delen.value(5)).replace(',', '.').toDouble();
        const double n = QString(delen.value(7)).replace(',', '.').toDouble();
        // Thousands points are dropped before the comma becomes a decimal point: "50.700" reads
        // 50700 and "50,7" reads 50.7.
        const double antwoord = QString(o.antwoord1).remove('.').replace(',', '.').toDouble();
        // The tolerance scales with the answer, so 0,1 x 507 must match 50,7 up to floating-point
        // rounding, whatever the size of the result.
        QVERIFY(qAbs(f * n - antwoord) < 1e-9 * antwoord);
        QCOMPARE(o.tijdslimiet, qint16(10));
    };
    sweep(&L_snel_2_07_09_click, 2, opties);
}

GENERATOR_TEST(TestSnel2)
} // namespace snel_2_test

#include "snel_2.moc"
