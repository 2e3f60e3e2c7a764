/*
 * Checks the lamp energy exercise M_elektriciteit_1_00_19_click. The niveau fixes the lamp's
 * wattage and one scripted draw fixes the minutes. The expected answers are kW times hours plus
 * three distractors, one for each common mistake. The slots compare the answers, the texts, the
 * ring drawing of the lamp and the mistake texts per niveau.
 */
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace elektriciteit_1_test {

// Minutes run from 12 in steps of 6, so m is turned into its step index: 18 gives 1 and 54 gives
// 7.
float minuten(int m) {
    return trekVoor(8, 0, (m - 12) / 6);
}

QStringList kWh(const QStringList& waarden) {
    QStringList r;
    for (const QString& w : waarden)
        r << w + " kWh";
    return r;
}

class TestElektriciteit1 : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void comments_data();
    void comments();
};

void TestElektriciteit1::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("explanation5");
    // 60 W for 18 min is 0,06 kW x 0,3 h = 0,018. The distractors are 0,0108 (using 18/100 h),
    // 0,18 (using 0,6 kW) and 0,108 (making both mistakes).
    QTest::newRow("60 W, 18 min") << 3 << 18 << kWh({"0,018", "0,0108", "0,18", "0,108"})
                                  << "Uitkomst: 0,06 x 0,3 = 0,018 kWh.";
    QTest::newRow("100 W, 54 min") << 5 << 54 << kWh({"0,09", "0,054", "0,9", "0,54"})
                                   << "Uitkomst: 0,1 x 0,9 = 0,09 kWh.";
    QTest::newRow("25 W, 12 min: smallest")
        << 1 << 12 << kWh({"0,005", "0,003", "0,05", "0,03"}) << "Uitkomst: 0,025 x 0,2 = 0,005 kWh.";
    QTest::newRow("40 W, 30 min") << 2 << 30 << kWh({"0,02", "0,012", "0,2", "0,12"})
                                  << "Uitkomst: 0,04 x 0,5 = 0,02 kWh.";
    QTest::newRow("75 W, 42 min") << 4 << 42 << kWh({"0,0525", "0,0315", "0,525", "0,315"})
                                  << "Uitkomst: 0,075 x 0,7 = 0,0525 kWh.";
    // Niveau 6 gives the same answers and explanation as niveau 1, the 25 W lamp.
    QTest::newRow("niveau 6 wraps to 25 W")
        << 6 << 12 << kWh({"0,005", "0,003", "0,05", "0,03"}) << "Uitkomst: 0,025 x 0,2 = 0,005 kWh.";
}

void TestElektriciteit1::answers() {
    QFETCH(int, niveau);
    QFETCH(int, minutes);
    ScriptedRun run({minuten(minutes)}, niveau);
    run.run(&M_elektriciteit_1_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One draw, one reseed.
    QCOMPARE(run.random.reseeds(), 1);
    QTEST(antwoorden(run.o), "answers");
    QTEST(run.o.uitlegtekst[5], "explanation5");
    // In every row here the correct answer comes first.
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestElektriciteit1::workedExample() {
    ScriptedRun run({minuten(18)}, 3);
    run.run(&M_elektriciteit_1_00_19_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Een lamp van 60 Watt", "brandt gedurende 18 minuten.",
                                                " ", "Hoeveel energie verbruikt deze lamp?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het is een lamp van 60 Watt, dat is gelijk",
                          "aan 0,06 kW (want 1 Watt is 0,001 kW). De lamp brandt",
                          "18 minuten, dat is 18/60 = 0,3 uur (want 1 uur is 60 minuten).",
                          "Voor de energie moet je het aantal kW x aantal uren doen.",
                          "Uitkomst: 0,06 x 0,3 = 0,018 kWh."}));
    // Comment style: no hints.
    QCOMPARE(regels(o.hulptekst1), QStringList{});
    QCOMPARE(regels(o.hulptekst2), QStringList{});

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), platform::paletteColor(7));
    const auto& items = pic.items();
    // 100 rings, then two boxes and the label, makes 103 items.
    QCOMPARE(items.size(), size_t(103));
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(items[i].kind, platform::PictureItem::Kind::Ellipse);
        QCOMPARE(items[i].p1, QPointF(2500, 750));
        // The ring radii grow by 7, from 7 to 700, around one centre.
        QCOMPARE(items[i].rx, 7.0 * (i + 1));
        QCOMPARE(items[i].color, platform::paletteColor(15));
        QCOMPARE(items[i].drawWidth, 1);
    }
    QCOMPARE(QRectF(items[100].p1, items[100].p2), QRectF(2150, 1400, 700, 100));
    // The two boxes under the rings are filled in colours 14 and 0.
    QCOMPARE(items[100].color, platform::paletteColor(14));
    QCOMPARE(QRectF(items[101].p1, items[101].p2), QRectF(2100, 1500, 800, 600));
    QCOMPARE(items[101].color, platform::paletteColor(0));
    QCOMPARE(items[102].text, QString(" 60 W"));
    QCOMPARE(items[102].p1, QPointF(2050, 500));
    QCOMPARE(items[102].fontSize, 12.0);
    QCOMPARE(items[102].color, platform::paletteColor(0));
}

void TestElektriciteit1::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    const QStringList a2{"Heb je soms voor een uur 100 minuten gerekend?", "Er zitten er maar 60 in!"};
    const QStringList a3{"Heb je soms 1 kW = 100 Watt genomen?", "dat is niet goed, want 1 kW = 1.000 W."};
    const QStringList a4{"Kan het zijn dat je twee fouten gemaakt hebt?",
                         "Dacht je dat 1 kW 100 Watt is en dat in 1 uur", "100 minuten zitten?"};
    const QStringList b2{"Je hebt zeker 100 minuten in een uur gerekend...", "In een uur zitten 60 minuten."};
    const QStringList b3{"Heb je verkeerd omgerekend naar kW?", "1 kW = 1.000 W, niet 100 W."};
    const QStringList b4{
        "Je hebt twee dingen verkeerd gedaan:", "je hebt voor 1 kW 100 Watt genomen en voor 1 uur",
        "100 minuten in plaats van 60..."};
    // The odd niveaus share one wording and the even niveaus share the other.
    QTest::newRow("1") << 1 << a2 << a3 << a4;
    QTest::newRow("2") << 2 << b2 << b3 << b4;
    QTest::newRow("3") << 3 << a2 << a3 << a4;
    QTest::newRow("4") << 4 << b2 << b3 << b4;
    QTest::newRow("5") << 5 << a2 << a3 << a4;
}

void TestElektriciteit1::comments() {
    QFETCH(int, niveau);
    // 36 minutes lies in the range minuten covers; only the mistake texts are compared.
    ScriptedRun run({minuten(36)}, niveau);
    run.run(&M_elektriciteit_1_00_19_click);
    QTEST(regels(run.o.fouttekst2), "fout2");
    QTEST(regels(run.o.fouttekst3), "fout3");
    QTEST(regels(run.o.fouttekst4), "fout4");
}

GENERATOR_TEST(TestElektriciteit1)
} // namespace elektriciteit_1_test

#include "elektriciteit_1.moc"
