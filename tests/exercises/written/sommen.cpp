/*
 * Runs the three one-line sum generators on fixed draws through ScriptedRun and checks what they
 * produce. Each row of sums_data lists its draws in sequence. sums() then checks that a single
 * pass used every draw, the four answers with the right one first, the sum in the picture, and the
 * one PRINT line of the explanation script, including the gap between the "=" and the answer.
 * explanations() pins the generated Dutch texts. rejectedPasses() gives a set of draws the
 * generator throws away, followed by a set it keeps.
 */
#include "exercises/written/written.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

// The one-line sums: multiplication first, brackets, left to right.
namespace sommen_test {

// Qt Test runs each slot once per row of the _data slot with the same name, so sums() is driven by
// the table that sums_data() fills.
class TestSommen : public QObject {
    Q_OBJECT
  private slots:
    void sums_data();
    void sums();
    void explanations();
    void rejectedPasses();
};

void TestSommen::sums_data() {
    QTest::addColumn<Generator>("generator");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("som");
    QTest::addColumn<int>("achtergrond");
    QTest::addColumn<int>("kleur");
    // The right answer comes first in antwoorden, as sums() checks goedepositie 0.
    QTest::addColumn<QStringList>("antwoorden");
    // The script with %1 for the answer's x, which is the layout's place (plek) unless the font
    // puts the "=" past it.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("plek");

    // Worked through: 4 x 12 = 48, 25 + 48 = 73, 73 - 7 = 66. Among the other answers, 341 is (25
    // + 4) x 12 - 7 and 145 is (25 + 4) x (12 - 7).
    QTest::newRow("door elkaar") << Generator(&L_door_elkaar_12_02_click) << 1
                                 << QList<float>{trekVoor(90, 10, 25), trekVoor(8, 2, 4), trekVoor(9, 10, 12),
                                                 trekVoor(25, 0, 19), trekVoor(11, 0, 8)}
                                 << "25 + 4 x 12 - 7 =" << 0 << 12 << QStringList{"66", "145", "341", "69"}
                                 << "PRINT_%1_800_15_15_66" << 3620;
    // 40 + 2 x 18 - 11 = 40 + 36 - 11 = 65. The other answers follow the pattern of the row above:
    // 294 = (40 + 2) x (18 - 11) and 745 = (40 + 2) x 18 - 11.
    QTest::newRow("door elkaar, two-digit d")
        << Generator(&L_door_elkaar_12_02_click) << 2
        << QList<float>{trekVoor(90, 10, 40), trekVoor(8, 2, 2), trekVoor(9, 10, 18), trekVoor(40, 0, 30),
                        trekVoor(11, 0, 0)}
        << "40 + 2 x 18 - 11 =" << 0 << 12 << QStringList{"65", "294", "745", "60"} << "PRINT_%1_800_15_15_65"
        << 3680;
    // 45 + 3 x 3 = 54. Among the other answers, 144 is (45 + 3) x 3 and 624 is (45 + 3) x (8 + 5).
    QTest::newRow("haakjes 1") << Generator(&L_haakjes_12_02_click) << 1
                               << QList<float>{trekVoor(90, 10, 45), trekVoor(8, 2, 5), trekVoor(8, 0, 3),
                                               trekVoor(8, 2, 3)}
                               << "45 + 3 x ( 8 - 5 ) =" << 0 << 11 << QStringList{"54", "144", "624", "64"}
                               << "PRINT_%1_800_14_15_54" << 3600;
    // 27 x 7 + 20 = 209. Among the other answers, 729 is 27 x (7 + 20) and 137 is 12 + 15 x 7 +
    // 20.
    QTest::newRow("haakjes 2") << Generator(&L_haakjes_12_02_click) << 2
                               << QList<float>{trekVoor(10, 10, 12), trekVoor(8, 10, 15), trekVoor(8, 2, 7),
                                               trekVoor(90, 10, 20)}
                               << "( 12 + 15 ) x 7 + 20 =" << 0 << 10
                               << QStringList{"209", "729", "137", "417"} << "PRINT_%1_800_14_15_209" << 3850;
    // The na-elkaar rows share these draws and differ only in niveau, which decides the sign of
    // the last number.
    const QList<float> naElkaar{trekVoor(900, 100, 523), trekVoor(90, 10, 47), trekVoor(90, 10, 30)};
    // 523 - 47 + 30 = 506. The other answers are 523 - 47 - 30 = 446, 523 - 47 = 476 and 47 + 30 =
    // 77.
    QTest::newRow("na elkaar 1") << Generator(&L_na_elkaar_12_01_click) << 1 << naElkaar
                                 << " 523 - 47 + 30 =" << 1 << 14 << QStringList{"506", "446", "476", "77"}
                                 << "PRINT_%1_800_15_24_506" << 4000;
    // Variant 2 subtracts 30 as well, giving 446. The last answer is 47 - 30 = 17.
    QTest::newRow("na elkaar 2") << Generator(&L_na_elkaar_12_01_click) << 2 << naElkaar
                                 << " 523 - 47 - 30 =" << 1 << 14 << QStringList{"446", "506", "476", "17"}
                                 << "PRINT_%1_800_15_24_446" << 4000;
    // Niveau 3 gives the same sum and answers as niveau 1.
    QTest::newRow("na elkaar 3 wraps")
        << Generator(&L_na_elkaar_12_01_click) << 3 << naElkaar << " 523 - 47 + 30 =" << 1 << 14
        << QStringList{"506", "446", "476", "77"} << "PRINT_%1_800_15_24_506" << 4000;
}

void TestSommen::sums() {
    QFETCH(Generator, generator);
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, som);
    QFETCH(int, achtergrond);
    QFETCH(int, kleur);
    QFETCH(QStringList, antwoorden);
    QFETCH(QString, script);
    QFETCH(int, plek);
    // The run hands out the row's draws in sequence; the checks below read the exercise it built
    // from run.o and the picture from run.plaatje.
    ScriptedRun run(draws, niveau);
    run.run(generator);
    // Taken together, these three checks show that the listed draws were used exactly in a single
    // kept pass; rejectedPasses shows reseeds at 2 and 3 when passes are drawn again.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(::antwoorden(run.o), antwoorden);
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(run.plaatje.texts(), QStringList{som});
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(achtergrond));
    QCOMPARE(run.plaatje.items()[0].color, platform::paletteColor(kleur));
    // The one script line is split on '_': field 1 is the answer's x, field 2 its y, field 4 its
    // font size, and everything from field 5 on is its text.
    QCOMPARE(regels(run.o.uitlegscript).size(), 1);
    const QString regel = run.o.uitlegscript[1];
    // x is read from the line itself, so a row does not have to fix the exact position that a font
    // produces.
    const int x = regel.section(QLatin1Char('_'), 1, 1).toInt();
    // Every field apart from x must match the row's script exactly.
    QCOMPARE(regel, script.arg(x));
    // The answer may move right of the layout's place but never left of it.
    QVERIFY2(x >= plek, qPrintable(regel));
    // The answer stands a word space behind the "=", as the other sums on one line keep it: at
    // least a blank between their ink, and no more than the blank when the "=" has pushed it from
    // its place.
    const platform::PictureItem& item = run.plaatje.items()[0];
    // The copy keeps the sum's other item settings. Only the text, font size and position are
    // swapped for those in the script line, so textInk measures the answer as the script places
    // it.
    platform::PictureItem antwoord = item;
    antwoord.text = regel.section(QLatin1Char('_'), 5);
    antwoord.fontSize = regel.section(QLatin1Char('_'), 4, 4).toDouble();
    antwoord.p1 = QPointF(x, regel.section(QLatin1Char('_'), 2, 2).toDouble());
    const double tussen =
        platform::Picture::textInk(antwoord).left() - platform::Picture::textInk(item).right();
    const double spatie = run.plaatje.textWidth(QStringLiteral(" "));
    QVERIFY2(tussen >= spatie,
             qPrintable(QStringLiteral("%1: %2 twips behind the \"=\"").arg(regel).arg(tussen)));
    // The upper bound holds only when the "=" pushed the answer past plek; at its own place the
    // gap may be wider.
    if (x > plek)
        QVERIFY2(tussen < 2 * spatie,
                 qPrintable(QStringLiteral("%1: %2 twips behind the \"=\"").arg(regel).arg(tussen)));
}

