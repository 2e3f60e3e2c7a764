/*
 * Tests the two generators that show four additions written under each other,
 * B_onder_elkaar_11_01_click for whole numbers and L_onder_elkaar_12_06_click for decimals; in
 * each, exactly one addition is correct. Each case gives a ScriptedRun a fixed list of draws and a
 * level, then runs the generator. It then checks that every draw was used and no more were asked
 * for, the reseed count, the correct position, the answer labels and the texts. The picture is
 * read in item order: text items through teksten and op, the four addition lines and the closing
 * letter row through lijnenEnLetters, and ink rectangles from Picture::textInk against column
 * edges. sweepBoth then runs both generators over many draws with only a general check.
 */
#include "engine/uitlegscript.h"
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <algorithm>
#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace onder_elkaar_test {

// One printed text with its anchor point, copied out of a picture so tests can look texts up by
// position.
struct Geprint {
    QString tekst;
    QPointF plek;
};

// Keeps only the text items, in drawing order, so indices count texts alone; in wholeNumbers,
// entry rij of this list is row rij of the first addition drawn.
QList<Geprint> teksten(const platform::Picture& pic) {
    QList<Geprint> lijst;
    for (const PictureItem& item : pic.items())
        if (item.kind == PictureItem::Kind::Text) lijst.append({item.text, item.p1});
    return lijst;
}

// The text printed at (x, y), or "?" when there is none.
QString op(const QList<Geprint>& lijst, double x, double y) {
    // The first text drawn at exactly that point wins, and the "?" fallback makes a missing
    // character show up plainly in QCOMPARE's message.
    for (const Geprint& g : lijst)
        if (g.plek == QPointF(x, y)) return g.tekst;
    return QStringLiteral("?");
}

// Checks what both generators draw besides the numbers: one line per addition, each 1000 wide, in
// palette colour 1 and width 2, then the letter row as the picture's last item; grootte is the
// upper bound for that row's font size.
void lijnenEnLetters(const platform::Picture& pic, double grootte, const QString& letters) {
    QList<QPointF> lijnen;
    for (const PictureItem& item : pic.items())
        if (item.kind == PictureItem::Kind::Line) {
            lijnen << item.p1;
            QCOMPARE(item.p2, item.p1 + QPointF(1000, 0));
            QCOMPARE(item.color, paletteColor(1));
            QCOMPARE(item.drawWidth, 2);
        }
    // The lines must come left to right, A's first, at x 400, 1600, 2800 and 4000.
    QCOMPARE(lijnen, (QList<QPointF>{{400, 1300}, {1600, 1300}, {2800, 1300}, {4000, 1300}}));
    const PictureItem& laatste = pic.items().back();
    QCOMPARE(laatste.text, letters);
    QCOMPARE(laatste.p1, QPointF(800, 1400));
    // The given size, or smaller where Liberation Sans would put a letter beside its line: each letter
    // stands under its addition's line, on the picture.
    QVERIFY(laatste.fontSize <= grootte && laatste.fontSize >= 8);
    // Counts only non-space letters, so the k-th letter is matched with the line starting at 400 +
    // 1200k.
    int lijn = 0;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters[i] == QLatin1Char(' ')) continue;
        // Each letter is rebuilt as its own item and moved right by the measured width of the text
        // before it in the row, so textInk gives that letter's ink alone; for B that offset is the
        // width of "A" and the spaces after it, and its ink must fall within 1600..2600.
        PictureItem letter = laatste;
        letter.text = letters[i];
        letter.p1.rx() +=
            platform::Picture::textMeasure(laatste.fontSize, false, false).width(letters.left(i));
        const QRectF inkt = platform::Picture::textInk(letter);
        const double links = 400 + 1200 * lijn++;
        QVERIFY2(
            inkt.left() >= links && inkt.right() <= links + 1000,
            qPrintable(QStringLiteral("%1 at %2..%3").arg(letter.text).arg(inkt.left()).arg(inkt.right())));
        // No letter may stick out past the picture's width.
        QVERIFY(inkt.right() <= pic.width());
    }
    // Exactly four letters, so a missing or extra one fails here.
    QCOMPARE(lijn, 4);
    QCOMPARE(laatste.color, paletteColor(12));
    QCOMPARE(pic.drawWidth(), 1);
}

