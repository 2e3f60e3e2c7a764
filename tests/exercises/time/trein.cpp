/*
 * Checks M_trein_06_04_click, which asks when a train arrives, given its departure, a journey of
 * whole hours plus quarters, and a delay. trekking turns a Rit, plus two choices for the wrong
 * answers, into the exact draw script in the order the generator consumes it, so every random
 * choice is fixed. ScriptedRun runs the handler and exposes the Oefening and the picture. The
 * tests cover the worked texts, the four answers for edge arrivals, the departure board layout,
 * and the traveller and destination per level. A sweep also recomputes the arrival from the
 * question text.
 */
#include "exercises/time/time.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace trein_test {

// g and c pick traveller and destination, T hours and Q quarters of the journey, D minutes of
// delay, H:M the departure and P the platform. The defaults give Bregje's 7:05 trip to Maastricht
// of 1 hour and 3 quarters with a 20-minute delay.
struct Rit {
    int g = 1, c = 1;
    int T = 1, Q = 3, D = 20, H = 7, M = 5;
    int P = 4;
};

// Traveller, destination, journey and departure, platform; then the hour side of answer 3 and
// the extra minutes of answer 4.
QList<float> trekking(const Rit& r, int uurKant = 0, int extra = 0) {
    // Q and D are mapped onto their draw indices, (Q − 1) / 2 and D / 10 − 1, so only Q of 1 or 3
    // and D of 10, 20 or 30 read back as given. H lies in 6..16, M in 1..59 and P in 2..9.
    return {trekVoor(5, 1, r.g),           trekVoor(3, 1, r.c),          trekVoor(3, 1, r.T),
            trekVoor(2, 0, (r.Q - 1) / 2), trekVoor(3, 0, r.D / 10 - 1), trekVoor(11, 6, r.H),
            trekVoor(59, 1, r.M),          trekVoor(8, 2, r.P),          trekVoor(2, 0, uurKant),
            trekVoor(3, 0, extra)};
}

} // namespace trein_test

// Rit is registered so it can serve as a QTest data column.
Q_DECLARE_METATYPE(trein_test::Rit)

namespace trein_test {

class TestTrein : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void arrivals_data();
    void arrivals();
    void board();
    void travellers_data();
    void travellers();
    void sweepAllVariants();
};

