/*
 * Tests L_hardlopen_1_04_18_click, the runner's distance-time graph, from scripted draws: pass
 * builds one slow second, one fast second, the climb of every other second, and the pattern of the
 * near answers. The graph is drawn at 16 twips a metre (1600 twips for 100 m) and 220 twips a
 * second from x = 800, so climbs of 48, 112, 128 and 192 twips mean 3, 7, 8 and 12 metres. Odd
 * variants ask for the fastest second and even ones for the slowest; the tests check the answers,
 * texts, frame, where the graph stops, and across seeds that the unique climbs point to the
 * answers.
 */
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

#include <array>

using platform::paletteColor;
using platform::PictureItem;

namespace hardlopen_1_test {

// The two draws the tests use for an ordinary second's climb.
const float acht = 0.7f, zeven = 0.2f; // a climb of 128 (8 m) or 112 (7 m)

// The slow second a and the fast second b, every other second's climb, the pattern r.
QList<float> pass(int a, int b, int r, float klim = acht) {
    // a is drawn from 4..12 and b from 3..12. A draw is the middle of its stretch, so a = 9 gives
    // (9-4+0.5)/9.
    QList<float> d{trekVoor(9, 4, a), trekVoor(10, 3, b)};
    // One climb draw for each of the 17 seconds that is neither a nor b: 15 draws, or 16 when a
    // equals b.
    for (int k = 1; k <= 17; ++k)
        if (k != a && k != b) d << klim;
    // The pattern r is 1..3 and decides where the two near answers fall (see answers_data).
    d << trekVoor(3, 1, r);
    return d;
}

class TestHardlopen1 : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void closeSecondsAreRedrawn();
    void explanation_data();
    void explanation();
    void questionAndComments_data();
    void questionAndComments();
    void frame();
    void graphStopsPastTheTop_data();
    void graphStopsPastTheTop();
    void sweepFindsTheSteepestSecond();
};

// Odd variants put the fastest second first and the slowest second second, even ones the reverse.
// Pattern 1 adds c-1 and c+1, pattern 2 c-1 and c-2, pattern 3 c+1 and c+2. Ordinals end in "ste"
// for 1 and 8, "de" otherwise.
void TestHardlopen1::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("r");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("fastest 3, pattern 2: 2de and 1ste")
        << 1 << 9 << 3 << 2 << QStringList{"3de", "9de", "2de", "1ste"};
    QTest::newRow("slowest 8: 8ste") << 2 << 8 << 3 << 1 << QStringList{"8ste", "3de", "7de", "9de"};
    QTest::newRow("fastest 12, pattern 3: up to 14de")
        << 3 << 4 << 12 << 3 << QStringList{"12de", "4de", "13de", "14de"};
    QTest::newRow("slowest 12, pattern 2") << 4 << 12 << 7 << 2 << QStringList{"12de", "7de", "11de", "10de"};
    QTest::newRow("slowest 8 as opposite") << 1 << 8 << 3 << 1 << QStringList{"3de", "8ste", "2de", "4de"};
    QTest::newRow("niveau 5 is variant 1") << 5 << 10 << 5 << 1 << QStringList{"5de", "10de", "4de", "6de"};
}

void TestHardlopen1::answers() {
    QFETCH(int, niveau);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, r);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(pass(a, b, r), niveau);
    run.run(&L_hardlopen_1_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Three reseeds when no pair of seconds is redrawn; closeSecondsAreRedrawn shows two more for
    // two rejected pairs.
    QCOMPARE(run.random.reseeds(), 3);
    // Niveaus past 4 are reset to variant 1, which the generator writes back into the record.
    QCOMPARE(run.o.niveau, niveau > 4 ? 1 : niveau);
    QCOMPARE(antwoorden(run.o), verwacht);
    // goedepositie stays 0 here, while the sweep finds the right second in antwoord1.
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestHardlopen1::closeSecondsAreRedrawn() {
    // 5 and 7, then 6 and 10 (4 apart) are drawn again; 4 and 9 stay.
    QList<float> d{trekVoor(9, 4, 5), trekVoor(10, 3, 7), trekVoor(9, 4, 6), trekVoor(10, 3, 10)};
    ScriptedRun run(d + pass(4, 9, 1), 1);
    run.run(&L_hardlopen_1_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 5);
    // Variant 1 asks the fastest, 9, then the slowest, 4, and pattern 1 gives 8 and 10.
    QCOMPARE(antwoorden(run.o), (QStringList{"9de", "4de", "8ste", "10de"}));
}

void TestHardlopen1::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QStringList>("uitleg");

    QTest::newRow("largest, second 3")
        << 1 << 9 << 3
        << QStringList{"De atleet gaat niet altijd even snel.", "Als je goed kijkt zie je dat hij tussen",
                       "2 en 3 seconden de grootste", "afstand in 1 seconde aflegt (ruim 11 meter).",
                       "Het goede antwoord is dus de 3de seconde."};
    QTest::newRow("largest, second 12")
        << 3 << 5 << 12
        << QStringList{"De atleet gaat niet altijd even snel.", "Als je goed kijkt zie je dat hij tussen",
                       "11 en 12 seconden de grootste", "afstand in 1 seconde aflegt (ruim 11 meter).",
                       "Het goede antwoord is dus de 12de seconde."};
    // The flattest second climbs 3 metres, and the explanation says so.
    QTest::newRow("smallest, second 8")
        << 2 << 8 << 3
        << QStringList{"Als je goed kijkt, zie je dat de atlete niet altijd",
                       "even snel gaat. Tussen 7 en 8 seconden",
                       "legt ze maar ongeveer 3 meter af. De grafiek",
                       "is daar het minst steil. In de 8ste seconde",
                       "legt ze het kleinste aantal meters in een seconde af."};
    QTest::newRow("smallest, second 4")
        << 4 << 4 << 11
        << QStringList{"Als je goed kijkt, zie je dat de atlete niet altijd",
                       "even snel gaat. Tussen 3 en 4 seconden",
                       "legt ze maar ongeveer 3 meter af. De grafiek",
                       "is daar het minst steil. In de 4de seconde",
                       "legt ze het kleinste aantal meters in een seconde af."};
}

