/*
 * Runs the two population-notice generators on scripted draws and on a sweep. Each generator draws
 * a difference n and last year's population, then takes n off (variant 1, people left) or adds it
 * (variant 2, people came) to get this year's number. B_inwoners_1_12_01_click accepts only pairs
 * whose column subtraction borrows once, at the units; B_inwoners_2_12_01_click accepts only pairs
 * that borrow twice, at the units and the tens. Rejected pairs are drawn again. The tests cover
 * worked explanations, hint sets, rejected passes and the notice's layout, and the sweep checks
 * the digit rules and the wrong answers at distances 10, 5 and 15.
 */
#include "exercises/written/written.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <algorithm>
#include <cstdlib>

// The population notices: one borrow (units) or two (units and tens).
namespace inwoners_test {

class TestInwoners : public QObject {
    Q_OBJECT
  private slots:
    void workedExamples_data();
    void workedExamples();
    void hintSets_data();
    void hintSets();
    void rejectedPasses_data();
    void rejectedPasses();
    void notice();
    void sweepBoth();
};

// The explanation lines are padded with 8 and 12 spaces for one borrow, and with 7 and 11 for two.
QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}
// The range base differs by variant, so the same population p needs a different scripted value in
// each variant.
float vorigJaar(int variant, int p) {
    return variant == 1 ? trekVoor(898000, 102000, p) : trekVoor(880000, 10000, p);
}
// The notice's two populations as numbers: "stad 482.173 mensen." gives 482173.
int inwoners(const QString& regel) {
    for (const QString& woord : regel.split(' '))
        if (woord.size() == 7 && woord[3] == '.') return QString(woord).remove('.').toInt();
    return -1;
}

