/*
 * Tests the exercise L_korter_00_11_click, which shows two repeated products such as 3x3x3x3 +
 * 5x5x5 and asks which coloured row writes them as powers. trekking scripts one attempt, and rijen
 * reads the drawn rows back as five-character strings. The tests compare the order and content of
 * these rows, the question and explanation texts, and the redraw count at levels 1 and 2.
 */
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace korter_test {

// The draws come in the order exponent a, exponent b, base g1, base g2, then position p; 4, 3, 3,
// 5 give 3 four times and 5 three times.
QList<float> trekking(int a, int b, int g1, int g2, int p) {
    return {trekVoor(5, 2, a), trekVoor(5, 2, b), trekVoor(8, 2, g1), trekVoor(8, 2, g2), trekVoor(4, 1, p)};
}

// The rows as drawn: the five characters of each and its colour.
QStringList rijen(const platform::Picture& pic) {
    // Glues item texts together without blanks and closes a row whenever five characters have
    // collected. Base, exponent, " +  5" and exponent thus give "34+53".
    QStringList r;
    QString rij;
    for (const auto& item : pic.items()) {
        rij += QString(item.text).remove(QLatin1Char(' '));
        if (rij.size() == 5) {
            r << rij;
            rij.clear();
        }
    }
    return r;
}

class TestKorter : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void rowsFollowPlacement_data();
    void rowsFollowPlacement();
    void redraws();
};

// The right row, "34+53", sits first with p 1, so the right answer is rood; the other rows swap
// exponents and bases or change the operator.
void TestKorter::workedExample() {
    ScriptedRun run(trekking(4, 3, 3, 5, 1), 1);
    run.run(&L_korter_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[5], QString("       3x3x3x3 + 5x5x5"));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hieronder staat een som.", "Hoe kun je deze som", "korter opschrijven?", " ",
                          "       3x3x3x3 + 5x5x5", " ", "Kies de goede kleur."}));
    QCOMPARE(antwoorden(o), (QStringList{"rood", "wit", "blauw", "geel"}));
    QCOMPARE(o.goedepositie, qint16(1));
    QCOMPARE(rijen(run.plaatje), (QStringList{"34+53", "43+35", "34x53", "43x35"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Het getal 3 zie je 4 keer staan, dus dat",
                                                 "is 3 tot de vierde macht. Het getal 5 zie je 3 keer",
                                                 "staan, dus dat is 5 tot de derde macht.",
                                                 "Tussen de twee machten staat nog een + teken."}));

    // There are four items per row. Bases and operators sit on y 300 in size 12, and exponents are
    // raised to y 200 in size 8.25. The fourth row starts at (2000, 1500) in colour 14.
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), 16);
    QCOMPARE(items[0].p1, QPointF(2000, 300));
    QCOMPARE(items[1].p1.y(), 200.0);
    QCOMPARE(items[1].fontSize, 8.25);
    QCOMPARE(items[2].text, QString(" +  5"));
    QCOMPARE(items[2].p1.y(), 300.0);
    QCOMPARE(items[2].fontSize, 12.0);
    QCOMPARE(items[3].p1.y(), 200.0);
    QCOMPARE(items[12].p1, QPointF(2000, 1500));
    QCOMPARE(items[12].color, platform::paletteColor(14));
}

// Each row checks that the right row lands at position p. Level 2 joins the groups with x instead
// of +, so its right row is "34x53".
void TestKorter::rowsFollowPlacement_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("line5");
    QTest::newRow("p 2") << 1 << 2 << QStringList{"43+35", "34+53", "43x35", "34x53"}
                         << "       3x3x3x3 + 5x5x5";
    QTest::newRow("p 3, variant 2") << 2 << 3 << QStringList{"34+53", "43+35", "34x53", "43x35"}
                                    << "       3x3x3x3 x 5x5x5";
    QTest::newRow("p 4") << 1 << 4 << QStringList{"43x35", "34x53", "43+35", "34+53"}
                         << "       3x3x3x3 + 5x5x5";
}

void TestKorter::rowsFollowPlacement() {
    QFETCH(int, niveau);
    QFETCH(int, p);
    ScriptedRun run(trekking(4, 3, 3, 5, p), niveau);
    run.run(&L_korter_00_11_click);
    QCOMPARE(int(run.o.goedepositie), p);
    QTEST(rijen(run.plaatje), "rows");
    QTEST(run.o.vraagtekst[5], "line5");
}

void TestKorter::redraws() {
    // A first base equal to its exponent, then a second base equal to the first.
    QList<float> d{trekVoor(5, 2, 3), trekVoor(5, 2, 2), trekVoor(8, 2, 3)};
    d << trekVoor(5, 2, 2) << trekVoor(5, 2, 6) << trekVoor(8, 2, 9) << trekVoor(8, 2, 9);
    d << trekking(2, 3, 4, 7, 1);
    // Per the remaining-zero check, the first attempt stops after three draws because base 3
    // equals exponent 3, and the second after four because both bases are 9. The third attempt
    // gives 4 squared x 7 cubed, "42x73".
    ScriptedRun run(d, 2);
    run.run(&L_korter_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(rijen(run.plaatje).first(), QString("42x73"));
    QCOMPARE(regels(run.o.fouttekst3), QStringList{"Er staat een x teken, geen + teken!"});
}

GENERATOR_TEST(TestKorter)
} // namespace korter_test

#include "korter.moc"
