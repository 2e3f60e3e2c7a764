/*
 * Tests the generator for the exercise that completes W t/n to the whole W + 1, with n - t filled
 * in at the dot. getallen scripts the draws for W, n and t, and plaats scripts the position g of
 * the right answer. The four answers are consecutive integers with n - t at position g. The tests
 * check answers and rejected draws, layout, texts per niveau, the niveau wrap, and the same rules
 * again across a sweep.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace helen_maken_test {

// W is drawn over 19 choices from 1 (1..19), n over 18 from 2 (2..19), and t over 18 from 1
// (1..18).
QList<float> getallen(int W, int n, int t) {
    return {trekVoor(19, 1, W), trekVoor(18, 2, n), trekVoor(18, 1, t)};
}
// The right answer's position is drawn over 4 choices from 1.
float plaats(int g) {
    return trekVoor(4, 1, g);
}

class TestHelenMaken : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void redraws_data();
    void redraws();
    void picture_data();
    void picture();
    void explanation();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

void TestHelenMaken::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("g");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("script");

    // d = 7 - 2 = 5 at position 2, so the answers run 4..7.
    QTest::newRow("3 2/7, g 2") << getallen(3, 7, 2) + QList<float>{plaats(2)} << 2
                                << QStringList{"4", "5", "6", "7"} << "PRINT_2370_630_15_12_5";
    QTest::newRow("d 1 on A") << getallen(5, 9, 8) + QList<float>{plaats(1)} << 1
                              << QStringList{"1", "2", "3", "4"} << "PRINT_2370_630_15_12_1";
    // The largest d comes from n 19 and t 1; its two digits move the script x from 2370 to 2290.
    QTest::newRow("largest: 18 on A") << getallen(19, 19, 1) + QList<float>{plaats(1)} << 1
                                      << QStringList{"18", "19", "20", "21"} << "PRINT_2290_630_15_12_18";
    // 10 at position 4 means the answers run 7..10.
    QTest::newRow("10 on D") << getallen(1, 13, 3) + QList<float>{plaats(4)} << 4
                             << QStringList{"7", "8", "9", "10"} << "PRINT_2290_630_15_12_10";
}

void TestHelenMaken::answers() {
    QFETCH(QList<float>, draws);
    QFETCH(int, g);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, script);
    ScriptedRun run(draws, 1);
    run.run(&L_helen_maken_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two reseeds for a run with no rejected draws.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.goedepositie, qint16(g));
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.uitlegscript[1], QString("PRINT_2420_470_2_20_.."));
    QCOMPARE(run.o.uitlegscript[2], script);
    QCOMPARE(run.o.uitlegscript[3], QString(" "));
}

// Each row's first draws are rejected. When t is not below n, rejection comes before plaats is
// drawn and adds one reseed. A drawn g that would push answer 1 to 0 adds two: d = 1 with g = 2
// gives 1 - 2 + 1 = 0, and d = 3 with g = 4 gives 0 as well.
void TestHelenMaken::redraws_data() {
    QTest::addColumn<QList<float>>("eerste");
    QTest::addColumn<int>("reseeds");
    QTest::newRow("numerator equals denominator") << getallen(3, 5, 5) << 1;
    QTest::newRow("numerator above denominator") << getallen(3, 5, 18) << 1;
    QTest::newRow("d 1 with g 2") << getallen(3, 5, 4) + QList<float>{plaats(2)} << 2;
    QTest::newRow("d 3 with g 4") << getallen(3, 5, 2) + QList<float>{plaats(4)} << 2;
}

void TestHelenMaken::redraws() {
    QFETCH(QList<float>, eerste);
    QFETCH(int, reseeds);
    // The valid draws follow the rejected ones, at niveau 2.
    ScriptedRun run(eerste + getallen(3, 7, 2) + QList<float>{plaats(2)}, 2);
    run.run(&L_helen_maken_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds + 2);
    QCOMPARE(antwoorden(run.o), (QStringList{"4", "5", "6", "7"}));
    QCOMPARE(run.o.goedepositie, qint16(2));
}

void TestHelenMaken::picture_data() {
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    QTest::addColumn<QList<QPointF>>("plaatsen");
    // Text positions run W, "+", ".", "= W+1", t, n, n. With two digits W moves 250 left and the
    // fraction texts 100.
    QTest::newRow("one digit each") << 3 << 7 << 2
                                    << QList<QPointF>{{750, 800},  {1800, 800},  {2420, 470}, {2900, 800},
                                                      {1280, 660}, {1280, 1100}, {2350, 1100}};
    QTest::newRow("two digits each") << 19 << 19 << 11
                                     << QList<QPointF>{{500, 800},  {1800, 800},  {2420, 470}, {2900, 800},
                                                       {1180, 660}, {1180, 1100}, {2250, 1100}};
}

void TestHelenMaken::picture() {
    QFETCH(int, W);
    QFETCH(int, n);
    QFETCH(int, t);
    QFETCH(QList<QPointF>, plaatsen);
    ScriptedRun run(getallen(W, n, t) + QList<float>{plaats(1)}, 1);
    run.run(&L_helen_maken_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(2));
    const QString N = " " + QString::number(n);
    QCOMPARE(pic.texts(), (QStringList{" " + QString::number(W), "+", ".", "= " + QString::number(W + 1),
                                       " " + QString::number(t), N, N}));
    QList<QPointF> teksten;
    QList<double> groottes;
    QList<QPointF> strepen;
    // Text items and bars are collected apart; every non-text item must be a filled box.
    for (const PictureItem& item : pic.items()) {
        QCOMPARE(item.color, paletteColor(14));
        if (item.kind == PictureItem::Kind::Text) {
            teksten << item.p1;
            groottes << item.fontSize;
        } else {
            QVERIFY(item.filledBox);
            strepen << item.p1 << item.p2;
        }
    }
    QCOMPARE(teksten, plaatsen);
    QCOMPARE(groottes, (QList<double>{21, 21, 21, 21, 12, 12, 12}));
    // The bars stay the same for any digit count: 350 wide and 20 thick, under t and under the
    // dot.
    QCOMPARE(strepen, (QList<QPointF>{{1250, 1000}, {1600, 1020}, {2300, 1000}, {2650, 1020}}));
}

void TestHelenMaken::explanation() {
    ScriptedRun run(getallen(3, 7, 2) + QList<float>{plaats(2)}, 1);
    run.run(&L_helen_maken_03_03_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Hiernaast zie je hoe een", "breuk aangevuld wordt tot", "een heel getal.",
                          " ", "Welk getal moet er op de stip staan?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Met het breukgedeelte van het eerste getal moet",
                          "precies " + tekst::een() + " hele erbij gemaakt worden.",
                          "Je moet dus 2/7 aanvullen tot 1.", "Dan heb je dus nog 5/7 nodig."}));
    // hulptekst1 holds a blank at index 1.
    QCOMPARE(o.hulptekst1[1], QString(" "));
}

void TestHelenMaken::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    // Niveau 1 texts speak of "een hele" and niveau 2 texts of "een heel getal".
    QTest::newRow("1") << 1 << QStringList{"Vul het breukgedeelte van het eerste getal aan ", "tot een hele."}
                       << QStringList{"Het breukgedeelte van het eerste getal moet je",
                                      "aanvullen tot een hele."}
                       << QStringList{"Vul het breukdeel van het eerste getal aan tot", "een hele."};
    QTest::newRow("2") << 2
                       << QStringList{"Vul het breukgedeelte van het eerste getal aan", "tot een heel getal."}
                       << QStringList{"Het breukgedeelte van het eerste getal moet je",
                                      "aanvullen tot een heel getal."}
                       << QStringList{"Vul het breukdeel van het eerste getal aan tot", "een heel getal."};
}

void TestHelenMaken::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    ScriptedRun run(getallen(3, 7, 2) + QList<float>{plaats(2)}, niveau);
    run.run(&L_helen_maken_03_03_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestHelenMaken::niveauWraps() {
    ScriptedRun run(getallen(3, 7, 2) + QList<float>{plaats(2)}, 3);
    run.run(&L_helen_maken_03_03_click);
    QCOMPARE(run.o.niveau, 1);
    // Niveau 3 comes back as 1, so the second comment line ends in "een hele".
    QCOMPARE(run.o.fouttekst2[2], QString("tot een hele."));
}

void TestHelenMaken::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const QStringList t = o.plaatje.texts();
        // Texts sit at W, "+", ".", "= W+1", t, n, n, so t and n are at indices 4 and 5.
        const int W = t[0].toInt(), teller = t[4].toInt(), n = t[5].toInt();
        QVERIFY(W >= 1 && W <= 19 && teller >= 1 && teller < n && n <= 19);
        QCOMPARE(t[3], "= " + QString::number(W + 1));
        const int g = o.goedepositie;
        QVERIFY(g >= 1 && g <= 4);
        QCOMPARE(o.antwoord(g).toInt(), n - teller);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(o.antwoord(i).toInt(), n - teller - g + i);
        // Holds because the generator rejects g that would push answer 1 to 0.
        QVERIFY(o.antwoord1.toInt() >= 1);
    };
    sweep(&L_helen_maken_03_03_click, 2, opties);
}

GENERATOR_TEST(TestHelenMaken)
} // namespace helen_maken_test

#include "helen_maken.moc"
