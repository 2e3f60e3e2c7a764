/*
 * Tests the marathon word problem, in which X finishers are a fraction t/n of all starters and the
 * main answer is X / t * n. Each test builds a ScriptedRun from a list of random values made by
 * draws, runs the exercise's click handler, then checks the answers, texts or picture left in
 * run.o and run.plaatje. The list must hold exactly the values the handler consumes, in its order;
 * that is why most tests check that the run did not run out and has none remaining.
 * sweepAllVariants checks the arithmetic on generated exercises instead of fixed draws.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace marathon_test {

const float eerste = 0.2f, tweede = 0.7f; // the first or the second choice

// Row k (and the choice where the cell offers two), X, the city, the text colour, the race
// time and the sign of the third answer (above 0.5: ten fewer).
QList<float> draws(int k, QList<float> keuze, int X, float stad = eerste, float derde = 0.7f) {
    // The row draw comes first and the choice, when given, right after it; finishersDrawnAgain
    // relies on this when it inserts extra finisher draws at index 1.
    QList<float> d{trekVoor(7, 1, k)};
    d += keuze;
    // The finishers value is (X - 100) / 10, so X must be a multiple of 10 from 100 up; 9090 gives
    // 899, the top of the 900 range. The two trekVoor(49, 10, ...) values appear in the picture
    // test as the 35 and 12 of "2:35:12".
    d << trekVoor(900, 0, (X - 100) / 10) << stad << trekVoor(14, 0, 4) << trekVoor(49, 10, 35)
      << trekVoor(49, 10, 12) << derde;
    return d;
}

class TestMarathon : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void finishersDrawnAgain();
    void fractions_data();
    void fractions();
    void cities_data();
    void cities();
    void picture();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

void TestMarathon::workedExample() {
    // With derde 0.3, which is not above 0.5, the third answer is ten more: 1200 / 2 * 3 = 1800
    // gives 1810. The second answer is 2/3 of 1200 = 800 and the fourth is 1200 / 2 = 600.
    ScriptedRun run(draws(1, {}, 1200, eerste, 0.3f), 3);
    run.run(&L_marathon_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Four reseeds in one run; finishersDrawnAgain expects the same count, so drawing again does
    // not reseed.
    QCOMPARE(run.random.reseeds(), 4);
    const Oefening& o = run.o;
    QCOMPARE(antwoorden(o), (QStringList{"1.800", "800", "1.810", "600"}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Bij de marathon van Amsterdam zijn", "op een zeker moment 1.200 deelnemers",
                          "door de finish. Dat is 2/3 van", "alle gestarte deelnemers.", " ",
                          "Hoeveel zijn er van start gegaan?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Er zijn 1200 deelnemers door de finish. Dat was 2/3 deel",
                                                 "van alle deelnemers. Je moet dus 3/3 deel weten.",
                                                 "Je rekent het 1/3 deel uit door 1.200 te delen door 2.",
                                                 "Dat zijn 600 deelnemers. Tot slot reken je het",
                                                 "3/3 deel uit door 3 x 600 = 1.800 te doen."}));
    // vraagtekst and hulptekst hold their first line at index 1, which is the first line regels
    // returns. Level 3 gets only a blank second hint line and no explanation script.
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(o.uitlegscript), QStringList());
}

void TestMarathon::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("verwacht");
    // Largest case: 9090 / 2 * 10 = 45450 and 2/10 of 9090 = 1818; derde 0.51 is above 0.5, so the
    // third answer is ten fewer, 45440.
    QTest::newRow("largest: 2/10 of 9090")
        << 2 << draws(7, {eerste}, 9090, eerste, 0.51f) << QStringList{"45.450", "1.818", "45.440", "4.545"};
    // Smallest case: 100 / 4 * 5 = 125; derde of exactly 0.5 is not above 0.5, so the third answer
    // is ten more, 135.
    QTest::newRow("smallest: 4/5 of 100")
        << 3 << draws(2, {}, 100, eerste, 0.5f) << QStringList{"125", "80", "135", "25"};
    QTest::newRow("8/10 of 1000") << 2 << draws(7, {tweede}, 1000)
                                  << QStringList{"1.250", "800", "1.240", "125"};
    // At level 3 the second choice of row 4 is 5/7, as fractions_data shows: 3500 / 5 * 7 = 4900,
    // and the fourth answer is 3500 / 5 = 700.
    QTest::newRow("5/7 of 3500") << 3 << draws(4, {tweede}, 3500)
                                 << QStringList{"4.900", "2.500", "4.890", "700"};
}

void TestMarathon::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(d, niveau);
    run.run(&L_marathon_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestMarathon::finishersDrawnAgain() {
    // 9/10: 100 and 170 are no multiples of 9; 180 is (200 starters). One reseed for all of them.
    QList<float> d = draws(7, {}, 180);
    // Each insert at index 1 goes in front of the previous one, so the handler sees row 7, then X
    // = 100, then X = 170, and then the list's own 180.
    d.insert(1, trekVoor(900, 0, 7));
    d.insert(1, trekVoor(900, 0, 0));
    ScriptedRun run(d, 1);
    run.run(&L_marathon_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    // Only 180 passes for 9/10, and 180 / 9 * 10 = 200.
    QCOMPARE(run.o.antwoord1, QString("200"));
    QCOMPARE(run.o.vraagtekst[2], QString("op een zeker moment 180 deelnemers"));
}

void TestMarathon::fractions_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<float>>("keuze");
    QTest::addColumn<QString>("breuk");
    // Level and row k together pick the fraction. Cells that offer two fractions take one more
    // draw, eerste or tweede, and the others take none, so keuze must be empty for them or the
    // draw list will not fit.
    QTest::newRow("1, 1") << 1 << 1 << QList<float>{} << "2/3";
    QTest::newRow("2, 1") << 2 << 1 << QList<float>{} << "3/4";
    QTest::newRow("3, 2") << 3 << 2 << QList<float>{} << "4/5";
    QTest::newRow("4, 3") << 4 << 3 << QList<float>{} << "5/6";
    QTest::newRow("3, 4 first") << 3 << 4 << QList<float>{eerste} << "4/7";
    QTest::newRow("3, 4 second") << 3 << 4 << QList<float>{tweede} << "5/7";
    QTest::newRow("4, 4") << 4 << 4 << QList<float>{} << "6/7";
    QTest::newRow("2, 5") << 2 << 5 << QList<float>{} << "7/8";
    QTest::newRow("3, 6 second") << 3 << 6 << QList<float>{tweede} << "8/9";
    QTest::newRow("1, 6") << 1 << 6 << QList<float>{} << "7/9";
    QTest::newRow("4, 7 first") << 4 << 7 << QList<float>{eerste} << "4/10";
    QTest::newRow("4, 7 second") << 4 << 7 << QList<float>{tweede} << "6/10";
    QTest::newRow("1, 7") << 1 << 7 << QList<float>{} << "9/10";
}

void TestMarathon::fractions() {
    QFETCH(int, niveau);
    QFETCH(int, k);
    QFETCH(QList<float>, keuze);
    QFETCH(QString, breuk);
    // 5040 is a multiple of every numerator and denominator.
    ScriptedRun run(draws(k, keuze, 5040), niveau);
    run.run(&L_marathon_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // 5040 passes the multiple test on the first draw, so no extra finisher draws are needed and
    // vraagtekst[3] shows the fraction unchanged.
    QCOMPARE(run.o.vraagtekst[3], "door de finish. Dat is " + breuk + " van");
}

void TestMarathon::cities_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("stad");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("achtergrond");
    // Odd levels give background colour 1 and even levels 9; each level and choice pairs with its
    // own city.
    QTest::newRow("1 first") << 1 << eerste << "New York" << 1;
    QTest::newRow("1 second") << 1 << tweede << "Londen" << 1;
    QTest::newRow("2 first") << 2 << eerste << "Los Angeles" << 9;
    QTest::newRow("2 second") << 2 << tweede << "Rotterdam" << 9;
    QTest::newRow("3 second") << 3 << tweede << "Berlijn" << 1;
    QTest::newRow("4 first") << 4 << eerste << "Parijs" << 9;
    QTest::newRow("4 second") << 4 << tweede << "Brussel" << 9;
}

void TestMarathon::cities() {
    QFETCH(int, niveau);
    QFETCH(float, stad);
    QFETCH(QString, naam);
    QFETCH(int, achtergrond);
    ScriptedRun run(draws(3, {}, 1200, stad), niveau);
    run.run(&L_marathon_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[1], "Bij de marathon van " + naam + " zijn");
    QCOMPARE(run.plaatje.backColor(), paletteColor(achtergrond));
}

void TestMarathon::picture() {
    ScriptedRun run(draws(1, {}, 1200), 1);
    run.run(&L_marathon_03_03_click);
    const auto& items = run.plaatje.items();
    // Items come in drawing order: the filled finish box, its italic caption, six lines, the
    // finisher count and the race time.
    QCOMPARE(items.size(), std::size_t(10));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(900, 200));
    QCOMPARE(items[0].p2, QPointF(4200, 1500));
    QCOMPARE(items[0].color, paletteColor(15));

    QCOMPARE(items[1].text, QString("F I N I S H"));
    QCOMPARE(items[1].p1, QPointF(1250, 850));
    QCOMPARE(items[1].fontSize, 26.0);
    QVERIFY(items[1].italic);
    QCOMPARE(items[1].color, paletteColor(4));

    // The first four lines, in colour 14, run from the box's corners outward; the last two, in
    // colour 0, are the box's upright sides.
    const QList<QPair<QPointF, QPointF>> lijnen{{{900, 200}, {0, 50}},       {{4200, 200}, {5400, 50}},
                                                {{900, 1500}, {-300, 1650}}, {{4200, 1500}, {5400, 1600}},
                                                {{900, 200}, {900, 1500}},   {{4200, 200}, {4200, 1500}}};
    for (int i = 0; i < 6; ++i) {
        const PictureItem& lijn = items[2 + i];
        QCOMPARE(lijn.kind, PictureItem::Kind::Line);
        QCOMPARE(lijn.p1, lijnen[i].first);
        QCOMPARE(lijn.p2, lijnen[i].second);
        QCOMPARE(lijn.drawWidth, 2);
        QCOMPARE(lijn.color, paletteColor(i < 4 ? 14 : 0));
    }
    // The finisher count carries a thousands dot, as in the question, and stands right of the race
    // time at the same height.
    QCOMPARE(items[8].text, QString("1.200"));
    QCOMPARE(items[8].p1, QPointF(3300, 450));
    QCOMPARE(items[8].fontSize, 15.0);
    QVERIFY(!items[8].italic);
    QCOMPARE(items[8].color, paletteColor(1));
    QCOMPARE(items[9].text, QString("2:35:12"));
    QCOMPARE(items[9].p1, QPointF(1600, 450));
    QCOMPARE(items[9].color, paletteColor(12));
}

void TestMarathon::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    // Two sets of wrong-answer comments: even levels get the a texts and odd levels the b texts.
    const QStringList a2{"Kan dat? Kunnen er meer mensen over de finish", "dan er gestart zijn...!",
                         "Kies een ander antwoord."};
    const QStringList a3{"Heb je een foutje gemaakt bij het vermenigvuldigen?"};
    const QStringList a4{"Je moet nog een vermenigvuldiging doen."};
    const QStringList b2{"Volgens jouw antwoord gaan er meer mensen over de",
                         "finish dan er gestart zijn...!", "Kies een ander antwoord."};
    const QStringList b3{"Heb je een telfout gemaakt bij het vermenigvuldigen?",
                         "Kies een ander antwoord..."};
    const QStringList b4{"Je hebt wel een deling gedaan, maar nu moet je nog", "een vermenigvuldiging doen."};
    QTest::newRow("1") << 1 << b2 << b3 << b4;
    QTest::newRow("2") << 2 << a2 << a3 << a4;
    QTest::newRow("3") << 3 << b2 << b3 << b4;
    QTest::newRow("4") << 4 << a2 << a3 << a4;
}

void TestMarathon::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    ScriptedRun run(draws(3, {}, 1200), niveau);
    run.run(&L_marathon_03_03_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestMarathon::niveauWraps() {
    // Level 5 runs as level 1: the second city choice gives Londen, the background is colour 1,
    // and the third comment is the b text.
    ScriptedRun run(draws(1, {}, 1200, tweede), 5);
    run.run(&L_marathon_03_03_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[1], QString("Bij de marathon van Londen zijn"));
    QCOMPARE(run.plaatje.backColor(), paletteColor(1));
    QCOMPARE(run.o.fouttekst3[2], QString("Kies een ander antwoord..."));
}

void TestMarathon::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Word 5 of vraagtekst[3] is the fraction t/n, as in "door de finish. Dat is 2/3 van".
        const QString breuk = o.vraagtekst[3].section(' ', 5, 5);
        const int t = breuk.section('/', 0, 0).toInt(), n = breuk.section('/', 1).toInt();
        // Word 4 of vraagtekst[2] is X with its thousands dot, so "1.200" becomes 1200.
        const int X = o.vraagtekst[2].section(' ', 4, 4).remove('.').toInt();
        // X must be divisible by t and n so that X / t * n and X / t are exact integers.
        QVERIFY(X >= 100 && X <= 9090 && X % 10 == 0 && X % t == 0 && X % n == 0);
        const auto waarde = [](QString a) { return a.remove('.').toInt(); };
        QCOMPARE(waarde(o.antwoord1), X / t * n);
        QCOMPARE(waarde(o.antwoord4), X / t);
        // The third answer is the main answer ten more or ten fewer, depending on the derde draw.
        QCOMPARE(qAbs(waarde(o.antwoord3) - X / t * n), 10);
    };
    // sweep runs the handler over generated exercises and calls controle on each; the int argument
    // is not used here.
    sweep(&L_marathon_03_03_click, 4, opties);
}

GENERATOR_TEST(TestMarathon)
} // namespace marathon_test

#include "marathon.moc"
