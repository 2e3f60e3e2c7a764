/*
 * Tests the bed-occupancy line-graph generator B_rusthuis_04_18_click. One pass of draws gives the
 * top percentage label, the number of beds, the twelve month points as grid steps below the middle
 * line, the month asked and the answer position. The point for step k sits at y 800 + 200k, and
 * the three labels at y 300, 700 and 1100 span 20 percentage points in variant 1 and 40 in variant
 * 2. The correct answer is beds × percentage / 100. The four answers rise by 5, with the correct
 * one at the drawn position. The sweep test reads the graph back and recomputes the answer.
 */
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

#include <array>

using platform::paletteColor;
using platform::PictureItem;

namespace rusthuis_test {

// The draw that puts a month's point k grid steps below the middle line.
float stap(int k) {
    // Step 0 ends on the middle line (y 800), steps 1 and 2 one and two grid lines lower (1000 and
    // 1200). Any k above 1 is treated as 2.
    return k == 0 ? 0.2f : k == 1 ? 0.7f : 0.95f;
}

// One pass: top label, beds, the twelve months' steps, the month asked and the right position.
QList<float> pass(int top, int bedden, const std::array<int, 12>& stappen, int m, int g) {
    // The top label runs from 100 down to 60 in 5s (100 is draw 0, 60 is draw 8). The beds run
    // from 200 to 600 in 100s (400 is draw 2).
    QList<float> d{trekVoor(9, 0, (100 - top) / 5), trekVoor(5, 0, (bedden - 200) / 100)};
    for (int k : stappen)
        d << stap(k);
    d << trekVoor(12, 1, m) << trekVoor(4, 1, g);
    return d;
}

// Every month on one height.
std::array<int, 12> vlak(int k) {
    // All twelve months get the same step k.
    std::array<int, 12> s;
    s.fill(k);
    return s;
}

class TestRusthuis : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void picture();
    void hints_data();
    void hints();
    void sweepReadsTheGraph();
};

void TestRusthuis::workedExample() {
    // March on the middle line of 95/85/75 %, 400 beds: 0,85 x 400 = 340, on button B.
    ScriptedRun run(pass(95, 400, {1, 2, 0, 1, 1, 0, 0, 2, 1, 0, 1, 1}, 3, 2), 1);
    run.run(&B_rusthuis_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);

    const Oefening& o = run.o;
    QCOMPARE(
        regels(o.vraagtekst),
        (QStringList{"Een rusthuis heeft 400 bedden.", "In de grafiek hiernaast zie je hoeveel %",
                     "van deze bedden bezet was in de loop", "van het afgelopen jaar aan het eind van",
                     "elke maand.", "Hoeveel bedden waren bezet aan het", "eind van maart van dat jaar?"}));
    QCOMPARE(antwoorden(o), (QStringList{"335", "340", "345", "350"}));
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Je moet aflezen bij maart, de 3e maand van het jaar.",
                                                 "Daar lees je het percentage af: 85 %.",
                                                 "Daarna moet je nog 85 % van 400 nemen, dus je",
                                                 "moet berekenen: 0,85 x 400 = 340 bedden."}));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

// The percentage is the middle label minus k steps. A step is 5 points in variant 1 and 10 in
// variant 2. In the first row, top 60 with span 40 puts the middle at 40, and k 2 gives 20 %. With
// 200 beds that is 40, in fourth place, so the answers are 25 to 40.
void TestRusthuis::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bedden");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("g");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("vraag7");
    QTest::addColumn<QString>("uitleg4");

    QTest::newRow("smallest: 20 % of 200 on D")
        << 2 << 60 << 200 << 2 << 5 << 4 << QStringList{"25", "30", "35", "40"}
        << "eind van mei van dat jaar?"
        << "moet berekenen: 0,20 x 200 = 40 bedden.";
    QTest::newRow("largest: 90 % of 600 on A")
        << 1 << 100 << 600 << 0 << 12 << 1 << QStringList{"540", "545", "550", "555"}
        << "eind van december van dat jaar?"
        << "moet berekenen: 0,90 x 600 = 540 bedden.";
    QTest::newRow("one step below the middle, span 40")
        << 2 << 80 << 300 << 1 << 1 << 3 << QStringList{"140", "145", "150", "155"}
        << "eind van januari van dat jaar?"
        << "moet berekenen: 0,50 x 300 = 150 bedden.";
    QTest::newRow("on the lowest label, span 20")
        << 1 << 65 << 500 << 2 << 8 << 2 << QStringList{"220", "225", "230", "235"}
        << "eind van augustus van dat jaar?"
        << "moet berekenen: 0,45 x 500 = 225 bedden.";
    QTest::newRow("niveau 3 is variant 1")
        << 3 << 70 << 400 << 1 << 9 << 1 << QStringList{"220", "225", "230", "235"}
        << "eind van september van dat jaar?"
        << "moet berekenen: 0,55 x 400 = 220 bedden.";
}