// The four answer labels both generators must offer, A to D in order.
const QStringList optellingen{"OPTELLING A", "OPTELLING B", "OPTELLING C", "OPTELLING D"};

class TestOnderElkaar : public QObject {
    Q_OBJECT
  private slots:
    void wholeNumbers_data();
    void wholeNumbers();
    void wholeNumberTexts_data();
    void wholeNumberTexts();
    void decimalsThirdRight();
    void decimalsFirstWithTwoDigits();
    void decimalTexts_data();
    void decimalTexts();
    void sweepBoth();
};

// Each row gives the level, the draws in the order the generator asks for them, the correct
// addition (1 to 4 for A to D), the per-number shifts and the expected explanation script.
void TestOnderElkaar::wholeNumbers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("goedepositie");
    // Each of the twelve numbers (addition by addition, top to bottom) shifted by whole digits:
    // +1 one digit to the right, -1 to the left.
    QTest::addColumn<QList<int>>("verschuiving");
    QTest::addColumn<QStringList>("script");

    QTest::newRow("A right, short number on top")
        << 1 << QList<float>{trekVoor(90, 10, 47),
                             trekVoor(9990, 10, 1234),
                             trekVoor(9990, 10, 56),
                             trekVoor(4, 1, 1),
                             0.2f,
                             0.7f}
        << 1 << QList<int>{0, 0, 0, 0, 1, 0, 0, 0, -1, 1, 0, -1}
        << QStringList{"PRINT_720_50_12_6_D", "PRINT_870_50_12_6_H", "PRINT_1030_50_12_6_T",
                       "PRINT_1190_50_12_6_E"};
    // This row has a seventh draw; wholeNumbers expects four reseeds when goedepositie is 4 and
    // three otherwise.
    QTest::newRow("D right, short number at the bottom")
        << 3 << QList<float>{trekVoor(9990, 10, 10),
                             trekVoor(9990, 10, 9999),
                             trekVoor(90, 10, 99),
                             trekVoor(4, 1, 4),
                             0.7f,
                             0.2f,
                             0.5f}
        << 4 << QList<int>{-1, 0, 0, 0, 1, 0, 0, 0, -1, 0, 0, 0}
        << QStringList{"PRINT_4320_50_12_6_D", "PRINT_4470_50_12_6_H", "PRINT_4630_50_12_6_T",
                       "PRINT_4790_50_12_6_E"};
    QTest::newRow("B right, short number in the middle, equal numbers")
        << 2 << QList<float>{trekVoor(9990, 10, 55),
                             trekVoor(90, 10, 55),
                             trekVoor(9990, 10, 55),
                             trekVoor(4, 1, 2),
                             0.49f,
                             0.51f}
        << 2 << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, -1, 1, 0, -1}
        << QStringList{"PRINT_1920_50_12_6_D", "PRINT_2070_50_12_6_H", "PRINT_2230_50_12_6_T",
                       "PRINT_2390_50_12_6_E"};
    // Liberation Sans kerns its digits ("11" closes up): the ones end under the other units all the same.
    QTest::newRow("C right, ones") << 2 << QList<float>{trekVoor(9990, 10, 1111),
                                                        trekVoor(90, 10, 11),
                                                        trekVoor(9990, 10, 4011),
                                                        trekVoor(4, 1, 3),
                                                        0.7f,
                                                        0.2f}
                                   << 3 << QList<int>{-1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1}
                                   << QStringList{"PRINT_3120_50_12_6_D", "PRINT_3270_50_12_6_H",
                                                  "PRINT_3430_50_12_6_T", "PRINT_3590_50_12_6_E"};
}

