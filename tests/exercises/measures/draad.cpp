/*
 * Tests the wire generator M_draad_07_12_click, which draws three plots of green cells in 3 x 3
 * grids and asks which plot needs the shortest or the longest wire, or whether all are equal.
 * cellen scripts the cell draws and patroon reads each plot back from the picture. The tests
 * compare pictures, the perimeters in the explanation, the answer position and the question kind.
 * The generator writes the kind into niveau, 1 for shortest and 2 for longest, so checks read
 * o.niveau after the run. After the cells come a coin draw and then a hint draw, and in freshStart
 * a low coin throws the plots away and starts over.
 */
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace draad_test {

// The cell draws in the generator's order: positions BM, BL, ML, TL, TM, TR, MR, BR, each for
// plots A, B and C. Each string gives one plot's draws by position: '1' green, '0' grey, '-' for
// the cells copied from another plot, which take no draw.
QList<float> cellen(const char* a, const char* b, const char* c) {
    // Positions run in the outer loop and plots in the inner one, so draws interleave A, B, C for
    // each position.
    QList<float> d;
    for (int i = 0; i < 8; ++i)
        for (const char* s : {a, b, c})
            if (s[i] != '-') d << (s[i] == '1' ? 0.75f : 0.25f);
    return d;
}

// A = {MM, ML, MR} (8), B = {MM, BL, ML, TL, TR, MR} (14), C = {MM, BM, TL, TM} (10).
QList<float> bLangst() {
    // 8 + 7 + 6 = 21 draws; every script built with cellen has this count, which freshStart adds
    // up as 21.
    return cellen("00000000", "0-010100", "100-0-00");
}
// All draws grey: A 8, B 10, C 12.
QList<float> oplopend() {
    return cellen("00000000", "0-000000", "000-0-00");
}
// All draws green: three plots of 12.
QList<float> gelijk() {
    return cellen("11111111", "1-111111", "111-1-11");
}

// The green cells of a plot from the picture, as a 3 x 3 pattern read row by row.
QString patroon(const platform::Picture& pic, int stukje, std::size_t eerste = 0) {
    QString t(9, '.');
    const double links[3] = {500, 2100, 3700};
    for (std::size_t i = eerste; i < pic.items().size(); ++i) {
        const PictureItem& vak = pic.items()[i];
        if (vak.kind != PictureItem::Kind::Box || !vak.filledBox) continue;
        // Plots start at x = 500, 2100 and 3700, with cells 400 wide: a box at x = 2500 in plot 1
        // falls in column (2500 - 2100) / 400 = 1.
        const int kolom = int(vak.p1.x() - links[stukje]) / 400;
        // Boxes of plots further left give a negative offset, which integer truncation can turn
        // into column 0, so the explicit comparison is needed; column 3 and beyond belongs to a
        // plot further right.
        if (vak.p1.x() < links[stukje] || kolom > 2) continue;
        // Rows start at y = 400, so y = 800 is row 1, and the centre cell is index 4.
        const int rij = int(vak.p1.y() - 400) / 400;
        // Any colour other than palette 10 marks the cell '.', so a grey box drawn later clears an
        // earlier green one.
        t[rij * 3 + kolom] = vak.color == paletteColor(10) ? QLatin1Char('#') : QLatin1Char('.');
    }
    return t;
}

class TestDraad : public QObject {
    Q_OBJECT
  private slots:
    void plots_data();
    void plots();
    void cellsAndLabels();
    void freshStart_data();
    void freshStart();
    void hints_data();
    void hints();
    void sweepManySeeds();
};

// The generator runs at niveau 5 here, but soort is the question kind that it leaves in niveau.
// Each list ends with the coin and then the hint draw.
void TestDraad::plots_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("patronen");
    QTest::addColumn<QString>("omtrek");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("soort");

    // All three perimeters are 12, so the answer is "even lang" at position 4, whichever kind 0.4
    // or 0.6 picks.
    QTest::newRow("all equal, kind drawn: shortest")
        << gelijk() + QList<float>{0.4f, 0.1f} << 22 << QStringList{"#########", "######.##", ".#.######"}
        << "grond: de omtrek van A is 12, de omtrek|van B is 12 en de omtrek van C is 12." << 4 << 1;
    QTest::newRow("all equal, kind drawn: longest")
        << gelijk() + QList<float>{0.6f, 0.1f} << 22 << QStringList{"#########", "######.##", ".#.######"}
        << "grond: de omtrek van A is 12, de omtrek|van B is 12 en de omtrek van C is 12." << 4 << 2;
    // With all draws grey, A, B and C get 8, 10 and 12; coin 0.3 asks for the shortest, so the
    // answer is A at position 1.
    QTest::newRow("a grey bottom middle forces both sides green; rising counts, coin A")
        << oplopend() + QList<float>{0.3f, 0.1f} << 23 << QStringList{"...###...", "...####..", "#.####..."}
        << "grond: de omtrek van A is 8, de omtrek|van B is 10 en de omtrek van C is 12." << 1 << 1;
    // Coin 0.5 asks for the longest, so the answer is C at position 3.
    QTest::newRow("rising counts, coin C asks the longest")
        << oplopend() + QList<float>{0.5f, 0.1f} << 23 << QStringList{"...###...", "...####..", "#.####..."}
        << "grond: de omtrek van A is 8, de omtrek|van B is 10 en de omtrek van C is 12." << 3 << 2;
}

