/*
 * Checks L_wachten_06_04_click, which shows a watch and a departure board and asks how long a
 * traveller waits at the airport. trekking lays out the draws for a Reis and fout the six draws
 * for the wrong answers. The tests concatenate the two so every choice is fixed, then read the
 * Oefening and picture from ScriptedRun. They check the explanation across parts of the day,
 * including a departure past midnight, how each fout draw shifts a wrong answer, the exact watch
 * hands and board texts, and the traveller texts per level. A sweep recomputes the board time from
 * the explanation and the answer.
 */
#include "exercises/time/time.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace wachten_test {

const float nee = 0.2f, ja = 0.7f; // integer part of 2r: 0 or 1

// k and j pick destination and traveller, h:m is the watch time in 12-hour form, p is a two-way
// draw that together with h sets the part of the day, and u:w is the wait. The defaults give
// Henk-Jan flying to Rome at 3:55 in the afternoon with a wait of 2 hours and 45 minutes.
struct Reis {
    int k = 1, j = 1;
    int h = 3, m = 55, p = 2;
    int u = 2, w = 45;
};

// Destination, traveller, watch, waiting time; then flight code and pier (K345, 5C).
QList<float> trekking(const Reis& r) {
    // m in 10..55 is drawn as (m − 10) / 5 and w in 20..45 as (w − 20) / 5, so both should be
    // multiples of 5. The last four draws fix the flight code K345 and the pier 5C that
    // watchAndBoard checks.
    return {trekVoor(5, 1, r.k),
            trekVoor(5, 1, r.j),
            trekVoor(11, 1, r.h),
            trekVoor(10, 0, (r.m - 10) / 5),
            trekVoor(2, 1, r.p),
            trekVoor(3, 2, r.u),
            trekVoor(6, 0, (r.w - 20) / 5),
            trekVoor(26, 65, 'K'),
            trekVoor(900, 100, 345),
            trekVoor(9, 1, 5),
            trekVoor(5, 65, 'C')};
}

// The wrong answers: s and r for answer 2, then r1 and r2 for answers 3 and 4.
QList<float> fout(float s = 0.3f, float r = ja, float r31 = nee, float r32 = ja, float r41 = ja,
                  float r42 = nee) {
    return {s, r, r31, r32, r41, r42};
}

} // namespace wachten_test

Q_DECLARE_METATYPE(wachten_test::Reis)

