/*
 * Tests L_snel_05_07_click, which asks how many coins of one kind fit in 2, 5 or 10 euros. It runs
 * the generator on scripted random values through ScriptedRun and checks the question, answers,
 * explanation and picture it fills. Each scripted pass holds the amount draw and three flips. The
 * right answer is euros times the coins per euro of the variant, and flip i moves wrong answer i +
 * 1 by 5 × i, down for laag and up for hoog. A pass with any wrong answer below 1 is followed by a
 * new pass, so scripts may chain passes, and most tests check that the script is used up exactly.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace snel_test {

// With 25 coins, the flips laag, hoog, laag give wrong answers 25 − 5 = 20, 25 + 10 = 35 and 25 −
// 15 = 10.
const float laag = 0.2f, hoog = 0.7f;

// One pass: the amount (2, 5 or 10 euros) and three flips.
QList<float> pass(int euros, QList<float> flips) {
    // The amount goes in as its place among 2, 5 and 10, counted from 1, so 5 euros becomes
    // trekVoor(3, 1, 2).
    return QList<float>{trekVoor(3, 1, euros == 2 ? 1 : euros == 5 ? 2 : 3)} << flips;
}

class TestSnelGeld : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void redrawnWhileBelowOne();
    void explanationByVariant_data();
    void explanationByVariant();
    void niveauWraps();
    void sweepAllVariants();
};

// Variant 5 counts 20-cent coins, five per euro, so 5 euros gives 25 coins. The single pass goes
// with one reseed, just as three passes give three reseeds in redrawnWhileBelowOne.
void TestSnelGeld::workedExample() {
    ScriptedRun run(pass(5, {laag, hoog, laag}), 5);
    run.run(&L_snel_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    QCOMPARE(o.tijdslimiet, qint16(10));
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Kijk hiernaast.", " ", "Je hebt niet veel tijd!"}));
    QCOMPARE(antwoorden(o), (QStringList{"25", "20", "35", "10"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"In een euro gaan 5 munten van 20 eurocent, dus",
                                                 e("in $ 5 zitten  5 x 5 = 25 munten van 20 eurocent.")}));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.goedepositie, qint16(0));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(2));
    QCOMPARE(items[0].text, QString("Hoeveel munten van 20 eurocent"));
    QCOMPARE(items[0].p1, QPointF(500, 400));
    QCOMPARE(items[1].text, e("gaan er in $ 5?"));
    QCOMPARE(items[1].p1, QPointF(500, 700));
    for (const auto& item : items) {
        QCOMPARE(item.color, paletteColor(15));
        QCOMPARE(item.fontSize, 12.0);
        QVERIFY(item.bold);
    }
}

// The rows cover each coin size and both flip directions. For example, variant 3 with 10 euros
// gives 10 × 20 = 200, and hoog, laag, hoog turns that into 205, 190 and 215.
void TestSnelGeld::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("euros");
    QTest::addColumn<QList<float>>("flips");
    QTest::addColumn<QStringList>("verwacht");

    // Only ten euros of 1-cent coins reach four digits, so these rows check the point before the
    // last three digits on both sides of 1.000.
    QTest::newRow("1.000 cents, all low")
        << 1 << 10 << QList<float>{laag, laag, laag} << QStringList{"1.000", "995", "990", "985"};
    QTest::newRow("1.000 cents, all high")
        << 1 << 10 << QList<float>{hoog, hoog, hoog} << QStringList{"1.000", "1.005", "1.010", "1.015"};
    QTest::newRow("4 coins of 50 cents")
        << 6 << 2 << QList<float>{hoog, hoog, hoog} << QStringList{"4", "9", "14", "19"};
    QTest::newRow("10 coins of 50 cents, 5 low")
        << 6 << 5 << QList<float>{laag, hoog, hoog} << QStringList{"10", "5", "20", "25"};
    QTest::newRow("10 coins of 20 cents, 15 high")
        << 5 << 2 << QList<float>{hoog, hoog, hoog} << QStringList{"10", "15", "20", "25"};
    QTest::newRow("250 coins of 2 cents")
        << 2 << 5 << QList<float>{laag, hoog, laag} << QStringList{"250", "245", "260", "235"};
    QTest::newRow("200 coins of 5 cents")
        << 3 << 10 << QList<float>{hoog, laag, hoog} << QStringList{"200", "205", "190", "215"};
}

void TestSnelGeld::answers() {
    QFETCH(int, variant);
    QFETCH(int, euros);
    QFETCH(QList<float>, flips);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(pass(euros, flips), variant);
    run.run(&L_snel_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.tijdslimiet, qint16(10));
}

void TestSnelGeld::redrawnWhileBelowOne() {
    // 4 coins with a low flip, then 10 coins with a low second flip (0), then 10 with the
    // lowest allowed: the amount is drawn again each time.
    ScriptedRun run(pass(2, {hoog, hoog, laag}) + pass(5, {hoog, laag, hoog}) + pass(10, {laag, laag, laag}),
                    6);
    run.run(&L_snel_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // With 50-cent coins the first pass gives 4 − 15 = −11 and the second gives 10 − 10 = 0, and
    // both are below 1. The third pass gives 20 − 5, 20 − 10 and 20 − 15, all at least 5, so it is
    // kept.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(antwoorden(run.o), (QStringList{"20", "15", "10", "5"}));
    QCOMPARE(run.plaatje.texts()[1], e("gaan er in $ 10?"));
}

void TestSnelGeld::explanationByVariant_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("uitleg");
    QTest::newRow("1 cent") << 1
                            << QStringList{"In een euro zitten 100 eurocenten, dus",
                                           e("in $ 10 zitten  10 x 100 = 1.000 munten van 1 eurocent.")};
    QTest::newRow("2 cents") << 2
                             << QStringList{"In een euro gaan 50 munten van 2 eurocent, dus",
                                            e("in $ 10 zitten  10 x 50 = 500 munten van 2 eurocent.")};
    QTest::newRow("5 cents") << 3
                             << QStringList{"In een euro gaan 20 munten van 5 eurocent, dus",
                                            e("in $ 10 zitten  10 x 20 = 200 munten van 5 eurocent.")};
    QTest::newRow("10 cents") << 4
                              << QStringList{"In een euro gaan 10 munten van 10 eurocent, dus",
                                             e("in $ 10 zitten  10 x 10 = 100 munten van 10 eurocent.")};
    QTest::newRow("20 cents") << 5
                              << QStringList{"In een euro gaan 5 munten van 20 eurocent, dus",
                                             e("in $ 10 zitten  10 x 5 = 50 munten van 20 eurocent.")};
    QTest::newRow("50 cents") << 6
                              << QStringList{"In een euro gaan 2 munten van 50 eurocent, dus",
                                             e("in $ 10 zitten  10 x 2 = 20 munten van 50 eurocent.")};
}

void TestSnelGeld::explanationByVariant() {
    QFETCH(int, variant);
    QFETCH(QStringList, uitleg);
    // High flips only add to the answer, so one pass is enough in every variant.
    ScriptedRun run(pass(10, {hoog, hoog, hoog}), variant);
    run.run(&L_snel_05_07_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    // The question starts with the words after the count in the explanation. Splitting the second
    // line on single spaces, the double space after zitten yields an empty field, so fields 10
    // onward are "munten van 1 eurocent.", and chopping the full stop gives "Hoeveel munten van 1
    // eurocent".
    QCOMPARE(run.plaatje.texts()[0], "Hoeveel " + uitleg[1].section(' ', 10).chopped(1));
}

// Variant 7 falls back to niveau 1 and ten euros of 1-cent coins, giving 1.000, while variant 6
// keeps 50-cent coins, giving 10 × 2 = 20.
void TestSnelGeld::niveauWraps() {
    ScriptedRun zeven(pass(10, {hoog, hoog, hoog}), 7);
    zeven.run(&L_snel_05_07_click);
    QCOMPARE(zeven.o.niveau, 1);
    QCOMPARE(zeven.o.antwoord1, QString("1.000"));
    ScriptedRun zes(pass(10, {hoog, hoog, hoog}), 6);
    zes.run(&L_snel_05_07_click);
    QCOMPARE(zes.o.niveau, 6);
    QCOMPARE(zes.o.antwoord1, QString("20"));
}

void TestSnelGeld::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Coins per euro by variant; entry 0 is not a variant and only pads the index.
        static const int perEuro[7] = {0, 100, 50, 20, 10, 5, 2};
        // The amount is field 4 of the second question line: "gaan er in $ 5?" gives "5?", and
        // removing the question mark leaves 5.
        const int euros = o.plaatje.texts()[1].section(' ', 4, 4).remove('?').toInt();
        QVERIFY(euros == 2 || euros == 5 || euros == 10);
        const int n = euros * perEuro[variant];
        QCOMPARE(o.antwoord1, tekst::puntVoorLaatsteDrie(n));
        for (int i = 2; i <= 4; ++i) {
            const int a = QString(o.antwoord(i)).remove('.').toInt();
            QVERIFY(a >= 1);
            // Wrong answer i differs from n by 5, 10 or 15 in either direction, and no wrong
            // answer may fall below 1.
            QCOMPARE(qAbs(a - n), 5 * (i - 1));
        }
        QCOMPARE(o.tijdslimiet, qint16(10));
        // Only 1.000 coins of 1 cent reach the thousands.
        QCOMPARE(o.antwoord1.contains('.'), variant == 1 && euros == 10);
    };
    sweep(&L_snel_05_07_click, 6, opties);
}

GENERATOR_TEST(TestSnelGeld)
} // namespace snel_test

#include "snel.moc"