void TestSommen::explanations() {
    // The expected word is assembled from two tekst::teken(243) characters between "v" and "r".
    const QString voor = "v" + tekst::teken(243) + tekst::teken(243) + "r";
    // These are the draws of the first sums row at niveau 3; the text walks through the same 48,
    // 73 and 66.
    ScriptedRun door({trekVoor(90, 10, 25), trekVoor(8, 2, 4), trekVoor(9, 10, 12), trekVoor(25, 0, 19),
                      trekVoor(11, 0, 8)},
                     3);
    door.run(&L_door_elkaar_12_02_click);
    QCOMPARE(regels(door.o.uitlegtekst),
             (QStringList{"Vermenigvuldigen en delen gaan altijd",
                          voor + " optellen en aftrekken. Optellen en aftrekken",
                          "doe je in de volgorde zoals die in de som staat.",
                          "Hier doe je eerst 4 x 12 = 48. Daar tel je 25 bij op,",
                          "dan heb je 73. Tot slot trek je er 7 van af, uitkomst: 66."}));
    QCOMPARE(regels(door.o.hulptekst1), QStringList{"Ga na wat je eerst moet doen..."});
    QCOMPARE(regels(door.o.vraagtekst), (QStringList{" ", "Maak de som die hiernaast", "staat."}));

    ScriptedRun haakjes1({trekVoor(90, 10, 45), trekVoor(8, 2, 5), trekVoor(8, 0, 3), trekVoor(8, 2, 3)}, 1);
    haakjes1.run(&L_haakjes_12_02_click);
    QCOMPARE(haakjes1.o.uitlegtekst[4], QString("eerst 8 - 5 = 3. Daarna doe je 3 x 3 = 9."));
    QCOMPARE(haakjes1.o.uitlegtekst[5], QString("Tenslotte doe je 45 + 9 = 54."));

    // Variant 2: 12 + 15 = 27, 27 x 7 = 189, and 189 + 20 = 209.
    ScriptedRun haakjes2({trekVoor(10, 10, 12), trekVoor(8, 10, 15), trekVoor(8, 2, 7), trekVoor(90, 10, 20)},
                         2);
    haakjes2.run(&L_haakjes_12_02_click);
    QCOMPARE(regels(haakjes2.o.uitlegtekst),
             (QStringList{" Reken eerst uit wat tussen haakjes staat, dus 12 + 15 = 27.",
                          " Daarna moet je vermenigvuldigen, want dat gaat " + voor,
                          " optellen en aftrekken. Dus je krijgt: 27 x 7 = 189.",
                          " Tenslotte tel je hier nog 20 bij op.", " Uitkomst: 209."}));
    QCOMPARE(regels(haakjes2.o.hulptekst2).size(), 3);

    ScriptedRun na({trekVoor(900, 100, 523), trekVoor(90, 10, 47), trekVoor(90, 10, 30)}, 1);
    na.run(&L_na_elkaar_12_01_click);
    // The double space is part of the expected text; the sum in the picture also begins with a
    // space before 523.
    QCOMPARE(na.o.uitlegtekst[4], QString("je  523 - 47 = 476 en dan doe"));
    QCOMPARE(na.o.uitlegtekst[5], QString("je ten slotte 476 + 30 = 506."));
    QCOMPARE(na.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(na.o.fouttekst3).size(), 4);
    QCOMPARE(regels(na.o.vraagtekst), (QStringList{" ", "Hiernaast zie je een som", "met drie getallen.", " ",
                                                   "Bereken de uitkomst."}));
}

