/*
 * Checks the exercise generator M_blessures_01_08_click, which shows a table of athletes and
 * injuries for four sports and asks which sport has the largest share of injuries (odd variants)
 * or the smallest (even variants). Each test fills a Tabel and turns it into a scripted list of
 * draws with trekkingen. It then runs the generator through ScriptedRun with a chosen variant and
 * compares the generated Oefening texts and the picture. tabel() reads the rows back from the
 * picture's text items, so the sweep can judge the correct answer from what is drawn rather than
 * from the draws. Most tests also require every draw to be used, which ties the number of draws
 * trekkingen makes to what the generator reads.
 */
#include "exercises/common/tekst.h"
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/numbers.h"
#include "platform/palette.h"

namespace blessures_test {

// Values one run should produce; the defaults give the variant-1 layout with sport 1 as the clear
// largest share (40 % against 10 %).
struct Tabel {
    // Passed as the raw first draw; the countries tests show that a draw below 0.5 picks a
    // variant's first country and 0.5 or more its second.
    float land = 0.2f;
    int jaar = 1987;
    int periode = 1;
    int set = 1;
    // Athletes per sport; trekkingen draws them in thousands, so each should be a multiple of 1000
    // from 100 000 to 599 000.
    int sporters[4] = {100000, 200000, 300000, 400000};
    // One-based row of the correct sport; q[g - 1] is its percentage.
    int g = 1;
    int q[4] = {40, 10, 10, 10}; // percentages in table order
};

// The draws for one table, for a variant that asks for the largest (or the smallest) share.
QList<float> trekkingen(const Tabel& t, bool grootste) {
    // The draw order is fixed: country, year, period, set, the four athlete counts, the correct
    // row, then the four percentages, 13 draws in all. The two leading arguments of trekVoor read
    // as a range's size and lowest value: 49 years from 1950 end at 1998, the last year the period
    // test uses.
    QList<float> d{t.land, trekVoor(49, 1950, t.jaar), trekVoor(19, 1, t.periode), trekVoor(9, 1, t.set)};
    for (int a : t.sporters)
        d << trekVoor(500, 100, a / 1000);
    d << trekVoor(4, 1, t.g);
    for (int i = 0; i < 4; ++i) {
        // Ranges keep the correct row apart: for the largest share it gets 30 to 59 % and the
        // others 10 to 24 %; for the smallest it gets 10 to 24 % and the others 30 to 49 %, so the
        // ranges do not overlap.
        const bool uitschieter = i == t.g - 1;
        if (grootste)
            d << (uitschieter ? trekVoor(30, 30, t.q[i]) : trekVoor(15, 10, t.q[i]));
        else
            d << (uitschieter ? trekVoor(15, 10, t.q[i]) : trekVoor(20, 30, t.q[i]));
    }
    return d;
}

using tekst::teken;

struct Rij {
    QString sport;
    int sporters = 0, blessures = 0;
};

// Reads the table back from the picture: sport names at x 300, the numbers right-aligned
// at 2400 and 4100.
QList<Rij> tabel(const platform::Picture& pic) {
    // Always four rows, so a missing text leaves an empty name or a zero count instead of
    // shrinking the list.
    QList<Rij> rijen(4);
    for (const auto& item : pic.items()) {
        // Header texts sit above y 920 and are skipped.
        if (item.kind != platform::PictureItem::Kind::Text || item.p1.y() < 920) continue;
        const int rij = (int(item.p1.y()) - 920) / 250;
        // Rows lie exactly 250 apart from 920 (920, 1170, 1420, 1670); any other y is ignored.
        if (rij < 0 || rij > 3 || int(item.p1.y()) != 920 + 250 * rij) continue;
        // Right edge estimated at 90 per character: "599000" at x 1860 ends at 1860 + 6 × 90 =
        // 2400, the athletes column.
        const int rechts = int(item.p1.x()) + 90 * int(item.text.size());
        if (item.p1.x() == 300)
            rijen[rij].sport = item.text;
        else if (rechts == 2400)
            rijen[rij].sporters = item.text.toInt();
        else if (rechts == 4100)
            rijen[rij].blessures = item.text.toInt();
    }
    return rijen;
}

class TestBlessures : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void table();
    void smallestInVariantTwo();
    void rounding_data();
    void rounding();
    void countries_data();
    void countries();
    void periodsAndSets_data();
    void periodsAndSets();
    void niveauWraps();
    void sweepAllVariants();
};

