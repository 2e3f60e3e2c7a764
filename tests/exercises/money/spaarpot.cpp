/*
 * Tests B_spaarpot_05_07_click, which shows the contents of an emptied money box as counts of five
 * kinds of notes and coins and asks for the total. The script gives five counts, then the name
 * draw, then three flips. The right answer is the sum of count times unit over the five kinds, and
 * flip i − 1 puts wrong answer i 50 × (i − 1) cents below or above it. The tests check the worked
 * texts, totals and wrong answers per variant, names and hints. They also check that the three
 * picture lines shrink together just enough to stay inside the picture width.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>

using platform::paletteColor;

namespace spaarpot_test {

// Counts are drawn from nine values starting at 1, so each scripted count must lie between 1 and
// 9.
QList<float> tellingen(std::initializer_list<int> aantallen) {
    QList<float> d;
    for (int a : aantallen)
        d << trekVoor(9, 1, a);
    return d;
}

// Counts, the name draw, then the three flips.
QList<float> trekkingen(std::initializer_list<int> aantallen, float naam, QList<float> flips) {
    return tellingen(aantallen) << naam << flips;
}

// laag puts wrong answers below the total and hoog above it, in steps of 50 cents: 3220 cents with
// laag, hoog, laag gives 3170, 3320 and 3070.
const float laag = 0.2f, hoog = 0.7f;

class TestSpaarpot : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void totals_data();
    void totals();
    void pieceTexts();
    void names_data();
    void names();
    void hints_data();
    void hints();
    void niveauWraps();
    void linesStayOnThePicture_data();
    void linesStayOnThePicture();
    void sweepAllVariants();
};

void TestSpaarpot::workedExample() {
    // Variant 1 uses notes of 5 and coins of 2, 1, 0,50 and 0,20, so the total is 3 × 500 + 4 ×
    // 200 + 7 × 100 + 2 × 50 + 6 × 20 = 3220 cents.
    ScriptedRun run(trekkingen({3, 4, 7, 2, 6}, 0.3f, {laag, hoog, laag}), 1);
    run.run(&B_spaarpot_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);

    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Jan gooit zijn spaarpot leeg.", "Wat er in zijn spaarpot zat,",
                          "zie je hiernaast.", " ", "Hoeveel geld zat er in?"}));
    QCOMPARE(antwoorden(o), (QStringList{e("$ 32,20"), e("$ 31,70"), e("$ 33,20"), e("$ 30,70")}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Eerst moet je van elke soort munten het aantal",
                                                 "vermenigvuldigen met de waarde ervan:",
                                                 e("3 x $ 5,- = $ 15,00  en  4 x $ 2,- = $ 8,00  en"),
                                                 e("7 x $ 1,- = $ 7,00  en  2 x $ 0,50 = $ 1,00  en"),
                                                 e("6 x $ 0,20 = $ 1,20 . In totaal: $ 32,20.")}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.uitlegscript[1], QString(" "));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    QCOMPARE(pic.backgroundBitmap(), QString());
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(3));
    const QStringList teksten{e(" 3 briefjes van $ 5,"), e(" 4 munten van $ 2 en  7 munten van $ 1,"),
                              " 2 munten van 50 eurocent en 6 munten van 20 eurocent."};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i].text, teksten[i]);
        QCOMPARE(items[i].p1, QPointF(200, 600 + 300 * i));
        // The third line does not fit at size 11 in Liberation Sans: all three shrink alike.
        QCOMPARE(items[i].fontSize, items[0].fontSize);
        QVERIFY(items[i].fontSize < 11 && items[i].fontSize >= 9);
        QVERIFY(!items[i].bold);
        QCOMPARE(items[i].color, paletteColor(1));
    }
}

void TestSpaarpot::totals_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QString>("totaal");

    // Cents for one piece of each kind per variant; for variant 1 that is 500 + 200 + 100 + 50 +
    // 20 = 870. negens holds nine times each value, as 870 × 9 = 7830.
    const int eenen[6] = {870, 860, 870, 1360, 1670, 1360};
    const int negens[6] = {7830, 7740, 7830, 12240, 15030, 12240};
    for (int v = 1; v <= 6; ++v) {
        QTest::addRow("variant %d, all ones", v)
            << v << 1 << tekst::euro() + ' ' + tekst::centen(eenen[v - 1]);
        QTest::addRow("variant %d, all nines", v)
            << v << 9 << tekst::euro() + ' ' + tekst::centen(negens[v - 1]);
    }
}

void TestSpaarpot::totals() {
    QFETCH(int, niveau);
    QFETCH(int, aantal);
    QFETCH(QString, totaal);

    // All three flips high, then all three low.
    for (float flip : {hoog, laag}) {
        // The name draw 0.9 only picks the name. With five equal counts the total is the count
        // times the eenen entry for the variant.
        ScriptedRun run(trekkingen({aantal, aantal, aantal, aantal, aantal}, 0.9f, {flip, flip, flip}),
                        niveau);
        run.run(&B_spaarpot_05_07_click);
        QCOMPARE(run.random.remaining(), 0);
        QCOMPARE(run.o.antwoord1, totaal);
        const int t = centenIn(totaal);
        const int teken = flip == hoog ? 1 : -1;
        // With variant 1 and all ones, high flips give 920, 970 and 1020 cents, and low flips give
        // 820, 770 and 720.
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(centenIn(run.o.antwoord(i)), t + teken * 50 * (i - 1));
        // The text arrays are read from index 1, so index 5 is the last of the five explanation
        // lines that regels lists.
        QVERIFY(run.o.uitlegtekst[5].endsWith("In totaal: " + totaal + "."));
    }
}

void TestSpaarpot::pieceTexts() {
    // One of each: the one-piece texts in the picture, the unit texts in the explanation.
    ScriptedRun run(trekkingen({1, 1, 1, 1, 1}, 0.1f, {laag, laag, laag}), 5);
    run.run(&B_spaarpot_05_07_click);
    QCOMPARE(run.plaatje.texts(),
             (QStringList{e(" 1 briefje van $ 10,"), e(" 1 munt van $ 5 en  1 munt van $ 1,"),
                          " 1 munt van 50 eurocent en 1 munt van 20 eurocent."}));
    // Variant 5 uses a note of 10 and coins of 5, 1, 0,50 and 0,20, so one of each sums to $
    // 16,70.
    QCOMPARE(run.o.uitlegtekst[3], e("1 x $ 10,- = $ 10,00  en  1 x $ 5,- = $ 5,00  en"));
    QCOMPARE(run.o.uitlegtekst[4], e("1 x $ 1,- = $ 1,00  en  1 x $ 0,50 = $ 0,50  en"));
    QCOMPARE(run.o.uitlegtekst[5], e("1 x $ 0,20 = $ 0,20 . In totaal: $ 16,70."));
    QCOMPARE(run.o.vraagtekst[2], QString("John gooit zijn spaarpot leeg."));

    // Three coins of 10 cents and two of 50 cents.
    ScriptedRun tien(trekkingen({2, 2, 2, 2, 3}, 0.9f, {laag, laag, laag}), 2);
    tien.run(&B_spaarpot_05_07_click);
    // In variant 2 the last kind is the 10-cent coin, and three of them make $ 0,30 in the
    // explanation.
    QCOMPARE(tien.plaatje.texts()[2], QString(" 2 munten van 50 eurocent en 3 munten van 10 eurocent."));
    QCOMPARE(tien.o.uitlegtekst[4], e("2 x $ 1,- = $ 2,00  en  2 x $ 0,50 = $ 1,00  en"));
    QCOMPARE(tien.o.uitlegtekst[5], e("3 x $ 0,10 = $ 0,30 . In totaal: $ 17,30."));
}

void TestSpaarpot::names_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("trekking");
    QTest::addColumn<QString>("regel2");
    QTest::addColumn<QString>("regel3");

    // Variant 1 switches name at a draw of 0.5, so 0.49 and 0.5 land on either side. Variant 6
    // gives one name at 0.39 and another at 0.45, and the girls' names take haar in both lines.
    QTest::newRow("1 low") << 1 << 0.49f << "Jan gooit zijn spaarpot leeg."
                           << "Wat er in zijn spaarpot zat,";
    QTest::newRow("1 at the threshold") << 1 << 0.5f << "Piet gooit zijn spaarpot leeg."
                                        << "Wat er in zijn spaarpot zat,";
    QTest::newRow("2") << 2 << 0.1f << "Ria gooit haar spaarpot leeg."
                       << "Wat er in haar spaarpot zat,";
    QTest::newRow("3") << 3 << 0.9f << "Arjan gooit zijn spaarpot leeg."
                       << "Wat er in zijn spaarpot zat,";
    QTest::newRow("4") << 4 << 0.6f << "Soesja gooit haar spaarpot leeg."
                       << "Wat er in haar spaarpot zat,";
    QTest::newRow("5") << 5 << 0.4f << "John gooit zijn spaarpot leeg."
                       << "Wat er in zijn spaarpot zat,";
    QTest::newRow("6 below 0.4") << 6 << 0.39f << "Eva gooit haar spaarpot leeg."
                                 << "Wat er in haar spaarpot zat,";
    QTest::newRow("6 at 0.45") << 6 << 0.45f << "Aruna gooit haar spaarpot leeg."
                               << "Wat er in haar spaarpot zat,";
}

void TestSpaarpot::names() {
    QFETCH(int, niveau);
    QFETCH(float, trekking);
    QFETCH(QString, regel2);
    QFETCH(QString, regel3);
    // Equal counts and low flips leave only the name draw and the variant to vary.
    ScriptedRun run(trekkingen({5, 5, 5, 5, 5}, trekking, {laag, laag, laag}), niveau);
    run.run(&B_spaarpot_05_07_click);
    QCOMPARE(run.o.vraagtekst[2], regel2);
    QCOMPARE(run.o.vraagtekst[3], regel3);
}

void TestSpaarpot::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hint1");
    QTest::addColumn<QStringList>("hint2");
    const QStringList even1{"Kijk goed naar de waarde van elke", "munt..."};
    const QStringList even2{"Kijk eerst wat de waarde van elke munt is en",
                            "vermenigvuldig dan die waarde met het aantal",
                            "munten. Doe dan nog een optelling."};
    const QStringList oneven1{"Kijk eerst wat de waarde van elke munt is."};
    const QStringList oneven2{"Ga eerst na wat de waarde van elke munt is en",
                              "vermenigvuldig daarna met het aantal",
                              "munten van die waarde. Ook moet je nog", "optellen."};
    // Odd variants get the oneven hints and even variants get the even hints, since v % 2 is
    // nonzero for odd v.
    for (int v = 1; v <= 6; ++v)
        QTest::addRow("variant %d", v) << v << (v % 2 ? oneven1 : even1) << (v % 2 ? oneven2 : even2);
}

void TestSpaarpot::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hint1);
    QFETCH(QStringList, hint2);
    ScriptedRun run(trekkingen({2, 3, 4, 5, 6}, 0.2f, {laag, hoog, hoog}), niveau);
    run.run(&B_spaarpot_05_07_click);
    QCOMPARE(regels(run.o.hulptekst1), hint1);
    QCOMPARE(regels(run.o.hulptekst2), hint2);
    QCOMPARE(run.o.fouttekst2[1], QString(" "));
}

// Variant 7 falls back to niveau 1, where one piece of each kind gives $ 8,70, matching eenen[0];
// variant 6 gives $ 13,60, matching eenen[5].
void TestSpaarpot::niveauWraps() {
    ScriptedRun zeven(trekkingen({1, 1, 1, 1, 1}, 0.2f, {laag, laag, laag}), 7);
    zeven.run(&B_spaarpot_05_07_click);
    QCOMPARE(zeven.o.niveau, 1);
    QCOMPARE(zeven.o.antwoord1, e("$ 8,70"));
    ScriptedRun zes(trekkingen({1, 1, 1, 1, 1}, 0.2f, {laag, laag, laag}), 6);
    zes.run(&B_spaarpot_05_07_click);
    QCOMPARE(zes.o.niveau, 6);
    QCOMPARE(zes.o.antwoord1, e("$ 13,60"));
}

void TestSpaarpot::linesStayOnThePicture_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<bool>("past");
    // Single pieces of the short kinds fit at size 11; plural pieces of the longest
    // (nine coins of 50 and of 20 eurocent on one line) run past the edge in Liberation Sans.
    QTest::newRow("single notes") << 5 << 1 << true;
    for (int v = 1; v <= 6; ++v)
        QTest::addRow("variant %d, nines", v) << v << 9 << false;
}

void TestSpaarpot::linesStayOnThePicture() {
    QFETCH(int, niveau);
    QFETCH(int, aantal);
    QFETCH(bool, past);
    // Every kind gets the same count, so the longest possible line for that count appears in the
    // picture.
    ScriptedRun run(trekkingen({aantal, aantal, aantal, aantal, aantal}, 0.5f, {laag, laag, laag}), niveau);
    run.run(&B_spaarpot_05_07_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), std::size_t(3));
    double breedste = 0;
    for (const platform::PictureItem& item : items) {
        QCOMPARE(item.fontSize, items[0].fontSize);
        // textInk gives the painted extent of an item's text. Each line's right edge must stay at
        // least 15 units inside the picture width.
        const QRectF inkt = platform::Picture::textInk(item);
        breedste = std::max(breedste, inkt.right());
        QVERIFY2(inkt.right() <= run.plaatje.width() - 15, qPrintable(item.text));
    }
    // When the lines fit at size 11 no shrinking happens. Otherwise the size drops below 11, but
    // the widest line must still end beyond width − 600.
    if (past) {
        QCOMPARE(items[0].fontSize, 11.0);
    } else {
        // Smaller only as far as needed: the widest line still reaches over most of the picture.
        QVERIFY(items[0].fontSize < 11);
        QVERIFY2(breedste > run.plaatje.width() - 600, qPrintable(QString::number(breedste)));
    }
}

void TestSpaarpot::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Every part amount is its count times its unit, and they add up to the right answer.
        static const QRegularExpression deel(QStringLiteral("(\\d) x \\S+ ([\\d,-]+) = \\S+ (\\d+,\\d\\d)"));
        int som = 0, delen = 0;
        for (int r = 3; r <= 5; ++r) {
            auto it = deel.globalMatch(o.uitlegtekst[r]);
            while (it.hasNext()) {
                const auto m = it.next();
                const int eenheid = centenIn(m.captured(2));
                QCOMPARE(m.captured(1).toInt() * eenheid, centenIn(m.captured(3)));
                som += centenIn(m.captured(3));
                ++delen;
            }
        }
        // Five matched parts, one per kind, make sure the regex did not skip a part.
        QCOMPARE(delen, 5);
        QCOMPARE(centenIn(o.antwoord1), som);
        // Wrong answers lie 50, 100 and 150 cents from the sum, in either direction.
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(qAbs(centenIn(o.antwoord(i)) - som), 50 * (i - 1));
    };
    sweep(&B_spaarpot_05_07_click, 6, opties);
}

GENERATOR_TEST(TestSpaarpot)
} // namespace spaarpot_test

#include "spaarpot.moc"