void TestHardlopen1::explanation() {
    QFETCH(int, niveau);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QStringList, uitleg);
    // The pattern is fixed at 1, since only a and b reach the explanation.
    ScriptedRun run(pass(a, b, 1), niveau);
    run.run(&L_hardlopen_1_04_18_click);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
}

void TestHardlopen1::questionAndComments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("vraag");
    QTest::addColumn<QStringList>("fout2");
    const QStringList grootste{"Je ziet een lijngrafiek van een",
                               "wedstrijdloper die 100 meter gelopen",
                               "heeft. Daarin zie je hoeveel meter hij",
                               "op een bepaald moment afgelegd heeft.",
                               " ",
                               "In welke seconde legt de wedstrijd-",
                               "loper de GROOTSTE afstand af?"};
    const QStringList kleinste{"In de lijngrafiek zie je hoeveel",     "meter een wedstrijdloopster na een",
                               "zeker aantal seconden gelopen heeft.", " ",
                               "In welke seconde legt zij het",        "KLEINSTE aantal meters af?"};
    const QStringList fout2Groot{"Je hebt niet naar de grootste, maar naar de", "kleinste afstand gekeken...",
                                 "Kies een ander antwoord!"};
    const QStringList fout2Klein{"Je hebt niet naar de kleinste, maar naar de", "grootste afstand gekeken...",
                                 "Kies een ander antwoord!"};
    // The variant's parity alone picks the question and the second comment, so four rows cover
    // variants 1 to 4.
    for (int niveau = 1; niveau <= 4; ++niveau)
        QTest::newRow(qPrintable(QString("variant %1").arg(niveau)))
            << niveau << (niveau % 2 ? grootste : kleinste) << (niveau % 2 ? fout2Groot : fout2Klein);
}

void TestHardlopen1::questionAndComments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, vraag);
    QFETCH(QStringList, fout2);
    ScriptedRun run(pass(5, 11, 3), niveau);
    run.run(&L_hardlopen_1_04_18_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), vraag);
    // A blank first hint line switches the engine to comments, which is why fouttekst2 to 4 carry
    // text.
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(o.fouttekst2), fout2);
    QCOMPARE(regels(o.fouttekst3), (QStringList{"Je hebt niet goed afgelezen. Kijk nog eens goed",
                                                "in de grafiek. Kies daarna een ander antwoord..."}));
    QCOMPARE(regels(o.fouttekst4),
             (QStringList{"Je zit trouwens wel in de buurt van het juiste", "antwoord."}));
}

void TestHardlopen1::frame() {
    ScriptedRun run(pass(5, 11, 3), 1);
    run.run(&L_hardlopen_1_04_18_click);
    const platform::Picture& pic = run.plaatje;

    const auto assen = tekening::lijnen(pic, 0, 2);
    // The distance axis runs up x = 800 from y 1800 to 100, and the time axis runs along y = 1800
    // to x = 4600.
    QCOMPARE(assen.size(), std::size_t(2));
    QCOMPARE(assen[0].p1, QPointF(800, 100));
    QCOMPARE(assen[0].p2, QPointF(800, 1800));
    QCOMPARE(assen[1].p2, QPointF(4600, 1800));

    const auto blauw = tekening::lijnen(pic, 1, 1);
    // 10 metre ticks, 17 second ticks and 6 lines for the arrows. The indices below pick one from
    // each group, e.g. the 17th second at 800 + 17 x 220 = 4540.
    QCOMPARE(blauw.size(), std::size_t(10 + 17 + 6));
    QCOMPARE(blauw[0].p1, QPointF(770, 1620));   // 10 metres
    QCOMPARE(blauw[9].p2, QPointF(4570, 180));   // 100 metres
    QCOMPARE(blauw[10].p1, QPointF(1020, 1790)); // 1 second
    QCOMPARE(blauw[26].p2, QPointF(4540, 100));  // 17 seconds
    QCOMPARE(blauw[32].p2, QPointF(4850, 2000)); // the point of the time arrow
    const auto grijs = tekening::lijnen(pic, 7, 1);
    QCOMPARE(grijs.size(), std::size_t(10));
    QCOMPARE(grijs[0].p1, QPointF(810, 1695));

    const struct {
        const char* tekst;
        QPointF plaats;
        double grootte;
    } teksten[] = {{" 20", {450, 1340}, 8}, {" 80", {450, 410}, 8},  {"100", {420, 110}, 8},
                   {"0", {600, 1800}, 7},   {"16", {4220, 1800}, 7}, {"m", {200, 200}, 7},
                   {"s", {5000, 1800}, 7}};
    for (const auto& t : teksten) {
        const PictureItem* item = tekening::tekst(pic, t.tekst);
        QVERIFY2(item, t.tekst);
        QCOMPARE(item->p1, t.plaats);
        QCOMPARE(item->fontSize, t.grootte);
        QCOMPARE(item->color, paletteColor(1));
    }
    // The total count also catches any stray text beyond the labels checked above.
    QCOMPARE(pic.texts().size(), 4 + 1 + 9 + 2);
}

