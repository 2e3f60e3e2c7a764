/*
 * Checks the estimating exercise B_schatten_1_10_09_click. Each of ten statements, chosen by
 * niveau, shows four lengths in coloured rows, and the pupil picks the colour of the right one.
 * draws scripts the answer-set draw r and the placement p. rijen reads the row texts back from the
 * picture, and notities reads the unit-converted notes back from the explanation script. The slots
 * pin down the answer sets at each threshold of r, the row order for each p, the texts, the
 * picture layout and the wrong-answer comments, and a sweep runs a check over the ten statements.
 */
#include "exercises/estimating/estimating.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace schatten_1_test {

// The texts of the four coloured rows, top to bottom, after the statement's two lines.
QStringList rijen(const platform::Picture& pic) {
    // Drops the first two texts, the statement's two lines, leaving the four rows in drawing
    // order.
    return pic.texts().mid(2);
}

// The notes the explanation script writes beside rows 1 to 4.
QStringList notities(const Oefening& o) {
    QStringList lijst;
    for (int k = 1; k <= 4; ++k)
        lijst << o.uitlegscript[k].section(QLatin1Char('_'), 5);
    return lijst;
}

// Draws for statements that reseed before r and those that do not are the same: r, then p.
QList<float> draws(float r, int p) {
    // p is drawn from 4 values starting at 1, the row of the right answer.
    return {r, trekVoor(4, 1, p)};
}

class TestSchatten1 : public QObject {
    Q_OBJECT
  private slots:
    void answerSets_data();
    void answerSets();
    void placement_data();
    void placement();
    void statement_data();
    void statement();
    void picture();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllStatements();
};

