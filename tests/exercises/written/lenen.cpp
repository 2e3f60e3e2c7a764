/*
 * Tests Z_lenen_12_07_click by feeding ScriptedRun a fixed list of draws and checking the
 * question, the four month answers, the texts and the picture the generator builds. lening turns a
 * loan and a monthly payment into the draws of one loop pass. verder adds the name group, the
 * answer position and the parent that follow the loop. A list of several lening passes therefore
 * shows which loans are rejected before one is asked. maanden builds the expected answers, four
 * consecutive month counts. Two tests go beyond fixed scripts: one sweeps many seeds and
 * recomputes the answer from the printed question, the other calls the generator on the program's
 * own random source.
 */
#include "exercises/common/tekst.h"
#include "exercises/written/written.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>

namespace lenen_test {

const QString euro = tekst::euro();
// The parent is drawn as a raw float. 0.25 gives "vader" with "Hij", as speechAndNames checks, and
// 0.75 gives "moeder" with "Zij", as the worked example checks.
const float vader = 0.25f, moeder = 0.75f;

// One pass of the loan loop.
QList<float> lening(int X, int Y, int M) {
    // X is the loan's thousands and Y its hundreds, so lening(24, 100, 800) asks for 24.100. The
    // payment draw is (M - 100) / 5, which matches the sweep's check that M runs from 100 to 945
    // in steps of 5.
    return {trekVoor(40, 10, X), trekVoor(9, 0, Y / 100 - 1), trekVoor(170, 0, (M - 100) / 5)};
}
// Name group, answer position and parent after the loop.
QList<float> verder(int groep, int p, float ouder) {
    return {trekVoor(3, 1, groep), trekVoor(4, 1, p), ouder};
}

// Answers count up from van, so with n months on position p the list starts at n - p + 1. For
// example, 31 months on D gives maanden(28).
QStringList maanden(int van) {
    QStringList r;
    for (int i = 0; i < 4; ++i)
        r << QString::number(van + i) + " maanden";
    return r;
}

class TestLenen : public QObject {
    Q_OBJECT
  private slots:
    void months_data();
    void months();
    void workedExample();
    void speechAndNames_data();
    void speechAndNames();
    void loansNotAskedAreDrawnAgain();
    void monthsFollowFromTheQuestion();
    void nameDoesNotGiveThePositionAway();
};

// 24100 / 800 = 30.125 rounds up to 31, so the list starts at 31 with the answer on A and at 28
// with it on D. 10100 / 945 = 10.69 needs 11 months on D, so the list starts at 8. 47300 / 800 =
// 59.125 needs 60. 27500 / 945 = 29.1005 sits just above the 0.1 fraction the sweep demands.
void TestLenen::months_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::newRow("30.125 months, right on A") << lening(24, 100, 800) << 1 << maanden(31);
    QTest::newRow("30.125 months, right on D") << lening(24, 100, 800) << 4 << maanden(28);
    QTest::newRow("fewest: 10.69 months, right on D") << lening(10, 100, 945) << 4 << maanden(8);
    QTest::newRow("most: 59.125 months, right on A") << lening(47, 300, 800) << 1 << maanden(60);
    QTest::newRow("29.1005 months: just over a tenth") << lening(27, 500, 945) << 2 << maanden(29);
}

void TestLenen::months() {
    QFETCH(QList<float>, draws);
    QFETCH(int, p);
    QFETCH(QStringList, antwoorden);
    ScriptedRun run(draws + verder(1, p, vader), 1);
    run.run(&Z_lenen_12_07_click);
    // ranOut being false together with remaining being 0 shows the generator read exactly the
    // scripted draws, no more and no fewer.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.o.goedepositie, qint16(p));
    // The global helper is qualified because the fetched QStringList named antwoorden hides it.
    QCOMPARE(::antwoorden(run.o), antwoorden);
    QCOMPARE(run.o.antwoordmodus, QString("REKENMACHINE"));
}

