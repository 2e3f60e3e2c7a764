/*
 * Tests the date exercise generator by feeding it scripted random draws and checking the four
 * dd-mm-yy style answers, the explanation and question texts, and the two-text picture of
 * day-and-month over year. Each case builds its draw list with dag and trekking in the order the
 * generator consumes them: day, month, year. It then runs the generator through ScriptedRun and
 * checks that the list was used up exactly and how often the source was reseeded. Further tests
 * cover rejected passes, level wrapping and a sweep over the variants that checks the rules every
 * generated date keeps.
 */
#include "exercises/time/tijdtekst.h"
#include "exercises/time/time.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace datum_test {

// Variant 1 scripts a day among the 19 values from 10 to 28, any other variant one among the 9
// values from 1 to 9; the sweep below checks the same ranges on the generated pictures.
float dag(int variant, int d) {
    return variant == 1 ? trekVoor(19, 10, d) : trekVoor(9, 1, d);
}

// One full pass in draw order: day, then month among 12 values from 1, then year among 50 values
// from 1950 (so 1950 to 1999). Tests that make the generator redraw must append further draws
// after it, since remaining() has to end at zero.
QList<float> trekking(int variant, int d, int m, int y) {
    return {dag(variant, d), trekVoor(12, 1, m), trekVoor(50, 1950, y)};
}

class TestDatum : public QObject {
    Q_OBJECT
  private slots:
    void dates_data();
    void dates();
    void questionAndPicture();
    void equalDayAndMonthAreRedrawn_data();
    void equalDayAndMonthAreRedrawn();
    void commentsByVariant_data();
    void commentsByVariant();
    void niveauWraps();
    void sweepAllVariants();
};

// Each row gives a date, the expected first picture text, its x position, and the four answers in
// generator order. The answers are the correct dd-mm-yy, then month and day swapped, year and
// month swapped, and day and year swapped, matching fouttekst2 to 4. The x column falls by 100 per
// character of the text: "15  maart" has 9 characters and sits at 1500, "28  september" has 13 and
// sits at 1100, so x = 2400 − 100 × length.
void TestDatum::dates_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<double>("x");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QStringList>("uitleg");

    QTest::newRow("15 maart 1972") << 1 << 15 << 3 << 1972 << "15  maart" << 1500.0
                                   << QStringList{"15-03-72", "03-15-72", "15-72-03", "72-03-15"}
                                   << QStringList{"Je begint met het getal 15, dan noteer je",
                                                  "het nummer van de maand 03 en ten",
                                                  "slotte het jaartal 72.",
                                                  "Achter elkaar geschreven dus:15-03-72"};
    QTest::newRow("7 maart 1984: a leading zero in the answers only")
        << 2 << 7 << 3 << 1984 << "7  maart" << 1600.0
        << QStringList{"07-03-84", "03-07-84", "07-84-03", "84-03-07"}
        << QStringList{"Je begint met het getal 7, dan noteer je", "het nummer van de maand 03 en ten",
                       "slotte het jaartal 84.", "Achter elkaar geschreven dus:07-03-84"};
    QTest::newRow("1 mei 1950: the shortest line")
        << 2 << 1 << 5 << 1950 << "1  mei" << 1800.0
        << QStringList{"01-05-50", "05-01-50", "01-50-05", "50-05-01"}
        << QStringList{"Je begint met het getal 1, dan noteer je", "het nummer van de maand 05 en ten",
                       "slotte het jaartal 50.", "Achter elkaar geschreven dus:01-05-50"};
    QTest::newRow("28 september 1999: the longest line")
        << 1 << 28 << 9 << 1999 << "28  september" << 1100.0
        << QStringList{"28-09-99", "09-28-99", "28-99-09", "99-09-28"}
        << QStringList{"Je begint met het getal 28, dan noteer je", "het nummer van de maand 09 en ten",
                       "slotte het jaartal 99.", "Achter elkaar geschreven dus:28-09-99"};
    QTest::newRow("10 december: a two-digit month")
        << 1 << 10 << 12 << 1961 << "10  december" << 1200.0
        << QStringList{"10-12-61", "12-10-61", "10-61-12", "61-12-10"}
        << QStringList{"Je begint met het getal 10, dan noteer je", "het nummer van de maand 12 en ten",
                       "slotte het jaartal 61.", "Achter elkaar geschreven dus:10-12-61"};
}

void TestDatum::dates() {
    QFETCH(int, variant);
    QFETCH(int, d);
    QFETCH(int, m);
    QFETCH(int, y);
    QFETCH(QString, regel);
    QFETCH(double, x);
    QFETCH(QStringList, verwacht);
    QFETCH(QStringList, uitleg);

    // ScriptedRun hands out the draws in list order; ranOut and remaining() are both checked so
    // that one draw too many or too few fails the row.
    ScriptedRun run(trekking(variant, d, m, y), variant);
    run.run(&B_datum_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1); // the year is drawn without one
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);

    // The picture holds exactly two texts: day and month name joined by two spaces at (x, 400),
    // and the full four-digit year at (2000, 1200), while the answers use only its last two
    // digits.
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), std::size_t(2));
    QCOMPARE(items[0].text, regel);
    QCOMPARE(items[0].p1, QPointF(x, 400));
    QCOMPARE(items[1].text, QString::number(y));
    QCOMPARE(items[1].p1, QPointF(2000, 1200));
}

