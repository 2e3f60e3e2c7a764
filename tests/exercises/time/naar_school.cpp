/*
 * Tests the wake-up exercise generator: an alarm time and a school start time, with the minutes
 * between them as the answer. trekking scripts one complete run in draw order: child, alarm hour
 * and minutes, school hour and minutes, coin. teKort scripts a pass the generator throws away.
 * Rows check the four answers and the explanation, the order of rejections and redraws, the clock
 * drawing built from seven-segment digits, and the texts chosen by level and by child. A sweep
 * over the levels checks each exercise's times against its answer.
 */
#include "exercises/common/klok.h"
#include "exercises/time/time.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace naar_school_test {

// The coin is the last draw of a pass that gets past the early checks: plus makes the third answer
// 10 more than the correct one, min 10 less.
const float plus = 0.2f, min = 0.7f; // the 10-minute answer above or below

// The child, then alarm and school time, then the coin for the 10-minute answer.
QList<float> trekking(int k, int a, int b, int c, int e, float r = plus) {
    return {trekVoor(5, 1, k),
            trekVoor(3, 6, a),
            trekVoor(10, 0, (b - 10) / 5),
            trekVoor(3, 6, c),
            trekVoor(10, 0, (e - 10) / 5),
            r};
}

// A pass that is thrown away before the coin.
QList<float> teKort(int a, int b, int c, int e) {
    // The same draws without the child, which is drawn once before the loop, and without the coin,
    // which a pass rejected this early never reaches.
    return {trekVoor(3, 6, a), trekVoor(10, 0, (b - 10) / 5), trekVoor(3, 6, c),
            trekVoor(10, 0, (e - 10) / 5)};
}

class TestNaarSchool : public QObject {
    Q_OBJECT
  private slots:
    void times_data();
    void times();
    void redraws();
    void display();
    void children_data();
    void children();
    void sweepAllVariants();
};

void TestNaarSchool::times_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("e");
    QTest::addColumn<float>("r");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");

    // Answers in order: the minutes d; d written as hours and minutes but read as if an hour held
    // 100 minutes; d plus or minus 10 by the coin; and d − 60. For example, 6.10 to 8.55: d = 50 +
    // 60 + 55 = 165 = 2 h 45, so 245, then 155 with min, then 105.
    QTest::newRow("7.20 to 8.35") << 7 << 20 << 8 << 35 << plus
                                  << QStringList{"75 min", "115 min", "85 min", "15 min"}
                                  << QStringList{"De wekker loopt om 7:20 uur af. Om het uur",
                                                 "'vol' te maken heb je dus nog 40 minuten nodig. Dan is het",
                                                 "8 uur. De school begint om 8:35 uur, dus moet je",
                                                 "er nog eens 35 minuten bij optellen.",
                                                 "Totaal dus: 40 + 35 = 75 minuten."};
    QTest::newRow("7.20 to 8.35, 10 minutes less")
        << 7 << 20 << 8 << 35 << min << QStringList{"75 min", "115 min", "65 min", "15 min"}
        << QStringList{"De wekker loopt om 7:20 uur af. Om het uur",
                       "'vol' te maken heb je dus nog 40 minuten nodig. Dan is het",
                       "8 uur. De school begint om 8:35 uur, dus moet je",
                       "er nog eens 35 minuten bij optellen.", "Totaal dus: 40 + 35 = 75 minuten."};
    // When the school hour is two after the alarm hour, the explanation adds the full middle hour
    // as "60 minuten" and the sum gets three terms.
    QTest::newRow("6.50 to 8.25: two hours apart")
        << 6 << 50 << 8 << 25 << plus << QStringList{"95 min", "135 min", "105 min", "35 min"}
        << QStringList{"De wekker loopt om 6:50 uur af. Om het uur",
                       "'vol' te maken heb je dus nog 10 minuten nodig. Dan is het",
                       "7 uur. De school begint om 8:25 uur, dus moet je",
                       "er 60 minuten en nog eens 25 minuten bij optellen.",
                       "Totaal dus: 10 + 60 + 25 = 95 minuten."};
    QTest::newRow("6.10 to 8.55: the longest")
        << 6 << 10 << 8 << 55 << min << QStringList{"165 min", "245 min", "155 min", "105 min"}
        << QStringList{"De wekker loopt om 6:10 uur af. Om het uur",
                       "'vol' te maken heb je dus nog 50 minuten nodig. Dan is het",
                       "7 uur. De school begint om 8:55 uur, dus moet je",
                       "er 60 minuten en nog eens 55 minuten bij optellen.",
                       "Totaal dus: 50 + 60 + 55 = 165 minuten."};
    QTest::newRow("6.10 to 7.15: the shortest")
        << 6 << 10 << 7 << 15 << min << QStringList{"65 min", "105 min", "55 min", "5 min"}
        << QStringList{"De wekker loopt om 6:10 uur af. Om het uur",
                       "'vol' te maken heb je dus nog 50 minuten nodig. Dan is het",
                       "7 uur. De school begint om 7:15 uur, dus moet je",
                       "er nog eens 15 minuten bij optellen.", "Totaal dus: 50 + 15 = 65 minuten."};
}

