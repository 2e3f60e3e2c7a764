/*
 * Tests M_tabel_11_01_click, which shows a table of a sports club's members in two years and asks
 * how many members were added between them. ScriptedRun feeds the generator a fixed list of draws
 * and a niveau. Each test checks that the draws were used exactly, then reads the answers and
 * texts of the resulting Oefening and the items drawn into the picture. The rows show that the
 * right answer is the difference of the two table values times a factor set by the niveau. The
 * other three answers are derived from that right answer.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace tabel_test {

class TestTabel : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

void TestTabel::workedExample() {
    // A first draw with equal values is drawn again.
    ScriptedRun run({trekVoor(90, 10, 30), trekVoor(90, 10, 30), trekVoor(90, 10, 25), trekVoor(90, 10, 47),
                     trekVoor(43, 1960, 1985)},
                    2);
    // The width is set before the run so that the frame can be checked to carry it as drawWidth 2.
    run.plaatje.setDrawWidth(2);
    run.run(&M_tabel_11_01_click);
    QVERIFY(!run.random.ranOut());
    // All five draws are consumed, including the equal pair of 30s, so the redraw really takes
    // place.
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    const Oefening& o = run.o;
    // Niveau 2 scales by 1.000, so 47 - 25 = 22 gives 22.000 first. The bare difference follows,
    // then ten times and a tenth of the right answer.
    QCOMPARE(antwoorden(o), (QStringList{"22.000", "22", "220.000", "2.200"}));
    QCOMPARE(regels(o.vraagtekst), (QStringList{"Hiernaast zie je een tabel.", "In deze tabel zie je hoeveel",
                                                "leden een sportbond had in", "bepaalde jaren.", " ",
                                                "Hoeveel leden zijn er tussen", "1985 en 1986 bijgekomen?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het verschil van 47 en 25 (22) moet", "je nog vermenigvuldigen met 1.000, dus de",
                          "uitkomst wordt:", "22 x 1.000 = 22.000."}));
    QCOMPARE(o.goedepositie, qint16(0));
    // The explanation script is only a blank line, so nothing is drawn over the picture when it is
    // explained.
    QCOMPARE(o.uitlegscript[1], QString(" "));

    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(6));
    QCOMPARE(items[0].text, QString("TABEL"));
    QCOMPARE(items[0].p1, QPointF(600, 200));
    QCOMPARE(items[0].color, paletteColor(12));
    QCOMPARE(items[0].fontSize, 12.0);
    QCOMPARE(items[1].text, QString("aantal leden (x 1.000) in het jaar"));
    QCOMPARE(items[1].p1, QPointF(1200, 700));
    QCOMPARE(items[1].fontSize, 9.25);
    QCOMPARE(items[1].color, paletteColor(1));
    // The year row and the value row are each one string, padded with 10 and 14 blanks between the
    // two entries.
    QCOMPARE(items[2].text, " 1985" + QString(10, ' ') + " 1986");
    QCOMPARE(items[2].p1, QPointF(1400, 1000));
    QCOMPARE(items[2].fontSize, 12.0);
    QCOMPARE(items[3].text, " 25" + QString(14, ' ') + " 47");
    QCOMPARE(items[3].p1, QPointF(1540, 1450));
    QCOMPARE(items[4].kind, PictureItem::Kind::Box);
    QVERIFY(!items[4].filledBox);
    QCOMPARE(items[4].p1, QPointF(1100, 600));
    QCOMPARE(items[4].p2, QPointF(4200, 1800));
    QCOMPARE(items[4].color, platform::rgb(1, 0, 0));
    QCOMPARE(items[4].drawWidth, 2);
    // Item 5 is the horizontal rule under the year row. It spans the frame's width from 1100 to
    // 4200 at y 1400.
    QCOMPARE(items[5].p1, QPointF(1100, 1400));
    QCOMPARE(items[5].p2, QPointF(4200, 1400));
    QCOMPARE(run.plaatje.backColor(), paletteColor(15));
}

void TestTabel::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("jaar");
    QTest::addColumn<QStringList>("verwacht");
    // Niveau 1 scales by 100, so 22 becomes 2.200, and the other answers are 22, 22.000 and 220.
    QTest::newRow("hundreds, 22") << 1 << 25 << 47 << 1960 << QStringList{"2.200", "22", "22.000", "220"};
    // The widest difference, 99 - 10 = 89, scaled by 10.000 at niveau 3.
    QTest::newRow("ten thousands, 89")
        << 3 << 10 << 99 << 2002 << QStringList{"890.000", "89", "8.900.000", "89.000"};
    // Niveau 4 uses niveau 1's factor of 100, here with the smallest difference, 1.
    QTest::newRow("niveau 4, difference 1")
        << 4 << 98 << 99 << 1999 << QStringList{"100", "1", "1.000", "10"};
}

void TestTabel::answers() {
    QFETCH(int, niveau);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(int, jaar);
    QFETCH(QStringList, verwacht);
    ScriptedRun run({trekVoor(90, 10, X), trekVoor(90, 10, Y), trekVoor(43, 1960, jaar)}, niveau);
    run.run(&M_tabel_11_01_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    // vraagtekst is read from index 1, so index 7 is the last question line, which holds the drawn
    // year and the year after it.
    QCOMPARE(run.o.vraagtekst[7],
             QString::number(jaar) + " en " + QString::number(jaar + 1) + " bijgekomen?");
}

void TestTabel::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout");
    const QStringList oneven{"Je hebt vergeten te vermenigvuldigen...!",
                             "Je hebt niet goed vermenigvuldigd...",
                             "Heb je wel met het goede getal vermenigvuldigd?"};
    QTest::newRow("1") << 1 << oneven;
    QTest::newRow("2") << 2
                       << QStringList{"Heb je eigenlijk wel vermenigvuldigd?",
                                      "Je hebt geen goede vermenigvuldiging uitgevoerd.",
                                      "Heb je wel goed vermenigvuldigd?"};
    QTest::newRow("3") << 3 << oneven;
}

void TestTabel::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout);
    // Raw draws are enough here, because only the niveau is compared against the comment texts.
    ScriptedRun run({0.1f, 0.5f, 0.5f}, niveau);
    run.run(&M_tabel_11_01_click);
    // A blank first hint line means this exercise gives comments on wrong answers, not hints.
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(run.o.fouttekst2), QStringList{fout[0]});
    QCOMPARE(regels(run.o.fouttekst3), QStringList{fout[1]});
    QCOMPARE(regels(run.o.fouttekst4), QStringList{fout[2]});
}

void TestTabel::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Factor per variant: 100 for variant 1, 1.000 for variant 2, otherwise 10.000, as in the
        // answer rows above.
        const int F = variant == 1 ? 100 : variant == 2 ? 1000 : 10000;
        const int d = o.antwoord2.toInt();
        // 1 to 89 is the spread of two different values from 10 to 99.
        QVERIFY(d >= 1 && d <= 89);
        QCOMPARE(QString(o.antwoord1).remove('.').toInt(), d * F);
        // antwoord4 is a tenth of the right answer. The integer division is exact because F is at
        // least 100.
        QCOMPARE(QString(o.antwoord4).remove('.').toInt(), d * F / 10);
    };
    sweep(&M_tabel_11_01_click, 3, opties);
}

GENERATOR_TEST(TestTabel)
} // namespace tabel_test

#include "tabel.moc"
