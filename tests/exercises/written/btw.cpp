/*
 * Runs the VAT generator Z_BTW_12_08_click with a scripted name and price, and checks its four
 * euro answers, texts and picture at 20 % VAT. Level 1 gives a price without VAT, level 2 a price
 * with VAT, and level 3 wraps to level 1. The helpers turn answers into whole cents: centenVan
 * reads a written amount, and centenUitDouble rounds a floating-point product as the expected
 * answers do. A sweep over 500 seeds compares every answer with that rounding. A run on the
 * clock-seeded source checks that the drawn name and the price vary independently.
 */
#include "exercises/common/tekst.h"
#include "exercises/written/written.h"
#include "generatortest.h"

#include "platform/palette.h"

namespace btw_test {

// The euro string is put in front of expected amounts and stripped again by centenVan.
const QString euro = tekst::euro();

// Scripts the generator's two draws: a name out of 20 and a price in cents from 20000 up to 69999,
// the range the sweep asserts.
QList<float> trekking(int naam, int prijs) {
    return {trekVoor(20, 1, naam), trekVoor(50000, 20000, prijs)};
}

// Puts the euro string and a space in front of each number, the form ::antwoorden returns.
QStringList bedragen(const QStringList& getallen) {
    QStringList r;
    for (const QString& g : getallen)
        r << euro + " " + g;
    return r;
}

// Whole cents the long way round: the product in double, written to 15 digits, rounded up when
// the first decimal is above 4.
int centenUitDouble(double x) {
    // Fifteen significant digits in 'g' format hide float noise. For example, 1.2 * 45678 prints
    // as 54813.6, which rounds to 54814, written 548,14.
    const QString t = QString::number(x, 'g', 15);
    const qsizetype punt = t.indexOf(QLatin1Char('.'));
    // No point means a whole number of cents, such as 20 * 20000 = 400000.
    if (punt < 0) return t.toInt();
    // Only the first decimal counts: 0.2 * 45681 = 9136.2 gives 9136, and 45681 / 1.2 = 38067.5
    // gives 38068.
    return t.left(punt).toInt() + (t.at(punt + 1).digitValue() > 4 ? 1 : 0);
}

// Turns "9.135,60" after the euro string into 913560 cents by dropping the euro string, spaces,
// the thousands point and the decimal comma. The parameter is a by-value copy, so remove() leaves
// the caller's string as it was.
int centenVan(QString antwoord) {
    return antwoord.remove(euro)
        .remove(QLatin1Char(' '))
        .remove(QLatin1Char('.'))
        .remove(QLatin1Char(','))
        .toInt();
}

class TestBtw : public QObject {
    Q_OBJECT
  private slots:
    void amounts_data();
    void amounts();
    void priceWithoutTax();
    void priceWithTax();
    void amountsAsTheDoubleRuleRoundsThem();
    void nameDoesNotGiveThePriceAway();
};

// At level 1 the answers are 1.2 P, 20 P, 0.8 P and 0.2 P. With P = 200,00 that gives 240, 4.000,
// 160 and 40. At level 2 the first answer is P / 1.2, so 45678 divides exactly to 380,65, while
// 45681 lands on a half and rounds up to 380,68.
void TestBtw::amounts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("prijs");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::newRow("lowest price") << 1 << 20000 << QStringList{"240,00", "4.000,00", "160,00", "40,00"};
    QTest::newRow("highest price") << 1 << 69999 << QStringList{"839,99", "13.999,80", "559,99", "140,00"};
    QTest::newRow("exact quotient") << 2 << 45678 << QStringList{"380,65", "548,14", "365,42", "91,36"};
    QTest::newRow("quotient ending in a half")
        << 2 << 45681 << QStringList{"380,68", "548,17", "365,45", "91,36"};
    QTest::newRow("niveau 3 wraps to 1")
        << 3 << 20000 << QStringList{"240,00", "4.000,00", "160,00", "40,00"};
}

