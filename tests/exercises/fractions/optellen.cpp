/*
 * Tests the exercise generator L_optellen_03_14_click, which adds two mixed numbers, makes their
 * fractions like, takes one whole out of the sum and simplifies the rest. Each test builds a
 * ScriptedRun from a scripted list of draws and a niveau, runs the generator, and then checks the
 * four answers, the explanation script, the picture items, the wrong-answer texts and the
 * readability. The pass helper turns the numbers of one attempt into the six draws the generator
 * uses for it. To force a redraw, a refused pass goes in front of an accepted one. The sweep at
 * the end runs every variant and checks, from the explanation script alone, the arithmetic that
 * links the five BREUK1 lines.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"
#include "inkt.h"
#include "leesbaarheid.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace optellen_test {

// One pass: w1, a1, k1, w2, a2, k2 for the fractions a1/b1 and a2/b2 as drawn.
QList<float> pass(int w1, int a1, int b1, int w2, int a2, int b2) {
    // The denominator is passed as its distance above the numerator, b - a - 1, so 5/6 and 9/10
    // both give 0 there. The numerators use different draw ranges: 10 for the first, 8 for the
    // second.
    return {trekVoor(8, 1, w1), trekVoor(10, 2, a1), trekVoor(10, 0, b1 - a1 - 1),
            trekVoor(8, 1, w2), trekVoor(8, 2, a2),  trekVoor(10, 0, b2 - a2 - 1)};
}

// QtTest runs each private slot as a test; a slot ending in _data fills the rows its namesake
// fetches with QFETCH.
class TestOptellen : public QObject {
    Q_OBJECT
  private slots:
    void sums_data();
    void sums();
    void redraws_data();
    void redraws();
    void explanation();
    void signsStandBetweenNumbers_data();
    void signsStandBetweenNumbers();
    void picture_data();
    void picture();
    void comments_data();
    void comments();
    void niveauWraps();
    void linesKeepClearOfTexts_data();
    void linesKeepClearOfTexts();
    void sweepAllVariants();
};

// Each row gives the draws, the four expected answers in order and the first five explanation
// lines. In those lines, the fields after BREUK1 are x, y, whole part, numerator and denominator.
void TestOptellen::sums_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("script");

    // 5/6 + 2/3 over L 6 is 5/6 + 4/6 = 9/6, with whole part 2 + 3 = 5. Taking one whole out gives
    // 6 3/6, which simplifies to 6 1/2. The answers are the end result 1/2, the unsimplified rest
    // 3/6, the sum 9/6 and 9/6 simplified to 3/2.
    QTest::newRow("2 5/6 + 3 2/3") << pass(2, 5, 6, 3, 2, 3) << QStringList{"1/2", "3/6", "9/6", "3/2"}
                                   << QStringList{"BREUK1_700_1400_2_5_6", "BREUK1_1612_1400_3_4_6",
                                                  "BREUK1_2518_1400_5_9_6", "BREUK1_3458_1400_6_3_6",
                                                  "BREUK1_4269_1400_6_1_2"};
    // The second denominator is compared before it is simplified: 6/8 may follow 3/4.
    QTest::newRow("3/4 + drawn 6/8") << pass(1, 3, 4, 1, 6, 8) << QStringList{"1/2", "2/4", "6/4", "3/2"}
                                     << QStringList{"BREUK1_700_1400_1_3_4", "BREUK1_1608_1400_1_3_4",
                                                    "BREUK1_2518_1400_2_6_4", "BREUK1_3459_1400_3_2_4",
                                                    "BREUK1_4272_1400_3_1_2"};
    // Two-digit whole parts push the later fractions right: 2528 instead of 2518 for 16 9/6.
    QTest::newRow("drawn 4/6 + 5/6") << pass(8, 4, 6, 8, 5, 6) << QStringList{"1/2", "3/6", "9/6", "3/2"}
                                     << QStringList{"BREUK1_700_1400_8_4_6", "BREUK1_1612_1400_8_5_6",
                                                    "BREUK1_2528_1400_16_9_6", "BREUK1_3469_1400_17_3_6",
                                                    "BREUK1_4343_1400_17_1_2"};
    // L is 30, so 25/30 + 27/30 = 52/30 with whole part 4 + 2 = 6. One whole out gives 7 22/30,
    // which simplifies to 7 11/15.
    QTest::newRow("5/6 + 9/10, L 30")
        << pass(4, 5, 6, 2, 9, 10) << QStringList{"11/15", "22/30", "52/30", "26/15"}
        << QStringList{"BREUK1_700_1400_4_25_30", "BREUK1_1599_1400_2_27_30", "BREUK1_2506_1400_6_52_30",
                       "BREUK1_3446_1400_7_22_30", "BREUK1_4269_1400_7_11_15"};
}

void TestOptellen::sums() {
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, script);

    // The second argument is the niveau.
    ScriptedRun run(draws, 2);
    run.run(&L_optellen_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // A single reseed means the first pass was accepted, and remaining() 0 means it used every
    // scripted draw.
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(regels(run.o.uitlegscript).mid(0, 5), script);
}

// Each row is a pass the generator refuses. 3/4 + 2/3 gives 9/12 + 8/12 = 17/12, rest 5/12. 2/7 +
// 2/5 stays below 1. 2/3 + 2/6 is exactly 1.
void TestOptellen::redraws_data() {
    QTest::addColumn<QList<float>>("eerste");

    QTest::newRow("drawn denominator equals the first") << pass(1, 3, 4, 1, 3, 4);
    QTest::newRow("rest 5/12 cannot be simplified") << pass(1, 3, 4, 1, 2, 3);
    QTest::newRow("sum below one whole") << pass(1, 2, 7, 1, 2, 5);
    QTest::newRow("sum exactly one whole") << pass(1, 2, 3, 1, 2, 6);
}

void TestOptellen::redraws() {
    QFETCH(QList<float>, eerste);
    // The refused pass is followed by the accepted 2 5/6 + 3 2/3, so the run must reseed twice and
    // end on that pass's answers.
    ScriptedRun run(eerste + pass(2, 5, 6, 3, 2, 3), 1);
    run.run(&L_optellen_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(antwoorden(run.o), (QStringList{"1/2", "3/6", "9/6", "3/2"}));
    // The first picture text is the first whole part, which shows that the picture comes from the
    // accepted pass and not from the refused one.
    QCOMPARE(run.plaatje.texts().first(), QString(" 2"));
}

void TestOptellen::explanation() {
    ScriptedRun run(pass(2, 5, 6, 3, 2, 3), 1);
    run.run(&L_optellen_03_14_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Kijk hiernaast...", "Twee breuken worden gelijknamig",
                                                "gemaakt, opgeteld en zo ver mogelijk", "vereenvoudigd.",
                                                "Welke streepbreuk moet op de", "stippeltjes staan?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Kijk hierboven...", "Maak van de noemers eerst 6, zodat je ze",
                          "makkelijk kunt optellen. Haal er vervolgens een hele uit",
                          "en vereenvoudig die breuk door de teller en de noemer", "door 3 te delen."}));
    QCOMPARE(o.uitlegscript[6], QString("PRINT_1400_1350_15_12_+           =            =            ="));
    QCOMPARE(o.uitlegscript[7], QString(" "));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(o.hulptekst2), QStringList());
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestOptellen::signsStandBetweenNumbers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::newRow("one-digit whole parts") << pass(2, 5, 6, 3, 2, 3);
    QTest::newRow("two-digit whole parts from the third number on") << pass(8, 4, 6, 8, 5, 6);
    // 7 11/14 + 5 9/10 over L 70 is 55/70 + 63/70 = 118/70. One whole out gives W = 7 + 5 + 1 = 13
    // and rest 48/70.
    QTest::newRow("two-digit fractions, W 13") << pass(7, 11, 14, 5, 9, 10);
}

void TestOptellen::signsStandBetweenNumbers() {
    // The row of signs printed in Liberation Sans is wider than the numbers' places allowed: the numbers
    // follow the signs, so no "=" lands on a two-digit whole part.
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, 1);
    run.run(&L_optellen_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    const QStringList script = regels(run.o.uitlegscript);
    // The helper gets the five number lines, the sign row and the picture width, and checks where
    // the signs fall against the numbers.
    controleerTekensTussenGetallen(script.mid(0, 5), script[5], run.plaatje.width());
}

void TestOptellen::picture_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("teksten");
    QTest::addColumn<QList<QPointF>>("plaatsen");

    // The texts come in drawing order: first mixed number, "+", second mixed number, "=", the
    // result's whole part and the dots.
    QTest::newRow("one-digit numbers, W 6")
        << pass(2, 5, 6, 3, 2, 3) << QStringList{" 2", " 5", " 6", "+", " 3", " 2", " 3", "=", " 6", ".."}
        << QList<QPointF>{{410, 300},  {850, 150},  {850, 550},  {1600, 300}, {2157, 300},
                          {2600, 150}, {2600, 550}, {3400, 300}, {4000, 300}, {4470, 300}};
    // With numerator 11 and denominator 14, the first fraction starts at 750 instead of 850. The
    // denominator 10 starts at 2500, and the dots move out to 4600 after the whole part 13.
    QTest::newRow("two-digit fraction parts, W 13")
        << pass(7, 11, 14, 5, 9, 10)
        << QStringList{" 7", " 11", " 14", "+", " 5", " 9", " 10", "=", " 13", ".."}
        << QList<QPointF>{{410, 300},  {750, 150},  {750, 550},  {1600, 300}, {2157, 300},
                          {2600, 150}, {2500, 550}, {3400, 300}, {4000, 300}, {4600, 300}};
}

void TestOptellen::picture() {
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, teksten);
    QFETCH(QList<QPointF>, plaatsen);

    ScriptedRun run(draws, 1);
    run.run(&L_optellen_03_14_click);
    QCOMPARE(run.random.remaining(), 0);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    // Font sizes by text index: whole parts and signs are 20, numerators and denominators are 15.
    const double groottes[] = {20, 15, 15, 20, 20, 15, 15, 20, 20, 15};
    int tekst = 0;
    QList<QPointF> streepjes;
    // Every item must be colour 14. Lines are set aside as bars, and the remaining items must be
    // texts that match the row in order.
    for (const PictureItem& item : pic.items()) {
        QCOMPARE(item.color, paletteColor(14));
        if (item.kind == PictureItem::Kind::Line) {
            QCOMPARE(item.drawWidth, 2);
            QCOMPARE(item.p2 - item.p1, QPointF(400, 0));
            streepjes << item.p1;
            continue;
        }
        QCOMPARE(item.kind, PictureItem::Kind::Text);
        QCOMPARE(item.text, teksten[tekst]);
        QCOMPARE(item.p1, plaatsen[tekst]);
        QCOMPARE(item.fontSize, groottes[tekst]);
        ++tekst;
    }
    // Counting the texts catches a picture that has fewer texts than expected; a surplus would
    // already fail the indexing above.
    QCOMPARE(tekst, teksten.size());
    // The two bars stay at 850 and 2600 even when the numbers above them move, as in the W 13 row.
    QCOMPARE(streepjes, (QList<QPointF>{{850, 530}, {2600, 530}}));
}

// The three texts fit the wrong answers of the 2 5/6 + 3 2/3 exercise: 3/6 is not simplified, 9/6
// has no whole taken out and is not simplified, and 3/2 has no whole taken out.
void TestOptellen::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    QTest::newRow("1") << 1 << QStringList{"Je had nog moeten vereenvoudigen."}
                       << QStringList{"Je hebt er geen hele uitgehaald en je", "hebt niet vereenvoudigd..."}
                       << QStringList{"Je hebt er geen hele uitgehaald.", "Probeer het nog eens."};
    QTest::newRow("2") << 2 << QStringList{"Je hebt niet vereenvoudigd."}
                       << QStringList{"Je hebt er geen hele uitgehaald.", "Ook had je moeten vereenvoudigen."}
                       << QStringList{"Je hebt er geen hele uitgehaald."};
    QTest::newRow("3") << 3 << QStringList{"Je had nog moeten vereenvoudigen."}
                       << QStringList{"Je hebt er geen hele uitgehaald.", "Je moet ook vereenvoudigden."}
                       << QStringList{"Je hebt er geen hele uitgehaald.", "Kies een ander antwoord."};
}

void TestOptellen::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run(pass(2, 5, 6, 3, 2, 3), niveau);
    run.run(&L_optellen_03_14_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

// Niveau 4 wraps to 1, which the niveau-1 wording of the fourth wrong-answer text confirms.
void TestOptellen::niveauWraps() {
    ScriptedRun run(pass(2, 5, 6, 3, 2, 3), 4);
    run.run(&L_optellen_03_14_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.fouttekst4[2], QString("Probeer het nog eens."));
}

void TestOptellen::linesKeepClearOfTexts_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("niveau");
    QTest::newRow("2 5/6 + 3 2/3") << pass(2, 5, 6, 3, 2, 3) << 1;
    QTest::newRow("two-digit whole parts: 8 4/6 + 8 5/6") << pass(8, 4, 6, 8, 5, 6) << 2;
    // 9/10 + 9/14 over L 70 is 63/70 + 45/70 = 108/70, and the sum line shows 10 108/70 before the
    // whole is taken out.
    QTest::newRow("three-digit numerator: 10 108/70") << pass(2, 9, 10, 8, 9, 14) << 3;
}

void TestOptellen::linesKeepClearOfTexts() {
    // A numerator of three digits beside a whole part of two stood right after it and reached
    // past its bar: the fraction moves clear of the whole part and its bar spans its numbers.
    QFETCH(QList<float>, draws);
    QFETCH(int, niveau);
    // Returns an empty string when every text is readable, and otherwise a message that QVERIFY2
    // prints.
    const QString fout = onleesbaarMetTrekkingen(&L_optellen_03_14_click, draws, niveau);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
}

void TestOptellen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // From the explanation: w1 c1/L + w2 c2/L = W r/L = W p/q.
        QList<QStringList> f;
        // f[0] to f[4] are the five BREUK1 lines split on '_'. Field 3 is the whole part, 4 the
        // numerator and 5 the denominator.
        for (int i = 1; i <= 5; ++i)
            f << o.uitlegscript[i].split('_');
        const int L = f[0][5].toInt();
        const int c1 = f[0][4].toInt(), c2 = f[1][4].toInt(), s = f[2][4].toInt(), r = f[3][4].toInt();
        const int p = f[4][4].toInt(), q = f[4][5].toInt();
        // For 2 5/6 + 3 2/3: c1 5 + c2 4 = s 9 > L 6, and r = 3 < 6, so exactly one whole comes
        // out. W = 2 + 3 + 1 = 6, and p/q = 1/2 with 1 * 6 == 3 * 2.
        QCOMPARE(s, c1 + c2);
        QVERIFY(s > L && r == s - L && r < L);
        QCOMPARE(f[3][3].toInt(), f[0][3].toInt() + f[1][3].toInt() + 1);
        // q < L means the rest really was simplified, and a gcd of 1 means it is in lowest terms.
        QVERIFY(q < L && p * L == r * q && std::gcd(p, q) == 1);
        QCOMPARE(o.antwoord1, QString("%1/%2").arg(p).arg(q));
        const int W = f[3][3].toInt();
        QVERIFY(W >= 3 && W <= 17);
        const QStringList script = regels(o.uitlegscript);
        controleerTekensTussenGetallen(script.mid(0, 5), script[5], o.plaatje.width());
        const QString fout = leesbaarheid::onleesbaarVraagOfUitleg(o);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    };
    // The whole sweep fails if any generated exercise breaks one of these checks.
    sweep(&L_optellen_03_14_click, 3, opties);
}

GENERATOR_TEST(TestOptellen)
} // namespace optellen_test

#include "optellen.moc"
