/*
 * Drives the pizza exercise generator M_pizza_00_13_click through ScriptedRun with a fixed list of
 * random draws, then checks the answers, texts and picture it leaves in run.o and run.plaatje.
 * pass() and plaats() build those lists: one pass for each attempt at slice count and radius, then
 * the position of the right answer. Each row lists exactly the draws the generator takes, so
 * remaining() of 0 and the reseeds count show how many attempts it made. In these rows one attempt
 * gives 2 reseeds, and each attempt drawn again adds one.
 */
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace pizza_test {

// Draws for one attempt: the slice count n, from a range of three that starts at 5, 8 or 11 for
// variants 1, 2 and 3, then the radius r, from eleven values starting at 10. For example, pass(3,
// 11, 16) asks for 11 slices on a pizza of radius 16.
QList<float> pass(int variant, int n, int r) {
    const int a = variant == 1 ? 5 : variant == 2 ? 8 : 11;
    return {trekVoor(3, a, n), trekVoor(11, 10, r)};
}

// The draw that puts the right answer at position g, counted from 1; in every row the goed column
// equals the g given here.
QList<float> plaats(int g) {
    return {trekVoor(4, 1, g)};
}

class TestPizza : public QObject {
    Q_OBJECT
  private slots:
    void worked_data();
    void worked();
    void texts();
    void picture_data();
    void picture();
};

void TestPizza::worked_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<int>("goed");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("line3");
    QTest::addColumn<QString>("line4");
    // 63 / 9 is exactly 7: no "ongeveer", so only blanks stand before the 7.
    QTest::newRow("n 7, r 10, whole")
        << 1 << pass(1, 7, 10) + plaats(1) << 2 << 1 << QStringList{" 7", " 8", " 9", " 10"}
        << " het 1/7 deel van de omtrek,"
        << "want 63/9 =   7.";
    // Circumference 2 x 3,14 x 16 = 100,48 gives 100, and the arc 100 / 11 = 9,09 is printed as 9.
    // Then 100 / 9 = 11,1 rounds back to 11 but is not whole, so both lines carry "ongeveer".
    QTest::newRow("n 11, r 16, about")
        << 3 << pass(3, 11, 16) + plaats(2) << 2 << 2 << QStringList{" 10", " 11", " 12", " 13"}
        << "ongeveer het 1/11 deel van de omtrek,"
        << "want 100/9 = ongeveer  11.";
    // 63 / 10 = 6.3 lies too far from 6: drawn again.
    QTest::newRow("n 6, r 10 drawn again")
        << 1 << pass(1, 6, 10) + pass(1, 7, 10) + plaats(3) << 3 << 3 << QStringList{" 5", " 6", " 7", " 8"}
        << " het 1/7 deel van de omtrek,"
        << "want 63/9 =   7.";
    // 13 slices never fit well enough: every radius is drawn again.
    QTest::newRow("n 13 drawn again")
        << 3 << pass(3, 13, 10) + pass(3, 13, 20) + pass(3, 12, 17) + plaats(1) << 4 << 1
        << QStringList{" 12", " 13", " 14", " 15"} << "ongeveer het 1/12 deel van de omtrek,"
        << "want 107/9 = ongeveer  12.";
    // Niveau 4 takes variant-1 draws, and worked() expects the generator to store niveau 1.
    QTest::newRow("niveau 4 wraps") << 4 << pass(1, 7, 10) + plaats(1) << 2 << 1
                                    << QStringList{" 7", " 8", " 9", " 10"} << " het 1/7 deel van de omtrek,"
                                    << "want 63/9 =   7.";
    // Radius 10 gives circumference 63 and arc 63 / 5 = 12,6, printed as 13; 63 / 13 = 4,85 rounds
    // to 5. With plaats(4) the right count is last, so the choices run down to 2.
    QTest::newRow("fewest slices last")
        << 1 << pass(1, 5, 10) + plaats(4) << 2 << 4 << QStringList{" 2", " 3", " 4", " 5"}
        << "ongeveer het 1/5 deel van de omtrek,"
        << "want 63/13 = ongeveer  5.";
}

