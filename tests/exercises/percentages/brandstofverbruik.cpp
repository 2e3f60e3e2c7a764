/*
 * Checks the exercise generator Z_brandstofverbruik_02_16_click, which draws four car
 * advertisements, each with a fuel price per litre and a consumption of 1 : k, and asks which car
 * is cheapest per km. Tests script the draws (car set, group, then price and consumption per car)
 * with ScriptedRun. They then compare question, hint and explanation texts, the answer buttons and
 * the picture. advertentie parses the sixteen advertisement lines back into name, price and km per
 * litre, so carSets and the sweep can judge the answer from the picture itself. The group decides
 * which car is cheapest, and a car that lands on the wrong side of the group's bound is drawn
 * again.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>

using platform::paletteColor;
using Kind = platform::PictureItem::Kind;

namespace brandstofverbruik_test {

// Shared by several expected lists; it keeps the leading blank the other names have.
const QString citroen = QString(" Citro") + QChar(0xEB) + "n";

// p is the price in eurocent per litre, k the km driven on one litre.
struct Auto {
    QString naam;
    int p = 0, k = 0;
};

// The four cars as the advertisement shows them, read back from its texts.
QList<Auto> advertentie(const platform::Picture& pic) {
    const QStringList t = pic.texts();
    QList<Auto> autos;
    // Anything but exactly 16 texts gives an empty list, which the callers' size checks catch.
    if (t.size() != 16) return autos;
    // Four lines per advertisement; the name line may or may not end with " rijdt", and the lazy
    // capture stops at the comma either way. "Te koop:  Mercedes, rijdt" yields " Mercedes",
    // keeping the leading blank so it matches the answer texts.
    static const QRegularExpression naam(QStringLiteral("^Te koop: (.*?),( rijdt)?$"));
    for (int a = 0; a < 4; ++a) {
        Auto car;
        car.naam = naam.match(t[4 * a]).captured(1);
        // First word of the third line: "60 eurocent per liter." gives 60.
        car.p = t[4 * a + 2].section(QLatin1Char(' '), 0, 0).toInt();
        // Text after the colon, less its final period: " 16." becomes 16.
        car.k = t[4 * a + 3].section(QLatin1Char(':'), 1).chopped(1).trimmed().toInt();
        autos << car;
    }
    return autos;
}

// s = 1, group 1: the Mercedes at 60 eurocent and 1 : 16 is the cheapest; the Volvo at 60 and
// 1 : 15 costs exactly 4 eurocent per km, which is allowed for the others.
const QList<float> mercedes{0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.99f, 0.0f, 0.0f, 0.0f};

class TestBrandstofverbruik : public QObject {
    Q_OBJECT
  private slots:
    void advertisement();
    void groups_data();
    void groups();
    void carRejectedUntilOnItsSide();
    void carSets_data();
    void carSets();
    void hints_data();
    void hints();
    void niveauWraps();
    void sweepAllVariants();
};

void TestBrandstofverbruik::advertisement() {
    // Set 1, group 1: the Mercedes at 60 / 16 = 3.75 is below the Volvo's 4, the third car's 70 /
    // 7 = 10 and the Opel's 55 / 6 ≈ 9.2.
    ScriptedRun run(mercedes, 1);
    run.run(&Z_brandstofverbruik_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 6);

    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[1], QString(" "));
    QCOMPARE(o.vraagtekst[2], QString("Een autohandelaar biedt in een"));
    QCOMPARE(o.vraagtekst[3], QString("advertentie in de krant vier auto's"));
    QCOMPARE(o.vraagtekst[4], QString("te koop aan."));
    QCOMPARE(o.vraagtekst[5], QString("Bij welke auto is de brandstofprijs"));
    QCOMPARE(o.vraagtekst[6], QString("per km het laagst?"));
    QCOMPARE(o.vraagtekst[7], QString(" "));
    // The cheapest car is on the first button.
    QCOMPARE(antwoorden(o), (QStringList{" Mercedes", " Volvo", citroen, " Opel"}));
    QCOMPARE(o.goedepositie, qint16(0));

    QCOMPARE(run.plaatje.texts(), (QStringList{
                                      "Te koop:  Mercedes, rijdt",
                                      "op brandstof van",
                                      "60 eurocent per liter.",
                                      "Brandstofverbruik  1 : 16.",
                                      "Te koop:  Volvo,",
                                      "rijdt op brandstof van",
                                      "60 eurocent per liter.",
                                      "Brandstofverbruik  1 : 15.",
                                      "Te koop: " + citroen + ",",
                                      "rijdt op brandstof van",
                                      "70 eurocent per liter.",
                                      "Brandstofverbruik  1 : 7.",
                                      "Te koop:  Opel, rijdt",
                                      "op brandstof van",
                                      "55 eurocent per liter.",
                                      "Brandstofverbruik  1 : 6.",
                                  }));

    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), paletteColor(15));
    // The picture is one outlined box, split by a vertical line at 2683 and a horizontal one at
    // 1000 into four cells, one per advertisement.
    QCOMPARE(items[0].kind, Kind::Box);
    QVERIFY(!items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(10, 10));
    QCOMPARE(items[0].p2, QPointF(5350, 2070));
    QCOMPARE(items[0].drawWidth, 2);
    QCOMPARE(items[1].kind, Kind::Line);
    QCOMPARE(items[1].p1, QPointF(2683, 10));
    QCOMPARE(items[1].p2, QPointF(2683, 2070));
    QCOMPARE(items[2].p1, QPointF(10, 1000));
    QCOMPARE(items[2].p2, QPointF(5375, 1000));
    QCOMPARE(items[2].color, paletteColor(0));
    // Top-left text point of each cell, in car order; lines within a cell are 200 apart, and items
    // from 3 onward run car by car.
    const QPointF hoeken[4] = {{120, 150}, {2820, 150}, {120, 1150}, {2820, 1150}};
    for (int a = 0; a < 4; ++a)
        for (int r = 0; r < 4; ++r) {
            const auto& regel = items[3 + 4 * a + r];
            QCOMPARE(regel.p1, hoeken[a] + QPointF(0, 200 * r));
            QCOMPARE(regel.fontSize, 9.0);
            QCOMPARE(regel.color, paletteColor(0));
        }

    QCOMPARE(o.uitlegtekst[1], QString("Om te kijken welke het goedkoopst in het gebruik is, moet"));
    QCOMPARE(o.uitlegtekst[2], QString("je de prijs per liter delen door het aantal kilometers dat"));
    QCOMPARE(o.uitlegtekst[3], QString("je met 1 liter kunt rijden. Dan heb je de kostprijs per km."));
    // 60 / 16 = 3.75 is shown as 4 with "(afgerond)" because the division is not exact.
    QCOMPARE(o.uitlegtekst[4], QString("Bij de Mercedes is de kostprijs 60 delen door 16"));
    QCOMPARE(o.uitlegtekst[5], QString("is (afgerond) 4 eurocent. De andere drie zijn duurder per km."));
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestBrandstofverbruik::groups_data() {
    QTest::addColumn<QList<float>>("draws"); // s, g, then p and k of each car (car 4: k only)
    QTest::addColumn<QStringList>("knoppen");
    QTest::addColumn<QString>("uitleg4");
    QTest::addColumn<QString>("uitleg5");

    // The second draw picks a group, which fixes which car is cheapest; the buttons list that car
    // first and the rest in set order, so set 3 (Opel, Ford, Renault, BMW) becomes Ford, Opel,
    // Renault, BMW. Here 50 / 14 ≈ 3.57 rounds to 4.
    QTest::newRow("group 2: car 2 cheapest")
        << QList<float>{0.34f, 0.2f, 0.0f, 0.0f, 0.0f, 0.99f, 0.0f, 0.0f, 0.0f}
        << QStringList{" Ford", " Opel", " Renault", " BMW"} << "Bij de Ford is de kostprijs 50 delen door 14"
        << "is (afgerond) 4 eurocent. De andere drie zijn duurder per km.";
    // 35 / 7 is exactly 5, so the explanation drops "(afgerond)".
    QTest::newRow("group 3: car 3 at exactly 5")
        << QList<float>{0.5f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f}
        << QStringList{" Fiat", " Lada", " Honda", " Buick"} << "Bij de Fiat is de kostprijs 35 delen door 7"
        << "is 5 eurocent. De andere drie zijn duurder per km.";
    // 45 / 10 = 4.5 rounds up to 5.
    QTest::newRow("group 5: car 3 at 4.5 rounds up")
        << QList<float>{0.7f, 0.7f, 0.0f, 0.0f, 0.0f, 0.0f, 0.9f, 0.4f, 0.0f}
        << QStringList{" Mazda", " Volvo", " Austin", citroen}
        << "Bij de Mazda is de kostprijs 45 delen door 10"
        << "is (afgerond) 5 eurocent. De andere drie zijn duurder per km.";
    // Car 4 costs car 1's price less 45; at 50 eurocent 1 : 7 is too dear and is drawn again.
    QTest::newRow("group 4: car 4 cheapest")
        << QList<float>{0.9f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.3f}
        << QStringList{" Skoda", " Renault", " Peugeot", " Toyota"}
        << "Bij de Skoda is de kostprijs 50 delen door 9"
        << "is (afgerond) 6 eurocent. De andere drie zijn duurder per km.";
    // 60 / 10 = 6 exactly, again without "(afgerond)"; the set from the first draw (Lada, Honda,
    // Fiat, Buick) shows Buick moved to the front.
    QTest::newRow("group 6: car 4 at exactly 6")
        << QList<float>{0.5f, 0.9f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.4f}
        << QStringList{" Buick", " Lada", " Honda", " Fiat"}
        << "Bij de Buick is de kostprijs 60 delen door 10"
        << "is 6 eurocent. De andere drie zijn duurder per km.";
}

void TestBrandstofverbruik::groups() {
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, knoppen);
    QFETCH(QString, uitleg4);
    QFETCH(QString, uitleg5);

    // Variant 1 throughout; only the draws differ between rows.
    ScriptedRun run(draws, 1);
    run.run(&Z_brandstofverbruik_02_16_click);
    QVERIFY(!run.random.ranOut());
    // Each row lists exactly the draws the generator reads, retries included.
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), knoppen);
    QCOMPARE(run.o.uitlegtekst[4], uitleg4);
    QCOMPARE(run.o.uitlegtekst[5], uitleg5);
}

void TestBrandstofverbruik::carRejectedUntilOnItsSide() {
    // Group 3: car 2 at 70 eurocent and 1 : 14 costs exactly 5 per km and must cost more, so
    // it is drawn again; car 1 at 70 / 16 in group 1 would cost more than 4 and is drawn again.
    {
        // Car 2 first lands on 70 and 1 : 14; after the retry it shows 65 and 1 : 7, which is 65 /
        // 7 ≈ 9.3, above group 3's 5.
        ScriptedRun run({0.0f, 0.4f, 0.0f, 0.0f, 0.2f, 0.99f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 1);
        run.run(&Z_brandstofverbruik_02_16_click);
        QVERIFY(!run.random.ranOut());
        QCOMPARE(run.random.remaining(), 0);
        // One reseed more than the six of the run without a retry.
        QCOMPARE(run.random.reseeds(), 7);
        QCOMPARE(run.plaatje.texts()[6], QString("65 eurocent per liter."));
        QCOMPARE(run.plaatje.texts()[7], QString("Brandstofverbruik  1 : 7."));
    }
    {
        // Group 1, with a first car-1 attempt at 70 / 16 = 4.375, above 4; the retry gives 60
        // eurocent and the Mercedes stays on the first button.
        ScriptedRun run({0.0f, 0.0f, 0.9f, 0.0f, 0.5f, 0.0f, 0.0f, 0.99f, 0.0f, 0.0f, 0.0f}, 1);
        run.run(&Z_brandstofverbruik_02_16_click);
        QVERIFY(!run.random.ranOut());
        QCOMPARE(run.random.remaining(), 0);
        QCOMPARE(run.random.reseeds(), 7);
        QCOMPARE(run.plaatje.texts()[2], QString("60 eurocent per liter."));
        QCOMPARE(run.o.antwoord1, QString(" Mercedes"));
    }
}

void TestBrandstofverbruik::carSets_data() {
    QTest::addColumn<float>("s");
    QTest::addColumn<QStringList>("namen");

    // The first draw picks one of six car sets; the rest of the mercedes draws keep group 1.
    QTest::newRow("set 1") << 0.0f << QStringList{" Mercedes", " Volvo", citroen, " Opel"};
    QTest::newRow("set 2") << 0.2f << QStringList{" Peugeot", " Nissan", " Skoda", " Fiat"};
    QTest::newRow("set 3") << 0.34f << QStringList{" Opel", " Ford", " Renault", " BMW"};
    QTest::newRow("set 4") << 0.5f << QStringList{" Lada", " Honda", " Fiat", " Buick"};
    QTest::newRow("set 5") << 0.7f << QStringList{" Volvo", " Austin", " Mazda", citroen};
    QTest::newRow("set 6") << 0.99f << QStringList{" Renault", " Peugeot", " Toyota", " Skoda"};
}

void TestBrandstofverbruik::carSets() {
    QFETCH(float, s);
    QFETCH(QStringList, namen);

    // Only the set draw changes; group 1 makes car 1 cheapest, so buttons and advertisements share
    // one order.
    QList<float> draws = mercedes;
    draws[0] = s;
    ScriptedRun run(draws, 1);
    run.run(&Z_brandstofverbruik_02_16_click);
    QCOMPARE(antwoorden(run.o), namen); // group 1 keeps the car order
    const QList<Auto> autos = advertentie(run.plaatje);
    QCOMPARE(autos.size(), 4);
    for (int a = 0; a < 4; ++a)
        QCOMPARE(autos[a].naam, namen[a]);
}

void TestBrandstofverbruik::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hint1");
    QTest::addColumn<QStringList>("hint2");

    const QStringList oneven1{"Bereken om te beginnen van elke auto uit hoeveel", "die per km kost."};
    const QStringList oneven2{"Om te beginnen moet je van elke auto uitrekenen ",
                              "hoeveel die per km kost. Kies daarna de goedkoopste ", "auto."};
    const QStringList even1{"Bereken eerst bij elke auto hoeveel euro die", "kost, als je 1 km zou rijden."};
    const QStringList even2{"Bereken eerst bij elke auto hoeveel euro die",
                            "kost, als je 1 km zou rijden. Als je dat weet, kun", "je gaan vergelijken."};
    // Odd variants get one pair of hints and even variants the other; each hint1 has two lines,
    // each hint2 three.
    for (int niveau = 1; niveau <= 5; ++niveau) {
        const bool oneven = niveau % 2 == 1;
        QTest::addRow("variant %d", niveau)
            << niveau << (oneven ? oneven1 : even1) << (oneven ? oneven2 : even2);
    }
}

void TestBrandstofverbruik::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hint1);
    QFETCH(QStringList, hint2);

    // The same draws for every variant, so any text difference comes from the variant.
    ScriptedRun run(mercedes, niveau);
    run.run(&Z_brandstofverbruik_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The variant changes nothing but the hints.
    QCOMPARE(antwoorden(run.o), (QStringList{" Mercedes", " Volvo", citroen, " Opel"}));
    QCOMPARE(run.o.hulptekst1[1], hint1[0]);
    QCOMPARE(run.o.hulptekst1[2], hint1[1]);
    // The line after the last hint line is a single blank.
    QCOMPARE(run.o.hulptekst1[3], QString(" "));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(run.o.hulptekst2[i], hint2[i - 1]);
    QCOMPARE(run.o.hulptekst2[4], QString(" "));
}

void TestBrandstofverbruik::niveauWraps() {
    // With five variants, 6 comes back as 1 and gets the odd-variant hint.
    ScriptedRun run(mercedes, 6);
    run.run(&Z_brandstofverbruik_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.hulptekst1[1], QString("Bereken om te beginnen van elke auto uit hoeveel"));
}

void TestBrandstofverbruik::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const QList<Auto> autos = advertentie(o.plaatje);
        QCOMPARE(autos.size(), 4);
        const Auto* goed = nullptr;
        for (const Auto& a : autos) {
            // Prices come in steps of 5; k > 0 keeps the cross-multiplied comparison below
            // equivalent to comparing p / k.
            QVERIFY(a.p % 5 == 0 && a.k > 0);
            // The correct car is found by matching its name against the first button.
            if (a.naam == o.antwoord1) goed = &a;
        }
        // Fails when no advertised car matches the first button.
        QVERIFY(goed);
        // Strictly the cheapest per km: p1 / k1 < p2 / k2.
        for (const Auto& a : autos)
            if (&a != goed) QVERIFY2(goed->p * a.k < a.p * goed->k, qPrintable(a.naam));
        // antwoord1 already starts with a blank, so no space is added after "Bij de".
        QVERIFY(o.uitlegtekst[4].startsWith("Bij de" + o.antwoord1 + " is de kostprijs "));
    };
    // The 5 matches the five variants the hints cover; controle receives each run's exercise.
    sweep(&Z_brandstofverbruik_02_16_click, 5, opties);
}

GENERATOR_TEST(TestBrandstofverbruik)
} // namespace brandstofverbruik_test

#include "brandstofverbruik.moc"