void TestSchatten1::answerSets_data() {
    QTest::addColumn<int>("s");
    QTest::addColumn<float>("r");
    QTest::addColumn<QStringList>("lengtes");
    QTest::addColumn<QStringList>("noten");

    // With p = 1, row 1 holds the right length. A note of a single space means the row already
    // uses the common unit, as 0,4 cm does where the notes are in cm.
    QTest::newRow("1 below 0.5") << 1 << 0.49f << QStringList{"0,04 m", "0,4 cm", "4 mm", "400 mm"}
                                 << QStringList{"= 4 cm", " ", "= 0,4 cm", "= 40 cm"};
    QTest::newRow("1 at 0.5: middle") << 1 << 0.5f << QStringList{"40 mm", "4 mm", "0,4 cm", "4 dm"}
                                      << QStringList{"= 4 cm", "= 0,4 cm", " ", "= 40 cm"};
    QTest::newRow("1 at 0.66: middle") << 1 << 0.66f << QStringList{"40 mm", "4 mm", "0,4 cm", "4 dm"}
                                       << QStringList{"= 4 cm", "= 0,4 cm", " ", "= 40 cm"};
    QTest::newRow("1 above 0.66") << 1 << 0.661f << QStringList{"0,4 dm", "0,4 cm", "4 mm", "0,4 m"}
                                  << QStringList{"= 4 cm", " ", "= 0,4 cm", "= 40 cm"};
    // Each statement has its own thresholds, and the rows pin each one just below it, at it and
    // just above it.
    QTest::newRow("2 below 0.33") << 2 << 0.32f << QStringList{"110 cm", "1,1 dm", "0,11 m", "110 dm"}
                                  << QStringList{"= 1,1 m", "= 0,11 m", " ", "= 11 m"};
    QTest::newRow("2 at 0.33: middle") << 2 << 0.33f << QStringList{"1100 mm", "1,1 dm", "11 cm", "1100 cm"}
                                       << QStringList{"= 1,1 m", "= 0,11 m", "= 0,11 m", "= 11 m"};
    QTest::newRow("2 above 0.66") << 2 << 0.9f << QStringList{"11 dm", "110 mm", "11 mm", "11000 cm"}
                                  << QStringList{"= 1,1 m", "= 0,11 m", "= 0,011 m", "= 110 m"};
    QTest::newRow("3 below 0.33") << 3 << 0.1f << QStringList{"1500 dam", "1,5 hm", "0,15 hm", "15000 dam"}
                                  << QStringList{"= 15 km", "= 0,15 km", "= 0,015 km", "= 150 km"};
    QTest::newRow("3 middle") << 3 << 0.4f << QStringList{"15000 m", "150 dam", "15 dam", "150 km"}
                              << QStringList{"= 15 km", "= 1,5 km", "= 0,15 km", " "};
    // 15 hm and 150 dam are both 1,5 km, so two wrong rows share one note.
    QTest::newRow("3 above: two wrong lengths of one value")
        << 3 << 0.7f << QStringList{"150 hm", "15 hm", "150 dam", "1500 hm"}
        << QStringList{"= 15 km", "= 1,5 km", "= 1,5 km", "= 150 km"};
    QTest::newRow("4 below 0.33") << 4 << 0.0f << QStringList{"800 mm", "0,8 dm", "0,08 dm", "800 cm"}
                                  << QStringList{"= 80 cm", "= 8 cm", "= 0,8 cm", " "};
    QTest::newRow("4 middle") << 4 << 0.5f << QStringList{"0,08 dam", "0,8 dm", "8 cm", "8 m"}
                              << QStringList{"= 80 cm", "= 8 cm", " ", "= 800 cm"};
    QTest::newRow("4 above") << 4 << 0.99f << QStringList{"800 mm", "0,008 dm", "0,8 cm", "0,8 dam"}
                             << QStringList{"= 80 cm", "= 0,08 cm", " ", "= 800 cm"};
    QTest::newRow("5 below 0.33") << 5 << 0.2f << QStringList{"50 cm", "5 cm", "0,5 dm", "50 dm"}
                                  << QStringList{"= 0,5 m", "= 0,05 m", "= 0,05 m", "= 5 m"};
    QTest::newRow("5 at 0.33: middle") << 5 << 0.33f << QStringList{"500 mm", "0,05 m", "0,5 mm", "50 mm"}
                                       << QStringList{"= 0,5 m", " ", "= 0,0005 m", "= 0,05 m"};
    QTest::newRow("5 above") << 5 << 0.8f << QStringList{"5 dm", "0,05 m", "5 mm", "0,5 hm"}
                             << QStringList{"= 0,5 m", " ", "= 0,005 m", "= 50 m"};
    QTest::newRow("6 at 0.33: middle") << 6 << 0.33f << QStringList{"9 dm", "0,9 dm", "90 mm", "900 cm"}
                                       << QStringList{"= 0,9 m", "= 0,09 m", "= 0,09 m", "= 9 m"};
    QTest::newRow("6 below") << 6 << 0.3f << QStringList{"90 cm", "9 cm", "0,09 dm", "90 dm"}
                             << QStringList{"= 0,9 m", "= 0,09 m", "= 0,009 m", "= 9 m"};
    QTest::newRow("6 above") << 6 << 0.67f << QStringList{"900 mm", "0,9 mm", "0,009 m", "900 dm"}
                             << QStringList{"= 0,9 m", "= 0,0009 m", " ", "= 90 m"};
    // Statement 7 maps 0.33 to the first set, 0.335 to the last set, and 0.34 to 0.67 to the
    // middle set, as these rows require. Statement 10 is pinned the same way around 0.33.
    QTest::newRow("7 at 0.33: first") << 7 << 0.33f << QStringList{"20 dm", "2 dm", "200 mm", "2 dam"}
                                      << QStringList{"= 2 m", "= 0,2 m", "= 0,2 m", "= 20 m"};
    QTest::newRow("7 between 0.33 and 0.34: last")
        << 7 << 0.335f << QStringList{"200 cm", "20 cm", "2 dm", "200 dm"}
        << QStringList{"= 2 m", "= 0,2 m", "= 0,2 m", "= 20 m"};
    QTest::newRow("7 at 0.34: middle") << 7 << 0.34f << QStringList{"0,2 dam", "0,02 dam", "20 mm", "2 dam"}
                                       << QStringList{"= 2 m", "= 0,2 m", "= 0,02 m", "= 20 m"};
    QTest::newRow("7 at 0.67: middle") << 7 << 0.67f << QStringList{"0,2 dam", "0,02 dam", "20 mm", "2 dam"}
                                       << QStringList{"= 2 m", "= 0,2 m", "= 0,02 m", "= 20 m"};
    QTest::newRow("7 above 0.67") << 7 << 0.671f << QStringList{"200 cm", "20 cm", "2 dm", "200 dm"}
                                  << QStringList{"= 2 m", "= 0,2 m", "= 0,2 m", "= 20 m"};
    QTest::newRow("8 at 0.5: first") << 8 << 0.5f
                                     << QStringList{"1.200 hm", "1.200 dam", "12 hm", "12.000 hm"}
                                     << QStringList{"= 120 km", "= 12 km", "= 1,2 km", "= 1.200 km"};
    QTest::newRow("8 above 0.5") << 8 << 0.51f
                                 << QStringList{"12.000 dam", "120 hm", "1.200 dam", "12.000 hm"}
                                 << QStringList{"= 120 km", "= 12 km", "= 12 km", "= 1.200 km"};
    QTest::newRow("9 at 0.5: first") << 9 << 0.5f << QStringList{"50 hm", "5 hm", "5 dam", "500 hm"}
                                     << QStringList{"= 5 km", "= 0,5 km", "= 0,05 km", "= 50 km"};
    QTest::newRow("9 above 0.5") << 9 << 0.75f << QStringList{"500 dam", "5 dam", "5 hm", "5.000 dam"}
                                 << QStringList{"= 5 km", "= 0,05 km", "= 0,5 km", "= 50 km"};
    QTest::newRow("10 at 0.33: first") << 10 << 0.33f << QStringList{"20 dm", "0,02 dam", "2 dm", "2 dam"}
                                       << QStringList{"= 2 m", "= 0,2 m", "= 0,2 m", "= 20 m"};
    QTest::newRow("10 between 0.33 and 0.34: last")
        << 10 << 0.338f << QStringList{"200 cm", "2 dm", "200 mm", "2 dam"}
        << QStringList{"= 2 m", "= 0,2 m", "= 0,2 m", "= 20 m"};
    QTest::newRow("10 at 0.66: middle") << 10 << 0.66f << QStringList{"0,2 dam", "20 cm", "20 mm", "200 dm"}
                                        << QStringList{"= 2 m", "= 0,2 m", "= 0,02 m", "= 20 m"};
    QTest::newRow("10 above 0.66") << 10 << 0.665f << QStringList{"200 cm", "2 dm", "200 mm", "2 dam"}
                                   << QStringList{"= 2 m", "= 0,2 m", "= 0,2 m", "= 20 m"};
}

