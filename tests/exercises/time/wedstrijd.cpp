/*
 * Checks B_wedstrijd_06_04_click, which shows a volleyball match poster with a start time and asks
 * when a match of a given number of minutes ended. pass builds one full set of draws for the
 * start, the duration and the poster, and redraws puts rejected draws before it to count the extra
 * reseeds. The tests check the worked texts, the poster layout, end times at the edges of the
 * ranges, the league and help texts per level, and a sweep that recomputes the end from the
 * question and the poster.
 */
#include "exercises/time/time.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace wedstrijd_test {

// Team letters, weekday, date and league class for the poster. The defaults give "zaterdag  5
// maart", "K.T.V.C. - C.V.V." and class 1.
struct Aankondiging {
    int thuis1 = 'K', thuis2 = 'T', uit = 'C';
    int weekdag = 7, dag = 5, maand = 3, klasse = 1;
};

// One whole pass: start, duration, the teams, weekday, date and league.
QList<float> pass(int u, int s, int t, const Aankondiging& a = {}) {
    // The start hour lies in 12..19, the start minute is drawn as s / 5 and the duration t in
    // 65..235 as (t − 65) / 5, so s and t should be multiples of 5.
    return {trekVoor(8, 12, u),         trekVoor(12, 0, s / 5),    trekVoor(35, 0, (t - 65) / 5),
            trekVoor(16, 65, a.thuis1), trekVoor(9, 82, a.thuis2), trekVoor(16, 65, a.uit),
            trekVoor(7, 1, a.weekdag),  trekVoor(28, 1, a.dag),    trekVoor(12, 1, a.maand),
            trekVoor(3, 1, a.klasse)};
}

class TestWedstrijd : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void poster();
    void endTimes_data();
    void endTimes();
    void redraws_data();
    void redraws();
    void variants_data();
    void variants();
    void sweepAllVariants();
};

void TestWedstrijd::workedExample() {
    // 14:05 + 125 minutes = 16:10, at level 1, costing six reseeds.
    ScriptedRun run(pass(14, 5, 125), 1);
    run.run(&B_wedstrijd_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 6);

    const Oefening& o = run.o;
    // After the right 16:10 come 30 minutes early, an hour late, and 15:30, which treats 125 as 1
    // hour and 25 minutes.
    QCOMPARE(antwoorden(o), (QStringList{" 16:10 uur", " 15:40 uur", " 17:10 uur", " 15:30 uur"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Hiernaast zie je de aankondiging", "van een volleybalwedstrijd.",
                          "Deze wedstrijd duurde in", "totaal 125 minuten.", "Hoe laat was de wedstrijd",
                          "afgelopen?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"De wedstrijd duurt 125 minuten. Je kunt ook zeggen:",
                                                 "2 uur en 5 minuten (want een uur is 60 minuten).",
                                                 "Ga eerst 2 uur verder, dan kom je op 16:05 uur.",
                                                 "Doe er dan nog 5 minuten bij, dan is", "het 16:10 uur."}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
}

void TestWedstrijd::poster() {
    ScriptedRun run(pass(14, 5, 125), 1);
    run.run(&B_wedstrijd_06_04_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(4));
    struct Regel {
        QString tekst;
        double grootte;
        int kleur;
        QPointF plek;
    };
    // The first two lines are centred on x 2300 at 45 and 40 units per character: "zaterdag  5
    // maart" has 17 characters, so 2300 − 765 = 1535.
    const Regel verwacht[4] = {
        {"zaterdag  5 maart", 12, 12, QPointF(2300 - 45 * 17, 100)},
        {"HOOFDKLASSE-NOORD", 8.25, 12, QPointF(2300 - 40 * 17, 500)},
        {"K.T.V.C. - C.V.V.", 18, 1, QPointF(1300, 900)},
        {"aanvang  14:05 uur", 8.25, 0, QPointF(1800, 1600)},
    };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i].text, verwacht[i].tekst);
        QCOMPARE(items[i].fontSize, verwacht[i].grootte);
        QCOMPARE(items[i].color, paletteColor(verwacht[i].kleur));
        QCOMPARE(items[i].p1, verwacht[i].plek);
        QVERIFY(!items[i].bold);
    }

    // The far ends of the tables: the letters P and Z, a long weekday, the longest league.
    ScriptedRun ander(pass(19, 0, 235, {'P', 'Z', 'A', 4, 28, 12, 2}), 3);
    ander.run(&B_wedstrijd_06_04_click);
    QCOMPARE(ander.plaatje.texts(), (QStringList{"woensdag  28 december", "OVERGANGSKLASSE-ZUID",
                                                 "P.Z.V.C. - A.V.V.", "aanvang  19:00 uur"}));
    // "OVERGANGSKLASSE-ZUID" has 20 characters, giving 2300 − 800 = 1500.
    QCOMPARE(ander.plaatje.items()[1].p1.x(), 2300 - 40 * 20.0);
}

