/*
 * Drives the floor-tiling estimation exercise L_betegelen_10_12_click through ScriptedRun with a
 * fixed list of random draws and checks its question, answers, explanation, hints and picture. The
 * helpers build those draws in the order the exercise takes them: three colour values, then per
 * pass a breadth with its form, a length with its form, and a coin that picks which size the
 * second answer rounds the wrong way. A pass whose answers coincide is drawn again, so a scripted
 * run can hold more than one pass, and each run must use up all its draws.
 */
#include "exercises/common/tekst.h"
#include "exercises/estimating/estimating.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>

using platform::paletteColor;
using platform::PictureItem;

namespace betegelen_test {

// Coins on either side of one half: maat compares a form with 0.5, and the last value of a pass
// uses them for the second answer's choice.
const float onder = 0.25f, boven = 0.75f;
const QString m2 = " m" + tekst::teken(178);

QList<float> kleuren(int r = 100, int g = 100, int b = 100) {
    return {trekVoor(180, 30, r), trekVoor(180, 30, g), trekVoor(180, 30, b)};
}

// A size's coin and digit: a digit 0 to 9 below, 1 to 9 above.
QList<float> maat(float zijde, int cijfer) {
    // Below one half the size is a metre less with ,9 and the digit, so breadth 5 with digit 3 is
    // 4,93; above it is the whole metre with ,0 and the digit, so 9 with 5 is 9,05.
    return {zijde, zijde < 0.5f ? trekVoor(10, 0, cijfer) : trekVoor(9, 1, cijfer)};
}

// One pass: breadth a with its form, length b with its form, and the coin for the second answer.
QList<float> pass(int a, float zijde1, int cijfer1, int b, float zijde2, int cijfer2, float c) {
    // The length is drawn as its distance past the breadth minus one, which keeps it between a + 1
    // and a + 7.
    return QList<float>{trekVoor(7, 2, a)} + maat(zijde1, cijfer1) + QList<float>{trekVoor(7, 0, b - a - 1)} +
           maat(zijde2, cijfer2) + QList<float>{c};
}

QStringList metM2(std::initializer_list<int> getallen) {
    QStringList lijst;
    for (int g : getallen)
        lijst << QString::number(g) + m2;
    return lijst;
}

class TestBetegelen : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void coincidencesAreRedrawn_data();
    void coincidencesAreRedrawn();
    void floor();
    void floorAsTileByTile();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

void TestBetegelen::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("breed");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("verwacht");

    // 4,93 rounds to 5 and 9,05 to 9: right 5 x 9 = 45, breadth the wrong way 4 x 9 = 36,
    // perimeter 2 x 5 + 2 x 9 = 28, both wrong 4 x 10 = 40.
    QTest::newRow("4,93 by 9,05, breadth the wrong way")
        << pass(5, onder, 3, 9, boven, 5, onder) << "De vloer is 4,93 m breed"
        << "en 9,05 m lang." << metM2({45, 36, 28, 40});
    // With the last coin above one half, the length goes the wrong way instead: 5 x 10 = 50.
    QTest::newRow("4,93 by 9,05, length the wrong way")
        << pass(5, onder, 3, 9, boven, 5, boven) << "De vloer is 4,93 m breed"
        << "en 9,05 m lang." << metM2({45, 50, 28, 40});
    QTest::newRow("smallest floor") << pass(2, onder, 0, 3, boven, 9, boven) << "De vloer is 1,90 m breed"
                                    << "en 3,09 m lang." << metM2({6, 8, 10, 4});
    QTest::newRow("smallest, breadth above")
        << pass(2, boven, 9, 3, boven, 1, onder) << "De vloer is 2,09 m breed"
        << "en 3,01 m lang." << metM2({6, 9, 10, 12});
    // 8,01 by 14,99 rounds to 8 by 15: 120, then 9 x 15 = 135, the perimeter 46 and both wrong 9 x
    // 14 = 126.
    QTest::newRow("largest floor") << pass(8, boven, 1, 15, onder, 9, onder) << "De vloer is 8,01 m breed"
                                   << "en 14,99 m lang." << metM2({120, 135, 46, 126});
    QTest::newRow("largest, length above")
        << pass(8, onder, 0, 15, boven, 9, boven) << "De vloer is 7,90 m breed"
        << "en 15,09 m lang." << metM2({120, 128, 46, 112});
}

