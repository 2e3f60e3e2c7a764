/*
 * Tests M_maal_12_02_click, which sets a three-digit number times a two-digit number. Scripted
 * draws pick both factors and then three coins. The tests check the four answers, the column
 * script, the explanation, the picture and the help texts per level. getallen gives the two factor
 * draws of one pass, so a chain of getallen calls shows which pairs the generator rejects before
 * it accepts one.
 */
#include "exercises/written/written.h"
#include "generatortest.h"

#include "platform/palette.h"

// A three-digit number times a two-digit number, worked out in columns.
namespace maal_test {

class TestMaal : public QObject {
    Q_OBJECT
  private slots:
    void columns_data();
    void columns();
    void units_data();
    void units();
    void repeatedDigitsDrawnAgain();
    void picture();
    void hints_data();
    void hints();
};

QList<float> getallen(int a, int b) {
    return {trekVoor(900, 100, a), trekVoor(90, 10, b)};
}

void TestMaal::columns_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QStringList>("script");
    // The three coins move the wrong answers by 10, 100 and 50 in turn, 0.2 down and 0.7 up. For
    // 102 x 12 = 1224 this gives 1214, 1124 and 1174, or 1234, 1324 and 1274. For 987 x 98 =
    // 96726, the coins up, down and up give 96736, 96626 and 96776.
    QTest::newRow("102 x 12, minus") << getallen(102, 12) + QList<float>{0.2f, 0.2f, 0.2f}
                                     << QStringList{"1.224", "1.214", "1.124", "1.174"}
                                     << QStringList{"PRINT_2060_900_14_12_2  0  4",
                                                    "PRINT_1820_1200_14_12_1  0  2  0  ",
                                                    "LINE_1600_1540_1320_20_14_BF_0",
                                                    "PRINT_1800_1600_14_12_1  2  2  4"};
    QTest::newRow("102 x 12, plus") << getallen(102, 12) + QList<float>{0.7f, 0.7f, 0.7f}
                                    << QStringList{"1.224", "1.234", "1.324", "1.274"}
                                    << QStringList{"PRINT_2060_900_14_12_2  0  4",
                                                   "PRINT_1820_1200_14_12_1  0  2  0  ",
                                                   "LINE_1600_1540_1320_20_14_BF_0",
                                                   "PRINT_1800_1600_14_12_1  2  2  4"};
    // The script prints a times b's units digit, then a times b's tens digit with its zero written
    // (1020, 88830), then a bar and finally the product. Each extra digit starts a row 240 further
    // left: 204 starts at 2060 and 7896 at 1820.
    QTest::newRow("987 x 98") << getallen(987, 98) + QList<float>{0.7f, 0.2f, 0.7f}
                              << QStringList{"96.726", "96.736", "96.626", "96.776"}
                              << QStringList{"PRINT_1820_900_14_12_7  8  9  6  ",
                                             "PRINT_1580_1200_14_12_8  8  8  3  0  ",
                                             "LINE_1300_1540_1620_20_14_BF_0",
                                             "PRINT_1580_1600_14_12_9  6  7  2  6"};
}

void TestMaal::columns() {
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, antwoorden);
    QFETCH(QStringList, script);
    ScriptedRun run(draws, 1);
    run.run(&M_maal_12_02_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(::antwoorden(run.o), antwoorden);
    // The right product stays in the first answer and goedepositie stays 0 in every row.
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(regels(run.o.uitlegscript), script);
    QCOMPARE(regels(run.o.vraagtekst), (QStringList{" ", "Hiernaast zie je twee", "getallen onder elkaar",
                                                    "staan.", " ", "Bereken de uitkomst."}));
}

