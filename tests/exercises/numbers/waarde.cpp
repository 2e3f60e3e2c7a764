/*
 * Tests B_waarde_11_01_click, which shows a number, points an arrow at one of its digits and asks
 * what that digit is worth. gewoon and cijfers build the scripted draws for the eight places TM to
 * E in the order the generator takes them. Then comes the draw that picks the marked place and,
 * for a marked 0, the draw that replaces it. The tests check answers and explanation per place,
 * the number's position and the arrow, the place labels printed by the explanation script, and how
 * those labels' ink lines up with the digits' ink. A sweep over all three variants closes.
 */
#include "engine/uitlegscript.h"
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace waarde_test {

// A plain digit: a drawn 1 takes one more draw (here adding 0).
QList<float> gewoon(int v) {
    if (v == 1) return {trekVoor(10, 0, 1), trekVoor(9, 0, 0)};
    // Every other digit, 0 included, is a single draw from 10 values starting at 0.
    return {trekVoor(10, 0, v)};
}

// The eight digit draws, TM to E.
QList<float> cijfers(int tm, int m, int hd, int td, int d, int h, int t, int e) {
    // TM, HD and H are drawn from 8 values starting at 2, so they are 2 to 9; the other five go
    // through gewoon. All eight draws are scripted even for variants that show fewer places, and
    // the rows still end with nothing left over.
    return QList<float>{trekVoor(8, 2, tm)} + gewoon(m) + QList<float>{trekVoor(8, 2, hd)} + gewoon(td) +
           gewoon(d) + QList<float>{trekVoor(8, 2, h)} + gewoon(t) + gewoon(e);
}

class TestWaarde : public QObject {
    Q_OBJECT
  private slots:
    void values_data();
    void values();
    void scriptAndHints_data();
    void scriptAndHints();
    void labelsStandOverTheirDigits();
    void sweepAllVariants();
};

void TestWaarde::values_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("getal");
    QTest::addColumn<QPointF>("plek");
    QTest::addColumn<int>("pijlX");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");

    // Niveau 2 shows HD to E, here 347.507. The last draw picks place 3 of 6, counted from the
    // left: the D digit, 7.
    QTest::newRow("thousands, 7") << 2 << cijfers(5, 0, 3, 4, 7, 5, 0, 7) + QList<float>{trekVoor(6, 1, 3)}
                                  << "347.507" << QPointF(1600, 800) << 2240
                                  << QStringList{"7.000", "70", "700", "7"}
                                  << QStringList{"De pijl wijst naar het cijfer 7.",
                                                 "Dit cijfer geeft het aantal duizendtallen (D) aan.",
                                                 "Je moet dit cijfer dus nog vermenigvuldigen",
                                                 "met 1.000. Uitkomst: 7 x 1.000 = 7.000."};
    // Place 5 is the T digit 0. A further draw from 9 values starting at 1 replaces it with 4, so
    // 347.507 is shown as 347.547.
    QTest::newRow("a marked 0 is replaced")
        << 2 << cijfers(5, 0, 3, 4, 7, 5, 0, 7) + QList<float>{trekVoor(6, 1, 5), trekVoor(9, 1, 4)}
        << "347.547" << QPointF(1600, 800) << 2950 << QStringList{"40", "4", "400", "4.000"}
        << QStringList{"De pijl wijst naar het cijfer 4.", "Dit cijfer geeft het aantal tientallen (T) aan.",
                       "Je moet dit cijfer dus nog vermenigvuldigen", "met 10. Uitkomst: 4 x 10 = 40."};
    // Niveau 1 shows H, T and E. E is 1, so gewoon adds its extra draw, and place 3 marks that 1,
    // which gets its own explanation wording.
    QTest::newRow("units, a drawn 1")
        << 1 << cijfers(2, 0, 2, 0, 0, 3, 0, 1) + QList<float>{trekVoor(3, 1, 3)} << "301"
        << QPointF(2000, 800) << 2650 << QStringList{"1", "10", "100", "1.000"}
        << QStringList{"De pijl wijst naar het cijfer 1.", "Dit cijfer geeft het aantal eenheden (E) aan.",
                       "Je moet dus eigenlijk nog 1 x 1 doen, maar dat is", "natuurlijk hetzelfde als 1."};
    // Niveau 3 shows all eight digits, 23.405.270, and place 1 marks the TM digit.
    QTest::newRow("ten millions, 2") << 3 << cijfers(2, 3, 4, 0, 5, 2, 7, 0) + QList<float>{trekVoor(8, 1, 1)}
                                     << "23.405.270" << QPointF(1400, 800) << 1500
                                     << QStringList{"20.000.000", "20.000", "200.000", "2.000.000"}
                                     << QStringList{"De pijl wijst naar het cijfer 2.",
                                                    "Dit cijfer geeft het aantal tienmiljoentallen (TM) aan.",
                                                    "Je moet dit cijfer dus nog vermenigvuldigen",
                                                    "met 10.000.000. Uitkomst: 2 x 10.000.000 = 20.000.000."};
    // HD is the only digit that is not 9, so the marked 3 can only come from place 3.
    QTest::newRow("hundred thousands, 3")
        << 3 << cijfers(9, 9, 3, 9, 9, 9, 9, 9) + QList<float>{trekVoor(8, 1, 3)} << "99.399.999"
        << QPointF(1400, 800) << 2190 << QStringList{"300.000", "3.000", "30.000", "3.000.000"}
        << QStringList{"De pijl wijst naar het cijfer 3.",
                       "Dit cijfer geeft het aantal honderdduizendtallen (HD) aan.",
                       "Je moet dit cijfer dus nog vermenigvuldigen",
                       "met 100.000. Uitkomst: 3 x 100.000 = 300.000."};
    // The replacement draws a 1 here, yet no extra draw follows, unlike a 1 drawn through gewoon;
    // remaining() being 0 confirms this.
    QTest::newRow("millions, a marked 0 replaced by 1")
        << 3 << cijfers(4, 0, 2, 0, 0, 2, 0, 0) + QList<float>{trekVoor(8, 1, 2), trekVoor(9, 1, 1)}
        << "41.200.200" << QPointF(1400, 800) << 1780
        << QStringList{"1.000.000", "10.000", "100.000", "10.000.000"}
        << QStringList{"De pijl wijst naar het cijfer 1.",
                       "Dit cijfer geeft het aantal miljoentallen (M) aan.",
                       "Je moet dit cijfer dus nog vermenigvuldigen",
                       "met 1.000.000. Uitkomst: 1 x 1.000.000 = 1.000.000."};
    // Niveau 4 lays out like niveau 1, with three digits placed at x 2000.
    QTest::newRow("niveau 4: hundreds")
        << 4 << cijfers(2, 0, 2, 0, 0, 6, 0, 0) + QList<float>{trekVoor(3, 1, 1)} << "600"
        << QPointF(2000, 800) << 2110 << QStringList{"600", "6", "60", "6.000"}
        << QStringList{"De pijl wijst naar het cijfer 6.",
                       "Dit cijfer geeft het aantal honderdtallen (H) aan.",
                       "Je moet dit cijfer dus nog vermenigvuldigen", "met 100. Uitkomst: 6 x 100 = 600."};
}

