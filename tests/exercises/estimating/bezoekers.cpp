/*
 * Tests the visitor-count exercise generator L_bezoekers_10_00_click by feeding it a scripted list
 * of random draws and checking the card, the question, the answers, the explanation and the hints
 * it builds. Trekking holds the value each draw should produce. draws turns those values into
 * floats in the generator's draw order, and the variant sets the range of the two last-year
 * thousands. getallen lifts the four visitor numbers off the finished card, and waarde turns one
 * into an int so sums can be checked against the threshold. Each scripted test builds a
 * ScriptedRun, runs the generator once and inspects run.o and run.plaatje, while sweepBothVariants
 * checks the same rules over unscripted runs.
 */
#include "exercises/estimating/estimating.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>

using platform::paletteColor;
using platform::PictureItem;

namespace bezoekers_test {

// The value each draw should yield. kA and uA are the thousands and units of museum A last year;
// this year's thousands become threshold/1000 - 1 - kA, and its units become 1000 - uA, moved by
// aanpassingA up or down as p asks. Example, variant 1 with p 1: 456 789 plus 543 216 (999 - 456,
// 1000 - 789 + 5) totals 1 000 005. B is built the same way from kB, uB and aanpassingB.
struct Trekking {
    int jongen = 1, meisje = 1;
    int kA = 456, kB = 200, uB = 100, uA = 789;
    int p = 1;
    int aanpassingA = 5, aanpassingB = 24;
};

// Each trekVoor call gets a count of values, the lowest value and the wanted value, in the order
// the generator draws them. The two offsets are drawn as 0 to 19, so 5 is subtracted first, giving
// offsets of 5 to 24.
QList<float> draws(const Trekking& t, int variant) {
    // kA and kB come from 200 to 899 in variant 1 and from 100 to 399 in variant 2, so a kA of 456
    // only fits variant 1.
    const int m = variant == 1 ? 700 : 300, a = variant == 1 ? 200 : 100;
    return {
        trekVoor(10, 1, t.jongen), trekVoor(10, 1, t.meisje),          trekVoor(m, a, t.kA),
        trekVoor(m, a, t.kB),      trekVoor(700, 100, t.uB),           trekVoor(700, 100, t.uA),
        trekVoor(4, 1, t.p),       trekVoor(20, 0, t.aanpassingA - 5), trekVoor(20, 0, t.aanpassingB - 5)};
}

// The card's visitor numbers: A last year, A this year, B last year, B this year.
QStringList getallen(const platform::Picture& pic) {
    // The indices follow the card text order checked in card(): 5 and 6 are museum A's row, 8 and
    // 9 museum B's. QList::value returns an empty string past the end, so a short card yields
    // empty strings instead of a crash.
    const QStringList t = pic.texts();
    return {t.value(5), t.value(6), t.value(8), t.value(9)};
}

// Drops the space between thousands and units, so " 456 789" becomes 456789; text that does not
// parse gives 0.
int waarde(const QString& tekst) {
    return QString(tekst).remove(' ').toInt();
}

class TestBezoekers : public QObject {
    Q_OBJECT
  private slots:
    void numbers_data();
    void numbers();
    void card();
    void explanation_data();
    void explanation();
    void names_data();
    void names();
    void hints_data();
    void hints();
    void sweepBothVariants();
};

// Each row gives the variant, the answer position p and the four numbers the card must show.
void TestBezoekers::numbers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("verwacht");

