/*
 * Tests the rechthoek exercise: the perimeter of a rectangle whose length is whole metres and
 * whose width is tens of centimetres. maten turns a length l and width b into the two scripted
 * draws. Each test runs B_rechthoek_07_12_click on them and checks the answers, the filled box
 * with its two labels, or the texts. Niveau 1 asks for centimetres and niveau 2 for metres; niveau
 * 3 is run as niveau 1. The sweep reads the sizes back from the labels and recomputes the
 * perimeter in centimetres.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace rechthoek_test {

// The width draw takes b / 10 - 1, so b must be a multiple of 10 from 10 to 90: for example, 50 cm
// becomes 4.
QList<float> maten(int l, int b) {
    return {trekVoor(8, 2, l), trekVoor(9, 0, b / 10 - 1)};
}

class TestRechthoek : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void boxes_data();
    void boxes();
    void explanationAndComments_data();
    void explanationAndComments();
    void sweepAllVariants();
};

void TestRechthoek::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("b");
    QTest::addColumn<QStringList>("verwacht");

    // The answers are the full perimeter, half of it, then both again without converting. For 9 m
    // by 90 cm in cm that is 2 × (900 + 90) = 1.980, then 990, 2 × (9 + 90) = 198 and 99.
    QTest::newRow("9 m by 90 cm in cm: thousands point")
        << 1 << 9 << 90 << QStringList{" 1.980 cm", " 990 cm", " 198 cm", " 99 cm"};
    QTest::newRow("niveau 3 becomes cm")
        << 3 << 2 << 10 << QStringList{" 420 cm", " 210 cm", " 24 cm", " 12 cm"};
    // In metres, 7 m by 50 cm gives 2 × 7,5 = 15 and 7,5. The unconverted 2 × (7 + 50) = 114 is
    // shown as 1,14 m.
    QTest::newRow("7 m by 50 cm in m: zeros and comma dropped")
        << 2 << 7 << 50 << QStringList{" 15 m", " 7,5 m", " 1,14 m", " 0,57 m"};
    QTest::newRow("2 m by 10 cm in m")
        << 2 << 2 << 10 << QStringList{" 4,2 m", " 2,1 m", " 0,24 m", " 0,12 m"};
    QTest::newRow("5 m by 10 cm in m: 0,30 loses its zero")
        << 2 << 5 << 10 << QStringList{" 10,2 m", " 5,1 m", " 0,3 m", " 0,15 m"};
    QTest::newRow("9 m by 90 cm in m")
        << 2 << 9 << 90 << QStringList{" 19,8 m", " 9,9 m", " 1,98 m", " 0,99 m"};
}

void TestRechthoek::answers() {
    QFETCH(int, niveau);
    QFETCH(int, l);
    QFETCH(int, b);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(maten(l, b), niveau);
    run.run(&B_rechthoek_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
    // Niveau 3 is stored in the exercise as niveau 1, which is why its answers in the row above
    // are in cm.
    QCOMPARE(run.o.niveau, niveau > 2 ? 1 : niveau);
}

void TestRechthoek::boxes_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("b");
    QTest::addColumn<QRectF>("vak");
    QTest::addColumn<QPointF>("lengte");
    QTest::addColumn<QPointF>("breedte");

    // The q in the row names matches 100 × l / b rounded down, e.g. 9 m by 40 cm gives 900 / 40 =
    // 22. The rows sit on both sides of each switch: q 2 and 6 give the tallest box, 7 and 20 the
    // middle one, 22 and 90 the flattest.
    QTest::newRow("q = 2: tallest") << 1 << 2 << 90 << QRectF(1500, 400, 2300, 1300) << QPointF(2550, 1800)
                                    << QPointF(800, 900);
    QTest::newRow("q = 6: still tallest")
        << 2 << 3 << 50 << QRectF(1500, 400, 2300, 1300) << QPointF(2550, 1800) << QPointF(800, 900);
    QTest::newRow("q = 7: middle") << 1 << 7 << 100 - 10 << QRectF(1300, 500, 2700, 1100)
                                   << QPointF(2550, 1700) << QPointF(600, 900);
    QTest::newRow("q = 20: middle") << 2 << 2 << 10 << QRectF(1300, 500, 2700, 1100) << QPointF(2550, 1700)
                                    << QPointF(600, 900);
    QTest::newRow("q = 22: flattest")
        << 1 << 9 << 40 << QRectF(1100, 600, 3100, 900) << QPointF(2550, 1600) << QPointF(400, 900);
    QTest::newRow("q = 90: flattest")
        << 2 << 9 << 10 << QRectF(1100, 600, 3100, 900) << QPointF(2550, 1600) << QPointF(400, 900);
}

void TestRechthoek::boxes() {
    QFETCH(int, niveau);
    QFETCH(int, l);
    QFETCH(int, b);
    QFETCH(QRectF, vak);
    QFETCH(QPointF, lengte);
    QFETCH(QPointF, breedte);

    ScriptedRun run(maten(l, b), niveau);
    run.run(&B_rechthoek_07_12_click);
    const platform::Picture& pic = run.plaatje;
    // The box and both labels share colour 13 + niveau: 14 at niveau 1 and 15 at niveau 2.
    const QColor kleur = paletteColor(niveau + 13);
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(3));
    QCOMPARE(items[0].kind, PictureItem::Kind::Box);
    QVERIFY(items[0].filledBox);
    QCOMPARE(QRectF(items[0].p1, items[0].p2), vak);
    QCOMPARE(items[0].color, kleur);
    QCOMPARE(items[1].text, QString::number(l) + " m");
    // The length label is 100 below the box bottom (400 + 1300 + 100 = 1800). The width label is
    // 700 left of the box at height 900.
    QCOMPARE(items[1].p1, lengte);
    QCOMPARE(items[2].text, QString::number(b) + " cm");
    QCOMPARE(items[2].p1, breedte);
    for (int i : {1, 2}) {
        QCOMPARE(items[std::size_t(i)].color, kleur);
        QCOMPARE(items[std::size_t(i)].fontSize, 11.0);
        QVERIFY(items[std::size_t(i)].bold);
    }
}

void TestRechthoek::explanationAndComments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QString eerst = "Voordat je alle zijden bij elkaar gaat optellen,";
    const QString gelijk = "moet je ervoor zorgen dat de eenheden gelijk zijn.";
    QTest::newRow("centimetres") << 1
                                 << QStringList{eerst, gelijk, "Reken in dit geval de lengte om in cm.",
                                                "De omtrek wordt dan 2 x 700 + 2 x 50 = 1.500 cm."}
                                 << QStringList{"Je hebt maar de helft van de omtrek berekend..."}
                                 << QStringList{"Je had eerst de eenheden gelijk moeten maken."}
                                 << QStringList{"Je hebt twee dingen niet goed gedaan. Je hebt maar",
                                                "de helft van de omtrek berekend en je had eerst",
                                                "de eenheden gelijk moeten maken."};
    // The explanation keeps the zero in 0,50, while the answer drops trailing zeros (15 m).
    QTest::newRow("metres: the width keeps its zero")
        << 2
        << QStringList{eerst, gelijk, "Reken in dit geval de breedte om in m.",
                       "De omtrek wordt dan 2 x 7 + 2 x 0,50 = 15 m."}
        << QStringList{"Je hebt wel de lengte en de breedte opgeteld,",
                       "maar dat is maar de helft van de omtrek."}
        << QStringList{"Eerst moet je de eenheden aan elkaar gelijk", "maken."}
        << QStringList{"Je moet eerst de eenheden gelijk maken en",
                       "daarna niet de halve, maar de hele omtrek", "berekenen..."};
}

void TestRechthoek::explanationAndComments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    // Every row uses 7 m by 50 cm, so the explanation sum in the expected text can be checked
    // digit by digit.
    ScriptedRun run(maten(7, 50), niveau);
    run.run(&B_rechthoek_07_12_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.uitlegtekst), uitleg);
    QCOMPARE(regels(o.fouttekst2), fout2);
    QCOMPARE(regels(o.fouttekst3), fout3);
    QCOMPARE(regels(o.fouttekst4), fout4);
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je een", "langwerpige rechthoek met", "bepaalde afmetingen.", " ",
                          "Bereken de omtrek van deze", "rechthoek."}));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
}

void TestRechthoek::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Back from the label texts to the sizes, and the perimeter from them.
        const auto& items = o.plaatje.items();
        // section(' ', 0, 0) takes the number before the unit, so "7 m" gives 7 and "50 cm" gives
        // 50.
        const int l = items[1].text.section(' ', 0, 0).toInt();
        const int b = items[2].text.section(' ', 0, 0).toInt();
        QVERIFY(l >= 2 && l <= 9 && b >= 10 && b <= 90 && b % 10 == 0);
        // This is the perimeter in cm: 7 m by 50 cm gives 2 × (700 + 50) = 1500.
        const int omtrek = 2 * (100 * l + b);
        if (variant == 1) {
            // Variant 1 answers in cm with a thousands point, e.g. " 1.500 cm" gives 1500.
            QCOMPARE(QString(o.antwoord1).remove('.').remove(" cm").toInt(), omtrek);
        } else {
            const double meters = QString(o.antwoord1).replace(',', '.').remove(" m").toDouble();
            // qRound absorbs floating error: "1,14" becomes 1.14, and 1.14 × 100 is
            // 113.99999999999999 in double, which rounds to 114.
            QCOMPARE(qRound(meters * 100), omtrek);
            // ",0 " would be a trailing zero, as in "0,30 m", and ", " would be a comma with no
            // digits after it.
            QVERIFY(!o.antwoord1.contains(",0 ") && !o.antwoord1.contains(", "));
        }
    };
    sweep(&B_rechthoek_07_12_click, 2, opties);
}

GENERATOR_TEST(TestRechthoek)
} // namespace rechthoek_test

#include "rechthoek.moc"
