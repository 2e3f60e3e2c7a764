#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <algorithm>

using platform::paletteColor;

namespace grootste_kleinste_test {
QList<float> cijfers(std::initializer_list<int> c) {
    QList<float> lijst;
    for (int v : c)
        lijst << trekVoor(10, 0, v);
    return lijst;
}

class TestGrootsteKleinste : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void layout_data();
    void layout();
    void equalDigitsAreDrawnAgain();
    void texts_data();
    void texts();
    void frameEnclosesItsDigit_data();
    void frameEnclosesItsDigit();
    void sweepAllVariants();
};

void TestGrootsteKleinste::workedExample() {
    // 47291, 47563, 47018, 47905; the fourth number's loop draws on without a reseed.
    ScriptedRun run(QList<float>{trekVoor(9, 1, 4)} + cijfers({7, 2, 9, 5, 6, 0, 1, 9, 0, 1, 3, 8, 5}) +
                        QList<float>{trekVoor(4, 1, 2)},
                    3);
    run.run(&M_grootste_kleinste_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 5);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(antwoorden(o), (QStringList{"47.018", "47.905", "47.291", "47.563"}));
    QCOMPARE(o.uitlegtekst[5], QString("Het getal met de grootste waarde is dus 47.905."));
    QCOMPARE(regels(o.uitlegscript), QStringList{"LINE_2450_120_220_1780_15_B_0"});
    QCOMPARE(regels(o.fouttekst2),
             (QStringList{"Je koos het kleinste getal. Dat moet", "niet, je moet het grootste hebben."}));
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Op het bord staan vier", "getallen geschreven.", " ",
                                                "Welk getal is het grootste?"}));

    QCOMPARE(run.plaatje.backColor(), paletteColor(3));
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(4));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i].text, o.antwoord(i + 1));
        QCOMPARE(items[i].p1, QPointF(2000, 100 + 450 * i));
        // Size 19 puts Liberation Sans' wider digits beside the frames: the board takes the size that
        // fits them, the same for all four.
        QCOMPARE(items[i].fontSize, items[0].fontSize);
        QVERIFY(items[i].fontSize <= 19 && items[i].fontSize >= 15);
        QCOMPARE(items[i].color, paletteColor(14));
    }
}

void TestGrootsteKleinste::layout_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("g");
    QTest::addColumn<QStringList>("verwacht");
    // Numbers 1 to 4: 47291, 47563, 47018, 47905 (largest 4, smallest 3, middles 1 and 2).
    QTest::newRow("largest, g 1") << 3 << 1 << QStringList{"47.905", "47.018", "47.291", "47.563"};
    QTest::newRow("largest, g 3") << 3 << 3 << QStringList{"47.291", "47.563", "47.905", "47.018"};
    QTest::newRow("largest, g 4") << 3 << 4 << QStringList{"47.291", "47.563", "47.018", "47.905"};
    QTest::newRow("smallest, g 1") << 4 << 1 << QStringList{"47.018", "47.905", "47.291", "47.563"};
    QTest::newRow("smallest, g 2") << 4 << 2 << QStringList{"47.905", "47.018", "47.291", "47.563"};
}

void TestGrootsteKleinste::layout() {
    QFETCH(int, niveau);
    QFETCH(int, g);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(QList<float>{trekVoor(9, 1, 4)} + cijfers({7, 2, 9, 5, 6, 0, 1, 9, 0, 1, 3, 8, 5}) +
                        QList<float>{trekVoor(4, 1, g)},
                    niveau);
    run.run(&M_grootste_kleinste_11_01_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.goedepositie, qint16(g));
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestGrootsteKleinste::equalDigitsAreDrawnAgain() {
    // Variant 1, thousands decide: number 3 draws 3 (taken by number 1), then 5 (number 2), then 8.
    ScriptedRun run(QList<float>{trekVoor(9, 1, 6)} +
                        cijfers({3, 0, 0, 5, 1, 1, 3, 5, 8, 2, 2, 0, 4, 4, 1, 2, 3, 4}) +
                        QList<float>{trekVoor(4, 1, 4)},
                    7);
    run.run(&M_grootste_kleinste_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.niveau, 1);
    // One reseed before each draw of the deciding digit: 1 + (1 + 3 + 1) + 1 + 1.
    QCOMPARE(run.random.reseeds(), 8);
    // 63001, 65112, 68223, 60444: largest 68.223, smallest 60.444, middles 63.001 and 65.112.
    QCOMPARE(antwoorden(run.o), (QStringList{"63.001", "65.112", "60.444", "68.223"}));
    QCOMPARE(regels(run.o.uitlegscript), QStringList{"LINE_2180_120_220_1780_15_B_0"});
}

void TestGrootsteKleinste::frameEnclosesItsDigit_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("teken"); // the deciding character of "47.905", counted from 0
    for (int v = 1; v <= 6; ++v)
        QTest::addRow("variant %d", v) << v << (v <= 2 ? 1 : v <= 4 ? 3 : 4);
}