void TestDatum::questionAndPicture() {
    ScriptedRun run(trekking(1, 15, 3, 1972), 1);
    run.run(&B_datum_06_04_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Iemand is geboren op de dag", "waarvan je hiernaast de",
                                                "datum ziet...", "Hoe kun je die datum ook", "schrijven?"}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(run.plaatje.backColor(), paletteColor(15));
    // Every item in the picture, both texts, uses palette colour 1 at size 24 and not bold, on the
    // background colour 15 checked above.
    for (const auto& item : run.plaatje.items()) {
        QCOMPARE(item.color, paletteColor(1));
        QCOMPARE(item.fontSize, 24.0);
        QVERIFY(!item.bold);
    }
}

// Only pairs that fit both ranges can collide: variant 2 days run 1 to 9, and variant 1 days start
// at 10 while months stop at 12, so 10, 11 and 12 are its only equal pairs.
void TestDatum::equalDayAndMonthAreRedrawn_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("dag");
    QTest::addColumn<int>("maand");

    QTest::newRow("3 and 3") << 2 << 3 << 3;
    QTest::newRow("9 and 9") << 2 << 9 << 9;
    QTest::newRow("10 and 10") << 1 << 10 << 10;
    QTest::newRow("11 and 11") << 1 << 11 << 11;
    QTest::newRow("12 and 12") << 1 << 12 << 12;
}

void TestDatum::equalDayAndMonthAreRedrawn() {
    QFETCH(int, variant);
    QFETCH(int, dag);
    QFETCH(int, maand);

    // The rejected pass holds only day and month, because the year is not drawn before the pair is
    // accepted; the list goes straight on with a full second pass whose day, 12 or 4, differs from
    // month 11.
    QList<float> d{datum_test::dag(variant, dag), trekVoor(12, 1, maand)};
    d << trekking(variant, variant == 1 ? 12 : 4, 11, 1980);
    ScriptedRun run(d, variant);
    run.run(&B_datum_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two reseeds here against one in dates() show one reseed per day-and-month pass.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.antwoord1, variant == 1 ? QString("12-11-80") : QString("04-11-80"));
}

void TestDatum::commentsByVariant_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    QTest::newRow("variant 1") << 1 << QStringList{"Je hebt de maand en de dag verwisseld."}
                               << QStringList{"Je hebt het jaar en de maand verwisseld."}
                               << QStringList{"Je hebt de dag en het jaar verwisseld."};
    QTest::newRow("variant 2") << 2 << QStringList{"Heb je de maand en de dag door elkaar gehaald?"}
                               << QStringList{"Heb je de maand en het jaar verwisseld?"}
                               << QStringList{"Heb je soms de het jaar en de dag door elkaar", "gehaald?"};
}

void TestDatum::commentsByVariant() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    ScriptedRun run(trekking(niveau, 5, 11, 1970), niveau);
    run.run(&B_datum_06_04_click);
    // Error texts are compared line by line; variant 2's fouttekst4 spans two lines.
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestDatum::niveauWraps() {
    // niveau 3 becomes 1: the day is drawn from 10 to 28.
    ScriptedRun run(trekking(1, 20, 6, 1990), 3);
    run.run(&B_datum_06_04_click);
    // The generator writes the level it actually used back into o.niveau, which is what the
    // follow-up run below builds on.
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord1, QString("20-06-90"));
    // After the dispatcher's increment the next call runs variant 2.
    ScriptedRun volgende(trekking(2, 6, 7, 1990), run.o.niveau + 1);
    volgende.run(&B_datum_06_04_click);
    QCOMPARE(volgende.o.niveau, 2);
    QCOMPARE(volgende.o.antwoord1, QString("06-07-90"));
}

void TestDatum::sweepAllVariants() {
    SweepOptions opties;
    // Rebuilds day, month and year from the picture alone and checks the first answer against
    // them, so any pass where picture and answer disagree fails.
    opties.controle = [](const Oefening& o, int variant) {
        // The answer follows from the picture: day, month name, year.
        const QStringList texts = o.plaatje.texts();
        QCOMPARE(texts.size(), 2);
        const QStringList delen = texts[0].split("  ");
        QCOMPARE(delen.size(), 2);
        const int d = delen[0].toInt();
        int m = 0;
        // The month is found by comparing with tijdtekst::maand for 1 to 12; m stays 0 if no name
        // matches, which the check m >= 1 rejects.
        for (int i = 1; i <= 12; ++i)
            if (tijdtekst::maand(i) == delen[1]) m = i;
        QVERIFY(variant == 1 ? d >= 10 && d <= 28 : d >= 1 && d <= 9);
        QVERIFY(m >= 1 && d != m);
        const int y = texts[1].toInt();
        QVERIFY(y >= 1950 && y <= 1999);
        // Day and month are padded to two digits with '0'; the year needs no padding because y %
        // 100 of 1950 to 1999 is 50 to 99. For example, 7 March 1984 gives "07-03-84".
        QCOMPARE(o.antwoord1,
                 QString("%1-%2-%3").arg(d, 2, 10, QChar('0')).arg(m, 2, 10, QChar('0')).arg(y % 100));
    };
    sweep(&B_datum_06_04_click, 2, opties);
}

GENERATOR_TEST(TestDatum)
} // namespace datum_test

#include "datum.moc"
