/*
 * Tests the decimal-percentage exercise Z_kommaprocenten_01_08_click, which writes a sum like
 * "23,7 % van 340 =" on a board and offers four answers. Three scripted draws set the whole part
 * of the percentage, its single decimal and the number in tens; the tests expect exactly two
 * reseeds from them. The answers are the correct result, then 1 % of the number, then ten times
 * the correct result, then ten times 1 %, written with a decimal comma and thousands points.
 * Besides the answers and the picture the tests check where the explanation script prints the
 * result, the fixed texts, niveau wrapping, and a sweep over both variants.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace kommaprocenten_test {

// Variant 1 takes the whole part a from 1..49 and variant 2 from 50..98, with a decimal b from
// 1..9 and the number in tens, 10..99, so n runs from 100 to 990.
QList<float> trekkingen(int niveau, int a, int b, int n) {
    return {niveau == 1 ? trekVoor(49, 1, a) : trekVoor(49, 50, a), trekVoor(9, 1, b),
            trekVoor(90, 10, n / 10)};
}

// "9.791,1" -> 9791.1
double waarde(const QString& tekst) {
    // Points are dropped before the comma becomes a decimal point, so "1.010" reads as 1010 and a
    // whole answer like "99" reads unchanged.
    return platform::leadingNumber(
        QString(tekst).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
}

class TestKommaprocenten : public QObject {
    Q_OBJECT
  private slots:
    void answersAndBoard_data();
    void answersAndBoard();
    void explanation();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

void TestKommaprocenten::answersAndBoard_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("bord");
    QTest::addColumn<QStringList>("antwoorden");

    // 98,9 % of 990: 1 % is 9,9, 98,9 × 9,9 = 979,11, and ten times that, 9.791,1, needs a
    // thousands point before the comma.
    QTest::newRow("largest: thousands point before the comma")
        << 2 << 98 << 9 << 990 << " 98,9 % van 990 =" << QStringList{"979,11", "9,9", "9.791,1", "99"};
    // 300 : 100 = 3 is whole, so the 1 % answer has no comma, while 23,7 × 3 = 71,1.
    QTest::newRow("whole hundreds: no comma in 1 %")
        << 1 << 23 << 7 << 300 << " 23,7 % van 300 =" << QStringList{"71,1", "3", "711", "30"};
    QTest::newRow("whole outcome") << 1 << 12 << 5 << 200
                                   << " 12,5 % van 200 =" << QStringList{"25", "2", "250", "20"};
    QTest::newRow("smallest") << 1 << 1 << 1 << 100
                              << " 1,1 % van 100 =" << QStringList{"1,1", "1", "11", "10"};
    // 3,4 × 23,7 = 80,58 gives two decimals; ten times it, 805,8, keeps one.
    QTest::newRow("two decimals") << 1 << 23 << 7 << 340
                                  << " 23,7 % van 340 =" << QStringList{"80,58", "3,4", "805,8", "34"};
    // 50,5 × 2 = 101 is whole, and 1010 gets a thousands point.
    QTest::newRow("four digits, no decimals")
        << 2 << 50 << 5 << 200 << " 50,5 % van 200 =" << QStringList{"101", "2", "1.010", "20"};
    QTest::newRow("variant 2, smallest")
        << 2 << 50 << 1 << 100 << " 50,1 % van 100 =" << QStringList{"50,1", "1", "501", "10"};
}

void TestKommaprocenten::answersAndBoard() {
    QFETCH(int, niveau);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, n);
    QFETCH(QString, bord);
    QFETCH(QStringList, antwoorden);

    // Each draw is used once; the expected two reseeds come from three scripted values here.
    ScriptedRun run(trekkingen(niveau, a, b, n), niveau);
    run.run(&Z_kommaprocenten_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);

    const Oefening& o = run.o;
    QCOMPARE(QStringList({o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    QCOMPARE(o.goedepositie, qint16(0));
    // The answer stands a blank after the sum's "=": at x 3600, or further right where the sum is
    // long ("=144,82" read as one word).
    const int x = o.uitlegscript[1].section(QLatin1Char('_'), 1, 1).toInt();
    // The script line prints the correct answer at x, y 600, font 20.
    QCOMPARE(o.uitlegscript[1], "PRINT_" + QString::number(x) + "_600_14_20_" + antwoorden[0]);
    // The board text starts at x 350, so eind is where the text plus one blank ends at font size
    // 20.
    const double eind = 350 + platform::Picture::textMeasure(20, false, false).width(bord + " ");
    // x is the larger of 3600 and eind, allowing for rounding up to the next whole unit.
    QVERIFY2(x >= 3600 && x >= eind && x < std::max(3600.0, eind) + 1, qPrintable(QString::number(x)));
    QCOMPARE(o.uitlegscript[2], QString(" "));

    QCOMPARE(run.plaatje.texts(), QStringList{bord});
    // Light text in palette colour 15 on background colour 1, at font size 20.
    QCOMPARE(run.plaatje.backColor(), paletteColor(1));
    const auto& item = run.plaatje.items().front();
    QCOMPARE(item.p1, QPointF(350, 600));
    QCOMPARE(item.color, paletteColor(15));
    QCOMPARE(item.fontSize, 20.0);
    QCOMPARE(run.plaatje.fontSize(), 20.0);

    QCOMPARE(o.vraagtekst[1], QString(" "));
    // Variant 1 speaks of a male teacher, variant 2 of a female one.
    QCOMPARE(o.vraagtekst[2],
             niveau == 1 ? QString("De leraar heeft een som op") : QString("De lerares heeft een som op"));
    QCOMPARE(o.vraagtekst[3], QString("het bord geschreven."));
    QCOMPARE(o.vraagtekst[4], QString(" "));
    QCOMPARE(o.vraagtekst[5], QString("Weet jij het goede antwoord?"));
    QCOMPARE(o.vraagtekst[6], QString(" "));
}

void TestKommaprocenten::explanation() {
    // The worked example 23,7 % of 340 from the data above.
    ScriptedRun run(trekkingen(1, 23, 7, 340), 1);
    run.run(&Z_kommaprocenten_01_08_click);
    const Oefening& o = run.o;
    QCOMPARE(o.uitlegtekst[1], QString("Reken eerst uit hoeveel 1 % van 340 is."));
    QCOMPARE(o.uitlegtekst[2], QString("Dat is 340 : 100 = 3,4."));
    QCOMPARE(o.uitlegtekst[3], QString("Daarna doe je nog 23,7 x 3,4 = 80,58."));
    QCOMPARE(o.uitlegtekst[4], QString("Dus 23,7 % van 340 = 80,58."));
    QCOMPARE(o.uitlegtekst[5], QString(" "));
    // Neither hint is filled, the explanation ending with a blank fifth line.
    QCOMPARE(o.hulptekst1[1], QString(" ")); // comments, not hints
    QCOMPARE(o.hulptekst2[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestKommaprocenten::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    QTest::newRow("variant 1") << 1
                               << QStringList{"Je hebt wel 1 % gedaan, maar dan ben je ",
                                              "nog niet klaar. Je moet ook nog vermenigvuldigen!"}
                               << QStringList{"Heb je een kommafout gemaakt?",
                                              "Dat is niet goed, want om 1 % te krijgen moet",
                                              "je door 100 delen...", "Probeer 't nog eens!"}
                               << QStringList{"Eerst moet je 1 % nemen van dat getal en",
                                              "daarna nog vermenigvuldigen..."};
    QTest::newRow("variant 2") << 2
                               << QStringList{"Je hebt vergeten te vermenigvuldigen.",
                                              "Je hebt alleen 1 % genomen!"}
                               << QStringList{"Heb je een kommafout gemaakt, misschien?",
                                              "Je had door 100 moeten delen...", "Kies een ander antwoord."}
                               << QStringList{"Eerst moet je 1 % nemen. Vervolgens moet je",
                                              "ook nog een vermenigvuldiging doen."};
}

void TestKommaprocenten::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    // Mid-range draws; the expected comment texts differ only by niveau.
    ScriptedRun run({0.5f, 0.5f, 0.5f}, niveau);
    run.run(&Z_kommaprocenten_01_08_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestKommaprocenten::niveauWraps() {
    // Niveau 3 falls back to variant 1, and all-zero draws give its smallest sum, 1,1 % of 100.
    ScriptedRun run({0.0f, 0.0f, 0.0f}, 3);
    run.run(&Z_kommaprocenten_01_08_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.plaatje.texts().front(), QString(" 1,1 % van 100 ="));
    QCOMPARE(run.o.vraagtekst[2], QString("De leraar heeft een som op"));
}

void TestKommaprocenten::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The board text starts with a blank, so section 0 is empty, section 1 is the percentage
        // and section 4 the number.
        const QString bord = o.plaatje.texts().front();
        const double p = waarde(bord.section(QLatin1Char(' '), 1, 1));
        const double n = waarde(bord.section(QLatin1Char(' '), 4, 4));
        // One fixed decimal from 1..9 keeps p strictly between the variant's bounds.
        QVERIFY(variant == 1 ? p > 1 && p < 50 : p > 50 && p < 99);
        QVERIFY(n >= 100 && n <= 990);
        // Tolerances allow for the decimal text being parsed back into a double.
        QVERIFY(qAbs(waarde(o.antwoord1) - p * n / 100) < 1e-6);
        QVERIFY(qAbs(waarde(o.antwoord2) - n / 100) < 1e-9);
        QVERIFY(qAbs(waarde(o.antwoord3) - p * n / 10) < 1e-5);
        QVERIFY(qAbs(waarde(o.antwoord4) - n / 10) < 1e-9);
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(!o.antwoord(i).startsWith(QLatin1Char(' ')));
            // Answers with a comma never end in 0, so trailing decimal zeros are dropped; a whole
            // answer like "30" may still end in 0.
            QVERIFY(!o.antwoord(i).endsWith(QLatin1Char('0')) || !o.antwoord(i).contains(QLatin1Char(',')));
        }
        // No double blanks may appear in the board text or in the explanation lines.
        QVERIFY(!bord.contains(QLatin1String("  ")));
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!o.uitlegtekst[i].contains(QLatin1String("  ")));
    };
    // Sweeps both variants.
    sweep(&Z_kommaprocenten_01_08_click, 2, opties);
}

GENERATOR_TEST(TestKommaprocenten)
} // namespace kommaprocenten_test

#include "kommaprocenten.moc"