namespace wachten_test {

class TestWachten : public QObject {
    Q_OBJECT
  private slots:
    void waits_data();
    void waits();
    void wrongAnswers_data();
    void wrongAnswers();
    void watchAndBoard();
    void travellers_data();
    void travellers();
    void sweepAllVariants();
};

void TestWachten::waits_data() {
    QTest::addColumn<Reis>("reis");
    QTest::addColumn<QString>("vertrek");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QString>("dagdeel");

    // 15:55 + 2:45 = 18:40: 5 minutes fill the hour to 16:00, and 2 hours and 40 minutes remain.
    Reis middag; // 3:55 in the afternoon, 2 h 45 min
    QTest::newRow("3:55 in the afternoon: the minutes carry an hour")
        << middag << "18:40 uur"
        << QStringList{"De tijd van het horloge is 15:55 uur.",
                       "Je maakt eerst het uur vol met 5 minuten tot 16:00 uur.",
                       "Dan is het naar 18:40 uur nog 2 uur", "en 40 minuten.",
                       "In totaal duurt het dus 2 uur en 45 minuten."}
        << "laat hij 's middags de vertrekhal";
    // 23:50 + 4:30 = 28:20, shown as 04:20 on the board and as 4:20 in the explanation, with the
    // hour filled up to 24:00.
    Reis avond{1, 1, 11, 50, 1, 4, 30};
    QTest::newRow("11:50 in the evening: departure past midnight")
        << avond << "04:20 uur"
        << QStringList{"De tijd van het horloge is 23:50 uur.",
                       "Je maakt eerst het uur vol met 10 minuten tot 24:00 uur.",
                       "Dan is het naar 4:20 uur nog 4 uur", "en 20 minuten.",
                       "In totaal duurt het dus 4 uur en 30 minuten."}
        << "laat hij 's avonds de vertrekhal";
    Reis ochtend{1, 1, 9, 20, 2, 3, 40};
    // 9:20 + 3:40 = 13:00 leaves no minutes after the whole hours, so "verder." takes the place of
    // the minutes line.
    QTest::newRow("9:20 in the morning: departure on the hour")
        << ochtend << "13:00 uur"
        << QStringList{"De tijd van het horloge is 9:20 uur.",
                       "Je maakt eerst het uur vol met 40 minuten tot 10:00 uur.",
                       "Dan is het naar 13:00 uur nog 3 uur", "verder.",
                       "In totaal duurt het dus 3 uur en 40 minuten."}
        << "laat hij 's morgens de vertrekhal";
    Reis nacht{1, 1, 1, 10, 1, 2, 20};
    // 50 minutes fill 1:10 to 2:00, then 1 hour and 30 minutes remain, so the total wait is 2
    // hours and 20 minutes.
    QTest::newRow("1:10 at night: one whole hour after the full one")
        << nacht << "03:30 uur"
        << QStringList{"De tijd van het horloge is 1:10 uur.",
                       "Je maakt eerst het uur vol met 50 minuten tot 2:00 uur.",
                       "Dan is het naar 3:30 uur nog 1 uur", "en 30 minuten.",
                       "In totaal duurt het dus 2 uur en 20 minuten."}
        << "laat hij 's nachts de vertrekhal";
    Reis vroeg{1, 1, 5, 30, 2, 4, 30};
    QTest::newRow("5:30 in the morning")
        << vroeg << "10:00 uur"
        << QStringList{"De tijd van het horloge is 5:30 uur.",
                       "Je maakt eerst het uur vol met 30 minuten tot 6:00 uur.",
                       "Dan is het naar 10:00 uur nog 4 uur", "verder.",
                       "In totaal duurt het dus 4 uur en 30 minuten."}
        << "laat hij 's morgens de vertrekhal";
    Reis middag2{1, 1, 4, 45, 1, 2, 25};
    QTest::newRow("4:45 in the afternoon")
        << middag2 << "19:10 uur"
        << QStringList{"De tijd van het horloge is 16:45 uur.",
                       "Je maakt eerst het uur vol met 15 minuten tot 17:00 uur.",
                       "Dan is het naar 19:10 uur nog 2 uur", "en 10 minuten.",
                       "In totaal duurt het dus 2 uur en 25 minuten."}
        << "laat hij 's middags de vertrekhal";
}

void TestWachten::waits() {
    QFETCH(Reis, reis);
    QFETCH(QString, vertrek);
    QFETCH(QStringList, uitleg);
    QFETCH(QString, dagdeel);

    // Eleven trip draws plus six wrong-answer draws make up the whole script, which costs six
    // reseeds.
    ScriptedRun run(trekking(reis) + fout(), 1);
    run.run(&L_wachten_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 6);
    QCOMPARE(run.plaatje.texts().value(5), vertrek);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(run.o.vraagtekst[3], dagdeel);
    // The right answer joins hours and minutes as "u uur+w min".
    QCOMPARE(run.o.antwoord1, QString("%1 uur+%2 min").arg(reis.u).arg(reis.w));
}

void TestWachten::wrongAnswers_data() {
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("w");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QStringList>("verwacht");

    // In these rows s up to 0.5 moves answer 2 by 10 minutes and s of 0.6 or 0.9 by 5, with r ja
    // adding and nee subtracting. r31 ja puts answer 3 an hour later and nee an hour earlier,
    // while r32 adds 10 minutes for ja and 5 for nee. r41 sets answer 4's hour the same way, and
    // r42 takes off 10 minutes for ja and 5 for nee.
    QTest::newRow("10 minutes more, an hour less, an hour more")
        << 2 << 45 << fout(0.3f, ja, nee, ja, ja, nee)
        << QStringList{"2 uur+45 min", "2 uur+55 min", "1 uur+55 min", "3 uur+40 min"};
    QTest::newRow("s of exactly 0.5 still moves 10 minutes")
        << 3 << 30 << fout(0.5f, nee, ja, nee, nee, ja)
        << QStringList{"3 uur+30 min", "3 uur+20 min", "4 uur+35 min", "2 uur+20 min"};
    QTest::newRow("5 minutes less") << 4 << 20 << fout(0.6f, nee, ja, ja, ja, ja)
                                    << QStringList{"4 uur+20 min", "4 uur+15 min", "5 uur+30 min",
                                                   "5 uur+10 min"};
    QTest::newRow("5 minutes more") << 2 << 20 << fout(0.9f, ja, nee, nee, nee, nee)
                                    << QStringList{"2 uur+20 min", "2 uur+25 min", "1 uur+25 min",
                                                   "1 uur+15 min"};
    // 2:20 minus 10 minutes gives 2:10 for answer 2 and 1:10 for answer 4, the lowest minute count
    // the sweep allows.
    QTest::newRow("the fewest minutes: 10")
        << 2 << 20 << fout(0.1f, nee, nee, nee, nee, ja)
        << QStringList{"2 uur+20 min", "2 uur+10 min", "1 uur+25 min", "1 uur+10 min"};
}

void TestWachten::wrongAnswers() {
    QFETCH(int, u);
    QFETCH(int, w);
    QFETCH(QList<float>, trekking);
    QFETCH(QStringList, verwacht);

    Reis reis;
    reis.u = u;
    reis.w = w;
    // The namespace qualifier is needed because the QFETCH local named trekking hides the helper
    // function.
    ScriptedRun run(wachten_test::trekking(reis) + trekking, 2);
    run.run(&L_wachten_06_04_click);
    QCOMPARE(run.random.remaining(), 0);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestWachten::watchAndBoard() {
    // The default Reis gives 3:55, Rome, K345 and pier 5C. The width is set to 1 before the run
    // and found at 2 afterwards.
    ScriptedRun run(trekking({}) + fout(), 1);
    run.plaatje.setDrawWidth(1);
    run.run(&L_wachten_06_04_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backgroundBitmap(), QString("wachten.bmp"));
    QCOMPARE(pic.drawWidth(), 2); // left for the exercises after this one
    const auto& items = pic.items();
    // Twelve items: two outlined boxes, three watch lines, then seven board texts.
    QCOMPARE(items.size(), std::size_t(12));

    QCOMPARE(items[0].kind, PictureItem::Kind::Box);
    QVERIFY(!items[0].filledBox);
    // The first box ends at (3780, 2080), where the second, which holds the board texts, begins.
    QCOMPARE(items[0].p2, QPointF(3780, 2080));
    QCOMPARE(items[1].p1, QPointF(3780, 0));
    QCOMPARE(items[1].p2, QPointF(5360, 2080));

    // 3:55: the hour hand, the minute hand and its tail, all from (2400, 1020).
    const double a = 3.14 / 2 - 6.28 * 3 / 12 - 6.28 * 55 / 720;
    const double b = 3.14 / 2 - 6.28 * 55 / 60;
    const QPointF einden[3] = {{2400 + 450 * std::cos(a), 1020 - 450 * std::sin(a)},
                               {2400 + 600 * std::cos(b), 1020 - 600 * std::sin(b)},
                               {2400 - 50 * std::cos(b), 1020 + 50 * std::sin(b)}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[2 + i].kind, PictureItem::Kind::Line);
        QCOMPARE(items[2 + i].p1, QPointF(2400, 1020));
        QCOMPARE(items[2 + i].p2, einden[i]);
    }
    // The two boxes and three lines are all drawn in colour 0 at width 2, whatever width was set
    // before the run.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(items[i].color, paletteColor(0));
        QCOMPARE(items[i].drawWidth, 2);
    }