    // A raised by 5 and B by 24, or lowered by them, as p asks.
    QTest::newRow("only the boy") << 1 << 1 << QStringList{" 456 789", " 543 216", " 200 100", " 799 876"};
    QTest::newRow("only the girl") << 1 << 2 << QStringList{" 456 789", " 543 206", " 200 100", " 799 924"};
    QTest::newRow("both") << 1 << 3 << QStringList{" 456 789", " 543 216", " 200 100", " 799 924"};
    QTest::newRow("nobody") << 1 << 4 << QStringList{" 456 789", " 543 206", " 200 100", " 799 876"};
    // Variant 2 rows rely on numbers() lowering kA to 356, hence the 356 and 143 (499 - 356)
    // thousands.
    QTest::newRow("half a million, both")
        << 2 << 3 << QStringList{" 356 789", " 143 216", " 200 100", " 299 924"};
    QTest::newRow("half a million, nobody")
        << 2 << 4 << QStringList{" 356 789", " 143 206", " 200 100", " 299 876"};
}

void TestBezoekers::numbers() {
    QFETCH(int, variant);
    QFETCH(int, p);
    QFETCH(QStringList, verwacht);

    Trekking t;
    t.p = p;
    // 456 lies outside variant 2's 100 to 399 range, so the draw would not produce it.
    if (variant == 2) t.kA = 356;
    ScriptedRun run(draws(t, variant), variant);
    run.run(&L_bezoekers_10_00_click);
    // Every scripted draw must be used and none requested beyond the list, so the draw order in
    // draws() has to match the generator exactly.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    // The right answer's position follows the drawn p directly.
    QCOMPARE(run.o.goedepositie, qint16(p));
    QCOMPARE(getallen(run.plaatje), verwacht);
    // Each museum ends 5 to 24 visitors from the threshold, on the side p asks.
    const int drempel = variant == 1 ? 1000000 : 500000;
    const QStringList g = getallen(run.plaatje);
    // For variant 1 with p 1: a = 456789 + 543216 - 1000000 = 5 and b = 200100 + 799876 - 1000000
    // = -24, so only A passes.
    const int a = waarde(g[0]) + waarde(g[1]) - drempel, b = waarde(g[2]) + waarde(g[3]) - drempel;
    QCOMPARE(a > 0, p == 1 || p == 3);
    QCOMPARE(b > 0, p == 2 || p == 3);
    // The default draws pick name 1 from each list, which is why the answers name Jan and Pat.
    QCOMPARE(antwoorden(run.o), (QStringList{"alleen Jan", "alleen Pat", "allebei", "niemand"}));
}

void TestBezoekers::card() {
    Trekking t;
    // Largest units of this year for A (1000 - 100 + 24), smallest for B (1000 - 799 - 24).
    t.kA = 356;
    t.uA = 100;
    t.uB = 799;
    t.aanpassingA = 24;
    t.aanpassingB = 24;
    ScriptedRun run(draws(t, 2), 2);
    // The fore colour is set to something else beforehand, so the colour checks on the texts prove
    // the generator sets its own text colour.
    run.o.plaatje.setForeColor(paletteColor(12));
    run.run(&L_bezoekers_10_00_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(getallen(pic), (QStringList{" 356 100", " 143 924", " 200 799", " 299 177"}));

    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    // Two filled boxes first, then the ten texts in the order of teksten.
    QCOMPARE(items.size(), std::size_t(12));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(300, 200));
    QCOMPARE(items[0].p2, QPointF(5200, 1700));
    QCOMPARE(items[0].color, paletteColor(0));
    QVERIFY(items[1].filledBox);
    // The second box has the first box's size, moved by -100 in x and +100 in y, and is drawn over
    // it.
    QCOMPARE(items[1].p1, QPointF(200, 300));
    QCOMPARE(items[1].p2, QPointF(5100, 1800));
    QCOMPARE(items[1].color, paletteColor(14));
    const struct {
        double x, y;
        const char* tekst;
    } teksten[10] = {{300, 400, "Twee grote musea maakten bekend hoeveel bezoekers"},
                     {300, 600, "zij in de laatste twee jaren ontvangen hebben."},
                     {1800, 900, " vorig jaar"},
                     {2900, 900, " dit jaar"},
                     {800, 1150, "museum A"},
                     {1800, 1150, " 356 100"},
                     {2900, 1150, " 143 924"},
                     {800, 1400, "museum B"},
                     {1800, 1400, " 200 799"},
                     {2900, 1400, " 299 177"}};
    // Texts start at item 2, after the two boxes, and all share one colour and font size.
    for (int i = 0; i < 10; ++i) {
        const PictureItem& item = items[std::size_t(i + 2)];
        QCOMPARE(item.text, QString(teksten[i].tekst));
        QCOMPARE(item.p1, QPointF(teksten[i].x, teksten[i].y));
        QCOMPARE(item.color, paletteColor(1));
        QCOMPARE(item.fontSize, 9.0);
    }
}

