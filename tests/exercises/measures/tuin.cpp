/*
 * Tests M_tuin_07_09_click, an L-shaped garden made of a square beside a rectangle, where the
 * pupil works out the length of the fence around it. tuin scripts the rectangle's width w and
 * height h, the square's side s and three more draws k1 to k3. The answers in every row match
 * niveau x (2 x (w + h) + 2 x s), with niveau 4 giving the same answers as 1. answers pins the
 * four answers and the reseed count. workedExample, labelsAndScript and hints check the texts, the
 * picture and the explanation script, and sweepAllVariants checks bounds and the script's number
 * format.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace tuin_test {

QList<float> tuin(int w, int h, int s, int k1 = 0, int k2 = 1, int k3 = 2) {
    return {trekVoor(20, 5, w), trekVoor(3, 12, h), trekVoor(10, 5, s),
            trekVoor(5, 0, k1), trekVoor(5, 0, k2), trekVoor(5, 0, k3)};
}

class TestTuin : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void labelsAndScript_data();
    void labelsAndScript();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

void TestTuin::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("verwacht");

    // 2 x (8 + 12) + 2 x 6 = 52 at scale 1.
    QTest::newRow("8 by 12 with 6") << 1 << tuin(8, 12, 6) << 2 << QStringList{"52", "130", "25", "64"};
    // The first pass fails because the square, 10, is wider than 0.8 x 12 = 9.6; the second fails
    // on the rectangle, also 10 against height 12; height 13 allows 0.8 x 13 = 10.4, so both fit.
    // The rejected passes use three draws each, and the three passes give four reseeds.
    QTest::newRow("square wider than 0.8 x 12, then the rectangle: drawn again")
        << 1
        << QList<float>{trekVoor(20, 5, 8), trekVoor(3, 12, 12), trekVoor(10, 5, 10)} +
               QList<float>{trekVoor(20, 5, 10), trekVoor(3, 12, 12), trekVoor(10, 5, 9)} +
               tuin(10, 13, 10, 4, 4, 4)
        << 4 << QStringList{"66", "232", "35", "88"};
    // A square as wide as the rectangle is accepted: 2 x (2 x 21 + 18) = 120.
    QTest::newRow("w equal to s") << 2 << tuin(9, 12, 9) << 2 << QStringList{"120", "754", "59", "156"};
    // 3 x (2 x 25 + 22) = 216; answer 2 grows to 2477 and so shows a thousands point.
    QTest::newRow("scale 3, largest: answer 2 with a point")
        << 3 << tuin(11, 14, 11, 4, 0, 0) << 2 << QStringList{"216", "2.477", "106", "280"};
    QTest::newRow("niveau 4 becomes 1") << 4 << tuin(5, 12, 5) << 2 << QStringList{"44", "83", "21", "54"};
}

void TestTuin::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&M_tuin_07_09_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
    // uitlegtekst is indexed from 1, so [5] is the last explanation line, which restates the right
    // answer.
    QCOMPARE(run.o.uitlegtekst[5], "Tel alle stukken bij elkaar op: " + verwacht[0] + " m.");
}

void TestTuin::workedExample() {
    ScriptedRun run(tuin(8, 12, 6), 1);
    run.run(&M_tuin_07_09_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een tuin in de vorm van een L moet", "rondom van een hek voorzien worden.",
                          "De tuin kun je opvatten als een", "vierkant (lichtgroen) naast een",
                          "rechthoek (donkergroen).", "Bereken de totale lengte van het hek",
                          "om deze L-vormige tuin."}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Je moet weten dat de zijden van een", "vierkant even lang zijn. De maten die",
                          "je hieruit kunt afleiden zijn nu in de", "figuur met rode cijfers aangegeven.",
                          "Tel alle stukken bij elkaar op: 52 m."}));
    QCOMPARE(o.fouttekst2[1], QString(" "));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    QCOMPARE(pic.drawStyle(), int(platform::Solid));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(5));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].color, paletteColor(10));
    // Picture units are 100 per metre: the 6 m square spans x 2800 to 3400, right of the 8 by 12
    // rectangle at x 2000 to 2800, and both bottoms meet at y 1550.
    QCOMPARE(QRectF(items[0].p1, items[0].p2), QRectF(2800, 950, 600, 600));
    QVERIFY(items[1].filledBox);
    QCOMPARE(items[1].color, paletteColor(2));
    QCOMPARE(QRectF(items[1].p1, items[1].p2), QRectF(2000, 350, 800, 1200));
}

void TestTuin::labelsAndScript_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QPointF>("zijde");
    QTest::addColumn<QPointF>("breedte");
    QTest::addColumn<QStringList>("script");

    // 8 by 12 with 6 (times n): xL = 2000, xR = 3400, yT = 350, yB = 1550.
    QTest::newRow("1") << 1 << QPointF(3430, 1200) << QPointF(2250, 1600)
                       << QStringList{"PRINT_3000_1600_12_8_ 6", "PRINT_3000_700_12_8_ 6",
                                      "PRINT_2250_120_12_8_ 8", "PRINT_2820_530_12_8_ 6"};
    QTest::newRow("2") << 2 << QPointF(3000, 1600) << QPointF(2250, 120)
                       << QStringList{"PRINT_3425_1200_12_8_ 12", "PRINT_3000_700_12_8_ 12",
                                      "PRINT_2250_1600_12_8_ 16", "PRINT_2820_530_12_8_ 12"};
    QTest::newRow("3") << 3 << QPointF(3000, 700) << QPointF(2250, 1600)
                       << QStringList{"PRINT_3425_1200_12_8_ 18", "PRINT_3000_1600_12_8_ 18",
                                      "PRINT_2250_120_12_8_ 24", "PRINT_2820_530_12_8_ 18"};
}

void TestTuin::labelsAndScript() {
    QFETCH(int, niveau);
    QFETCH(QPointF, zijde);
    QFETCH(QPointF, breedte);
    QFETCH(QStringList, script);

    ScriptedRun run(tuin(8, 12, 6), niveau);
    run.run(&M_tuin_07_09_click);
    const auto& items = run.plaatje.items();
    // Each label holds the text the picture should show, a number scaled by niveau with a leading
    // space, and the point where it sits.
    const struct {
        QString tekst;
        QPointF waar;
    } labels[3] = {{" " + QString::number(6 * niveau), zijde},
                   {" " + QString::number(8 * niveau), breedte},
                   {" " + QString::number(12 * niveau), {1650, 850}}};
    for (int i = 0; i < 3; ++i) {
        const PictureItem& label = items[std::size_t(2 + i)];
        QCOMPARE(label.text, labels[i].tekst);
        QCOMPARE(label.p1, labels[i].waar);
        QCOMPARE(label.color, paletteColor(2));
        QCOMPARE(label.fontSize, 8.0);
    }
    // The script prints the sides the pupil can derive at the places the picture leaves free; at
    // niveau 1 it prints 6 at (3000, 1600), (3000, 700) and (2820, 530).
    QCOMPARE(regels(run.o.uitlegscript), script);
}

void TestTuin::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1
                       << QStringList{"Probeer 't nog eens. Bedenk dat een vierkant",
                                      "gelijke zijden heeft..."}
                       << QStringList{"Denk er aan dat alle zijden van een vierkant",
                                      "gelijk zijn. Zo vind je makkelijk alle stukjes",
                                      "die je bij elkaar moet optellen."};
    QTest::newRow("2") << 2 << QStringList{"Tip: een vierkant heeft gelijke zijden..."}
                       << QStringList{"Denk er aan dat alle zijden van een vierkant",
                                      "gelijk zijn. Zo vind je makkelijk alle stukjes",
                                      "die je bij elkaar moet optellen om de omtrek", "te vinden."};
    QTest::newRow("3") << 3
                       << QStringList{"Kies een ander antwoord. Bedenk dat een vierkant",
                                      "gelijke zijden heeft..."}
                       << QStringList{"Bedenk dat alle zijden van een vierkant",
                                      "even lang zijn. Zo vind je alle stukken",
                                      "die je bij elkaar moet optellen."};
}

void TestTuin::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(tuin(8, 12, 6), niveau);
    run.run(&M_tuin_07_09_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestTuin::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int n) {
        const int goed = o.antwoord1.toInt();
        // Since the answer is n x (2 x (w + h) + 2 x s), the fence is a multiple of 2n; 216 is the
        // largest value in answers_data.
        QVERIFY(goed <= 216 && goed % (2 * n) == 0);
        // antwoord4 must lie at least 10n - 2 above the right answer.
        QVERIFY(o.antwoord4.toInt() >= goed + 10 * n - 2);
        QVERIFY(!o.antwoord1.contains('.')); // the fence never reaches a thousand metres
        for (int i = 1; i <= 4; ++i)
            QVERIFY(o.uitlegscript[i].section('_', 5).startsWith(' '));
    };
    sweep(&M_tuin_07_09_click, 3, opties);
}

GENERATOR_TEST(TestTuin)
} // namespace tuin_test

#include "tuin.moc"