void TestNaarSchool::times() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, e);
    QFETCH(float, r);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(trekking(1, a, b, c, e, r), 1);
    run.run(&M_naar_school_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two reseeds in a single accepted pass, the same count as in redraws, where the loop adds
    // none.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    // The question writes times with a dot and an unpadded hour; minutes are always two digits
    // since they start at 10.
    QCOMPARE(run.o.vraagtekst[2], QString("%1.%2 uur af.").arg(a).arg(b));
    QCOMPARE(run.o.vraagtekst[3], QString("Hij moet om %1.%2 uur op").arg(c).arg(e));
}

void TestNaarSchool::redraws() {
    // 7.30 to 8.30 is only an hour and 8.20 to 7.40 lies before the alarm: thrown away before
    // the coin. 6.30 to 8.30 (120) and 7.15 to 8.45 (90) are thrown away after it.
    QList<float> d = QList<float>{trekVoor(5, 1, 2)} + teKort(7, 30, 8, 30);
    d << teKort(6, 30, 8, 30) << plus << teKort(8, 20, 7, 40) << teKort(7, 15, 8, 45) << plus;
    // The last pass, 7.15 to 8.40 with coin min, is accepted: 85 = 1 h 25 gives 125, 85 − 10 = 75
    // and 85 − 60 = 25.
    d << teKort(7, 15, 8, 40) << min;
    ScriptedRun run(d, 2);
    run.run(&M_naar_school_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2); // none inside the loop
    QCOMPARE(antwoorden(run.o), (QStringList{"85 min", "125 min", "75 min", "25 min"}));
}

void TestNaarSchool::display() {
    ScriptedRun run(trekking(1, 7, 20, 8, 35), 1);
    // Width 1 is set before the run so the boxes, drawn with the current width, can be told apart
    // from the segments drawn at width 3.
    run.plaatje.setDrawWidth(1);
    run.run(&M_naar_school_06_04_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(7));
    QCOMPARE(pic.drawWidth(), 3); // left for the exercises after this one
    const auto& items = pic.items();
    // Item counts in draw order: three boxes, two digits, a two-item colon, two more digits, and
    // one final box.
    QCOMPARE(items.size(), std::size_t(3 + 7 + 7 + 2 + 7 + 7 + 1));

    const struct {
        QPointF p1, p2;
        int kleur;
    } dozen[3] = {
        {{300, 300}, {5000, 1650}, 14}, {{400, 400}, {4900, 1550}, 0}, {{4000, 100}, {4400, 250}, 12}};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(items[i].filledBox);
        QCOMPARE(items[i].p1, dozen[i].p1);
        QCOMPARE(items[i].p2, dozen[i].p2);
        QCOMPARE(items[i].color, paletteColor(dozen[i].kleur));
        QCOMPARE(items[i].drawWidth, 1); // drawn before the digits set the width
    }

    // The digits 0, 7, 2 and 0, each as all seven segments compared with a lone drawing.
    const auto vergelijk = [&](std::size_t begin, double x, int cijfer) {
        platform::Picture los;
        // The reference digit comes from klok::segmentcijfer on an empty Picture with the same
        // option values, so only its first seven items are compared. Lit segments carry palette
        // colour 12 and unlit ones colour 0, as items[3] and items[9] show.
        klok::segmentcijfer(los, x, 500, cijfer, {2, 3, paletteColor(12), paletteColor(0)});
        for (std::size_t i = 0; i < 7; ++i) {
            QCOMPARE(items[begin + i].p1, los.items()[i].p1);
            QCOMPARE(items[begin + i].p2, los.items()[i].p2);
            QCOMPARE(items[begin + i].color, los.items()[i].color);
            QCOMPARE(items[begin + i].drawWidth, 3);
        }
    };
    // The four digits read 07:20, the alarm time with a leading zero, at x 1000, 1700, 2900 and
    // 3600; the colon sits at x 2600 between the hour and the minutes.
    vergelijk(3, 1000, 0);
    vergelijk(10, 1700, 7);
    // The colon is two small boxes at y 900 and 1300, lit in colour 12.
    QVERIFY(items[17].filledBox);
    QCOMPARE(items[17].p1, QPointF(2600, 900));
    QCOMPARE(items[17].p2, QPointF(2610, 910));
    QCOMPARE(items[18].p1, QPointF(2600, 1300));
    QCOMPARE(items[18].color, paletteColor(12));
    vergelijk(19, 2900, 2);
    vergelijk(26, 3600, 0);
    QVERIFY(items[33].filledBox);
    QCOMPARE(items[33].p1, QPointF(4000, 100));
    QCOMPARE(items[33].p2, QPointF(4400, 200));
    QCOMPARE(items[33].color, paletteColor(7));
    // The upper left segment of the 0 at 1000 runs from (1050, 600) to (1050, 950).
    QCOMPARE(items[3].p1, QPointF(1050, 600));
    QCOMPARE(items[3].p2, QPointF(1050, 950));
    QCOMPARE(items[3].color, paletteColor(12));
    QCOMPARE(items[9].color, paletteColor(0)); // its middle stays dark
}

