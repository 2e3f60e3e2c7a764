/*
 * Checks the paper-round exercise L_krantenwijk_05_07_click, which lists six days of worked hours
 * in the picture and asks for the week's pay at a given hourly wage. trekkingen scripts the draws
 * in the order the exercise takes them: six daily hours, the wage, then three flips. Each flip
 * sets whether a wrong answer lies above or below the right one. Level 1 tells of a girl and level
 * 2 of a boy, and level 3 wraps to 1.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace krantenwijk_test {

// A low flip puts that wrong answer under the right one and a high flip puts it over. laag, hoog,
// laag gives 81,25 - 3,25, 81,25 + 6,50 and 81,25 - 9,75.
const float laag = 0.2f, hoog = 0.7f;

// Six daily hours (1, 1.5, 2 or 2.5), the wage in cents, then the three flips.
QList<float> trekkingen(QList<double> uren, int uurloon, QList<float> flips) {
    QList<float> d;
    for (double u : uren)
        d << trekVoor(4, 0, int((u - 1) * 2));
    // Wage steps are 10 cents from 200. A wage of 650 gives 45 of 50, so the range is 200 to 690.
    d << trekVoor(50, 0, (uurloon - 200) / 10);
    return d << flips;
}

QString half() {
    return tekst::teken(189);
}

class TestKrantenwijk : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void boy();
    void niveauWraps();
    void sweepAllVariants();
};

void TestKrantenwijk::workedExample() {
    // 12½ hours at 6,50 euros.
    ScriptedRun run(trekkingen({2.5, 2, 1.5, 2.5, 2, 2}, 650, {laag, hoog, laag}), 1);
    run.run(&L_krantenwijk_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // A single reseed for this whole run.
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een meisje doet de hele week", "een krantenwijk. Aan het eind",
                          "heeft zij een zeker aantal", "uren gewerkt.", "Hiernaast zie je een overzicht.",
                          e("Het uurloon bedraagt $ 6,50 per uur."), "Hoeveel heeft ze die week verdiend?"}));
    // Answer i lies (i - 1) half hours of wage from the right one: 12,5 x 6,50 = 81,25, then 12,
    // 13,5 and 11 hours.
    QCOMPARE(antwoorden(o), (QStringList{e(" $ 81,25"), e(" $ 78,00"), e(" $ 87,75"), e(" $ 71,50")}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Eerst moet je de uren bij elkaar optellen. Dat zijn",
                                                 "er in totaal 12" + half() + ". Dit aantal uren moet je nog",
                                                 "vermenigvuldigen met het uurloon.",
                                                 "Dus: 12" + half() + e(" x $ 6,50 =  $ 81,25.")}));
    QCOMPARE(regels(o.hulptekst1), QStringList{"Tel eerst alle uren van de hele week op."});
    QCOMPARE(regels(o.hulptekst2),
             (QStringList{"Bereken eerst het totale aantal uren en ", "vermenigvuldig dat aantal met wat ze",
                          "per uur verdient."}));

    // Days, then the "uur" column, then the hours.
    const auto& items = run.plaatje.items();
    // Six rows of three columns: 6 x 3 = 18.
    QCOMPARE(items.size(), std::size_t(18));
    const QStringList dagen{"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};
    const QStringList uren{" 2" + half(), " 2", " 1" + half(), " 2" + half(), " 2", " 2"};
    for (int k = 0; k < 6; ++k) {
        // Row k sits at y 400 + 200k. Days are at x 800, hours at 2300 and the word uur at 3000.
        const double y = 400 + 200 * k;
        QCOMPARE(items[k].text, dagen[k]);
        QCOMPARE(items[k].p1, QPointF(800, y));
        QCOMPARE(items[k].color, paletteColor(1));
        QCOMPARE(items[6 + k].text, QString("uur"));
        QCOMPARE(items[6 + k].p1, QPointF(3000, y));
        QCOMPARE(items[6 + k].color, paletteColor(1));
        QCOMPARE(items[12 + k].text, uren[k]);
        QCOMPARE(items[12 + k].p1, QPointF(2300, y));
        QCOMPARE(items[12 + k].color, paletteColor(0));
        QCOMPARE(items[12 + k].fontSize, 10.0);
        QVERIFY(!items[12 + k].bold);
    }
    QCOMPARE(run.plaatje.backColor(), paletteColor(15));
}

void TestKrantenwijk::answers_data() {
    QTest::addColumn<QList<double>>("uren");
    QTest::addColumn<int>("uurloon");
    QTest::addColumn<QList<float>>("flips");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("totaal");

    // These rows cover the ends of the ranges: six 1-hour days at 200, and six 2,5-hour days at
    // 690.
    QTest::newRow("least: 6 hours at 2 euros")
        << QList<double>(6, 1.0) << 200 << QList<float>{laag, laag, laag}
        << QStringList{e(" $ 12,00"), e(" $ 11,00"), e(" $ 10,00"), e(" $ 9,00")} << " 6";
    QTest::newRow("most: 15 hours at 6,90")
        << QList<double>(6, 2.5) << 690 << QList<float>{hoog, hoog, hoog}
        << QStringList{e(" $ 103,50"), e(" $ 106,95"), e(" $ 110,40"), e(" $ 113,85")} << " 15";
    QTest::newRow("whole total 12") << QList<double>{2, 2, 2, 2, 2, 2} << 350
                                    << QList<float>{hoog, laag, hoog}
                                    << QStringList{e(" $ 42,00"), e(" $ 43,75"), e(" $ 38,50"), e(" $ 47,25")}
                                    << " 12";
}

void TestKrantenwijk::answers() {
    QFETCH(QList<double>, uren);
    QFETCH(int, uurloon);
    QFETCH(QList<float>, flips);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, totaal);
    ScriptedRun run(trekkingen(uren, uurloon, flips), 2);
    run.run(&L_krantenwijk_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    // A whole total is written without the half glyph, as in " 12".
    QCOMPARE(run.o.uitlegtekst[2], "er in totaal" + totaal + ". Dit aantal uren moet je nog");
    QCOMPARE(run.o.uitlegtekst[4],
             "Dus:" + totaal + " x " + e("$ ") + tekst::centen(uurloon) + " = " + verwacht[0] + ".");
}

void TestKrantenwijk::boy() {
    // Level 2 with five 1-hour days and one of 1,5 gives 6,5 x 2,00 = 13,00.
    ScriptedRun run(trekkingen({1, 1, 1, 1, 1, 1.5}, 200, {laag, laag, laag}), 2);
    run.run(&L_krantenwijk_05_07_click);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[1], QString("Een jongen doet de hele week"));
    QCOMPARE(o.vraagtekst[3], QString("heeft hij een zeker aantal"));
    QCOMPARE(o.vraagtekst[6], e("Het uurloon bedraagt $ 2,00 per uur."));
    QCOMPARE(o.vraagtekst[7], QString("Hoeveel heeft hij die week verdiend?"));
    QCOMPARE(regels(o.hulptekst1), QStringList{"Bereken eerst het totale aantal uren."});
    QCOMPARE(regels(o.hulptekst2), (QStringList{"Tel eerst alle uren op en vermenigvuldig dat aantal",
                                                "met wat hij per uur krijgt."}));
    QCOMPARE(o.antwoord1, e(" $ 13,00"));
    QCOMPARE(o.uitlegtekst[2], "er in totaal 6" + half() + ". Dit aantal uren moet je nog");
}

void TestKrantenwijk::niveauWraps() {
    // Level 3 wraps to 1, which brings back the girl's text.
    ScriptedRun run(trekkingen(QList<double>(6, 1.0), 200, {laag, laag, laag}), 3);
    run.run(&L_krantenwijk_05_07_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[1], QString("Een meisje doet de hele week"));
}

void TestKrantenwijk::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The hours in the picture times the wage in the question.
        int halven = 0;
        const QStringList teksten = o.plaatje.texts();
        for (int k = 12; k < 18; ++k) {
            const QString t = teksten[k];
            // Counts half hours. " 2" + half() trims and strips to "2", which gives 2 x 2 + 1 = 5
            // halves.
            halven += 2 * t.trimmed().remove(half()).toInt() + (t.endsWith(half()) ? 1 : 0);
        }
        const int uurloon = centenIn(o.vraagtekst[6]);
        QVERIFY(uurloon >= 200 && uurloon <= 690 && uurloon % 10 == 0);
        // Pay in cents is halves x wage / 2. It divides exactly because the wage is a multiple of
        // 10: 25 halves at 650 gives 8125.
        QCOMPARE(centenIn(o.antwoord1), halven * uurloon / 2);
        for (int i = 2; i <= 4; ++i) {
            // Wrong answers keep the leading space that the right answer has.
            QVERIFY(o.antwoord(i).startsWith(' '));
            QCOMPARE(qAbs(centenIn(o.antwoord(i)) - centenIn(o.antwoord1)), (i - 1) * uurloon / 2);
        }
    };
    sweep(&L_krantenwijk_05_07_click, 2, opties);
}

GENERATOR_TEST(TestKrantenwijk)
} // namespace krantenwijk_test

#include "krantenwijk.moc"