void TestWedstrijd::endTimes_data() {
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("t");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("aanvang");

    // 12:00 + 235 = 15:55. Answer 4 reads 235 as 2:35, giving 14:35, and in the 235-minute rows
    // answer 2 is 60 minutes early rather than 30.
    QTest::newRow("start minute 0, 235 minutes: the latest end minute")
        << 12 << 0 << 235 << QStringList{" 15:55 uur", " 14:55 uur", " 16:55 uur", " 14:35 uur"}
        << "aanvang  12:00 uur";
    QTest::newRow("start minute 15, 100 minutes")
        << 17 << 15 << 100 << QStringList{" 18:55 uur", " 18:25 uur", " 19:55 uur", " 18:15 uur"}
        << "aanvang  17:15 uur";
    QTest::newRow("an end minute of 5")
        << 12 << 0 << 125 << QStringList{" 14:05 uur", " 13:35 uur", " 15:05 uur", " 13:25 uur"}
        << "aanvang  12:00 uur";
    // 19:00 + 235 = 22:55, the latest end the start and duration ranges allow; answer 3 is then
    // 23:55.
    QTest::newRow("the latest end hour")
        << 19 << 0 << 235 << QStringList{" 22:55 uur", " 21:55 uur", " 23:55 uur", " 21:35 uur"}
        << "aanvang  19:00 uur";
    QTest::newRow("start minute 5 on the poster")
        << 13 << 5 << 140 << QStringList{" 15:25 uur", " 14:55 uur", " 16:25 uur", " 14:45 uur"}
        << "aanvang  13:05 uur";
}

void TestWedstrijd::endTimes() {
    QFETCH(int, u);
    QFETCH(int, s);
    QFETCH(int, t);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, aanvang);

    ScriptedRun run(pass(u, s, t), 2);
    run.run(&B_wedstrijd_06_04_click);
    QCOMPARE(run.random.remaining(), 0);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.plaatje.texts().value(3), aanvang);
}

void TestWedstrijd::redraws_data() {
    QTest::addColumn<QList<float>>("eerst");
    QTest::addColumn<int>("reseeds");

    // A duration of whole hours stops the pass after its second reseed.
    QTest::newRow("120 minutes") << QList<float>{trekVoor(8, 12, 14), 0.1f, trekVoor(35, 0, 11)} << 2;
    QTest::newRow("180 minutes") << QList<float>{trekVoor(8, 12, 14), 0.1f, trekVoor(35, 0, 23)} << 2;
    QTest::newRow("14:55 + 125: the right end minute would be 60") << pass(14, 55, 125) << 6;
    QTest::newRow("14:30 + 125: the 90-minute end minute would be 65") << pass(14, 30, 125) << 6;
    QTest::newRow("20 past + 100: the right end minute would be 60") << pass(14, 20, 100) << 6;
    QTest::newRow("15 past + 65: the 90-minute end minute would be 80") << pass(14, 15, 65) << 6;
    QTest::newRow("on the hour + 100: the 100-minute end minute would be 0") << pass(14, 0, 100) << 6;
}

