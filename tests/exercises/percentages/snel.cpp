/*
 * Checks the generator L_snel_01_08_click by feeding it scripted random draws through ScriptedRun
 * and comparing the exercise it fills in: answer buttons, question and explanation lines, and the
 * picture. Each test lists its draws in the order the generator takes them, with the draw for m
 * last. The checks !ranOut() and remaining() == 0 show that exactly those draws were used. The
 * data-driven tests pair a variant number with a draw list. sweepAllVariants reads m and the whole
 * back from the question text and checks the percentage arithmetic on every exercise it is given.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/palette.h"

namespace snel_test {

// Returns the middle of the step for m: 8 times the result is m - 1.5, so its integer part plus 2
// is m again; e.g. deel(3) = 1.5 / 8 = 0.1875.
float deel(int m) {
    return (float(m - 2) + 0.5f) / 8.0f;
}

class TestSnel : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void wholes_data();
    void wholes();
    void timedWithoutFeedback();
    void niveauWraps();
    void sweepAllVariants();
};

void TestSnel::workedExample() {
    // p = 25 (the boundary goes to the second value), then 2 %, 5 %, 10 %, then m = 3.
    ScriptedRun run({0.5f, 0.1f, 0.2f, 0.3f, deel(3)}, 1);
    run.run(&L_snel_01_08_click);
    // These three checks show the generator took all five scripted draws, asked for no sixth, and
    // reseeded once.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    QCOMPARE(o.antwoord1, QString(" 25 %"));
    QCOMPARE(o.antwoord2, QString(" 2 %"));
    QCOMPARE(o.antwoord3, QString(" 5 %"));
    QCOMPARE(o.antwoord4, QString(" 10 %"));
    QCOMPARE(o.vraagtekst[1], QString(" "));
    QCOMPARE(o.vraagtekst[2], QString("Kijk hiernaast."));
    QCOMPARE(o.vraagtekst[3], QString(" "));
    QCOMPARE(o.vraagtekst[4], QString("Je hebt niet zo veel tijd!"));
    // The texts are compared character for character, spacing included, so any change to the
    // generator's wording or padding fails here.
    QCOMPARE(o.uitlegtekst[1], QString("3 is het 1/4 deel van 12, want 3 / 12 =1/4."));
    QCOMPARE(o.uitlegtekst[2], QString("Het 1/4 deel is hetzelfde als 25 %."));
    QCOMPARE(o.uitlegtekst[3], QString("Het juiste antwoord is  25 %."));
    QCOMPARE(o.uitlegtekst[4], QString(" "));

    // The picture has background palette colour 0 and holds only the question, drawn as one text
    // item in palette colour 14.
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(0));
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), std::size_t(1));
    QCOMPARE(items[0].text, QString("Hoeveel % is 3 van 12?"));
    QCOMPARE(items[0].p1, QPointF(1000, 500));
    QCOMPARE(items[0].fontSize, 14.0);
    QCOMPARE(items[0].color, platform::paletteColor(14));
}

void TestSnel::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<float>>("draws"); // without m
    QTest::addColumn<QStringList>("antwoorden");

    // Each row lists the buttons in order; answers() treats the first as the right one, because
    // uitlegtekst[3] must name antwoorden[0].
    QTest::newRow("1, first values") << 1 << QList<float>{0.51f, 0.49f, 0.0f, 0.2f}
                                     << QStringList{" 1 %", " 2 %", " 5 %", " 10 %"};
    QTest::newRow("1, all at one half")
        << 1 << QList<float>{0.5f, 0.5f, 0.5f, 0.5f} << QStringList{" 25 %", " 50 %", " 75 %", " 100 %"};
    QTest::newRow("2, first values") << 2 << QList<float>{0.9f, 0.1f, 0.1f, 0.1f}
                                     << QStringList{" 2 %", " 1 %", " 5 %", " 10 %"};
    QTest::newRow("2, second values")
        << 2 << QList<float>{0.3f, 0.7f, 0.7f, 0.7f} << QStringList{" 50 %", " 25 %", " 75 %", " 100 %"};
    QTest::newRow("3, first values") << 3 << QList<float>{0.99f, 0.0f, 0.0f, 0.0f}
                                     << QStringList{" 5 %", " 75 %", " 2 %", " 10 %"};
    QTest::newRow("3, second values")
        << 3 << QList<float>{0.0f, 0.99f, 0.99f, 0.99f} << QStringList{" 1 %", " 25 %", " 50 %", " 100 %"};
    // In variant 4 the first answer is 10 % in both rows and only three draws come before m, so no
    // draw is spent on p.
    QTest::newRow("4, no draw for p")
        << 4 << QList<float>{0.2f, 0.2f, 0.2f} << QStringList{" 10 %", " 1 %", " 2 %", " 5 %"};
    QTest::newRow("4, second values")
        << 4 << QList<float>{0.5f, 0.8f, 0.6f} << QStringList{" 10 %", " 25 %", " 50 %", " 75 %"};
}

void TestSnel::answers() {
    QFETCH(int, variant);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, antwoorden);

    // Every row ends with deel(5), so m is 5 throughout and only the earlier draws change the
    // buttons.
    ScriptedRun run(draws << deel(5), variant);
    run.run(&L_snel_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    // The extra parentheses keep the commas in the brace list from splitting the macro's
    // arguments.
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    QCOMPARE(o.uitlegtekst[3], "Het juiste antwoord is " + antwoorden[0] + ".");
}

void TestSnel::wholes_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("m");
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QString>("uitleg1");
    QTest::addColumn<QString>("uitleg2");

    // The whole is 100 m / p; e.g. m = 7 at 10 % gives 70, and the explanation names the fraction
    // 1/10.
    QTest::newRow("10 % of 70") << 4 << 0.0f << 7 << "Hoeveel % is 7 van 70?"
                                << "7 is het 1/10 deel van 70, want 7 / 70 =1/10."
                                << "Het 1/10 deel is hetzelfde als 10 %.";
    QTest::newRow("1 % of 900") << 1 << 0.9f << 9 << "Hoeveel % is 9 van 900?"
                                << "9 is het 1/100 deel van 900, want 9 / 900 =1/100."
                                << "Het 1/100 deel is hetzelfde als 1 %.";
    QTest::newRow("50 % of 4") << 2 << 0.2f << 2 << "Hoeveel % is 2 van 4?"
                               << "2 is het 1/2 deel van 4, want 2 / 4 =1/2."
                               << "Het 1/2 deel is hetzelfde als 50 %.";
    QTest::newRow("5 % of 160") << 3 << 0.6f << 8 << "Hoeveel % is 8 van 160?"
                                << "8 is het 1/20 deel van 160, want 8 / 160 =1/20."
                                << "Het 1/20 deel is hetzelfde als 5 %.";
    QTest::newRow("2 % of 300") << 2 << 0.7f << 6 << "Hoeveel % is 6 van 300?"
                                << "6 is het 1/50 deel van 300, want 6 / 300 =1/50."
                                << "Het 1/50 deel is hetzelfde als 2 %.";
}

void TestSnel::wholes() {
    QFETCH(int, variant);
    QFETCH(float, r);
    QFETCH(int, m);
    QFETCH(QString, vraag);
    QFETCH(QString, uitleg1);
    QFETCH(QString, uitleg2);

    QList<float> d;
    // Variant 4 takes no draw for p, so r is left out; the three zeros fill the remaining answer
    // draws before m.
    if (variant != 4) d << r;
    d << 0.0f << 0.0f << 0.0f << deel(m);
    ScriptedRun run(d, variant);
    run.run(&L_snel_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    // texts() holding only the question confirms that the picture has no other text item.
    QCOMPARE(run.plaatje.texts(), QStringList{vraag});
    QCOMPARE(run.o.uitlegtekst[1], uitleg1);
    QCOMPARE(run.o.uitlegtekst[2], uitleg2);
}

void TestSnel::timedWithoutFeedback() {
    ScriptedRun run({0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 2);
    run.run(&L_snel_01_08_click);
    const Oefening& o = run.o;
    // Every variant of this generator sets the time limit to 12; sweepAllVariants checks the same
    // value.
    QCOMPARE(o.tijdslimiet, qint16(12));
    // Every line of both hints, the wrong-answer texts and the script is a single space, so the
    // exercise gives no feedback beyond its explanation.
    for (const Regels* r :
         {&o.hulptekst1, &o.hulptekst2, &o.fouttekst2, &o.fouttekst3, &o.fouttekst4, &o.uitlegscript})
        for (int i = 1; i <= Regels::size; ++i)
            QCOMPARE((*r)[i], QString(" "));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestSnel::niveauWraps() {
    // Variant 5 falls back to niveau 1 and takes five draws as variant 1 does; the 0.9 draw gives
    // " 1 %" as the right answer.
    ScriptedRun run({0.9f, 0.0f, 0.0f, 0.0f, 0.0f}, 5);
    run.run(&L_snel_01_08_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString(" 1 %"));
    QCOMPARE(run.random.remaining(), 0);

    // Variant 4 keeps its own number and takes one draw fewer, matching the missing draw for p.
    ScriptedRun vier({0.0f, 0.0f, 0.0f, 0.0f}, 4);
    vier.run(&L_snel_01_08_click);
    QCOMPARE(vier.o.niveau, 4);
    QCOMPARE(vier.random.remaining(), 0);
}

void TestSnel::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        QCOMPARE(o.tijdslimiet, qint16(12));
        // "Hoeveel % is m van N?": the right answer is m as a percentage of N.
        const QString vraag = o.plaatje.texts().value(0);
        // The question "Hoeveel % is 7 van 70?" split on spaces gives field 3 = "7" and field 5 =
        // "70?", whose last character is chopped before conversion.
        const int m = vraag.section(QLatin1Char(' '), 3, 3).toInt();
        const int geheel = vraag.section(QLatin1Char(' '), 5, 5).chopped(1).toInt();
        QVERIFY(m >= 2 && m <= 9);
        // The whole must divide 100 m so that the percentage is a whole number; e.g. 100 * 7 % 70
        // = 0 and 700 / 70 = 10.
        QCOMPARE(100 * m % geheel, 0);
        QCOMPARE(o.antwoord1, " " + QString::number(100 * m / geheel) + " %");
    };
    // sweep is given the generator, the number 4 and the check, which is called with each exercise
    // sweep produces.
    sweep(&L_snel_01_08_click, 4, opties);
}

GENERATOR_TEST(TestSnel)
} // namespace snel_test

#include "snel.moc"
