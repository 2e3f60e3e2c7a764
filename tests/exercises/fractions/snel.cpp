/*
 * Tests the generator M_snel_03_03_click, whose timed exercise asks to simplify (a·f)/((a+1)·f) to
 * a/(a+1). The draws are the factor f, then a, then plus or min choices for the wrong answers; a
 * candidate that equals 1 is drawn again. Niveau 1 uses factors 2 to 6 with 8 seconds, and niveau
 * 2 uses factors 7 to 12 with 15 seconds. The tests check a worked example, the answers, where the
 * numerator is placed by digit count, the time limit, the niveau wrap, and a sweep over all
 * variants.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace snel_test {

const float plus = 0.25f, min = 0.75f; // x + 1 and x - 1; for the third answer over a and over a + 2

QList<float> draws(int niveau, int f, int a, QList<float> keuzes) {
    // Niveau 1 draws f from 5 values starting at 2, and niveau 2 from 6 values starting at 7,
    // which gives the ranges the sweep checks. a comes from 10 values starting at 2.
    return QList<float>{niveau == 1 ? trekVoor(5, 2, f) : trekVoor(6, 7, f), trekVoor(10, 2, a)} + keuzes;
}

class TestSnel : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void picture_data();
    void picture();
    void timeLimit_data();
    void timeLimit();
    void niveauWraps();
    void sweepAllVariants();
};

void TestSnel::workedExample() {
    // f 3 and a 4 give 12/15, which simplifies to 4/5. The choices min, min, plus give 3/5, 4/6
    // and 5/6.
    ScriptedRun run(draws(1, 3, 4, {min, min, plus}), 1);
    run.run(&M_snel_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Three reseeds: one for each wrong answer.
    QCOMPARE(run.random.reseeds(), 3);
    const Oefening& o = run.o;
    QCOMPARE(antwoorden(o), (QStringList{"4/5", "3/5", "4/6", "5/6"}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Geef snel antwoord.", " ", "Je hebt niet veel tijd!"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"De teller kun je delen door 3 en de",
                                                 "noemer ook. Dat getal 3 is het grootste getal",
                                                 "waar je de teller en de noemer door kunt delen.",
                                                 "De teller wordt dus 12 : 3 = 4 en de",
                                                 "noemer wordt 15 : 3 = 5. De breuk wordt dus 4/5."}));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(o.fouttekst2), QStringList());
    QCOMPARE(regels(o.uitlegscript), QStringList());
}

void TestSnel::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("verwacht");
    // (a + 1)/(a + 1) and a/a are drawn again.
    QTest::newRow("a 2, drawn again")
        << 1 << draws(1, 2, 2, {plus, min, plus, min, min}) << QStringList{"2/3", "1/3", "2/4", "1/4"};
    QTest::newRow("a 2, fourth up") << 2 << draws(2, 7, 2, {min, min, plus})
                                    << QStringList{"2/3", "1/3", "2/4", "3/4"};
    // The largest a and factor: 132/156 simplifies to 11/12.
    QTest::newRow("a 11") << 2 << draws(2, 12, 11, {min, min, min})
                          << QStringList{"11/12", "10/12", "11/13", "10/13"};
}

void TestSnel::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(d, niveau);
    run.run(&M_snel_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestSnel::picture_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("a");
    QTest::addColumn<double>("x");
    QTest::newRow("one digit: 4/6") << 1 << 2 << 2 << 3300.0;
    QTest::newRow("two digits: 12/15") << 1 << 3 << 4 << 3150.0;
    // The numerator starts further left as its digits grow: 3300 for one digit, 3150 for two and
    // 2960 for three.
    QTest::newRow("three digits: 132/144") << 2 << 12 << 11 << 2960.0;
}

void TestSnel::picture() {
    QFETCH(int, niveau);
    QFETCH(int, f);
    QFETCH(int, a);
    QFETCH(double, x);
    ScriptedRun run(draws(niveau, f, a, {min, min, min}), niveau);
    run.run(&M_snel_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(4));
    QCOMPARE(pic.texts(),
             (QStringList{"Vereenvoudig: ", QString::number(a * f), "/", QString::number((a + 1) * f)}));
    const QList<QPointF> plaatsen{{700, 500}, {x, 400}, {3500, 450}, {3650, 620}};
    const double groottes[] = {14, 14, 20, 14};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i].p1, plaatsen[i]);
        QCOMPARE(items[i].fontSize, groottes[i]);
        QCOMPARE(items[i].color, paletteColor(14));
    }
}

void TestSnel::timeLimit_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("seconden");
    QTest::newRow("1, factor 2") << 1 << 2 << 8;
    QTest::newRow("1, factor 6") << 1 << 6 << 8;
    QTest::newRow("2, factor 7") << 2 << 7 << 15;
    QTest::newRow("2, factor 12") << 2 << 12 << 15;
}

void TestSnel::timeLimit() {
    QFETCH(int, niveau);
    QFETCH(int, f);
    QFETCH(int, seconden);
    ScriptedRun run(draws(niveau, f, 5, {min, min, min}), niveau);
    run.run(&M_snel_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.tijdslimiet, qint16(seconden));
    QCOMPARE(run.o.uitlegtekst[1], QString("De teller kun je delen door %1 en de").arg(f));
    // a is fixed at 5, so the numerator shown is 5 times the factor.
    QCOMPARE(run.plaatje.texts()[1], QString::number(5 * f));
}

void TestSnel::niveauWraps() {
    // Niveau 3 wraps to 1 and takes the 8-second limit.
    ScriptedRun run(draws(1, 3, 4, {min, min, min}), 3);
    run.run(&M_snel_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.tijdslimiet, qint16(8));
}

void TestSnel::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const QStringList t = o.plaatje.texts();
        // For 12 and 15: f = gcd 3 and a = 4. m / f must then be 5 = a + 1.
        const int z = t[1].toInt(), m = t[3].toInt(), f = std::gcd(z, m), a = z / f;
        QVERIFY(variant == 1 ? f >= 2 && f <= 6 : f >= 7 && f <= 12);
        QCOMPARE(m / f, a + 1);
        QCOMPARE(o.antwoord1, QString("%1/%2").arg(a).arg(a + 1));
        QCOMPARE(o.antwoord2, QString("%1/%2").arg(a - 1).arg(a + 1));
        QCOMPARE(o.antwoord3, QString("%1/%2").arg(a).arg(a + 2));
        // The fourth answer keeps denominator a + 2, and its numerator is a - 1 or a + 1, one of
        // the two choices.
        QVERIFY(o.antwoord4 == QString("%1/%2").arg(a - 1).arg(a + 2) ||
                o.antwoord4 == QString("%1/%2").arg(a + 1).arg(a + 2));
        QCOMPARE(o.tijdslimiet, qint16(variant == 1 ? 8 : 15));
    };
    sweep(&M_snel_03_03_click, 2, opties);
}

GENERATOR_TEST(TestSnel)
} // namespace snel_test

#include "snel.moc"