void TestMaal::units_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("regel2");
    QTest::addColumn<QString>("regel3");
    // slot is 41 spaces that end the third line whenever a carry is explained.
    const QString slot(41, ' ');
    // The line multiplies b's units by a's units. 987 x 98 gives 8 x 7 = 56, written as 6 with 5
    // carried, while 123 x 13 gives 3 x 3 = 9 and the shorter wording without a carry.
    QTest::newRow("8 x 7 = 56") << 987 << 98 << "Begin met de eenheden, dus 8 x 7 = 6 en 5 onthouden."
                                << "Daarna doe je 8 x 8 met daarbij 5 optellen, enzovoort." + slot;
    QTest::newRow("2 x 5 = 10") << 135 << 12 << "Begin met de eenheden, dus 2 x 5 = 0 en 1 onthouden."
                                << "Daarna doe je 2 x 3 met daarbij 1 optellen, enzovoort." + slot;
    QTest::newRow("3 x 3 = 9") << 123 << 13 << "Begin met de eenheden, dus 3 x 3 = 9."
                               << "Dan doe je 3 x 2, enzovoort.";
    QTest::newRow("2 x 2 = 4") << 102 << 12 << "Begin met de eenheden, dus 2 x 2 = 4."
                               << "Dan doe je 2 x 0, enzovoort.";
}

void TestMaal::units() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, regel2);
    QFETCH(QString, regel3);
    ScriptedRun run(getallen(a, b) + QList<float>{0.2f, 0.2f, 0.2f}, 2);
    run.run(&M_maal_12_02_click);
    QCOMPARE(regels(run.o.uitlegtekst),
             (QStringList{"Je moet de twee getallen vermenigvuldigen.", regel2, regel3,
                          "Hierboven zie je hoe de hele vermenigvuldiging", "uitgevoerd moet worden."}));
}

void TestMaal::repeatedDigitsDrawnAgain() {
    // 101 repeats a digit, 20 ends in 0, 33 repeats a digit; every pass reseeds.
    ScriptedRun run(getallen(101, 12) + getallen(770, 12) + getallen(102, 20) + getallen(102, 33) +
                        getallen(102, 12) + QList<float>{0.2f, 0.2f, 0.2f},
                    1);
    run.run(&M_maal_12_02_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two reseeds come from the accepted pass, plus one for each of the four rejected pairs, 770
    // among them.
    QCOMPARE(run.random.reseeds(), 6);
    QCOMPARE(run.o.antwoord1, QString("1.224"));
}

void TestMaal::picture() {
    ScriptedRun run(getallen(987, 98) + QList<float>{0.2f, 0.2f, 0.2f}, 1);
    run.run(&M_maal_12_02_click);
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(2));
    QCOMPARE(run.plaatje.texts(), (QStringList{"9", "8", "7", "9", "8", "x"}));
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), std::size_t(7));
    // The digits stand right-aligned in columns 300 apart: 987 on y = 200, and 98 under its last
    // two digits on y = 500.
    const QPointF plekken[5] = {{2000, 200}, {2300, 200}, {2600, 200}, {2300, 500}, {2600, 500}};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(items[std::size_t(i)].p1, plekken[i]);
        QCOMPARE(items[std::size_t(i)].color, platform::paletteColor(14));
        QCOMPARE(items[std::size_t(i)].fontSize, 12.0);
    }
    // The bar comes before the sign.
    QVERIFY(items[5].filledBox);
    // A filled box 20 high, from x = 1900 to 2900, forms the bar under the factors.
    QCOMPARE(items[5].p1, QPointF(1900, 840));
    QCOMPARE(items[5].p2, QPointF(2900, 860));
    QCOMPARE(items[5].color, platform::paletteColor(14));
    QCOMPARE(items[6].p1, QPointF(3000, 500));
}

void TestMaal::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList eerste{"Je moet vermenigvuldigen."},
        eersteTwee{"Als je gaat vermenigvuldigen, begin dan", "met de eenheden."};
    const QStringList andere{"Je moet vermenigvuldigen..."},
        andereTwee{"Bij vermenigvuldigen moet je bij de", "eenheden beginnen."};
    QTest::newRow("1") << 1 << eerste << eersteTwee;
    QTest::newRow("2") << 2 << andere << andereTwee;
    QTest::newRow("3") << 3 << andere << andereTwee;
    QTest::newRow("4 wraps") << 4 << eerste << eersteTwee;
}

void TestMaal::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(getallen(102, 12) + QList<float>{0.2f, 0.2f, 0.2f}, niveau);
    run.run(&M_maal_12_02_click);
    // Levels above 3 are stored back as 1, and levels 2 and 3 share their help texts.
    QCOMPARE(run.o.niveau, niveau > 3 ? 1 : niveau);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

GENERATOR_TEST(TestMaal)
} // namespace maal_test

#include "maal.moc"
