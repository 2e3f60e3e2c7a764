/*
 * Tests the cylinder volume exercise. pass scripts a radius and a height, and the generator offers
 * four options: the volume, the base area, circumference times height, and the volume computed
 * with the diameter in place of the radius. answers covers draws rejected because two options
 * coincide, texts and comments check the wording of both levels, and picture checks the drawn
 * cylinder with its measures. cm3 appends the cubic-centimetre sign to a number.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using Kind = platform::PictureItem::Kind;

namespace cilinder_test {

// There is one draw each for radius and height, so a row's draw count is twice its number of
// tries.
QList<float> pass(int r, int h) {
    return {trekVoor(14, 2, r), trekVoor(15, 3, h)};
}

QString cm3(const QString& getal) {
    return getal + " cm" + tekst::teken(179);
}

class TestCilinder : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void texts();
    void comments();
    void picture();
};

void TestCilinder::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("line3");
    QTest::addColumn<QStringList>("answers");
    // Radius 5 and height 4 give 3,14 x 25 x 4 = 314, base 78,5, 31,4 x 4 = 125,6, and 3,14 x 100
    // x 4 = 1.256.
    QTest::newRow("5, 4") << pass(5, 4) << "van 10 cm en een"
                          << QStringList{cm3("314"), cm3("78,5"), cm3("125,6"), cm3("1.256")};
    QTest::newRow("15, 17") << pass(15, 17) << "van 30 cm en een"
                            << QStringList{cm3("12.010,5"), cm3("706,5"), cm3("1.601,4"), cm3("48.042")};
    QTest::newRow("3, 3") << pass(3, 3) << "van 6 cm en een"
                          << QStringList{cm3("84,78"), cm3("28,26"), cm3("56,52"), cm3("339,12")};
    QTest::newRow("10, 10") << pass(10, 10) << "van 20 cm en een"
                            << QStringList{cm3("3.140"), cm3("314"), cm3("628"), cm3("12.560")};
    // Radius 2: the volume equals circumference times height.
    QTest::newRow("r 2 drawn again") << pass(2, 9) + pass(5, 4) << "van 10 cm en een"
                                     << QStringList{cm3("314"), cm3("78,5"), cm3("125,6"), cm3("1.256")};
    // r = 2h: the base equals circumference times height.
    QTest::newRow("6, 3 drawn again") << pass(6, 3) + pass(14, 7) + pass(3, 3) << "van 6 cm en een"
                                      << QStringList{cm3("84,78"), cm3("28,26"), cm3("56,52"), cm3("339,12")};
}

void TestCilinder::answers() {
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, 1);
    run.run(&M_cilinder_00_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Every try costs one reseed, so the count follows the draw list: 2 for the r 2 row and 3 for
    // the 6, 3 row.
    QCOMPARE(run.random.reseeds(), int(draws.size() / 2));
    QTEST(run.o.vraagtekst[3], "line3");
    QTEST(antwoorden(run.o), "answers");
    // The volume is expected at position 0 in every row.
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestCilinder::texts() {
    const QString m2 = tekst::teken(178);
    ScriptedRun run(pass(5, 4), 1);
    run.run(&M_cilinder_00_17_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Een cilinder heeft een middellijn", "van 10 cm en een",
                                                "hoogte van 4 cm.", " ", "Hoe groot is de inhoud?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het ronde oppervlak heeft een straal van 5 cm.",
                          "Als je de oppervlakte wilt weten, moet je deze formule",
                          "toepassen: oppervlakte = 3,14 x 5" + m2 + " = 3,14 x 5 x 5. De",
                          "uitkomst hiervan is: 78,5 cm" + m2 + ". Dit moet je met de hoogte",
                          "vermenigvuldigen: 78,5 cm" + m2 + " x 4 = 314 cm" + tekst::teken(179) + "."}));
    // Level 1 has no first hint and no explanation script.
    QCOMPARE(regels(o.hulptekst1), QStringList{});
    QCOMPARE(regels(o.uitlegscript), QStringList{});
}

void TestCilinder::comments() {
    ScriptedRun een(pass(5, 4), 3);
    een.run(&M_cilinder_00_17_click);
    // Level 3 wraps to level 1.
    QCOMPARE(een.o.niveau, 1);
    QCOMPARE(regels(een.o.fouttekst2), (QStringList{"Je hebt de oppervlakte van de cirkel berekend, maar",
                                                    "je moet dan nog met de hoogte vermenigvuldigen...",
                                                    "Doe je berekening opnieuw."}));
    QCOMPARE(regels(een.o.fouttekst3),
             (QStringList{"Heb je soms omtrek x hoogte gedaan?", "Gebruik de juiste formule..."}));
    QCOMPARE(regels(een.o.fouttekst4),
             (QStringList{"Heb je soms de middellijn genomen in", "plaats van de straal?"}));

    // Level 2 keeps the question and options but words the three wrong-answer comments
    // differently.
    ScriptedRun twee(pass(5, 4), 2);
    twee.run(&M_cilinder_00_17_click);
    QCOMPARE(regels(twee.o.fouttekst2),
             (QStringList{"Je hebt de oppervlakte van de cirkel berekend.", "Maar dan ben je er nog niet...",
                          "Maak je berekening af."}));
    QCOMPARE(regels(twee.o.fouttekst3), (QStringList{"Heb je soms de omtrek gebruikt in plaats van",
                                                     "de oppervlakte? Gebruik de goede formule."}));
    QCOMPARE(regels(twee.o.fouttekst4),
             (QStringList{"Heb je soms de middellijn gebruikt?", "Je moet de straal gebruiken."}));
    // Both variants ask the same question.
    QCOMPARE(regels(twee.o.vraagtekst), regels(een.o.vraagtekst));
    QCOMPARE(antwoorden(twee.o), antwoorden(een.o));
}

void TestCilinder::picture() {
    ScriptedRun run(pass(15, 17), 1);
    // The pen width the previous exercise left is kept.
    run.plaatje.setDrawWidth(3);
    run.run(&M_cilinder_00_17_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(10));
    // Only shapes carry the pen width, so text items are skipped.
    for (const auto& item : items)
        if (item.kind != Kind::Text) QCOMPARE(item.drawWidth, 3);

    // The items come in a fixed order: top ellipse, two sides, two bottom arcs, then the diameter
    // label, its line and arrow heads, and the height label.
    QCOMPARE(items[0].kind, Kind::Ellipse);
    QVERIFY(!items[0].arc);
    // The top ellipse is centred at x 2500, 1000 across and 300 deep. The side lines at 1480 and
    // 3510 run down 1000, to the bottom at y 1600.
    QCOMPARE(items[0].p1, QPointF(2500, 600));
    QCOMPARE(items[0].rx, 1000.0);
    QCOMPARE(items[0].ry, 300.0);
    QCOMPARE(items[0].color, paletteColor(15));
    QCOMPARE(items[1].p1, QPointF(1480, 600));
    QCOMPARE(items[1].p2, QPointF(1480, 1600));
    QCOMPARE(items[2].p1, QPointF(3510, 600));
    // The front edge through the bottom solid, the back edge through the top dashed.
    QVERIFY(items[3].arc);
    QCOMPARE(items[3].p1, QPointF(2500, 1600));
    QCOMPARE(items[3].startAngle, 3.14);
    QCOMPARE(items[3].endAngle, 0.0);
    QCOMPARE(items[3].drawStyle, int(platform::Solid));
    QCOMPARE(items[4].startAngle, 0.0);
    QCOMPARE(items[4].endAngle, 3.14);
    QCOMPARE(items[4].drawStyle, int(platform::Dash));

    // The diameter label shows 2 x 15 = 30 cm, above a measure line with an arrow head at each
    // end.
    QCOMPARE(items[5].text, QString(" 30 cm"));
    QCOMPARE(items[5].p1, QPointF(2200, 650));
    QCOMPARE(items[5].fontSize, 10.0);
    QCOMPARE(items[5].color, paletteColor(14));
    QCOMPARE(items[6].p1, QPointF(1640, 610));
    QCOMPARE(items[6].p2, QPointF(3370, 610));
    QCOMPARE(items[6].drawStyle, int(platform::Solid));
    QCOMPARE(items[7].text, QString("<"));
    QCOMPARE(items[7].p1, QPointF(1540, 500));
    QCOMPARE(items[8].text, QString(">"));
    QCOMPARE(items[8].p1, QPointF(3360, 500));
    // The height label, 17 cm, sits to the left of the cylinder.
    QCOMPARE(items[9].text, QString(" 17 cm"));
    QCOMPARE(items[9].p1, QPointF(600, 1000));
    QCOMPARE(items[9].color, paletteColor(14));
}

GENERATOR_TEST(TestCilinder)
} // namespace cilinder_test

#include "cilinder.moc"
