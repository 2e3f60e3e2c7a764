/*
 * Tests the interest question made by M_rente_01_08_click: a holder gets a letter stating the
 * interest credited and the new balance, and must find the percentage. Each pass draws amount,
 * percentage, holder and right position in that order, built by volwassene for variant 1 and by
 * kind for variant 2. A fifth draw after the pass picks one of two hint sets. If the four
 * consecutive percentages around the right position would include 0 %, the whole pass is drawn
 * again. The letter appears as four text items in the picture.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace rente_test {

// Draws of one pass for variant 1: amount, percentage, holder (1..10), right position.
QList<float> volwassene(int bedrag, int p, int houder, int g) {
    // The amount goes in as its hundred-step index (bedrag - 1000) / 100, so 1000 is 0 and 8900 is
    // 79, the last of 80. The percentage is one of seven from 3, so 3..9, and the position one of
    // four from 1.
    return {trekVoor(80, 0, (bedrag - 1000) / 100), trekVoor(7, 3, p), trekVoor(10, 1, houder),
            trekVoor(4, 1, g)};
}

// The same for variant 2, holder 11..20.
QList<float> kind(int bedrag, int p, int houder, int g) {
    // Child amounts run 100..800: (bedrag - 100) / 100 gives 0 for 100 and 7, the last of 8, for
    // 800.
    return {trekVoor(8, 0, (bedrag - 100) / 100), trekVoor(7, 3, p), trekVoor(10, 11, houder),
            trekVoor(4, 1, g)};
}

// Expected texts are built with tekst::euro() rather than a literal euro sign.
const QString euro = tekst::euro();

class TestRente : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void letter_data();
    void letter();
    void answersAroundTheRightPosition_data();
    void answersAroundTheRightPosition();
    void zeroPercentIsDrawnAgain();
    void hints_data();
    void hints();
    void linesBlankedFirst();
    void niveauWraps();
    void sweepAllVariants();
};

void TestRente::workedExample() {
    // 1000 at 5 % gives 50 interest and a balance of 1050, and position 2 places 5 % second among
    // 4..7 %. The trailing 0.9 is the hint-set draw.
    ScriptedRun run(volwassene(1000, 5, 3, 2) << 0.9f, 1);
    run.run(&M_rente_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);

    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(antwoorden(o), QStringList({"4 %", "5 %", "6 %", "7 %"}));
    QCOMPARE(o.vraagtekst[1], QString(" "));
    QCOMPARE(o.vraagtekst[2], QString("Meneer Ruvi krijgt van de"));
    QCOMPARE(o.vraagtekst[3], QString("bank een brief die je hiernaast ziet."));
    QCOMPARE(o.vraagtekst[4], QString(" "));
    QCOMPARE(o.vraagtekst[5], QString("Hoeveel procent rente heeft hij"));
    QCOMPARE(o.vraagtekst[6], QString("gekregen?"));
    QCOMPARE(o.uitlegtekst[1], "Meneer Ruvi krijgt " + euro + " 50 rente bijgeschreven,");
    QCOMPARE(o.uitlegtekst[2],
             "dus had hij eerst " + euro + " 1.050 - " + euro + " 50 = " + euro + " 1.000.");
    QCOMPARE(o.uitlegtekst[3], "1 % van dat bedrag is " + euro + " 10 (want 1.000 :100 =  10)");
    QCOMPARE(o.uitlegtekst[4], "10 gaat 5 keer in " + euro + " 50 (want 50 : 10 =  5).");
    QCOMPARE(o.uitlegtekst[5], QString("Het goede percentage is inderdaad 5 %."));
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));

    // The four letter lines start at (1100, 300), then at x 600 on y 900, 1100 and 1500. Each line
    // is bold while the picture itself is not.
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), std::size_t(4));
    const QList<QPointF> plekken{{1100, 300}, {600, 900}, {600, 1100}, {600, 1500}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].p1, plekken[qsizetype(i)]);
        QCOMPARE(items[i].color, paletteColor(1));
        QCOMPARE(items[i].fontSize, 9.75);
        QVERIFY(items[i].bold);
    }
    QCOMPARE(run.plaatje.backColor(), paletteColor(15));
    QVERIFY(!run.plaatje.bold());
    QVERIFY(!run.plaatje.italic());
}

// The letter writes amounts without thousands points (9701), while the explanation writes them
// with points (9.701). Adults are addressed with uw, children with je. For example, 8900 at 9 %
// gives 801 interest and 9701.
void TestRente::letter_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("brief");
    QTest::addColumn<QString>("vraag2");
    QTest::addColumn<QString>("vraag5");
    QTest::addColumn<QString>("uitleg2");

    QTest::newRow("largest amount: no point in the letter")
        << 1 << (volwassene(8900, 9, 8, 1) << 0.1f)
        << QStringList{"Geachte Mevrouw Dazevezud,", "We hebben " + euro + " 801 rente op",
                       "uw rekening bijgeschreven.", "Er staat nu " + euro + " 9701 op uw rekening."}
        << "Mevrouw Dazevezud krijgt van de"
        << "Hoeveel procent rente heeft zij"
        << "dus had zij eerst " + euro + " 9.701 - " + euro + " 801 = " + euro + " 8.900.";
    QTest::newRow("child: Saoed") << 2 << (kind(400, 7, 20, 3) << 0.1f)
                                  << QStringList{"Geachte Saoed,", "We hebben " + euro + " 28 rente op",
                                                 "je rekening bijgeschreven.",
                                                 "Er staat nu " + euro + " 428 op je rekening."}
                                  << "Saoed krijgt van de"
                                  << "Hoeveel procent rente heeft hij"
                                  << "dus had hij eerst " + euro + " 428 - " + euro + " 28 = " + euro +
                                         " 400.";
    QTest::newRow("child: Jiska, smallest amount")
        << 2 << (kind(100, 3, 11, 1) << 0.1f)
        << QStringList{"Geachte Jiska,", "We hebben " + euro + " 3 rente op", "je rekening bijgeschreven.",
                       "Er staat nu " + euro + " 103 op je rekening."}
        << "Jiska krijgt van de"
        << "Hoeveel procent rente heeft zij"
        << "dus had zij eerst " + euro + " 103 - " + euro + " 3 = " + euro + " 100.";
    QTest::newRow("first and last adult")
        << 1 << (volwassene(1500, 4, 1, 1) << 0.1f)
        << QStringList{"Geachte Meneer van Wamm,", "We hebben " + euro + " 60 rente op",
                       "uw rekening bijgeschreven.", "Er staat nu " + euro + " 1560 op uw rekening."}
        << "Meneer van Wamm krijgt van de"
        << "Hoeveel procent rente heeft hij"
        << "dus had hij eerst " + euro + " 1.560 - " + euro + " 60 = " + euro + " 1.500.";
    QTest::newRow("Mevrouw de Zezez")
        << 1 << (volwassene(2000, 6, 10, 1) << 0.1f)
        << QStringList{"Geachte Mevrouw de Zezez,", "We hebben " + euro + " 120 rente op",
                       "uw rekening bijgeschreven.", "Er staat nu " + euro + " 2120 op uw rekening."}
        << "Mevrouw de Zezez krijgt van de"
        << "Hoeveel procent rente heeft zij"
        << "dus had zij eerst " + euro + " 2.120 - " + euro + " 120 = " + euro + " 2.000.";
}

void TestRente::letter() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, brief);
    QFETCH(QString, vraag2);
    QFETCH(QString, vraag5);
    QFETCH(QString, uitleg2);

    ScriptedRun run(draws, niveau);
    run.run(&M_rente_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.plaatje.texts(), brief);
    QCOMPARE(run.o.vraagtekst[2], vraag2);
    QCOMPARE(run.o.vraagtekst[5], vraag5);
    QCOMPARE(run.o.uitlegtekst[2], uitleg2);
}

// Answer i is p + i - g, so 3 % on C gives 1..4 % and 9 % on B gives 8..11 %.
void TestRente::answersAroundTheRightPosition_data() {
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("g");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("right on A") << 6 << 1 << QStringList{"6 %", "7 %", "8 %", "9 %"};
    QTest::newRow("right on D") << 6 << 4 << QStringList{"3 %", "4 %", "5 %", "6 %"};
    QTest::newRow("lowest rate on A") << 3 << 1 << QStringList{"3 %", "4 %", "5 %", "6 %"};
    QTest::newRow("lowest rate on C") << 3 << 3 << QStringList{"1 %", "2 %", "3 %", "4 %"};
    QTest::newRow("highest rate on B") << 9 << 2 << QStringList{"8 %", "9 %", "10 %", "11 %"};
}

void TestRente::answersAroundTheRightPosition() {
    QFETCH(int, p);
    QFETCH(int, g);
    QFETCH(QStringList, expected);

    // The amount and holder are fixed, because only the rate and the right position vary.
    ScriptedRun run(volwassene(3000, p, 5, g) << 0.2f, 1);
    run.run(&M_rente_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), expected);
    QCOMPARE(run.o.goedepositie, qint16(g));
    QCOMPARE(run.o.antwoord(g), QString::number(p) + " %");
}

void TestRente::zeroPercentIsDrawnAgain() {
    // 3 % on D would offer 0 %: everything, the holder too, is drawn again.
    ScriptedRun run(kind(500, 3, 13, 4) + kind(700, 8, 17, 4) << 0.6f, 2);
    run.run(&M_rente_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(antwoorden(run.o), QStringList({"5 %", "6 %", "7 %", "8 %"}));
    QCOMPARE(run.o.goedepositie, qint16(4));
    QCOMPARE(run.plaatje.texts().first(), QString("Geachte Els,"));
    QCOMPARE(run.plaatje.texts().last(), "Er staat nu " + euro + " 756 op je rekening.");
    QCOMPARE(run.o.hulptekst1[1], QString("Reken eerst het oude bedrag uit...."));
}

// A fifth draw above 0.5 selects set A, while 0.5 itself and 0.0 select set B. The four 0.5 draws
// before it fix the rest of the pass.
void TestRente::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("keuze");
    QTest::addColumn<QString>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    QTest::newRow("variant 1, set A") << 1 << 0.51f << "Om te beginnen moet je het oude bedrag uitrekenen."
                                      << QStringList{"Reken eerst het oude bedrag uit en ga daarna",
                                                     "berekenen hoeveel euro 1 % van het oude", "bedrag is."};
    QTest::newRow("variant 1, boundary is set B")
        << 1 << 0.5f << "Reken eerst eens het oude bedrag uit."
        << QStringList{"Bereken eerst het oude bedrag en probeer dan",
                       "uit te vinden hoeveel euro 1 % van het oude", "bedrag is."};
    QTest::newRow("variant 2, set A")
        << 2 << 0.99f << "Reken eerst het oude bedrag uit...."
        << QStringList{"Bereken eerst het oude bedrag en probeer dan",
                       "te berekenen hoeveel euro 1 % van dat oude", "bedrag is...."};
    QTest::newRow("variant 2, set B") << 2 << 0.0f << "Hoe groot is het oude bedrag? Reken dat eerst uit."
                                      << QStringList{"Bereken eerst het oude bedrag en reken vervolgens",
                                                     "uit hoeveel euro 1 % van het oude bedrag is."};
}

void TestRente::hints() {
    QFETCH(int, niveau);
    QFETCH(float, keuze);
    QFETCH(QString, hulp1);
    QFETCH(QStringList, hulp2);

    ScriptedRun run({0.5f, 0.5f, 0.5f, 0.5f, keuze}, niveau);
    run.run(&M_rente_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.hulptekst1[1], hulp1);
    QCOMPARE(run.o.hulptekst1[2], QString(" "));
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestRente::linesBlankedFirst() {
    ScriptedRun run(volwassene(1000, 5, 3, 2) << 0.9f, 1);
    // Fills every line of all eight Regels with "oud" before the run, so any line the generator
    // leaves untouched would still show it. Lines are numbered 1 to Regels::size inclusive.
    for (Regels* r : {&run.o.vraagtekst, &run.o.uitlegtekst, &run.o.hulptekst1, &run.o.hulptekst2,
                      &run.o.fouttekst2, &run.o.fouttekst3, &run.o.fouttekst4, &run.o.uitlegscript})
        for (int i = 1; i <= Regels::size; ++i)
            (*r)[i] = "oud";
    run.run(&M_rente_01_08_click);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[1], QString(" "));
    QCOMPARE(o.vraagtekst[7], QString(" "));
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(o.hulptekst1[2], QString(" "));
    QCOMPARE(o.hulptekst2[4], QString(" "));
    for (const Regels* r : {&o.fouttekst2, &o.fouttekst3, &o.fouttekst4, &o.uitlegscript})
        for (int i = 1; i <= Regels::size; ++i)
            QCOMPARE((*r)[i], QString(" "));
}

void TestRente::niveauWraps() {
    // Variant 3 lies beyond the two variants and wraps to 1. Holder draw 0.0 picks the first
    // holder of each variant: holder 1 for adults, 11 for children.
    ScriptedRun run({0.0f, 0.5f, 0.0f, 0.0f, 0.0f}, 3);
    run.run(&M_rente_01_08_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.plaatje.texts().first(), QString("Geachte Meneer van Wamm,"));
    QCOMPARE(run.plaatje.texts()[2], QString("uw rekening bijgeschreven."));

    // Variant 2 is kept, so the same draws address the first child with je.
    ScriptedRun twee({0.0f, 0.5f, 0.0f, 0.0f, 0.0f}, 2);
    twee.run(&M_rente_01_08_click);
    QCOMPARE(twee.o.niveau, 2);
    QCOMPARE(twee.plaatje.texts().first(), QString("Geachte Jiska,"));
}

void TestRente::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        QVERIFY(o.goedepositie >= 1 && o.goedepositie <= 4);
        // chopped(2) drops the " %" before the number is read.
        const int p = o.antwoord(o.goedepositie).chopped(2).toInt();
        QVERIFY(p >= 3 && p <= 9);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(o.antwoord(i), QString::number(p + i - o.goedepositie) + " %");
        QVERIFY(o.antwoord1.chopped(2).toInt() >= 1);
        QCOMPARE(o.uitlegtekst[5], "Het goede percentage is inderdaad " + QString::number(p) + " %.");
        // Variant 1 letters address the holder with uw, variant 2 letters with je.
        QCOMPARE(o.plaatje.texts()[2].left(2), variant == 1 ? QString("uw") : QString("je"));
    };
    sweep(&M_rente_01_08_click, 2, opties);
}

GENERATOR_TEST(TestRente)
} // namespace rente_test

#include "rente.moc"