void TestDraad::plots() {
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QStringList, patronen);
    QFETCH(QString, omtrek);
    QFETCH(int, p);
    QFETCH(int, soort);

    ScriptedRun run(draws, 5);
    run.run(&M_draad_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(patroon(run.plaatje, i), patronen[i]);
    const Oefening& o = run.o;
    QCOMPARE(o.uitlegtekst[4] + "|" + o.uitlegtekst[5], omtrek);
    QCOMPARE(o.goedepositie, qint16(p));
    // niveau 5 has been overwritten with the question kind.
    QCOMPARE(o.niveau, soort);
    QCOMPARE(o.vraagtekst[5], QString(soort == 1 ? "de KORTSTE draad nodig?" : "de LANGSTE draad nodig?"));
    QCOMPARE(antwoorden(o), (QStringList{"stukje A", "stukje B", "stukje C", "even lang"}));
}

void TestDraad::cellsAndLabels() {
    ScriptedRun run(oplopend() + QList<float>{0.3f, 0.1f}, 1);
    run.run(&M_draad_07_12_click);
    const auto& items = run.plaatje.items();
    QCOMPARE(run.plaatje.backColor(), paletteColor(15));
    // 27 cells, each a filled box followed by its outline, then the three letters.
    QCOMPARE(items.size(), std::size_t(27 * 2 + 3));
    // The first pass draws the three centres, the second the three bottom middles.
    const struct {
        double x, y;
        bool groen;
    } vakken[6] = {{900, 800, true},   {2500, 800, true},   {4100, 800, true},
                   {900, 1200, false}, {2500, 1200, false}, {4100, 1200, false}};
    for (int i = 0; i < 6; ++i) {
        // Even items are the filled cells; odd items are their grey outlines with the same
        // corners.
        const PictureItem& vlak = items[std::size_t(2 * i)];
        const PictureItem& rand = items[std::size_t(2 * i + 1)];
        QVERIFY(vlak.filledBox);
        QCOMPARE(vlak.p1, QPointF(vakken[i].x, vakken[i].y));
        QCOMPARE(vlak.p2, QPointF(vakken[i].x + 400, vakken[i].y + 400));
        QCOMPARE(vlak.color, paletteColor(vakken[i].groen ? 10 : 8));
        QCOMPARE(rand.kind, PictureItem::Kind::Box);
        QVERIFY(!rand.filledBox);
        QCOMPARE(rand.p1, vlak.p1);
        QCOMPARE(rand.p2, vlak.p2);
        QCOMPARE(rand.color, paletteColor(8));
    }
    // Labels sit below the plots at y = 1700, each a little right of its plot's left edge.
    const QStringList letters{"A", "B", "C"};
    const double x[3] = {1000, 2700, 4300};
    for (int i = 0; i < 3; ++i) {
        const PictureItem& label = items[std::size_t(54 + i)];
        QCOMPARE(label.text, letters[i]);
        QCOMPARE(label.p1, QPointF(x[i], 1700));
        QCOMPARE(label.color, paletteColor(0));
        QCOMPARE(label.fontSize, 8.0);
    }
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Hiernaast zie je drie stukjes", "grond (groen). Om deze stukjes wordt",
                          "een draad gespannen.", "Voor welk stukje grond heb je", "de KORTSTE draad nodig?",
                          "Of is de draad overal even lang?"}));
    QCOMPARE(regels(run.o.uitlegtekst), (QStringList{"Loop in gedachten om een stukje grond heen.",
                                                     "Tel de stukken tussen de hoekpunten van elk",
                                                     "vierkant. Dan vind je voor de drie stukjes",
                                                     "grond: de omtrek van A is 8, de omtrek",
                                                     "van B is 10 en de omtrek van C is 12."}));
}

