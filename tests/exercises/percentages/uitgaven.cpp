/*
 * Tests the expense-sharing generator Z_uitgaven_02_16_click by giving it scripted random draws
 * through ScriptedRun and checking the question, answer, comment and picture texts it leaves in
 * the Oefening. The shared list voorbeeld yields the worked example. Other tests put rejected
 * passes before it, swap its last draw, or ask for an out-of-range niveau. Most runs check that
 * the script is used up exactly (remaining() is 0 and ranOut() is false), so a draw too many or
 * too few fails the test. sweepAllVariants checks arithmetic rules across many generated exercises
 * instead of fixed texts.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using Kind = platform::PictureItem::Kind;

namespace uitgaven_test {

// Euro sign from its Unicode code point, put before every amount in the expected strings.
const QString euro = QString(QChar(0x20AC));

// Prins with de Vries, four and three persons at 64 euro each (448 in all); the third answer
// goes up by 1 (a draw of exactly 0.5 counts as up), the fourth down by 6; destination 1.
const QList<float> voorbeeld{0.0f, 0.99f, 0.3f, 0.15f, 0.2725f, 0.5f, 0.0f, 0.9f, 0.5f, 0.0f};

class TestUitgaven : public QObject {
    Q_OBJECT
  private slots:
    void workedExample_data();
    void workedExample();
    void explanationAndComments_data();
    void explanationAndComments();
    void rejectedDraws_data();
    void rejectedDraws();
    void destinations_data();
    void destinations();
    void niveauWraps();
    void sweepAllVariants();
};

void TestUitgaven::workedExample_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("knoppen");
    QTest::addColumn<QString>("vraag7");
    QTest::addColumn<QString>("bestemming");

    // Variant 1 asks about Prins, 4 persons: right answer 4 x 64 = 256, then the other family's 3
    // x 64 = 192, then 256 + 1 = 257 and 192 - 6 = 186.
    QTest::newRow("variant 1: family 1")
        << 1 << QStringList{euro + " 256", euro + " 192", euro + " 257", euro + " 186"}
        << "Hoeveel moet familie Prins betalen?"
        << "weekje Egmond";
    // Variant 2 asks about de Vries: right answer 192, then Prins's 256, then 192 + 1 = 193 and
    // 256 - 6 = 250, so the near-miss answers follow the button order and not the family.
    QTest::newRow("variant 2: family 2")
        << 2 << QStringList{euro + " 192", euro + " 256", euro + " 193", euro + " 250"}
        << "Hoeveel moet familie de Vries betalen?"
        << "weekje Zandvoort";
}

void TestUitgaven::workedExample() {
    QFETCH(int, niveau);
    QFETCH(QStringList, knoppen);
    QFETCH(QString, vraag7);
    QFETCH(QString, bestemming);

    ScriptedRun run(voorbeeld, niveau);
    run.run(&Z_uitgaven_02_16_click);
    // The generator must take exactly the ten scripted draws. The count of 4 reseeds for one
    // accepted pass is the base that rejectedDraws adds to.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 4);

    const Oefening& o = run.o;
    QCOMPARE(o.niveau, niveau);
    QCOMPARE(o.vraagtekst[1], QString("Familie Prins gaat samen"));
    QCOMPARE(o.vraagtekst[2], QString("met familie de Vries een weekje uit."));
    QCOMPARE(o.vraagtekst[3], QString("Famile Prins bestaat uit 4 personen,"));
    QCOMPARE(o.vraagtekst[4], QString("familie de Vries uit 3 personen."));
    QCOMPARE(o.vraagtekst[5], "Ze geven bij elkaar " + euro + " 448 uit. Voor elke");
    QCOMPARE(o.vraagtekst[6], QString("persoon wordt evenveel uitgegeven."));
    QCOMPARE(o.vraagtekst[7], vraag7);
    // antwoorden gathers the four button texts in order, and the right one is expected first.
    QCOMPARE(antwoorden(o), knoppen);
    QCOMPARE(o.goedepositie, qint16(0));

    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    // Items are checked by index, so their order is part of the contract: a filled box, a heading,
    // the destination, and then the total.
    QCOMPARE(items.size(), std::size_t(4));
    QCOMPARE(items[0].kind, Kind::Box);
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(1500, 200));
    QCOMPARE(items[0].p2, QPointF(4000, 1900));
    QCOMPARE(items[0].color, paletteColor(15));
    QCOMPARE(items[1].text, QString(" ONKOSTEN"));
    QCOMPARE(items[1].p1, QPointF(1600, 300));
    QCOMPARE(items[1].color, paletteColor(0));
    QCOMPARE(items[1].fontSize, 10.0);
    QCOMPARE(items[2].text, bestemming);
    QCOMPARE(items[2].p1, QPointF(1650, 600));
    QCOMPARE(items[2].color, paletteColor(1));
    QCOMPARE(items[2].fontSize, 10.0);
    QVERIFY(!items[2].italic);
    QCOMPARE(items[3].text, euro + " 448");
    QCOMPARE(items[3].p1, QPointF(1600, 1000));
    QCOMPARE(items[3].color, paletteColor(12));
    QCOMPARE(items[3].fontSize, 20.0);
    QVERIFY(items[3].italic);
    QVERIFY(pic.italic()); // left on for the engine to reset
}

void TestUitgaven::explanationAndComments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    // 4 + 3 = 7 persons, and 448 / 7 = 64 per person. Both variants share these first two
    // explanation lines.
    const QString regel1 = "De twee gezinnen hebben samen 7 personen.";
    const QString regel2 = "Voor elke persoon wordt dus " + euro + " 448/7 = " + euro + " 64 uitgegeven.";
    QTest::newRow("variant 1") << 1
                               << QStringList{regel1, regel2, "Familie Prins van 4 personen moet dus",
                                              "4 x " + euro + " 64 = " + euro + " 256 betalen."}
                               << QStringList{"Je hebt de uitgaven van de verkeerde familie", "berekend."}
                               << QStringList{"Heb je soms een rekenfoutje gemaakt?",
                                              "Kies een ander antwoord."}
                               << QStringList{"Je hebt een rekenfoutje gemaakt en ook nog de",
                                              "verkeerde familie genomen...", "Neem een ander antwoord!"};
    QTest::newRow("variant 2") << 2
                               << QStringList{regel1, regel2, "Familie de Vries van 3 personen moet dus",
                                              "3 x " + euro + " 64 = " + euro + " 192 betalen."}
                               << QStringList{"Heb je soms de uitgaven van de andere familie", "uitgerekend?"}
                               << QStringList{"Rekenfoutje?", "Probeer het nog eens."}
                               << QStringList{"Je hebt een rekenfoutje gemaakt.",
                                              "En ook nog de verkeerde familie genomen..."};
}

void TestUitgaven::explanationAndComments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, uitleg);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run(voorbeeld, niveau);
    run.run(&Z_uitgaven_02_16_click);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
    QCOMPARE(run.o.hulptekst1[1], QString(" ")); // comments, not hints
    QCOMPARE(run.o.hulptekst2[1], QString(" "));
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
    // Besides the comment texts, the exercise sets no time limit and leaves the answer mode blank.
    QCOMPARE(run.o.tijdslimiet, qint16(0));
    QCOMPARE(run.o.antwoordmodus, QString(" "));
}

// Each rejected pass starts again with the names; the worked example follows it.
void TestUitgaven::rejectedDraws_data() {
    // verworpen is the draws of the rejected passes, run before voorbeeld. reseeds is the number
    // of extra reseeds those passes cause.
    QTest::addColumn<QList<float>>("verworpen");
    QTest::addColumn<int>("reseeds");

    // The script ends after four draws, so a pass whose two family sizes come out equal must be
    // rejected before any amount is drawn.
    QTest::newRow("equal families") << QList<float>{0.2f, 0.2f, 0.3f, 0.3f} << 2;
    QTest::newRow("total above 999") << QList<float>{0.2f, 0.2f, 0.99f, 0.8f, 0.999f} << 2;
    // The sweep below requires totals from 200 to 999, and these two rows fall just outside that
    // range on either side.
    QTest::newRow("total below 200") << QList<float>{0.2f, 0.2f, 0.0f, 0.15f, 0.0f} << 2;
    // 9 and 8 persons at 12 euro: 108 less 6 and 96 plus 6 are both 102.
    QTest::newRow("two equal answers")
        << QList<float>{0.2f, 0.2f, 0.99f, 0.8f, 0.0125f, 0.9f, 0.5f, 0.1f, 0.5f} << 3;
}

void TestUitgaven::rejectedDraws() {
    QFETCH(QList<float>, verworpen);
    QFETCH(int, reseeds);

    // After the rejected passes, the accepted pass must still give the worked example, so rejected
    // draws leave no trace in the result.
    ScriptedRun run(verworpen + voorbeeld, 1);
    run.run(&Z_uitgaven_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds + 4);
    QCOMPARE(run.o.vraagtekst[1], QString("Familie Prins gaat samen"));
    QCOMPARE(run.o.vraagtekst[2], QString("met familie de Vries een weekje uit."));
    QCOMPARE(antwoorden(run.o), (QStringList{euro + " 256", euro + " 192", euro + " 257", euro + " 186"}));
}

// Only the last draw changes here. The rows place it on or near 0.25, 0.5 and 0.75 to pin down
// each variant's four destinations.
void TestUitgaven::destinations_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("d");
    QTest::addColumn<QString>("bestemming");

    QTest::newRow("variant 1, d 1") << 1 << 0.0f << "weekje Egmond";
    QTest::newRow("variant 1, d 2") << 1 << 0.25f << "weekje Scheveningen";
    QTest::newRow("variant 1, d 3") << 1 << 0.5f << "weekje Amsterdam";
    QTest::newRow("variant 1, d 4") << 1 << 0.99f << "weekje Rotterdam";
    QTest::newRow("variant 2, d 1") << 2 << 0.2f << "weekje Zandvoort";
    QTest::newRow("variant 2, d 2") << 2 << 0.3f << "weekje Zeeland";
    QTest::newRow("variant 2, d 3") << 2 << 0.7f << "weekje Drente";
    QTest::newRow("variant 2, d 4") << 2 << 0.75f << "weekje Katwijk";
}

void TestUitgaven::destinations() {
    QFETCH(int, niveau);
    QFETCH(float, d);
    QFETCH(QString, bestemming);

    QList<float> draws = voorbeeld;
    // The destination is the last draw of the pass, so replacing it leaves the rest of the worked
    // example unchanged.
    draws.last() = d;
    ScriptedRun run(draws, niveau);
    run.run(&Z_uitgaven_02_16_click);
    QCOMPARE(run.random.remaining(), 0);
    // The destination is the second text item, after the heading. value() returns an empty string
    // if the item is missing instead of asserting.
    QCOMPARE(run.plaatje.texts().value(1), bestemming);
}

// With two variants, niveau 3 wraps to variant 1 and asks about Prins.
void TestUitgaven::niveauWraps() {
    ScriptedRun run(voorbeeld, 3);
    run.run(&Z_uitgaven_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[7], QString("Hoeveel moet familie Prins betalen?"));
}

void TestUitgaven::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        int waarde[4];
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(o.antwoord(i).startsWith(euro + " "));
            // mid(2) skips the euro sign and the space before parsing the amount.
            waarde[i - 1] = o.antwoord(i).mid(2).toInt();
            QVERIFY(waarde[i - 1] >= 1 && waarde[i - 1] <= 999);
        }
        // Each near-miss answer differs by 1 to 10 from the answer it follows: the third from the
        // first, the fourth from the second.
        QVERIFY(std::abs(waarde[2] - waarde[0]) >= 1 && std::abs(waarde[2] - waarde[0]) <= 10);
        QVERIFY(std::abs(waarde[3] - waarde[1]) >= 1 && std::abs(waarde[3] - waarde[1]) <= 10);
        // The second-to-last word holds the family size, for example "uit 4 personen," gives 4.
        const int a = o.vraagtekst[3].section(QLatin1Char(' '), -2, -2).toInt();
        const int b = o.vraagtekst[4].section(QLatin1Char(' '), -2, -2).toInt();
        QVERIFY(a != b && a >= 2 && b >= 2 && a <= 9 && b <= 9);
        // Word 5 of "Ze geven bij elkaar € 448 uit. ..." is the total, 448.
        const int t = o.vraagtekst[5].section(QLatin1Char(' '), 5, 5).toInt();
        QVERIFY(t >= 200 && t <= 999);
        // The total splits evenly per person, and the two family shares add up to it, for example
        // 256 + 192 = 448.
        QCOMPARE(t % (a + b), 0);
        QCOMPARE(waarde[0] + waarde[1], t);
    };
    // The sweep runs both variants.
    sweep(&Z_uitgaven_02_16_click, 2, opties);
}

GENERATOR_TEST(TestUitgaven)
} // namespace uitgaven_test

#include "uitgaven.moc"
