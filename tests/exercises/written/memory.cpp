/*
 * Tests Z_memory_12_02_click, a calculator exercise that puts an addition, a subtraction, a
 * multiplication and a division into one sum for the memory keys. pass turns a Som and the offsets
 * of the wrong answers into the twelve draws of one loop pass, so chained passes show which sums
 * are rejected. The tests check the sum text, the four answers with their thousands point, the
 * explanation, the fixed hint picture and the help texts per level. A sweep recomputes the answer
 * from whatever sum is printed.
 */
#include "exercises/written/written.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>

namespace memory_test {

// The question reads (a+b) + (d-c) + (e x f) + (h·q : h), so r = a + b + d - c + e·f + q. In the
// example the division is 72:8, with h = 8 and q = 9.
struct Som {
    int a, b, c, d, e, f, h, q;
};

// One pass of the loop: the sum, the two far answers and the near miss (below r when laag).
QList<float> pass(const Som& s, int boven, int onder, bool laag, int dichtbij) {
    // d is drawn above c so the subtraction stays positive. The far answers are r + 100 + boven
    // and r - 100 - onder, and the near miss is r plus or minus (dichtbij + 1). With 50, 20, laag
    // and 3, r = 370 gives 520, 250 and 366.
    return {trekVoor(99, 1, s.a),       trekVoor(99, 1, s.b), trekVoor(49, 1, s.c),
            trekVoor(49, s.c + 1, s.d), trekVoor(50, 2, s.e), trekVoor(98, 2, s.f),
            trekVoor(98, 2, s.h),       trekVoor(10, 2, s.q), trekVoor(300, 0, boven),
            trekVoor(300, 0, onder),    laag ? 0.25f : 0.75f, trekVoor(10, 0, dichtbij)};
}

// The example of the question: r = 68 + 48 + 245 + 9 = 370.
const Som voorbeeld{23, 45, 12, 60, 7, 35, 8, 9};

class TestMemory : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void hintsByVariant_data();
    void hintsByVariant();
    void tooSmallDrawnAgain();
    void questionMatchesTheRightAnswer();
};

void TestMemory::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QString>("som");
    const QString voorbeeldsom = "(23+45) + (60-12) + (7x35) + (72:8) =";
    QTest::newRow("example") << pass(voorbeeld, 50, 20, true, 3) << QStringList{"370", "520", "250", "366"}
                             << voorbeeldsom;
    // With boven 0 the upper answer is r + 100 = 470, and dichtbij 9 without laag gives r + 10 =
    // 380.
    QTest::newRow("near miss ten above")
        << pass(voorbeeld, 0, 0, false, 9) << QStringList{"370", "470", "270", "380"} << voorbeeldsom;
    // boven 299 reaches r + 399 = 769, the top of the range the sweep allows, and dichtbij 9 below
    // gives r - 10 = 360.
    QTest::newRow("near miss ten below")
        << pass(voorbeeld, 299, 0, true, 9) << QStringList{"370", "769", "270", "360"} << voorbeeldsom;
    // 198 + 49 + 5049 + 11: the dividend stands without a point, the answers carry one.
    QTest::newRow("largest") << pass({99, 99, 49, 98, 51, 99, 99, 11}, 299, 299, false, 0)
                             << QStringList{"5.307", "5.706", "4.908", "5.308"}
                             << "(99+99) + (98-49) + (51x99) + (1089:99) =";
    // 10 + 5 + 980 + 5: a point from 1000 on, none at 999.
    QTest::newRow("a thousand") << pass({5, 5, 1, 6, 10, 98, 2, 5}, 0, 1, true, 0)
                                << QStringList{"1.000", "1.100", "899", "999"}
                                << "(5+5) + (6-1) + (10x98) + (10:2) =";
}

void TestMemory::answers() {
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, antwoorden);
    QFETCH(QString, som);
    ScriptedRun run(draws, 1);
    run.run(&Z_memory_12_02_click);
    QCOMPARE(run.o.vraagtekst[4], som);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One accepted pass costs two reseeds, and tooSmallDrawnAgain expects four for two passes.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(::antwoorden(run.o), antwoorden);
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(run.o.antwoordmodus, QString("REKENMACHINE"));
}

void TestMemory::workedExample() {
    ScriptedRun run(pass(voorbeeld, 50, 20, true, 3), 1);
    run.run(&Z_memory_12_02_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Gebruik bij deze som de rekenmachine!",
                                                "Reken de volgende som maar eens uit:", " ",
                                                "(23+45) + (60-12) + (7x35) + (72:8) =", " ",
                                                "Kijk ook naar de AANWIJZINGEN ", "hiernaast."}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Doe eerst de optelling en zet met M+ de uitkomst",
                                                 "in het geheugen. Doe de aftrekking en druk weer",
                                                 "op de M+ toets. Doe daarna de vermenigvuldiging",
                                                 "en gebruik weer de M+ toets. Tot slot moet je delen",
                                                 "en druk je weer op de M+ toets. Druk dan op MR..."}));
    QCOMPARE(o.uitlegscript[1], QString(" "));

    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), std::size_t(10));
    QCOMPARE(items[0].kind, platform::PictureItem::Kind::Box);
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].color, platform::paletteColor(0));
    QCOMPARE(items[0].p1, QPointF(1500, 50));
    QCOMPARE(items[0].p2, QPointF(3750, 350));
    QCOMPARE(run.plaatje.texts(),
             (QStringList{"AANWIJZINGEN", "Met M+ zet je een", "getal in het geheugen.", "Hierbij wordt 't",
                          "opgeteld bij wat al", "in het geheugen zit.", "Met MR (MemoryRecall)",
                          "kun je zien wat er", "in 't geheugen zit."}));
    const QPointF plek[] = {{1750, 75}, {50, 550},   {50, 750},   {50, 950},  {50, 1150},
                            {50, 1350}, {2500, 550}, {2500, 750}, {2500, 950}};
    const int kleur[] = {14, 12, 12, 12, 12, 12, 9, 9, 9};
    for (std::size_t i = 1; i < items.size(); ++i) {
        QCOMPARE(items[i].p1, plek[i - 1]);
        QCOMPARE(items[i].color, platform::paletteColor(kleur[i - 1]));
        QCOMPARE(items[i].fontSize, 10.0);
        QVERIFY(!items[i].bold);
    }
}