// Runs the generator once on the row's draws. ranOut() false and remaining() 0 together show that
// it used the draws up exactly, taking no more and no fewer.
void TestPizza::worked() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&M_pizza_00_13_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(run.random.reseeds(), "reseeds");
    QTEST(int(run.o.goedepositie), "goed");
    QTEST(antwoorden(run.o), "answers");
    QTEST(run.o.uitlegtekst[3], "line3");
    QTEST(run.o.uitlegtekst[4], "line4");
    // Levels above 3 wrap round to 1; levels 1 to 3 are kept as they are.
    QCOMPARE(run.o.niveau, niveau > 3 ? 1 : niveau);
}

void TestPizza::texts() {
    // Variant 2 with 9 slices and radius 13, and the right answer at position 2.
    ScriptedRun run(pass(2, 9, 13) + plaats(2), 2);
    run.run(&M_pizza_00_13_click);
    const Oefening& o = run.o;
    // 81,64 / 9 = 9,07 gives 9; 81,64 gives 82; 82 / 9 = 9,11.
    QCOMPARE(
        regels(o.vraagtekst),
        (QStringList{"Een stukje pizza heeft", "rechte zijden van 13 cm.", "De lengte van de ronde kant",
                     "is 9 cm.", "Hoeveel van deze stukken", "gaan er ongeveer uit zo'n hele", "pizza?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"De omtrek van de pizza is 2 x 3,14 x 13 = (ongeveer) 82 cm.",
                          "De ronde kant van de pizzapunt is 9 lang. Dat is",
                          "ongeveer het 1/9 deel van de omtrek,", "want 82/9 = ongeveer  9."}));
    QCOMPARE(regels(o.hulptekst1), QStringList{"Bereken eerst de omtrek van de pizza..."});
    QCOMPARE(regels(o.hulptekst2),
             (QStringList{"Reken eerst de omtrek van de hele pizza uit",
                          "en kijk dan hoe vaak het ronde stuk in de omtrek", "past..."}));
    QCOMPARE(regels(o.fouttekst2), QStringList{});
    QCOMPARE(regels(o.uitlegscript), QStringList{});
    QCOMPARE(run.plaatje.backgroundBitmap(), QString("pizza.bmp"));
}

void TestPizza::picture_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint1");
    QTest::addColumn<QString>("hint2");
    QTest::newRow("1") << 1 << pass(1, 7, 10) + plaats(1) << "PIZZA KORVANE"
                       << "Bereken eerst de omtrek van de pizza..."
                       << "gaat.";
    QTest::newRow("2") << 2 << pass(2, 9, 13) + plaats(1) << "PIZZA GASPARO"
                       << "Bereken eerst de omtrek van de pizza..."
                       << "past...";
    QTest::newRow("3") << 3 << pass(3, 11, 16) + plaats(1) << "PIZZA ZOZIDEV"
                       << "Reken eerst de omtrek van de pizza uit."
                       << "omtrek past.";
}

void TestPizza::picture() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&M_pizza_00_13_click);
    const QString r = run.o.vraagtekst[2].section(' ', 3, 3);
    const QString s = run.o.vraagtekst[4].section(' ', 1, 1);
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(4));
    // Items 0 to 2 are the arc label and the two side labels, drawn in palette colour 1. Item 3 is
    // the pizza name in colour 12, checked against the row.
    const QStringList texts{s + " cm", r + " cm", r + " cm"};
    const QPointF at[] = {{400, 900}, {3000, 100}, {3000, 1450}, {3500, 1750}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i].p1, at[i]);
        QCOMPARE(items[i].fontSize, 10.0);
        QCOMPARE(items[i].color, platform::paletteColor(i < 3 ? 1 : 12));
        if (i < 3) QCOMPARE(items[i].text, texts[i]);
    }
    QTEST(items[3].text, "name");
    // The red of the name stays for whatever the next exercise prints first.
    QCOMPARE(run.plaatje.foreColor(), platform::paletteColor(12));
    QTEST(run.o.hulptekst1[1], "hint1");
    QTEST(run.o.hulptekst2[3], "hint2");
}

GENERATOR_TEST(TestPizza)
} // namespace pizza_test

#include "pizza.moc"
