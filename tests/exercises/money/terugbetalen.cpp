/*
 * Tests L_terugbetalen_05_07_click: a child pays with A notes of one kind, one note or coin of a
 * second kind and B pieces of a third, and the question asks for the change. A pass scripts A, B
 * and the change in cents, and the child draw (1 to 10) comes after the last pass. The till in the
 * picture shows the payment minus the change, and the wrong answers lie 5, 10 and 15 cents below
 * the change. Changes such as 0 and 15 cents make the generator draw A, B and the change again,
 * and the sweep requires at least 16.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace terugbetalen_test {

// Per variant, the change is drawn from this many values starting at 0, so it stays below the
// bound; index 0 is not a variant. Variant 4 allows at most 498.
const int grenzen[6] = {0, 100, 200, 100, 499, 200};

// One pass: A (2 or 3), B (2 to 4) and the change in cents.
QList<float> pass(int variant, int a, int b, int terug) {
    // A is drawn from two values starting at 2, B from three values starting at 2, and the change
    // from grenzen[variant] values starting at 0.
    return {trekVoor(2, 2, a), trekVoor(3, 2, b), trekVoor(grenzen[variant], 0, terug)};
}

class TestTerugbetalen : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void smallChangeRedrawn();
    void paymentByVariant_data();
    void paymentByVariant();
    void children_data();
    void children();
    void niveauWraps();
    void sweepAllVariants();
};

void TestTerugbetalen::workedExample() {
    // 2 notes of 5, a coin of 2 and 2 coins of 1 make 14 euros; the change is 99 cents.
    ScriptedRun run(pass(1, 2, 2, 99) << trekVoor(10, 1, 1), 1);
    // The till shows 1400 − 99 = 1301 cents, written as 13,01, and child draw 1 gives a girl.
    run.run(&L_terugbetalen_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Lievana heeft boodschappen gedaan.", "Zij moet bij de kassa afrekenen.",
                          e("Zij betaalt met 2 briefjes van $ 5,"), e("een munt van $ 2 en"),
                          e("2 munten van $ 1."), "Hoeveel krijgt ze terug?"}));
    // Each wrong answer is 5 cents below the previous one: 99, 94, 89, 84.
    QCOMPARE(antwoorden(o), (QStringList{e("$ 0,99"), e("$ 0,94"), e("$ 0,89"), e("$ 0,84")}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{e("Het bedrag van $ 13,01 moet je aanvullen"),
                                                 e("tot $ 14,00. Dat doe je met $ 0,99."),
                                                 e("Je krijgt dat bedrag ($ 0,99) dus terug.")}));
    QCOMPARE(regels(o.hulptekst1), QStringList{"Reken eerst uit hoeveel ze heeft gegeven..."});
    QCOMPARE(regels(o.hulptekst2),
             (QStringList{"Bereken met hoeveel ze het te betalen", "bedrag aan moet vullen..."}));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("terugbetalen.bmp"));
    QCOMPARE(pic.backColor(), paletteColor(15));
    QCOMPARE(pic.items().size(), std::size_t(1));
    const auto& prijs = pic.items()[0];
    QCOMPARE(prijs.text, QString("13,01"));
    QCOMPARE(prijs.p1, QPointF(2350, 380));
    QCOMPARE(prijs.fontSize, 12.0);
    QVERIFY(!prijs.bold);
    QCOMPARE(prijs.color, paletteColor(0));
}

void TestTerugbetalen::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("terug");
    QTest::addColumn<QStringList>("verwacht");

    // 16 cents is the smallest change that is kept, giving 0,01 as the lowest wrong answer. 498 is
    // one below grenzen[4].
    QTest::newRow("smallest change") << 1 << 16
                                     << QStringList{e("$ 0,16"), e("$ 0,11"), e("$ 0,06"), e("$ 0,01")};
    QTest::newRow("across the euro") << 2 << 109
                                     << QStringList{e("$ 1,09"), e("$ 1,04"), e("$ 0,99"), e("$ 0,94")};
    QTest::newRow("largest change") << 4 << 498
                                    << QStringList{e("$ 4,98"), e("$ 4,93"), e("$ 4,88"), e("$ 4,83")};
    QTest::newRow("variant 5, 1,09") << 5 << 109
                                     << QStringList{e("$ 1,09"), e("$ 1,04"), e("$ 0,99"), e("$ 0,94")};
    QTest::newRow("variant 3, 20 cents")
        << 3 << 20 << QStringList{e("$ 0,20"), e("$ 0,15"), e("$ 0,10"), e("$ 0,05")};
}

void TestTerugbetalen::answers() {
    QFETCH(int, variant);
    QFETCH(int, terug);
    QFETCH(QStringList, verwacht);
    // A = 3 and B = 4 give the largest payment in each variant. In variant 2 that is 30 + 5 + 8 =
    // 43 euros, so with a change of 1,09 the till shows 41,91. The value 0.95 is the child draw.
    ScriptedRun run(pass(variant, 3, 4, terug) << 0.95f, variant);
    run.run(&L_terugbetalen_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    // The price always has five characters on the till.
    QCOMPARE(run.plaatje.texts()[0].size(), 5);
}

void TestTerugbetalen::smallChangeRedrawn() {
    // Changes of 0 and 15 cents are drawn again, A and B included.
    ScriptedRun run(pass(4, 2, 2, 0) + pass(4, 2, 3, 15) + pass(4, 3, 4, 16) << trekVoor(10, 1, 10), 4);
    run.run(&L_terugbetalen_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The third pass is kept: in variant 4, 3 × 20 + 10 + 4 × 5 = 90 euros minus 0,16 puts 89,84
    // on the till. Child draw 10 gives a Hij child.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.o.antwoord1, e("$ 0,16"));
    QCOMPARE(run.o.vraagtekst[3], e("Hij betaalt met 3 briefjes van $ 20,"));
    QCOMPARE(run.o.vraagtekst[5], e("4 briefjes van $ 5."));
    QCOMPARE(run.plaatje.texts(), QStringList{"89,84"});
    QCOMPARE(run.o.uitlegtekst[2], e("tot $ 90,00. Dat doe je met $ 0,16."));
}

// Payments per variant with A = B = 2; for example, variant 2 is 2 × 10 + 5 + 2 × 2 = 29 euros.
void TestTerugbetalen::paymentByVariant_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("regels");
    QTest::addColumn<QString>("betaald");

    // A = 2, B = 2.
    QTest::newRow("1") << 1
                       << QStringList{e("briefjes van $ 5,"), e("een munt van $ 2 en"),
                                      e("2 munten van $ 1.")}
                       << e("$ 14,00");
    QTest::newRow("2") << 2
                       << QStringList{e("briefjes van $ 10,"), e("een briefje van $ 5 en"),
                                      e("2 munten van $ 2.")}
                       << e("$ 29,00");
    QTest::newRow("3") << 3
                       << QStringList{e("briefjes van $ 10,"), e("een briefje van $ 5 en"),
                                      e("2 munten van $ 1.")}
                       << e("$ 27,00");
    QTest::newRow("4") << 4
                       << QStringList{e("briefjes van $ 20,"), e("een briefje van $ 10 en"),
                                      e("2 briefjes van $ 5.")}
                       << e("$ 60,00");
    QTest::newRow("5") << 5
                       << QStringList{e("briefjes van $ 20,"), e("een briefje van $ 5 en"),
                                      e("2 munten van $ 2.")}
                       << e("$ 49,00");
}

void TestTerugbetalen::paymentByVariant() {
    QFETCH(int, variant);
    QFETCH(QStringList, regels);
    QFETCH(QString, betaald);
    // Change of 50 cents and child draw 0.0f, which gives a Zij child as the comparisons below
    // expect.
    ScriptedRun run(pass(variant, 2, 2, 50) << 0.0f, variant);
    run.run(&L_terugbetalen_05_07_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[3], "Zij betaalt met 2 " + regels[0]);
    QCOMPARE(run.o.vraagtekst[4], regels[1]);
    QCOMPARE(run.o.vraagtekst[5], regels[2]);
    QCOMPARE(run.o.uitlegtekst[2], "tot " + betaald + ". Dat doe je met " + e("$ 0,50."));
}

void TestTerugbetalen::children_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("hij");
    const QStringList namen{"Lievana", "Vanessa", "Marjolein", "Kathleen", "Patricia",
                            "Mark",    "Rick",    "Edgar",     "Danny",    "Menno"};
    // Children 1 to 5 take Zij and 6 to 10 take Hij, with ze or hij inside sentences.
    for (int k = 1; k <= 10; ++k)
        QTest::addRow("%d", k) << k << namen[k - 1] << (k <= 5 ? "Zij" : "Hij");
}

void TestTerugbetalen::children() {
    QFETCH(int, kind);
    QFETCH(QString, naam);
    QFETCH(QString, hij);
    ScriptedRun run(pass(1, 2, 2, 50) << trekVoor(10, 1, kind), 1);
    run.run(&L_terugbetalen_05_07_click);
    const QString klein = hij == "Zij" ? "ze" : "hij";
    QCOMPARE(run.o.vraagtekst[1], naam + " heeft boodschappen gedaan.");
    QCOMPARE(run.o.vraagtekst[2], hij + " moet bij de kassa afrekenen.");
    QVERIFY(run.o.vraagtekst[3].startsWith(hij + " betaalt met 2 "));
    QCOMPARE(run.o.vraagtekst[6], "Hoeveel krijgt " + klein + " terug?");
    QCOMPARE(run.o.hulptekst1[1], "Reken eerst uit hoeveel " + klein + " heeft gegeven...");
    QCOMPARE(run.o.hulptekst2[1], "Bereken met hoeveel " + klein + " het te betalen");
}

void TestTerugbetalen::niveauWraps() {
    // Variant 6 falls back to niveau 1 here, which pays with 2 coins of 1 euro.
    ScriptedRun run(pass(1, 2, 2, 50) << 0.0f, 6);
    run.run(&L_terugbetalen_05_07_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[5], e("2 munten van $ 1."));
}

void TestTerugbetalen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Payment bounds in cents: minst uses A = B = 2 and meest uses A = 3, B = 4. Variant 1
        // runs from 10 + 2 + 2 = 14 to 15 + 2 + 4 = 21 euros.
        static const int minst[6] = {0, 1400, 2900, 2700, 6000, 4900};
        static const int meest[6] = {0, 2100, 4300, 3900, 9000, 7300};
        const int terug = centenIn(o.antwoord1);
        QVERIFY(terug >= 16 && terug < grenzen[variant]);
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(centenIn(o.antwoord(i)), terug - 5 * (i - 1));
        const int betaald = centenIn(o.uitlegtekst[2]);
        QVERIFY(betaald >= minst[variant] && betaald <= meest[variant]);
        // The till shows the payment minus the change in five characters, for example 14,00 − 0,99
        // = 13,01.
        QCOMPARE(centenIn(o.plaatje.texts()[0]), betaald - terug);
        QCOMPARE(o.plaatje.texts()[0].size(), 5);
    };
    sweep(&L_terugbetalen_05_07_click, 5, opties);
}

GENERATOR_TEST(TestTerugbetalen)
} // namespace terugbetalen_test

#include "terugbetalen.moc"
