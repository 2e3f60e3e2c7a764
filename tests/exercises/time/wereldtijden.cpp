/*
 * Checks the world-times exercise generator by feeding it scripted random draws and comparing the
 * question, answers, explanation, feedback texts and table that it builds. paar and tijd turn city
 * numbers and a time of day into the draw list that a ScriptedRun hands out. Each test runs
 * Z_wereldtijden_06_04_click once and checks the resulting Oefening, and most tests also check
 * that every draw was used and none ran short. redraws shows that rejected city pairs cost extra
 * draws before the accepted pair. sweepAllVariants works out the right answer of many generated
 * exercises from their texts alone.
 */
#include "exercises/time/time.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace wereldtijden_test {

// City numbers of the question table.
enum {
    // These are the numbers the tests draw for cities; the gaps (6, 8, 14, 16, 21) are numbers no
    // test here draws.
    NewYork = 1,
    LosAngeles = 2,
    Curacao = 3,
    Cairo = 4,
    Peking = 5,
    Chicago = 7,
    Miami = 9,
    Mexico = 10,
    Accra = 11,
    Bombay = 12,
    Kaapstad = 13,
    Amsterdam = 15,
    Paramaribo1 = 17,
    Paramaribo2 = 18,
    Moskou = 19,
    Tokio = 20,
    Sydney = 22,
    Perth = 23,
    Lissabon = 24
};

// Gives the draws for a question's two cities, in order: first the city whose time is given, then
// the city asked about. paar(Tokio, Chicago) gives "Als het in Tokio ... hoe laat is het dan in
// Chicago?".
QList<float> paar(int a, int b) {
    return {trekVoor(24, 1, a), trekVoor(24, 1, b)};
}

// Hour, part of the day, and the sides of answers 2 and 3.
QList<float> tijd(int h, int c, int kant2 = 0, int kant3 = 1) {
    // The hour runs from 1 to 10, the range sweepAllVariants accepts. The part of the day only
    // reads together with the hour: tijd(5, 1) gives 17:00 and tijd(10, 1) gives 22:00, but
    // tijd(1, 1) gives 1:00 and tijd(4, 2) gives 4:00.
    return {trekVoor(10, 1, h), trekVoor(2, 1, c), trekVoor(2, 0, kant2), trekVoor(2, 0, kant3)};
}

// Curaçao spelled with its c-cedilla, so it can be compared with the table's item 10 and the
// explanation lines that name it.
const QString curacao = "Cura" + QString(QChar(231)) + "ao";

class TestWereldtijden : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void times_data();
    void times();
    void redraws_data();
    void redraws();
    void table();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

