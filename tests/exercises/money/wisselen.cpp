/*
 * Tests the generator behind B_wisselen_05_07_click, which asks how many coins a shopkeeper gets
 * for a number of banknotes. Each test scripts the random draws with pass(), hands them and a
 * niveau to a ScriptedRun, runs the click handler and checks that the script was used up exactly.
 * It then compares the four answers, the question, explanation and hint texts and the picture. The
 * _data methods feed rows to the methods of the same name, and the sweep checks the arithmetic and
 * the spacing of the wrong answers over all three variants.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace wisselen_test {

// Flip values for the three wrong answers: with all laag, 1.000 gives 900, 800 and 500; with all
// hoog it gives 1.100, 1.200 and 1.500.
const float laag = 0.2f, hoog = 0.7f;
// Per variant, how many note counts can be drawn, counting from 2; the sweep checks 2 <= aantal <
// 2 + bereik[variant], so variant 1 allows 2 to 7 and variant 3 only 2 or 3. Index 0 is unused.
const int bereik[4] = {0, 6, 4, 2};

// One pass: the note (1 to 4 for 20, 50, 100, 200 euros), the number of notes, three flips.
QList<float> pass(int variant, int briefje, int aantal, QList<float> flips) {
    // The order must match the generator's draws: note first, then count, then the three flips; a
    // wrong order leaves the script out of step.
    return QList<float>{trekVoor(4, 1, briefje), trekVoor(bereik[variant], 2, aantal)} << flips;
}

class TestWisselen : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void lowWrongAnswersRedrawn();
    void textsByVariant_data();
    void textsByVariant();
    void niveauWraps();
    void sweepAllVariants();
};

void TestWisselen::workedExample() {
    // 7 notes of 200 euros for coins of 10 cents.
    ScriptedRun run(pass(1, 4, 7, {laag, hoog, laag}), 1);
    // One pass is enough here, so the run reseeds once and uses every scripted value.
    run.run(&B_wisselen_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    // 7 x 200 = 1400 euros at 10 coins per euro gives 14.000; the flips laag, hoog, laag move it
    // by 100, 200 and 500 to 13.900, 14.200 and 13.500.
    QCOMPARE(antwoorden(o), (QStringList{"14.000", "13.900", "14.200", "13.500"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Een winkelier gaat naar de bank", "om kleingeld te halen. Hij",
                          e("wisselt 7 briefjes van $ 200"), "tegen munten van 10 eurocent.",
                          "Hoeveel munten krijgt hij?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{e("Hij wisselt 7 briefjes van $ 200, dat is 7 x $ 200 = $ 1400."),
                          "Voor een euro (100 eurocent) krijgt hij 10 munten",
                          e("van 10 eurocent. Voor $ 1400 krijgt hij er dus"), "1400 x 10 = 14.000."}));
    QCOMPARE(regels(o.hulptekst1),
             (QStringList{"Bedenk eerst hoeveel van die munten je", "voor een euro krijgt..."}));
    QCOMPARE(regels(o.hulptekst2),
             (QStringList{"Denk eerst na over hoeveel munten je", "per euro krijgt en doe daarna een",
                          "vermenigvuldiging...."}));
    // This generator keeps the right answer at position 0.
    QCOMPARE(o.goedepositie, qint16(0));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("wisselen.bmp"));
    QCOMPARE(pic.backColor(), paletteColor(15));
    // The picture holds a single text line repeating the count and the note.
    QCOMPARE(pic.items().size(), std::size_t(1));
    const auto& regel = pic.items()[0];
    QCOMPARE(regel.text, e(" 7 briefjes van $ 200"));
    QCOMPARE(regel.p1, QPointF(200, 600));
    QCOMPARE(regel.fontSize, 10.0);
    QVERIFY(regel.bold);
    QCOMPARE(regel.color, paletteColor(1));
}

void TestWisselen::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("briefje");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QList<float>>("flips");
    QTest::addColumn<QStringList>("verwacht");

    // Variant 3, note 1, two notes: 2 x 20 = 40 euros at 2 coins per euro is 80, and all-high
    // flips give 180, 280, 580.
    QTest::newRow("largest, all high") << 1 << 4 << 7 << QList<float>{hoog, hoog, hoog}
                                       << QStringList{"14.000", "14.100", "14.200", "14.500"};
    QTest::newRow("1.000, all low") << 2 << 3 << 2 << QList<float>{laag, laag, laag}
                                    << QStringList{"1.000", "900", "800", "500"};
    QTest::newRow("1.000, all high") << 2 << 3 << 2 << QList<float>{hoog, hoog, hoog}
                                     << QStringList{"1.000", "1.100", "1.200", "1.500"};
    QTest::newRow("smallest: 80") << 3 << 1 << 2 << QList<float>{hoog, hoog, hoog}
                                  << QStringList{"80", "180", "280", "580"};
    // 2 x 20 = 40 euros at 10 coins is 400; laag, laag, hoog give 300, 200 and 900.
    QTest::newRow("400 with 900") << 1 << 1 << 2 << QList<float>{laag, laag, hoog}
                                  << QStringList{"400", "300", "200", "900"};
    QTest::newRow("3 notes of 50 in coins of 50 cents")
        << 3 << 2 << 3 << QList<float>{laag, hoog, hoog} << QStringList{"300", "200", "500", "800"};
}

void TestWisselen::answers() {
    QFETCH(int, variant);
    QFETCH(int, briefje);
    QFETCH(int, aantal);
    QFETCH(QList<float>, flips);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(pass(variant, briefje, aantal, flips), variant);
    run.run(&B_wisselen_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    // The last explanation line must end in the right answer, so text and answer cannot drift
    // apart.
    QVERIFY(run.o.uitlegtekst[4].endsWith(" = " + verwacht[0] + "."));
}

// A pass is thrown away when a low flip would take a wrong answer below 1: 80 - 200 and 120 - 200
// are both negative. The third pass, 3 x 50 = 150 euros at 2 coins, gives 300, 200, 500, 800. Each
// pass adds one reseed.
void TestWisselen::lowWrongAnswersRedrawn() {
    // 80 coins with one low flip, then 120 coins with a low third flip: each pass is drawn
    // again from the note on.
    ScriptedRun run(pass(3, 1, 2, {hoog, laag, hoog}) + pass(3, 1, 3, {laag, laag, hoog}) +
                        pass(3, 2, 3, {laag, hoog, hoog}),
                    3);
    run.run(&B_wisselen_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(antwoorden(run.o), (QStringList{"300", "200", "500", "800"}));
    QCOMPARE(run.o.vraagtekst[4], e("wisselt 3 briefjes van $ 50"));
}

// Rows differ only in the coin, so coins per euro (10, 5, 2) times 200 euros give 2.000, 1.000 and
// 400.
void TestWisselen::textsByVariant_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("munt");
    QTest::addColumn<QString>("regel2");
    QTest::addColumn<QString>("regel3");
    QTest::addColumn<QString>("regel4");

    // 2 notes of 100 euros each time.
    QTest::newRow("10 cents") << 1 << "tegen munten van 10 eurocent."
                              << "Voor een euro (100 eurocent) krijgt hij 10 munten"
                              << e("van 10 eurocent. Voor $ 200 krijgt hij er dus") << "200 x 10 = 2.000.";
    QTest::newRow("20 cents") << 2 << "tegen munten van 20 eurocent."
                              << "Voor een euro (100 eurocent) krijgt hij 5 munten"
                              << e("van 20 eurocent. Voor $ 200 krijgt hij er dus") << "200 x 5 = 1.000.";
    QTest::newRow("50 cents") << 3 << "tegen munten van 50 eurocent."
                              << "Voor een euro (100 eurocent) krijgt hij 2 munten"
                              << e("van 50 eurocent. Voor $ 200 krijgt hij er dus") << "200 x 2 = 400.";
}

void TestWisselen::textsByVariant() {
    QFETCH(int, variant);
    QFETCH(QString, munt);
    QFETCH(QString, regel2);
    QFETCH(QString, regel3);
    QFETCH(QString, regel4);
    ScriptedRun run(pass(variant, 3, 2, {hoog, hoog, hoog}), variant);
    run.run(&B_wisselen_05_07_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[4], e("wisselt 2 briefjes van $ 100"));
    QCOMPARE(run.o.vraagtekst[5], munt);
    QCOMPARE(run.o.uitlegtekst[1], e("Hij wisselt 2 briefjes van $ 100, dat is 2 x $ 100 = $ 200."));
    QCOMPARE(run.o.uitlegtekst[2], regel2);
    QCOMPARE(run.o.uitlegtekst[3], regel3);
    QCOMPARE(run.o.uitlegtekst[4], regel4);
}

// Niveau 4 comes back as 1, since there are three variants; with 10 coins per euro, 2 notes of 20
// give 400.
void TestWisselen::niveauWraps() {
    ScriptedRun run(pass(1, 1, 2, {hoog, hoog, hoog}), 4);
    run.run(&B_wisselen_05_07_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("400"));
}

void TestWisselen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        static const int perEuro[4] = {0, 10, 5, 2};
        // Words 1 and 5, counted from 0, of "wisselt 7 briefjes van $ 200" are the count and the
        // note.
        const int aantal = o.vraagtekst[4].section(' ', 1, 1).toInt();
        const int briefje = o.vraagtekst[4].section(' ', 5, 5).toInt();
        QVERIFY(aantal >= 2 && aantal < 2 + bereik[variant]);
        const int n = aantal * briefje * perEuro[variant];
        // For example 7 x 200 x 10 = 14000 should read "14.000".
        QCOMPARE(o.antwoord1, tekst::puntVoorLaatsteDrie(n));
        // Wrong answer i must lie 100, 200 or 500 from the right one, in either direction, and
        // stay at least 1; the dots are removed first so toInt can read the number.
        static const int afstand[5] = {0, 0, 100, 200, 500};
        for (int i = 2; i <= 4; ++i) {
            const int a = QString(o.antwoord(i)).remove('.').toInt();
            QVERIFY(a >= 1);
            QCOMPARE(qAbs(a - n), afstand[i]);
        }
    };
    sweep(&B_wisselen_05_07_click, 3, opties);
}

GENERATOR_TEST(TestWisselen)
} // namespace wisselen_test

#include "wisselen.moc"
