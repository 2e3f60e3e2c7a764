/*
 * Tests the rainfall bar-chart generator L_regenval_04_18_click by scripting each random draw it
 * makes and checking the exercise it builds. maanden, bedragen and jaar turn the wanted months,
 * amounts (in 5 mm units) and year into draws, in the order the generator takes them: the dry and
 * wet month, then the amounts, then the year. Each ScriptedRun gets exactly the draws the run
 * should use. So remaining() of zero shows every draw was taken, and the reseed count shows how
 * many redraws happened. The sweep test instead reads the bars back out of the picture for
 * variants 1 to 5 and checks the answers against them.
 */
#include "exercises/common/tekst.h"
#include "exercises/graphs/graphs.h"
#include "generatortest.h"
#include "tekening.h"

#include <array>

using platform::paletteColor;
using platform::PictureItem;

namespace regenval_test {

const float droogGekozen = 0.3f, natGekozen = 0.7f; // the one-amount answer

// Dry month first, then wet month, each a month number from 1 to 12. Equal numbers make the
// generator draw both again (see sameMonthIsRedrawn).
QList<float> maanden(int droog, int nat) {
    return {trekVoor(12, 1, droog), trekVoor(12, 1, nat)};
}

// One pass of the amounts (units of 5 mm): dry, wet, the other ten months in calendar order,
// then the draw of the one-amount answer.
QList<float> bedragen(int droog, int nat, const QList<int>& overige, float een = droogGekozen) {
    // Dry amounts span 2 to 6 units (10 to 30 mm) and wet ones 11 to 16 units (55 to 80 mm). Each
    // other month must lie strictly between them, so its draw covers droog + 1 to nat - 1. For
    // example, droog 4 and nat 15 give 10 values from 5 to 14.
    QList<float> d{trekVoor(5, 2, droog), trekVoor(6, 11, nat)};
    for (int v : overige)
        d << trekVoor(nat - droog - 1, droog + 1, v);
    d << een;
    return d;
}

// The year draw covers 82 values starting at 10; chart() shows 10 printed as "1910".
QList<float> jaar(int t) {
    return {trekVoor(82, 10, t)};
}

class TestRegenval : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void sameMonthIsRedrawn();
    void differenceAmongOtherMonthsIsRedrawn();
    void chart_data();
    void chart();
    void comments_data();
    void comments();
    void sweepReadsTheBars();
};

void TestRegenval::workedExample() {
    // July wettest with 75 mm, April driest with 20 mm.
    const QList<int> overige{10, 8, 12, 9, 13, 14, 5, 6, 7, 10};
    // April at 4 units (20 mm) and July at 15 units (75 mm); the other months are 5 to 14 units.
    // None of them is 11 units, which is the 55 mm difference, so there is no redraw: 16 draws are
    // used.
    ScriptedRun run(maanden(4, 7) + bedragen(4, 15, overige, natGekozen) + jaar(67), 1);
    run.run(&L_regenval_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two more month draws add two reseeds (17 in sameMonthIsRedrawn against 15 here), so this
    // count pins down that nothing was drawn again.
    QCOMPARE(run.random.reseeds(), 1 + 2 + 1 + 10 + 1);

    const Oefening& o = run.o;
    // The answers are the difference 75 - 20 = 55, the sum 95, the difference less 5 mm = 50, and
    // the wet amount 75, because natGekozen was drawn last.
    QCOMPARE(antwoorden(o), (QStringList{"55 mm", "95 mm", "50 mm", "75 mm"}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"De natste maand van dat jaar is juli. In die maand",
                                                 "viel er 75 mm regen (de hoogste kolom).",
                                                 "In de maand april viel er 20 mm (de laagste kolom).",
                                                 "Als je het verschil moet hebben, moet je die hoeveelheden",
                                                 "van elkaar aftrekken: 75 - 20 is 55 mm."}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"In een grafiek is weergegeven", "hoeveel mm regen in elke maand in",
                          "een bepaald jaar gevallen is.", "Hoe groot is het verschil in regen-",
                          "val tussen de maand met de meeste", "en die met de minste regenval?"}));
    // The text fields count lines from 1, as the vraagtekst[6] and [7] checks in the other tests
    // show; these two hold only a space.
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
}

