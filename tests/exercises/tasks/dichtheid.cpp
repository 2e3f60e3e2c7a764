/*
 * Checks the density exercise generator Z_dichtheid_00_17_click. It draws an object's three sizes
 * and a density with one decimal, and the mass shown is density times volume. The helpers build
 * the scripted draw lists. The data rows compare the four answers and the mass text, and other
 * slots check the texts per niveau and the box drawing. sweepShownMass runs the generator through
 * sweep with a check that the shown mass, volume and density fit together and that the distractors
 * stay short.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using Kind = platform::PictureItem::Kind;

namespace dichtheid_test {

// Three size draws; pass(2, 3, 2, ...) gives the volume 3 x 2 x 2 = 12 in the explanation.
QList<float> maten(int S, int W, int D) {
    return {trekVoor(8, 2, S), trekVoor(7, 3, W), trekVoor(8, 2, D)};
}
// The sizes, the density's two digits and, when the product passes, the draw that divides
// (above 0.5) or multiplies by 10.
QList<float> pass(int S, int W, int D, int e, int t, float komma = 0.7f) {
    return maten(S, W, D) + QList<float>{trekVoor(10, 0, e), trekVoor(9, 1, t), komma};
}

// Prefixes a space and appends " g/cm" plus the same trailing character the explanation uses,
// matching how the answers are written.
QStringList eenheden(const QStringList& getallen) {
    QStringList l;
    for (const QString& g : getallen)
        l << " " + g + " g/cm" + tekst::teken(179);
    return l;
}

class TestDichtheid : public QObject {
    Q_OBJECT
  private slots:
    void sweepShownMass();
    void answers_data();
    void answers();
    void texts();
    void comments();
    void picture();
};

void TestDichtheid::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("massa");
    QTest::addColumn<QStringList>("answers");
    // 3,7 x 12 = 44,4 g. Then 44,4 x 12 = 532,8 is the multiplied answer, 0,37 is the density
    // divided by 10, and 0,27 = 12 / 44,4 is the quotient turned upside down.
    QTest::newRow("3,7 divided") << pass(2, 3, 2, 3, 7) << 3 << "44,4"
                                 << eenheden({"3,7", "532,8", "0,37", "0,27"});
    // A komma draw of 0.3, not above 0.5, multiplies the density by 10 instead, giving 37.
    QTest::newRow("3,7 times 10") << pass(2, 3, 2, 3, 7, 0.3f) << 3 << "44,4"
                                  << eenheden({"3,7", "532,8", "37", "0,27"});
    QTest::newRow("0,1 divided") << pass(2, 3, 2, 0, 1) << 3 << "1,2"
                                 << eenheden({"0,1", "14,4", "0,01", "10"});
    // 1,00 loses both zeros and the bare comma.
    QTest::newRow("0,1 times 10") << pass(2, 3, 2, 0, 1, 0.5f) << 3 << "1,2"
                                  << eenheden({"0,1", "14,4", "1", "10"});
    // Volume 4 x 5 x 2 = 40, so the mass is 60 and the product 60 x 40 = 2400, written with a
    // thousands point.
    QTest::newRow("thousands point") << pass(4, 5, 2, 1, 5) << 3 << "60"
                                     << eenheden({"1,5", "2.400", "0,15", "0,67"});
    // 3 is less than 1,5 x 3: new sizes after a new reseed, no density drawn.
    QTest::newRow("too narrow") << maten(2, 3, 3) + pass(2, 3, 2, 3, 7) << 4 << "44,4"
                                << eenheden({"3,7", "532,8", "0,37", "0,27"});
    // 10,8 x 108 = 1166,4 is too long.
    QTest::newRow("product too long") << pass(2, 9, 6, 0, 1).mid(0, 5) + pass(2, 3, 2, 3, 7) << 4 << "44,4"
                                      << eenheden({"3,7", "532,8", "0,37", "0,27"});
    // 9,9 x 12 x 12 = 1425,6 is too long; 9,9 x 20 x 20 = 3960 is whole and passes.
    QTest::newRow("largest density") << pass(2, 3, 2, 9, 9).mid(0, 5) + pass(2, 5, 2, 9, 9, 0.2f) << 4
                                     << "198" << eenheden({"9,9", "3.960", "99", "0,1"});
}

void TestDichtheid::answers() {
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, 1);
    run.run(&Z_dichtheid_00_17_click);
    // All draws must be consumed, with none left over and none asked for past the end.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(run.random.reseeds(), "reseeds");
    QTEST(antwoorden(run.o), "answers");
    QFETCH(QString, massa);
    // The mass is shown with its tenth, in the question and in the explanation alike.
    QCOMPARE(run.o.vraagtekst[5], "van " + massa + " g.");
    QVERIFY(run.o.uitlegtekst[5].startsWith(massa + " /"));
    // In each of these rows the correct answer sits at position 0.
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestDichtheid::texts() {
    ScriptedRun run(pass(2, 3, 2, 3, 7), 1);
    run.run(&Z_dichtheid_00_17_click);
    const Oefening& o = run.o;
    QCOMPARE(
        regels(o.vraagtekst),
        (QStringList{"Rechts zie je een voorwerp", "met bepaalde afmetingen.", "De gegeven maten zijn in cm.",
                     "Het voorwerp heeft een gewicht", "van 44,4 g.", "Hoe groot is de dichtheid?"}));
    const QString cm3 = " cm" + tekst::teken(179);
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"De dichtheid van het voorwerp vind je door het",
                          "aantal gram delen door het volume. Het volume is gelijk",
                          "aan 3 x 2 x 2 = 12" + cm3 + ".", "De dichtheid van het voorwerp is dan",
                          "44,4 / 12 =  3,7 g/cm" + tekst::teken(179) + "."}));
    // No hint is given.
    QCOMPARE(regels(o.hulptekst1), QStringList{});
}

void TestDichtheid::comments() {
    // The run is made at niveau 3, but the Oefening records niveau 1.
    ScriptedRun een(pass(2, 3, 2, 3, 7), 3);
    een.run(&Z_dichtheid_00_17_click);
    QCOMPARE(een.o.niveau, 1);
    QCOMPARE(regels(een.o.fouttekst2),
             (QStringList{"Heb jij soms een vermenigvuldiging gedaan?", "Je moet een deling doen..."}));
    QCOMPARE(regels(een.o.fouttekst3),
             (QStringList{"Kies iets anders, want je hebt waarschijnlijk een", "rekenfoutje gemaakt!"}));
    QCOMPARE(regels(een.o.fouttekst4),
             (QStringList{"Je hebt wel een deling gedaan, maar daarbij ", "de teller en noemer verwisseld.",
                          "Doe de berekening over..."}));

    // Niveau 2 words the three mistake texts differently.
    ScriptedRun twee(pass(2, 3, 2, 3, 7), 2);
    twee.run(&Z_dichtheid_00_17_click);
    QCOMPARE(regels(twee.o.fouttekst2), (QStringList{"Heb jij vermenigvuldigd?", "Je moet delen."}));
    QCOMPARE(regels(twee.o.fouttekst3), (QStringList{"Je hebt waarschijnlijk een", "rekenfoutje gemaakt."}));
    QCOMPARE(regels(twee.o.fouttekst4), (QStringList{"Je hebt wel gedeeld, maar daarbij de teller",
                                                     "en de noemer door elkaar gehaald."}));
    // The wording changes with the niveau, while the answers for the same draws stay the same.
    QCOMPARE(antwoorden(twee.o), antwoorden(een.o));
}

void TestDichtheid::picture() {
    ScriptedRun run(pass(4, 5, 2, 1, 5), 1);
    // Width 4 is set before the run, yet every item comes out 1 wide, so the generator sets its
    // own line width.
    run.plaatje.setDrawWidth(4);
    run.run(&Z_dichtheid_00_17_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(12));
    QCOMPARE(items[0].kind, Kind::Box);
    QVERIFY(!items[0].filledBox);
    // The front face of the box runs from (1200, 700) to (3700, 1700).
    QCOMPARE(items[0].p1, QPointF(1200, 700));
    QCOMPARE(items[0].p2, QPointF(3700, 1700));
    // Expected ends of items 1 to 8 in order; the last three are the dash-dot edges.
    const QList<QPair<QPointF, QPointF>> lijnen{{{1200, 700}, {1900, 400}},   {{3700, 700}, {4400, 400}},
                                                {{3700, 1700}, {4400, 1400}}, {{1900, 400}, {4400, 400}},
                                                {{4400, 400}, {4400, 1400}},  {{1900, 400}, {1900, 1400}},
                                                {{1200, 1700}, {1900, 1400}}, {{1900, 1400}, {4400, 1400}}};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(items[i].color, paletteColor(14));
        QCOMPARE(items[i].drawWidth, 1);
        // Items 0 to 5 are solid and items 6 to 8 are dash-dot.
        QCOMPARE(items[i].drawStyle, int(i < 6 ? platform::Solid : platform::DashDot));
        if (i > 0) {
            QCOMPARE(items[i].p1, lijnen[i - 1].first);
            QCOMPARE(items[i].p2, lijnen[i - 1].second);
        }
    }
    // The size labels in drawing order, each with a leading space.
    const QStringList maten{" 4", " 2", " 5"};
    const QList<QPointF> plekken{{800, 1100}, {1250, 300}, {2300, 1750}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[9 + i].text, maten[i]);
        QCOMPARE(items[9 + i].p1, plekken[i]);
        QCOMPARE(items[9 + i].fontSize, 10.0);
        QCOMPARE(items[9 + i].color, paletteColor(15));
    }
    // After the dash-dot edges, the picture's draw style is back to Solid.
    QCOMPARE(pic.drawStyle(), int(platform::Solid));
}

void TestDichtheid::sweepShownMass() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The mass shown divided by the volume gives the density exactly.
        const double massa = o.vraagtekst[5].section(' ', 1, 1).replace(',', '.').toDouble();
        // This explanation line reads like "aan 3 x 2 x 2 = 12 cm...", so the text after '='
        // starts with the volume.
        const int V = o.uitlegtekst[3].section('=', 1).trimmed().section(' ', 0, 0).toInt();
        const double dichtheid = o.antwoord1.trimmed().section(' ', 0, 0).replace(',', '.').toDouble();
        // Compared in whole tenths so float rounding cannot break the equality: 44,4 gives 444,
        // and 3,7 gives 37, times 12 is 444.
        QCOMPARE(qRound(massa * 10), qRound(dichtheid * 10) * V);
        QVERIFY(o.uitlegtekst[5].startsWith(o.vraagtekst[5].section(' ', 1, 1) + " /"));
        for (int i = 2; i <= 4; ++i)
            QVERIFY(o.antwoord(i).section(' ', 1, 1).remove('.').size() <= 5);
    };
    sweep(&Z_dichtheid_00_17_click, 2, opties);
}

GENERATOR_TEST(TestDichtheid)
} // namespace dichtheid_test

#include "dichtheid.moc"
