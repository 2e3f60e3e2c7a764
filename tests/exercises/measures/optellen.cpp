/*
 * Checks L_optellen_08_17_click, which adds two weights in different units and asks for the sum in
 * one of them. The tests script the draws for both numbers and for the unit pair through
 * ScriptedRun. Variant 1 asks for the sum in the second, larger unit, variant 2 in the first, and
 * niveau 3 must give the same output as variant 1. The picture holds a single text with the sum;
 * the tests compare it whole, and sweepAllVariants splits it to recompute the answer. Passes with
 * equal numbers or repeated answers are rejected, and redraws counts the extra reseeds.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace optellen_test {

// One pass: a, b and, when they differ, k.
QList<float> pass(int a, int b, int k = 0) {
    // Both numbers come from 98 values starting at 2, so 2..99. The unit-pair draw k, 1 to 6, is
    // left out when k is 0, for passes that stop after the two numbers.
    QList<float> d{trekVoor(98, 2, a), trekVoor(98, 2, b)};
    if (k) d << trekVoor(6, 1, k);
    return d;
}

class TestOptellen : public QObject {
    Q_OBJECT
  private slots:
    void workedExamples_data();
    void workedExamples();
    void answers_data();
    void answers();
    void units_data();
    void units();
    void redraws_data();
    void redraws();
    void picture();
    void sweepAllVariants();
};

void TestOptellen::workedExamples_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    // 57 mg is 5,7 cg, so the sum is 28,7 cg; the wrong answers are b before a, a plus b / 10, and
    // a before b. Variant 1 amounts keep a leading blank. Variant 2 gives 57 + 2.300 = 2.357, with
    // wrong answers 57 + 230, a before b, and 570 + 23.
    QTest::newRow("sum in the second unit")
        << 1 << " 57 mg + 23 cg = ... cg" << QStringList{" 28,7", " 23,57", " 59,3", " 57,23"}
        << QStringList{"Het eerste getal moet je eerst omrekenen naar cg.",
                       "Dus: 57 mg = 5,7 cg, want 1 mg = 1/10 cg.",
                       "Daarna kun je optellen:", "5,7 cg + 23 cg =  28,7 cg."}
        << QStringList{"Reken eerst het eerste gewicht om."}
        << QStringList{"Je moet eerst het eerste gewicht omrekenen en", "dan optellen..."};
    QTest::newRow("sum in the first unit")
        << 2 << " 57 mg + 23 dg = ... mg" << QStringList{"2.357", "287", "5.723", "593"}
        << QStringList{"Het tweede getal moet je eerst omrekenen naar mg.",
                       "Dus: 23 dg = 2.300 mg, want 1 dg = 100 mg.",
                       "Daarna kun je optellen:", "57 mg + 2.300 mg = 2.357 mg."}
        << QStringList{"Reken eerst het tweede gewicht om."}
        << QStringList{"Eerst moet je het tweede gewicht omrekenen.", "Daarna moet je optellen..."};
    QTest::newRow("3 wraps to 1") << 3 << " 57 mg + 23 cg = ... cg"
                                  << QStringList{" 28,7", " 23,57", " 59,3", " 57,23"}
                                  << QStringList{"Het eerste getal moet je eerst omrekenen naar cg.",
                                                 "Dus: 57 mg = 5,7 cg, want 1 mg = 1/10 cg.",
                                                 "Daarna kun je optellen:", "5,7 cg + 23 cg =  28,7 cg."}
                                  << QStringList{"Reken eerst het eerste gewicht om."}
                                  << QStringList{"Je moet eerst het eerste gewicht omrekenen en",
                                                 "dan optellen..."};
}

void TestOptellen::workedExamples() {
    QFETCH(int, niveau);
    QFETCH(QString, som);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);

    // The numbers 57 and 23 are accepted in one pass, costing a single reseed.
    ScriptedRun run(pass(57, 23, 1), niveau);
    run.run(&L_optellen_08_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    const Oefening& o = run.o;
    QCOMPARE(run.plaatje.texts(), QStringList{som});
    QCOMPARE(antwoorden(o), verwacht);
    QCOMPARE(regels(o.uitlegtekst), uitleg);
    QCOMPARE(regels(o.hulptekst1), hulp1);
    QCOMPARE(regels(o.hulptekst2), hulp2);
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Hiernaast zie twee gewichten die", "je moet optellen. De eenheden zijn",
                          "echter verschillend.", " ", "Welk getal moet op de stippen staan?"}));
    QCOMPARE(o.goedepositie, qint16(0));
}

void TestOptellen::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("uitleg2");

    // Checks the number formatting. 5 mg = 0,5 cg gives 40,5. With k 2 the factor is 100, giving
    // 40,05. k 3 gives 20 / 10 + 3 = 5 with no decimal part. In variant 2, 98 mg + 99 dg = 98 +
    // 9.900 = 9.998, and 3 cg + 2 dg = 23 has no thousands point.
    QTest::newRow("half a unit") << 1 << pass(5, 40, 1) << QStringList{" 40,5", " 40,05", " 9", " 5,4"}
                                 << "Dus: 5 mg = 0,5 cg, want 1 mg = 1/10 cg.";
    QTest::newRow("hundredths") << 1 << pass(5, 40, 2) << QStringList{" 40,05", " 40,5", " 5,4", " 9"}
                                << "Dus: 5 cg = 0,05 g, want 1 cg = 1/100 g.";
    QTest::newRow("whole quotient") << 1 << pass(20, 3, 3) << QStringList{" 5", " 3,2", " 20,3", " 20,03"}
                                    << "Dus: 20 dg = 2 g, want 1 dg = 1/10 g.";
    QTest::newRow("largest, thousands point")
        << 2 << pass(98, 99, 1) << QStringList{"9.998", "1.088", "9.899", "1.079"}
        << "Dus: 99 dg = 9.900 mg, want 1 dg = 100 mg.";
    QTest::newRow("below a thousand") << 2 << pass(3, 2, 2) << QStringList{"23", "203", "32", "302"}
                                      << "Dus: 2 dg = 20 cg, want 1 dg = 10 cg.";
}

void TestOptellen::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, uitleg2);
    ScriptedRun run(trekking, niveau);
    run.run(&L_optellen_08_17_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.uitlegtekst[2], uitleg2);
}

void TestOptellen::units_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QString>("goed");

    // 40 and 30: variant 1 gives 40 / f + 30, variant 2 gives 40 + 30 x f.
    const char* const een[6][3] = {{"mg", "cg", " 34"}, {"cg", "g", " 30,4"},   {"dg", "g", " 34"},
                                   {"g", "dag", " 34"}, {"dag", "kg", " 30,4"}, {"hg", "kg", " 34"}};
    const char* const twee[6][3] = {{"mg", "dg", "3.040"}, {"cg", "dg", "340"},  {"dg", "dag", "3.040"},
                                    {"g", "hg", "3.040"},  {"dag", "hg", "340"}, {"hg", "kg", "340"}};
    // Each k gets one row per variant, named by variant and k.
    for (int k = 1; k <= 6; ++k) {
        QTest::newRow(qPrintable(QString("1, k %1").arg(k)))
            << 1 << k << QString(" 40 %1 + 30 %2 = ... %2").arg(een[k - 1][0], een[k - 1][1])
            << een[k - 1][2];
        QTest::newRow(qPrintable(QString("2, k %1").arg(k)))
            << 2 << k << QString(" 40 %1 + 30 %2 = ... %1").arg(twee[k - 1][0], twee[k - 1][1])
            << twee[k - 1][2];
    }
}

void TestOptellen::units() {
    QFETCH(int, niveau);
    QFETCH(int, k);
    QFETCH(QString, som);
    QFETCH(QString, goed);
    ScriptedRun run(pass(40, 30, k), niveau);
    run.run(&L_optellen_08_17_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.plaatje.texts(), QStringList{som});
    QCOMPARE(run.o.antwoord1, goed);
}

void TestOptellen::redraws_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("eerst");
    QTest::addColumn<int>("passen");

    // Every first pass must be rejected. Equal numbers stop after two draws. In the next two, a
    // written before b (22 and 20, or 22 and 2) reads the same as the sum 22,2 or 222. The last
    // row rejects two passes in a row.
    QTest::newRow("equal numbers") << 1 << pass(40, 40) << 1;
    QTest::newRow("22,2 twice") << 1 << pass(22, 20, 1) << 1;
    QTest::newRow("222 twice") << 2 << pass(22, 2, 1) << 1;
    QTest::newRow("equal, then 22,2 twice") << 1 << pass(7, 7) + pass(22, 20, 1) << 2;
}

void TestOptellen::redraws() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, eerst);
    QFETCH(int, passen);
    ScriptedRun run(eerst + pass(57, 23, 1), niveau);
    run.run(&L_optellen_08_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Each rejected pass adds one reseed to the one the accepted pass costs.
    QCOMPARE(run.random.reseeds(), passen + 1);
    QVERIFY(run.plaatje.texts().value(0).startsWith(" 57 mg + 23 "));
}

void TestOptellen::picture() {
    ScriptedRun run(pass(57, 23, 1), 1);
    // Bold is switched on before the run, so the check below shows the generator draws the sum
    // without bold.
    run.plaatje.setBold(true);
    run.run(&L_optellen_08_17_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    QCOMPARE(pic.items().size(), std::size_t(1));
    const auto& som = pic.items()[0];
    QCOMPARE(som.p1, QPointF(600, 800));
    QCOMPARE(som.color, paletteColor(15));
    QCOMPARE(som.fontSize, 16.0);
    QVERIFY(!som.bold);
}

void TestOptellen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The right sum follows from the picture and the units.
        static const QHash<QString, double> mg{{"mg", 1},    {"cg", 10},  {"dg", 100}, {"g", 1000},
                                               {"dag", 1e4}, {"hg", 1e5}, {"kg", 1e6}};
        // The sum reads " a u1 + b u2 = ... u3", which splits into eight words; mg gives each unit
        // in milligrams.
        const QStringList w = o.plaatje.texts().value(0).split(' ', Qt::SkipEmptyParts);
        QCOMPARE(w.size(), 8);
        const double a = w[0].toDouble(), b = w[3].toDouble();
        QVERIFY(a != b && a >= 2 && a <= 99 && b >= 2 && b <= 99);
        // The exact sum in the answer unit; for example, (57 x 1 + 23 x 10) / 10 = 28,7 for mg +
        // cg in cg.
        const double som = (a * mg.value(w[1]) + b * mg.value(w[4])) / mg.value(w[7]);
        QCOMPARE(w[7], variant == 1 ? w[4] : w[1]);
        // The second unit must be 10 or 100 times the first.
        const double f = mg.value(w[4]) / mg.value(w[1]);
        QVERIFY(f == 10 || f == 100);
        QString goed = o.antwoord1;
        if (variant == 1) QVERIFY(goed.startsWith(' '));
        // Thousands points are dropped and the decimal comma becomes a point before parsing, so
        // "2.357" reads as 2357.
        goed.remove('.').replace(',', '.');
        QVERIFY2(qAbs(goed.toDouble() - som) < 1e-9, qPrintable(o.antwoord1));
    };
    sweep(&L_optellen_08_17_click, 2, opties);
}

GENERATOR_TEST(TestOptellen)
} // namespace optellen_test

#include "optellen.moc"
