/*
 * Tests L_voetbal_01_08_click. It states a crowd size and a home club's percentage, then asks
 * roughly how many visiting supporters there are, rounded to thousands. pass() builds the scripted
 * draws for one generator pass. Tests join passes when the first must be rejected, and check that
 * the accepted pass alone decides the texts, answers and the two-banner picture. sweepAllVariants
 * recomputes the right answer from the question text and checks that every banner text fits on its
 * banner, for five variants.
 */
#include "exercises/common/tekst.h"
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/numbers.h"

#include <QFontMetricsF>

namespace voetbal_test {

// One pass: spectators and percentage, home club (k and, unless k is 8, the name), visitors,
// then three colour components for each banner.
QList<float> pass(int toeschouwers, int p, int k, float naam = 0.2f, float uit = 0.2f) {
    // toeschouwers / 1000 - 3 maps 3000..12000 onto slots 0..9, and p takes one of 40 values from
    // 55 to 94. These are the same ranges the sweep checks.
    QList<float> d{trekVoor(10, 0, toeschouwers / 1000 - 3), trekVoor(40, 55, p), trekVoor(10, 1, k)};
    if (k != 8) d << naam;
    // A visitors draw, then six colour draws fixed at 0.5. banners replaces them to check the
    // colours.
    d << uit << 0.5f << 0.5f << 0.5f << 0.5f << 0.5f << 0.5f;
    return d;
}

using tekst::teken;

// Returns the first text item whose text matches exactly, or nullptr. visitors uses the result as
// a true/false check.
const platform::PictureItem* tekstItem(const platform::Picture& pic, const QString& tekst) {
    for (const auto& item : pic.items())
        if (item.kind == platform::PictureItem::Kind::Text && item.text == tekst) return &item;
    return nullptr;
}

class TestVoetbal : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void banners();
    void answers_data();
    void answers();
    void homeClub_data();
    void homeClub();
    void homeClubKeptOnRedraw();
    void redraws_data();
    void redraws();
    void visitors_data();
    void visitors();
    void commentsByVariant_data();
    void commentsByVariant();
    void niveauWraps();
    void sweepAllVariants();
};