// Both scripted draws are used with two reseeds. In every row the answers are in calculator mode
// and goedepositie is 0.
void TestBtw::amounts() {
    QFETCH(int, niveau);
    QFETCH(int, prijs);
    QFETCH(QStringList, antwoorden);
    ScriptedRun run(trekking(1, prijs), niveau);
    run.run(&Z_BTW_12_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(::antwoorden(run.o), bedragen(antwoorden));
    QCOMPARE(run.o.antwoordmodus, QString("REKENMACHINE"));
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestBtw::priceWithoutTax() {
    // Name draw 7, level 1, price 456,78.
    ScriptedRun run(trekking(7, 45678), 1);
    run.run(&Z_BTW_12_08_click);
    const Oefening& o = run.o;
    QCOMPARE(
        regels(o.vraagtekst),
        (QStringList{"Lai Man wil een nieuwe fiets kopen.", "Er is er een te koop voor " + euro + " 456,78,",
                     "maar er staat bij: 'exclusief 20 % BTW'.", "Hoeveel moet Lai Man voor die fiets",
                     "betalen?", "Gebruik de rekenmachine!"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Hier moet 20 % berekend worden over " + euro + " 456,78 en",
                                                 "dat moet je optellen bij die " + euro + " 456,78. Met de",
                                                 "rekenmachine gaat dat heel snel: toets 456,78",
                                                 "in, druk op de '+'-toets, toets 20 in, druk",
                                                 "op de %-toets en tot slot op de '='-toets."}));
    QCOMPARE(regels(o.hulptekst1), QStringList{"Bereken hoeveel 20 % van de prijs is..."});
    QCOMPARE(regels(o.hulptekst2),
             (QStringList{"Reken eerst 20 % van de prijs uit en tel", "dat bedrag bij de prijs op."}));
    // The second answer 20 x 456,78 = 9.135,60 is the only one that reaches thousands.
    QCOMPARE(::antwoorden(o), bedragen({"548,14", "9.135,60", "365,42", "91,36"}));

    // Both labels use palette colour 12 at size 9, not bold. They sit on one line at x 1300 and x
    // 2100.
    QCOMPARE(run.plaatje.backgroundBitmap(), QString("btw.bmp"));
    QCOMPARE(run.plaatje.texts(), (QStringList{euro + " 456,78", "exclusief 20 % BTW"}));
    const auto& items = run.plaatje.items();
    QCOMPARE(items[0].p1, QPointF(1300, 480));
    QCOMPARE(items[1].p1, QPointF(2100, 480));
    for (const auto& item : items) {
        QCOMPARE(item.color, platform::paletteColor(12));
        QCOMPARE(item.fontSize, 9.0);
        QVERIFY(!item.bold);
    }
}

void TestBtw::priceWithTax() {
    // Name draw 20 is the top of its range; level 2 states the price with VAT included.
    ScriptedRun run(trekking(20, 45678), 2);
    run.run(&Z_BTW_12_08_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{"EEN HEEL MOEILIJKE SOM...!", "Een winkelier koopt bij de",
                                                "groothandel een fiets voor " + euro + " 456,78.",
                                                "De betaalde BTW krijgt hij echter terug.",
                                                "Hoeveel betaalt hij dus eigenlijk", "voor die fiets?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Het bedrag van " + euro + " 456,78 is eigenlijk 120 %",
                                                 "van de prijs van de fiets. ",
                                                 "Deel 456,78 eerst door 120; dan weet je wat 1 % is.",
                                                 "Vermenigvuldig dat met 100, dan weet je de eigenlijke",
                                                 "prijs van de fiets: " + euro + " 380,65."}));
    QCOMPARE(regels(o.hulptekst1),
             (QStringList{"De BTW (een soort belasting) zit al in de prijs.",
                          "De prijs is dus eigenlijk 120 % van het bedrag", "dat je moet uitrekenen."}));
    QCOMPARE(regels(o.hulptekst2), (QStringList{"De BTW zit al bij de prijs inbegrepen. Die prijs",
                                                "is eigenlijk 120 % van het bedrag dat je moet",
                                                "berekenen. Deel de gegeven prijs door 120, zodat",
                                                "je weet wat 1 % is. Vermenigvuldig ten slotte met 100."}));
    // The picture's label switches from exclusief to inclusief with the level.
    QCOMPARE(run.plaatje.texts(), (QStringList{euro + " 456,78", "inclusief 20 % BTW"}));
}

// Every price: the cents in integers agree with the double product rounded by its first decimal,
// and only 20 x P reaches a thousand euros.
void TestBtw::amountsAsTheDoubleRuleRoundsThem() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const QString prijs = o.vraagtekst[variant == 1 ? 2 : 3];
        // The offset 2 steps over a one-character euro string and its space. Since the price lies
        // between 200,00 and 699,99, the next six characters are the whole amount, such as 456,78.
        const qsizetype begin = prijs.indexOf(euro) + 2;
        const int P = centenVan(prijs.mid(begin, 6));
        QVERIFY2(P >= 20000 && P <= 69999, qPrintable(prijs));
        // One row per level and one column per answer. Only 20 x P is compared as an exact
        // integer; every other answer goes through the double rounding rule.
        const int verwacht[2][4] = {
            {centenUitDouble(1.2 * P), 20 * P, centenUitDouble(0.8 * P), centenUitDouble(0.2 * P)},
            {centenUitDouble(P / 1.2), centenUitDouble(1.2 * P), centenUitDouble(0.8 * P),
             centenUitDouble(0.2 * P)}};
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(centenVan(o.antwoord(i)), verwacht[variant - 1][i - 1]);
            QCOMPARE(o.antwoord(i).contains(QLatin1Char('.')), variant == 1 && i == 2);
        }
    };
    // sweep runs both levels on each of 500 seeds.
    opties.seeds = generatortest::sweepSeeds(500);
    sweep(&Z_BTW_12_08_click, 2, opties);
}

// The program's own random source, called back to back: the reseed between the name and the
// price never ties the price to the name.
void TestBtw::nameDoesNotGiveThePriceAway() {
    platform::ClockRandom random;
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    QSet<QString> paren;
    // With names out of 20 and two price halves, 40 pairs are possible.
    for (int i = 0; i < 2000; ++i) {
        // Each pass resets the exercise and sets level 1 before the generator draws from the
        // clock-seeded source.
        prepareExercise(o);
        o.niveau = 1;
        Z_BTW_12_08_click(o);
        // The name is the text before " wil" on the first question line.
        const QString naam = o.vraagtekst[1].section(QLatin1String(" wil"), 0, 0);
        // 450,00 splits the 200,00 to 699,99 range in half.
        const bool duur = centenVan(o.vraagtekst[2].mid(o.vraagtekst[2].indexOf(euro) + 2, 6)) >= 45000;
        paren.insert(naam + (duur ? "+" : "-"));
    }
    QCOMPARE(paren.size(), 40); // every name with a cheap and a dear bicycle
}

GENERATOR_TEST(TestBtw)
} // namespace btw_test

#include "btw.moc"
