/*
 * Tests for the discount exercise: a computer priced from 1000 to 9900 euros in steps of 100 gets
 * a discount of 5 to 65 percent in steps of 5, and the pupil picks the new price. Each test feeds
 * a price draw from prijs and one or more discount draws from korting to ScriptedRun, runs
 * L_computer_01_08_click, then checks the question, the four amounts, the explanation, the
 * comments or the price card. In every row the answers come in one order: the right new price, the
 * discount added instead of taken off, k euros taken off instead of k percent, and the discount
 * alone.
 */
#include "exercises/common/tekst.h"
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/numbers.h"
#include "platform/palette.h"

#include <QFileInfo>
#include <QImage>

namespace computer_test {

float prijs(int euros) {
    // Prices step by 100 over 90 steps, and the 0.5 aims at the middle of a step: prijs(4500) =
    // 35.5 / 90 ≈ 0.394.
    return (float((euros - 1000) / 100) + 0.5f) / 90.0f;
}
float korting(int k) {
    // Discounts step by 5 over 13 steps, from 5 to 65: korting(15) = 2.5 / 13 ≈ 0.192.
    return (float((k - 5) / 5) + 0.5f) / 13.0f;
}

using tekst::euro;

class TestComputer : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void priceCard();
    void answers_data();
    void answers();
    void excludedDiscountsRedrawn_data();
    void excludedDiscountsRedrawn();
    void wordingAndComments_data();
    void wordingAndComments();
    void niveauWraps();
    void bitmapIsOurs();
    void sweepAllVariants();
};

void TestComputer::workedExample() {
    ScriptedRun run({prijs(4500), korting(15)}, 1);
    run.o.goedepositie = 3; // left over from an exercise with fixed placement
    run.run(&L_computer_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);

    const Oefening& o = run.o;
    // The right answer must end up first, whatever goedepositie held before the run.
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.vraagtekst[1], QString(" "));
    QCOMPARE(o.vraagtekst[2], QString("Een meneer koopt een computer"));
    QCOMPARE(o.vraagtekst[3], "van " + euro() + " 4.500.");
    QCOMPARE(o.vraagtekst[4], QString("De verkoper geeft 15 % korting."));
    QCOMPARE(o.vraagtekst[5], QString(" "));
    QCOMPARE(o.vraagtekst[6], QString("Hoeveel kost de computer nu?"));
    QCOMPARE(o.vraagtekst[7], QString(" "));

    // 4500 at 15 %: 1 % is 45 and the discount is 15 x 45 = 675, so 3825 is right, 5175 adds the
    // discount, 4485 takes 15 euros off and 675 is the discount alone.
    QCOMPARE(o.antwoord1, euro() + " 3.825");
    QCOMPARE(o.antwoord2, euro() + " 5.175");
    QCOMPARE(o.antwoord3, euro() + " 4.485");
    QCOMPARE(o.antwoord4, euro() + " 675");

    QCOMPARE(o.uitlegtekst[1], "1 % van de oude prijs is " + euro() + " 45,");
    QCOMPARE(o.uitlegtekst[2], "dus  15 % is  15 x " + euro() + " 45 = " + euro() + " 675.");
    QCOMPARE(o.uitlegtekst[3], "De klant krijgt " + euro() + " 675 korting, zodat de");
    QCOMPARE(o.uitlegtekst[4],
             "nieuwe prijs wordt: " + euro() + "4.500 - " + euro() + " 675 = " + euro() + " 3.825");
    QCOMPARE(o.uitlegtekst[5], QString(" "));

    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestComputer::priceCard() {
    // Variant 2 at the lowest price and discount.
    ScriptedRun run({prijs(1000), korting(5)}, 2);
    run.run(&L_computer_01_08_click);
    QCOMPARE(run.plaatje.backgroundBitmap(), QString("computer.bmp"));

    const auto& items = run.plaatje.items();
    // One filled box followed by three text lines.
    QCOMPARE(items.size(), std::size_t(4));
    QCOMPARE(items[0].kind, platform::PictureItem::Kind::Box);
    QVERIFY(items[0].filledBox);
    // A strip 30 units high across the full width 0..5500 at y 1770.
    QCOMPARE(items[0].p1, QPointF(0, 1770));
    QCOMPARE(items[0].p2, QPointF(5500, 1800));
    QCOMPARE(items[0].color, platform::paletteColor(8));

    const QStringList kaart{"oude prijs:", euro() + " 1.000", " 5 % korting"};
    // Card lines sit 200 apart from y 1100, all at x 2500.
    const double y[3] = {1100, 1300, 1500};
    for (int i = 0; i < 3; ++i) {
        const auto& t = items[std::size_t(i + 1)];
        QCOMPARE(t.text, kaart[i]);
        QCOMPARE(t.p1, QPointF(2500, y[i]));
        QCOMPARE(t.color, platform::paletteColor(1));
        QCOMPARE(t.fontSize, 8.25);
    }
}

