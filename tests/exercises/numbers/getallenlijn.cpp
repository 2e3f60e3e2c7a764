/*
 * Tests B_getallenlijn_11_01_click, which draws a number line with two labelled ticks and an arrow
 * and asks which number the arrow points to. Each test scripts the draws for the tick positions,
 * step, first number and arrow offset, followed by one value that picks between two sets of hints.
 * The checks cover the answers and texts, the PRINT command in uitlegscript that writes the answer
 * next to the arrow, the order and geometry of the picture items, that rejected passes leave no
 * trace, and the wrap of niveau over two variants. The sweep checks that the answer lands on a
 * tick and that no answer is negative.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace getallenlijn_test {

class TestGetallenlijn : public QObject {
    Q_OBJECT
  private slots:
    void questions_data();
    void questions();
    void rejectedPassStartsAfresh();
    void axisTicksAndArrow();
    void hints_data();
    void hints();
    void niveauWraps();
    void sweepAllVariants();
};

void TestGetallenlijn::questions_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QString>("script");

    // pa 2400, pb 3400, step 1, a 20, arrow two pieces left of a.
    QTest::newRow("neighbours, fourth answer 0")
        << 1 << QList<float>{trekVoor(3, 1, 3),    trekVoor(2, 1, 1),   trekVoor(6, 1, 1),
                             trekVoor(900, 5, 20), trekVoor(9, -2, -2), 0.2f}
        << QStringList{"18", "22", "10", "0"}
        << QStringList{"Tussen de getallen 21 en 20 zit geen streepje.",
                       "Op deze getallenlijn heeft een stukje tussen elke",
                       "twee streepjes dus een waarde van 1.",
                       "Nu je dit weet is het niet moeilijk het aangegeven getal", "af te lezen: 18."}
        << "PRINT_300_700_12_12_18";
    // pa 400, pb 4400: four pieces; the arrow halfway mirrors in the smaller number.
    QTest::newRow("halfway mirrors in a")
        << 1 << QList<float>{trekVoor(3, 1, 1),     trekVoor(2, 1, 2),  trekVoor(6, 1, 1),
                             trekVoor(900, 5, 100), trekVoor(9, -2, 2), 0.7f}
        << QStringList{"102", "98", "110", "120"}
        << QStringList{"Je ziet dat het stuk tussen 100 en 104 in 4 stukjes",
                       "is verdeeld. Tussen de getallen 100 en 104 is", "het verschil gelijk aan 4.",
                       "Elk stuk tussen twee streepjes heeft dus een waarde", "van 1."}
        << "PRINT_2250_700_12_12_102";
    // Variant 2, pa 400, pb 3200: four pieces of 5; the arrow past b mirrors in b.
    QTest::newRow("variant 2, mirror in b")
        << 2 << QList<float>{trekVoor(4, 1, 1),   trekVoor(3, 1, 1),  trekVoor(6, 1, 3),
                             trekVoor(100, 0, 9), trekVoor(9, -2, 5), 0.9f}
        << QStringList{"75", "65", "100", "150"}
        << QStringList{"Je ziet dat het stuk tussen 50 en 70 in 4 stukjes",
                       "is verdeeld. Tussen de getallen 50 en 70 is", "het verschil gelijk aan 20.",
                       "Elk stuk tussen twee streepjes heeft dus een waarde", "van 5."}
        << "PRINT_3800_700_12_12_75";
}

void TestGetallenlijn::questions() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);
    QFETCH(QString, script);

    ScriptedRun run(draws, niveau);
    run.run(&B_getallenlijn_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // A single accepted pass here takes four reseeds.
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.uitlegscript), QStringList{script});
    // The right answer is always given first.
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(
        regels(run.o.vraagtekst),
        (QStringList{"Hiernaast zie je een getallenlijn.", "Bij die getallenlijn zijn maar twee",
                     "getallen gegeven.", "Ook zie je een pijl.", " ", "Naar welk getal wijst die pijl?"}));
}

void TestGetallenlijn::rejectedPassStartsAfresh() {
    // Pass 1: the arrow on a itself. Pass 2: neighbours 200 and 250, arrow one piece left, whose
    // mirror is b. Pass 3: two pieces left.
    const QList<float> pass1{trekVoor(4, 1, 1), trekVoor(3, 1, 1), trekVoor(6, 1, 6), trekVoor(50, 0, 4),
                             trekVoor(9, -2, 0)};
    const QList<float> pass2{trekVoor(4, 1, 4), trekVoor(3, 1, 1), trekVoor(6, 1, 5), trekVoor(10, 0, 3),
                             trekVoor(9, -2, -1)};
    const QList<float> pass3{trekVoor(4, 1, 4), trekVoor(3, 1, 1), trekVoor(6, 1, 5), trekVoor(10, 0, 3),
                             trekVoor(9, -2, -2)};
    ScriptedRun run(pass1 + pass2 + pass3 + QList<float>{0.5f}, 2);
    run.run(&B_getallenlijn_11_01_click);
    QCOMPARE(run.random.remaining(), 0);
    // Three passes plus the hint draw take ten reseeds.
    QCOMPARE(run.random.reseeds(), 10);
    QCOMPARE(antwoorden(run.o), (QStringList{"100", "300", "160", "0"}));
    QCOMPARE(run.o.uitlegtekst[1], QString("Tussen de getallen 250 en 200 zit geen streepje."));
    QCOMPARE(run.o.uitlegtekst[5], QString("af te lezen: 100."));
    QCOMPARE(run.o.uitlegscript[1], QString("PRINT_950_700_12_12_100"));
    QCOMPARE(run.o.hulptekst1[1], QString("Bereken de waarde van een stuk tussen"));

    // Only the accepted pass is on the picture.
    QStringList teksten;
    for (const PictureItem& item : run.plaatje.items())
        if (item.kind == PictureItem::Kind::Text) teksten << item.text;
    // Texts of the rejected passes must not be left on the picture.
    QCOMPARE(teksten, (QStringList{"200", "250"}));
}

void TestGetallenlijn::axisTicksAndArrow() {
    ScriptedRun run({trekVoor(3, 1, 3), trekVoor(2, 1, 1), trekVoor(6, 1, 1), trekVoor(900, 5, 20),
                     trekVoor(9, -2, -2), 0.2f},
                    1);
    // The generator must set the width back to 2 itself, or the axis would keep the 5 set here.
    run.plaatje.setDrawWidth(5); // left by an earlier exercise
    run.run(&B_getallenlijn_11_01_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), paletteColor(1));

    // Item order is fixed: axis, six ticks, two labels, then the arrow as a filled box and two
    // strokes, 12 items in all.
    QCOMPARE(items[0].p1, QPointF(0, 1200));
    QCOMPARE(items[0].p2, QPointF(5400, 1200));
    QCOMPARE(items[0].color, paletteColor(14));
    QCOMPARE(items[0].drawWidth, 2);
    // Ticks every 1000 twips from 400 as far as the axis reaches.
    for (int i = 0; i <= 5; ++i) {
        QCOMPARE(items[1 + i].p1, QPointF(400 + 1000 * i, 1220));
        QCOMPARE(items[1 + i].p2, QPointF(400 + 1000 * i, 1120));
        QCOMPARE(items[1 + i].color, paletteColor(14));
    }
    QCOMPARE(items[7].kind, PictureItem::Kind::Text);
    QCOMPARE(items[7].text, QString("20"));
    // Labels sit 150 twips left of their tick, at 2400 for 20 and 3400 for 21.
    QCOMPARE(items[7].p1, QPointF(2400 - 150, 700));
    QCOMPARE(items[7].fontSize, 12.0);
    QCOMPARE(items[7].color, paletteColor(15));
    QCOMPARE(items[8].text, QString("21"));
    QCOMPARE(items[8].p1, QPointF(3400 - 150, 700));

    QCOMPARE(items.size(), size_t(12));
    QCOMPARE(items[9].kind, PictureItem::Kind::Box);
    QVERIFY(items[9].filledBox);
    // The arrow stands at x 400, the tick of the answer 18.
    QCOMPARE(items[9].p1, QPointF(400, 1400));
    QCOMPARE(items[9].p2, QPointF(410, 1800));
    QCOMPARE(items[9].color, paletteColor(13));
    // The two strokes from the top of the box to 350 and 460 at y 1500 form the head.
    QCOMPARE(items[10].p2, QPointF(350, 1500));
    QCOMPARE(items[11].p1, QPointF(410, 1400));
    QCOMPARE(items[11].p2, QPointF(460, 1500));
    QCOMPARE(items[11].drawWidth, 2);
}

void TestGetallenlijn::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("r");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    // The rows at 0.5 and 0.51 fix where set A ends and set B begins.
    QTest::newRow("variant 1, set A at 0.5")
        << 1 << 0.5f << QStringList{"Bereken eerst hoeveel de getallen verschillen..."}
        << QStringList{"Kijk eerst hoeveel de getallen verschillen",
                       "en hoeveel dus de waarde is van een stuk", "tussen twee streepjes...."};
    QTest::newRow("variant 1, set B")
        << 1 << 0.51f
        << QStringList{"Bekijk eerst eens hoeveel een stukje tussen twee", "streepjes waard is..."}
        << QStringList{"Hoe groot is het verschil tussen de twee getallen",
                       "en in hoeveel stukjes is dat deel van de getallen-", "lijn verdeeld?",
                       "Probeer het nu nog een keer..."};
    QTest::newRow("variant 2, set A")
        << 2 << 0.1f << QStringList{"Bereken de waarde van een stuk tussen", "twee streepjes..."}
        << QStringList{"Bereken de waarde van een stuk tussen twee",
                       "streepjes door te kijken naar het verschil", "van de twee gegeven getallen."};
    QTest::newRow("variant 2, set B")
        << 2 << 0.9f << QStringList{"Je moet eerst kijken hoeveel er tussen twee", "streepjes zit."}
        << QStringList{"Bereken hoeveel de getallen verschillen en kijk",
                       "dan hoeveel er tussen twee streepjes op deze", "getallenlijn zit."};
}

void TestGetallenlijn::hints() {
    QFETCH(int, niveau);
    QFETCH(float, r);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    // Both variants: first numbered tick at 400, second at the first choice, step 1, a 100, arrow 2.
    ScriptedRun run({trekVoor(niveau == 1 ? 3 : 4, 1, 1), trekVoor(niveau == 1 ? 2 : 3, 1, 1),
                     trekVoor(6, 1, 1), trekVoor(900, 5, 100), trekVoor(9, -2, 2), r},
                    niveau);
    run.run(&B_getallenlijn_11_01_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

// Niveau 3 comes back as 1 with two variants, and the draws of the first questions row again give
// 18.
void TestGetallenlijn::niveauWraps() {
    ScriptedRun run({trekVoor(3, 1, 3), trekVoor(2, 1, 1), trekVoor(6, 1, 1), trekVoor(900, 5, 20),
                     trekVoor(9, -2, -2), 0.2f},
                    3);
    run.run(&B_getallenlijn_11_01_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("18"));
}

void TestGetallenlijn::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const QStringList velden = o.uitlegscript[1].split('_');
        // Adds back 50 twips per character of the answer to find the x of the arrow, e.g. 300 + 2
        // x 50 = 400.
        const int X = velden.value(1).toInt() + 50 * o.antwoord1.size();
        const int d = variant == 1 ? 1000 : 700;
        // The arrow must sit on a tick: 1000 apart in variant 1 and 700 in variant 2, counted from
        // 400 and no further than 4500.
        QVERIFY(X >= 400 && X <= 4500 && (X - 400) % d == 0);
        // The sixth field of the PRINT command is the printed text, which must be the right
        // answer.
        QCOMPARE(velden.value(5), o.antwoord1);
        // No answer may be negative and the second must be positive; the first questions row shows
        // 0 allowed for the fourth.
        QVERIFY(o.antwoord1.toInt() >= 0 && o.antwoord2.toInt() > 0);
        QVERIFY(o.antwoord3.toInt() >= 0 && o.antwoord4.toInt() >= 0);
    };
    sweep(&B_getallenlijn_11_01_click, 2, opties);
}

GENERATOR_TEST(TestGetallenlijn)
} // namespace getallenlijn_test

#include "getallenlijn.moc"