void TestRusthuis::answers() {
    QFETCH(int, niveau);
    QFETCH(int, top);
    QFETCH(int, bedden);
    QFETCH(int, k);
    QFETCH(int, m);
    QFETCH(int, g);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, vraag7);
    QFETCH(QString, uitleg4);

    // The other months lie elsewhere, so only month m can give the percentage asked.
    std::array<int, 12> stappen = vlak((k + 1) % 3);
    stappen[static_cast<std::size_t>(m - 1)] = k;
    ScriptedRun run(pass(top, bedden, stappen, m, g), niveau);
    run.run(&B_rusthuis_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    // Niveaus above 2 are stored as 1, and that run gives the variant 1 answers.
    QCOMPARE(run.o.niveau, niveau > 2 ? 1 : niveau);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(g));
    QCOMPARE(run.o.vraagtekst[7], vraag7);
    QCOMPARE(run.o.uitlegtekst[4], uitleg4);
}

void TestRusthuis::picture() {
    const std::array<int, 12> stappen{1, 2, 0, 1, 1, 0, 0, 2, 1, 0, 1, 1};
    // Niveau 2 with top 75 gives the labels 75, 55 and 35, and June (step 0) is asked at position
    // 1.
    ScriptedRun run(pass(75, 400, stappen, 6, 1), 2);
    run.run(&B_rusthuis_04_18_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));

    const auto assen = tekening::lijnen(pic, 1, 2);
    QCOMPARE(assen.size(), std::size_t(2));
    QCOMPARE(assen[0].p1, QPointF(700, 1600));
    QCOMPARE(assen[0].p2, QPointF(4700, 1600));
    QCOMPARE(assen[1].p2, QPointF(700, 300));

    const auto zwart = tekening::lijnen(pic, 0, 1);
    QCOMPARE(zwart.size(), std::size_t(7 + 12));
    // Seven dotted grid lines from y 400 to 1600, 200 apart, come first; then twelve solid month
    // lines.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(zwart[i].p1, QPointF(670, 400 + 200 * i));
        QCOMPARE(zwart[i].p2, QPointF(4670, 400 + 200 * i));
        QCOMPARE(zwart[i].drawStyle, int(platform::Dot));
    }
    for (int i = 0; i < 12; ++i) {
        const auto& maandlijn = zwart[7 + static_cast<std::size_t>(i)];
        QCOMPARE(maandlijn.p1, QPointF(970 + 304 * i, 1600));
        QCOMPARE(maandlijn.p2, QPointF(970 + 304 * i, 280));
        QCOMPARE(maandlijn.drawStyle, int(platform::InsideSolid));
    }

    // Labels 75 %, 55 %, 35 % level with the grid lines at 400, 800 and 1200.
    const struct {
        const char* tekst;
        int y;
    } labels[3] = {{"75%", 300}, {"55%", 700}, {"35%", 1100}};
    for (const auto& label : labels) {
        const PictureItem* item = tekening::tekst(pic, label.tekst);
        QVERIFY2(item, label.tekst);
        QCOMPARE(item->p1, QPointF(100, label.y));
        QCOMPARE(item->fontSize, 9.0);
        QCOMPARE(item->color, paletteColor(12));
    }

    // From the start of the year on the middle line to the end of December.
    const auto lijn = tekening::lijnen(pic, 12, 2);
    QCOMPARE(lijn.size(), std::size_t(12));
    // vorige carries each segment's end into the next segment's start, so these checks also show
    // the line is unbroken from the middle line at x 700.
    int vorige = 800;
    for (int i = 0; i < 12; ++i) {
        const int hoogte = 800 + 200 * stappen[static_cast<std::size_t>(i)];
        QCOMPARE(lijn[static_cast<std::size_t>(i)].p1, QPointF(700 + 300 * i, vorige));
        QCOMPARE(lijn[static_cast<std::size_t>(i)].p2, QPointF(1000 + 300 * i, hoogte));
        vorige = hoogte;
    }

    const PictureItem* december = tekening::tekst(pic, "d");
    QVERIFY(december);
    QCOMPARE(december->p1, QPointF(4100, 1700));
    QCOMPARE(december->fontSize, 10.0);
    QCOMPARE(december->color, paletteColor(1));
    // The three percentage labels plus twelve month letters, of which "d" for December is one.
    QCOMPARE(pic.texts().size(), 3 + 12);
    // June ends on the middle line: 55 % of 400.
    QCOMPARE(run.o.antwoord1, QString("220"));
}

