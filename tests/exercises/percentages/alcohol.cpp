/*
 * Tests B_alcohol_01_08_Click, which prints a short newspaper report saying that a percentage of n
 * motorists had drunk too much, then asks for another way to say that percentage of n. The
 * scripted draws pick, in order, the choice g, the city, the weekday and n. The tests check the
 * report lines and fonts, the question, the four answers with their comments and explanation, the
 * wrap of niveau 5 back to 1, and, in a sweep, that n stays between 150 and 999.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

namespace alcohol_test {

class TestAlcohol : public QObject {
    Q_OBJECT
  private slots:
    void report_data();
    void report();
    void answersCommentsAndExplanation();
    void niveauWraps();
    void sweepAllVariants();
};

void TestAlcohol::report_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws"); // g, city, weekday, n
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("breuk");
    QTest::addColumn<QString>("deler");
    QTest::addColumn<QString>("stad");
    QTest::addColumn<QString>("dag");
    QTest::addColumn<QString>("n");

    // Draw 0.5 picks g 2 in variant 1, which is 15 %, written as the fraction 3/20 after dividing
    // by 5.
    QTest::newRow("variant 1, g 2") << 1 << QList<float>{0.5f, 0.0f, 0.0f, 0.0f} << "15"
                                    << "3/20"
                                    << "5"
                                    << "Amsterdam"
                                    << "maandag"
                                    << "150";
    // The rows fit n = 150 + floor(draw × 850): 0.999 gives 999, 0.5 gives 575, 0.1 gives 235.
    QTest::newRow("variant 4, g 1: fifty percent") << 4 << QList<float>{0.0f, 0.5f, 0.99f, 0.999f} << "50"
                                                   << "1/2"
                                                   << "50"
                                                   << "Groningen"
                                                   << "zondag"
                                                   << "999";
    // The weekday rows fit floor(draw × 7) from maandag: 0.3 gives 2, woensdag, and 0.99 gives 6,
    // zondag.
    QTest::newRow("variant 4, g 2") << 4 << QList<float>{0.7f, 0.2f, 0.3f, 0.5f} << "40"
                                    << "2/5"
                                    << "20"
                                    << "Middelburg"
                                    << "woensdag"
                                    << "575";
    QTest::newRow("variant 2, g 1") << 2 << QList<float>{0.1f, 0.6f, 0.6f, 0.1f} << "4"
                                    << "1/25"
                                    << "4"
                                    << "Utrecht"
                                    << "vrijdag"
                                    << "235";
    // Niveau 5 is run as variant 1, where draw 0.2 gives 2 %, the fraction 1/50.
    QTest::newRow("niveau 5 wraps to variant 1") << 5 << QList<float>{0.2f, 0.49f, 0.15f, 0.4f} << "2"
                                                 << "1/50"
                                                 << "2"
                                                 << "Amsterdam"
                                                 << "dinsdag"
                                                 << "490";
}

void TestAlcohol::report() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, p);
    QFETCH(QString, breuk);
    QFETCH(QString, stad);
    QFETCH(QString, dag);
    QFETCH(QString, n);

    ScriptedRun run(draws, niveau);
    run.run(&B_alcohol_01_08_Click);
    // The four draws are consumed exactly: one each for g, city, weekday and n.
    QCOMPARE(run.random.remaining(), 0);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.reseeds(), 4);

    // The six report lines are the picture's texts in the order they were painted.
    const QStringList texts = run.plaatje.texts();
    const QStringList expected{stad + ", " + dag,
                               "In " + stad + " is gisteravond een",
                               "grote alcoholcontrole gehouden.",
                               "Volgens de politie had bijna " + p + " % van " + n,
                               "aangehouden automobilisten teveel",
                               "gedronken."};
    QCOMPARE(texts, expected);
    const auto& items = run.plaatje.items();
    QCOMPARE(items.front().p1, QPointF(300, 300));
    QCOMPARE(items.front().fontSize, 9.5);
    QVERIFY(items.front().bold);
    QCOMPARE(items.back().p1, QPointF(300, 1700));
    QCOMPARE(items.back().fontSize, 8.25);
    QVERIFY(run.plaatje.bold()); // left on, as the report leaves it

    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[1], QString("Bekijk hiernaast een artikel"));
    QCOMPARE(o.vraagtekst[2], QString("over een alcoholcontrole..."));
    QCOMPARE(o.vraagtekst[3], QString(" "));
    QCOMPARE(o.vraagtekst[4], "In plaats van ' " + p + " % van " + n + " ' kun je");
    QCOMPARE(o.vraagtekst[5], QString("ook zeggen..."));
    // antwoord1 is the simplified fraction times n. antwoord4 uses 1 over the percentage instead.
    QCOMPARE(o.antwoord1, breuk + " x " + n);
    QCOMPARE(o.antwoord4, "1/" + p + " x " + n);
}

void TestAlcohol::answersCommentsAndExplanation() {
    // 15 % of 640: the worked example.
    ScriptedRun run({0.5f, 0.3f, 0.0f, 490.0f / 850.0f + 0.0001f}, 1);
    run.run(&B_alcohol_01_08_Click);
    const Oefening& o = run.o;
    QCOMPARE(o.antwoord1, QString("3/20 x 640"));
    // Each wrong answer matches one comment: fouttekst2 is about dividing by the percentage,
    // fouttekst3 about multiplying by it, and fouttekst4 about a wrong fraction.
    QCOMPARE(o.antwoord2, QString("640 : 15"));
    QCOMPARE(o.antwoord3, QString("15 x 640"));
    QCOMPARE(o.antwoord4, QString("1/15 x 640"));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.hulptekst1[1], QString(" ")); // comments, not hints
    QCOMPARE(o.fouttekst2[1], QString("Een percentage van iets is niet"));
    QCOMPARE(o.fouttekst2[2], QString("hetzelfde als delen door dat percentage..."));
    QCOMPARE(o.fouttekst3[1], QString("Een percentage van een aantal is niet hetzelfde"));
    QCOMPARE(o.fouttekst3[2], QString("als vermenigvuldigen met dat percentage."));
    QCOMPARE(o.fouttekst4[1], QString("Je hebt een verkeerde breuk gemaakt."));
    QCOMPARE(o.fouttekst4[2], QString("Probeer het nog eens..."));
    QCOMPARE(o.uitlegtekst[1], QString("Er staat: 15 % van 640 automobilisten..."));
    QCOMPARE(o.uitlegtekst[2], QString("Dat is 't zelfde als 15/100 van 640 automobilisten..."));
    QCOMPARE(o.uitlegtekst[3], QString("Je kunt 15/100 vereenvoudigen tot 3/20, want"));
    QCOMPARE(o.uitlegtekst[4], QString("je kunt teller en noemer door 5 delen."));
    QCOMPARE(o.uitlegtekst[5], QString("Je mag dus ook zeggen: 3/20 van 640 automobilisten."));
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestAlcohol::niveauWraps() {
    // Niveau 5 wraps to 1 while niveau 4 is kept, so the exercise has four variants.
    ScriptedRun run({0.0f, 0.0f, 0.0f, 0.0f}, 5);
    run.run(&B_alcohol_01_08_Click);
    QCOMPARE(run.o.niveau, 1);
    ScriptedRun vier({0.0f, 0.0f, 0.0f, 0.0f}, 4);
    vier.run(&B_alcohol_01_08_Click);
    QCOMPARE(vier.o.niveau, 4);
}

void TestAlcohol::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // n is the part of antwoord2 before its first blank, as in "640 : 15".
        const QString n = o.antwoord2.section(QLatin1Char(' '), 0, 0);
        const int waarde = n.toInt();
        QVERIFY(waarde >= 150 && waarde <= 999);
        QVERIFY(!n.startsWith(QLatin1Char(' ')));
    };
    // Four variants, as in niveauWraps.
    sweep(&B_alcohol_01_08_Click, 4, opties);
}

GENERATOR_TEST(TestAlcohol)
} // namespace alcohol_test

#include "alcohol.moc"
