/*
 * Tests the holiday pie-chart generator L_vakanties_04_18_click by running it on scripted random
 * draws and checking its question, answers, hints, explanation and picture. draws() builds the
 * draw list in the order the generator consumes it: sector, asked country, then one or more people
 * counts. legenda() reads the legend colours from the picture's country labels, which ties the
 * asked country to a sector. Most slots check that every scripted draw was used. The sweep check
 * recomputes each sector's size from its colour and checks the numbers in the question against it.
 */
#include "exercises/common/tekst.h"
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace vakanties_test {

// The asked sector, the asked country, then the numbers of people drawn until one fits.
QList<float> draws(int s, int q, const QList<int>& mensen) {
    // Sector and country both come from four values starting at 1, so s and q run 1 to 4.
    QList<float> d{trekVoor(4, 1, s), trekVoor(4, 1, q)};
    // Each people count m becomes the index (m - 100) / 10 among 50 values, so m is a multiple of
    // 10 from 100 to 590; for example, 300 becomes 20. Listing several counts scripts the redraws
    // made while a count does not fit.
    for (int m : mensen)
        d << trekVoor(50, 0, (m - 100) / 10);
    return d;
}

// The fourth country name as the generator prints it; legenda() and the answer checks must match
// it exactly.
const QString italie = "Itali" + tekst::teken(235);

// The legend colour of each country, in answer order.
QList<QColor> legenda(const platform::Picture& pic) {
    // Colours are collected in answer order, so index goedepositie - 1 gives the asked country's
    // colour.
    QList<QColor> kleuren;
    for (const QString& land : {QString("Spanje"), QString("Duitsland"), QString("Frankrijk"), italie}) {
        const PictureItem* item = tekening::tekst(pic, land);
        // A label that is not found gives an invalid QColor, which fails the comparison instead of
        // crashing.
        kleuren << (item ? item->color : QColor());
    }
    return kleuren;
}

class TestVakanties : public QObject {
    Q_OBJECT
  private slots:
    void countryColours_data();
    void countryColours();
    void explanation_data();
    void explanation();
    void peopleRedrawnUntilATwelfthIsWhole();
    void question();
    void hints_data();
    void hints();
    void pie();
    void rimStaysOpen();
    void sweepMeasuresTheSector();
};

// Sector colours are 9, 12, 13 and 14 for sectors 1 to 4, so the asked country (answer q) must get
// the colour of sector s. For example, sector 3 for Duitsland (q = 2) gives colour 13 at index 2,
// and the other countries take the remaining colours.
void TestVakanties::countryColours_data() {
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("q");
    QTest::addColumn<QList<int>>("kleuren");
    QTest::newRow("sector 3 for Duitsland") << 3 << 2 << QList<int>{9, 13, 12, 14};
    QTest::newRow("sector 1 for Italie") << 1 << 4 << QList<int>{12, 13, 14, 9};
    QTest::newRow("sector 4 for Spanje") << 4 << 1 << QList<int>{14, 9, 12, 13};
    QTest::newRow("sector 2 for Frankrijk") << 2 << 3 << QList<int>{9, 13, 12, 14};
}

void TestVakanties::countryColours() {
    QFETCH(int, s);
    QFETCH(int, q);
    QFETCH(QList<int>, kleuren);
    // Level 1 with m = 300: sector 1 holds 6 twelfths in variant 1, and 300 is a multiple of every
    // sector size there, so no people count is redrawn.
    ScriptedRun run(draws(s, q, {300}), 1);
    run.run(&L_vakanties_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Three reseeds go with one people draw; peopleRedrawnUntilATwelfthIsWhole expects one more
    // for each extra draw.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.o.goedepositie, qint16(q));
    QCOMPARE(antwoorden(run.o), (QStringList{"Spanje", "Duitsland", "Frankrijk", italie}));
    QList<QColor> verwacht;
    for (int k : kleuren)
        verwacht << paletteColor(k);
    QCOMPARE(legenda(run.plaatje), verwacht);
}

// Twelfths per sector by variant are {6,3,2,1}, {5,4,1,2}, {1,6,2,3} and {4,1,2,5}, as in the
// sweep check. The total is m × 12 / k. For example, level 3, sector 4 gives 3 twelfths; with m =
// 120 the total is 480 and one twelfth is 40.
void TestVakanties::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("m");
    QTest::addColumn<QStringList>("uitleg");
    // Six twelfths get a fixed text about a half instead of the sum.
    QTest::newRow("the half: 6 twelfths")
        << 1 << 1 << 300
        << QStringList{"Deze som is niet zo moeilijk, want je ziet",
                       "meteen dat het aantal mensen dat naar het",
                       "genoemde land gaat, de helft is van het totale", "aantal mensen.",
                       "Bij dat land afdeling hoort de blauwe sector."};
    // Level 2, sector 3 is one twelfth: 590 × 12 = 7.080, printed with a dot as the thousands
    // separator.
    QTest::newRow("one twelfth") << 2 << 3 << 590
                                 << QStringList{"1/12 deel van het totale aantal is 7.080 : 12 = 590.",
                                                "Elk 1/12 deel van het diagram is dus 590 mensen.",
                                                "Het bedoelde land trok 590 mensen.",
                                                "De paarse sector stelt dus 590 mensen voor."};
    QTest::newRow("three twelfths") << 3 << 4 << 120
                                    << QStringList{"1/12 deel van het totale aantal is 480 : 12 = 40.",
                                                   "Elk 1/12 deel van het diagram is dus 40 mensen.",
                                                   "Het bedoelde land trok 120 mensen.",
                                                   "120 is 3 keer zo veel als 40, dus dat land",
                                                   "trok 3 keer zo'n 1/12 deel."};
    QTest::newRow("five twelfths") << 4 << 4 << 500
                                   << QStringList{"1/12 deel van het totale aantal is 1.200 : 12 = 100.",
                                                  "Elk 1/12 deel van het diagram is dus 100 mensen.",
                                                  "Het bedoelde land trok 500 mensen.",
                                                  "500 is 5 keer zo veel als 100, dus dat land",
                                                  "trok 5 keer zo'n 1/12 deel."};
    // Level 5 falls back to variant 1, so sector 3 is 2 twelfths and m = 100 gives a total of 600.
    QTest::newRow("niveau 5 is variant 1: two twelfths")
        << 5 << 3 << 100
        << QStringList{"1/12 deel van het totale aantal is 600 : 12 = 50.",
                       "Elk 1/12 deel van het diagram is dus 50 mensen.",
                       "Het bedoelde land trok 100 mensen.", "100 is 2 keer zo veel als 50, dus dat land",
                       "trok 2 keer zo'n 1/12 deel."};
}

void TestVakanties::explanation() {
    QFETCH(int, niveau);
    QFETCH(int, s);
    QFETCH(int, m);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(draws(s, 2, {m}), niveau);
    run.run(&L_vakanties_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    // Entry 1 of the explanation script holds a single blank, so the explanation adds no drawing.
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
}

void TestVakanties::peopleRedrawnUntilATwelfthIsWhole() {
    // Four twelfths (variant 2, sector 2): 110 and 590 are no multiples of 4, 580 is.
    ScriptedRun run(draws(2, 1, {110, 590, 580}), 2);
    run.run(&L_vakanties_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two reseeds plus one for each of the three people draws.
    QCOMPARE(run.random.reseeds(), 2 + 3);
    QCOMPARE(run.o.vraagtekst[1], QString("Van 1.740 mensen is onderzocht"));
    // vraagtekst is indexed from 1, so entry 5 is the fifth line of the question.
    QCOMPARE(run.o.vraagtekst[5], tekst::een() + " door 580 mensen bezocht werd.");
    // Six twelfths: only multiples of 30 from 120 on.
    ScriptedRun zes(draws(2, 1, {100, 110, 200, 150}), 3);
    zes.run(&L_vakanties_04_18_click);
    QCOMPARE(zes.random.remaining(), 0);
    QCOMPARE(zes.o.vraagtekst[1], QString("Van 300 mensen is onderzocht"));
}

void TestVakanties::question() {
    // Variant 2, sector 4 is 2 twelfths: 350 / 2 = 175 per twelfth, so the total is 2.100.
    ScriptedRun run(draws(4, 4, {350}), 2);
    run.run(&L_vakanties_04_18_click);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Van 2.100 mensen is onderzocht", "naar welk land zij vorig jaar gingen",
                          "om hun vakantie door te brengen.", "Dat bleken vier landen te zijn, waarvan er",
                          tekst::een() + " door 350 mensen bezocht werd.", "Kijk naar het sectordiagram.",
                          "Over welk land gaat het?"}));
}

