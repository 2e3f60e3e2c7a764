/*
 * Tests the odometer exercise generator, which shows a five-digit yearly distance and asks for the
 * rounded average per month (variant 1) or per week (variant 2). pass scripts one generator pass:
 * the average, the side of the reading, and the distance from the round figure. The yearly reading
 * thus equals 12 or 52 times the average, plus or minus 1 to 9. Rows check the four answers and
 * explanations, the passes the generator rejects and redraws, the digit boxes of the odometer
 * drawing, the texts per variant, and a sweep that checks every generated reading against its
 * answer.
 */
#include "exercises/time/time.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace kilometers_test {

// The average a, then the side of the reading and how far from the round figure it lies.
QList<float> pass(int variant, int a, int afwijking) {
    // Variant 1 averages are 500 + 100·k for k in 0..78 (500 to 8300 a month), variant 2 averages
    // 100 + 50·k for k in 0..29 (100 to 1550 a week). a must lie on that grid for the integer
    // division to hit it; for example, 2600 a month scripts k = 21.
    const float gemiddelde =
        variant == 1 ? trekVoor(79, 0, (a - 500) / 100) : trekVoor(30, 0, (a - 100) / 50);
    // A coin of 0.2 puts the reading below the round figure and 0.7 above it; the last draw gives
    // the distance 1 to 9 as 0 to 8, so a zero afwijking cannot be scripted.
    return {gemiddelde, afwijking < 0 ? 0.2f : 0.7f, trekVoor(9, 0, std::abs(afwijking) - 1)};
}

class TestKilometers : public QObject {
    Q_OBJECT
  private slots:
    void readings_data();
    void readings();
    void redraws_data();
    void redraws();
    void odometer();
    void textsByVariant_data();
    void textsByVariant();
    void sweepAllVariants();
};

void TestKilometers::readings_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("afwijking");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");

    // Answers come in generator order. The first is the average. The second is the round figure
    // divided by 52 (variant 1) or 12 (variant 2), the wrong period. The third is the average
    // moved 100 towards the reading's side. The fourth is the round figure over 10 or 48. For
    // example, 2600 a month, 5 above: reading 12 × 2600 + 5 = 31205, round 31200, so 600, 2700 and
    // 3120.
    QTest::newRow("2600 a month, 31205 a year")
        << 1 << 2600 << 5 << QStringList{"2.600 km", "600 km", "2.700 km", "3.120 km"}
        << QStringList{"Het getal 31.205 ligt vlak bij het", "getal 31.200."};
    QTest::newRow("7800 a month, 9 below")
        << 1 << 7800 << -9 << QStringList{"7.800 km", "1.800 km", "7.700 km", "9.360 km"}
        << QStringList{"Het getal 93.591 ligt vlak bij het", "getal 93.600."};
    QTest::newRow("1300 a month, the lowest reading")
        << 1 << 1300 << -9 << QStringList{"1.300 km", "300 km", "1.200 km", "1.560 km"}
        << QStringList{"Het getal 15.591 ligt vlak bij het", "getal 15.600."};
    // 15600 / 48 = 325 shows that answers under 1000 get no thousands dot.
    QTest::newRow("300 a week, 8 above: no point below 1000")
        << 2 << 300 << 8 << QStringList{"300 km", "1.300 km", "400 km", "325 km"}
        << QStringList{"Het getal 15.608 ligt vlak bij het", "getal 15.600."};
    QTest::newRow("1200 a week, below")
        << 2 << 1200 << -1 << QStringList{"1.200 km", "5.200 km", "1.100 km", "1.300 km"}
        << QStringList{"Het getal 62.399 ligt vlak bij het", "getal 62.400."};
    QTest::newRow("1500 a week, 9 above")
        << 2 << 1500 << 9 << QStringList{"1.500 km", "6.500 km", "1.600 km", "1.625 km"}
        << QStringList{"Het getal 78.009 ligt vlak bij het", "getal 78.000."};
}

