/*
 * Checks B_oppervlakte_07_12_click, which shows a statement about an object's area with four
 * coloured completions and asks for the colour of the only one with an area unit. maten scripts
 * the draws for the wrong length, volume and weight units and for the line of the right unit;
 * these follow the draws that choose the object's number and area unit. tekstenOpPlaatje collects
 * the picture's texts, where the statement comes first and the four completions follow. Each test
 * asserts the scripted draws are used up exactly, then compares texts, colours and hints.
 * sweepAllVariants checks the one-area-unit rule over all five variants.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;
using tekst::teken;

namespace oppervlakte_test {

// Draws for a two-way choice. In completions, eerste picks cm2 for the coin and m2 for the table,
// and tweede picks mm2 and dm2.
const float eerste = 0.2f, tweede = 0.8f; // a coin's first and second choice

// The wrong units by table index, then the position of the right line.
QList<float> maten(int lengte, int inhoud, int gewicht, int p) {
    // Every index counts from 1: lengte among 6, inhoud among 5, gewicht among 3 and p among 4. In
    // the rows below, lengte 1 shows " mm", lengte 2 " cm" and gewicht 1 " kg", and p is the line
    // of the right unit counting from 1.
    return {trekVoor(6, 1, lengte), trekVoor(5, 1, inhoud), trekVoor(3, 1, gewicht), trekVoor(4, 1, p)};
}

// Appends teken(178) to a unit, the ending that sweepAllVariants takes as the mark of an area
// unit.
QString kwadraat(const char* eenheid) {
    return QLatin1String(eenheid) + teken(178);
}

// Keeps only text items, in drawing order and skipping boxes and other kinds, so index 0 is the
// statement.
QStringList tekstenOpPlaatje(const platform::Picture& pic) {
    QStringList t;
    for (const PictureItem& item : pic.items())
        if (item.kind == PictureItem::Kind::Text) t << item.text;
    return t;
}

class TestOppervlakte : public QObject {
    Q_OBJECT
  private slots:
    void completions_data();
    void completions();
    void statementAndColours();
    void questionAndExplanation();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

// Each row scripts one variant, from its first draws up to maten, together with the reseeds it
// must cost. Niveau 6 comes back as variant 1, the classroom, which takes one number draw and
// costs 3 reseeds; the others cost 4. The line order follows p: p 1 gives area, length, volume,
// weight; p 2 gives length, area, weight, volume; p 3 gives volume, weight, area, length; p 4
// gives weight, volume, length, area.
void TestOppervlakte::completions_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("regels");
    QTest::addColumn<QString>("uitleg2");

    const QString m2 = kwadraat(" m"), cm3 = " cm" + teken(179);
    QTest::newRow("niveau 6 becomes the classroom in m2, p = 1")
        << 6 << QList<float>{trekVoor(100, 50, 137)} + maten(2, 2, 1, 1) << 3 << 1
        << QStringList{" 137" + m2, " 137 cm", " 137" + cm3, " 137 kg"}
        << "Alleen ' m" + teken(178) + " ' is een oppervlaktemaat,";
    // A one-digit number still keeps its leading blank, so every line starts with a space before
    // the number.
    QTest::newRow("coin in cm2, one digit keeps its blank, p = 2")
        << 2 << QList<float>{eerste, trekVoor(5, 1, 3)} + maten(1, 5, 3, 2) << 4 << 2
        << QStringList{" 3 mm", " 3" + kwadraat(" cm"), " 3 mg", " 3 liter"}
        << "Alleen ' cm" + teken(178) + " ' is een oppervlaktemaat,";
    QTest::newRow("coin in mm2, tens from 90")
        << 2 << QList<float>{tweede, 0.99f} + maten(6, 4, 2, 3) << 4 << 2
        << QStringList{" 280 m" + teken(179), " 280 gram", " 280" + kwadraat(" mm"), " 280 km"}
        << "Alleen ' mm" + teken(178) + " ' is een oppervlaktemaat,";
    QTest::newRow("table in m2") << 3 << QList<float>{eerste, trekVoor(6, 1, 6)} + maten(3, 1, 1, 1) << 4 << 3
                                 << QStringList{" 6" + m2, " 6 dm", " 6 mm" + teken(179), " 6 kg"}
                                 << "Alleen ' m" + teken(178) + " ' is een oppervlaktemaat,";
    QTest::newRow("table in dm2, hundreds")
        << 3 << QList<float>{tweede, trekVoor(6, 0, 0)} + maten(4, 3, 2, 1) << 4 << 3
        << QStringList{" 100" + kwadraat(" dm"), " 100 dam", " 100 dm" + teken(179), " 100 gram"}
        << "Alleen ' dm" + teken(178) + " ' is een oppervlaktemaat,";
    // A sports field with eerste first takes a number and then a second coin: tweede gives are, as
    // here with number 40, and eerste gives dam2, as in the next row.
    QTest::newRow("sports field in are on the green line, p = 4")
        << 4 << QList<float>{eerste, trekVoor(20, 0, 3), tweede} + maten(5, 4, 3, 4) << 4 << 4
        << QStringList{" 40 mg", " 40 m" + teken(179), " 40 hm", " 40 are"}
        << "Alleen ' are ' is een oppervlaktemaat,";
    QTest::newRow("sports field in dam2")
        << 4 << QList<float>{eerste, trekVoor(20, 0, 19), eerste} + maten(1, 1, 1, 1) << 4 << 4
        << QStringList{" 120" + kwadraat(" dam"), " 120 mm", " 120 mm" + teken(179), " 120 kg"}
        << "Alleen ' dam" + teken(178) + " ' is een oppervlaktemaat,";
    // Tweede as the first coin gives m2 in steps of 20 and needs no third draw; step 14 here gives
    // 530.
    QTest::newRow("sports field in m2, steps of 20")
        << 4 << QList<float>{tweede, trekVoor(15, 0, 14)} + maten(1, 1, 1, 1) << 4 << 4
        << QStringList{" 530" + m2, " 530 mm", " 530 mm" + teken(179), " 530 kg"}
        << "Alleen ' m" + teken(178) + " ' is een oppervlaktemaat,";
    // Meadows first pick one of three units. Index 0 gives km2 with a number from 1. Index 1 gives
    // ha or hm2 by a final coin, with a number from 2. Index 2 gives are in hundreds, so step 7
    // yields 800.
    QTest::newRow("meadow in km2") << 5
                                   << QList<float>{trekVoor(3, 0, 0), trekVoor(9, 1, 9)} + maten(1, 1, 1, 1)
                                   << 4 << 5
                                   << QStringList{" 9" + kwadraat(" km"), " 9 mm", " 9 mm" + teken(179),
                                                  " 9 kg"}
                                   << "Alleen ' km" + teken(178) + " ' is een oppervlaktemaat,";
    QTest::newRow("meadow in ha") << 5
                                  << QList<float>{trekVoor(3, 0, 1), trekVoor(20, 2, 2), tweede} +
                                         maten(1, 1, 1, 1)
                                  << 4 << 5 << QStringList{" 2 ha", " 2 mm", " 2 mm" + teken(179), " 2 kg"}
                                  << "Alleen ' ha ' is een oppervlaktemaat,";
    QTest::newRow("meadow in hm2")
        << 5 << QList<float>{trekVoor(3, 0, 1), trekVoor(20, 2, 21), eerste} + maten(1, 1, 1, 1) << 4 << 5
        << QStringList{" 21" + kwadraat(" hm"), " 21 mm", " 21 mm" + teken(179), " 21 kg"}
        << "Alleen ' hm" + teken(178) + " ' is een oppervlaktemaat,";
    QTest::newRow("meadow in are") << 5
                                   << QList<float>{trekVoor(3, 0, 2), trekVoor(8, 0, 7), tweede} +
                                          maten(1, 1, 1, 1)
                                   << 4 << 5
                                   << QStringList{" 800 are", " 800 mm", " 800 mm" + teken(179), " 800 kg"}
                                   << "Alleen ' are ' is een oppervlaktemaat,";
}

// The answers are colour names in a fixed order, and goedepositie names the right line. The last
// check takes the unit from that line: section(' ', 2) of " 137 m2" skips the leading blank and
// the number. The explanation must quote that unit between quotes and blanks.
void TestOppervlakte::completions() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(int, variant);
    QFETCH(QStringList, regels);
    QFETCH(QString, uitleg2);

    ScriptedRun run(draws, niveau);
    run.run(&B_oppervlakte_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(run.o.niveau, variant);
    QCOMPARE(tekstenOpPlaatje(run.plaatje).mid(1), regels);
    QCOMPARE(run.o.uitlegtekst[2], uitleg2);
    QCOMPARE(antwoorden(run.o), (QStringList{"rood", "geel", "wit", "groen"}));
    // The right unit stands on line goedepositie.
    const int p = run.o.goedepositie;
    QVERIFY(p >= 1 && p <= 4);
    QVERIFY(run.o.uitlegtekst[2].contains("' " + regels[p - 1].section(' ', 2) + " '"));
}

// Scripts classroom number 50 with p = 4. Each completion line sits 350 below the previous one,
// starting at y 500. It takes its colour from kleuren, in the same order as the colour answers.
void TestOppervlakte::statementAndColours() {
    ScriptedRun run(QList<float>{trekVoor(100, 50, 50)} + maten(1, 1, 1, 4), 1);
    run.run(&B_oppervlakte_07_12_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(5));
    QCOMPARE(items[0].text, QString("De oppervlakte van een klaslokaal is ongeveer"));
    QCOMPARE(items[0].p1, QPointF(200, 200)); // not moved to the corner by the black background
    QCOMPARE(items[0].fontSize, 9.5);
    QCOMPARE(items[0].color, paletteColor(15));
    // Palette indices of the four completion lines, from top to bottom.
    const int kleuren[4] = {12, 14, 15, 2};
    for (int k = 0; k < 4; ++k) {
        const PictureItem& regel = items[std::size_t(k + 1)];
        QCOMPARE(regel.p1, QPointF(1700, 500 + 350 * k));
        QCOMPARE(regel.fontSize, 14.0);
        QCOMPARE(regel.color, paletteColor(kleuren[k]));
    }
    // p = 4: W, V, L, R from the top.
    QCOMPARE(items[1].text, QString(" 50 kg"));
    QCOMPARE(items[2].text, " 50 mm" + teken(179));
    QCOMPARE(items[3].text, QString(" 50 mm"));
    QCOMPARE(items[4].text, " 50 m" + teken(178));
    QCOMPARE(run.o.goedepositie, qint16(4));
}

// Coin in cm2. Beyond the question and explanation lines, this checks that the fields the exercise
// leaves unused hold a single blank, that there is no time limit and that the picture has no
// background bitmap.
void TestOppervlakte::questionAndExplanation() {
    ScriptedRun run(QList<float>{eerste, trekVoor(5, 1, 1)} + maten(1, 1, 1, 1), 2);
    run.run(&B_oppervlakte_07_12_click);
    const Oefening& o = run.o;
    QCOMPARE(o.niveau, 2);
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je een uitspraak", "die te maken heeft met de",
                          "oppervlakte van een muntstuk.",
                          "Slechts " + teken(233) + teken(233) + "n van de mogelijkheden", "kan juist zijn.",
                          "Kies de juiste kleur."}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Deze som gaat over een oppervlakte.",
                                                 "Alleen ' cm" + teken(178) + " ' is een oppervlaktemaat,",
                                                 "alle andere mogelijkheden zijn dat niet."}));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
    QVERIFY(o.plaatje.backgroundBitmap().isEmpty());
}

// Each row gives the fewest draws its variant needs, with p = 1 and the number draw at 0.5. Niveau
// 4 uses tweede so the sports field takes its m2 branch and needs no third coin, and 0.1 picks a
// meadow branch with no final coin. Variants 1 and 4 share their hints, as do variants 2 and 5.
void TestOppervlakte::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    const QList<float> rest = maten(1, 1, 1, 1);
    const QStringList geen{"Je hebt geen oppervlaktemaat gekozen."};
    const QStringList kiezen{"Je moet het antwoord kiezen waar een", "oppervlaktemaat in staat."};
    const QStringList kijk{"Kijk of er een oppervlaktemaat in het", "antwoord zit."};
    const QStringList want{"Je moet het antwoord kiezen waar een", "oppervlaktemaat in staat, want het gaat",
                           "om een OPPERVLAKTE..."};
    QTest::newRow("1") << 1 << QList<float>{0.5f} + rest << geen << kiezen;
    QTest::newRow("2") << 2 << QList<float>{eerste, 0.5f} + rest << kijk << want;
    QTest::newRow("3") << 3 << QList<float>{eerste, 0.5f} + rest << geen
                       << QStringList{"Het gaat hier toch om een OPPERVLAKTE?", "Kijk nog eens goed."};
    QTest::newRow("4") << 4 << QList<float>{tweede, 0.5f} + rest << geen << kiezen;
    QTest::newRow("5") << 5 << QList<float>{0.1f, 0.5f} + rest << kijk << want;
}

void TestOppervlakte::hints() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);

    ScriptedRun run(draws, niveau);
    run.run(&B_oppervlakte_07_12_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    QCOMPARE(run.o.vraagtekst[3],
             QString("oppervlakte van een %1.")
                 .arg(QStringList{"klaslokaal", "muntstuk", "tafel", "sportveld", "weiland"}[niveau - 1]));
}

// Over all five variants, a line counts as an area unit only if it ends in teken(178), " are" or "
// ha". Exactly one line must count, and it must sit at goedepositie. All four lines must show the
// number of the first line, the field after the leading blank.
void TestOppervlakte::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Exactly one line holds an area unit, and it is the line of the right colour.
        const QStringList lijnen = tekstenOpPlaatje(o.plaatje).mid(1);
        QCOMPARE(lijnen.size(), 4);
        int vlak = 0;
        for (int k = 0; k < 4; ++k) {
            const bool oppervlakte =
                lijnen[k].endsWith(teken(178)) || lijnen[k].endsWith(" are") || lijnen[k].endsWith(" ha");
            if (oppervlakte) {
                QCOMPARE(k + 1, int(o.goedepositie));
                ++vlak;
            }
            QVERIFY(!lijnen[k].endsWith(" m")); // the length unit is never the metre
            QCOMPARE(lijnen[k].section(' ', 1, 1), lijnen[0].section(' ', 1, 1));
        }
        QCOMPARE(vlak, 1);
    };
    sweep(&B_oppervlakte_07_12_click, 5, opties);
}

GENERATOR_TEST(TestOppervlakte)
} // namespace oppervlakte_test

#include "oppervlakte.moc"
