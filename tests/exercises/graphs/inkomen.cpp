/*
 * Tests the family-income column exercise. draws() scripts the choice of family q, then each
 * family's last-year height and half-year draw, then the axis top in thousands. ScriptedRun feeds
 * this list to L_inkomen_04_18_click. The green half-year column, doubled, must rise above the red
 * last-year column for exactly one family in variant 1, or fall below it for exactly one family in
 * variant 2. The cases check that answer, the texts, the explanation script of doubled columns and
 * the column geometry. The sweep then measures the columns in every generated picture.
 */
#include "exercises/common/tekst.h"
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

using platform::paletteColor;
using platform::PictureItem;

namespace inkomen_test {

// A family: last year's column height and, for a rising one, its k (0 to 2); for a falling
// one the draw u.
struct Gezin {
    // Height of last year's red column in drawing units, 500 to 1400 in steps of 100.
    int r;
    // For a rising family, the scripted draw that picks k. For a falling family, the draw u taken
    // as it is.
    float trek;
};

// k = 0, 1, 2 makes the doubled green column exceed r by 200, 400, 600. Traced: stijgend(500, 0)
// doubles to 700, and stijgend(1000, 2) doubles to 1600.
Gezin stijgend(int r, int k) {
    return {r, trekVoor(3, 0, k)};
}
// The doubled green column comes out near u × r and below r. For example (800, 0.5) doubles to
// 400, and (1400, 0.999) doubles to 1398.
Gezin dalend(int r, float u) {
    return {r, u};
}

QList<float> draws(int q, const QList<Gezin>& gezinnen, int duizenden) {
    // q picks the family asked, which becomes goedepositie: q = 3 gives 3.
    QList<float> d{trekVoor(4, 1, q)};
    for (const Gezin& g : gezinnen)
        d << trekVoor(10, 0, (g.r - 500) / 100) << g.trek;
    // duizenden, 30 to 80 in tens, becomes 0 to 5. For example, 60 labels the top as "€ 60.000
    // --".
    d << trekVoor(6, 0, (duizenden - 30) / 10);
    return d;
}

class TestInkomen : public QObject {
    Q_OBJECT
  private slots:
    void rise();
    void fall();
    void columnsAndLabels();
    void hints_data();
    void hints();
    void sweepComparesTheColumns();
};

void TestInkomen::rise() {
    // Family 3 rises by 600; family 2 falls short by only 2, family 4 has no half-year income.
    ScriptedRun run(
        draws(3, {dalend(800, 0.5f), dalend(1400, 0.999f), stijgend(1000, 2), dalend(500, 0.0f)}, 50), 1);
    run.run(&L_inkomen_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The whole exercise takes one reseed and no redraw.
    QCOMPARE(run.random.reseeds(), 1);

    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(3));
    QCOMPARE(antwoorden(o), (QStringList{"gezin 1", "gezin 2", "gezin 3", "gezin 4"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Van vier gezinnen is met rood aangegeven", "hoe groot het inkomen vorig jaar was.",
                          "Met groen is weergegeven hoe groot het", "inkomen was in de eerste helft van dit",
                          "jaar. Welk gezin kan een inkomens-", "stijging verwachten, als alle inkomens",
                          "zich doorzetten?"}));
    // Each line holds the x of the doubled column (1420 + 900 per family) and its height as a
    // negative, -2h. Family 3 reaches -1600 against its red 1000.
    QCOMPARE(regels(o.uitlegscript),
             (QStringList{"LINE_1420_1670_300_-400_1_B_1", "LINE_2320_1670_300_-1398_1_B_1",
                          "LINE_3220_1670_300_-1600_1_B_1", "LINE_4120_1670_300_0_1_B_1"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Je moet in gedachten alle groene kolommen twee maal",
                                                 "zo hoog maken, want je mag aannemen dat in het tweede",
                                                 "half jaar even veel verdiend wordt als in het eerste.",
                                                 "Kijk naar de gestreepte kolommen: alleen gezin 3 gaat",
                                                 "er op vooruit in vergelijking met vorig jaar."}));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestInkomen::fall() {
    // Niveau 3 wraps to the rise question; niveau 2 asks for the one family that falls.
    ScriptedRun run(
        draws(1, {dalend(1200, 0.25f), stijgend(500, 0), stijgend(1400, 1), stijgend(900, 2)}, 80), 2);
    run.run(&L_inkomen_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(1));
    QCOMPARE(o.vraagtekst[6], QString("daling verwachten, als alle inkomens"));
    QCOMPARE(regels(o.uitlegscript),
             (QStringList{"LINE_1420_1670_300_-300_1_B_1", "LINE_2320_1670_300_-700_1_B_1",
                          "LINE_3220_1670_300_-1800_1_B_1", "LINE_4120_1670_300_-1500_1_B_1"}));
    QCOMPARE(o.uitlegtekst[4], QString("Kijk naar de gestreepte kolommen: alleen gezin 1 gaat"));
    QCOMPARE(o.uitlegtekst[5], QString("er op achteruit in vergelijking met vorig jaar."));

    ScriptedRun drie(
        draws(4, {dalend(600, 0.9f), dalend(700, 0.1f), dalend(800, 0.6f), stijgend(1100, 1)}, 30), 3);
    drie.run(&L_inkomen_04_18_click);
    QCOMPARE(drie.random.remaining(), 0);
    QCOMPARE(drie.o.niveau, 1);
    QCOMPARE(drie.o.goedepositie, qint16(4));
    QCOMPARE(drie.o.uitlegscript[4], QString("LINE_4120_1670_300_-1500_1_B_1"));
}

void TestInkomen::columnsAndLabels() {
    ScriptedRun run(
        draws(2, {dalend(900, 0.5f), stijgend(1300, 1), dalend(600, 0.75f), dalend(1000, 0.2f)}, 60), 1);
    run.run(&L_inkomen_04_18_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));

    // The first axis ends at (4800, 1700) and the second at (800, 200).
    const auto assen = tekening::lijnen(pic, 0, 2);
    QCOMPARE(assen.size(), std::size_t(2));
    QCOMPARE(assen[0].p2, QPointF(4800, 1700));
    QCOMPARE(assen[1].p2, QPointF(800, 200));

    for (int f = 1; f <= 4; ++f) {
        const PictureItem* label = tekening::tekst(pic, "gezin " + QString::number(f));
        QVERIFY(label);
        // Labels sit 900 apart from x = 1100, under the columns.
        QCOMPARE(label->p1, QPointF(1100 + 900 * (f - 1), 1730));
        QCOMPARE(label->fontSize, 9.0);
        QCOMPARE(label->color, paletteColor(1));
    }
    const PictureItem* top = tekening::tekst(pic, tekst::euro() + " 60.000 --");
    QVERIFY(top);
    QCOMPARE(top->p1, QPointF(50, 200));
    QCOMPARE(top->fontSize, 9.0);

    // Last year's column, then the half year's, family by family, all at draw width 2.
    const int r[4] = {900, 1300, 600, 1000}, h[4] = {225, 850, 225, 100};
    const auto& items = pic.items();
    // The first filled box starts the columns. Exactly eight items remain from there: red then
    // green for each family in turn.
    const auto eerste =
        std::find_if(items.begin(), items.end(), [](const PictureItem& i) { return i.filledBox; });
    QCOMPARE(items.end() - eerste, 8);
    for (int f = 0; f < 4; ++f) {
        const PictureItem& rood = *(eerste + 2 * f);
        const PictureItem& groen = *(eerste + 2 * f + 1);
        const int x = 1100 + 900 * f;
        QCOMPARE(rood.color, paletteColor(12));
        QCOMPARE(rood.p1, QPointF(x, 1670));
        QCOMPARE(rood.p2, QPointF(x + 300, 1670 - r[f]));
        QCOMPARE(groen.color, paletteColor(3));
        // The green column stands 20 to the right of the red one, both 300 wide, on the baseline y
        // = 1670.
        QCOMPARE(groen.p1, QPointF(x + 320, 1670));
        QCOMPARE(groen.p2, QPointF(x + 620, 1670 - h[f]));
        QCOMPARE(groen.drawWidth, 2);
    }
    // The picture keeps draw width 2 after the columns.
    QCOMPARE(pic.drawWidth(), 2); // still in force for the explanation's boxes
}

void TestInkomen::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("tips1");
    QTest::addColumn<QStringList>("tips2");
    QTest::newRow("set 1") << 1 << QStringList{"Maak in gedachten de groene kolommen twee maal zo ", "hoog."}
                           << QStringList{"Je moet in gedachten de groene kolommen twee maal",
                                          "zo hoog maken en ze dan vergelijken met de rode."};
    QTest::newRow("set 2") << 2
                           << QStringList{"Je moet eerst in gedachten de groene kolommen twee",
                                          "maal zo hoog maken."}
                           << QStringList{"Maak in gedachten de groene kolommen twee maal",
                                          "zo hoog en vergelijk ze dan met de rode."};
}