void TestBetegelen::answers() {
    QFETCH(QList<float>, draws);
    QFETCH(QString, breed);
    QFETCH(QString, lang);
    QFETCH(QStringList, verwacht);

    // The second argument is the level; the exercise reseeds once for the colours and once for the
    // pass.
    ScriptedRun run(kleuren() + draws, 1);
    run.run(&L_betegelen_10_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.vraagtekst[3], breed);
    QCOMPARE(run.o.vraagtekst[4], lang);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestBetegelen::workedExample() {
    ScriptedRun run(kleuren() + pass(5, onder, 3, 9, boven, 5, onder), 3);
    run.run(&L_betegelen_10_12_click);
    const Oefening& o = run.o;
    QCOMPARE(
        regels(o.vraagtekst),
        (QStringList{"Een tegelzetter moet in een", "woning een vloer betegelen.", "De vloer is 4,93 m breed",
                     "en 9,05 m lang.", "Hoeveel m" + tekst::teken(178) + " heeft hij", "ongeveer nodig?"}));
    QCOMPARE(
        regels(o.uitlegtekst),
        (QStringList{"Je moet de lengte en de breedte eerst goed", "afronden: de breedte is ongeveer 5 m en",
                     "de lengte is dan ongeveer 9 m.", "De oppervlakte is lengte maal breedte, dus de",
                     "oppervlakte is ongeveer 9 x 5 = 45" + m2 + "."}));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestBetegelen::coincidencesAreRedrawn_data() {
    QTest::addColumn<QList<float>>("eerste");

    // 3 by 6: the area 18 m² is the perimeter as well.
    QTest::newRow("area equals perimeter") << pass(3, onder, 5, 6, boven, 2, onder);
    // 2,05 by 2,95: both rounded the wrong way gives 3 x 2, the right area again.
    QTest::newRow("both wrong equals right") << pass(2, boven, 5, 3, onder, 5, boven);
    // 2,01 by 3,90 with the breadth the wrong way: 3 x 4 = 12 m², the perimeter as well.
    QTest::newRow("one wrong equals perimeter") << pass(2, boven, 1, 4, onder, 0, onder);
}

void TestBetegelen::coincidencesAreRedrawn() {
    QFETCH(QList<float>, eerste);

    // The first pass hits a coincidence and must be thrown away; the second pass is the 4,93 by
    // 9,05 floor, whose answers are then shown.
    ScriptedRun run(kleuren() + eerste + pass(5, onder, 3, 9, boven, 5, onder), 2);
    run.run(&L_betegelen_10_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3); // the colours, then once per pass
    QCOMPARE(antwoorden(run.o), metM2({45, 36, 28, 40}));
    QCOMPARE(run.o.vraagtekst[3], QString("De vloer is 4,93 m breed"));
}

void TestBetegelen::floor() {
    // Red from 209 reaches the cap of 250 in the fourth column; green from 30 ends at 220.
    ScriptedRun run(kleuren(209, 30, 100) + pass(5, onder, 3, 9, boven, 5, onder), 1);
    // Fill style and draw width set beforehand must not leak into the floor: the edges come out
    // transparent and the width is back to 1 afterwards.
    run.o.plaatje.setFillStyle(platform::FillSolid);
    run.o.plaatje.setDrawWidth(3); // left by an earlier exercise
    run.run(&L_betegelen_10_12_click);
    const auto& items = run.plaatje.items();
    // Twenty columns, each a filled strip followed by the edges of its eight tiles.
    QCOMPARE(items.size(), std::size_t(20 * (1 + 8)));
    QCOMPARE(run.plaatje.drawWidth(), 1);
    // Red steps by 20 per column and is capped at 250, so from the fourth column on it stays 250.
    const int rood[] = {209, 229, 249, 250};
    for (int kolom = 0; kolom < 20; ++kolom) {
        // The column's colour under its eight tiles' edges.
        const std::size_t k = std::size_t(9 * kolom);
        const PictureItem& vloer = items[k];
        QCOMPARE(vloer.kind, PictureItem::Kind::Box);
        QVERIFY(vloer.filledBox);
        QCOMPARE(vloer.p1, QPointF(280 * kolom, 0));
        QCOMPARE(vloer.p2, QPointF(280 * kolom + 280, 2080));
        QCOMPARE(vloer.drawWidth, 1);
        // Green and blue step by 10; green from 30 stays below 250, and blue from 100 meets the
        // cap at column 15.
        QCOMPARE(vloer.color,
                 QColor(rood[std::min(kolom, 3)], 30 + 10 * kolom, std::min(100 + 10 * kolom, 250)));
        for (int rij = 0; rij < 8; ++rij) {
            const PictureItem& rand = items[k + 1 + std::size_t(rij)];
            const QPointF hoek(280 * kolom, 260 * rij);
            QCOMPARE(rand.kind, PictureItem::Kind::Box);
            QVERIFY(!rand.filledBox);
            QCOMPARE(rand.p1, hoek);
            QCOMPARE(rand.p2, hoek + QPointF(280, 260));
            QCOMPARE(rand.color, paletteColor(8));
            QCOMPARE(rand.drawWidth, 2);
            // Each edge box is drawn without fill and two units wide, over the strip.
            QCOMPARE(rand.fillStyle, int(platform::FillTransparent));
        }
    }
    // The last column starts at 5320 and runs past the picture's edge; the rows end at 2080.
    QCOMPARE(items.back().p1, QPointF(5320, 1820));
    QCOMPARE(items.back().p2, QPointF(5600, 2080));
    // Blue from 100 is capped at 250 in the last column.
    QCOMPARE(items[9 * 19].color, QColor(250, 220, 250));
}

void TestBetegelen::floorAsTileByTile() {
    // The floor drawn tile by tile, each tile filled and then edged, looks the same.
    ScriptedRun run(kleuren(60, 90, 120) + pass(5, onder, 3, 9, boven, 5, onder), 1);
    run.run(&L_betegelen_10_12_click);
    platform::Picture tegels;
    tegels.setBackColor(platform::paletteColor(15));
    tegels.setDrawWidth(3);
    int r = 60, g = 90, b = 120;
    // x runs from 0 to 5320 in 20 steps of 280 and y from 0 to 1820 in 8 steps of 260, the same
    // grid as the exercise.
    for (int x = 0; x <= 5500; x += 280) {
        for (int y = 0; y <= 2000; y += 260) {
            tegels.lineStep(x, y, 280, 260, platform::rgb(r, g, b), platform::Box::Filled);
            tegels.setDrawWidth(2);
            tegels.lineStep(x, y, 280, 260, paletteColor(8), platform::Box::Outline);
            tegels.setDrawWidth(1);
        }
        // The colour changes only after a whole column, matching the exercise's one colour per
        // strip.
        r = std::min(r + 20, 250);
        g = std::min(g + 10, 250);
        b = std::min(b + 10, 250);
    }
    // Comparing renders at several scales, one of them smaller than the rest, compares pixels
    // rather than drawing calls, so the strips and the tile fills must cover the same area.
    for (double schaal : {1.0 / 15, 1.5 / 15, 2.0 / 15, 0.8 / 15})
        QCOMPARE(run.plaatje.render(schaal), tegels.render(schaal));
}

void TestBetegelen::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("wordt");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    const QStringList oneven1{"Rond eerst de lengte en de breedte af."};
    const QStringList oneven2{"Eerst moet je de lengte en de breedte afronden,",
                              "daarna de lengte en de breedte met elkaar", "vermenigvuldigen."};
    const QStringList even1{"Eerst moet je de lengte en de breedte afronden."};
    const QStringList even2{"Als je de lengte en de breedte afgerond hebt,",
                            "moet je ze met elkaar vermenigvuldigen."};
    // Odd levels get one pair of hints and even levels the other.
    for (int n = 1; n <= 6; ++n)
        QTest::newRow(qPrintable(QString("niveau %1").arg(n)))
            << n << n << (n % 2 ? oneven1 : even1) << (n % 2 ? oneven2 : even2);
    // A level past 6 is brought back to 1 in the exercise's niveau.
    QTest::newRow("niveau 7 becomes 1") << 7 << 1 << oneven1 << oneven2;
}

void TestBetegelen::hints() {
    QFETCH(int, niveau);
    QFETCH(int, wordt);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);

    ScriptedRun run(kleuren() + pass(5, onder, 3, 9, boven, 5, onder), niveau);
    run.run(&L_betegelen_10_12_click);
    QCOMPARE(run.o.niveau, wordt);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    // The numbers do not depend on the variant.
    QCOMPARE(antwoorden(run.o), metM2({45, 36, 28, 40}));
}

