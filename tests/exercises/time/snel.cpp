/*
 * Checks the generator behind M_snel_06_04_click, which asks the pupil to convert a whole number
 * of years, weeks, days, hours or minutes into the next smaller unit under a time limit. Each test
 * builds a ScriptedRun from a fixed list of draws and a niveau, runs the click handler once, and
 * compares the resulting Oefening and its picture with the expected answers, texts and layout. The
 * conversion rows also prove that the script is used up exactly, with one reseed. The sweep
 * instead runs every variant on its own draws and recomputes the arithmetic from the question
 * shown in the picture.
 */
#include "exercises/time/time.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace snel_test {

const float onder = 0.2f, boven = 0.7f;

class TestSnel : public QObject {
    Q_OBJECT
  private slots:
    void conversions_data();
    void conversions();
    void pictureAndBar_data();
    void pictureAndBar();
    void noFeedbackTexts();
    void sweepAllVariants();
};

void TestSnel::conversions_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    // kant holds one draw per wrong answer, and answer i lies 2 × (i − 1) from the right one on
    // the side that draw picks: in the first row 60 with onder, boven, onder gives 58, 64 and 54.
    QTest::addColumn<QList<float>>("kant");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<int>("limiet");
    QTest::addColumn<QStringList>("uitleg");

    const QString een = "E" + QString(QChar(233)) + "n ";
    // A year has 12 months, so 5 years gives 60; the first and third wrong answers fall below and
    // the second above.
    QTest::newRow("5 years") << 1 << 5 << QList<float>{onder, boven, onder}
                             << QStringList{" 60", " 58", " 64", " 54"} << " 5 jaren = ... maanden?" << 9
                             << QStringList{een + "jaar bestaat uit 12 maanden.",
                                            "Dan hebben 5 jaren 5 keer zo veel maanden.",
                                            "Je moet dus vermenigvuldigen: 5 x 12 = 60 maanden."};
    QTest::newRow("2 weeks: the lowest wrong answers")
        << 2 << 2 << QList<float>{onder, onder, onder} << QStringList{" 14", " 12", " 10", " 8"}
        << " 2 weken = ... dagen?" << 9
        << QStringList{een + "week bestaat uit 7 dagen.", "Dan hebben 2 weken 2 keer zo veel dagen.",
                       "Je moet dus vermenigvuldigen: 2 x 7 = 14 dagen."};
    // Only the days-to-hours variant gets 15 seconds; every other row expects 9.
    QTest::newRow("days to hours: 15 seconds")
        << 3 << 4 << QList<float>{boven, boven, boven} << QStringList{" 96", " 98", " 100", " 102"}
        << " 4 dagen = ... uren?" << 15
        << QStringList{een + "dag bestaat uit 24 uren.", "Dan hebben 4 dagen 4 keer zo veel uren.",
                       "Je moet dus vermenigvuldigen: 4 x 24 = 96 uren."};
    QTest::newRow("9 hours") << 4 << 9 << QList<float>{onder, onder, boven}
                             << QStringList{" 540", " 538", " 536", " 546"} << " 9 uren = ... minuten?" << 9
                             << QStringList{een + "uur bestaat uit 60 minuten.",
                                            "Dan hebben 9 uren 9 keer zo veel minuten.",
                                            "Je moet dus vermenigvuldigen: 9 x 60 = 540 minuten."};
    QTest::newRow("9 minutes") << 5 << 9 << QList<float>{boven, boven, onder}
                               << QStringList{" 540", " 542", " 544", " 534"} << " 9 minuten = ... seconden?"
                               << 9
                               << QStringList{een + "minuut bestaat uit 60 seconden.",
                                              "Dan hebben 9 minuten 9 keer zo veel seconden.",
                                              "Je moet dus vermenigvuldigen: 9 x 60 = 540 seconden."};
    // A niveau above 5 wraps back to variant 1, so the question is about years again and the
    // stored niveau is 1.
    QTest::newRow("niveau 6 is years again")
        << 6 << 3 << QList<float>{boven, onder, boven} << QStringList{" 36", " 38", " 32", " 42"}
        << " 3 jaren = ... maanden?" << 9
        << QStringList{een + "jaar bestaat uit 12 maanden.", "Dan hebben 3 jaren 3 keer zo veel maanden.",
                       "Je moet dus vermenigvuldigen: 3 x 12 = 36 maanden."};
}

