/*
 * Tests the inheritance exercise generator M_erfenis_10_07_click: the card shows a tax letter, the
 * question adds a purchase, and the answers are four consecutive whole thousands. Trekking and
 * draws script every random draw in the generator's order. duizendtallen builds the expected
 * answer list. The scripted tests check which answer is right, how the amounts are written, the
 * letter's layout, the question, the explanation, the item names and the hints. The sweep re-reads
 * the amounts from the generated text and checks that rounding them gives the right answer.
 */
#include "exercises/common/tekst.h"
#include "exercises/estimating/estimating.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace erfenis_test {

// Built with the same helper the generator uses, so the expected strings contain the same currency
// character.
const QString euro = tekst::teken(128);

// erfenis is drawn from 15 to 30 thousand, procent from 30 to 39, and prijs from 1 to 5 thousand.
// The offsets are drawn as 0 to 44 and then raised by 5. Cents are drawn in tens from 10 to 90, so
// values that are not multiples of 10 cannot be scripted. positie runs from 1 to 4 and voorwerp
// from 1 to 5.
struct Trekking {
    int erfenis = 20, procent = 35, prijs = 3;
    int belastingAf = 27, belastingCenten = 40; // offset 5 to 49, cents 10 to 90
    int prijsAf = 22, prijsCenten = 40;
    int positie = 2, voorwerp = 1, nummer = 54321;
};

QList<float> draws(const Trekking& t) {
    return {trekVoor(16, 15, t.erfenis), trekVoor(10, 30, t.procent), trekVoor(5, 1, t.prijs),
            trekVoor(45, 0, t.belastingAf - 5), trekVoor(9, 1, t.belastingCenten / 10),
            trekVoor(45, 0, t.prijsAf - 5), trekVoor(9, 1, t.prijsCenten / 10), trekVoor(4, 1, t.positie),
            trekVoor(5, 1, t.voorwerp),
            // a draw of 10000 to 99999 needs more than the middle of its stretch
            float((t.nummer - 10000) + 0.5) / 90000.0f};
}

// Four strings for van to van + 3, as "9.000,-" to "12.000,-".
QStringList duizendtallen(int van) {
    QStringList lijst;
    for (int i = 0; i < 4; ++i)
        lijst << QString::number(van + i) + ".000,-";
    return lijst;
}

class TestErfenis : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void amounts_data();
    void amounts();
    void letter();
    void question();
    void explanation();
    void items_data();
    void items();
    void hints_data();
    void hints();
    void sweepBothVariants();
};

void TestErfenis::answers_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("erfenis");
    QTest::addColumn<int>("procent");
    QTest::addColumn<int>("prijs");
    QTest::addColumn<int>("positie");
    QTest::addColumn<QStringList>("verwacht");

    // The tax thousands are erfenis times procent cut to a whole number, and the right answer is
    // erfenis minus that and the price. Here 15 x 34 % = 5.1 gives 5, so 15 - 5 - 5 = 5, which is
    // the fourth of 2 to 5.
    QTest::newRow("smallest remainder, D right") << 1 << 15 << 34 << 5 << 4 << duizendtallen(2);
    QTest::newRow("smallest remainder, p 39") << 2 << 15 << 39 << 5 << 4 << duizendtallen(2);
    // 30 x 33 % = 9.9 is cut to 9, so 30 - 9 - 1 = 20 is the first of 20 to 23.
    QTest::newRow("largest remainder, A right") << 1 << 30 << 33 << 1 << 1 << duizendtallen(20);
    QTest::newRow("largest remainder, p 30") << 2 << 30 << 30 << 1 << 1 << duizendtallen(20);
    // 20 x 35 % = 7 thousand, price 3 thousand: 10 thousand left, B right.
    QTest::newRow("20 thousand, B right") << 1 << 20 << 35 << 3 << 2 << duizendtallen(9);
    // 23 x 37 % = 8.51 is cut to 8, so 23 - 8 - 2 = 13 is the third of 11 to 14.
    QTest::newRow("C right") << 2 << 23 << 37 << 2 << 3 << duizendtallen(11);
}