void TestInwoners::workedExamples_data() {
    QTest::addColumn<Generator>("generator");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QString>("vraag6");

    // Three coins set the signs of the wrong answers at distances 10, 5 and 15: min subtracts and
    // plus adds. For 145, min, plus, min gives 135, 150 and 130. A final draw, present only for
    // the one-borrow generator, picks the hint set.
    const float min = 0.2f, plus = 0.7f;
    // 482173 - 482028 = 145. Here the explanation writes "=1" without a space.
    QTest::newRow("one borrow, people left")
        << Generator(&B_inwoners_1_12_01_click) << 1
        << QList<float>{trekVoor(900, 100, 145), vorigJaar(1, 482173), min, plus, min, 0.7f} << 3
        << QStringList{"145", "135", "150", "130"}
        << QStringList{"Trek het kleinste getal van het grootste getal af.",
                       "Bij de eenheden moet je een tiental lenen.",
                       blanks(8) + "482.173" + blanks(12) + "Bij de eenheden doe je 13 - 8 = 5.",
                       blanks(8) + "482.028" + blanks(12) + "Bij de tientallen doe je 6 - 2 = 4.",
                       "verschil:145" + blanks(12) + "Bij de honderdtallen doe je 1 - 0 =1."}
        << "jaar vertrokken?";
    // People came: this year's number stands first, and the hundreds get their blank after "=".
    QTest::newRow("one borrow, people came")
        << Generator(&B_inwoners_1_12_01_click) << 2
        << QList<float>{trekVoor(900, 100, 145), vorigJaar(2, 482028), plus, min, plus, 0.7f} << 3
        << QStringList{"145", "155", "140", "160"}
        << QStringList{"Trek het kleinste getal van het grootste getal af.",
                       "Bij de eenheden moet je een tiental lenen.",
                       blanks(8) + "482.173" + blanks(12) + "Bij de eenheden doe je 13 - 8 = 5.",
                       blanks(8) + "482.028" + blanks(12) + "Bij de tientallen doe je 6 - 2 = 4.",
                       "verschil:145" + blanks(12) + "Bij de honderdtallen doe je 1 - 0 = 1."}
        << "jaar bijgekomen?";
    // 351712 - 351427 = 285: units 2 < 7 borrow, then the tens 1 - 1 = 0 < 2 borrow too. That
    // gives 10 - 2 = 8, and the hundreds give 6 - 4 = 2.
    QTest::newRow("two borrows, people came")
        << Generator(&B_inwoners_2_12_01_click) << 2
        << QList<float>{trekVoor(900, 100, 285), vorigJaar(2, 351427), min, min, min} << 2
        << QStringList{"285", "275", "280", "270"}
        << QStringList{"Bij de eenheden moet je van de tientallen lenen en bij de",
                       "tientallen moet je van de honderdtallen lenen.",
                       blanks(7) + "351.712" + blanks(11) + "Bij de eenheden doe je 12 - 7 = 5.",
                       blanks(7) + "351.427" + blanks(11) + "Bij de tientallen doe je 10 - 2 = 8.",
                       "verschil:285" + blanks(11) + "Bij de honderdtallen doe je 6 - 4 = 2."}
        << "jaar bijgekomen?";
    // Variant 1 of the two-borrow notice reseeds on every pass: one reseed more here.
    QTest::newRow("two borrows, people left, niveau 3 wraps")
        << Generator(&B_inwoners_2_12_01_click) << 3
        << QList<float>{trekVoor(900, 100, 285), vorigJaar(1, 351712), plus, plus, plus} << 3
        << QStringList{"285", "295", "290", "300"}
        << QStringList{"Bij de eenheden moet je van de tientallen lenen en bij de",
                       "tientallen moet je van de honderdtallen lenen.",
                       blanks(7) + "351.712" + blanks(11) + "Bij de eenheden doe je 12 - 7 = 5.",
                       blanks(7) + "351.427" + blanks(11) + "Bij de tientallen doe je 10 - 2 = 8.",
                       "verschil:285" + blanks(11) + "Bij de honderdtallen doe je 6 - 4 = 2."}
        << "jaar vertrokken?";
    // n = 989: its near miss 1004 is written without a point.
    QTest::newRow("four-digit near miss")
        << Generator(&B_inwoners_1_12_01_click) << 1
        << QList<float>{trekVoor(900, 100, 989), vorigJaar(1, 500990), plus, plus, plus, 0.2f} << 3
        << QStringList{"989", "999", "994", "1004"}
        << QStringList{"Trek het kleinste getal van het grootste getal af.",
                       "Bij de eenheden moet je een tiental lenen.",
                       blanks(8) + "500.990" + blanks(12) + "Bij de eenheden doe je 10 - 1 = 9.",
                       blanks(8) + "500.001" + blanks(12) + "Bij de tientallen doe je 8 - 0 = 8.",
                       "verschil:989" + blanks(12) + "Bij de honderdtallen doe je 9 - 0 =9."}
        << "jaar vertrokken?";
}

void TestInwoners::workedExamples() {
    QFETCH(Generator, generator);
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QStringList, antwoorden);
    QFETCH(QStringList, uitleg);
    QFETCH(QString, vraag6);
    ScriptedRun run(draws, niveau);
    run.run(generator);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    // Levels above 2 are stored as 1.
    QCOMPARE(run.o.niveau, niveau > 2 ? 1 : niveau);
    QCOMPARE(::antwoorden(run.o), antwoorden);
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    // Only the sixth question line depends on the variant: vertrokken when people left, bijgekomen
    // when they came.
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"In de krant staat een artikel", "over het inwoneraantal van een", "stad.", " ",
                          "Hoeveel mensen zijn er vorig", vraag6}));
    QCOMPARE(regels(run.o.uitlegscript), QStringList{});
    QCOMPARE(regels(run.o.fouttekst2), QStringList{});
}

