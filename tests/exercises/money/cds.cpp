/*
 * Tests the CD sale exercise, where every third CD costs half price. trekkingen builds the
 * scripted draws: 162 for the colours of the stacks in the picture, then the count n, then the
 * price p. Variant 1 draws n as a multiple of 3 from 6 to 18, while variant 2 draws one of 7, 10,
 * 13, 16, 19 and adds 0 or 1, so its n is never a multiple of 3. The right answer is n × p less n
 * / 3 halves of p; the wrong answers are the full price, the discount added, and one CD at half
 * price.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

namespace cds_test {

// The 162 colours of the stacks, then n (as its draws) and the price.
QList<float> trekkingen(int variant, int n, int p) {
    // Every colour draw is 0.3, which gives the grey cover workedExample checks.
    QList<float> d(162, 0.3f);
    if (variant == 1)
        d << trekVoor(5, 0, (n - 6) / 3);
    else
        d << trekVoor(5, 0, (n - 7) / 3) << trekVoor(2, 0, (n - 7) % 3);
    // (p - 4) / 2 maps the even prices 4 to 20 onto 0 to 8.
    return d << trekVoor(9, 0, (p - 4) / 2);
}

class TestCDs : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void counts_data();
    void counts();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

void TestCDs::workedExample() {
    // 7 CDs at 8: 56 less 2 halves of 4 gives 48; the wrong answers 56, 64 and 52 are no discount,
    // the discount added, and a single half-price CD.
    ScriptedRun run(trekkingen(2, 7, 8), 2);
    run.run(&M_CDs_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    const QString een = tekst::een();
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Er zijn CD's in de aanbieding.", e("Ze kosten $ 8 per stuk."),
                          "Maar bij elk drietal CD's heb", "je er " + een + " voor de halve prijs.",
                          "Een meneer koopt 7 CD's.", " ", "Hoeveel moet hij betalen?"}));
    QCOMPARE(antwoorden(o), (QStringList{e("$ 48"), e("$ 56"), e("$ 64"), e("$ 52")}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{e("Als elke CD even veel zou kosten, zou hij 7 x $ 8 = $ 56"),
                          "moeten betalen. Maar in 7 zitten 2 hele drietallen.",
                          e("Die meneer krijgt dus nog een korting van 2 x $ 4 = $ 8"),
                          e("Hij moet dus betalen: $ 56 - $ 8 = $ 48.")}));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(o.fouttekst2), (QStringList{"Je hebt vergeten dat die meneer nog", "korting krijgt."}));
    QCOMPARE(regels(o.fouttekst3),
             (QStringList{"Je hebt elke derde CD juist duurder gemaakt in", "plaats van goedkoper..."}));
    QCOMPARE(regels(o.fouttekst4), (QStringList{"Je hebt maar " + een + " CD voor de helft", "gerekend.",
                                                "Kijk nog eens goed naar de vraag."}));

    // The sale is drawn before the reseed, with banners in size 10.
    const auto& items = run.plaatje.items();
    // 108 CD boxes followed by four banner items.
    QCOMPARE(items.size(), std::size_t(112));
    QCOMPARE(items[1].color, QColor(77, 77, 77));
    QCOMPARE(items[109].fontSize, 10.0);
    QCOMPARE(items[111].fontSize, 10.0);
}

void TestCDs::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("verwacht");
    // 6 at 4: 24 - 2 × 2 = 20, with 24, 28 and 22 as wrong answers.
    QTest::newRow("6 at 4") << 1 << 6 << 4 << QStringList{e("$ 20"), e("$ 24"), e("$ 28"), e("$ 22")};
    QTest::newRow("18 at 20") << 1 << 18 << 20 << QStringList{e("$ 300"), e("$ 360"), e("$ 420"), e("$ 350")};
    QTest::newRow("20 at 20") << 2 << 20 << 20 << QStringList{e("$ 340"), e("$ 400"), e("$ 460"), e("$ 390")};
    // 11 at 6: 66 - 3 × 3 = 57, with 66, 75 and 63.
    QTest::newRow("11 at 6") << 2 << 11 << 6 << QStringList{e("$ 57"), e("$ 66"), e("$ 75"), e("$ 63")};
}

void TestCDs::answers() {
    QFETCH(int, variant);
    QFETCH(int, n);
    QFETCH(int, p);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(trekkingen(variant, n, p), variant);
    run.run(&M_CDs_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestCDs::counts_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<float>>("trekkingen");
    QTest::addColumn<int>("n");
    QTest::newRow("variant 1, lowest") << 1 << QList<float>{0.0f} << 6;
    QTest::newRow("variant 1, highest") << 1 << QList<float>{0.99f} << 18;
    QTest::newRow("variant 2, 7") << 2 << QList<float>{0.0f, 0.49f} << 7;
    // In variant 2 a second draw below 0.5 adds nothing and one of 0.5 or more adds 1, hence 7
    // against 8.
    QTest::newRow("variant 2, 8") << 2 << QList<float>{0.0f, 0.5f} << 8;
    QTest::newRow("variant 2, 19") << 2 << QList<float>{0.99f, 0.2f} << 19;
    QTest::newRow("variant 2, 20") << 2 << QList<float>{0.99f, 0.99f} << 20;
}

void TestCDs::counts() {
    QFETCH(int, variant);
    QFETCH(QList<float>, trekkingen);
    QFETCH(int, n);
    // After the colours come the count draws, then 0.0 for the lowest price, 4.
    ScriptedRun run(QList<float>(162, 0.5f) + trekkingen << 0.0f, variant);
    run.run(&M_CDs_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[5], "Een meneer koopt " + QString::number(n) + " CD's.");
    QCOMPARE(run.o.vraagtekst[2], e("Ze kosten $ 4 per stuk."));
}

void TestCDs::comments() {
    // Level 1 words the error texts differently; 9 CDs hold 3 whole threes.
    ScriptedRun run(trekkingen(1, 9, 10), 1);
    run.run(&M_CDs_05_07_click);
    const QString een = tekst::een();
    QCOMPARE(regels(run.o.fouttekst2), QStringList{"Die meneer krijgt nog korting!"});
    QCOMPARE(regels(run.o.fouttekst3), (QStringList{"Je hebt waarschijnlijk wel de korting uitgerekend,",
                                                    "maar die moet je niet optellen..."}));
    QCOMPARE(regels(run.o.fouttekst4), (QStringList{"Zo laat je die meneer te veel betalen, want",
                                                    "je hebt maar " + een + " CD voor de halve",
                                                    "prijs gerekend.", "Bekijk de vraag nog eens goed!"}));
    QCOMPARE(run.o.uitlegtekst[2], QString("moeten betalen. Maar in 9 zitten 3 hele drietallen."));
}

void TestCDs::niveauWraps() {
    // Level 3 gives niveau 1: 6 at 4 costs 24 - 4 = 20.
    ScriptedRun run(trekkingen(1, 6, 4), 3);
    run.run(&M_CDs_05_07_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, e("$ 20"));
}

void TestCDs::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Word 3 of "Een meneer koopt 7 CD's." is the count, and word 3 of the price line is the
        // price.
        const int n = o.vraagtekst[5].section(' ', 3, 3).toInt();
        const int p = o.vraagtekst[2].section(' ', 3, 3).toInt();
        // Only variant 1 gives multiples of 3.
        QCOMPARE(n % 3 == 0, variant == 1);
        QVERIFY(n >= 6 && n <= 20);
        QVERIFY(p >= 4 && p <= 20 && p % 2 == 0);
        // n / 3 is integer division, so 7 CDs give 2 at half price.
        const QString t = tekst::euros(n * p - n / 3 * (p / 2));
        QCOMPARE(o.antwoord1, t);
    };
    sweep(&M_CDs_05_07_click, 2, opties);
}

GENERATOR_TEST(TestCDs)
} // namespace cds_test

#include "cds.moc"
