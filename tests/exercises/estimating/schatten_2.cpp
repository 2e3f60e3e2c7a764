/*
 * Tests the exercise generator L_schatten_2_10_09_click, which shows a five-wheel odometer reading
 * a few kilometres off a year's distance and asks for the average per month (variant 1) or per
 * week (variant 2). Each test builds the exact list of random draws with pass(), replays it
 * through ScriptedRun and checks the answers, texts and picture. The checks on run.random confirm
 * that every scripted draw was used and that none was lacking. redraws puts rejected passes before
 * an accepted one, and sweepBothVariants checks the generator's rules on unscripted runs.
 */
#include "exercises/estimating/estimating.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace schatten_2_test {

// Draw values for the side of the reading: 0.25 puts it below the year's distance, while 0.75 and
// also 0.5 put it above, as the "coin at one half" row shows.
const float onder = 0.25f, boven = 0.75f;

// One pass: the monthly (variant 1) or weekly (variant 2) distance, the side of the reading
// and how far it lies from the year's distance (1 to 9).
QList<float> pass(int variant, int gemiddeld, float zijde, int afstand) {
    // The average is drawn as an index in steps of 100 from 500 a month (79 values, up to 8300) or
    // in steps of 50 from 100 a week (30 values, up to 1550); 1300 a month gives index 8.
    const float d =
        variant == 1 ? trekVoor(79, 0, (gemiddeld - 500) / 100) : trekVoor(30, 0, (gemiddeld - 100) / 50);
    // afstand runs from 1 to 9 and is drawn as afstand - 1 out of 9 values.
    return {d, zijde, trekVoor(9, 0, afstand - 1)};
}

// The digits shown on the five wheels, left to right.
QString wielen(const platform::Picture& pic) {
    // A '?' stays on any wheel for which no digit text was drawn.
    QString cijfers(5, QLatin1Char('?'));
    for (const auto& item : pic.items())
        if (item.kind == PictureItem::Kind::Text && item.text.startsWith(QLatin1Char(' ')))
            cijfers[int((item.p1.x() - 900) / 650)] = item.text.at(1);
    return cijfers;
}

class TestSchatten2 : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void redraws_data();
    void redraws();
    void odometer();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepBothVariants();
};

void TestSchatten2::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("teller");

    // Worked numbers: 1300 a month is 15600 a year, read 3 below as 15597; the other answers are
    // 15600 / 52 = 300 a week, 1300 - 100 = 1200 for a reading below, and 15600 / 10 = 1560.
    QTest::newRow("1.300 a month, below")
        << 1 << pass(1, 1300, onder, 3) << QStringList{"1.300 km", "300 km", "1.200 km", "1.560 km"}
        << "15597";
    QTest::newRow("2.600 a month, above")
        << 1 << pass(1, 2600, boven, 1) << QStringList{"2.600 km", "600 km", "2.700 km", "3.120 km"}
        << "31201";
    QTest::newRow("largest reading") << 1 << pass(1, 7800, boven, 9)
                                     << QStringList{"7.800 km", "1.800 km", "7.900 km", "9.360 km"}
                                     << "93609";
    QTest::newRow("coin at one half: above")
        << 1 << pass(1, 5200, 0.5f, 5) << QStringList{"5.200 km", "1.200 km", "5.300 km", "6.240 km"}
        << "62405";
    // 300 a week is 15600 a year, read 9 below as 15591; the other answers are 15600 / 12 = 1300 a
    // month, 300 - 100 = 200, and 15600 / 48 = 325.
    QTest::newRow("300 a week: three digits")
        << 2 << pass(2, 300, onder, 9) << QStringList{"300 km", "1.300 km", "200 km", "325 km"} << "15591";
    QTest::newRow("1.200 a week, below")
        << 2 << pass(2, 1200, onder, 1) << QStringList{"1.200 km", "5.200 km", "1.100 km", "1.300 km"}
        << "62399";
    QTest::newRow("1.500 a week, above")
        << 2 << pass(2, 1500, boven, 4) << QStringList{"1.500 km", "6.500 km", "1.600 km", "1.625 km"}
        << "78004";
}

