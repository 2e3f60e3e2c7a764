/*
 * Runs the sponsored-run generator Z_sponsorloop_12_07 on scripted draws and checks the newspaper
 * text, the four money answers and the comment texts. The helpers plaatsDag, loop and bijna build
 * the draws for town and day, for the run itself and for the near miss. A test chains them in that
 * order and adds a second loop and bijna, or a whole second set, where the generator must draw
 * again. Totals are worked out in cents, and sweepAmounts checks how the answers relate to each
 * other over all six variants.
 */
#include "exercises/written/written.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <QRegularExpression>
#include <cstdlib>

// A newspaper report of a sponsored run: money raised in exact cents.
namespace sponsorloop_test {

class TestSponsorloop : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void workedExample();
    void commentSets_data();
    void commentSets();
    void overThreshold_data();
    void overThreshold();
    void equalAnswersDrawnAgain();
    void sweepAmounts();
};

// A euro sign and a space: the prefix of every amount in the answers and texts.
const QString euro = tekst::euro() + " ";

QList<float> plaatsDag(int plaats, int dag) {
    // The town is one of 20 and the day one of 7, both counted from 1. In the tests below, (2, 3)
    // gives "Staap, dinsdag", (19, 6) gives "Leiden, vrijdag" and (11, 5) gives "Aalsmeer,
    // donderdag".
    return {trekVoor(20, 1, plaats), trekVoor(7, 1, dag)};
}
// Pupils per class (20 to 36, even with three classes), euros and cents per km, kilometres.
QList<float> loop(int klassen, int leerlingen, int euros, int centen, int km) {
    // With three classes, the pupil draw is (leerlingen - 20) / 2, so 24 draws 2. Whole euros run
    // from 0 to 2. With none, the cents run from 75 to 95 in steps of 5, otherwise from 5 to 95.
    // km counts from 2, and the report shows it plus a half: 3 gives 3,5 km.
    return {klassen == 3 ? trekVoor(8, 0, (leerlingen - 20) / 2) : trekVoor(17, 20, leerlingen),
            trekVoor(3, 0, euros),
            euros == 0 ? trekVoor(5, 0, (centen - 75) / 5) : trekVoor(19, 0, (centen - 5) / 5),
            trekVoor(5, 2, km)};
}
// The near miss: below (u under one half) or above the total, by 1 + i euros and j cents.
QList<float> bijna(bool onder, int i, int j) {
    // The first value is a raw draw. i runs from 0 to 47 and j from 0 to 98, so the near miss lies
    // between 1,00 and 48,98 from the total, the range that sweepAmounts checks.
    return {onder ? 0.2f : 0.7f, trekVoor(48, 0, i), trekVoor(99, 0, j)};
}

void TestSponsorloop::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QString>("bedragregel");
    // 25 x 3,5 x 1,35 = 118,125: the half cent goes up.
    QTest::newRow("2 x 25, 3,5 km, 1,35")
        << 1 << plaatsDag(2, 3) + loop(2, 25, 1, 35, 3) + bijna(false, 10, 50)
        << QStringList{euro + "236,25", euro + "118,13", euro + "19,29", euro + "247,75"}
        << "gelopen kilometer leverde " + euro + "1,35 op.";
    // Three classes of 24: 72 x 2,5 x 0,75 = 135,00, and one class gives 45,00. The third answer
    // is 72 / 2,5 x 0,75 = 21,60. The near miss lies 1,00 below: 134,00.
    QTest::newRow("no whole euros") << 2 << plaatsDag(1, 1) + loop(3, 24, 0, 75, 2) + bijna(true, 0, 0)
                                    << QStringList{euro + "135,00", euro + "45,00", euro + "21,60",
                                                   euro + "134,00"}
                                    << "gelopen kilometer leverde " + euro + "0,75 op.";
    // 2 x 20 x 2,5 x 2,05 = 205,00. The third answer is 40 / 2,5 x 2,05 = 32,80. The largest near
    // miss lies 48,98 above: 253,98.
    QTest::newRow("five cents, farthest near miss")
        << 4 << plaatsDag(20, 7) + loop(2, 20, 2, 5, 2) + bijna(false, 47, 98)
        << QStringList{euro + "205,00", euro + "102,50", euro + "32,80", euro + "253,98"}
        << "gelopen kilometer leverde " + euro + "2,05 op.";
    // 2 x 33 x 6,5 x 0,95 = 407,55. One class gives 203,775, which rounds up to 203,78. The near
    // miss lies 6,01 below: 401,54.
    QTest::newRow("niveau 9 wraps to 1")
        << 9 << plaatsDag(5, 2) + loop(2, 33, 0, 95, 6) + bijna(true, 5, 1)
        << QStringList{euro + "407,55", euro + "203,78", euro + "9,65", euro + "401,54"}
        << "gelopen kilometer leverde " + euro + "0,95 op.";
}

