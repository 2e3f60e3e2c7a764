/*
 * Tests the bread-energy exercise M_voeding_1_00_19_click with scripted draws: a loaf's energy per
 * kg, its weight, the number of slices and the right-answer position. The answer is energy x
 * weight / slices, rounded to whole kJ. The four buttons climb by 20 kJ from A to D. A pass is
 * drawn again when the right answer or any distractor would leave 100..999, which the answers rows
 * check through the reseed count. The texts, picture and hints tests check the wording and layout
 * for given draws and levels. sweepArithmetic recomputes each answer from the generated texts
 * alone.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace voeding_1_test {

// Energy per kg runs 10.000..13.900 in steps of 100 and weight 500..1.400 in steps of 100; slices
// and the position go in as drawn. Example: pass(12300, 800, 13, 2) scripts 23, 3, 13 and 2.
QList<float> pass(int e, int g, int n, int goedepositie) {
    return {trekVoor(40, 0, (e - 10000) / 100), trekVoor(10, 0, (g - 500) / 100), trekVoor(10, 10, n),
            trekVoor(4, 1, goedepositie)};
}

// Formats each whole number with QString::number, so there are no thousands separators, and
// appends " kJ".
QStringList kJ(const QList<int>& getallen) {
    QStringList r;
    for (int g : getallen)
        r << QString::number(g) + " kJ";
    return r;
}

// Taken from tekst::een so the expected texts use the same word as the generator.
const QString een = tekst::een();

class TestVoeding1 : public QObject {
    Q_OBJECT
  private slots:
    void sweepArithmetic();
    void answers_data();
    void answers();
    void texts_data();
    void texts();
    void picture();
    void hints_data();
    void hints();
};

// Each single pass costs two reseeds, so rows that add a second pass expect four.
void TestVoeding1::answers_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<int>("goedepositie");
    QTest::addColumn<QStringList>("answers");
    // 12.300 x 0,8 / 13 = 756,92...
    QTest::newRow("right on B") << pass(12300, 800, 13, 2) << 2 << 2 << kJ({737, 757, 777, 797});
    // The same numbers with the answer on D shift every button down: 757 - 60 = 697 on A.
    QTest::newRow("right on D") << pass(12300, 800, 13, 4) << 2 << 4 << kJ({697, 717, 737, 757});
    // 10.500 x 0,7 / 12 = 612,5 exactly: the half goes up.
    QTest::newRow("exact half") << pass(10500, 700, 12, 1) << 2 << 1 << kJ({613, 633, 653, 673});
    // 10.100 x 0,6 / 11 = 550,90...; 10.600 x 0,6 / 17 = 374,11...
    QTest::newRow("rounds up") << pass(10100, 600, 11, 3) << 2 << 3 << kJ({511, 531, 551, 571});
    // 374,11 rounds down to 374 and sits on A.
    QTest::newRow("rounds down") << pass(10600, 600, 17, 1) << 2 << 1 << kJ({374, 394, 414, 434});
    // 13.300 x 1 / 14 = 950: on A the answer on D would be 1010.
    QTest::newRow("D past 999 is drawn again")
        << pass(13300, 1000, 14, 1) + pass(13300, 1000, 14, 4) << 4 << 4 << kJ({890, 910, 930, 950});
    // 13.900 x 1,4 / 10 = 1946: never fits.
    QTest::newRow("right answer past 999")
        << pass(13900, 1400, 10, 4) + pass(10000, 800, 16, 1) << 4 << 1 << kJ({500, 520, 540, 560});
}

void TestVoeding1::answers() {
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    // Level 3 for all answer rows; the arithmetic does not depend on the level.
    ScriptedRun run(draws, 3);
    run.run(&M_voeding_1_00_19_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The reseed count shows whether and how often the generator rejected a pass.
    QCOMPARE(run.random.reseeds(), reseeds);
    QTEST(int(run.o.goedepositie), "goedepositie");
    QTEST(antwoorden(run.o), "answers");
}

// The explanation writes the slice weight to one decimal and in kg to four, but the kJ result
// comes from the unrounded quotient, as 700 / 15 shows: 0,0467 x 11.000 would be 513,7, yet it
// prints 513 (11.000 x 0,7 / 15 = 513,33).
void TestVoeding1::texts_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("question");
    QTest::addColumn<QStringList>("explanation");
    QTest::newRow("slice with a decimal")
        << pass(12300, 800, 13, 2)
        << QStringList{"Je hebt een brood van 800 gram.",
                       "Van dit brood snijd je 13 boterhammen.",
                       "Alle boterhammen zijn even dik.",
                       "Hiernaast zie je hoeveel energie in",
                       "dit soort brood zit.",
                       "Hoeveel energie zit er in elk",
                       "zo'n snee?"}
        << QStringList{"Elke snee brood is 800 / 13 = 61,5 g = 0,0615 kg,", "want 1 g = 0,001 kg.",
                       "1 kg brood heeft 12.300 kJ energie, dus " + een + " snee brood",
                       "heeft 0,0615 x 12.300 = 757 kJ energie."};
    QStringList vraag{"Je hebt een brood van 1.000 gram.", "Van dit brood snijd je 16 boterhammen."};
    QTest::newRow("loaf of 1.000 g, 62,5 g a slice")
        << pass(12000, 1000, 16, 1) << vraag
        << QStringList{"Elke snee brood is 1.000 / 16 = 62,5 g = 0,0625 kg,", "want 1 g = 0,001 kg.",
                       "1 kg brood heeft 12.000 kJ energie, dus " + een + " snee brood",
                       "heeft 0,0625 x 12.000 = 750 kJ energie."};
    vraag = QStringList{"Je hebt een brood van 800 gram.", "Van dit brood snijd je 16 boterhammen."};
    QTest::newRow("whole slice") << pass(10000, 800, 16, 4) << vraag
                                 << QStringList{"Elke snee brood is 800 / 16 = 50 g = 0,05 kg,",
                                                "want 1 g = 0,001 kg.",
                                                "1 kg brood heeft 10.000 kJ energie, dus " + een +
                                                    " snee brood",
                                                "heeft 0,05 x 10.000 = 500 kJ energie."};
    vraag = QStringList{"Je hebt een brood van 700 gram.", "Van dit brood snijd je 15 boterhammen."};
    // 700 / 15 = 46,66...; 900 / 16 = 56,25 goes up on its second decimal.
    QTest::newRow("slice rounded up")
        << pass(11000, 700, 15, 1) << vraag
        << QStringList{"Elke snee brood is 700 / 15 = 46,7 g = 0,0467 kg,", "want 1 g = 0,001 kg.",
                       "1 kg brood heeft 11.000 kJ energie, dus " + een + " snee brood",
                       "heeft 0,0467 x 11.000 = 513 kJ energie."};
    vraag = QStringList{"Je hebt een brood van 900 gram.", "Van dit brood snijd je 16 boterhammen."};
    QTest::newRow("slice half up") << pass(10000, 900, 16, 1) << vraag
                                   << QStringList{"Elke snee brood is 900 / 16 = 56,3 g = 0,0563 kg,",
                                                  "want 1 g = 0,001 kg.",
                                                  "1 kg brood heeft 10.000 kJ energie, dus " + een +
                                                      " snee brood",
                                                  "heeft 0,0563 x 10.000 = 563 kJ energie."};
}

void TestVoeding1::texts() {
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, question);
    ScriptedRun run(draws, 1);
    run.run(&M_voeding_1_00_19_click);
    QVERIFY(!run.random.ranOut());
    // Only the first lines of the question are compared, as many as the row supplies, so later
    // rows give just the two lines that change.
    QCOMPARE(regels(run.o.vraagtekst).mid(0, question.size()), question);
    QTEST(regels(run.o.uitlegtekst), "explanation");
    QCOMPARE(run.o.tijdslimiet, qint16(0));
    QCOMPARE(run.o.antwoordmodus, QString(" "));
    QCOMPARE(regels(run.o.uitlegscript), QStringList{});
    QCOMPARE(regels(run.o.fouttekst2), QStringList{});
}

void TestVoeding1::picture() {
    // Level 11 is asked for, yet the exercise reports level 1.
    ScriptedRun run(pass(12000, 1000, 16, 1), 11);
    run.run(&M_voeding_1_00_19_click);
    QCOMPARE(run.o.niveau, 1);
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.texts(), (QStringList{"IN DE RECLAME:", "tijgerbrood (1.000 g)",
                                               "met een voedingswaarde van 12.000 kJ per kg."}));
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(15));
    QCOMPARE(items[0].p1, QPointF(500, 300));
    QCOMPARE(items[0].color, platform::paletteColor(12));
    QCOMPARE(items[0].fontSize, 15.0);
    QCOMPARE(items[1].p1, QPointF(600, 800));
    QCOMPARE(items[1].color, platform::paletteColor(1));
    QCOMPARE(items[1].fontSize, 18.0);
    // Only the loaf name is italic, and it is the largest of the three texts.
    QVERIFY(items[1].italic);
    QCOMPARE(items[2].p1, QPointF(500, 1500));
    QCOMPARE(items[2].color, platform::paletteColor(12));
    QCOMPARE(items[2].fontSize, 9.0);
    QVERIFY(!items[2].italic);
}

void TestVoeding1::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("brood");
    QTest::addColumn<QStringList>("hint1");
    QTest::addColumn<QStringList>("hint2");
    // Level 1 has its own hint wording; levels 2, 5 and 10 share one and differ only in the loaf's
    // name.
    QTest::newRow("1") << 1 << "tijgerbrood (800 g)"
                       << QStringList{"Eerste stap: bereken het gewicht van " + een + " snee..."}
                       << QStringList{"Eerste stap: bereken het gewicht van " + een + " snee.",
                                      "Tweede stap: reken dat gewicht om in kg...",
                                      "Derde stap: vermenigvuldig dat aantal kg met het",
                                      "aantal kJ per kg..."};
    const QStringList hint1{"Eerste stap: bereken het gewicht van " + een + " sneetje."};
    const QStringList hint2{hint1[0], "Tweede stap: reken dat om in kg...",
                            "Derde stap: vermenigvuldig dat gewicht (in kg) met het", "aantal kJ per kg..."};
    QTest::newRow("2") << 2 << "volkorenbrood (800 g)" << hint1 << hint2;
    QTest::newRow("5") << 5 << "driekorenbrood (800 g)" << hint1 << hint2;
    QTest::newRow("10") << 10 << "lijnzaadbrood (800 g)" << hint1 << hint2;
}

void TestVoeding1::hints() {
    QFETCH(int, niveau);
    ScriptedRun run(pass(12300, 800, 13, 2), niveau);
    run.run(&M_voeding_1_00_19_click);
    QCOMPARE(run.o.niveau, niveau);
    // value(1) gives an empty string instead of failing if the picture has fewer than two texts.
    QTEST(run.plaatje.texts().value(1), "brood");
    QTEST(regels(run.o.hulptekst1), "hint1");
    QTEST(regels(run.o.hulptekst2), "hint2");
}

// The right answer follows from the loaf, the slices and the advertisement; the four climb by 20.
void TestVoeding1::sweepArithmetic() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const int g = o.vraagtekst[1].section(' ', 5, 5).remove('.').toInt();
        const int n = o.vraagtekst[2].section(' ', 5, 5).toInt();
        const int e = o.uitlegtekst[3].section(' ', 4, 4).remove('.').toInt();
        const qint64 teller = qint64(e) * g, noemer = 1000LL * n;
        // Rounds half up in integers: for 12.300 x 800 / 13.000 it computes 19.693.000 / 26.000 =
        // 757.
        const qint64 r = (2 * teller + noemer) / (2 * noemer);
        QCOMPARE(o.antwoord(o.goedepositie), QString::number(r) + " kJ");
        for (int k = 1; k <= 4; ++k) {
            const int a = o.antwoord(k).section(' ', 0, 0).toInt();
            // Button k holds the right answer plus 20 kJ for each step away from the right
            // position, so A is 60 below it when the answer is on D.
            QCOMPARE(a, int(r) + (k - o.goedepositie) * 20);
            QVERIFY(a >= 100 && a <= 999);
        }
    };
    // The check runs on every exercise the sweep generates.
    sweep(&M_voeding_1_00_19_click, 10, opties);
}

GENERATOR_TEST(TestVoeding1)
} // namespace voeding_1_test

#include "voeding_1.moc"