void TestSnel::conversions() {
    QFETCH(int, niveau);
    QFETCH(int, n);
    QFETCH(QList<float>, kant);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, vraag);
    QFETCH(int, limiet);
    QFETCH(QStringList, uitleg);

    // The first draw fixes n in 2..9 and the three kant draws follow, so the script is exactly
    // four values long.
    ScriptedRun run(QList<float>{trekVoor(8, 2, n)} + kant, niveau);
    run.run(&M_snel_06_04_click);
    // Together these three checks prove the handler consumed every scripted value, never asked for
    // more, and reseeded exactly once.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    const Oefening& o = run.o;
    // The stored niveau is the wrapped one, so row 6 must read back as 1.
    QCOMPARE(o.niveau, niveau > 5 ? 1 : niveau);
    QCOMPARE(antwoorden(o), verwacht);
    QCOMPARE(o.tijdslimiet, qint16(limiet));
    // The picture carries only the question line; all other texts live in the Oefening.
    QCOMPARE(run.plaatje.texts(), QStringList{vraag});
    QCOMPARE(regels(o.uitlegtekst), uitleg);
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Kijk hiernaast...", " ", "Je hebt niet veel tijd!"}));
    // The right answer is always in position 0, and the answer mode is a single space.
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestSnel::pictureAndBar_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<double>("links");
    QTest::addColumn<double>("rechts");

    QTest::newRow("9 seconds") << 1 << 1800.0 << 3400.0;
    QTest::newRow("15 seconds") << 3 << 1200.0 << 4000.0;
}

void TestSnel::pictureAndBar() {
    QFETCH(int, niveau);
    QFETCH(double, links);
    QFETCH(double, rechts);

    // The 0.5 draw picks some n, but the layout checked here depends only on the time limit, which
    // follows from niveau.
    ScriptedRun run({0.5f, onder, onder, onder}, niveau);
    run.run(&M_snel_06_04_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    // Exactly two items: the question text, then the filled bar.
    QCOMPARE(items.size(), std::size_t(2));
    QCOMPARE(items[0].p1, QPointF(900, 500));
    QCOMPARE(items[0].fontSize, 15.0);
    QCOMPARE(items[0].color, paletteColor(14));
    QVERIFY(!items[0].bold);
    QVERIFY(items[1].filledBox);
    QCOMPARE(items[1].p1, QPointF(links, 1100));
    QCOMPARE(items[1].p2, QPointF(rechts, 1400));
    QCOMPARE(items[1].color, paletteColor(14));
    // The dispatcher's bar for the same limit lies on the same spot.
    const int l = run.o.tijdslimiet;
    // Worked through: a limit of 9 gives 2700 − 900 = 1800 with width 1600, ending at 3400; a
    // limit of 15 gives 1200 with width 2800, ending at 4000, as in the two rows.
    QCOMPARE(items[1].p1.x(), 2700.0 - 100 * l);
    QCOMPARE(items[1].p2.x() - items[1].p1.x(), 200.0 * (l - 1));
}

void TestSnel::noFeedbackTexts() {
    ScriptedRun run({0.5f, onder, onder, onder}, 2);
    run.run(&M_snel_06_04_click);
    // At level 2 all six of these Regels stay empty, so the exercise offers no hints, extra error
    // texts or explanation script.
    for (const Regels* r : {&run.o.hulptekst1, &run.o.hulptekst2, &run.o.fouttekst2, &run.o.fouttekst3,
                            &run.o.fouttekst4, &run.o.uitlegscript})
        QVERIFY(regels(*r).isEmpty());
}

void TestSnel::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        static const int factoren[5] = {12, 7, 24, 60, 60};
        // The number comes from the picture's question, e.g. " 5 jaren = ... maanden?": the
        // leading space leaves section 0 empty, so section 1 is "5".
        const int n = o.plaatje.texts().value(0).section(' ', 1, 1).toInt();
        QVERIFY(n >= 2 && n <= 9);
        // The factor is indexed by variant − 1: years × 12, weeks × 7, days × 24, hours × 60 and
        // minutes × 60.
        const int goed = n * factoren[variant - 1];
        QCOMPARE(o.antwoord1, " " + QString::number(goed));
        // Only the distance is checked, because the side of each wrong answer is a random draw.
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(std::abs(o.antwoord(i).toInt() - goed), 2 * (i - 1));
        QCOMPARE(o.tijdslimiet, qint16(variant == 3 ? 15 : 9));
    };
    // The 5 matches the five factors the check indexes by variant.
    sweep(&M_snel_06_04_click, 5, opties);
}

GENERATOR_TEST(TestSnel)
} // namespace snel_test

#include "snel.moc"