void TestWaarde::values() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, getal);
    QFETCH(QPointF, plek);
    QFETCH(int, pijlX);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(draws, niveau);
    run.plaatje.setDrawWidth(3);
    run.run(&B_waarde_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Four reseeds in every row, whatever the niveau and however many digit draws there are.
    QCOMPARE(run.random.reseeds(), 4);
    // Niveaus above 3 are stored as 1, and the others are kept as they are.
    QCOMPARE(run.o.niveau, niveau > 3 ? 1 : niveau);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Hiernaast zie je een", "getal. De pijl wijst naar", "een cijfer in dat getal.",
                          " ", "Hoeveel is dat cijfer", "waard?"}));

    QCOMPARE(run.plaatje.backColor(), paletteColor(14));
    const auto& items = run.plaatje.items();
    // Four items: the number, then the arrow as a filled shaft and two head lines.
    QCOMPARE(items.size(), size_t(4));
    QCOMPARE(items[0].text, getal);
    QCOMPARE(items[0].p1, plek);
    QCOMPARE(items[0].fontSize, 24.0);
    QCOMPARE(items[0].color, paletteColor(1));
    QVERIFY(items[1].filledBox);
    // The shaft is 20 wide and runs from y 1400 to 1600, below the number at y 800. pijlX differs
    // per row because the arrow follows the marked digit.
    QCOMPARE(items[1].p1, QPointF(pijlX, 1400));
    QCOMPARE(items[1].p2, QPointF(pijlX + 20, 1600));
    // Each head line ends 70 to one side of the shaft's middle, pijlX + 10, at y 1450.
    QCOMPARE(items[2].p1, QPointF(pijlX + 10, 1380));
    QCOMPARE(items[2].p2, QPointF(pijlX - 60, 1450));
    QCOMPARE(items[3].p2, QPointF(pijlX + 80, 1450));
    QCOMPARE(items[3].drawWidth, 3); // the head keeps the width it finds
    QCOMPARE(items[3].color, paletteColor(1));
}

