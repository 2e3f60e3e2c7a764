/*
 * Tests the smoking bar-chart generator Z_roken_04_18_click, where four groups (boys and girls in
 * two years) each show five bars of 5 % steps. Scripted draws come in order: year and youngest
 * age, the asked group, its five bars, then five bars for each other group in group order. A group
 * whose total breaks the rule for that niveau is drawn again, and the tests feed the extra draws.
 * Odd niveaus ask which group smoked most and even ones least. kleuren links each group to its bar
 * colour, which the geometry and sweep checks use to pick out that group's bars.
 */
#include "exercises/common/tekst.h"
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

using platform::paletteColor;
using platform::PictureItem;

namespace roken_test {

using Staven = QList<int>; // five bars, units of 5 %, oldest age first

// Each value is 1 to 5 units of 5 %. A group's percentage is five times the sum: {4, 4, 3, 3, 2}
// is 16 units, which is 80 %.
QList<float> staven(const Staven& v) {
    QList<float> d;
    for (int x : v)
        d << trekVoor(5, 1, x);
    return d;
}

// Year, youngest age, then the bar draws as the generator makes them.
QList<float> begin(int jaar, int leeftijd) {
    // The year is 1960 to 1999 and the youngest age 14 to 24. The five bars cover that age and the
    // four after it.
    return {trekVoor(40, 1960, jaar), trekVoor(11, 14, leeftijd)};
}

// Asked group 1 to 4, which is also the answer position: boys and girls of the first year, then
// boys and girls of the second.
QList<float> groep(int k) {
    return {trekVoor(4, 1, k)};
}

// Bar colours in group order. frame() shows the four headings in these same colours.
const int kleuren[4] = {1, 14, 12, 5};

class TestRoken : public QObject {
    Q_OBJECT
  private slots:
    void most();
    void least();
    void redraws_data();
    void redraws();
    void yearTwoThousand();
    void bars();
    void frame();
    void hints_data();
    void hints();
    void sweepAddsTheBars();
};

void TestRoken::most() {
    // Girls of 1967 smoked 80 %; boys 75 %; a third group of 85 % is drawn again.
    QList<float> d = begin(1967, 16) + groep(2) + staven({4, 4, 3, 3, 2});
    d += staven({3, 3, 3, 3, 3});
    d += staven({1, 1, 1, 1, 1});
    d += staven({5, 5, 5, 1, 1}) + staven({2, 2, 2, 2, 2});
    ScriptedRun run(d, 1);
    run.run(&Z_roken_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(antwoorden(o), (QStringList{"jongens '67", "meisjes '67", "jongens '68", "meisjes '68"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Onderzoek naar het rookgedrag van vier", "even grote groepen jongens of meisjes",
                          "had het resultaat dat je hiernaast ziet.", "Elke balk geeft weer hoeveel % van de",
                          "HELE groep rookte en een zekere leeftijd", "had. Welke groep rookte het MEEST?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Per groep jongens of meisjes zijn er vijf leeftijds-",
                          "categorie" + tekst::teken(235) + "n, dus zijn er vijf staven.",
                          "Iedere staaf geeft een bepaald percentage van de ",
                          "hele groep aan. Tel die vijf percentages op.",
                          "Dan is het grootste percentage 80 %."}));
}

void TestRoken::least() {
    // Boys of the second year smoked least, 25 %.
    QList<float> d = begin(1980, 20) + groep(3) + staven({1, 1, 1, 1, 1});
    d += staven({2, 1, 1, 1, 1}) + staven({4, 4, 4, 3, 1}) + staven({1, 2, 1, 1, 1});
    ScriptedRun run(d, 4);
    run.run(&Z_roken_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.goedepositie, qint16(3));
    QCOMPARE(run.o.vraagtekst[6], QString("had. Welke groep rookte het MINST?"));
    QCOMPARE(run.o.uitlegtekst[5], QString("Dan is het kleinste percentage 25 %."));
    QCOMPARE(run.o.antwoord3, QString("jongens '81"));
}

// Totals in the rows: 14 for the asked group is rejected, so a new group is drawn. Then 17 is
// rejected and 15 kept, with 5 for each other group. Equal totals of 15 force a redraw, and 14, 5,
// 5 follow. For least, 16 is rejected; after 15, the others need 16 exactly, so 15 and 17 are
// redrawn.
void TestRoken::redraws_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("goed");

    // Most: 70 % is not enough, a new group is drawn; 85 % is too much for any group.
    QTest::newRow("most: asked total below 15")
        << 3
        << groep(1) + staven({3, 3, 3, 3, 2}) + groep(4) + staven({5, 5, 5, 1, 1}) + staven({3, 3, 3, 3, 3}) +
               staven({1, 1, 1, 1, 1}) + staven({1, 1, 1, 1, 1}) + staven({1, 1, 1, 1, 1})
        << 4;
    // Most: another group with the same total must be drawn again.
    QTest::newRow("most: a tie is drawn again")
        << 1
        << groep(1) + staven({3, 3, 3, 3, 3}) + staven({3, 3, 3, 3, 3}) + staven({3, 3, 3, 3, 2}) +
               staven({1, 1, 1, 1, 1}) + staven({1, 1, 1, 1, 1})
        << 1;
    // Least: 80 % cannot be the least; then groups must lie above 75 % and within 80 %.
    QTest::newRow("least: asked total above 15")
        << 2
        << groep(2) + staven({4, 4, 4, 2, 2}) + groep(3) + staven({3, 3, 3, 3, 3}) + staven({3, 3, 3, 3, 3}) +
               staven({5, 5, 3, 2, 2}) + staven({4, 3, 3, 3, 3}) + staven({4, 4, 3, 3, 2}) +
               staven({4, 4, 4, 2, 2})
        << 3;
}

void TestRoken::redraws() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, goed);
    // Every row uses the same year and age, so only the group and bar draws differ.
    ScriptedRun run(begin(1990, 14) + draws, niveau);
    run.run(&Z_roken_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.goedepositie, qint16(goed));
}

