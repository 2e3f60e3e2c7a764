/*
 * Checks the go-kart track exercise M_skelterbaan_00_13_click, whose grass is a rectangle d by
 * lengte with a half circle of diameter d at each end. pass() gives the two draws the generator
 * takes, so every run here uses exactly one attempt and one reseed. The tests compare the four
 * areas offered, the texts at each level, and the comments on wrong answers, which are the only
 * thing that differs between levels 1 and 2. They also check the dashed measuring lines of the
 * picture.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace skelterbaan_test {

// d runs over even values from 20 up, and lengte from d + d / 2 up. pass(20, 30) gives draws 0 and
// 0; pass(58, 106) gives (58 - 20) / 2 = 19 and 106 - 58 - 29 = 19.
QList<float> pass(int d, int lengte) {
    return {trekVoor(20, 0, (d - 20) / 2), trekVoor(20, 0, lengte - d - d / 2)};
}

// Appends " m" and tekst::teken(178) to each area, matching the form in which the generator prints
// its answers.
QStringList vierkant(QStringList teksten) {
    for (QString& t : teksten)
        t += " m" + tekst::teken(178);
    return teksten;
}

class TestSkelterbaan : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void texts();
    void comments();
    void picture();
};

// The choices in order are: the full area, the area with the diameter used as the radius, the
// circle alone, and the rectangle alone. For d 20 and lengte 30: the circle is 3,14 x 10 x 10 =
// 314, the rectangle 600 and the total 914, while 3,14 x 400 + 600 = 1.856.
void TestSkelterbaan::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("smallest") << pass(20, 30) << vierkant({"914", "1.856", "314", "600"});
    // 2640,74 rounds up; the diameter taken for the radius reaches five digits.
    QTest::newRow("largest") << pass(58, 106) << vierkant({"8.789", "16.711", "2.641", "6.148"});
    QTest::newRow("r 12: 452,16 down") << pass(24, 36) << vierkant({"1.316", "2.673", "452", "864"});
    QTest::newRow("r 14: 615,44 down") << pass(28, 42) << vierkant({"1.791", "3.638", "615", "1.176"});
    QTest::newRow("r 15: 706,5 up") << pass(30, 45) << vierkant({"2.057", "4.176", "707", "1.350"});
    QTest::newRow("r 11: 379,94 up") << pass(22, 33) << vierkant({"1.106", "2.246", "380", "726"});
    QTest::newRow("r 20: whole") << pass(40, 79) << vierkant({"4.416", "8.184", "1.256", "3.160"});
}

void TestSkelterbaan::answers() {
    QFETCH(QList<float>, draws);
    // The same draws must give the same choices at levels 1 and 2, with goedepositie 0 at both.
    for (int niveau : {1, 2}) {
        ScriptedRun run(draws, niveau);
        run.run(&M_skelterbaan_00_13_click);
        QVERIFY(!run.random.ranOut());
        QCOMPARE(run.random.remaining(), 0);
        QCOMPARE(run.random.reseeds(), 1);
        QTEST(antwoorden(run.o), "answers");
        QCOMPARE(run.o.goedepositie, qint16(0));
    }
}

void TestSkelterbaan::texts() {
    // Level 3 runs as level 1, as o.niveau shows. The largest track gives a circle of 3,14 x 29 x
    // 29 = 2.640,74, shown as 2.641, and a rectangle of 58 x 106 = 6.148.
    ScriptedRun run(pass(58, 106), 3);
    run.run(&M_skelterbaan_00_13_click);
    const Oefening& o = run.o;
    const QString kw = tekst::teken(178);
    QCOMPARE(o.niveau, 1);
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je het bovenaanzicht", "van een skelterbaan. De afmetingen",
                          "zijn ook aangegeven.", "Binnen de skelterbaan bevindt zich gras.", " ",
                          "Hoeveel m" + kw + " gras is er ongeveer?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"De twee halve cirkelvormige stukken gras vormen samen",
                          QString::fromUtf8("één cirkel met een oppervlakte van 3,14 x 29") + kw +
                              " =2.641 m" + kw,
                          "(de straal is de helft van de diameter van 58 m).",
                          "Daar komt de oppervlakte van het rechthoekige stuk nog bij:",
                          "58 x 106 = 6.148 m" + kw + ". In totaal: 8.789 m" + kw + "."}));
    QCOMPARE(regels(o.hulptekst1), QStringList{});
    QCOMPARE(regels(o.uitlegscript), QStringList{});
    QCOMPARE(run.plaatje.backgroundBitmap(), QString("skelterbaan.bmp"));
}

void TestSkelterbaan::comments() {
    // Both runs get the same draws, so any difference between them comes from the level alone.
    ScriptedRun een(pass(20, 30), 1), twee(pass(20, 30), 2);
    een.run(&M_skelterbaan_00_13_click);
    twee.run(&M_skelterbaan_00_13_click);
    QCOMPARE(regels(een.o.fouttekst2),
             (QStringList{"Heb je soms de diameter voor de straal gebruikt?", "Kies een ander antwoord."}));
    QCOMPARE(regels(een.o.fouttekst3),
             (QStringList{"Heb je soms het rechthoekige stuk", "vergeten?",
                          "Doe je berekening opnieuw en kies een ander", "antwoord."}));
    QCOMPARE(regels(een.o.fouttekst4),
             (QStringList{"Heb je soms alleen de oppervlakte van de rechthoek",
                          "genomen? De cirkelvormige stukken horen er ook bij!", "Probeer het nog eens..."}));
    QCOMPARE(regels(twee.o.fouttekst2),
             (QStringList{"Heb je soms de diameter gebruikt?", "Je had de straal moeten gebruiken."}));
    QCOMPARE(regels(twee.o.fouttekst3), QStringList{"Je hebt de rechthoek vergeten."});
    QCOMPARE(regels(twee.o.fouttekst4),
             (QStringList{"Je hebt alleen naar de rechthoek gekeken.", "Lees de som nog eens goed en probeer",
                          "het nog eens..."}));
    // Only the comments differ.
    QCOMPARE(regels(een.o.vraagtekst), regels(twee.o.vraagtekst));
    QCOMPARE(regels(een.o.uitlegtekst), regels(twee.o.uitlegtekst));
    QCOMPARE(een.plaatje.texts(), twee.plaatje.texts());
    QCOMPARE(een.plaatje.items().size(), twee.plaatje.items().size());
}

// A track 36 by 60 gives three labels and fifteen dashed lines, five for each arrow. Each arrow is
// a shaft followed by two head strokes at each end. The diameters at x 1460 and near 3830 are
// yellow; the length at y 1300 is white.
void TestSkelterbaan::picture() {
    ScriptedRun run(pass(36, 60), 1);
    run.run(&M_skelterbaan_00_13_click);
    using Kind = platform::PictureItem::Kind;
    const QColor geel = platform::paletteColor(14), wit = platform::paletteColor(15);
    struct Lijn {
        double x, y, dx, dy;
        QColor kleur;
    };
    const Lijn lijnen[] = {
        {1460, 420, 0, 1200, geel}, {1460, 1580, -80, -80, geel}, {1460, 1580, 80, -80, geel},
        {1460, 400, -80, 80, geel}, {1460, 400, 80, 80, geel},    {1480, 1300, 2350, 0, wit},
        {1480, 1300, 80, -80, wit}, {1480, 1300, 80, 80, wit},    {3830, 1300, -80, -80, wit},
        {3830, 1300, -80, 80, wit}, {3830, 420, 0, 1200, geel},   {3820, 420, -80, 80, geel},
        {3820, 420, 80, 80, geel},  {3820, 1580, -80, -80, geel}, {3820, 1580, 80, -80, geel}};
    // The labels sit at items 0, 11 and 17, between the groups of lines. The loop below skips them
    // and matches the other items, in order, against lijnen.
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(18));
    QCOMPARE(items[0].text, QString(" 36 m"));
    QCOMPARE(items[0].p1, QPointF(1500, 650));
    QCOMPARE(items[0].color, geel);
    QCOMPARE(items[0].fontSize, 8.25);
    QCOMPARE(items[11].text, QString(" 60 m"));
    QCOMPARE(items[11].p1, QPointF(2400, 1100));
    QCOMPARE(items[11].color, wit);
    QCOMPARE(items[17].text, QString(" 36 m"));
    QCOMPARE(items[17].p1, QPointF(3200, 650));
    QCOMPARE(items[17].color, geel);
    int i = 0;
    for (const auto& item : items) {
        if (item.kind == Kind::Text) continue;
        const Lijn& l = lijnen[i++];
        QCOMPARE(item.kind, Kind::Line);
        QCOMPARE(item.p1, QPointF(l.x, l.y));
        QCOMPARE(item.p2, QPointF(l.x + l.dx, l.y + l.dy));
        QCOMPARE(item.color, l.kleur);
        QCOMPARE(item.drawStyle, int(platform::Dash));
    }
    QCOMPARE(i, 15);
    // Yellow, the last colour set, stays as the fore colour after drawing.
    QCOMPARE(run.plaatje.foreColor(), geel);
}

GENERATOR_TEST(TestSkelterbaan)
} // namespace skelterbaan_test

#include "skelterbaan.moc"
