/*
 * Tests the weight-conversion generator L_gewichten_08_17_click and its answer formatter
 * omrekenen::antwoordtekst. A scripted attempt, built by poging, draws a unit choice k, then the
 * shown weight, then one draw for each wrong-answer shift left to chance. Attempts whose answers
 * break the limits are dropped, and the next attempt in the list is read. The tests check the
 * answers and display per niveau, the worked explanation, the drawn scale and parcel, and the
 * hints. sweepAllVariants checks that the four answers are the right conversion and three distinct
 * power-of-ten shifts of it.
 */
#include "exercises/measures/measures.h"
#include "exercises/measures/omrekenantwoord.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace gewichten_test {

// The i-th wrong answer is the right one multiplied or divided by 10 to the power i. For example,
// 3,9 kg with gedeeld, maal, maal gives 0,39, 390 and 3.900 kg; 0.5 also counts as a shift up.
const float maal = 0.2f;    // a shift up (times m)
const float gedeeld = 0.7f; // a shift down (divided by m)

// One attempt: k, the weight's own draw, then the draws for the shifts that are drawn.
QList<float> poging(int k, float gewicht, QList<float> verschuivingen = {}) {
    // k is drawn over 4 values starting at 1. Shift draws are only listed for the shifts the
    // generator actually draws, as the rows below show.
    return QList<float>{trekVoor(4, 1, k), gewicht} + verschuivingen;
}

// The draw of a shown weight 1000 + 100 x (0 .. m - 1).
float honderdtallen(int m, int gewicht) {
    // Shown weights are whole hundreds from 1000, so 3900 becomes index (3900 - 1000) / 100 = 29
    // out of m.
    return trekVoor(m, 0, (gewicht - 1000) / 100);
}