// In the right addition the units of the three numbers end under each other, within a pixel,
// under the right end of the addition's column; in a wrong one a number is off by whole digits.
// The explanation's letters stand over the right addition's columns.
void TestOnderElkaar::wholeNumbers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, goedepositie);
    QFETCH(QList<int>, verschuiving);
    QFETCH(QStringList, script);

    // ScriptedRun replays the draws in order; ranOut and remaining then prove that the list was
    // used up exactly.
    ScriptedRun run(draws, niveau);
    run.run(&B_onder_elkaar_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), goedepositie == 4 ? 4 : 3);
    QCOMPARE(run.o.goedepositie, qint16(goedepositie));
    QCOMPARE(antwoorden(run.o), optellingen);
    QCOMPARE(regels(run.o.uitlegscript), script);

    // Twelve numbers (four additions of three) plus the letter row make 13 texts.
    const QList<Geprint> lijst = teksten(run.plaatje);
    QCOMPARE(lijst.size(), 13);
    const PictureItem& eerste = run.plaatje.items().front();
    // Width of one "0" in the numbers' font, the unit used to undo shifts and to place the
    // explanation letters.
    const double cijfer = platform::Picture::textMeasure(eerste.fontSize, false, false).width("0");
    for (int n = 0; n < 4; ++n) {
        // Right edge of addition n's column: 1300, 2500, 3700 or 4900, 100 short of its line's end
        // at 1400 + 1200n.
        const double R = 1300 + 1200 * n;
        for (int rij = 0; rij < 3; ++rij) {
            const int i = 3 * n + rij;
            const PictureItem& item = run.plaatje.items()[static_cast<std::size_t>(i)];
            // Every addition prints the same three texts as the first one, row for row.
            QCOMPARE(item.text, lijst[rij].tekst);
            // Rows at y 250, 550 and 850.
            QCOMPARE(item.p1.y(), 250.0 + 300 * rij);
            // Where the units end, the number's shift undone.
            const double eind = platform::Picture::textInk(item).right() - verschuiving[i] * cijfer;
            // The window is R - 25 to R; for example, a number in addition 2 with shift +1 whose
            // ink ends at 2490 + cijfer passes, because cijfer is taken off and 2490 lies within
            // 2475..2500.
            QVERIFY2(eind <= R && eind >= R - 15 - 10,
                     qPrintable(QStringLiteral("%1 of addition %2 ends at %3, its column at %4")
                                    .arg(item.text)
                                    .arg(n + 1)
                                    .arg(eind + verschuiving[i] * cijfer)
                                    .arg(R)));
        }
    }
    // The right addition: its units end under each other within a pixel.
    QList<double> eenheden;
    for (int rij = 0; rij < 3; ++rij) {
        // Items of the correct addition; for goedepositie 3 these are items 6, 7 and 8, whose
        // shifts the data rows keep at 0.
        const int i = 3 * (goedepositie - 1) + rij;
        QCOMPARE(verschuiving[i], 0);
        eenheden << platform::Picture::textInk(run.plaatje.items()[static_cast<std::size_t>(i)]).right();
    }
    const auto [links, rechts] = std::minmax_element(eenheden.begin(), eenheden.end());
    // 15 twips is the tolerance the comments call a pixel.
    QVERIFY2(*rechts - *links < 15,
             qPrintable(QStringLiteral("units end %1 twips apart").arg(*rechts - *links)));
    // The whole-number letter row may use a font of at most 14.
    lijnenEnLetters(run.plaatje, 14, "A             B              C              D");
    QCOMPARE(eerste.color, paletteColor(1));

    // D, H, T and E over the thousands, hundreds, tens and units: each letter's ink centred over
    // its column within a pixel.
    const double R = 1300 + 1200 * (goedepositie - 1);
    platform::Picture uitleg;
    // The explanation script is run into a fresh picture, so its four letters can be measured
    // apart from the exercise picture.
    QVERIFY(voerScriptUit(run.o.uitlegscript, uitleg));
    QCOMPARE(uitleg.items().size(), std::size_t(4));
    for (int k = 0; k < 4; ++k) {
        // Items are read backwards: k 0 is the last item, E, centred half a digit left of R; item
        // 0, D, is three and a half digits left of R.
        const PictureItem& letter = uitleg.items()[static_cast<std::size_t>(3 - k)];
        const double midden = R - (k + 0.5) * cijfer;
        const double x = platform::Picture::textInk(letter).center().x();
        QVERIFY2(
            std::abs(x - midden) <= 15,
            qPrintable(
                QStringLiteral("%1 at %2, its column's middle at %3").arg(letter.text).arg(x).arg(midden)));
    }
}

// Each row gives a level and the two hint texts expected for it.
void TestOnderElkaar::wholeNumberTexts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1 << QStringList{"Kies een ander antwoord..."}
                       << QStringList{"Kijk goed in welke optelling de eenheden",
                                      "netjes onder elkaar staan..."};
    QTest::newRow("2") << 2 << QStringList{"Kijk nog eens goed naar de eenheden van de", "getallen..."}
                       << QStringList{"Bij optellen van getallen moeten de eenheden",
                                      "van die getallen onder elkaar staan. Kijk dus",
                                      "bij welke optelling dat het geval is..."};
    QTest::newRow("3") << 3 << QStringList{"Kijk waar de eenheden van de getallen staan..."}
                       << QStringList{"Kijk waar de eenheden staan, want die",
                                      "moeten precies onder elkaar staan!"};
}