// Tokio (+9) to Chicago (-6) at 5 in the afternoon gives 17:00 - 15 hours = 2:00, the first
// answer. At level 1 the draws run out exactly, after three reseeds: one before each city and one
// before the hour.
void TestWereldtijden::workedExample() {
    ScriptedRun run(paar(Tokio, Chicago) + tijd(5, 1, 0, 1), 1);
    run.run(&Z_wereldtijden_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);
    const Oefening& o = run.o;
    QCOMPARE(antwoorden(o), (QStringList{"2:00 uur", "1:00 uur", "4:00 uur", "14:00 uur"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"In het overzicht zie je de tijds-", "verschillen van een aantal steden",
                          "in de wereld ten opzichte van Londen.", "Als het in Tokio 5:00 uur",
                          "'s middags is, hoe laat is het dan in", "Chicago?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Boven zie je dat 't in Chicago 6 uur vroeger is dan",
                                                 "Londen. In Tokio is het 9 uur later dan in Londen.",
                                                 "In Chicago is het dus 15 uur vroeger dan in Tokio.",
                                                 "Als het in Tokio 17:00 uur is, dan is het in",
                                                 "Chicago dus 17:00 uur - 15 uur = 2:00 uur."}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(run.plaatje.backColor(), paletteColor(15));
}

// Each row gives the draws, the four answers with the right one first, and the explanation. The
// rows cover wrapping past 24, going below 0, and the two edge results 24:00 and 0:00, which are
// kept as they are and not wrapped into each other.
void TestWereldtijden::times_data() {
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");

    // 22:00 + 18 hours = 40, shown as 40 - 24 = 16:00.
    QTest::newRow("10 in the evening, Los Angeles to Sydney: 40 hours")
        << paar(LosAngeles, Sydney) + tijd(10, 1, 1, 0)
        << QStringList{"16:00 uur", "17:00 uur", "14:00 uur", "4:00 uur"}
        << QStringList{"Boven zie je dat 't in Sydney 10 uur later is dan in",
                       "Londen. In Los Angeles is het 8 uur vroeger dan in Londen.",
                       "In Sydney is het dus 18 uur later dan in Los Angeles.",
                       "Als het in Los Angeles 22:00 uur is, dan is het in",
                       "Sydney dus 22:00 uur + 18 uur = 16:00 uur."};
    // 1:00 - 18 hours = -17, shown as -17 + 24 = 7:00.
    QTest::newRow("1 at night, Sydney to Los Angeles: minus 17 hours")
        << paar(Sydney, LosAngeles) + tijd(1, 1, 0, 0)
        << QStringList{"7:00 uur", "6:00 uur", "5:00 uur", "19:00 uur"}
        << QStringList{"Boven zie je dat 't in Los Angeles 8 uur vroeger is dan",
                       "Londen. In Sydney is het 10 uur later dan in Londen.",
                       "In Los Angeles is het dus 18 uur vroeger dan in Sydney.",
                       "Als het in Sydney 1:00 uur is, dan is het in",
                       "Los Angeles dus 1:00 uur - 18 uur = 7:00 uur."};
    // 16:00 + 8 hours lands exactly on 24, which is kept as "24:00 uur" and not turned into 0:00.
    QTest::newRow("exactly 24") << paar(Chicago, Moskou) + tijd(4, 1, 1, 1)
                                << QStringList{"24:00 uur", "1:00 uur", "2:00 uur", "12:00 uur"}
                                << QStringList{"Boven zie je dat 't in Moskou 2 uur later is dan in",
                                               "Londen. In Chicago is het 6 uur vroeger dan in Londen.",
                                               "In Moskou is het dus 8 uur later dan in Chicago.",
                                               "Als het in Chicago 16:00 uur is, dan is het in",
                                               "Moskou dus 16:00 uur + 8 uur = 24:00 uur."};
    // 4:00 - 4 hours lands exactly on 0 and stays "0:00 uur".
    QTest::newRow("exactly 0") << paar(Bombay, Amsterdam) + tijd(4, 2, 0, 0)
                               << QStringList{"0:00 uur", "23:00 uur", "22:00 uur", "12:00 uur"}
                               << QStringList{"Boven zie je dat 't in Amsterdam 1 uur later is dan in",
                                              "Londen. In Bombay is het 5 uur later dan in Londen.",
                                              "In Amsterdam is het dus 4 uur vroeger dan in Bombay.",
                                              "Als het in Bombay 4:00 uur is, dan is het in",
                                              "Amsterdam dus 4:00 uur - 4 uur = 0:00 uur."};
    // The city with the non-ASCII name appears in three of the explanation lines, so the row
    // builds those lines from curacao.
    QTest::newRow("Curacao to Peking, 7 in the morning")
        << paar(Curacao, Peking) + tijd(7, 2, 1, 1)
        << QStringList{"19:00 uur", "20:00 uur", "21:00 uur", "7:00 uur"}
        << QStringList{"Boven zie je dat 't in Peking 8 uur later is dan in",
                       "Londen. In " + curacao + " is het 4 uur vroeger dan in Londen.",
                       "In Peking is het dus 12 uur later dan in " + curacao + ".",
                       "Als het in " + curacao + " 7:00 uur is, dan is het in",
                       "Peking dus 7:00 uur + 12 uur = 19:00 uur."};
}

void TestWereldtijden::times() {
    QFETCH(QList<float>, trekking);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);

    // Runs at level 2; as in workedExample, every draw must be used and none may be lacking.
    ScriptedRun run(trekking, 2);
    run.run(&Z_wereldtijden_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
}

// Each row's pair is drawn first and must be rejected, after which the generator draws again;
// passen counts the rejected pairs. The rows cover equal differences, Accra (shown as "0 uur" in
// the table) on either side, and the two numbers drawn for Paramaribo.
void TestWereldtijden::redraws_data() {
    QTest::addColumn<QList<float>>("eerst");
    QTest::addColumn<int>("passen");

    QTest::newRow("New York and Miami: both -5") << paar(NewYork, Miami) << 1;
    QTest::newRow("Chicago and Mexico") << paar(Chicago, Mexico) << 1;
    QTest::newRow("Peking and Perth") << paar(Peking, Perth) << 1;
    QTest::newRow("Cairo and Moskou") << paar(Cairo, Moskou) << 1;
    QTest::newRow("Amsterdam and Kaapstad") << paar(Amsterdam, Kaapstad) << 1;
    QTest::newRow("Curacao and Paramaribo") << paar(Curacao, Paramaribo1) << 1;
    QTest::newRow("Paramaribo twice over") << paar(Paramaribo1, Paramaribo2) << 1;
    QTest::newRow("Accra first") << paar(Accra, Tokio) << 1;
    QTest::newRow("Lissabon second") << paar(Tokio, Lissabon) << 1;
    // Two rejected pairs in a row: Sydney with itself, then Accra with Lissabon.
    QTest::newRow("one city twice, then Accra") << paar(Sydney, Sydney) + paar(Accra, Lissabon) << 2;
}

void TestWereldtijden::redraws() {
    QFETCH(QList<float>, eerst);
    QFETCH(int, passen);

    // The rejected pairs come before the accepted Tokio/Chicago pair and the time, so the question
    // must still come out as in workedExample.
    ScriptedRun run(eerst + paar(Tokio, Chicago) + tijd(5, 1), 1);
    run.run(&Z_wereldtijden_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Each rejected pair adds two reseeds, one per city: one rejected pair gives 5 reseeds, two
    // give 7.
    QCOMPARE(run.random.reseeds(), 2 * passen + 3); // before every city, and before the hour
    QCOMPARE(run.o.vraagtekst[4], QString("Als het in Tokio 5:00 uur"));
    QCOMPARE(run.o.vraagtekst[6], QString("Chicago?"));
}

// The table is 48 plain texts in size 8.25, each a city name followed by its hour difference. They
// stand in three coloured columns starting at x 100, 1800 and 3500, with eight rows 200 apart from
// y 200 to 1600. The differences sit at varying x, for example "0 uur" at 1300 but "+1 uur" at
// 1200.
void TestWereldtijden::table() {
    ScriptedRun run(paar(Tokio, Chicago) + tijd(5, 1), 1);
    run.run(&Z_wereldtijden_06_04_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), std::size_t(48));
    for (const PictureItem& item : items) {
        QCOMPARE(item.kind, PictureItem::Kind::Text);
        QCOMPARE(item.fontSize, 8.25);
        QVERIFY(!item.bold);
    }
    const struct {
        int index;
        const char* tekst;
        double x, y;
        int kleur;
    } verwacht[] = {
        {0, "Accra", 100, 200, 1},
        {1, "0 uur", 1300, 200, 1},
        {3, "+1 uur", 1200, 400, 1},
        {11, "-4 uur", 1250, 1200, 1},
        {14, "Jakarta", 100, 1600, 1},
        {16, "Kaapstad", 1800, 200, 12},
        {21, "0 uur", 2900, 600, 12},
        {23, "-8 uur", 2850, 800, 12},
        {31, "+2 uur", 2800, 1600, 12},
        {32, "New York", 3500, 200, 4},
        {33, "-5 uur", 4750, 200, 4},
        {37, "+8 uur", 4700, 600, 4},
        {42, "Rio de Janeiro", 3500, 1200, 4},
        {43, "-3 uur   ", 4750, 1200, 4},
        {45, "+10 uur", 4600, 1400, 4},
        {47, "+9 uur", 4700, 1600, 4},
    };
    // items[index] stays in range because QCOMPARE already returned from the test unless there
    // were 48 items.
    for (const auto& v : verwacht) {
        const PictureItem& item = items[static_cast<std::size_t>(v.index)];
        QCOMPARE(item.text, QString(v.tekst));
        QCOMPARE(item.p1, QPointF(v.x, v.y));
        QCOMPARE(item.color, paletteColor(v.kleur));
    }
    // Item 10 is compared with the QString curacao rather than through the const char* list above.
    QCOMPARE(items[10].text, curacao);
    QCOMPARE(items[10].p1, QPointF(100, 1200));
}

// The feedback for wrong answers depends on the level. Levels 1 and 3 share one set of texts, 2
// and 4 share another, 5 has its own, and a level over 5 is treated as 1.
void TestWereldtijden::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("fout2");
    QTest::addColumn<QString>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QStringList oneven4{"Heb je je soms in het deel van de dag vergist?"};
    const QStringList even4{"Kijk nog eens naar de som:", "over welk deel van de dag gaat het?"};
    QTest::newRow("1") << 1 << "Je zit er een uurtje naast."
                       << "Het scheelt toch wel een paar uurtjes..." << oneven4;
    QTest::newRow("2") << 2 << "Het scheelt een uurtje."
                       << "Het scheelt een paar uurtjes..." << even4;
    QTest::newRow("3") << 3 << "Je zit er een uurtje naast."
                       << "Het scheelt toch wel een paar uurtjes..." << oneven4;
    QTest::newRow("4") << 4 << "Het scheelt een uurtje."
                       << "Het scheelt een paar uurtjes..." << even4;
    QTest::newRow("5") << 5 << "'t Scheelt toch wel een uur."
                       << "Je zit er een paar uurtjes naast."
                       << QStringList{"Kijk nog eens over welk deel van de dag het gaat."};
    QTest::newRow("6 wraps to 1") << 6 << "Je zit er een uurtje naast."
                                  << "Het scheelt toch wel een paar uurtjes..." << oneven4;
}

void TestWereldtijden::comments() {
    QFETCH(int, niveau);
    QFETCH(QString, fout2);
    QFETCH(QString, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run(paar(Tokio, Chicago) + tijd(5, 1), niveau);
    run.run(&Z_wereldtijden_06_04_click);
    // The stored level is clamped: 6 comes back as 1.
    QCOMPARE(run.o.niveau, niveau > 5 ? 1 : niveau);
    QCOMPARE(regels(run.o.fouttekst2), QStringList{fout2});
    QCOMPARE(regels(run.o.fouttekst3), QStringList{fout3});
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestWereldtijden::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The differences as the drawn table shows them.
        const QStringList teksten = o.plaatje.texts();
        // The table texts come in pairs, a name and then its difference. "+9 uur" gives section
        // "+9" and toInt 9, "-6 uur" gives -6, and a lone last item is skipped by i + 1 < size.
        QHash<QString, int> verschil;
        for (int i = 0; i + 1 < teksten.size(); i += 2)
            verschil.insert(teksten[i], teksten[i + 1].section(' ', 0, 0).toInt());
        // mid(11) drops "Als het in ", leaving for example "Tokio 5:00 uur". The hour is the part
        // before ':' of the second-last word, here 5. The city is every word before the last two,
        // so "Los Angeles" stays whole.
        const QString regel4 = o.vraagtekst[4].mid(11);
        const int h = regel4.section(' ', -2, -2).section(':', 0, 0).toInt();
        const QString A = regel4.section(' ', 0, -3);
        // The last question line is the city asked about followed by "?", which chopped(1)
        // removes.
        const QString B = o.vraagtekst[6].chopped(1);
        QVERIFY2(verschil.contains(A) && verschil.contains(B), qPrintable(A + "|" + B));
        // These are the same conditions the redraws rows reject: both differences non-zero and
        // different from each other.
        QVERIFY(verschil[A] != 0 && verschil[B] != 0 && verschil[A] != verschil[B]);
        QVERIFY(A != QLatin1String("Rio de Janeiro") && B != QLatin1String("Rio de Janeiro"));
        QVERIFY(h >= 1 && h <= 10);
        const bool later =
            o.vraagtekst[5].startsWith("'s middags") || o.vraagtekst[5].startsWith("'s avonds");
        // "'s nachts" only goes with hours 1 to 3, and "'s middags" and "'s avonds" add 12.
        if (o.vraagtekst[5].startsWith("'s nachts")) QVERIFY(h <= 3);
        // Tokio, 5 's middags, to Chicago: 5 + 12 + (-6) - 9 = 2, giving "2:00 uur". The loops
        // leave 0 and 24 unchanged, as the times rows "exactly 0" and "exactly 24" expect.
        int t = h + (later ? 12 : 0) + verschil[B] - verschil[A];
        while (t < 0)
            t += 24;
        while (t > 24)
            t -= 24;
        QCOMPARE(o.antwoord1, QString("%1:00 uur").arg(t));
    };
    // sweep passes each Oefening it produces to the check above; the check ignores its int
    // argument.
    sweep(&Z_wereldtijden_06_04_click, 5, opties);
}

GENERATOR_TEST(TestWereldtijden)
} // namespace wereldtijden_test

#include "wereldtijden.moc"