    // Each label and its value share a colour: flight 1, destination 12, departure 1, pier 12. All
    // sit at x 3900 in size 9.
    const struct {
        double y;
        int kleur;
        const char* tekst;
    } bord[7] = {{100, 1, "VLUCHT:"},    {300, 1, "K345"},          {600, 12, "BESTEMMING:"},
                 {800, 12, "Rome"},      {1100, 1, "VERTREKTIJD:"}, {1300, 1, "18:40 uur"},
                 {1600, 12, "PIER:  5C"}};
    for (int i = 0; i < 7; ++i) {
        const PictureItem& t = items[5 + i];
        QCOMPARE(t.text, QString(bord[i].tekst));
        QCOMPARE(t.p1, QPointF(3900, bord[i].y));
        QCOMPARE(t.color, paletteColor(bord[i].kleur));
        QCOMPARE(t.fontSize, 9.0);
    }
}

void TestWachten::travellers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("j");
    QTest::addColumn<QStringList>("vraag");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    const QStringList jongen1{"Kijk hoe laat het is. Maak dan eerst", "het uur vol... "};
    const QStringList jongen2{"Kijk op het horloge en maak eerst het",
                              "uur vol. Kijk dan hoeveel uren en minuten", "er dan nog bijkomen...."};
    const QStringList meisje1{"Kijk op het horloge hoe laat het is. Maak dan", "eerst het uur vol... "};
    const QStringList meisje2{"Kijk op het horloge en maak het uur", "vol. Kijk vervolgens hoeveel uren en",
                              "hoeveel minuten er nog bijkomen...."};
    // All rows say 's middags because the default Reis shows 3:55 in the afternoon; only the
    // names, city and pronoun change.
    const auto vraag = [](const QString& naam, const QString& stad, const QString& wie) {
        return QStringList{naam + " gaat per vliegtuig naar",
                           stad + ". Op het horloge zie je hoe",
                           "laat " + wie + " 's middags de vertrekhal",
                           "binnenkomt.",
                           "Daarnaast zie je hoe laat " + wie + " vertrekt.",
                           "Hoe lang moet " + naam + " wachten?"};
    };
    QTest::newRow("1") << 1 << 5 << 1 << vraag("Henk-Jan", "San Francisco", "hij") << jongen1 << jongen2;
    QTest::newRow("2") << 2 << 2 << 5 << vraag("Adisa", "Athene", "zij") << meisje1 << meisje2;
    QTest::newRow("3") << 3 << 4 << 3 << vraag("Michael", "Montreal", "hij") << jongen1 << jongen2;
    QTest::newRow("4") << 4 << 3 << 4 << vraag("Karin", "Oslo", "zij") << meisje1 << meisje2;
    QTest::newRow("5 wraps to 1") << 5 << 1 << 2 << vraag("Harold", "Rome", "hij") << jongen1 << jongen2;
}