// The hint texts alternate by variant: variants 1 and 3 share one wording, and variants 2 and 4
// share the other.
void TestVakanties::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("tips1");
    QTest::addColumn<QStringList>("tips2");
    const QStringList een1{"Bereken eerst hoeveel mensen bij het 1/12 deel van",
                           "het sectordiagram horen..."};
    const QStringList een2{"Reken eerst uit hoeveel mensen bij het 1/12 deel van",
                           "het sectordiagram horen. Vergelijk dat aantal vervolgens",
                           "met het aantal mensen dat naar dat bedoelde land ging."};
    const QStringList twee1{"Reken eerst uit hoeveel mensen bij het 1/12 deel van",
                            "het sectordiagram horen."};
    const QStringList twee2{"Bereken eerst hoeveel mensen bij het 1/12 deel van",
                            "het sectordiagram horen. Vergelijk dat aantal dan",
                            "met het aantal mensen dat naar het bedoelde land ging."};
    QTest::newRow("variant 1") << 1 << een1 << een2;
    QTest::newRow("variant 2") << 2 << twee1 << twee2;
    QTest::newRow("variant 3") << 3 << een1 << een2;
    QTest::newRow("variant 4") << 4 << twee1 << twee2;
}

void TestVakanties::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, tips1);
    QFETCH(QStringList, tips2);
    // 120 is divisible by 3, 4, 6 and 1, so the one people draw fits in every variant.
    ScriptedRun run(draws(2, 3, {120}), niveau); // sector 2 holds 3, 4, 6 or 1 twelfths
    run.run(&L_vakanties_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), tips1);
    QCOMPARE(regels(run.o.hulptekst2), tips2);
}