void TestBlessures::workedExample() {
    // Hockey, 87 000 injuries among 250 000 athletes: about 35 %.
    Tabel t;
    t.land = 0.3f;
    t.periode = 19;
    t.sporters[1] = 250000;
    // Row 2's 35 % of 250 000 is 87 500, shown as 87 000; the explanation divides by 1 % = 2 500
    // and gets 34.8, rounded to 35.
    t.g = 2;
    t.q[0] = 20;
    t.q[1] = 35;
    // The other rows stay within 10 to 24 %, the range trekkingen uses for the non-correct rows
    // when the largest share is asked.
    t.q[2] = 24;
    t.q[3] = 10;
    // Variant 1 is odd and asks for the largest share, matching grootste = true.
    ScriptedRun run(trekkingen(t, true), 1);
    run.run(&M_blessures_01_08_click);
    QVERIFY(!run.random.ranOut());
    // Zero left means the generator read exactly the 13 draws trekkingen made.
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 5);

    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(2));
    QCOMPARE(o.vraagtekst[1], QString("In de krant staat een artikel"));
    QCOMPARE(o.vraagtekst[2], QString("over blessures bij verschillende"));
    QCOMPARE(o.vraagtekst[3], QString("sporten in Engeland"));
    QCOMPARE(o.vraagtekst[4], QString("in een bepaalde tijd."));
    QCOMPARE(o.vraagtekst[5], QString(" "));
    QCOMPARE(o.vraagtekst[6], QString("Bij welke sport was het percentage"));
    QCOMPARE(o.vraagtekst[7], QString("sportblessures het grootst?"));
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}),
             (QStringList{"voetbal", "hockey", "volleybal", "golf"}));

    QCOMPARE(regels(o.hulptekst1), QStringList{"Bereken eerst bij alle sporten het percentage..."});
    QCOMPARE(regels(o.hulptekst2), (QStringList{"Bereken eerst alle vier de percentages en",
                                                "ga dan na welk percentage het hoogste is."}));

    QCOMPARE(o.uitlegtekst[1], QString("Het goede antwoord vind je zo:"));
    QCOMPARE(o.uitlegtekst[2], QString("deel het aantal blessures op 1 % van het aantal sporters."));
    QCOMPARE(o.uitlegtekst[3], QString("Dus bij hockey is dat  87.000 : 2.500, dat"));
    QCOMPARE(o.uitlegtekst[4], QString("is ongeveer  35. Het percentage is dus ongeveer  35 %."));
    QCOMPARE(o.uitlegtekst[5], QString("Dit moet je bij alle sporten doen. Dan zie dat alle andere"));
    QCOMPARE(o.uitlegtekst[6], QString("sporten een kleiner percentage blessures hebben."));

    // Unused text blocks hold a single blank as their first line rather than being left empty.
    for (const Regels* r : {&o.fouttekst2, &o.fouttekst3, &o.fouttekst4, &o.uitlegscript})
        QCOMPARE((*r)[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));

    // Two blanks before the year: the separator and the year's own leading blank.
    QCOMPARE(run.plaatje.texts()[1], QString("Engeland, in 't jaar  1987"));
}