void TestTrein::workedExample() {
    // The default trip, with both wrong-answer choices at 0, is run at level 1 and costs five
    // reseeds.
    ScriptedRun run(trekking({}, 0, 0), 1);
    run.run(&M_trein_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 5);
    const Oefening& o = run.o;
    // 60 + 45 + 20 = 125 minutes after 7:05 gives 9:10. 8:50 leaves out the 20-minute delay, 8:10
    // is an hour early (uurKant 0) and 9:20 is 10 minutes late (extra 0).
    QCOMPARE(antwoorden(o), (QStringList{"9:10 uur", "8:50 uur", "8:10 uur", "9:20 uur"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Bregje gaat om 7:05 uur per trein", "naar Maastricht. De treinreis zelf duurt",
                          "1 uur en 3 kwartier.", "De trein heeft echter onderweg", "20 minuten vertraging.",
                          "Hoe laat komt zij in Maastricht aan?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Je kunt het best eerst de totale reistijd uitrekenen.",
                          "De reistijd is 1 uur + 3 kwartier + 20 minuten.",
                          "Dat is dus 60 + 45 + 20 = 125 minuten.",
                          "Je kunt ook zeggen: de reistijd is 2 uur en 5 minuten.",
                          "Dit tel je op bij 07:05 uur, zodat je komt bij 9:10 uur."}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.tijdslimiet, qint16(0));
    // Regels are indexed from 1 here: fouttekst2[1] is the first line, just as vraagtekst[1]
    // elsewhere holds the first question line.
    QCOMPARE(o.fouttekst2[1], QString(" "));
}

void TestTrein::arrivals_data() {
    QTest::addColumn<Rit>("rit");
    QTest::addColumn<int>("uurKant");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QStringList>("verwacht");

    // uurKant 1 moves answer 3 an hour later instead of earlier, and extra 2 moves answer 4 30
    // minutes later. Across these rows extra e adds 10 × (e + 1) minutes.
    QTest::newRow("7:05, the other choices")
        << Rit{} << 1 << 2 << QStringList{"9:10 uur", "8:50 uur", "10:10 uur", "9:40 uur"};
    // 16:59 + 180 + 45 + 30 = 21:14, with the highest H, M, T, Q and D the draws allow; answer 2
    // drops the 30-minute delay.
    QTest::newRow("16:59 + 255 minutes: the latest arrival")
        << Rit{1, 1, 3, 3, 30, 16, 59, 4} << 0 << 0
        << QStringList{"21:14 uur", "20:44 uur", "20:14 uur", "21:24 uur"};
    // 7:30 + 60 + 15 + 20 = 95 minutes, giving 9:05, so the minute is padded to two digits.
    QTest::newRow("an arrival minute below 10")
        << Rit{1, 1, 1, 1, 20, 7, 30, 4} << 1 << 0
        << QStringList{"9:05 uur", "8:45 uur", "10:05 uur", "9:15 uur"};
    // 8:05 + 60 + 15 + 30 = 9:50, and extra 1 adds 20 minutes, which carries answer 4 to 10:10.
    QTest::newRow("answer 4 carries into the next hour")
        << Rit{1, 1, 1, 1, 30, 8, 5, 4} << 0 << 1
        << QStringList{"9:50 uur", "9:20 uur", "8:50 uur", "10:10 uur"};
    QTest::newRow("the earliest departure, the shortest journey")
        << Rit{1, 1, 1, 1, 10, 6, 1, 4} << 0 << 0
        << QStringList{"7:26 uur", "7:16 uur", "6:26 uur", "7:36 uur"};
    // 10:35 + 120 + 15 + 10 = 13:00, so the minute prints as "00".
    QTest::newRow("on the hour") << Rit{1, 1, 2, 1, 10, 10, 35, 4} << 1 << 2
                                 << QStringList{"13:00 uur", "12:50 uur", "14:00 uur", "13:30 uur"};
}

void TestTrein::arrivals() {
    QFETCH(Rit, rit);
    QFETCH(int, uurKant);
    QFETCH(int, extra);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(trekking(rit, uurKant, extra), 2);
    run.run(&M_trein_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    // The fifth explanation line reads like "Dit tel je op bij 07:05 uur, zodat je komt bij 9:10
    // uur.", and splitting on "bij " at index 2 gives the arrival with its full stop.
    QCOMPARE(run.o.uitlegtekst[5].section("bij ", 2), verwacht[0] + ".");
}

void TestTrein::board() {
    Rit rit;
    rit.H = 9;
    rit.M = 7;
    rit.P = 9;
    // Platform 9 and departure 9:07 make the board show a padded hour and a single-digit platform.
    // The draw width is set before the run to show which items take it.
    ScriptedRun run(trekking(rit), 1);
    run.plaatje.setDrawWidth(3);
    run.run(&M_trein_06_04_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    // Thirteen items in a fixed order: seven boxes, then six texts.
    QCOMPARE(items.size(), std::size_t(13));
    const struct {
        QPointF p1, p2;
        int kleur;
        bool gevuld;
    } dozen[7] = {
        {{300, 300}, {5100, 1700}, 14, true},   {{400, 400}, {5000, 1600}, 15, true},
        {{1300, 300}, {1400, 0}, 14, true},     {{3950, 300}, {4050, 0}, 14, true},
        {{3900, 600}, {4700, 1400}, 0, false},  {{2000, 600}, {3700, 900}, 0, false},
        {{2000, 1100}, {3700, 1400}, 0, false},
    };
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(items[i].kind, PictureItem::Kind::Box);
        QCOMPARE(items[i].filledBox, dozen[i].gevuld);
        QCOMPARE(items[i].p1, dozen[i].p1);
        QCOMPARE(items[i].p2, dozen[i].p2);
        QCOMPARE(items[i].color, paletteColor(dozen[i].kleur));
        // Only the first four boxes take the width set before the run; the three outlined ones use
        // width 1.
        QCOMPARE(items[i].drawWidth, i < 4 ? 3 : 1);
    }
    const struct {
        const char* tekst;
        double grootte;
        int kleur;
        QPointF plek;
    } teksten[6] = {
        {"RICHTING", 12, 1, {500, 600}},  {"Maastricht", 12, 1, {2150, 600}},
        {"VERTREK", 12, 12, {500, 1100}}, {"09:07 uur", 12, 12, {2150, 1100}},
        {"perron", 9, 0, {4000, 600}},    {" 9", 24, 0, {4000, 800}},
    };
    for (int i = 0; i < 6; ++i) {
        // The texts follow the seven boxes, so they start at index 7.
        const PictureItem& t = items[7 + i];
        QCOMPARE(t.text, QString(teksten[i].tekst));
        QCOMPARE(t.fontSize, teksten[i].grootte);
        QCOMPARE(t.color, paletteColor(teksten[i].kleur));
        QCOMPARE(t.p1, teksten[i].plek);
    }
    // The question writes the hour without its zero, the explanation with it.
    QCOMPARE(run.o.vraagtekst[1], QString("Bregje gaat om 9:07 uur per trein"));
    QVERIFY(run.o.uitlegtekst[5].startsWith("Dit tel je op bij 09:07 uur,"));
}

void TestTrein::travellers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("reiziger");
    QTest::addColumn<QString>("bestemming");
    QTest::addColumn<QString>("wie");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    const QStringList meisje1{"Bereken eerst de reistijd."};
    const QStringList meisje2{"Reken eerst de totale reistijd uit en vergeet", "daarbij de vertraging niet."};
    const QStringList jongen1{"Om te beginnen moet je eerst de reistijd", "uitrekenen."};
    const QStringList jongen2{"Je moet eerst de totale reistijd uitrekenen",
                              "en daarbij de vertraging niet vergeten...."};
    QTest::newRow("1") << 1 << 4 << 2 << "Yezmine"
                       << "Leeuwarden"
                       << "zij" << meisje1 << meisje2;
    QTest::newRow("2") << 2 << 5 << 3 << "Jordi"
                       << "Den Haag"
                       << "hij" << jongen1 << jongen2;
    QTest::newRow("3") << 3 << 3 << 1 << "Dewi"
                       << "Venlo"
                       << "zij" << meisje1 << meisje2;
    QTest::newRow("4") << 4 << 2 << 2 << "Carel"
                       << "Den Helder"
                       << "hij" << jongen1 << jongen2;
    QTest::newRow("5 wraps to 1") << 5 << 1 << 3 << "Bregje"
                                  << "Den Bosch"
                                  << "zij" << meisje1 << meisje2;
}

void TestTrein::travellers() {
    QFETCH(int, niveau);
    QFETCH(int, g);
    QFETCH(int, c);
    QFETCH(QString, reiziger);
    QFETCH(QString, bestemming);
    QFETCH(QString, wie);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);

    Rit rit;
    rit.g = g;
    rit.c = c;
    ScriptedRun run(trekking(rit), niveau);
    run.run(&M_trein_06_04_click);
    const Oefening& o = run.o;
    // Level 5 wraps to 1, which is why the last row uses the same help texts as level 1.
    QCOMPARE(o.niveau, niveau > 4 ? 1 : niveau);
    // The traveller and destination follow g and c. The pronoun, and with it the help texts,
    // follows the traveller: zij rows share the meisje texts and hij rows the jongen texts.
    QCOMPARE(o.vraagtekst[1], reiziger + " gaat om 7:05 uur per trein");
    QCOMPARE(o.vraagtekst[2], "naar " + bestemming + ". De treinreis zelf duurt");
    QCOMPARE(o.vraagtekst[6], "Hoe laat komt " + wie + " in " + bestemming + " aan?");
    // Picture text 1 is the destination on the board.
    QCOMPARE(run.plaatje.texts().value(1), bestemming);
    QCOMPARE(regels(o.hulptekst1), hulp1);
    QCOMPARE(regels(o.hulptekst2), hulp2);
}

