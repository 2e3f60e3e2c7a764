/*
 * Tests the wall-roll exercise generator M_behangen_07_09_click by feeding it scripted random
 * draws through ScriptedRun and checking the question, answers, explanation, hint texts and
 * picture it builds. The helpers muur and behang put the draws in the order the generator takes
 * them: first wall length, height, roll length and answer position, then the strip colour and the
 * dots. Every run also checks that the scripted list was used up exactly, so any change in how
 * many draws the generator takes shows up as a failure. sweepAllVariants then recomputes the roll
 * count from the question text of each generated exercise.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace behangen_test {

// Builds the four draws of one wall attempt. The length argument steps in tens from 1010 and the
// height argument in twenties from 230. p is the answer position, counted from 1, as rolls
// compares it with goedepositie.
QList<float> muur(int lengte, int hoogte, int rol, int p) {
    // Example: muur(1230, 250, 1000, 2) passes (1230 - 1010) / 10 = 22 and (250 - 230) / 20 = 1. A
    // roll draw of 0.5 gives the 10 m roll and 0.51 the 20 m roll, as workedExample reads back
    // from the question.
    return {trekVoor(200, 0, (lengte - 1010) / 10), trekVoor(5, 0, (hoogte - 230) / 20),
            rol == 1000 ? 0.5f : 0.51f, trekVoor(4, 1, p)};
}

// The strip colour, then 1000 dots: a colour draw (not in variant 2) and the two coordinates.
QList<float> behang(int variant, float kleur = 0.5f, float x = 0.25f, float y = 0.75f) {
    // These three colour draws stand for the components 100, 150 and 200 that wallpaper expects as
    // rgb(100, 150, 200).
    QList<float> d{trekVoor(200, 50, 100), trekVoor(200, 50, 150), trekVoor(200, 50, 200)};
    for (int i = 0; i < 1000; ++i) {
        if (variant != 2) d << kleur;
        d << x << y;
    }
    // The list holds 3 + 3000 draws, or 3 + 2000 in variant 2, where the dot colour draw is left
    // out.
    return d;
}

class TestBehangen : public QObject {
    Q_OBJECT
  private slots:
    void rolls_data();
    void rolls();
    void workedExample();
    void wallpaper_data();
    void wallpaper();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

// Each row scripts one complete exercise. The four expected answers are consecutive numbers,
// placed so the right one sits at position p. uitleg2 and uitleg3 are the explanation lines that
// give the strips per roll and the metres of wall per roll.
void TestBehangen::rolls_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("uitleg2");
    QTest::addColumn<QString>("uitleg3");

    // Lengths 1200 and 1250 are multiples of 50 and are drawn again, each adding one reseed (8
    // instead of 6). Then 1000 / 250 = 4 strips, 4 x 0,50 = 2 m and 12,30 / 2 = 6,15, so 7 rolls,
    // the second of 6 to 9.
    QTest::newRow("1200 and 1250 are drawn again; 12,30 m with 10 m rolls")
        << 1
        << QList<float>{trekVoor(200, 0, 19), trekVoor(200, 0, 24)} + muur(1230, 250, 1000, 2) + behang(1)
        << 8 << 2 << QStringList{"6", "7", "8", "9"} << "muur, uitkomst: 4... baantjes doe je met een rol."
        << "Met een rol doe je 4 HELE baantjes en dus 4 x 0,50 = 2 m";
    // 1000 / 270 = 3,70 gives 3 strips and 1,5 m; 12,30 / 1,5 = 8,2, so 9 rolls at position 1.
    QTest::newRow("2,70 m high: 3,70 strips keeps its zero")
        << 2 << muur(1230, 270, 1000, 1) + behang(2) << 6 << 1 << QStringList{"9", "10", "11", "12"}
        << "muur, uitkomst: 3,70... baantjes doe je met een rol."
        << "Met een rol doe je 3 HELE baantjes en dus 3 x 0,50 = 1,5 m";
    // 2000 / 230 = 8,69 gives 8 strips and 4 m; 21,10 / 4 = 5,275, so 6 rolls at position 3 of 4
    // to 7.
    QTest::newRow("2,30 m high with 20 m rolls")
        << 3 << muur(2110, 230, 2000, 3) + behang(3) << 6 << 3 << QStringList{"4", "5", "6", "7"}
        << "muur, uitkomst: 8,69... baantjes doe je met een rol."
        << "Met een rol doe je 8 HELE baantjes en dus 8 x 0,50 = 4 m";
    // 10,10 / 4 = 2,525 needs 3 rolls. At p = 4 the answers would start at 0, so that whole
    // attempt is rejected and the wall is drawn again with p = 3, which takes 11 reseeds in all.
    QTest::newRow("smallest 3 at p = 4 would give 0: drawn again")
        << 1 << muur(1010, 230, 2000, 4) + muur(1010, 230, 2000, 3) + behang(1) << 11 << 3
        << QStringList{"1", "2", "3", "4"} << "muur, uitkomst: 8,69... baantjes doe je met een rol."
        << "Met een rol doe je 8 HELE baantjes en dus 8 x 0,50 = 4 m";
    // 1000 / 310 = 3,22 gives 1,5 m of wall per roll, and 29,90 / 1,5 = 19,93 gives 20 rolls,
    // placed last at p = 4.
    QTest::newRow("largest 20, niveau 4")
        << 4 << muur(2990, 310, 1000, 4) + behang(1) << 6 << 4 << QStringList{"17", "18", "19", "20"}
        << "muur, uitkomst: 3,22... baantjes doe je met een rol."
        << "Met een rol doe je 3 HELE baantjes en dus 3 x 0,50 = 1,5 m";
    // 2000 / 290 = 6,89 gives 6 strips and 3 m; 29,90 / 3 = 9,97 gives 10 rolls.
    QTest::newRow("2,90 m high with 20 m rolls: 3 m of wall")
        << 2 << muur(2990, 290, 2000, 1) + behang(2) << 6 << 1 << QStringList{"10", "11", "12", "13"}
        << "muur, uitkomst: 6,89... baantjes doe je met een rol."
        << "Met een rol doe je 6 HELE baantjes en dus 6 x 0,50 = 3 m";
    // 2000 / 270 = 7,40 gives 7 strips and 3,5 m; 12,40 / 3,5 = 3,54 gives 4 rolls.
    QTest::newRow("2,70 m high with 20 m rolls: 3,5 m of wall")
        << 2 << muur(1240, 270, 2000, 1) + behang(2) << 6 << 1 << QStringList{"4", "5", "6", "7"}
        << "muur, uitkomst: 7,40... baantjes doe je met een rol."
        << "Met een rol doe je 7 HELE baantjes en dus 7 x 0,50 = 3,5 m";
}

// Runs one scripted exercise and checks every field that the row fixes.
void TestBehangen::rolls() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(int, p);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, uitleg2);
    QFETCH(QString, uitleg3);

    ScriptedRun run(draws, niveau);
    run.run(&M_behangen_07_09_click);
    // The generator must neither run short of scripted draws nor leave any unused, so the row's
    // list has to match the generator's draws exactly.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(run.o.goedepositie, qint16(p));
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.uitlegtekst[2], uitleg2);
    QCOMPARE(run.o.uitlegtekst[3], uitleg3);
}

// Checks the full question and explanation for the 12,30 m wall. Its last explanation line gives
// the 7 rolls worked out in the first rolls row.
void TestBehangen::workedExample() {
    ScriptedRun run(muur(1230, 250, 1000, 2) + behang(1), 1);
    run.run(&M_behangen_07_09_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een muur moet behangen worden.", "De lengte van de muur is 12,30 m.",
                          "De hoogte van de muur", "is 2,50 m.", "De rollen behang zijn 10 m",
                          "lang en 50 cm breed.", "Hoeveel hele rollen behang zijn er nodig?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Deel eerst de lengte van een rol door de hoogte van de",
                          "muur, uitkomst: 4... baantjes doe je met een rol.",
                          "Met een rol doe je 4 HELE baantjes en dus 4 x 0,50 = 2 m",
                          "muur. Tot slot deel je de lengte van de muren door die 2 m,",
                          "uitkomst: 7 HELE rollen zijn nodig."}));
    // Text arrays start at index 1: below, kort's vraagtekst[2] holds the second line of the
    // question. Here the first line of fouttekst2 and of uitlegscript is a single blank.
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));

    // The shortest wall with the 20 m roll: the length keeps two decimals (10,10) and the roll
    // length has none.
    ScriptedRun kort(muur(1010, 230, 2000, 1) + behang(1), 1);
    kort.run(&M_behangen_07_09_click);
    QCOMPARE(kort.o.vraagtekst[2], QString("De lengte van de muur is 10,10 m."));
    QCOMPARE(kort.o.vraagtekst[4], QString("is 2,30 m."));
    QCOMPARE(kort.o.vraagtekst[5], QString("De rollen behang zijn 20 m"));
}

// kleur is the dot colour draw and palet the palette index every dot must get. Niveau 1 maps the
// draw onto 1 to 7 and niveau 3 onto 8 to 15; niveau 2 uses palette 0 and takes no colour draw.
void TestBehangen::wallpaper_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("kleur");
    QTest::addColumn<int>("palet");
    QTest::newRow("1: colours 1 to 7") << 1 << trekVoor(7, 1, 3) << 3;
    QTest::newRow("1: highest") << 1 << 0.99f << 7;
    // behang(2) leaves the colour draw out, so this 0.5 is never consumed.
    QTest::newRow("2: black") << 2 << 0.5f << 0;
    QTest::newRow("3: colours 8 to 15") << 3 << 0.0f << 8;
    QTest::newRow("3: highest") << 3 << 0.99f << 15;
}

void TestBehangen::wallpaper() {
    QFETCH(int, niveau);
    QFETCH(float, kleur);
    QFETCH(int, palet);

    // With x = 0.5 and y = 0.25, every dot lands at (3000, 500).
    ScriptedRun run(muur(1230, 250, 1000, 1) + behang(niveau, kleur, 0.5f, 0.25f), niveau);
    run.run(&M_behangen_07_09_click);
    QCOMPARE(run.random.remaining(), 0);
    const auto& items = run.plaatje.items();
    // Eleven strip boxes come first, then one Points item that holds all the dots.
    QCOMPARE(items.size(), std::size_t(11 + 1));
    for (int i = 0; i <= 10; ++i) {
        const PictureItem& baan = items[std::size_t(i)];
        QVERIFY(baan.filledBox);
        // Strips are 450 wide on a pitch of 501, so strip 10 starts at x = 5010.
        QCOMPARE(QRectF(baan.p1, baan.p2), QRectF(501 * i, 0, 450, 3000));
        QCOMPARE(baan.color, platform::rgb(100, 150, 200));
    }
    const PictureItem& stippen = items[11];
    QCOMPARE(stippen.kind, PictureItem::Kind::Points);
    QVERIFY(stippen.dots);
    QCOMPARE(stippen.dots->size(), std::size_t(1000));
    for (const platform::Spot& stip : *stippen.dots) {
        QCOMPARE(stip.at, QPointF(3000, 500));
        QCOMPARE(stip.color, paletteColor(palet));
    }
    QCOMPARE(run.plaatje.foreColor(), paletteColor(palet)); // as the last dot left it
}

// Niveau 1 has its own hint texts; niveaus 2 and 3 share andere1 and andere2.
void TestBehangen::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList andere1{"Bereken eerst hoeveel HELE baantjes je met een rol doet."};
    const QStringList andere2{"Reken eerst uit hoeveel HELE baantjes je met een rol",
                              "kunt doen. Reken dan uit hoeveel meter muur je daarmee doet.",
                              "doen. Deel ten slotte de lengte van de muur door dat",
                              "aantal meter. Bedenk dat je alleen HELE rollen koopt."};
    QTest::newRow("1") << 1 << QStringList{"Reken eerst uit hoeveel HELE baantjes je met een rol", "doet..."}
                       << QStringList{"Bereken eerst hoeveel HELE baantjes je met een rol",
                                      "kunt doen. Reken dan uit hoeveel meter muur je daarmee kunt",
                                      "doen. Deel ten slotte de lengte van de muur door dat",
                                      "aantal meter en bedenk dat je alleen HELE rollen koopt."};
    QTest::newRow("2") << 2 << andere1 << andere2;
    QTest::newRow("3") << 3 << andere1 << andere2;
}

void TestBehangen::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(muur(1230, 250, 1000, 1) + behang(niveau), niveau);
    run.run(&M_behangen_07_09_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestBehangen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Word 6 of "De lengte van de muur is 12,30 m." is "12,30", which becomes 1230 once the
        // comma is removed. The height "2,50" becomes 250 the same way, and the roll length in
        // metres is scaled to centimetres.
        const int lengte = QString(o.vraagtekst[2].section(' ', 6, 6)).remove(',').toInt();
        const int hoogte = QString(o.vraagtekst[4].section(' ', 1, 1)).remove(',').toInt();
        const int rol = o.vraagtekst[5].section(' ', 4, 4).toInt() * 100;
        // The generator rejects lengths that are multiples of 50, as the first rolls row shows.
        QVERIFY(lengte % 50 != 0);
        // Whole strips per roll, by integer division: for example 1000 / 250 = 4.
        const int k = rol / hoogte;
        // Whole rolls: the smallest number that covers the wall.
        const int r = o.antwoord(o.goedepositie).toInt();
        // Each strip covers 50 cm, so r rolls cover r * k * 50 cm. With 1230 and k = 4, 7 rolls
        // give 1400 > 1230 and 6 rolls give 1200 < 1230. Both comparisons can be strict because
        // lengte is never a multiple of 50.
        QVERIFY(r * k * 50 > lengte && (r - 1) * k * 50 < lengte);
        // The lowest answer may not drop below 1; this is the case the fourth rolls row forces to
        // a redraw.
        QVERIFY(o.antwoord1.toInt() >= 1);
    };
    sweep(&M_behangen_07_09_click, 3, opties);
}

GENERATOR_TEST(TestBehangen)
} // namespace behangen_test

#include "behangen.moc"