// Each row holds the closing lines that follow the fixed three-line opening. The comparison is
// exact, so the trailing blank in the last variant 2 row must stay.
void TestBezoekers::explanation_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("slot");

    QTest::newRow("1 million, only A")
        << 1 << 1 << QStringList{"museum A boven 1 miljoen komt en museum B", "net niet boven 1 miljoen."};
    QTest::newRow("1 million, only B")
        << 1 << 2 << QStringList{"museum A net niet boven 1 miljoen komt en", "museum B wel."};
    QTest::newRow("1 million, both") << 1 << 3
                                     << QStringList{"zowel museum A als museum B net boven 1 miljoen",
                                                    "uitkomen."};
    QTest::newRow("1 million, nobody")
        << 1 << 4 << QStringList{"zowel museum A als museum B minder dan 1 miljoen", "bezoekers hadden."};
    QTest::newRow("half, only A") << 2 << 1
                                  << QStringList{"museum A boven een half miljoen komt en museum B",
                                                 "net niet boven een half miljoen."};
    QTest::newRow("half, only B") << 2 << 2
                                  << QStringList{"museum A net niet boven een half miljoen komt",
                                                 "en museum B wel."};
    QTest::newRow("half, both: four lines")
        << 2 << 3 << QStringList{"beide musea net boven een half miljoen uitkomen."};
    QTest::newRow("half, nobody: trailing blank")
        << 2 << 4
        << QStringList{"zowel museum A als museum B minder dan een half", "miljoen bezoekers hadden. "};
}

void TestBezoekers::explanation() {
    QFETCH(int, variant);
    QFETCH(int, p);
    QFETCH(QStringList, slot);

    Trekking t;
    t.p = p;
    // 300 lies in both variants' kA ranges, so the same draws work for either variant.
    t.kA = 300;
    ScriptedRun run(draws(t, variant), variant);
    run.run(&L_bezoekers_10_00_click);
    const QStringList kop{"Als je de getallen goed bekijkt, zie je dat voor beide",
                          "musea de duizendtallen gelijk zijn. Kijk je naar de",
                          "honderdtallen, tientallen en eenheden, dan zie je dat"};
    QCOMPARE(regels(run.o.uitlegtekst), kop + slot);
    // uitlegscript is indexed from 1, and its first line is expected to be a single blank.
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
}

// jongen picks from the boys' list and meisje from the girls' list, each counted from 1 to 10.
void TestBezoekers::names_data() {
    QTest::addColumn<int>("jongen");
    QTest::addColumn<int>("meisje");
    QTest::addColumn<QString>("hij");
    QTest::addColumn<QString>("zij");

    QTest::newRow("first of both lists") << 1 << 1 << "Jan"
                                         << "Pat";
    QTest::newRow("last of both lists") << 10 << 10 << "Pim"
                                        << "Sily";
    QTest::newRow("3 and 8") << 3 << 8 << "Sven"
                             << "Aili";
    QTest::newRow("6 and 4") << 6 << 4 << "Job"
                             << "Ria";
}

