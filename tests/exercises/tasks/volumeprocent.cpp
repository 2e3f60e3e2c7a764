/*
 * Tests the volume-percentage exercise by feeding its generator a scripted list of draws and
 * checking the question, answers, explanation, hints and picture it builds. drank and plek build
 * the draws for one pass: three for the drink and one for the position of the right answer. When
 * the generator must draw again, a row appends the draws of a second pass. Each test builds a
 * ScriptedRun with the draws and a niveau, runs Z_volumeprocent_00_17_click once, and reads the
 * resulting Oefening and plaatje. sweepAlcohol hands sweep a check that recomputes the amount of
 * alcohol from the question text.
 */
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <QFile>

namespace volumeprocent_test {

// Percentage, millilitres a glass and glasses of one pass, for the drink of the variant.
QList<float> drank(int variant, int v, int g, int n) {
    // The glass size is passed as a step index rather than in mL. Variants 1 and 2 count 10 mL
    // steps above 30 and 40 mL, and the default counts 100 mL steps above 100 mL. So drank(1, 40,
    // 50, 3) passes index 2, and drank(3, 5, 100, 3) passes index 0.
    switch (variant) {
    case 1:
        return {trekVoor(30, 20, v), trekVoor(3, 0, (g - 30) / 10), trekVoor(6, 2, n)};
    case 2:
        return {trekVoor(10, 8, v), trekVoor(3, 0, (g - 40) / 10), trekVoor(6, 2, n)};
    default:
        return {trekVoor(9, 2, v), trekVoor(3, 0, (g - 100) / 100), trekVoor(6, 2, n)};
    }
}

// In the rows below, plek(p) always leads to goedepositie p.
QList<float> plek(int p) {
    return {trekVoor(4, 1, p)};
}

// QtTest runs each private slot, and each _data slot supplies the rows for the slot of the same
// name.
class TestVolumeprocent : public QObject {
    Q_OBJECT
  private slots:
    void sweepAlcohol();
    void answers_data();
    void answers();
    void texts();
    void drinks_data();
    void drinks();
};

void TestVolumeprocent::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("goed");
    QTest::addColumn<QString>("uitleg1");
    QTest::addColumn<QString>("uitleg3");
    QTest::newRow("jenever 40 %") << 1 << drank(1, 40, 50, 3) + plek(2) << 2
                                  << QStringList{"50", "60", "70", "80"} << 2
                                  << "In 3 glazen zit in totaal 3 x 50 = 150 mL jenever."
                                  << "berekenen moet je dus nog 0,40 x 150 doen.";
    // 5 % of 300 mL is 15. At position 1 the answers climb from 15 to 45.
    QTest::newRow("bier first") << 3 << drank(3, 5, 100, 3) + plek(1) << 2
                                << QStringList{"15", "25", "35", "45"} << 1
                                << "In 3 glazen zit in totaal 3 x 100 = 300 mL bier."
                                << "berekenen moet je dus nog 0,05 x 300 doen.";
    // At position 2 the first answer is 15 - 10 = 5, which is still positive, so no new draw is
    // needed.
    QTest::newRow("bier second") << 3 << drank(3, 5, 100, 3) + plek(2) << 2
                                 << QStringList{"5", "15", "25", "35"} << 2
                                 << "In 3 glazen zit in totaal 3 x 100 = 300 mL bier."
                                 << "berekenen moet je dus nog 0,05 x 300 doen.";
    // 15 third would make the first answer -5: the whole question is drawn again.
    QTest::newRow("bier third drawn again")
        << 3 << drank(3, 5, 100, 3) + plek(3) + drank(3, 10, 300, 4) + plek(4) << 4
        << QStringList{"90", "100", "110", "120"} << 4 << "In 4 glazen zit in totaal 4 x 300 = 1.200 mL bier."
        << "berekenen moet je dus nog 0,10 x 1.200 doen.";
    // 21 % of 90 mL is 18,9: drawn again before the position is drawn.
    QTest::newRow("not whole") << 1 << drank(1, 21, 30, 3) + drank(1, 20, 30, 5) + plek(3) << 3
                               << QStringList{"10", "20", "30", "40"} << 3
                               << "In 5 glazen zit in totaal 5 x 30 = 150 mL jenever."
                               << "berekenen moet je dus nog 0,20 x 150 doen.";
    // 8 % of 5 x 50 = 250 mL is 20, placed first.
    QTest::newRow("wijn") << 2 << drank(2, 8, 50, 5) + plek(1) << 2 << QStringList{"20", "30", "40", "50"}
                          << 1 << "In 5 glazen zit in totaal 5 x 50 = 250 mL wijn."
                          << "berekenen moet je dus nog 0,08 x 250 doen.";
}