void TestKilometers::readings() {
    QFETCH(int, variant);
    QFETCH(int, a);
    QFETCH(int, afwijking);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(pass(variant, a, afwijking), variant);
    run.run(&M_kilometers_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.uitlegtekst[1], uitleg[0]);
    QCOMPARE(run.o.uitlegtekst[2], uitleg[1]);
    // The explanation ends with the correct answer and the period of the variant.
    QCOMPARE(run.o.uitlegtekst[5],
             "Zo kom je op " + verwacht[0] + (variant == 1 ? " per maand." : " per week."));
}

void TestKilometers::redraws_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<float>>("eerst");

    // Each row is a pass the generator must reject. Month averages are rejected when 12a/52 is not
    // whole (2500: 30000/52 ≈ 576.9). Week averages are rejected when 52a/12 or 52a/48 is not
    // whole (250: 13000/12 ≈ 1083.3; 150: 7800/48 = 162.5). 1200 a week above the round figure
    // gives 1200 + 100 = 1300 = 62400/48, two equal answers.
    QTest::newRow("2500 a month: no whole figure a week") << 1 << pass(1, 2500, 3);
    QTest::newRow("8300 a month") << 1 << pass(1, 8300, -3);
    QTest::newRow("250 a week: no whole figure a month") << 2 << pass(2, 250, 3);
    QTest::newRow("150 a week: no whole figure for 48 weeks") << 2 << pass(2, 150, 3);
    QTest::newRow("1200 a week above: 1300 twice") << 2 << pass(2, 1200, 2);
}

void TestKilometers::redraws() {
    QFETCH(int, variant);
    QFETCH(QList<float>, eerst);

    // 5200 a month (62400/52 = 1200, 62400/10 = 6240) and 600 a week (31200/12 = 2600, 31200/48 =
    // 650) are both accepted, so the run ends after this second pass.
    const int a = variant == 1 ? 5200 : 600;
    ScriptedRun run(eerst + pass(variant, a, 4), variant);
    run.run(&M_kilometers_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1); // one reseed before the loop only
    QCOMPARE(run.o.antwoord1, variant == 1 ? QString("5.200 km") : QString("600 km"));
}

void TestKilometers::odometer() {
    ScriptedRun run(pass(1, 2600, 5), 1);
    // The width set before the run shows up on the frame, which is drawn with whatever width is
    // current.
    run.plaatje.setDrawWidth(2);
    run.run(&M_kilometers_06_04_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    // Sixteen items: the frame, five black windows 650 apart, then for each digit a black box over
    // its window followed by the digit text. The reading 31205 gives the digits 3, 1, 2, 0, 5 from
    // left to right.
    QCOMPARE(items.size(), std::size_t(16));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(850, 550));
    QCOMPARE(items[0].p2, QPointF(4150, 1450));
    QCOMPARE(items[0].color, paletteColor(14));
    QCOMPARE(items[0].drawWidth, 2);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(items[1 + i].filledBox);
        QCOMPARE(items[1 + i].p1, QPointF(900 + 650 * i, 600));
        QCOMPARE(items[1 + i].p2, QPointF(1500 + 650 * i, 1400));
        QCOMPARE(items[1 + i].color, paletteColor(0));
        // Each window is blackened again before its digit.
        const PictureItem& wis = items[6 + 2 * i];
        const PictureItem& cijfer = items[7 + 2 * i];
        QVERIFY(wis.filledBox);
        QCOMPARE(wis.p1, QPointF(900 + 650 * i, 600));
        QCOMPARE(cijfer.text, QString("31205").mid(i, 1));
        // Each digit sits 100 right of its window's left edge, in palette colour 15 at size 30.
        QCOMPARE(cijfer.p1, QPointF(1000 + 650 * i, 600));
        QCOMPARE(cijfer.color, paletteColor(15));
        QCOMPARE(cijfer.fontSize, 30.0);
    }
}