void TestVoetbal::workedExample() {
    // 5000 spectators at 85 %, home club k 1 with name draw 0.3, and visitors draw 0.7 in variant
    // 4. Together these give Ajax against Celtic.
    ScriptedRun run(pass(5000, 85, 1, 0.3f, 0.7f), 4);
    run.run(&L_voetbal_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);

    const Oefening& o = run.o;
    QCOMPARE(o.niveau, 4);
    QCOMPARE(o.vraagtekst[1], QString("Bij een wedstrijd tussen"));
    QCOMPARE(o.vraagtekst[2], QString("Ajax en Celtic"));
    QCOMPARE(o.vraagtekst[3], QString("zitten 5.000 mensen. Hiervan is"));
    QCOMPARE(o.vraagtekst[4], QString("85 % supporter van Ajax."));
    QCOMPARE(o.vraagtekst[5], QString(" "));
    QCOMPARE(o.vraagtekst[6], QString("Hoeveel supporters van"));
    QCOMPARE(o.vraagtekst[7], QString("Celtic zijn er ongeveer?"));

    // The visitors' share is 15 % of 5000 = 750, which rounds to 1.000. The home share of 4250
    // rounds to 4.000, and 5.000 + 4.000 = 9.000.
    QCOMPARE(o.antwoord1, QString("1.000"));
    QCOMPARE(o.antwoord2, QString("15"));
    QCOMPARE(o.antwoord3, QString("4.000"));
    QCOMPARE(o.antwoord4, QString("9.000"));
    QCOMPARE(o.goedepositie, qint16(0));

    QCOMPARE(o.uitlegtekst[1], QString("85 % van alle mensen is supporter van Ajax, dus"));
    QCOMPARE(o.uitlegtekst[2], QString("100 % -  85% = 15 % is supporter van Celtic."));
    // 1 % of 5000 is 50, and 15 x 50 = 750, which the explanation calls about 1.000.
    QCOMPARE(o.uitlegtekst[3], QString("Nu is 1 % van alle toeschouwers gelijk aan 50,"));
    QCOMPARE(o.uitlegtekst[4], QString("zodat 15 % hetzelfde is als 15 x 50 = ongeveer"));
    QCOMPARE(o.uitlegtekst[5], QString("1.000 supporters."));
    QCOMPARE(o.uitlegtekst[6], QString(" "));

    QCOMPARE(o.hulptekst1[1], QString(" ")); // comments, not hints
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestVoetbal::banners() {
    // Components at exact halves go to the even neighbour: 162.5 -> 162, 187.5 -> 188, 137.5 -> 138.
    QList<float> d{trekVoor(10, 0, 2), trekVoor(40, 55, 70), trekVoor(10, 1, 2), 0.6f, 0.1f};
    // The first three draws colour the first banner (162, 188, 200) and the last three colour the
    // second (200, 162, 138).
    d << 0.125f << 0.375f << 0.5f << 0.5f << 0.125f << 0.25f;
    ScriptedRun run(d, 1);
    run.run(&L_voetbal_01_08_click);
    QCOMPARE(run.random.remaining(), 0);

    const auto& items = run.plaatje.items();
    // Eight items in all: for each banner, a filled box, its text and two black poles.
    QCOMPARE(items.size(), std::size_t(8));
    const auto& vlag1 = items[0];
    QCOMPARE(vlag1.kind, platform::PictureItem::Kind::Box);
    QVERIFY(vlag1.filledBox);
    QCOMPARE(vlag1.p1, QPointF(500, 300));
    QCOMPARE(vlag1.p2, QPointF(4000, 1000));
    QCOMPARE(vlag1.color, QColor(162, 188, 200));

    const auto& hup = items[1];
    QCOMPARE(hup.text, QString("HUP  FC Utrecht"));
    QCOMPARE(hup.p1, QPointF(600, 450));
    QCOMPARE(hup.fontSize, 16.0);
    QVERIFY(hup.italic);
    QCOMPARE(hup.color, QColor(Qt::black));

    for (int i : {2, 3, 6, 7}) {
        QCOMPARE(items[i].kind, platform::PictureItem::Kind::Line);
        QCOMPARE(items[i].drawWidth, 2);
        QCOMPARE(items[i].color, QColor(Qt::black));
    }
    QCOMPARE(items[2].p1, QPointF(500, 300));
    QCOMPARE(items[2].p2, QPointF(500, 1800));
    QCOMPARE(items[3].p1, QPointF(4000, 300));
    QCOMPARE(items[3].p2, QPointF(4000, 1800));

    const auto& vlag2 = items[4];
    QVERIFY(vlag2.filledBox);
    // The second banner is offset down and to the right: x 1600..5100, y 900..1600. Its poles
    // reach y 2400.
    QCOMPARE(vlag2.p1, QPointF(1600, 900));
    QCOMPARE(vlag2.p2, QPointF(5100, 1600));
    QCOMPARE(vlag2.color, QColor(200, 162, 138));

    QCOMPARE(items[5].text, "FC Barcelona OL" + teken(201));
    QCOMPARE(items[5].p1, QPointF(1800, 1050));
    QVERIFY(items[5].italic);
    QCOMPARE(items[6].p1, QPointF(1600, 900));
    QCOMPARE(items[6].p2, QPointF(1600, 2400));
    QCOMPARE(items[7].p1, QPointF(5100, 900));
    QCOMPARE(items[7].p2, QPointF(5100, 2400));

    QVERIFY(!run.plaatje.italic()); // switched off at the end
}

void TestVoetbal::answers_data() {
    QTest::addColumn<int>("toeschouwers");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("regel3");
    QTest::addColumn<QStringList>("antwoorden");

    // 30 % of 5000 = 1500, and that exact half rounds up to 2.000. In every row, the fourth answer
    // is the spectators plus the rounded home share.
    QTest::newRow("5000 at 70: a half goes up")
        << 5000 << 70 << "zitten 5.000 mensen. Hiervan is" << QStringList{"2.000", "30", "4.000", "9.000"};
    QTest::newRow("12000 at 94") << 12000 << 94 << "zitten 12.000 mensen. Hiervan is"
                                 << QStringList{"1.000", "6", "11.000", "23.000"};
    // 17 % of 3000 = 510, just enough to round to 1.000 rather than to nothing.
    QTest::newRow("3000 at 83: 510 still counts")
        << 3000 << 83 << "zitten 3.000 mensen. Hiervan is" << QStringList{"1.000", "17", "2.000", "5.000"};
    // 37 % of 4000 = 1480 rounds to 1.000 and the home 2520 rounds to 3.000, so the two shares
    // differ and no redraw happens.
    QTest::newRow("4000 at 63: shares apart")
        << 4000 << 63 << "zitten 4.000 mensen. Hiervan is" << QStringList{"1.000", "37", "3.000", "7.000"};
    QTest::newRow("8000 at 57") << 8000 << 57 << "zitten 8.000 mensen. Hiervan is"
                                << QStringList{"3.000", "43", "5.000", "13.000"};
}

void TestVoetbal::answers() {
    QFETCH(int, toeschouwers);
    QFETCH(int, p);
    QFETCH(QString, regel3);
    QFETCH(QStringList, antwoorden);

    // k 3 with the default name draw gives FC Den Haag.
    ScriptedRun run(pass(toeschouwers, p, 3), 1);
    run.run(&L_voetbal_01_08_click);
    QCOMPARE(run.random.remaining(), 0); // no redraw
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[3], regel3);
    QCOMPARE(o.vraagtekst[4], QString::number(p) + " % supporter van FC Den Haag.");
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    QCOMPARE(o.uitlegtekst[5], antwoorden[0] + " supporters.");
}