// Each row gives the old price, the discount and the four amounts in answer order, without the
// euro prefix.
void TestComputer::answers_data() {
    QTest::addColumn<int>("oud");
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("bedragen"); // new price, discount added, k euros off, discount alone

    // 65 % of 9900 is 6435, so 3465 is right; the added amount 16335 has five digits and still
    // takes a single point, and 9835 is 9900 - 65.
    QTest::newRow("9900 at 65: five digits")
        << 9900 << 65 << QStringList{"3.465", "16.335", "9.835", "6.435"};
    // Amounts under 1000 get no point, as 650, 965 and 350 show.
    QTest::newRow("1000 at 35: no point") << 1000 << 35 << QStringList{"650", "1.350", "965", "350"};
    QTest::newRow("1000 at 5") << 1000 << 5 << QStringList{"950", "1.050", "995", "50"};
    QTest::newRow("5500 at 45") << 5500 << 45 << QStringList{"3.025", "7.975", "5.455", "2.475"};
    QTest::newRow("2300 at 60") << 2300 << 60 << QStringList{"920", "3.680", "2.240", "1.380"};
}

void TestComputer::answers() {
    QFETCH(int, oud);
    QFETCH(int, k);
    QFETCH(QStringList, bedragen);

    // Variant 3, the last one before wrapping.
    ScriptedRun run({prijs(oud), korting(k)}, 3);
    run.run(&L_computer_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}),
             (QStringList{euro() + " " + bedragen[0], euro() + " " + bedragen[1], euro() + " " + bedragen[2],
                          euro() + " " + bedragen[3]}));
    // thousandsPoints gives the form the old price must take in the question, on the card and in
    // the explanation, e.g. 4500 as 4.500.
    const QString prijstekst = platform::thousandsPoints(oud);
    QCOMPARE(o.vraagtekst[3], "van " + euro() + " " + prijstekst + ".");
    QCOMPARE(run.plaatje.texts()[1], euro() + " " + prijstekst);
    // The explanation's last line reuses antwoord4 (the discount) and antwoord1 (the new price)
    // word for word.
    QCOMPARE(o.uitlegtekst[4],
             "nieuwe prijs wordt: " + euro() + prijstekst + " - " + o.antwoord4 + " = " + o.antwoord1);
}

// Discounts of 10, 20, 25 and 50 % are rejected and drawn again until another value comes up; each
// row lists the discount draws in order and the question line that must result.
void TestComputer::excludedDiscountsRedrawn_data() {
    QTest::addColumn<QList<float>>("kortingen");
    QTest::addColumn<QString>("regel4");

    QTest::newRow("10") << QList<float>{korting(10), korting(30)} << "De verkoper geeft 30 % korting.";
    // Three rejected draws in a row before 40 is kept.
    QTest::newRow("20, 25, 50 in a row") << QList<float>{korting(20), korting(25), korting(50), korting(40)}
                                         << "De verkoper geeft 40 % korting.";
    // 0.9999 and 0.0 reach the two ends of the range, 65 and 5, and are kept on the first draw.
    QTest::newRow("largest, 65") << QList<float>{0.9999f} << "De verkoper geeft 65 % korting.";
    QTest::newRow("smallest, 5") << QList<float>{0.0f} << "De verkoper geeft 5 % korting.";
}

void TestComputer::excludedDiscountsRedrawn() {
    QFETCH(QList<float>, kortingen);
    QFETCH(QString, regel4);

    // The price draw comes first, then the discount draws.
    ScriptedRun run(QList<float>{prijs(2000)} + kortingen, 1);
    run.run(&L_computer_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1 + int(kortingen.size())); // each new discount is drawn after a reseed
    QCOMPARE(run.o.vraagtekst[4], regel4);
}

