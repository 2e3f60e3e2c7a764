/*
 * Tests the generator L_procenten_03_14_click, whose exercise shows a percentage p and asks for it
 * as a fraction. The first answer is p/100 in lowest terms, and the other three change its
 * numerator, its denominator or both by one. The draws are the percentage, then a list of
 * first-or-second choices the generator uses to build the wrong answers. A refused percentage
 * leads to a new percentage draw, and a refused candidate takes more choices. The tests check the
 * answers, the percentage redraws, the explanation, the one-text picture, the hints per niveau,
 * the niveau wrap and a sweep over all variants.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace procenten_test {

// A draw below 0.5 takes the first of two options, and one above it takes the second.
const float eerste = 0.2f, tweede = 0.7f; // the first or the second named of two

// Percentages are drawn from 99 values starting at 1.
float procent(int p) {
    return trekVoor(99, 1, p);
}

class TestProcenten : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void percentagesDrawnAgain_data();
    void percentagesDrawnAgain();
    void explanation();
    void picture();
    void hints_data();
    void hints();
    void niveauWraps();
    void sweepAllVariants();
};

void TestProcenten::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("verwacht");

    // 35/100 simplifies to 7/20. The other answers are built from it by the four choices.
    QTest::newRow("35: all first") << QList<float>{procent(35), eerste, eerste, eerste, eerste}
                                   << QStringList{"7/20", "8/20", "7/21", "6/19"};
    QTest::newRow("35: all second") << QList<float>{procent(35), tweede, tweede, tweede, tweede}
                                    << QStringList{"7/20", "6/20", "7/19", "8/21"};
    // 4/4 and 3/3 are refused; 4/3 too.
    QTest::newRow("75") << QList<float>{procent(75), eerste, tweede, tweede, eerste,
                                        tweede,      eerste, tweede, tweede}
                        << QStringList{"3/4", "2/4", "3/5", "4/5"};
    // Swapping the choices changes only the fourth answer here, from 4/5 to 2/5.
    QTest::newRow("75: 2/5") << QList<float>{procent(75), tweede, eerste, eerste, tweede}
                             << QStringList{"3/4", "2/4", "3/5", "2/5"};
    // 0/4 is refused; 1/3 is a proper answer; the fourth can only start with 2.
    QTest::newRow("25") << QList<float>{procent(25), tweede, eerste, tweede, eerste, eerste, tweede, tweede}
                        << QStringList{"1/4", "2/4", "1/3", "2/5"};
    // 4/100 simplifies to 1/25, so the wrong answers stay close to 1 over 25.
    QTest::newRow("4") << QList<float>{procent(4), eerste, eerste, tweede, tweede}
                       << QStringList{"1/25", "2/25", "1/26", "2/26"};
    QTest::newRow("98") << QList<float>{procent(98), eerste, tweede, eerste, eerste, eerste}
                        << QStringList{"49/50", "48/50", "49/51", "48/49"};
}

void TestProcenten::answers() {
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(draws, 1);
    run.run(&L_procenten_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

// The sweep rules out each of these: 7, 33, 1 and 99 share no factor with 100, and 50 is excluded
// by name.
void TestProcenten::percentagesDrawnAgain_data() {
    QTest::addColumn<int>("p");
    QTest::newRow("7") << 7;
    QTest::newRow("33") << 33;
    QTest::newRow("50") << 50;
    QTest::newRow("1") << 1;
    QTest::newRow("99") << 99;
}

void TestProcenten::percentagesDrawnAgain() {
    QFETCH(int, p);
    // The refused percentage is followed by 35, so two reseeds and the answer 7/20 prove that the
    // redraw happened.
    ScriptedRun run({procent(p), procent(35), eerste, eerste, eerste, eerste}, 2);
    run.run(&L_procenten_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.antwoord1, QString("7/20"));
}

void TestProcenten::explanation() {
    ScriptedRun run({procent(35), eerste, eerste, eerste, eerste}, 1);
    run.run(&L_procenten_03_14_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Kijk hiernaast...", " ", "Welke breuk moet er", "op de stippen staan?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"35 % kun je schrijven als 35/100, want 1 % is 1/100.",
                          "De breuk 35 /100 kun je vereenvoudigen tot 7/20",
                          "door de teller en de noemer door 5 te delen.", "Goede antwoord: 7/20."}));
    QCOMPARE(regels(o.uitlegscript), QStringList());
    QCOMPARE(regels(o.fouttekst2), QStringList());
}

void TestProcenten::picture() {
    ScriptedRun run({procent(35), eerste, eerste, eerste, eerste}, 1);
    run.run(&L_procenten_03_14_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    QCOMPARE(pic.items().size(), std::size_t(1));
    const auto& item = pic.items()[0];
    // The whole exercise is this one text line. The sweep reads the percentage from its second
    // space-separated word.
    QCOMPARE(item.text, QString(" 35 % =  .. deel"));
    QCOMPARE(item.p1, QPointF(1000, 690));
    QCOMPARE(item.fontSize, 20.0);
    QCOMPARE(item.color, paletteColor(14));
}

void TestProcenten::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1
                       << QStringList{"Eerst: bedenk wat 1 % is.",
                                      "Dan: schrijf het percentage als een breuk met noemer 100..."}
                       << QStringList{"Eerst moet je bedenken wat 1 % is.",
                                      "Dan: schrijf het percentage als een breuk met noemer 100.",
                                      "En: deel teller en noemer door een zo groot mogelijk getal."};
    QTest::newRow("2") << 2
                       << QStringList{"Bedenk eerst wat 1 % is.",
                                      "Schrijf het percentage als een breuk met 100 als noemer."}
                       << QStringList{"Eerst: bedenk wat 1 % is.",
                                      "Dan: schrijf het percentage als een breuk met noemer 100.",
                                      "Tenslotte: deel teller en noemer door een zo groot",
                                      "mogelijk getal."};
}

void TestProcenten::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run({procent(35), eerste, eerste, eerste, eerste}, niveau);
    run.run(&L_procenten_03_14_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestProcenten::niveauWraps() {
    // Niveau 3 wraps to 1, and the first hint keeps its niveau-1 wording.
    ScriptedRun run({procent(35), eerste, eerste, eerste, eerste}, 3);
    run.run(&L_procenten_03_14_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.hulptekst1[1], QString("Eerst: bedenk wat 1 % is."));
}

void TestProcenten::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // For " 35 % =  .. deel", section 1 is "35" because the text starts with a space.
        const int p = o.plaatje.texts().value(0).section(' ', 1, 1).toInt();
        // For 35: gcd 5, so a/b = 7/20.
        const int g = std::gcd(p, 100);
        QVERIFY(p >= 2 && p <= 98 && p != 50 && g > 1);
        const int a = p / g, b = 100 / g;
        QCOMPARE(o.antwoord1, QString("%1/%2").arg(a).arg(b));
        for (int i = 2; i <= 4; ++i) {
            const int t = o.antwoord(i).section('/', 0, 0).toInt(), n = o.antwoord(i).section('/', 1).toInt();
            QVERIFY2(t >= 1 && n > 1 && t < n, qPrintable(o.antwoord(i)));
            // Each wrong answer is a proper fraction with numerator and denominator within 1 of
            // a/b, and it is never a/b itself.
            QVERIFY(qAbs(t - a) <= 1 && qAbs(n - b) <= 1 && (t != a || n != b));
        }
    };
    sweep(&L_procenten_03_14_click, 2, opties);
}

GENERATOR_TEST(TestProcenten)
} // namespace procenten_test

#include "procenten.moc"