void TestSommen::rejectedPasses() {
    // A near miss equal to the right answer is drawn again.
    ScriptedRun door({trekVoor(90, 10, 25), trekVoor(8, 2, 4), trekVoor(9, 10, 12), trekVoor(25, 0, 19),
                      trekVoor(11, 0, 5), trekVoor(90, 10, 25), trekVoor(8, 2, 4), trekVoor(9, 10, 12),
                      trekVoor(25, 0, 19), trekVoor(11, 0, 6)},
                     1);
    door.run(&L_door_elkaar_12_02_click);
    QCOMPARE(door.random.remaining(), 0);
    QCOMPARE(door.random.reseeds(), 2);
    // 67 is the near miss from the second set, which no longer equals the answer 66.
    QCOMPARE(door.o.antwoord4, QString("67"));

    // c = 31 makes the first two numbers end otherwise than the answer; in variant 2 a b within
    // 10 of c leaves b - c at 10 or below.
    ScriptedRun na({trekVoor(900, 100, 523), trekVoor(90, 10, 47), trekVoor(90, 10, 31),
                    trekVoor(900, 100, 523), trekVoor(90, 10, 40), trekVoor(90, 10, 30),
                    trekVoor(900, 100, 523), trekVoor(90, 10, 47), trekVoor(90, 10, 30)},
                   2);
    na.run(&L_na_elkaar_12_01_click);
    QCOMPARE(na.random.remaining(), 0);
    QCOMPARE(na.random.reseeds(), 3);
    // 17 is 47 - 30, the last answer of variant 2 on the kept draws 523, 47 and 30.
    QCOMPARE(na.o.antwoord4, QString("17"));

    // Haakjes 1: c = d gives an answer 0 in the brackets; drawn again.
    ScriptedRun haakjes({trekVoor(90, 10, 45), trekVoor(8, 2, 5), trekVoor(8, 0, 0), trekVoor(8, 2, 3),
                         trekVoor(90, 10, 45), trekVoor(8, 2, 5), trekVoor(8, 0, 3), trekVoor(8, 2, 3)},
                        1);
    haakjes.run(&L_haakjes_12_02_click);
    QCOMPARE(haakjes.random.remaining(), 0);
    QCOMPARE(haakjes.random.reseeds(), 2);
}

GENERATOR_TEST(TestSommen)
} // namespace sommen_test

#include "sommen.moc"
