#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace snel_test {

class TestSnel : public QObject {
    Q_OBJECT
  private slots:
    void squares_data();
    void squares();
    void explanationAndPicture();
};

void TestSnel::squares_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("seconds");
    QTest::newRow("variant 1, n 4, all down")
        << 1 << QList<float>{trekVoor(4, 4, 4), 0.1f, 0.2f, 0.3f} << QStringList{"16", "9", "4", "1"} << 5;
    QTest::newRow("variant 3, n 15, all up") << 3 << QList<float>{trekVoor(4, 12, 15), 0.6f, 0.9f, 0.51f}
                                             << QStringList{"225", "256", "289", "324"} << 9;
    QTest::newRow("a flip of one half goes down") << 2 << QList<float>{trekVoor(4, 8, 10), 0.5f, 0.7f, 0.5f}
                                                  << QStringList{"100", "81", "144", "49"} << 7;
    QTest::newRow("niveau 4 wraps to variant 1") << 4 << QList<float>{trekVoor(4, 4, 7), 0.9f, 0.9f, 0.9f}
                                                 << QStringList{"49", "64", "81", "100"} << 5;
}

void TestSnel::squares() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&B_snel_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QTEST(antwoorden(run.o), "answers");
    QFETCH(int, seconds);
    QCOMPARE(int(run.o.tijdslimiet), seconds);
    QCOMPARE(run.o.niveau, niveau > 3 ? 1 : niveau);
}

void TestSnel::explanationAndPicture() {
    ScriptedRun run({trekVoor(4, 4, 7), 0.1f, 0.1f, 0.1f}, 1);
    run.run(&B_snel_00_11_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Geef snel antwoord.", " ", "Kijk naar de som hiernaast..."}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"De uitkomst vind je door 7 x 7 te doen.", "Dus: 7 x 7 = 49."}));
    QCOMPARE(regels(o.uitlegscript), QStringList{"PRINT_2550_300_15_20_49"});
    QCOMPARE(regels(o.hulptekst1), QStringList{});
    QCOMPARE(regels(o.fouttekst2), QStringList{});

    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].text, QString(" 7"));
    QCOMPARE(items[0].fontSize, 20.0);
    QCOMPARE(items[1].text, QString("2"));
    QCOMPARE(items[1].fontSize, 12.0);
    QCOMPARE(items[1].p1.y(), 200.0);
    QCOMPARE(items[1].p1.x(), 1500 + run.plaatje.textWidth(" 7"));
    QCOMPARE(items[2].text, QString("  = "));
    QCOMPARE(items[2].p1.y(), 300.0);
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(0));
}

GENERATOR_TEST(TestSnel)
} // namespace snel_test

#include "snel.moc"
