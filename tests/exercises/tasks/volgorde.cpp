/*
 * Tests the order-of-operations exercise L_volgorde_00_11_click, where a sum of two numbers and a
 * power must be worked out with the power first. The level picks the layout: A + B^c - D, B^c + A
 * - D, A - B^c + D or B^c - A + D. A level above four starts again at the first. Passes whose
 * power breaks the level's rule, or whose answers would drop below 1, are drawn again. The checks
 * cover the picture texts and positions, the four answers spaced by 10, the explanation, the
 * scripted answer placement and the hints.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "inkt.h"

namespace volgorde_test {

// One accepted pass: A, B, the exponent's draw when B has one, D, then g after the reseed.
QList<float> pass(int a, int b, int c, int d, int g) {
    // A is drawn from 10..99 and B from 2..9, and D again from 10..99.
    QList<float> r{trekVoor(90, 10, a), trekVoor(8, 2, b)};
    // B of 2 takes an exponent from 2..4 and B of 3..5 one from 2..3. From 6 up no exponent is
    // drawn: row "3" of variants shows 9 squared with c ignored.
    if (b == 2) r << trekVoor(3, 2, c);
    if (b >= 3 && b <= 5) r << trekVoor(2, 2, c);
    // The position draw g follows after the reseed, so a pass rejected before g never reaches it.
    r << trekVoor(90, 10, d) << trekVoor(4, 1, g);
    return r;
}

// Gathers the text field of every picture item in drawing order.
QStringList teksten(const platform::Picture& pic) {
    QStringList t;
    for (const auto& item : pic.items())
        t << item.text;
    return t;
}

class TestVolgorde : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void variants_data();
    void variants();
    void redraws_data();
    void redraws();
    void hintsInEveryVariant_data();
    void hintsInEveryVariant();
};

void TestVolgorde::workedExample() {
    // 57 + 2^3 - 23 = 42, with the right answer on B.
    ScriptedRun run(pass(57, 2, 3, 23, 2), 1);
    run.run(&L_volgorde_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    const Oefening& o = run.o;
    // The picture splits the sum around the exponent: base part, raised exponent, then the rest
    // with "=".
    QCOMPARE(teksten(run.plaatje), (QStringList{"57 + 2", "3", " - 23 ="}));
    // The exponent sits 100 above the other texts.
    QCOMPARE(run.plaatje.items()[1].p1.y(), 700.0);
    QCOMPARE(run.plaatje.items()[2].p1.y(), 800.0);
    QCOMPARE(run.plaatje.items()[2].fontSize, 20.0);
    // Answers step by 10: 32, 42, 52, 62 for the answer on B.
    QCOMPARE(antwoorden(o), (QStringList{"32", "42", "52", "62"}));
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Maak de som die hiernaast", "staat."}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Machtsverheffen gaat altijd voor alles. Je moet dus",
                          "eerst die macht uitrekenen. Uitkomst daarvan: 8.",
                          "Kijk goed of er een 'plus' of een 'min' staat. Dan wordt de",
                          "som dus: 57 + 8 - 23 = 42."}));
    QCOMPARE(regels(o.uitlegscript), QStringList{"PRINT_4028_800_2_20_42"});
    const QString oo = tekst::teken(243) + tekst::teken(243);
    // The hint's special characters come from tekst::teken, as the generator writes them.
    QCOMPARE(regels(o.hulptekst1), QStringList{"Kijk wat v" + oo + "r alles gaat."});
}

void TestVolgorde::variants_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("answers");
    // Variant 2: 5^3 + 40 - 30 = 135 on A.
    QTest::newRow("2") << 2 << pass(40, 5, 3, 30, 1) << QStringList{"5", "3", " + 40 - 30 ="}
                       << "som dus: 125 + 40 - 30 = 135." << QStringList{"135", "145", "155", "165"};
    // Variant 3: 90 - 81 + 11 = 20 on B.
    QTest::newRow("3") << 3 << pass(90, 9, 2, 11, 2) << QStringList{"90 - 9", "2", " + 11 ="}
                       << "som dus: 90 - 81 + 11 = 20." << QStringList{"10", "20", "30", "40"};
    // Variant 4 allows a power equal to A: 64 - 64 + 10 = 10.
    QTest::newRow("4, power equal to A")
        << 4 << pass(64, 4, 3, 10, 1) << QStringList{"4", "3", " - 64 + 10 ="}
        << "som dus: 64 - 64 + 10 = 10." << QStringList{"10", "20", "30", "40"};
    // Level 5 uses variant 1's layout.
    QTest::newRow("5 wraps") << 5 << pass(57, 2, 3, 23, 1) << QStringList{"57 + 2", "3", " - 23 ="}
                             << "som dus: 57 + 8 - 23 = 42." << QStringList{"42", "52", "62", "72"};
}

void TestVolgorde::variants() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, answers);
    ScriptedRun run(draws, niveau);
    run.run(&L_volgorde_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(teksten(run.plaatje), "picture");
    QTEST(run.o.uitlegtekst[4], "som");
    QCOMPARE(antwoorden(run.o), answers);
    // The answer stands behind the "=", measured: it used to touch it.
    controleerAchter(run.plaatje, run.plaatje.items().back(), run.o.uitlegscript[1]);
}

void TestVolgorde::redraws_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("answers");
    // A power above A in variant 3: drawn again before g.
    QTest::newRow("variant 3, power above A")
        << 3
        << (QList<float>{trekVoor(90, 10, 20), trekVoor(8, 2, 5), trekVoor(2, 2, 3), 0.5f} +
            pass(90, 9, 2, 11, 1))
        << QStringList{"20", "30", "40", "50"};
    // 7 squared is 49, below A = 50, which variant 4 rejects. The next pass gives 49 - 20 + 11 =
    // 40 on B.
    QTest::newRow("variant 4, power below A")
        << 4 << (QList<float>{trekVoor(90, 10, 50), trekVoor(8, 2, 7), 0.5f} + pass(20, 7, 2, 11, 2))
        << QStringList{"30", "40", "50", "60"};
    // 20 on button 4: the answer on button 1 would be -10, so all is drawn again.
    QTest::newRow("an answer below 1")
        << 3 << (pass(90, 9, 2, 11, 4) + pass(90, 9, 2, 11, 2)) << QStringList{"10", "20", "30", "40"};
}

void TestVolgorde::redraws() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&L_volgorde_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(antwoorden(run.o), "answers");
}

void TestVolgorde::hintsInEveryVariant_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("hint1");
    const QString oo = tekst::teken(243) + tekst::teken(243);
    QTest::newRow("3") << 3 << "Kijk wat v" + oo + "r alles gaat.";
    QTest::newRow("4") << 4 << "Bedenk wat v" + oo + "r optellen en";
}

void TestVolgorde::hintsInEveryVariant() {
    QFETCH(int, niveau);
    // One set of draws fits both levels: 64 - 64 + 10 = 10 in variant 3 and 64 - 64 + 10 = 10 in
    // variant 4.
    ScriptedRun run(pass(64, 4, 3, 10, 1), niveau);
    run.run(&L_volgorde_00_11_click);
    QTEST(run.o.hulptekst1[1], "hint1");
    // The second hint's first line must not be a single space.
    QVERIFY(run.o.hulptekst2[1] != " ");
    QCOMPARE(regels(run.o.fouttekst2), QStringList{});
}

GENERATOR_TEST(TestVolgorde)
} // namespace volgorde_test

#include "volgorde.moc"
