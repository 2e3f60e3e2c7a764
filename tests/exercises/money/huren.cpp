/*
 * Checks the rental exercise Z_huren_05_07_click, which draws four advert prices, shows the
 * adverts and asks one sum about the advert chosen by the level. Each test scripts the draws with
 * prijzen (four price draws that every run takes first), then adds the level's own draws and
 * usually a flip, and passes them to ScriptedRun with a level. It then compares the answers,
 * question, explanation and wrong-answer texts. The ranOut and remaining asserts prove that the
 * exercise takes exactly the scripted draws and no more. sweepAllVariants ends with a property
 * check on generated runs.
 */
#include "exercises/money/money.h"
#include "geldtest.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace huren_test {

// Flip draws. In television, laag puts the fourth answer 10 below the right one and hoog puts it
// 10 above, so 262,50 becomes 252,50 or 272,50.
const float laag = 0.2f, hoog = 0.7f;

// Advert prices to script. Fields a test leaves alone still encode to valid draws, because prijzen
// always scripts all four.
struct Prijzen {
    double tv = 7.5;
    int autoPrijs = 60, woning = 500, sporthal = 50;
};

// Turns each price into the draw value counted from 0. Tv 7,5 gives 2 x 7,5 - 10 = 5 of 18 (5 to
// 13,50 in halves). Car 60 gives (60 - 55) / 5 = 1 of 9 (55 to 95). House 500 gives (500 - 400) /
// 50 = 2 of 10 (400 to 850). Hall 50 gives (50 - 30) / 10 = 2 of 8 (30 to 100). Prices off these
// steps are truncated by the integer division.
QList<float> prijzen(const Prijzen& p) {
    return {trekVoor(18, 0, int(2 * p.tv) - 10), trekVoor(9, 0, (p.autoPrijs - 55) / 5),
            trekVoor(10, 0, (p.woning - 400) / 50), trekVoor(8, 0, (p.sporthal - 30) / 10)};
}

// The glyph written after a whole number to mean a half, as in the 2 + half() of the
// two-and-a-half-year explanation.
QString half() {
    return tekst::teken(189);
}

// Levels map to slots as passed to ScriptedRun: television 1, car 2, house 3, sportsHall 4, and 5
// wraps to 1.
class TestHuren : public QObject {
    Q_OBJECT
  private slots:
    void adverts();
    void television_data();
    void television();
    void car_data();
    void car();
    void house_data();
    void house();
    void sportsHall_data();
    void sportsHall();
    void niveauWraps();
    void sweepAllVariants();
};

void TestHuren::adverts() {
    Prijzen p;
    // Every price is set to its highest step, so the picture shows the widest amounts.
    p.tv = 13.5;
    p.autoPrijs = 95;
    p.woning = 850;
    p.sporthal = 100;
    // The level 1 tail is a week count of 5, drawn from 11 values starting at 2, and a flip.
    ScriptedRun run(prijzen(p) << trekVoor(11, 2, 5) << laag, 1);
    // This is set to 1 first, so the 2 expected below proves that the exercise sets the draw width
    // itself.
    run.o.plaatje.setDrawWidth(1);
    run.run(&Z_huren_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.drawWidth(), 2); // stays for the exercises after this one
    QCOMPARE(pic.backColor(), paletteColor(15));
    const auto& items = pic.items();
    // Four outline boxes come first, then three text lines per advert: 4 + 12 = 16.
    QCOMPARE(items.size(), std::size_t(16));
    // The boxes form a 2 x 2 grid. The left boxes are 2685 wide and the right ones 2675, all 1040
    // high, so the right column starts at x 2685 and the lower row at y 1040.
    const QRectF vakken[4] = {
        {0, 0, 2685, 1040}, {0, 1040, 2685, 1040}, {2685, 0, 2675, 1040}, {2685, 1040, 2675, 1040}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i].kind, platform::PictureItem::Kind::Box);
        QVERIFY(!items[i].filledBox);
        QCOMPARE(items[i].p1, vakken[i].topLeft());
        QCOMPARE(items[i].p2, vakken[i].bottomRight());
        QCOMPARE(items[i].drawWidth, 2);
        QCOMPARE(items[i].color, paletteColor(0));
    }
    const QStringList teksten{"Te huur aangeboden:",
                              "KLEURENTELEVISIE",
                              e("Kosten: $ 13,50 per dag"),
                              "Te huur:",
                              "AUTO",
                              e("Kosten: $ 95,- per dag"),
                              "Te huur:",
                              "WONING",
                              e("Kosten: $ 850,- per maand"),
                              "Te huur aangeboden:",
                              "SPORTHAL",
                              e("Kosten: $ 100,- per uur")};
    const QPointF hoeken[4] = {{200, 200}, {200, 1200}, {2900, 200}, {2900, 1200}};
    // Text i belongs to advert i / 3 and is line i % 3 of it, 200 lower per line. Text 4 is the
    // AUTO line at (200, 1200) + (0, 200) = (200, 1400). The middle line of each advert, the item
    // name, uses colour 12 and the others colour 1.
    for (int i = 0; i < 12; ++i) {
        const auto& item = items[std::size_t(4 + i)];
        QCOMPARE(item.text, teksten[i]);
        QCOMPARE(item.p1, hoeken[i / 3] + QPointF(0, 200 * (i % 3)));
        QCOMPARE(item.color, paletteColor(i % 3 == 1 ? 12 : 1));
        QCOMPARE(item.fontSize, 8.0);
    }
    QCOMPARE(run.o.vraagtekst[1], QString("Hiernaast zie je vier advertenties."));
    QCOMPARE(run.o.vraagtekst[2], QString("Bekijk ze eerst."));
    QCOMPARE(run.o.vraagtekst[3], QString(" "));
    QCOMPARE(run.o.vraagtekst[7], QString(" "));
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
}