// Each row takes a corner of the two amount ranges. The expected answers are the difference, the
// sum, the difference minus 5 mm, and the dry or wet amount picked by een. For example, droog 6
// and nat 11 give 30 and 55 mm, so the answers are 25, 85, 20 and then 55 for natGekozen.
void TestRegenval::answers_data() {
    QTest::addColumn<int>("droog");
    QTest::addColumn<int>("nat");
    QTest::addColumn<float>("een");
    QTest::addColumn<QStringList>("verwacht");
    QTest::newRow("smallest difference")
        << 6 << 11 << natGekozen << QStringList{"25 mm", "85 mm", "20 mm", "55 mm"};
    QTest::newRow("largest difference")
        << 2 << 16 << droogGekozen << QStringList{"70 mm", "90 mm", "65 mm", "10 mm"};
    QTest::newRow("smallest sum") << 2 << 11 << natGekozen << QStringList{"45 mm", "65 mm", "40 mm", "55 mm"};
    QTest::newRow("largest sum") << 6 << 16 << droogGekozen
                                 << QStringList{"50 mm", "110 mm", "45 mm", "30 mm"};
}

void TestRegenval::answers() {
    QFETCH(int, droog);
    QFETCH(int, nat);
    QFETCH(float, een);
    QFETCH(QStringList, verwacht);
    QList<int> overige;
    for (int i = 0; i < 10; ++i)
        overige << (nat - droog == droog + 1 ? droog + 2 : droog + 1); // never the difference itself
    // December is dry and January wet, with year 91 and niveau 5. Only the amounts and the
    // one-amount choice change from row to row.
    ScriptedRun run(maanden(12, 1) + bedragen(droog, nat, overige, een) + jaar(91), 5);
    run.run(&L_regenval_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestRegenval::sameMonthIsRedrawn() {
    // March twice: both months are drawn again, each after a reseed.
    ScriptedRun run(maanden(3, 3) + maanden(3, 9) + bedragen(3, 12, QList<int>(10, 5)) + jaar(10), 2);
    run.run(&L_regenval_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1 + 4 + 1 + 10 + 1);
    QCOMPARE(run.o.uitlegtekst[1], QString("De natste maand van dat jaar is september. In die maand"));
    QCOMPARE(run.o.uitlegtekst[3], QString("In de maand maart viel er 15 mm (de laagste kolom)."));
}

void TestRegenval::differenceAmongOtherMonthsIsRedrawn() {
    // 25 and 55 mm differ by 30 mm: a month of 30 mm would show the answer as a bar, so all
    // other months are drawn again from January on (dry and wet stay). Then the answers
    // 30 - 5 = 25 and the dry 5 x 5 = 25 are equal: the amounts are drawn again.
    QList<float> d = maanden(1, 2);
    // Dry 5 units (25 mm) and wet 11 units (55 mm), so the other months are drawn from 6 to 10
    // units. January gets 7, then February gets 6 = 30 mm, which equals the difference. All ten
    // other months are then drawn again at 7 units each, followed by the one-amount draw.
    d << trekVoor(5, 2, 5) << trekVoor(6, 11, 11) << trekVoor(5, 6, 7) << trekVoor(5, 6, 6);
    for (int i = 0; i < 10; ++i)
        d << trekVoor(5, 6, 7);
    d << droogGekozen;
    // After the clash of answers, the amounts are drawn again: 25 and 55 mm with every other month
    // at 8 units (40 mm). This makes the third answer 25 mm and the fourth 55 mm, so they differ.
    d += bedragen(5, 11, QList<int>(10, 8), natGekozen);
    d += jaar(50);
    ScriptedRun run(d, 3);
    run.run(&L_regenval_04_18_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1 + 2 + (1 + 2 + 10 + 1) + (1 + 10 + 1));
    QCOMPARE(antwoorden(run.o), (QStringList{"30 mm", "80 mm", "25 mm", "55 mm"}));
    // The bars of the final draw only.
    const auto balken = tekening::vlakken(run.plaatje, 13);
    QCOMPARE(balken.size(), std::size_t(12));
    QCOMPARE(balken[5].p2.y(), 1680.0 - 90 * 8);
}

// Bar colour by niveau. Niveau 6 gives the same colour as niveau 1.
void TestRegenval::chart_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("kleur");
    QTest::newRow("blue") << 1 << 1;
    QTest::newRow("cyan") << 2 << 3;
    QTest::newRow("light magenta") << 3 << 13;
    QTest::newRow("brown") << 4 << 6;
    QTest::newRow("light red") << 5 << 12;
    QTest::newRow("niveau 6 is blue") << 6 << 1;
}

void TestRegenval::chart() {
    QFETCH(int, niveau);
    QFETCH(int, kleur);
    // The tallest bar possible (80 mm) in December, the lowest (10 mm) in January.
    const QList<int> overige{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // January dry at 2 units, December wet at 16, and the months between at 3 to 12 units. Each
    // bar is 200 wide starting at x = 900 + 300k, with its foot at y 1680 and 90 pixels per unit.
    // So 16 units reach 1680 - 1440 = 240.
    ScriptedRun run(maanden(1, 12) + bedragen(2, 16, overige) + jaar(10), niveau);
    run.run(&L_regenval_04_18_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));

    const auto balken = tekening::vlakken(pic, kleur);
    QCOMPARE(balken.size(), std::size_t(12));
    const int v[12] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16};
    for (int k = 0; k < 12; ++k) {
        QCOMPARE(balken[static_cast<std::size_t>(k)].p1, QPointF(900 + 300 * k, 1680));
        QCOMPARE(balken[static_cast<std::size_t>(k)].p2, QPointF(1100 + 300 * k, 1680 - 90 * v[k]));
        QCOMPARE(balken[static_cast<std::size_t>(k)].drawWidth, 1);
    }
    QCOMPARE(balken[11].p2.y(), 240.0); // on the 80 mm line

    // Black width-2 lines. The last one is the bottom axis at y 1700, drawn after the bars.
    const auto zwart = tekening::lijnen(pic, 0, 2);
    QCOMPARE(zwart.size(), std::size_t(4));
    QCOMPARE(zwart[2].p1, QPointF(4600, 100));
    QCOMPARE(zwart[3].p1, QPointF(800, 1700)); // the bottom axis, over the bars' feet
    QCOMPARE(zwart[3].p2, QPointF(4600, 1700));
    // Eight blue grid lines for 10 to 80 mm, 180 pixels (two units) apart: 1500 for 10 mm up to
    // 240 for 80 mm. Three more blue lines are drawn besides them. The eight grey lines start at
    // 1590, the height of 5 mm.
    const auto blauw = tekening::lijnen(pic, 1, 1);
    QCOMPARE(blauw.size(), std::size_t(8 + 3));
    QCOMPARE(blauw[0].p1, QPointF(760, 1500));
    QCOMPARE(blauw[7].p2, QPointF(4580, 240));
    const auto grijs = tekening::lijnen(pic, 7, 1);
    QCOMPARE(grijs.size(), std::size_t(8));
    QCOMPARE(grijs[0].p1, QPointF(810, 1590));

    // Each value label sits 110 above its grid line: the 10 mm line at 1500 puts " 10" at 1390,
    // and the 80 mm line at 240 puts " 80" at 130.
    const PictureItem* label10 = tekening::tekst(pic, " 10");
    QVERIFY(label10);
    QCOMPARE(label10->p1, QPointF(420, 1390));
    QCOMPARE(label10->fontSize, 5.0);
    QCOMPARE(tekening::tekst(pic, " 80")->p1, QPointF(420, 130));
    QCOMPARE(tekening::tekst(pic, "mm")->p1, QPointF(100, 400));

    const PictureItem* jaartal = tekening::tekst(pic, "1910");
    QVERIFY(jaartal);
    QCOMPARE(jaartal->p1, QPointF(4650, 400));
    QCOMPARE(jaartal->fontSize, 12.0);
    QCOMPARE(jaartal->color, paletteColor(1));

    // Month names are two letters at y 1760. k / 3 % 2 switches colour every three months: black
    // for January to March and July to September, colour 12 for the other two quarters.
    const char* kort[12] = {"ja", "fe", "ma", "ap", "me", "ju", "ju", "au", "se", "ok", "no", "de"};
    std::vector<PictureItem> namen = tekening::items(
        pic, [](const PictureItem& i) { return i.kind == PictureItem::Kind::Text && i.p1.y() == 1760; });
    QCOMPARE(namen.size(), std::size_t(12));
    for (int k = 0; k < 12; ++k) {
        const auto& naam = namen[static_cast<std::size_t>(k)];
        QCOMPARE(naam.text, QString(kort[k]));
        QCOMPARE(naam.p1.x(), 910.0 + 300 * k);
        QCOMPARE(naam.fontSize, 8.0);
        QCOMPARE(naam.color, paletteColor(k / 3 % 2 ? 12 : 0));
    }
}

