/*
 * Tests the generator L_gas_1_00_19_click, which prices the gas used between last year's and this
 * year's meter readings at q cents per m³. meters scripts the whole parts of both readings, and
 * pass adds the thousandths, the price and three sign draws. Those sign draws put each wrong
 * answer 1, 2 or 3 euros above or below the true cost. The cases check the rounding to cents, the
 * worked texts and picture layout, the hints per level, and the redraw when the new reading would
 * pass 9999.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace gas_1_test {

const QString euro = tekst::euro();
const QString m3 = "m" + tekst::teken(179);

QList<float> meters(int oud, int nieuw) {
    // The second draw is nieuw - oud - 1000, so the new reading is at least 1000 above the old
    // one.
    return {trekVoor(9000, 1000, oud), trekVoor(8000, 0, nieuw - oud - 1000)};
}

// A whole pass: the readings, the price and the three signs (true adds).
QList<float> pass(int oud, int a, int nieuw, int b, int q, QList<bool> op = {true, true, true}) {
    QList<float> d = meters(oud, nieuw);
    // Thousandths of the old and new readings, then the price in cents.
    d << trekVoor(300, 100, a) << trekVoor(400, 500, b) << trekVoor(5, 10, q);
    for (bool plus : op)
        d << (plus ? 0.25f : 0.75f);
    return d;
}

QStringList bedragen(const QStringList& getallen) {
    QStringList r;
    for (const QString& g : getallen)
        r << euro + " " + g;
    return r;
}

class TestGas1 : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void hints_data();
    void hints();
    void redrawsPastTheLastReading();
};

void TestGas1::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("answers");
    // 2345,456 m3 at 12 cent: 28145,472 cent.
    QTest::newRow("worked example") << pass(1234, 256, 3579, 712, 12)
                                    << bedragen({"281,45", "282,45", "283,45", "284,45"});
    // All subtractions give 280,45, 279,45 and 278,45, so each wrong answer lies i euros below
    // 281,45.
    QTest::newRow("signs down") << pass(1234, 256, 3579, 712, 12, {false, false, false})
                                << bedragen({"281,45", "280,45", "279,45", "278,45"});
    // The signs down, up, down give -1, +2 and -3 euros.
    QTest::newRow("signs mixed") << pass(1234, 256, 3579, 712, 12, {false, true, false})
                                 << bedragen({"281,45", "280,45", "283,45", "278,45"});
    // 1000,500 m3 at 11 cent: 11005,5 cent goes up.
    QTest::newRow("half a cent up") << pass(2000, 100, 3000, 600, 11)
                                    << bedragen({"110,06", "111,06", "112,06", "113,06"});
    // 1000,104 m3 at 10 cent: 10001,04 cent is cut.
    QTest::newRow("first decimal 0 is cut")
        << pass(2000, 399, 3000, 503, 10) << bedragen({"100,01", "101,01", "102,01", "103,01"});
    // 1000,449 m3 at 10 cent: 10004,49 cent: only the first decimal counts.
    QTest::newRow("first decimal 4 is cut")
        << pass(2000, 100, 3000, 549, 10) << bedragen({"100,04", "101,04", "102,04", "103,04"});
    // 8999,799 m3 at 14 cent: 125997,186 cent, four digits before the comma and no point.
    QTest::newRow("largest") << pass(1000, 100, 9999, 899, 14)
                             << bedragen({"1259,97", "1260,97", "1261,97", "1262,97"});
    // 1000,500 × 10 = 10005 cent, which is 100,05 with no rounding.
    QTest::newRow("whole cents") << pass(2000, 200, 3000, 700, 10)
                                 << bedragen({"100,05", "101,05", "102,05", "103,05"});
}

void TestGas1::answers() {
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, 1);
    run.run(&L_gas_1_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // A pass that is not redrawn costs one reseed.
    QCOMPARE(run.random.reseeds(), 1);
    QTEST(antwoorden(run.o), "answers");
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestGas1::workedExample() {
    ScriptedRun run(pass(1234, 256, 3579, 712, 12), 1);
    run.run(&L_gas_1_00_19_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"De stand van de gasmeter wordt", "opgenomen. Hiernaast zie je de stand",
                          "van vorig jaar en die van dit jaar.", "Gegeven is dat de prijs van",
                          "een " + m3 + " aardgas 12 cent is.", "Bereken hoeveel de verbruikte",
                          "energie van het gas kost."}));
    // 3.579,712 - 1.234,256 = 2.345,456 m³, and × 12 cent = 28.145,472 cent, which is shown as
    // 281,45.
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Bereken eerst het verschil van de twee meterstanden:",
                          "3.579,712 - 1.234,256 = 2.345,456 " + m3 + ".",
                          "Elke " + m3 + " gas kost 12 cent, dus in totaal kost deze",
                          "hoeveelheid gas: 2.345,456 x 12 cent = " + euro + " 281,45."}));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), platform::paletteColor(8));
    QCOMPARE(pic.texts(), (QStringList{" 1234,256", m3, " 3579,712", m3, "oude stand", "nieuwe stand"}));
    struct Tekst {
        QPointF at;
        int kleur;
        double grootte;
    };
    // The second meter's texts lie 2400 to the right of the first meter's.
    const Tekst verwacht[] = {{{650, 650}, 15, 15},   {{1150, 1000}, 12, 20}, {{3050, 650}, 15, 15},
                              {{3550, 1000}, 12, 20}, {{800, 1750}, 14, 9},   {{3300, 1750}, 14, 9}};
    QList<QRectF> dozen;
    int t = 0;
    for (const auto& item : pic.items()) {
        if (item.kind == platform::PictureItem::Kind::Text) {
            QCOMPARE(item.p1, verwacht[t].at);
            QCOMPARE(item.color, platform::paletteColor(verwacht[t].kleur));
            QCOMPARE(item.fontSize, verwacht[t].grootte);
            ++t;
        } else {
            // All items that are not text are filled boxes.
            QVERIFY(item.filledBox);
            dozen << QRectF(item.p1, item.p2);
        }
    }
    // Each meter is drawn as an outer box, an inner box and a display box, and the second meter is
    // shifted by 2400.
    QCOMPARE(dozen, (QList<QRectF>{{400, 200, 2000, 1500},
                                   {500, 300, 1800, 1300},
                                   {650, 600, 1460, 400},
                                   {2800, 200, 2000, 1500},
                                   {2900, 300, 1800, 1300},
                                   {3050, 600, 1460, 400}}));
}

void TestGas1::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hint1");
    QTest::addColumn<QStringList>("hint2");
    const QStringList een{"Reken eerst uit hoeveel " + m3 + " gas verbruikt is."};
    const QStringList eenVerder{"Bereken eerst het aantal " + m3 + " verbruikt gas.",
                                "Vermenigvuldig dat aantal met de prijs van 1 " + m3 + "."};
    QTest::newRow("1") << 1 << een << eenVerder;
    QTest::newRow("2") << 2 << QStringList{"Bereken eerst hoeveel " + m3 + " gas verbruikt is."}
                       << QStringList{"Reken eerst het aantal " + m3 + " verbruikt gas uit.",
                                      "Vermenigvuldig daarna met de prijs van 1 " + m3 + "."};
    // Level 3 gives the same hints as level 1.
    QTest::newRow("3 wraps to 1") << 3 << een << eenVerder;
}

void TestGas1::hints() {
    QFETCH(int, niveau);
    ScriptedRun run(pass(1234, 256, 3579, 712, 12), niveau);
    run.run(&L_gas_1_00_19_click);
    QTEST(regels(run.o.hulptekst1), "hint1");
    QTEST(regels(run.o.hulptekst2), "hint2");
    // Both variants ask the same.
    QCOMPARE(antwoorden(run.o), bedragen({"281,45", "282,45", "283,45", "284,45"}));
}

void TestGas1::redrawsPastTheLastReading() {
    // From 9000 on the new reading passes 9999 whatever is added: drawn again. 8999 passes
    // only with the least added, 9999.
    ScriptedRun run(meters(9000, 10000) + pass(8999, 399, 9999, 500, 10, {false, true, false}), 1);
    run.run(&L_gas_1_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The redrawn readings add one reseed.
    QCOMPARE(run.random.reseeds(), 2);
    // 1000,101 m3 at 10 cent: 10001,01 cent.
    QCOMPARE(antwoorden(run.o), bedragen({"100,01", "99,01", "102,01", "97,01"}));
    // 9.999,500 - 8.999,399 = 1.000,101 m³, written with thousands points.
    QCOMPARE(run.o.uitlegtekst[2], "9.999,500 - 8.999,399 = 1.000,101 " + m3 + ".");
}

GENERATOR_TEST(TestGas1)
} // namespace gas_1_test

#include "gas_1.moc"
