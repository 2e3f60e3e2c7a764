/*
 * Qt tests for two fietspad exercise generators. L_fietspad_1_02_16_click asks for the real length
 * of a cycle path, given its map length and the scale. M_fietspad_2_02_16_click asks for the
 * scale, given the map length and the real length in kilometres. Each test scripts the random
 * draws through kTrek and mTrek, runs a generator in a ScriptedRun at a chosen niveau, and checks
 * the Oefening texts, the draws used, the reseeds and the picture. pad, vergelijkPad and
 * vergelijkLegenda split the picture at the legend line starting at (4300, 1500): the legend is
 * checked on its own, and the lines after it must form the joined path of the chosen variant. In
 * every row the scale is k · m · 1000, so the real length in the scale exercise is k · k · m ·
 * 1000 cm.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace fietspad_test {

// The draws that give k = 3 .. 12 and m = 1 .. 10.
float kTrek(int k) {
    // Draws are a tenth apart, from 0.01 for k = 3 up to 0.91 for k = 12; k = 7 gives 0.41. The
    // extra 0.01 keeps each draw off an exact tenth.
    return (k - 3) / 10.0f + 0.01f;
}
// Same spacing for m: m = 1 gives 0.01 and m = 10 gives 0.91.
float mTrek(int m) {
    return (m - 1) / 10.0f + 0.01f;
}

// One expected stretch of the path: its two endpoints in picture coordinates and the width it is
// drawn with.
struct Stuk {
    QPointF van, naar;
    int breedte;
};

// The lines of the path: everything drawn after the legend line.
QList<Stuk> pad(const platform::Picture& pic) {
    QList<Stuk> stukken;
    bool naLegenda = false;
    for (const PictureItem& item : pic.items()) {
        if (item.kind != PictureItem::Kind::Line) continue;
        // The append runs before the flag is set, so the legend sample line itself is left out, as
        // is every line before it.
        if (naLegenda) stukken << Stuk{item.p1, item.p2, item.drawWidth};
        // The legend sample line is recognised only by its start point.
        if (item.p1 == QPointF(4300, 1500)) naLegenda = true;
    }
    return stukken;
}

// Checks the path stretch by stretch in drawing order, so the same shape drawn in another order or
// direction fails.
void vergelijkPad(const platform::Picture& pic, const QList<Stuk>& verwacht) {
    const QList<Stuk> stukken = pad(pic);
    QCOMPARE(stukken.size(), verwacht.size());
    for (int i = 0; i < stukken.size(); ++i) {
        QCOMPARE(stukken[i].van, verwacht[i].van);
        QCOMPARE(stukken[i].naar, verwacht[i].naar);
        QCOMPARE(stukken[i].breedte, verwacht[i].breedte);
        // The stretches join up.
        if (i > 0) QCOMPARE(stukken[i].van, stukken[i - 1].naar);
    }
    // Every line in the picture, the legend sample included, must use palette colour 0.
    for (const PictureItem& item : pic.items())
        if (item.kind == PictureItem::Kind::Line) QCOMPARE(item.color, paletteColor(0));
}

// The legend: "fietspad" in black, small and upright, above its three-pixel sample line.
void vergelijkLegenda(const platform::Picture& pic) {
    // If several items match, each pointer ends on the last match.
    const PictureItem* tekst = nullptr;
    const PictureItem* lijn = nullptr;
    for (const PictureItem& item : pic.items()) {
        if (item.kind == PictureItem::Kind::Text && item.text == QLatin1String("fietspad")) tekst = &item;
        if (item.kind == PictureItem::Kind::Line && item.p1 == QPointF(4300, 1500)) lijn = &item;
    }
    // Both items must be found before their fields are read.
    QVERIFY(tekst && lijn);
    QCOMPARE(tekst->p1, QPointF(4350, 1600));
    QCOMPARE(tekst->color, paletteColor(0));
    QCOMPARE(tekst->fontSize, 8.0);
    QVERIFY(!tekst->italic);
    // The sample line runs 800 units to the right at the legend's height.
    QCOMPARE(lijn->p2, QPointF(5100, 1500));
    QCOMPARE(lijn->drawWidth, 3);
    QCOMPARE(lijn->color, paletteColor(0));
}

// Qt runs the private slots in declaration order. Each *_data slot supplies the rows for the slot
// of the same name without the suffix.
class TestFietspad : public QObject {
    Q_OBJECT
  private slots:
    // The real length from the map.
    void lengthAnswers_data();
    void lengthAnswers();
    void lengthNeverAsksTen();
    void lengthPicture_data();
    void lengthPicture();
    void lengthComments_data();
    void lengthComments();
    void lengthNiveauWraps();
    void lengthSweep();

    // The scale from the real length.
    void scaleAnswers_data();
    void scaleAnswers();
    void scaleAcceptedPairs();
    void scaleRedraws();
    void scalePicture_data();
    void scalePicture();
    void scaleComments_data();
    void scaleComments();
    void scaleNiveauWraps();
    void scaleSweep();
};

// Each row gives k (map cm), m (scale step), the six question lines, the four answers with the
// correct one first, and the explanation. In the first row the scale is 3 · 1 · 1000 = 3.000 and
// the path is 3 x 3.000 = 9.000 cm = 90 m. The wrong answers are 3.000 : 3 = 1.000 in m and in cm,
// and the unconverted 9.000 m.
void TestFietspad::lengthAnswers_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("m");
    QTest::addColumn<QStringList>("vraag");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QStringList>("uitleg");

    QTest::newRow("3 cm at 1 : 3.000")
        << 3 << 1
        << QStringList{"Op de kaart zie je een", "fietspad dat een totale lengte", "heeft van  3 cm.",
                       "De schaal is 1 : 3.000", "Hoe lang is het fietspad in",    "werkelijkheid?"}
        << QStringList{"90 m", "1.000 m", "1.000 cm", "9.000 m"}
        << QStringList{
               "De schaal is 1 : 3.000, dat wil zeggen:", "1 cm op de kaart is in werkelijkheid  3.000 cm.",
               "Het fietspad is 3 cm lang, dus in het echt", "heeft het fietspad een lengte van",
               "3 x 3.000 =9.000 cm, ofwel 90 m."};
    QTest::newRow("12 cm at 1 : 120.000")
        << 12 << 10
        << QStringList{"Op de kaart zie je een",   "fietspad dat een totale lengte", "heeft van  12 cm.",
                       "De schaal is 1 : 120.000", "Hoe lang is het fietspad in",    "werkelijkheid?"}
        << QStringList{"14.400 m", "10.000 m", "10.000 cm", "1.440.000 m"}
        << QStringList{"De schaal is 1 : 120.000, dat wil zeggen:",
                       "1 cm op de kaart is in werkelijkheid  120.000 cm.",
                       "Het fietspad is 12 cm lang, dus in het echt", "heeft het fietspad een lengte van",
                       "12 x 120.000 =1.440.000 cm, ofwel 14.400 m."};
    QTest::newRow("7 cm at 1 : 35.000")
        << 7 << 5
        << QStringList{"Op de kaart zie je een",  "fietspad dat een totale lengte", "heeft van  7 cm.",
                       "De schaal is 1 : 35.000", "Hoe lang is het fietspad in",    "werkelijkheid?"}
        << QStringList{"2.450 m", "5.000 m", "5.000 cm", "245.000 m"}
        << QStringList{
               "De schaal is 1 : 35.000, dat wil zeggen:", "1 cm op de kaart is in werkelijkheid  35.000 cm.",
               "Het fietspad is 7 cm lang, dus in het echt", "heeft het fietspad een lengte van",
               "7 x 35.000 =245.000 cm, ofwel 2.450 m."};
}

void TestFietspad::lengthAnswers() {
    QFETCH(int, k);
    QFETCH(int, m);
    QFETCH(QStringList, vraag);
    QFETCH(QStringList, antwoorden);
    QFETCH(QStringList, uitleg);

    // One niveau-1 run fed exactly two draws. No draws left and a single reseed show that the
    // first pair was accepted and nothing more was drawn.
    ScriptedRun run({kTrek(k), mTrek(m)}, 1);
    run.run(&L_fietspad_1_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), vraag);
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    // The correct answer is always antwoord1, at position 0.
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(regels(o.uitlegtekst), uitleg);
    // Index 1 of these arrays holds a single space: no hint and no explanation script.
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestFietspad::lengthNeverAsksTen() {
    // k = 10 twice, then 4: drawn again without a new reseed.
    ScriptedRun run({kTrek(10), mTrek(5), kTrek(10), mTrek(1), kTrek(4), mTrek(2)}, 2);
    run.run(&L_fietspad_1_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    // The third pair, k = 4 and m = 2, gives the scale 4 · 2 · 1000 = 8.000 and 4 x 8.000 = 32.000
    // cm = 320 m.
    QCOMPARE(run.o.vraagtekst[4], QString("De schaal is 1 : 8.000"));
    QCOMPARE(run.o.antwoord1, QString("320 m"));
}

// Each variant's path is three joined stretches. They are 2 wide, except one 3-wide stretch in
// variants 2 to 5.
void TestFietspad::lengthPicture_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<Stuk>>("verwacht");

    QTest::newRow("variant 1") << 1
                               << QList<Stuk>{{{1800, 650}, {2300, 1050}, 2},
                                              {{2300, 1050}, {2500, 950}, 2},
                                              {{2500, 950}, {3200, 1550}, 2}};
    QTest::newRow("variant 2") << 2
                               << QList<Stuk>{{{1700, 975}, {2000, 1375}, 2},
                                              {{2000, 1375}, {1000, 1375}, 3},
                                              {{1000, 1375}, {800, 1595}, 2}};
    QTest::newRow("variant 3") << 3
                               << QList<Stuk>{{{2650, 600}, {2150, 600}, 3},
                                              {{2150, 600}, {1650, 1100}, 2},
                                              {{1650, 1100}, {850, 1600}, 2}};
    QTest::newRow("variant 4") << 4
                               << QList<Stuk>{{{3000, 1650}, {2200, 1300}, 2},
                                              {{2200, 1300}, {2800, 700}, 2},
                                              {{2800, 700}, {1850, 700}, 3}};
    QTest::newRow("variant 5") << 5
                               << QList<Stuk>{{{3000, 1650}, {2700, 1350}, 2},
                                              {{2700, 1350}, {2350, 1350}, 3},
                                              {{2350, 1350}, {2950, 750}, 2}};
}

void TestFietspad::lengthPicture() {
    QFETCH(int, niveau);
    QFETCH(QList<Stuk>, verwacht);

    // k = 12 and m = 10 give the scale 1 : 120.000; only niveau chooses which path is drawn.
    ScriptedRun run({kTrek(12), mTrek(10)}, niveau);
    run.run(&L_fietspad_1_02_16_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("fietspad.bmp"));
    // The map's texts are the word schaal, the scale and the legend word, in that order.
    QCOMPARE(pic.texts(), (QStringList{"schaal", "1 : 120.000", "fietspad"}));
    const auto& items = pic.items();
    // Items 0 and 1 are checked only by position, colour, font size and slant, not by kind or
    // text.
    QCOMPARE(items[0].p1, QPointF(4100, 300));
    QCOMPARE(items[1].p1, QPointF(4100, 500));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(items[i].color, paletteColor(9));
        QCOMPARE(items[i].fontSize, 10.0);
        QVERIFY(items[i].italic);
    }
    vergelijkLegenda(pic);
    vergelijkPad(pic, verwacht);
    // The picture's draw width after the run is 2 in every variant.
    QCOMPARE(pic.drawWidth(), 2);
}

void TestFietspad::lengthComments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    // Odd niveaus share one wording of the three error comments and even niveaus share another, so
    // variant 5 uses the odd set.
    const QStringList oneven2{"Je hebt gedeeld en er bovendien ook zomaar", "meters van gemaakt..."};
    const QStringList oneven3{"Je hebt gedeeld in plaats van", "van vermenigvuldigd."};
    const QStringList oneven4{"Het gekozen getal is niet het aantal meters, maar het", "aantal cm.",
                              "Reken dus nog even om..."};
    const QStringList even2{"Je hebt gedeeld. Ook heb je er meters", "van gemaakt..."};
    const QStringList even3{"Je hebt gedeeld. Je had moeten vermenigvuldigen."};
    const QStringList even4{"Je hebt niet het aantal meters, maar het", "aantal cm gekozen.",
                            "Je moet nog omrekenen."};
    for (int niveau = 1; niveau <= 5; ++niveau) {
        const bool oneven = niveau % 2 == 1;
        QTest::newRow(qPrintable(QString("variant %1").arg(niveau)))
            << niveau << (oneven ? oneven2 : even2) << (oneven ? oneven3 : even3)
            << (oneven ? oneven4 : even4);
    }
}

void TestFietspad::lengthComments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    // The numbers do not matter here; the comments depend only on niveau.
    ScriptedRun run({kTrek(5), mTrek(3)}, niveau);
    run.run(&L_fietspad_1_02_16_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestFietspad::lengthNiveauWraps() {
    // Niveau 6 is past the five variants and falls back to 1. Both o.niveau and the path's start
    // point, which is variant 1's start, show this.
    ScriptedRun run({kTrek(3), mTrek(1)}, 6);
    run.run(&L_fietspad_1_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(pad(run.plaatje).front().van, QPointF(1800, 650));
}

void TestFietspad::lengthSweep() {
    SweepOptions opties;
    // controle receives each exercise that sweep generates over the five variants.
    opties.controle = [](const Oefening& o, int) {
        QVERIFY(!o.vraagtekst[3].contains(" 10 cm"));
        // antwoord1 is in metres and antwoord3 in centimetres, the same order as in lengthAnswers.
        QVERIFY(o.antwoord1.endsWith(" m") && o.antwoord3.endsWith(" cm"));
    };
    sweep(&L_fietspad_1_02_16_click, 5, opties);
}

// The real length is k · k · m · 1000 cm. For 4 cm and m = 8 that is 128.000 cm = 1,28 km, and the
// scale is 128.000 : 4 = 32.000. The wrong answers are that scale divided by 100, divided by 10
// and multiplied by 10.
void TestFietspad::scaleAnswers_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("m");
    QTest::addColumn<QString>("km");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QStringList>("uitleg");

    const QString een = "E" + platform::charFromCode(233) + "n"; // a capital E, then e-acute
    QTest::newRow("4 cm, 1,28 km") << 4 << 8 << " 1,28"
                                   << QStringList{"1 : 32.000", "1 : 320", "1 : 3.200", "1 : 320.000"}
                                   << QStringList{"Je maakt van  1,28 kilometer eerst centimeters.",
                                                  "Dat is 128.000 cm (want 1 km is 100.000 cm).",
                                                  "Dan weet je dat 4 cm in werkelijkheid een afstand",
                                                  "van 128.000 cm is. " + een +
                                                      " cm is dus 128.000 : 4 = 32.000 cm",
                                                  "in werkelijkheid."};
    QTest::newRow("10 cm, whole 5 km")
        << 10 << 5 << " 5" << QStringList{"1 : 50.000", "1 : 500", "1 : 5.000", "1 : 500.000"}
        << QStringList{
               "Je maakt van  5 kilometer eerst centimeters.", "Dat is 500.000 cm (want 1 km is 100.000 cm).",
               "Dan weet je dat 10 cm in werkelijkheid een afstand",
               "van 500.000 cm is. " + een + " cm is dus 500.000 : 10 = 50.000 cm", "in werkelijkheid."};
    QTest::newRow("3 cm, 0,09 km") << 3 << 1 << " 0,09"
                                   << QStringList{"1 : 3.000", "1 : 30", "1 : 300", "1 : 30.000"}
                                   << QStringList{"Je maakt van  0,09 kilometer eerst centimeters.",
                                                  "Dat is 9.000 cm (want 1 km is 100.000 cm).",
                                                  "Dan weet je dat 3 cm in werkelijkheid een afstand",
                                                  "van 9.000 cm is. " + een +
                                                      " cm is dus 9.000 : 3 = 3.000 cm",
                                                  "in werkelijkheid."};
    QTest::newRow("10 cm, 9 km: the largest scale")
        << 10 << 9 << " 9" << QStringList{"1 : 90.000", "1 : 900", "1 : 9.000", "1 : 900.000"}
        << QStringList{
               "Je maakt van  9 kilometer eerst centimeters.", "Dat is 900.000 cm (want 1 km is 100.000 cm).",
               "Dan weet je dat 10 cm in werkelijkheid een afstand",
               "van 900.000 cm is. " + een + " cm is dus 900.000 : 10 = 90.000 cm", "in werkelijkheid."};
    QTest::newRow("11 cm, 1,21 km") << 11 << 1 << " 1,21"
                                    << QStringList{"1 : 11.000", "1 : 110", "1 : 1.100", "1 : 110.000"}
                                    << QStringList{"Je maakt van  1,21 kilometer eerst centimeters.",
                                                   "Dat is 121.000 cm (want 1 km is 100.000 cm).",
                                                   "Dan weet je dat 11 cm in werkelijkheid een afstand",
                                                   "van 121.000 cm is. " + een +
                                                       " cm is dus 121.000 : 11 = 11.000 cm",
                                                   "in werkelijkheid."};
}

void TestFietspad::scaleAnswers() {
    QFETCH(int, k);
    QFETCH(int, m);
    QFETCH(QString, km);
    QFETCH(QStringList, antwoorden);
    QFETCH(QStringList, uitleg);

    ScriptedRun run({kTrek(k), mTrek(m)}, 1);
    run.run(&M_fietspad_2_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    const Oefening& o = run.o;
    // The km text keeps the row's leading space and decimal comma, giving "heeft van 1,28 km.",
    // while k is written without padding.
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Op de kaart zie je een fietspad",
                                                "dat in werkelijkheid een lengte", "heeft van" + km + " km.",
                                                "Op de kaart is het fietspad " + QString::number(k) + " cm",
                                                "lang.", "In welke schaal is de fietskaart gemaakt?"}));
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(regels(o.uitlegtekst), uitleg);
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
}

void TestFietspad::scaleAcceptedPairs() {
    // Exactly these (k: m) pairs pass; 1,44 km fails on the single-precision fraction.
    const QMap<int, QList<int>> toegestaan{
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
        {5, {1, 2, 3, 5, 6, 7, 8, 9, 10}},
        {6, {1, 2, 5, 7, 9}},
        {7, {1, 2, 3, 4, 5}},
        {8, {1, 2, 3, 5, 7}},
        {9, {1, 2, 4, 8, 9}},
        {10, {2, 3, 4, 5, 6, 7, 8, 9}},
        {11, {1}},
        {12, {}},
    };
    // Both k = 4, m = 9 and k = 12, m = 1 give 1,44 km and are refused. k = 10, m = 1 gives
    // exactly 1 km and is refused too.
    for (int k = 3; k <= 12; ++k)
        for (int m = 1; m <= 10; ++m) {
            // An accepted fallback pair after the one under test.
            ScriptedRun run({kTrek(k), mTrek(m), kTrek(3), mTrek(1)}, 1);
            run.run(&M_fietspad_2_02_16_click);
            // An accepted first pair leaves both fallback draws unread; a refused one uses them
            // up, so remaining is 2 or 0.
            const bool aangenomen = run.random.remaining() == 2;
            QVERIFY2(aangenomen == toegestaan[k].contains(m),
                     qPrintable(QString("k %1, m %2").arg(k).arg(m)));
            // The fallback pair k = 3, m = 1 is accepted itself, so a refused pair never runs the
            // script dry.
            QVERIFY(!run.random.ranOut());
        }
}

void TestFietspad::scaleRedraws() {
    // 1,44 km, exactly 1 km, 10 km, 12 cm: each refused, with a reseed before every pass.
    ScriptedRun run({kTrek(4), mTrek(9), kTrek(10), mTrek(1), kTrek(10), mTrek(10), kTrek(12), mTrek(1),
                     kTrek(5), mTrek(4), kTrek(6), mTrek(5)},
                    3);
    run.run(&M_fietspad_2_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The fifth pair, 5 cm with m = 4, is exactly 1 km as well. Only the sixth passes: 6 · 5 ·
    // 1000 = 30.000, and 36 · 5 / 100 = 1,8 km. Six passes give six reseeds.
    QCOMPARE(run.random.reseeds(), 6);
    QCOMPARE(run.o.vraagtekst[3], QString("heeft van 1,8 km."));
    QCOMPARE(run.o.antwoord1, QString("1 : 30.000"));
}

// The scale map draws two stretches per variant: the first two stretches of the length map's path
// merged into one. Variants 2 and 3 have their paths swapped compared with lengthPicture_data.
void TestFietspad::scalePicture_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<Stuk>>("verwacht");

    QTest::newRow("variant 1") << 1
                               << QList<Stuk>{{{1800, 650}, {2500, 950}, 2}, {{2500, 950}, {3200, 1550}, 2}};
    QTest::newRow("variant 2") << 2
                               << QList<Stuk>{{{2650, 600}, {1650, 1100}, 2}, {{1650, 1100}, {850, 1600}, 2}};
    QTest::newRow("variant 3") << 3
                               << QList<Stuk>{{{1700, 975}, {1000, 1375}, 2}, {{1000, 1375}, {800, 1595}, 2}};
    QTest::newRow("variant 4") << 4
                               << QList<Stuk>{{{3000, 1650}, {2800, 700}, 2}, {{2800, 700}, {1850, 700}, 3}};
    QTest::newRow("variant 5") << 5
                               << QList<Stuk>{{{3000, 1650}, {2350, 1350}, 2},
                                              {{2350, 1350}, {2950, 750}, 2}};
}

void TestFietspad::scalePicture() {
    QFETCH(int, niveau);
    QFETCH(QList<Stuk>, verwacht);

    // k = 4 and m = 8 are an accepted pair, so only niveau chooses the path.
    ScriptedRun run({kTrek(4), mTrek(8)}, niveau);
    run.run(&M_fietspad_2_02_16_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("fietspad.bmp"));
    QCOMPARE(pic.texts(), QStringList{"fietspad"}); // no scale on this map
    vergelijkLegenda(pic);
    vergelijkPad(pic, verwacht);
}

// Same odd and even split of the comment wording as in the length exercise, with different texts.
void TestFietspad::scaleComments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QStringList oneven2{"Maak van de meters nog centimeters..."};
    const QStringList oneven3{"Reken eerst om van kilometer naar centimeter.", "Neem een ander antwoord."};
    const QStringList oneven4{"Je hebt de omrekening van kilometer", "naar centimeter niet goed gedaan."};
    const QStringList even2{"Je hebt vergeten van meters nog", "centimeters te maken...",
                            "Kies een ander antwoord."};
    const QStringList even3{"Je moet eerst van kilometer naar", "centimeter.", "Probeer 't nog eens..."};
    const QStringList even4{"Je hebt niet goed omgerekend van kilometer naar", "centimeter..."};
    for (int niveau = 1; niveau <= 5; ++niveau) {
        const bool oneven = niveau % 2 == 1;
        QTest::newRow(qPrintable(QString("variant %1").arg(niveau)))
            << niveau << (oneven ? oneven2 : even2) << (oneven ? oneven3 : even3)
            << (oneven ? oneven4 : even4);
    }
}

void TestFietspad::scaleComments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run({kTrek(4), mTrek(8)}, niveau);
    run.run(&M_fietspad_2_02_16_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestFietspad::scaleNiveauWraps() {
    // Niveau 6 falls back to variant 1 in this exercise as well.
    ScriptedRun run({kTrek(4), mTrek(8)}, 6);
    run.run(&M_fietspad_2_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(pad(run.plaatje).front().van, QPointF(1800, 650));
}

void TestFietspad::scaleSweep() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The km text fits: at most two decimals, below 10 km.
        const QString km = o.vraagtekst[3].mid(9).chopped(4);
        // mid(9) skips "heeft van" and chopped(4) drops " km.", so " 1,28" is 5 characters long.
        QVERIFY2(km.size() <= 6 && km.startsWith(' '), qPrintable(km));
        // The number in the km text must stay below 10.
        QVERIFY(platform::leadingNumber(km) < 10);
    };
    sweep(&M_fietspad_2_02_16_click, 5, opties);
}

GENERATOR_TEST(TestFietspad)
} // namespace fietspad_test

#include "fietspad.moc"