void TestLenen::workedExample() {
    // At niveau 2 with moeder, 25300 / 845 = 29.94, so the answer is 30 months, placed on C, which
    // gives 28 to 31. The explanation speaks of 29 whole months plus an extra month for the rest.
    ScriptedRun run(lening(25, 300, 845) + verder(2, 3, moeder), 2);
    run.run(&Z_lenen_12_07_click);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(3));
    QCOMPARE(::antwoorden(o), maanden(28));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"De moeder van Henk koopt een auto.", "Zij leent hiervoor een bedrag van",
                          euro + " 25.300,- bij de bank. Zij kan per",
                          "maand " + euro + " 845,- hiervan aflossen.", "Na hoeveel maanden is de lening",
                          "afgelost?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Je moet het geleende bedrag delen door het bedrag",
                                                 "dat elke maand betaald wordt. In dit geval",
                                                 "dus 25.300 delen door 845 = 29 HELE maanden.",
                                                 "Dan blijft er nog een restbedrag over dat in",
                                                 "een extra maand afgelost wordt."}));
    QCOMPARE(regels(o.hulptekst1), (QStringList{"Om te beginnen moet je het geleende bedrag delen",
                                                "door het bedrag dat maandelijks betaald wordt."}));
    QCOMPARE(regels(o.hulptekst2),
             (QStringList{"Deel eerst het geleende bedrag door het",
                          "maandelijkse bedrag en kijk dan of er nog een", "restbedrag is."}));
    QCOMPARE(o.uitlegscript[1], QString(" "));

    QCOMPARE(run.plaatje.backgroundBitmap(), QString("lenen.bmp"));
    QCOMPARE(run.plaatje.texts(), (QStringList{"U wilt", euro + " 25.300,-?", "Dat kan!"}));
    const auto& items = run.plaatje.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The speech lines stand one under another at x = 3700, starting at y = 400 and 300 apart.
        QCOMPARE(items[i].p1, QPointF(3700, 400 + 300 * double(i)));
        QCOMPARE(items[i].color, platform::paletteColor(0));
        QCOMPARE(items[i].fontSize, 10.0);
        QVERIFY(!items[i].bold);
    }
}

// Niveau picks the speech bubble and, by being odd or even, the first help line. Niveau and group
// together pick the name, and niveau 6 behaves as 1. The bubbles at niveau 2 and 4 repeat the loan
// amount, 24.100.
void TestLenen::speechAndNames_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("groep");
    QTest::addColumn<QStringList>("spraak");
    QTest::addColumn<QString>("regel1");
    QTest::addColumn<QString>("hulp1");
    const QString oneven = "Deel eerst het geleende bedrag door het bedrag";
    const QString even = "Om te beginnen moet je het geleende bedrag delen";
    QTest::newRow("1") << 1 << 1 << QStringList{"Goeiemorgen,", "u wilt een", "lening?"}
                       << "De vader van David koopt een auto." << oneven;
    QTest::newRow("2") << 2 << 3 << QStringList{"U wilt", euro + " 24.100,-?", "Dat kan!"}
                       << "De vader van Ineke koopt een auto." << even;
    QTest::newRow("3") << 3 << 2 << QStringList{"U bent bij", "ons aan 't", "goede adres!"}
                       << "De vader van Jochem koopt een auto." << oneven;
    QTest::newRow("4") << 4 << 1 << QStringList{"Een bedrag", "van " + euro + " 24.100,-?", "Moet kunnen!"}
                       << "De vader van Aili koopt een auto." << even;
    QTest::newRow("5") << 5 << 3 << QStringList{"Wat vindt U", "van mijn", "kapsel?"}
                       << "De vader van Jiska koopt een auto." << oneven;
    QTest::newRow("6 wraps to 1") << 6 << 2 << QStringList{"Goeiemorgen,", "u wilt een", "lening?"}
                                  << "De vader van Anja koopt een auto." << oneven;
}

