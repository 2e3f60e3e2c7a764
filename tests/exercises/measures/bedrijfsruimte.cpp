/*
 * Tests the exercise generator M_bedrijfsruimte_07_12_click, which asks for the area of a floor
 * plan given as length by width, by scripting its random draws. Each data row builds its draw list
 * from ruimte, which turns the two sizes into draws, followed by a coin draw and a hint draw.
 * ScriptedRun replays the list at a level, and the tests check the answer choices, the texts, the
 * plan drawing and the hint wording. Level 1 gives metres and wants dm², and level 2 gives
 * decimetres and wants m². sweepAllVariants then checks the shape rule and the correct answer on
 * generated exercises.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace bedrijfsruimte_test {

// Turns a length and a width into the two draws that make the generator pick them, by their step
// of 10 above the lowest size, which is 40 at level 1 and 160 at level 2. For example, ruimte(1,
// 120, 80) asks trekVoor for steps 8 and 4, and the labels then read "12 m" and "8 m".
QList<float> ruimte(int variant, int a, int b) {
    const int laagste = variant == 1 ? 40 : 160;
    return {trekVoor(12, 0, (a - laagste) / 10), trekVoor(12, 0, (b - laagste) / 10)};
}
// The coin values. At level 1, laag (and also 0.5) makes the fourth answer choice a hundred times
// larger; at level 2 it makes it a hundred times smaller. hoog does the opposite at each level.
const float laag = 0.3f, hoog = 0.7f;

// Appends a space, the unit and tekst::teken(178) to each number, the same suffix that
// question_data builds as m2 and dm2. For example, "13.000" with "dm" becomes "13.000 dm" followed
// by that sign.
QStringList metEenheid(const QStringList& getallen, const char* eenheid) {
    QStringList t;
    for (const QString& g : getallen)
        t << g + " " + eenheid + tekst::teken(178);
    return t;
}

// Each slot pair is a Qt data-driven test: the _data method adds named rows, and the slot of the
// same name fetches them by column name, so column names and types must match.
class TestBedrijfsruimte : public QObject {
    Q_OBJECT
  private slots:
    void areas_data();
    void areas();
    void question_data();
    void question();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

void TestBedrijfsruimte::areas_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("verwacht");

    // 120 by 100 fails the rule that the length is at least 1.3 times the width (1200 < 1300), so
    // its two draws are used up and 130 by 100 is drawn next. The choices are 13.000 dm², ten
    // times that, a tenth of it and, with the coin low, a hundred times it.
    QTest::newRow("120 by 100 is too square, 130 by 100 is not; no reseed from 10000 dm2")
        << 1 << ruimte(1, 120, 100) + ruimte(1, 130, 100) + QList<float>{laag, laag} << 3
        << metEenheid({"13.000", "130.000", "1.300", "1.300.000"}, "dm");
    QTest::newRow("150 by 110, coin high: a hundred times smaller")
        << 1 << ruimte(1, 150, 110) + QList<float>{hoog, laag} << 2
        << metEenheid({"16.500", "165.000", "1.650", "165"}, "dm");
    QTest::newRow("150 by 110, coin low: a hundred times larger")
        << 1 << ruimte(1, 150, 110) + QList<float>{laag, laag} << 2
        << metEenheid({"16.500", "165.000", "1.650", "1.650.000"}, "dm");
    // Level 3 uses level 1's sizes and units here, and the coin 0.5 falls on the low side: the
    // fourth choice is 240.000, a hundred times 2.400.
    QTest::newRow("smallest, 60 by 40: reseed before the coin")
        << 3 << ruimte(1, 60, 40) + QList<float>{0.5f, laag} << 3
        << metEenheid({"2.400", "24.000", "240", "240.000"}, "dm");
    QTest::newRow("120 by 80") << 1 << ruimte(1, 120, 80) + QList<float>{hoog, laag} << 3
                               << metEenheid({"9.600", "96.000", "960", "96"}, "dm");
    // At level 2 the sizes are in dm and the answer is in m²: 250 x 190 = 47.500 dm² = 475 m². The
    // low coin gives 4,75, written with a decimal comma.
    QTest::newRow("m2: 250 by 190, coin low: a hundred times smaller")
        << 2 << ruimte(2, 250, 190) + QList<float>{laag, laag} << 3
        << metEenheid({"475", "4.750", "47,5", "4,75"}, "m");
    // 540 / 100 = 5,40 is written 5,4 and 540 / 10 = 54,0 is written 54, so trailing zeros after
    // the comma are dropped.
    QTest::newRow("m2: 270 by 200, zeros after the comma dropped")
        << 2 << ruimte(2, 270, 200) + QList<float>{0.5f, laag} << 3
        << metEenheid({"540", "5.400", "54", "5,4"}, "m");
    QTest::newRow("m2: 270 by 200, coin high: a hundred times larger")
        << 2 << ruimte(2, 270, 200) + QList<float>{hoog, laag} << 3
        << metEenheid({"540", "5.400", "54", "54.000"}, "m");
    QTest::newRow("m2: 210 by 160") << 2 << ruimte(2, 210, 160) + QList<float>{hoog, laag} << 3
                                    << metEenheid({"336", "3.360", "33,6", "33.600"}, "m");
}

// No ranOut together with a remaining() of 0 means the generator used exactly the scripted draws,
// so adding or dropping a draw fails here. goedepositie must be 0, the position of a x b in the
// choices.
void TestBedrijfsruimte::areas() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&M_bedrijfsruimte_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestBedrijfsruimte::question_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("vraag3");
    QTest::addColumn<QString>("uitleg4");
    QTest::addColumn<QString>("lengte");
    QTest::addColumn<QString>("breedte");

    const QString m2 = " m" + tekst::teken(178), dm2 = " dm" + tekst::teken(178);
    QTest::newRow("metres") << 1 << ruimte(1, 120, 80) + QList<float>{laag, laag} << "van 12 x 8 m."
                            << "Hier doe je 120 dm x 80 dm = 9.600" + dm2 + "."
                            << "12 m"
                            << "8 m";
    QTest::newRow("smallest in metres") << 1 << ruimte(1, 60, 40) + QList<float>{laag, laag} << "van 6 x 4 m."
                                        << "Hier doe je 60 dm x 40 dm = 2.400" + dm2 + "."
                                        << "6 m"
                                        << "4 m";
    // At level 2 the explanation divides both dm sizes by 10 first: 210 and 160 dm become 21 x 16
    // = 336 m².
    QTest::newRow("decimetres") << 2 << ruimte(2, 210, 160) + QList<float>{laag, laag} << "van 210 x 160 dm."
                                << "Hier doe je 21 x 16 = 336" + m2 + "."
                                << "210 dm"
                                << "160 dm";
}

void TestBedrijfsruimte::question() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, vraag3);
    QFETCH(QString, uitleg4);
    QFETCH(QString, lengte);
    QFETCH(QString, breedte);

    ScriptedRun run(draws, niveau);
    run.run(&M_bedrijfsruimte_07_12_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Een bedrijfsruimte heeft afmetingen", vraag3,
                                                "Hiernaast zie je een plattegrond.",
                                                "Bereken de oppervlakte van", "deze bedrijfsruimte."}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"De oppervlakte vind je door lengte x breedte",
                                                 "te doen. Maar je moet ook kijken in welke",
                                                 "eenheid de oppervlakte gegeven moet worden.", uitleg4}));
    // Index 5 of the explanation must hold a single blank.
    QCOMPARE(o.uitlegtekst[5], QString(" "));

    const platform::Picture& pic = run.plaatje;
    // The drawing's colour follows the level: paletteColor(14) at level 1 and paletteColor(15) at
    // level 2.
    const QColor kleur = paletteColor(13 + niveau);
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(3));
    QCOMPARE(items[0].kind, PictureItem::Kind::Box);
    QVERIFY(!items[0].filledBox);
    // QRectF built from two points uses them as corners, while the expected rectangle is given as
    // x, y, width, height, so the box runs from (1100, 500) to (4300, 1200).
    QCOMPARE(QRectF(items[0].p1, items[0].p2), QRectF(1100, 500, 3200, 700));
    QCOMPARE(items[0].color, kleur);
    QCOMPARE(items[1].text, lengte);
    // The length label sits below the box's bottom edge at 1200, and the width label sits at x =
    // 450, left of the box's left edge at 1100.
    QCOMPARE(items[1].p1, QPointF(2500, 1300));
    QCOMPARE(items[2].text, breedte);
    QCOMPARE(items[2].p1, QPointF(450, 700));
    for (int i : {1, 2}) {
        QCOMPARE(items[std::size_t(i)].color, kleur);
        QCOMPARE(items[std::size_t(i)].fontSize, 8.0);
    }
}

void TestBedrijfsruimte::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("r");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    // At level 1, a hint draw r of at most 0.5 picks the short wording and a larger r picks the
    // longer one. At level 2 only the second hint changes, "Kijk om te beginnen" against "Kijk
    // eerst".
    QTest::newRow("1, up to 0.5") << 1 << 0.5f << QStringList{"Reken eerst de lengte en de breedte om."}
                                  << QStringList{"Reken eerst de lengte en de breedte om",
                                                 "en vermenigvuldig ze dan met elkaar."};
    QTest::newRow("1, above 0.5") << 1 << 0.51f
                                  << QStringList{"Je kunt het best eerst de gegeven afmetingen",
                                                 "omrekenen naar een andere eenheid."}
                                  << QStringList{"Je kunt het best eerst de gegeven afmetingen",
                                                 "omrekenen naar een andere eenheid en dan pas",
                                                 "lengte x breedte doen..."};
    const QStringList twee1{"Kijk eerst naar de afmetingen en neem daar", "een andere eenheid voor."};
    QTest::newRow("2, up to 0.5") << 2 << 0.2f << twee1
                                  << QStringList{"Kijk om te beginnen naar de afmetingen en neem daar",
                                                 "een andere eenheid voor. Bereken daarna de",
                                                 "oppervlakte door lengte x breedte te doen."};
    QTest::newRow("2, above 0.5") << 2 << 0.8f << twee1
                                  << QStringList{"Kijk eerst naar de afmetingen en neem daar",
                                                 "een andere eenheid voor. Bereken daarna de",
                                                 "oppervlakte door lengte x breedte te doen."};
}

void TestBedrijfsruimte::hints() {
    QFETCH(int, niveau);
    QFETCH(float, r);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    // The sizes 120 by 80 and 210 by 160 pass the 1.3 rule (1200 ≥ 1040 and 2100 ≥ 2080), so
    // exactly four draws are used: the two sizes, the coin laag and r.
    ScriptedRun run(ruimte(niveau, niveau == 1 ? 120 : 210, niveau == 1 ? 80 : 160) + QList<float>{laag, r},
                    niveau);
    run.run(&M_bedrijfsruimte_07_12_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    // fouttekst2[1] must hold a single blank.
    QCOMPARE(run.o.fouttekst2[1], QString(" "));
}

void TestBedrijfsruimte::sweepAllVariants() {
    SweepOptions opties;
    // Reads each size back as the number before the first space of its label, and brings level 1's
    // metres to dm by multiplying by 10. For example, "12 m" and "8 m" give a = 120 and b = 80.
    opties.controle = [](const Oefening& o, int variant) {
        const auto& items = o.plaatje.items();
        const int a = items[1].text.section(' ', 0, 0).toInt() * (variant == 1 ? 10 : 1);
        const int b = items[2].text.section(' ', 0, 0).toInt() * (variant == 1 ? 10 : 1);
        // The length must be at least 1.3 times the width, checked in integers: 120 by 80 gives
        // 1200 ≥ 1040.
        QVERIFY(10 * a >= 13 * b);
        // Removes the thousands dots before toInt, so "9.600 dm²" reads as 9600. At level 2, dm²
        // become m² by dividing by 100, e.g. 210 x 160 / 100 = 336.
        const QString getal = o.antwoord1.section(' ', 0, 0).remove('.');
        QCOMPARE(getal.toInt(), variant == 1 ? a * b : a * b / 100);
    };
    // controle receives each swept exercise with its variant, and the 2 matches the two levels the
    // check handles.
    sweep(&M_bedrijfsruimte_07_12_click, 2, opties);
}

GENERATOR_TEST(TestBedrijfsruimte)
} // namespace bedrijfsruimte_test

#include "bedrijfsruimte.moc"
