/*
 * Tests the two arrow-on-a-number-line generators: B_pijl_1_11_06_click asks for tenths between
 * two whole numbers and B_pijl_2_11_06_click for hundredths between two tenths. Data rows script
 * the draws and expect exact answers, reseed counts and texts. The picture tests check the axis,
 * ticks, two labels and arrow item by item, in drawing order. sweepBoth runs both generators over
 * many draws and checks only the decimals of the correct answer.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace pijl_test {

class TestPijl : public QObject {
    Q_OBJECT
  private slots:
    void tenths_data();
    void tenths();
    void tenthsPicture();
    void hundredths_data();
    void hundredths();
    void hundredthsPicture();
    void sweepBoth();
};

void TestPijl::tenths_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("tick 9, upwards with the zero")
        << 2 << QList<float>{trekVoor(8, 1, 3), 0.3f, trekVoor(2, 0, 1), 0.2f, 0.2f, 0.2f} << 3
        << QStringList{"3,90", "3,100", "3,09", "3,010"};
    // Both distractors coming out with the zero is refused and redrawn, which costs three more
    // draws and one more reseed than the next row.
    QTest::newRow("tick 1, both down with the zero is drawn again")
        << 2 << QList<float>{trekVoor(8, 1, 5), 0.1f, trekVoor(2, 0, 0), 0.7f, 0.2f, 0.7f, 0.2f, 0.7f, 0.2f}
        << 4 << QStringList{"5,1", "5,2", "5,01", "5,02"};
    QTest::newRow("tick 1, both down without the zero")
        << 2 << QList<float>{trekVoor(8, 1, 5), 0.1f, trekVoor(2, 0, 0), 0.7f, 0.7f, 0.7f} << 3
        << QStringList{"5,1", "5,0", "5,01", "5,00"};
    QTest::newRow("variant 1 at 0.5: tick 3")
        << 1 << QList<float>{trekVoor(8, 1, 1), 0.5f, trekVoor(2, 2, 3), 0.7f, 0.7f, 0.7f} << 3
        << QStringList{"1,3", "1,2", "1,03", "1,02"};
    QTest::newRow("variant 1: tick 8 with the zero")
        << 1 << QList<float>{trekVoor(8, 1, 8), 0.6f, trekVoor(2, 7, 8), 0.2f, 0.4f, 0.6f} << 3
        << QStringList{"8,80", "8,90", "8,08", "8,07"};
    QTest::newRow("variant 2: the middle tick")
        << 2 << QList<float>{trekVoor(8, 1, 4), 0.41f, trekVoor(3, 4, 5), 0.2f, 0.7f, 0.2f} << 3
        << QStringList{"4,5", "4,6", "4,05", "4,06"};
}

void TestPijl::tenths() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&B_pijl_1_11_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    // Whole part of the correct answer: "3,90" gives "3", and the explanation then names 3 and 4.
    const QString heel = verwacht[0].section(',', 0, 0);
    QCOMPARE(regels(run.o.uitlegtekst), (QStringList{"Het lijnstuk tussen " + heel + " en " +
                                                         QString::number(heel.toInt() + 1) + " is in tien",
                                                     "stukjes verdeeld. Elk zo'n stukje is een tiende.",
                                                     "Juiste antwoord: " + verwacht[0] + "."}));
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Hier zie je een lijnstuk getekend.", "Bij dat lijnstuk staat een pijl.", " ",
                          "Naar welk getal wijst de pijl?"}));
    QCOMPARE(regels(run.o.hulptekst2),
             (QStringList{"Het stuk tussen die twee getallen is in",
                          "tien gelijke stukjes verdeeld, zodat elk", "stukje een waarde heeft van 0,1."}));
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
}

void TestPijl::tenthsPicture() {
    ScriptedRun run({trekVoor(8, 1, 6), 0.6f, trekVoor(2, 7, 7), 0.2f, 0.7f, 0.2f}, 1);
    run.plaatje.setDrawWidth(3);
    run.run(&B_pijl_1_11_06_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), paletteColor(0));
    QCOMPARE(items[0].p2, QPointF(5400, 1200));
    QCOMPARE(items[0].drawWidth, 3); // the axis keeps the width it finds
    QCOMPARE(items[1].p1, QPointF(1600, 1220));
    QCOMPARE(items[1].drawWidth, 2);
    QCOMPARE(items[2].p2, QPointF(3900, 1020));
    // Eight small ticks 230 apart, at 1830 to 2520 left of the middle and 2980 to 3670 right of
    // it; the middle tick at 2750 is item 11, longer and in colour 12.
    for (int i = 0; i < 8; ++i) {
        const double x = i < 4 ? 1600 + 230 * (i + 1) : 2750 + 230 * (i - 3);
        QCOMPARE(items[3 + i].p1, QPointF(x, 1180));
        QCOMPARE(items[3 + i].p2, QPointF(x, 1130));
        QCOMPARE(items[3 + i].drawWidth, 1);
    }
    QCOMPARE(items[11].p2, QPointF(2750, 1100));
    QCOMPARE(items[11].color, paletteColor(12));
    QCOMPARE(items[12].text, QString("6"));
    QCOMPARE(items[12].p1, QPointF(1500, 500));
    QCOMPARE(items[12].fontSize, 20.0);
    QCOMPARE(items[13].text, QString("7"));
    QCOMPARE(items[13].p1, QPointF(3900, 500));

    // The arrow stands at the seventh tick: 1600 + 230 * 7 = 3210.
    const double c = 1600 + 230 * 7;
    QVERIFY(items[14].filledBox);
    QCOMPARE(items[14].p1, QPointF(c - 20, 1400));
    QCOMPARE(items[14].p2, QPointF(c + 20, 1800));
    QCOMPARE(items[14].color, paletteColor(13));
    // After the arrow box come fifteen more items, the last a vertical one at the arrow's x.
    QCOMPARE(items.size(), size_t(15 + 15));
    QCOMPARE(items[15].p1, QPointF(c - 70, 1400));
    QCOMPARE(items[15].p2, QPointF(c + 70, 1400));
    QCOMPARE(items[29].p1.x(), c);
    QCOMPARE(items[29].p2.x(), c);
    QVERIFY(qAbs(items[29].p1.y() - 1274) < 1e-9);
}

void TestPijl::hundredths_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("streepje");

    QTest::newRow("p 5: one of each pair")
        << QList<float>{trekVoor(8, 2, 9), trekVoor(8, 1, 8), trekVoor(8, 1, 5), 0.2f, 0.7f, 0.2f} << 2
        << QStringList{"9,85", "9,87", "9,84", "9,88"} << "het vijfde streepje.";
    QTest::newRow("p 5: the other of each pair")
        << QList<float>{trekVoor(8, 2, 2), trekVoor(8, 1, 1), trekVoor(8, 1, 5), 0.7f, 0.2f, 0.7f} << 2
        << QStringList{"2,15", "2,13", "2,16", "2,12"} << "het vijfde streepje.";
    QTest::newRow("p 8") << QList<float>{trekVoor(8, 2, 2), trekVoor(8, 1, 1), trekVoor(8, 1, 8)} << 1
                         << QStringList{"2,18", "2,17", "2,15", "2,16"} << "het achtste streepje.";
    QTest::newRow("p 1") << QList<float>{trekVoor(8, 2, 7), trekVoor(8, 1, 4), trekVoor(8, 1, 1)} << 1
                         << QStringList{"7,41", "7,43", "7,42", "7,44"} << "het eerste streepje.";
}

void TestPijl::hundredths() {
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, streepje);

    // Both levels must give the same answers and texts from the same draws.
    for (int niveau : {1, 2}) {
        ScriptedRun run(draws, niveau);
        run.run(&B_pijl_2_11_06_click);
        QVERIFY(!run.random.ranOut());
        QCOMPARE(run.random.remaining(), 0);
        QCOMPARE(run.random.reseeds(), reseeds);
        QCOMPARE(antwoorden(run.o), verwacht);
        QCOMPARE(regels(run.o.uitlegtekst), (QStringList{"De lijn tussen de getallen is in tien",
                                                         "stukjes verdeeld. Elk zo'n stukje verdeelt",
                                                         "1/10 in 10 honderdsten. Elk stukje is dan",
                                                         "1/100 waard. Zoals je ziet, staat de pijl bij",
                                                         streepje, "Juiste antwoord: " + verwacht[0] + "."}));
        QCOMPARE(regels(run.o.vraagtekst),
                 (QStringList{"Hiernaast zie je een lijnstuk", "getekend. De pijl wijst naar ", "een getal.",
                              " ", "Welk getal is dat?"}));
    }
}

void TestPijl::hundredthsPicture() {
    // Level 3 is asked and must read back as 1.
    ScriptedRun run({trekVoor(8, 2, 9), trekVoor(8, 1, 8), trekVoor(8, 1, 5), 0.2f, 0.7f, 0.2f}, 3);
    run.run(&B_pijl_2_11_06_click);
    QCOMPARE(run.o.niveau, 1);
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), paletteColor(4));
    QCOMPARE(items[0].drawWidth, 2);
    QCOMPARE(items[2].p1, QPointF(3800, 1200));
    QCOMPARE(items[2].p2, QPointF(3800, 1000));
    // Hundredth ticks are 220 apart; the middle tick at 2700 is item 11, drawn in colour 15.
    QCOMPARE(items[7].p1, QPointF(2700 + 220, 1180));
    QCOMPARE(items[11].p1, QPointF(2700, 1180));
    QCOMPARE(items[11].color, paletteColor(15));
    // The right label stays within the same whole: 9,8 to 9,9.
    QCOMPARE(items[12].text, QString("9,8"));
    QCOMPARE(items[12].p1, QPointF(1450, 500));
    QCOMPARE(items[13].text, QString("9,9"));
    QCOMPARE(items[13].p1, QPointF(3450, 500));
    QVERIFY(items[14].filledBox);
    // The arrow box is centred on the middle tick, where the fifth-tick answer 9,85 lies.
    QCOMPARE(items[14].p1, QPointF(2700 - 20, 1400));
    QCOMPARE(items[14].color, paletteColor(11));
    QCOMPARE(items.size(), size_t(30));
}

void TestPijl::sweepBoth() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The right answer is read off the arrow: its digits after the comma are never 0 or 10.
        const QString na = o.antwoord1.section(',', 1);
        QVERIFY(na.size() >= 1 && na.size() <= 2);
        QVERIFY(!na.startsWith('0'));
    };
    sweep(&B_pijl_1_11_06_click, 2, opties);
    sweep(&B_pijl_2_11_06_click, 2, opties);
}

GENERATOR_TEST(TestPijl)
} // namespace pijl_test

#include "pijl.moc"
