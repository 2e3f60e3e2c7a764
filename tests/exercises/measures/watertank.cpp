/*
 * Tests the water-tank exercise that L_watertank_07_17_click generates. The picture shows a tank
 * labelled with an amount in one unit, and the choices give it in another, either into liter or
 * out of liter depending on the variant. Each attempt draws a unit k, an amount and up or down
 * shifts for the wrong answers, and an attempt that gives unusable numbers starts again. That is
 * why the tests count reseeds as 1 plus the number of attempts. Other tests check the texts, the
 * drawn tank with its label, a bad bitmap file in the working directory, and a sweep that checks
 * every answer against the unit factors.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using platform::paletteColor;

namespace watertank_test {

// The wrong answers are the correct one times or divided by a power of ten. In the rows the first
// shift uses 10, the second 100 and the third 1000.
const float maal = 0.2f;    // a shift up (times m)
const float gedeeld = 0.7f; // a shift down (divided by m)

// One attempt: k, the amount's own draw, then the draws for the shifts that are drawn.
QList<float> poging(int k, float hoeveelheid, QList<float> verschuivingen = {}) {
    // k picks the unit from 1 to 5; which set of units it picks from depends on the niveau.
    return QList<float>{trekVoor(5, 1, k), hoeveelheid} + verschuivingen;
}

// The draw of an amount 1000 + 100 x (0 .. m - 1).
float honderdtallen(int m, int hoeveelheid) {
    // m choices from index 0, so amount 2500 with m = 700 is index 15. The largest amount with m =
    // 700 is 70.900.
    return trekVoor(m, 0, (hoeveelheid - 1000) / 100);
}

// Character 179 is the superscript three written after the unit.
const QString cm3 = "cm" + tekst::teken(179);
const QString dm3 = "dm" + tekst::teken(179);
const QString m3 = "m" + tekst::teken(179);

// A working directory of its own, put back afterwards.
struct AndereMap {
    QTemporaryDir map;
    QString oud = QDir::currentPath();
    // The current directory is a process-wide setting, so the destructor puts it back for the
    // tests that follow. The temporary directory is removed with the object.
    AndereMap() { QDir::setCurrent(map.path()); }
    ~AndereMap() { QDir::setCurrent(oud); }
};

class TestWatertank : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void explanation_data();
    void explanation();
    void hints_data();
    void hints();
    void picture();
    void unreadableBitmap();
    void sweepAllVariants();
};

void TestWatertank::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<int>("pogingen");
    QTest::addColumn<QString>("opschrift");
    QTest::addColumn<QStringList>("verwacht");

    // 2500 mL = 2,5 liter. Dividing by 10 gives 0,25, times 100 gives 250, times 1000 gives 2500.
    QTest::newRow("2.500 mL, times 1000 last")
        << 1 << poging(2, honderdtallen(700, 2500), {gedeeld, maal, maal}) << 1 << " 2.500 mL"
        << QStringList{"2,5 liter", "0,25 liter", "250 liter", "2.500 liter"};
    // Dividing 2,5 by 1000 would give 0,0025, with four decimals, so a second attempt with the
    // same amount follows.
    QTest::newRow("2.500 mL divided by 1000 starts again")
        << 1
        << poging(2, honderdtallen(700, 2500), {gedeeld, maal, gedeeld}) +
               poging(2, honderdtallen(700, 2500), {gedeeld, maal, maal})
        << 2 << " 2.500 mL" << QStringList{"2,5 liter", "0,25 liter", "250 liter", "2.500 liter"};
    // 32300 mL = 32,3 liter, and 32,3 x 1000 = 32300, which still fits.
    QTest::newRow("32.300 mL times 100 is exact")
        << 1 << poging(2, honderdtallen(700, 32300), {maal, maal, maal}) << 1 << " 32.300 mL"
        << QStringList{"32,3 liter", "323 liter", "3.230 liter", "32.300 liter"};
    QTest::newRow("cm3") << 1 << poging(1, honderdtallen(700, 7000), {gedeeld, maal, gedeeld}) << 1
                         << " 7.000 " + cm3
                         << QStringList{"7 liter", "0,7 liter", "700 liter", "0,007 liter"};
    // After two shift draws this attempt ends, and the next attempt draws 2500 mL.
    QTest::newRow("70.900 mL never survives")
        << 1
        << poging(2, honderdtallen(700, 70900), {maal, maal}) +
               poging(2, honderdtallen(700, 2500), {gedeeld, maal, maal})
        << 2 << " 2.500 mL" << QStringList{"2,5 liter", "0,25 liter", "250 liter", "2.500 liter"};
    // 250 dm3 = 250 liter. Only two shifts are drawn, and the third wrong answer, 0,25, is a
    // division.
    QTest::newRow("dm3 is liter") << 1 << poging(3, trekVoor(900, 10, 250), {maal, gedeeld}) << 1
                                  << " 250 " + dm3
                                  << QStringList{"250 liter", "2.500 liter", "2,5 liter", "0,25 liter"};
    QTest::newRow("cL") << 1 << poging(4, honderdtallen(800, 1000), {gedeeld, gedeeld, gedeeld}) << 1
                        << " 1.000 cL" << QStringList{"10 liter", "1 liter", "0,1 liter", "0,01 liter"};
    QTest::newRow("dL") << 1 << poging(5, trekVoor(800, 0, 799), {maal}) << 1 << " 8.090 dL"
                        << QStringList{"809 liter", "8.090 liter", "8,09 liter", "0,809 liter"};
    // 33 liter would be 33000 cm3, above 32767, so a second attempt draws 32 liter, which gives
    // 32000. No shifts are drawn and all three wrong answers are divisions.
    QTest::newRow("33 liter into cm3 starts again")
        << 2 << poging(1, trekVoor(90, 1, 33)) + poging(1, trekVoor(90, 1, 32)) << 2 << " 32 liter"
        << QStringList{"32.000 " + cm3, "3.200 " + cm3, "320 " + cm3, "32 " + cm3};
    QTest::newRow("liter into dm3") << 2 << poging(3, trekVoor(999, 1, 999), {maal}) << 1 << " 999 liter"
                                    << QStringList{"999 " + dm3, "9.990 " + dm3, "9,99 " + dm3,
                                                   "0,999 " + dm3};
    QTest::newRow("liter into cL") << 2 << poging(4, trekVoor(90, 1, 3), {gedeeld, gedeeld}) << 1
                                   << " 3 liter" << QStringList{"300 cL", "30 cL", "3 cL", "0,3 cL"};
    // 3300 liter would be 33000 dL, above 32767; 3200 liter gives 32000 dL.
    QTest::newRow("3.300 liter into dL starts again")
        << 2 << poging(5, trekVoor(90, 0, 32)) + poging(5, trekVoor(90, 0, 31)) << 2 << " 3.200 liter"
        << QStringList{"32.000 dL", "3.200 dL", "320 dL", "32 dL"};
    QTest::newRow("daL") << 3 << poging(1, trekVoor(800, 1, 300), {maal}) << 1 << " 300 daL"
                         << QStringList{"3.000 liter", "30.000 liter", "30 liter", "3 liter"};
    QTest::newRow("hL") << 3 << poging(3, trekVoor(80, 1, 1), {maal, maal}) << 1 << " 1 hL"
                        << QStringList{"100 liter", "1.000 liter", "10.000 liter", "0,1 liter"};
    // 8 m3 = 8000 liter; times 10 would give 80000, and here no shift is drawn at all.
    QTest::newRow("8 m3: all divided") << 3 << poging(5, trekVoor(8, 1, 8)) << 1 << " 8 " + m3
                                       << QStringList{"8.000 liter", "800 liter", "80 liter", "8 liter"};
    // 3 m3 = 3000 liter, and times 10 gives 30000, still within 32767, so that one shift is drawn.
    QTest::newRow("3 m3: times 10 possible")
        << 3 << poging(4, trekVoor(8, 1, 3), {maal}) << 1 << " 3 " + m3
        << QStringList{"3.000 liter", "30.000 liter", "30 liter", "3 liter"};
    QTest::newRow("liter into daL") << 4 << poging(1, trekVoor(900, 10, 10), {gedeeld, maal, maal}) << 1
                                    << " 10 liter" << QStringList{"1 daL", "0,1 daL", "100 daL", "1.000 daL"};
    QTest::newRow("liter into hL") << 4 << poging(2, trekVoor(80, 0, 79), {maal, maal, maal}) << 1
                                   << " 890 liter" << QStringList{"8,9 hL", "89 hL", "890 hL", "8.900 hL"};
    QTest::newRow("liter into m3") << 4 << poging(5, honderdtallen(800, 2500), {maal, gedeeld, maal}) << 1
                                   << " 2.500 liter"
                                   << QStringList{"2,5 " + m3, "25 " + m3, "0,025 " + m3, "2.500 " + m3};
}

void TestWatertank::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(int, pogingen);
    QFETCH(QString, opschrift);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(trekking, niveau);
    run.run(&L_watertank_07_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One reseed more than the number of attempts.
    QCOMPARE(run.random.reseeds(), 1 + pogingen);
    QCOMPARE(antwoorden(run.o), verwacht);
    // The amount label is the only text on the picture.
    QCOMPARE(run.plaatje.texts(), QStringList{opschrift});
    // The unit asked for is everything after the number in the correct answer, for example "liter"
    // from "2,5 liter".
    const QString gevraagd = verwacht[0].section(' ', 1);
    QCOMPARE(run.o.vraagtekst[5], "Hoeveel " + gevraagd + " is dat?");
}

void TestWatertank::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QStringList>("uitleg");

    QTest::newRow("factor 0,001") << 1 << poging(2, honderdtallen(700, 2500), {gedeeld, maal, maal})
                                  << QStringList{"Om deze som op te lossen moet je weten",
                                                 "dat 1 mL gelijk is aan 0,001 liter.",
                                                 "Dan is 2.500 mL hetzelfde als",
                                                 "2.500 x 0,001 = 2,5 liter."};
    // When the factor is 1 the explanation skips the multiplication.
    QTest::newRow("dm3 and liter: the short form")
        << 1 << poging(3, trekVoor(900, 10, 250), {maal, gedeeld})
        << QStringList{"Om deze som op te lossen moet je weten", "dat 1 " + dm3 + " gelijk is aan 1 liter.",
                       "Het is dus in dit geval heel eenvoudig:", "250 " + dm3 + " is 250 liter."};
    QTest::newRow("factor 1.000") << 3 << poging(5, trekVoor(8, 1, 8))
                                  << QStringList{"Om deze som op te lossen moet je weten",
                                                 "dat 1 " + m3 + " gelijk is aan 1.000 liter.",
                                                 "Dan is 8 " + m3 + " hetzelfde als",
                                                 "8 x 1.000 = 8.000 liter."};
}

void TestWatertank::explanation() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(trekking, niveau);
    run.run(&L_watertank_07_17_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(
        regels(run.o.vraagtekst).mid(0, 3),
        (QStringList{"Hiernaast zie je een watertank.", "Er staat op vermeld hoeveel", "water er in zit."}));
    QCOMPARE(run.o.vraagtekst[4], QString(" "));
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestWatertank::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    // Odd variants get the first pair of hints and even variants the second.
    const QStringList oneven1{"Je hebt niet goed omgerekend."};
    const QStringList oneven2{"Je hebt de omrekening niet goed gedaan.", "Denk nog eens na over hoe je moet",
                              "omrekenen naar liters..."};
    const QStringList even1{"Je hebt een fout gemaakt bij het omrekenen."};
    const QStringList even2{"Je hebt niet goed omgerekend.", "Denk nog eens goed na over hoe je",
                            "liters moet omrekenen."};
    QTest::newRow("1") << 1 << poging(4, honderdtallen(800, 1000), {gedeeld, gedeeld, gedeeld}) << oneven1
                       << oneven2;
    QTest::newRow("2") << 2 << poging(4, trekVoor(90, 1, 3), {gedeeld, gedeeld}) << even1 << even2;
    QTest::newRow("3") << 3 << poging(5, trekVoor(8, 1, 8)) << oneven1 << oneven2;
    QTest::newRow("4") << 4 << poging(1, trekVoor(900, 10, 10), {gedeeld, maal, maal}) << even1 << even2;
    QTest::newRow("5 wraps to 1") << 5 << poging(4, honderdtallen(800, 1000), {gedeeld, gedeeld, gedeeld})
                                  << oneven1 << oneven2;
}

void TestWatertank::hints() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(trekking, niveau);
    run.run(&L_watertank_07_17_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestWatertank::picture() {
    // The foreground colour is set to palette 12 before the run; the label still comes out in
    // palette 0.
    AndereMap leeg; // no file of that name here: our own drawing is used
    ScriptedRun run(poging(2, honderdtallen(700, 2500), {gedeeld, maal, maal}), 1);
    run.plaatje.setForeColor(paletteColor(12));
    run.run(&L_watertank_07_17_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("watertank.bmp"));
    QCOMPARE(pic.items().size(), std::size_t(1));
    const auto& opschrift = pic.items()[0];
    QCOMPARE(opschrift.p1, QPointF(1650, 850));
    QCOMPARE(opschrift.fontSize, 13.0);
    QCOMPARE(opschrift.color, paletteColor(0));
    QVERIFY(!opschrift.bold);

    // The tank is drawn behind the amount, and the amount stands on its white plate.
    const QImage beeld = pic.render(1.0 / 15);
    QVERIFY(beeld.pixelColor(170, 95) != QColor(Qt::white));
    QCOMPARE(beeld.pixelColor(104, 52), QColor(Qt::white));
    // The longest amount that survives stays on the plate (x 100 to 268, y 50 to 82 pixels).
    const QString langste = " 32.700 liter";
    const QRectF tekst(opschrift.p1, QSizeF(pic.textWidth(langste), pic.textHeight(langste)));
    const QRectF plaat(QPointF(100 * 15, 50 * 15), QPointF(268 * 15, 82 * 15));
    // On failure the message gives the text's right edge in pixels.
    QVERIFY2(plaat.contains(tekst), qPrintable(QString::number(tekst.right() / 15)));
}

void TestWatertank::unreadableBitmap() {
    // A file named like the bitmap, but holding plain text, is put in the working directory; the
    // run must still produce its label, answer and a picture that renders.
    AndereMap map;
    {
        QFile kapot(QDir(map.map.path()).filePath("watertank.bmp"));
        QVERIFY(kapot.open(QIODevice::WriteOnly));
        kapot.write("geen plaatje");
    }
    ScriptedRun run(poging(3, trekVoor(900, 10, 250), {maal, gedeeld}), 1);
    run.run(&L_watertank_07_17_click);
    QCOMPARE(run.plaatje.texts(), QStringList{" 250 " + dm3});
    QCOMPARE(run.o.antwoord1, QString("250 liter"));
    QVERIFY(!run.plaatje.render(1.0 / 15).isNull());
}

// Reads the number from an answer such as "2.500 liter": it drops the thousands dots, turns the
// decimal comma into a point and counts the digits after the comma. For example "0,025 m3" gives
// 0.025 with 3 decimals.
static double waarde(const QString& antwoord, int* decimalen = nullptr) {
    QString getal = antwoord.section(' ', 0, 0);
    getal.remove('.');
    if (decimalen) *decimalen = getal.contains(',') ? int(getal.size() - getal.indexOf(',') - 1) : 0;
    return getal.replace(',', '.').toDouble();
}

void TestWatertank::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        static const QHash<QString, double> liter{{"mL", 0.001}, {cm3, 0.001}, {"cL", 0.01},
                                                  {"dL", 0.1},   {"liter", 1}, {dm3, 1},
                                                  {"daL", 10},   {"hL", 100},  {m3, 1000}};
        // The label starts with a space, so the amount is word 1 and the unit word 2: " 2.500 mL"
        // gives 2500 and "mL".
        const QString opschrift = o.plaatje.texts().value(0);
        const double hoeveelheid = waarde(opschrift.mid(1));
        const QString van = opschrift.section(' ', 2, 2);
        const QString naar = o.antwoord1.section(' ', 1, 1);
        QVERIFY(liter.contains(van) && liter.contains(naar));
        // Each conversion goes into liter or out of liter.
        QVERIFY(van == "liter" || naar == "liter");
        // For example 2500 mL into liter: 2500 x 0.001 / 1 = 2.5.
        const double juist = hoeveelheid * liter.value(van) / liter.value(naar);
        QVERIFY(qAbs(waarde(o.antwoord1) - juist) < 1e-9 * juist);
        QSet<int> machten;
        // Choices 1 to 4 include the correct one as power 0. Each choice must have at most three
        // decimals, be no more than 32767, and be the correct value times an exact power of ten.
        for (int i = 1; i <= 4; ++i) {
            int decimalen = 0;
            const double w = waarde(o.antwoord(i), &decimalen);
            QVERIFY2(decimalen <= 3 && w <= 32767, qPrintable(o.antwoord(i)));
            const int macht = qRound(std::log10(w / juist));
            QVERIFY2(qAbs(w / juist / std::pow(10.0, macht) - 1) < 1e-9, qPrintable(o.antwoord(i)));
            machten.insert(macht);
        }
        // The four powers must be different, with each of 1, 2 and 3 appearing up or down, for
        // example 0, -1, 2, 3 for 2,5 liter.
        QCOMPARE(machten.size(), 4);
        for (int m = 1; m <= 3; ++m)
            QVERIFY(machten.contains(m) || machten.contains(-m));
    };
    sweep(&L_watertank_07_17_click, 4, opties);
}

GENERATOR_TEST(TestWatertank)
} // namespace watertank_test

#include "watertank.moc"
