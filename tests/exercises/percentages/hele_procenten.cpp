/*
 * Tests the whole-percentage blackboard exercise by running M_hele_procenten_01_08_click through
 * ScriptedRun with scripted random draws, then checking the picture, the four answers and the
 * fixed texts. Each run feeds a draw for the percentage p and a draw for the number in hundreds,
 * and the tests expect exactly those draws to be used. The answers follow one pattern: p % of n
 * first (correct), then 1 % of n, then ten times the correct answer, then ten times 1 %. Further
 * tests cover the redraw of a zero number, wrapping of an out-of-range niveau, and a sweep over
 * both variants.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace hele_procenten_test {

// "31.581" -> 31581.
int waarde(const QString& antwoord) {
    // Works on a copy because remove() changes the string in place; every answer carries a leading
    // blank and a point per thousand, so both must go before toInt(). Only whole answers can be
    // read this way.
    return QString(antwoord).remove(QLatin1Char('.')).trimmed().toInt();
}

// Test slots for one exercise; each slot builds its own ScriptedRun, so no state passes between
// them.
class TestHeleProcenten : public QObject {
    Q_OBJECT
  private slots:
    void blackboardAndAnswers_data();
    void blackboardAndAnswers();
    void explanation();
    void comments_data();
    void comments();
    void zeroIsDrawnAgain();
    void niveauWraps();
    void sweepAllVariants();
};

void TestHeleProcenten::blackboardAndAnswers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("antwoorden");

    // 319 hundreds is the top of the number range and 99 the top of variant 2, so 99 × 319 =
    // 31.581 is the largest correct answer; ten times it, 315.810, needs two groups of three
    // digits.
    QTest::newRow("largest: 99 % of 31.900") << 2 << 99 << 31900 << " 99 % van 31.900 = ..."
                                             << QStringList{" 31.581", " 319", " 315.810", " 3.190"};
    // 500 has fewer than four digits, so none of its answers gets a thousands point.
    QTest::newRow("no point below 1000")
        << 1 << 4 << 500 << " 4 % van 500 = ..." << QStringList{" 20", " 5", " 200", " 50"};
    QTest::newRow("1.000") << 1 << 2 << 1000 << " 2 % van 1.000 = ..."
                           << QStringList{" 20", " 10", " 200", " 100"};
    QTest::newRow("10.000") << 1 << 8 << 10000 << " 8 % van 10.000 = ..."
                            << QStringList{" 800", " 100", " 8.000", " 1.000"};
    // Lowest p of variant 1 with the lowest nonzero hundreds: 1 % is 1, and the correct answer is
    // 2 × 1 = 2.
    QTest::newRow("smallest: 2 % of 100")
        << 1 << 2 << 100 << " 2 % van 100 = ..." << QStringList{" 2", " 1", " 20", " 10"};
    QTest::newRow("worked example") << 2 << 25 << 12300 << " 25 % van 12.300 = ..."
                                    << QStringList{" 3.075", " 123", " 30.750", " 1.230"};
    QTest::newRow("smallest of variant 2")
        << 2 << 11 << 200 << " 11 % van 200 = ..." << QStringList{" 22", " 2", " 220", " 20"};
}

void TestHeleProcenten::blackboardAndAnswers() {
    QFETCH(int, niveau);
    QFETCH(int, p);
    QFETCH(int, n);
    QFETCH(QString, som);
    QFETCH(QStringList, antwoorden);

    // Variant 1 draws p from the 7 values 2..8 and variant 2 from the 89 values 11..99, as the
    // sweep below also checks.
    const float pTrek = niveau == 1 ? trekVoor(7, 2, p) : trekVoor(89, 11, p);
    // The number is drawn as whole hundreds, so n / 100 is what the second draw must produce.
    ScriptedRun run({pTrek, trekVoor(320, 0, n / 100)}, niveau);
    run.run(&M_hele_procenten_01_08_click);
    // Exactly the two scripted values must be used, with none left over and none missing; in each
    // test the expected reseed count equals the number of scripted values.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);

    const Oefening& o = run.o;
    QCOMPARE(QStringList({o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    // The correct answer always sits in the first position, index 0.
    QCOMPARE(o.goedepositie, qint16(0));

    QCOMPARE(run.plaatje.texts(), QStringList({"Bereken:", som}));
    QCOMPARE(run.plaatje.backColor(), paletteColor(3));
    const auto& items = run.plaatje.items();
    // The "Bereken:" heading and the sum are placed at fixed points; both texts use palette colour
    // 14 at font size 14.
    QCOMPARE(items[0].p1, QPointF(500, 600));
    QCOMPARE(items[1].p1, QPointF(900, 1000));
    for (const auto& item : items) {
        QCOMPARE(item.color, paletteColor(14));
        QCOMPARE(item.fontSize, 14.0);
    }

    QCOMPARE(o.vraagtekst[1], QString(" "));
    QCOMPARE(o.vraagtekst[2], QString("Op het schoolbord staat een"));
    QCOMPARE(o.vraagtekst[3], QString("som geschreven."));
    QCOMPARE(o.vraagtekst[4], QString(" "));
    QCOMPARE(o.vraagtekst[5], QString("Reken de som uit en kies het"));
    QCOMPARE(o.vraagtekst[6], QString("juiste antwoord."));
    QCOMPARE(o.vraagtekst[7], QString(" "));
}

void TestHeleProcenten::explanation() {
    // Variant 2 with p = 25 and 123 hundreds, the worked example 25 % of 12.300.
    ScriptedRun run({trekVoor(89, 11, 25), trekVoor(320, 0, 123)}, 2);
    run.run(&M_hele_procenten_01_08_click);
    const Oefening& o = run.o;
    // The explanation divides by 100 first, 12.300 : 100 = 123, then multiplies, 25 × 123 = 3.075.
    QCOMPARE(o.uitlegtekst[1], QString("Je kunt het beste eerst 1 % van 12.300 nemen."));
    QCOMPARE(o.uitlegtekst[2], QString("Deel het getal 12.300 dus door 100."));
    QCOMPARE(o.uitlegtekst[3], QString("Dan krijg je 12.300 : 100 = 123."));
    QCOMPARE(o.uitlegtekst[4], QString("Daarna moet je nog met 25 vermenigvuldigen."));
    QCOMPARE(o.uitlegtekst[5], QString("Dus 25 % van 12.300 is 25 x 123 = 3.075."));
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(o.hulptekst1[1], QString(" ")); // comments, not hints
    QCOMPARE(o.uitlegscript[1], QString(" "));
    // The exercise has no time limit and a blank answer mode.
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestHeleProcenten::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    QTest::newRow("variant 1") << 1
                               << QStringList{"Je hebt wel 1 % gedaan, maar dan ben je ",
                                              "nog niet klaar. Je moet ook nog vermenigvuldigen!"}
                               << QStringList{"Heb je het getal eerst door 10 gedeeld?",
                                              "Dat is niet goed, want om 1 % te krijgen moet",
                                              "je door 100 delen...", "Probeer 't nog eens!"}
                               << QStringList{"Eerst moet je 1 % nemen van dat getal en",
                                              "daarna nog vermenigvuldigen..."};
    QTest::newRow("variant 2") << 2
                               << QStringList{"Je hebt vergeten te vermenigvuldigen.",
                                              "Je hebt alleen 1 % genomen!"}
                               << QStringList{"Heb je soms een kommafout gemaakt?",
                                              "Je had door 100 moeten delen...", "Kies een ander antwoord."}
                               << QStringList{"Eerst moet je 1 % nemen. Vervolgens moet je",
                                              "ook nog een vermenigvuldiging doen."};
}

void TestHeleProcenten::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    // Mid-range draws are enough here; the expected comment texts differ only by niveau.
    ScriptedRun run({0.5f, 0.5f}, niveau);
    run.run(&M_hele_procenten_01_08_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestHeleProcenten::zeroIsDrawnAgain() {
    // p % of 0 would give four answers " 0"; the number is drawn again until it is not 0.
    ScriptedRun run({trekVoor(7, 2, 5), 0.0f, 0.0f, trekVoor(320, 0, 7)}, 1);
    // The draws give p = 5, then two zero draws for the number, then 7 hundreds, so n = 700.
    run.run(&M_hele_procenten_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Four reseeds show that both zero draws were used before the accepted value: 5 % of 700 = 35,
    // 1 % = 7, then 350 and 70.
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(run.plaatje.texts().last(), QString(" 5 % van 700 = ..."));
    QCOMPARE(QStringList({run.o.antwoord1, run.o.antwoord2, run.o.antwoord3, run.o.antwoord4}),
             QStringList({" 35", " 7", " 350", " 70"}));
}

void TestHeleProcenten::niveauWraps() {
    // Niveau 3 falls back to variant 1: the draw 0.999 gives the top of 2..8, p = 8, while 0.5
    // lands on 160 hundreds, 16.000.
    ScriptedRun run({0.999f, 0.5f}, 3);
    run.run(&M_hele_procenten_01_08_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.plaatje.texts().last(), QString(" 8 % van 16.000 = ..."));

    // The same draws at niveau 2 give the top of 11..99, p = 99, with the same number.
    ScriptedRun twee({0.999f, 0.5f}, 2);
    twee.run(&M_hele_procenten_01_08_click);
    QCOMPARE(twee.o.niveau, 2);
    QCOMPARE(twee.plaatje.texts().last(), QString(" 99 % van 16.000 = ..."));
}

void TestHeleProcenten::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // mid(22) starts at the blank just before the percentage in "Daarna moet je nog met 25
        // vermenigvuldigen.", so the leading number read from there is p.
        const int p = static_cast<int>(platform::leadingNumber(o.uitlegtekst[4].mid(22)));
        if (variant == 1)
            QVERIFY(p >= 2 && p <= 8);
        else
            QVERIFY(p >= 11 && p <= 99);
        // The second answer is 1 % of the number, which equals the number of hundreds drawn,
        // 1..319.
        const int procent = waarde(o.antwoord2);
        QVERIFY(procent >= 1 && procent <= 319);
        // Checks the answer pattern as exact integers: correct = p × 1 %, third = 10 × correct,
        // fourth = 10 × 1 %.
        QCOMPARE(waarde(o.antwoord1), p * procent);
        QCOMPARE(waarde(o.antwoord3), 10 * p * procent);
        QCOMPARE(waarde(o.antwoord4), 10 * procent);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(o.antwoord(i).startsWith(QLatin1Char(' ')));
    };
    // Runs the check over both variants.
    sweep(&M_hele_procenten_01_08_click, 2, opties);
}

GENERATOR_TEST(TestHeleProcenten)
} // namespace hele_procenten_test

#include "hele_procenten.moc"
