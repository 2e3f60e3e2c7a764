/*
 * Tests the jug exercise made by B_maatbeker_02_16_click. Each case gives ScriptedRun a fixed list
 * of draws and a variant, runs the generator once, and inspects the resulting Oefening and
 * picture. The first draw picks r, and the jug then has n = r + 2 parts. An optional second draw
 * picks between two filled counts g from the table. The remaining draws choose the denominator of
 * the last answer, and are repeated while that answer is refused. Each case also checks that the
 * script was used up exactly, so an extra or a missing draw in the generator fails it.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace maatbeker_test {

// The draw that gives r = 1 .. 8.
float trekVoor(int r) {
    // Adding 0.01 keeps the draw inside the r-th eighth rather than on its lower edge: r = 3 gives
    // 0.26, between 0.25 and 0.375.
    return (r - 1) / 8.0f + 0.01f;
}

// Draws for the table's choice between a and b: kiesA lies below 0.5 and picks a, kiesB picks b,
// and filledParts_data shows that exactly 0.5 also picks b.
const float kiesA = 0.2f, kiesB = 0.7f;
// For the last answer: u below 0.5 takes n + 1, otherwise n - 1.
const float plusEen = 0.3f, minEen = 0.8f;

// The liquid: one-pixel lines across the jug, one twip apart.
QList<const PictureItem*> vloeistof(const platform::Picture& pic) {
    // Selects by exact x endpoints, so only lines spanning 2410 to 2998 count; the outline and the
    // marks use other x values. The pointers refer into pic and live only as long as it does.
    QList<const PictureItem*> lijnen;
    for (const PictureItem& item : pic.items())
        if (item.kind == PictureItem::Kind::Line && item.p1.x() == 2410 && item.p2.x() == 2998)
            lijnen << &item;
    return lijnen;
}

// The marks: two pixels wide, 100 twips long.
QList<const PictureItem*> streepjes(const platform::Picture& pic) {
    // The marks start at x 2430, so the liquid lines, which start at 2410, are not picked up.
    QList<const PictureItem*> lijnen;
    for (const PictureItem& item : pic.items())
        if (item.kind == PictureItem::Kind::Line && item.p1.x() == 2430 && item.p2.x() == 2530)
            lijnen << &item;
    return lijnen;
}

// Each _data slot fills rows that the slot of the same name reads with QFETCH, and Qt Test runs
// that slot once per row.
class TestMaatbeker : public QObject {
    Q_OBJECT
  private slots:
    void filledParts_data();
    void filledParts();
    void answers_data();
    void answers();
    void jugLiquidAndMarks();
    void explanationAndComments_data();
    void explanationAndComments();
    void niveauWraps();
    void sweepAllVariants();
};

// Gives one row per r and variant, and three rows per cell holding a pair. Four cells hold a pair
// (r 5 variants 1 and 2, r 7 variants 1 and 4), so there are 28 + 12 = 40 rows.
void TestMaatbeker::filledParts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("r");
    QTest::addColumn<QList<float>>("keuze"); // the extra draw where the table offers two
    QTest::addColumn<int>("g");

    // By r, then variant 1 .. 4: one value, or the pair a, b.
    const QList<QList<QList<int>>> tabel{
        {{1}, {2}, {1}, {2}},       {{1}, {3}, {1}, {3}}, {{1}, {2}, {3}, {4}},       {{1}, {5}, {1}, {5}},
        {{1, 6}, {2, 5}, {3}, {4}}, {{7}, {1}, {3}, {5}}, {{1, 8}, {7}, {2}, {4, 5}}, {{3}, {1}, {7}, {9}},
    };
    // Loops over r and variant from 1 and indexes the table with r - 1 and variant - 1.
    for (int r = 1; r <= 8; ++r)
        for (int variant = 1; variant <= 4; ++variant) {
            const QList<int>& g = tabel[r - 1][variant - 1];
            const QByteArray naam = "r " + QByteArray::number(r) + ", variant " + QByteArray::number(variant);
            // With a single value the generator asks for no choice draw, so keuze stays empty.
            if (g.size() == 1) {
                QTest::newRow(naam.constData()) << variant << r << QList<float>{} << g[0];
            } else {
                QTest::newRow((naam + ", a").constData()) << variant << r << QList<float>{kiesA} << g[0];
                QTest::newRow((naam + ", b").constData()) << variant << r << QList<float>{kiesB} << g[1];
                // The boundary goes to b.
                QTest::newRow((naam + ", 0.5").constData()) << variant << r << QList<float>{0.5f} << g[1];
            }
        }
}

void TestMaatbeker::filledParts() {
    QFETCH(int, niveau);
    QFETCH(int, r);
    QFETCH(QList<float>, keuze);
    QFETCH(int, g);

    // Because n = r + 2, r 1..8 covers jugs of 3 to 10 parts.
    const int n = r + 2;
    // Whichever denominator the last answer needs: one of the two always passes.
    const bool boven = QString::number(g + 1).front() == QString::number(n + 1).back();
    // The draws come in order: r, then the table choice if there is one, then the draw for the
    // last answer.
    ScriptedRun run(QList<float>{trekVoor(r)} + keuze + QList<float>{boven ? minEen : plusEen}, niveau);
    run.run(&B_maatbeker_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two reseeds is the count when no last answer is refused; answers_data shows one more for
    // each refusal.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.antwoord1, QString("%1/%2").arg(g).arg(n));
    // There is one mark per part, so a jug of n parts shows n marks.
    QCOMPARE(streepjes(run.plaatje).size(), n);
}

// In every row the answers are g/n, then (n - g)/n, then the smaller of g and n - g over the
// larger (2 of 5 gives 2/3, 4 of 5 gives 1/4), then (g + 1) over n + 1 or n - 1. The reseeds are 2
// plus one per refused last answer.
void TestMaatbeker::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<int>("reseeds");

    QTest::newRow("4 of 5, n + 1") << 4 << QList<float>{trekVoor(3), plusEen}
                                   << QStringList{"4/5", "1/5", "1/4", "5/6"} << 2;
    QTest::newRow("4 of 5, n - 1") << 4 << QList<float>{trekVoor(3), minEen}
                                   << QStringList{"4/5", "1/5", "1/4", "5/4"} << 2;
    QTest::newRow("2 of 5: smaller over larger")
        << 2 << QList<float>{trekVoor(3), plusEen} << QStringList{"2/5", "3/5", "2/3", "3/6"} << 2;
    QTest::newRow("9 of 10: 10/11 refused")
        << 4 << QList<float>{trekVoor(8), plusEen, minEen} << QStringList{"9/10", "1/10", "1/9", "10/9"} << 3;
    // minEen first gives 2/2, whose first and last characters match, so it is refused; the next
    // draw, plusEen, gives 2/4.
    QTest::newRow("1 of 3: 2/2 refused")
        << 1 << QList<float>{trekVoor(1), minEen, plusEen} << QStringList{"1/3", "2/3", "1/2", "2/4"} << 3;
    QTest::newRow("7 of 8, boundary u 0.5 takes n - 1")
        << 1 << QList<float>{trekVoor(6), 0.5f} << QStringList{"7/8", "1/8", "1/7", "8/7"} << 2;
    // minEen gives 8/8 twice, each time refused, so the reseeds reach 4 before plusEen yields
    // 8/10.
    QTest::newRow("7 of 9: 8/8 refused twice") << 2 << QList<float>{trekVoor(7), minEen, minEen, plusEen}
                                               << QStringList{"7/9", "2/9", "2/7", "8/10"} << 4;
    QTest::newRow("3 of 5: 4/4 refused")
        << 3 << QList<float>{trekVoor(3), minEen, plusEen} << QStringList{"3/5", "2/5", "2/3", "4/6"} << 3;
    QTest::newRow("3 of 10") << 1 << QList<float>{trekVoor(8), plusEen}
                             << QStringList{"3/10", "7/10", "3/7", "4/11"} << 2;
}

// In every row the right answer g/n sits in antwoord1, and goedepositie is 0.
void TestMaatbeker::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, antwoorden);
    QFETCH(int, reseeds);

    ScriptedRun run(draws, niveau);
    run.run(&B_maatbeker_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    const Oefening& o = run.o;
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    QCOMPARE(o.goedepositie, qint16(0));
}

// r = 1 in variant 3 gives g 1 and n 3, and the plusEen draw gives the last answer 2/4.
void TestMaatbeker::jugLiquidAndMarks() {
    // 1 of 3 in variant 3: green liquid, white marks.
    ScriptedRun run({trekVoor(1), plusEen}, 3);
    run.run(&B_maatbeker_02_16_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(7));

    const auto& items = pic.items();
    const QList<QPair<QPointF, QPointF>> beker{
        {{2400, 600}, {2400, 1800}}, {{3000, 650}, {3000, 1800}},  {{2400, 1800}, {3000, 1800}},
        {{3000, 650}, {3050, 600}},  {{2380, 700}, {2180, 700}},   {{2180, 700}, {2130, 900}},
        {{2130, 900}, {2180, 1100}}, {{2180, 1100}, {2360, 1100}},
    };
    // The first eight items are the outline, all in palette colour 0. Four width-1 lines form the
    // walls, the base and the lip at the top right. Four width-3 lines run outside the left wall
    // between x 2130 and 2380.
    for (int i = 0; i < beker.size(); ++i) {
        QCOMPARE(items[i].p1, beker[i].first);
        QCOMPARE(items[i].p2, beker[i].second);
        QCOMPARE(items[i].color, paletteColor(0));
        QCOMPARE(items[i].drawWidth, i < 4 ? 1 : 3);
    }

    // 1180 / 3 = 393.33: lines for i = 0 to 393.
    const auto lijnen = vloeistof(pic);
    QCOMPARE(lijnen.size(), 394);
    // The liquid starts at y 1790, ten twips above the base at 1800, and climbs one twip per line;
    // 1180 is the height from 1790 up to the top mark at 610.
    QCOMPARE(lijnen.front()->p1, QPointF(2410, 1790));
    QCOMPARE(lijnen.back()->p1, QPointF(2410, 1790 - 393));
    QCOMPARE(lijnen.back()->color, paletteColor(2));
    QCOMPARE(lijnen.back()->drawWidth, 1);

    // vloeistof and streepjes both return pointers into the same items list, so the address
    // comparison below checks that the marks are drawn after the liquid.
    const auto marks = streepjes(pic);
    QCOMPARE(marks.size(), 3);
    // Mark k sits at 1790 - k * 1180 / n, so the first is at about 1396.67 and the third, k = n,
    // is at 610.
    QCOMPARE(marks[0]->p1.y(), 1790 - 1180.0 / 3);
    QCOMPARE(marks[2]->p1.y(), 610.0); // the top of the scale
    QCOMPARE(marks[0]->color, paletteColor(15));
    QCOMPARE(marks[0]->drawWidth, 2);
    // The marks lie over the liquid.
    QVERIFY(marks[0] > lijnen.back());
}

// Odd variants get the oneven comment texts and even variants the even ones. In the first row r 5
// holds the pair 1, 6, and kiesB picks 6, giving 6 of 7.
void TestMaatbeker::explanationAndComments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QStringList oneven2{"Je moet 't nog eens proberen.", "Je hebt niet naar het volle, maar naar het",
                              "lege gedeelte gekeken."};
    const QStringList oneven3{"Heb je soms het volle met het lege deel", "vergeleken?"};
    const QStringList oneven4{"Je hebt je vergist bij het tellen van het", "aantal streepjes..."};
    const QStringList even2{"Kies een ander antwoord.", "Heb je soms naar het lege gedeelte", "gekeken?"};
    const QStringList even3{"Je hebt het volle deel met het lege deel", "vergeleken."};
    const QStringList even4{"Je hebt je het aantal streepjes niet", "goed geteld."};

    QTest::newRow("variant 1, 6 of 7")
        << 1 << QList<float>{trekVoor(5), kiesB, plusEen}
        << QStringList{"De maatbeker is in 7 gelijke stukken verdeeld.",
                       "Je ziet dat de limonade tot aan het zesde streepje komt.",
                       "De maatbeker is dus voor 6/7 deel gevuld."}
        << oneven2 << oneven3 << oneven4;
    QTest::newRow("variant 4, 9 of 10")
        << 4 << QList<float>{trekVoor(8), minEen}
        << QStringList{"De maatbeker is in 10 gelijke stukken verdeeld.",
                       "Je ziet dat de limonade tot aan het negende streepje komt.",
                       "De maatbeker is dus voor 9/10 deel gevuld."}
        << even2 << even3 << even4;
    QTest::newRow("variant 3, 3 of 8")
        << 3 << QList<float>{trekVoor(6), plusEen}
        << QStringList{"De maatbeker is in 8 gelijke stukken verdeeld.",
                       "Je ziet dat de limonade tot aan het derde streepje komt.",
                       "De maatbeker is dus voor 3/8 deel gevuld."}
        << oneven2 << oneven3 << oneven4;
    QTest::newRow("variant 2, 7 of 9")
        << 2 << QList<float>{trekVoor(7), plusEen}
        << QStringList{"De maatbeker is in 9 gelijke stukken verdeeld.",
                       "Je ziet dat de limonade tot aan het zevende streepje komt.",
                       "De maatbeker is dus voor 7/9 deel gevuld."}
        << even2 << even3 << even4;
}

// The question lines are the same in every row, and the unused help, script and answer-mode fields
// hold a single space.
void TestMaatbeker::explanationAndComments() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run(draws, niveau);
    run.run(&B_maatbeker_02_16_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    const QStringList vraag{"Een maatbeker is gedeeltelijk met",
                            "limonade gevuld.",
                            "De maatbeker heeft maatstreepjes.",
                            "Voor welk deel is de maatbeker vol?",
                            "Gebruik eventueel de muis-pijl om de",
                            "streepjes te tellen...",
                            " "};
    // Regels lines are indexed from 1, so line i is matched with vraag[i - 1].
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(o.vraagtekst[i], vraag[i - 1]);
    QCOMPARE(regels(o.uitlegtekst), uitleg);
    QCOMPARE(regels(o.fouttekst2), fout2);
    QCOMPARE(regels(o.fouttekst3), fout3);
    QCOMPARE(regels(o.fouttekst4), fout4);
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.hulptekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

// Variant 5 lies beyond the four variants and becomes 1; r 3 in variant 1 has the single table
// value 1, hence "1/5".
void TestMaatbeker::niveauWraps() {
    ScriptedRun run({trekVoor(3), plusEen}, 5);
    run.run(&B_maatbeker_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("1/5"));
}

// Runs the check for every exercise sweep makes across four variants.
void TestMaatbeker::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const QString& a4 = o.antwoord4;
        // A last answer whose first and last characters match is always refused, so none may reach
        // the Oefening.
        QVERIFY(a4.front() != a4.back());
        // g/n is what the jug shows: g + 1 over n + 1 or n - 1 in the last answer.
        const int g = o.antwoord1.section('/', 0, 0).toInt(), n = o.antwoord1.section('/', 1, 1).toInt();
        QVERIFY(g >= 1 && g < n && n <= 10);
        QCOMPARE(a4.section('/', 0, 0).toInt(), g + 1);
        QVERIFY(qAbs(a4.section('/', 1, 1).toInt() - n) == 1);
        // One line per twip up to 1180 * g / n, truncated, plus the line at 0. For example, g 6
        // and n 7 give 1011.43, so 1012 lines.
        QCOMPARE(vloeistof(o.plaatje).size(), int(1180.0 * g / n) + 1);
    };
    sweep(&B_maatbeker_02_16_click, 4, opties);
}

GENERATOR_TEST(TestMaatbeker)
} // namespace maatbeker_test

#include "maatbeker.moc"
