/*
 * Tests the water-meter exercise. It shows last year's and this year's meter readings, states the
 * amount paid, and asks the price of one m3 in eurocent. meters builds the draws for the price and
 * the whole part of both readings. rest builds the draws for the decimals and the right position,
 * and a redrawn pass adds another meters call in front of rest. Each test runs
 * M_water_1_00_19_click once on scripted draws and reads the Oefening or the plaatje.
 * sweepArithmetic rebuilds the use from the picture and checks it against the amount paid.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace water_1_test {

QList<float> meters(int p, int oud, int nieuw) {
    // The new reading is passed as its gap above oud + 120. meters(55, 5328, 5678) passes 5678 -
    // 5328 - 120 = 230.
    return {trekVoor(10, 50, p), trekVoor(9000, 1000, oud), trekVoor(600, 0, nieuw - oud - 120)};
}

QList<float> rest(int f, int g, int goedepositie) {
    // f is the decimal part of the old reading, and g is how much the decimals rise for the new
    // one. g is passed as g / 100 - 1, so 200 passes 1. rest(256, 200, 3) with meters(55, 5328,
    // 5678) gives the readings 5328,256 and 5678,456.
    return {trekVoor(300, 100, f), trekVoor(4, 0, g / 100 - 1), trekVoor(4, 1, goedepositie)};
}

QStringList eurocent(const QList<int>& getallen) {
    QStringList r;
    for (int g : getallen)
        r << QString::number(g) + " eurocent";
    return r;
}

const QString m3 = "m" + tekst::teken(179);

class TestWater1 : public QObject {
    Q_OBJECT
  private slots:
    void sweepArithmetic();
    void amounts_data();
    void amounts();
    void texts();
    void picture();
    void hints_data();
    void hints();
};

void TestWater1::amounts_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("line5");
    QTest::addColumn<QStringList>("answers");
    // The use is 5678,456 - 5328,256 = 350,2 m3. Then 350,2 x 55 = 19.261 cent, shown as 192,61.
    // With 55 in third place, the answers run 53 to 56.
    QTest::newRow("55 on C") << meters(55, 5328, 5678) + rest(256, 200, 3) << 1
                             << "moest " + tekst::euro() + " 192,61 betaald worden."
                             << eurocent({53, 54, 55, 56});
    // 0,1 x 55 = 5,5 cent goes up; 0,1 x 52 = 5,2 and 0,2 x 57 = 11,4 go down; 0,3 x 53 = 15,9 up.
    QTest::newRow("half cent up") << meters(55, 5328, 5678) + rest(256, 100, 1) << 1
                                  << "moest " + tekst::euro() + " 192,56 betaald worden."
                                  << eurocent({55, 56, 57, 58});
    QTest::newRow(",2 down") << meters(52, 5328, 5678) + rest(256, 100, 4) << 1
                             << "moest " + tekst::euro() + " 182,05 betaald worden."
                             << eurocent({49, 50, 51, 52});
    QTest::newRow(",4 down") << meters(57, 1000, 1120) + rest(100, 200, 2) << 1
                             << "moest " + tekst::euro() + " 68,51 betaald worden."
                             << eurocent({56, 57, 58, 59});
    QTest::newRow(",9 up") << meters(53, 1000, 1120) + rest(100, 300, 1) << 1
                           << "moest " + tekst::euro() + " 63,76 betaald worden."
                           << eurocent({53, 54, 55, 56});
    // 9500 + 120 + 400 passes 9999: p, O and N again, the rest once.
    QTest::newRow("new reading past 9999")
        << meters(59, 9500, 10020) + meters(50, 9280, 9999) + rest(399, 400, 4) << 2
        << "moest " + tekst::euro() + " 359,70 betaald worden." << eurocent({47, 48, 49, 50});
}

void TestWater1::amounts() {
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    ScriptedRun run(draws, 1);
    run.run(&M_water_1_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QTEST(run.o.vraagtekst[5], "line5");
    QTEST(antwoorden(run.o), "answers");
}

// The explanation writes the readings with a thousands point and the cost in whole eurocent. It
// then divides back to the price: 19.261 / 350,2 = 55.
void TestWater1::texts() {
    ScriptedRun run(meters(55, 5328, 5678) + rest(256, 200, 3), 1);
    run.run(&M_water_1_00_19_click);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(3));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"De stand van de watermeter wordt", "opgenomen. Hiernaast zie je de stand",
                          "van vorig jaar en die van dit jaar.", "Voor de geleverde hoeveelheid water",
                          "moest " + tekst::euro() + " 192,61 betaald worden.",
                          "Bereken hoeveel het waterleidingbedrijf", "voor 1 " + m3 + " rekent."}));
    QCOMPARE(
        regels(o.uitlegtekst),
        (QStringList{"Bereken eerst het verschil van de twee meterstanden:",
                     "5.678,456 - 5.328,256 = 350,2 " + m3 + ". Deze hoeveelheid water",
                     "kost 19.261 eurocent. Dus elke " + m3 + " kost", "19.261 / 350,2 = 55 eurocent."}));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
    QCOMPARE(regels(o.uitlegscript), QStringList{});
}

// There are twelve items. Each meter is three boxes followed by its reading and its unit, and the
// two labels come last. The index i < 3 ? i : i + 2 skips items 3 and 4, the first meter's texts,
// so that vakken[i] pairs with the six boxes.
void TestWater1::picture() {
    ScriptedRun run(meters(55, 5328, 5678) + rest(256, 200, 3), 1);
    run.run(&M_water_1_00_19_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(8));
    // The readings keep their leading blank and have no thousands point.
    QCOMPARE(run.plaatje.texts(),
             (QStringList{" 5328,256", m3, " 5678,456", m3, "oude stand", "nieuwe stand"}));
    QCOMPARE(items.size(), size_t(12));
    const QList<QRectF> vakken{{400, 200, 2000, 1500},  {500, 300, 1800, 1300},  {650, 600, 1460, 400},
                               {2800, 200, 2000, 1500}, {2900, 300, 1800, 1300}, {3050, 600, 1460, 400}};
    // Palette indices for the outer box, the inner box and the digit strip of each meter, in
    // drawing order.
    const QList<int> kleuren{0, 15, 0};
    for (int i = 0; i < 6; ++i) {
        const auto& vak = items[static_cast<size_t>(i < 3 ? i : i + 2)];
        QVERIFY(vak.filledBox);
        QCOMPARE(QRectF(vak.p1, vak.p2), vakken[i]);
        QCOMPARE(vak.color, platform::paletteColor(kleuren[i % 3]));
    }
    QCOMPARE(items[3].p1, QPointF(650, 650));
    QCOMPARE(items[3].fontSize, 15.0);
    QCOMPARE(items[3].color, platform::paletteColor(15));
    QCOMPARE(items[4].p1, QPointF(1150, 1000));
    QCOMPARE(items[4].fontSize, 20.0);
    QCOMPARE(items[4].color, platform::paletteColor(12));
    QCOMPARE(items[8].p1, QPointF(3050, 650));
    QCOMPARE(items[9].p1, QPointF(3550, 1000));
    QCOMPARE(items[10].p1, QPointF(800, 1750));
    QCOMPARE(items[10].color, platform::paletteColor(14));
    QCOMPARE(items[10].fontSize, 9.0);
    QCOMPARE(items[11].p1, QPointF(3300, 1750));
}

// The "3 wraps" row shows that niveau 3 gets the niveau 1 texts, and hints then checks that the
// stored niveau is at most 2.
void TestWater1::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hint1");
    QTest::addColumn<QStringList>("hint2");
    QTest::newRow("1") << 1 << QStringList{"Bereken eerst hoeveel " + m3 + " water verbruikt is."}
                       << QStringList{"Reken eerst uit hoeveel " + m3 + " water is verbruikt",
                                      "en deel het bedrag van de rekening door dat aantal."};
    QTest::newRow("2") << 2 << QStringList{"Bereken eerst het aantal " + m3 + " verbruikt water."}
                       << QStringList{"Bereken eerst hoeveel " + m3 + " water is verbruikt",
                                      "en deel de totale kosten door dat aantal " + m3 + "."};
    QTest::newRow("3 wraps") << 3 << QStringList{"Bereken eerst hoeveel " + m3 + " water verbruikt is."}
                             << QStringList{"Reken eerst uit hoeveel " + m3 + " water is verbruikt",
                                            "en deel het bedrag van de rekening door dat aantal."};
}

void TestWater1::hints() {
    QFETCH(int, niveau);
    ScriptedRun run(meters(55, 5328, 5678) + rest(256, 200, 3), niveau);
    run.run(&M_water_1_00_19_click);
    QVERIFY(run.o.niveau <= 2);
    QTEST(regels(run.o.hulptekst1), "hint1");
    QTEST(regels(run.o.hulptekst2), "hint2");
}

// The amount paid is the use on the meters times the right price, to the cent.
void TestWater1::sweepArithmetic() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const QStringList meters = o.plaatje.texts();
        // The readings in the picture have no thousands point, so swapping the decimal comma for a
        // point is enough to parse them.
        const auto stand = [](const QString& t) { return QString(t).replace(',', '.').toDouble(); };
        const double gebruik = stand(meters[2]) - stand(meters[0]);
        // The "new reading past 9999" row reaches 719,4, close to the upper bound.
        QVERIFY(gebruik >= 120 && gebruik < 720);
        // Word 2 of "moest ... 192,61 betaald worden." is the amount.
        const double bedrag = o.vraagtekst[5].section(' ', 2, 2).replace(',', '.').toDouble();
        const int p = o.antwoord(o.goedepositie).section(' ', 0, 0).toInt();
        QVERIFY(p >= 50 && p <= 59);
        // The amount may differ from use x price by at most half a cent, since it is rounded to
        // whole cents. In "half cent up", 350,1 x 55 = 19.255,5 is shown as 19.256 cent, exactly
        // 0,5 away. The 1e-6 absorbs floating-point error.
        QVERIFY(qAbs(bedrag * 100 - gebruik * p) <= 0.5 + 1e-6);
        // The answers are consecutive eurocent values around the right one. With p = 55 at
        // position 3, answer k is 55 + k - 3, giving 53 to 56.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(o.antwoord(k), QString::number(p + k - o.goedepositie) + " eurocent");
    };
    sweep(&M_water_1_00_19_click, 2, opties);
}

GENERATOR_TEST(TestWater1)
} // namespace water_1_test

#include "water_1.moc"