void TestRoken::yearTwoThousand() {
    // With 1999 the second year becomes '00 and the heading " 2000". The asked total is 15 and the
    // others 9.
    QList<float> d = begin(1999, 24) + groep(4) + staven({3, 3, 3, 3, 3});
    for (int g = 0; g < 3; ++g)
        d += staven({1, 2, 3, 2, 1});
    ScriptedRun run(d, 1);
    run.run(&Z_roken_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), (QStringList{"jongens '99", "meisjes '99", "jongens '00", "meisjes '00"}));
    QCOMPARE(run.o.uitlegtekst[5], QString("Dan is het grootste percentage 75 %."));
    const PictureItem* kop = tekening::tekst(run.plaatje, " 2000");
    QVERIFY(kop);
    QCOMPARE(kop->p1, QPointF(3600, 75));
    QCOMPARE(kop->color, paletteColor(0));
    // The oldest age shown is 28.
    const PictureItem* oudste = tekening::tekst(run.plaatje, " 28 jr");
    // With youngest age 24, the age labels run from 24 at y 360 to 28 at 1240, 220 apart.
    QVERIFY(oudste);
    QCOMPARE(oudste->p1, QPointF(2300, 1240));
    QCOMPARE(tekening::tekst(run.plaatje, " 24 jr")->p1, QPointF(2300, 360));
}

void TestRoken::bars() {
    const QList<Staven> v{{5, 1, 2, 3, 4}, {1, 2, 3, 4, 5}, {3, 3, 3, 3, 3}, {5, 5, 3, 2, 1}};
    // Group 4 is asked and its bars v[3] (16 units) are drawn first, then groups 1 to 3 with 15
    // each. Niveau 3 asks for most, so position 4 is correct.
    QList<float> d = begin(1970, 15) + groep(4) + staven(v[3]);
    d += staven(v[0]) + staven(v[1]) + staven(v[2]);
    ScriptedRun run(d, 3);
    run.run(&Z_roken_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.goedepositie, qint16(4));

    // Boys' bars grow left (richting -1) from 1190 and 3790, girls' bars right from 1340 and 3940.
    // Each bar is 160 pixels per unit and 170 high, and each next age sits 220 higher. So the
    // boys' first 5-unit bar ends at 1190 - 800 = 390.
    const int start[4] = {1190, 1340, 3790, 3940};
    const int richting[4] = {-1, 1, -1, 1};
    for (int g = 0; g < 4; ++g) {
        const auto balken = tekening::vlakken(run.plaatje, kleuren[g]);
        QCOMPARE(balken.size(), std::size_t(5));
        for (int k = 0; k < 5; ++k) {
            const auto& balk = balken[static_cast<std::size_t>(k)];
            QCOMPARE(balk.p1, QPointF(start[g], 1430 - 220 * k));
            QCOMPARE(balk.p2, QPointF(start[g] + richting[g] * 160 * v[g][k], 1260 - 220 * k));
            QCOMPARE(balk.drawWidth, 1);
        }
    }
    // The longest boys' bar of the first year reaches x = 390.
    QCOMPARE(tekening::vlakken(run.plaatje, 1)[0].p2.x(), 390.0);
}