void TestMemory::hintsByVariant_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList oneven1{"Doe eerst de optelling en druk dan", "de M+ toets..."};
    const QStringList oneven2{"Eerst moet je optellen. Gebruik dan de M+ toets.",
                              "Doe dan de aftrekking en gebruik weer de", "M+ toets, enzovoort."};
    const QStringList even1{"Doe de optelling en gebruik dan de M+ toets."};
    const QStringList even2{"Eerst moet je optellen. Druk dan op de M+ toets.",
                            "Doe dan de aftrekking en gebruik weer de",
                            "M+ toets. Doe hetzelfde bij de vermenigvuldiging", "en de deling...."};
    QTest::newRow("1") << 1 << oneven1 << oneven2;
    QTest::newRow("2") << 2 << even1 << even2;
    QTest::newRow("3") << 3 << oneven1 << oneven2;
    QTest::newRow("4") << 4 << even1 << even2;
    QTest::newRow("5 wraps to 1") << 5 << oneven1 << oneven2;
}

void TestMemory::hintsByVariant() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(pass(voorbeeld, 50, 20, true, 3), niveau);
    run.run(&Z_memory_12_02_click);
    // Level 5 is stored as 1, and odd and even levels alternate between the two sets of help
    // texts. The answers do not depend on the level.
    QCOMPARE(run.o.niveau, niveau == 5 ? 1 : niveau);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    QCOMPARE(::antwoorden(run.o), (QStringList{"370", "520", "250", "366"}));
}

void TestMemory::tooSmallDrawnAgain() {
    // r = 2 + 1 + 4 + 2 = 9: the answer below is not positive and the sum is drawn again. Then
    // r = 101 with the answer below at 1 is kept, and near misses reach 0 only when asked for.
    const Som klein{1, 1, 1, 2, 2, 2, 2, 2};
    const Som grens{1, 1, 1, 2, 5, 19, 2, 3};
    ScriptedRun run(pass(klein, 0, 0, true, 0) + pass(grens, 0, 0, true, 9), 3);
    run.run(&Z_memory_12_02_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    // With boven 0 the upper answer is 101 + 100 = 201, and a near miss of 10 below gives 91.
    QCOMPARE(::antwoorden(run.o), (QStringList{"101", "201", "1", "91"}));
    QCOMPARE(run.o.vraagtekst[4], QString("(1+1) + (2-1) + (5x19) + (6:2) ="));
}

// Whatever is drawn, the question's own sum gives the right answer.
void TestMemory::questionMatchesTheRightAnswer() {
    SweepOptions opties;
    opties.seeds = generatortest::sweepSeeds(300);
    opties.controle = [](const Oefening& o, int) {
        static const QRegularExpression som(
            R"(^\((\d+)\+(\d+)\) \+ \((\d+)-(\d+)\) \+ \((\d+)x(\d+)\) \+ \((\d+):(\d+)\) =$)");
        const auto m = som.match(o.vraagtekst[4]);
        QVERIFY2(m.hasMatch(), qPrintable(o.vraagtekst[4]));
        const auto n = [&](int i) { return m.captured(i).toInt(); };
        // The subtraction must stay positive and the division exact. An r of at least 101 is what
        // keeps the lower answer, r - 100 - onder, at 1 or more.
        QVERIFY(n(3) > n(4));
        QCOMPARE(n(7) % n(8), 0);
        const int r = n(1) + n(2) + n(3) - n(4) + n(5) * n(6) + n(7) / n(8);
        QVERIFY(r >= 101);
        // Dots are stripped before comparing. The final loop ties the thousands point to values
        // above 999, as "1.000" and "999" in the data show.
        const auto waarde = [](QString t) { return t.remove(QLatin1Char('.')).toInt(); };
        QCOMPARE(waarde(o.antwoord1), r);
        QVERIFY(waarde(o.antwoord2) >= r + 100 && waarde(o.antwoord2) <= r + 399);
        QVERIFY(waarde(o.antwoord3) >= 1 && waarde(o.antwoord3) <= r - 100 && waarde(o.antwoord3) >= r - 399);
        const int bij = waarde(o.antwoord4);
        QVERIFY(bij != r && bij >= r - 10 && bij <= r + 10);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(o.antwoord(i).contains(QLatin1Char('.')), waarde(o.antwoord(i)) > 999);
    };
    sweep(&Z_memory_12_02_click, 4, opties);
}

GENERATOR_TEST(TestMemory)
} // namespace memory_test

#include "memory.moc"