void TestSponsorloop::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, antwoorden);
    QFETCH(QString, bedragregel);
    ScriptedRun run(draws, niveau);
    run.run(&Z_sponsorloop_12_07);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(::antwoorden(run.o), antwoorden);
    // Text 6 is the report's last line, the one that carries the amount per km.
    QCOMPARE(run.plaatje.texts().value(6), bedragregel);
    QCOMPARE(run.o.goedepositie, qint16(0));
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
}

void TestSponsorloop::workedExample() {
    ScriptedRun run(plaatsDag(2, 3) + loop(2, 25, 1, 35, 3) + bijna(false, 10, 50), 1);
    run.run(&Z_sponsorloop_12_07);
    QCOMPARE(
        run.plaatje.texts(),
        (QStringList{"Staap, dinsdag", "Een school in Staap organiseerde",
                     "voor de hoogste twee klassen een sponsorloop", "voor een goed doel (Het Rode Kruis).",
                     "In deze twee klassen zitten elk 25 leerlingen.", "Zij liepen gemiddeld 3,5 km en elke",
                     "gelopen kilometer leverde " + euro + "1,35 op."}));
    const auto& items = run.plaatje.items();
    // The heading stands at (200, 200) in size 10. The six report lines follow 200 apart, at y =
    // 450 up to 1450, in size 8.
    QCOMPARE(items[0].p1, QPointF(200, 200));
    QCOMPARE(items[0].fontSize, 10.0);
    for (int i = 1; i < 7; ++i) {
        QCOMPARE(items[std::size_t(i)].p1, QPointF(200, 250 + 200 * i));
        QCOMPARE(items[std::size_t(i)].fontSize, 8.0);
        QCOMPARE(items[std::size_t(i)].color, platform::paletteColor(0));
    }
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(15));
    QCOMPARE(regels(run.o.uitlegtekst),
             (QStringList{"Het aantal kinderen ( 2 x 25 = 50 ) moet",
                          "je vermenigvuldigen met het aantal km dat elk kind",
                          "(gemiddeld) gelopen heeft, dus 50 x 3,5 = 175 km.",
                          "Per km wordt " + euro + "1,35 betaald. De sponsorloop levert",
                          "in totaal op:  175 x " + euro + "1,35 = " + euro + "236,25."}));
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Hiernaast zie je een", "bericht in de krant", "over een sponsorloop.", " ",
                          "Hoeveel geld haalde de school", "op?"}));
    // Unlike the sums, this exercise leaves its explanation script empty.
    QCOMPARE(regels(run.o.uitlegscript), QStringList{});
}

void TestSponsorloop::commentSets_data() {
    // Odd niveaus get comment set a and even ones set b. The class count follows (niveau - 1) % 3
    // + 2, and the cause is different for each niveau.
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("doel");
    QTest::addColumn<QString>("klassen");
    QTest::addColumn<QStringList>("commentaar");
    const QString een = tekst::een();
    const QStringList a{"Ben je soms van " + een + " klas uitgegaan?", "Lees de vraag nog eens goed.",
                        "Je hebt gedeeld in plaats van vermmenigvuldigd bij het",
                        "berekenen van het totale aantal km.",
                        "Bereken eerst de totaal afgelegde afstand...."};
    const QStringList b{"Als er nu " + een + " klas geweest was,",
                        "was je antwoord goed geweest....",
                        "Je hebt een deling gedaan om het totale aantal km",
                        "te vinden. Je had daar moeten vermenigvuldigen....",
                        "Reken eerst de afstand uit die alle leerlingen",
                        "bij elkaar gelopen hebben."};
    QTest::newRow("1") << 1 << "Het Rode Kruis"
                       << "twee" << a;
    QTest::newRow("2") << 2 << "Amnesty International"
                       << "drie" << b;
    QTest::newRow("3") << 3 << "Stichting Kind Aan Tafel"
                       << "vier" << a;
    QTest::newRow("4") << 4 << "de Kindertelefoon"
                       << "twee" << b;
    QTest::newRow("5") << 5 << "Greenpeace"
                       << "drie" << a;
    QTest::newRow("6") << 6 << "Stichting Kind In Nood"
                       << "vier" << b;
}

