/*
 * Tests M_dichtst_bij_11_06_click, which shows a whole number with a fraction and asks which of
 * four decimal answers lies closest to it. The scripted draws mix trekVoor values with the
 * direction values onder and boven, and a pass the generator rejects costs extra draws and
 * reseeds. The checks cover the answers, the 1-based position of the right one, the explanation
 * lines that list the distance to each answer, the question, a hint whose wording depends on
 * whether niveau is odd, and the text and lines of the picture. The sweep checks the length of the
 * answers and that only the right answer lies within 0,05.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace dichtst_bij_test {
// The two values fed to the either-or draws in the scripts; which way each one turns shows only
// through the expected answers.
const float onder = 0.2f, boven = 0.7f;

class TestDichtstBij : public QObject {
    Q_OBJECT
  private slots:
    void candidates_data();
    void candidates();
    void picture();
    void sweepAllVariants();
};

void TestDichtstBij::candidates_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<int>("goedepositie");
    QTest::addColumn<QStringList>("uitleg");

    // 5 1/8 = 5,125, so A (5,13, off by 0,005) is right and goedepositie is 1.
    QTest::newRow("1/8, third candidate carries down")
        << 4
        << QList<float>{trekVoor(4, 1, 1),
                        trekVoor(7, 2, 5),
                        boven,
                        trekVoor(50, 0, 4),
                        boven,
                        trekVoor(50, 0, 24),
                        onder,
                        trekVoor(100, 0, 50),
                        boven,
                        trekVoor(200, 0, 99),
                        trekVoor(4, 1, 1)}
        << 3 << QStringList{"5,13", "5,2", "4,974", "5,425"} << 1
        << QStringList{"De streepbreuk kun je schrijven als 5,125.",
                       "Dit verschilt 0,005 met het getal bij A,", "het verschilt 0,075 met het getal bij B,",
                       "het verschilt 0,151 met het getal bij C en",
                       "het verschilt 0,3 met het getal bij D."};
    // 3 7/8 = 3,875; only C (3,85, off by 0,025) lies within 0,05, so goedepositie is 3.
    QTest::newRow("7/8, fourth candidate carries up")
        << 4
        << QList<float>{trekVoor(4, 1, 4),
                        trekVoor(7, 2, 3),
                        onder,
                        trekVoor(50, 0, 24),
                        onder,
                        trekVoor(50, 0, 24),
                        onder,
                        trekVoor(100, 0, 74),
                        boven,
                        trekVoor(200, 0, 199),
                        trekVoor(4, 1, 3)}
        << 3 << QStringList{"3,7", "4,275", "3,85", "3,8"} << 3
        << QStringList{"De streepbreuk kun je schrijven als 3,875.",
                       "Dit verschilt 0,175 met het getal bij A,", "het verschilt 0,4 met het getal bij B,",
                       "het verschilt 0,025 met het getal bij C en",
                       "het verschilt 0,075 met het getal bij D."};
    // The first pass brings a candidate down to 0 and is drawn again; the second gives 6 2/5 = 6,4
    // with B (6,45) exactly 0,05 away.
    QTest::newRow("1/5 down to 0 is drawn again")
        << 3
        << QList<float>{trekVoor(4, 1, 1), trekVoor(7, 2, 6), boven, trekVoor(50, 0, 0), boven,
                        trekVoor(50, 0, 0), onder, trekVoor(100, 0, 99),
                        // second pass
                        trekVoor(4, 1, 2), trekVoor(7, 2, 6), boven, trekVoor(50, 0, 49), boven,
                        trekVoor(50, 0, 49), onder, trekVoor(100, 0, 99), boven, trekVoor(200, 0, 199),
                        trekVoor(4, 1, 2)}
        << 5 << QStringList{"6,5", "6,45", "6,8", "6,2"} << 2
        << QStringList{"De streepbreuk kun je schrijven als 6,4.", "Dit verschilt 0,1 met het getal bij A,",
                       "het verschilt 0,05 met het getal bij B,", "het verschilt 0,4 met het getal bij C en",
                       "het verschilt 0,2 met het getal bij D."};
    // The first pass makes answers of 19 characters in total, over the limit of 18 that the sweep
    // checks, so it is drawn again; the second gives 2,5 with D (2,45) right.
    QTest::newRow("19 characters are drawn again")
        << 1
        << QList<float>{trekVoor(7, 2, 2), boven, trekVoor(50, 0, 9), boven, trekVoor(50, 0, 0), boven,
                        trekVoor(100, 0, 0), boven, trekVoor(200, 0, 0),
                        // second pass
                        trekVoor(7, 2, 2), onder, trekVoor(50, 0, 49), onder, trekVoor(50, 0, 49), boven,
                        trekVoor(100, 0, 99), boven, trekVoor(200, 0, 199), trekVoor(4, 1, 4)}
        << 5 << QStringList{"2,9", "2,7", "2,4", "2,45"} << 4
        << QStringList{"De streepbreuk kun je schrijven als 2,5.", "Dit verschilt 0,4 met het getal bij A,",
                       "het verschilt 0,2 met het getal bij B,", "het verschilt 0,1 met het getal bij C en",
                       "het verschilt 0,05 met het getal bij D."};
    // 8 1/2 = 8,5 and A (8,54) is right, 0,04 away.
    QTest::newRow("40 above a half, 100 below")
        << 1 << QList<float>{trekVoor(7, 2, 8),     boven,
                             trekVoor(50, 0, 39),   onder,
                             trekVoor(50, 0, 49),   boven,
                             trekVoor(100, 0, 99),  boven,
                             trekVoor(200, 0, 199), trekVoor(4, 1, 1)}
        << 3 << QStringList{"8,54", "8,4", "8,7", "8,9"} << 1
        << QStringList{"De streepbreuk kun je schrijven als 8,5.", "Dit verschilt 0,04 met het getal bij A,",
                       "het verschilt 0,1 met het getal bij B,", "het verschilt 0,2 met het getal bij C en",
                       "het verschilt 0,4 met het getal bij D."};
}

void TestDichtstBij::candidates() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QStringList, verwacht);
    QFETCH(int, goedepositie);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(draws, niveau);
    run.run(&M_dichtst_bij_11_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(goedepositie));
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Hiernaast zie je een", "getal met een breuk.", "Welk van de vier antwoorden",
                          "ligt op een getallenlijn", "het dichtst bij dat getal", "met de streepbreuk?"}));
    // Odd and even niveaus get a differently worded first hint.
    const bool oneven = niveau % 2 == 1;
    QCOMPARE(run.o.hulptekst1[1], oneven ? QString("Maak eerst een kommagetal van die streepbreuk.")
                                         : QString("Maak van die streepbreuk eerst een kommagetal..."));
}

void TestDichtstBij::picture() {
    // Same draws as the first candidates row, so the picture shows 5 1/8.
    ScriptedRun run({trekVoor(4, 1, 1), trekVoor(7, 2, 5), boven, trekVoor(50, 0, 4), boven,
                     trekVoor(50, 0, 24), onder, trekVoor(100, 0, 50), boven, trekVoor(200, 0, 99),
                     trekVoor(4, 1, 1)},
                    4);
    run.run(&M_dichtst_bij_11_06_click);
    QCOMPARE(run.plaatje.backColor(), paletteColor(0));
    struct Tekst {
        QString tekst;
        QPointF plek;
        double grootte;
        int kleur;
    };
    // The whole and the bar in size 30, numerator and denominator in 15, then the labels 5 and 6
    // under the line in size 10.
    const QList<Tekst> verwacht{{" 5", {2100, 200}, 30, 12}, {"1", {2650, 200}, 15, 12},
                                {"/", {2800, 130}, 30, 12},  {"8", {2970, 520}, 15, 12},
                                {" 5", {625, 1700}, 10, 15}, {" 6", {3125, 1700}, 10, 15}};
    int t = 0;
    QList<double> streepjes;
    for (const PictureItem& item : run.plaatje.items()) {
        if (item.kind == PictureItem::Kind::Text) {
            QVERIFY(t < verwacht.size());
            QCOMPARE(item.text, verwacht[t].tekst);
            QCOMPARE(item.p1, verwacht[t].plek);
            QCOMPARE(item.fontSize, verwacht[t].grootte);
            QCOMPARE(item.color, paletteColor(verwacht[t].kleur));
            ++t;
        } else {
            QCOMPARE(item.color, paletteColor(15));
            // Only short ticks running from y 1600 to 1500 are gathered; other lines have only
            // their colour checked.
            if (item.p1.y() == 1600 && item.p2.y() == 1500) streepjes << item.p1.x();
        }
    }
    QCOMPARE(t, verwacht.size());
    // Tenths of the two wholes, as far as they fall on the picture.
    QCOMPARE(streepjes, (QList<double>{450, 200, 950, 1200, 1450, 1700, 1950, 2200, 2450, 2700, 2950, 3450,
                                       3700, 3950, 4200, 4450, 4700, 4950, 5200}));
}

void TestDichtstBij::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        qsizetype lengte = 0;
        for (int i = 1; i <= 4; ++i) {
            lengte += o.antwoord(i).size();
            QVERIFY(!o.antwoord(i).contains(' '));
        }
        // The four answers together may hold at most 18 characters.
        QVERIFY(lengte <= 18);
        // The right answer is the only one within 0,05.
        const QString letters = "ABCD";
        for (int i = 1; i <= 4; ++i) {
            const QString afstand = o.uitlegtekst[i + 1].section(' ', 2, 2);
            // The distance is the third word, e.g. "0,075"; dropping "0," and padding to three
            // digits gives 75, and "0,3" gives 300. This reading assumes a distance below 1.
            const int duizendsten = afstand.mid(2).leftJustified(3, '0').toInt();
            QCOMPARE(duizendsten <= 50, i == o.goedepositie);
        }
    };
    sweep(&M_dichtst_bij_11_06_click, 4, opties);
}

GENERATOR_TEST(TestDichtstBij)
} // namespace dichtst_bij_test

#include "dichtst_bij.moc"