void TestRoken::frame() {
    // Asked total 15 and the others 5, which passes the most rule with no redraw.
    QList<float> d = begin(1960, 14) + groep(1) + staven({3, 3, 3, 3, 3});
    for (int g = 0; g < 3; ++g)
        d += staven({1, 1, 1, 1, 1});
    ScriptedRun run(d, 1);
    run.run(&Z_roken_04_18_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(7));

    const auto assen = tekening::lijnen(pic, 0, 2);
    QCOMPARE(assen.size(), std::size_t(2));
    QCOMPARE(assen[1].p1, QPointF(2800, 1500));
    // Twelve dark and twelve white thin lines; the first dark line starts at (225, 1550) and the
    // last white one at (4750, 1470).
    const auto donker = tekening::lijnen(pic, 8, 1);
    const auto wit = tekening::lijnen(pic, 15, 1);
    QCOMPARE(donker.size(), std::size_t(12));
    QCOMPARE(wit.size(), std::size_t(12));
    QCOMPARE(donker[0].p1, QPointF(225, 1550));
    QCOMPARE(donker[11].p2, QPointF(4915, 320));
    QCOMPARE(wit[11].p1, QPointF(4750, 1470));
    // The zero axes: black boxes, the right chart's first.
    const auto nul = tekening::vlakken(pic, 0);
    QCOMPARE(nul.size(), std::size_t(2));
    QCOMPARE(nul[0].p1, QPointF(3815, 1490));
    QCOMPARE(nul[1].p2, QPointF(1325, 290));

    // The headings stand a pixel clear above the grid: "jongens" hangs its j and g down.
    const struct {
        const char* tekst;
        QPointF plaats;
        int kleur;
    } teksten[] = {{"jongens  ", {200, 75}, 1}, {" 1960", {1000, 75}, 0},    {"jongens", {2800, 75}, 12},
                   {" 1961", {3600, 75}, 0},    {"rokers", {1100, 1770}, 0}, {"%", {1210, 1600}, 0},
                   {" 14 jr", {2300, 360}, 0}};
    for (const auto& t : teksten) {
        const PictureItem* item = tekening::tekst(pic, t.tekst);
        QVERIFY2(item, t.tekst);
        QCOMPARE(item->p1, t.plaats);
        QCOMPARE(item->color, paletteColor(t.kleur));
        QCOMPARE(item->fontSize, 8.0);
    }
    const auto meisjes = tekening::items(pic, [](const PictureItem& i) { return i.text == "meisjes"; });
    QCOMPARE(meisjes.size(), std::size_t(2));
    QCOMPARE(meisjes[0].color, paletteColor(14));
    QCOMPARE(meisjes[1].p1, QPointF(4300, 75));
    QCOMPARE(meisjes[1].color, paletteColor(5));
    QCOMPARE(pic.texts().size(), 16 + 6 + 5);
}

void TestRoken::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("tips1");
    QTest::addColumn<QStringList>("tips2");
    // The sets differ only in wording. Even niveaus get set A and odd niveaus set B.
    const QStringList a1{"Iedere staaf geeft een bepaald percentage", "van de hele groep aan."};
    const QStringList a2{"Elke staaf geeft een bepaald percentage",
                         "van de hele groep aan. Tel die percentages", "bij elkaar op..."};
    const QStringList b1{"Elke staaf geeft een  percentage", "van de hele groep aan."};
    const QStringList b2{"Iedere staaf geeft een bepaald percentage",
                         "van de hele groep aan. Tel die percentages", "bij elkaar op..."};
    QTest::newRow("variant 1: set B") << 1 << b1 << b2;
    QTest::newRow("variant 2: set A") << 2 << a1 << a2;
    QTest::newRow("variant 3: set B") << 3 << b1 << b2;
    QTest::newRow("variant 4: set A") << 4 << a1 << a2;
}

void TestRoken::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, tips1);
    QFETCH(QStringList, tips2);
    const bool meest = niveau % 2 == 1;
    QList<float> d =
        begin(1975, 18) + groep(1) + staven(meest ? Staven{3, 3, 3, 3, 3} : Staven{1, 1, 1, 1, 1});
    for (int g = 0; g < 3; ++g)
        d += staven({2, 2, 2, 2, 2});
    ScriptedRun run(d, niveau);
    run.run(&Z_roken_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), tips1);
    QCOMPARE(regels(run.o.hulptekst2), tips2);
}

void TestRoken::sweepAddsTheBars() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        int totaal[4] = {};
        for (int g = 0; g < 4; ++g) {
            const auto balken = tekening::vlakken(o.plaatje, kleuren[g]);
            QCOMPARE(balken.size(), std::size_t(5));
            for (const auto& balk : balken)
                totaal[g] += static_cast<int>(qAbs(balk.p2.x() - balk.p1.x())) / 160;
            QVERIFY(totaal[g] >= 5 && totaal[g] <= 16);
        }
        const int k = o.goedepositie - 1;
        QVERIFY(k >= 0 && k < 4);
        // For most, the asked group must reach 15 or 16 units and every other group must stay
        // below it. For least, every other group must lie above it.
        if (variant % 2 == 1) QVERIFY(totaal[k] == 15 || totaal[k] == 16);
        for (int g = 0; g < 4; ++g)
            if (g != k) QVERIFY(variant % 2 == 1 ? totaal[g] < totaal[k] : totaal[g] > totaal[k]);
        // Section 5 of the last explanation line is the percentage. "Dan is het grootste
        // percentage 80 %." gives "80", which is 5 × 16.
        QCOMPARE(o.uitlegtekst[5].section(' ', 5, 5).toInt(), 5 * totaal[k]);
    };
    sweep(&Z_roken_04_18_click, 4, opties);
}

GENERATOR_TEST(TestRoken)
} // namespace roken_test

#include "roken.moc"
