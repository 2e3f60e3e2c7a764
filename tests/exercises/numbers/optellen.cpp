/*
 * Tests L_optellen_11_01_click, which shows one sum of four numbers that pair off into two sums
 * ending in 0 and offers four totals. vrij and partner turn chosen numbers into scripted draws, so
 * each data row can state the sum it expects in plain numbers. sums checks the draw count,
 * reseeds, answers, texts and the single picture item. sweepAllVariants checks the pairing rules
 * of all three variants over many runs.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace optellen_test {
// Draw for a freely chosen number; vrij(45) makes 45 appear in the sum.
float vrij(int x) {
    return trekVoor(240, 10, x);
}
// The draw that gives partner p of x.
float partner(int x, int p) {
    // Traced: partner(45, 65) gives (65 + 5 - 20) / 10 = 5, and partner(120, 80) gives (80 + 0 -
    // 20) / 10 = 6. The division truncates, so p + x % 10 should be a multiple of 10.
    return trekVoor(24, 0, (p + x % 10 - 20) / 10);
}

class TestOptellen : public QObject {
    Q_OBJECT
  private slots:
    void sums_data();
    void sums();
    void sweepAllVariants();
};

void TestOptellen::sums_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");

    QTest::newRow("worked example") << 1
                                    << QList<float>{vrij(45), partner(45, 65), vrij(120), partner(120, 80)}
                                    << 1 << " 45 + 65 + 120 + 80 = .."
                                    << QStringList{"310", "230", "190", "245"}
                                    << QStringList{"het eerste en tweede getal makkelijk kunt optellen,",
                                                   "(samen 110), maar ook het derde en vierde getal",
                                                   "(samen 200). Uitkomst: 110 + 200 = 310."};
    // The third and fourth numbers both come out as 30, so the first four draws are thrown away
    // and the second four give the sum, with two reseeds.
    QTest::newRow("niveau 4 wraps; equal third and fourth are drawn again")
        << 4 << QList<float>{vrij(45), partner(45, 65), vrij(30),  partner(30, 30),
                             vrij(45), partner(45, 65), vrij(120), partner(120, 80)}
        << 2 << " 45 + 65 + 120 + 80 = .." << QStringList{"310", "230", "190", "245"}
        << QStringList{"het eerste en tweede getal makkelijk kunt optellen,",
                       "(samen 110), maar ook het derde en vierde getal",
                       "(samen 200). Uitkomst: 110 + 200 = 310."};
    // 45 + 65 + 123 + 87 = 320 is redrawn; the row's name ties this to no wrong total ending in 0.
    QTest::newRow("no wrong total ending in 0 is drawn again")
        << 1 << QList<float>{vrij(45), partner(45, 65), vrij(123), partner(123, 87),
                             vrij(45), partner(45, 65), vrij(120), partner(120, 80)}
        << 2 << " 45 + 65 + 120 + 80 = .." << QStringList{"310", "230", "190", "245"}
        << QStringList{"het eerste en tweede getal makkelijk kunt optellen,",
                       "(samen 110), maar ook het derde en vierde getal",
                       "(samen 200). Uitkomst: 110 + 200 = 310."};
    // 13 and 23 share the last digit 3, so the four numbers are redrawn while the reseed count
    // stays at 1.
    QTest::newRow("variant 2: a shared last digit is drawn again without a reseed")
        << 2 << QList<float>{vrij(13), vrij(23), partner(13, 17), partner(23, 27),
                             vrij(14), vrij(50), partner(14, 26), partner(50, 40)}
        << 1 << " 14 + 50 + 26 + 40 = .." << QStringList{"130", "90", "104", "80"}
        << QStringList{"het eerste en derde getal makkelijk kunt optellen,",
                       "(samen 40), maar ook het tweede en vierde getal",
                       "(samen 90). Uitkomst: 40 + 90 = 130."};
    QTest::newRow("variant 3") << 3 << QList<float>{vrij(200), vrij(33), partner(33, 17), partner(200, 40)}
                               << 1 << " 200 + 33 + 17 + 40 = .." << QStringList{"290", "250", "273", "257"}
                               << QStringList{"het eerste en vierde getal makkelijk kunt optellen,",
                                              "(samen 240), maar ook het tweede en derde getal",
                                              "(samen 50). Uitkomst: 240 + 50 = 290."};
}

void TestOptellen::sums() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QString, som);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(draws, niveau);
    run.run(&L_optellen_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.tijdslimiet, qint16(15));
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(run.o.antwoordmodus, QString(" "));
    QCOMPARE(regels(run.o.uitlegtekst), (QStringList{"Bij deze som moet je het een beetje handig",
                                                     "aanpakken. Als je goed kijkt, zie je dat je"} +
                                         uitleg));
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Geef snel antwoord.", " ", "Kijk naar de som hiernaast..."}));
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(run.o.fouttekst2[1], QString(" "));

    QCOMPARE(run.plaatje.backColor(), paletteColor(0));
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(1));
    QCOMPARE(items[0].text, som);
    QCOMPARE(items[0].p1, QPointF(500, 300));
    QCOMPARE(items[0].fontSize, 20.0);
    QCOMPARE(items[0].color, paletteColor(14));
}

void TestOptellen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // " 45 + 65 + 120 + 80 = .." splits on " +" into " 45", " 65", " 120" and " 80 = ..", and
        // chop(5) strips " = .." from the last part.
        QStringList delen = o.plaatje.items().front().text.split(" +");
        delen.last().chop(5);
        QCOMPARE(delen.size(), 4);
        int n[4];
        for (int i = 0; i < 4; ++i) {
            n[i] = delen[i].trimmed().toInt();
            QVERIFY(n[i] >= 10 && n[i] <= 250);
        }
        // Variant 1 pairs the first number with the second, variant 2 with the third and variant 3
        // with the fourth; the other two numbers form the second pair.
        static const int paren[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
        const int* p = paren[variant - 1];
        QCOMPARE((n[p[0]] + n[p[1]]) % 10, 0);
        QCOMPARE((n[p[2]] + n[p[3]]) % 10, 0);
        // No number in one pair may share its last digit with a number in the other pair.
        for (int a : {p[0], p[1]})
            for (int b : {p[2], p[3]})
                QVERIFY(n[a] % 10 != n[b] % 10);
        QCOMPARE(o.antwoord1.toInt(), n[0] + n[1] + n[2] + n[3]);
        // The correct total adds two multiples of 10, so at least one wrong total must also end in
        // 0.
        QVERIFY(o.antwoord2.endsWith('0') || o.antwoord3.endsWith('0') || o.antwoord4.endsWith('0'));
    };
    sweep(&L_optellen_11_01_click, 3, opties);
}

GENERATOR_TEST(TestOptellen)
} // namespace optellen_test

#include "optellen.moc"
