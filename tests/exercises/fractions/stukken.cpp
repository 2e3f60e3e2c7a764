/*
 * Tests the generator L_stukken_03_14_click, which shows a line AC cut into m equal pieces with B
 * on tick j, gives the length of AB or AC and asks for the other. Each test scripts the random
 * draws with pass and plaats, runs the generator through ScriptedRun at a chosen niveau, and
 * compares texts, answers and picture items. The generator does not draw m: it follows from the
 * niveau as (niveau + 1) / 2 + 3, so niveaus 1 to 14 cover m from 4 to 10. Odd niveaus give AB and
 * ask for AC, and even ones do the reverse. The sweep applies the same rules to generated
 * exercises of all 14 variants.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace stukken_test {

// Scripts one attempt: first the piece length u, then the numerator j with m - 2 as its count,
// which matches the 2 <= j < m that the sweep checks.
QList<float> pass(int m, int u, int j) {
    return {trekVoor(8, 2, u), trekVoor(m - 2, 2, j)};
}
// Scripts the place, 1 to 4, of the correct answer; it comes back as goedepositie.
float plaats(int g) {
    return trekVoor(4, 1, g);
}

class TestStukken : public QObject {
    Q_OBJECT
  private slots:
    void workedExamples_data();
    void workedExamples();
    void answers_data();
    void answers();
    void sharedDivisorDrawsAgain_data();
    void sharedDivisorDrawsAgain();
    void picture_data();
    void picture();
    void hints_data();
    void hints();
    void niveauWraps();
    void sweepAllVariants();
};

// Both rows use m 8 (from niveau 9 or 10), u 3 and j 3, so AB = 3 x 3 = 9 and AC = 8 x 3 = 24.
void TestStukken::workedExamples_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("vraag");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("verwacht");
    QTest::newRow("9: AB given") << 9 << QStringList{" ",
                                                     "Kijk hiernaast...",
                                                     "Gegeven is dat het stuk AB",
                                                     "een lengte heeft van 9.",
                                                     " ",
                                                     "Hoe lang is het stuk AC?"}
                                 << QStringList{"Het stuk AB is het 3/8 deel van AC.",
                                                "Dan is 1/8 van AC gelijk aan 9/3 = 3.",
                                                "Het hele stuk is dus 8 x 3 = 24."}
                                 << QStringList{" 23", " 24", " 25", " 26"};
    QTest::newRow("10: AC given") << 10 << QStringList{" ",
                                                       "Kijk hiernaast...",
                                                       "Gegeven is dat het stuk AC",
                                                       "een lengte heeft van 24.",
                                                       " ",
                                                       "Hoe lang is het stuk AB?"}
                                  << QStringList{"Het stuk AB is het 3/8 deel van AC.",
                                                 "Het hele stuk AC is 24, dus AB is het 3/8 deel van 24.",
                                                 "AB = 3/8 x 24 = 9."}
                                  << QStringList{" 8", " 9", " 10", " 11"};
}

void TestStukken::workedExamples() {
    QFETCH(int, niveau);
    QFETCH(QStringList, vraag);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, verwacht);
    // Remaining 0 without running out shows that the generator consumes exactly one pass plus the
    // place. With the right answer at place 2 the choices run R - 1 to R + 2, so 23 to 26 around
    // 24.
    ScriptedRun run(pass(8, 3, 3) + QList<float>{plaats(2)}, niveau);
    run.run(&L_stukken_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The reseed count is pinned, so any extra or missing reseed in the generator fails this test.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(regels(run.o.vraagtekst), vraag);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(2));
    // This exercise leaves uitlegscript empty.
    QCOMPARE(regels(run.o.uitlegscript), QStringList());
}

void TestStukken::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("verwacht");
    // Niveau 4 gives m 5 and asks AB = 2 x 2 = 4 with the answer on place 4, so the choices are 1
    // to 4. Niveau 13 gives m 10 and AC = 10 x 9 = 90 on place 1. For m 4 and m 6 only j 3 and j 5
    // are coprime with m, which fixes those fractions.
    QTest::newRow("smallest: 2/5 of 10 on D")
        << 4 << pass(5, 2, 2) + QList<float>{plaats(4)} << QStringList{" 1", " 2", " 3", " 4"};
    QTest::newRow("largest: 10 x 9 on A")
        << 13 << pass(10, 9, 7) + QList<float>{plaats(1)} << QStringList{" 90", " 91", " 92", " 93"};
    QTest::newRow("m 4 is always 3/4")
        << 1 << pass(4, 5, 3) + QList<float>{plaats(3)} << QStringList{" 18", " 19", " 20", " 21"};
    QTest::newRow("m 6 is always 5/6")
        << 6 << pass(6, 2, 5) + QList<float>{plaats(1)} << QStringList{" 10", " 11", " 12", " 13"};
}

void TestStukken::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(draws, niveau);
    run.run(&L_stukken_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestStukken::sharedDivisorDrawsAgain_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("goed");
    // Each row names a first j that shares a divisor with m (2/4, 6/9, 5/10), followed by a second
    // pass with a coprime goed and u 2 that must be the one used.
    QTest::newRow("2 of 4") << 2 << 4 << 2 << 3;
    QTest::newRow("6 of 9") << 11 << 9 << 6 << 7;
    QTest::newRow("5 of 10") << 14 << 10 << 5 << 3;
}

void TestStukken::sharedDivisorDrawsAgain() {
    QFETCH(int, niveau);
    QFETCH(int, m);
    QFETCH(int, j);
    QFETCH(int, goed);
    // The whole draw starts again, the piece length too.
    ScriptedRun run(pass(m, 9, j) + pass(m, 2, goed) + QList<float>{plaats(1)}, niveau);
    run.run(&L_stukken_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The one rejected attempt raises the reseed count from 3 to 5.
    QCOMPARE(run.random.reseeds(), 5);
    QCOMPARE(run.o.uitlegtekst[1], QString("Het stuk AB is het %1/%2 deel van AC.").arg(goed).arg(m));
    // The place is 1, so antwoord1 is the right length itself: on odd niveaus AC = m x 2, on even
    // ones AB = goed x 2. In the 6 of 9 row, niveau 11 is odd, which gives 18.
    QCOMPARE(run.o.antwoord1, " " + QString::number(niveau % 2 == 1 ? 2 * m : 2 * goed));
}

void TestStukken::picture_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("j");
    QTest::newRow("4 pieces") << 1 << 3;
    // Niveau 12 gives m 9; 4200 / 9 puts the ticks between whole twips, so the positions are
    // compared as doubles.
    QTest::newRow("9 pieces, between whole twips") << 12 << 5;
    QTest::newRow("10 pieces") << 13 << 7;
}

void TestStukken::picture() {
    QFETCH(int, niveau);
    QFETCH(int, j);
    const int m = (niveau + 1) / 2 + 3;
    ScriptedRun run(pass(m, 4, j) + QList<float>{plaats(1)}, niveau);
    run.run(&L_stukken_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    const auto& items = pic.items();
    // Items come in a fixed order: the letters A, C and B, then the base line, then the m + 1
    // ticks from left to right.
    QCOMPARE(items.size(), std::size_t(3 + 1 + m + 1));
    const QStringList letters{"A", "C", "B"};
    // A and C sit 100 twips left of the line ends, and B sits j/m of the way along. With m 4 and j
    // 3, B is at 400 + 3150 = 3550, next to tick 3 at 3650.
    const QList<QPointF> plaatsen{{400, 1000}, {4600, 1000}, {400 + 4200.0 * j / m, 1000}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i].text, letters[i]);
        QCOMPARE(items[i].p1, plaatsen[i]);
        QCOMPARE(items[i].fontSize, 15.0);
        QCOMPARE(items[i].color, paletteColor(1));
    }
    QCOMPARE(items[3].p1, QPointF(500, 900));
    QCOMPARE(items[3].p2, QPointF(4700, 900));
    for (int i = 0; i <= m; ++i) {
        const PictureItem& streep = items[4 + i];
        QCOMPARE(streep.p1, QPointF(500 + 4200.0 * i / m, 800));
        QCOMPARE(streep.p2, QPointF(500 + 4200.0 * i / m, 1000));
    }
    // Every item after the letters, the line and the ticks alike, uses pen colour 12 and width 2.
    for (std::size_t i = 3; i < items.size(); ++i) {
        QCOMPARE(items[i].color, paletteColor(12));
        QCOMPARE(items[i].drawWidth, 2);
    }
    // B stands 100 twips left of tick j.
    QCOMPARE(items[2].p1.x() + 100, items[4 + j].p1.x());
}

void TestStukken::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList a1{"Eerst: beschouw AB/AC als een breuk..."};
    const QStringList a2{"Eerst: beschouw AB/AC als een breuk.",
                         "Dan: bekijk de waarde van een stuk tussen twee strepen..."};
    const QStringList b1{"Eerste stap: beschouw AB/AC als een breuk..."};
    const QStringList b2{"Eerste stap: beschouw AB/AC als een breuk.",
                         "Tweede stap: bekijk de waarde van een stuk tussen", "twee strepen..."};
    // Odd niveaus get one wording of the hints and even ones the other; 13 and 14 repeat 1 and 2,
    // so the wording follows the parity and not m.
    QTest::newRow("1") << 1 << a1 << a2;
    QTest::newRow("2") << 2 << b1 << b2;
    QTest::newRow("13") << 13 << a1 << a2;
    QTest::newRow("14") << 14 << b1 << b2;
}

void TestStukken::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    const int m = (niveau + 1) / 2 + 3;
    // j = m - 1 is coprime with every m, so this pass is never redrawn.
    ScriptedRun run(pass(m, 4, m - 1) + QList<float>{plaats(1)}, niveau);
    run.run(&L_stukken_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestStukken::niveauWraps() {
    // Niveau 15 lies past the 14 variants and comes back as niveau 1, with m 4 and the fixed 3/4.
    ScriptedRun run(pass(4, 5, 3) + QList<float>{plaats(3)}, 15);
    run.run(&L_stukken_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[3], QString("Gegeven is dat het stuk AB"));
    QCOMPARE(run.o.uitlegtekst[1], QString("Het stuk AB is het 3/4 deel van AC."));
}

void TestStukken::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const int m = (variant + 1) / 2 + 3;
        // The check recovers the exercise from its texts: the fraction is the sixth word of the
        // first explanation line, and the given length is the last word of the length line with
        // its full stop cut off.
        const QString deel = o.uitlegtekst[1].section(' ', 5, 5);
        const int j = deel.section('/', 0, 0).toInt();
        QCOMPARE(deel.section('/', 1).toInt(), m);
        QVERIFY(j >= 2 && j < m && std::gcd(j, m) == 1);
        const int gegeven = o.vraagtekst[4].section(' ', 4).chopped(1).toInt();
        // Odd: AB = j u given, AC = m u asked; even the other way round.
        const int u = variant % 2 == 1 ? gegeven / j : gegeven / m;
        QVERIFY(u >= 2 && u <= 9);
        // R is the asked length. The choices are R + i - g, so the choice at place g equals R.
        const int R = variant % 2 == 1 ? m * u : j * u;
        const int g = o.goedepositie;
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(o.antwoord(i), " " + QString::number(R + i - g));
    };
    // Runs the check over the 14 variants.
    sweep(&L_stukken_03_14_click, 14, opties);
}

GENERATOR_TEST(TestStukken)
} // namespace stukken_test

#include "stukken.moc"
