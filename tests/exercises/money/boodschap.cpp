/*
 * Tests M_boodschap_05_07_click, where a child fetches three products for a parent who has no
 * coins of 1, 2, 5 or 10 cents. The answer is the total raised to an amount that coins of 20 and
 * 50 cents and euros can pay. pass scripts one generator pass from a Prijzen set, the group, the
 * parent and three quantities, and a final flip picks between two versions of a wrong answer. The
 * tests cover the worked example and its picture, cent endings and their rounding, passes drawn
 * again for unusable cents, the picture keeping only the accepted pass, texts per variant and the
 * niveau wrap. A sweep runs over all four variants.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace boodschap_test {

// Prices are in cents; the defaults give the worked example's labels 0,65/kg, 1,15, 1,20, 0,74 and
// 0,50.
struct Prijzen {
    int aardappelen = 65, suiker = 115, brood = 120, melk = 74, zout = 50;
};

// One pass: the five prices, the group, the parent (1 father, 2 mother) and the three quantities.
QList<float> pass(const Prijzen& p, int groep, int ouder, int q1, int q2, int q3) {
    // Each price goes in as the choice of its draw, so tests set the cents they want directly;
    // which products are bought depends on the variant.
    return {trekVoor(40, 50, p.aardappelen),
            trekVoor(20, 110, p.suiker),
            trekVoor(40, 110, p.brood),
            trekVoor(25, 50, p.melk),
            trekVoor(40, 50, p.zout),
            trekVoor(5, 1, groep),
            trekVoor(2, 1, ouder),
            trekVoor(3, 1, q1),
            trekVoor(3, 2, q2),
            trekVoor(3, 1, q3)};
}

// In the answers rows only the fourth answer changes with the flip: for a total of 4,49 it is 5,00
// or 5,70.
const float eerste = 0.2f, tweede = 0.7f; // the flip between two answers

class TestBoodschap : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void unusableCentsRedrawn_data();
    void unusableCentsRedrawn();
    void onlyAcceptedPassDrawn();
    void textsByVariant_data();
    void textsByVariant();
    void niveauWraps();
    void sweepAllVariants();
};

void TestBoodschap::workedExample() {
    // Variant 1, group 1, father, 2 kg potatoes at 0,65, 3 sugar at 1,15, 2 bread at 1,20:
    // 130 + 345 + 240 = 715 cents.
    ScriptedRun run(pass(Prijzen(), 1, 1, 2, 3, 2) << eerste, 1);
    run.run(&M_boodschap_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One accepted pass gives four reseeds; unusableCentsRedrawn sees eight with two passes.
    QCOMPARE(run.random.reseeds(), 4);

    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Varidi haalt voor zijn vader", "2 kg aardappelen, 3 pakken suiker", "en 2 broden.",
                          "Vader geeft zo min mogelijk geld mee.", "Hij heeft geen munten van 1, 2, 5 en",
                          "10 eurocent. ", "Hoeveel krijgt Varidi mee?"}));
    // 715 cents end in 15, which is raised to 20, so 7,20 is right; 7,70, 7,00 and 7,80 are the
    // wrong answers.
    QCOMPARE(antwoorden(o), (QStringList{e(" $ 7,20"), e(" $ 7,70"), e(" $ 7,00"), e(" $ 7,80")}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Als je alle bedragen goed bij elkaar optelt,",
                          e("zie je dat deze boodschappen $ 7,15 kosten."),
                          "Aangezien vader geen munten van 1, 2, 5 en 10 eurocent heeft,",
                          e("krijgt Varidi dus $ 7,20 mee.")}));
    QCOMPARE(regels(o.hulptekst1),
             (QStringList{"Heb je wel eerst het eindbedrag van de boodschappen", "uitgerekend?"}));
    QCOMPARE(regels(o.hulptekst2), (QStringList{"Heb je wel eerst het eindbedrag van de boodschappen",
                                                "berekend? Dat heb je nodig, doordat er alleen met",
                                                "munten van 20 en 50 eurocent betaald kan worden."}));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("boodschap.bmp"));
    QCOMPARE(pic.backColor(), paletteColor(15));
    const auto& items = pic.items();
    // The picture holds a filled box in background colour 15 spanning the label row, then five
    // labels at y 1750 in colour 1 with font size 8.
    QCOMPARE(items.size(), std::size_t(6));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(600, 1750));
    QCOMPARE(items[0].p2, QPointF(5600, 1950));
    QCOMPARE(items[0].color, paletteColor(15));
    const QStringList labels{e("$ 0,65/kg"), e("$ 1,15"), e("$ 1,20"), e("$ 0,74"), e("$ 0,50")};
    // These are the x positions of the labels, in the order of Prijzen's fields.
    const double x[5] = {400, 1600, 2450, 3200, 4200};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(items[std::size_t(1 + i)].text, labels[i]);
        QCOMPARE(items[std::size_t(1 + i)].p1, QPointF(x[i], 1750));
        QCOMPARE(items[std::size_t(1 + i)].color, paletteColor(1));
        QCOMPARE(items[std::size_t(1 + i)].fontSize, 8.0);
    }
}

// Each row's total of bread, milk and salt is raised to the next amount that coins of 20 and 50
// cents and euros pay. For example, 110 + 2 x 60 + 75 = 305 becomes 3,20, 3,10 becomes 3,20, 3,30
// becomes 3,40 and 4,85 becomes 4,90.
void TestBoodschap::answers_data() {
    QTest::addColumn<QList<int>>("prijzen"); // bread, milk, salt
    QTest::addColumn<QList<int>>("aantallen");
    QTest::addColumn<float>("flip");
    QTest::addColumn<QString>("totaal");
    QTest::addColumn<QStringList>("verwacht");

    // Variant 3 buys bread, milk and salt.
    QTest::newRow("5 cents, second flip")
        << QList<int>{110, 60, 75} << QList<int>{1, 2, 1} << tweede << e("$ 3,05")
        << QStringList{e(" $ 3,20"), e(" $ 3,70"), e(" $ 2,40"), e(" $ 3,80")};
    QTest::newRow("10 cents raised to 20")
        << QList<int>{110, 60, 80} << QList<int>{1, 2, 1} << eerste << e("$ 3,10")
        << QStringList{e(" $ 3,20"), e(" $ 3,70"), e(" $ 3,00"), e(" $ 3,80")};
    QTest::newRow("30 cents raised to 40")
        << QList<int>{110, 74, 72} << QList<int>{1, 2, 1} << tweede << e("$ 3,30")
        << QStringList{e(" $ 3,40"), e(" $ 3,60"), e(" $ 3,70"), e(" $ 4,00")};
    QTest::newRow("25 cents") << QList<int>{110, 74, 67} << QList<int>{1, 2, 1} << eerste << e("$ 3,25")
                              << QStringList{e(" $ 3,40"), e(" $ 3,60"), e(" $ 3,20"), e(" $ 4,00")};
    // This row and the next have the same total with a different flip; only the fourth answer
    // changes, 5,00 against 5,70.
    QTest::newRow("49 cents, first flip")
        << QList<int>{110, 74, 81} << QList<int>{2, 2, 1} << eerste << e("$ 4,49")
        << QStringList{e(" $ 4,50"), e(" $ 4,20"), e(" $ 4,40"), e(" $ 5,00")};
    QTest::newRow("49 cents, second flip")
        << QList<int>{110, 74, 81} << QList<int>{2, 2, 1} << tweede << e("$ 4,49")
        << QStringList{e(" $ 4,50"), e(" $ 4,20"), e(" $ 4,40"), e(" $ 5,70")};
    // 2 x 124 + 2 x 74 + 89 = 485, whose ending of 85 is raised to 90.
    QTest::newRow("85 cents, first flip")
        << QList<int>{124, 74, 89} << QList<int>{2, 2, 1} << eerste << e("$ 4,85")
        << QStringList{e(" $ 4,90"), e(" $ 4,20"), e(" $ 4,40"), e(" $ 5,60")};
    QTest::newRow("85 cents, second flip")
        << QList<int>{124, 74, 89} << QList<int>{2, 2, 1} << tweede << e("$ 4,85")
        << QStringList{e(" $ 4,90"), e(" $ 4,20"), e(" $ 4,40"), e(" $ 5,50")};
    QTest::newRow("51 cents, first flip")
        << QList<int>{111, 50, 59} << QList<int>{3, 2, 2} << eerste << e("$ 5,51")
        << QStringList{e(" $ 5,60"), e(" $ 5,20"), e(" $ 5,40"), e(" $ 6,70")};
    QTest::newRow("51 cents, second flip")
        << QList<int>{111, 50, 59} << QList<int>{3, 2, 2} << tweede << e("$ 5,51")
        << QStringList{e(" $ 5,60"), e(" $ 5,20"), e(" $ 5,40"), e(" $ 6,50")};
    QTest::newRow("69 cents, first flip")
        << QList<int>{115, 74, 88} << QList<int>{3, 2, 2} << eerste << e("$ 6,69")
        << QStringList{e(" $ 6,70"), e(" $ 6,20"), e(" $ 6,40"), e(" $ 7,60")};
    QTest::newRow("69 cents, second flip")
        << QList<int>{115, 74, 88} << QList<int>{3, 2, 2} << tweede << e("$ 6,69")
        << QStringList{e(" $ 6,70"), e(" $ 6,20"), e(" $ 6,40"), e(" $ 7,50")};
    // 3 x (110 + 60 + 89) = 777, which is raised to 7,80.
    QTest::newRow("77 cents, first flip")
        << QList<int>{110, 60, 89} << QList<int>{3, 3, 3} << eerste << e("$ 7,77")
        << QStringList{e(" $ 7,80"), e(" $ 7,20"), e(" $ 7,40"), e(" $ 8,60")};
    QTest::newRow("77 cents, second flip")
        << QList<int>{110, 60, 89} << QList<int>{3, 3, 3} << tweede << e("$ 7,77")
        << QStringList{e(" $ 7,80"), e(" $ 7,20"), e(" $ 7,40"), e(" $ 8,50")};
}

void TestBoodschap::answers() {
    QFETCH(QList<int>, prijzen);
    QFETCH(QList<int>, aantallen);
    QFETCH(float, flip);
    QFETCH(QString, totaal);
    QFETCH(QStringList, verwacht);
    Prijzen p;
    p.brood = prijzen[0];
    p.melk = prijzen[1];
    p.zout = prijzen[2];
    // This runs variant 3 with group 2 and the mother. The first answer starts with a space, and
    // the explanation line keeps that space after 'dus'.
    ScriptedRun run(pass(p, 2, 2, aantallen[0], aantallen[1], aantallen[2]) << flip, 3);
    run.run(&M_boodschap_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.uitlegtekst[2], "zie je dat deze boodschappen " + totaal + " kosten.");
    QCOMPARE(run.o.uitlegtekst[4], "krijgt Henk dus" + verwacht[0] + " mee.");
}

// Each row's first pass totals brood + 2 x 50 + paksZout x zout, with cent endings of 0, 20, 40,
// 50, 60, 70, 80, 90 or 99 that make the generator draw again.
void TestBoodschap::unusableCentsRedrawn_data() {
    QTest::addColumn<int>("brood");
    QTest::addColumn<int>("zout");
    QTest::addColumn<int>("paksZout");
    QTest::addColumn<int>("totaal");
    // Variant 3 with two packs of milk at 0,50.
    QTest::newRow("0 cents") << 140 << 60 << 1 << 300;
    QTest::newRow("20 cents") << 110 << 55 << 2 << 320;
    QTest::newRow("40 cents") << 110 << 65 << 2 << 340;
    QTest::newRow("50 cents") << 110 << 70 << 2 << 350;
    QTest::newRow("60 cents") << 110 << 50 << 1 << 260;
    QTest::newRow("70 cents") << 110 << 60 << 1 << 270;
    QTest::newRow("80 cents") << 110 << 70 << 1 << 280;
    QTest::newRow("90 cents") << 110 << 80 << 1 << 290;
    QTest::newRow("99 cents") << 110 << 89 << 1 << 299;
}

void TestBoodschap::unusableCentsRedrawn() {
    QFETCH(int, brood);
    QFETCH(int, zout);
    QFETCH(int, paksZout);
    QFETCH(int, totaal);
    Prijzen eerst;
    eerst.brood = brood;
    eerst.melk = 50;
    eerst.zout = zout;
    // Guards the data: a wrong totaal would test a different ending than the row name gives.
    QCOMPARE(brood + 100 + paksZout * zout, totaal);

    // Then 1,20 + 1,00 + 0,55: 275 cents.
    Prijzen dan;
    dan.brood = 120;
    dan.melk = 50;
    dan.zout = 55;
    // Only the second pass is kept: its group 5 and mother give 'Arjan haalt voor zijn moeder',
    // and its 275 cents are raised to 2,80.
    ScriptedRun run(pass(eerst, 1, 1, 1, 2, paksZout) + pass(dan, 5, 2, 1, 2, 1) << eerste, 3);
    run.run(&M_boodschap_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Eight reseeds, twice the four of a single pass.
    QCOMPARE(run.random.reseeds(), 8);
    QCOMPARE(run.o.vraagtekst[1], QString("Arjan haalt voor zijn moeder"));
    QCOMPARE(run.o.antwoord1, e(" $ 2,80"));
    QCOMPARE(run.o.uitlegtekst[2], e("zie je dat deze boodschappen $ 2,75 kosten."));
}

void TestBoodschap::onlyAcceptedPassDrawn() {
    // 3 x 0,89 + 4 x 1,29 + 3 x 1,49 = 1230 cents: 30 cents, raised to 40. Before it, a pass
    // with 380 cents (80) is drawn again: its labels must not stay on the picture.
    Prijzen eerst;
    // Variant 1 buys potatoes, sugar and bread, so this pass costs 50 + 2 x 110 + 110 = 380, an
    // ending of 80 that is drawn again.
    eerst.aardappelen = 50;
    eerst.suiker = 110;
    eerst.brood = 160 - 50;
    Prijzen dan;
    dan.aardappelen = 89;
    dan.suiker = 129;
    dan.brood = 149;
    dan.melk = 51;
    dan.zout = 88;
    ScriptedRun run(pass(eerst, 1, 1, 1, 2, 1) + pass(dan, 2, 1, 3, 4, 3) << tweede, 1);
    run.run(&M_boodschap_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.antwoord1, e(" $ 12,40"));
    QCOMPARE(run.o.antwoord3, e(" $ 12,70"));
    // Six items show the first pass's labels were cleared, leaving one box and the five labels of
    // the second pass.
    QCOMPARE(run.plaatje.items().size(), std::size_t(6));
    QCOMPARE(run.plaatje.texts(),
             (QStringList{e("$ 0,89/kg"), e("$ 1,29"), e("$ 1,49"), e("$ 0,51"), e("$ 0,88")}));
    QCOMPARE(run.o.vraagtekst[1], QString("Evert haalt voor zijn vader"));
}

// The variants buy different products: 1 potatoes, sugar and bread; 2 sugar, bread and milk; 3
// bread, milk and salt; 4 sugar, milk and salt. A quantity of 1 takes the singular, and parent 2
// gives 'moeder' and 'Ze'.
void TestBoodschap::textsByVariant_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("groep");
    QTest::addColumn<int>("ouder");
    QTest::addColumn<QList<int>>("aantallen");
    QTest::addColumn<QStringList>("vraag");
    QTest::addColumn<QString>("uitleg3");

    QTest::newRow("1, one kilo") << 1 << 5 << 2 << QList<int>{1, 2, 1}
                                 << QStringList{"Robert haalt voor zijn moeder",
                                                "1 kg aardappelen, 2 pakken suiker",
                                                "en 1 brood.",
                                                "Moeder geeft zo min mogelijk geld mee.",
                                                "Ze heeft geen munten van 1, 2, 5 en",
                                                "10 eurocent. ",
                                                "Hoeveel krijgt Robert mee?"}
                                 << "Aangezien moeder geen munten van 1, 2, 5 en 10 eurocent heeft,";
    QTest::newRow("2, one milk") << 2 << 3 << 1 << QList<int>{3, 2, 1}
                                 << QStringList{"Mirjam haalt voor haar vader",
                                                "3 pakken suiker, 2 broden",
                                                "en 1 pak melk.",
                                                "Vader geeft zo min mogelijk geld mee.",
                                                "Hij heeft geen munten van 1, 2, 5 en",
                                                "10 eurocent. ",
                                                "Hoeveel krijgt Mirjam mee?"}
                                 << "Aangezien vader geen munten van 1, 2, 5 en 10 eurocent heeft,";
    QTest::newRow("3, one bread") << 3 << 4 << 1 << QList<int>{1, 3, 2}
                                  << QStringList{"Wout haalt voor zijn vader",
                                                 "1 brood, 3 pakken melk",
                                                 "en 2 pakken zout.",
                                                 "Vader geeft zo min mogelijk geld mee.",
                                                 "Hij heeft geen munten van 1, 2, 5 en",
                                                 "10 eurocent. ",
                                                 "Hoeveel krijgt Wout mee?"}
                                  << "Aangezien vader geen munten van 1, 2, 5 en 10 eurocent heeft,";
    QTest::newRow("4, one sugar, one salt")
        << 4 << 2 << 2 << QList<int>{1, 4, 1}
        << QStringList{"Stien haalt voor haar moeder",
                       "1 pak suiker, 4 pakken melk",
                       "en 1 pak zout.",
                       "Moeder geeft zo min mogelijk geld mee.",
                       "Ze heeft geen munten van 1, 2, 5 en",
                       "10 eurocent. ",
                       "Hoeveel krijgt Stien mee?"}
        << "Aangezien moeder geen munten van 1, 2, 5 en 10 eurocent heeft,";
}

void TestBoodschap::textsByVariant() {
    QFETCH(int, variant);
    QFETCH(int, groep);
    QFETCH(int, ouder);
    QFETCH(QList<int>, aantallen);
    QFETCH(QStringList, vraag);
    QFETCH(QString, uitleg3);
    // Prices that give usable cents for every choice of quantities below.
    Prijzen p;
    p.aardappelen = 51;
    p.suiker = 111;
    p.brood = 111;
    p.melk = 51;
    p.zout = 51;
    ScriptedRun run(pass(p, groep, ouder, aantallen[0], aantallen[1], aantallen[2]) << eerste, variant);
    run.run(&M_boodschap_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.vraagtekst), vraag);
    QCOMPARE(run.o.uitlegtekst[3], uitleg3);
    // Even variants have their own two hints; odd variants share the worked example's hints,
    // checked here by one line each.
    if (variant % 2 == 0) {
        QCOMPARE(regels(run.o.hulptekst1), QStringList{"De afzonderlijke bedragen moet je eerst optellen."});
        QCOMPARE(regels(run.o.hulptekst2), (QStringList{"De afzonderlijke bedragen moet je eerst optellen,",
                                                        "zodat je weet hoeveel er betaald moet worden zonder",
                                                        e("munten van $ 0,05 en $ 0,10 (maar wel met"),
                                                        "munten van 20 en 50 eurocent)."}));
    } else {
        QCOMPARE(run.o.hulptekst1[2], QString("uitgerekend?"));
        QCOMPARE(run.o.hulptekst2[3], QString("munten van 20 en 50 eurocent betaald kan worden."));
    }
}

// Niveau 5 wraps to variant 1, so the worked example's script gives the same name.
void TestBoodschap::niveauWraps() {
    ScriptedRun run(pass(Prijzen(), 1, 1, 2, 3, 2) << eerste, 5);
    run.run(&M_boodschap_05_07_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[1], QString("Varidi haalt voor zijn vader"));
}

void TestBoodschap::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const int totaal = centenIn(o.uitlegtekst[2]);
        const int c = totaal % 100;
        // An accepted ending is not a whole ten, except 10 and 30, and is below 90. Endings of 00,
        // 20, 40 to 80 and 90 to 99 are the ones drawn again.
        QVERIFY(c % 10 != 0 || c == 10 || c == 30);
        QVERIFY(c < 90);
        // The right answer is the least amount from the total up that coins of 20 and 50 cents
        // and whole euros pay.
        int juist = totaal;
        // The loop steps up one cent at a time to the next listed ending, so 715 becomes 720, 749
        // becomes 750 and 777 becomes 780. An ending of 10 becomes 20 and 30 becomes 40, since
        // neither is listed.
        while (!QList<int>{0, 20, 40, 50, 60, 70, 80, 90}.contains(juist % 100))
            ++juist;
        QCOMPARE(centenIn(o.antwoord1), juist);
        for (int i = 2; i <= 4; ++i)
            QVERIFY(centenIn(o.antwoord(i)) % 10 == 0);
        // Every variant draws six items: the box and five labels.
        QCOMPARE(o.plaatje.items().size(), std::size_t(6));
    };
    // Four variants, so niveau 5 wraps back to 1, as niveauWraps checks.
    sweep(&M_boodschap_05_07_click, 4, opties);
}

GENERATOR_TEST(TestBoodschap)
} // namespace boodschap_test

#include "boodschap.moc"