void TestNaarSchool::children_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("vraag");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QString>("fout3");
    QTest::addColumn<QString>("fout4");

    // Builds the expected question for a child's name and pronoun; the pronoun opens the third
    // line, so its first letter is capitalised there. The times stay 7.20 and 8.35, as scripted in
    // children().
    const auto vraag = [](const QString& naam, const QString& wie) {
        return QStringList{"De wekker van " + naam + " loopt om ",
                           "7.20 uur af.",
                           wie.left(1).toUpper() + wie.mid(1) + " moet om 8.35 uur op",
                           "school zijn.",
                           "Hoeveel minuten heeft " + wie + " nog om op tijd",
                           "op school te zijn?"};
    };
    // The level picks the three error texts, while the child draw k picks name and pronoun
    // independently: row "3" pairs level 3 with child 4. Level 5 wraps to 1 and reuses level 1's
    // texts.
    QTest::newRow("1") << 1 << 1 << vraag("Jelmer", "hij")
                       << QStringList{"Heb je soms voor een uur 100 minuten gerekend?"}
                       << "Het scheelt nog wat..."
                       << "Het scheelt een uurtje!";
    QTest::newRow("2") << 2 << 2 << vraag("Zozidev", "zij")
                       << QStringList{"Een uur bevat 60, niet 100 minuten."} << "Kies een ander antwoord...."
                       << "Je hebt je een uurtje verrekend.";
    QTest::newRow("3") << 3 << 4 << vraag("Meded", "hij")
                       << QStringList{"Er zitten 60 minuten in een uur,", "niet 100..."}
                       << "Het scheelt nog wel een beetje."
                       << "Je hebt je een uur verrekend!";
    QTest::newRow("4") << 4 << 5 << vraag("Firozha", "zij")
                       << QStringList{"Een uur bevat 60, niet 100 minuten."} << "Kies een ander antwoord."
                       << "Je zit er een uurtje naast.";
    QTest::newRow("5 wraps to 1") << 5 << 3 << vraag("Peter", "hij")
                                  << QStringList{"Heb je soms voor een uur 100 minuten gerekend?"}
                                  << "Het scheelt nog wat..."
                                  << "Het scheelt een uurtje!";
}

void TestNaarSchool::children() {
    QFETCH(int, niveau);
    QFETCH(int, k);
    QFETCH(QStringList, vraag);
    QFETCH(QStringList, fout2);
    QFETCH(QString, fout3);
    QFETCH(QString, fout4);

    ScriptedRun run(trekking(k, 7, 20, 8, 35), niveau);
    run.run(&M_naar_school_06_04_click);
    const Oefening& o = run.o;
    // Levels above 4 wrap to 1, and the generator stores the level it used.
    QCOMPARE(o.niveau, niveau > 4 ? 1 : niveau);
    QCOMPARE(regels(o.vraagtekst), vraag);
    QCOMPARE(regels(o.fouttekst2), fout2);
    QCOMPARE(regels(o.fouttekst3), QStringList{fout3});
    QCOMPARE(regels(o.fouttekst4), QStringList{fout4});
    QCOMPARE(o.hulptekst1[1], QString(" "));
}

void TestNaarSchool::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Parses "7.20 uur af." into hour 7 and minutes 20, and the fourth word of "Hij moet om
        // 8.35 uur op" into 8 and 35; this relies on the wording the times test checks.
        const int a = o.vraagtekst[2].section('.', 0, 0).toInt();
        const int b = o.vraagtekst[2].section('.', 1, 1).section(' ', 0, 0).toInt();
        const QString school = o.vraagtekst[3].section(' ', 3, 3);
        const int c = school.section('.', 0, 0).toInt(), e = school.section('.', 1, 1).toInt();
        // d is the true minute count, e.g. 60 × (8 − 7) + 35 − 20 = 75.
        const int d = 60 * (c - a) + e - b;
        // Accepted exercises span 65 to 165 minutes in steps of 5 and skip 90, 120 and 150. Gaps
        // of 60 or less and alarms after school are rejected earlier, as redraws traces.
        QVERIFY(d >= 65 && d <= 165 && d % 5 == 0 && d != 90 && d != 120 && d != 150);
        QVERIFY(c - a == 1 || c - a == 2);
        QCOMPARE(o.antwoord1, QString("%1 min").arg(d));
    };
    // The count 4 matches the four levels that children_data shows before wrapping.
    sweep(&M_naar_school_06_04_click, 4, opties);
}

GENERATOR_TEST(TestNaarSchool)
} // namespace naar_school_test

#include "naar_school.moc"
