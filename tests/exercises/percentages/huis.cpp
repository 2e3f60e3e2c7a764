/*
 * Tests the house exercise, which B_huis_02_16_click draws as three houses of different front
 * sizes, each with the same door, and asks which door is relatively largest or smallest. A single
 * scripted draw picks the case: which house stands out, or that all are equal, and with it the
 * answer order. Variants 1 and 3 ask for the relatively largest door, which belongs to the
 * smallest house; variants 2 and 4 ask for the relatively smallest door, which belongs to the
 * largest house. Variant 3 shows one fixed picture whatever the draw, niveaus above 4 wrap back,
 * and a sweep checks that each door fits inside its front.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace huis_test {

// The draw that gives r = 1 .. 4.
float trekVoor(int r) {
    // Puts the draw 0.1 into the r-th quarter of [0, 1), away from the quarter edges: r = 1 gives
    // 0.1, r = 3 gives 0.6, r = 4 gives 0.85.
    return (r - 1) / 4.0f + 0.1f;
}

// Horizontal centres of the three houses, each 1794 apart.
const double midden[3] = {897, 2691, 4485};

class TestHuis : public QObject {
    Q_OBJECT
  private slots:
    // Rows give, per house, the front width and height, its palette colour and the expected
    // answers.
    void houses_data();
    void houses();
    void questionHintsAndExplanation_data();
    void questionHintsAndExplanation();
    void variantThreeIgnoresTheDraw();
    void niveauWraps();
    void sweepAllVariants();
};

void TestHuis::houses_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("r");
    QTest::addColumn<QList<QSize>>("voorkanten");
    QTest::addColumn<QList<int>>("kleuren");
    QTest::addColumn<QStringList>("antwoorden");

    // Per variant the palette colours of the three houses in drawing order. The rows show 9 =
    // blauw, 12 = rood, 14 = geel, 10 = groen, 13 = paars and 15 = wit.
    const QList<int> v1{9, 12, 14}, v2{10, 13, 15}, v3{14, 15, 10}, v4{12, 15, 10};
    // When one house stands out its colour is the correct first answer and "geen deur" comes last;
    // when all fronts are equal "geen deur" is first.
    QTest::newRow("1/1 smallest blue") << 1 << 1 << QList<QSize>{{999, 500}, {1500, 500}, {1500, 500}} << v1
                                       << QStringList{"blauw", "rood", "geel", "geen deur"};
    // House 1, 999 × 502, has the smallest front; the other two differ only by one unit of width.
    QTest::newRow("1/2 smallest red") << 1 << 2 << QList<QSize>{{999, 900}, {999, 502}, {1000, 900}} << v1
                                      << QStringList{"rood", "blauw", "geel", "geen deur"};
    QTest::newRow("1/3 smallest yellow") << 1 << 3 << QList<QSize>{{1500, 900}, {1000, 900}, {1000, 500}}
                                         << v1 << QStringList{"geel", "rood", "blauw", "geen deur"};
    QTest::newRow("1/4 all equal") << 1 << 4 << QList<QSize>{{1500, 500}, {1500, 500}, {1500, 500}} << v1
                                   << QStringList{"geen deur", "rood", "geel", "blauw"};
    QTest::newRow("2/1 largest green") << 2 << 1 << QList<QSize>{{1200, 900}, {900, 900}, {600, 900}} << v2
                                       << QStringList{"groen", "paars", "wit", "geen deur"};
    QTest::newRow("2/2 largest purple") << 2 << 2 << QList<QSize>{{900, 900}, {1200, 900}, {600, 900}} << v2
                                        << QStringList{"paars", "wit", "groen", "geen deur"};
    QTest::newRow("2/3 largest white") << 2 << 3 << QList<QSize>{{600, 900}, {600, 900}, {900, 900}} << v2
                                       << QStringList{"wit", "paars", "groen", "geen deur"};
    QTest::newRow("2/4 all equal") << 2 << 4 << QList<QSize>{{900, 900}, {900, 900}, {900, 900}} << v2
                                   << QStringList{"geen deur", "groen", "wit", "paars"};
    // Variant 3 has a single fixed picture in which the third house, 600 × 400, is smallest, so r
    // does not matter.
    QTest::newRow("3 smallest green") << 3 << 2 << QList<QSize>{{800, 800}, {600, 600}, {600, 400}} << v3
                                      << QStringList{"groen", "geen deur", "geel", "wit"};
    // Variant 4 asks for the largest house; here the middle front, 1000 × 1000, is largest and
    // drawn in white.
    QTest::newRow("4/1 largest white") << 4 << 1 << QList<QSize>{{500, 500}, {1000, 1000}, {750, 750}} << v4
                                       << QStringList{"wit", "groen", "rood", "geen deur"};
    QTest::newRow("4/2 largest green") << 4 << 2 << QList<QSize>{{750, 750}, {500, 500}, {1000, 1000}} << v4
                                       << QStringList{"groen", "wit", "rood", "geen deur"};
    QTest::newRow("4/3 largest red") << 4 << 3 << QList<QSize>{{1000, 1000}, {750, 750}, {500, 500}} << v4
                                     << QStringList{"rood", "geen deur", "groen", "wit"};
    QTest::newRow("4/4 all equal") << 4 << 4 << QList<QSize>{{750, 900}, {750, 900}, {750, 900}} << v4
                                   << QStringList{"geen deur", "rood", "groen", "wit"};
}

void TestHuis::houses() {
    QFETCH(int, niveau);
    QFETCH(int, r);
    QFETCH(QList<QSize>, voorkanten);
    QFETCH(QList<int>, kleuren);
    QFETCH(QStringList, antwoorden);

    // One draw decides the whole exercise, so exactly one value must be used.
    ScriptedRun run({trekVoor(r)}, niveau);
    run.run(&B_huis_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    QCOMPARE(o.goedepositie, qint16(0));

    QCOMPARE(run.plaatje.backColor(), paletteColor(0));
    const auto& items = run.plaatje.items();
    // Each house is four items in order: filled front, left roof line, right roof line, door.
    QCOMPARE(items.size(), size_t(12));
    for (int i = 0; i < 3; ++i) {
        const double c = midden[i];
        const double w = voorkanten[i].width(), h = voorkanten[i].height();
        const QColor kleur = paletteColor(kleuren[i]);
        const PictureItem& voorkant = items[4 * i];
        QCOMPARE(voorkant.kind, PictureItem::Kind::Box);
        QVERIFY(voorkant.filledBox);
        QCOMPARE(voorkant.color, kleur);
        QCOMPARE(voorkant.drawWidth, 1);
        // Fronts stand on y = 1700 and grow upward, so p2 has the smaller y. For 1/1, house 0 with
        // w = 999 and h = 500 runs from (397.5, 1700) to (1396.5, 1200).
        QCOMPARE(voorkant.p1, QPointF(c - w / 2, 1700));
        QCOMPARE(voorkant.p2, QPointF(c + w / 2, 1700 - h));

        const PictureItem& links = items[4 * i + 1];
        const PictureItem& rechts = items[4 * i + 2];
        QCOMPARE(links.kind, PictureItem::Kind::Line);
        QCOMPARE(links.color, kleur);
        QCOMPARE(links.p1, QPointF(c - w / 2, 1700 - h));
        // The roof rises w / 2 above the front, so its slopes are at 45 degrees; for 1/1 house 0
        // the top is at (897, 700.5).
        QCOMPARE(links.p2, QPointF(c, 1700 - h - w / 2)); // the roof top
        QCOMPARE(rechts.p1, links.p2);
        QCOMPARE(rechts.p2, QPointF(c + w / 2, 1700 - h));
        QCOMPARE(rechts.drawWidth, 1);

        // Every door is the same black 170 x 350 box, drawn two pixels wide.
        const PictureItem& deur = items[4 * i + 3];
        QCOMPARE(deur.kind, PictureItem::Kind::Box);
        QVERIFY(deur.filledBox);
        QCOMPARE(deur.color, paletteColor(0));
        QCOMPARE(deur.drawWidth, 2);
        // The door starts at the house centre and goes 170 right and 350 up, with its bottom 20
        // above the ground line; it fits only in fronts at least 340 wide and 370 high.
        QCOMPARE(deur.p1, QPointF(c, 1680));
        QCOMPARE(deur.p2, QPointF(c + 170, 1330));
    }
}

void TestHuis::questionHintsAndExplanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("r");
    QTest::addColumn<QStringList>("vraag46");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("hints");

    // Variants 1 and 3 ask for the relatively largest door, variants 2 and 4 for the smallest.
    const QStringList grootste{"de grootste deur? Of is er geen deur", "groter is dan de andere?"};
    const QStringList kleinste{"de kleinste deur? Of is er geen deur", "kleiner is dan de andere?"};
    const QStringList hintsGroot{"Alle deuren zijn even groot...", "Kijk nog eens goed.",
                                 "Alle deuren zijn even groot, dus je moet naar de",
                                 "de afmetingen van de huisjes zelf kijken.",
                                 "Kijk nog eens goed en kies een ander antwoord."};
    const QStringList hintsKlein{"Is het je opgevallen dat de deuren allemaal even", "groot zijn?",
                                 "Is het je opgevallen dat de deuren allemaal even",
                                 "groot zijn? Kijk dus naar de afmetingen van de", "huisjes."};
    const QString eerste = "De deuren zijn bij alle huisjes even groot. De voorkanten van";
    const QString verschillend = "de huisjes zelf zijn verschillend van grootte. Kijk naar";
    // When all fronts are equal the explanation has only three text lines, so its fourth line is
    // blank.
    const QStringList gelijk{eerste, "de huisjes zijn ook even groot. Dan zijn alle deuren in",
                             "verhouding tot de voorkant ook even groot.", " "};

    // With r = 3 in variant 1 the yellow house is smallest.
    QTest::newRow("variant 1, smallest house")
        << 1 << 3 << grootste
        << QStringList{eerste, verschillend, "het kleinste huisje (geel). In verhouding",
                       "neemt daar dus de deur de meeste ruimte in."}
        << hintsGroot;
    QTest::newRow("variant 1, no house stands out") << 1 << 4 << grootste << gelijk << hintsGroot;
    // With r = 2 in variant 2 the purple house is largest.
    QTest::newRow("variant 2, largest house")
        << 2 << 2 << kleinste
        << QStringList{eerste, verschillend, "het grootste huisje (paars). In verhouding",
                       "neemt daar dus de deur de minste ruimte in."}
        << hintsKlein;
    QTest::newRow("variant 2, no house stands out") << 2 << 4 << kleinste << gelijk << hintsKlein;
    // Variant 3 always names the green house, whatever r.
    QTest::newRow("variant 3") << 3 << 1 << grootste
                               << QStringList{eerste, verschillend,
                                              "het kleinste huisje (groen). In verhouding",
                                              "neemt daar dus de deur de meeste ruimte in."}
                               << hintsGroot;
    // With r = 3 in variant 4 the red house is largest.
    QTest::newRow("variant 4, largest house")
        << 4 << 3 << kleinste
        << QStringList{eerste, verschillend, "het grootste huisje (rood). In verhouding",
                       "neemt daar dus de deur de minste ruimte in."}
        << hintsKlein;
    QTest::newRow("variant 4, no house stands out") << 4 << 4 << kleinste << gelijk << hintsKlein;
}

void TestHuis::questionHintsAndExplanation() {
    QFETCH(int, niveau);
    QFETCH(int, r);
    QFETCH(QStringList, vraag46);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, hints);

    ScriptedRun run({trekVoor(r)}, niveau);
    run.run(&B_huis_02_16_click);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[1], QString("Je ziet drie huizen getekend."));
    QCOMPARE(o.vraagtekst[2], QString("Welke van de drie huizen "));
    QCOMPARE(o.vraagtekst[3], QString("heeft in verhouding tot de voorkant"));
    QCOMPARE(o.vraagtekst[4], vraag46[0]);
    QCOMPARE(o.vraagtekst[5], QString("die in verhouding tot de voorkant"));
    QCOMPARE(o.vraagtekst[6], vraag46[1]);
    QCOMPARE(o.vraagtekst[7], QString(" "));

    // The expected list is zero-based while uitlegtekst is read from index 1.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(o.uitlegtekst[i], uitleg[i - 1]);
    QCOMPARE(o.uitlegtekst[5], QString(" "));

    QCOMPARE(o.hulptekst1[1], hints[0]);
    QCOMPARE(o.hulptekst1[2], hints[1]);
    QCOMPARE(o.hulptekst1[3], QString(" "));
    QCOMPARE(o.hulptekst2[1], hints[2]);
    QCOMPARE(o.hulptekst2[2], hints[3]);
    QCOMPARE(o.hulptekst2[3], hints[4]);
    QCOMPARE(o.hulptekst2[4], QString(" "));

    // This exercise uses hints, so the comment texts, the explanation script, the time limit and
    // the answer mode stay blank.
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestHuis::variantThreeIgnoresTheDraw() {
    // The picture from r = 1 is the reference; each other draw must give the same items and the
    // same answer "groen".
    ScriptedRun eerste({trekVoor(1)}, 3);
    eerste.run(&B_huis_02_16_click);
    for (int r = 2; r <= 4; ++r) {
        ScriptedRun run({trekVoor(r)}, 3);
        run.run(&B_huis_02_16_click);
        QCOMPARE(run.o.antwoord1, QString("groen"));
        QCOMPARE(run.plaatje.items().size(), eerste.plaatje.items().size());
        for (size_t i = 0; i < run.plaatje.items().size(); ++i) {
            QCOMPARE(run.plaatje.items()[i].p1, eerste.plaatje.items()[i].p1);
            QCOMPARE(run.plaatje.items()[i].p2, eerste.plaatje.items()[i].p2);
            QCOMPARE(run.plaatje.items()[i].color, eerste.plaatje.items()[i].color);
        }
    }
}

void TestHuis::niveauWraps() {
    // Niveau 5 wraps to variant 1, where r = 1 makes the blue house the smallest, as in row 1/1.
    ScriptedRun run({trekVoor(1)}, 5);
    run.run(&B_huis_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("blauw"));
    // Niveau 4 is the highest variant and is kept as it is.
    ScriptedRun vier({trekVoor(1)}, 4);
    vier.run(&B_huis_02_16_click);
    QCOMPARE(vier.o.niveau, 4);
}

void TestHuis::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Each door stands inside its own front, the lowest front included.
        const auto& items = o.plaatje.items();
        QCOMPARE(items.size(), size_t(12));
        for (int i = 0; i < 3; ++i) {
            // normalized() is needed because p1 is the bottom corner and p2 the top, which gives
            // the raw rectangles a negative height.
            const QRectF voorkant = QRectF(items[4 * i].p1, items[4 * i].p2).normalized();
            const QRectF deur = QRectF(items[4 * i + 3].p1, items[4 * i + 3].p2).normalized();
            QVERIFY(voorkant.contains(deur));
        }
        // Every variant must fill the first hint.
        QCOMPARE(o.hulptekst1[1] == QLatin1String(" "), false);
    };
    // Sweeps all four variants.
    sweep(&B_huis_02_16_click, 4, opties);
}

GENERATOR_TEST(TestHuis)
} // namespace huis_test

#include "huis.moc"
