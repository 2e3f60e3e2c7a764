/*
 * Tests M_seconden_10_06_click, a relay result card with three names and three times whose total
 * must be estimated. The hundredths of the first two times add up to about one second, and the
 * third time adds a small decimal, written as thousandths in variant 1 or as a tenth of 0.8 or 0.9
 * in variant 2. The right total is therefore the whole seconds plus 1 or 2. Trekking holds one
 * scripted choice per draw, draws() turns it into the draw list in draw order (names, times,
 * answer position, card order), and kaart reads the card's texts back. sweepBothVariants checks
 * the total's rounding on unscripted runs.
 */
#include "exercises/estimating/estimating.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace seconden_test {

// The defaults give Carel, Petra and Achmed with 14,37, 12,63 and 8,003 sec. in variant 1, in the
// order A, B, C.
struct Trekking {
    // A repeated name is redrawn, so namen has to list every pick, including the rejected ones.
    QList<int> namen{1, 2, 3}; // every pick, redraws included
    // honderdstenA is drawn as the index (h - 11) / 2 of 35 values, so it takes odd values from 11
    // to 79; the answers_data rows use 10 and 19 as the bounds for secA and secB, and 7 and 9 for
    // secC.
    int secA = 14, honderdstenA = 37, secB = 12, erbij = 6, secC = 8, decimaal = 3;
    int positie = 2, volgorde = 3;
};

QList<float> draws(const Trekking& t, int variant) {
    QList<float> d;
    for (int n : t.namen)
        d << trekVoor(20, 1, n);
    // Judging by the times rows, B's hundredths are 100 - A + erbij - 6, e.g. 37 and 6 give 63,
    // and 79 and 0 give 15, so the two add up to 94 to 106 hundredths.
    d << trekVoor(10, 10, t.secA) << trekVoor(35, 0, (t.honderdstenA - 11) / 2) << trekVoor(10, 10, t.secB)
      << trekVoor(13, 0, t.erbij) << trekVoor(3, 7, t.secC)
      << (variant == 1 ? trekVoor(9, 1, t.decimaal) : trekVoor(2, 8, t.decimaal)) << trekVoor(4, 1, t.positie)
      << trekVoor(3, 1, t.volgorde);
    return d;
}

// Builds four consecutive totals as answers, e.g. seconden(34) gives "34 sec." up to "37 sec.".
QStringList seconden(int van) {
    QStringList lijst;
    for (int i = 0; i < 4; ++i)
        lijst << QString::number(van + i) + " sec.";
    return lijst;
}

// The card's texts: title, three names, three times.
QStringList kaart(const platform::Picture& pic) {
    return pic.texts();
}

class TestSeconden : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void times_data();
    void times();
    void names_data();
    void names();
    void card();
    void explanation_data();
    void explanation();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepBothVariants();
};

void TestSeconden::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("secA");
    QTest::addColumn<int>("secB");
    QTest::addColumn<int>("secC");
    QTest::addColumn<int>("positie");
    QTest::addColumn<QStringList>("verwacht");

    // The right total is the whole seconds plus 1 (variant 1) or 2 (variant 2), and the list
    // starts positie - 1 below it: 10 + 10 + 7 + 1 = 28 at position 4 gives 25 to 28, and 19 + 19
    // + 9 + 2 = 49 at position 1 starts at 49.
    QTest::newRow("smallest total, D right") << 1 << 10 << 10 << 7 << 4 << seconden(25);
    QTest::newRow("largest total, A right") << 2 << 19 << 19 << 9 << 1 << seconden(49);
    QTest::newRow("one second more, B right") << 1 << 14 << 12 << 8 << 2 << seconden(34);
    QTest::newRow("two seconds more, C right") << 2 << 14 << 12 << 8 << 3 << seconden(34);
}