void TestInwoners::hintSets_data() {
    QTest::addColumn<Generator>("generator");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("r");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const Generator een = &B_inwoners_1_12_01_click, twee = &B_inwoners_2_12_01_click;
    // For the one-borrow generator the last draw chooses between two hint sets per level. Exactly
    // 0.5 gives set B, while 0.51 and 0.9 give set A.
    QTest::newRow("1, A") << een << 1 << 0.51f
                          << QStringList{"Zet het grootste getal boven het kleinste getal",
                                         "en trek ze van elkaar af."}
                          << QStringList{"Als je het verschil neemt van die twee getallen,",
                                         "moet je een tiental lenen bij de eenheden."};
    QTest::newRow("1, B at one half")
        << een << 1 << 0.5f << QStringList{"Trek het kleinste getal van het grootste af..."}
        << QStringList{"Als je het kleinste getal van het grootste aftrekt,",
                       "moet je bij de eenheden lenen van de tientallen."};
    QTest::newRow("2, A") << een << 2 << 0.9f << QStringList{"Trek het kleinste getal af van het grootste..."}
                          << QStringList{"Zet de getallen onder elkaar, het grootste boven.",
                                         "Dan zie je dat je bij het aftrekken van de",
                                         "eenheden moet lenen bij de tientallen."};
    QTest::newRow("2, B") << een << 2 << 0.1f
                          << QStringList{"Kijk eerst welk getal het grootste is en trek",
                                         "daarvan het kleinste af..."}
                          << QStringList{"Kijk eerst welk getal het grootste is en trek",
                                         "daarvan het kleinste af. Voor het aftrekken van",
                                         "de eenheden moet je een tiental lenen..."};
    // An r of -1 marks that the two-borrow generator takes no hint draw, so none is appended.
    QTest::newRow("two borrows 1") << twee << 1 << -1.0f
                                   << QStringList{"Trek het kleinste getal van het grootste af."}
                                   << QStringList{"Trek het kleinste getal van het grootste af.",
                                                  "Zet die getallen dus onder elkaar en je zult",
                                                  "zien dat je twee keer moet lenen, namelijk",
                                                  "voor de eenheden en voor de tientallen."};
    QTest::newRow("two borrows 2") << twee << 2 << -1.0f
                                   << QStringList{"Zet het kleinste getal onder het grootste",
                                                  "en trek ze van elkaar af."}
                                   << QStringList{"Je zult zien dat je twee keer moet lenen, als",
                                                  "je de getallen van elkaar aftrekt..."};
}

void TestInwoners::hintSets() {
    QFETCH(Generator, generator);
    QFETCH(int, niveau);
    QFETCH(float, r);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    // 351712 and 351427 borrow twice; 482173 and 482028 once.
    const bool twee = generator == &B_inwoners_2_12_01_click;
    const int n = twee ? 285 : 145;
    // Variant 1 scripts the larger number as last year, variant 2 the smaller, so that both give
    // n.
    const int p = twee ? (niveau == 1 ? 351712 : 351427) : (niveau == 1 ? 482173 : 482028);
    // All three wrong-answer coins are 0.2.
    QList<float> draws{trekVoor(900, 100, n), vorigJaar(niveau, p), 0.2f, 0.2f, 0.2f};
    if (r >= 0) draws << r;
    ScriptedRun run(draws, niveau);
    run.run(generator);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestInwoners::rejectedPasses_data() {
    QTest::addColumn<Generator>("generator");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    const float coins = 0.2f;
    // The three wrong-answer coins added after the accepted pass.
    const QList<float> slot{coins, coins, coins};
    // n = 150 borrows nowhere; n = 185 from 482573 borrows at the tens as well (482388).
    QTest::newRow("one borrow: none, then two")
        << Generator(&B_inwoners_1_12_01_click) << 1
        << QList<float>{trekVoor(900, 100, 150), vorigJaar(1, 482173),    trekVoor(900, 100, 185),
                        vorigJaar(1, 482573),    trekVoor(900, 100, 145), vorigJaar(1, 482173)} +
               slot + QList<float>{0.2f}
        << 3;
    // 99900 + 273 = 100173: a five-digit population has no units digit to compare.
    QTest::newRow("one borrow: five-digit last year")
        << Generator(&B_inwoners_1_12_01_click) << 2
        << QList<float>{trekVoor(900, 100, 273), vorigJaar(2, 99900), trekVoor(900, 100, 145),
                        vorigJaar(2, 482028)} +
               slot + QList<float>{0.2f}
        << 3;
    // 482173 - 145 borrows once only; every pass of this variant reseeds.
    QTest::newRow("two borrows, people left") << Generator(&B_inwoners_2_12_01_click) << 1
                                              << QList<float>{trekVoor(900, 100, 145), vorigJaar(1, 482173),
                                                              trekVoor(900, 100, 285), vorigJaar(1, 351712)} +
                                                     slot
                                              << 4;
    // 351827 + 185 = 352012 borrows at the hundreds too.
    QTest::newRow("two borrows, people came") << Generator(&B_inwoners_2_12_01_click) << 2
                                              << QList<float>{trekVoor(900, 100, 185), vorigJaar(2, 351827),
                                                              trekVoor(900, 100, 285), vorigJaar(2, 351427)} +
                                                     slot
                                              << 2;
}

// Whatever passes are rejected, the accepted pass must give 145 or 285.
void TestInwoners::rejectedPasses() {
    QFETCH(Generator, generator);
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    ScriptedRun run(draws, niveau);
    run.run(generator);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QVERIFY(run.o.antwoord1 == "145" || run.o.antwoord1 == "285");
}

void TestInwoners::notice() {
    // One-borrow notice at level 1: 482.173 last year and 482.028 this year.
    ScriptedRun run({trekVoor(900, 100, 145), vorigJaar(1, 482173), 0.2f, 0.2f, 0.2f, 0.2f}, 1);
    run.run(&B_inwoners_1_12_01_click);
    QCOMPARE(run.plaatje.texts(), (QStringList{"Vorig jaar woonden er in deze", "stad 482.173 mensen.",
                                               "Dit jaar zijn er 482.028 inwoners."}));
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(15));
    const auto& items = run.plaatje.items();
    // The three notice lines start at (500, 500) and step down by 300. They are black in palette
    // colour 0, italic at size 14, on a background of palette colour 15.
    for (int i = 0; i < 3; ++i) {
        const auto& it = items[std::size_t(i)];
        QCOMPARE(it.p1, QPointF(500, 500 + 300 * i));
        QCOMPARE(it.color, platform::paletteColor(0));
        QCOMPARE(it.fontSize, 14.0);
        QVERIFY(it.italic);
        QVERIFY(!it.bold);
    }
}