void TestSchatten2::answers() {
    QFETCH(int, variant);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, teller);

    ScriptedRun run(draws, variant);
    run.run(&L_schatten_2_10_09_click);
    // All draws are consumed with exactly one reseed, so the first pass is accepted without any
    // redraw.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(wielen(run.plaatje), teller);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestSchatten2::workedExample() {
    ScriptedRun run(pass(1, 1300, onder, 3), 1);
    run.run(&L_schatten_2_10_09_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Iemand rijdt met zijn auto per", "jaar een afstand die je hiernaast",
                          "op de kilometerteller", "weergegeven ziet.", "Hoeveel rijdt deze persoon",
                          "gemiddeld ongeveer per maand?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het getal 15.597 ligt vlak bij het", "getal 15.600.",
                          "Dit getal moet je delen door twaalf, want een", "jaar heeft twaalf maanden.",
                          "Zo kom je op 1.300 km per maand."}));

    // 600 a week is 31200 a year, read 2 above as 31202; the other answers are 31200 / 12 = 2600,
    // 600 + 100 = 700 for a reading above, and 31200 / 48 = 650.
    ScriptedRun week(pass(2, 600, boven, 2), 2);
    week.run(&L_schatten_2_10_09_click);
    QCOMPARE(week.o.vraagtekst[6], QString("gemiddeld ongeveer per week? "));
    QCOMPARE(regels(week.o.uitlegtekst),
             (QStringList{"Het getal 31.202 ligt vlak bij het", "getal 31.200.",
                          "Dit getal moet je delen door 52, want een", "jaar heeft 52 weken.",
                          "Zo kom je op 600 km per week."}));
    QCOMPARE(antwoorden(week.o), (QStringList{"600 km", "2.600 km", "700 km", "650 km"}));
    QCOMPARE(week.o.uitlegscript[1], QString(" "));
    QCOMPARE(week.o.hulptekst1[1], QString(" "));
}

void TestSchatten2::redraws_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<float>>("afgewezen");

    // 500 a month: 6000 km a year is no whole number of weeks.
    QTest::newRow("month, not whole a week") << 1 << pass(1, 500, boven, 4);
    // 8300 a month is 99600 a year, which 52 does not divide.
    QTest::newRow("month, 8300") << 1 << pass(1, 8300, onder, 9);
    // 100 a week: 5200 km is no whole number of months.
    QTest::newRow("week, not whole a month") << 2 << pass(2, 100, onder, 1);
    // 150 a week: 7800 km gives 650 a month but no whole number for 48 weeks.
    QTest::newRow("week, not whole for 48 weeks") << 2 << pass(2, 150, onder, 1);
    // 1200 a week with the reading above: 1.300 km twice.
    QTest::newRow("week, 1200 above") << 2 << pass(2, 1200, boven, 3);
}

void TestSchatten2::redraws() {
    QFETCH(int, variant);
    QFETCH(QList<float>, afgewezen);

    const QList<float> goed = variant == 1 ? pass(1, 1300, onder, 3) : pass(2, 1200, onder, 1);
    // Each rejected pass appears twice, so the generator has to turn it down on two tries in a row
    // before it reaches the accepted pass.
    ScriptedRun run(afgewezen + afgewezen + goed, variant);
    run.run(&L_schatten_2_10_09_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3); // one per pass
    QCOMPARE(run.o.antwoord1, QString(variant == 1 ? "1.300 km" : "1.200 km"));
}