void TestSeconden::answers() {
    QFETCH(int, variant);
    QFETCH(int, secA);
    QFETCH(int, secB);
    QFETCH(int, secC);
    QFETCH(int, positie);
    QFETCH(QStringList, verwacht);

    Trekking t;
    t.secA = secA;
    t.secB = secB;
    t.secC = secC;
    t.positie = positie;
    t.decimaal = 8;
    ScriptedRun run(draws(t, variant), variant);
    run.run(&M_seconden_10_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(run.o.goedepositie, qint16(positie));
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestSeconden::times_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("honderdstenA");
    QTest::addColumn<int>("erbij");
    QTest::addColumn<int>("decimaal");
    QTest::addColumn<int>("volgorde");
    QTest::addColumn<QStringList>("tijden");

    // volgorde sets the card order of the three times: 1 gives C, A, B, 2 gives B, C, A, and 3
    // gives A, B, C.
    QTest::newRow("C, A, B") << 1 << 37 << 6 << 3 << 1
                             << QStringList{"8,003 sec.", "14,37 sec.", "12,63 sec."};
    QTest::newRow("B, C, A") << 1 << 37 << 6 << 9 << 2
                             << QStringList{"12,63 sec.", "8,009 sec.", "14,37 sec."};
    QTest::newRow("A, B, C") << 2 << 37 << 6 << 9 << 3 << QStringList{"14,37 sec.", "12,63 sec.", "8,9 sec."};
    // At the extremes of A's hundredths, 79 with erbij 0 gives B 15, and 11 with erbij 12 gives B
    // 95.
    QTest::newRow("79 with the least: 15")
        << 1 << 79 << 0 << 1 << 3 << QStringList{"14,79 sec.", "12,15 sec.", "8,001 sec."};
    QTest::newRow("11 with the most: 95")
        << 2 << 11 << 12 << 8 << 3 << QStringList{"14,11 sec.", "12,95 sec.", "8,8 sec."};
}

void TestSeconden::times() {
    QFETCH(int, variant);
    QFETCH(int, honderdstenA);
    QFETCH(int, erbij);
    QFETCH(int, decimaal);
    QFETCH(int, volgorde);
    QFETCH(QStringList, tijden);

    Trekking t;
    t.honderdstenA = honderdstenA;
    t.erbij = erbij;
    t.decimaal = decimaal;
    t.volgorde = volgorde;
    ScriptedRun run(draws(t, variant), variant);
    run.run(&M_seconden_10_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(kaart(run.plaatje).mid(4), tijden);
}

void TestSeconden::names_data() {
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QStringList>("namen");

    // Pick n shows entry n of a list of 20 names; equal picks are redrawn, so 5, 5, 5, 6, 7 uses
    // five draws for three names, and the rejection goes by name, so 19 after 2 is redrawn as
    // well.
    QTest::newRow("three different") << QList<int>{1, 12, 20} << QStringList{"Carel", "Jan", "Joyce"};
    QTest::newRow("second equal to the first")
        << QList<int>{5, 5, 5, 6, 7} << QStringList{"Irsaidi", "Thomas", "Magda"};
    QTest::newRow("third equal to the first, then the second")
        << QList<int>{8, 9, 8, 9, 10} << QStringList{"Zoran", "Jerzy", "Carla"};
    // Entries 2 and 19 are both Petra: never two on one card.
    QTest::newRow("Petra twice") << QList<int>{2, 19, 3, 19, 2, 4}
                                 << QStringList{"Petra", "Achmed", "Saboen"};
}

void TestSeconden::names() {
    QFETCH(QList<int>, picks);
    QFETCH(QStringList, namen);

    Trekking t;
    t.namen = picks;
    ScriptedRun run(draws(t, 1), 1);
    run.run(&M_seconden_10_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Items 1 to 3 of the card texts are the names that follow the title.
    QCOMPARE(kaart(run.plaatje).mid(1, 3), namen);
}

void TestSeconden::card() {
    Trekking t;
    t.decimaal = 8;
    ScriptedRun run(draws(t, 2), 2);
    run.run(&M_seconden_10_06_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(7));
    const auto& items = pic.items();
    // Nine items: two filled boxes set 100 apart in both directions, then seven bold texts in one
    // colour.
    QCOMPARE(items.size(), std::size_t(9));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(500, 100));
    QCOMPARE(items[0].p2, QPointF(5000, 1700));
    QCOMPARE(items[0].color, paletteColor(0));
    QVERIFY(items[1].filledBox);
    QCOMPARE(items[1].p1, QPointF(400, 200));
    QCOMPARE(items[1].p2, QPointF(4900, 1800));
    QCOMPARE(items[1].color, paletteColor(14));
    const struct {
        double x, y, grootte;
        const char* tekst;
    } teksten[7] = {{1300, 350, 15, "UITSLAG:"},   {1800, 700, 12, "Carel"},
                    {1800, 1000, 12, "Petra"},     {1800, 1300, 12, "Achmed"},
                    {3000, 700, 12, "14,37 sec."}, {3000, 1000, 12, "12,63 sec."},
                    {3000, 1300, 12, "8,8 sec."}};
    for (int i = 0; i < 7; ++i) {
        const PictureItem& item = items[std::size_t(2 + i)];
        QCOMPARE(item.text, QString(teksten[i].tekst));
        QCOMPARE(item.p1, QPointF(teksten[i].x, teksten[i].y));
        QCOMPARE(item.fontSize, teksten[i].grootte);
        QVERIFY(item.bold);
        QCOMPARE(item.color, paletteColor(1));
    }
}

void TestSeconden::explanation_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("uitleg");

    // The default whole seconds 14 + 12 + 8 = 34, plus about 1 in variant 1 or about 2 in variant
    // 2, give 35 or 36.
    QTest::newRow("about one second")
        << 1
        << QStringList{"Als je goed naar de getallen kijkt, zie je dat",
                       "datgene wat achter de komma staat samen", "ongeveer gelijk is aan 1.",
                       "Tel daarbij nog de getallen op die voor de",
                       "komma staan. Dan kom je op 35 seconden."};
    QTest::newRow("about two seconds")
        << 2
        << QStringList{"Als je goed naar de getallen kijkt, zie je dat",
                       "datgene wat achter de komma staat samen", "ongeveer gelijk is aan 2.",
                       "Tel daarbij nog de getallen op die voor de",
                       "komma staan. Dan kom je op 36 seconden."};
}

void TestSeconden::explanation() {
    QFETCH(int, variant);
    QFETCH(QStringList, uitleg);

    Trekking t; // 14 + 12 + 8 whole seconds
    t.decimaal = 8;
    ScriptedRun run(draws(t, variant), variant);
    run.run(&M_seconden_10_06_click);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Bij een estafetteloop op school", "worden de tijden van leerlingen", "opgeteld.",
                          " ", "Welke totaaltijd maakten zij", "totaal ongeveer?"}));
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
    QCOMPARE(run.o.tijdslimiet, qint16(0));
}