void TestBlessures::table() {
    Tabel t;
    t.sporters[0] = 599000;
    t.sporters[1] = 100000;
    t.sporters[2] = 123000;
    t.sporters[3] = 350000;
    t.g = 1;
    t.q[0] = 59;
    t.q[1] = 10;
    t.q[2] = 24;
    t.q[3] = 17;
    // Variant 3 with the default country draw 0.2 gives Frankrijk, and period 1 gives januari.
    ScriptedRun run(trekkingen(t, true), 3);
    run.run(&M_blessures_01_08_click);
    QCOMPARE(run.random.remaining(), 0);

    const auto& items = run.plaatje.items();
    // Five headers plus three texts (sport, athletes, injuries) per row; row r's texts start at
    // item 5 + 3 × r.
    QCOMPARE(items.size(), std::size_t(5 + 12));
    // Checks text, position, size, weight and colour of one item; every text checked here uses
    // palette colour 0.
    const auto kop = [&](std::size_t i, const QString& tekst, QPointF plek, double grootte, bool vet) {
        QCOMPARE(items[i].text, tekst);
        QCOMPARE(items[i].p1, plek);
        QCOMPARE(items[i].fontSize, grootte);
        QCOMPARE(items[i].bold, vet);
        QCOMPARE(items[i].color, platform::paletteColor(0));
    };
    kop(0, "Overzicht van het aantal sportblessures in", {300, 150}, 9.75, true);
    kop(1, "Frankrijk, januari  1987", {300, 340}, 9.75, true);
    kop(2, "sport", {300, 650}, 8.25, true);
    kop(3, "sporters", {1740, 650}, 8.25, true);
    kop(4, "blessures", {3300, 650}, 8.25, true);
    // 599000 x 59 % = 353 410, down to 353 000; 123 000 x 24 % = 29 520, down to 29 000.
    kop(5, "voetbal", {300, 920}, 8.25, false);
    // Numbers are right-aligned: six digits at 90 each start 540 left of the column edge.
    kop(6, "599000", {2400 - 540, 920}, 8.25, false);
    kop(7, "353000", {4100 - 540, 920}, 8.25, false);
    kop(8, "hockey", {300, 1170}, 8.25, false);
    // 100 000 × 10 % = 10 000 exactly, so nothing is cut; five digits start 450 left of 4100.
    kop(9, "100000", {1860, 1170}, 8.25, false);
    kop(10, "10000", {4100 - 450, 1170}, 8.25, false);
    kop(13, "29000", {3650, 1420}, 8.25, false);
    kop(14, "golf", {300, 1670}, 8.25, false);
    // 350 000 × 17 % = 59 500, cut down to 59 000.
    kop(16, "59000", {3650, 1670}, 8.25, false);
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(15));
    QVERIFY(!run.plaatje.bold());
}

void TestBlessures::smallestInVariantTwo() {
    Tabel t;
    t.land = 0.9f;
    t.set = 7;
    t.g = 3;
    t.q[0] = 30;
    t.q[1] = 49;
    t.q[2] = 24;
    t.q[3] = 35;
    t.sporters[2] = 480000;
    // Variant 2 asks for the smallest share: row 3's 24 % lies below the others' 30 to 49 %.
    ScriptedRun run(trekkingen(t, false), 2);
    run.run(&M_blessures_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);

    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(3));
    QCOMPARE(o.vraagtekst[3], "sporten in Belgi" + teken(235));
    QCOMPARE(o.vraagtekst[7], QString("sportblessures het kleinst?"));
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}),
             (QStringList{"hockey", "voetbal", "honkbal", "vollybal"}));
    QCOMPARE(regels(o.hulptekst1), (QStringList{"Heb je wel alle percentages van de sporten", "berekend?"}));
    QCOMPARE(regels(o.hulptekst2),
             (QStringList{"Heb je bij alle sporten wel alle percentages",
                          "berekend en gekeken bij welke sport dat het", "laagste is?"}));
    // 480 000 × 24 % = 115 200, shown as 115 000; 115 000 : 4 800 ≈ 23.96, which rounds to 24.
    QCOMPARE(o.uitlegtekst[3], QString("Dus bij honkbal is dat  115.000 : 4.800, dat"));
    QCOMPARE(o.uitlegtekst[4], QString("is ongeveer  24. Het percentage is dus ongeveer  24 %."));
    QCOMPARE(o.uitlegtekst[6], QString("sporten een groter percentage blessures hebben."));
}