// remaining() being 0 proves that every scripted draw was used. A row with a stray extra draw
// therefore fails instead of passing with leftovers.
void TestVolumeprocent::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    ScriptedRun run(draws, niveau);
    run.run(&Z_volumeprocent_00_17_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QTEST(run.random.reseeds(), "reseeds");
    QTEST(antwoorden(run.o), "answers");
    QTEST(int(run.o.goedepositie), "goed");
    QTEST(run.o.uitlegtekst[1], "uitleg1");
    QTEST(run.o.uitlegtekst[3], "uitleg3");
}

// Runs the case of 3 glasses of 50 mL jenever at 40 %. It checks every line of the question and
// explanation, and that fouttekst2 and uitlegscript stay empty.
void TestVolumeprocent::texts() {
    ScriptedRun run(drank(1, 40, 50, 3) + plek(2), 1);
    run.run(&Z_volumeprocent_00_17_click);
    const Oefening& o = run.o;
    QCOMPARE(
        regels(o.vraagtekst),
        (QStringList{"Iemand drinkt 3 glazen jenever.", "Op de fles staat vermeld: 40 vol.%.",
                     "Elk glas bevat 50 mL.", " ", "Hoeveel mL alcohol krijgt deze persoon", "binnen?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"In 3 glazen zit in totaal 3 x 50 = 150 mL jenever.",
                          "Hiervan is 40 % alcohol. Om het aantal mL alcohol te",
                          "berekenen moet je dus nog 0,40 x 150 doen.", "De uitkomst daarvan is 60.",
                          "De persoon krijgt dus 60 mL alcohol binnen."}));
    QCOMPARE(regels(o.fouttekst2), QStringList{});
    QCOMPARE(regels(o.uitlegscript), QStringList{});
}

// Each drink puts its label at its own spot on the shared background. The "4 wraps" row shows that
// niveau 4 gives the same drink, label and spot as niveau 1.
void TestVolumeprocent::drinks_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("drank");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPointF>("plek");
    QTest::newRow("jenever") << 1 << drank(1, 40, 50, 3) + plek(2) << "jenever"
                             << " 40 vol.%" << QPointF(660, 1600);
    QTest::newRow("wijn") << 2 << drank(2, 12, 50, 5) + plek(2) << "wijn"
                          << " 12 vol.%" << QPointF(2440, 1200);
    QTest::newRow("bier") << 3 << drank(3, 5, 100, 3) + plek(2) << "bier"
                          << " 5 vol.%" << QPointF(3920, 1500);
    QTest::newRow("4 wraps") << 4 << drank(1, 40, 50, 3) + plek(2) << "jenever"
                             << " 40 vol.%" << QPointF(660, 1600);
}

void TestVolumeprocent::drinks() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, drank);
    ScriptedRun run(draws, niveau);
    run.run(&Z_volumeprocent_00_17_click);
    QVERIFY(!run.random.ranOut());
    // vraagtekst is also indexed from 1, so [1] is the sentence "Iemand drinkt 3 glazen ...".
    QVERIFY(run.o.vraagtekst[1].endsWith(" glazen " + drank + "."));
    QCOMPARE(regels(run.o.hulptekst1), QStringList{"Eerste stap: bereken het aantal mL " + drank + "..."});
    QCOMPARE(regels(run.o.hulptekst2),
             QStringList{"Tweede stap: bekijk hoeveel % daarvan uit alcohol bestaat..."});

    // The background is named as a .bmp, while the resource check looks for the .svg of the same
    // base name. The only item is the vol.% label.
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("volumeprocent.bmp"));
    QVERIFY(QFile::exists(QStringLiteral(":/bitmaps/volumeprocent.svg")));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(1));
    QTEST(items[0].text, "label");
    QTEST(items[0].p1, "plek");
    QCOMPARE(items[0].fontSize, 8.25);
    QCOMPARE(items[0].color, platform::paletteColor(0));
}

void TestVolumeprocent::sweepAlcohol() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const int n = o.vraagtekst[1].section(' ', 2, 2).toInt();
        const int v = o.vraagtekst[2].section(' ', 5, 5).toInt();
        const int g = o.vraagtekst[3].section(' ', 3, 3).toInt();
        QVERIFY(o.goedepositie >= 1 && o.goedepositie <= 4);
        // The answer must be whole. With 3 glasses of 50 mL at 40 %, 3 x 50 x 40 = 6000 = 60 x
        // 100.
        QCOMPARE(o.antwoord(o.goedepositie).toInt() * 100, n * g * v);
        for (int k = 2; k <= 4; ++k)
            QCOMPARE(o.antwoord(k).toInt() - o.antwoord(k - 1).toInt(), 10);
        // The "bier third drawn again" row shows that a pass whose first answer would be -5 is
        // drawn again.
        QVERIFY(o.antwoord1.toInt() > 0);
    };
    sweep(&Z_volumeprocent_00_17_click, 3, opties);
}

GENERATOR_TEST(TestVolumeprocent)
} // namespace volumeprocent_test

#include "volumeprocent.moc"
