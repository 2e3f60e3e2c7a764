/*
 * Tests the exercise about fencing a half-circle pond by driving M_vijver_00_13_click through
 * ScriptedRun with scripted random draws. The answers, the question and explanation texts, the
 * level-dependent error comments and the drawn picture are all checked against that run. Each pass
 * is one draw that picks the radius. answers_data gives the expected four answer strings per level
 * and radius, and answers also checks that every scripted draw was consumed. Level 1 offers the
 * half-circumference mistake as an answer, level 2 offers the area, and level 3 gives the level 1
 * answers again.
 */
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace vijver_test {

// The radius enters as (r - 150) / 10 among 21 values, so 150 gives 0, 200 gives 5 and 350 gives
// 20, the last.
QList<float> pass(int r) {
    return {trekVoor(21, 0, (r - 150) / 10)};
}

// Takes the list by value and appends the unit to each copy, so rows can list bare numbers.
QStringList meter(QStringList teksten) {
    for (QString& t : teksten)
        t += " m";
    return teksten;
}

class TestVijver : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void texts();
    void comments();
    void picture();
};

// Answer order per row: half circumference plus diameter, whole circumference, then the level's
// distractor, then half circumference plus radius.
void TestVijver::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("answers");
    // Radius 200: 3,14 x 2 = 6,28 plus the 4 m diameter gives 10,28; 2 x 3,14 x 2 = 12,56; half
    // alone 6,28; 6,28 + 2 m radius = 8,28.
    QTest::newRow("r 200, half circumference") << 1 << pass(200) << meter({"10,28", "12,56", "6,28", "8,28"});
    // The area 12,56 equals the whole circumference: drawn again.
    QTest::newRow("r 200, area drawn again")
        << 2 << pass(200) + pass(210) << meter({"10,79", "13,19", "13,85", "8,69"});
    // Radius 150: 4,71 + 3 = 7,71, whole 9,42, half 4,71, 4,71 + 1,5 = 6,21.
    QTest::newRow("r 150, half circumference") << 1 << pass(150) << meter({"7,71", "9,42", "4,71", "6,21"});
    // 7.065.000 hundredths of a cm2 end in 5000: up.
    QTest::newRow("r 150, area") << 2 << pass(150) << meter({"7,71", "9,42", "7,07", "6,21"});
    // Radius 350: 10,99 + 7 = 17,99 and 2 x 10,99 = 21,98; on level 2 the area 3,14 x 3,5 x 3,5 =
    // 38,465 rounds up to 38,47.
    QTest::newRow("r 350, half circumference")
        << 1 << pass(350) << meter({"17,99", "21,98", "10,99", "14,49"});
    QTest::newRow("r 350, area") << 2 << pass(350) << meter({"17,99", "21,98", "38,47", "14,49"});
    // The area loses its trailing zero, the whole circumference keeps it.
    QTest::newRow("r 220, area") << 2 << pass(220) << meter({"11,31", "13,82", "15,2", "9,11"});
    // 3,14 x 3,4 x 3,4 = 36,2984 rounds to 36,30 and is shown as 36,3.
    QTest::newRow("r 340, area") << 2 << pass(340) << meter({"17,48", "21,35", "36,3", "14,08"});
    // The whole circumference 11,304 rounds to 11,30 and keeps its zero, while the area 10,1736
    // gives 10,17.
    QTest::newRow("r 180, area") << 2 << pass(180) << meter({"9,25", "11,30", "10,17", "7,45"});
    // Level 3 gives exactly the level 1 answers.
    QTest::newRow("niveau 3 wraps") << 3 << pass(200) << meter({"10,28", "12,56", "6,28", "8,28"});
}

void TestVijver::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    // The level is passed to ScriptedRun together with the scripted draws.
    ScriptedRun run(draws, niveau);
    run.run(&M_vijver_00_13_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Every pass here is a single draw, so the reseed count equals the number of draws: two for
    // the redrawn row.
    QCOMPARE(run.random.reseeds(), draws.size());
    QTEST(antwoorden(run.o), "answers");
    // All ten rows expect a right-answer position of 0.
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestVijver::texts() {
    ScriptedRun run(pass(200), 1);
    run.run(&M_vijver_00_13_click);
    const Oefening& o = run.o;
    // regels gives the text as a list of lines; uitlegtekst[5] elsewhere in this file is the fifth
    // of these lines.
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"In een tuin bevindt zich een", "vijver die de vorm heeft van een",
                          "halve cirkel. De vijver wordt geheel van", "een hekwerk voorzien. Dat is in",
                          "het plaatje met geel aangegeven.", "Hoeveel m hekwerk moet er in",
                          "totaal ongeveer aangebracht worden?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"De vijver heeft de vorm van een halve cirkel, dus neem eerst",
                          "de helft van de omtrek. De hele omtrek is 2 x 3,14 x 200 cm,",
                          "dus de helft van de omtrek is 3,14 x 200 cm = 6,28 m.",
                          "Daar komt de diameter nog bij (het rechte stuk van het",
                          "hekwerk). In totaal: 6,28 m + 4 m = 10,28 m."}));
    QCOMPARE(regels(o.hulptekst1), QStringList{});
    QCOMPARE(regels(o.uitlegscript), QStringList{});
    QCOMPARE(run.plaatje.backgroundBitmap(), QString("vijver.bmp"));
}