void TestBetegelen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The sizes read back from the question round to the explanation's whole metres.
        const auto waarde = [](const QString& regel) {
            // Everything but digits and commas is dropped and the comma becomes a point, so "De
            // vloer is 4,93 m breed" reads as 4.93.
            return QString(regel).remove(QRegularExpression("[^0-9,]")).replace(',', '.').toDouble();
        };
        const double breed = waarde(o.vraagtekst[3]);
        const double lang = waarde(o.vraagtekst[4]);
        const int a = qRound(breed), b = qRound(lang);
        // A size lies 0.01 to 0.10 from its whole metre and never on it; the 0.1001 bound lets a
        // distance of exactly 0.10, as for 1,90, pass despite double rounding.
        QVERIFY(std::abs(breed - a) < 0.1001 && std::abs(breed - a) > 0.005);
        QVERIFY(std::abs(lang - b) < 0.1001 && std::abs(lang - b) > 0.005);
        // The breadth is 2 to 8 whole metres and the length 1 to 7 more.
        QVERIFY(a >= 2 && a <= 8 && b > a && b <= a + 7);
        QCOMPARE(o.antwoord1, QString::number(a * b) + m2);
        QCOMPARE(o.antwoord3, QString::number(2 * a + 2 * b) + m2);
        // Rounding the wrong way goes to the other neighbour: 4,93 lies below 5, so its wrong
        // rounding is 4.
        const int a2 = breed < a ? a - 1 : a + 1, b2 = lang < b ? b - 1 : b + 1;
        QCOMPARE(o.antwoord4, QString::number(a2 * b2) + m2);
        // The second answer has one of the two sizes rounded the wrong way, whichever the coin
        // chose.
        QVERIFY(o.antwoord2 == QString::number(a2 * b) + m2 || o.antwoord2 == QString::number(a * b2) + m2);
    };
    sweep(&L_betegelen_10_12_click, 6, opties);
}

GENERATOR_TEST(TestBetegelen)
} // namespace betegelen_test

#include "betegelen.moc"