void TestVoetbal::homeClub_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<float>("naam");
    QTest::addColumn<QString>("thuis");

    // For each k, a name draw below 0.5 picks the first club and 0.5 or above picks the second.
    QTest::newRow("1 first") << 1 << 0.0f << "Ajax";
    QTest::newRow("1 second at exactly one half") << 1 << 0.5f << "PSV";
    QTest::newRow("6 second") << 6 << 0.9f << "Sparta";
    QTest::newRow("7 second: three letters stay") << 7 << 0.9f << "NEC";
    QTest::newRow("8 on the first pass: no name draw") << 8 << 0.0f << "Sparta";
    QTest::newRow("9 first") << 9 << 0.1f << "NAC";
    QTest::newRow("9 second: AZ becomes Sparta") << 9 << 0.6f << "Sparta";
    QTest::newRow("10 second") << 10 << 0.99f << "PEC Zwolle";
}

void TestVoetbal::homeClub() {
    QFETCH(int, k);
    QFETCH(float, naam);
    QFETCH(QString, thuis);

    // 25 % of 6000 = 1500 rounds to 2.000, so this single pass is accepted.
    ScriptedRun run(pass(6000, 75, k, naam), 1);
    run.run(&L_voetbal_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[2], thuis + " en FC Barcelona");
    QCOMPARE(run.o.uitlegtekst[1], "75 % van alle mensen is supporter van " + thuis + ", dus");
    QCOMPARE(run.plaatje.texts().first(), "HUP  " + thuis);
}