void TestVijver::comments() {
    // Same radius on two levels, so the fixed error texts of level 1 and level 2 can be compared.
    ScriptedRun een(pass(160), 1), twee(pass(160), 2);
    een.run(&M_vijver_00_13_click);
    twee.run(&M_vijver_00_13_click);
    // 320 cm is 3,2 m: the zero after the comma goes.
    QCOMPARE(een.o.uitlegtekst[5], QString("hekwerk). In totaal: 5,02 m + 3,2 m = 8,22 m."));
    QCOMPARE(regels(een.o.fouttekst2),
             (QStringList{"De vijver is toch niet helemaal rond?", "Neem een ander antwoord."}));
    QCOMPARE(regels(een.o.fouttekst3), (QStringList{"Je hebt wel de halve omtrek genomen, maar",
                                                    "er zit nog een recht stuk aan de vijver..."}));
    QCOMPARE(regels(een.o.fouttekst4),
             (QStringList{"Voor het rechte stuk heb je de straal genomen in", "plaats van de diameter.",
                          "Probeer een ander antwoord."}));
    QCOMPARE(regels(twee.o.fouttekst2),
             (QStringList{"Is de vijver soms helemaal rond?", "Kijk nog eens goed naar het plaatje."}));
    QCOMPARE(regels(twee.o.fouttekst3), QStringList{"Je hebt de oppervlakte gekozen..."});
    QCOMPARE(regels(twee.o.fouttekst4),
             (QStringList{"Heb je soms de straal gebruikt?", "Je had de diameter moeten nemen.",
                          "Probeer het nog eens."}));
}

void TestVijver::picture() {
    ScriptedRun run(pass(300), 1);
    run.run(&M_vijver_00_13_click);
    // 3,14 x 300 = 942 cm gives 9,42 m, and the 600 cm diameter prints as 6 m without a comma.
    QCOMPARE(run.o.uitlegtekst[5], QString("hekwerk). In totaal: 9,42 m + 6 m = 15,42 m."));
    using Kind = platform::PictureItem::Kind;
    const auto& items = run.plaatje.items();
    // Radii 1, 11, ..., 1291: 130 circles of water, then the label, three dotted lines, the
    // curved and the straight fence.
    QCOMPARE(items.size(), size_t(130 + 6));
    for (int i = 0; i < 130; ++i) {
        QCOMPARE(items[i].kind, Kind::Ellipse);
        // Every water circle shares the centre (2700, 0), on the straight edge of the pond.
        QCOMPARE(items[i].p1, QPointF(2700, 0));
        QCOMPARE(items[i].rx, 1.0 + 10 * i);
        QCOMPARE(items[i].drawWidth, 5);
        QCOMPARE(items[i].color, platform::paletteColor(11));
    }
    QCOMPARE(items[130].text, QString(" 300 cm"));
    QCOMPARE(items[130].p1, QPointF(2800, 400));
    QCOMPARE(items[130].fontSize, 9.0);
    QCOMPARE(items[130].color, platform::paletteColor(12));
    const QPointF ends[][2] = {
        {{2700, 0}, {2700, 1300}}, {{2700, 1300}, {2600, 1200}}, {{2700, 1300}, {2800, 1200}}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[131 + i].kind, Kind::Line);
        QCOMPARE(items[131 + i].p1, ends[i][0]);
        QCOMPARE(items[131 + i].p2, ends[i][1]);
        QCOMPARE(items[131 + i].drawStyle, int(platform::Dot));
        QCOMPARE(items[131 + i].drawWidth, 1);
    }
    QCOMPARE(items[134].kind, Kind::Ellipse);
    // The fence arc has radius 1330, just outside the largest water circle at 1291.
    QCOMPARE(items[134].rx, 1330.0);
    QCOMPARE(items[134].drawWidth, 2);
    QCOMPARE(items[134].color, platform::paletteColor(14));
    // The straight fence spans 2700 ± 1300 along y = 0; its kind is not checked.
    QCOMPARE(items[135].p1, QPointF(1400, 0));
    QCOMPARE(items[135].p2, QPointF(4000, 0));
    QCOMPARE(items[135].drawWidth, 3);
    // Left for the next exercise, as the engine does not reset them.
    QCOMPARE(run.plaatje.drawWidth(), 3);
    QCOMPARE(run.plaatje.foreColor(), platform::paletteColor(12));
}

GENERATOR_TEST(TestVijver)
} // namespace vijver_test

#include "vijver.moc"
