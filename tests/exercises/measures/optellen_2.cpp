/*
 * Tests optellen_2: the same sum of two lengths, but answered in the larger unit, so the answers
 * are decimals with a comma and a leading space. Each test runs L_optellen_2_07_09_click on
 * scripted draws. It then compares the draws used, the reseed count, the answers, the explanation,
 * the comments and the picture. The sweep checks the format of every answer over all variants: a
 * leading space, a digit before any comma, and no trailing zero after it.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace optellen_2_test {

// The draw order is the same as in optellen_1: first number, second number, unit pair.
QList<float> som(int a, int b, int k) {
    return {trekVoor(98, 2, a), trekVoor(98, 2, b), trekVoor(6, 1, k)};
}

class TestOptellen2 : public QObject {
    Q_OBJECT
  private slots:
    void sums_data();
    void sums();
    void equalAnswersAreDrawnAgain();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

void TestOptellen2::sums_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");

    // Here a run without a redraw reports 2 reseeds. The mistakes for 45 dm + 37 mm are 45 + 3,7
    // (factor 10), then 37 + 0,45 and 37 + 4,5 (the wrong number converted).
    QTest::newRow("dm and mm, larger unit first")
        << 2 << som(37, 45, 1) << 2 << " 45 dm + 37 mm = ... dm"
        << QStringList{" 45,37", " 48,7", " 37,45", " 41,5"}
        << QStringList{"Het tweede getal moet je eerst omrekenen naar dm.",
                       "Dus: 37 mm = 0,37 dm, want 1 mm = 1/100 dm.",
                       "Daarna kun je optellen:", "45 dm + 0,37 dm = 45,37 dm."};
    // 50 cm is 0,50 m, which is printed as 0,5, so the right answer is 3,5. The factor-10 mistake
    // gives 3 + 5 = 8, with no comma at all.
    QTest::newRow("cm and m: half a metre, whole answers")
        << 1 << som(50, 3, 2) << 2 << " 50 cm + 3 m = ... m" << QStringList{" 3,5", " 8", " 50,03", " 50,3"}
        << QStringList{"Het eerste getal moet je eerst omrekenen naar m.",
                       "Dus: 50 cm = 0,5 m, want 1 cm = 1/100 m.",
                       "Daarna kun je optellen:", "0,5 m + 3 m = 3,5 m."};
    // Niveau 3 writes the sum like niveau 1: a first, and that first number is converted.
    QTest::newRow("niveau 3: hm and km, above one")
        << 3 << som(25, 4, 6) << 2 << " 25 hm + 4 km = ... km"
        << QStringList{" 6,5", " 4,25", " 25,4", " 25,04"}
        << QStringList{"Het eerste getal moet je eerst omrekenen naar km.",
                       "Dus: 25 hm = 2,5 km, want 1 hm = 1/10 km.",
                       "Daarna kun je optellen:", "2,5 km + 4 km = 6,5 km."};
}

void TestOptellen2::sums() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QString, regel);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(draws, niveau);
    run.run(&L_optellen_2_07_09_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    QCOMPARE(pic.items().size(), std::size_t(1));
    QCOMPARE(pic.items()[0].text, regel);
    QCOMPARE(pic.items()[0].p1, QPointF(600, 800));
    QCOMPARE(pic.items()[0].color, paletteColor(15));

    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Hiernaast staan twee afstanden die", "je moet optellen. De eenheden zijn",
                          "echter niet gelijk.", " ", "Welk getal moet op de puntjes staan?"}));
}

void TestOptellen2::equalAnswersAreDrawnAgain() {
    // 20 mm + 22 cm: 22 + 0,2 and 20 + 2,2 both read 22,2.
    ScriptedRun run(som(20, 22, 1) + som(21, 22, 1), 1);
    run.run(&L_optellen_2_07_09_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The redraw doubles the count to 4. With 21 mm the answers are 22 + 2,1, 22 + 0,21, 21 + 2,2
    // and 21 + 0,22, and all four differ.
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(antwoorden(run.o), (QStringList{" 24,1", " 22,21", " 23,2", " 21,22"}));
}

void TestOptellen2::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    QTest::newRow("1") << 1 << QStringList{"Je hebt waarschijnlijk het eerste getal niet", "goed omgerekend."}
                       << QStringList{"Heb je soms geprobeerd het tweede getal om", "te rekenen...?"}
                       << QStringList{"Je moet eerst het eerste getal omrekenen..."};
    QTest::newRow("2") << 2
                       << QStringList{"Je hebt waarschijnlijk een foutje gemaakt bij het",
                                      "omrekenen van het tweede getal."}
                       << QStringList{"Heb je soms eerst geprobeerd het eerste getal om", "te rekenen?",
                                      "Begin met het tweede getal..."}
                       << QStringList{"Kijk eerst eens naar het tweede getal. Reken dat",
                                      "om, zodat je gelijke eenheden krijgt."};
}

void TestOptellen2::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    // The draws only feed the texts; niveau decides which number the comments name.
    ScriptedRun run(som(37, 45, 3), niveau);
    run.run(&L_optellen_2_07_09_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
    // Only the first line of hulptekst1 is checked, and it must be a single space.
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
}

void TestOptellen2::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        for (int i = 1; i <= 4; ++i) {
            // " ," would mean the zero before the comma is missing, as in " ,5" instead of " 0,5".
            QVERIFY(o.antwoord(i).startsWith(' ') && !o.antwoord(i).startsWith(" ,"));
            // A trailing 0 is allowed only in a whole number, so " 50" passes but " 3,50" fails.
            QVERIFY(!o.antwoord(i).endsWith('0') || !o.antwoord(i).contains(','));
        }
    };
    sweep(&L_optellen_2_07_09_click, 2, opties);
}

GENERATOR_TEST(TestOptellen2)
} // namespace optellen_2_test

#include "optellen_2.moc"