void TestOnderElkaar::wholeNumberTexts() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    // Level 1 is asked as level 4 and must read back as 1; levels 2 and 3 are passed unchanged.
    // The draws are fixed because only texts are checked here.
    ScriptedRun run({0.1f, 0.2f, 0.3f, trekVoor(4, 1, 3), 0.4f, 0.4f}, niveau + 3 * (niveau == 1));
    run.run(&B_onder_elkaar_11_01_click);
    QCOMPARE(run.o.niveau, niveau);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Je ziet hiernaast vier", "optellingen. In welke", "van deze optellingen staan",
                          "de getallen goed onder", "elkaar?"}));
    QCOMPARE(regels(run.o.uitlegtekst), (QStringList{"Bij het optellen van getallen met een verschillend",
                                                     "aantal cijfers moet je er altijd voor zorgen",
                                                     "dat de eenheden (E) netjes onder elkaar staan.",
                                                     "Dan staan de tientallen (T), honderdtallen (H) en",
                                                     "duizendtallen (D) ook op de goede plaats."}));
}

void TestOnderElkaar::decimalsThirdRight() {
    // k 2: the whole number on top, " 0,47" in the middle, "07,5" at the bottom; C right.
    ScriptedRun run({trekVoor(3, 1, 2), trekVoor(9, 1, 7), trekVoor(10, 0, 4), trekVoor(10, 0, 0), 0.6f,
                     trekVoor(9, 1, 5), trekVoor(10, 0, 7), trekVoor(10, 0, 0), trekVoor(10, 0, 3),
                     trekVoor(10, 0, 2), trekVoor(9, 1, 1), trekVoor(4, 1, 3)},
                    1);
    run.run(&L_onder_elkaar_12_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(run.o.goedepositie, qint16(3));
    QCOMPARE(antwoorden(run.o), optellingen);

    const QList<Geprint> lijst = teksten(run.plaatje);
    // 49 texts: the characters of the four additions, one per item, plus the letter row.
    QCOMPARE(lijst.size(), 49);
    // Drawn correct first: C, with the blank of the first number at its place.
    QCOMPARE(lijst[0].tekst, QString(" "));
    QCOMPARE(lijst[0].plek, QPointF(3000, 600));
    // C: commas under each other at X - 70, every unit at X - 200.
    QCOMPARE(op(lijst, 3330, 600), QString(","));
    QCOMPARE(op(lijst, 3330, 900), QString(","));
    QCOMPARE(op(lijst, 3200, 300), QString("3"));
    QCOMPARE(op(lijst, 3200, 600), QString("0"));
    QCOMPARE(op(lijst, 3200, 900), QString("7"));
    // D: last characters under each other.
    QCOMPARE(op(lijst, 4800, 300), QString("3"));
    QCOMPARE(op(lijst, 4800, 600), QString("7"));
    QCOMPARE(op(lijst, 4800, 900), QString("5"));
    QCOMPARE(op(lijst, 4530, 600), QString(","));
    QCOMPARE(op(lijst, 4730, 900), QString(","));
    // A: the second number one digit to the right.
    QCOMPARE(op(lijst, 1200, 900), QString("5"));
    // Characters within a number stand 200 apart, as 5, 7 and 0 at 1200, 1000 and 800 show.
    QCOMPARE(op(lijst, 1000, 900), QString("7"));
    QCOMPARE(op(lijst, 800, 900), QString("0"));
    QCOMPARE(op(lijst, 800, 300), QString("3"));
    // B: the third number's units under the decimals.
    QCOMPARE(op(lijst, 2200, 300), QString("3"));
    QCOMPARE(op(lijst, 2200, 900), QString("5"));
    QCOMPARE(op(lijst, 2400, 600), QString("7"));
    // The decimal letter row may use a font of at most 20.
    lijnenEnLetters(run.plaatje, 20, "A          B           C           D");
}

void TestOnderElkaar::decimalsFirstWithTwoDigits() {
    // k 3: the first number at the bottom; a1 drawn; A right.
    ScriptedRun run({trekVoor(3, 1, 3), trekVoor(9, 1, 9), trekVoor(10, 0, 0), trekVoor(10, 0, 5), 0.3f,
                     trekVoor(9, 1, 4), trekVoor(9, 1, 1), trekVoor(10, 0, 0), trekVoor(10, 0, 9),
                     trekVoor(10, 0, 0), trekVoor(10, 0, 0), trekVoor(9, 1, 9), trekVoor(4, 1, 1)},
                    2);
    run.run(&L_onder_elkaar_12_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.goedepositie, qint16(1));
    const QList<Geprint> lijst = teksten(run.plaatje);
    // "45,09" at y 900, "90,1" at y 300, "900" at y 600, A correct around X 1000.
    QStringList eerste, tweede, derde;
    for (int i = 0; i < 5; ++i)
        eerste << lijst[i].tekst;
    for (int i = 5; i < 9; ++i)
        tweede << lijst[i].tekst;
    for (int i = 9; i < 12; ++i)
        derde << lijst[i].tekst;
    QCOMPARE(eerste, (QStringList{"4", "5", ",", "0", "9"}));
    QCOMPARE(tweede, (QStringList{"9", "0", ",", "1"}));
    QCOMPARE(derde, (QStringList{"9", "0", "0"}));
    // Traced: "45,09" and "90,1" start at 600, so their units 5 and 0 are at 800 and their commas
    // at 1000; "900" starts at 400, which also puts its unit 0 at 800.
    QCOMPARE(lijst[0].plek, QPointF(600, 900));
    QCOMPARE(lijst[5].plek, QPointF(600, 300));
    QCOMPARE(lijst[9].plek, QPointF(400, 600));
    // Wrong 1 at B: all last characters at 2400.
    QCOMPARE(op(lijst, 2400, 900), QString("9"));
    QCOMPARE(op(lijst, 2400, 300), QString("1"));
    QCOMPARE(op(lijst, 2400, 600), QString("0"));
}

void TestOnderElkaar::decimalTexts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1 << QStringList{"Probeer 't nog eens."}
                       << QStringList{"De komma's moeten op de goede plaats staan."};
    QTest::newRow("2") << 2 << QStringList{"Kies een ander antwoord."}
                       << QStringList{"Je moet er op letten dat de komma's", "op de goede plaats staan."};
    QTest::newRow("3 wraps to 1") << 3 << QStringList{"Probeer 't nog eens."}
                                  << QStringList{"De komma's moeten op de goede plaats staan."};
}