void TestKilometers::textsByVariant_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("vraag6");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout4");

    QTest::newRow("per month") << 1 << "gemiddeld ongeveer per maand?"
                               << QStringList{"Dit getal moet je delen door twaalf, want een",
                                              "jaar heeft twaalf maanden."}
                               << QStringList{"Je hebt het voor een week berekend in plaats",
                                              "van voor een maand!"}
                               << QStringList{"Je antwoord zou goed geweest zijn, als een",
                                              "jaar tien maanden had!", "Denk nog eens goed na...."};
    QTest::newRow("per week") << 2 << "gemiddeld ongeveer per week? "
                              << QStringList{"Dit getal moet je delen door 52, want een",
                                             "jaar heeft 52 weken."}
                              << QStringList{"Je hebt het voor een maand berekend in plaats",
                                             "van voor een week!"}
                              << QStringList{"Je antwoord zou goed geweest zijn, als een",
                                             "jaar 48 weken had!", "Denk nog eens goed na...."};
    // Level 3 is handled as variant 1 and stored back as niveau 1, so its texts equal the month
    // row.
    QTest::newRow("niveau 3 is per month")
        << 3 << "gemiddeld ongeveer per maand?"
        << QStringList{"Dit getal moet je delen door twaalf, want een", "jaar heeft twaalf maanden."}
        << QStringList{"Je hebt het voor een week berekend in plaats", "van voor een maand!"}
        << QStringList{"Je antwoord zou goed geweest zijn, als een", "jaar tien maanden had!",
                       "Denk nog eens goed na...."};
}

void TestKilometers::textsByVariant() {
    QFETCH(int, niveau);
    QFETCH(QString, vraag6);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout4);

    // Levels above 2 map to variant 1. The averages 3900 = 3 × 1300 and 900 = 3 × 300 lie on the
    // accepted grids, so the single pass is not redrawn.
    const int variant = niveau > 2 ? 1 : niveau;
    ScriptedRun run(pass(variant, variant == 1 ? 3900 : 900, 3), niveau);
    run.run(&M_kilometers_06_04_click);
    const Oefening& o = run.o;
    QCOMPARE(o.niveau, variant);
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Iemand rijdt met zijn auto per",
                                                "jaar een afstand die je hiernaast", "op de kilometerteller",
                                                "weergegeven ziet.", "Hoeveel rijdt deze persoon", vraag6}));
    QCOMPARE(o.uitlegtekst[3], uitleg[0]);
    QCOMPARE(o.uitlegtekst[4], uitleg[1]);
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(regels(o.fouttekst2), fout2);
    // The rounding error text is the same for both variants.
    QCOMPARE(regels(o.fouttekst3),
             (QStringList{"Je hebt niet goed afgerond. Waar ligt het", "getal het dichtst bij?"}));
    QCOMPARE(regels(o.fouttekst4), fout4);
    QCOMPARE(o.hulptekst1[1], QString(" "));
}

void TestKilometers::sweepAllVariants() {
    SweepOptions opties;
    // Reads the reading back from the drawn digits and the average from the answer text. For
    // example, "7.800 km" loses " km" to chopped(3), and remove('.') leaves 7800.
    opties.controle = [](const Oefening& o, int variant) {
        QString cijfers;
        for (const auto& t : o.plaatje.texts())
            cijfers += t;
        const int totaal = cijfers.toInt();
        // Accepted readings run from 1300 × 12 − 9 = 15591 to 7800 × 12 + 9 = 93609 for months,
        // and from 300 × 52 − 9 = 15591 to 1500 × 52 + 9 = 78009 for weeks, so always five digits.
        QCOMPARE(cijfers.size(), 5);
        const int perJaar = variant == 1 ? 12 : 52;
        const int a = o.antwoord1.chopped(3).remove('.').toInt();
        const int afwijking = totaal - perJaar * a;
        QVERIFY(afwijking != 0 && std::abs(afwijking) <= 9);
        // These follow from the whole-number rules seen in redraws. 12a/52 whole needs a multiple
        // of 13, which on the 100 grid means 1300. 52a/12 and 52a/48 whole need a multiple of 12,
        // which on the 50 grid means 300. 1200 is allowed only below the round figure, where the
        // third answer is 1100 instead of 1300.
        if (variant == 1)
            QVERIFY(a % 1300 == 0);
        else
            QVERIFY(a % 300 == 0 && (a != 1200 || afwijking < 0));
    };
    sweep(&M_kilometers_06_04_click, 2, opties);
}

GENERATOR_TEST(TestKilometers)
} // namespace kilometers_test

#include "kilometers.moc"