void TestWachten::travellers() {
    QFETCH(int, niveau);
    QFETCH(int, k);
    QFETCH(int, j);
    QFETCH(QStringList, vraag);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);

    Reis reis;
    reis.k = k;
    reis.j = j;
    ScriptedRun run(trekking(reis) + fout(), niveau);
    run.run(&L_wachten_06_04_click);
    // Level 5 wraps to 1 and reuses the level-1 help texts.
    QCOMPARE(run.o.niveau, niveau > 4 ? 1 : niveau);
    QCOMPARE(regels(run.o.vraagtekst), vraag);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    // Picture text 3 is the city: vraag[1] up to its first full stop, e.g. "San Francisco".
    QCOMPARE(run.plaatje.texts().value(3), vraag[1].section('.', 0, 0));
}

void TestWachten::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Arrival from the explanation, departure from the board, waiting time from the answer.
        const QString tijd = o.uitlegtekst[1].section(' ', 6, 6);
        const int t = tijd.section(':', 0, 0).toInt(), m = tijd.section(':', 1, 1).toInt();
        const QString bord = o.plaatje.texts().value(5);
        // The board pads the hour, as in "04:20 uur", so the hour is always the first two
        // characters and the minutes sit at 3 and 4.
        const int d = bord.left(2).toInt(), e = bord.mid(3, 2).toInt();
        const int u = o.antwoord1.section(' ', 0, 0).toInt();
        const int w = o.antwoord1.section('+', 1, 1).section(' ', 0, 0).toInt();
        QVERIFY(t >= 1 && t <= 23 && m >= 10 && m <= 55);
        QVERIFY(u >= 2 && u <= 4 && w >= 20 && w <= 45);
        // Taken modulo a day, so a departure past midnight still matches: 60 × 27 + 50 + 30 =
        // 1700, and 1700 − 1440 = 260, which is 4:20.
        QCOMPARE((60 * (t + u) + m + w) % (24 * 60), 60 * d + e);
        const QString deel = o.vraagtekst[3];
        // The part of the day in vraagtekst[3] must agree with the 24-hour watch hour.
        if (deel.contains("nachts")) QVERIFY(t <= 3);
        if (deel.contains("morgens")) QVERIFY(t >= 4 && t <= 11);
        if (deel.contains("middags")) QVERIFY(t >= 13 && t <= 17);
        if (deel.contains("avonds")) QVERIFY(t >= 18);
        for (int i = 2; i <= 4; ++i) {
            const int uren = o.antwoord(i).section(' ', 0, 0).toInt();
            const int minuten = o.antwoord(i).section('+', 1, 1).section(' ', 0, 0).toInt();
            // With u in 2..4 and w in 20..45, a shift of one hour and of 5 or 10 minutes keeps
            // every wrong answer within 1..5 hours and 10..55 minutes.
            QVERIFY(uren >= 1 && uren <= 5 && minuten >= 10 && minuten <= 55);
        }
    };
    // Four variants are swept, matching the level wrap after 4.
    sweep(&L_wachten_06_04_click, 4, opties);
}

GENERATOR_TEST(TestWachten)
} // namespace wachten_test

#include "wachten.moc"