void TestSchatten1::answerSets() {
    QFETCH(int, s);
    QFETCH(float, r);
    QFETCH(QStringList, lengtes);
    QFETCH(QStringList, noten);

    // p = 1 keeps the rows in the set's own order.
    ScriptedRun run(draws(r, 1), s);
    run.run(&B_schatten_1_10_09_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Statements 1 and 2 reseed once more than the others, yet both kinds use exactly the two
    // scripted draws.
    QCOMPARE(run.random.reseeds(), s <= 2 ? 2 : 1);
    QCOMPARE(run.o.goedepositie, qint16(1));
    QCOMPARE(rijen(run.plaatje), lengtes);
    QCOMPARE(notities(run.o), noten);
}

void TestSchatten1::placement_data() {
    QTest::addColumn<int>("p");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("noten");

    // Statement 4, middle set: 0,08 dam (right), 0,8 dm, 8 cm, 8 m.
    QTest::newRow("p 1: right in the grey row") << 1 << QStringList{"0,08 dam", "0,8 dm", "8 cm", "8 m"}
                                                << QStringList{"= 80 cm", "= 8 cm", " ", "= 800 cm"};
    // Row k gets the set's entry number ((k - 1) xor (p - 1)) + 1. So p = 2 swaps rows 1 with 2
    // and 3 with 4, p = 3 swaps 1 with 3 and 2 with 4, and p = 4 reverses all four. Notes move
    // with their lengths.
    QTest::newRow("p 2") << 2 << QStringList{"0,8 dm", "0,08 dam", "8 m", "8 cm"}
                         << QStringList{"= 8 cm", "= 80 cm", "= 800 cm", " "};
    QTest::newRow("p 3") << 3 << QStringList{"8 cm", "8 m", "0,08 dam", "0,8 dm"}
                         << QStringList{" ", "= 800 cm", "= 80 cm", "= 8 cm"};
    QTest::newRow("p 4: right in the light red row") << 4 << QStringList{"8 m", "8 cm", "0,8 dm", "0,08 dam"}
                                                     << QStringList{"= 800 cm", " ", "= 8 cm", "= 80 cm"};
}

void TestSchatten1::placement() {
    QFETCH(int, p);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, noten);

    // Statement 4 with r = 0.5 gives the middle set.
    ScriptedRun run(draws(0.5f, p), 4);
    run.run(&B_schatten_1_10_09_click);
    QCOMPARE(run.o.goedepositie, qint16(p));
    QCOMPARE(rijen(run.plaatje), verwacht);
    QCOMPARE(notities(run.o), noten);
    // The buttons never change their texts.
    QCOMPARE(antwoorden(run.o), (QStringList{"grijs", "groen", "blauw", "rood"}));
    // Row k's note is printed at x 3700 and y 400 + 300 × k, that is 700, 1000, 1300 and 1600, the
    // same y values as the coloured rows in picture().
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(run.o.uitlegscript[k],
                 "PRINT_3700_" + QString::number(400 + 300 * k) + "_0_12_" + noten[k - 1]);
    // Only entries 1 to 4 carry notes; entry 5 is a single space.
    QCOMPARE(run.o.uitlegscript[5], QString(" "));
}

