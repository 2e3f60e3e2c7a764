/*
 * Tests L_bevolking_01_08_click, which draws four ring-shaped pie charts and asks which one
 * matches a legend of 50, 25, 7 and 18 %. The helpers read the picture back. kaart finds the chart
 * an item belongs to by its centre, and letter turns a slice colour into the legend letter A to D.
 * kleurenVanKaarten and stukken rebuild each chart's slices from the many concentric ellipse items
 * that fill them. The tests check which chart is right for the drawn g and r, the slice angles,
 * outlines and border lines, chart numbers and drawing state, legend and question, hints and
 * explanation, and the wrap of niveau after 10.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace bevolking_test {

// The x positions of the four chart centres; every chart is centred at y 700.
const double middens[4] = {900, 2080, 3260, 4440};

// Only items at exactly a chart's centre match, so the border lines, which start at y 690 or 680,
// give -1.
int kaart(const PictureItem& item) {
    for (int j = 0; j < 4; ++j)
        if (item.p1 == QPointF(middens[j], 700)) return j;
    return -1;
}

// The letters follow the legend's colours 9, 2, 8 and 12, which stand beside the 50, 25, 7 and 18
// % groups.
char letter(const QColor& kleur) {
    if (kleur == paletteColor(9)) return 'A';
    if (kleur == paletteColor(2)) return 'B';
    if (kleur == paletteColor(8)) return 'C';
    if (kleur == paletteColor(12)) return 'D';
    return '?';
}

// Radii 50 to 500 are the slice fill. The dots (radius 20) and the outline (radius 518) fall
// outside that range.
bool isRing(const PictureItem& item) {
    return item.kind == PictureItem::Kind::Ellipse && item.rx >= 50 && item.rx <= 500;
}

// The slice colours of the four charts as letters, in the order they were painted
// ("ABCD ABDC BACD ACDB").
QString kleurenVanKaarten(const platform::Picture& plaatje) {
    QString kaarten[4];
    for (const PictureItem& item : plaatje.items()) {
        const int j = kaart(item);
        if (j < 0 || !isRing(item)) continue;
        const QChar c = QLatin1Char(letter(item.color));
        // Consecutive rings of one colour collapse into one letter, so a slice painted as many
        // rings counts once.
        if (kaarten[j].isEmpty() || kaarten[j].back() != c) kaarten[j] += c;
    }
    return QStringList(std::begin(kaarten), std::end(kaarten)).join(QLatin1Char(' '));
}

// One painted slice: its arc flag, its angles and which end the radius is drawn at. binnen and
// buiten collect the smallest and largest ring radius, and their start values let the first ring
// set both.
struct Stuk {
    bool arc;
    double start, end;
    bool radiusAtStart;
    double binnen = 1e9, buiten = 0;
};

// The rings of one chart grouped by slice, in painting order.
QList<Stuk> stukken(const platform::Picture& plaatje, int j) {
    QList<Stuk> lijst;
    for (const PictureItem& item : plaatje.items()) {
        if (kaart(item) != j || !isRing(item)) continue;
        // A new slice begins whenever the angles or the arc flag differ from the previous ring's.
        if (lijst.isEmpty() || lijst.back().start != item.startAngle || lijst.back().end != item.endAngle ||
            lijst.back().arc != item.arc)
            lijst.append({item.arc, item.startAngle, item.endAngle, item.radiusAtStart});
        lijst.back().binnen = std::min(lijst.back().binnen, item.rx);
        lijst.back().buiten = std::max(lijst.back().buiten, item.rx);
    }
    return lijst;
}

class TestBevolking : public QObject {
    Q_OBJECT
  private slots:
    void onlyTheRightChartFits_data();
    void onlyTheRightChartFits();
    void slicesOfTheCharts();
    void outlinesAndBorders();
    void chartNumbersAndDrawingState();
    void legendAndQuestion_data();
    void legendAndQuestion();
    void hints_data();
    void hints();
    void explanation();
    void niveauWraps();
    void sweepAllVariants();
};

void TestBevolking::onlyTheRightChartFits_data() {
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("kaarten");

    // Row g is the right chart and column r the layout; in each string the ABCD chart sits at
    // position g.
    const char* const tabel[4][3] = {
        {"ABCD ABDC BACD ACDB", "ABCD CBDA ADCB ACBD", "ABCD BDCA ABDC CBAD"},
        {"ACBD ABCD DBCA BCAD", "ACDB ABCD DBCA BACD", "CBDA ABCD BACD ADCB"},
        {"BDCA BACD ABCD ACBD", "BCAD CBAD ABCD ACBD", "ACDB ABDC ABCD DBCA"},
        {"CBDA CBAD ACBD ABCD", "DACB BACD ADCB ABCD", "BCAD ADCB DBCA ABCD"},
    };
    for (int g = 1; g <= 4; ++g)
        for (int r = 1; r <= 3; ++r)
            QTest::addRow("g %d, r %d", g, r) << g << r << QString(QLatin1String(tabel[g - 1][r - 1]));
}

void TestBevolking::onlyTheRightChartFits() {
    QFETCH(int, g);
    QFETCH(int, r);
    QFETCH(QString, kaarten);

    // Only two draws: g for the right chart and r for the layout.
    ScriptedRun run({trekVoor(4, 1, g), trekVoor(3, 1, r)}, 1);
    run.run(&L_bevolking_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    // Here goedepositie is the right chart's number, 1 to 4.
    QCOMPARE(run.o.goedepositie, qint16(g));
    QCOMPARE(kleurenVanKaarten(run.plaatje), kaarten);
    const QStringList lijst = kaarten.split(QLatin1Char(' '));
    QCOMPARE(lijst.count(QStringLiteral("ABCD")), 1);
    QCOMPARE(lijst.indexOf(QStringLiteral("ABCD")), g - 1);
    // The answers are fixed labels, so only goedepositie carries the choice.
    QCOMPARE(QStringList({run.o.antwoord1, run.o.antwoord2, run.o.antwoord3, run.o.antwoord4}),
             QStringList({"nummer 1", "nummer 2", "nummer 3", "nummer 4"}));
}

void TestBevolking::slicesOfTheCharts() {
    ScriptedRun run({0.0f, 0.0f}, 1);
    run.run(&L_bevolking_01_08_click);

    // Charts 1 and 3 start at angle 0: the half on top.
    for (int j : {0, 2}) {
        const QList<Stuk> s = stukken(run.plaatje, j);
        QCOMPARE(s.size(), 4);
        const double randen[5] = {0, 3.14, 4.71, 5.1025, 6.28};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(s[i].arc);
            // 1 is added to both sides because qFuzzyCompare cannot compare against 0. The half
            // runs from 0 to 3.14 and the quarter from 3.14 to 4.71, then a short slice and the
            // rest up to 6.28.
            QVERIFY(qFuzzyCompare(1 + s[i].start, 1 + randen[i]));
            QVERIFY(qFuzzyCompare(s[i].end, randen[i + 1]));
            QCOMPARE(s[i].binnen, 50.0);
            QCOMPARE(s[i].buiten, 500.0);
        }
    }
    // Charts 2 and 4 pass -pi/2 as the start of the half: a full ring, left half painted over.
    for (int j : {1, 3}) {
        const QList<Stuk> s = stukken(run.plaatje, j);
        QCOMPARE(s.size(), 4);
        // The first slice is a full ring starting at 1.57. The three arcs after it cover 1.57 to
        // 4.71, the part not under the half.
        QVERIFY(!s[0].arc);
        QVERIFY(s[0].radiusAtStart);
        QVERIFY(qFuzzyCompare(s[0].start, 1.57));
        const double randen[4] = {1.57, 3.14, 3.5325, 4.71};
        for (int i = 1; i < 4; ++i) {
            QVERIFY(s[i].arc);
            QVERIFY(!s[i].radiusAtStart);
            QVERIFY(qFuzzyCompare(s[i].start, randen[i - 1]));
            QVERIFY(qFuzzyCompare(s[i].end, randen[i]));
        }
        for (const Stuk& stuk : s) {
            QCOMPARE(stuk.binnen, 50.0);
            QCOMPARE(stuk.buiten, 500.0);
        }
    }
}

void TestBevolking::outlinesAndBorders() {
    ScriptedRun run({0.0f, 0.0f}, 1);
    run.run(&L_bevolking_01_08_click);
    int stippen[4] = {}, randen[4] = {};
    QList<PictureItem> lijnen[4];
    for (const PictureItem& item : run.plaatje.items()) {
        // Items are sorted by radius, 20 for the dots and 518 for the outline, and lines by the
        // chart centre they start at.
        if (item.kind == PictureItem::Kind::Ellipse && item.rx == 20) {
            QCOMPARE(item.color, paletteColor(8));
            ++stippen[kaart(item)];
        } else if (item.kind == PictureItem::Kind::Ellipse && item.rx == 518) {
            QCOMPARE(item.color, paletteColor(0));
            QVERIFY(!item.arc);
            ++randen[kaart(item)];
        } else if (item.kind == PictureItem::Kind::Line) {
            // A line starting at no chart centre gives j 4 and fails the next check.
            const int j =
                std::find(std::begin(middens), std::end(middens), item.p1.x()) - std::begin(middens);
            QVERIFY(j < 4);
            lijnen[j] << item;
        }
    }
    for (int j = 0; j < 4; ++j) {
        QCOMPARE(stippen[j], 4); // one before every slice
        QCOMPARE(randen[j], 1);
        QCOMPARE(lijnen[j].size(), 4);
        // Charts 2 and 4 turn every border by -1.57, like the start of their half.
        const double b = j % 2 == 0 ? 0 : -1.57;
        const double hoeken[4] = {b, 3.14 + b, 4.71 + b, 5.1025 + b};
        for (int i = 0; i < 4; ++i) {
            const PictureItem& lijn = lijnen[j][i];
            QCOMPARE(lijn.color, paletteColor(0));
            QCOMPARE(lijn.drawWidth, 2);
            QCOMPARE(lijn.p1.y(), i < 3 ? 690.0 : 680.0);
            // Each border is 510 long. y grows downward, hence p2.y = p1.y - 510 sin.
            QVERIFY(qAbs(lijn.p2.x() - lijn.p1.x() - 510 * std::cos(hoeken[i])) < 1e-9);
            QVERIFY(qAbs(lijn.p2.y() - lijn.p1.y() + 510 * std::sin(hoeken[i])) < 1e-9);
        }
    }
    // Chart 1's first border runs to the right, chart 2's straight down.
    QCOMPARE(lijnen[0][0].p2, QPointF(1410, 690));
    // At -1.57, cos is about 0 and -sin about 1, so the line ends near 690 + 510 = 1200 at x 2080.
    // The tolerance of 1 allows for 1.57 not being exactly pi/2.
    QVERIFY(qAbs(lijnen[1][0].p2.y() - 1200) < 1);
    QVERIFY(qAbs(lijnen[1][0].p2.x() - 2080) < 1);
}

void TestBevolking::chartNumbersAndDrawingState() {
    ScriptedRun run({0.3f, 0.6f}, 4);
    // A width of 7 set beforehand shows that the generator sets width 2 itself, for every shape
    // and for the picture afterwards.
    run.plaatje.setDrawWidth(7);
    run.run(&L_bevolking_01_08_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), paletteColor(15));
    for (int j = 0; j < 4; ++j) {
        // The first four items are the chart numbers 1 to 4, placed 1200 apart starting at x 300.
        QCOMPARE(items[std::size_t(j)].text, QString::number(j + 1));
        QCOMPARE(items[std::size_t(j)].p1, QPointF(300 + 1200 * j, 90));
        QCOMPARE(items[std::size_t(j)].fontSize, 13.0);
        QCOMPARE(items[std::size_t(j)].color, paletteColor(0));
    }
    for (const PictureItem& item : items)
        if (item.kind != PictureItem::Kind::Text) QCOMPARE(item.drawWidth, 2);
    QCOMPARE(run.plaatje.drawWidth(), 2);
    // Font size and fore colour stay as the last legend line left them: 8.25 and colour 12.
    QCOMPARE(run.plaatje.fontSize(), 8.25);
    QCOMPARE(run.plaatje.foreColor(), paletteColor(12));
    // Nothing is drawn past the picture's right edge.
    QVERIFY(run.plaatje.bounds().right() <= run.plaatje.width());
}

void TestBevolking::legendAndQuestion_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("plaats");
    QTest::addColumn<QStringList>("legenda");

    QTest::newRow("variant 1: a city")
        << 1 << "bevolking van een stad."
        << QStringList{"Brazilianen 50 %", "Spanjaarden 25 %", "Portugezen  7 %", "Engelsen 18 %"};
    QTest::newRow("variant 2: e-diaeresis")
        << 2 << "bevolking van een land."
        << QStringList{"Chinezen 50 %", "Maleisi" + tekst::teken(235) + "rs 25 %", "Javanen  7 %",
                       "Sumatranen 18 %"};
    QTest::newRow("variant 4: a state")
        << 4 << "bevolking van een staat."
        << QStringList{"Niet-kerkelijk 50 %", "Protestant 25 %", "Katholiek  7 %", "Islamiet 18 %"};
    QTest::newRow("variant 5: a continent")
        << 5 << "bevolking van een werelddeel."
        << QStringList{"Hindoestanen 50 %", "Creolen 25 %", "Blanken  7 %", "Negers 18 %"};
    // Variant 7 has variant 1's groups but asks about a land.
    QTest::newRow("variant 7: groups of 1, a country")
        << 7 << "bevolking van een land."
        << QStringList{"Brazilianen 50 %", "Spanjaarden 25 %", "Portugezen  7 %", "Engelsen 18 %"};
    QTest::newRow("variant 8: a district")
        << 8 << "bevolking van een stadsdeel."
        << QStringList{"Argentijnen 50 %", "Spanjaarden 25 %", "Amerikanen  7 %", "Peruanen 18 %"};
    QTest::newRow("variant 10") << 10 << "bevolking van een stadsdeel."
                                << QStringList{"Hindoestanen 50 %", "Katholieken 25 %", "Boeddhisten  7 %",
                                               "Niet-kerkelijken 18 %"};
}

void TestBevolking::legendAndQuestion() {
    QFETCH(int, niveau);
    QFETCH(QString, plaats);
    QFETCH(QStringList, legenda);

    // The same draws are used in every row, so the texts differ by niveau alone.
    ScriptedRun run({0.9f, 0.9f}, niveau);
    run.run(&L_bevolking_01_08_click);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[1], QString("In een atlas staat weergegeven"));
    QCOMPARE(o.vraagtekst[2], QString("hoe de samenstelling is van de"));
    QCOMPARE(o.vraagtekst[3], plaats);
    QCOMPARE(o.vraagtekst[4], QString("Welk van de vier diagrammen"));
    QCOMPARE(o.vraagtekst[5], QString("hoort bij de gegevens die"));
    QCOMPARE(o.vraagtekst[6], QString("daaronder vermeld staan?"));
    QCOMPARE(o.vraagtekst[7], QString(" "));

    const QStringList teksten = run.plaatje.texts();
    // The first four texts are the chart numbers, so the legend follows them.
    QCOMPARE(teksten.mid(4), legenda);
    const auto& items = run.plaatje.items();
    // The legend stands in two columns, at x 500 and 3500, with rows at y 1400 and 1700.
    const QList<QPointF> plekken{{500, 1400}, {500, 1700}, {3500, 1400}, {3500, 1700}};
    const int kleuren[4] = {9, 2, 8, 12};
    for (int i = 0; i < 4; ++i) {
        const PictureItem& item = items[items.size() - 4 + std::size_t(i)];
        QCOMPARE(item.p1, plekken[i]);
        QCOMPARE(item.color, paletteColor(kleuren[i]));
        QCOMPARE(item.fontSize, 8.25);
    }
}

void TestBevolking::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp");

    const QStringList eerste{"Kijk eerst naar de makkelijke percentages.",
                             "Je moet eerst naar het stuk van 50 % kijken. Bekijk",
                             "daarna het stuk van 25 %..."};
    const QStringList tweede{"Je moet eerst naar het makkelijkste percentage kijken...",
                             "Kijk eerst naar het stuk van 50 %, daarna naar het stuk", "van 25 %..."};
    const QStringList derde{"Bekijk eerst het makkelijkste percentage.",
                            "Eerst moet je het stuk van 50 % bekijken, daarna", "dat van 25 %..."};
    // The hint sets cycle by variant: 1, 4, 7 and 10 share the first set, 2, 5 and 8 the second,
    // and 3, 6 and 9 the third.
    for (int v = 1; v <= 10; ++v)
        QTest::addRow("variant %d", v) << v << (v % 3 == 1 ? eerste : v % 3 == 2 ? tweede : derde);
    QTest::newRow("niveau 11 as variant 1") << 11 << eerste;
}

void TestBevolking::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp);

    ScriptedRun run({0.0f, 0.0f}, niveau);
    run.run(&L_bevolking_01_08_click);
    const Oefening& o = run.o;
    // hulptekst1 holds one line and hulptekst2 two, each followed by a blank line.
    QCOMPARE(QStringList({o.hulptekst1[1], o.hulptekst2[1], o.hulptekst2[2]}), hulp);
    QCOMPARE(o.hulptekst1[2], QString(" "));
    QCOMPARE(o.hulptekst2[3], QString(" "));
    // A blank first line: no comments for wrong answers.
    QCOMPARE(o.fouttekst2[1], QString(" "));
}

void TestBevolking::explanation() {
    ScriptedRun run({0.0f, 0.0f}, 3);
    run.run(&L_bevolking_01_08_click);
    const Oefening& o = run.o;
    QCOMPARE(o.uitlegtekst[1], QString("Je kunt het best eerst naar het makkelijkste"));
    QCOMPARE(o.uitlegtekst[2], QString("percentage kijken, dus 50 %. Daar hoort een halve"));
    QCOMPARE(o.uitlegtekst[3], "cirkel bij. Dan blijven er " + tekst::een() + " of meer diagrammen over.");
    QCOMPARE(o.uitlegtekst[4], QString("Kijk dan naar de andere percentages: 25 % hoort bij een"));
    QCOMPARE(o.uitlegtekst[5], QString("kwart cirkel en 18 % hoort bij een groter stuk dan 7 %."));
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestBevolking::niveauWraps() {
    ScriptedRun run({0.0f, 0.0f}, 11);
    run.run(&L_bevolking_01_08_click);
    // Ten variants: niveau 11 wraps to 1 while niveau 10 is kept.
    QCOMPARE(run.o.niveau, 1);
    ScriptedRun tien({0.0f, 0.0f}, 10);
    tien.run(&L_bevolking_01_08_click);
    QCOMPARE(tien.o.niveau, 10);
}

void TestBevolking::sweepAllVariants() {
    SweepOptions opties;
    opties.seeds = 200; // only g and r are drawn: twelve layouts
    opties.controle = [](const Oefening& o, int) {
        const QStringList kaarten = kleurenVanKaarten(o.plaatje).split(QLatin1Char(' '));
        QCOMPARE(kaarten.count(QStringLiteral("ABCD")), 1);
        // The chart whose colours come in legend order is the one that goedepositie names.
        QCOMPARE(kaarten.indexOf(QStringLiteral("ABCD")) + 1, int(o.goedepositie));
        for (const QString& k : kaarten) {
            QString gesorteerd = k;
            std::sort(gesorteerd.begin(), gesorteerd.end());
            // Sorting each chart's letters to ABCD shows that every chart uses each of the four
            // colours exactly once.
            QCOMPARE(gesorteerd, QStringLiteral("ABCD"));
        }
    };
    sweep(&L_bevolking_01_08_click, 10, opties);
}

GENERATOR_TEST(TestBevolking)
} // namespace bevolking_test

#include "bevolking.moc"