void TestRusthuis::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("tips1");
    QTest::addColumn<QStringList>("tips2");
    QTest::newRow("set A") << 1
                           << QStringList{"Kijk eerst naar de juiste maand en lees het",
                                          "goede percentage af..."}
                           << QStringList{"Zoek eerst de goede maand op en lees het juiste",
                                          "percentage af. Gebruik dat percentage om het aantal",
                                          "bedden uit te rekenen."};
    QTest::newRow("set B") << 2
                           << QStringList{"Zoek eerst de goede maand op en lees het juiste",
                                          "percentage af..."}
                           << QStringList{"Kijk eerst naar de juiste maand en lees het goede",
                                          "percentage af. Gebruik dat om het aantal",
                                          "bedden te berekenen..."};
}

void TestRusthuis::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, tips1);
    QFETCH(QStringList, tips2);
    // A flat line one step down and April at position B; only niveau changes between the sets.
    ScriptedRun run(pass(80, 300, vlak(1), 4, 2), niveau);
    run.run(&B_rusthuis_04_18_click);
    QCOMPARE(regels(run.o.hulptekst1), tips1);
    QCOMPARE(regels(run.o.hulptekst2), tips2);
}

void TestRusthuis::sweepReadsTheGraph() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Read the asked month's point off the graph and the labels, as the pupil does.
        const platform::Picture& pic = o.plaatje;
        const auto lijn = tekening::lijnen(pic, 12, 2);
        QCOMPARE(lijn.size(), std::size_t(12));
        // The month is taken from the first explanation line, "... , de 3e maand ...". The leading
        // ", de " keeps 1e from matching 11e.
        int m = 0;
        for (int i = 1; i <= 12; ++i)
            if (o.uitlegtekst[1].startsWith("Je moet aflezen bij") &&
                o.uitlegtekst[1].contains(QStringLiteral(", de %1e maand").arg(i)))
                m = i;
        QVERIFY(m >= 1);
        const double y = lijn[static_cast<std::size_t>(m - 1)].p2.y();
        QCOMPARE(lijn[static_cast<std::size_t>(m - 1)].p2.x(), 700.0 + 300 * m);
        // The labels are the only 9-point texts. The top one is at y 300 and the low one at 1100,
        // and chopped(1) drops the "%".
        int top = 0, low = 0;
        for (const auto& item : pic.items()) {
            if (item.kind != PictureItem::Kind::Text || item.fontSize != 9.0) continue;
            if (item.p1.y() == 300) top = item.text.chopped(1).toInt();
            if (item.p1.y() == 1100) low = item.text.chopped(1).toInt();
        }
        QCOMPARE(top - low, variant == 1 ? 20 : 40);
        QVERIFY(y >= 800 && y <= 1200);
        // Linear reading between the low label (y 1200) and the top one (y 400). With top 75, low
        // 35 and a point at y 1000, this gives 35 + 40 × 200 / 800 = 45.
        const int p = low + (top - low) * (1200 - static_cast<int>(y)) / 800;
        // Section 3 of the first question line is the number of beds: "Een rusthuis heeft 400
        // bedden." gives 400.
        const int bedden = o.vraagtekst[1].section(' ', 3, 3).toInt();
        QCOMPARE(o.antwoord(o.goedepositie), QString::number(bedden * p / 100));
        for (int j = 2; j <= 4; ++j)
            QCOMPARE(o.antwoord(j).toInt() - o.antwoord(j - 1).toInt(), 5);
        QCOMPARE(o.uitlegtekst[2], QStringLiteral("Daar lees je het percentage af: %1 %.").arg(p));
    };
    sweep(&B_rusthuis_04_18_click, 2, opties);
}

GENERATOR_TEST(TestRusthuis)
} // namespace rusthuis_test

#include "rusthuis.moc"