void TestWaarde::scriptAndHints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1 << QStringList{"H", "T", "E"}
                       << QStringList{"Je moet goed kijken op welke plaats het",
                                      "cijfer in het getal staat. "}
                       << QStringList{"Je moet goed kijken waar het",
                                      "cijfer in het getal staat. Dan moet je nadenken",
                                      "of het cijfer de eenheden aangeeft of de tientallen",
                                      "of...enzovoort."};
    QTest::newRow("2") << 2 << QStringList{"HD", "TD", "D", "H", "T", "E"}
                       << QStringList{"Je moet van rechts af tellen om te zien waar",
                                      "de plaats is van het cijfer."}
                       << QStringList{"De plaats van het cijfer is heel belangrijk,",
                                      "want die bepaalt waarmee je het cijfer nog moet",
                                      "vermenigvuldigen (bijvoorbeeld met 1 of 10 of 100 of ...)."};
    // Eight labels on seven lines: T and E share the last.
    QTest::newRow("3") << 3 << QStringList{"TM", "M", "HD", "TD", "D", "H", "T E"}
                       << QStringList{"Heb je goed gekeken naar de plaats van het cijfer?",
                                      "Dat is namelijk belangrijk voor de waarde ervan."}
                       << QStringList{"Kijk goed naar de plaats van het cijfer. Dan weet",
                                      "je of het 't aantal eenheden aangeeft of het aantal",
                                      "tientallen of..."};
}

void TestWaarde::scriptAndHints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    // The exercise is built by hand with a seeded random. prepareExercise runs first, then the
    // niveau is set, then the generator is called.
    platform::SeededRandom random(17);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    prepareExercise(o);
    o.niveau = niveau;
    B_waarde_11_01_click(o);
    // Red labels at size 9.25, 200 twips over the digits.
    const QStringList script = regels(o.uitlegscript);
    QCOMPARE(script.size(), labels.size());
    for (qsizetype i = 0; i < script.size(); ++i) {
        // Each script line has six '_'-separated fields: PRINT, an unchecked second field, then
        // 600, 12, 9.25 and the label text.
        const QStringList velden = script[i].split('_');
        QCOMPARE(velden.size(), 6);
        QCOMPARE(velden[0], QString("PRINT"));
        QCOMPARE(velden[2], QString("600"));
        QCOMPARE(velden[3], QString("12"));
        QCOMPARE(velden[4], QString("9.25"));
        // simplified() trims the padding and collapses the gap, so niveau 3's shared last line
        // compares as "T E".
        QCOMPARE(velden[5].simplified(), labels[i]);
    }
    QCOMPARE(regels(o.hulptekst1), hulp1);
    QCOMPARE(regels(o.hulptekst2), hulp2);
}

