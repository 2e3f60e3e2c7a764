/*
 * Tests the gas-saving exercise generator Z_gas_2_00_19_click by scripting its random draws and
 * checking what it writes into the exercise and its picture. pass and verbruik turn the wanted
 * figures of a Gas into a draw list, in the order the generator consumes them. jaren builds the
 * four expected answer texts starting at a given year. Each test runs a ScriptedRun on such a list
 * at a chosen level and compares answers, explanation lines, hints, picture texts and layout.
 * sweepArithmetic recomputes the right year from whatever the generator shows.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "inkt.h"
#include "platform/palette.h"

#include <cmath>

namespace gas_2_test {

// Wanted figures of one exercise, as the texts test reads them back for voorbeeld: a with f1 is
// this year's 1.234,256 m3, y with f2 is last year's 5.884,744, p is the 16 eurocent price and k
// is the 5.000 euro cost.
struct Gas {
    int a, y, f1, f2, p, k;
};

// The second draw is scripted as the distance y - a - 1000 rather than as y itself, as 7999 for
// 1899 and 10898 in the redraws row.
QList<float> verbruik(int a, int y) {
    return {trekVoor(900, 1000, a), trekVoor(8000, 0, y - a - 1000)};
}

// Draws for one full attempt: the two amounts, the two fractions, the price, the cost and the
// position of the right answer. k is scripted as (k - 1500) / 500, which is 7 for voorbeeld;
// integer division truncates any k between those steps.
QList<float> pass(Gas g, int goedepositie) {
    return verbruik(g.a, g.y) + QList<float>{trekVoor(300, 100, g.f1), trekVoor(400, 500, g.f2),
                                             trekVoor(10, 10, g.p), trekVoor(17, 0, (g.k - 1500) / 500),
                                             trekVoor(4, 1, goedepositie)};
}

// The four answer texts for consecutive years from eerste, so jaren(5) runs from the 5e to the 8e
// jaar; with voorbeeld the right one, the 7e, sits at position 3.
QStringList jaren(int eerste) {
    QStringList r;
    for (int j = eerste; j < eerste + 4; ++j)
        r << "in het " + QString::number(j) + "e jaar";
    return r;
}

const QString m3 = "m" + tekst::teken(179);
const QString euro = tekst::euro();

// 4.650,488 m3 less at 16 cent saves 744,07808 euro a year; 5.000 / 744,07808 = 6,7197...
const Gas voorbeeld{1234, 5884, 256, 744, 16, 5000};

class TestGas2 : public QObject {
    Q_OBJECT
  private slots:
    void sweepArithmetic();
    void years_data();
    void years();
    void texts();
    void hints_data();
    void hints();
};

void TestGas2::years_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line4");
    QTest::newRow("cut, not rounded")
        << pass(voorbeeld, 3) << 3 << jaren(5)
        << "Hij bespaart per jaar dus 4.650,488 x 16 eurocent = " + euro + " 744,08."
        << "5.000 / 744,08 = 6,71... jaar om dat terug te";
    // 270,0258 euro: the cents round up on the third decimal.
    QTest::newRow("5,55...") << pass({1000, 3700, 100, 358, 10, 1500}, 1) << 3 << jaren(6)
                             << "Hij bespaart per jaar dus 2.700,258 x 10 eurocent = " + euro + " 270,03."
                             << "1.500 / 270,03 = 5,55... jaar om dat terug te";
    // 161 euro exactly gets its ",00".
    QTest::newRow("whole euros") << pass({1000, 2006, 100, 350, 16, 1500}, 2) << 3 << jaren(9)
                                 << "Hij bespaart per jaar dus 1.006,250 x 16 eurocent = " + euro + " 161,00."
                                 << "1.500 / 161,00 = 9,31... jaar om dat terug te";
    // 195,3125 euro: 1.500 / 195,3125 is 7,68 exactly, 1.500 / 156,25 is 9,6.
    QTest::newRow("two decimals") << pass({1000, 2953, 375, 500, 10, 1500}, 4) << 3 << jaren(5)
                                  << "Hij bespaart per jaar dus 1.953,125 x 10 eurocent = " + euro +
                                         " 195,31."
                                  << "1.500 / 195,31 = 7,68 jaar om dat terug te";
    // 1.562,500 m3 at 10 cent is 156,25 euro, and 1.500 / 156,25 = 9,6 is shown without "...", so
    // the 10e jaar is right at position 1.
    QTest::newRow("one decimal") << pass({1000, 2562, 100, 600, 10, 1500}, 1) << 3 << jaren(10)
                                 << "Hij bespaart per jaar dus 1.562,500 x 10 eurocent = " + euro + " 156,25."
                                 << "1.500 / 156,25 = 9,6 jaar om dat terug te";
    // Year 4 on D puts year 1 on A; 390,625 rounds up to 390,63.
    QTest::newRow("year 1 on A") << pass({1000, 4906, 250, 500, 10, 1500}, 4) << 3 << jaren(1)
                                 << "Hij bespaart per jaar dus 3.906,250 x 10 eurocent = " + euro + " 390,63."
                                 << "1.500 / 390,63 = 3,84 jaar om dat terug te";
    // 1.500 / 187,50 is 8 exactly: paid back in the 8th year, not the 9th. Drawn again.
    QTest::newRow("whole K / E is drawn again")
        << pass({1000, 2562, 100, 600, 12, 1500}, 1) + pass(voorbeeld, 3) << 6 << jaren(5)
        << "Hij bespaart per jaar dus 4.650,488 x 16 eurocent = " + euro + " 744,08."
        << "5.000 / 744,08 = 6,71... jaar om dat terug te";
    // Last year above 9999, then a saving above 100.000 eurocent, then year 2: each drawn again.
    QTest::newRow("redraws") << verbruik(1899, 10898) + verbruik(1000, 9000) +
                                    QList<float>{0.0f, 0.0f, trekVoor(10, 10, 19)} +
                                    pass({1000, 9000, 100, 500, 10, 1500}, 1) + pass(voorbeeld, 3)
                             << 8 << jaren(5)
                             << "Hij bespaart per jaar dus 4.650,488 x 16 eurocent = " + euro + " 744,08."
                             << "5.000 / 744,08 = 6,71... jaar om dat terug te";
}

void TestGas2::years() {
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    ScriptedRun run(draws, 1);
    run.run(&Z_gas_2_00_19_click);
    // Every scripted draw must be used up, so a rejected attempt consumes only the draws before
    // its failing check. In the redraws row the first attempt stops after the two amounts, and the
    // second stops after the price.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QTEST(antwoorden(run.o), "answers");
    QTEST(run.o.uitlegtekst[2], "line2");
    QTEST(run.o.uitlegtekst[4], "line4");
}

// Checks every text of the voorbeeld exercise and the note's layout. Item 2, the "naar" line, is
// skipped in the position loop because its x may move right of 2200; naarVrij checks it instead.
void TestGas2::texts() {
    ScriptedRun run(pass(voorbeeld, 3), 1);
    run.run(&Z_gas_2_00_19_click);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(3));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een man isoleert zijn huis voor een bedrag",
                          "van " + euro + " 5.000. Hiernaast zie je hoeveel " + m3, "gas hij verbruikte.",
                          "Gegeven is dat de prijs van een " + m3, "aardgas 16 eurocent is.",
                          "Wanneer heeft hij de kosten van", "de isolatie terugverdiend?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Hij bespaart 5.884,744 - 1.234,256 = 4.650,488 " + m3 + " per jaar.",
                          "Hij bespaart per jaar dus 4.650,488 x 16 eurocent = " + euro + " 744,08.",
                          "De isolatie kostte " + euro + " 5.000, dus het duurt ten minste",
                          "5.000 / 744,08 = 6,71... jaar om dat terug te",
                          "verdienen. Het juiste antwoord is dus: in het 7e jaar."}));
    QCOMPARE(run.plaatje.texts(),
             (QStringList{"Het gasverbruik is gedaald van", "5884,744 " + m3, "naar 1234,256 " + m3,
                          "aardgas per jaar.", "Het Gasbedrijf"}));
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(15));
    // "naar" keeps a blank clear of last year's amount, which in Liberation Sans reaches past 2200.
    const QList<QPointF> plek{{500, 300}, {500, 650}, {2200, 650}, {500, 1000}, {3300, 1600}};
    // The four note lines use size 15 and colour 0, the closing "Het Gasbedrijf" size 9 and colour
    // 1.
    for (int i = 0; i < 5; ++i) {
        if (i != 2) QCOMPARE(items[static_cast<size_t>(i)].p1, plek[i]);
        QCOMPARE(items[static_cast<size_t>(i)].fontSize, i < 4 ? 15.0 : 9.0);
        QCOMPARE(items[static_cast<size_t>(i)].color, platform::paletteColor(i < 4 ? 0 : 1));
    }
    naarVrij(run.plaatje);
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
    QCOMPARE(regels(o.uitlegscript), QStringList{});
}

// The first hint is one line and the second three; level 3 expects the level-1 texts again.
void TestGas2::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hint1");
    QTest::addColumn<QStringList>("hint2");
    const QStringList een{"Eerste stap: bereken hoeveel " + m3 + " hij per jaar bespaart."};
    const QStringList eenB{een[0], "Tweede stap: bereken hoeveel euro hij per jaar bespaart.",
                           "Derde stap: deel de isolatiekosten door dat bedrag."};
    QTest::newRow("1") << 1 << een << eenB;
    QTest::newRow("2") << 2 << QStringList{"Bereken eerst hoeveel " + m3 + " hij per jaar bespaart."}
                       << QStringList{"Eerst: bereken hoeveel " + m3 + " hij per jaar bespaart.",
                                      "Vervolgens: bereken hoeveel euro hij per jaar bespaart.",
                                      "Dan: deel de isolatiekosten door dat bedrag."};
    QTest::newRow("3 wraps") << 3 << een << eenB;
}

void TestGas2::hints() {
    QFETCH(int, niveau);
    ScriptedRun run(pass(voorbeeld, 3), niveau);
    run.run(&Z_gas_2_00_19_click);
    QTEST(regels(run.o.hulptekst1), "hint1");
    QTEST(regels(run.o.hulptekst2), "hint2");
}

// The year follows from the note, the price and the cost; K / E is never whole.
void TestGas2::sweepArithmetic() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        naarVrij(o.plaatje);
        const QStringList note = o.plaatje.texts();
        const auto gebruik = [](QString t) {
            // Drops "naar ", keeps the first word and turns the decimal comma into a point, so
            // "naar 1234,256 m3" gives 1234.256.
            return t.remove("naar ").section(' ', 0, 0).replace(',', '.').toDouble();
        };
        const double bespaard = gebruik(note[1]) - gebruik(note[2]);
        const int p = o.vraagtekst[5].section(' ', 1, 1).toInt();
        // Word 2 of "van € 5.000. Hiernaast ..." is "5.000."; removing every point drops both the
        // thousands separator and the full stop, leaving 5000.
        const int k = o.vraagtekst[2].section(' ', 2, 2).remove('.').toInt();
        // Yearly saving in euro is m3 times cents over 100: 5000 / (4650.488 * 16 / 100) =
        // 6.7197...
        const double jaren = k / (bespaard * p / 100);
        QVERIFY(qAbs(jaren - std::round(jaren)) > 1e-9);
        // A count of years that isn't whole is paid back in the year after its whole part, 6 + 1 =
        // 7 for voorbeeld.
        const int n = int(jaren) + 1;
        QVERIFY(n >= 4 && n <= 15);
        QCOMPARE(o.antwoord(o.goedepositie), "in het " + QString::number(n) + "e jaar");
        // Cut to hundredths: 6,7197... reads 6,71...; 9,6 reads 9,6.
        const int honderdsten = int(jaren * 100 + 1e-9);
        QString begin = QString::number(honderdsten / 100) + ',' +
                        QString::number(honderdsten % 100).rightJustified(2, '0');
        const QString getoond = o.uitlegtekst[4].section(' ', 4, 4);
        // An exact result with one decimal is printed without its trailing zero, so 9,60 becomes
        // 9,6 before comparing.
        if (!getoond.endsWith("...") && begin.endsWith('0')) begin.chop(1);
        QVERIFY2(getoond == begin || getoond == begin + "...", qPrintable(getoond));
    };
    sweep(&Z_gas_2_00_19_click, 2, opties);
}

GENERATOR_TEST(TestGas2)
} // namespace gas_2_test

#include "gas_2.moc"