void TestOnderElkaar::decimalTexts() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    // Only texts are checked: the exercise is built directly from seed 3, and niveau is set after
    // prepareExercise and before the click handler runs.
    platform::SeededRandom random(3);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    prepareExercise(o);
    o.niveau = niveau;
    L_onder_elkaar_12_06_click(o);
    QCOMPARE(regels(o.hulptekst1), hulp1);
    QCOMPARE(regels(o.hulptekst2), hulp2);
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Je ziet hiernaast vier optellingen.", " ", "In welke van deze optellingen",
                          "zijn de getallen goed onder", "elkaar gezet?"}));
    // The accented word is built with fromUtf8, so it compares as the same characters the
    // generator produces.
    QCOMPARE(o.uitlegtekst[1],
             "Bij optellingen waar getallen in staan met " + QString::fromUtf8("één") + " of");
    QCOMPARE(o.uitlegtekst[5], QString("kun je achter dat getal een komma denken."));
    QCOMPARE(o.uitlegscript[1], QString(" "));
}

void TestOnderElkaar::sweepBoth() {
    SweepOptions opties;
    // Called for each generated exercise; the int argument is not used here.
    opties.controle = [](const Oefening& o, int) {
        QCOMPARE(antwoorden(o), optellingen);
        QVERIFY(o.goedepositie >= 1 && o.goedepositie <= 4);
    };
    // The whole-number generator is swept over 3 levels and the decimal one over 2, matching
    // decimalTexts, where level 3 wraps to 1.
    sweep(&B_onder_elkaar_11_01_click, 3, opties);
    sweep(&L_onder_elkaar_12_06_click, 2, opties);
}

GENERATOR_TEST(TestOnderElkaar)
} // namespace onder_elkaar_test

#include "onder_elkaar.moc"
