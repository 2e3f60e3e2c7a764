/*
 * Drives the bacteria-doubling generator through ScriptedRun with a fixed list of draws, then
 * checks the answers, texts and dot picture it builds. trekking scripts the doubling period, the
 * target count and the position of the right answer, then pads the list with 2000 values for the
 * dots. cases runs three data rows, while questionAndHints and dots reuse the first row's draws at
 * levels 1 and 2. Every run in cases must use up the scripted list exactly and reseed three times.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace bacterie_test {

// The target count is scripted as n / 100 - 1, so n must be a multiple of 100: 100 gives 0, 1000
// gives 9 and 9800 gives 97.
QList<float> trekking(int t, int n, int p) {
    QList<float> d{trekVoor(4, 2, t), trekVoor(98, 0, n / 100 - 1), trekVoor(4, 1, p)};
    // The padding repeats 0, 1/7, ..., 6/7, and dots() expects its first two values, 0 and 1/7, to
    // set the first dot's position.
    for (int i = 0; i < 2000; ++i)
        d << float(i % 7) / 7.0f;
    return d;
}

const QString e = tekst::teken(235);

class TestBacterie : public QObject {
    Q_OBJECT
  private slots:
    void cases_data();
    void cases();
    void questionAndHints();
    void dots();
};

void TestBacterie::cases_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("line6");
    QTest::addColumn<QStringList>("uitleg45");
    // With doubling every 3 minutes there are 64 bacteria at 18 minutes and 128 at 21, the first
    // count above 100. p 4 puts that right answer fourth, so the options step back by t from 21.
    QTest::newRow("t 3, n 100, p 4") << 1 << 3 << 100 << 4
                                     << QStringList{" 12 minuten", " 15 minuten", " 18 minuten",
                                                    " 21 minuten"}
                                     << "meer dan 100 bacteri" + e + "n ontstaan?"
                                     << QStringList{"na 18 minuten zijn er 64 en na",
                                                    "21 minuten zijn er 128 bacteri" + e + "n."};
    // With period 5 and target 9800, the count first passes the target at 70 hours with 2 to the
    // 14th, 16384. p 1 puts that answer first.
    QTest::newRow("t 5, n 9800, p 1")
        << 2 << 5 << 9800 << 1 << QStringList{" 70 uren", " 75 uren", " 80 uren", " 85 uren"}
        << "meer dan 9.800 bacteri" + e + "n ontstaan?"
        << QStringList{"na 65 uren zijn er 8.192 en na", "70 uren zijn er 16.384 bacteri" + e + "n."};
    QTest::newRow("n 1000") << 3 << 2 << 1000 << 2
                            << QStringList{" 18 minuten", " 20 minuten", " 22 minuten", " 24 minuten"}
                            << "meer dan 1.000 bacteri" + e + "n ontstaan?"
                            << QStringList{"na 18 minuten zijn er 512 en na",
                                           "20 minuten zijn er 1.024 bacteri" + e + "n."};
}

void TestBacterie::cases() {
    QFETCH(int, niveau);
    QFETCH(int, t);
    QFETCH(int, n);
    QFETCH(int, p);
    ScriptedRun run(trekking(t, n, p), niveau);
    run.run(&M_bacterie_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);
    // goedepositie counts from 1 in this exercise and must equal the drawn p.
    QCOMPARE(int(run.o.goedepositie), p);
    QTEST(antwoorden(run.o), "answers");
    QTEST(run.o.vraagtekst[6], "line6");
    QTEST((QStringList{run.o.uitlegtekst[4], run.o.uitlegtekst[5]}), "uitleg45");
}

void TestBacterie::questionAndHints() {
    ScriptedRun run(trekking(3, 100, 4), 1);
    run.run(&M_bacterie_00_11_click);
    const Oefening& o = run.o;
    QCOMPARE(
        regels(o.vraagtekst),
        (QStringList{"Een bepaald soort bacterie plant zich", "voort door zich elke 3 minuten", "te delen. ",
                     "Stel, er is eerst " + tekst::teken(233) + tekst::teken(233) + "n bacterie.",
                     "Na hoeveel minuten zijn er dan", "meer dan 100 bacteri" + e + "n ontstaan?"}));
    QCOMPARE(regels(o.uitlegtekst).mid(0, 3),
             (QStringList{"Na 3 minuten zijn er 2, na 6 minuten zijn er 4, na 9 minuten",
                          "zijn er 8, enzovoort. Na elke 3 minuten is het aantal dus",
                          "verdubbeld. Als je zo doortelt, vind je:"}));
    QCOMPARE(regels(o.hulptekst1),
             (QStringList{"Bedenk dat steeds na een bepaalde periode", "het aantal verdubbelt."}));
    QCOMPARE(o.hulptekst2[3], QString("dus 2, 4, 8, 16, enzovoorts."));
    QCOMPARE(regels(o.fouttekst2), QStringList{});
}

void TestBacterie::dots() {
    ScriptedRun run(trekking(3, 100, 4), 2);
    run.run(&M_bacterie_00_11_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(1));
    const auto& stippen = items[0];
    QCOMPARE(stippen.kind, platform::PictureItem::Kind::Points);
    QCOMPARE(stippen.text, tekst::teken(176));
    QCOMPARE(stippen.fontSize, 8.0);
    QVERIFY(stippen.dots);
    QCOMPARE(stippen.dots->size(), size_t(1000));
    for (const platform::Spot& stip : *stippen.dots) {
        QCOMPARE(stip.color, platform::paletteColor(1));
        // Every dot has to fall inside the 5500 by 2000 area.
        QVERIFY(stip.at.x() >= 0 && stip.at.x() < 5500 && stip.at.y() >= 0 && stip.at.y() < 2000);
    }
    // x is 0 and y is 1/7 times 2000, which matches the first two padding values.
    QCOMPARE(stippen.dots->front().at, QPointF(0, double(1.0f / 7.0f) * 2000.0));
}

GENERATOR_TEST(TestBacterie)
} // namespace bacterie_test

#include "bacterie.moc"