void TestVoetbal::homeClubKeptOnRedraw() {
    // The first pass (visitors' share rounds to nothing) names Feyenoord; k = 8 on the second
    // pass keeps that name instead of falling back to Sparta.
    ScriptedRun run(pass(3000, 94, 2, 0.1f) + pass(7000, 60, 8), 2);
    // The first pass fails because 6 % of 3000 = 180 rounds to nothing. The second pass, with k 8,
    // has no name draw.
    run.run(&L_voetbal_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Three reseeds per pass, as in workedExample, for the two passes.
    QCOMPARE(run.random.reseeds(), 6);
    QCOMPARE(run.o.vraagtekst[2], QString("Feyenoord en Real Madrid"));
    QCOMPARE(run.o.vraagtekst[3], QString("zitten 7.000 mensen. Hiervan is"));
    // The second pass drew the picture anew rather than over the first.
    QCOMPARE(run.plaatje.texts(), (QStringList{"HUP  Feyenoord", "Real Madrid OL" + teken(201)}));
}

void TestVoetbal::redraws_data() {
    QTest::addColumn<int>("toeschouwers");
    QTest::addColumn<int>("p");

    // The visitors' share rounds to no thousand.
    QTest::newRow("3000 at 94: 180") << 3000 << 94;
    // 16 % of 3000 and 12 % of 4000 are both 480, which rounds to nothing.
    QTest::newRow("3000 at 84: 480") << 3000 << 84;
    QTest::newRow("4000 at 88: 480") << 4000 << 88;
    // Both shares round to the same thousands: two buttons would read alike.
    QTest::newRow("4000 at 55: 1800 and 2200") << 4000 << 55;
    // 1520 and 2480 both round to 2.000.
    QTest::newRow("4000 at 62: 1520 and 2480") << 4000 << 62;
    QTest::newRow("6000 at 58: 2520 and 3480") << 6000 << 58;
    QTest::newRow("8000 at 56: 3520 and 4480") << 8000 << 56;
}

void TestVoetbal::redraws() {
    QFETCH(int, toeschouwers);
    QFETCH(int, p);

    // The accepted second pass is 9000 at 80 %: 1800 rounds to 2.000, 7200 rounds to 7.000, and
    // 9.000 + 7.000 gives 16.000.
    ScriptedRun run(pass(toeschouwers, p, 4, 0.1f) + pass(9000, 80, 5, 0.1f), 5);
    run.run(&L_voetbal_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    QCOMPARE(o.vraagtekst[2], QString("Vitesse en Anderlecht"));
    QCOMPARE(o.vraagtekst[3], QString("zitten 9.000 mensen. Hiervan is"));
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}),
             (QStringList{"2.000", "20", "7.000", "16.000"}));
}

void TestVoetbal::visitors_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("uit");

    // Each variant offers two visiting clubs. A draw below 0.5 gives the first club, and 0.5 or
    // above gives the second.
    QTest::newRow("1 first") << 1 << 0.49f << "FC Barcelona";
    QTest::newRow("1 second") << 1 << 0.5f << "AC Milan";
    QTest::newRow("2 first") << 2 << 0.0f << "Real Madrid";
    QTest::newRow("2 second") << 2 << 0.99f << "Inter Milan";
    QTest::newRow("3 first") << 3 << 0.2f << "Bayern M" + teken(252) + "nchen";
    QTest::newRow("3 second") << 3 << 0.8f << "FC K" + teken(246) + "ln";
    QTest::newRow("4 first") << 4 << 0.3f << "FC Liverpool";
    QTest::newRow("4 second") << 4 << 0.7f << "Celtic";
    QTest::newRow("5 first") << 5 << 0.1f << "Anderlecht";
    QTest::newRow("5 second") << 5 << 0.6f << "FC Brugge";
}

void TestVoetbal::visitors() {
    QFETCH(int, variant);
    QFETCH(float, r);
    QFETCH(QString, uit);

    // k 5 with name draw 0.7 gives Volendam. Only the visitors draw and the variant change between
    // rows.
    ScriptedRun run(pass(10000, 65, 5, 0.7f, r), variant);
    run.run(&L_voetbal_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[2], "Volendam en " + uit);
    QCOMPARE(run.o.vraagtekst[7], uit + " zijn er ongeveer?");
    QCOMPARE(run.o.uitlegtekst[2], "100 % -  65% = 35 % is supporter van " + uit + ".");
    QVERIFY(tekstItem(run.plaatje, uit + " OL" + teken(201)));
}

