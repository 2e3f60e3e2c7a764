/*
 * Tests the museum question made by L_museum_02_16_click: one in k visitors out of a daily total k
 * * f is a foreigner, and the right answer is f. Each script starts with a draw for k and one for
 * f. The fifteen colour draws for the paintings that metDoeken appends follow, and f is drawn
 * again while it would equal k. The answers are f, f * (k - 1), k * k * f and k, with large
 * numbers written with points between the thousands. The explanation and comment texts alternate
 * between odd and even variants.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace museum_test {

// The fifteen colour draws of the paintings, all giving the darkest component.
QList<float> metDoeken(QList<float> draws) {
    // Fifteen draws: five paintings times red, green and blue, in the order paintings() spells
    // out.
    for (int i = 0; i < 15; ++i)
        draws << 0.0f;
    return draws;
}

int getal(QString tekst) {
    // Strips the thousands points, so "10.290" reads as 10290. tekst is taken by value, so remove
    // changes only the local copy.
    return tekst.remove(QLatin1Char('.')).toInt();
}

class TestMuseum : public QObject {
    Q_OBJECT
  private slots:
    void question_data();
    void question();
    void explanation();
    void comments_data();
    void comments();
    void equalAnswersRedrawn_data();
    void equalAnswersRedrawn();
    void paintings();
    void niveauWraps();
    void sweepAllVariants();
};

// The f draws give steps of ten: 0.0 gives 10, 0.1 gives 50, 0.5 gives 210 and 0.99 gives 400. The
// k word depends on the variant and the draw. In the first row k 7 and f 210 give the total 1470,
// shown as "1.470", then 210 * 6 = 1260 and 49 * 210 = 10290.
void TestMuseum::question_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws"); // k, f
    QTest::addColumn<QString>("woord");
    QTest::addColumn<QString>("totaal");
    QTest::addColumn<QStringList>("antwoorden");

    QTest::newRow("variant 1, draw 1") << 1 << QList<float>{0.0f, 0.5f} << "zeven"
                                       << "1.470" << QStringList{"210", "1.260", "10.290", "7"};
    QTest::newRow("variant 1, draw 2") << 1 << QList<float>{0.3f, 0.1f} << "zeven"
                                       << "350" << QStringList{"50", "300", "2.450", "7"};
    QTest::newRow("variant 4, draw 4: twenty, f 400")
        << 4 << QList<float>{0.9f, 0.99f} << "twintig"
        << "8.000" << QStringList{"400", "7.600", "160.000", "20"};
    QTest::newRow("variant 5, draw 4") << 5 << QList<float>{0.75f, 0.2f} << "twintig"
                                       << "1.800" << QStringList{"90", "1.710", "36.000", "20"};
    QTest::newRow("variant 2, draw 1: three, f 10") << 2 << QList<float>{0.0f, 0.0f} << "drie"
                                                    << "30" << QStringList{"10", "20", "90", "3"};
    QTest::newRow("variant 3, draw 3") << 3 << QList<float>{0.6f, 0.4f} << "veertien"
                                       << "2.380" << QStringList{"170", "2.210", "33.320", "14"};
}

void TestMuseum::question() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, woord);
    QFETCH(QString, totaal);
    QFETCH(QStringList, antwoorden);

    ScriptedRun run(metDoeken(draws), niveau);
    run.run(&L_museum_02_16_click);
    // Two reseeds when f is not redrawn; equalAnswersRedrawn shows 3 and 4 after redraws.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);

    const Oefening& o = run.o;
    QCOMPARE(o.niveau, niveau);
    QCOMPARE(o.vraagtekst[1], QString("In een museum komen per dag gemiddeld"));
    QCOMPARE(o.vraagtekst[2], totaal + " mensen.");
    // QChar 0xE9 supplies the accented e that the generator writes.
    QCOMPARE(o.vraagtekst[3], QString("E") + QChar(0xE9) + "n op de " + woord + " bezoekers is een");
    QCOMPARE(o.vraagtekst[4], QString("buitenlander."));
    QCOMPARE(o.vraagtekst[5], QString("Hoeveel buitenlandse gasten krijgt dit"));
    QCOMPARE(o.vraagtekst[6], QString("museum gemiddeld per dag?"));
    QCOMPARE(o.vraagtekst[7], QString(" "));
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.uitlegtekst[1],
             "Van elke " + woord + " mensen is er " + QChar(0xE9) + QChar(0xE9) + "n buitenlander.");
    QCOMPARE(o.uitlegtekst[2], "Deel je het totale aantal bezoekers door " + woord + ",");
    // The last explanation line reuses antwoorden[3] as k and antwoorden[0] as f, so it reads
    // total divided by k is f.
    QCOMPARE(o.uitlegtekst[4],
             "Dus: " + totaal + " delen door " + antwoorden[3] + " is " + antwoorden[0] + " buitenlanders.");
}

void TestMuseum::explanation() {
    // Variant 4 with draws 0.9 and 0.99 gives k twintig and f 400, so 8000 / 20 = 400.
    ScriptedRun run(metDoeken({0.9f, 0.99f}), 4);
    run.run(&L_museum_02_16_click);
    const Oefening& o = run.o;
    QCOMPARE(o.uitlegtekst[1],
             QString("Van elke twintig mensen is er ") + QChar(0xE9) + QChar(0xE9) + "n buitenlander.");
    QCOMPARE(o.uitlegtekst[2], QString("Deel je het totale aantal bezoekers door twintig,"));
    QCOMPARE(o.uitlegtekst[3], QString("dan vind je het aantal buitenlanders."));
    QCOMPARE(o.uitlegtekst[4], QString("Dus: 8.000 delen door 20 is 400 buitenlanders."));
    QCOMPARE(o.uitlegtekst[5], QString(" "));
    QCOMPARE(o.hulptekst1[1], QString(" ")); // comments, not hints
    QCOMPARE(o.hulptekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

// niveau % 2 picks the set, so variants 1, 3 and 5 share the oneven texts and variants 2 and 4 the
// even ones.
void TestMuseum::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QStringList oneven2{"Je moet het aantal buitenlanders berekenen.",
                              "Jij hebt juist het aantal mensen berekend dat niet",
                              "uit het buitenland komt."};
    const QStringList oneven3{"Je had moeten delen in plaats van vermenigvuldigen."};
    const QStringList oneven4{"Je hebt echt de vraag niet goed gelezen!",
                              "Lees de vraag opnieuw en kies een ander antwoord."};
    const QStringList even2{"Heb je wel het aantal buitenlanders berekend...?",
                            "Jij hebt het aantal mensen gekozen dat niet", "uit het buitenland komt."};
    const QStringList even3{"Je hebt vermenigvuldigd, maar je had moeten delen."};
    const QStringList even4{"Lees de vraag nog eens goed....!", "Probeer het nog eens."};
    for (int niveau = 1; niveau <= 5; ++niveau) {
        const bool oneven = niveau % 2 == 1;
        QTest::addRow("variant %d", niveau) << niveau << (oneven ? oneven2 : even2)
                                            << (oneven ? oneven3 : even3) << (oneven ? oneven4 : even4);
    }
}

void TestMuseum::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    // The k and f draws are fixed at 0.5, because only the variant changes from row to row.
    ScriptedRun run(metDoeken({0.5f, 0.5f}), niveau);
    run.run(&L_museum_02_16_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

// Ten foreigners out of one in ten would make the right answer and the answer k the same
// text: f is drawn again until it differs from k.
void TestMuseum::equalAnswersRedrawn_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("antwoorden");

    // Variant 4 with 0.3 gives k 10, and 0.0 gives f 10 as well, so f is redrawn with 0.5 to 210.
    // That gives 210 * 9 = 1890 and 100 * 210 = 21000, with three reseeds.
    QTest::newRow("k 10, f 10") << 4 << QList<float>{0.3f, 0.0f, 0.5f} << 3
                                << QStringList{"210", "1.890", "21.000", "10"};
    // Variant 5 with 0.8 gives k 20, and 0.03 gives f 20 twice, so f is drawn twice more before
    // 0.0 gives 10. That gives 190 and 400 * 10 = 4000, with four reseeds.
    QTest::newRow("k 20, f 20 twice")
        << 5 << QList<float>{0.8f, 0.03f, 0.03f, 0.0f} << 4 << QStringList{"10", "190", "4.000", "20"};
}

void TestMuseum::equalAnswersRedrawn() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QStringList, antwoorden);

    ScriptedRun run(metDoeken(draws), niveau);
    run.run(&L_museum_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE((QStringList{run.o.antwoord1, run.o.antwoord2, run.o.antwoord3, run.o.antwoord4}), antwoorden);
}

void TestMuseum::paintings() {
    // The colour draws come after k and f, red, green and blue for each painting in turn;
    // 52.5 and 77.5 round to the even neighbour.
    QList<float> draws{0.0f, 0.0f};
    // Each expected component equals 40 + 200 * draw: 0.99 gives 238, 0.0625 gives 52.5, which
    // becomes 52, and 0.1875 gives 77.5, which becomes 78.
    const float kleurdraws[15] = {0.0f,   0.5f, 0.99f, 0.0625f, 0.1875f, 0.25f, 0.75f, 0.125f,
                                  0.375f, 0.0f, 0.0f,  0.0f,    0.5f,    0.5f,  0.5f};
    for (float r : kleurdraws)
        draws << r;
    ScriptedRun run(draws, 1);
    run.run(&L_museum_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);

    const auto& items = run.plaatje.items();
    // Five filled canvases, then five frames, then two roof lines per painting, then five cards,
    // in that order, and no text.
    QCOMPARE(items.size(), std::size_t(5 + 5 + 10 + 5));
    QVERIFY(run.plaatje.texts().isEmpty());
    const QColor doeken[5] = {platform::rgb(40, 140, 238), platform::rgb(52, 78, 90),
                              platform::rgb(190, 65, 115), platform::rgb(40, 40, 40),
                              platform::rgb(140, 140, 140)};
    const int lijsten[5] = {0, 8, 5, 0, 1};
    for (int i = 0; i < 5; ++i) {
        // The paintings sit 1000 twips apart from x 400, each 600 wide and spanning y 600 to 1100.
        const double x = 400 + 1000 * i;
        const auto& doek = items[i];
        QCOMPARE(doek.kind, platform::PictureItem::Kind::Box);
        QVERIFY(doek.filledBox);
        QCOMPARE(doek.p1, QPointF(x, 600));
        QCOMPARE(doek.p2, QPointF(x + 600, 1100));
        QCOMPARE(doek.color, doeken[i]);

        // Each frame is an unfilled width-2 box on the canvas corners, drawn after all canvases,
        // in the colour given by lijsten.
        const auto& lijst = items[5 + i];
        QCOMPARE(lijst.kind, platform::PictureItem::Kind::Box);
        QVERIFY(!lijst.filledBox);
        QCOMPARE(lijst.p1, QPointF(x, 600));
        QCOMPARE(lijst.p2, QPointF(x + 600, 1100));
        QCOMPARE(lijst.color, paletteColor(lijsten[i]));
        QCOMPARE(lijst.drawWidth, 2);

        // The two lines meet at x + 300, 150 twips above the top edge, and span x + 100 to x +
        // 500.
        const auto& links = items[10 + 2 * i];
        const auto& rechts = items[11 + 2 * i];
        QCOMPARE(links.kind, platform::PictureItem::Kind::Line);
        QCOMPARE(links.p1, QPointF(x + 100, 600));
        QCOMPARE(links.p2, QPointF(x + 300, 450));
        QCOMPARE(rechts.p1, QPointF(x + 300, 450));
        QCOMPARE(rechts.p2, QPointF(x + 500, 600));
        QCOMPARE(links.color, paletteColor(0));
        QCOMPARE(rechts.drawWidth, 1);

        // The card is a filled strip 50 high, 50 below the canvas, inset 100 on each side.
        const auto& kaartje = items[20 + i];
        QVERIFY(kaartje.filledBox);
        QCOMPARE(kaartje.p1, QPointF(x + 100, 1150));
        QCOMPARE(kaartje.p2, QPointF(x + 500, 1200));
        QCOMPARE(kaartje.color, paletteColor(7));
    }
}

void TestMuseum::niveauWraps() {
    // Variant 6 lies beyond the five variants and wraps to 1, which the variant-1 word zeven and
    // the odd-variant comment confirm.
    ScriptedRun run(metDoeken({0.0f, 0.5f}), 6);
    run.run(&L_museum_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QVERIFY(run.o.vraagtekst[3].contains(QLatin1String(" zeven ")));
    QCOMPARE(run.o.fouttekst3[1], QString("Je had moeten delen in plaats van vermenigvuldigen."));
}

void TestMuseum::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const int f = getal(o.antwoord1);
        const int k = getal(o.antwoord4);
        QVERIFY(k >= 3 && k <= 20);
        QVERIFY(f >= 10 && f <= 400 && f % 10 == 0);
        // Answers must match both in value and in formatting, so the thousands points are checked
        // through thousandsPoints too.
        QCOMPARE(getal(o.antwoord2), f * (k - 1));
        QCOMPARE(getal(o.antwoord3), k * k * f);
        QCOMPARE(o.antwoord2, platform::thousandsPoints(f * (k - 1)));
        QCOMPARE(o.antwoord3, platform::thousandsPoints(k * k * f));
        QCOMPARE(o.vraagtekst[2], platform::thousandsPoints(k * f) + " mensen.");
    };
    sweep(&L_museum_02_16_click, 5, opties);
}

GENERATOR_TEST(TestMuseum)
} // namespace museum_test

#include "museum.moc"