void TestSponsorloop::commentSets() {
    QFETCH(int, niveau);
    QFETCH(QString, doel);
    QFETCH(QString, klassen);
    QFETCH(QStringList, commentaar);
    // The word is turned back into a class count so that loop draws the matching pupils; 24 is
    // even and so valid for three classes too.
    const int c = klassen == "twee" ? 2 : klassen == "drie" ? 3 : 4;
    ScriptedRun run(plaatsDag(19, 6) + loop(c, 24, 0, 80, 2) + bijna(false, 0, 0), niveau);
    run.run(&Z_sponsorloop_12_07);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.plaatje.texts()[0], QString("Leiden, vrijdag"));
    QCOMPARE(run.plaatje.texts()[2], "voor de hoogste " + klassen + " klassen een sponsorloop");
    QCOMPARE(run.plaatje.texts()[3], "voor een goed doel (" + doel + ").");
    QCOMPARE(run.plaatje.texts()[4], "In deze " + klassen + " klassen zitten elk 24 leerlingen.");
    // The three fault texts, joined in order, must equal the set, so their split into lines is
    // checked as well.
    QCOMPARE(regels(run.o.fouttekst2) + regels(run.o.fouttekst3) + regels(run.o.fouttekst4), commentaar);
}

void TestSponsorloop::overThreshold_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("eerst");
    QTest::addColumn<int>("reseeds");
    // 4 x 36 x 6,5 x 2,95 = 2761,20: town and day are drawn again before the near miss.
    QTest::newRow("total") << 3 << plaatsDag(7, 4) + loop(4, 36, 2, 95, 6) << 7;
    // 2 x 36 x 6,5 x 2,10 = 982,80 stands, but its near miss 1031,78 does not.
    QTest::newRow("near miss") << 1 << plaatsDag(7, 4) + loop(2, 36, 2, 10, 6) + bijna(false, 47, 98) << 8;
}

void TestSponsorloop::overThreshold() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, eerst);
    QFETCH(int, reseeds);
    // Niveau 3 means four classes and niveau 1 two, matching the classes both in eerst and in the
    // kept pass.
    const int c = niveau == 3 ? 4 : 2;
    ScriptedRun run(eerst + plaatsDag(2, 3) + loop(c, 25, 1, 35, 3) + bijna(false, 10, 50), niveau);
    run.run(&Z_sponsorloop_12_07);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    // Seven lines and the town of the kept pass show that the report comes from the second set of
    // draws.
    QCOMPARE(run.plaatje.texts().size(), 7);
    QCOMPARE(run.plaatje.texts()[0], QString("Staap, dinsdag"));
}

void TestSponsorloop::equalAnswersDrawnAgain() {
    // 2 x 20 x 2,5 x 0,75 = 75,00; the near miss 37,50 below it equals one class's 37,50: the
    // run is drawn again in the same town on the same day.
    ScriptedRun run(plaatsDag(11, 5) + loop(2, 20, 0, 75, 2) + bijna(true, 36, 50) + loop(2, 25, 1, 35, 3) +
                        bijna(false, 10, 50),
                    1);
    run.run(&Z_sponsorloop_12_07);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 7);
    // 236,25 is the total of the worked example, taken from the second loop.
    QCOMPARE(run.o.antwoord1, euro + "236,25");
    QCOMPARE(run.plaatje.texts().size(), 7);
    QCOMPARE(run.plaatje.texts()[0], QString("Aalsmeer, donderdag"));
    QCOMPARE(run.plaatje.texts()[4], QString("In deze twee klassen zitten elk 25 leerlingen."));
}

void TestSponsorloop::sweepAmounts() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Static, so the pattern is compiled only once for all the calls. It allows at most three
        // euro digits, so every amount must stay below 1000,00, which is why 1031,78 is rejected
        // in overThreshold.
        static const QRegularExpression geld("^" + euro + "(\\d{1,3}),(\\d\\d)$");
        int centen[4] = {};
        for (int i = 1; i <= 4; ++i) {
            const auto m = geld.match(o.antwoord(i));
            QVERIFY2(m.hasMatch(), qPrintable(o.antwoord(i)));
            // "236,25" becomes 236 x 100 + 25 = 23625 cents.
            centen[i - 1] = m.captured(1).toInt() * 100 + m.captured(2).toInt();
        }
        // The near miss must lie between 1,00 and 48,98 from the total, the span that bijna's
        // ranges allow.
        const int afstand = std::abs(centen[3] - centen[0]);
        QVERIFY(afstand >= 100 && afstand <= 4898);
        QVERIFY(centen[1] < centen[0] && centen[2] < centen[0]);
        // The right total is the number of pupils times the money per pupil.
        const int klassen = (variant - 1) % 3 + 2;
        // The one-class answer is rounded to cents, so multiplied back it may miss the total by up
        // to one cent per class: 118,13 x 2 = 236,26 against 236,25.
        QVERIFY(std::abs(centen[1] * klassen - centen[0]) <= klassen);
        QVERIFY(o.uitlegtekst[5].endsWith(o.antwoord1 + "."));
    };
    sweep(&Z_sponsorloop_12_07, 6, opties);
}

GENERATOR_TEST(TestSponsorloop)
} // namespace sponsorloop_test

#include "sponsorloop.moc"