void TestBlessures::rounding_data() {
    QTest::addColumn<int>("sporters");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("uitleg3");
    QTest::addColumn<QString>("uitleg4");

    // Each row sets row 1's athletes and percentage; injuries are cut down to thousands before the
    // explanation divides, so the shown percentage can differ from q. 120 000 × 58 % = 69 600 → 69
    // 000, and 69 000 : 1 200 = 57.5 rounds up to 58.
    QTest::newRow("57.5 goes up") << 120000 << 58 << "Dus bij voetbal is dat  69.000 : 1.200, dat"
                                  << "is ongeveer  58. Het percentage is dus ongeveer  58 %.";
    // 101 000 × 51 % = 51 510 → 51 000, and 51 000 : 1 010 ≈ 50.495 rounds down to 50, one below
    // q.
    QTest::newRow("50.495 goes down") << 101000 << 51 << "Dus bij voetbal is dat  51.000 : 1.010, dat"
                                      << "is ongeveer  50. Het percentage is dus ongeveer  50 %.";
    QTest::newRow("exact") << 100000 << 30 << "Dus bij voetbal is dat  30.000 : 1.000, dat"
                           << "is ongeveer  30. Het percentage is dus ongeveer  30 %.";
    // 599 000 × 31 % = 185 690 → 185 000; 185 000 : 5 990 ≈ 30.88, which rounds to 31.
    QTest::newRow("rounded down to thousands")
        << 599000 << 31 << "Dus bij voetbal is dat  185.000 : 5.990, dat"
        << "is ongeveer  31. Het percentage is dus ongeveer  31 %.";
}

void TestBlessures::rounding() {
    QFETCH(int, sporters);
    QFETCH(int, q);
    QFETCH(QString, uitleg3);
    QFETCH(QString, uitleg4);

    Tabel t;
    t.sporters[0] = sporters;
    t.g = 1;
    t.q[0] = q;
    // g = 1 and the default 10 % for rows 2 to 4 keep row 1 the largest for every q used here, all
    // at least 30.
    ScriptedRun run(trekkingen(t, true), 1);
    run.run(&M_blessures_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.uitlegtekst[3], uitleg3);
    QCOMPARE(run.o.uitlegtekst[4], uitleg4);
}

void TestBlessures::countries_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("land");

    QTest::newRow("1 first") << 1 << 0.49f << "Engeland";
    QTest::newRow("1 second") << 1 << 0.5f << "Nederland";
    QTest::newRow("2 first") << 2 << 0.0f << "Noorwegen";
    QTest::newRow("2 second") << 2 << 0.7f << "Belgi" + teken(235);
    QTest::newRow("3 first") << 3 << 0.1f << "Frankrijk";
    QTest::newRow("3 second") << 3 << 0.9f << "Rusland";
    QTest::newRow("4 first") << 4 << 0.4f << "Denemarken";
    QTest::newRow("4 second") << 4 << 0.6f << "Itali" + teken(235);
}

void TestBlessures::countries() {
    QFETCH(int, variant);
    QFETCH(float, r);
    QFETCH(QString, land);

    Tabel t;
    t.land = r;
    // Even variants ask for the smallest share, so row 1 (g stays 1) gets 10 % and the others 40
    // %, inside the ranges trekkingen uses for that case.
    if (variant % 2 == 0) {
        t.q[0] = 10;
        t.q[1] = t.q[2] = t.q[3] = 40;
    }
    // The variant number also sets the draw mode: odd means largest.
    ScriptedRun run(trekkingen(t, variant % 2 == 1), variant);
    run.run(&M_blessures_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[3], "sporten in " + land);
    QCOMPARE(run.plaatje.texts()[1], land + ", januari  1987");
}

void TestBlessures::periodsAndSets_data() {
    QTest::addColumn<int>("periode");
    QTest::addColumn<int>("jaar");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QStringList>("sporten");

    // Periods 1 to 12 are months, 13 to 16 quarters, 18 a second half year and 19 the whole year;
    // the set draw picks the four sports.
    QTest::newRow("first period, first year") << 1 << 1950 << 2 << "Engeland, januari  1950"
                                              << QStringList{"tennis", "basketbal", "hockey", "voetbal"};
    QTest::newRow("december") << 12 << 1960 << 3 << "Engeland, december  1960"
                              << QStringList{"wielrennen", "golf", "tennis", "atletiek"};
    QTest::newRow("quarter") << 13 << 1970 << 4 << "Engeland, eerste kwartaal  1970"
                             << QStringList{"hardlopen", "boksen", "volleybal", "voetbal"};
    QTest::newRow("half year") << 18 << 1990 << 5 << "Engeland, tweede halfjaar  1990"
                               << QStringList{"golf", "wielrennen", "worstelen", "judo"};
    QTest::newRow("whole year, last year") << 19 << 1998 << 6 << "Engeland, in 't jaar  1998"
                                           << QStringList{"basketbal", "hockey", "tennis", "atletiek"};
    QTest::newRow("set 8") << 6 << 1975 << 8 << "Engeland, juni  1975"
                           << QStringList{"golf", "tennis", "badminton", "hardlopen"};
    QTest::newRow("set 9") << 16 << 1981 << 9 << "Engeland, vierde kwartaal  1981"
                           << QStringList{"handbal", "basketbal", "voetbal", "badminton"};
}