void TestVoetbal::commentsByVariant_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");

    // Odd variants share one wording of comments 2 and 3, and even variants share the other.
    const QStringList oneven2{"Dit is wel het percentage supporters van de",
                              "bezoekers, maar nu moet je nog het AANTAL", "uitrekenen."};
    const QStringList oneven3{"Je hebt het aantal supporters", "van de thuis spelende club berekend...",
                              "Je moet het aantal supporters van de bezoekende", "club berekenen...!"};
    const QStringList even2{"Je moet het AANTAL berekenen, niet alleen maar", "het percentage."};
    const QStringList even3{"Je hebt het aantal supporters gekozen", "van de THUIS spelende club.",
                            "Het gaat in deze som over het aantal supporters", "van de BEZOEKENDE club!"};
    QTest::newRow("1") << 1 << oneven2 << oneven3;
    QTest::newRow("2") << 2 << even2 << even3;
    QTest::newRow("3") << 3 << oneven2 << oneven3;
    QTest::newRow("4") << 4 << even2 << even3;
    QTest::newRow("5") << 5 << oneven2 << oneven3;
}

void TestVoetbal::commentsByVariant() {
    QFETCH(int, variant);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);

    ScriptedRun run(pass(5000, 85, 1), variant);
    run.run(&L_voetbal_01_08_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    // Comment 4 is the same for every variant.
    QCOMPARE(regels(run.o.fouttekst4),
             (QStringList{"Kan dat wel: een aantal supporters dat", "groter is dan het totale aantal",
                          "toeschouwers?", "Reken eerst het percentage supporters van",
                          "de bezoekende club uit."}));
}

void TestVoetbal::niveauWraps() {
    // niveau 6 wraps to variant 1, while 5 is kept, so there are five variants.
    ScriptedRun run(pass(5000, 85, 1, 0.3f, 0.3f), 6);
    run.run(&L_voetbal_01_08_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[2], QString("Ajax en FC Barcelona"));

    ScriptedRun vijf(pass(5000, 85, 1, 0.3f, 0.3f), 5);
    vijf.run(&L_voetbal_01_08_click);
    QCOMPARE(vijf.o.niveau, 5);
}

void TestVoetbal::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The right answer follows from the question itself.
        const int toeschouwers =
            o.vraagtekst[3].section(QLatin1Char(' '), 1, 1).remove(QLatin1Char('.')).toInt();
        // The first word of "85 % supporter van ..." is the percentage.
        const int p = o.vraagtekst[4].section(QLatin1Char(' '), 0, 0).toInt();
        QVERIFY(toeschouwers >= 3000 && toeschouwers <= 12000 && toeschouwers % 1000 == 0);
        QVERIFY(p >= 55 && p <= 94);
        // Integer rounding to thousands, with halves going up. For example, 5000 x 15 / 100 = 750,
        // then (750 + 500) / 1000 = 1, which gives 1000.
        const int bezoekers = (toeschouwers * (100 - p) / 100 + 500) / 1000 * 1000;
        // A nonzero answer shows that passes whose visitors' share rounds to nothing never reach
        // the result.
        QVERIFY(bezoekers > 0);
        QCOMPARE(o.antwoord1, platform::thousandsPoints(bezoekers));
        QCOMPARE(o.antwoord2, QString::number(100 - p));
        QVERIFY(!o.vraagtekst[2].startsWith(QLatin1String(" en ")));
        // Each club name stays on its own banner.
        for (const auto& item : o.plaatje.items()) {
            if (item.kind != platform::PictureItem::Kind::Text) continue;
            // Measures each text with the font the picture draws it in.
            const QFontMetricsF maat(platform::Picture::textFont(item.fontSize, item.bold, item.italic));
            const double rechts = item.p1.x() + maat.horizontalAdvance(item.text);
            // Text placed above y 900 belongs to the first banner and must end before x 4000.
            // Lower text must end before the second banner's edge at 5100.
            QVERIFY2(rechts < (item.p1.y() < 900 ? 4000 : 5100), qPrintable(item.text));
        }
    };
    // The sweep runs all five variants.
    sweep(&L_voetbal_01_08_click, 5, opties);
}

GENERATOR_TEST(TestVoetbal)
} // namespace voetbal_test

#include "voetbal.moc"
