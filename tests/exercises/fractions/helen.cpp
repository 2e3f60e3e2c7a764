/*
 * Tests the generator for the exercise in which a dot must be filled in so that a mixed number
 * equals an improper fraction. In variant 1 the picture shows whole w plus t/n equal to ./n, so
 * the answer is n*w + t; in variant 2 it shows total/n equal to w ./n, so the answer is total -
 * n*w. Each test scripts the draws through variant1 or variant2 with laag and hoog, runs at niveau
 * 1 or 2, and checks answers, texts, layout and readability. In the shown rows answer 4 is n*w,
 * and answers 2 and 3 lie one and two away from the right answer 1.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"
#include "leesbaarheid.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace helen_test {

// Example: variant1(4, laag, 2, laag, hoog) gives 2 3/4 = 11, with answer 2 at 10 and answer 3 at
// 13.
const float laag = 0.2f, hoog = 0.7f; // t = n - 1 or 1; the lower or upper neighbour

// Draw order: n over 8 choices from 2 (2..9), t, w over 9 choices from 1 (1..9), then the choices
// for answers 2 and 3.
QList<float> variant1(int n, float t, int w, float a2, float a3) {
    return {trekVoor(8, 2, n), t, trekVoor(9, 1, w), a2, a3};
}

// n and w are each drawn over 8 choices from 2; callers append the answer choices, with extra ones
// for each choice drawn again.
QList<float> variant2(int n, float t, int w) {
    return {trekVoor(8, 2, n), t, trekVoor(8, 2, w)};
}

class TestHelen : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void explanation_data();
    void explanation();
    void equalAnswersDrawAgain();
    void pictureVariant1();
    void pictureVariant2_data();
    void pictureVariant2();
    void comments();
    void niveauWraps();
    void linesKeepClearOfTexts_data();
    void linesKeepClearOfTexts();
    void sweepAllVariants();
};

void TestHelen::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("1: 2 3/4, down, up")
        << 1 << variant1(4, laag, 2, laag, hoog) << QStringList{"11", "10", "13", "8"};
    // 9 8/9 = 89; hoog puts answer 2 at 90 and laag puts answer 3 at 87, while answer 4 stays 81.
    QTest::newRow("1: 9 8/9, up, down")
        << 1 << variant1(9, laag, 9, hoog, laag) << QStringList{"89", "90", "87", "81"};
    // With n = 2 either choice gives t = 1, so 3 1/2 = 7, and the two hoog draws give 8 and 9.
    QTest::newRow("1: n 2 gives t 1 both ways")
        << 1 << variant1(2, laag, 3, hoog, hoog) << QStringList{"7", "8", "9", "6"};
    // Niveau 2: laag gives answer 4 = n - 1, so the total is 5*4 + 4 = 24, with answers 3 and 6
    // one below and two above.
    QTest::newRow("2: 24/5, t 4") << 2 << variant2(5, laag, 4) + QList<float>{laag, hoog}
                                  << QStringList{"4", "3", "6", "20"};
    // 0 and -1 are drawn again.
    QTest::newRow("2: t 1") << 2 << variant2(7, hoog, 2) + QList<float>{laag, hoog, laag, hoog}
                            << QStringList{"1", "2", "3", "14"};
    // With t = 2, answer 3 drawn laag would be 0, so it is drawn again hoog as 4.
    QTest::newRow("2: t 2 with 0 drawn again")
        << 2 << variant2(3, laag, 5) + QList<float>{hoog, laag, hoog} << QStringList{"2", "3", "4", "15"};
}

void TestHelen::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(draws, niveau);
    run.run(&B_helen_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One reseed even when variant 2 draws an answer choice again; only a whole redrawn pass adds
    // one.
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Welk getal moet op de", "plaats van de punt", "ingevuld worden?"}));
}

void TestHelen::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("script");

    // The second script line puts the answer over the dot, and its x follows the answer's width:
    // 2544 for "11" against 2617 for "7".
    QTest::newRow("1: 11") << 1 << variant1(4, laag, 2, laag, hoog)
                           << QStringList{"Elke hele kun je schrijven als 4/4 dus",
                                          "het getal 2 is 2 x 4/4 = 8/4.", "Daar komt nog 3/4 bij.",
                                          "Dan heb je in totaal 11/4.", "Op de punt moet dus 11 staan."}
                           << QStringList{"PRINT_2640_700_14_15_.", "PRINT_2544_700_0_15_11"};
    // In these rows one-digit answers read "een 7", while 11 is written without "een".
    QTest::newRow("1: 7") << 1 << variant1(2, hoog, 3, hoog, hoog)
                          << QStringList{"Elke hele kun je schrijven als 2/2 dus",
                                         "het getal 3 is 3 x 2/2 = 6/2.", "Daar komt nog 1/2 bij.",
                                         "Dan heb je in totaal 7/2.", "Op de punt moet dus een 7 staan."}
                          << QStringList{"PRINT_2640_700_14_15_.", "PRINT_2617_700_0_15_7"};
    QTest::newRow("2: 4") << 2 << variant2(5, laag, 4) + QList<float>{laag, hoog}
                          << QStringList{"Elke hele is 5/5, dus in de rechter breuk zijn de",
                                         "helen  4 x 5/5 = 20/5 waard.",
                                         "Aan de linkerkant staat 24/5, dus dat scheelt 4/5.",
                                         "Op de punt moet dus een 4 staan."}
                          << QStringList{"PRINT_2540_700_12_15_.", "PRINT_2500_700_15_15_4"};
}

void TestHelen::explanation() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, script);
    ScriptedRun run(draws, niveau);
    run.run(&B_helen_03_03_click);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.uitlegscript), script);
    // hulptekst1 holds a blank at index 1 and hulptekst2 is empty.
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(run.o.hulptekst2), QStringList());
}

void TestHelen::equalAnswersDrawAgain() {
    // t = 1 with the lower neighbour gives n*w twice; the whole pass is drawn again, picture too.
    ScriptedRun run(variant1(3, hoog, 4, laag, laag) + variant1(4, laag, 2, laag, hoog), 1);
    run.run(&B_helen_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The equal answers send the generator through the whole pass again, hence two reseeds and the
    // second list's results.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(antwoorden(run.o), (QStringList{"11", "10", "13", "8"}));
    // Picture texts from the second pass in item order, without bars.
    QCOMPARE(run.plaatje.texts(), (QStringList{" 2", " 3", " 4", "=", ".", " 4"}));

    // t = 2 with the lower choice for the third answer: 2 - 2 + ... in variant 1 n*w + t - 2 = n*w.
    ScriptedRun tweede(variant1(3, laag, 4, hoog, laag) + variant1(4, laag, 2, laag, hoog), 1);
    // n = 3 with laag gives t = 2 and answer 14; answer 3 drawn laag is 12, equal to n*w.
    tweede.run(&B_helen_03_03_click);
    QCOMPARE(tweede.random.remaining(), 0);
    QCOMPARE(tweede.random.reseeds(), 2);
}

// Items come in the order whole, numerator, bar, denominator, "=", dot, bar, denominator; bars are
// filled boxes 20 high.
void TestHelen::pictureVariant1() {
    ScriptedRun run(variant1(4, laag, 2, laag, hoog), 1);
    run.run(&B_helen_03_03_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(14));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(8));
    const QStringList teksten{" 2", " 3", "", " 4", "=", ".", "", " 4"};
    // The whole part stands a blank clear of its bar; the second bar reaches across the widest
    // answer ("13"), centred where the dot and the denominator stand.
    const QList<QPointF> plaatsen{{1182, 820}, {1650, 700}, {1700, 1100}, {1650, 1150},
                                  {2100, 830}, {2640, 700}, {2545, 1100}, {2550, 1150}};
    // Only the two bars have a length; text items are checked by text and font size instead.
    const QList<double> lengtes{0, 0, 200, 0, 0, 0, 310, 0};
    const double groottes[] = {24, 15, 0, 15, 24, 15, 0, 15};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(items[i].color, paletteColor(12));
        QCOMPARE(items[i].p1, plaatsen[i]);
        if (teksten[i].isEmpty()) {
            QVERIFY(items[i].filledBox);
            QCOMPARE(items[i].p2, plaatsen[i] + QPointF(lengtes[i], 20));
        } else {
            QCOMPARE(items[i].text, teksten[i]);
            QCOMPARE(items[i].fontSize, groottes[i]);
        }
    }
}

void TestHelen::pictureVariant2_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("teller");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("xHeel");     // a blank clear of its bar
    QTest::addColumn<double>("streepTot"); // reaching across the numerator
    // n = 2, w = 2 and laag give t = 1 and numerator 5; n = 9, w = 9 give 89. The second digit
    // moves the numerator 50 left and stretches the first bar from 1500 to 1520.
    QTest::newRow("one digit") << 2 << 2 << "5" << 1250.0 << 1982.0 << 1500.0;
    QTest::newRow("two digits") << 9 << 9 << "89" << 1200.0 << 1981.0 << 1520.0;
}

void TestHelen::pictureVariant2() {
    QFETCH(int, n);
    QFETCH(int, w);
    QFETCH(QString, teller);
    QFETCH(double, x);
    QFETCH(double, xHeel);
    QFETCH(double, streepTot);
    // Niveau 2 with hoog for both answer choices.
    ScriptedRun run(variant2(n, laag, w) + QList<float>{hoog, hoog}, 2);
    run.run(&B_helen_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(12));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(8));
    const QString N = " " + QString::number(n), W = " " + QString::number(w);
    // The numerator text has no leading blank, while N and W each have one.
    const QStringList teksten{teller, "", N, "=", W, ".", "", N};
    const QList<QPointF> plaatsen{{x, 700},     {1200, 1070}, {1200, 1150}, {1700, 850},
                                  {xHeel, 800}, {2540, 700},  {2500, 1070}, {2430, 1150}};
    const double groottes[] = {15, 0, 15, 24, 24, 15, 0, 15};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(items[i].color, paletteColor(14));
        QCOMPARE(items[i].p1, plaatsen[i]);
        if (teksten[i].isEmpty()) {
            QVERIFY(items[i].filledBox);
            QCOMPARE(items[i].p2.y(), plaatsen[i].y() + 20);
        } else {
            QCOMPARE(items[i].text, teksten[i]);
            QCOMPARE(items[i].fontSize, groottes[i]);
        }
    }
    QCOMPARE(items[1].p2.x(), streepTot);
    // The second bar ends at 2700 whatever the digits, unlike the first.
    QCOMPARE(items[6].p2.x(), 2700.0);
}

// Niveau 1 comments ask for an addition and niveau 2 comments for a subtraction.
void TestHelen::comments() {
    ScriptedRun een(variant1(4, laag, 2, laag, hoog), 1);
    een.run(&B_helen_03_03_click);
    QCOMPARE(regels(een.o.fouttekst2), (QStringList{"Bedenk hoeveel de helen waard zijn, geschreven",
                                                    "als een breuk.", "Doe daarna een optelling."}));
    QCOMPARE(regels(een.o.fouttekst3),
             (QStringList{"Maak eerst van de helen een breuk en doe dan", "nog een optelling..."}));
    QCOMPARE(regels(een.o.fouttekst4), (QStringList{"De helen heb je wel ingewisseld voor een breuk,",
                                                    "maar je hebt nog wat vergeten, namelijk een ",
                                                    "optelling te doen.", "Kies een ander antwoord."}));

    ScriptedRun twee(variant2(5, laag, 4) + QList<float>{laag, hoog}, 2);
    twee.run(&B_helen_03_03_click);
    QCOMPARE(regels(twee.o.fouttekst2), (QStringList{"Bedenk hoeveel de helen waard zijn, geschreven",
                                                     "als een breuk.", "Doe daarna een aftrekking."}));
    QCOMPARE(regels(twee.o.fouttekst3), (QStringList{"Ga eerst na hoe je de helen als een breuk kunt",
                                                     "schrijven en doe dan nog een aftrekking..."}));
    QCOMPARE(regels(twee.o.fouttekst4),
             (QStringList{"De helen heb je wel ingewisseld voor een breuk,", "maar je moet nog aftrekken...",
                          "Kies een ander antwoord."}));
}

void TestHelen::niveauWraps() {
    // Niveau 3 comes back as 1 and gives the variant 1 answer 2*4 + 3 = 11.
    ScriptedRun run(variant1(4, laag, 2, laag, hoog), 3);
    run.run(&B_helen_03_03_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("11"));
}

void TestHelen::linesKeepClearOfTexts_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("niveau");
    // The rows cover two-digit answers and numerators as well as a one-digit answer.
    QTest::newRow("1: answer 89") << variant1(9, laag, 9, hoog, laag) << 1;
    QTest::newRow("1: answer 7") << variant1(2, laag, 3, hoog, hoog) << 1;
    QTest::newRow("2: numerator 89") << variant2(9, laag, 9) + QList<float>{laag, hoog} << 2;
    QTest::newRow("2: numerator 24") << variant2(5, laag, 4) + QList<float>{laag, hoog} << 2;
}

void TestHelen::linesKeepClearOfTexts() {
    // An answer or numerator of two digits was wider than its bar; the whole part stands a blank
    // clear of its bar.
    QFETCH(QList<float>, draws);
    QFETCH(int, niveau);
    const QString fout = onleesbaarMetTrekkingen(&B_helen_03_03_click, draws, niveau);
    // An empty string counts as readable; any other text is printed as the failure message.
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
}

void TestHelen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        for (int i = 1; i <= 4; ++i)
            QVERIFY(o.antwoord(i).toInt() >= 1 && !o.antwoord(i).startsWith(' '));
        const QStringList t = o.plaatje.texts();
        if (variant == 1) {
            // Variant 1 texts are w, t, n, "=", ".", n, with bars not among them.
            const int w = t[0].toInt(), teller = t[1].toInt(), n = t[2].toInt();
            QCOMPARE(o.antwoord1.toInt(), n * w + teller);
            QCOMPARE(o.antwoord4.toInt(), n * w);
        } else {
            // Variant 2 texts are total, n, "=", w, ".", n.
            const int totaal = t[0].toInt(), n = t[1].toInt(), w = t[3].toInt();
            QCOMPARE(o.antwoord1.toInt(), totaal - n * w);
            // The answer stays a proper numerator below n.
            QVERIFY(o.antwoord1.toInt() < n);
        }
        const QString fout = leesbaarheid::onleesbaarVraagOfUitleg(o);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    };
    sweep(&B_helen_03_03_click, 2, opties);
}

GENERATOR_TEST(TestHelen)
} // namespace helen_test

#include "helen.moc"