void TestLenen::speechAndNames() {
    QFETCH(int, niveau);
    QFETCH(int, groep);
    QFETCH(QStringList, spraak);
    QFETCH(QString, regel1);
    QFETCH(QString, hulp1);
    ScriptedRun run(lening(24, 100, 800) + verder(groep, 2, vader), niveau);
    run.run(&Z_lenen_12_07_click);
    QCOMPARE(run.plaatje.texts(), spraak);
    QCOMPARE(run.o.vraagtekst[1], regel1);
    QCOMPARE(run.o.vraagtekst[2], QString("Hij leent hiervoor een bedrag van"));
    QCOMPARE(run.o.vraagtekst[3], euro + " 24.100,- bij de bank. Hij kan per");
    QCOMPARE(run.o.hulptekst1[1], hulp1);
    QCOMPARE(::antwoorden(run.o), maanden(30));
}

void TestLenen::loansNotAskedAreDrawnAgain() {
    // 12400 / 400 is exactly 31, 10500 / 550 leaves 0.09 of a month, 38100 / 905 0.0994,
    // 10100 / 100 needs 101 months; 24100 / 800 is asked.
    ScriptedRun run(lening(12, 400, 400) + lening(10, 500, 550) + lening(38, 100, 905) +
                        lening(10, 100, 100) + lening(24, 100, 800) + verder(1, 1, vader),
                    1);
    run.run(&Z_lenen_12_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Three reseeds come from the pass that is asked, plus one for each of the four rejected
    // passes.
    QCOMPARE(run.random.reseeds(), 7);
    QCOMPARE(::antwoorden(run.o), maanden(31));
    QCOMPARE(run.o.uitlegtekst[3], QString("dus 24.100 delen door 800 = 30 HELE maanden."));
}

// Whatever is drawn, the question's loan and payment give the month on the right button.
void TestLenen::monthsFollowFromTheQuestion() {
    SweepOptions opties;
    opties.seeds = generatortest::sweepSeeds(300);
    opties.controle = [](const Oefening& o, int) {
        static const QRegularExpression bedrag(R"((\d+)\.(\d00),- bij de bank)");
        // The dot matches the euro sign, and the optional second space lets one or two spaces
        // stand before the payment.
        static const QRegularExpression maand(R"(^maand .  ?(\d+),- hiervan aflossen\.$)");
        const auto l = bedrag.match(o.vraagtekst[3]);
        const auto m = maand.match(o.vraagtekst[4]);
        QVERIFY2(l.hasMatch() && m.hasMatch(), qPrintable(o.vraagtekst[3] + "|" + o.vraagtekst[4]));
        // "25.300" is captured as 25 and 300, so L = 25 * 1000 + 300 = 25300.
        const int L = l.captured(1).toInt() * 1000 + l.captured(2).toInt();
        const int M = m.captured(1).toInt();
        QVERIFY(M >= 100 && M <= 945 && M % 5 == 0);
        const double maanden = double(L) / double(M);
        // Accepted loans need at most 60 months and leave a fraction of at least 0.1, so the
        // answer is the whole part plus one.
        QVERIFY2(maanden <= 60 && maanden - std::floor(maanden) >= 0.1, qPrintable(QString::number(maanden)));
        const int n = int(maanden) + 1;
        QVERIFY(o.goedepositie >= 1 && o.goedepositie <= 4);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(o.antwoord(i), QString::number(n - o.goedepositie + i) + " maanden");
    };
    sweep(&Z_lenen_12_07_click, 5, opties);
}

// The program's own random source, called back to back as a quick pupil would: the reseeds
// before the name and before the position never tie the one to the other.
void TestLenen::nameDoesNotGiveThePositionAway() {
    // prepareExercise runs before every call, and niveau is then fixed at 1, so only the three
    // niveau-1 names can appear.
    platform::ClockRandom random;
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    QSet<QString> paren;
    for (int i = 0; i < 2000; ++i) {
        prepareExercise(o);
        o.niveau = 1;
        Z_lenen_12_07_click(o);
        // The fourth word of "De vader van David koopt een auto." is the name.
        const QString naam = o.vraagtekst[1].section(QLatin1Char(' '), 3, 3);
        paren.insert(naam + QString::number(o.goedepositie));
    }
    // Fewer than 12 pairs would mean some name never landed on some button, which is what a tie
    // between the two draws would cause.
    QCOMPARE(paren.size(), 12); // David, Anja and Peter, each on A to D
}

GENERATOR_TEST(TestLenen)
} // namespace lenen_test

#include "lenen.moc"