// Answer order: the right cost for 7w days, then 5w days, then 14w days, then the right cost moved
// by 10 by the flip. For 5 weeks at 7,50 that gives 35 x 7,50 = 262,50, 25 x 7,50 = 187,50, 70 x
// 7,50 = 525 and 262,50 - 10 = 252,50. regel4 is the last explanation line.
void TestHuren::television_data() {
    QTest::addColumn<double>("tv");
    QTest::addColumn<int>("w");
    QTest::addColumn<float>("flip");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("regel4");

    QTest::newRow("5 weeks at 7,50") << 7.5 << 5 << laag
                                     << QStringList{e("$ 262,50"), e("$ 187,50"), e("$ 525,-"), e("$ 252,50")}
                                     << e("aantal dagen, dus 35 x $ 7,50 = $ 262,50.");
    QTest::newRow("5 weeks at 7,50, higher")
        << 7.5 << 5 << hoog << QStringList{e("$ 262,50"), e("$ 187,50"), e("$ 525,-"), e("$ 272,50")}
        << e("aantal dagen, dus 35 x $ 7,50 = $ 262,50.");
    QTest::newRow("12 weeks at 13,50")
        << 13.5 << 12 << laag << QStringList{e("$ 1.134,-"), e("$ 810,-"), e("$ 2.268,-"), e("$ 1.124,-")}
        << e("aantal dagen, dus 84 x $ 13,50 = $ 1.134,-.");
    QTest::newRow("11 weeks at 13,50")
        << 13.5 << 11 << hoog << QStringList{e("$ 1.039,50"), e("$ 742,50"), e("$ 2.079,-"), e("$ 1.049,50")}
        << e("aantal dagen, dus 77 x $ 13,50 = $ 1.039,50.");
    QTest::newRow("2 weeks at 5") << 5.0 << 2 << laag
                                  << QStringList{e("$ 70,-"), e("$ 50,-"), e("$ 140,-"), e("$ 60,-")}
                                  << e("aantal dagen, dus 14 x $ 5,- = $ 70,-.");
}

