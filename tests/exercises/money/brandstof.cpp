/*
 * Tests the fuel-price exercise generator by feeding it scripted random draws and checking the
 * texts, answers and pump picture it builds. pass() turns a litre count and a price into the draws
 * for one attempt, and the flips that follow the last pass decide on which side of the price each
 * wrong answer lies. An attempt whose amount is not whole cents, or whose price is 1 euro, is
 * drawn again, so redraws chains several passes and counts the reseeds. The second argument of
 * ScriptedRun selects the man or the woman wording, and 3 gives the same result as 1. The sweep
 * checks the same rules over every variant.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace brandstof_test {

// Flip draws: in the answers table laag puts a wrong answer below the price and hoog above it,
// e.g. price 40 with three laag gives 0,30, 0,20 and 0,10.
const float laag = 0.2f, hoog = 0.7f;

// One pass: litres in tenths and the price in cents.
QList<float> pass(int liters, int prijs) {
    // The price goes in as its step of 5 cents above 40, so 50 is step 2 and 130 is step 18, the
    // top of the range the sweep accepts.
    return {trekVoor(500, 200, liters), trekVoor(19, 0, (prijs - 40) / 5)};
}

class TestBrandstof : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void redraws_data();
    void redraws();
    void pump();
    void woman();
    void niveauWraps();
    void sweepAllVariants();
};

void TestBrandstof::workedExample() {
    // 45,3 litres at 0,50 make 453 × 50 / 10 = 2265 cents, the 22,65 on the pump; that is whole
    // cents, so a single pass is enough.
    ScriptedRun run(pass(453, 50) << laag << hoog << laag, 1);
    run.run(&M_brandstof_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een man heeft bij een", "pompstation zijn auto", "volgetankt.",
                          "Hiernaast zie je wat op de", "pomp af te lezen is.", " ",
                          "Hoeveel kost 1 liter brandstof?"}));
    // The flips laag, hoog, laag place the wrong answers 10 below, 20 above and 30 below the
    // price.
    QCOMPARE(antwoorden(o), (QStringList{e("$ 0,50"), e("$ 0,40"), e("$ 0,70"), e("$ 0,20")}));
    const QString een = tekst::een();
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Je weet hoeveel hij voor 45,3 liters brandstof",
                                                 "betaald heeft. Wil je weten hoeveel " + een + " liter",
                                                 "kost, dan moet je dat hele bedrag delen door het aantal",
                                                 e("liters. Dus $ 22,65 : 45,3 = $ 0,50.")}));
    QCOMPARE(regels(o.hulptekst1), QStringList{"Je moet delen."});
    QCOMPARE(regels(o.hulptekst2), (QStringList{"Je moet een deling doen met het aantal euro's en",
                                                "het aantal liters dat hij getankt heeft."}));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    // Picture texts come in drawing order: label, litres, euro sign, amount; redraws reads indices
    // 1 and 3.
    QCOMPARE(run.plaatje.texts(), (QStringList{"liter", "45,3", tekst::euro(), "22,65"}));
}

void TestBrandstof::answers_data() {
    QTest::addColumn<int>("prijs");
    QTest::addColumn<QList<float>>("flips");
    QTest::addColumn<QStringList>("verwacht");

    // A price of 90 with hoog gives 1,00 as a wrong answer, so 1 euro is barred only as the right
    // price.
    QTest::newRow("1,00 as a wrong answer")
        << 90 << QList<float>{hoog, laag, laag}
        << QStringList{e("$ 0,90"), e("$ 1,00"), e("$ 0,70"), e("$ 0,60")};
    QTest::newRow("lowest: 0,10") << 40 << QList<float>{laag, laag, laag}
                                  << QStringList{e("$ 0,40"), e("$ 0,30"), e("$ 0,20"), e("$ 0,10")};
    QTest::newRow("highest: 1,60") << 130 << QList<float>{hoog, hoog, hoog}
                                   << QStringList{e("$ 1,30"), e("$ 1,40"), e("$ 1,50"), e("$ 1,60")};
    // 1,05 with laag, hoog, laag gives 0,95, 1,25 and 0,75.
    QTest::newRow("1,05") << 105 << QList<float>{laag, hoog, laag}
                          << QStringList{e("$ 1,05"), e("$ 0,95"), e("$ 1,25"), e("$ 0,75")};
}

void TestBrandstof::answers() {
    QFETCH(int, prijs);
    QFETCH(QList<float>, flips);
    QFETCH(QStringList, verwacht);
    // 400 litres give 40 × prijs cents, always whole, so one pass is enough and the flips follow
    // directly.
    ScriptedRun run(pass(400, prijs) << flips, 2);
    run.run(&M_brandstof_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestBrandstof::redraws_data() {
    QTest::addColumn<QList<float>>("passes");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("pomp");

    // 453 × 45 = 20385 is not a multiple of ten, so not whole cents; the second pass 454 × 45 =
    // 20430 gives 20,43.
    QTest::newRow("45 cents at 45,3 litres, then 45,4")
        << (pass(453, 45) + pass(454, 45)) << 2 << QStringList{"45,4", "20,43"};
    // 454 × 100 would be whole cents, so this redraw comes from the price of 1 euro alone; 200 ×
    // 40 then gives 8,00.
    QTest::newRow("1 euro is never right")
        << (pass(454, 100) + pass(200, 40)) << 2 << QStringList{"20,0", "8,00"};
    // 699 × 125 leaves half a cent and 699 × 100 is barred; 699 × 130 = 90870 gives 90,87, the
    // highest amount the sweep's ranges allow.
    QTest::newRow("largest amount") << (pass(699, 125) + pass(699, 100) + pass(699, 130)) << 3
                                    << QStringList{"69,9", "90,87"};
}

void TestBrandstof::redraws() {
    QFETCH(QList<float>, passes);
    QFETCH(int, reseeds);
    QFETCH(QStringList, pomp);
    // Three laag flips follow the passes, so the script runs out exactly at the end whatever the
    // number of passes.
    ScriptedRun run(passes << laag << laag << laag, 1);
    run.run(&M_brandstof_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(run.plaatje.texts()[1], pomp[0]);
    QCOMPARE(run.plaatje.texts()[3], pomp[1]);
    QCOMPARE(run.o.uitlegtekst[1], "Je weet hoeveel hij voor " + pomp[0] + " liters brandstof");
}

void TestBrandstof::pump() {
    ScriptedRun run(pass(200, 40) << laag << laag << laag, 1);
    run.run(&M_brandstof_05_07_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    // The four boxes of the pump come first, then its four texts.
    QCOMPARE(items.size(), std::size_t(8));
    // Expected boxes: a filled panel, its thin left and right edges, and an unfilled display
    // frame.
    const struct {
        QPointF p1, p2;
        int kleur;
        bool gevuld;
    } vakken[4] = {{{500, 0}, {4750, 2200}, 15, true},
                   {{500, 0}, {505, 2200}, 0, true},
                   {{4745, 0}, {4750, 2200}, 0, true},
                   {{1500, 500}, {3700, 1600}, 0, false}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i].kind, PictureItem::Kind::Box);
        QCOMPARE(items[i].p1, vakken[i].p1);
        QCOMPARE(items[i].p2, vakken[i].p2);
        QCOMPARE(items[i].color, paletteColor(vakken[i].kleur));
        QCOMPARE(items[i].filledBox, vakken[i].gevuld);
    }
    const QPointF plekken[4] = {{1700, 600}, {2500, 600}, {2000, 1100}, {2500, 1100}};
    const QStringList teksten{"liter", "20,0", tekst::euro(), "8,00"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[4 + i].text, teksten[i]);
        QCOMPARE(items[4 + i].p1, plekken[i]);
        QCOMPARE(items[4 + i].fontSize, 16.0);
        QVERIFY(!items[4 + i].bold);
        QCOMPARE(items[4 + i].color, paletteColor(0));
    }
}

void TestBrandstof::woman() {
    ScriptedRun run(pass(454, 45) << laag << laag << laag, 2);
    run.run(&M_brandstof_05_07_click);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[1], QString("Een vrouw heeft bij een"));
    QCOMPARE(o.vraagtekst[2], QString("pompstation haar auto"));
    QCOMPARE(regels(o.hulptekst1), QStringList{"Je moet een deling doen."});
    QCOMPARE(regels(o.hulptekst2), (QStringList{"Je moet een deling doen met het aantal liters dat",
                                                "zij getankt heeft en het aantal euro's."}));
    QCOMPARE(o.uitlegtekst[1], QString("Je weet hoeveel zij voor 45,4 liters brandstof"));
    QCOMPARE(o.uitlegtekst[4], e("liters. Dus $ 20,43 : 45,4 = $ 0,45."));
}

void TestBrandstof::niveauWraps() {
    ScriptedRun run(pass(454, 45) << laag << laag << laag, 3);
    run.run(&M_brandstof_05_07_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[1], QString("Een man heeft bij een"));
}

void TestBrandstof::sweepAllVariants() {
    SweepOptions opties;
    // Reads litres and amount back from the pump picture, so what is shown is checked against the
    // price in answer 1.
    opties.controle = [](const Oefening& o, int) {
        const QStringList pomp = o.plaatje.texts();
        const int liters = QString(pomp[1]).remove(',').toInt();
        const int bedrag = centenIn(pomp[3]);
        const int prijs = centenIn(o.antwoord1);
        QVERIFY(liters >= 200 && liters <= 699);
        QVERIFY(prijs >= 40 && prijs <= 130 && prijs % 5 == 0 && prijs != 100);
        // Price in cents times litres in tenths equals ten times the amount in cents, e.g. 50 ×
        // 453 = 10 × 2265.
        QCOMPARE(prijs * liters, 10 * bedrag);
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(qAbs(centenIn(o.antwoord(i)) - prijs), 10 * (i - 1));
    };
    sweep(&M_brandstof_05_07_click, 2, opties);
}

GENERATOR_TEST(TestBrandstof)
} // namespace brandstof_test

#include "brandstof.moc"
