/*
 * Tests the ceiling-painting exercise from L_schilder_07_12_click by scripting its random draws
 * and checking the exercise it builds. plafond and positie turn a wanted width, length, coverage
 * and answer position into draws with trekVoor. Each test feeds those draws to a ScriptedRun at a
 * chosen niveau. pots and its data table pin the answers, the answer position and the reseed
 * count, including passes that are drawn again. workedExample and hints check the texts and the
 * picture for one case, and sweepAllVariants recomputes the arithmetic over generated exercises.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using tekst::teken;

namespace schilder_test {

// The length is passed as its gap above the width, less one, so b must exceed a; the sweep accepts
// lengths from a + 1 up to a + 10.
QList<float> plafond(int a, int b, int c) {
    return {trekVoor(10, 3, a), trekVoor(10, 0, b - a - 1), trekVoor(7, 4, c)};
}
float positie(int p) {
    return trekVoor(4, 1, p);
}

class TestSchilder : public QObject {
    Q_OBJECT
  private slots:
    void pots_data();
    void pots();
    void workedExample();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

void TestSchilder::pots_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("verwacht");

    // 5 x 12 = 60 and 60 : 7 = 8 rest 4, so 9 pots; position 2 puts 9 second in the list 8 to 11.
    QTest::newRow("5 by 12, 7 a pot")
        << 1 << plafond(5, 12, 7) + QList<float>{positie(2)} << 2 << 2 << QStringList{"8", "9", "10", "11"};
    // 4 x 5 = 20 divides by 10, so the ceiling is drawn again from the second plafond; this redraw
    // still ends with two reseeds, the same count as a single pass.
    QTest::newRow("4 by 5 with 10 a pot is a whole number of pots: drawn again")
        << 2 << plafond(4, 5, 10) + plafond(5, 12, 7) + QList<float>{positie(1)} << 2 << 1
        << QStringList{"9", "10", "11", "12"};
    // 3 x 4 = 12 and 12 : 7 = 1 rest 5 gives 2 pots; at position 3 the list runs 0 to 3 and is
    // accepted.
    QTest::newRow("smallest answer 2 at p = 3: answer A reads 0")
        << 3 << plafond(3, 4, 7) + QList<float>{positie(3)} << 2 << 3 << QStringList{"0", "1", "2", "3"};
    // Position 4 for 2 pots would start the list at -1 with 0 second; the run rejects that, draws
    // ceiling and position anew and counts a third reseed.
    QTest::newRow("2 at p = 4 would give answer B 0: everything drawn again")
        << 1 << plafond(3, 4, 7) + QList<float>{positie(4)} + plafond(3, 4, 7) + QList<float>{positie(3)} << 3
        << 3 << QStringList{"0", "1", "2", "3"};
    // 11 x 21 = 231 and 231 : 4 = 57 rest 3, so 58 pots, placed last.
    QTest::newRow("largest answer 58") << 4 << plafond(11, 21, 4) + QList<float>{positie(4)} << 2 << 4
                                       << QStringList{"55", "56", "57", "58"};
}

void TestSchilder::pots() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(int, p);
    QFETCH(QStringList, verwacht);

    // ScriptedRun hands out the draws in order; the checks after the run require that every
    // scripted draw was used and none was lacking.
    ScriptedRun run(draws, niveau);
    run.run(&L_schilder_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(run.o.goedepositie, qint16(p));
    QCOMPARE(antwoorden(run.o), verwacht);
    // A niveau above 3 is expected back as 1.
    QCOMPARE(run.o.niveau, niveau > 3 ? 1 : niveau);
}

void TestSchilder::workedExample() {
    ScriptedRun run(plafond(5, 12, 7) + QList<float>{positie(1)}, 1);
    run.run(&L_schilder_07_12_click);
    const Oefening& o = run.o;
    // m2 and een rebuild the unit and the word with teken, exactly as the generator's texts spell
    // them.
    const QString m2 = " m" + teken(178);
    const QString een = teken(233) + teken(233) + "n";
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een schilder moet een plafond", "schilderen van 5 m breed",
                          "en 12 m lang. Daarvoor koopt", "hij verf. Hiernaast zie je hoeveel" + m2,
                          "hij met " + een + " pot kan verven.", "Hoeveel potten heeft hij nodig?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Je moet eerst de oppervlakte van het plafond",
                          "uitrekenen. Dat is in dit geval: 12 x 5 = 60" + m2,
                          "Dan deel je door het aantal" + m2 + ", dat je met " + een + " pot kunt",
                          "schilderen, dus 60 : 7 = 8, rest 4. Voor het hele plafond",
                          "is dus nog een extra pot nodig. In totaal 9 potten."}));
    QCOMPARE(antwoorden(o), (QStringList{"9", "10", "11", "12"}));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("schilder.bmp"));
    QCOMPARE(pic.items().size(), std::size_t(1));
    const auto& tekst = pic.items()[0];
    // The coverage label starts with a space, which the sweep relies on when it reads the number
    // as the second space-separated field.
    QCOMPARE(tekst.text, " 7" + m2);
    QCOMPARE(tekst.p1, QPointF(2100, 1200));
    QCOMPARE(tekst.color, platform::paletteColor(12));
    QCOMPARE(tekst.fontSize, 10.0);
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestSchilder::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QString m2 = " m" + teken(178);
    QTest::newRow("1") << 1 << QStringList{"Bereken eerst de oppervlakte."}
                       << QStringList{"Bereken eerst de oppervlakte en deel dan die",
                                      "oppervlakte door het aantal" + m2 + " dat met",
                                      teken(233) + teken(233) + "n pot gedaan kan worden."};
    QTest::newRow("2") << 2 << QStringList{"Bereken om te beginnen de oppervlakte..."}
                       << QStringList{"Bereken om te beginnen de oppervlakte en kijk",
                                      "dan hoeveel" + m2 + " met een pot gedaan kunnen", "worden."};
    QTest::newRow("3") << 3 << QStringList{"Heb je wel eerst de oppervlakte van het plafond", "berekend?"}
                       << QStringList{"Heb je wel eerst de oppervlakte van het plafond", "berekend?",
                                      "Daarna moet je dat aantal" + m2 + " delen door het",
                                      "aantal" + m2 + " dat uit een pot te halen is."};
}

void TestSchilder::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    // Every level uses the same 5 by 12 ceiling, so only the hint texts differ between rows.
    ScriptedRun run(plafond(5, 12, 7) + QList<float>{positie(1)}, niveau);
    run.run(&L_schilder_07_12_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestSchilder::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Pots: the area over the coverage, rounded up, never a whole number of pots.
        const int a = o.vraagtekst[2].section(' ', 2, 2).toInt();
        const int b = o.vraagtekst[3].section(' ', 1, 1).toInt();
        const int c = o.plaatje.items()[0].text.section(' ', 1, 1).toInt();
        QVERIFY(a >= 3 && a <= 12 && b > a && b <= a + 10 && c >= 4 && c <= 10);
        QVERIFY(a * b % c != 0);
        // Because the check above rules out a whole number of pots, integer division plus one
        // gives the rounded-up count: 60 / 7 + 1 = 9.
        QCOMPARE(o.antwoord(o.goedepositie).toInt(), a * b / c + 1);
        for (int k = 1; k < 4; ++k)
            QCOMPARE(o.antwoord(k + 1).toInt(), o.antwoord(k).toInt() + 1);
        QVERIFY(o.antwoord2.toInt() >= 1);
    };
    sweep(&L_schilder_07_12_click, 3, opties);
}

GENERATOR_TEST(TestSchilder)
} // namespace schilder_test

#include "schilder.moc"
