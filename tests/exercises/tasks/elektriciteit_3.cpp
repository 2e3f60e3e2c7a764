/*
 * Checks the saving lamp exercise Z_elektriciteit_3_00_19_click. The niveau fixes the old lamp's
 * wattage. The draws pick the saving lamp's watts, the hours a day and a price, and then the
 * position of the correct amount. The saving is (old - new) W x 365 x hours x price. The rows show
 * passes redrawn when that saving is not a whole number of cents or falls between two ranges, and
 * show that the spacing of the four amounts depends on its size. Further slots check the
 * explanation lines, the hints and the ring drawings of both lamps.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace elektriciteit_3_test {

const QString euro = tekst::euro();

// One pass: the energy-saving lamp's watts (from the variant's least), hours a day, price.
QList<float> pass(int minst, int w2, int h, int p) {
    return {trekVoor(10, minst, w2), trekVoor(5, 1, h), trekVoor(3, 10, p)};
}

QStringList bedragen(const QStringList& getallen) {
    QStringList r;
    for (const QString& g : getallen)
        r << euro + " " + g;
    return r;
}

class TestElektriciteit3 : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void explanation_data();
    void explanation();
    void hints_data();
    void hints();
    void picture();
};

void TestElektriciteit3::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<int>("positie");
    QTest::addColumn<QStringList>("answers");
    // 1533.0000000000002 in binary: whole all the same; whole euros apart.
    QTest::newRow("100 W by 30 W, 5 h, 12 ct") << 3 << pass(30, 30, 5, 12) + QList<float>{trekVoor(4, 1, 2)}
                                               << 2 << 2 << bedragen({"14,33", "15,33", "16,33", "17,33"});
    // 45 W, 3 hours, 12 cent: 591,3 is drawn again; 657.0000000000001 in binary is whole.
    QTest::newRow("not whole, then 657")
        << 1 << pass(10, 15, 3, 12) + pass(10, 10, 3, 12) + QList<float>{0.1f} << 3 << 1
        << bedragen({"6,57", "6,67", "6,77", "6,87"});
    // 1022 lies between the two ranges.
    QTest::newRow("between the ranges")
        << 3 << pass(30, 30, 4, 10) + pass(30, 36, 5, 10) + QList<float>{trekVoor(4, 1, 4)} << 3 << 4
        << bedragen({"8,68", "9,68", "10,68", "11,68"});
    // 75 - 25 = 50 W for 1 h at 12 cent is 219 cent, with 10 cent steps.
    QTest::newRow("least, at D") << 2 << pass(20, 25, 1, 12) + QList<float>{trekVoor(4, 1, 4)} << 2 << 4
                                 << bedragen({"1,89", "1,99", "2,09", "2,19"});
    // 50 W for 5 h at 12 cent is 1095 cent, so the steps are a whole euro.
    QTest::newRow("step 100 from 1040") << 1 << pass(10, 10, 5, 12) + QList<float>{trekVoor(4, 1, 3)} << 2
                                        << 3 << bedragen({"8,95", "9,95", "10,95", "11,95"});
    // Niveau 4 repeats niveau 1.
    QTest::newRow("niveau 4 wraps") << 4 << pass(10, 10, 3, 12) + QList<float>{0.1f} << 2 << 1
                                    << bedragen({"6,57", "6,67", "6,77", "6,87"});
}

void TestElektriciteit3::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&Z_elektriciteit_3_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // In these rows each pass costs one reseed and the position draw costs one more.
    QTEST(run.random.reseeds(), "reseeds");
    QTEST(static_cast<int>(run.o.goedepositie), "positie");
    QTEST(antwoorden(run.o), "answers");
    QCOMPARE(run.o.niveau, niveau > 3 ? 1 : niveau);
}

void TestElektriciteit3::workedExample() {
    ScriptedRun run(pass(30, 30, 5, 12) + QList<float>{trekVoor(4, 1, 2)}, 3);
    run.run(&Z_elektriciteit_3_00_19_click);
    QCOMPARE(
        regels(run.o.vraagtekst),
        (QStringList{" ", "Een lamp van 100 Watt die per dag 5 uur", "brandt, wordt vervangen door een",
                     "spaarlamp van 30 Watt die evenveel licht", "geeft.",
                     "Hoeveel bespaart men per jaar (365 dagen)", "bij een prijs van 12 eurocent per kWh?"}));
    QCOMPARE(regels(run.o.uitlegtekst),
             (QStringList{"Door het gebruik van de spaarlamp bespaart men een",
                          "vermogen van 100 - 30 = 70 Watt. Dat is 0,070 kW.",
                          "De brandduur is 365 x 5 = 1.825 uur per jaar. De bespaarde",
                          "energie is dus: 1.825 x 0,070 = 127,75 kWh energie.",
                          "De besparing is dus 127,75 x 12 eurocent = " + euro + " 15,33."}));
    QCOMPARE(regels(run.o.fouttekst2), QStringList{});
}

void TestElektriciteit3::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("lines");
    // One hour gives 365 hours, written without a thousands point, unlike 1.095 and 1.825.
    QTest::newRow("one hour: no point")
        << 2 << pass(20, 25, 1, 12) + QList<float>{0.1f}
        << QStringList{"vermogen van 75 - 25 = 50 Watt. Dat is 0,050 kW.",
                       "De brandduur is 365 x 1 = 365 uur per jaar. De bespaarde",
                       "energie is dus: 365 x 0,050 = 18,25 kWh energie.",
                       "De besparing is dus 18,25 x 12 eurocent = " + euro + " 2,19."};
    QTest::newRow("three hours") << 1 << pass(10, 10, 3, 12) + QList<float>{0.1f}
                                 << QStringList{"vermogen van 60 - 10 = 50 Watt. Dat is 0,050 kW.",
                                                "De brandduur is 365 x 3 = 1.095 uur per jaar. De bespaarde",
                                                "energie is dus: 1.095 x 0,050 = 54,75 kWh energie.",
                                                "De besparing is dus 54,75 x 12 eurocent = " + euro +
                                                    " 6,57."};
    // 1825 x 0,044 = 80,3 kWh, shown with one decimal.
    QTest::newRow("one decimal of kWh")
        << 1 << pass(10, 16, 5, 10) + QList<float>{0.1f}
        << QStringList{"vermogen van 60 - 16 = 44 Watt. Dat is 0,044 kW.",
                       "De brandduur is 365 x 5 = 1.825 uur per jaar. De bespaarde",
                       "energie is dus: 1.825 x 0,044 = 80,3 kWh energie.",
                       "De besparing is dus 80,3 x 10 eurocent = " + euro + " 8,03."};
}

void TestElektriciteit3::explanation() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, lines);
    ScriptedRun run(draws, niveau);
    run.run(&Z_elektriciteit_3_00_19_click);
    QVERIFY(!run.random.ranOut());
    // The first explanation line is skipped and the remaining lines are compared.
    QCOMPARE(regels(run.o.uitlegtekst).mid(1), lines);
}

void TestElektriciteit3::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("hint1");
    QTest::addColumn<QStringList>("hint2");
    const QString hoeveel = "Eerste stap: bereken hoeveel kW je bespaart.";
    const QString aantal = "Eerste stap: bereken het aantal kW besparing.";
    const QString tweede = "Tweede stap: bereken het aantal kWh bespaarde energie en";
    const QString kosten = "bereken de kosten van de bespaarde energie.";
    const QList<float> positie{0.1f};
    // Niveaus 1 and 2 swap the two first-step wordings between hint 1 and hint 2. Niveau 3 uses
    // one wording in both and has its own second step.
    QTest::newRow("1") << 1 << pass(10, 10, 3, 12) + positie << hoeveel
                       << QStringList{aantal, tweede, kosten};
    QTest::newRow("2") << 2 << pass(20, 25, 1, 12) + positie << aantal
                       << QStringList{hoeveel, tweede, kosten};
    QTest::newRow("3") << 3 << pass(30, 30, 5, 12) + positie << hoeveel
                       << QStringList{hoeveel, "Tweede stap: bereken de bespaarde energie (kWh) en",
                                      "bereken de kosten daarvan."};
}

void TestElektriciteit3::hints() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, hint1);
    ScriptedRun run(draws, niveau);
    run.run(&Z_elektriciteit_3_00_19_click);
    QCOMPARE(regels(run.o.hulptekst1), QStringList{hint1});
    QTEST(regels(run.o.hulptekst2), "hint2");
}

void TestElektriciteit3::picture() {
    ScriptedRun run(pass(30, 30, 5, 12) + QList<float>{0.1f}, 3);
    run.run(&Z_elektriciteit_3_00_19_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), platform::paletteColor(8));
    const auto& items = pic.items();
    // 100 rings and 2 boxes for the old lamp, 80 rings and 2 boxes for the saving lamp, then 2
    // labels.
    QCOMPARE(items.size(), std::size_t(100 + 2 + 80 + 2 + 2));
    // The discs: rings 7 twips apart, one pixel wide.
    const auto ringen = [&](std::size_t vanaf, QPointF midden, int aantal) {
        for (int i = 0; i < aantal; ++i) {
            const auto& ring = items[vanaf + static_cast<std::size_t>(i)];
            QCOMPARE(ring.kind, platform::PictureItem::Kind::Ellipse);
            QCOMPARE(ring.p1, midden);
            QCOMPARE(ring.rx, 7.0 * (i + 1));
            QCOMPARE(ring.drawWidth, 1);
            QCOMPARE(ring.color, platform::paletteColor(15));
        }
    };
    // Old lamp: 100 rings around (1600, 800).
    ringen(0, {1600, 800}, 100);
    // Saving lamp: two stacks of 40 rings, centred at heights 800 and 1200, stored between the old
    // lamp's boxes and its own.
    ringen(102, {4000, 800}, 40);
    ringen(142, {4000, 1200}, 40);
    const auto doos = [&](std::size_t i, QRectF rect, int kleur) {
        QVERIFY(items[i].filledBox);
        QCOMPARE(QRectF(items[i].p1, items[i].p2), rect);
        QCOMPARE(items[i].color, platform::paletteColor(kleur));
    };
    // Boxes 100 and 101 belong to the old lamp, and boxes 182 and 183 to the saving lamp.
    doos(100, {1270, 1400, 700, 100}, 14);
    doos(101, {1220, 1500, 800, 600}, 0);
    doos(182, {3720, 780, 550, 400}, 15);
    doos(183, {3860, 1480, 300, 600}, 0);
    QCOMPARE(items[184].text, QString(" 100 W"));
    QCOMPARE(items[184].p1, QPointF(200, 1600));
    QCOMPARE(items[185].text, QString(" 30 W"));
    QCOMPARE(items[185].p1, QPointF(3000, 1600));
    // Both labels are bold, 12 points and colour 14.
    for (std::size_t i : {184, 185}) {
        QVERIFY(items[i].bold);
        QCOMPARE(items[i].fontSize, 12.0);
        QCOMPARE(items[i].color, platform::paletteColor(14));
    }
}

GENERATOR_TEST(TestElektriciteit3)
} // namespace elektriciteit_3_test

#include "elektriciteit_3.moc"
