/*
 * Checks the generator that subtracts two mixed numbers with unlike denominators: it brings both
 * fractions to their least common denominator, subtracts whole parts and fractions, simplifies the
 * result and asks for that fraction. pass() scripts the six draws of one attempt, and each further
 * float picks a step down or up for a wrong answer. voorbeeld() is a complete worked example,
 * which the redraw tests append after a rejected attempt. The explanation script holds six BREUK1
 * lines followed by one PRINT line of signs, and sweepAllVariants checks this for every variant.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"
#include "inkt.h"
#include "leesbaarheid.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace aftrekken_test {

// One pass: w1, a1, k1, w2, a2, k2 for the fractions a1/b1 and a2/b2 as drawn.
QList<float> pass(int w1, int a1, int b1, int w2, int a2, int b2) {
    // w1 runs from 10 to 17, a1 from 2 to 11 and b1 = a1 + 1 + draw; w2 runs from 1 to 8, a2 from
    // 2 to 9, and b2 is built like b1. Fractions are given as drawn, before simplifying, so 2/4
    // appears as 1/2 in the picture.
    return {trekVoor(8, 10, w1), trekVoor(10, 2, a1), trekVoor(10, 0, b1 - a1 - 1),
            trekVoor(8, 1, w2),  trekVoor(8, 2, a2),  trekVoor(10, 0, b2 - a2 - 1)};
}

const float omlaag = 0.25f, omhoog = 0.75f; // x - 1 and x + 1

// 12 5/6 - 4 2/4 = 8 1/3 with the second answer 2/3 (0/3 drawn again), the third 1/2 and the
// fourth 2/4 (after 0/4 and 2/2).
QList<float> voorbeeld() {
    // The nine floats split 2 + 1 + 6: down then up for the second answer, one denominator step
    // down for the third, and three numerator-and-denominator pairs for the fourth (down-up,
    // up-down, up-up).
    return pass(12, 5, 6, 4, 2, 4) +
           QList<float>{omlaag, omhoog, omlaag, omlaag, omhoog, omhoog, omlaag, omhoog, omhoog};
}

class TestAftrekken : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void wrongAnswers_data();
    void wrongAnswers();
    void redraws_data();
    void redraws();
    void picture();
    void signsStandBetweenNumbers_data();
    void signsStandBetweenNumbers();
    void hints_data();
    void hints();
    void niveauWraps();
    void linesKeepClearOfTexts_data();
    void linesKeepClearOfTexts();
    void sweepAllVariants();
};

void TestAftrekken::workedExample() {
    ScriptedRun run(voorbeeld(), 1);
    run.run(&M_aftrekken_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One attempt here shows one reseed; redraws expects two.
    QCOMPARE(run.random.reseeds(), 1);
    const Oefening& o = run.o;
    QCOMPARE(antwoorden(o), (QStringList{"1/3", "2/3", "1/2", "2/4"}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Kijk hiernaast...", "Twee breuken worden gelijknamig",
                                                "gemaakt, afgetrokken en vereenvoudigd.", " ",
                                                "Welke streepbreuk moet op de", "stippeltjes staan?"}));
    // Script: 12 5/6 and 4 1/2 as drawn, both over 6 (5/6 and 4 3/6), the difference 8 2/6, then 8
    // 1/3 simplified; the last line is the row of signs.
    QCOMPARE(regels(o.uitlegscript),
             (QStringList{"BREUK1_48_1400_12_5_6", "BREUK1_1008_1400_4_1_2", "BREUK1_2024_1400_12_5_6",
                          "BREUK1_2961_1400_4_3_6", "BREUK1_3968_1400_8_2_6", "BREUK1_4812_1400_8_1_3",
                          "PRINT_789_1350_15_12_-             =             -             =             ="}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Kijk hierboven...", "Maak van de noemers eerst 6, zodat je ze",
                          "makkelijk kunt aftrekken. Trek de helen van elkaar af,",
                          "daarna de streepbreuken. Vereenvoudig de breuk", "door 2 te delen."}));
    QCOMPARE(regels(o.fouttekst2), QStringList());
    QCOMPARE(o.tijdslimiet, qint16(0));
}

void TestAftrekken::wrongAnswers_data() {
    QTest::addColumn<QList<float>>("keuzes");
    QTest::addColumn<QStringList>("verwacht");

    // 12 11/15 - 3 1/3 = 9 2/5 (6/15 over 3): every choice stands.
    QTest::newRow("all down") << QList<float>{omlaag, omlaag, omlaag, omlaag}
                              << QStringList{"2/5", "1/5", "2/4", "1/4"};
    // The rows show the pattern: the second answer steps the numerator of 2/5, the third steps the
    // denominator, and the fourth steps both, so the four floats feed 1 + 1 + 2 choices.
    QTest::newRow("all up") << QList<float>{omhoog, omhoog, omhoog, omhoog}
                            << QStringList{"2/5", "3/5", "2/6", "3/6"};
    QTest::newRow("fourth: down then up")
        << QList<float>{omhoog, omlaag, omlaag, omhoog} << QStringList{"2/5", "3/5", "2/4", "1/6"};
    QTest::newRow("fourth: up, down")
        << QList<float>{omlaag, omhoog, omhoog, omlaag} << QStringList{"2/5", "1/5", "2/6", "3/4"};
}

void TestAftrekken::wrongAnswers() {
    QFETCH(QList<float>, keuzes);
    QFETCH(QStringList, verwacht);
    // 3 2/6 simplifies to 3 1/3, which is 5/15 over the common denominator.
    ScriptedRun run(pass(12, 11, 15, 3, 2, 6) + keuzes, 2);
    run.run(&M_aftrekken_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    // The sixth script line holds the simplified answer 9 2/5, whichever wrong answers were
    // chosen.
    QCOMPARE(run.o.uitlegscript[6], QString("BREUK1_4814_1400_9_2_5"));
}

void TestAftrekken::redraws_data() {
    QTest::addColumn<QList<float>>("eerste");

    // 3/4 against 6/8, which simplifies to 3/4, leaves equal denominators.
    QTest::newRow("equal denominators after simplifying") << pass(12, 3, 4, 4, 6, 8);
    // 2/5 is less than 1/2, so the fraction parts cannot be subtracted.
    QTest::newRow("first fraction smaller") << pass(12, 2, 5, 4, 2, 4);
    // 17 - 7 = 10 whole parts, above the allowed 9.
    QTest::newRow("whole difference above 9") << pass(17, 5, 6, 7, 2, 4);
    // 10/12 - 3/12 = 7/12 is already reduced, but the answer must have a smaller denominator than
    // the common one.
    QTest::newRow("7/12 cannot be simplified") << pass(12, 5, 6, 4, 2, 8);
    // 11/12 - 1/4 = 2/3: a second answer of 3/3 is no proper fraction.
    QTest::newRow("second answer reaches q") << pass(12, 11, 12, 4, 2, 8) + QList<float>{omhoog};
}

void TestAftrekken::redraws() {
    QFETCH(QList<float>, eerste);
    // The worked example's draws follow the rejected attempt, so its answers must come out and two
    // reseeds are counted.
    ScriptedRun run(eerste + voorbeeld(), 2);
    run.run(&M_aftrekken_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(antwoorden(run.o), (QStringList{"1/3", "2/3", "1/2", "2/4"}));
}

void TestAftrekken::picture() {
    ScriptedRun run(voorbeeld(), 1);
    run.run(&M_aftrekken_03_14_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    // The second fraction shows as 1 over 2, already simplified from 2/4; the answer stands as
    // whole part 8 and dots.
    QCOMPARE(pic.texts(), (QStringList{" 12", " 5", " 6", "-", " 4", " 1", " 2", "=", " 8", ".."}));
    const QList<QPointF> plaatsen{{137, 300},  {850, 150},  {850, 550},  {1600, 300}, {2102, 300},
                                  {2600, 150}, {2600, 550}, {3400, 300}, {4000, 300}, {4470, 300}};
    QList<QPointF> teksten, streepjes;
    for (const PictureItem& item : pic.items()) {
        QCOMPARE(item.color, paletteColor(14));
        if (item.kind == PictureItem::Kind::Text) {
            teksten << item.p1;
        } else {
            QCOMPARE(item.kind, PictureItem::Kind::Line);
            QCOMPARE(item.drawWidth, 2);
            streepjes << item.p1 << item.p2;
        }
    }
    QCOMPARE(teksten, plaatsen);
    // Two bars at y 530, one under each fraction of the question; the answer has no bar.
    QCOMPARE(streepjes, (QList<QPointF>{{800, 530}, {1200, 530}, {2550, 530}, {2950, 530}}));
}

void TestAftrekken::signsStandBetweenNumbers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::newRow("worked example") << voorbeeld();
    QTest::newRow("two-digit fractions")
        << pass(12, 11, 15, 3, 2, 6) + QList<float>{omlaag, omlaag, omlaag, omlaag};
}

void TestAftrekken::signsStandBetweenNumbers() {
    // The row of signs printed in Liberation Sans is wider than the numbers' places allowed: the numbers
    // follow the signs, and the row moves left so that the last number stays on the picture.
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, 1);
    run.run(&M_aftrekken_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    const QStringList script = regels(run.o.uitlegscript);
    // regels() counts from 0, so mid(0, 6) gives the six BREUK1 lines and [6] gives the PRINT line
    // of signs.
    controleerTekensTussenGetallen(script.mid(0, 6), script[6], run.plaatje.width());
}

void TestAftrekken::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    // Niveau 1 folds the simplifying into the second step; niveau 2 gives it a third step of its
    // own.
    QTest::newRow("1") << 1 << QStringList{"Eerste stap: maak de noemers van de breuken gelijk..."}
                       << QStringList{"Eerste stap: maak de noemers van de breuken gelijk.",
                                      "Tweede stap: trek de helen van elkaar af en trek",
                                      "de streepbreuken van elkaar af. Vergeet niet te", "vereenvoudigen."};
    QTest::newRow("2") << 2 << QStringList{"Eerste stap: maak de noemers van de breuken gelijk."}
                       << QStringList{"Eerste stap: maak de noemers van de breuken gelijk.",
                                      "Tweede stap: trek de helen van elkaar af en doe dat",
                                      "ook met de streepbreuken.", "Derde stap: vereenvoudig..."};
}

void TestAftrekken::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(voorbeeld(), niveau);
    run.run(&M_aftrekken_03_14_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestAftrekken::niveauWraps() {
    // Niveau 3 wraps to 1. This shows in the fourth line of niveau 1's second hint, and hulptekst2
    // counts from 1 here, as uitlegscript does.
    ScriptedRun run(voorbeeld(), 3);
    run.run(&M_aftrekken_03_14_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.hulptekst2[4], QString("vereenvoudigen."));
}

void TestAftrekken::linesKeepClearOfTexts_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("niveau");
    QTest::newRow("worked example") << voorbeeld() << 1;
    // voorbeeld().mid(6) drops the worked example's six pass draws and keeps its nine answer
    // choices; 17 5/6 - 8 1/2 gives 9 1/3.
    QTest::newRow("widest whole parts: 17 - 8") << pass(17, 5, 6, 8, 2, 4) + voorbeeld().mid(6) << 2;
    QTest::newRow("two-digit fractions")
        << pass(12, 11, 15, 3, 2, 6) + QList<float>{omlaag, omlaag, omlaag, omlaag} << 1;
    // 11/18 and 5/14 have 126 as least common denominator: 77/126 - 45/126 = 32/126.
    QTest::newRow("three-digit denominator: 126")
        << pass(17, 11, 18, 8, 5, 14) + QList<float>{omlaag, omlaag, omlaag, omlaag} << 1;
}

void TestAftrekken::linesKeepClearOfTexts() {
    // The whole parts stand a blank clear of their bars in the question, and in the explanation
    // the first sign stands a blank after the first bar, where it read as part of it.
    QFETCH(QList<float>, draws);
    QFETCH(int, niveau);
    const QString fout = onleesbaarMetTrekkingen(&M_aftrekken_03_14_click, draws, niveau);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
}

void TestAftrekken::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        QList<QStringList> f;
        // uitlegscript[1] to [6] are the six BREUK1 lines; their fields 3, 4 and 5 hold whole
        // part, numerator and denominator.
        for (int i = 1; i <= 6; ++i)
            f << o.uitlegscript[i].split('_');
        const int b1 = f[0][5].toInt(), b2 = f[1][5].toInt(), L = f[2][5].toInt();
        // After simplifying, the two denominators must differ, and the third line's denominator
        // must be their lcm.
        QVERIFY(b1 != b2 && L == std::lcm(b1, b2));
        QVERIFY(std::gcd(f[0][4].toInt(), b1) == 1 && std::gcd(f[1][4].toInt(), b2) == 1);
        const int c1 = f[2][4].toInt(), c2 = f[3][4].toInt(), r = f[4][4].toInt();
        // Over the common denominator the first numerator must be larger, and the fifth line holds
        // the difference.
        QVERIFY(c1 > c2 && r == c1 - c2);
        const int W = f[4][3].toInt();
        // The difference of the whole parts lies from 2 to 9.
        QVERIFY(W >= 2 && W <= 9 && W == f[0][3].toInt() - f[1][3].toInt());
        const int p = f[5][4].toInt(), q = f[5][5].toInt();
        // The answer p/q is r/L properly reduced, with q < L, as 2/6 becomes 1/3.
        QVERIFY(q < L && p * L == r * q && std::gcd(p, q) == 1);
        QCOMPARE(o.antwoord1, QString("%1/%2").arg(p).arg(q));
        for (int i = 2; i <= 4; ++i) {
            const int n = o.antwoord(i).section('/', 0, 0).toInt(),
                      m = o.antwoord(i).section('/', 1, 1).toInt();
            // Each wrong answer is a proper fraction with numerator at least 1 and a value
            // different from p/q, which rules out candidates such as 0/4 or 2/2 in the worked
            // example.
            QVERIFY2(n >= 1 && n < m && n * q != p * m, qPrintable(o.antwoord(i)));
            QVERIFY(qAbs(n - p) <= 1 && qAbs(m - q) <= 1);
        }
        const QStringList script = regels(o.uitlegscript);
        controleerTekensTussenGetallen(script.mid(0, 6), script[6], o.plaatje.width());
        const QString fout = leesbaarheid::onleesbaarVraagOfUitleg(o);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    };
    // Swept over 2 variants, the niveaus before the wrap at 3.
    sweep(&M_aftrekken_03_14_click, 2, opties);
}

GENERATOR_TEST(TestAftrekken)
} // namespace aftrekken_test

#include "aftrekken.moc"
