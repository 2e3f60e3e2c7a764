/*
 * Tests the generator for the exercise that puts four fractions on a board, one of them equal to
 * one half, and asks for the smallest or the largest. Each test builds the exact list of draws the
 * generator should consume, using I, R and H for fractions and the coin and teacher constants. It
 * then runs the generator at a niveau and checks the right position, the texts and the picture.
 * The list must follow the generator's own draw order, since any missing or extra draw fails the
 * ranOut and remaining checks. Odd niveaus ask for the smallest and even ones for the largest.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace grootste_kleinste_test {

// Rule I: the row of denominator n, then the place of t in it.
QList<float> I(int t, int n) {
    // Row i holds the numerators below denominator i + 3 that share no factor with it, so a
    // fraction drawn by this rule is already in lowest terms.
    static const QList<QList<int>> rijen{
        {1, 2},      {1, 3}, {1, 2, 3, 4}, {1, 5}, {1, 2, 3, 4, 5, 6}, {1, 3, 5, 7}, {1, 2, 4, 5, 7, 8},
        {1, 3, 7, 9}};
    // n must lie in 3..10, or rijen[n - 3] is out of range.
    const QList<int>& rij = rijen[n - 3];
    // The first draw picks the denominator among 8 choices from 1 at n - 2. The second picks t by
    // its place in the row, over rij.size() choices from 0; for example, I(2, 5) places 2 within
    // {1, 2, 3, 4}.
    return {trekVoor(8, 1, n - 2), trekVoor(int(rij.size()), 0, plaatsIn(rij, t))};
}

// Rule R: the row of denominator n, then the place of t in it.
QList<float> R(int t, int n) {
    // k is the place of n in this list, so n must be one of these six denominators.
    static const QList<int> noemers{12, 14, 15, 16, 18, 20};
    // Every numerator in a row shares a factor with that row's denominator, so the fraction can be
    // simplified, and none equals half of it: the row for 12 holds 8 and 10 but not 6.
    static const QList<QList<int>> rijen{{2, 3, 4, 8, 9, 10},
                                         {2, 4, 6, 8, 10, 12},
                                         {5, 10},
                                         {2, 4, 6, 10, 12, 14},
                                         {2, 3, 4, 6, 8, 10, 12, 14, 15, 16},
                                         {2, 4, 5, 6, 8, 12, 14, 15, 16, 18}};
    const int k = plaatsIn(noemers, n);
    const QList<int>& rij = rijen[k];
    // The first draw picks the denominator among 6 choices from 1 at k + 1, and the second picks
    // the numerator by its place in row k; R(4, 12) gives k = 0 and then the place of 4 in {2, 3,
    // 4, ...}.
    return {trekVoor(6, 1, k + 1), trekVoor(int(rij.size()), 0, plaatsIn(rij, t))};
}

// Rule H: t/2t.
QList<float> H(int t) {
    // One draw over 48 choices from 2 gives t in 2..49, which is the range the sweep accepts for
    // the one-half fraction.
    return {trekVoor(48, 2, t)};
}

// In the shown runs the coin picks the rule for the fraction on the far side of one half: munt_I
// draws it with I (green 2/3 in workedExample), and munt_R draws it with R (green 12/16, or yellow
// 2/12 in the largest case).
const QList<float> munt_I{0.2f}, munt_R{0.7f}; // the coin between rules I and R
// The last draw of every run: leraar yields the question line with "leraar" and lerares the one
// with "lerares".
const float leraar = 0.2f, lerares = 0.7f;

// The one-half symbol embedded in explanation lines, taken from tekst::teken so the expectations
// use the generator's character.
const QString half = tekst::teken(189);

// Texts come in board order (yellow, red, white, green), numerator before denominator, each with a
// leading blank.
QStringList bordteksten(const platform::Picture& pic) {
    return pic.texts();
}

class TestGrootsteKleinste : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void commonDenominator_data();
    void commonDenominator();
    void redraws_data();
    void redraws();
    void board();
    void hints_data();
    void hints();
    void niveauWraps();
    void sweepAllVariants();
};

// At niveau 1 the smallest is asked: red reduces to 1/3, below yellow 2/5, so goedepositie is 2,
// red's place in the answer list. The explanation compares them over 15.
void TestGrootsteKleinste::workedExample() {
    // Green 2/3, yellow 2/5, red 4/12, white 7/14.
    ScriptedRun run(munt_I + I(2, 3) + I(2, 5) + R(4, 12) + H(7) + QList<float>{leraar}, 1);
    run.run(&M_grootste_kleinste_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Six reseeds is the count when nothing is drawn again; the redraws rows expect 7 to 10.
    QCOMPARE(run.random.reseeds(), 6);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(antwoorden(o), (QStringList{"geel", "rood", "wit", "groen"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Op het schoolbord heeft een", "leraar vier breuken geschreven.", " ",
                          "Welke is de kleinste?", "Kies de juiste kleur."}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"De groene breuk is groter dan " + half + ", terwijl de witte gelijk is",
                          "aan " + half + ". De gele en rode zijn beide kleiner dan " + half + ".",
                          "De rode breuk is te vereenvoudigen tot  1/3.",
                          "Je kunt nu de gele en de rode breuk gelijknamig maken",
                          "en er bijv. 15-en van maken:  6/15 en 5/15."}));
    QCOMPARE(bordteksten(run.plaatje), (QStringList{" 2", " 5", " 4", " 12", " 7", " 14", " 2", " 3"}));
}

void TestGrootsteKleinste::commonDenominator_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<int>("goed");
    QTest::addColumn<QString>("regel3");
    QTest::addColumn<QString>("regel5");

    // Variants 2 and 4: yellow 1/4, red 5/10, then white and green.
    const QList<float> begin = munt_I + I(1, 4) + H(5);
    // Niveau 2 asks for the largest; green 10/12 = 20/24 beats white 3/4 = 18/24, so goed is 4,
    // green's place.
    QTest::newRow("3/4 and 10/12: 24, not 12")
        << 2 << begin + I(3, 4) + R(10, 12) + QList<float>{lerares} << 4
        << "zijn groter dan " + half + ". De groene is gelijk aan  5/6."
        << "er (bijv.) 24-en van te maken: 18/24 en 20/24.";
    // At niveau 4 white 5/6 beats green 10/15 = 4/6, so goed is 3.
    QTest::newRow("5/6 and 10/15: 6") << 4 << begin + I(5, 6) + R(10, 15) + QList<float>{lerares} << 3
                                      << "zijn groter dan " + half + ". De groene is gelijk aan  2/3."
                                      << "er (bijv.) 6-en van te maken: 5/6 en 4/6.";
    // Green 15/18 = 5/6 beats white 2/3 = 4/6, so goed is 4.
    QTest::newRow("2/3 and 15/18: 6") << 2 << begin + I(2, 3) + R(15, 18) + QList<float>{lerares} << 4
                                      << "zijn groter dan " + half + ". De groene is gelijk aan  5/6."
                                      << "er (bijv.) 6-en van te maken: 4/6 en 5/6.";
    // Variants 1 and 3: green, then yellow and red.
    QTest::newRow("1/4 and 2/16: 8") << 3
                                     << munt_R + R(12, 16) + I(1, 4) + R(2, 16) + H(2) + QList<float>{leraar}
                                     << 2 << "De rode breuk is te vereenvoudigen tot  1/8."
                                     << "en er bijv. 8-en van maken:  2/8 en 1/8.";
    // White 49/98 uses the largest t rule H allows; yellow 2/9 = 8/36 is below red 3/12 = 9/36, so
    // goed is 1.
    QTest::newRow("2/9 and 3/12: 36")
        << 1 << munt_I + I(7, 9) + I(2, 9) + R(3, 12) + H(49) + QList<float>{leraar} << 1
        << "De rode breuk is te vereenvoudigen tot  1/4."
        << "en er bijv. 36-en van maken:  8/36 en 9/36.";
}

void TestGrootsteKleinste::commonDenominator() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(int, goed);
    QFETCH(QString, regel3);
    QFETCH(QString, regel5);
    ScriptedRun run(d, niveau);
    run.run(&M_grootste_kleinste_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.goedepositie, qint16(goed));
    // uitlegtekst and vraagtekst count lines from 1 here; uitlegtekst[3] is the line regels lists
    // third in workedExample.
    QCOMPARE(run.o.uitlegtekst[3], regel3);
    QCOMPARE(run.o.uitlegtekst[5], regel5);
    // On even niveaus red is the fraction equal to one half, and these rows end with the lerares
    // draw.
    if (niveau % 2 == 0) {
        QCOMPARE(run.o.uitlegtekst[1], "De rode breuk is precies gelijk aan " + half + ", terwijl de gele");
        QCOMPARE(run.o.vraagtekst[5], QString("Welke is de grootste?"));
        QCOMPARE(run.o.vraagtekst[3], QString("lerares vier breuken geschreven."));
    }
}

// Each row holds draws the generator rejects before the final board. In the first row green 1/3 is
// replaced, with a new coin, by munt_R and 10/12, adding one reseed.
void TestGrootsteKleinste::redraws_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("bord");
    QTest::addColumn<int>("reseeds");

    // Green 1/3 is below one half: a new coin and a new fraction.
    QTest::newRow("green below one half")
        << 1 << munt_I + I(1, 3) + munt_R + R(10, 12) + I(2, 5) + R(4, 12) + H(3) + QList<float>{leraar}
        << QStringList{" 2", " 5", " 4", " 12", " 3", " 6", " 10", " 12"} << 7;
    // Niveau 3 keeps green 4/5, but yellow 3/4 and red 15/18 lie above one half. Each is drawn
    // again on its own, as 2/5 and 4/12, giving 8 reseeds.
    QTest::newRow("yellow and red above one half")
        << 3 << munt_I + I(4, 5) + I(3, 4) + I(2, 5) + R(15, 18) + R(4, 12) + H(3) + QList<float>{leraar}
        << QStringList{" 2", " 5", " 4", " 12", " 3", " 6", " 4", " 5"} << 8;
    // Yellow 1/3 equals red 4/12: everything from green is drawn again.
    QTest::newRow("equal candidates, smallest")
        << 1
        << munt_I + I(2, 3) + I(1, 3) + R(4, 12) + munt_I + I(3, 4) + I(2, 5) + R(4, 12) + H(3) +
               QList<float>{leraar}
        << QStringList{" 2", " 5", " 4", " 12", " 3", " 6", " 3", " 4"} << 9;
    // White 2/3 equals green 10/15: everything from yellow is drawn again, one half too.
    QTest::newRow("equal candidates, largest")
        << 2
        << munt_R + R(2, 12) + H(4) + I(2, 3) + R(10, 15) + munt_I + I(1, 4) + H(5) + I(3, 4) + R(10, 12) +
               QList<float>{leraar}
        << QStringList{" 1", " 4", " 5", " 10", " 3", " 4", " 10", " 12"} << 10;
    // White 1/3 and green 4/12 fall below one half at niveau 4. Each is drawn again alone, so only
    // the failed fraction repeats, unlike the equal-candidates rows.
    QTest::newRow("white and green below one half")
        << 4 << munt_I + I(1, 4) + H(5) + I(1, 3) + I(3, 4) + R(4, 12) + R(10, 12) + QList<float>{leraar}
        << QStringList{" 1", " 4", " 5", " 10", " 3", " 4", " 10", " 12"} << 8;
}

void TestGrootsteKleinste::redraws() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QStringList, bord);
    QFETCH(int, reseeds);
    ScriptedRun run(d, niveau);
    run.run(&M_grootste_kleinste_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(bordteksten(run.plaatje), bord);
}

// Niveau 2 board with the largest one-half fraction 49/98, used to check colours and coordinates.
void TestGrootsteKleinste::board() {
    // Yellow 1/4, red 49/98, white 3/4, green 10/12.
    ScriptedRun run(munt_I + I(1, 4) + H(49) + I(3, 4) + R(10, 12) + QList<float>{leraar}, 2);
    run.run(&M_grootste_kleinste_03_03_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    // There are three items per fraction in board order: numerator text, bar and denominator text.
    QCOMPARE(items.size(), std::size_t(12));
    // Palette indices per fraction, in board order, shared by all three of its items.
    const int kleuren[4] = {14, 12, 15, 10};
    const QList<QPointF> tellers{{800, 600}, {1900, 600}, {3200, 600}, {4300, 600}};
    const QList<QPointF> noemers{{800, 1100}, {1900, 1100}, {3200, 1100}, {4300, 1100}};
    for (int k = 0; k < 4; ++k) {
        const PictureItem* plek = &items[3 * k];
        // Bars run from b - 200 to b + 150 at height 1030, spaced 1200 apart; k = 1 gives
        // 2000..2350. One-digit texts start at b - 200 and two-digit ones 100 further left, so "
        // 49" and " 98" stand at 1900.
        const double b = 1000 + 1200 * k;
        QCOMPARE(plek[0].p1, tellers[k]);
        QCOMPARE(plek[0].fontSize, 16.0);
        QCOMPARE(plek[1].p1, QPointF(b - 200, 1030));
        QCOMPARE(plek[1].p2, QPointF(b + 150, 1030));
        QCOMPARE(plek[2].p1, noemers[k]);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(plek[i].color, paletteColor(kleuren[k]));
    }
    QCOMPARE(pic.texts(), (QStringList{" 1", " 4", " 49", " 98", " 3", " 4", " 10", " 12"}));
}

void TestGrootsteKleinste::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    // klein is the workedExample list (smallest); groot is the board list (largest).
    const QList<float> klein = munt_I + I(2, 3) + I(2, 5) + R(4, 12) + H(7) + QList<float>{leraar};
    const QList<float> groot = munt_I + I(1, 4) + H(5) + I(3, 4) + R(10, 12) + QList<float>{leraar};
    const QStringList a1{"Probeer eerst te vereenvoudigen."};
    const QStringList a2{"Probeer eerst te vereenvoudigen en daarna",
                         "de gele en rode breuk gelijknamig te maken."};
    const QStringList b1{"Kijk eens goed of de breuken vereenvoudigd", "kunnen worden...."};
    const QStringList b2{"Kijk eens goed of de breuken vereenvoudigd",
                         "kunnen worden. En kijk vervolgens of je de",
                         "witte en groene breuk gelijknamig kunt maken."};
    // The hint texts follow only whether the niveau is odd or even: rows 1 and 3 share them, and
    // so do rows 2 and 4.
    QTest::newRow("1") << 1 << klein << a1 << a2;
    QTest::newRow("2") << 2 << groot << b1 << b2;
    QTest::newRow("3") << 3 << klein << a1 << a2;
    QTest::newRow("4") << 4 << groot << b1 << b2;
}

void TestGrootsteKleinste::hints() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(d, niveau);
    run.run(&M_grootste_kleinste_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    // fouttekst2 stays empty for this exercise in every row.
    QCOMPARE(regels(run.o.fouttekst2), QStringList());
}

// Niveau 5 comes back as 1 and asks for the smallest, with the niveau 1 draw list consumed
// completely.
void TestGrootsteKleinste::niveauWraps() {
    ScriptedRun run(munt_I + I(2, 3) + I(2, 5) + R(4, 12) + H(7) + QList<float>{leraar}, 5);
    run.run(&M_grootste_kleinste_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[5], QString("Welke is de kleinste?"));
}

void TestGrootsteKleinste::sweepAllVariants() {
    SweepOptions opties;
    // Runs on every exercise sweep produces and reads the four fractions back from the board
    // texts.
    opties.controle = [](const Oefening& o, int variant) {
        const QStringList t = o.plaatje.texts();
        QList<std::pair<int, int>> b;
        for (int k = 0; k < 4; ++k)
            b.append({t[2 * k].toInt(), t[2 * k + 1].toInt()});
        const auto teken = [](std::pair<int, int> x) {
            // Gives the sign of x minus one half without division: 2*num against den yields 1
            // above, 0 equal and -1 below; 7/14 gives 0.
            return (2 * x.first > x.second) - (2 * x.first < x.second);
        };
        // For the smallest, white (index 2) is one half, green lies above, and yellow and red are
        // the candidates below. For the largest, red is one half, yellow lies below, and white and
        // green are the candidates above.
        const bool kleinste = variant % 2 == 1;
        // One half is never written 1/2.
        const auto& half = b[kleinste ? 2 : 1];
        QVERIFY(teken(half) == 0 && half.first >= 2 && half.first <= 49);
        QCOMPARE(teken(b[kleinste ? 3 : 0]), kleinste ? 1 : -1);
        const int c1 = kleinste ? 0 : 2, c2 = kleinste ? 1 : 3;
        QCOMPARE(teken(b[c1]), kleinste ? -1 : 1);
        QCOMPARE(teken(b[c2]), kleinste ? -1 : 1);
        QCOMPARE(std::gcd(b[c1].first, b[c1].second), 1);
        QVERIFY(std::gcd(b[c2].first, b[c2].second) > 1);
        // The candidates are compared by cross products held in qint64. For 2/5 against 4/12 this
        // gives 24 and 20, so for the smallest red wins and goedepositie is 2.
        const qint64 links = qint64(b[c1].first) * b[c2].second, rechts = qint64(b[c2].first) * b[c1].second;
        QVERIFY(links != rechts);
        const bool eersteWint = kleinste ? links < rechts : links > rechts;
        // goedepositie counts from 1 in board order.
        QCOMPARE(int(o.goedepositie), (eersteWint ? c1 : c2) + 1);
    };
    sweep(&M_grootste_kleinste_03_03_click, 4, opties);
}

GENERATOR_TEST(TestGrootsteKleinste)
} // namespace grootste_kleinste_test

#include "grootste_kleinste.moc"