void TestWedstrijd::redraws() {
    QFETCH(QList<float>, eerst);
    QFETCH(int, reseeds);

    // The rejected draws come first, then the good pass, so the answer and question must come from
    // 14:05 + 125.
    ScriptedRun run(eerst + pass(14, 5, 125), 1);
    run.run(&B_wedstrijd_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Each rejected start adds its own reseeds to the six of the good pass, e.g. 2 + 6 = 8 for the
    // 120-minute row.
    QCOMPARE(run.random.reseeds(), reseeds + 6);
    QCOMPARE(run.o.antwoord1, QString(" 16:10 uur"));
    QCOMPARE(run.o.vraagtekst[4], QString("totaal 125 minuten."));
}

void TestWedstrijd::variants_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    const QStringList oneven1{"Reken eerst uit hoeveel uur en hoeveel minuten", "de wedstrijd duurde...."};
    const QStringList oneven2{"Bereken om te beginnen hoeveel uur en hoeveel",
                              "minuten de wedstrijd duurde. Tel dan dat aantal",
                              "uren bij de begintijd op en ten slotte dat aantal", "minuten erbij..."};
    const QStringList even1{"Bereken om te beginnen hoeveel uur en hoeveel",
                            "minuten de wedstrijd duurde...."};
    const QStringList even2{"Eerst moet je nagaan hoeveel uur en hoeveel",
                            "minuten de wedstrijd duurde. Tel vervolgens dat aantal",
                            "uren bij de begintijd op. Daarna moet je dat aantal",
                            "minuten er nog bij doen...."};
    // Class 3 gives AFDELING, and the region follows the variant: 1 NOORD, 2 OOST, 3 ZUID, 4 WEST.
    // Odd variants share one pair of help texts and even variants the other.
    QTest::newRow("1") << 1 << 1 << "AFDELING-NOORD" << oneven1 << oneven2;
    QTest::newRow("2") << 2 << 2 << "AFDELING-OOST" << even1 << even2;
    QTest::newRow("3") << 3 << 3 << "AFDELING-ZUID" << oneven1 << oneven2;
    QTest::newRow("4") << 4 << 4 << "AFDELING-WEST" << even1 << even2;
    QTest::newRow("5 wraps to 1") << 5 << 1 << "AFDELING-NOORD" << oneven1 << oneven2;
}

void TestWedstrijd::variants() {
    QFETCH(int, niveau);
    QFETCH(int, variant);
    QFETCH(QString, klasse);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);

    Aankondiging a;
    a.klasse = 3;
    ScriptedRun run(pass(14, 5, 125, a), niveau);
    run.run(&B_wedstrijd_06_04_click);
    // The stored niveau is the variant, so level 5 reads back as 1.
    QCOMPARE(run.o.niveau, variant);
    QCOMPARE(run.plaatje.texts().value(1), klasse);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestWedstrijd::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // vraagtekst[4] reads like "totaal 125 minuten.", and mid(6) leaves " 125 minuten.", whose
        // word 1 is the duration.
        const int t = o.vraagtekst[4].mid(6).section(' ', 1, 1).toInt();
        const QString aanvang = o.plaatje.texts().value(3);
        // In "aanvang  14:05 uur" the hour starts at index 9 and the minute at index 12.
        const int u = aanvang.mid(9, 2).toInt(), s = aanvang.mid(12, 2).toInt();
        // 120 and 180 must never appear, because whole-hour durations are redrawn as the redraws
        // test shows.
        QVERIFY(t >= 65 && t <= 235 && t % 5 == 0 && t != 120 && t != 180);
        QVERIFY(u >= 12 && u <= 19 && s % 5 == 0);
        const int eind = 60 * u + s + t;
        // The end must not fall on the hour and must stay within the same day.
        QVERIFY(eind % 60 != 0 && eind / 60 <= 23);
        QCOMPARE(o.antwoord1, QString(" %1:%2 uur").arg(eind / 60).arg(eind % 60, 2, 10, QChar('0')));
    };
    sweep(&B_wedstrijd_06_04_click, 4, opties);
}

GENERATOR_TEST(TestWedstrijd)
} // namespace wedstrijd_test

#include "wedstrijd.moc"
