/*
 * Tests the striped-circle exercise generator B_gestreept_10_03_click, which stripes part of a
 * circle and asks roughly what share is striped. pass scripts the four draws of one pass of the
 * answer loop: the quarter, the side of that quarter, the guess's side and the guess's distance. A
 * pass is drawn again when the guess equals the clock answer. The striped percentage h is the
 * quarter minus variant + 1, or plus variant, and it sets both the answers and the number of radii
 * drawn. The tests check the answers, the redraw, the explanation, the picture's geometry, the
 * wrong-answer comments, the niveau wrap, and a sweep over all three variants.
 */
#include "exercises/common/tekst.h"
#include "exercises/estimating/estimating.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;
using tekst::teken;

namespace gestreept_test {

// A side draw of 0.5 already counts as over, as the last answers row shows.
const float onder = 0.25f, boven = 0.75f; // the two sides of a coin

// One pass of the answer loop: the quarter, the side, the guess's side and its distance c.
QList<float> pass(int kwart, float zijde, float gokzijde, int c) {
    // kwart / 25 maps 25, 50 and 75 onto draws 1 to 3; c is drawn from 0 to 9.
    return {trekVoor(3, 1, kwart / 25), zijde, gokzijde, trekVoor(10, 0, c)};
}

// The number before the first space, so "21 %" gives 21.
int gestreeptUit(const Oefening& o) {
    return o.antwoord1.section(QLatin1Char(' '), 0, 0).toInt();
}

class TestGestreept : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void clockAnswerMeetingTheGuessIsRedrawn();
    void explanation_data();
    void explanation();
    void picture();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

// The answers follow from h: the clock answer is h * 6 / 10 in integers, and the guess is h plus
// or minus 8 + c. Example: variant 3, a quarter, under gives h = 25 - 4 = 21, a clock answer of
// 126 / 10 = 12, and a guess of 21 - 8 = 13.
void TestGestreept::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("smallest: variant 3, a quarter, under")
        << 3 << pass(25, onder, onder, 0) << QStringList{"21 %", teken(188) + "  %", "12 %", "13 %"};
    // 75 + 3 = 78, clock 468 / 10 = 46, guess 78 + 8 + 9 = 95.
    QTest::newRow("largest: variant 3, three quarters, over")
        << 3 << pass(75, boven, boven, 9) << QStringList{"78 %", teken(190) + "  %", "46 %", "95 %"};
    QTest::newRow("largest, guess below")
        << 3 << pass(75, boven, onder, 0) << QStringList{"78 %", teken(190) + "  %", "46 %", "70 %"};
    QTest::newRow("variant 1, a half, over")
        << 1 << pass(50, boven, onder, 3) << QStringList{"51 %", teken(189) + "  %", "30 %", "40 %"};
    // 50 - 2 = 48, and a guess over with c 3 gives 48 + 11 = 59.
    QTest::newRow("variant 1, a half, under")
        << 1 << pass(50, onder, boven, 3) << QStringList{"48 %", teken(189) + "  %", "28 %", "59 %"};
    QTest::newRow("variant 2, three quarters, under")
        << 2 << pass(75, onder, onder, 5) << QStringList{"72 %", teken(190) + "  %", "43 %", "59 %"};
    QTest::newRow("variant 2, a quarter, over")
        << 2 << pass(25, boven, boven, 2) << QStringList{"27 %", teken(188) + "  %", "16 %", "37 %"};
    QTest::newRow("coins at exactly one half go over")
        << 1 << pass(25, 0.5f, 0.5f, 0) << QStringList{"26 %", teken(188) + "  %", "15 %", "34 %"};
}

void TestGestreept::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&B_gestreept_10_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    // The right answer is always listed first here, and goedepositie is expected to stay 0.
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(run.o.tijdslimiet, qint16(0));
    QCOMPARE(run.o.antwoordmodus, QString(" "));
    QCOMPARE(
        regels(run.o.vraagtekst),
        (QStringList{"Een cirkel is voor een deel gestreept.", "Om je te helpen is de cirkel al in",
                     "vier stukken verdeeld.", " ", "Voor welk deel ongeveer is de cirkel", "gestreept?"}));
}

