/*
 * Tests the generator M_vereenvoudigen_03_14_click. It shows a mixed number w t/n with n < t < 2n,
 * rewrites it as w + 1 with (t - n)/n, then reduces that fraction, and leaves two numbers on dots
 * to be found. Variant 1 asks for the middle numerator t - n and the last denominator; variant 2
 * asks for the middle denominator n and the last numerator. The draws come from pass plus three
 * plus/min choices that shape the wrong answers. The tests compare answers, explanation lines and
 * script, picture items, hints and rejected draws. The sweep checks the arithmetic and readability
 * of the swept cases.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"
#include "leesbaarheid.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace vereenvoudigen_test {

// n, then t as n + 1 + k, then w when t is below 2n.
QList<float> pass(int n, int t, int w = 0) {
    // Scripts n's draw, then t as its distance t - n - 1 above n, so 10/6 passes 6 and 3.
    QList<float> d{trekVoor(17, 3, n), trekVoor(17, 0, t - n - 1)};
    // Without w the pass holds only two draws. The redraw rows with t at or above 2n still end
    // with remaining 0, so the generator reads no whole part there.
    if (w) d << trekVoor(8, 1, w);
    return d;
}

const float plus = 0.25f, min = 0.75f; // x + 1 and x - 1

class TestVereenvoudigen : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void explanation_data();
    void explanation();
    void redraws_data();
    void redraws();
    void picture_data();
    void picture();
    void hints_data();
    void hints();
    void niveauWraps();
    void linesKeepClearOfTexts_data();
    void linesKeepClearOfTexts();
    void sweepAllVariants();
};

// All rows use 10/6. Variant 1 expects 4 and 3 and variant 2 expects 6 and 2, with the correct
// pair always first; the three choices only change the three wrong pairs.
void TestVereenvoudigen::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("keuzes");
    QTest::addColumn<QStringList>("verwacht");
    // 3 10/6 = 4 4/6 = 4 2/3.
    QTest::newRow("1: up") << 1 << QList<float>{plus, plus, plus}
                           << QStringList{"4 en 3", "4 en 4", "5 en 3", "5 en 4"};
    QTest::newRow("1: down") << 1 << QList<float>{min, min, min}
                             << QStringList{"4 en 3", "4 en 2", "3 en 3", "5 en 2"};
    QTest::newRow("2: up") << 2 << QList<float>{plus, plus, plus}
                           << QStringList{"6 en 2", "6 en 3", "7 en 2", "7 en 3"};
    QTest::newRow("2: down, up, down")
        << 2 << QList<float>{min, plus, min} << QStringList{"6 en 2", "6 en 1", "7 en 2", "7 en 1"};
}

void TestVereenvoudigen::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, keuzes);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(pass(6, 10, 3) + keuzes, niveau);
    run.run(&M_vereenvoudigen_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // An accepted first pass reseeds once.
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    // goedepositie stays 0 while antwoord1 holds the correct pair.
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestVereenvoudigen::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("script");
    const QString regel1 = "Bij de middelste breuk houd je voor de teller";
    // The script places dots and colour-12 numbers. In variant 1 the middle fraction's dots stand
    // at y 650 (numerator) and the last fraction's at 1050 (denominator); variant 2 swaps them. In
    // the 30/18 row, 30/18 = 1 12/18 = 1 2/3, so the fraction is divided by 6.
    QTest::newRow("1: 10/6") << 1 << pass(6, 10, 3)
                             << QStringList{regel1, "nog 10 - 6 = 4 over (het aantal helen is eentje",
                                            "groter geworden). Vervolgens kun je de teller",
                                            "en de noemer van de middelste breuk nog door 2 delen."}
                             << QStringList{"PRINT_2650_650_1_15_..", "PRINT_2600_650_12_15_ 4",
                                            "PRINT_4450_1050_1_15_..", "PRINT_4400_1050_12_15_ 3"};
    QTest::newRow("2: 10/6") << 2 << pass(6, 10, 3)
                             << QStringList{regel1, "nog 10 - 6 = 4 over (het aantal helen is eentje",
                                            "groter geworden). Dus de noemer blijft 6. Daarna kun je de",
                                            "teller en de noemer van de middelste breuk nog door 2 delen."}
                             << QStringList{"PRINT_2650_1050_1_15_..", "PRINT_2600_1050_12_15_ 6",
                                            "PRINT_4450_650_1_15_..", "PRINT_4400_650_12_15_ 2"};
    // 28/18 = 1 10/18 = 1 5/9: two-digit numbers stand 100 twips further left.
    QTest::newRow("1: 28/18") << 1 << pass(18, 28, 8)
                              << QStringList{regel1, "nog 28 - 18 = 10 over (het aantal helen is eentje",
                                             "groter geworden). Vervolgens kun je de teller",
                                             "en de noemer van de middelste breuk nog door 2 delen."}
                              << QStringList{"PRINT_2650_650_1_15_..", "PRINT_2500_650_12_15_ 10",
                                             "PRINT_4450_1050_1_15_..", "PRINT_4400_1050_12_15_ 9"};
    QTest::newRow("2: 30/18") << 2 << pass(18, 30, 1)
                              << QStringList{regel1, "nog 30 - 18 = 12 over (het aantal helen is eentje",
                                             "groter geworden). Dus de noemer blijft 18. Daarna kun je de",
                                             "teller en de noemer van de middelste breuk nog door 6 delen."}
                              << QStringList{"PRINT_2650_1050_1_15_..", "PRINT_2500_1050_12_15_ 18",
                                             "PRINT_4450_650_1_15_..", "PRINT_4400_650_12_15_ 2"};
}

void TestVereenvoudigen::explanation() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, script);
    ScriptedRun run(d + QList<float>{plus, plus, plus}, niveau);
    run.run(&M_vereenvoudigen_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.uitlegscript), script);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Kijk hiernaast...", " ", "Op de stippeltjes moeten twee", "getallen staan.",
                          "Welke getallen zijn dat?", " ", "Let op de volgorde!"}));
}

void TestVereenvoudigen::redraws_data() {
    QTest::addColumn<QList<float>>("eerste");
    // Each first pass is rejected before the accepted 10/6 pass. The reasons are t at or above 2n,
    // a remainder coprime with n (3/7), or a reduction to numerator 1 (2/4 and 4/8 both give 1/2).
    QTest::newRow("t is 2n") << pass(5, 10);
    QTest::newRow("t above 2n") << pass(3, 7);
    QTest::newRow("prime n: 10/7") << pass(7, 10, 2);
    QTest::newRow("n 4: 6/4 gives 1/2") << pass(4, 6, 2);
    QTest::newRow("numerator 1: 12/8 gives 1/2") << pass(8, 12, 5);
}

void TestVereenvoudigen::redraws() {
    QFETCH(QList<float>, eerste);
    ScriptedRun run(eerste + pass(6, 10, 3) + QList<float>{plus, plus, plus}, 1);
    run.run(&M_vereenvoudigen_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One rejected pass adds one reseed: 2 here against 1 in answers.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.antwoord1, QString("4 en 3"));
}

void TestVereenvoudigen::picture_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("teksten");
    QTest::addColumn<QList<QPointF>>("plaatsen");
    QTest::addColumn<QList<int>>("kleuren");
    // Texts come as whole part, numerator and denominator per mixed number, with "=" between them.
    // The dots take colour 12 in the middle fraction and 15 in the last; every other text has 14.
    QTest::newRow("1") << 1 << QStringList{" 3", " 10", " 6", "=", " 4", "..", " 6", "=", " 4", " 2", ".."}
                       << QList<QPointF>{{357, 800},  {750, 650},  {850, 1050},  {1600, 800},
                                         {2102, 800}, {2650, 650}, {2600, 1050}, {3400, 800},
                                         {3902, 800}, {4400, 650}, {4450, 1050}}
                       << QList<int>{14, 14, 14, 14, 14, 12, 14, 14, 14, 14, 15};
    QTest::newRow("2") << 2 << QStringList{" 3", " 10", " 6", "=", " 4", " 4", "..", "=", " 4", "..", " 3"}
                       << QList<QPointF>{{357, 800},  {750, 650},  {850, 1050},  {1600, 800},
                                         {2102, 800}, {2600, 650}, {2650, 1050}, {3400, 800},
                                         {3902, 800}, {4450, 650}, {4400, 1050}}
                       << QList<int>{14, 14, 14, 14, 14, 14, 12, 14, 14, 15, 14};
}

void TestVereenvoudigen::picture() {
    QFETCH(int, niveau);
    QFETCH(QStringList, teksten);
    QFETCH(QList<QPointF>, plaatsen);
    QFETCH(QList<int>, kleuren);
    ScriptedRun run(pass(6, 10, 3) + QList<float>{plus, plus, plus}, niveau);
    run.run(&M_vereenvoudigen_03_14_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    QCOMPARE(pic.texts(), teksten);
    QList<QPointF> posities, strepen;
    QList<int> tekstkleuren;
    QList<double> groottes;
    for (const PictureItem& item : pic.items()) {
        if (item.kind == PictureItem::Kind::Text) {
            posities << item.p1;
            groottes << item.fontSize;
            // Maps the item's colour back to a palette index from 0 to 15. A colour outside those
            // adds nothing, which shortens the list and fails the comparison.
            for (int k = 0; k < 16; ++k)
                if (paletteColor(k) == item.color) tekstkleuren << k;
        } else {
            QCOMPARE(item.color, paletteColor(14));
            QCOMPARE(item.drawWidth, 2);
            strepen << item.p1 << item.p2;
        }
    }
    QCOMPARE(posities, plaatsen);
    QCOMPARE(tekstkleuren, kleuren);
    // Whole parts and "=" print at size 20; numerators and denominators print at 15.
    QCOMPARE(groottes, (QList<double>{20, 15, 15, 20, 20, 15, 15, 20, 20, 15, 15}));
    // Three fraction bars, each 350 twips wide at y 1030, given as start and end per fraction.
    QCOMPARE(
        strepen,
        (QList<QPointF>{{800, 1030}, {1150, 1030}, {2550, 1030}, {2900, 1030}, {4350, 1030}, {4700, 1030}}));
}

void TestVereenvoudigen::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1
                       << QStringList{"Eerste stap: je moet een hele uit de eerste breuk",
                                      "halen. Dan zie je welk getal op de stippels moet staan."}
                       << QStringList{"Eerste stap: haal eerst een hele uit de eerste breuk.",
                                      "Tweede stap: vergelijk de tellers van de tweede en derde",
                                      "breuk en vergelijk de noemers daarvan..."};
    QTest::newRow("2") << 2
                       << QStringList{"Eerste stap: haal eerst een hele uit de eerste breuk,",
                                      "dan zie je welk getal op de stippels moet staan."}
                       << QStringList{"Eerste stap: uit de eerste breuk moet je een hele halen.",
                                      "Tweede stap: vergelijk de tellers van de tweede en derde",
                                      "breuk en vergelijk de noemers."};
}

void TestVereenvoudigen::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(pass(6, 10, 3) + QList<float>{plus, plus, plus}, niveau);
    run.run(&M_vereenvoudigen_03_14_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    // This exercise leaves fouttekst2 empty.
    QCOMPARE(regels(run.o.fouttekst2), QStringList());
}

void TestVereenvoudigen::niveauWraps() {
    // Niveau 3 comes back as variant 1, which expects 4 en 3.
    ScriptedRun run(pass(6, 10, 3) + QList<float>{plus, plus, plus}, 3);
    run.run(&M_vereenvoudigen_03_14_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("4 en 3"));
}

void TestVereenvoudigen::linesKeepClearOfTexts_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("niveau");
    // Whole parts 1, 3 and 8 span the range 1 to 8 that the sweep allows, and each is tried at
    // both variants.
    for (int w : {1, 3, 8})
        for (int niveau : {1, 2})
            QTest::newRow(qPrintable(QString("whole part %1, variant %2").arg(w).arg(niveau)))
                << pass(6, 10, w) + QList<float>{plus, plus, plus} << niveau;
}

void TestVereenvoudigen::linesKeepClearOfTexts() {
    // At 96 dpi the whole parts a pixel from their bars read as joined to them ("9-").
    QFETCH(QList<float>, draws);
    QFETCH(int, niveau);
    // An empty string means the picture passed the readability check; otherwise the string names
    // what reads wrongly.
    const QString fout = onleesbaarMetTrekkingen(&M_vereenvoudigen_03_14_click, draws, niveau);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
}

void TestVereenvoudigen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const QStringList tekst = o.plaatje.texts();
        // Text 0 is the whole part w, texts 1 and 2 are the first numerator and denominator, and
        // text 4 is the next whole part.
        const int t = tekst[1].toInt(), n = tekst[2].toInt(), w = tekst[0].toInt();
        QVERIFY(n < t && t < 2 * n && w >= 1 && w <= 8);
        QCOMPARE(tekst[4].toInt(), w + 1);
        // Traced for 10/6: r = 4, g = 2, p = 2 and q = 3, so variant 1 expects "4 en 3" and
        // variant 2 "6 en 2".
        const int r = t - n, g = std::gcd(r, n), p = r / g, q = n / g;
        QVERIFY(g > 1 && p >= 2);
        // Only these n have a remainder r = t - n below n that shares a divisor with n and reduces
        // to a numerator of 2 or more. Primes fall out, and so does 4, whose only choice 2/4 gives
        // 1/2.
        QVERIFY(QList<int>({6, 8, 9, 10, 12, 14, 15, 16, 18}).contains(n));
        QCOMPARE(o.antwoord1,
                 variant == 1 ? QString("%1 en %2").arg(r).arg(q) : QString("%1 en %2").arg(n).arg(p));
        // The question and explanation of every swept case must pass the readability check.
        const QString fout = leesbaarheid::onleesbaarVraagOfUitleg(o);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    };
    // Runs the check over both variants.
    sweep(&M_vereenvoudigen_03_14_click, 2, opties);
}

GENERATOR_TEST(TestVereenvoudigen)
} // namespace vereenvoudigen_test

#include "vereenvoudigen.moc"