// Each variant has its own buyer, seller and three comments: comment 2 answers the discount added,
// comment 3 the percentage taken off as euros, comment 4 the discount alone.
void TestComputer::wordingAndComments_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("koper");
    QTest::addColumn<QString>("verkoper");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    const QString meneer = "Een meneer koopt een computer", mevrouw = "Een mevrouw koopt een computer";
    QTest::newRow("1") << 1 << meneer << "De verkoper geeft 30 % korting."
                       << QStringList{"Je hebt de korting bij de oude", "prijs opgeteld."}
                       << QStringList{"Je hebt de procenten niet in euro's", "omgerekend."}
                       << QStringList{"Je hebt alleen de korting berekend."};
    QTest::newRow("2") << 2 << mevrouw << "De verkoopster geeft 30 % korting."
                       << QStringList{"Volgens jouw antwoord zou de prijs",
                                      "van de computer nu hoger geworden zijn."}
                       << QStringList{"Je hebt de korting niet in euro's omgerekend."}
                       << QStringList{"Je hebt de korting berekend, maar nu moet",
                                      "je de nieuwe prijs nog uitrekenen."};
    QTest::newRow("3") << 3 << mevrouw << "De verkoper geeft 30 % korting."
                       << QStringList{"Je moet de korting niet bij de oude prijs",
                                      "optellen, maar ervan af trekken. "}
                       << QStringList{"Je moet niet vergeten de procenten in euro's", "om te rekenen."}
                       << QStringList{"Jouw antwoord is alleen de korting. De nieuwe",
                                      "prijs wordt gevraagd."};
}

void TestComputer::wordingAndComments() {
    QFETCH(int, variant);
    QFETCH(QString, koper);
    QFETCH(QString, verkoper);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    // 3000 at 30 % in every variant, so only the wording differs.
    ScriptedRun run({prijs(3000), korting(30)}, variant);
    run.run(&L_computer_01_08_click);
    QCOMPARE(run.o.vraagtekst[2], koper);
    QCOMPARE(run.o.vraagtekst[4], verkoper);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestComputer::niveauWraps() {
    // Variant 4 wraps to 1 and takes variant 1's buyer; variant 3 is kept.
    ScriptedRun run({prijs(3000), korting(30)}, 4);
    run.run(&L_computer_01_08_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[2], QString("Een meneer koopt een computer"));

    ScriptedRun drie({prijs(3000), korting(30)}, 3);
    drie.run(&L_computer_01_08_click);
    QCOMPARE(drie.o.niveau, 3);
}

void TestComputer::bitmapIsOurs() {
    // The picture finds our own drawing compiled in, not a loose file beside the program.
    QVERIFY(QFileInfo::exists(QStringLiteral(":/bitmaps/computer.svg")));
    ScriptedRun run({prijs(3000), korting(30)}, 1);
    run.run(&L_computer_01_08_click);
    // Rendered at 1/15 scale.
    const QImage beeld = run.plaatje.render(1.0 / 15);
    QCOMPARE(beeld.size(), QSize(359, 142));
    // Something other than the white background shows where the computer stands.
    QVERIFY(beeld.pixelColor(80, 50) != QColor(Qt::white));
}

void TestComputer::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // "De verkoper geeft 30 % korting." split on spaces has the number third from the end.
        const int k = o.vraagtekst[4].section(QLatin1Char(' '), -3, -3).toInt();
        // The four rejected discounts must never reach the question.
        QVERIFY(k >= 5 && k <= 65 && k % 5 == 0 && k != 10 && k != 20 && k != 25 && k != 50);
        // The third word is "4.500." in "van " + euro() + " 4.500.": the trailing point is chopped
        // and the thousands point removed; the word index relies on euro() adding no space of its
        // own.
        const int oud =
            o.vraagtekst[3].section(QLatin1Char(' '), 2, 2).chopped(1).remove(QLatin1Char('.')).toInt();
        QVERIFY(oud >= 1000 && oud <= 9900 && oud % 100 == 0);
        // oud is a multiple of 100, so oud * k / 100 is exact: 4500 * 15 / 100 = 675, leaving
        // 3825.
        QCOMPARE(o.antwoord1, euro() + " " + platform::thousandsPoints(oud - oud * k / 100));
        QCOMPARE(o.goedepositie, qint16(0));
    };
    // The exercise has 3 variants.
    sweep(&L_computer_01_08_click, 3, opties);
}

GENERATOR_TEST(TestComputer)
} // namespace computer_test

#include "computer.moc"