void TestSchatten1::statement_data() {
    QTest::addColumn<int>("s");
    QTest::addColumn<QStringList>("uitspraak");
    QTest::addColumn<QString>("onderwerp");
    QTest::addColumn<QString>("slotzin");

    QTest::newRow("1") << 1 << QStringList{"De lengte van een gewone lucifer", "  is ongeveer..."}
                       << "een lucifer."
                       << "Een lucifer is ongeveer 4 cm lang.";
    QTest::newRow("2: four points") << 2
                                    << QStringList{"De lengte van de aanwijsstok van de leerkracht",
                                                   "  is ongeveer...."}
                                    << "een aanwijsstok."
                                    << "De aanwijsstok is 1,1 m lang, ruim een meter.";
    QTest::newRow("3") << 3
                       << QStringList{"Iemand die rustig fietst legt in een uur",
                                      "  een afstand af van ongeveer..."}
                       << "een afgelegde afstand."
                       << "In een uur fiets je ongeveer 15 km.";
    QTest::newRow("4") << 4 << QStringList{"De omtrek van een voetbal", "  is ongeveer..."} << "een voetbal."
                       << "De omtrek van een voetbal is ongeveer 80 cm.";
    // Statement 5's subject line has no "een": it reads only "baby.".
    QTest::newRow("5: baby without een")
        << 5 << QStringList{"De lengte van een pasgeboren baby", "  is ongeveer..."} << "baby."
        << "Een baby is ongeveer een halve meter lang.";
    QTest::newRow("6") << 6 << QStringList{"De hoogte van een aanrecht", "  is ongeveer..."}
                       << "een aanrecht."
                       << "Een aanrecht is bijna een meter hoog.";
    QTest::newRow("7") << 7 << QStringList{"De hoogte van een deur", "  is ongeveer..."} << "een deur."
                       << "Een deur is ongeveer 2 meter hoog.";
    QTest::newRow("8: trailing blank")
        << 8 << QStringList{"Een auto rijdt op de snelweg", "  per uur ongeveer... "}
        << "een afgelegde afstand."
        << "Een auto rijdt per uur ongeveer 120 km.";
    QTest::newRow("9: three blanks") << 9
                                     << QStringList{"Iemand die rustig loopt, loopt per",
                                                    "   uur een afstand van ongeveer..."}
                                     << "een afgelegde afstand."
                                     << "Per uur loop je ongeveer 5 km.";
    QTest::newRow("10") << 10 << QStringList{"Een bed heeft een lengte", "  van ongeveer..."} << "een bed."
                        << "Een bed is ongeveer 2 meter lang.";
}

void TestSchatten1::statement() {
    QFETCH(int, s);
    QFETCH(QStringList, uitspraak);
    QFETCH(QString, onderwerp);
    QFETCH(QString, slotzin);

    ScriptedRun run(draws(0.1f, 3), s);
    run.run(&B_schatten_1_10_09_click);
    // niveau selects the statement, so it stays at s for 1 to 10.
    QCOMPARE(run.o.niveau, s);
    // One text with a carriage return: the second part on the line below, from the left edge.
    QCOMPARE(run.plaatje.texts().mid(0, 2), uitspraak);
    // Only the third line, the subject, differs between statements.
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Hiernaast zie je een uitspraak over", onderwerp, " ", "Welke keus is goed?",
                          "Kies de kleur van het juiste getal."}));
    QCOMPARE(regels(run.o.uitlegtekst),
             (QStringList{"Kijk in het venster hierboven. Alle lengtes",
                          "zijn nu naar dezelfde eenheid omgerekend.",
                          "Zo kun je de lengtes beter met elkaar vergelijken.", slotzin}));
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(run.o.tijdslimiet, qint16(0));
    QCOMPARE(run.o.antwoordmodus, QString(" "));
}