void TestSeconden::comments_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    QTest::newRow("variant 1") << 1 << QStringList{"Heb je wel gekeken naar de cijfers achter", "de komma?"}
                               << QStringList{"Probeer een ander antwoord, maar kijk eerst",
                                              "naar wat er achter de komma staat...."}
                               << QStringList{"Kijk nog eens goed naar de getallen en kies",
                                              "dan een ander antwoord."};
    QTest::newRow("variant 2") << 2
                               << QStringList{"Je moet vooral naar de cijfers achter de komma", "kijken."}
                               << QStringList{"Kies een ander antwoord. Kijk goed naar",
                                              "wat er achter de komma staat...."}
                               << QStringList{"Bekijk vooral de cijfers achter de",
                                              "komma en en denk nog eens goed na."};
}

void TestSeconden::comments() {
    QFETCH(int, variant);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    Trekking t;
    t.decimaal = 9;
    ScriptedRun run(draws(t, variant), variant);
    run.run(&M_seconden_10_06_click);
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestSeconden::niveauWraps() {
    Trekking t;
    // Draws laid out for variant 1 are run as variant 3, which wraps to level 1, so the third time
    // shows three decimals.
    ScriptedRun run(draws(t, 1), 3);
    run.run(&M_seconden_10_06_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(kaart(run.plaatje).value(6), QString("8,003 sec.")); // three decimals: variant 1
}

void TestSeconden::sweepBothVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const QStringList k = kaart(o.plaatje);
        // A title, three names and three times.
        QCOMPARE(k.size(), 7);
        // The three names on the card must all differ.
        QCOMPARE(QSet<QString>(k.begin() + 1, k.begin() + 4).size(), 3);
        // The exact total rounds to the right answer.
        double som = 0;
        for (int i = 4; i < 7; ++i)
            som += k[i].chopped(5).replace(',', '.').toDouble();
        const int totaal = o.antwoord(o.goedepositie).chopped(5).toInt();
        QCOMPARE(qRound(som), totaal);
        // Variant 1 adds 0.94 to 1.06 from the hundredths plus 0.001 to 0.009 from the third time,
        // and variant 2 adds the same plus 0.8 or 0.9, i.e. 1.74 to 1.96; the bounds leave a small
        // margin for doubles.
        QVERIFY(variant == 1 ? som - (totaal - 1) > 0.94 && som - (totaal - 1) < 1.07
                             : som - (totaal - 2) > 1.73 && som - (totaal - 2) < 1.97);
    };
    sweep(&M_seconden_10_06_click, 2, opties);
}

GENERATOR_TEST(TestSeconden)
} // namespace seconden_test

#include "seconden.moc"