// r is the coin drawn after bLangst's cells; 0.25 and below throw the plots away.
void TestDraad::freshStart_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<bool>("opnieuw");
    QTest::newRow("0.2 starts again") << 0.2f << true;
    QTest::newRow("0.25 starts again") << 0.25f << true;
    QTest::newRow("0.3 keeps the plots") << 0.3f << false;
}

void TestDraad::freshStart() {
    QFETCH(float, r);
    QFETCH(bool, opnieuw);

    // A 8 < C 10 < B 14: B needs the longest wire.
    QList<float> d = bLangst() << r;
    if (opnieuw) d += oplopend() << 0.7f; // then 8, 10, 12: coin C
    // The hint draw always comes last.
    d << 0.1f;
    ScriptedRun run(d, 2);
    run.run(&M_draad_07_12_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    if (opnieuw) {
        // Two sets of 21 cell draws, two coins and the hint draw.
        QCOMPARE(run.random.reseeds(), 21 + 1 + 21 + 1 + 1);
        // The restart adds a second full drawing of 57 items after the first.
        QCOMPARE(run.plaatje.items().size(), std::size_t(2 * (54 + 3))); // drawn over the first plots
        // Reading from item 57 sees only the second drawing, where B is ML, MM, MR and BL: 16
        // sides minus 2 for each of its 3 shared edges gives 10.
        QCOMPARE(patroon(run.plaatje, 1, 57), QString("...####.."));
        QCOMPARE(o.uitlegtekst[5], QString("van B is 10 en de omtrek van C is 12."));
        QCOMPARE(o.goedepositie, qint16(3));
        QCOMPARE(o.niveau, 2);
    } else {
        // Without a restart: 21 cell draws, the coin and the hint draw.
        QCOMPARE(run.random.reseeds(), 21 + 1 + 1);
        // B here is TL, TR, ML, MM, MR and BL: 24 sides minus 2 for each of its 5 shared edges
        // gives 14.
        QCOMPARE(patroon(run.plaatje, 1), QString("#.#####.."));
        QCOMPARE(patroon(run.plaatje, 2), QString("##..#..#."));
        QCOMPARE(o.uitlegtekst[4], QString("grond: de omtrek van A is 8, de omtrek"));
        QCOMPARE(o.uitlegtekst[5], QString("van B is 14 en de omtrek van C is 10."));
        // Coin 0.3 keeps the plots and asks for the shortest, which is A with 8.
        QCOMPARE(o.goedepositie, qint16(1));
        QCOMPARE(o.niveau, 1);
    }
}

// r is the hint draw and munt the coin; only the lowest band of r changes its text with the kind
// asked for.
void TestDraad::hints_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("munt");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    QTest::newRow("0.33, shortest") << 0.33f << 0.3f << QStringList{"Loop in gedachten om de tuin heen..."}
                                    << QStringList{"Loop in gedachten om de tuin heen en kijk",
                                                   "bij welke tuin je de kleinste afstand moet",
                                                   "afleggen..."};
    QTest::newRow("0.1, longest") << 0.1f << 0.6f << QStringList{"Loop in gedachten om de tuin heen..."}
                                  << QStringList{"Loop in gedachten om de tuin heen en kijk",
                                                 "bij welke tuin je de grootste afstand moet", "afleggen..."};
    const QStringList rand1{"Loop langs het randje van elke tuin..."};
    const QStringList rand2{"Loop langs het randje van elke tuin en tel",
                            "het aantal zijkantjes van de vierkanten."};
    QTest::newRow("0.34") << 0.34f << 0.3f << rand1 << rand2;
    QTest::newRow("0.67") << 0.67f << 0.3f << rand1 << rand2;
    const QStringList ga1{"Ga in gedachten langs het randje van elke tuin..."};
    const QStringList ga2{"Ga in gedachten langs het randje van elke tuin",
                          "en tel het aantal zijkanten dat je passeert..."};
    // 0.335 lies above 0.33 and below 0.34, and falls in the third band together with 0.9.
    QTest::newRow("0.335 between the bands") << 0.335f << 0.3f << ga1 << ga2;
    QTest::newRow("0.9") << 0.9f << 0.3f << ga1 << ga2;
}

