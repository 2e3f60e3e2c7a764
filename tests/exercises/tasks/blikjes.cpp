/*
 * Tests the cans-in-a-crate generator. pass scripts the can's radius and height, how many cans fit
 * upright, the length and breadth counts, and three signs for the wrong answers. The right count
 * is length x breadth x height. The three other options add or subtract 10, 20 and 30 as the signs
 * choose. labels checks how the level sets the can label, its colour and whether the question
 * gives the radius or the diameter.
 */
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace blikjes_test {

// ef may hold several length and breadth pairs, so a row can script rejected pairs before the
// accepted one. k holds one draw per wrong answer.
QList<float> pass(int a, int h, int c, QList<int> ef, QList<int> k) {
    QList<float> d{trekVoor(4, 3, a), trekVoor(15, a, h), trekVoor(3, 3, c)};
    for (int v : ef)
        d << trekVoor(5, 3, v);
    for (int v : k)
        d << trekVoor(2, 0, v);
    return d;
}

class TestBlikjes : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void texts();
    void labels_data();
    void labels();
};

void TestBlikjes::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("answers");
    // Radius 3, four cans long, three broad and three high gives 4 x 3 x 3 = 36. The other options
    // are then 36 plus or minus 10, 20 and 30.
    QTest::newRow("smallest, all up")
        << pass(3, 5, 3, {4, 3}, {0, 0, 0}) << QStringList{"36", "46", "56", "66"};
    QTest::newRow("smallest, all down")
        << pass(3, 5, 3, {4, 3}, {1, 1, 1}) << QStringList{"36", "26", "16", "6"};
    // 7 x 6 x 5 = 210. Signs 1, 0, 1 give 210 - 10, 210 + 20 and 210 - 30.
    QTest::newRow("largest") << pass(6, 20, 5, {7, 6}, {1, 0, 1}) << QStringList{"210", "200", "230", "180"};
    // Equal, then broader than long: only e and f are drawn again.
    QTest::newRow("crate longer than broad")
        << pass(4, 10, 4, {5, 5, 4, 6, 6, 3}, {0, 1, 0}) << QStringList{"72", "82", "52", "102"};
}

void TestBlikjes::answers() {
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, 1);
    run.run(&M_blikjes_00_13_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QTEST(antwoorden(run.o), "answers");
}

void TestBlikjes::texts() {
    // A can of radius 5 and height 12, with 6 cans long, 4 broad and 4 high, makes the crate 60,
    // 40 and 48 cm.
    ScriptedRun run(pass(5, 12, 4, {6, 4}, {0, 0, 0}), 1);
    run.run(&M_blikjes_00_13_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Een aantal conservenblikjes wordt in een",
                                                "krat geplaatst. Elk blikje heeft een hoogte",
                                                "van 12 cm. De ronde bodem heeft een", "straal van 5 cm. ",
                                                "Het krat is 48 cm hoog, 40 cm breed", "en 60 cm lang.",
                                                "Hoeveel blikjes passen er in het krat?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"De lengte van het krat is 60 cm. De diameter van elk blik",
                          "is 10 cm. In de lengte van het krat passen er dus 60 / 10 = 6",
                          "naast elkaar. In de breedte passen er 40 / 10 = 4 en in de",
                          "hoogte passen er 48 / 12 = 4 naast elkaar.", "In totaal dus 6 x 4 x 4 = 96."}));
    QCOMPARE(o.hulptekst2[4], QString("aantallen met elkaar vermenigvuldigen."));
    QCOMPARE(regels(o.fouttekst2), QStringList{});
    QCOMPARE(run.plaatje.backgroundBitmap(), QString("blikjes.bmp"));
}

void TestBlikjes::labels_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("line4");
    QTest::newRow("1") << 1 << "SOEP" << 12 << "straal van 5 cm. ";
    QTest::newRow("2") << 2 << "NASI" << 1 << "diameter van 10 cm.";
    QTest::newRow("3") << 3 << "tonijn" << 0 << "straal van 5 cm. ";
    QTest::newRow("4") << 4 << "ravioli" << 9 << "diameter van 10 cm.";
    // Level 5 gives the same label, colour and radius wording as level 1.
    QTest::newRow("5 wraps") << 5 << "SOEP" << 12 << "straal van 5 cm. ";
}

void TestBlikjes::labels() {
    QFETCH(int, niveau);
    QFETCH(QString, label);
    QFETCH(int, colour);
    ScriptedRun run(pass(5, 12, 4, {6, 4}, {0, 0, 0}), niveau);
    run.run(&M_blikjes_00_13_click);
    QTEST(run.o.vraagtekst[4], "line4");
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(4));
    // The four labels are 1080 apart at the same height.
    const double xs[] = {800, 1880, 2960, 4040};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i].text, label);
        QCOMPARE(items[i].p1, QPointF(xs[i], 950));
        QCOMPARE(items[i].fontSize, 8.25);
        QCOMPARE(items[i].color, platform::paletteColor(colour));
    }
    // The second hint line must hold text, not a single space.
    QCOMPARE(run.o.hulptekst1[1] != " ", true);
}

GENERATOR_TEST(TestBlikjes)
} // namespace blikjes_test

#include "blikjes.moc"