void TestHuren::television() {
    QFETCH(double, tv);
    QFETCH(int, w);
    QFETCH(float, flip);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, regel4);
    Prijzen p;
    p.tv = tv;
    // Level 1 scripts w out of the 11 week counts from 2, then the flip.
    ScriptedRun run(prijzen(p) << trekVoor(11, 2, w) << flip, 1);
    run.run(&Z_huren_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    // Formats the daily price as the explanation writes it. 7,5 gives 750 cents, shown as 7,50. 5
    // gives 5,00, which becomes 5,-.
    const QString t1 = tekst::centen(qRound(tv * 100)).replace(",00", ",-");
    QCOMPARE(run.o.vraagtekst[4], QString("Een meneer huurt een T.V. voor"));
    QCOMPARE(run.o.vraagtekst[5], "een periode van " + QString::number(w) + " weken.");
    QCOMPARE(run.o.vraagtekst[6], QString("Hoeveel kost dat?"));
    QCOMPARE(
        regels(run.o.uitlegtekst),
        (QStringList{"Een week heeft zeven dagen, dus in " + QString::number(w) + " weken",
                     "zitten " + QString::number(w) + " x 7 = " + QString::number(7 * w) + " dagen. Elke dag",
                     e("kost $ ") + t1 + ". Dat bedrag moet je vermenigvuldigen met het", regel4}));
    // The three wrong-answer texts belong to answers 2 to 4: a five-day week, a fourteen-day week,
    // and a slip in the sum.
    QCOMPARE(regels(run.o.fouttekst2),
             (QStringList{"Als een week vijf dagen telt, zou dat", "goed zijn! Maar ja..."}));
    QCOMPARE(regels(run.o.fouttekst3), (QStringList{"Denk jij misschien dat een week 14 dagen", "heeft?"}));
    QCOMPARE(regels(run.o.fouttekst4),
             (QStringList{"Je zit er een beetje naast...", "Heb je een rekenfoutje gemaakt?"}));
}

void TestHuren::car_data() {
    QTest::addColumn<int>("maand");
    QTest::addColumn<int>("prijs");
    QTest::addColumn<float>("flip");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QStringList>("verwacht");

    QTest::newRow("januari") << 1 << 55 << laag << "januari"
                             << QStringList{e("$ 1.705,-"), e("$ 1.650,-"), e("$ 1.540,-"), e("$ 1.605,-")};
    QTest::newRow("april") << 3 << 60 << hoog << "april"
                           << QStringList{e("$ 1.800,-"), e("$ 1.860,-"), e("$ 1.680,-"), e("$ 1.900,-")};
    QTest::newRow("december") << 11 << 95 << hoog << "december"
                              << QStringList{e("$ 2.945,-"), e("$ 2.850,-"), e("$ 2.660,-"), e("$ 3.045,-")};
    QTest::newRow("november") << 10 << 70 << laag << "november"
                              << QStringList{e("$ 2.100,-"), e("$ 2.170,-"), e("$ 1.960,-"), e("$ 2.000,-")};
    QTest::newRow("maart") << 2 << 80 << laag << "maart"
                           << QStringList{e("$ 2.480,-"), e("$ 2.400,-"), e("$ 2.240,-"), e("$ 2.380,-")};
}