void TestBlessures::periodsAndSets() {
    QFETCH(int, periode);
    QFETCH(int, jaar);
    QFETCH(int, set);
    QFETCH(QString, regel);
    QFETCH(QStringList, sporten);

    Tabel t;
    t.periode = periode;
    t.jaar = jaar;
    t.set = set;
    ScriptedRun run(trekkingen(t, true), 1);
    run.run(&M_blessures_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.plaatje.texts()[1], regel);
    // The answer buttons keep the table's row order.
    QCOMPARE((QStringList{run.o.antwoord1, run.o.antwoord2, run.o.antwoord3, run.o.antwoord4}), sporten);
    QStringList inTabel;
    for (const Rij& r : tabel(run.plaatje))
        inTabel << r.sport;
    QCOMPARE(inTabel, sporten);
}

void TestBlessures::niveauWraps() {
    Tabel t;
    // Variant 5 comes back as niveau 1 and gives variant-1 texts, so the draws are built for the
    // largest share.
    ScriptedRun run(trekkingen(t, true), 5);
    run.run(&M_blessures_01_08_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[3], QString("sporten in Engeland"));
    QCOMPARE(run.o.vraagtekst[7], QString("sportblessures het grootst?"));

    // Variant 4 stays 4 and is even, so the draws need the smallest-share layout.
    t.q[0] = 10;
    t.q[1] = t.q[2] = t.q[3] = 40;
    ScriptedRun vier(trekkingen(t, false), 4);
    vier.run(&M_blessures_01_08_click);
    QCOMPARE(vier.o.niveau, 4);
}

void TestBlessures::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The table on the picture decides: answer g has the strictly largest (or smallest) share.
        const QList<Rij> rijen = tabel(o.plaatje);
        const int g = o.goedepositie;
        QVERIFY(g >= 1 && g <= 4);
        for (int i = 0; i < 4; ++i) {
            const Rij& r = rijen[i];
            QCOMPARE(r.sport, o.antwoord(i + 1));
            // Bounds follow trekkingen's ranges: athletes in thousands from 100 to 599, and at
            // least 10 % of 100 000 injuries.
            QVERIFY(r.sporters >= 100000 && r.sporters <= 599000 && r.sporters % 1000 == 0);
            QVERIFY(r.blessures >= 10000 && r.blessures % 1000 == 0);
            if (i == g - 1) continue;
            // Cross-multiplied: B_g / A_g against B_i / A_i.
            const qint64 links = qint64(rijen[g - 1].blessures) * r.sporters;
            const qint64 rechts = qint64(r.blessures) * rijen[g - 1].sporters;
            // Odd variants need the correct row strictly above every other row, even ones strictly
            // below; a tie fails.
            QVERIFY(variant % 2 == 1 ? links > rechts : links < rechts);
        }
        // The expected percentage is recomputed from the shown numbers and rounded half up, as in
        // the rounding rows.
        const double procent = 100.0 * rijen[g - 1].blessures / rijen[g - 1].sporters;
        const int afgerond = int(platform::roundHalfUp(procent));
        QCOMPARE(o.uitlegtekst[4], "is ongeveer " + platform::numberText(afgerond) +
                                       ". Het percentage is dus ongeveer " + platform::numberText(afgerond) +
                                       " %.");
    };
    // The 4 matches the four variants countries_data covers; controle receives each run's exercise
    // and its variant.
    sweep(&M_blessures_01_08_click, 4, opties);
}

GENERATOR_TEST(TestBlessures)
} // namespace blessures_test

#include "blessures.moc"
