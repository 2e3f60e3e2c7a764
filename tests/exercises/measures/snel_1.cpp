/*
 * Tests the quick unit exercise from L_snel_1_07_09_click, where the pupil picks the length unit
 * that belongs on the dots. lengte scripts three digits, a unit code and a raw band value. Going
 * by the rows, unit codes 1 to 7 run mm, cm, dm, m, dam, hm, km, and niveau 2 reads the digits as
 * a number with one decimal. conversions pins the shown equation and the answer order, explanation
 * checks the explanation text, and pictureAndTimeBar checks the layout and the time limit of 20.
 * sweepAllVariants checks the number format across generated exercises.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace snel_1_test {

// The band is passed as a raw draw rather than through trekVoor, so rows can probe exact boundary
// values such as 0.33, 0.34 and 0.67.
QList<float> lengte(int d1, int d2, int d3, int eenheid, float band) {
    return {trekVoor(9, 1, d1), trekVoor(10, 0, d2), trekVoor(9, 1, d3), trekVoor(7, 1, eenheid), band};
}
// Representative draws for each band, as the rows' names use them.
const float band1 = 0.2f, band2 = 0.5f, band3 = 0.9f;

class TestSnel1 : public QObject {
    Q_OBJECT
  private slots:
    void conversions_data();
    void conversions();
    void explanation_data();
    void explanation();
    void pictureAndTimeBar();
    void sweepAllVariants();
};

void TestSnel1::conversions_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QStringList>("verwacht");

    // At niveau 1 the digits 5, 0, 7 read 507; in band 3, 507 mm becomes 0,507, and the right
    // unit, m, is listed first.
    QTest::newRow("507 mm in band 3")
        << 1 << lengte(5, 0, 7, 1, band3) << "507 mm = 0,507 ..." << QStringList{"m", "cm", "dm", "dam"};
    // Niveau 3 still shows a whole number; band 2 here turns 507 mm into 5,07, so dm comes first.
    QTest::newRow("niveau 3: whole number, mm in band 2")
        << 3 << lengte(5, 0, 7, 1, band2) << "507 mm = 5,07 ..." << QStringList{"dm", "m", "dam", "hm"};
    QTest::newRow("r = 0.335 falls in band 3")
        << 1 << lengte(1, 2, 3, 2, 0.335f) << "123 cm = 1,23 ..." << QStringList{"m", "mm", "dm", "dam"};
    QTest::newRow("r = 0.33 is band 1")
        << 1 << lengte(1, 2, 3, 2, 0.33f) << "123 cm = 1.230 ..." << QStringList{"mm", "dm", "m", "dam"};
    QTest::newRow("r = 0.34 is band 2")
        << 1 << lengte(1, 2, 3, 2, 0.34f) << "123 cm = 12,3 ..." << QStringList{"dm", "mm", "m", "hm"};
    QTest::newRow("r = 0.67 is still band 2")
        << 1 << lengte(1, 2, 3, 3, 0.67f) << "123 dm = 1.230 ..." << QStringList{"cm", "mm", "m", "dam"};
    // Dutch notation: a point groups thousands and a comma marks decimals, so 507 hm = 50.700 m.
    QTest::newRow("hm in band 3") << 1 << lengte(5, 0, 7, 6, band3) << "507 hm = 50.700 ..."
                                  << QStringList{"m", "dm", "hm", "dam"};
    // For km the result carries a whole group of zeros: 507 km = 507.000 m.
    QTest::newRow("km in band 3: .000")
        << 1 << lengte(5, 0, 7, 7, band3) << "507 km = 507.000 ..." << QStringList{"m", "hm", "cm", "mm"};
    // Niveau 2 puts the decimal comma after two digits, so 5, 0, 7 read 50,7, and 50,7 mm = 0,0507
    // m.
    QTest::newRow("decimal, mm in band 3")
        << 2 << lengte(5, 0, 7, 1, band3) << "50,7 mm = 0,0507 ..." << QStringList{"m", "cm", "dm", "dam"};
    QTest::newRow("decimal, cm in band 1")
        << 2 << lengte(9, 9, 9, 2, band1) << "99,9 cm = 999 ..." << QStringList{"mm", "dm", "m", "dam"};
    QTest::newRow("decimal, m in band 1")
        << 2 << lengte(1, 0, 1, 4, band1) << "10,1 m = 1.010 ..." << QStringList{"cm", "dm", "dam", "hm"};
    QTest::newRow("decimal, dam in band 3")
        << 2 << lengte(4, 4, 4, 5, band3) << "44,4 dam = 4,44 ..." << QStringList{"hm", "m", "dm", "km"};
    QTest::newRow("decimal, km in band 2")
        << 2 << lengte(4, 4, 4, 7, band2) << "44,4 km = 4.440 ..." << QStringList{"dam", "hm", "m", "cm"};
}

void TestSnel1::conversions() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, regel);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&L_snel_1_07_09_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Every row ends with three reseeds, whatever the unit or band.
    QCOMPARE(run.random.reseeds(), 3);
    // value(1) is the picture's second text, the equation; value returns an empty string when it
    // is absent, so a missing item fails the compare instead of crashing.
    QCOMPARE(run.plaatje.texts().value(1), regel);
    QCOMPARE(antwoorden(run.o), verwacht);
    // The right unit is expected at goedepositie 0, matching the rows where it is listed first.
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestSnel1::explanation_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("uitleg");

    // The explanation reasons from how the number changed to the opposite change of the unit.
    QTest::newRow("mm to m") << lengte(5, 0, 7, 1, band3)
                             << QStringList{"Het getal is 1.000 keer zo klein geworden,",
                                            "dus moet de eenheid (lengtemaat) juist",
                                            "1.000 keer zo groot worden.",
                                            "De nieuwe eenheid wordt dus m, want 1 m",
                                            "is 1.000 keer zo groot als een mm."};
    QTest::newRow("hm to m") << lengte(5, 0, 7, 6, band3)
                             << QStringList{"Het getal is 100 keer zo groot geworden,",
                                            "dus moet de eenheid (lengtemaat) juist",
                                            "100 keer zo klein worden.",
                                            "De nieuwe eenheid wordt dus m, want 1 m",
                                            "is 100 keer zo klein als een hm."};
    QTest::newRow("cm to m, factor 0,01")
        << lengte(5, 0, 7, 2, band3)
        << QStringList{"Het getal is 100 keer zo klein geworden,", "dus moet de eenheid (lengtemaat) juist",
                       "100 keer zo groot worden.", "De nieuwe eenheid wordt dus m, want 1 m",
                       "is 100 keer zo groot als een cm."};
    QTest::newRow("dam to m, factor 10")
        << lengte(5, 0, 7, 5, band2)
        << QStringList{"Het getal is 10 keer zo groot geworden,", "dus moet de eenheid (lengtemaat) juist",
                       "10 keer zo klein worden.", "De nieuwe eenheid wordt dus m, want 1 m",
                       "is 10 keer zo klein als een dam."};
}

void TestSnel1::explanation() {
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(draws, 1);
    run.run(&L_snel_1_07_09_click);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    // The question text is the same for every draw; the equation itself is only in the picture.
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Geef snel antwoord.", " ", "Je hebt niet veel tijd..."}));
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(run.o.fouttekst2[1], QString(" "));
}

void TestSnel1::pictureAndTimeBar() {
    ScriptedRun run(lengte(5, 0, 7, 1, band3), 1);
    run.run(&L_snel_1_07_09_click);
    // The time limit of 20 goes with the filled box drawn as item 2.
    QCOMPARE(run.o.tijdslimiet, qint16(20));
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(3));
    QCOMPARE(items[0].text, QString("Welke eenheid moet op de stippen staan?"));
    QCOMPARE(items[0].p1, QPointF(400, 200));
    QCOMPARE(items[1].p1, QPointF(1200, 600));
    for (int i : {0, 1}) {
        QCOMPARE(items[std::size_t(i)].color, paletteColor(14));
        QCOMPARE(items[std::size_t(i)].fontSize, 12.0);
    }
    QCOMPARE(items[2].kind, PictureItem::Kind::Box);
    QVERIFY(items[2].filledBox);
    QCOMPARE(items[2].color, paletteColor(14));
    // The rectangle built from the two corners must be x 700, y 1100, width 3800 and height 300,
    // so p2 is (4500, 1400).
    QCOMPARE(QRectF(items[2].p1, items[2].p2), QRectF(700, 1100, 3800, 300));
}

void TestSnel1::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const QString regel = o.plaatje.texts().value(1);
        QVERIFY(regel.endsWith(" ..."));
        const QString getal = regel.section(' ', 0, 0);
        // Only variant 2 may show a decimal comma, as in the niveau 2 rows.
        QCOMPARE(getal.contains(','), variant == 2);
        // Neither the first nor the last digit may be 0, so 507 and 50,7 pass, but 570 would not.
        QVERIFY(!getal.startsWith('0') && !getal.endsWith('0'));
        QCOMPARE(o.tijdslimiet, qint16(20));
    };
    sweep(&L_snel_1_07_09_click, 2, opties);
}

GENERATOR_TEST(TestSnel1)
} // namespace snel_1_test

#include "snel_1.moc"