class TestGewichten : public QObject {
    Q_OBJECT
  private slots:
    void answerText_data();
    void answerText();
    void answers_data();
    void answers();
    void workedExample();
    void scale();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

// Values are in thousandths. The text drops trailing decimal zeros along with a bare comma, and
// groups thousands with a point: 32766500 is 32766,500 and prints as 32.766,5.
void TestGewichten::answerText_data() {
    QTest::addColumn<qint64>("duizendsten");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("whole") << qint64(250000) << "250";
    QTest::newRow("one decimal") << qint64(3900) << "3,9";
    QTest::newRow("two decimals") << qint64(25) << "0,025";
    QTest::newRow("three decimals") << qint64(361) << "0,361";
    QTest::newRow("trailing zeros dropped") << qint64(36100) << "36,1";
    QTest::newRow("thousands point") << qint64(3610000) << "3.610";
    QTest::newRow("five digits with decimals") << qint64(32766500) << "32.766,5";
    QTest::newRow("nought") << qint64(0) << "0";
}

void TestGewichten::answerText() {
    QFETCH(qint64, duizendsten);
    QFETCH(QString, tekst);
    QCOMPARE(omrekenen::antwoordtekst(duizendsten), tekst);
}

// Each row gives the niveau, all the draws, the number of attempts used, the display text and the
// four answers, the correct conversion first. A shift that would pass 32767 when multiplied is
// taken downward without a draw. An attempt whose answer would pass 32767 or need more than three
// decimals is dropped.
void TestGewichten::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<int>("pogingen");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("3.900 gram, times 1000 last")
        << 1 << poging(1, honderdtallen(700, 3900), {gedeeld, maal, maal}) << 1 << " 3.900 gram"
        << QStringList{"3,9 kg", "0,39 kg", "390 kg", "3.900 kg"};
    // 3,9 / 1000 = 0,0039 needs four decimals, so the first attempt is dropped after its third
    // shift draw.
    QTest::newRow("3.900 gram divided by 1000 starts again")
        << 1
        << poging(4, honderdtallen(700, 3900), {maal, maal, gedeeld}) +
               poging(1, honderdtallen(700, 3900), {maal, maal, maal})
        << 2 << " 3.900 gram" << QStringList{"3,9 kg", "39 kg", "390 kg", "3.900 kg"};
    QTest::newRow("a draw of exactly one half shifts up")
        << 1 << poging(1, honderdtallen(700, 3900), {0.5f, 0.5f, 0.5f}) << 1 << " 3.900 gram"
        << QStringList{"3,9 kg", "39 kg", "390 kg", "3.900 kg"};
    QTest::newRow("4.100 gram times 100 is exact")
        << 1 << poging(1, honderdtallen(700, 4100), {maal, maal, maal}) << 1 << " 4.100 gram"
        << QStringList{"4,1 kg", "41 kg", "410 kg", "4.100 kg"};
    QTest::newRow("1.700 gram is whole")
        << 1 << poging(4, honderdtallen(700, 1700), {gedeeld, gedeeld, maal}) << 1 << " 1.700 gram"
        << QStringList{"1,7 kg", "0,17 kg", "0,017 kg", "1.700 kg"};
    // 36,1 kg leaves no valid third shift: times 1000 gives 36.100, over 32767, and divided by
    // 1000 gives 0,0361, with four decimals. The attempt therefore ends after two draws.
    QTest::newRow("36.100 gram never survives")
        << 1
        << poging(1, honderdtallen(700, 36100), {maal, maal}) +
               poging(1, honderdtallen(700, 3900), {gedeeld, maal, maal})
        << 2 << " 3.900 gram" << QStringList{"3,9 kg", "0,39 kg", "390 kg", "3.900 kg"};
    // 809 x 100 would pass 32767, so after the one drawn shift the other two are divisions, made
    // without a draw.
    QTest::newRow("dag, largest") << 1 << poging(2, honderdtallen(800, 80900), {gedeeld}) << 1
                                  << " 80.900 dag" << QStringList{"809 kg", "80,9 kg", "8,09 kg", "0,809 kg"};
    QTest::newRow("hg") << 1 << poging(3, trekVoor(800, 0, 24), {maal, gedeeld}) << 1 << " 340 hg"
                        << QStringList{"34 kg", "340 kg", "0,34 kg", "0,034 kg"};
    // 20.000 g times 10 is already 200.000, so no shift is drawn.
    QTest::newRow("20 kg into g: all three divided") << 2 << poging(4, trekVoor(20, 1, 20)) << 1 << " 20 kg"
                                                     << QStringList{"20.000 g", "2.000 g", "200 g", "20 g"};
    QTest::newRow("1 kg into g") << 2 << poging(1, trekVoor(20, 1, 1), {maal}) << 1 << " 1 kg"
                                 << QStringList{"1.000 g", "10.000 g", "10 g", "1 g"};
    QTest::newRow("kg into dag") << 2 << poging(2, trekVoor(20, 1, 7), {maal}) << 1 << " 7 kg"
                                 << QStringList{"700 dag", "7.000 dag", "7 dag", "0,7 dag"};
    QTest::newRow("kg into hg") << 2 << poging(3, trekVoor(20, 1, 13), {gedeeld, maal}) << 1 << " 13 kg"
                                << QStringList{"130 hg", "13 hg", "13.000 hg", "0,13 hg"};
    QTest::newRow("dg into g") << 3 << poging(2, trekVoor(8000, 1000, 1000), {gedeeld, maal}) << 1
                               << " 1.000 dg" << QStringList{"100 g", "10 g", "10.000 g", "0,1 g"};
    // 8.999 dg is 899,9 g. The second shift is forced down to 8,999, and the third can be neither
    // 899.900 nor 0,8999, so the attempt restarts.
    QTest::newRow("8.999 dg: four decimals start again")
        << 3
        << poging(3, trekVoor(8000, 1000, 8999), {maal}) +
               poging(1, trekVoor(8000, 1000, 1000), {gedeeld, maal})
        << 2 << " 1.000 dg" << QStringList{"100 g", "10 g", "10.000 g", "0,1 g"};
    // At niveau 4, k = 1 is dropped before any shift draw, since milligrams are never asked. 328 g
    // would be 32.800 cg, over 32767, while 327 g fits.
    QTest::newRow("never mg, then cg up to 327")
        << 4
        << poging(1, trekVoor(800, 100, 100)) + poging(4, trekVoor(800, 100, 328)) +
               poging(4, trekVoor(800, 100, 327))
        << 3 << " 327 g" << QStringList{"32.700 cg", "3.270 cg", "327 cg", "32,7 cg"};
    QTest::newRow("g into dg") << 4 << poging(2, trekVoor(800, 100, 300), {maal}) << 1 << " 300 g"
                               << QStringList{"3.000 dg", "30.000 dg", "30 dg", "3 dg"};
    QTest::newRow("g into dg, all divided") << 4 << poging(3, trekVoor(800, 100, 899)) << 1 << " 899 g"
                                            << QStringList{"8.990 dg", "899 dg", "89,9 dg", "8,99 dg"};
}

