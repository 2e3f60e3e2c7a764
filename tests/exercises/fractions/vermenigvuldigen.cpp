/*
 * Tests the exercise generator Z_vermenigvuldigen_03_14_click, which multiplies two mixed numbers.
 * Each test scripts the random draws with pass and voorbeeld and runs the generator through
 * ScriptedRun at a chosen niveau. It then checks that every scripted draw was used, and compares
 * the answers, the explanation script, the texts and the picture's texts. Refused exercises are
 * tested by putting a pass that breaks one rule in front of the worked example's draws.
 * sweepAllVariants runs the generator over its variants and checks the arithmetic rules of every
 * exercise it keeps.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"
#include "inkt.h"
#include "leesbaarheid.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

namespace vermenigvuldigen_test {

// One pass: w1, a1, k1, w2, a2, k2 for the fractions a1/b1 and a2/b2 as drawn.
QList<float> pass(int w1, int a1, int b1, int w2, int a2, int b2) {
    // The third draw of each fraction is its denominator's distance above the numerator, less one,
    // so 5/6 gives 0 and 2/9 gives 6.
    return {trekVoor(9, 1, w1), trekVoor(9, 1, a1), trekVoor(8, 0, b1 - a1 - 1),
            trekVoor(9, 1, w2), trekVoor(9, 1, a2), trekVoor(8, 0, b2 - a2 - 1)};
}

const float plus = 0.25f, min = 0.75f; // the whole part of a wrong result one up or one down

// 1 1/2 x 2 5/6 = 3/2 x 17/6 = 1/2 x 17/2 = 17/4 = 4 1/4.
QList<float> voorbeeld(float s, float s2, int goedepositie) {
    // The last draw picks the place of the right result, which the tests check as goedepositie. s
    // sets the whole part of the second candidate and s2 that of the fourth, as candidates_data
    // shows.
    return pass(1, 1, 2, 2, 5, 6) + QList<float>{s, s2, trekVoor(4, 1, goedepositie)};
}

// From text 8 on, every three texts are a whole part, a numerator and a denominator, so "4", "1",
// "5" become "4 1/5". A last group of fewer than three texts is dropped.
QStringList uitkomsten(const platform::Picture& pic) {
    const QStringList t = pic.texts().mid(8);
    QStringList k;
    for (int i = 0; i + 2 < t.size(); i += 3)
        k << t[i] + " " + t[i + 1] + "/" + t[i + 2];
    return k;
}

// Each _data slot feeds its rows to the slot of the same name.
class TestVermenigvuldigen : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void candidates_data();
    void candidates();
    void otherPairCancels();
    void barsStandOverTheirNumbers_data();
    void barsStandOverTheirNumbers();
    void redraws_data();
    void redraws();
    void hints_data();
    void hints();
    void niveauWraps();
    void linesKeepClearOfTexts_data();
    void linesKeepClearOfTexts();
    void sweepAllVariants();
};

void TestVermenigvuldigen::workedExample() {
    // Niveau 1, with the right result drawn into place 3.
    ScriptedRun run(voorbeeld(min, plus, 3), 1);
    run.run(&Z_vermenigvuldigen_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3); // the exercise, the signs, the place
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(3));
    QCOMPARE(antwoorden(o), (QStringList{"geel", "blauw", "rood", "groen"}));
    QCOMPARE(o.vraagtekst[2], QString("Twee breuken worden vermenigvuldigd."));
    QCOMPARE(o.vraagtekst[3], "Slechts " + tekst::een() + " van de");
    QCOMPARE(o.vraagtekst[6], QString("Kies de juiste kleur."));
    // The numerator row reads 3, 17, 1, 17, 17 and the denominator row reads 2, 6, 2, 2, 4: the
    // steps of 3/2 x 17/6 = 1/2 x 17/2 = 17/4. The two-digit 17 in the second column stands at
    // 1361, 60 left of the one-digit 6 at 1421. The two strokes end on the 3 and the 6 that
    // cancel.
    QCOMPARE(regels(o.uitlegscript),
             (QStringList{"LINE_3000_0_2380_2130_1_BF_1", "BREUK1_4515_1400_4_1_4",
                          "TELLERSNOEMERS_638_1250_3_1361_1250_17_2229_1250_1_3036_1250_17_3844_1250_17",
                          "TELLERSNOEMERS_638_1650_2_1421_1650_6_2229_1650_2_3096_1650_2_3904_1650_4",
                          "PRINT_520_1350_15_15_---  x  ---  =  ---  x   ---  =  ---   =",
                          "DOORSTREPEN_578_1350_638_1050_1", "DOORSTREPEN_1361_1750_1421_1850_2"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Kijk hierboven...", "Maak er eerst twee echte streepbreuken van en kijk dan",
                          "of je al kunt vereenvoudigen (rode streepjes).",
                          "Vermenigvuldig de tellers met elkaar, evenals de noemers.",
                          "Ten slotte moet je er nog de helen uithalen."}));
    // Place 3 (light red) holds the right result; place 1 the third candidate.
    QCOMPARE(uitkomsten(run.plaatje), (QStringList{"4 1/5", "5 2/5", "4 1/4", "3 1/4"}));
    QCOMPARE(run.plaatje.texts()[3], QString("x"));
}

void TestVermenigvuldigen::candidates_data() {
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("s2");
    QTest::addColumn<QStringList>("verwacht");
    // The right result 4 1/4 is in place 1 here. s moves the second candidate's whole part (plus
    // gives 5, min gives 3) and s2 moves the fourth's, while the third candidate 4 1/5 depends on
    // neither.
    QTest::newRow("up, down") << plus << min << QStringList{"4 1/4", "5 1/4", "4 1/5", "3 2/5"};
    QTest::newRow("down, up") << min << plus << QStringList{"4 1/4", "3 1/4", "4 1/5", "5 2/5"};
}

void TestVermenigvuldigen::candidates() {
    QFETCH(float, s);
    QFETCH(float, s2);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(voorbeeld(s, s2, 1), 2);
    run.run(&Z_vermenigvuldigen_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(uitkomsten(run.plaatje), verwacht);
}

void TestVermenigvuldigen::otherPairCancels() {
    // 2 5/6 x 1 1/2 = 17/6 x 3/2 = 17/2 x 1/2 = 17/4: the second numerator with the first
    // denominator.
    ScriptedRun run(pass(2, 5, 6, 1, 1, 2) + QList<float>{plus, plus, trekVoor(4, 1, 1)}, 1);
    run.run(&Z_vermenigvuldigen_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE(o.uitlegscript[2], QString("BREUK1_4515_1400_4_1_4"));
    QCOMPARE(o.uitlegscript[3],
             QString("TELLERSNOEMERS_578_1250_17_1421_1250_3_2169_1250_17_3096_1250_1_3844_1250_17"));
    QCOMPARE(o.uitlegscript[4],
             QString("TELLERSNOEMERS_638_1650_6_1421_1650_2_2229_1650_2_3096_1650_2_3904_1650_4"));
    QCOMPARE(o.uitlegscript[6], QString("DOORSTREPEN_578_1750_638_1850_2"));
    QCOMPARE(o.uitlegscript[7], QString("DOORSTREPEN_1361_1350_1421_1050_1"));
}

void TestVermenigvuldigen::barsStandOverTheirNumbers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::newRow("worked example") << voorbeeld(min, plus, 3);
    QTest::newRow("the other pair cancels")
        << pass(2, 5, 6, 1, 1, 2) + QList<float>{plus, plus, trekVoor(4, 1, 1)};
}

void TestVermenigvuldigen::barsStandOverTheirNumbers() {
    // The row of bars printed in Liberation Sans is wider than the columns' places allowed: the columns
    // follow the bars, and the product follows the last "=".
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, 1);
    run.run(&Z_vermenigvuldigen_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    controleerStreepjes(regels(run.o.uitlegscript), run.plaatje.width());
}

void TestVermenigvuldigen::redraws_data() {
    QTest::addColumn<QList<float>>("eerste");
    // Each first pass breaks a rule that sweepAllVariants checks: exactly one cross pair cancels,
    // the denominator is at most 50, and the whole part lies from 2 to 8. For example, 1 2/9 x 3
    // 9/17 = 11/9 x 60/17 gives 220/51.
    QTest::newRow("both pairs cancel: 4/3 x 3/2") << pass(1, 1, 3, 1, 1, 2);
    QTest::newRow("neither cancels: 3/2 x 3/2") << pass(1, 1, 2, 1, 1, 2);
    QTest::newRow("denominator 51") << pass(1, 2, 9, 3, 9, 17);
    QTest::newRow("whole part 1: 3/2 x 6/5") << pass(1, 1, 2, 1, 1, 5);
    QTest::newRow("whole part 9: 3/2 x 19/3") << pass(1, 1, 2, 6, 1, 3);
}

void TestVermenigvuldigen::redraws() {
    QFETCH(QList<float>, eerste);
    ScriptedRun run(eerste + voorbeeld(plus, plus, 2), 2);
    run.run(&Z_vermenigvuldigen_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One reseed more than the worked example's three, for the refused first exercise.
    QCOMPARE(run.random.reseeds(), 4);
    // The result 4 1/4 shows that the worked example, the second pass, is the exercise that was
    // kept.
    QCOMPARE(run.o.uitlegscript[2], QString("BREUK1_4515_1400_4_1_4"));
}

void TestVermenigvuldigen::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1 << QStringList{"Eerste stap: maak echte streepbreuken."}
                       << QStringList{"Eerste stap: maak er echte streepbreuken van.",
                                      "Tweede stap: kijk of je kunt wegstrepen...",
                                      "Derde stap: vermenigvuldig de tellers met elkaar, evenals",
                                      "de noemers. Haal er de helen uit..."};
    QTest::newRow("2") << 2 << QStringList{"Eerste stap: maak er echte streepbreuken van..."}
                       << QStringList{"Eerste stap: maak echte streepbreuken.",
                                      "Tweede stap: kun je misschien wegstrepen?",
                                      "Derde stap: vermenigvuldig de tellers met elkaar.",
                                      "Doe dat ook met de noemers en haal er de helen uit."};
}

void TestVermenigvuldigen::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(voorbeeld(plus, plus, 1), niveau);
    run.run(&Z_vermenigvuldigen_03_14_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestVermenigvuldigen::niveauWraps() {
    // Niveau 3 wraps to 1, as the level-1 hint shows.
    ScriptedRun run(voorbeeld(plus, plus, 1), 3);
    run.run(&Z_vermenigvuldigen_03_14_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.hulptekst1[1], QString("Eerste stap: maak echte streepbreuken."));
}

void TestVermenigvuldigen::linesKeepClearOfTexts_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("niveau");
    QTest::newRow("worked example") << voorbeeld(min, plus, 3) << 1;
    QTest::newRow("struck three-digit numerator: 105/16")
        << pass(6, 9, 16, 1, 1, 6) + QList<float>{plus, plus, trekVoor(4, 1, 2)} << 1;
    QTest::newRow("struck three-digit second numerator: 111/17")
        << pass(1, 1, 3, 6, 9, 17) + QList<float>{min, min, trekVoor(4, 1, 3)} << 2;
}

void TestVermenigvuldigen::linesKeepClearOfTexts() {
    // A struck number of three digits stands 60 twips further left for its third digit: its
    // stroke starts there too and crosses every digit.
    QFETCH(QList<float>, draws);
    QFETCH(int, niveau);
    const QString fout = onleesbaarMetTrekkingen(&Z_vermenigvuldigen_03_14_click, draws, niveau);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
}

void TestVermenigvuldigen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Fields 3, 6, 9, 12 and 15 of the numerator and denominator rows hold the numbers of the
        // five columns. In the worked example they are 3, 17, 1, 17, 17 over 2, 6, 2, 2, 4.
        const QStringList t = o.uitlegscript[3].split('_'), n = o.uitlegscript[4].split('_');
        const int P1 = t[3].toInt(), P2 = t[6].toInt(), p1 = t[9].toInt(), p2 = t[12].toInt(),
                  N = t[15].toInt();
        const int b1 = n[3].toInt(), b2 = n[6].toInt(), q1 = n[9].toInt(), q2 = n[12].toInt(),
                  M = n[15].toInt();
        // Each fraction as written is in lowest terms, and exactly one cross pair cancels: gcd(3,
        // 6) = 3 while gcd(17, 2) = 1.
        QVERIFY(std::gcd(P1, b1) == 1 && std::gcd(P2, b2) == 1);
        QVERIFY((std::gcd(P1, b2) > 1) != (std::gcd(P2, b1) > 1));
        QVERIFY(N == p1 * p2 && M == q1 * q2 && std::gcd(N, M) == 1);
        // The cancelled product equals the original one: 17 x 2 x 6 = 204 = 4 x 3 x 17.
        QCOMPARE(qint64(N) * b1 * b2, qint64(M) * P1 * P2);
        const QStringList u = o.uitlegscript[2].split('_');
        const int W = u[3].toInt(), R = u[4].toInt();
        // The result fields hold the whole part and the remainder, for example 4 and 1, with 4 x 4
        // + 1 = 17.
        QVERIFY(W >= 2 && W <= 8 && M >= 2 && M <= 50 && R >= 1 && W * M + R == N);
        const QStringList teksten = o.plaatje.texts();
        const int k = o.goedepositie;
        // Place k's candidate is the k-th group of three texts from text 8, the same grouping
        // uitkomsten uses.
        QCOMPARE(teksten[8 + 3 * (k - 1)] + " " + teksten[9 + 3 * (k - 1)] + "/" + teksten[10 + 3 * (k - 1)],
                 QString("%1 %2/%3").arg(W).arg(R).arg(M));
        controleerStreepjes(regels(o.uitlegscript), o.plaatje.width());
        const QString fout = leesbaarheid::onleesbaarVraagOfUitleg(o);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    };
    sweep(&Z_vermenigvuldigen_03_14_click, 2, opties);
}

GENERATOR_TEST(TestVermenigvuldigen)
} // namespace vermenigvuldigen_test

#include "vermenigvuldigen.moc"
