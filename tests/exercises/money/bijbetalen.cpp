/*
 * Tests L_bijbetalen_05_07_click, a money exercise where a customer pays with notes and adds a few
 * coins so that the change comes out round. trekkingen builds the whole draw script for one run:
 * fixed colour draws, the three parts of the extra amount, the customer, the change and a flip.
 * The tests check the worked example with its picture, the answers and price per variant, the
 * payment wording, the error comments per variant and the niveau wrap. A sweep over all six
 * variants checks how the four answers relate to the bill, the price and the extra.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

namespace bijbetalen_test {

// hoog adds one euro to the change for the fourth answer and laag takes one off, so 5,00 becomes
// 6,00 or 4,00.
const float laag = 0.2f, hoog = 0.7f;

// The 162 colour draws of the CDs, then the three parts of the extra payment (choices 1 to 4,
// 1 to 3, 1 to 2), the customer, the change (in units of 5 euros, none in variant 2) and the flip.
QList<float> trekkingen(int variant, int eerste, int tweede, int derde, float klant, int terug, float flip) {
    // All colour draws are fixed at 0.5; the tests look at texts and answers, not at the CD
    // colours.
    QList<float> d(162, 0.5f);
    d << trekVoor(4, 1, eerste) << trekVoor(3, 1, tweede) << trekVoor(2, 1, derde) << klant;
    // terug is passed as terug / 500, so 4500 becomes choice 9 of variant 1's 9 and 9500 becomes
    // choice 19 of variant 5's 19. Variant 2 draws no change, and the sweep checks that it gives 5
    // euros back there.
    const int bereik = variant == 1 ? 9 : variant == 5 ? 19 : 4;
    if (variant != 2) d << trekVoor(bereik, 1, terug / 500);
    d << flip;
    return d;
}

class TestBijbetalen : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void paymentTexts_data();
    void paymentTexts();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

void TestBijbetalen::workedExample() {
    // A man pays 50 euros and adds 4 euros, 50 cents and 2 cents; his change is 5 euros.
    ScriptedRun run(trekkingen(1, 4, 2, 1, 0.3f, 500, laag), 1);
    run.run(&L_bijbetalen_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Five reseeds, the same as in answers.
    QCOMPARE(run.random.reseeds(), 5);

    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{e("Een man koopt voor $ 49,52"), "een stel CD's. Hij betaalt eerst ",
                          e("met een biljet van $ 50, maar "), e("hij geeft er ook nog $ 4,"),
                          e("$ 0,50 en $ 0,02 bij."), "Hoeveel moet hij terug krijgen?"}));
    QCOMPARE(antwoorden(o), (QStringList{e("$ 5,00"), e("$ 0,48"), e("$ 9,52"), e("$ 4,00")}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Eigenlijk is dit een wisseltruc, waarbij de klant",
                                                 "het de winkelier makkelijker maakt wisselgeld te geven.",
                                                 e("De winkelier had ZONDER bijbetaling $ 0,48 moeten"),
                                                 e("geven, maar doordat de klant $ 4,52 bijbetaalde kan"),
                                                 e("hij $ 0,48 + $ 4,52 = $ 5,00 teruggeven.")}));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    // goedepositie 0 matches the right answer being listed first.
    QCOMPARE(o.goedepositie, qint16(0));

    // The CDs, then the two banners at the reset font size.
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), std::size_t(112));
    QCOMPARE(items[109].fontSize, 8.0);
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(15));
    QCOMPARE(run.plaatje.backgroundBitmap(), QString());
}

void TestBijbetalen::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<int>>("delen");
    QTest::addColumn<int>("terug");
    QTest::addColumn<float>("flip");
    QTest::addColumn<QString>("prijs");
    QTest::addColumn<QStringList>("verwacht");

    // The rows show the three parts. The first choice, 1 to 4, adds 2, 1, 3 or 4 euros; the
    // second, 1 to 3, adds 0,20, 0,50 or 0,10; the third, 1 or 2, adds 0,02 or 0,01. {2, 3, 2} is
    // the smallest extra, 1,11, giving a price of 60 - 5 + 1,11 = 56,11.
    QTest::newRow("variant 2, smallest extra")
        << 2 << QList<int>{2, 3, 2} << 500 << hoog << e("$ 56,11")
        << QStringList{e("$ 5,00"), e("$ 3,89"), e("$ 6,11"), e("$ 6,00")};
    QTest::newRow("variant 2, largest extra")
        << 2 << QList<int>{4, 2, 1} << 500 << laag << e("$ 59,52")
        << QStringList{e("$ 5,00"), e("$ 0,48"), e("$ 9,52"), e("$ 4,00")};
    // 400 + 1,11 - 5 = 396,11 stays below 1.000, so no thousands point appears.
    QTest::newRow("variant 5, no thousands point")
        << 5 << QList<int>{2, 3, 2} << 500 << laag << e("$ 396,11")
        << QStringList{e("$ 5,00"), e("$ 3,89"), e("$ 6,11"), e("$ 4,00")};
    // 9500 cents of change gives a price of 400 + 2,22 - 95 = 307,22.
    QTest::newRow("variant 5, largest change")
        << 5 << QList<int>{1, 1, 1} << 9500 << hoog << e("$ 307,22")
        << QStringList{e("$ 95,00"), e("$ 92,78"), e("$ 97,22"), e("$ 96,00")};
    QTest::newRow("variant 1, 45 euros back")
        << 1 << QList<int>{3, 1, 2} << 4500 << laag << e("$ 8,21")
        << QStringList{e("$ 45,00"), e("$ 41,79"), e("$ 48,21"), e("$ 44,00")};
    QTest::newRow("variant 6, 20 euros back")
        << 6 << QList<int>{2, 2, 2} << 2000 << hoog << e("$ 481,51")
        << QStringList{e("$ 20,00"), e("$ 18,49"), e("$ 21,51"), e("$ 21,00")};
    QTest::newRow("variant 4, 15 euros back")
        << 4 << QList<int>{1, 3, 1} << 1500 << laag << e("$ 87,12")
        << QStringList{e("$ 15,00"), e("$ 12,88"), e("$ 17,12"), e("$ 14,00")};
}

void TestBijbetalen::answers() {
    QFETCH(int, variant);
    QFETCH(QList<int>, delen);
    QFETCH(int, terug);
    QFETCH(float, flip);
    QFETCH(QString, prijs);
    QFETCH(QStringList, verwacht);
    // Klant 0.9 makes the customer a woman in every row, so the expected price line is 'Een vrouw
    // koopt voor ' plus prijs.
    ScriptedRun run(trekkingen(variant, delen[0], delen[1], delen[2], 0.9f, terug, flip), variant);
    run.run(&L_bijbetalen_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 5);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.vraagtekst[1], "Een vrouw koopt voor " + prijs);
}

void TestBijbetalen::paymentTexts_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<int>>("delen");
    QTest::addColumn<QString>("regel3");
    QTest::addColumn<QString>("regel4");
    QTest::addColumn<QString>("regel5");

    QTest::newRow("coin of 2") << 1 << QList<int>{1, 1, 1} << e("met een biljet van $ 50, maar ")
                               << e("zij geeft er ook nog een munt van $ 2,") << e("$ 0,20 en $ 0,02 bij.");
    QTest::newRow("coin of 1") << 2 << QList<int>{2, 2, 2} << e("met zes biljetten van $ 10, maar ")
                               << e("zij geeft er ook nog een munt van $ 1,") << e("$ 0,50 en $ 0,01 bij.");
    QTest::newRow("3 euros") << 3 << QList<int>{3, 3, 1} << e("met drie biljetten van $ 20, maar ")
                             << e("zij geeft er ook nog $ 3,") << e("$ 0,10 en $ 0,02 bij.");
    QTest::newRow("4 euros") << 4 << QList<int>{4, 1, 2} << e("met een biljet van $ 100, maar ")
                             << e("zij geeft er ook nog $ 4,") << e("$ 0,20 en $ 0,01 bij.");
    QTest::newRow("two of 200") << 5 << QList<int>{1, 1, 1} << e("met twee biljetten van $ 200, maar ")
                                << e("zij geeft er ook nog een munt van $ 2,") << e("$ 0,20 en $ 0,02 bij.");
    QTest::newRow("one of 500") << 6 << QList<int>{1, 1, 1} << e("met een biljet van $ 500, maar ")
                                << e("zij geeft er ook nog een munt van $ 2,") << e("$ 0,20 en $ 0,02 bij.");
}

void TestBijbetalen::paymentTexts() {
    QFETCH(int, variant);
    QFETCH(QList<int>, delen);
    QFETCH(QString, regel3);
    QFETCH(QString, regel4);
    QFETCH(QString, regel5);
    ScriptedRun run(trekkingen(variant, delen[0], delen[1], delen[2], 0.5f, 500, hoog), variant);
    run.run(&L_bijbetalen_05_07_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[2], QString("een stel CD's. Zij betaalt eerst "));
    QCOMPARE(run.o.vraagtekst[3], regel3);
    QCOMPARE(run.o.vraagtekst[4], regel4);
    QCOMPARE(run.o.vraagtekst[5], regel5);
    QCOMPARE(run.o.vraagtekst[6], QString("Hoeveel moet zij terug krijgen?"));
    // The shopkeeper gives the change, whoever the customer is.
    QVERIFY(run.o.uitlegtekst[5].startsWith("hij "));
}

// Odd and even variants use two different wordings for each of the three comments.
void TestBijbetalen::comments_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    const QStringList oneven2{"Kijk nog eens goed naar de som. De klant heeft",
                              "bijbetaald (met een bepaalde bedoeling)..."};
    const QStringList even2{"Lees de som nog eens goed. De klant heeft",
                            "bijbetaald. Dat doet hij met opzet..."};
    for (int v = 1; v <= 6; ++v)
        QTest::addRow("variant %d", v)
            << v << (v % 2 ? oneven2 : even2)
            << QStringList{v % 2 ? "Op deze manier krijgt de klant te veel terug."
                                 : "Zo krijgt de klant teveel terug..."}
            << QStringList{v % 2 ? "Je zit er een euro naast!" : "Je hebt je een euro verteld."};
}

void TestBijbetalen::comments() {
    QFETCH(int, variant);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    ScriptedRun run(trekkingen(variant, 1, 1, 1, 0.5f, 1000, hoog), variant);
    run.run(&L_bijbetalen_05_07_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

// Niveau 7 wraps back to variant 1, the only variant paying with a single note of 50.
void TestBijbetalen::niveauWraps() {
    ScriptedRun run(trekkingen(1, 1, 1, 1, 0.5f, 500, hoog), 7);
    run.run(&L_bijbetalen_05_07_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[3], e("met een biljet van $ 50, maar "));
}

void TestBijbetalen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The bill in cents per variant, with index 0 unused: 50, 60 (six of 10 or three of 20),
        // 100, 400 (two of 200) and 500.
        static const int biljetten[7] = {0, 5000, 6000, 6000, 10000, 40000, 50000};
        const int terug = centenIn(o.antwoord1);
        const int extra = terug - centenIn(o.antwoord2);
        // 1,11 and 4,52 are the smallest and largest sums of the three extra parts.
        QVERIFY(extra >= 111 && extra <= 452);
        QCOMPARE(centenIn(o.antwoord3), terug + extra);
        QCOMPARE(qAbs(centenIn(o.antwoord4) - terug), 100);
        QCOMPARE(terug % 500, 0);
        QCOMPARE(centenIn(o.vraagtekst[1]), biljetten[variant] + extra - terug);
        if (variant == 2) QCOMPARE(terug, 500);
    };
    sweep(&L_bijbetalen_05_07_click, 6, opties);
}

GENERATOR_TEST(TestBijbetalen)
} // namespace bijbetalen_test

#include "bijbetalen.moc"
