/*
 * Tests the volume exercise generator by running it through ScriptedRun with hand-built draw
 * lists. Each test checks one part of the result: the quoted volume, the three wrong units, the
 * slot order of the answers, the question and feedback texts, or the picture of one of the five
 * objects. Every scripted test builds its draws with trekkingen from a Keuze, so the order there
 * must match the order in which the generator takes draws. Most tests also require that no
 * scripted draw is left over. sweepAllVariants checks the same rules on generated runs, with no
 * scripted draws.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;
using tekst::teken;

namespace inhoud_test {

// Coin draws that choose between two equal units: in volume_data 0.2 picks the first of cm3/mL or
// liter/dm3 and 0.7 the second, so matchbox 7 reads cm3 with eerste and mL with tweede.
const float eerste = 0.2f, tweede = 0.7f; // the unit coin

// One scripted exercise, which trekkingen turns into the draw list. variant picks the object (1
// matchbox, 2 barrel, 3 bucket, 4 house, 5 bottle, as the test names show), vorm the unit form and
// p the answer slot of the volume.
struct Keuze {
    int variant = 1;
    int vorm = 1;
    float n = 0.5f;      // the number's own draw
    float munt = -1;     // the unit coin, where the form has one
    int lengte = 1;      // 1 .. 6
    int oppervlakte = 1; // 1 .. 8
    int gewicht = 1;     // 1 .. 3
    // Slot of the volume among the four answers, 1 .. 4; placement shows how the other three
    // measures are permuted around it.
    int p = 1;
};

// Number of unit forms per variant, indexed by variant - 1 and passed to trekVoor for the form
// draw; volume_data keeps vorm within 3, 4, 2, 2 and 4 for matchbox through bottle.
const int vormen[5] = {3, 4, 2, 2, 4};

// Every draw: the object's own (300 stripe colours, or three label components), the volume,
// the three wrong units and the position.
QList<float> trekkingen(const Keuze& k, QList<float> object = {}) {
    // Caller-supplied object draws replace the defaults. An empty list gives 300 neutral 0.5
    // stripe draws for the matchbox, three label draws for the bottle and none for the other
    // variants.
    QList<float> d = object;
    if (d.isEmpty() && k.variant == 1) d = QList<float>(300, 0.5f);
    if (d.isEmpty() && k.variant == 5) d = {0.5f, 0.5f, 0.5f};
    d << trekVoor(vormen[k.variant - 1], 1, k.vorm) << k.n;
    // A negative munt leaves the coin draw out for forms that have a single unit, so every later
    // draw still lines up with the generator.
    if (k.munt >= 0) d << k.munt;
    d << trekVoor(6, 1, k.lengte) << trekVoor(8, 1, k.oppervlakte) << trekVoor(3, 1, k.gewicht)
      << trekVoor(4, 1, k.p);
    return d;
}

// Cubic unit strings built with teken, compared verbatim against the generator's answer and
// explanation texts.
const QString cm3 = "cm" + teken(179), dm3 = "dm" + teken(179), m3 = "m" + teken(179);

} // namespace inhoud_test

// Lets Keuze be a QTest data column in wrongUnits_data; the macro has to stand at global scope, so
// the namespace is closed and reopened around it.
Q_DECLARE_METATYPE(inhoud_test::Keuze)

namespace inhoud_test {

// Each private slot is a QtTest case, and each *_data slot feeds rows to the slot of the same name
// without the suffix.
class TestInhoud : public QObject {
    Q_OBJECT
  private slots:
    void volume_data();
    void volume();
    void wrongUnits_data();
    void wrongUnits();
    void placement_data();
    void placement();
    void texts_data();
    void texts();
    void matchbox();
    void barrel();
    void bucket();
    void house();
    void bottle();
    void sweepAllVariants();
};

void TestInhoud::volume_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("vorm");
    QTest::addColumn<float>("n");
    QTest::addColumn<float>("munt");
    QTest::addColumn<QString>("inhoud");

    // Draws shared by many rows, all read as 7; the expected texts show how each form rescales it,
    // for example matchbox form 3 gives 0,7 cL and bottle form 2 gives 700 mL.
    const float zeven5 = trekVoor(5, 5, 7), zeven9 = trekVoor(9, 1, 7);
    QTest::newRow("matchbox cm3") << 1 << 1 << zeven5 << eerste << " 7 " + cm3;
    QTest::newRow("matchbox mL") << 1 << 1 << zeven5 << tweede << " 7 mL";
    QTest::newRow("matchbox liter") << 1 << 2 << trekVoor(5, 5, 5) << eerste << " 0,005 liter";
    QTest::newRow("matchbox dm3") << 1 << 2 << trekVoor(5, 5, 9) << tweede << " 0,009 " + dm3;
    QTest::newRow("matchbox cL") << 1 << 3 << zeven5 << -1.0f << " 0,7 cL";
    // The barrel's volume draw spans 50 values; its two ends come out as 50 and 540.
    QTest::newRow("barrel smallest") << 2 << 1 << trekVoor(50, 0, 0) << eerste << " 50 liter";
    QTest::newRow("barrel largest") << 2 << 1 << trekVoor(50, 0, 49) << tweede << " 540 " + dm3;
    QTest::newRow("barrel m3") << 2 << 2 << zeven9 << -1.0f << " 0,7 " + m3;
    QTest::newRow("barrel hL") << 2 << 3 << zeven9 << -1.0f << " 7 hL";
    // Expected numbers use Dutch formatting, with a dot grouping thousands and a comma before
    // decimals: 8.000 dL here, 0,005 liter above.
    QTest::newRow("barrel dL") << 2 << 4 << trekVoor(8, 1, 8) << eerste << " 8.000 dL";
    QTest::newRow("barrel cL") << 2 << 4 << trekVoor(8, 1, 1) << tweede << " 1.000 cL";
    QTest::newRow("bucket liter") << 3 << 1 << trekVoor(20, 5, 24) << eerste << " 24 liter";
    QTest::newRow("bucket dm3") << 3 << 1 << trekVoor(20, 5, 5) << tweede << " 5 " + dm3;
    QTest::newRow("bucket mL") << 3 << 2 << trekVoor(7, 3, 3) << eerste << " 3.000 mL";
    QTest::newRow("bucket cm3") << 3 << 2 << trekVoor(7, 3, 9) << tweede << " 9.000 " + cm3;
    QTest::newRow("house m3") << 4 << 1 << trekVoor(7, 2, 7) << -1.0f << " 700 " + m3;
    QTest::newRow("house hL") << 4 << 2 << trekVoor(7, 2, 2) << -1.0f << " 2.000 hL";
    QTest::newRow("bottle liter") << 5 << 1 << zeven9 << eerste << " 0,7 liter";
    QTest::newRow("bottle dm3") << 5 << 1 << zeven9 << tweede << " 0,7 " + dm3;
    QTest::newRow("bottle mL") << 5 << 2 << zeven9 << eerste << " 700 mL";
    QTest::newRow("bottle cm3") << 5 << 2 << zeven9 << tweede << " 700 " + cm3;
    QTest::newRow("bottle cL") << 5 << 3 << zeven9 << -1.0f << " 700 cL";
    QTest::newRow("bottle dL") << 5 << 4 << zeven9 << -1.0f << " 70 dL";
}

void TestInhoud::volume() {
    QFETCH(int, variant);
    QFETCH(int, vorm);
    QFETCH(float, n);
    QFETCH(float, munt);
    QFETCH(QString, inhoud);

    Keuze k;
    k.variant = variant;
    k.vorm = vorm;
    k.n = n;
    k.munt = munt;
    ScriptedRun run(trekkingen(k), variant);
    run.run(&B_inhoud_08_17_click);
    // The run must neither ask for more draws than scripted nor leave any unused, so trekkingen
    // matches the generator in order and count; every row expects six reseeds.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 6);
    // The explanation quotes the volume with one extra blank before the closing quote;
    // sweepAllVariants relies on this to recover it.
    QCOMPARE(run.o.uitlegtekst[2], "een inhoudsmaat. Alleen bij '" + inhoud + " '");
    // p = 1: the volume stands in the first (light red) slot.
    QCOMPARE(run.plaatje.texts().value(2), inhoud);
}

// Each row fixes the wrong-unit draws and lists the four answers in slot order for p = 1: volume,
// length, area, weight.
void TestInhoud::wrongUnits_data() {
    QTest::addColumn<Keuze>("keuze");
    QTest::addColumn<QStringList>("maten");

    Keuze ton;
    ton.variant = 2;
    ton.n = trekVoor(50, 0, 49);
    ton.munt = eerste;
    ton.lengte = 5;
    ton.oppervlakte = 2;
    ton.gewicht = 1;
    // lengte 5 picks hm, oppervlakte 2 picks ha and gewicht 1 picks kg, in the order of the unit
    // lists below.
    QTest::newRow("barrel 540") << ton << QStringList{" 540 liter", " 540 hm", " 540 ha", " 540 kg"};

    Keuze doosje;
    doosje.vorm = 2;
    doosje.n = trekVoor(5, 5, 7);
    doosje.munt = eerste;
    doosje.lengte = 6;
    doosje.oppervlakte = 4;
    doosje.gewicht = 3;
    QTest::newRow("matchbox 0,007") << doosje
                                    << QStringList{" 0,007 liter", " 0,007 km", " 0,007 mm" + teken(178),
                                                   " 0,007 mg"};

    // Unit names in draw order, so lengtes[lengte - 1], vlakken[oppervlakte - 1] and
    // gewichten[gewicht - 1] name the drawn wrong unit; for example i = 7 gives lengte 6 % 6 + 1 =
    // 1 (cm), area 7 and gewicht 6 % 3 + 1 = 1 (kg).
    const QStringList lengtes{"cm", "dm", "mm", "dam", "hm", "km"};
    const QStringList vlakken{"are",
                              "ha",
                              "cm" + teken(178),
                              "mm" + teken(178),
                              "m" + teken(178),
                              "dam" + teken(178),
                              "hm" + teken(178),
                              "km" + teken(178)};
    const QStringList gewichten{"kg", "gram", "mg"};
    // Eight house rows go through every area unit, while length wraps modulo 6 and weight modulo
    // 3, so each length and weight unit also appears at least once.
    for (int i = 1; i <= 8; ++i) {
        Keuze huis;
        huis.variant = 4;
        huis.vorm = 1;
        huis.n = trekVoor(7, 2, 3);
        huis.lengte = (i - 1) % 6 + 1;
        huis.oppervlakte = i;
        huis.gewicht = (i - 1) % 3 + 1;
        QTest::newRow(qPrintable(QString("house, units %1").arg(i)))
            << huis
            << QStringList{" 300 " + m3, " 300 " + lengtes[huis.lengte - 1], " 300 " + vlakken[i - 1],
                           " 300 " + gewichten[huis.gewicht - 1]};
    }
}

void TestInhoud::wrongUnits() {
    QFETCH(Keuze, keuze);
    QFETCH(QStringList, maten);
    ScriptedRun run(trekkingen(keuze), keuze.variant);
    run.run(&B_inhoud_08_17_click);
    QCOMPARE(run.random.remaining(), 0);
    // texts() lists the two statement lines first, so mid(2) gives the four answers in slot order.
    QCOMPARE(run.plaatje.texts().mid(2), maten);
    QCOMPARE(antwoorden(run.o), (QStringList{"rood", "groen", "blauw", "grijs"}));
}

// Maps slot to measure for each p: p = 2 swaps neighbours, p = 3 swaps the two halves and p = 4
// reverses, so in every row the volume (measure 1) lands in slot p.
void TestInhoud::placement_data() {
    QTest::addColumn<int>("p");
    QTest::addColumn<QList<int>>(
        "volgorde"); // the measure in slots 1 .. 4 (1 volume, 2 length, 3 area, 4 weight)
    QTest::newRow("1") << 1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("2") << 2 << QList<int>{2, 1, 4, 3};
    QTest::newRow("3") << 3 << QList<int>{3, 4, 1, 2};
    QTest::newRow("4") << 4 << QList<int>{4, 3, 2, 1};
}

void TestInhoud::placement() {
    QFETCH(int, p);
    QFETCH(QList<int>, volgorde);
    Keuze k;
    k.variant = 3;
    k.n = trekVoor(20, 5, 10);
    k.munt = tweede;
    k.lengte = 2;
    k.oppervlakte = 1;
    k.gewicht = 2;
    k.p = p;
    ScriptedRun run(trekkingen(k), 3);
    run.run(&B_inhoud_08_17_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.goedepositie, qint16(p));
    // Expected texts indexed by measure number, for a value of 10 with lengte 2 (dm), oppervlakte
    // 1 (are), gewicht 2 (gram) and coin tweede (dm3).
    const QStringList maten{" 10 " + dm3, " 10 dm", " 10 are", " 10 gram"};
    const auto& items = run.plaatje.items();
    // This local eerste hides the coin constant; here it indexes the last four picture items,
    // which are the answer slots.
    const std::size_t eerste = items.size() - 4;
    // Slot colours top to bottom, matched to the answer names rood, groen, blauw, grijs checked
    // below.
    const int kleuren[4] = {12, 2, 1, 8};
    for (int vak = 1; vak <= 4; ++vak) {
        const PictureItem& item = items[eerste + vak - 1];
        QCOMPARE(item.text, maten[volgorde[vak - 1] - 1]);
        // The answer slots stand 300 apart, slot 1 at y = 700 and slot 4 at y = 1600.
        QCOMPARE(item.p1, QPointF(1500, 400 + 300 * vak));
        QCOMPARE(item.color, paletteColor(kleuren[vak - 1]));
        QCOMPARE(item.fontSize, 12.0);
        QVERIFY(item.bold);
    }
    // The volume's colour is the colour on button p.
    QCOMPARE(items[eerste + p - 1].text, maten[0]);
    QCOMPARE(run.o.antwoord(p), (QStringList{"rood", "groen", "blauw", "grijs"}[p - 1]));
}

// For each level: the third question line, the two statement lines, and whether the feedback uses
// the wording of the first branch in texts.
void TestInhoud::texts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("vraag3");
    QTest::addColumn<QStringList>("uitspraak");
    QTest::addColumn<bool>("lengtemaatGekozen");

    QTest::newRow("matchbox") << 1 << "van een luciferdoosje."
                              << QStringList{"De inhoud van een luciferdoosje", "is ongeveer..."} << true;
    QTest::newRow("barrel") << 2 << "van een regenton."
                            << QStringList{"De inhoud van het water in deze", "regenton is ongeveer..."}
                            << false;
    QTest::newRow("bucket") << 3 << "van een emmer."
                            << QStringList{"De inhoud van het water in deze", "emmer is ongeveer..."} << true;
    QTest::newRow("house") << 4 << "van een huis."
                           << QStringList{"Dit huis heeft een inhoud van", "ongeveer..."} << false;
    QTest::newRow("bottle") << 5 << "van een fles."
                            << QStringList{"De inhoud van de wijn in deze", "fles is ongeveer..."} << true;
}

void TestInhoud::texts() {
    QFETCH(int, niveau);
    QFETCH(QString, vraag3);
    QFETCH(QStringList, uitspraak);
    QFETCH(bool, lengtemaatGekozen);

    Keuze k;
    k.variant = niveau;
    k.vorm = 1;
    // The house has no coin draw, like its rows with -1 in volume_data.
    k.munt = niveau == 4 ? -1 : eerste;
    ScriptedRun run(trekkingen(k), niveau);
    run.run(&B_inhoud_08_17_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je een uitspraak die", "te maken heeft met de inhoud", vraag3,
                          "Slechts " + teken(233) + teken(233) + "n van de vier mogelijkheden",
                          "kan juist zijn.", "Kies de juiste kleur."}));
    const QStringList t = run.plaatje.texts();
    QCOMPARE(t.mid(0, 2), uitspraak);
    const auto& items = run.plaatje.items();
    // The last six items are the two statement lines followed by the four answers, so size - 6 is
    // the first statement line.
    const PictureItem& eersteRegel = items[items.size() - 6];
    QCOMPARE(eersteRegel.p1, QPointF(200, 150));
    QCOMPARE(eersteRegel.fontSize, 10.0);
    QVERIFY(!eersteRegel.bold);
    QCOMPARE(eersteRegel.color, paletteColor(0));
    QCOMPARE(items[items.size() - 5].p1, QPointF(200, 400));

    QCOMPARE(
        regels(o.uitlegtekst).mid(2),
        (QStringList{"staat een inhoudsmaat. ", "In alle andere antwoorden staan geen", "inhoudsmaten."}));
    QCOMPARE(o.uitlegtekst[1], QString("In deze som wordt gevraagd naar"));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    // Levels 1, 3 and 5 phrase the three wrong-answer feedbacks one way, levels 2 and 4 another.
    if (lengtemaatGekozen) {
        QCOMPARE(regels(o.fouttekst2), (QStringList{"Je hebt een lengtemaat gekozen in plaats van een",
                                                    "inhoudsmaat.", "Kies een ander antwoord."}));
        QCOMPARE(regels(o.fouttekst3), QStringList{"Jouw antwoord bevat een oppervlaktemaat."});
        QCOMPARE(regels(o.fouttekst4),
                 (QStringList{"Jouw antwoord bevat een maat voor gewicht.", "Kies dus iets anders."}));
    } else {
        QCOMPARE(regels(o.fouttekst2), (QStringList{"Je moet een inhoudsmaat kiezen, niet een", "lengtemaat.",
                                                    "Kies een ander antwoord."}));
        QCOMPARE(regels(o.fouttekst3), QStringList{"Jouw antwoord gaat over een oppervlaktemaat."});
        QCOMPARE(regels(o.fouttekst4),
                 (QStringList{"Jouw antwoord gaat over gewicht.", "Kies dus iets anders."}));
    }
}

void TestInhoud::matchbox() {
    QList<float> strepen;
    // Alternating extreme draws pin each stripe's colour: the first draw, 0.9999, gives colour 14
    // for stripe 1, and 0.0 gives colour 1 for stripe 2.
    for (int i = 0; i < 300; ++i)
        strepen << (i % 2 ? 0.0f : 0.9999f);
    Keuze k;
    k.munt = eerste;
    // Level 6 is passed in, yet the run reports niveau 1 and uses up exactly the matchbox draw
    // list.
    ScriptedRun run(trekkingen(k, strepen), 6);
    run.run(&B_inhoud_08_17_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.random.remaining(), 0);
    const auto& items = run.plaatje.items();
    // One filled front face, 300 stripes, three more items, then the two statement lines and the
    // four answers.
    QCOMPARE(items.size(), std::size_t(1 + 300 + 3 + 2 + 4));
    QVERIFY(items[0].filledBox);
    QCOMPARE(QRectF(items[0].p1, items[0].p2), QRectF(QPointF(3300, 1100), QPointF(4300, 1400)));
    for (int i = 1; i <= 300; ++i) {
        // Stripe i is moved i right and i up from the top edge of the face, so the 300 lines stack
        // into a slanted top.
        QCOMPARE(items[i].p1, QPointF(3300 + i, 1100 - i));
        QCOMPARE(items[i].p2, QPointF(4300 + i, 1100 - i));
        // Never black or white: 1 to 14.
        QCOMPARE(items[i].color, paletteColor(i % 2 ? 14 : 1));
    }
    QCOMPARE(items[301].p1, QPointF(4600, 800));
    QCOMPARE(items[303].p2, QPointF(4300, 1100));
}

void TestInhoud::barrel() {
    Keuze k;
    k.variant = 2;
    k.munt = eerste;
    ScriptedRun run(trekkingen(k), 2);
    run.run(&B_inhoud_08_17_click);
    const auto& items = run.plaatje.items();
    // Eight arcs (four left, four right), two rectangles and then the six texts.
    QCOMPARE(items.size(), std::size_t(8 + 2 + 6));
    const double pi = 4 * std::atan(1.0);
    // Outer x extents of the arcs: the left ones step inward by 150 from 3400, the right ones by
    // 150 from 4450.
    const double links[4] = {3400, 3550, 3700, 3850}, rechts[4] = {4450, 4300, 4150, 4000};
    for (int i = 0; i < 4; ++i) {
        const PictureItem& l = items[i];
        const PictureItem& r = items[4 + i];
        QVERIFY(l.arc && r.arc);
        QCOMPARE(l.color, paletteColor(0));
        QCOMPARE(l.p1.x() - l.rx, links[i]);
        QCOMPARE(r.p1.x() + r.rx, rechts[i]);
        // Both run across the horizontal through the centre, the left ones through pi, the
        // right ones through 0, from about y = 590 to y = 1510.
        QVERIFY(l.startAngle < pi && l.endAngle > pi);
        QVERIFY(r.startAngle > pi && r.endAngle < pi);
        // Height of the left arc's start point above its centre, taken from rx and the angle past
        // the horizontal; it must land within 5 of 590.
        const double boven = l.p1.y() - l.rx * std::sin(pi - l.startAngle);
        QVERIFY2(qAbs(boven - 590) < 5, qPrintable(QString::number(boven)));
    }
    // Both rectangles span the same x range, one just below the lower ends of the arcs and one
    // just above their tops.
    QCOMPARE(QRectF(items[8].p1, items[8].p2), QRectF(QPointF(3500, 1520), QPointF(4370, 1570)));
    QCOMPARE(QRectF(items[9].p1, items[9].p2), QRectF(QPointF(3500, 530), QPointF(4370, 580)));
}

void TestInhoud::bucket() {
    Keuze k;
    k.variant = 3;
    k.munt = eerste;
    ScriptedRun run(trekkingen(k), 3);
    run.run(&B_inhoud_08_17_click);
    const auto& items = run.plaatje.items();
    // 601 horizontal lines, one handle arc and the six texts.
    QCOMPARE(items.size(), std::size_t(601 + 1 + 6));
    QCOMPARE(items[0].p1, QPointF(4000, 1500));
    QCOMPARE(items[0].p2, QPointF(4400, 1500));
    QCOMPARE(items[600].p1, QPointF(3880, 900));
    QCOMPARE(items[600].p2, QPointF(4520, 900));
    QCOMPARE(items[600].color, paletteColor(12));
    QCOMPARE(items[600].drawWidth, 1);
    const PictureItem& hengsel = items[601];
    QVERIFY(hengsel.arc);
    QCOMPARE(hengsel.p1, QPointF(4200, 940));
    QCOMPARE(hengsel.rx, 340.0);
    QCOMPARE(hengsel.drawWidth, 2);
    QCOMPARE(run.plaatje.drawWidth(), 2); // the next exercise finds it so
}

void TestInhoud::house() {
    Keuze k;
    k.variant = 4;
    ScriptedRun run(trekkingen(k), 4);
    run.run(&B_inhoud_08_17_click);
    const auto& items = run.plaatje.items();
    // One box, 401 items, five more, then the six texts; items 402 and 403 differ in colour only
    // as checked below.
    QCOMPARE(items.size(), std::size_t(1 + 401 + 5 + 6));
    QCOMPARE(QRectF(items[0].p1, items[0].p2), QRectF(QPointF(4000, 900), QPointF(4780, 1400)));
    QCOMPARE(items[401].p1, QPointF(4400, 500));
    // Item 401 has equal end points, a single point at (4400, 500).
    QCOMPARE(items[401].p2, QPointF(4400, 500));
    QCOMPARE(items[402].color, paletteColor(14));
    QCOMPARE(items[403].color, paletteColor(15));
    QCOMPARE(QRectF(items[406].p1, items[406].p2), QRectF(QPointF(4100, 800), QPointF(4150, 650)));
}

void TestInhoud::bottle() {
    Keuze k;
    k.variant = 5;
    k.munt = eerste;
    // Each component is the draw times 200 in single precision, halves to even: 0.0075 gives
    // exactly 1.5 and so 2; 0.0025 gives 0.5 and so 0.
    ScriptedRun run(trekkingen(k, {0.0075f, 0.0025f, 0.5f}), 5);
    run.run(&B_inhoud_08_17_click);
    QCOMPARE(run.random.remaining(), 0);
    const auto& items = run.plaatje.items();
    // One base item, 401 items, four more, then the six texts; items 401 to 405 are checked by
    // index.
    QCOMPARE(items.size(), std::size_t(1 + 401 + 4 + 6));
    QCOMPARE(items[0].color, paletteColor(6));
    QCOMPARE(items[401].p1, QPointF(4260, 600));
    QCOMPARE(items[401].p2, QPointF(4440, 600));
    QCOMPARE(items[403].color, paletteColor(15));
    // The third label draw, 0.5, times 200 gives the blue component 100.
    QCOMPARE(items[404].color, platform::rgb(2, 0, 100));
    QCOMPARE(QRectF(items[404].p1, items[404].p2), QRectF(QPointF(4100, 1500), QPointF(4300, 1150)));
    QCOMPARE(items[405].color, paletteColor(0));
}

void TestInhoud::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // One number, four kinds of unit; the volume stands in the colour of button p.
        const QStringList t = o.plaatje.texts().mid(2);
        QCOMPARE(t.size(), 4);
        // Answers start with a blank, so section 1 is the number and section 2 the unit: " 7 mL"
        // gives 7 and mL.
        const QString getal = t[0].section(' ', 1, 1);
        for (const QString& maat : t)
            QCOMPARE(maat.section(' ', 1, 1), getal);
        // The quoted volume ends with one blank before the closing quote, so chopped(1) recovers
        // the exact answer text.
        const QString inhoud = o.uitlegtekst[2].section('\'', 1, 1).chopped(1);
        QCOMPARE(t[o.goedepositie - 1], inhoud);
        static const QStringList inhoudsmaten{"cm" + teken(179), "mL", "liter", "dm" + teken(179), "cL",
                                              "m" + teken(179),  "hL", "dL"};
        int volumes = 0;
        for (const QString& maat : t)
            volumes += inhoudsmaten.contains(maat.section(' ', 2)) ? 1 : 0;
        // Exactly one of the four answers may carry a volume unit.
        QCOMPARE(volumes, 1);
    };
    sweep(&B_inhoud_08_17_click, 5, opties);
}

GENERATOR_TEST(TestInhoud)
} // namespace inhoud_test

#include "inhoud.moc"
