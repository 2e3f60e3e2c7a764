/*
 * Checks the circle exercise generator L_cirkel_2_00_13_click by running it on scripted draws and
 * comparing its four answers, its texts and its picture. At niveau 1 the question gives the
 * circumference and asks for the radius; at niveau 2 it gives the area. The rows show niveau 3
 * giving circumference answers, the same kind as niveau 1. Each ScriptedRun is built from a draw
 * list and a niveau and is run once on the generator. Its random source, Oefening and picture are
 * then inspected.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"

namespace cirkel_2_test {

// Appends " cm" to each number, so the expected answers read like "21,98 cm". An empty list gives
// an empty list.
QStringList cm(const QStringList& getallen) {
    QStringList r;
    for (const QString& g : getallen)
        r << g + " cm";
    return r;
}

const QString kwadraat = tekst::teken(178);

class TestCirkel2 : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void circumferenceTexts();
    void areaTexts();
};

void TestCirkel2::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("answers");
    // For r 7, d is 14 and the circumference shown is 2 x 3,14 x 7 = 43,96. 21,98 is 3,14 x 7, and
    // the second draw of 0.5 makes the fourth answer r halved. With 0.6 instead (the r 15 row) the
    // fourth answer is r times 4.
    QTest::newRow("r 7 halved") << 1 << QList<float>{trekVoor(14, 2, 7), 0.5f} << 1
                                << cm({"7", "14", "21,98", "3,5"});
    QTest::newRow("r 6 halved") << 1 << QList<float>{trekVoor(14, 2, 6), 0.2f} << 1
                                << cm({"6", "12", "18,84", "3"});
    QTest::newRow("r 15 times 4") << 1 << QList<float>{trekVoor(14, 2, 15), 0.6f} << 1
                                  << cm({"15", "30", "47,1", "60"});
    // At niveau 2 these rows report as many reseeds as draws (6 and 4), while the niveau 1 rows
    // use two draws on one reseed.
    const float r2 = trekVoor(7, 0, 0), r4 = trekVoor(7, 0, 1);
    // Three passes on the same radius: the first two choices for the fourth answer are dropped, so
    // six draws are used, and the third pass keeps 1.
    QTest::newRow("area, r 2 keeps only a quarter")
        << 2 << QList<float>{r2, 0.3f, r2, 0.6f, r2, 0.505f} << 6 << cm({"2", "4", "12,56", "1"});
    QTest::newRow("area, r 4 keeps only the square")
        << 2 << QList<float>{r4, 0.6f, r4, 0.9f, r4, 0.1f} << 6 << cm({"4", "8", "25,12", "16"});
    QTest::newRow("area, r 8 with a quarter equal to d")
        << 2 << QList<float>{trekVoor(7, 0, 3), 0.8f, trekVoor(7, 0, 3), 0.75f} << 4
        << cm({"8", "16", "50,24", "32"});
    // Niveau 3 gives circumference answers, with 40 = 4 x 10 as the fourth.
    QTest::newRow("niveau 3 wraps") << 3 << QList<float>{trekVoor(14, 2, 10), 0.9f} << 1
                                    << cm({"10", "20", "31,4", "40"});
}

void TestCirkel2::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&L_cirkel_2_00_13_click);
    // Every scripted draw must be used exactly once: no draw is asked for past the end and none is
    // left over.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(run.random.reseeds(), "reseeds");
    QTEST(antwoorden(run.o), "answers");
}

void TestCirkel2::circumferenceTexts() {
    ScriptedRun run({trekVoor(14, 2, 7), 0.5f}, 1);
    run.run(&L_cirkel_2_00_13_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Een cirkel heeft een omtrek", "van 43,96 cm.", " ",
                                                "Hoe groot is de straal?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Voor de omtrek van een cirkel gebruik je de formule:",
                                                 "omtrek = 2 x 3,14 x r. De uitkomst hiervan is 43,96.",
                                                 "Om de straal r te vinden moet je de omtrek dus door 2 en",
                                                 "door 3,14 delen. Dan vind je: r = 7."}));
    QCOMPARE(regels(o.fouttekst4), QStringList{"Zoek de formule voor de omtrek op..."});
    // The picture holds four items; item 1 is the question mark in the larger font.
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(4));
    QCOMPARE(items[1].text, QString("?"));
    QCOMPARE(items[1].p1, QPointF(2750, 650));
    QCOMPARE(items[1].fontSize, 15.0);
    QCOMPARE(items[3].fontSize, 10.0);
}

void TestCirkel2::areaTexts() {
    // r 10 at niveau 2 gives the area 3,14 x 100 = 314. The explanation divides that back to 100
    // and takes 10 as its square root.
    ScriptedRun run({trekVoor(7, 0, 4), 0.1f}, 2);
    run.run(&L_cirkel_2_00_13_click);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[3], "van 314 cm" + kwadraat + ".");
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Voor de oppervlakte van een cirkel gebruik je de formule:",
                          "oppervlakte = 3,14 x r" + kwadraat + ". De uitkomst hiervan is 314.",
                          "Deel dit getal eerst door 3,14, dan heb je r" + kwadraat + ". De uitkomst ",
                          "hiervan is: 100. Dit getal is het kwadraat van 10.", "De straal is dus 10 cm."}));
    // Mistake text 3 says the circumference was calculated instead of the radius.
    QCOMPARE(regels(o.fouttekst3),
             (QStringList{"Je hebt de omtrek berekend...", "Kies een ander antwoord."}));
}

GENERATOR_TEST(TestCirkel2)
} // namespace cirkel_2_test

#include "cirkel_2.moc"
