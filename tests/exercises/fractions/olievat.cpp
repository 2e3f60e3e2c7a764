/*
 * Tests the oil drum problem, which subtracts a drained amount B from a starting amount A, both
 * drawn in quarter litres, and offers the difference among three wrong answers. Each test feeds a
 * ScriptedRun the random values from draws, runs the click handler and checks the answers, the
 * question and explanation texts, the hints or the picture of drum, tap and bucket. Depending on
 * level, answers use the quarter glyphs or comma decimals, so expected strings are built from the
 * kwart, half and driekwart constants. sweepAllVariants converts every answer back into quarters
 * to check the arithmetic.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace olievat_test {

// A and B in quarter litres, then the two choices of the wrong answers.
QList<float> draws(int A, int B, float w1 = 0.2f, float w2 = 0.2f) {
    // A is offset by 51 from a 200-wide draw and B from a 100-wide one; 171 is 42,75 litres and 61
    // is 15,25. As answers_data shows, w1 below 0.5 puts the second answer a quarter lower and w2
    // below 0.5 puts the third a litre higher.
    return {trekVoor(200, 0, A - 51), trekVoor(100, 0, B - 51), w1, w2};
}

// The sweep's kwarten counts these glyphs as one, two and three quarters.
const QString kwart = tekst::teken(188), half = tekst::teken(189), driekwart = tekst::teken(190);

class TestOlievat : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void explanation_data();
    void explanation();
    void amountsDrawnAgain_data();
    void amountsDrawnAgain();
    void picture_data();
    void picture();
    void hints_data();
    void hints();
    void niveauWraps();
    void sweepAllVariants();
};

void TestOlievat::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("verwacht");
    // 42,75 - 15,25 = 27,5.
    QTest::newRow("1: down, up") << 1 << draws(171, 61, 0.2f, 0.2f)
                                 << QStringList{"27" + half + " liter", "27" + kwart + " liter", "28,5 liter",
                                                "58 liter"};
    // Level 1 writes the right answer with the half glyph, while level 2 uses a comma; the second
    // answer keeps a quarter glyph at both levels.
    QTest::newRow("1: up, down") << 1 << draws(171, 61, 0.7f, 0.7f)
                                 << QStringList{"27" + half + " liter", "27" + driekwart + " liter",
                                                "26,5 liter", "58 liter"};
    QTest::newRow("2") << 2 << draws(171, 61, 0.2f, 0.7f)
                       << QStringList{"27,5 liter", "27" + kwart + " liter", "26,5 liter", "58 liter"};
    // 36,25 - 15,5 = 20,75; a quarter more is whole.
    QTest::newRow("3: whole second answer")
        << 3 << draws(145, 62, 0.7f, 0.2f)
        << QStringList{"20" + driekwart + " liter", "21 liter", "21,75 liter", "51,75 liter"};
    // At level 2, 145 - 63 = 82 quarters, which is 20,5 litres; the sum of 208 quarters is whole,
    // so the fourth answer reads "52 liter".
    QTest::newRow("2: whole fourth answer")
        << 2 << draws(145, 63, 0.7f, 0.2f)
        << QStringList{"20,5 liter", "20" + driekwart + " liter", "21,5 liter", "52 liter"};
}

void TestOlievat::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(d, niveau);
    run.run(&M_olievat_03_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Exactly one reseed per run; amountsDrawnAgain shows that rejected amounts do not add more.
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestOlievat::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("laatste");
    // Levels 1 and 5 add the fraction form of the result, and level 2 gives only the comma form.
    QTest::newRow("1") << 1 << "Dan krijg je 27,5 liter, wat gelijk is aan 27" + half + " liter.";
    QTest::newRow("2") << 2 << QString("Dan krijg je 27,5 liter.");
    QTest::newRow("5") << 5 << "Dan krijg je 27,5 liter, wat gelijk is aan 27" + half + " liter.";
}

void TestOlievat::explanation() {
    QFETCH(int, niveau);
    QFETCH(QString, laatste);
    ScriptedRun run(draws(171, 61), niveau);
    run.run(&M_olievat_03_06_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Een olievat bevatte eerst", "42,75 liter olie.",
                          "Een automonteur liet daar 15" + kwart + " liter", "uit lopen.",
                          "Hoeveel liter olie zit er nog", "in het olievat?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Om deze som te maken moet je gelijksoortige breuken",
                          "maken. Maak dus van 15" + kwart + " een breuk met een komma.",
                          "Dat wordt dus 15,25 liter.", "Dit moet je aftrekken van 42,75 liter.", laatste}));
    QCOMPARE(regels(o.uitlegscript), QStringList());
}

void TestOlievat::amountsDrawnAgain_data() {
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("B");
    // Each row breaks one rule the sweep checks: 171 - 93 = 78 quarters is under 80, 172 and 64
    // are whole litres, and 173 - 61 = 112 quarters is a whole difference.
    QTest::newRow("difference below 20") << 171 << 93;
    QTest::newRow("whole starting amount") << 172 << 61;
    QTest::newRow("whole drained amount") << 171 << 64;
    QTest::newRow("whole difference") << 173 << 61;
}

void TestOlievat::amountsDrawnAgain() {
    QFETCH(int, A);
    QFETCH(int, B);
    // Drawn again without a new reseed.
    QList<float> d{trekVoor(200, 0, A - 51), trekVoor(100, 0, B - 51)};
    // The rejected pair comes first, then the accepted 171 and 61 with both choices, so the list
    // fits only if exactly one pair is thrown away.
    ScriptedRun run(d + draws(171, 61), 1);
    run.run(&M_olievat_03_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(run.o.vraagtekst[2], QString("42,75 liter olie."));
}

void TestOlievat::picture_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("kleur");
    QTest::newRow("1 black") << 1 << 0;
    QTest::newRow("2 red") << 2 << 4;
    QTest::newRow("3 dark grey") << 3 << 8;
    QTest::newRow("4 red") << 4 << 4;
    QTest::newRow("5 dark grey") << 5 << 8;
}

void TestOlievat::picture() {
    QFETCH(int, niveau);
    QFETCH(int, kleur);
    ScriptedRun run(draws(171, 61), niveau);
    // The fill style is set to solid before the run, yet the drum outline must still come out with
    // a transparent fill.
    run.plaatje.setFillStyle(platform::FillSolid); // left by an earlier exercise
    prepareExercise(run.o);
    run.run(&M_olievat_03_06_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(7));
    const auto& items = pic.items();
    // Drum outline, eight tap lines, three bucket lines, the oil box and oil stream, then the
    // emptied part and the bucket fill.
    QCOMPARE(items.size(), std::size_t(1 + 8 + 3 + 2 + 2));
    const QColor olie = paletteColor(kleur);

    QCOMPARE(items[0].kind, PictureItem::Kind::Box);
    QVERIFY(!items[0].filledBox);
    QCOMPARE(items[0].fillStyle, int(platform::FillTransparent));
    QCOMPARE(items[0].p1, QPointF(2400, 250));
    QCOMPARE(items[0].p2, QPointF(3200, 1450));
    QCOMPARE(items[0].color, paletteColor(0));
    QCOMPARE(items[0].drawWidth, 2);

    const QList<QPair<QPointF, QPointF>> kraan{
        {{3203, 1400}, {3373, 1400}}, {{3203, 1450}, {3303, 1450}}, {{3373, 1400}, {3373, 1460}},
        {{3303, 1450}, {3303, 1470}}, {{3200, 1430}, {3200, 1420}}, {{3310, 1360}, {3310, 1330}},
        {{3310, 1416}, {3310, 1420}}, {{3310, 1330}, {3370, 1330}}, {{3000, 1600}, {3000, 1900}},
        {{3000, 1900}, {4000, 1900}}, {{4000, 1900}, {4000, 1600}}};
    // The first eight lines form the tap; the last three, in colour 1, are the bucket's sides and
    // bottom.
    const int kraankleuren[] = {0, 0, 0, 0, 7, 14, 14, 14, 1, 1, 1};
    for (int i = 0; i < 11; ++i) {
        QCOMPARE(items[1 + i].p1, kraan[i].first);
        QCOMPARE(items[1 + i].p2, kraan[i].second);
        QCOMPARE(items[1 + i].color, paletteColor(kraankleuren[i]));
        QCOMPARE(items[1 + i].drawWidth, 2);
    }
    QVERIFY(items[12].filledBox);
    QCOMPARE(items[12].p1, QPointF(2430, 380));
    QCOMPARE(items[12].p2, QPointF(3170, 1430));
    QCOMPARE(items[12].color, olie);
    QCOMPARE(items[13].p1, QPointF(3170, 1420));
    QCOMPARE(items[13].p2, QPointF(3270, 1420));
    QCOMPARE(items[13].color, olie);
    QCOMPARE(items[13].drawWidth, 2);
    // What 600 one-pixel lines fill: the drum emptied from y = 351 to 950, the bucket filled
    // from 1869.7 up to 1690.
    const PictureItem& leeg = items[14];
    QVERIFY(leeg.filledBox);
    QCOMPARE(leeg.p1, QPointF(2430, 351));
    QCOMPARE(leeg.p2, QPointF(3185, 950));
    QCOMPARE(leeg.color, paletteColor(7));
    QCOMPARE(leeg.drawWidth, 1);
    const PictureItem& emmer = items[15];
    QVERIFY(emmer.filledBox);
    QCOMPARE(emmer.p1, QPointF(3020, 1690));
    QCOMPARE(emmer.p2.x(), 3985.0);
    // The bucket edge is fractional, so it is compared within 1e-9 instead of exactly.
    QVERIFY(qAbs(emmer.p2.y() - 1869.7) < 1e-9);
    QCOMPARE(emmer.color, olie);
    QCOMPARE(emmer.drawWidth, 1);
    // The pen width is left at 1 once drawing ends.
    QCOMPARE(pic.drawWidth(), 1);
}

void TestOlievat::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList a1{"Maak van de streepbreuk een kommagetal."};
    const QStringList a2{"Maak een kommagetal van die streepbreuk en", "doe dan de aftrekking."};
    const QStringList b1{"Maak een kommagetal van die streepbreuk."};
    const QStringList b2{"Maak van die streepbreuk een kommagetal en",
                         "trek dan de twee kommagetallen van elkaar af."};
    const QStringList c2{"Maak een kommagetal van die streepbreuk en", "trek ze dan van elkaar af."};
    // Levels 1 and 4 share texts, as do 2 and 5, and level 3 has a second hint of its own.
    QTest::newRow("1") << 1 << a1 << a2;
    QTest::newRow("2") << 2 << b1 << b2;
    QTest::newRow("3") << 3 << a1 << c2;
    QTest::newRow("4") << 4 << a1 << a2;
    QTest::newRow("5") << 5 << b1 << b2;
}

void TestOlievat::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(draws(171, 61), niveau);
    run.run(&M_olievat_03_06_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestOlievat::niveauWraps() {
    // Level 6 wraps to level 1, which gives the half-glyph answer and black oil.
    ScriptedRun run(draws(171, 61), 6);
    run.run(&M_olievat_03_06_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, "27" + half + " liter");
    QCOMPARE(run.plaatje.items()[12].color, paletteColor(0));
}

void TestOlievat::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // In quarters: "42,75" or "15¼".
        const auto kwarten = [](QString t) {
            // Only the first word counts, so "15¼ liter" gives "15¼" and "21 liter" gives 21,
            // which is 84 quarters.
            t = t.section(' ', 0, 0);
            int rest = 0;
            if (t.endsWith(QChar(0xbc))) rest = 1;
            if (t.endsWith(QChar(0xbd))) rest = 2;
            if (t.endsWith(QChar(0xbe))) rest = 3;
            if (rest) t.chop(1);
            if (t.contains(',')) {
                // After a comma, "25" is one quarter, "5" two and anything else three; for example
                // "42,75" gives 4 * 42 + 3 = 171.
                rest = t.section(',', 1) == "25" ? 1 : t.section(',', 1) == "5" ? 2 : 3;
                t = t.section(',', 0, 0);
            }
            return 4 * t.toInt() + rest;
        };
        // Word 4 of vraagtekst[3] is the drained amount, as in "Een automonteur liet daar 15¼
        // liter".
        const int A = kwarten(o.vraagtekst[2]), B = kwarten(o.vraagtekst[3].section(' ', 4, 4));
        // Neither amount nor their difference may be whole, and the difference must be at least 80
        // quarters; these are the same rules amountsDrawnAgain triggers.
        QVERIFY(A % 4 && B % 4 && (A - B) % 4 && A - B >= 80);
        QCOMPARE(kwarten(o.antwoord1), A - B);
        // The second answer is one quarter off, the third one litre off, and the fourth is the sum
        // A + B.
        QCOMPARE(qAbs(kwarten(o.antwoord2) - (A - B)), 1);
        QCOMPARE(qAbs(kwarten(o.antwoord3) - (A - B)), 4);
        QCOMPARE(kwarten(o.antwoord4), A + B);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(o.antwoord(i).endsWith(" liter"));
    };
    // sweep runs the handler over generated exercises and calls controle on each one.
    sweep(&M_olievat_03_06_click, 5, opties);
}

GENERATOR_TEST(TestOlievat)
} // namespace olievat_test

#include "olievat.moc"