void TestInwoners::sweepBoth() {
    // One sweep per generator, each over both variants.
    for (const int leningen : {1, 2}) {
        SweepOptions opties;
        opties.controle = [leningen](const Oefening& o, int variant) {
            const QStringList t = o.plaatje.texts();
            QCOMPARE(t.size(), 3);
            const int p = inwoners(t[1]), c = inwoners(t[2]);
            const int n = o.antwoord1.toInt();
            QVERIFY(p >= 100000 && c >= 100000);
            // Both populations have six digits and the same thousands, so only the last three
            // digits differ.
            QCOMPARE(p / 1000, c / 1000);
            // Variant 1 is last year minus this year, variant 2 the other way round; either way
            // the result is the first answer n.
            QCOMPARE(variant == 1 ? p - c : c - p, n);
            const int L = std::max(p, c), S = std::min(p, c);
            // The units always borrow, L being the larger and S the smaller number.
            QVERIFY(L % 10 < S % 10);
            if (leningen == 1) {
                // One borrow: after lending 1, L's tens are still at least S's tens, and the
                // hundreds need no borrow.
                QVERIFY(L / 10 % 10 > S / 10 % 10);
                QVERIFY(L / 100 % 10 >= S / 100 % 10);
                QVERIFY(n >= 101 && n <= 989);
            } else {
                // Two borrows: L's tens minus the 1 lent drop below S's tens, while the hundreds,
                // after lending, still cover S's hundreds.
                QVERIFY(L / 10 % 10 <= S / 10 % 10);
                QVERIFY(L / 100 % 10 > S / 100 % 10);
                QVERIFY(n >= 101 && n <= 899);
            }
            // This follows from the units borrow: with units 3 and 8, n ends in 3 - 8 + 10 = 5,
            // which is never 0.
            QVERIFY(n % 10 != 0);
            // Each wrong answer differs from n by 10, 5 or 15, in either direction.
            QCOMPARE(std::abs(o.antwoord2.toInt() - n), 10);
            QCOMPARE(std::abs(o.antwoord3.toInt() - n), 5);
            QCOMPARE(std::abs(o.antwoord4.toInt() - n), 15);
        };
        sweep(leningen == 1 ? &B_inwoners_1_12_01_click : &B_inwoners_2_12_01_click, 2, opties);
    }
}

GENERATOR_TEST(TestInwoners)
} // namespace inwoners_test

#include "inwoners.moc"