void TestGestreept::clockAnswerMeetingTheGuessIsRedrawn() {
    // 21 % gives the clock answer 12 %, and a guess 9 below it as well: the whole set again,
    // without a second reseed.
    ScriptedRun run(pass(25, onder, onder, 1) + pass(50, boven, boven, 0), 3);
    run.run(&B_gestreept_10_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), (QStringList{"53 %", teken(189) + "  %", "31 %", "61 %"}));
    // 23 % with a guess of 13 % meets the clock answer too.
    ScriptedRun ook(pass(25, onder, onder, 2) + pass(25, onder, onder, 3), 1);
    ook.run(&B_gestreept_10_03_click);
    QCOMPARE(ook.random.remaining(), 0);
    QCOMPARE(antwoorden(ook.o), (QStringList{"23 %", teken(188) + "  %", "13 %", "12 %"}));
}

void TestGestreept::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("uitleg");

    // Every explanation opens with these two lines; the rest depends on the quarter and on h.
    const QString kop1 = "De cirkel is in vier gelijke stukken verdeeld.";
    const QString kop2 = "De hele cirkel is 100 %, dus elk stuk is 25 %.";
    QTest::newRow("a quarter") << 3 << pass(25, onder, onder, 0)
                               << QStringList{kop1, kop2,
                                              "In de tekening is ongeveer " + teken(233) + teken(233) +
                                                  "n zo'n stuk gestreept, dus",
                                              "moet het goede antwoord 21 % zijn."};
    QTest::newRow("a half: five lines")
        << 1 << pass(50, boven, onder, 3)
        << QStringList{kop1, kop2, "Je ziet dat ongeveer twee van zulke stukken (de helft",
                       "van de cirkel) gestreept zijn. Het goede", "antwoord is dus 51 %."};
    QTest::newRow("three quarters") << 2 << pass(75, onder, onder, 5)
                                    << QStringList{kop1, kop2,
                                                   "Ongeveer drie van dergelijke stukken zijn gestreept, dus",
                                                   "moet het juiste antwoord 72 % zijn."};
}

void TestGestreept::explanation() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(draws, niveau);
    run.run(&B_gestreept_10_03_click);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
}