// The explanation's frame stands around the deciding digit of all four numbers, clear of its
// lines, whatever the digits are.
void TestGrootsteKleinste::frameEnclosesItsDigit() {
    QFETCH(int, niveau);
    QFETCH(int, teken);
    for (int seed = 1; seed <= 40; ++seed) {
        platform::SeededRandom random(static_cast<std::uint64_t>(seed));
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        prepareExercise(o);
        o.niveau = niveau;
        M_grootste_kleinste_11_01_click(o);
        const QStringList lijn = o.uitlegscript[1].split(QLatin1Char('_'));
        const double x = lijn[1].toDouble(), breedte = lijn[3].toDouble();
        for (const platform::PictureItem& getal : plaatje.items()) {
            auto& maat = platform::Picture::textMeasure(getal.fontSize, getal.bold, getal.italic);
            platform::PictureItem c = getal;
            c.text = getal.text[teken];
            // Where the whole number puts it: digits kern ("11" closes up).
            c.p1.rx() += maat.width(getal.text.left(teken + 1)) - maat.width(c.text);
            const QRectF inkt = platform::Picture::textInk(c);
            // Clear of the one-pixel lines (15 twips, centred on x and x + breedte).
            QVERIFY2(inkt.left() >= x + 7.5 && inkt.right() <= x + breedte - 7.5,
                     qPrintable(QStringLiteral("seed %1, %2: %3..%4, frame %5..%6")
                                    .arg(seed)
                                    .arg(getal.text)
                                    .arg(inkt.left())
                                    .arg(inkt.right())
                                    .arg(x)
                                    .arg(x + breedte)));
            QVERIFY(platform::Picture::textInk(getal).top() > lijn[2].toDouble());
            QVERIFY(platform::Picture::textInk(getal).bottom() < lijn[2].toDouble() + lijn[4].toDouble());
        }
    }
}

void TestGrootsteKleinste::texts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("vraag");
    QTest::addColumn<QStringList>("fout4");
    QTest::addColumn<QString>("uitleg2");
    QTest::addColumn<QString>("script");
    QTest::newRow("1") << 1 << "Welk getal is het grootste?"
                       << QStringList{"Je moet bij elk getal naar het tweede", "cijfer van links kijken...."}
                       << "tienduizendtallen gelijk zijn. De"
                       << "LINE_2180_120_220_1780_15_B_0";
    QTest::newRow("2") << 2 << "Welk getal is het kleinste?"
                       << QStringList{"De tienduizendtallen zijn gelijk. Kijk dus", "naar de duizendtallen."}
                       << "tienduizendtallen gelijk zijn. De"
                       << "LINE_2180_120_220_1780_15_B_0";
    QTest::newRow("5") << 5 << "Welk getal is het grootste?"
                       << QStringList{"Je moet bij elk getal naar het vierde", "cijfer van links kijken...."}
                       << "tienduizendtallen, de duizendtallen en de"
                       << "LINE_2660_120_220_1780_15_B_0";
    QTest::newRow("6") << 6 << "Welk getal is het kleinste?"
                       << QStringList{"De eerste drie cijfers zijn gelijk.", "Kijk dus naar de tientallen."}
                       << "tienduizendtallen, de duizendtallen en de"
                       << "LINE_2660_120_220_1780_15_B_0";
}

void TestGrootsteKleinste::texts() {
    QFETCH(int, niveau);
    QFETCH(QString, vraag);
    QFETCH(QStringList, fout4);
    QFETCH(QString, uitleg2);
    QFETCH(QString, script);
    platform::SeededRandom random(29);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    prepareExercise(o);
    o.niveau = niveau;
    M_grootste_kleinste_11_01_click(o);
    QCOMPARE(o.vraagtekst[5], vraag);
    QCOMPARE(regels(o.fouttekst4), fout4);
    QCOMPARE(o.uitlegtekst[2], uitleg2);
    QCOMPARE(o.uitlegscript[1], script);
    QCOMPARE(o.hulptekst1[1], QString(" "));
}

void TestGrootsteKleinste::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const int k = (variant + 1) / 2 + 1;
        QList<int> waarden;
        QSet<QChar> beslissend;
        for (int i = 1; i <= 4; ++i) {
            const QString t = QString(o.antwoord(i)).remove('.');
            QCOMPARE(t.left(k - 1), QString(o.antwoord1).remove('.').left(k - 1));
            beslissend.insert(t[k - 1]);
            waarden << t.toInt();
            QVERIFY(waarden.last() >= 10000 && waarden.last() <= 99999);
        }
        QCOMPARE(beslissend.size(), 4);
        const int g = o.goedepositie;
        const int goed = waarden[g - 1];
        const int partner = waarden[(g - 1) ^ 1];
        const auto [laagste, hoogste] = std::minmax_element(waarden.begin(), waarden.end());
        QCOMPARE(goed, variant % 2 == 1 ? *hoogste : *laagste);
        QCOMPARE(partner, variant % 2 == 1 ? *laagste : *hoogste);
    };
    sweep(&M_grootste_kleinste_11_01_click, 6, opties);
}

GENERATOR_TEST(TestGrootsteKleinste)
} // namespace grootste_kleinste_test

#include "grootste_kleinste.moc"
