/*
 * Tests B_tafels_09_02_click, a times-table drill. It draws one question, 'factor x table', at
 * (500, 300) in palette colour 14 on background 0, with an 8-second limit and four answers that
 * are multiples of the table. exercises covers the smallest and largest cases, both sides of the
 * coin and the niveau wrap. splitTableExplained checks the table printed in the explanation and
 * its hint.
 */
#include "exercises/mental/mental.h"
#include "generatortest.h"

#include "platform/palette.h"

namespace tafels_test {

class TestTafels : public QObject {
    Q_OBJECT
  private slots:
    void exercises_data();
    void exercises();
    void splitTableExplained();
};

void TestTafels::exercises_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("antwoorden");

    // With factor 2 all wrong answers lie above (9, 12, 15), and with factor 9 they all lie below
    // (200, 175, 150); these two rows script no trailing coin.
    QTest::newRow("smallest, 3 x 2") << 1 << QList<float>{0.25f, 0.2f, trekVoor(3, 2, 2)}
                                     << "Hoeveel is  2 x 3 ?" << QStringList{"6", "9", "12", "15"};
    QTest::newRow("largest, 25 x 9") << 9 << QList<float>{0.9f, trekVoor(4, 6, 9)} << "Hoeveel is  9 x 25 ?"
                                     << QStringList{"225", "200", "175", "150"};
    // For factors inside the range the coin picks the spread: 0.49 gives 27, 45 and 54 around 36,
    // while 0.5 in the next row gives 40, 56 and 32 around 48.
    QTest::newRow("factor 4, coin below one half")
        << 3 << QList<float>{0.1f, trekVoor(3, 2, 4), 0.49f} << "Hoeveel is  4 x 9 ?"
        << QStringList{"36", "27", "45", "54"};
    QTest::newRow("factor 6, coin above one half")
        << 7 << QList<float>{0.6f, trekVoor(4, 6, 6), 0.5f} << "Hoeveel is  6 x 8 ?"
        << QStringList{"48", "40", "56", "32"};
    QTest::newRow("niveau 11 wraps to the table of 4")
        << 11 << QList<float>{0.5f, 0.7f, trekVoor(4, 6, 8)} << "Hoeveel is  8 x 4 ?"
        << QStringList{"32", "28", "24", "20"};
}

void TestTafels::exercises() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, som);
    QFETCH(QStringList, antwoorden);
    ScriptedRun run(draws, niveau);
    run.run(&B_tafels_09_02_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(::antwoorden(run.o), antwoorden);
    QCOMPARE(run.o.tijdslimiet, qint16(8));
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Je hebt niet veel tijd!", " ", "Maak de som hiernaast..."}));
    QVERIFY(regels(run.o.hulptekst1).isEmpty());
    const auto& items = run.plaatje.items();
    // The picture holds exactly one item, the question text.
    QCOMPARE(items.size(), std::size_t(1));
    QCOMPARE(items[0].text, som);
    QCOMPARE(items[0].p1, QPointF(500, 300));
    QCOMPARE(items[0].fontSize, 20.0);
    QCOMPARE(items[0].color, platform::paletteColor(14));
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(0));
}

// 7 x 13 is explained as 7 x 10 + 7 x 3 = 70 + 21 = 91, and the wrong answers are the neighbouring
// multiples 78, 104 and 117.
void TestTafels::splitTableExplained() {
    // Table 13, factor 7, coin above one half.
    ScriptedRun run({0.75f, 0.7f, trekVoor(4, 6, 7), 0.3f}, 4);
    run.run(&B_tafels_09_02_click);
    QCOMPARE(::antwoorden(run.o), (QStringList{"91", "78", "104", "117"}));
    QCOMPARE(regels(run.o.uitlegtekst), (QStringList{
                                            "  1 x 13 = 13      6 x 13 = 78      Je kunt de som splitsen:",
                                            "  2 x 13 = 26      7 x 13 = 91      doe eerst 7 x 10 en",
                                            "  3 x 13 = 39      8 x 13 = 104    dan 7 x 3.",
                                            "  4 x 13 = 52      9 x 13 = 117    Opgeteld: 70 + 21 = 91",
                                            "  5 x 13 = 65    10 x 13 = 130",
                                        }));

    // At niveau 9 the table is 25, and the hint points at 4 x 25 = 100.
    ScriptedRun vijfentwintig({0.1f, trekVoor(3, 2, 3)}, 9);
    vijfentwintig.run(&B_tafels_09_02_click);
    QCOMPARE(vijfentwintig.o.uitlegtekst[3],
             QString(" 3 x 25 = 75       8 x 25 = 200    4 x 25 gelijk is aan 100."));
    QCOMPARE(vijfentwintig.o.uitlegtekst[4], QString(" 4 x 25 = 100     9 x 25 = 225"));

    // Table 3 at niveau 1 uses the hint about 5 x 3 or 10 x 3 instead.
    ScriptedRun drie({0.1f, 0.1f, trekVoor(3, 2, 3)}, 1);
    drie.run(&B_tafels_09_02_click);
    QCOMPARE(drie.o.uitlegtekst[3], QString("  3 x 3 = 9      8 x 3 = 24    veel 5 x 3 of 10 x 3"));
}

GENERATOR_TEST(TestTafels)
} // namespace tafels_test

#include "tafels.moc"