void TestGestreept::picture() {
    // 78 %: 78 radii, the last at 280.8 degrees clockwise from straight up.
    ScriptedRun run(pass(75, boven, boven, 9), 3);
    // The generator must set the transparent fill itself, or the circle would be drawn filled.
    run.o.plaatje.setFillStyle(platform::FillSolid); // left by an earlier exercise
    run.run(&B_gestreept_10_03_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    QCOMPARE(pic.drawWidth(), 1);
    const auto& items = pic.items();
    // Items are the circle, then one radius per percent, then the two cross lines.
    QCOMPARE(items.size(), std::size_t(1 + 78 + 2));

    const QPointF midden(2652, 950);
    QCOMPARE(items[0].kind, PictureItem::Kind::Ellipse);
    QVERIFY(!items[0].arc);
    QCOMPARE(items[0].p1, midden);
    QCOMPARE(items[0].rx, 800.0);
    QCOMPARE(items[0].color, paletteColor(14));
    QCOMPARE(items[0].fillStyle, int(platform::FillTransparent));

    // One degree in radians, using pi = 4 atan(1).
    const double graad = 4 * std::atan(1.0) / 180;
    // Radius i ends at 3.6 * i degrees, turning clockwise from straight up. y grows downward, so
    // the end is (sin, -cos) times 800 from the centre.
    for (int i = 1; i <= 78; ++i) {
        const PictureItem& straal = items[std::size_t(i)];
        QCOMPARE(straal.kind, PictureItem::Kind::Line);
        QCOMPARE(straal.p1, midden);
        QCOMPARE(straal.color, paletteColor(14));
        QCOMPARE(straal.drawWidth, 1);
        const QPointF eind = straal.p2 - midden;
        QVERIFY(std::abs(eind.x() - 800 * std::sin(3.6 * i * graad)) < 0.01);
        QVERIFY(std::abs(eind.y() + 800 * std::cos(3.6 * i * graad)) < 0.01);
    }
    // The first radius leans just right of straight up; the last points left, a little up.
    QVERIFY(items[1].p2.x() > 2652 && items[1].p2.y() < 200);
    // At 280.8 degrees, sin is about -0.98 and cos about 0.19, so the end is near (1866, 800).
    QVERIFY(items[78].p2.x() < 1900 && items[78].p2.y() < 950);

    for (std::size_t i : {std::size_t(79), std::size_t(80)}) {
        QCOMPARE(items[i].color, paletteColor(11));
        QCOMPARE(items[i].drawWidth, 2);
    }
    // The cross lines span the full diameter, 800 either side of the centre.
    QCOMPARE(items[79].p1, QPointF(2652, 150));
    QCOMPARE(items[79].p2, QPointF(2652, 1750));
    QCOMPARE(items[80].p1, QPointF(1852, 950));
    QCOMPARE(items[80].p2, QPointF(3452, 950));
    QVERIFY(pic.texts().isEmpty());
}

// Rows hold the wrong-answer texts for answers 2 to 4 in each variant; the draws do not affect
// them.
void TestGestreept::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    QTest::newRow("variant 1")
        << 1 << QStringList{"Je haalt twee dingen door elkaar....", "Denk nog eens goed na!"}
        << QStringList{"Je hebt te veel aan een klok gedacht!", "Kies een ander antwoord."}
        << QStringList{"Heb je zomaar een gokje gewaagd?", "Kijk nog eens goed naar de tekening."};
    QTest::newRow("variant 2") << 2
                               << QStringList{"Heb je soms twee dingen door elkaar gehaald?",
                                              "Denk nog eens goed na en kies een ander", "antwoord."}
                               << QStringList{"Heb je soms aan een klok gedacht?"}
                               << QStringList{"Heb je zomaar wat gekozen?",
                                              "Kijk nog eens goed naar de tekening en",
                                              "maak een andere keuze."};
    QTest::newRow("variant 3") << 3
                               << QStringList{"Je hebt twee dingen door elkaar gehaald.",
                                              "Denk nog eens goed na!"}
                               << QStringList{"Je hebt te veel aan een klok gedacht!",
                                              "Kies een ander antwoord."}
                               << QStringList{"Heb je zomaar een gokje gewaagd?", "Kijk nog eens goed."};
}

void TestGestreept::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run(pass(50, boven, boven, 4), niveau);
    run.run(&B_gestreept_10_03_click);
    // hulptekst1 is indexed from 1 and holds only a blank line; hulptekst2 holds no lines at all.
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(run.o.hulptekst2), QStringList());
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestGestreept::niveauWraps() {
    // Niveau 4 wraps to 1, so a quarter under gives 25 - 2 = 23 instead of variant 3's 21.
    ScriptedRun run(pass(25, onder, onder, 0), 4);
    run.run(&B_gestreept_10_03_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("23 %")); // two below the quarter, as variant 1 makes it
}

void TestGestreept::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const int h = gestreeptUit(o);
        // The quarter is read back from the first character of the second answer.
        const int kwart = o.antwoord2.startsWith(teken(188))   ? 25
                          : o.antwoord2.startsWith(teken(189)) ? 50
                                                               : 75;
        // With variants 1 to 3, h avoids multiples of 5 and stays between 21 (25 - 4) and 78 (75 +
        // 3).
        QVERIFY(h == kwart - variant - 1 || h == kwart + variant);
        QVERIFY(h >= 21 && h <= 78 && h % 5 != 0);
        QCOMPARE(o.antwoord3, QString::number(h * 6 / 10) + " %");
        const int gok = o.antwoord4.section(QLatin1Char(' '), 0, 0).toInt();
        // The guess distance is 8 + c, with c from 0 to 9.
        QVERIFY(std::abs(gok - h) >= 8 && std::abs(gok - h) <= 17);
        // One radius per percent.
        int stralen = 0;
        for (const auto& item : o.plaatje.items())
            if (item.kind == PictureItem::Kind::Line && item.color == paletteColor(14)) ++stralen;
        QCOMPARE(stralen, h);
    };
    // sweep generates three variants and passes each exercise to controle.
    sweep(&B_gestreept_10_03_click, 3, opties);
}

GENERATOR_TEST(TestGestreept)
} // namespace gestreept_test

#include "gestreept.moc"
