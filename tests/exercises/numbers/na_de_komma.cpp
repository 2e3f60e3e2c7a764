/*
 * Tests the exercise that shows a decimal number such as 0,207 next to four coloured sums of
 * fractions, one of which equals it. The answers are the colour names, and goedepositie marks the
 * right row. Each run takes four draws: two for the digits, a third value that steers a wrong sum,
 * and the right row's position last. sums checks texts and layout, fourthDenominator the third
 * draw's boundaries, comments the error texts per niveau, and sweepAllVariants the link between
 * the right row and the explanation.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace na_de_komma_test {

class TestNaDeKomma : public QObject {
    Q_OBJECT
  private slots:
    void sums_data();
    void sums();
    void fourthDenominator_data();
    void fourthDenominator();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

void TestNaDeKomma::sums_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("getal");
    QTest::addColumn<int>("goedepositie");
    QTest::addColumn<QStringList>("rijen"); // light cyan, light red, yellow, light green
    QTest::addColumn<QString>("regel5");

    // Niveau 1 puts the digits in tenths and thousandths, 2 in hundredths and thousandths, 3 in
    // tenths and hundredths; niveau 4 repeats 1.
    QTest::newRow("0,207, right in the first row")
        << 1 << QList<float>{trekVoor(4, 2, 2), trekVoor(4, 6, 7), 0.2f, trekVoor(4, 1, 1)} << "0,207 =" << 1
        << QStringList{"2/10 + 7/1000", "2/100 + 7/1000", "2/10 + 7/100", "2/100 + 7/100"}
        << "je 2 tienden, 0 honderdsten en 7 duizendsten.";
    // trekVoor(4, 1, 3) moves the right sum 2/10 + 7/1000 to the yellow row, and the other rows
    // change with it.
    QTest::newRow("0,207, right in the yellow row")
        << 4 << QList<float>{trekVoor(4, 2, 2), trekVoor(4, 6, 7), 0.5f, trekVoor(4, 1, 3)} << "0,207 =" << 3
        << QStringList{"2/10 + 7/100", "2/10 + 7/10", "2/10 + 7/1000", "2/100 + 7/1000"}
        << "je 2 tienden, 0 honderdsten en 7 duizendsten.";
    QTest::newRow("0,083") << 2 << QList<float>{trekVoor(4, 6, 8), trekVoor(4, 2, 3), 0.9f, trekVoor(4, 1, 2)}
                           << "0,083 =" << 2
                           << QStringList{"8/10 + 3/100", "8/100 + 3/1000", "8/1000 + 3/1000",
                                          "8/10 + 3/1000"}
                           << "je 0 tienden, 8 honderdsten en 3 duizendsten.";
    QTest::newRow("0,460") << 3 << QList<float>{trekVoor(4, 2, 4), trekVoor(4, 6, 6), 0.1f, trekVoor(4, 1, 4)}
                           << "0,460 =" << 4
                           << QStringList{"4/100 + 6/100", "4/100 + 6/1000", "4/10 + 6/1000", "4/10 + 6/100"}
                           << "je 4 tienden, 6 honderdsten en 0 duizendsten.";
}

void TestNaDeKomma::sums() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, getal);
    QFETCH(int, goedepositie);
    QFETCH(QStringList, rijen);
    QFETCH(QString, regel5);

    ScriptedRun run(draws, niveau);
    run.run(&L_na_de_komma_11_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Four draws and three reseeds in every row.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.o.goedepositie, qint16(goedepositie));
    QCOMPARE(antwoorden(run.o), (QStringList{"blauw", "rood", "geel", "groen"}));
    QCOMPARE(run.o.uitlegtekst[5], regel5);
    // rijen[goedepositie - 1] is the right row's sum, so the explanation names the sum on the
    // right button.
    QCOMPARE(run.o.uitlegtekst[6], "Het juiste antwoord is dus " + rijen[goedepositie - 1] + ".");
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Hiernaast zie je een kommagetal.", "Hoe kun je dat ook schrijven?", " ",
                          "Kies de juiste kleur."}));

    QCOMPARE(run.plaatje.backColor(), paletteColor(0));
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(5));
    QCOMPARE(items[0].text, getal);
    // The number stands alone in white at size 20. The four rows below it share x 1900 and step
    // 300 down from 600, bold, in colours 11, 12, 14 and 10 for blauw, rood, geel and groen.
    QCOMPARE(items[0].p1, QPointF(400, 500));
    QCOMPARE(items[0].fontSize, 20.0);
    QCOMPARE(items[0].color, paletteColor(15));
    QVERIFY(!items[0].bold);
    const int kleuren[4] = {11, 12, 14, 10};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(items[1 + k].text, rijen[k]);
        QCOMPARE(items[1 + k].p1, QPointF(1900, 600 + 300 * k));
        QCOMPARE(items[1 + k].color, paletteColor(kleuren[k]));
        QCOMPARE(items[1 + k].fontSize, 12.0);
        QVERIFY(items[1 + k].bold);
    }
}

void TestNaDeKomma::fourthDenominator_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("som");
    // For 0,207 at niveau 1 with the right sum first, the third draw sets the last row. These rows
    // pin 100 up to 0.33, 1000 at 0.335, 10 from 0.34 to 0.67 and 1000 again at 0.68.
    QTest::newRow("0") << 0.0f << "2/100 + 7/100";
    QTest::newRow("0.33") << 0.33f << "2/100 + 7/100";
    QTest::newRow("0.335") << 0.335f << "2/1000 + 7/1000";
    QTest::newRow("0.34") << 0.34f << "2/10 + 7/10";
    QTest::newRow("0.67") << 0.67f << "2/10 + 7/10";
    QTest::newRow("0.68") << 0.68f << "2/1000 + 7/1000";
}

void TestNaDeKomma::fourthDenominator() {
    QFETCH(float, r);
    QFETCH(QString, som);
    ScriptedRun run({trekVoor(4, 2, 2), trekVoor(4, 6, 7), r, trekVoor(4, 1, 1)}, 1);
    run.run(&L_na_de_komma_11_06_click);
    // items[4] is the fourth row, since items[0] is the number.
    QCOMPARE(run.plaatje.items()[4].text, som);
}

void TestNaDeKomma::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    QTest::newRow("1") << 1 << QStringList{"De tweede helft van je antwoord is wel goed..."}
                       << QStringList{"De eerste helft van je antwoord is goed..."}
                       << QStringList{"De cijfers staan toch niet op dezelfde plaats?"};
    QTest::newRow("2") << 2
                       << QStringList{"De eerste helft van je antwoord is niet",
                                      "goed en de tweede ook niet..."}
                       << QStringList{"De eerste helft van je antwoord is nog ", "niet goed..."}
                       << QStringList{"Dit kan niet goed zijn, want de cijfers",
                                      "staan toch niet op dezelfde plaats...?"};
    QTest::newRow("3") << 3 << QStringList{"De tweede helft van je antwoord is nog", "niet goed..."}
                       << QStringList{"Beide helften van het antwoord zijn fout."}
                       << QStringList{"De cijfers staan toch niet op dezelfde plaats?"};
}

void TestNaDeKomma::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    // The same four draws serve every row; only the niveau differs.
    ScriptedRun run({0.3f, 0.3f, 0.3f, 0.3f}, niveau);
    run.run(&L_na_de_komma_11_06_click);
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
    // Only the first four lines are fixed; the fifth names the digits, as sums checks.
    QCOMPARE(regels(run.o.uitlegtekst).mid(0, 4),
             (QStringList{"In deze som moet je goed kijken op welke plaats",
                          "de cijfers staan. Het eerste cijfer achter de komma",
                          "geeft de tienden aan, het tweede cijfer de honderdsten",
                          "en het derde de duizendsten. In het gegeven getal heb"}));
}

void TestNaDeKomma::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The right sum stands in the row of the right button.
        const auto& items = o.plaatje.items();
        // items[0] is the number, so items[goedepositie] is the right button's row without
        // subtracting one.
        QCOMPARE(o.uitlegtekst[6], "Het juiste antwoord is dus " + items[o.goedepositie].text + ".");
    };
    sweep(&L_na_de_komma_11_06_click, 3, opties);
}

GENERATOR_TEST(TestNaDeKomma)
} // namespace na_de_komma_test

#include "na_de_komma.moc"