void TestRegenval::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    // tekst::een() is spliced into the fourth answer's message in both sets.
    const QString een = tekst::een();
    const QStringList a2{"Je hebt de getallen opgeteld.", "Je had ze van elkaar af moeten trekken."};
    const QStringList a3{"Heb je een rekenfoutje gemaakt...?"};
    const QStringList a4{"Je hebt slechts " + een + " getal", "afgelezen. Je moet twee getallen",
                         "gebruiken."};
    const QStringList b2{"Je had het verschil moeten berekenen in", "plaats van de getallen op te tellen."};
    const QStringList b3{"Je hebt waarschijnlijk een rekenfoutje gemaakt.",
                         "Doe je berekening opnieuw en kies een ander antwoord."};
    const QStringList b4{"Je hebt slechts " + een + " getal", "afgelezen in plaats van twee...",
                         "Kies een ander antwoord."};
    for (int niveau = 1; niveau <= 5; ++niveau) {
        // Even niveaus get set a, odd niveaus set b.
        const bool a = niveau % 2 == 0;
        QTest::newRow(qPrintable(QString("variant %1").arg(niveau)))
            << niveau << (a ? a2 : b2) << (a ? a3 : b3) << (a ? a4 : b4);
    }
}

void TestRegenval::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    // February dry at 15 mm and May wet at 65 mm, with every other month at 30 mm. The 50 mm
    // difference appears in no bar, so there is no redraw.
    ScriptedRun run(maanden(2, 5) + bedragen(3, 13, QList<int>(10, 6)) + jaar(40), niveau);
    run.run(&L_regenval_04_18_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestRegenval::sweepReadsTheBars() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        static const int kleuren[5] = {1, 3, 13, 6, 12};
        const auto balken = tekening::vlakken(o.plaatje, kleuren[variant - 1]);
        QCOMPARE(balken.size(), std::size_t(12));
        std::array<int, 12> mm{};
        for (std::size_t k = 0; k < 12; ++k)
            mm[k] = static_cast<int>(1680 - balken[k].p2.y()) / 90 * 5;
        const auto [laag, hoog] = std::minmax_element(mm.begin(), mm.end());
        // These are the full ranges bedragen allows for the dry and wet amounts.
        QVERIFY(*laag >= 10 && *laag <= 30 && *hoog >= 55 && *hoog <= 80);
        QCOMPARE(std::count(mm.begin(), mm.end(), *laag), 1);
        QCOMPARE(std::count(mm.begin(), mm.end(), *hoog), 1);
        // No other month shows the difference itself (the driest may: 30 of 60 mm).
        QCOMPARE(std::count(mm.begin(), mm.end(), *hoog - *laag), *laag == *hoog - *laag ? 1 : 0);
        QCOMPARE(o.antwoord1, QString::number(*hoog - *laag) + " mm");
        QCOMPARE(o.antwoord2, QString::number(*hoog + *laag) + " mm");
        // Which amount the fourth answer shows depends on the one-amount draw, so either is
        // accepted.
        QVERIFY(o.antwoord4 == QString::number(*hoog) + " mm" ||
                o.antwoord4 == QString::number(*laag) + " mm");
    };
    sweep(&L_regenval_04_18_click, 5, opties);
}

GENERATOR_TEST(TestRegenval)
} // namespace regenval_test

#include "regenval.moc"