void TestErfenis::answers() {
    QFETCH(int, variant);
    QFETCH(int, erfenis);
    QFETCH(int, procent);
    QFETCH(int, prijs);
    QFETCH(int, positie);
    QFETCH(QStringList, verwacht);

    Trekking t;
    t.erfenis = erfenis;
    t.procent = procent;
    t.prijs = prijs;
    t.positie = positie;
    ScriptedRun run(draws(t), variant);
    run.run(&M_erfenis_10_07_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    // The list starts positie - 1 below the right answer, so the right answer lands at the drawn
    // position.
    QCOMPARE(run.o.goedepositie, qint16(positie));
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestErfenis::amounts_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("erfenis");
    QTest::addColumn<int>("procent");
    QTest::addColumn<int>("prijs");
    QTest::addColumn<int>("belastingAf");
    QTest::addColumn<int>("prijsAf");
    QTest::addColumn<QString>("belasting");
    QTest::addColumn<QString>("koop");

    // The tax never carries a thousands point, the price does from four digits on.
    QTest::newRow("variant 1: tax under, price over") << 1 << 20 << 30 << 3 << 39 << 27 << " 5961,40"
                                                      << "3.027,40";
    // 30 x 39 % = 11.7 is cut to 11 thousand, minus 32 gives 10968.
    QTest::newRow("variant 1: 11 thousand tax") << 1 << 30 << 39 << 5 << 32 << 5 << " 10968,40"
                                                << "5.005,40";
    QTest::newRow("variant 2: tax over, price under") << 2 << 20 << 30 << 3 << 49 << 38 << " 6049,40"
                                                      << "2.962,40";
    // 15 x 30 % = 4.5 is cut to 4 thousand, plus 5 gives 4005; 1000 - 38 = 962 has no thousands
    // point.
    QTest::newRow("variant 2: price of three digits") << 2 << 15 << 30 << 1 << 5 << 38 << " 4005,40"
                                                      << "962,40";
}

void TestErfenis::amounts() {
    QFETCH(int, variant);
    QFETCH(int, erfenis);
    QFETCH(int, procent);
    QFETCH(int, prijs);
    QFETCH(int, belastingAf);
    QFETCH(int, prijsAf);
    QFETCH(QString, belasting);
    QFETCH(QString, koop);

    Trekking t;
    t.erfenis = erfenis;
    t.procent = procent;
    t.prijs = prijs;
    t.belastingAf = belastingAf;
    t.prijsAf = prijsAf;
    ScriptedRun run(draws(t), variant);
    run.run(&M_erfenis_10_07_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.plaatje.texts().value(3), "U moet hier " + euro + " " + belasting + " belasting over");
    QCOMPARE(run.o.vraagtekst[5], "van " + euro + " " + koop + ". Hoeveel geld");
}

void TestErfenis::letter() {
    // Offsets and cents are drawn amount by amount: tax 5961,70 and price 3.027,20.
    Trekking t;
    t.erfenis = 20;
    t.procent = 30;
    t.belastingAf = 39;
    t.belastingCenten = 70;
    t.prijsAf = 27;
    t.prijsCenten = 20;
    // 10000 is the lowest number the last draw can give.
    t.nummer = 10000;
    ScriptedRun run(draws(t), 1);
    run.run(&M_erfenis_10_07_click);
    QCOMPARE(run.random.remaining(), 0);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    const auto& items = pic.items();
    // One text item per letter line and nothing else is drawn.
    QCOMPARE(items.size(), std::size_t(7));
    const struct {
        double y;
        QString tekst;
    } regels[7] = {{200, "BELASTINGDIENST"},
                   {600, "Enige tijd geleden heeft U uit een erfenis"},
                   {800, "geld ontvangen."},
                   {1000, "U moet hier " + euro + "  5961,70 belasting over"},
                   {1200, "betalen."},
                   {1400, "U wordt geacht dit bedrag binnen 14 dagen"},
                   {1600, "te storten op ons gironummer 10000."}};
    for (int i = 0; i < 7; ++i) {
        const PictureItem& item = items[std::size_t(i)];
        QCOMPARE(item.text, regels[i].tekst);
        QCOMPARE(item.p1, QPointF(300, regels[i].y));
        // Only the heading is larger and uses a different colour from the body lines.
        QCOMPARE(item.fontSize, i == 0 ? 12.0 : 9.0);
        QCOMPARE(item.color, paletteColor(i == 0 ? 1 : 0));
    }
    QCOMPARE(run.o.vraagtekst[5], "van " + euro + " 3.027,20. Hoeveel geld");
    // After drawing, the picture keeps the body text's colour and size.
    QCOMPARE(pic.foreColor(), paletteColor(0));
    QCOMPARE(pic.fontSize(), 9.0);
}

void TestErfenis::question() {
    Trekking t;
    // With the default price of 3 thousand and an offset of 22, variant 1 shows 3.022,40; voorwerp
    // 3 names the CD player.
    t.erfenis = 15;
    t.voorwerp = 3;
    ScriptedRun run(draws(t), 1);
    run.run(&M_erfenis_10_07_click);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Een man krijgt " + euro + " 15.000,- uit een erfenis.", "Hiernaast zie je dat hij",
                          "daar belasting over moet betalen.", "Ook koopt hij nog een CD-speler",
                          "van " + euro + " 3.022,40. Hoeveel geld", "heeft hij dan nog ongeveer over?"}));
    // No time limit and a single-blank answer mode are expected.
    QCOMPARE(run.o.tijdslimiet, qint16(0));
    QCOMPARE(run.o.antwoordmodus, QString(" "));
}

