/*
 * Checks the blackboard generator L_schoolbord_11_06_click, which asks for a fraction of a decimal
 * number. A run draws the fraction and the decimal, then coin flips for the wrong answers. The
 * picture shows a numerator, a bar, a denominator and a board line "deel van D =", and the
 * explanation script prints the answer behind the "=". answers() measures that printed answer's
 * ink against the board line in the platform font, workedExample() pins the full texts and item
 * layout, hints() checks the hint wording per level, and sweepAllVariants() recomputes the answer
 * from the picture.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace schoolbord_test {
const float plus = 0.2f, min = 0.7f; // one part more or less; a tenth or ten times

class TestSchoolbord : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

// Each row states the reseeds its draws cause; the row that has to draw again takes 8 instead of
// 2.
void TestSchoolbord::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("verwacht");
    // The script with %1 for the answer's x: the place the layout gives (plek), unless the font has put the
    // "=" past it.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("plek");

    // Worked: 1,24 is 124 hundredths, and 124 divided by 4 gives 31, so the answer is 0,31. 0,62
    // is one part more, and 3,1 and 6,2 are ten times these.
    QTest::newRow("numerator 1: one part more only")
        << 1 << QList<float>{trekVoor(18, 1, 2), trekVoor(90, 2, 31), min, plus, min} << 2
        << "deel  van  1,24  = " << QStringList{" 0,31", " 0,62", " 3,1", " 6,2"} << "PRINT_%1_800_12_20_0,31"
        << 4100;
    // Each part here is 0,21, since 1,05 - 0,84 = 0,21. 10,5 is ten times the answer and 0,084 a
    // tenth of 0,84.
    QTest::newRow("an answer above 1 keeps its zero")
        << 1 << QList<float>{trekVoor(18, 1, 4), trekVoor(90, 2, 21), min, plus} << 2
        << "deel  van  1,26  = " << QStringList{" 1,05", " 0,84", " 10,5", " 0,084"}
        << "PRINT_%1_800_12_20_1,05" << 4100;
    // Whole-number answers drop the comma, as " 1" and " 10" show, and keep their zeros.
    QTest::newRow("whole numbers keep their zeros")
        << 3 << QList<float>{trekVoor(18, 1, 3), trekVoor(90, 2, 50), min, min} << 2
        << "deel  van  2,5  = " << QStringList{" 1,5", " 1", " 15", " 10"} << "PRINT_%1_800_12_20_1,5"
        << 4000;
    // Below 1, the board line has one blank after "van" instead of two.
    QTest::newRow("a number below 1 has no blank")
        << 1 << QList<float>{trekVoor(18, 1, 1), trekVoor(90, 2, 25), plus, plus} << 2
        << "deel  van 0,75  = " << QStringList{" 0,25", " 0,5", " 2,5", " 0,05"} << "PRINT_%1_800_12_20_0,25"
        << 4100;
    // The row name lists the rejected draws. The draws that are kept give 0,5 and the answer 0,1,
    // after eight reseeds.
    QTest::newRow("draws 7 and 8, a whole D and a small answer are drawn again")
        << 5
        << QList<float>{trekVoor(18, 1, 7),
                        trekVoor(18, 1, 8),
                        trekVoor(18, 1, 9),
                        trekVoor(90, 2, 25),
                        trekVoor(18, 1, 10),
                        trekVoor(90, 2, 9),
                        trekVoor(18, 1, 3),
                        trekVoor(90, 2, 10),
                        min,
                        plus,
                        plus}
        << 8 << "deel  van 0,5  = " << QStringList{" 0,1", " 0,2", " 1", " 0,02"} << "PRINT_%1_800_12_20_0,1"
        << 4000;
    // Variant 2 takes one more draw here, 0.6f, for sevenths: 0,91 / 7 = 0,13, so 4 parts are 0,52
    // and 5 parts are 0,65.
    QTest::newRow("sevenths in variant 2")
        << 2 << QList<float>{trekVoor(18, 1, 13), 0.6f, trekVoor(90, 2, 13), plus, min} << 2
        << "deel  van 0,91  = " << QStringList{" 0,52", " 0,65", " 5,2", " 6,5"} << "PRINT_%1_800_12_20_0,52"
        << 4100;
}

void TestSchoolbord::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QString, som);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, script);
    QFETCH(int, plek);

    ScriptedRun run(draws, niveau);
    run.run(&L_schoolbord_11_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.plaatje.items().back().text, som);
    // The script must be a single line of the form PRINT_x_800_12_20_answer, where underscore
    // field 1 is x and fields 5 onward are the answer text.
    QCOMPARE(regels(run.o.uitlegscript).size(), 1);
    const QString regel = run.o.uitlegscript[1];
    const int x = regel.section(QLatin1Char('_'), 1, 1).toInt();
    // Filling %1 with the x read back makes every other field exact, so only x may vary with the
    // font.
    QCOMPARE(regel, script.arg(x));
    // x must never be left of the layout's place plek.
    QVERIFY2(x >= plek, qPrintable(regel));
    // The answer stands behind the "=" on the board, clear of it and on the board.
    const platform::PictureItem& bord = run.plaatje.items().back();
    // A copy of the board item with the answer text at (x, 800), so textInk() measures the answer
    // in the same font and size as the board line.
    platform::PictureItem antwoord = bord;
    antwoord.text = regel.section(QLatin1Char('_'), 5);
    antwoord.p1 = QPointF(x, 800);
    const QRectF inkt = platform::Picture::textInk(antwoord);
    // The gap runs from the right edge of the "=" ink to the left edge of the answer ink, and must
    // be at least 15 twips.
    const double tussen = inkt.left() - platform::Picture::textInk(bord).right();
    QVERIFY2(tussen >= 15,
             qPrintable(QStringLiteral("%1: %2 twips behind the \"=\"").arg(regel).arg(tussen)));
    // When the font has pushed x past plek, the gap may not exceed the width of two blanks, so the
    // answer stays close behind the "=".
    if (x > plek)
        QVERIFY2(tussen <= run.plaatje.textWidth(QStringLiteral("  ")),
                 qPrintable(QStringLiteral("%1: %2 twips behind the \"=\"").arg(regel).arg(tussen)));
    // The answer's ink must end inside the picture width.
    QVERIFY2(inkt.right() <= run.plaatje.width(), qPrintable(regel));
}

void TestSchoolbord::workedExample() {
    // Worked: 2,16 is 216 hundredths; divided by 8 that is 27, and times 3 it is 81, so the answer
    // is 0,81. 1,08 is four parts, 8,1 is ten times the answer, and 0,108 is a tenth of 1,08.
    ScriptedRun run({trekVoor(18, 1, 6), trekVoor(4, 0, 1), trekVoor(90, 2, 27), plus, plus}, 2);
    run.run(&L_schoolbord_11_06_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE(antwoorden(o), (QStringList{" 0,81", " 1,08", " 8,1", " 0,108"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het gegeven getal kun je lezen als", "216 honderdste. Deel dit aantal eerst",
                          "door 8, dan krijg je 27 honderdste.",
                          "Ten slotte vermenigvuldig je nog met 3, zodat je",
                          "krijgt: 3 x 27 is 81 honderdste. Dat schrijf je als  0,81."}));
    // The layout's place is 4100; Liberation Sans puts the "=" past it, and the answer follows it
    // (where exactly, answers() checks).
    const int x = o.uitlegscript[1].section(QLatin1Char('_'), 1, 1).toInt();
    QVERIFY(x > 4100);
    QCOMPARE(regels(o.uitlegscript), QStringList{QStringLiteral("PRINT_%1_800_12_20_0,81").arg(x)});
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Op het schoolbord staat een som.", " ", "Kies het goede antwoord."}));

    QCOMPARE(run.plaatje.backColor(), paletteColor(0));
    const auto& items = run.plaatje.items();
    // The four items are the numerator, the bar, the denominator and the board line.
    QCOMPARE(items.size(), size_t(4));
    QCOMPARE(items[0].text, QString(" 3"));
    QCOMPARE(items[0].p1, QPointF(500, 600));
    QCOMPARE(items[0].fontSize, 20.0);
    QCOMPARE(items[0].color, paletteColor(15));
    // The bar runs from x 500 to 900 at y 1100 with width 2, and the denominator starts at x 480
    // on the same y.
    QCOMPARE(items[1].p1, QPointF(500, 1100));
    QCOMPARE(items[1].p2, QPointF(900, 1100));
    QCOMPARE(items[1].drawWidth, 2);
    QCOMPARE(items[2].text, QString(" 8"));
    QCOMPARE(items[2].p1, QPointF(480, 1100));
    QCOMPARE(items[3].text, QString("deel  van  2,16  = "));
    QCOMPARE(items[3].p1, QPointF(1100, 800));

    // Numerator 1 takes the second wording.
    ScriptedRun een({trekVoor(18, 1, 2), trekVoor(90, 2, 31), plus, plus}, 1);
    een.run(&L_schoolbord_11_06_click);
    QCOMPARE(regels(een.o.uitlegtekst),
             (QStringList{"Het gegeven kommagetal kun je lezen als", "124 honderdste.",
                          "Deel je dat door 4, dan krijg je 31 honderdste.",
                          "Dat kun je schrijven als  0,31.", "Het juiste antwoord is dus  0,31."}));
}

// Odd levels share one hint wording and even levels the other.
void TestSchoolbord::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList oneven1{"Maak eerst van dat kommagetal honderdsten."};
    const QStringList oneven2{"Maak eerst honderdsten van dat kommagetal en",
                              "deel dan door de noemer van de breuk."};
    const QStringList even1{"Dat kommagetal, maak daar eerst honderdsten", "van."};
    const QStringList even2{"Maak eerst honderdsten van dat kommagetal en",
                            "deel vervolgens door de noemer van de breuk."};
    QTest::newRow("1") << 1 << oneven1 << oneven2;
    QTest::newRow("2") << 2 << even1 << even2;
    QTest::newRow("3") << 3 << oneven1 << oneven2;
    QTest::newRow("4") << 4 << even1 << even2;
}

// Uses the fixed seed 23 and compares only the hint texts.
void TestSchoolbord::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    platform::SeededRandom random(23);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    prepareExercise(o);
    o.niveau = niveau;
    L_schoolbord_11_06_click(o);
    QCOMPARE(regels(o.hulptekst1), hulp1);
    QCOMPARE(regels(o.hulptekst2), hulp2);
}

void TestSchoolbord::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(o.antwoord(i).startsWith(' '));
            // At most seven characters including the leading blank; " 0,108" has six.
            QVERIFY(o.antwoord(i).size() <= 7);
            // No trailing 0 is allowed after a comma, while whole answers such as " 10" may end in
            // 0.
            QVERIFY(!o.antwoord(i).endsWith('0') || !o.antwoord(i).contains(','));
        }
        // The right answer is the fraction of the given number, in hundredths.
        const QString som = o.plaatje.items().back().text;
        const int teller = o.plaatje.items()[0].text.trimmed().toInt(),
                  noemer = o.plaatje.items()[2].text.trimmed().toInt();
        // The board text "deel  van  2,16  = " split on blanks, skipping empty parts, gives deel,
        // van, 2,16, so field 2 is D. With 3 over 8 this makes 2,16 × 3 / 8 = 0,81.
        const double D = som.section(' ', 2, 2, QString::SectionSkipEmpty).replace(',', '.').toDouble();
        const double A = QString(o.antwoord1).trimmed().replace(',', '.').toDouble();
        // The 1e-9 tolerance absorbs floating-point error from parsing the decimals.
        QVERIFY(qAbs(D * teller / noemer - A) < 1e-9);
    };
    sweep(&L_schoolbord_11_06_click, 4, opties);
}

GENERATOR_TEST(TestSchoolbord)
} // namespace schoolbord_test

#include "schoolbord.moc"