void TestInkomen::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, tips1);
    QFETCH(QStringList, tips2);
    // Niveau 1 asks the rising family and niveau 2 the falling one, so family 1 (q = 1) goes the
    // other way. 700 × 0.5 doubled stays below 700, so the dalend families fall.
    const QList<Gezin> gezinnen =
        niveau == 1 ? QList<Gezin>{stijgend(700, 0), dalend(700, 0.5f), dalend(700, 0.5f), dalend(700, 0.5f)}
                    : QList<Gezin>{dalend(700, 0.5f), stijgend(700, 0), stijgend(700, 0), stijgend(700, 0)};
    ScriptedRun run(draws(1, gezinnen, 40), niveau);
    run.run(&L_inkomen_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), tips1);
    QCOMPARE(regels(run.o.hulptekst2), tips2);
}

void TestInkomen::sweepComparesTheColumns() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const auto rood = tekening::vlakken(o.plaatje, 12);
        const auto groen = tekening::vlakken(o.plaatje, 3);
        QCOMPARE(rood.size(), std::size_t(4));
        QCOMPARE(groen.size(), std::size_t(4));
        for (int f = 1; f <= 4; ++f) {
            // Column heights are measured from the baseline y = 1670.
            const double r = 1670 - rood[static_cast<std::size_t>(f - 1)].p2.y();
            const double h = 1670 - groen[static_cast<std::size_t>(f - 1)].p2.y();
            QVERIFY(r >= 500 && r <= 1400);
            // Doubling the half year gives the expected year, so a positive difference is a rise.
            const double verschil = 2 * h - r;
            // The family asked goes the other way than the three others.
            const bool stijgt = verschil > 0;
            // In variant 1 only the asked family rises. In variant 2 every family rises except the
            // asked one.
            QCOMPARE(stijgt, (f == o.goedepositie) == (variant == 1));
            if (stijgt) QVERIFY(verschil == 200 || verschil == 400 || verschil == 600);
            QCOMPARE(o.uitlegscript[f], QStringLiteral("LINE_%1_1670_300_%2_1_B_1")
                                            .arg(1420 + 900 * (f - 1))
                                            .arg(-2 * static_cast<int>(h)));
        }
    };
    // Runs both variants, calling controle on each generated exercise.
    sweep(&L_inkomen_04_18_click, 2, opties);
}

GENERATOR_TEST(TestInkomen)
} // namespace inkomen_test

#include "inkomen.moc"