void TestErfenis::explanation() {
    // The explanation shows the rounded tax and price in whole thousands, with two spaces after
    // the currency sign.
    Trekking t; // 20 thousand, 35 %: 7 thousand tax, price 3 thousand
    ScriptedRun run(draws(t), 2);
    run.run(&M_erfenis_10_07_click);
    QCOMPARE(regels(run.o.uitlegtekst),
             (QStringList{"Bij beide manieren moet je afronden...",
                          "EERSTE MANIER: trek van het bedrag van de erfenis eerst de",
                          "belasting af (" + euro + "  7.000) en dan het bedrag van " + euro + "  3.000.",
                          "TWEEDE MANIER: tel " + euro + "  7.000 en " + euro + "  3.000 op en trek de",
                          "uitkomst van het bedrag van de erfenis af."}));
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
    QCOMPARE(run.o.fouttekst2[1], QString(" "));
}

void TestErfenis::items_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("voorwerp");

    const char* const een[] = {"videorecorder", "stereotoren", "CD-speler", "televisie", "computer"};
    const char* const twee[] = {"antieke vaas", "zitbank", "antiek meubel", "bromfiets", "antieke vaas"};
    for (int i = 1; i <= 5; ++i) {
        QTest::newRow(qPrintable(QString("variant 1, %1").arg(i))) << 1 << i << QString(een[i - 1]);
        QTest::newRow(qPrintable(QString("variant 2, %1").arg(i))) << 2 << i << QString(twee[i - 1]);
    }
}

void TestErfenis::items() {
    QFETCH(int, variant);
    QFETCH(int, nummer);
    QFETCH(QString, voorwerp);

    Trekking t;
    t.voorwerp = nummer;
    ScriptedRun run(draws(t), variant);
    run.run(&M_erfenis_10_07_click);
    QCOMPARE(run.o.vraagtekst[4], "Ook koopt hij nog een " + voorwerp);
}

void TestErfenis::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    const QStringList een1{"Rond de bedragen eerst af."};
    const QStringList een2{"Je moet de bedragen eerst afronden en dan", "kijken hoeveel er over blijft."};
    QTest::newRow("variant 1") << 1 << een1 << een2;
    QTest::newRow("variant 2") << 2 << QStringList{"Eerst moet je de bedragen afronden."}
                               << QStringList{"Je moet eerst de bedragen afronden. Dan zie je",
                                              "veel sneller hoeveel er van de erfenis over", "blijft."};
    QTest::newRow("niveau 3 becomes 1") << 3 << een1 << een2;
}

// The default draws are valid for either variant, so only niveau changes between rows.
void TestErfenis::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);

    Trekking t;
    ScriptedRun run(draws(t), niveau);
    run.run(&M_erfenis_10_07_click);
    // Any niveau above 2 is expected to fall back to 1.
    QCOMPARE(run.o.niveau, niveau > 2 ? 1 : niveau);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

// sweep generates two variants and passes each exercise to controle.
void TestErfenis::sweepBothVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Rounded to whole thousands the letter and the price give the right answer.
        const int erfenis = o.vraagtekst[1].section(' ', 4, 4).section('.', 0, 0).toInt();
        // The double space after the currency sign makes word 4 empty, so the amount is word 5.
        const QString belasting = o.plaatje.texts().value(3).section(' ', 5, 5);
        // Word 2 is "3.027,40."; removing points drops both the thousands point and the sentence's
        // full stop, leaving "3027,40".
        const QString prijs = o.vraagtekst[5].section(' ', 2, 2).remove('.');
        const double b = belasting.section(',', 0, 0).toInt() + belasting.section(',', 1, 1).toInt() / 100.0;
        const double k = prijs.section(',', 0, 0).toInt() + prijs.section(',', 1, 1).toInt() / 100.0;
        // For example 5961.40 rounds to 6 thousand and 3027.40 to 3.
        const int bt = qRound(b / 1000), kt = qRound(k / 1000);
        // Variant 1 puts the tax under its rounded thousand and the price over it; variant 2 does
        // the reverse.
        QVERIFY(variant == 1 ? b < bt * 1000 && k > kt * 1000 : b > bt * 1000 && k < kt * 1000);
        // The distance is the offset minus or plus the cents. 5 - 0.90 = 4.1 is the smallest, in
        // variant 1, and 49 + 0.90 = 49.9 is the largest, in variant 2.
        QVERIFY(std::abs(b - bt * 1000) <= 49.9 && std::abs(b - bt * 1000) >= 4.1);
        // For example 20 - 6 - 3 gives "11.000,-" at the right position.
        QCOMPARE(o.antwoord(o.goedepositie), QString::number(erfenis - bt - kt) + ".000,-");
        QVERIFY(!belasting.contains('.'));
    };
    sweep(&M_erfenis_10_07_click, 2, opties);
}

GENERATOR_TEST(TestErfenis)
} // namespace erfenis_test

#include "erfenis.moc"
