/*
 * Checks the mixing exercise Z_tuinman_02_16_click: a gardener adds t kg of peat to each kg of
 * potting soil and must make m kg of garden soil. The generator draws t (not in variant 5, where t
 * is 10) and then n, and redraws both after reseeds until t divides n. Then m = (t + 1) n and the
 * buttons hold t n, n, m / t and m t. Amounts of 1000 or more carry a thousands point. Further
 * tests check the drawn picture and the wrong-answer comments, which alternate between odd and
 * even variants.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QFile>

using platform::paletteColor;
using Kind = platform::PictureItem::Kind;

namespace tuinman_test {

// The draw that gives n = the integer part of 98 r + 2.
float trekN(int n) {
    // 98 times the result is n - 1.5, so its integer part plus 2 is n; e.g. trekN(30) = 28.5 / 98.
    return (static_cast<float>(n - 2) + 0.5f) / 98.0f;
}

// An answer text " kg" read back as a number, the thousands point dropped.
int kilo(QString tekst) {
    // chop(3) removes " kg"; dropping the point turns "1.188" into 1188.
    tekst.chop(3);
    return tekst.remove(QLatin1Char('.')).toInt();
}

class TestTuinman : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void peatPerVariant_data();
    void peatPerVariant();
    void rejectedUntilDivisible();
    void picture_data();
    void picture();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

void TestTuinman::workedExample() {
    ScriptedRun run({0.5f, trekN(30)}, 1); // t = 3, n = 30
    run.run(&Z_tuinman_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two reseeds belong to one accepted pass; rejectedUntilDivisible gets six for three passes.
    QCOMPARE(run.random.reseeds(), 2);

    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[1], QString("Een tuinman maakt tuinaarde door"));
    QCOMPARE(o.vraagtekst[2], QString("potgrond met turfmolm te mengen."));
    QCOMPARE(o.vraagtekst[3], QString("Op elke kilogram potgrond doet hij"));
    QCOMPARE(o.vraagtekst[4], QString("3 kilogram turfmolm. Hoeveel"));
    QCOMPARE(o.vraagtekst[5], QString("kilogram turfmolm heeft hij nodig om"));
    QCOMPARE(o.vraagtekst[6], QString("120 kilogram tuinaarde te maken?"));
    QCOMPARE(o.vraagtekst[7], QString(" "));
    // The buttons run t n, n, m / t, m t: 90, 30, 40, 360; goedepositie stays 0 here.
    QCOMPARE(antwoorden(o), (QStringList{"90 kg", "30 kg", "40 kg", "360 kg"}));
    QCOMPARE(o.goedepositie, qint16(0));

    QCOMPARE(o.uitlegtekst[1], QString("Mengt hij 1 kilogram potgrond met 3 kilogram"));
    QCOMPARE(o.uitlegtekst[2], QString("turfmolm, dan heeft hij 4 kilogram tuinaarde."));
    QCOMPARE(o.uitlegtekst[3], QString("Hij moet echter 120 kilogram maken, dus dat is"));
    // The worked numbers: 1 + 3 = 4 kg per mix, 120 / 4 = 30 mixes, 30 x 3 = 90 kg peat.
    QCOMPARE(o.uitlegtekst[4], QString("30 keer zo veel (want 120 delen door 4 is 30)."));
    QCOMPARE(o.uitlegtekst[5], QString("Dan heeft hij ook 30 x 3 kg = 90 kg turfmolm nodig."));
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(o.hulptekst1[1], QString(" ")); // comments, not hints
    QCOMPARE(o.hulptekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestTuinman::peatPerVariant_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("m");
    QTest::addColumn<QStringList>("knoppen");

    // In variants 1 to 4 the first draw picks t = 2 v below 0.5 and 2 v + 1 from 0.5 up; e.g. 0.49
    // gives 2 and 0.5 gives 3.
    QTest::newRow("variant 1: t 2") << 1 << QList<float>{0.49f, trekN(2)} << 2 << 6
                                    << QStringList{"4 kg", "2 kg", "3 kg", "12 kg"};
    // n = 99 with t = 3 gives m = 4 x 99 = 396 and m t = 1188, which is shown with a point.
    QTest::newRow("variant 1: 1.188 with a point") << 1 << QList<float>{0.5f, trekN(99)} << 3 << 396
                                                   << QStringList{"297 kg", "99 kg", "132 kg", "1.188 kg"};
    QTest::newRow("variant 2: t 4") << 2 << QList<float>{0.0f, trekN(40)} << 4 << 200
                                    << QStringList{"160 kg", "40 kg", "50 kg", "800 kg"};
    QTest::newRow("variant 2: t 5") << 2 << QList<float>{0.99f, trekN(40)} << 5 << 240
                                    << QStringList{"200 kg", "40 kg", "48 kg", "1.200 kg"};
    // Each n is a multiple of both values t can take in its variant: 40 of 4 and 5, 42 of 6 and 7,
    // 72 of 8 and 9.
    QTest::newRow("variant 3: t 6") << 3 << QList<float>{0.2f, trekN(42)} << 6 << 294
                                    << QStringList{"252 kg", "42 kg", "49 kg", "1.764 kg"};
    QTest::newRow("variant 3: t 7") << 3 << QList<float>{0.7f, trekN(42)} << 7 << 336
                                    << QStringList{"294 kg", "42 kg", "48 kg", "2.352 kg"};
    QTest::newRow("variant 4: t 8") << 4 << QList<float>{0.1f, trekN(72)} << 8 << 648
                                    << QStringList{"576 kg", "72 kg", "81 kg", "5.184 kg"};
    QTest::newRow("variant 4: t 9") << 4 << QList<float>{0.9f, trekN(72)} << 9 << 720
                                    << QStringList{"648 kg", "72 kg", "80 kg", "6.480 kg"};
    // No draw for t in variant 5.
    QTest::newRow("variant 5: t 10, largest")
        << 5 << QList<float>{trekN(90)} << 10 << 990 << QStringList{"900 kg", "90 kg", "99 kg", "9.900 kg"};
    QTest::newRow("variant 5: t 10, smallest")
        << 5 << QList<float>{trekN(10)} << 10 << 110 << QStringList{"100 kg", "10 kg", "11 kg", "1.100 kg"};
}

void TestTuinman::peatPerVariant() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(QStringList, knoppen);

    ScriptedRun run(draws, niveau);
    run.run(&Z_tuinman_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.vraagtekst[4], QString("%1 kilogram turfmolm. Hoeveel").arg(t));
    QCOMPARE(run.o.vraagtekst[6], QString("%1 kilogram tuinaarde te maken?").arg(m));
    QCOMPARE(antwoorden(run.o), knoppen);
}

void TestTuinman::rejectedUntilDivisible() {
    // With t = 2 an odd n gives half kilograms for m / t; the whole draw is made again.
    ScriptedRun run({0.0f, trekN(3), 0.7f, trekN(7), 0.0f, trekN(4)}, 1);
    run.run(&Z_tuinman_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Three passes at two reseeds each.
    QCOMPARE(run.random.reseeds(), 6);
    QCOMPARE(antwoorden(run.o), (QStringList{"8 kg", "4 kg", "6 kg", "24 kg"}));
    QCOMPARE(run.o.uitlegtekst[4], QString("4 keer zo veel (want 12 delen door 3 is 4)."));
}

void TestTuinman::picture_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("c1");
    QTest::addColumn<int>("c2");
    QTest::addColumn<int>("c3");
    QTest::addColumn<QString>("plaats");

    // Each variant has its own three line colours and place name; variants 3 and 5 share the
    // place.
    QTest::newRow("variant 1") << 1 << 14 << 13 << 1 << "Hillegom";
    QTest::newRow("variant 2") << 2 << 12 << 14 << 4 << "Lisse";
    QTest::newRow("variant 3") << 3 << 9 << 14 << 11 << "de Keukenhof";
    QTest::newRow("variant 4") << 4 << 14 << 5 << 15 << "Vogelenzang";
    QTest::newRow("variant 5") << 5 << 15 << 12 << 14 << "de Keukenhof";
}

void TestTuinman::picture() {
    QFETCH(int, niveau);
    QFETCH(int, c1);
    QFETCH(int, c2);
    QFETCH(int, c3);
    QFETCH(QString, plaats);

    // Variant 5 takes only the draw for n; the others take t from 0.0 and n = 72, which every even
    // t from 2 to 8 divides.
    ScriptedRun run(niveau == 5 ? QList<float>{trekN(30)} : QList<float>{0.0f, trekN(72)}, niveau);
    run.run(&Z_tuinman_02_16_click);
    const auto& pic = run.plaatje;
    // The picture names tuinman.bmp as its background, and the test also requires tuinman.svg in
    // the resources.
    QCOMPARE(pic.backgroundBitmap(), QString("tuinman.bmp"));
    QVERIFY(QFile::exists(QStringLiteral(":/bitmaps/tuinman.svg")));

    const auto& items = pic.items();
    // 49 fan lines, one separate line, 99 and 100 lines in the next two sets, then the caption:
    // 250 items.
    QCOMPARE(items.size(), std::size_t(49 + 1 + 99 + 100 + 1));
    std::size_t at = 0;
    // The first fan runs from (1000, 1200) down to y 2000, its ends at x = 50 i - 3000, from -2900
    // for i = 2 to -500 for i = 50.
    for (int i = 2; i <= 50; ++i, ++at) {
        QCOMPARE(items[at].kind, Kind::Line);
        QCOMPARE(items[at].p1, QPointF(1000, 1200));
        QCOMPARE(items[at].p2, QPointF(1000 + 50 * i - 4000, 2000));
        QCOMPARE(items[at].color, paletteColor(c1));
        QCOMPARE(items[at].drawWidth, 1);
        QCOMPARE(items[at].drawStyle, int(platform::Solid));
    }
    // Only the end point and colour of this single line are checked.
    QCOMPARE(items[at].p2, QPointF(200, 2000));
    QCOMPARE(items[at].color, paletteColor(15));
    ++at;
    // The second fan shares the start point and ends at y 1600, from x 850 for i = 2 up to 5750.
    for (int i = 2; i <= 100; ++i, ++at) {
        QCOMPARE(items[at].p1, QPointF(1000, 1200));
        QCOMPARE(items[at].p2, QPointF(750 + 50 * i, 1600));
        QCOMPARE(items[at].color, paletteColor(c2));
        QCOMPARE(items[at].drawWidth, 1);
    }
    // The third set has no common start: line i runs from (50 i + 750, 1700) to (200 i, 3400),
    // twice as wide.
    for (int i = 1; i <= 100; ++i, ++at) {
        QCOMPARE(items[at].p1, QPointF(50 * i + 750, 1700));
        QCOMPARE(items[at].p2, QPointF(200 * i, 3400));
        QCOMPARE(items[at].color, paletteColor(c3));
        QCOMPARE(items[at].drawWidth, 2);
    }
    QCOMPARE(items[at].kind, Kind::Text);
    QCOMPARE(items[at].text, "Groeten uit... " + plaats);
    QCOMPARE(items[at].p1, QPointF(100, 100));
    QCOMPARE(items[at].color, paletteColor(14));
    QCOMPARE(items[at].fontSize, 10.0);
    QVERIFY(items[at].italic);
    QVERIFY(pic.italic()); // left on for the engine to reset
}

void TestTuinman::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    // Odd and even variants get different wording for the same three mistakes: potting soil
    // computed, wrong divisor, multiplying instead of dividing.
    const QStringList oneven2{"Je hebt het aantal kg potgrond berekend. Het gaat",
                              "om het aantal kg turfmolm."};
    const QStringList oneven3{"Je hebt niet door het goede getal gedeeld."};
    const QStringList oneven4{"Je had moeten delen in plaats van vermenigvuldigen."};
    const QStringList even2{"Je moet het aantal kg turfmolm berekenen, niet het", "aantal kg potgrond."};
    const QStringList even3{"Je hebt niet door het juiste", "getal gedeeld...",
                            "Denk nog eens goed na en kies een ander antwoord."};
    const QStringList even4{"Heb je soms een vermenigvuldiging gedaan?", "Je moet eerst een deling doen."};
    for (int niveau = 1; niveau <= 5; ++niveau) {
        // Variant 5 counts as odd, so it gets the same comments as variants 1 and 3.
        const bool oneven = niveau % 2 == 1;
        QTest::addRow("variant %d", niveau) << niveau << (oneven ? oneven2 : even2)
                                            << (oneven ? oneven3 : even3) << (oneven ? oneven4 : even4);
    }
}

void TestTuinman::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run(niveau == 5 ? QList<float>{trekN(30)} : QList<float>{0.0f, trekN(72)}, niveau);
    run.run(&Z_tuinman_02_16_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestTuinman::niveauWraps() {
    // Niveau 6 falls back to 1: 0.0 picks t = 2, and the odd-variant comment shows in fouttekst3.
    ScriptedRun run({0.0f, trekN(10)}, 6);
    run.run(&Z_tuinman_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[4], QString("2 kilogram turfmolm. Hoeveel"));
    QCOMPARE(run.o.fouttekst3[1], QString("Je hebt niet door het goede getal gedeeld."));
}

void TestTuinman::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const int t = o.vraagtekst[4].section(QLatin1Char(' '), 0, 0).toInt();
        QVERIFY(variant == 5 ? t == 10 : (t == 2 * variant || t == 2 * variant + 1));
        const int m = o.vraagtekst[6].section(QLatin1Char(' '), 0, 0).toInt();
        const int n = kilo(o.antwoord2);
        QVERIFY(n >= 2 && n <= 99);
        // t must divide n so that m / t = (t + 1) n / t is a whole number.
        QCOMPARE(n % t, 0);
        QCOMPARE(m, (t + 1) * n);
        QCOMPARE(kilo(o.antwoord1), t * n);
        // The right answer never reaches 1000, so it never carries a point; e.g. t = 9 with n = 99
        // gives 891.
        QVERIFY(kilo(o.antwoord1) < 1000);
        QCOMPARE(kilo(o.antwoord3) * t, m);
        QCOMPARE(kilo(o.antwoord4), m * t);
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(o.antwoord(i).endsWith(QLatin1String(" kg")));
            // Only a four-digit amount carries the point.
            QCOMPARE(o.antwoord(i).contains(QLatin1Char('.')), kilo(o.antwoord(i)) >= 1000);
        }
    };
    // sweep is given the generator, the number 5 and the check, which gets each produced exercise
    // with its variant.
    sweep(&Z_tuinman_02_16_click, 5, opties);
}

GENERATOR_TEST(TestTuinman)
} // namespace tuinman_test

#include "tuinman.moc"