void TestGewichten::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(int, pogingen);
    QFETCH(QString, display);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(trekking, niveau);
    run.run(&L_gewichten_08_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Reseeds come to one plus two for each attempt.
    QCOMPARE(run.random.reseeds(), 1 + 2 * pogingen);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.plaatje.texts().value(0), display);
}

void TestGewichten::workedExample() {
    ScriptedRun run(poging(1, honderdtallen(700, 3900), {gedeeld, maal, maal}), 5);
    run.run(&L_gewichten_08_17_click);
    const Oefening& o = run.o;
    // A run at niveau 5 reports niveau 1 and produces the same 3.900 gram to kg exercise as niveau
    // 1.
    QCOMPARE(o.niveau, 1);
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je een elektrische", "weegschaal. De weegschaal geeft",
                          "een bepaald gewicht aan.", " ", "Reken dat gewicht om in kg."}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Om deze som op te lossen moet je weten", "dat 1 gram gelijk is aan 0,001 kg.",
                          "Dan is 3.900 gram hetzelfde als", "3.900 x 0,001 = 3,9 kg."}));
    QCOMPARE(o.goedepositie, qint16(0));
    // No second error text is set, so regels returns an empty list.
    QCOMPARE(regels(o.fouttekst2), QStringList());
}

// A 5 kg to grams exercise at niveau 2. The width set beforehand shows that the scale boxes come
// out at width 2 whatever the picture held.
void TestGewichten::scale() {
    ScriptedRun run(poging(1, trekVoor(20, 1, 5), {maal, maal}), 2);
    run.plaatje.setDrawWidth(3); // left by an earlier exercise
    run.run(&L_gewichten_08_17_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    const auto& items = pic.items();
    // Four scale boxes, the display text, then five parcel items: one rectangle, two items checked
    // by their end points, and two ellipses with radii 60 and 80.
    QCOMPARE(items.size(), std::size_t(4 + 1 + 5));
    const QRectF vakken[4] = {
        QRectF(QPointF(1100, 1100), QPointF(4100, 2000)), QRectF(QPointF(1100, 820), QPointF(4100, 1020)),
        QRectF(QPointF(2500, 1000), QPointF(2700, 1080)), QRectF(QPointF(1600, 1400), QPointF(3600, 1700))};
    const int kleuren[4] = {8, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(items[i].filledBox);
        QCOMPARE(QRectF(items[i].p1, items[i].p2), vakken[i]);
        QCOMPARE(items[i].color, paletteColor(kleuren[i]));
        QCOMPARE(items[i].drawWidth, 2);
        QCOMPARE(items[i].drawStyle, int(platform::Solid));
    }
    const PictureItem& display = items[4];
    // The display starts with a space, which sweepAllVariants strips with mid(1).
    QCOMPARE(display.text, QString(" 5 kg"));
    QCOMPARE(display.p1, QPointF(1850, 1400));
    QCOMPARE(display.fontSize, 13.0);
    QCOMPARE(display.color, paletteColor(14));
    QVERIFY(!display.bold);

    QCOMPARE(items[5].color, paletteColor(6)); // brown parcel for variant 2
    QCOMPARE(QRectF(items[5].p1, items[5].p2), QRectF(QPointF(1400, 310), QPointF(3900, 790)));
    QCOMPARE(items[6].p1, QPointF(2650, 280));
    QCOMPARE(items[7].p2, QPointF(3910, 560));
    QCOMPARE(items[8].kind, PictureItem::Kind::Ellipse);
    QCOMPARE(items[8].p1, QPointF(2630, 230));
    QCOMPARE(items[8].rx, 60.0);
    QCOMPARE(items[9].p1, QPointF(2670, 220));
    QCOMPARE(items[9].rx, 80.0);
    for (int i = 6; i < 10; ++i)
        QCOMPARE(items[i].color, paletteColor(5));
}

void TestGewichten::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QString>("slot");
    QTest::newRow("1") << 1 << poging(1, honderdtallen(700, 3900), {gedeeld, maal, maal})
                       << "moet omrekenen naar kg...";
    QTest::newRow("2") << 2 << poging(4, trekVoor(20, 1, 20)) << "het aantal kg moet omrekenen...";
    QTest::newRow("3") << 3 << poging(2, trekVoor(8000, 1000, 1000), {gedeeld, maal})
                       << "moet omrekenen naar g...";
    QTest::newRow("4") << 4 << poging(3, trekVoor(800, 100, 899)) << "het aantal g moet omrekenen...";
}

