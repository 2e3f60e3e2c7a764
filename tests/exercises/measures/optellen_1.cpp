/*
 * Tests the optellen_1 exercise, in which two lengths in different units are added and the answer
 * is given in the smaller unit. Each test passes ScriptedRun a fixed list of draws and a niveau,
 * and runs it with L_optellen_1_07_09_click. It then checks that exactly those draws were used,
 * the reseed count, the four answers, the texts and the picture. som builds the usual three draws.
 * sweepAllVariants works back from the explanation line to the right answer.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace optellen_1_test {

// The draws are in the order the generator takes them: first number, second number, unit pair. In
// the rows, k = 1 gives mm and dm, 2 gives cm and m, 5 gives dam and km, and 6 gives hm and km.
QList<float> som(int a, int b, int k) {
    return {trekVoor(98, 2, a), trekVoor(98, 2, b), trekVoor(6, 1, k)};
}

class TestOptellen1 : public QObject {
    Q_OBJECT
  private slots:
    void sums_data();
    void sums();
    void equalAnswersAreDrawnAgain();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

void TestOptellen1::sums_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");

    // The right answer comes first (goedepositie 0), then three mistakes. For 45 dm + 37 mm they
    // are 450 + 37 (factor 10), 3700 + 45 and 370 + 45 (the wrong number converted). At niveau 2
    // the sum is written with b first, so the first number is converted.
    QTest::newRow("dm and mm, larger unit first")
        << 2 << som(37, 45, 1) << 1 << " 45 dm + 37 mm = ... mm"
        << QStringList{"4.537", "487", "3.745", "415"}
        << QStringList{"Het eerste getal moet je eerst omrekenen naar mm.",
                       "Dus: 45 dm = 4500 mm, want 1 dm = 100 mm.",
                       "Daarna kun je optellen:", "4500 mm + 37 mm = 4.537 mm."};
    // At niveau 3 the sum is written like niveau 1: a first, with the second number converted.
    QTest::newRow("niveau 3: hm and km with factor 10")
        << 3 << som(12, 34, 6) << 1 << " 12 hm + 34 km = ... hm"
        << QStringList{"352", "3.412", "154", "1.234"}
        << QStringList{"Het tweede getal moet je eerst omrekenen naar hm.",
                       "Dus: 34 km = 340 hm, want 1 km = 10 hm.",
                       "Daarna kun je optellen:", "12 hm + 340 hm = 352 hm."};
    QTest::newRow("km and hm in variant 2 as well")
        << 2 << som(12, 34, 6) << 1 << " 34 km + 12 hm = ... hm"
        << QStringList{"352", "3.412", "154", "1.234"}
        << QStringList{"Het eerste getal moet je eerst omrekenen naar hm.",
                       "Dus: 34 km = 340 hm, want 1 km = 10 hm.",
                       "Daarna kun je optellen:", "340 hm + 12 hm = 352 hm."};
    QTest::newRow("dam and km, factor 100")
        << 1 << som(99, 98, 5) << 1 << " 99 dam + 98 km = ... dam"
        << QStringList{"9.899", "1.079", "9.998", "1.088"}
        << QStringList{"Het tweede getal moet je eerst omrekenen naar dam.",
                       "Dus: 98 km = 9800 dam, want 1 km = 100 dam.",
                       "Daarna kun je optellen:", "99 dam + 9800 dam = 9.899 dam."};
    // Two equal numbers are thrown away before the unit is drawn, so this list starts with only
    // two draws before a full som. The extra round raises reseeds from 1 to 2.
    QTest::newRow("equal numbers are drawn again")
        << 1 << QList<float>{trekVoor(98, 2, 5), trekVoor(98, 2, 5)} + som(7, 8, 2) << 2
        << " 7 cm + 8 m = ... cm" << QStringList{"807", "87", "708", "78"}
        << QStringList{"Het tweede getal moet je eerst omrekenen naar cm.",
                       "Dus: 8 m = 800 cm, want 1 m = 100 cm.",
                       "Daarna kun je optellen:", "7 cm + 800 cm = 807 cm."};
}

void TestOptellen1::sums() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QString, regel);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(draws, niveau);
    run.run(&L_optellen_1_07_09_click);
    // !ranOut() together with remaining() == 0 pins the exact number of draws: one draw too many
    // or too few fails here.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(run.o.goedepositie, qint16(0));

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    // The picture holds only the sum line, at (600, 800) in colour 14 and size 16, with the dots
    // where the answer goes.
    QCOMPARE(pic.items().size(), std::size_t(1));
    const auto& item = pic.items()[0];
    QCOMPARE(item.text, regel);
    QCOMPARE(item.p1, QPointF(600, 800));
    QCOMPARE(item.color, paletteColor(14));
    QCOMPARE(item.fontSize, 16.0);

    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Hiernaast zie je twee afstanden die", "je moet optellen. De eenheden zijn",
                          "echter verschillend.", " ", "Welk getal moet op de stippen staan?"}));
}

void TestOptellen1::equalAnswersAreDrawnAgain() {
    // 2 mm + 22 cm: right (222) and both errors (222) would read alike.
    ScriptedRun run(som(2, 22, 1) + som(3, 22, 1), 1);
    run.run(&L_optellen_1_07_09_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    // For 3 mm + 22 cm the answers are 220 + 3, 2200 + 3, 30 + 22 and 300 + 22, and all four
    // differ.
    QCOMPARE(antwoorden(run.o), (QStringList{"223", "2.203", "52", "322"}));
    QCOMPARE(run.plaatje.items().size(), std::size_t(1));
}

void TestOptellen1::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1 << QStringList{"Je moet eerst het tweede getal omrekenen."}
                       << QStringList{"Reken eerst het tweede getal om en tel", "dan op."};
    QTest::newRow("2") << 2 << QStringList{"Probeer het eerste getal om te rekenen."}
                       << QStringList{"Je moet eerst het eerste getal omrekenen en",
                                      "daarna de optelling doen."};
}

void TestOptellen1::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    // Here the draws only feed the texts; niveau decides which number the hints tell the pupil to
    // convert.
    ScriptedRun run(som(37, 45, 3), niveau);
    run.run(&L_optellen_1_07_09_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    // Of fouttekst2 and uitlegscript, only the first line is checked, and it must be a single
    // space.
    QCOMPARE(run.o.fouttekst2[1], QString(" "));
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
}

void TestOptellen1::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The sum back from the explanation: a, then f x b.
        const QStringList regel = o.uitlegtekst[4].split(' ');
        const int a = (o.niveau == 1 ? regel[0] : regel[3]).toInt();
        const int fb = (o.niveau == 1 ? regel[3] : regel[0]).toInt();
        // The thousands point is removed before comparing: "9.899" gives 9899 = 99 + 9800.
        QCOMPARE(QString(o.antwoord1).remove('.').toInt(), a + fb);
    };
    sweep(&L_optellen_1_07_09_click, 2, opties);
}

GENERATOR_TEST(TestOptellen1)
} // namespace optellen_1_test

#include "optellen_1.moc"
