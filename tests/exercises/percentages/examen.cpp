/*
 * Tests for the exam exercise: 200 or 400 pupils sit an exam, a share from 1.5 to 76 % in half
 * steps passes, and the pupil gives the percentage that passed or failed. Each test scripts a
 * percentage draw from procent, a second one when the first is rejected, then the month and day
 * draws from datum, runs L_examen_01_08_click and checks the question, answers, explanation,
 * comments and the letter in the picture. Variants 1 to 4 use 200 pupils and 5 to 8 use 400; 1, 2,
 * 5 and 6 state how many passed, the others how many failed; odd variants ask the passed share,
 * even ones the failed share.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/numbers.h"
#include "platform/palette.h"

#include <cmath>

namespace examen_test {

// The draw that makes the percentage p (1.5 to 76 in halves).
float procent(double p) {
    // procent(15) = (27 + 0.5) / 150 ≈ 0.183; with 150 steps of 0.5 the last step is 76.
    return (float((p - 1.5) * 2) + 0.5f) / 150.0f;
}

// The draws of the date: month 1..12, day 1..28.
QList<float> datum(int maand, int dag) {
    // Each draw aims at the middle of its step; e.g. month 3 gives 2.5 / 12 and day 5 gives 4.5 /
    // 28.
    return {(float(maand - 1) + 0.5f) / 12.0f, (float(dag - 1) + 0.5f) / 28.0f};
}

// The character the exercise appends to the whole part of a share ending in .5: 12.5 % is written
// "12" + half() + " %".
QString half() {
    return platform::charFromCode(189);
}

class TestExamen : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void halfPercentages();
    void redraws_data();
    void redraws();
    void letterAndQuestion_data();
    void letterAndQuestion();
    void dateRange_data();
    void dateRange();
    void commentsByVariant_data();
    void commentsByVariant();
    void niveauWraps();
    void sweepAllVariants();
};

void TestExamen::workedExample() {
    ScriptedRun run(QList<float>{procent(15)} + datum(3, 5), 1);
    run.run(&L_examen_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Percentage, month and day: three draws, three reseeds.
    QCOMPARE(run.random.reseeds(), 3);

    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[1], QString(" "));
    QCOMPARE(o.vraagtekst[2], QString("Bij een examen slaagden"));
    // 15 % of 200 is 30 who passed, the count variant 1 states.
    QCOMPARE(o.vraagtekst[3], QString("30 van de 200 leerlingen."));
    QCOMPARE(o.vraagtekst[4], QString(" "));
    QCOMPARE(o.vraagtekst[5], QString("Hoeveel procent slaagde dus?"));
    QCOMPARE(o.vraagtekst[6], QString(" "));
    QCOMPARE(o.vraagtekst[7], QString(" "));

    // The answers are the right share, its complement, the asked group's count and the other
    // group's count, each written as a percentage: 15, 85, 30 and 170.
    QCOMPARE(o.antwoord1, QString("15 %"));
    QCOMPARE(o.antwoord2, QString("85 %"));
    QCOMPARE(o.antwoord3, QString("30 %"));
    QCOMPARE(o.antwoord4, QString("170 %"));
    QCOMPARE(o.goedepositie, qint16(0));

    QCOMPARE(o.uitlegtekst[1], QString("Er hebben 200 leerlingen meegedaan. Van dit aantal"));
    // 1 % of 200 pupils is 2, so 30 passed gives 30 : 2 = 15 %.
    QCOMPARE(o.uitlegtekst[2], QString("is 1 % gelijk aan 2 leerlingen (want 200 : 100 = 2)."));
    QCOMPARE(o.uitlegtekst[3], QString("Er zijn 30 leerlingen geslaagd, dus die 2"));
    QCOMPARE(o.uitlegtekst[4], QString("gaat 15 keer in die 30 (want 30 : 2 = 15)."));
    QCOMPARE(o.uitlegtekst[5], QString("Het goede antwoord is dus 15 %."));
    QCOMPARE(o.uitlegtekst[6], QString(" "));

    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(o.fouttekst2),
             (QStringList{"De vraag gaat over de geslaagden,", "niet over de gezakten!"}));
    QCOMPARE(regels(o.fouttekst3),
             (QStringList{"Je hebt het aantal als antwoord gegeven", "en niet het percentage...."}));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));

    // Month 3, day 5 from datum(3, 5).
    const QStringList brief{"GESLAAGD!", "Met veel genoegen delen wij je", "mee dat je voor het examen",
                            "van 5 maart geslaagd bent."};
    QCOMPARE(run.plaatje.texts(), brief);
    const auto& items = run.plaatje.items();
    // The heading sits at (900, 200), the body lines at x 300 from y 600 down in steps of 300.
    const QPointF plekken[4] = {{900, 200}, {300, 600}, {300, 900}, {300, 1200}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[std::size_t(i)].p1, plekken[i]);
        QCOMPARE(items[std::size_t(i)].fontSize, 10.0);
        QCOMPARE(items[std::size_t(i)].color, platform::paletteColor(1));
    }
    QCOMPARE(run.plaatje.backColor(), QColor(Qt::white));
}

void TestExamen::halfPercentages() {
    // Variant 2, 12.5 % passed: the question gives 25 who passed and asks who failed.
    ScriptedRun run(QList<float>{procent(12.5)} + datum(12, 28), 2);
    run.run(&L_examen_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[3], QString("25 van de 200 leerlingen."));
    QCOMPARE(o.vraagtekst[5], QString("Hoeveel procent zakte dus?"));
    // 175 of 200 failed: 175 : 2 = 87.5, written with half().
    QCOMPARE(o.antwoord1, "87" + half() + " %");
    QCOMPARE(o.antwoord2, "12" + half() + " %");
    // The asked group's count, 175, then the other group's, 25.
    QCOMPARE(o.antwoord3, QString("175 %"));
    QCOMPARE(o.antwoord4, QString("25 %"));
    QCOMPARE(o.uitlegtekst[3], QString("Er zijn 175 leerlingen gezakt, dus die 2"));
    QCOMPARE(o.uitlegtekst[4], "gaat 87" + half() + " keer in die 175 (want 175 : 2 = 87" + half() + ").");
    QCOMPARE(o.uitlegtekst[5], "Het goede antwoord is dus 87" + half() + " %.");
    // datum(12, 28) reaches the last month and the last day.
    QCOMPARE(run.plaatje.texts().last(), QString("van 28 december geslaagd bent."));
}

void TestExamen::redraws_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<double>("eerste");
    QTest::addColumn<bool>("opnieuw");
    QTest::addColumn<QStringList>("antwoorden");

    // A rejected draw is followed by 37.5 %.
    const QString p37 = "37" + half() + " %", p62 = "62" + half() + " %";
    // Exactly half passing is rejected at both sizes; its passed and failed shares would both be
    // 50 %.
    QTest::newRow("50 % is never asked (200)") << 1 << 50.0 << true << QStringList{p37, p62, "75 %", "125 %"};
    QTest::newRow("50 % is never asked (400)")
        << 5 << 50.0 << true << QStringList{p37, p62, "150 %", "250 %"};
    // 20 % of 400 is 80 passed while 80 % fail, so the count answer would read the same as the
    // complement share.
    QTest::newRow("400 at 20 %: 80 pupils equal 80 %")
        << 7 << 20.0 << true << QStringList{p37, p62, "150 %", "250 %"};
    // At 200 pupils 20 % gives 40 and 160, which match neither share.
    QTest::newRow("200 at 20 % stays") << 3 << 20.0 << false << QStringList{"20 %", "80 %", "40 %", "160 %"};
    // 1.5 % of 400 is 6 pupils; 394 fail.
    QTest::newRow("smallest, 1.5 %") << 5 << 1.5 << false
                                     << QStringList{"1" + half() + " %", "98" + half() + " %", "6 %",
                                                    "394 %"};
    // Variant 4 asks the failed share: 76 % passed is 152 pupils, so 24 % fail and 48 failed.
    QTest::newRow("largest, 76 %") << 4 << 76.0 << false << QStringList{"24 %", "76 %", "48 %", "152 %"};
}

void TestExamen::redraws() {
    QFETCH(int, variant);
    QFETCH(double, eerste);
    QFETCH(bool, opnieuw);
    QFETCH(QStringList, antwoorden);

    // Draw order: percentage, the replacement percentage when rejected, then month and day.
    QList<float> d{procent(eerste)};
    if (opnieuw) d << procent(37.5);
    d += datum(1, 1);
    ScriptedRun run(d, variant);
    run.run(&L_examen_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // A rejected percentage adds two reseeds to the usual three.
    QCOMPARE(run.random.reseeds(), opnieuw ? 5 : 3);
    const Oefening& o = run.o;
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
}

void TestExamen::letterAndQuestion_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QString>("regel2");
    QTest::addColumn<QString>("regel3");
    QTest::addColumn<QString>("regel5");
    QTest::addColumn<QString>("uitleg3");

    // 30 % passed throughout.
    const QString geslaagd = "GESLAAGD!", gezakt = "GEZAKT...";
    const QString slaagden = "Bij een examen slaagden", zakten = "Bij een examen zakten";
    const QString slaagde = "Hoeveel procent slaagde dus?", zakte = "Hoeveel procent zakte dus?";
    // 30 % of 200 is 60 passed and 140 failed; at 400 it is 120 and 280. The third explanation
    // line names the asked group's count and 1 % in pupils: 2 at 200, 4 at 400.
    QTest::newRow("1") << 1 << geslaagd << slaagden << "60 van de 200 leerlingen." << slaagde
                       << "Er zijn 60 leerlingen geslaagd, dus die 2";
    QTest::newRow("2") << 2 << geslaagd << slaagden << "60 van de 200 leerlingen." << zakte
                       << "Er zijn 140 leerlingen gezakt, dus die 2";
    QTest::newRow("3") << 3 << gezakt << zakten << "140 van de 200 leerlingen." << slaagde
                       << "Er zijn 60 leerlingen geslaagd, dus die 2";
    QTest::newRow("4") << 4 << gezakt << zakten << "140 van de 200 leerlingen." << zakte
                       << "Er zijn 140 leerlingen gezakt, dus die 2";
    QTest::newRow("5") << 5 << geslaagd << slaagden << "120 van de 400 leerlingen." << slaagde
                       << "Er zijn 120 leerlingen geslaagd, dus die 4";
    QTest::newRow("6") << 6 << geslaagd << slaagden << "120 van de 400 leerlingen." << zakte
                       << "Er zijn 280 leerlingen gezakt, dus die 4";
    QTest::newRow("7") << 7 << gezakt << zakten << "280 van de 400 leerlingen." << slaagde
                       << "Er zijn 120 leerlingen geslaagd, dus die 4";
    QTest::newRow("8") << 8 << gezakt << zakten << "280 van de 400 leerlingen." << zakte
                       << "Er zijn 280 leerlingen gezakt, dus die 4";
}

void TestExamen::letterAndQuestion() {
    QFETCH(int, variant);
    QFETCH(QString, kop);
    QFETCH(QString, regel2);
    QFETCH(QString, regel3);
    QFETCH(QString, regel5);
    QFETCH(QString, uitleg3);

    ScriptedRun run(QList<float>{procent(30)} + datum(6, 14), variant);
    run.run(&L_examen_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[2], regel2);
    QCOMPARE(o.vraagtekst[3], regel3);
    QCOMPARE(o.vraagtekst[5], regel5);
    QCOMPARE(o.uitlegtekst[3], uitleg3);
    const bool vraagtGeslaagd = variant % 2 == 1;
    QCOMPARE(o.antwoord1, QString(vraagtGeslaagd ? "30 %" : "70 %"));
    QCOMPARE(o.antwoord2, QString(vraagtGeslaagd ? "70 %" : "30 %"));

    const QStringList brief = run.plaatje.texts();
    QCOMPARE(brief.first(), kop);
    // Only the letter's heading decides which body text follows, independent of what is asked.
    if (kop == QLatin1String("GESLAAGD!"))
        QCOMPARE(brief, (QStringList{kop, "Met veel genoegen delen wij je", "mee dat je voor het examen",
                                     "van 14 juni geslaagd bent."}));
    else
        QCOMPARE(brief, (QStringList{kop, "Tot onze spijt moeten wij je meedelen", "dat je voor het examen",
                                     "van 14 juni gezakt bent."}));
}

// 0.0 and 0.9999 reach the first and last of 12 months and 28 days. 0.67 lies between 8/12 and
// 9/12, giving September, and 0.5 between 14/28 and 15/28, giving day 15.
void TestExamen::dateRange_data() {
    QTest::addColumn<float>("maand");
    QTest::addColumn<float>("dag");
    QTest::addColumn<QString>("regel");

    QTest::newRow("lowest draws") << 0.0f << 0.0f << "van 1 januari geslaagd bent.";
    QTest::newRow("highest draws") << 0.9999f << 0.9999f << "van 28 december geslaagd bent.";
    QTest::newRow("september") << 0.67f << 0.5f << "van 15 september geslaagd bent.";
}

void TestExamen::dateRange() {
    QFETCH(float, maand);
    QFETCH(float, dag);
    QFETCH(QString, regel);

    // Variant 1 sends the passed letter, so every row ends with "geslaagd bent.".
    ScriptedRun run({procent(40), maand, dag}, 1);
    run.run(&L_examen_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.plaatje.texts().last(), regel);
}

// Comment 2 follows the asked group and alternates between odd and even variants, while comment 4
// repeats every four variants: 1 and 5, 2 and 6, 3 and 7, 4 and 8 share a text.
void TestExamen::commentsByVariant_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout4");

    const QStringList overGeslaagden{"De vraag gaat over de geslaagden,", "niet over de gezakten!"};
    const QStringList overGezakten{"De vraag gaat over de gezakten,", "niet over de geslaagden!"};
    const QString eerste = "Jij gaat ervan uit dat het aantal";
    const QStringList a{eerste, "meteen gelijk is aan het aantal...!",
                        "En: je hebt gezakten en geslaagden verwisseld."};
    const QStringList b{eerste, "meteen gelijk is aan het aantal!", "Bovendien heb je de geslaagden en",
                        "gezakten verwisseld."};
    const QStringList c{eerste, "meteen gelijk is aan het aantal...!",
                        "Bovendien: je verwisselde de geslaagden", "en de gezakten."};
    const QStringList d{eerste, "meteen gelijk is aan het aantal...!", "Bovendien heb je de geslaagden en",
                        "gezakten verwisseld!"};
    QTest::newRow("1") << 1 << overGeslaagden << a;
    QTest::newRow("2") << 2 << overGezakten << b;
    QTest::newRow("3") << 3 << overGeslaagden << c;
    QTest::newRow("4") << 4 << overGezakten << d;
    QTest::newRow("5") << 5 << overGeslaagden << a;
    QTest::newRow("6") << 6 << overGezakten << b;
    QTest::newRow("7") << 7 << overGeslaagden << c;
    QTest::newRow("8") << 8 << overGezakten << d;
}

void TestExamen::commentsByVariant() {
    QFETCH(int, variant);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout4);

    ScriptedRun run(QList<float>{procent(30)} + datum(2, 2), variant);
    run.run(&L_examen_01_08_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    // Comment 3 is the same in every variant.
    QCOMPARE(regels(run.o.fouttekst3),
             (QStringList{"Je hebt het aantal als antwoord gegeven", "en niet het percentage...."}));
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestExamen::niveauWraps() {
    // Variant 9 wraps to 1: 200 pupils, passed count stated and passed share asked; variant 8 is
    // the highest kept.
    ScriptedRun run(QList<float>{procent(30)} + datum(2, 2), 9);
    run.run(&L_examen_01_08_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[3], QString("60 van de 200 leerlingen."));
    QCOMPARE(run.o.vraagtekst[5], QString("Hoeveel procent slaagde dus?"));

    ScriptedRun acht(QList<float>{procent(30)} + datum(2, 2), 8);
    acht.run(&L_examen_01_08_click);
    QCOMPARE(acht.o.niveau, 8);
}

void TestExamen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The right answer follows from the question: the number given, who it counts, what is asked.
        const int gegeven = o.vraagtekst[3].section(QLatin1Char(' '), 0, 0).toInt();
        const int n = o.vraagtekst[3].section(QLatin1Char(' '), 3, 3).toInt();
        QCOMPARE(n, variant <= 4 ? 200 : 400);
        const int geslaagd = o.vraagtekst[2].endsWith(QLatin1String("slaagden")) ? gegeven : n - gegeven;
        // "zakte" does not contain "slaagde", so only the passed question matches.
        const bool vraagtGeslaagd = o.vraagtekst[5].contains(QLatin1String("slaagde"));
        // E.g. 25 passed of 200 with the failed share asked gives 100 * 175 / 200 = 87.5.
        const double p = 100.0 * (vraagtGeslaagd ? geslaagd : n - geslaagd) / n;
        const double heel = std::floor(p);
        // A .5 share prints as its whole part plus half(), e.g. "87" + half(); whole shares print
        // plainly, since QString::number writes 15.0 as "15".
        const QString verwacht =
            (p - heel == 0.5 ? QString::number(int(heel)) + half() : QString::number(p)) +
            QStringLiteral(" %");
        QCOMPARE(o.antwoord1, verwacht);
        // The two rejections from redraws_data: exactly half passing, and 80 passed of 400.
        QVERIFY(geslaagd * 2 != n);
        QVERIFY(!(n == 400 && geslaagd == 80));
    };
    // The exercise has 8 variants.
    sweep(&L_examen_01_08_click, 8, opties);
}

GENERATOR_TEST(TestExamen)
} // namespace examen_test

#include "examen.moc"