void TestSchatten1::picture() {
    // Statement 7 is used with arbitrary draws; only the layout is checked.
    ScriptedRun run(draws(0.1f, 2), 7);
    run.run(&B_schatten_1_10_09_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), paletteColor(15));
    // There are exactly six items: two statement texts and four rows.
    QCOMPARE(items.size(), std::size_t(6));
    QCOMPARE(items[0].p1, QPointF(100, 200));
    // The second part of the statement starts at x 0, the left edge, below the first part at y
    // 200.
    QCOMPARE(items[1].p1.x(), 0.0);
    QVERIFY(items[1].p1.y() > 300 && items[1].p1.y() < 500);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(items[std::size_t(i)].fontSize, 10.0);
        QVERIFY(items[std::size_t(i)].bold);
        QCOMPARE(items[std::size_t(i)].color, paletteColor(0));
    }
    const struct {
        double y;
        int kleur;
    } rij[4] = {{700, 8}, {1000, 3}, {1300, 1}, {1600, 12}};
    for (int i = 0; i < 4; ++i) {
        const PictureItem& item = items[std::size_t(i + 2)];
        QCOMPARE(item.kind, PictureItem::Kind::Text);
        QCOMPARE(item.p1, QPointF(2000, rij[i].y));
        QCOMPARE(item.color, paletteColor(rij[i].kleur));
        QCOMPARE(item.fontSize, 12.0);
        QVERIFY(item.bold);
    }
}

void TestSchatten1::comments_data() {
    QTest::addColumn<int>("s");
    QTest::addColumn<float>("r");
    QTest::addColumn<QStringList>("fout");

    const QStringList oneven{"Je schatting is te laag.", "Je hebt te laag geschat.",
                             "Jouw schatting is aan de hoge kant."};
    const QStringList even{"Jouw schatting is aan de lage kant.", "Je hebt te lage schatting gemaakt.",
                           "Je hebt te hoog geschat."};
    // At r = 0.1, odd statements share one set of three comments and even statements share the
    // other.
    for (int s = 1; s <= 10; ++s)
        QTest::newRow(qPrintable(QString("statement %1").arg(s))) << s << 0.1f << (s % 2 ? oneven : even);
    // The baby's 50 mm is too low, though it stands where the too-high length stands.
    QTest::newRow("statement 5, middle set")
        << 5 << 0.5f
        << QStringList{"Je schatting is te laag.", "Je hebt te laag geschat.",
                       "Jouw schatting is niet goed."};
    // The last set of statement 5 goes back to the odd texts.
    QTest::newRow("statement 5, last set") << 5 << 0.9f << oneven;
}

void TestSchatten1::comments() {
    QFETCH(int, s);
    QFETCH(float, r);
    QFETCH(QStringList, fout);

    // All four placements are run because the comments must not depend on where the right answer
    // stands.
    for (int p = 1; p <= 4; ++p) {
        ScriptedRun run(draws(r, p), s);
        run.run(&B_schatten_1_10_09_click);
        QCOMPARE(regels(run.o.fouttekst2), QStringList{fout[0]});
        QCOMPARE(regels(run.o.fouttekst3), QStringList{fout[1]});
        QCOMPARE(regels(run.o.fouttekst4), QStringList{fout[2]});
    }
}

void TestSchatten1::niveauWraps() {
    // Level 11 wraps round to 1, the lucifer statement, and reseeds twice, just like statement 1.
    ScriptedRun run(draws(0.1f, 1), 11);
    run.run(&B_schatten_1_10_09_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[3], QString("een lucifer."));
    QCOMPARE(run.random.reseeds(), 2);
}

void TestSchatten1::sweepAllStatements() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The right position must be 1 to 4, because it indexes the script line read next.
        QVERIFY(o.goedepositie >= 1 && o.goedepositie <= 4);
        // The right length and its note stand in the row of the right button, in the common unit.
        const QString goed = o.uitlegscript[o.goedepositie];
        QVERIFY(goed.startsWith("PRINT_3700_" + QString::number(400 + 300 * o.goedepositie) + "_0_12_"));
        // Six texts: the statement's two lines and the four rows.
        QCOMPARE(o.plaatje.texts().size(), 6);
    };
    // Sweeps the 10 statements through the check above.
    sweep(&B_schatten_1_10_09_click, 10, opties);
}

GENERATOR_TEST(TestSchatten1)
} // namespace schatten_1_test

#include "schatten_1.moc"