void TestVakanties::pie() {
    ScriptedRun run(draws(1, 1, {300}), 1); // 6, 3, 2 and 1 twelfths
    run.run(&L_vakanties_04_18_click);
    // The sectors are the first four items, followed by twelve dotted lines, four borders and the
    // rim. The asserts below index into that order.
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(8));
    // Gives pi to double precision without relying on a non-standard M_PI.
    const double pi = 4 * std::atan(1.0);
    const QPointF midden(1500, 1000);

    // Four filled sectors with both radii, sector 2 starting 0.03 after the first border, sector 4
    // ending at 6.28.
    const struct {
        double van, tot;
        int kleur;
    } sectoren[4] = {{0, pi}, {pi + 0.03, 9 * pi / 6}, {9 * pi / 6, 11 * pi / 6}, {11 * pi / 6, 6.28}};
    const int sectorkleuren[4] = {9, 12, 13, 14};
    for (int i = 0; i < 4; ++i) {
        const PictureItem& sector = pic.items()[static_cast<std::size_t>(i)];
        QCOMPARE(sector.kind, PictureItem::Kind::Ellipse);
        QVERIFY(sector.arc && sector.radiusAtStart && sector.radiusAtEnd);
        QCOMPARE(sector.p1, midden);
        QCOMPARE(sector.rx, 800.0);
        // The start angle allows 1e-6 but the end angle 1e-12, so end angles must match the listed
        // values almost exactly.
        QVERIFY(qAbs(sector.startAngle - sectoren[i].van) < 1e-6);
        QVERIFY(qAbs(sector.endAngle - sectoren[i].tot) < 1e-12);
        QCOMPARE(sector.color, paletteColor(sectorkleuren[i]));
        QCOMPARE(sector.fillStyle, int(platform::FillSolid));
        QCOMPARE(sector.fillColor, paletteColor(sectorkleuren[i]));
        QCOMPARE(sector.drawWidth, 1);
    }

    // The twelfths dotted in the background colour, then the borders and the rim in black.
    const auto stippel = tekening::lijnen(pic, 8, 1);
    QCOMPARE(stippel.size(), std::size_t(12));
    for (int t = 1; t <= 12; ++t) {
        const auto& lijn = stippel[static_cast<std::size_t>(t - 1)];
        QCOMPARE(lijn.p1, midden);
        // The y offset is negated because picture y grows downward. At t = 12 the angle is 2pi, so
        // the line ends at (2300, 1000).
        QCOMPARE(lijn.p2, midden + QPointF(800 * std::cos(t * pi / 6), -800 * std::sin(t * pi / 6)));
        QCOMPARE(lijn.drawStyle, int(platform::Dot));
    }
    const auto randen = tekening::lijnen(pic, 0, 2);
    QCOMPARE(randen.size(), std::size_t(4));
    // The first border lies at angle 0: the centre plus 800 to the right.
    QCOMPARE(randen[0].p2, QPointF(2300, 1000));
    const int grenzen[3] = {6, 9, 11};
    for (int i = 0; i < 3; ++i) {
        const double a = grenzen[i] * pi / 6;
        QCOMPARE(randen[static_cast<std::size_t>(i + 1)].p2,
                 midden + QPointF(800 * std::cos(a), -800 * std::sin(a)));
        QCOMPARE(randen[static_cast<std::size_t>(i + 1)].drawStyle, int(platform::Solid));
    }
    // Four sectors, 12 dotted lines, 4 borders, the rim, the legend box and four labels.
    QCOMPARE(pic.items().size(), std::size_t(4 + 12 + 4 + 1 + 1 + 4));
    // The rim comes right after the sectors, the dotted lines and the borders, at index 20.
    const PictureItem& rand = pic.items()[4 + 12 + 4];
    QCOMPARE(rand.kind, PictureItem::Kind::Ellipse);
    QVERIFY(!rand.arc);
    QCOMPARE(rand.p1, midden);
    QCOMPARE(rand.rx, 800.0);
    QCOMPARE(rand.color, paletteColor(0));
    QCOMPARE(rand.drawWidth, 2);

    const auto vak = tekening::vlakken(pic, 7);
    QCOMPARE(vak.size(), std::size_t(1));
    // The legend box is 2000 wide and 1500 tall, to the right of the pie.
    QCOMPARE(vak[0].p1, QPointF(3000, 250));
    QCOMPARE(vak[0].p2, QPointF(5000, 1750));
    const PictureItem* frankrijk = tekening::tekst(pic, "Frankrijk");
    QVERIFY(frankrijk);
    QCOMPARE(frankrijk->p1, QPointF(3200, 1000));
    QCOMPARE(frankrijk->fontSize, 8.0);
    // The labels are 300 twips apart; Italie is one row below Frankrijk.
    QCOMPARE(tekening::tekst(pic, italie)->p1, QPointF(3200, 1300));
}