void TestDraad::hints() {
    QFETCH(float, r);
    QFETCH(float, munt);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(gelijk() << munt << r, 1);
    run.run(&M_draad_07_12_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    QCOMPARE(run.o.fouttekst2[1], QString(" "));
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
}

void TestDraad::sweepManySeeds() {
    // niveau is the question kind here, so the shared sweep's variant check does not apply.
    for (int seed = 1; seed <= generatortest::sweepSeeds(200); ++seed) {
        platform::SeededRandom random(static_cast<std::uint64_t>(seed) * 104729u);
        platform::Picture plaatje;
        Oefening o(random, plaatje);
        prepareExercise(o);
        // Any niveau from 0 to 6 is fed in, and the generator must still leave 1 or 2.
        o.niveau = seed % 7;
        M_draad_07_12_click(o);
        const QString waar = QStringLiteral("seed %1").arg(seed);
        // Word 6 of "grond: de omtrek van A is 8, de omtrek" is "8,". In the next line, words 3
        // and 10 hold B's count and C's count, the latter with its full stop.
        const int a = o.uitlegtekst[4].section(' ', 6, 6).remove(',').toInt();
        const int b = o.uitlegtekst[5].section(' ', 3, 3).toInt();
        const int c = o.uitlegtekst[5].section(' ', 10, 10).remove('.').toInt();
        // Perimeters made of unit squares on a grid are always even.
        for (int n : {a, b, c})
            QVERIFY2(n >= 8 && n <= 16 && n % 2 == 0, qPrintable(waar));
        // Every plot is joined: its perimeter, counted from the drawn cells, is what the text says.
        const int tellingen[3] = {a, b, c};
        for (int s = 0; s < 3; ++s) {
            const QString v = patroon(plaatje, s);
            // The centre cell is green in every plot.
            QVERIFY2(v[4] == '#', qPrintable(waar));
            int zijden = 0;
            // Each green cell adds 4 sides, and each edge shared with its left or upper neighbour
            // removes 2, so every shared edge counts once; A as "...###..." gives 12 - 4 = 8.
            for (int i = 0; i < 9; ++i) {
                if (v[i] != '#') continue;
                zijden += 4;
                if (i % 3 > 0 && v[i - 1] == '#') zijden -= 2;
                if (i >= 3 && v[i - 3] == '#') zijden -= 2;
            }
            QVERIFY2(zijden == tellingen[s], qPrintable(waar));
        }
        // The right answer is strictly the extreme the question asks for, or all are equal.
        const int p = o.goedepositie;
        QVERIFY2(o.niveau == 1 || o.niveau == 2, qPrintable(waar));
        if (p == 4) {
            QVERIFY2(a == b && b == c, qPrintable(waar));
        } else {
            const int gekozen = tellingen[p - 1];
            for (int s = 0; s < 3; ++s)
                if (s != p - 1)
                    QVERIFY2(o.niveau == 1 ? gekozen < tellingen[s] : gekozen > tellingen[s],
                             qPrintable(waar));
        }
    }
}

GENERATOR_TEST(TestDraad)
} // namespace draad_test

#include "draad.moc"