void TestGewichten::hints() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(QString, slot);
    ScriptedRun run(trekking, niveau);
    run.run(&L_gewichten_08_17_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1),
             (QStringList{"Je hebt niet goed omgerekend.", "Kies een ander antwoord."}));
    QCOMPARE(regels(run.o.hulptekst2),
             (QStringList{"Je hebt een fout gemaakt bij het omrekenen.", "Denk goed na over hoe je", slot}));
    // The parcel colour follows niveau: 4, 6, 7 and 8 for niveaus 1 to 4.
    QCOMPARE(run.plaatje.items()[5].color, paletteColor(QList<int>{4, 6, 7, 8}[niveau - 1]));
}

// A text of an answer as a number, and how many decimals it shows.
static double waarde(const QString& antwoord, int* decimalen = nullptr) {
    // Takes the number before the first space, removes thousands points, counts the digits after
    // the comma, then reads the number with a decimal point. For example, 32.766,5 g gives 32766.5
    // with 1 decimal.
    QString getal = antwoord.section(' ', 0, 0);
    getal.remove('.');
    if (decimalen) *decimalen = getal.contains(',') ? int(getal.size() - getal.indexOf(',') - 1) : 0;
    return getal.replace(',', '.').toDouble();
}

void TestGewichten::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The right answer follows from the display and the units; the others are shifts of it.
        static const QHash<QString, double> gram{{"mg", 0.001}, {"cg", 0.01}, {"dg", 0.1}, {"g", 1},
                                                 {"gram", 1},   {"dag", 10},  {"hg", 100}, {"kg", 1000}};
        // The display begins with a space, so section 2 is its unit. The gram table turns both
        // units into grams: 3.900 gram into kg is 3900 x 1 / 1000 = 3,9.
        const QString display = o.plaatje.texts().value(0);
        const double gewicht = waarde(display.mid(1));
        const QString van = display.section(' ', 2, 2);
        const QString naar = o.antwoord1.section(' ', 1, 1);
        QVERIFY(o.vraagtekst[5] == "Reken dat gewicht om in " + naar + ".");
        QVERIFY2(naar != "mg", "milligrams are never asked");
        const double juist = gewicht * gram.value(van) / gram.value(naar);
        // The tolerance is relative, so the check is equally strict for 0,017 and for 32.700.
        QVERIFY(qAbs(waarde(o.antwoord1) - juist) < 1e-9 * juist);
        QSet<int> machten;
        for (int i = 1; i <= 4; ++i) {
            int decimalen = 0;
            const double w = waarde(o.antwoord(i), &decimalen);
            QVERIFY2(decimalen <= 3 && w <= 32767, qPrintable(o.antwoord(i)));
            QCOMPARE(o.antwoord(i).section(' ', 1), naar);
            // Each answer must be the right one times an exact power of ten. For example, 0,39
            // against 3,9 gives macht -1.
            const int macht = qRound(std::log10(w / juist));
            QVERIFY2(qAbs(w / juist / std::pow(10.0, macht) - 1) < 1e-9, qPrintable(o.antwoord(i)));
            machten.insert(macht);
        }
        // Four distinct powers including 0, with one of plus or minus 1, 2 and 3 each, mean one
        // right answer and one shift each of size 10, 100 and 1000.
        QCOMPARE(machten.size(), 4);
        QVERIFY(machten.contains(0));
        for (int m = 1; m <= 3; ++m)
            QVERIFY(machten.contains(m) || machten.contains(-m));
        Q_UNUSED(variant);
    };
    sweep(&L_gewichten_08_17_click, 4, opties);
}

GENERATOR_TEST(TestGewichten)
} // namespace gewichten_test

#include "gewichten.moc"