void TestVakanties::rimStaysOpen() {
    ScriptedRun run(draws(1, 1, {300}), 4);
    // A solid black fill left behind must not blacken the pie.
    run.plaatje.setFillStyle(platform::FillSolid);
    run.plaatje.setFillColor(paletteColor(0));
    run.run(&L_vakanties_04_18_click);
    const PictureItem& rand = run.plaatje.items()[4 + 12 + 4];
    QVERIFY(rand.kind == PictureItem::Kind::Ellipse && !rand.arc);
    QCOMPARE(rand.fillStyle, int(platform::FillTransparent));
}

void TestVakanties::sweepMeasuresTheSector() {
    SweepOptions opties;
    // Runs on each exercise the sweep generates; variant selects the row of twaalfden.
    opties.controle = [](const Oefening& o, int variant) {
        static const int twaalfden[4][4] = {{6, 3, 2, 1}, {5, 4, 1, 2}, {1, 6, 2, 3}, {4, 1, 2, 5}};
        static const int kleuren[4] = {9, 12, 13, 14};
        // The asked country's legend colour names the sector; its size must fit the numbers.
        const QColor kleur = legenda(o.plaatje)[o.goedepositie - 1];
        int s = 0;
        for (int i = 0; i < 4; ++i)
            if (paletteColor(kleuren[i]) == kleur) s = i;
        const int k = twaalfden[variant - 1][s];
        // From "Van 1.740 mensen ..." the second word, with the dot removed, gives 1740.
        const int totaal = QString(o.vraagtekst[1].section(' ', 1, 1)).remove('.').toInt();
        // The third word of "<een> door 580 mensen ..." is the people count.
        const int m = o.vraagtekst[5].section(' ', 2, 2).toInt();
        QVERIFY(m >= 100 && m <= 590 && m % 10 == 0);
        QCOMPARE(totaal % 12, 0);
        // For example, 1740 / 12 × 4 = 580 in the four-twelfths case above.
        QCOMPARE(totaal / 12 * k, m);
        // Four different colours in the legend.
        const QList<QColor> alle = legenda(o.plaatje);
        QCOMPARE(QSet<QRgb>({alle[0].rgb(), alle[1].rgb(), alle[2].rgb(), alle[3].rgb()}).size(), 4);
    };
    sweep(&L_vakanties_04_18_click, 4, opties);
}

GENERATOR_TEST(TestVakanties)
} // namespace vakanties_test

#include "vakanties.moc"