void TestBezoekers::names() {
    QFETCH(int, jongen);
    QFETCH(int, meisje);
    QFETCH(QString, hij);
    QFETCH(QString, zij);

    Trekking t;
    t.jongen = jongen;
    t.meisje = meisje;
    t.kA = 300;
    ScriptedRun run(draws(t, 1), 1);
    run.run(&L_bezoekers_10_00_click);
    // vraagtekst lines are compared as a whole, so wording and line breaks are both fixed.
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{hij + " beweert dat museum A in de", "laatste twee jaar meer dan",
                          "1 miljoen bezoekers kreeg.", zij + " beweert dat museum B meer dan",
                          "1 miljoen bezoekers kreeg.", "Wie heeft er gelijk?"}));
    QCOMPARE(antwoorden(run.o), (QStringList{"alleen " + hij, "alleen " + zij, "allebei", "niemand"}));
}

// niveau is what the run is started with and variant is the level it is expected to end on; the
// last row checks that a niveau of 3 is turned into 1.
void TestBezoekers::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("regel3");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    const QStringList een1{"Vergelijk eerst de duizendtallen. "};
    const QStringList een2{"Eerst moet je de duizendtallen vergelijken en",
                           "daarna de honderdtallen, tientallen en eenheden...."};
    QTest::newRow("variant 1") << 1 << 1 << "1 miljoen bezoekers kreeg." << een1 << een2;
    QTest::newRow("variant 2") << 2 << 2 << "een half miljoen bezoekers had."
                               << QStringList{"Kijk eerst naar de duizendtallen. "}
                               << QStringList{"Bekijk eerst de duizendtallen en vervolgens",
                                              "de honderdtallen, tientallen en eenheden...."};
    QTest::newRow("niveau 3 becomes 1") << 3 << 1 << "1 miljoen bezoekers kreeg." << een1 << een2;
}

void TestBezoekers::hints() {
    QFETCH(int, niveau);
    QFETCH(int, variant);
    QFETCH(QString, regel3);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);

    Trekking t;
    t.kA = 300;
    // The draws are built for the expected variant, not for niveau, because the kA range depends
    // on the variant the generator ends up using.
    ScriptedRun run(draws(t, variant), niveau);
    run.run(&L_bezoekers_10_00_click);
    QCOMPARE(run.o.niveau, variant);
    QCOMPARE(run.o.vraagtekst[3], regel3);
    QCOMPARE(run.o.vraagtekst[5], regel3);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    QCOMPARE(run.o.fouttekst2[1], QString(" "));
}

// sweep calls controle on each exercise it generates, together with that exercise's variant.
void TestBezoekers::sweepBothVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const QStringList g = getallen(o.plaatje);
        const int drempel = variant == 1 ? 1000000 : 500000;
        for (const QString& getal : g)
            QVERIFY2(QRegularExpression("^ [1-9]\\d\\d [1-9]\\d\\d$").match(getal).hasMatch(),
                     qPrintable(getal));
        // The thousands add up the same; the units decide, 5 to 24 from the threshold.
        QCOMPARE(waarde(g[0]) / 1000 + waarde(g[1]) / 1000, drempel / 1000 - 1);
        QCOMPARE(waarde(g[2]) / 1000 + waarde(g[3]) / 1000, drempel / 1000 - 1);
        const int a = waarde(g[0]) + waarde(g[1]) - drempel, b = waarde(g[2]) + waarde(g[3]) - drempel;
        QVERIFY(std::abs(a) >= 5 && std::abs(a) <= 24 && std::abs(b) >= 5 && std::abs(b) <= 24);
        // The signs of a and b pick the answer in the order the answers are listed: only A is 1,
        // only B is 2, both is 3, nobody is 4.
        const int p = a > 0 ? (b > 0 ? 3 : 1) : (b > 0 ? 2 : 4);
        QCOMPARE(int(o.goedepositie), p);
    };
    sweep(&L_bezoekers_10_00_click, 2, opties);
}

GENERATOR_TEST(TestBezoekers)
} // namespace bezoekers_test

#include "bezoekers.moc"