void TestTrein::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // From "Bregje gaat om 7:05 uur per trein", the part after " gaat om " begins with "7:05".
        const QString vertrek = o.vraagtekst[1].section(" gaat om ", 1).section(' ', 0, 0);
        const int H = vertrek.section(':', 0, 0).toInt(), M = vertrek.section(':', 1, 1).toInt();
        // vraagtekst[3] reads like "1 uur en 3 kwartier.", so T is word 0 and Q is word 3;
        // vraagtekst[5] starts with the delay, as in "20 minuten vertraging.".
        const int T = o.vraagtekst[3].section(' ', 0, 0).toInt();
        const int Q = o.vraagtekst[3].section(' ', 3, 3).toInt();
        const int D = o.vraagtekst[5].section(' ', 0, 0).toInt();
        QVERIFY(H >= 6 && H <= 16 && M >= 1 && M <= 59);
        QVERIFY(T >= 1 && T <= 3 && (Q == 1 || Q == 3) && (D == 10 || D == 20 || D == 30));
        const int aankomst = 60 * H + M + 60 * T + 15 * Q + D;
        // The hour is unpadded and the minute is padded to two digits, as in 9:10 or 13:00.
        QCOMPARE(o.antwoord1, QString("%1:%2 uur").arg(aankomst / 60).arg(aankomst % 60, 2, 10, QChar('0')));
        // Picture text 5 is the platform number, which must lie in 2..9.
        const QString perron = o.plaatje.texts().value(5);
        QVERIFY(perron.toInt() >= 2 && perron.toInt() <= 9);
    };
    // Four variants are swept, matching the level wrap after 4.
    sweep(&M_trein_06_04_click, 4, opties);
}

GENERATOR_TEST(TestTrein)
} // namespace trein_test

#include "trein.moc"