void TestSchatten2::odometer() {
    ScriptedRun run(pass(1, 1300, onder, 3), 1);
    run.run(&L_schatten_2_10_09_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    // 21 items: the frame, five wheel boxes, a "0" on each wheel, and then a box and its digit
    // again for every wheel.
    QCOMPARE(items.size(), std::size_t(1 + 5 + 5 + 2 * 5));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(850, 550));
    QCOMPARE(items[0].p2, QPointF(4150, 1450));
    QCOMPARE(items[0].color, paletteColor(14));
    for (int i = 0; i < 5; ++i) {
        const PictureItem& kast = items[std::size_t(1 + i)];
        QVERIFY(kast.filledBox);
        QCOMPARE(kast.p1, QPointF(900 + 650 * i, 600));
        QCOMPARE(kast.p2, QPointF(1500 + 650 * i, 1400));
        QCOMPARE(kast.color, paletteColor(0));
        const PictureItem& nul = items[std::size_t(6 + i)];
        QCOMPARE(nul.text, QString("0"));
        QCOMPARE(nul.p1, QPointF(1040 + 650 * i, 600));
    }
    // Then the wheels at their digits, the units first: each box again, then its digit.
    const char* const cijfers = "79551";
    for (int k = 0; k < 5; ++k) {
        // k counts from the units, so k = 0 is the rightmost wheel at x 3500.
        const double x = 900 + 650 * (4 - k);
        const PictureItem& kast = items[std::size_t(11 + 2 * k)];
        QVERIFY(kast.filledBox);
        QCOMPARE(kast.p1, QPointF(x, 600));
        QCOMPARE(kast.p2, QPointF(x + 600, 1400));
        QCOMPARE(kast.color, paletteColor(0));
        const PictureItem& cijfer = items[std::size_t(12 + 2 * k)];
        // The leading space on each digit text is what wielen relies on to find the wheel digits.
        QCOMPARE(cijfer.text, QString(" ") + QChar(cijfers[k]));
        QCOMPARE(cijfer.p1, QPointF(x, 600));
        QCOMPARE(cijfer.color, paletteColor(14));
        QCOMPARE(cijfer.fontSize, 30.0);
    }
}

void TestSchatten2::comments_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout4");

    QTest::newRow("per month") << 1 << QStringList{"Je hebt 't per week uitgerekend."}
                               << QStringList{"Ben jij er soms van uit gegaan dat een jaar",
                                              "tien maanden heeft?"};
    QTest::newRow("per week") << 2 << QStringList{"Je hebt 't per maand uitgerekend."}
                              << QStringList{"Ben jij er soms van uit gegaan dat een jaar",
                                             "48 weken heeft?"};
}

void TestSchatten2::comments() {
    QFETCH(int, variant);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout4);

    ScriptedRun run(variant == 1 ? pass(1, 3900, boven, 2) : pass(2, 900, boven, 2), variant);
    run.run(&L_schatten_2_10_09_click);
    // fouttekst2 names the other period and fouttekst4 the divisor behind the fourth answer: ten
    // months for variant 1 (15600 / 10 = 1560), 48 weeks for variant 2 (15600 / 48 = 325).
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), QStringList{"Je zit er een beetje naast."});
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestSchatten2::niveauWraps() {
    // Draws laid out for variant 1 are run as variant 3, which ends up at level 1 with a monthly
    // answer.
    ScriptedRun run(pass(1, 6500, onder, 1), 3);
    run.run(&L_schatten_2_10_09_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("6.500 km"));
}

void TestSchatten2::sweepBothVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const int stand = wielen(o.plaatje).toInt();
        // chopped(3) drops " km" and the point is a thousands separator, so "1.300 km" gives 1300;
        // with " km" a four-digit answer is 8 characters and a three-digit one 6, which is why the
        // loop below tests for a size above 7.
        const int gemiddeld = o.antwoord1.chopped(3).remove('.').toInt();
        const int jaar = gemiddeld * (variant == 1 ? 12 : 52);
        QVERIFY(std::abs(stand - jaar) >= 1 && std::abs(stand - jaar) <= 9);
        QVERIFY(stand >= 10000 && stand <= 99999);
        // Multiples of 1300 a month and 300 a week are the averages whose year, a multiple of
        // 15600, divides by 12, 52 and 48.
        QVERIFY(variant == 1 ? gemiddeld % 1300 == 0 : gemiddeld % 300 == 0);
        // The third answer is off by 100 towards the side on which the reading lies.
        const int derde = stand > jaar ? gemiddeld + 100 : gemiddeld - 100;
        QCOMPARE(o.antwoord3.chopped(3).remove('.').toInt(), derde);
        // A point in the four-digit answers only.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(o.antwoord(i).contains('.'), o.antwoord(i).size() > 7);
    };
    // Runs the generator on both variants and applies the check above to every result.
    sweep(&L_schatten_2_10_09_click, 2, opties);
}

GENERATOR_TEST(TestSchatten2)
} // namespace schatten_2_test

#include "schatten_2.moc"