// Each place label stands over its own digit, and reads as a word of its own: its ink a blank of
// its font from the next label's ("HDTDD" read as one).
void TestWaarde::labelsStandOverTheirDigits() {
    // Twenty seeds for each of variants 1 to 3 give many drawn numbers, and the labels must line
    // up with every one of them.
    for (int niveau = 1; niveau <= 3; ++niveau)
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SeededRun run(seed, niveau);
            run.run(&B_waarde_11_01_click);
            // A copy, because the script run then appends labels to the item list, which could
            // invalidate a reference into it.
            const platform::PictureItem getal = run.plaatje.items().front();
            QVERIFY(voerScriptUit(run.o.uitlegscript, run.plaatje));
            // Size 24 is the number's font size, as checked in values().
            platform::Picture::TextMeasure& cijfers = platform::Picture::textMeasure(24, false, false);
            QList<QRectF> digits;
            // Each digit is measured on its own, offset by the width of everything before it. Dots
            // take up width but add no rectangle.
            for (qsizetype j = 0; j < getal.text.size(); ++j) {
                if (!getal.text[j].isDigit()) continue;
                platform::PictureItem cijfer = getal;
                cijfer.text = getal.text.mid(j, 1);
                digits << platform::Picture::textInk(
                    cijfer, getal.p1 + QPointF(cijfers.width(getal.text.left(j)), 0));
            }
            QList<QRectF> labels;
            double blank = 0;
            // Items from index 4 on are the labels, since the first four are the number and the
            // three arrow items.
            for (std::size_t i = 4; i < run.plaatje.items().size(); ++i) {
                const platform::PictureItem& label = run.plaatje.items()[i];
                platform::Picture::TextMeasure& maat =
                    platform::Picture::textMeasure(label.fontSize, false, false);
                // The labels all use size 9.25, so the blank measured for any of them serves the
                // gap check.
                blank = maat.width(" ");
                // Splitting on blanks turns "T E" into two words. Each word is placed at its own
                // offset in the label so that it can be matched with its own digit.
                for (const QString& woord : label.text.split(' ', Qt::SkipEmptyParts)) {
                    platform::PictureItem w = label;
                    w.text = woord;
                    labels << platform::Picture::textInk(
                        w, label.p1 + QPointF(maat.width(label.text.left(label.text.indexOf(woord))), 0));
                }
            }
            const QString waar = QStringLiteral("variant %1 seed %2: ").arg(niveau).arg(seed);
            // Words and digits are both collected left to right, so the i-th word must stand over
            // the i-th digit.
            QCOMPARE(labels.size(), digits.size());
            for (qsizetype i = 0; i < labels.size(); ++i) {
                // The centre of the word's ink must lie strictly between the left and right edges
                // of the digit's ink.
                QVERIFY2(labels[i].center().x() > digits[i].left() &&
                             labels[i].center().x() < digits[i].right(),
                         qPrintable(waar + QStringLiteral("label %1 beside its digit").arg(i + 1)));
                if (i > 0)
                    QVERIFY2(
                        labels[i].left() - labels[i - 1].right() >= blank,
                        qPrintable(
                            waar +
                            QStringLiteral("labels %1 and %2 less than a blank apart").arg(i).arg(i + 1)));
            }
        }
}

void TestWaarde::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const QString getal = o.plaatje.items().front().text;
        // Lengths with dots: 3 digits; 6 digits and one dot; 8 digits and two dots.
        QCOMPARE(getal.size(), variant == 1 ? 3 : variant == 2 ? 7 : 10);
        // The leading place is TM, HD or H, each drawn from 2 to 9.
        QVERIFY(getal[0] >= '2');
        // The right answer is the marked digit followed by zeros.
        const QString zonderPunten = QString(o.antwoord1).remove('.');
        // A first digit of 1 to 9 shows that a marked 0 was replaced in every swept exercise.
        QVERIFY(zonderPunten[0] >= '1' && zonderPunten[0] <= '9');
        QVERIFY(zonderPunten.mid(1).count('0') == zonderPunten.size() - 1);
    };
    sweep(&B_waarde_11_01_click, 3, opties);
}

GENERATOR_TEST(TestWaarde)
} // namespace waarde_test

#include "waarde.moc"