void TestHuren::car() {
    QFETCH(int, maand);
    QFETCH(int, prijs);
    QFETCH(float, flip);
    QFETCH(QString, naam);
    QFETCH(QStringList, verwacht);
    Prijzen p;
    p.autoPrijs = prijs;
    // Level 2 scripts the month from 11 values starting at 1, then the flip.
    ScriptedRun run(prijzen(p) << trekVoor(11, 1, maand) << flip, 2);
    run.run(&Z_huren_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    // Recovers the month's day count from the right answer. 1.705,- is 170500 cents; / 100 gives
    // 1705, and / 55 gives 31.
    const int dagen = centenIn(verwacht[0]) / 100 / prijs;
    QCOMPARE(run.o.vraagtekst[4], QString("Een mevrouw huurt een auto gedurende"));
    QCOMPARE(run.o.vraagtekst[5], "de hele maand " + naam + ".");
    QCOMPARE(regels(run.o.uitlegtekst),
             (QStringList{"Om deze som te doen moet je weten dat de maand",
                          naam + " " + QString::number(dagen) + " dagen heeft. ",
                          "Het huren van de auto kost " + QString::number(dagen) + e(" x $ ") +
                              QString::number(prijs) + ",- = " + verwacht[0] + "."}));
    QCOMPARE(regels(run.o.fouttekst2),
             (QStringList{"Fout. Je hebt een verkeerd aantal dagen", "genomen..."}));
    QCOMPARE(regels(run.o.fouttekst3),
             (QStringList{"Denk je soms dat er in die maand 28 dagen",
                          "zitten? Dat geldt alleen (meestal) voor ", "februari."}));
    QCOMPARE(regels(run.o.fouttekst4), QStringList{"Het scheelt toch wel een flink bedrag....!"});
}

// The answers are 3q months x price, 4q months, the right cost moved by 100 by the flip, then 6q
// months. One quarter at 400 gives 1.200, 1.600, 1.100 and 2.400. For one quarter, the explanation
// leaves out the lines that multiply quarters by three.
void TestHuren::house_data() {
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("prijs");
    QTest::addColumn<float>("flip");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");

    QTest::newRow("one quarter") << 1 << 400 << laag
                                 << QStringList{e("$ 1.200,-"), e("$ 1.600,-"), e("$ 1.100,-"),
                                                e("$ 2.400,-")}
                                 << QStringList{"Een kwartaal is een kwart van een",
                                                "jaar en duurt dus drie maanden.",
                                                e("De huur kost dan 3 x $ 400,- = $ 1.200,-.")};
    QTest::newRow("two quarters") << 2 << 650 << hoog
                                  << QStringList{e("$ 3.900,-"), e("$ 5.200,-"), e("$ 4.000,-"),
                                                 e("$ 7.800,-")}
                                  << QStringList{"Een kwartaal is een kwart van een",
                                                 "jaar en duurt dus drie maanden.",
                                                 "Het gaat hier in deze som dus over", "2 x 3 = 6 maanden.",
                                                 e("De huurprijs is  6 x $ 650,- = $ 3.900,-.")};
    QTest::newRow("three quarters at 850")
        << 3 << 850 << laag << QStringList{e("$ 7.650,-"), e("$ 10.200,-"), e("$ 7.550,-"), e("$ 15.300,-")}
        << QStringList{"Een kwartaal is een kwart van een", "jaar en duurt dus drie maanden.",
                       "Het gaat hier in deze som dus over", "3 x 3 = 9 maanden.",
                       e("De huurprijs is  9 x $ 850,- = $ 7.650,-.")};
}

void TestHuren::house() {
    QFETCH(int, q);
    QFETCH(int, prijs);
    QFETCH(float, flip);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);
    Prijzen p;
    p.woning = prijs;
    // Level 3 scripts the quarter count from 3 values starting at 1, then the flip.
    ScriptedRun run(prijzen(p) << trekVoor(3, 1, q) << flip, 3);
    run.run(&Z_huren_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    const QStringList kwartalen{"een kwartaal", "twee kwartalen", "drie kwartalen"};
    QCOMPARE(run.o.vraagtekst[4], QString("Een meneer huurt gedurende"));
    // q picks the written count, so it must stay between 1 and 3.
    QCOMPARE(run.o.vraagtekst[5], kwartalen[q - 1] + " een woning.");
    QCOMPARE(regels(run.o.fouttekst2),
             (QStringList{"Als een kwartaal vier maanden telt, zou", "jouw antwoord goed zijn!"}));
    QCOMPARE(regels(run.o.fouttekst3),
             (QStringList{"Je hebt een klein rekenfoutje gemaakt.", "Probeer 't nog eens..."}));
    QCOMPARE(regels(run.o.fouttekst4),
             (QStringList{"Denk je soms dat een kwartaal zes maanden", "heeft? Denk nog 's na...!"}));
}

// periode 1 to 4 runs from a half year to two and a half years, which is 26 x periode weeks. The
// answers are weeks x hours x price, 52 weeks (one year), 48 weeks per year, and one week per
// month. 2,5 years of 5 hours at 100 gives 130 x 500 = 65.000, 52 x 500 = 26.000, 120 x 500 =
// 60.000 and 30 x 500 = 15.000.
void TestHuren::sportsHall_data() {
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("periode");
    QTest::addColumn<int>("prijs");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");
    const QString een = tekst::een();

    QTest::newRow("2.5 years, 5 hours at 100")
        << 5 << 4 << 100 << QStringList{e("$ 65.000,-"), e("$ 26.000,-"), e("$ 60.000,-"), e("$ 15.000,-")}
        << QStringList{"Een jaar heeft 52 weken, dus in twee en een half jaar",
                       "zitten 2" + half() + " x 52 = 130 weken.",
                       "Elke week wordt de sporthal 5 uur gehuurd, dus",
                       "in " + een + e(" week is dat 5 x $ 100,- = $ 500,-"),
                       e("De huur kost in 130 weken dus 130 x $ 500 = $ 65.000,-.")};
    QTest::newRow("half a year") << 2 << 1 << 30
                                 << QStringList{e("$ 1.560,-"), e("$ 3.120,-"), e("$ 1.440,-"), e("$ 360,-")}
                                 << QStringList{"Een jaar heeft 52 weken, dus in een half jaar",
                                                "zitten 52 : 2 = 26 weken.",
                                                "Elke week wordt de sporthal 2 uur gehuurd, dus",
                                                "in " + een + e(" week is dat 2 x $ 30,- = $ 60,-"),
                                                e("De huur kost in 26 weken dus 26 x $ 60 = $ 1.560,-.")};
    QTest::newRow("one and a half years")
        << 3 << 2 << 40 << QStringList{e("$ 9.360,-"), e("$ 6.240,-"), e("$ 8.640,-"), e("$ 2.160,-")}
        << QStringList{"Een jaar heeft 52 weken, dus in anderhalf jaar",
                       "zitten 1" + half() + " x 52 = 78 weken.",
                       "Elke week wordt de sporthal 3 uur gehuurd, dus",
                       "in " + een + e(" week is dat 3 x $ 40,- = $ 120,-"),
                       e("De huur kost in 78 weken dus 78 x $ 120 = $ 9.360,-.")};
    QTest::newRow("two years") << 4 << 3 << 70
                               << QStringList{e("$ 29.120,-"), e("$ 14.560,-"), e("$ 26.880,-"),
                                              e("$ 6.720,-")}
                               << QStringList{"Een jaar heeft 52 weken, dus in twee jaar",
                                              "zitten 2 x 52 = 104 weken.",
                                              "Elke week wordt de sporthal 4 uur gehuurd, dus",
                                              "in " + een + e(" week is dat 4 x $ 70,- = $ 280,-"),
                                              e("De huur kost in 104 weken dus 104 x $ 280 = $ 29.120,-.")};
}

void TestHuren::sportsHall() {
    QFETCH(int, h);
    QFETCH(int, periode);
    QFETCH(int, prijs);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);
    Prijzen p;
    p.sporthal = prijs;
    // Level 4 scripts the hours from 4 values starting at 2 and the period from 4 values starting
    // at 1, with no flip. A remaining() of 0 shows that this level draws none.
    ScriptedRun run(prijzen(p) << trekVoor(4, 2, h) << trekVoor(4, 1, periode), 4);
    run.run(&Z_huren_05_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    const QStringList perioden{"een half jaar", "anderhalf jaar", "twee jaar", "twee en een half jaar"};
    QCOMPARE(run.o.vraagtekst[4], QString("Een mevrouw huurt een sporthal voor"));
    QCOMPARE(run.o.vraagtekst[5], QString::number(h) + " uur per week gedurende");
    QCOMPARE(run.o.vraagtekst[6], perioden[periode - 1] + ". Hoeveel kost dat?");
    QCOMPARE(regels(run.o.fouttekst2),
             (QStringList{"Heb je soms de huurprijs voor een", "jaar berekend...?"}));
    QCOMPARE(regels(run.o.fouttekst3),
             (QStringList{"Heb jij soms gedacht dat een jaar 48 weken heeft?", "Een jaar heeft er 52."}));
    QCOMPARE(regels(run.o.fouttekst4), (QStringList{"Als elke maand " + tekst::een() + " week zou",
                                                    "tellen, zou je antwoord goed zijn...!"}));
}

// Level 5 wraps to 1. With the default 7,50 per day and 5 weeks, the answer is the television's 35
// x 7,50 = 262,50.
void TestHuren::niveauWraps() {
    ScriptedRun run(prijzen(Prijzen()) << trekVoor(11, 2, 5) << laag, 5);
    run.run(&Z_huren_05_07_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, e("$ 262,50"));
}

void TestHuren::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The price of the asked advert, read back from the picture.
        const QStringList teksten = o.plaatje.texts();
        // Each advert has three texts and its price is the third, so level v reads text 3(v - 1) +
        // 2. Level 2 reads text 5, the car's price line.
        const int prijs = centenIn(teksten[3 * (variant - 1) + 2]);
        const int juist = centenIn(o.antwoord1);
        QVERIFY(prijs > 0 && juist > 0);
        // The right answer must be a whole number of price units: days, months, or weeks times
        // hours.
        QCOMPARE(juist % prijs, 0);
        // Only the television price carries cents. For level 2 the smallest right answer, 30 x 55
        // = 1.650, already has a thousands point.
        if (variant != 1) QVERIFY(o.antwoord1.endsWith(",-"));
        if (variant == 2) QVERIFY(o.antwoord1.contains('.'));
    };
    // Passes 4, the number of advert levels, with the check above.
    sweep(&Z_huren_05_07_click, 4, opties);
}

GENERATOR_TEST(TestHuren)
} // namespace huren_test

#include "huren.moc"
