/*
 * Checks the appliance cost exercise M_elektriciteit_2_00_19_click. The niveau picks an appliance
 * and its wattage. The draws pick the monthly hours, a price in cents and the position of the
 * correct amount among four. The rows show passes being redrawn until the cost is a whole number
 * of cents from 100 to 999, and the four amounts rising by 10 cents with the correct one at the
 * drawn position. Other slots check texts and hints per niveau, and two slots switch the working
 * directory to see whether the picture uses its own drawing or an elektriciteit_2.bmp file found
 * there.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace elektriciteit_2_test {

const QString euro = tekst::euro();

// One pass of the loop: hours from the variant's least, the price.
QList<float> pass(int minsteUren, int h, int p) {
    return {trekVoor(20, 0, (h - minsteUren) / 10), trekVoor(3, 10, p)};
}

// Appends the draw that places the correct answer, from 1 to 4.
QList<float> draws(int minsteUren, int h, int p, int positie) {
    return pass(minsteUren, h, p) << trekVoor(4, 1, positie);
}

// A working directory of its own, put back afterwards.
struct AndereMap {
    QTemporaryDir map;
    QString oud = QDir::currentPath();
    AndereMap() { QDir::setCurrent(map.path()); }
    ~AndereMap() { QDir::setCurrent(oud); }
};

QStringList bedragen(const QStringList& getallen) {
    QStringList r;
    for (const QString& g : getallen)
        r << euro + " " + g;
    return r;
}

class TestElektriciteit2 : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void explanation_data();
    void explanation();
    void hints_data();
    void hints();
    void ourDrawing();
    void looseBitmapWins();
};

void TestElektriciteit2::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<int>("positie");
    QTest::addColumn<QStringList>("answers");
    // 0,025 kW x 340 h = 8,5 kWh, and 8,5 x 12 cent = 102 cent. At position 4 the amounts below it
    // are 0,72, 0,82 and 0,92.
    QTest::newRow("25 W, 340 h, 12 ct: least, at D")
        << 1 << draws(200, 340, 12, 4) << 3 << 4 << bedragen({"0,72", "0,82", "0,92", "1,02"});
    QTest::newRow("25 W, 390 h, 12 ct: most")
        << 1 << draws(200, 390, 12, 1) << 3 << 1 << bedragen({"1,17", "1,27", "1,37", "1,47"});
    // 97,5 is not whole; 99 and 99 again are below 100: 25 W passes only at 12 cent from 340 hours.
    QTest::newRow("25 W redraws") << 1
                                  << pass(200, 390, 10) + pass(200, 360, 11) + pass(200, 330, 12) +
                                         draws(200, 340, 12, 2)
                                  << 9 << 2 << bedragen({"0,92", "1,02", "1,12", "1,22"});
    // 12 x (0.04 x 280) is 112.00000000000001 in binary: whole all the same.
    QTest::newRow("40 W, 280 h, 10 ct")
        << 2 << draws(200, 280, 10, 2) << 3 << 2 << bedragen({"1,02", "1,12", "1,22", "1,32"});
    QTest::newRow("80 W, 230 h, 10 ct")
        << 3 << draws(200, 230, 10, 3) << 3 << 3 << bedragen({"1,64", "1,74", "1,84", "1,94"});
    // 200 W x 50 h = 10 kWh, which at 10 cent is exactly 100 cent, the lowest amount kept.
    QTest::newRow("200 W, 50 h, 10 ct: one euro")
        << 4 << draws(50, 50, 10, 4) << 3 << 4 << bedragen({"0,70", "0,80", "0,90", "1,00"});
    // 600 W x 150 h = 90 kWh, which at 11 cent is 990 cent.
    QTest::newRow("600 W, 150 h, 11 ct: highest")
        << 5 << draws(50, 150, 11, 1) << 3 << 1 << bedragen({"9,90", "10,00", "10,10", "10,20"});
    // 0,6 x 140 = 84 kWh at 12 cent is 1008 cent, so that pass is redrawn; 130 h then gives 936
    // cent.
    QTest::newRow("600 W, 1008 is above 999") << 5 << pass(50, 140, 12) + draws(50, 130, 12, 3) << 5 << 3
                                              << bedragen({"9,16", "9,26", "9,36", "9,46"});
    QTest::newRow("niveau 6 wraps") << 6 << draws(200, 340, 12, 4) << 3 << 4
                                    << bedragen({"0,72", "0,82", "0,92", "1,02"});
}

void TestElektriciteit2::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&M_elektriciteit_2_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(run.random.reseeds(), "reseeds");
    QTEST(static_cast<int>(run.o.goedepositie), "positie");
    QTEST(antwoorden(run.o), "answers");
    // Niveaus above 5 are stored as niveau 1.
    QCOMPARE(run.o.niveau, niveau > 5 ? 1 : niveau);
}

void TestElektriciteit2::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("question");
    QTest::addColumn<QStringList>("explanation");
    QTest::newRow("lamp") << 1 << draws(200, 340, 12, 4)
                          << QStringList{" ",
                                         "Een schemerlamp van 25 Watt",
                                         "wordt per maand gedurende 340 uur",
                                         "gebruikt.",
                                         "Hoeveel kost de elektrische",
                                         "energie in die maand, als 1 kWh",
                                         "12 eurocent kost?"}
                          << QStringList{"Het is een apparaat van 25 Watt, dat is gelijk",
                                         "aan 0,025 kW (want 1 Watt is 0,001 kW). Het apparaat",
                                         "is 340 uur in gebruik, dus wordt er verbruikt:",
                                         "0,025 x 340 = 8,5 kWh energie. Als 1 kWh 12 eurocent kost,",
                                         "kost 8,5 kWh dus 8,5 x 12 eurocent = 102 eurocent.",
                                         "Het antwoord is dus: " + euro + " 1,02"};
    QTest::newRow("vacuum cleaner, whole kWh")
        << 5 << draws(50, 150, 11, 1)
        << QStringList{" ",
                       "Een stofzuiger van 600 Watt",
                       "wordt per maand gedurende 150 uur",
                       "gebruikt.",
                       "Hoeveel kost de elektrische",
                       "energie in die maand, als 1 kWh",
                       "11 eurocent kost?"}
        << QStringList{"Het is een apparaat van 600 Watt, dat is gelijk",
                       "aan 0,6 kW (want 1 Watt is 0,001 kW). Het apparaat",
                       "is 150 uur in gebruik, dus wordt er verbruikt:",
                       "0,6 x 150 = 90 kWh energie. Als 1 kWh 11 eurocent kost,",
                       "kost 90 kWh dus 90 x 11 eurocent = 990 eurocent.",
                       "Het antwoord is dus: " + euro + " 9,90"};
    QTest::newRow("TV") << 3 << draws(200, 230, 10, 3)
                        << QStringList{" ",
                                       "Een TV-toestel van 80 Watt",
                                       "wordt per maand gedurende 230 uur",
                                       "gebruikt.",
                                       "Hoeveel kost de elektrische",
                                       "energie in die maand, als 1 kWh",
                                       "10 eurocent kost?"}
                        << QStringList{"Het is een apparaat van 80 Watt, dat is gelijk",
                                       "aan 0,08 kW (want 1 Watt is 0,001 kW). Het apparaat",
                                       "is 230 uur in gebruik, dus wordt er verbruikt:",
                                       "0,08 x 230 = 18,4 kWh energie. Als 1 kWh 10 eurocent kost,",
                                       "kost 18,4 kWh dus 18,4 x 10 eurocent = 184 eurocent.",
                                       "Het antwoord is dus: " + euro + " 1,84"};
}

void TestElektriciteit2::explanation() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&M_elektriciteit_2_00_19_click);
    QTEST(regels(run.o.vraagtekst), "question");
    QTEST(regels(run.o.uitlegtekst), "explanation");
    // No mistake text 2 is set.
    QCOMPARE(regels(run.o.fouttekst2), QStringList{});
}

void TestElektriciteit2::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("minsteUren");
    QTest::addColumn<int>("uren");
    QTest::addColumn<QStringList>("hint2");
    const QStringList bereken{"Eerste stap: bereken het aantal kW van het apparaat.",
                              "Tweede stap: bereken het aantal kWh energie.",
                              "Derde stap:  bereken de totale kosten."};
    const QStringList reken{"Eerste stap: reken het aantal kW uit.",
                            "Tweede stap: reken het aantal kWh energie uit.",
                            "Derde stap:  reken de totale kosten uit."};
    // Odd niveaus say "bereken" and even ones say "reken"; the hours lie in each niveau's range.
    QTest::newRow("1") << 1 << 200 << 340 << bereken;
    QTest::newRow("2") << 2 << 200 << 250 << reken;
    QTest::newRow("3") << 3 << 200 << 250 << bereken;
    QTest::newRow("4") << 4 << 50 << 100 << reken;
    QTest::newRow("5") << 5 << 50 << 100 << bereken;
}

void TestElektriciteit2::hints() {
    QFETCH(int, niveau);
    QFETCH(int, minsteUren);
    QFETCH(int, uren);
    QFETCH(QStringList, hint2);
    ScriptedRun run(draws(minsteUren, uren, 12, 1), niveau);
    run.run(&M_elektriciteit_2_00_19_click);
    QVERIFY(!run.random.ranOut());
    // Hint 1 is the first line of hint 2.
    QCOMPARE(regels(run.o.hulptekst1), QStringList{hint2[0]});
    QCOMPARE(regels(run.o.hulptekst2), hint2);
}

void TestElektriciteit2::ourDrawing() {
    AndereMap leeg; // no file of that name here: our own drawing is used
    // Expected label x and text per niveau; index 0 is unused, so the niveau indexes the arrays
    // directly.
    const double labelX[] = {0, 60, 620, 1800, 2650, 3800};
    const QString label[] = {"", " 25 W", " 40 W", " 80 W", " 200 W", " 600 W"};
    // Hours within each niveau's range: from 200 for niveaus 1 to 3, and from 50 for niveaus 4 and
    // 5.
    const int uren[] = {0, 340, 250, 250, 100, 100};
    // Starts empty, so the first label only needs a left edge beyond 0.
    QRectF vorige;
    for (int niveau = 1; niveau <= 5; ++niveau) {
        ScriptedRun run(draws(niveau <= 3 ? 200 : 50, uren[niveau], 12, 1), niveau);
        run.run(&M_elektriciteit_2_00_19_click);
        QVERIFY(!run.random.ranOut());
        const platform::Picture& pic = run.plaatje;
        // The background is named as a bitmap file, and the label is the only item.
        QCOMPARE(pic.backgroundBitmap(), QString("elektriciteit_2.bmp"));
        QCOMPARE(pic.items().size(), std::size_t(1));
        const auto& item = pic.items()[0];
        QCOMPARE(item.text, label[niveau]);
        QCOMPARE(item.p1, QPointF(labelX[niveau], 1760));
        QCOMPARE(item.fontSize, 9.0);
        QCOMPARE(item.color, platform::paletteColor(1));
        // Each label stands on the light strip under the shelf (from pixel 112 down), apart
        // from its neighbours.
        const QRectF rand = pic.bounds();
        // Picture units are 15 per image pixel, as in render(1.0 / 15), so pixel row 112 is 1680.
        QVERIFY2(rand.top() >= 112 * 15 && rand.bottom() <= pic.height(), qPrintable(label[niveau]));
        // The labels move right as the niveau rises, and none overlaps the one before.
        QVERIFY(rand.left() > vorige.right());
        vorige = rand;
        // The drawing is behind it: the shelf and an appliance are not white.
        const QImage beeld = pic.render(1.0 / 15);
        QVERIFY(beeld.pixelColor(100, 108) != QColor(Qt::white));
        QVERIFY(beeld.pixelColor(150, 70) != QColor(Qt::white));
    }
}

void TestElektriciteit2::looseBitmapWins() {
    AndereMap map;
    // A 359 x 142 solid green bitmap saved under the expected name in the temporary working
    // directory.
    QImage eigen(359, 142, QImage::Format_RGB32);
    eigen.fill(QColor(0, 200, 0));
    QVERIFY(eigen.save(QDir(map.map.path()).filePath("elektriciteit_2.bmp"), "BMP"));
    ScriptedRun run(draws(200, 340, 12, 4), 1);
    run.run(&M_elektriciteit_2_00_19_click);
    // The rendered background shows the file's green, while the answers stay as without the file.
    QCOMPARE(run.plaatje.render(1.0 / 15).pixelColor(150, 70), QColor(0, 200, 0));
    QCOMPARE(run.o.antwoord4, euro + " 1,02");
}

GENERATOR_TEST(TestElektriciteit2)
} // namespace elektriciteit_2_test

#include "elektriciteit_2.moc"