void TestHardlopen1::graphStopsPastTheTop_data() {
    QTest::addColumn<float>("klim");
    QTest::addColumn<int>("stukken");
    // 10 x 8 m + 3 m + 12 m after 12 seconds leaves y = 280: one more second is drawn.
    QTest::newRow("8 metres a second") << acht << 13;
    // 10 x 7 m + 15 m leaves y = 440: three more, the last from y = 216.
    QTest::newRow("7 metres a second") << zeven << 15;
}

void TestHardlopen1::graphStopsPastTheTop() {
    QFETCH(float, klim);
    QFETCH(int, stukken);
    // Niveau 2 asks for the slowest second, but the graph is the same for every variant.
    ScriptedRun run(pass(6, 11, 1, klim), 2);
    run.run(&L_hardlopen_1_04_18_click);
    const auto grafiek = tekening::lijnen(run.plaatje, 13, 1);
    QCOMPARE(grafiek.size(), std::size_t(stukken));
    const int gewoon = klim == acht ? 128 : 112;
    double h = 1800;
    for (int i = 0; i < stukken; ++i) {
        const auto& stuk = grafiek[static_cast<std::size_t>(i)];
        // The slow and fast seconds are pieces 6 and 11, all others climb the ordinary amount.
        const int stijging = i + 1 == 6 ? 48 : i + 1 == 11 ? 192 : gewoon;
        QCOMPARE(stuk.p1, QPointF(800 + 220 * i, h));
        QCOMPARE(stuk.p2, QPointF(1020 + 220 * i, h - stijging));
        // Every piece must start on or below the 100 m line and only the last may end above it, so
        // the graph stops at the first second that crosses it.
        QVERIFY(h >= 200);
        h -= stijging;
    }
    QVERIFY(h < 200);
}

void TestHardlopen1::sweepFindsTheSteepestSecond() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const auto grafiek = tekening::lijnen(o.plaatje, 13, 1);
        // At least 12 pieces: the climbs sum to at most 100 m before the line is crossed, which
        // needs 12 or more seconds in these ranges.
        QVERIFY(grafiek.size() >= 12);
        int snel = 0, traag = 0;
        for (std::size_t i = 0; i < grafiek.size(); ++i) {
            const double klim = grafiek[i].p1.y() - grafiek[i].p2.y();
            // Only the slow (3 m), ordinary (7 or 8 m) and fast (12 m) climbs may appear, so a
            // climb of 48 or 192 marks the one slow or fast second.
            QVERIFY(klim == 48 || klim == 112 || klim == 128 || klim == 192);
            if (klim == 192) snel = static_cast<int>(i) + 1;
            if (klim == 48) traag = static_cast<int>(i) + 1;
        }
        // Both were found and lie at least 5 seconds apart, the same distance
        // closeSecondsAreRedrawn shows being enforced.
        QVERIFY(snel && traag && qAbs(snel - traag) >= 5);
        const int c = variant % 2 ? snel : traag;
        // Strips the ordinal suffix: "8ste" gives 8 and "12de" gives 12.
        const auto seconde = [](const QString& s) { return s.chopped(s.endsWith("ste") ? 3 : 2).toInt(); };
        QCOMPARE(seconde(o.antwoord1), c);
        QCOMPARE(seconde(o.antwoord2), variant % 2 ? traag : snel);
        for (int j = 3; j <= 4; ++j) {
            const int e = seconde(o.antwoord(j));
            // The near answers are real seconds within two of the right one and never equal to it.
            QVERIFY(e >= 1 && e != c && qAbs(e - c) <= 2);
        }
    };
    // All four variants are swept, so both questions meet every pattern.
    sweep(&L_hardlopen_1_04_18_click, 4, opties);
}

GENERATOR_TEST(TestHardlopen1)
} // namespace hardlopen_1_test

#include "hardlopen_1.moc"
