/*
 * Checks the quick-squares exercise B_snel_00_11_click. It shows a base n with a raised 2 and "  =
 * ", offers four squares to choose from, and sets a time limit of 5, 7 or 9 seconds for variants 1
 * to 3. Each run takes four draws: the base, then one float for each wrong answer. The last test
 * checks where the answer from uitlegscript is printed relative to the "=" in the picture.
 */
#include "exercises/tasks/macht.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "inkt.h"
#include "platform/palette.h"

namespace snel_test {

class TestSnel : public QObject {
    Q_OBJECT
  private slots:
    void squares_data();
    void squares();
    void explanationAndPicture();
    void answerBehindEquals_data();
    void answerBehindEquals();
};

// The right square comes first. The k-th wrong answer is (n - k) x (n - k) or (n + k) x (n + k),
// and the k-th float chooses which. In these rows floats up to 0.5 go down and floats from 0.51 go
// up. For n 10 with 0.5, 0.7 and 0.5 this gives 81, 144 and 49.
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

// Base 7 at level 1, so the answer is 49. The picture holds three texts. " 7" is at size 20. The
// exponent "2" is at size 12, raised to y 200 and moved right by the width of " 7" plus
// macht::vrij. "  = " sits back on y 300.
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
    QCOMPARE(items[1].p1.x(), 1500 + run.plaatje.textWidth(" 7") + macht::vrij);
    QCOMPARE(items[2].text, QString("  = "));
    QCOMPARE(items[2].p1.y(), 300.0);
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(0));
}

void TestSnel::answerBehindEquals_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("x"); // where the answer is printed
    QTest::newRow("n 7: at the place given") << 1 << 7 << 2550;
    QTest::newRow("n 10: behind the wider sum") << 2 << 10 << -1;
    QTest::newRow("n 15") << 3 << 15 << -1;
}

void TestSnel::answerBehindEquals() {
    // From n = 10 on the sum printed in Liberation Sans reaches past 2550, where the answer used to be
    // printed on the "=".
    QFETCH(int, niveau);
    QFETCH(int, n);
    // The lowest base of each variant, indexed by niveau; index 0 is not used by these rows.
    static constexpr int begin[] = {0, 4, 8, 12};
    ScriptedRun run({trekVoor(4, begin[niveau], n), 0.1f, 0.1f, 0.1f}, niveau);
    run.run(&B_snel_00_11_click);
    QCOMPARE(run.random.remaining(), 0);
    // The answer line is split on '_': field 1 is its x, and everything from field 5 on is the
    // printed answer, which must equal antwoord1. Only n 7 pins x to 2550. For wider sums,
    // controleerAchter compares the line against the last item, the "  = ".
    const platform::PictureItem& is = run.plaatje.items().back();
    QCOMPARE(is.text, QString("  = "));
    const QString regel = run.o.uitlegscript[1];
    QCOMPARE(regel.section('_', 5), run.o.antwoord1);
    QFETCH(int, x);
    if (x >= 0) QCOMPARE(regel.section('_', 1, 1).toInt(), x);
    controleerAchter(run.plaatje, is, regel);
}

GENERATOR_TEST(TestSnel)
} // namespace snel_test

#include "snel.moc"
