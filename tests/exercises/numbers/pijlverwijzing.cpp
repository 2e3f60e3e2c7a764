/*
 * Checks the arrow exercise generator L_pijlverwijzing_11_06_click against scripted draws. Each
 * data row of arrows() feeds a level and an exact list of draws through ScriptedRun. The test then
 * compares the answers, the correct position, the question and explanation lines, and the labels
 * and arrow boxes in the picture. hints() runs the generator once per level on a fixed seed and
 * compares only the two hint texts. sweepAllVariants() lets sweep run all four variants with a
 * check that must hold for any draw.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace pijlverwijzing_test {

class TestPijlverwijzing : public QObject {
    Q_OBJECT
  private slots:
    void arrows_data();
    void arrows();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

// Each row lists the draws in the order the generator consumes them. arrows() requires every draw
// to be used and no more, so a row fails if the generator takes one draw more or fewer.
void TestPijlverwijzing::arrows_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QPointF>("labelPlek");
    QTest::addColumn<QString>("waarde");
    QTest::addColumn<int>("goedepositie");
    // x and colour of the four arrows in the order they are drawn
    QTest::addColumn<QList<int>>("pijlX");
    // arrows() recognises only palette indices 1, 2, 12 and 14, so a box in any other colour adds
    // an x but no colour, and the two lists then differ in length.
    QTest::addColumn<QList<int>>("pijlKleur");
    QTest::addColumn<QStringList>("uitleg");

    // goedepositie counts from 1 into the fixed answer list rood, blauw, geel, groen, so position
    // 2 is blauw, the blue arrow named in the explanation. The third arrow drawn sits at x 900,
    // left of the first label at 1600.
    QTest::newRow("variant 3 from 0, first tick, blue, third arrow left of the segment")
        << 3 << QList<float>{trekVoor(9, 0, 0), trekVoor(9, 1, 1), trekVoor(4, 1, 2), 0.9f, 0.9f, 0.9f}
        << QStringList{"0", "1"} << QPointF(1600, 600) << "0,1" << 2 << QList<int>{1900, 1400, 900, 2400}
        << QList<int>{1, 12, 14, 2}
        << QStringList{"Het lijnstuk tussen de getallen 0 en 1", "is in tien gelijke stukjes verdeeld.",
                       "Elk stukje is dus gelijk aan 1/10.",
                       "De  blauwe pijl wijst naar het eerste streepje, dus", "naar het getal 0,1."};
    // Position 1 is rood, the red arrow in the explanation. The labels 3,95 and 4,00 stand 2000
    // apart, and 3,97 is the second of the five steps between them.
    QTest::newRow("variant 2, half past 9 tenths")
        << 2 << QList<float>{trekVoor(9, 0, 3),
                             trekVoor(10, 0, 9),
                             0.5f,
                             trekVoor(4, 1, 2),
                             trekVoor(4, 1, 1),
                             0.1f,
                             0.1f,
                             0.1f}
        << QStringList{"3,95", "4,00"} << QPointF(1400, 600) << "3,97" << 1
        << QList<int>{2500, 2600, 3100, 2400} << QList<int>{12, 1, 14, 2}
        << QStringList{"Het lijnstuk tussen de getallen 3,95 en 4,00", "is in vijf gelijke stukjes verdeeld.",
                       "Elk stukje is dus gelijk aan 1/100.",
                       "De  rode pijl wijst naar het tweede streepje, dus", "naar het getal 3,97."};
    // Position 4 is groen, the last name in the answer list, and 5,99 is the ninth tick between
    // 5,9 and 6,0.
    QTest::newRow("variant 4, 9 tenths to the next whole, last tick")
        << 4 << QList<float>{trekVoor(9, 0, 5),
                             trekVoor(10, 0, 9),
                             trekVoor(9, 1, 9),
                             trekVoor(4, 1, 4),
                             0.1f,
                             0.3f,
                             0.1f}
        << QStringList{"5,9", "6,0"} << QPointF(1500, 600) << "5,99" << 4
        << QList<int>{3500, 3400, 2800, 3600} << QList<int>{2, 12, 1, 14}
        << QStringList{"Het lijnstuk tussen de getallen 5,9 en 6,0", "is in tien gelijke stukjes verdeeld.",
                       "Elk stukje is dus gelijk aan 1/100.",
                       "De  groene pijl wijst naar het negende streepje, dus", "naar het getal 5,99."};
    QTest::newRow("variant 1, from a half to the next whole")
        << 1 << QList<float>{trekVoor(9, 0, 7), 0.5f, trekVoor(4, 1, 4), trekVoor(4, 1, 3), 0.5f, 0.5f, 0.5f}
        << QStringList{"7,5", "8,0"} << QPointF(1500, 600) << "7,9" << 3 << QList<int>{3300, 3600, 4100, 3000}
        << QList<int>{14, 12, 1, 2}
        << QStringList{"Het lijnstuk tussen de getallen 7,5 en 8,0", "is in vijf gelijke stukjes verdeeld.",
                       "Elk stukje is dus gelijk aan 1/10.",
                       "De  gele pijl wijst naar het vierde streepje, dus", "naar het getal 7,9."};
    // The second draw is 0.49f where the row above has 0.5f. Per the row names, this picks a whole
    // start (2,0 to 2,5) instead of a half (7,5 to 8,0).
    QTest::newRow("variant 1, from a whole to a half")
        << 1 << QList<float>{trekVoor(9, 0, 2), 0.49f, trekVoor(4, 1, 1), trekVoor(4, 1, 1), 0.5f, 0.5f, 0.5f}
        << QStringList{"2,0", "2,5"} << QPointF(1500, 600) << "2,1" << 1 << QList<int>{2100, 2400, 2900, 1800}
        << QList<int>{12, 1, 14, 2}
        << QStringList{"Het lijnstuk tussen de getallen 2,0 en 2,5", "is in vijf gelijke stukjes verdeeld.",
                       "Elk stukje is dus gelijk aan 1/10.",
                       "De  rode pijl wijst naar het eerste streepje, dus", "naar het getal 2,1."};
}

void TestPijlverwijzing::arrows() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, labels);
    QFETCH(QPointF, labelPlek);
    QFETCH(QString, waarde);
    QFETCH(int, goedepositie);
    QFETCH(QList<int>, pijlX);
    QFETCH(QList<int>, pijlKleur);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(draws, niveau);
    run.run(&L_pijlverwijzing_11_06_click);
    // Together these three checks demand an exact script: the generator never needed an unscripted
    // draw, left none unused, and reseeded exactly twice.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    const Oefening& o = run.o;
    // Every row expects the four colour names in this fixed order, so the rows differ only in
    // goedepositie.
    QCOMPARE(antwoorden(o), (QStringList{"rood", "blauw", "geel", "groen"}));
    QCOMPARE(o.goedepositie, qint16(goedepositie));
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Hiernaast zie je een lijnstuk", "getekend met vier pijlen.",
                                                " ", "Welke pijl geeft het", "getal " + waarde + " aan?"}));
    QCOMPARE(regels(o.uitlegtekst), uitleg);

    // The background must be palette index 7, and every text item must use index 0 at size 14.
    QCOMPARE(run.plaatje.backColor(), paletteColor(7));
    QStringList teksten;
    QList<int> xs, kleuren;
    QList<QPointF> plekken;
    // Items are read in drawing order, so teksten, plekken, xs and kleuren keep the order the
    // generator used, and the row data must follow that order.
    for (const PictureItem& item : run.plaatje.items()) {
        if (item.kind == PictureItem::Kind::Text) {
            teksten << item.text;
            plekken << item.p1;
            QCOMPARE(item.fontSize, 14.0);
            QCOMPARE(item.color, paletteColor(0));
        }
        // Filled boxes are the arrows. Each must be exactly 20 units wide, and only its left x is
        // compared.
        if (item.filledBox) {
            xs << int(item.p1.x());
            QCOMPARE(item.p2.x(), item.p1.x() + 20);
            for (int k : {1, 2, 12, 14})
                if (item.color == paletteColor(k)) kleuren << k;
        }
    }
    QCOMPARE(teksten, labels);
    // The second label stands exactly 2000 to the right of the first, e.g. 1600 and 3600 in the
    // first row.
    QCOMPARE(plekken, (QList<QPointF>{labelPlek, labelPlek + QPointF(2000, 0)}));
    QCOMPARE(xs, pijlX);
    QCOMPARE(kleuren, pijlKleur);
}

void TestPijlverwijzing::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList oneven1{"Je moet eerst kijken hoeveel er tussen", "twee streepjes zit."};
    const QStringList oneven2{"Eerst moet je bekijken hoeveel er tussen elk",
                              "tweetal streepjes zit. Als je dat weet, dan zie",
                              "je naar welk getal elke pijl wijst."};
    const QStringList even1{"Probeer er achter te komen hoeveel er tussen", "twee streepjes zit."};
    const QStringList even2{"Als je de waarde weet van elk stuk tussen twee",
                            "streepjes, dan zie je waar elke pijl naar wijst."};
    QTest::newRow("1") << 1 << oneven1 << oneven2;
    QTest::newRow("2") << 2 << even1 << even2;
    QTest::newRow("3") << 3 << oneven1 << oneven2;
    QTest::newRow("4") << 4 << even1 << even2;
}

// Uses the fixed seed 5 and compares only the hint texts, which, per the rows, depend on whether
// the level is odd or even.
void TestPijlverwijzing::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    platform::SeededRandom random(5);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    prepareExercise(o);
    // The level is set after prepareExercise(), so the generator reads the level under test.
    o.niveau = niveau;
    L_pijlverwijzing_11_06_click(o);
    QCOMPARE(regels(o.hulptekst1), hulp1);
    QCOMPARE(regels(o.hulptekst2), hulp2);
}

// sweep calls controle on each generated exercise, passing its variant number, over four variants.
void TestPijlverwijzing::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The question names the decimal and the explanation ends with the same one.
        const QString waarde = o.vraagtekst[5].mid(6).chopped(5);
        QCOMPARE(o.uitlegtekst[5], "naar het getal " + waarde + ".");
        // The position counts from 1 into the four colour answers.
        QVERIFY(o.goedepositie >= 1 && o.goedepositie <= 4);
    };
    sweep(&L_pijlverwijzing_11_06_click, 4, opties);
}

GENERATOR_TEST(TestPijlverwijzing)
} // namespace pijlverwijzing_test

#include "pijlverwijzing.moc"
