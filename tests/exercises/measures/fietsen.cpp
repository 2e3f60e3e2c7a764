/*
 * Checks the cycling-trip generator L_fietsen_07_09_click by scripting every random draw through
 * ScriptedRun and comparing the resulting Oefening and picture. Each draw list is a name draw, one
 * or more pairs of odometer readings, then six draws for the three wrong answers. The tests also
 * check that the run used exactly that list and how often it reseeded. The rows show odd niveaus
 * answering in metres and even ones in kilometres, with the right answer first each time.
 * sweepAllVariants reads the readings back off the picture for every variant.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace fietsen_test {

// Draws that pick the rider's name. The name they give also depends on niveau: eersteNaam gives
// Gommert at niveau 2 but Varidi at niveaus 1 and 5.
const float eersteNaam = 0.3f, tweedeNaam = 0.6f;
// Draws for the wrong answers, taken in pairs. klein or groot sets the size of the step, and min
// or plus decides whether it goes below or above. In the first row, groot, min turns 10 km into
// 9,98 and klein, plus turns it into 10,1.
const float klein = 0.3f, groot = 0.7f, min = 0.25f, plus = 0.75f;

// Both readings go through trekVoor with the same range arguments. Readings count tenths of a
// kilometre, so standen(1000, 1100) is a 10 km trip.
QList<float> standen(int b, int e) {
    return {trekVoor(9000, 1000, b), trekVoor(9000, 1000, e)};
}

class TestFietsen : public QObject {
    Q_OBJECT
  private slots:
    void distances_data();
    void distances();
    void explanation_data();
    void explanation();
    void odometers();
    void sweepAllVariants();
};

// Each row gives the niveau, the whole draw list, the expected reseed count, the name line and the
// four answers. A pair of readings less than 100 or more than 2000 tenths apart, or running
// backwards, is drawn again and adds one reseed: 8 with no redraw, 9 with one, 10 with two.
void TestFietsen::distances_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("vraag1");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("10 km in kilometres: 9,98 and 8")
        << 2
        << QList<float>{eersteNaam} + standen(1000, 1100) + QList<float>{groot, min, klein, plus, groot, min}
        << 8 << "Gommert maakt een fietstocht." << QStringList{"10 km", "9,98 km", "10,1 km", "8 km"};
    QTest::newRow("10 km in metres") << 3
                                     << QList<float>{tweedeNaam} + standen(1000, 1100) +
                                            QList<float>{groot, min, klein, plus, groot, min}
                                     << 8 << "Betty maakt een fietstocht."
                                     << QStringList{"10.000 m", "9.980 m", "10.100 m", "8.000 m"};
    QTest::newRow("200 km plus 2 km: the largest metre text")
        << 1
        << QList<float>{eersteNaam} + standen(1000, 3000) + QList<float>{klein, plus, groot, min, groot, plus}
        << 8 << "Varidi maakt een fietstocht."
        << QStringList{"200.000 m", "200.010 m", "199.800 m", "202.000 m"};
    QTest::newRow("200 km in kilometres loses the comma")
        << 4
        << QList<float>{tweedeNaam} + standen(7999, 9999) + QList<float>{klein, plus, groot, min, klein, min}
        << 8 << "Jiska maakt een fietstocht." << QStringList{"200 km", "200,01 km", "199,8 km", "199 km"};
    // 5099 - 5000 = 99 tenths is one short, and 4000 lies below 5000. Only 1234 to 1387 is kept:
    // 153 tenths, which is 15.300 m.
    QTest::newRow("niveau 5: metres and Varidi; readings too close, then backwards, are drawn again")
        << 5
        << QList<float>{eersteNaam} + standen(5000, 5099) + standen(5000, 4000) + standen(1234, 1387) +
               QList<float>{klein, min, klein, min, klein, min}
        << 10 << "Varidi maakt een fietstocht."
        << QStringList{"15.300 m", "15.290 m", "15.200 m", "14.300 m"};
    // 3001 - 1000 = 2001 tenths is rejected. The next pair, 1000 to 1153, gives 153 tenths, which
    // is 15,3 km.
    QTest::newRow("2001 tenths is too far")
        << 2
        << QList<float>{eersteNaam} + standen(1000, 3001) + standen(1000, 1153) +
               QList<float>{klein, min, klein, min, klein, min}
        << 9 << "Gommert maakt een fietstocht." << QStringList{"15,3 km", "15,29 km", "15,2 km", "14,3 km"};
}

void TestFietsen::distances() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QString, vraag1);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&L_fietsen_07_09_click);
    // Together, the ranOut and remaining checks hold the generator to exactly the scripted draws,
    // no more and no fewer.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(run.o.vraagtekst[1], vraag1);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

// Both niveaus share the first explanation line. Niveau 1 then multiplies 15,3 km by 1.000 to get
// metres, while niveau 2 stops at kilometres.
void TestFietsen::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("uitleg");

    const QString vergelijk = "Als je de tweede teller vergelijkt met de eerste,";
    QTest::newRow("metres") << 1
                            << QStringList{vergelijk, "dan zie je dat er 15,3 km bijgekomen is (je moet",
                                           "het kleinste getal van het grootste aftrekken).",
                                           "1 km is 1.000 m, dus de afgelegde afstand is",
                                           "15,3 x 1.000 = 15.300 m."};
    QTest::newRow("kilometres") << 2
                                << QStringList{vergelijk, "dan zie je dat er 15,3 bijgekomen is (trek de",
                                               "laagste stand van de hoogste af).",
                                               "Het juiste antwoord is dus 15,3 km."};
}

void TestFietsen::explanation() {
    QFETCH(int, niveau);
    QFETCH(QStringList, uitleg);

    // With readings 1234 and 1387 every row explains a 15,3 km trip. The question, error and hint
    // texts checked below do not depend on niveau.
    ScriptedRun run(QList<float>{eersteNaam} + standen(1234, 1387) +
                        QList<float>{klein, min, klein, min, klein, min},
                    niveau);
    run.run(&L_fietsen_07_09_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.uitlegtekst), uitleg);
    QCOMPARE(regels(o.vraagtekst).mid(1),
             (QStringList{"Hiernaast zie je de stand van", "de kilometerteller aan het",
                          "begin en aan het einde van de", "fietstocht.", "Hoe lang was de fietstocht?"}));
    QCOMPARE(regels(o.fouttekst2),
             (QStringList{"Je zit wel in de buurt van het juiste", "antwoord, het is bijna goed."}));
    QCOMPARE(regels(o.fouttekst3), (QStringList{"De afstand die jij berekend hebt verschilt",
                                                "nogal wat met het goede antwoord."}));
    QCOMPARE(regels(o.fouttekst4), QStringList{"Je zit er heel wat naast!"});
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
}

// Reads back the two odometers drawn for the readings 1000 and 2875 at niveau 1.
void TestFietsen::odometers() {
    ScriptedRun run(
        QList<float>{eersteNaam} + standen(1000, 2875) + QList<float>{klein, min, klein, min, klein, min}, 1);
    run.run(&L_fietsen_07_09_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(8));
    const auto& items = pic.items();
    // Each odometer has a filled background, four cells each followed by its outline, and a label:
    // 10 items, so the second odometer starts at index 10. The 8 digits follow at 20 to 27 and the
    // two commas at 28 and 29, 30 items in all.
    QCOMPARE(items.size(), std::size_t(2 * (1 + 8 + 1) + 8 + 2));
    for (int teller = 0; teller < 2; ++teller) {
        const double links = teller == 0 ? 600 : 3000;
        const std::size_t eerste = std::size_t(10 * teller);
        QVERIFY(items[eerste].filledBox);
        QCOMPARE(items[eerste].color, paletteColor(1));
        QCOMPARE(QRectF(items[eerste].p1, items[eerste].p2), QRectF(links, 500, 1800, 800));
        for (int k = 0; k < 4; ++k) {
            const PictureItem& vak = items[eerste + 1 + 2 * std::size_t(k)];
            const PictureItem& rand = items[eerste + 2 + 2 * std::size_t(k)];
            // Cells are 400 wide and start 100 inside the background, so the first odometer's
            // cells begin at 700, 1100, 1500 and 1900.
            const QRectF plek(links + 100 + 400 * k, 600, 400, 600);
            QVERIFY(vak.filledBox);
            QCOMPARE(vak.color, paletteColor(14));
            QCOMPARE(QRectF(vak.p1, vak.p2), plek);
            QVERIFY(!rand.filledBox);
            QCOMPARE(rand.kind, PictureItem::Kind::Box);
            QCOMPARE(rand.color, paletteColor(0));
            QCOMPARE(QRectF(rand.p1, rand.p2), plek);
        }
        const PictureItem& label = items[eerste + 9];
        QCOMPARE(label.text, QString(teller == 0 ? "BEGIN" : "EINDE"));
        QCOMPARE(label.p1, QPointF(teller == 0 ? 1000 : 3500, 1500));
        QCOMPARE(label.color, paletteColor(15));
        QCOMPARE(label.fontSize, 14.0);
    }
    // Each digit sits 70 into its cell. The fourth digit of each reading, the tenths, is coloured
    // 12 and the rest 0.
    const QStringList cijfers{"1", "0", "0", "0", "2", "8", "7", "5"};
    const double x[8] = {770, 1170, 1570, 1970, 3170, 3570, 3970, 4370};
    for (int i = 0; i < 8; ++i) {
        const PictureItem& cijfer = items[std::size_t(20 + i)];
        QCOMPARE(cijfer.text, cijfers[i]);
        QCOMPARE(cijfer.p1, QPointF(x[i], 700));
        QCOMPARE(cijfer.fontSize, 20.0);
        QCOMPARE(cijfer.color, paletteColor(i % 4 == 3 ? 12 : 0));
    }
    for (int i = 0; i < 2; ++i) {
        const PictureItem& komma = items[std::size_t(28 + i)];
        QCOMPARE(komma.text, QString(","));
        // A comma at 1850 or 4250 falls near the end of the third cell, just before the tenths
        // digit.
        QCOMPARE(komma.p1, QPointF(i == 0 ? 1850 : 4250, 870));
        QCOMPARE(komma.color, paletteColor(15));
    }
}

void TestFietsen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The ride from the two readings on the picture.
        QString begin, einde;
        // Rebuilds both readings from digit items 20 to 23 and 24 to 27, the indices the odometers
        // test pins down.
        for (int i = 0; i < 4; ++i) {
            begin += o.plaatje.items()[std::size_t(20 + i)].text;
            einde += o.plaatje.items()[std::size_t(24 + i)].text;
        }
        const int d = einde.toInt() - begin.toInt();
        // Each trip must lie within the 100 to 2000 tenths that the redraws in distances_data
        // enforce.
        QVERIFY(d >= 100 && d <= 2000);
        const QString getal = o.antwoord1.section(' ', 0, 0);
        // Odd variants answer in metres: a tenth of a kilometre is 100 m, so 153 tenths must read
        // 15.300 once the thousands point is removed. Even variants answer in kilometres with a
        // decimal comma, and are compared with d / 10 within a small tolerance.
        if (variant % 2 == 1)
            QCOMPARE(QString(getal).remove('.').toInt(), 100 * d);
        else
            QVERIFY(qAbs(QString(getal).replace(',', '.').toDouble() - d / 10.0) < 1e-9);
    };
    sweep(&L_fietsen_07_09_click, 4, opties);
}

GENERATOR_TEST(TestFietsen)
} // namespace fietsen_test

#include "fietsen.moc"
