/*
 * Tests the library-book exercise. A card shows the lending date and a loan term, and the child
 * picks the return date from four choices. datum scripts the month and day. laag and hoog script
 * the side of each wrong day, and meisje or jongen choose the girl's or the boy's wording. Each
 * test runs L_boeken_06_04_click once with a niveau and checks the answers, explanation, question,
 * card or hints. sweepAllVariants recomputes the return date from the card text, with a term of 7
 * x (variant + 2) days: 3, 4 or 5 weeks.
 */
#include "exercises/time/time.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace boeken_test {

const float laag = 0.2f, hoog = 0.7f; // a wrong day below or above the right one
// The questionByChild rows show that 0.5 gives the girl's wording and 0.51 the boy's.
const float meisje = 0.5f, jongen = 0.51f;

// Lending month and day. The sweep checks that generated dates stay within months 1 to 10 and days
// 1 to 15.
QList<float> datum(int maand, int dag) {
    return {trekVoor(10, 1, maand), trekVoor(15, 1, dag)};
}

class TestBoeken : public QObject {
    Q_OBJECT
  private slots:
    void returnDates_data();
    void returnDates();
    void firstOfTheMonthIsRedrawn();
    void explanationSameMonth();
    void explanationNextMonth();
    void questionByChild_data();
    void questionByChild();
    void card();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

void TestBoeken::returnDates_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QStringList>("verwacht");

    // Wrong answer i lies i - 1 days from the right date, on the side picked by its laag or hoog
    // draw. From 5 februari, laag, hoog, laag gives 4, 7 and 2 maart. Rows with only the child
    // draw put all wrong days on one side without drawing: below for 31 januari and 26 april,
    // above for 2 februari and 2 juli. In every row the run reports 3 reseeds, whatever the number
    // of side draws.
    QTest::newRow("3 weeks from 10 januari: 31 januari, the days before")
        << 1 << datum(1, 10) + QList<float>{meisje}
        << QStringList{" 31 januari", " 30 januari", " 29 januari", " 28 januari"};
    QTest::newRow("4 weeks from 5 februari: 5 maart, either side")
        << 2 << datum(2, 5) + QList<float>{laag, hoog, laag, jongen}
        << QStringList{" 5 maart", " 4 maart", " 7 maart", " 2 maart"};
    QTest::newRow("5 weeks from 15 oktober: 19 november")
        << 3 << datum(10, 15) + QList<float>{hoog, hoog, hoog, meisje}
        << QStringList{" 19 november", " 20 november", " 21 november", " 22 november"};
    QTest::newRow("3 weeks from 12 januari: 2 februari, the days after")
        << 1 << datum(1, 12) + QList<float>{meisje}
        << QStringList{" 2 februari", " 3 februari", " 4 februari", " 5 februari"};
    QTest::newRow("4 weeks from 4 juni: 2 juli")
        << 2 << datum(6, 4) + QList<float>{jongen} << QStringList{" 2 juli", " 3 juli", " 4 juli", " 5 juli"};
    QTest::newRow("5 weeks from 1 januari: 5 februari, the lowest day of either side")
        << 3 << datum(1, 1) + QList<float>{laag, laag, laag, meisje}
        << QStringList{" 5 februari", " 4 februari", " 3 februari", " 2 februari"};
    QTest::newRow("3 weeks from 4 april: 25 april, the highest day of either side")
        << 1 << datum(4, 4) + QList<float>{hoog, hoog, hoog, jongen}
        << QStringList{" 25 april", " 26 april", " 27 april", " 28 april"};
    QTest::newRow("3 weeks from 5 april: 26 april, the days before")
        << 1 << datum(4, 5) + QList<float>{meisje}
        << QStringList{" 26 april", " 25 april", " 24 april", " 23 april"};
    QTest::newRow("niveau 4 is variant 1")
        << 4 << datum(1, 10) + QList<float>{meisje}
        << QStringList{" 31 januari", " 30 januari", " 29 januari", " 28 januari"};
}

// Niveau 4 falls back to variant 1, which is why niveau is compared as 1 when it is above 3.
void TestBoeken::returnDates() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(trekking, niveau);
    run.run(&L_boeken_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.niveau, niveau > 3 ? 1 : niveau);
}

void TestBoeken::firstOfTheMonthIsRedrawn() {
    // 11 januari plus 3 weeks is 1 februari.
    ScriptedRun run(datum(1, 11) + datum(1, 10) + QList<float>{meisje}, 1);
    run.run(&L_boeken_06_04_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 5);
    QCOMPARE(run.o.antwoord1, QString(" 31 januari"));
    // The card's year is 2000 + variant, so variant 1 shows 2001.
    QCOMPARE(run.plaatje.texts().value(1), QString(" 10 januari 2001"));
}

void TestBoeken::explanationSameMonth() {
    ScriptedRun run(datum(1, 10) + QList<float>{meisje}, 1);
    run.run(&L_boeken_06_04_click);
    QCOMPARE(regels(run.o.uitlegtekst),
             (QStringList{"Op 10 januari worden de boeken meegegeven.",
                          "Dus na 3 weken (21 dagen) is het 31 januari.",
                          "Zij moet de boeken dus dezelfde maand nog terugbrengen."}));
    ScriptedRun jongen(datum(4, 4) + QList<float>{hoog, hoog, hoog, boeken_test::jongen}, 1);
    jongen.run(&L_boeken_06_04_click);
    QCOMPARE(jongen.o.uitlegtekst[3], QString("Hij moet de boeken dus dezelfde maand nog terugbrengen."));
}

// 5 februari plus 28 days: februari has 23 days left, so the remaining 5 fall in maart and the
// return date is 5 maart.
void TestBoeken::explanationNextMonth() {
    ScriptedRun run(datum(2, 5) + QList<float>{laag, hoog, laag, jongen}, 2);
    run.run(&L_boeken_06_04_click);
    QCOMPARE(
        regels(run.o.uitlegtekst),
        (QStringList{"Op 5 februari worden de boeken meegegeven.", "Die 4 weken hebben 28 dagen. Tot het",
                     "einde van de maand duurt het nog 23 dagen.", "De volgende 5 dagen zitten dus in de",
                     "volgende maand."}));
}

void TestBoeken::questionByChild_data() {
    QTest::addColumn<float>("kind");
    QTest::addColumn<QStringList>("vraag");

    QTest::newRow("girl") << meisje
                          << QStringList{"Een meisje neemt een paar",
                                         "boeken mee van de bibliotheek.",
                                         "Hiernaast zie je het kaartje",
                                         "dat in de bibliotheek voor haar",
                                         "ingevuld is.",
                                         "Op welke datum moet zij de boeken",
                                         "weer ingeleverd hebben?"};
    QTest::newRow("boy") << jongen
                         << QStringList{"Een jongen neemt een paar",
                                        "boeken mee van de bibliotheek.",
                                        "Hiernaast zie je het kaartje",
                                        "dat in de bibliotheek voor hem",
                                        "ingevuld is.",
                                        "Op welke datum moet hij ze",
                                        "weer ingeleverd hebben?"};
}

void TestBoeken::questionByChild() {
    QFETCH(float, kind);
    QFETCH(QStringList, vraag);

    ScriptedRun run(datum(1, 10) + QList<float>{kind}, 1);
    run.run(&L_boeken_06_04_click);
    QCOMPARE(regels(run.o.vraagtekst), vraag);
}

void TestBoeken::card() {
    ScriptedRun run(datum(10, 15) + QList<float>{hoog, hoog, hoog, meisje}, 3);
    // The lines must come out with width 3 after the run, so the generator keeps the width set
    // beforehand.
    run.plaatje.setDrawWidth(3); // left by an earlier exercise
    run.run(&L_boeken_06_04_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(10));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(500, 50));
    QCOMPARE(items[0].p2, QPointF(4750, 1950));
    QCOMPARE(items[0].color, paletteColor(15));
    for (int i = 0; i <= 5; ++i) {
        const PictureItem& lijn = items[1 + i];
        QCOMPARE(lijn.kind, PictureItem::Kind::Line);
        QCOMPARE(lijn.p1, QPointF(1000, 300 + 300 * i));
        QCOMPARE(lijn.p2, QPointF(4200, 300 + 300 * i));
        QCOMPARE(lijn.color, paletteColor(12));
        QCOMPARE(lijn.drawWidth, 3);
    }
    QCOMPARE(pic.texts(), (QStringList{"UITGELEEND:", " 15 oktober 2003", " uitleentermijn: 5 weken"}));
    const QPointF plekken[3] = {{1000, 690}, {1300, 990}, {1300, 1290}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[7 + i].p1, plekken[i]);
        QCOMPARE(items[7 + i].color, paletteColor(0));
        QCOMPARE(items[7 + i].fontSize, 10.0);
        QVERIFY(!items[7 + i].bold);
    }
}

void TestBoeken::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("trekking");
    QTest::addColumn<QString>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    const QList<float> zelfde1 = datum(1, 10) + QList<float>{meisje};   // 31 januari
    const QList<float> volgende1 = datum(1, 12) + QList<float>{meisje}; // 2 februari
    // 3 januari plus 4 weeks is 31 januari, the same month.
    const QList<float> zelfde2 = datum(1, 3) + QList<float>{meisje};    // 31 januari
    // 5 februari plus 28 days is 5 maart, the next month.
    const QList<float> volgende2 = datum(2, 5) + QList<float>{laag, laag, laag, meisje};
    const QList<float> vroeg3 = datum(1, 1) + QList<float>{laag, laag, laag, meisje}; // 5 februari
    // 15 oktober plus 35 days is 50 - 31 = 19 november.
    const QList<float> volgende3 = datum(10, 15) + QList<float>{laag, laag, laag, meisje};

    QTest::newRow("1, same month") << 1 << zelfde1 << "Hoeveel dagen mag het uitlenen duren?"
                                   << QStringList{"Ga na hoeveel dagen het uitlenen mag duren",
                                                  "en tel dat aantal op bij de datum van uitlenen..."};
    QTest::newRow("1, next month") << 1 << volgende1 << "Hoeveel dagen mag het uitlenen duren?"
                                   << QStringList{"Ga na hoeveel dagen het uitlenen mag duren",
                                                  "en bedenk hoeveel dagen er in die maand zitten."};
    QTest::newRow("2, same month") << 2 << zelfde2 << "Je moet van de weken eerst dagen maken..."
                                   << QStringList{"Je moet van de weken eerst dagen maken en dan",
                                                  "dat aantal optellen bij de datum van uitlenen."};
    QTest::newRow("2, next month") << 2 << volgende2 << "Je moet van de weken eerst dagen maken..."
                                   << QStringList{"Je moet van de weken eerst dagen maken en dan",
                                                  "kijken hoeveel dagen er in die maand zitten."};
    QTest::newRow("3, next month from januari")
        << 3 << vroeg3 << "Heb je de uitleentermijn wel in dagen omgezet?"
        << QStringList{"Ga na hoeveel dagen het uitlenen mag duren en",
                       "bekijk hoeveel dagen er in die maand zitten."};
    QTest::newRow("3, next month from oktober")
        << 3 << volgende3 << "Heb je de uitleentermijn wel in dagen omgezet?"
        << QStringList{"Ga na hoeveel dagen het uitlenen mag duren en",
                       "bekijk hoeveel dagen er in die maand zitten."};
    // Five weeks are at least 36 days from the lending date: variant 3 always returns in the
    // next month, so its same-month hints never show.
}

void TestBoeken::hints() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, trekking);
    QFETCH(QString, hulp1);
    QFETCH(QStringList, hulp2);

    ScriptedRun run(trekking, niveau);
    run.run(&L_boeken_06_04_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.hulptekst1), QStringList{hulp1});
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    // The second error text has only a blank as its first line.
    QCOMPARE(run.o.fouttekst2[1], QString(" "));
}

void TestBoeken::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // Eleven month names, since a return date can move one month past oktober, the last
        // lending month.
        static const QStringList maanden{"januari", "februari", "maart",     "april",   "mei",     "juni",
                                         "juli",    "augustus", "september", "oktober", "november"};
        // Lengths of months 1 to 10 only, with februari at 28 days. November is handled by the 30
        // at the bound below.
        static const int dagen[10] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31};
        const QStringList kaart = o.plaatje.texts().value(1).split(' ', Qt::SkipEmptyParts);
        const int d = kaart.value(0).toInt();
        const int m = static_cast<int>(maanden.indexOf(kaart.value(1))) + 1;
        QVERIFY(d >= 1 && d <= 15 && m >= 1 && m <= 10);
        QCOMPARE(kaart.value(2), QString::number(2000 + variant));
        // e starts as the lending day plus the term. A single subtraction always lands inside the
        // next month, since e is at most 15 + 35 = 50 and 50 - 28 = 22. For example, 15 oktober in
        // variant 3 gives 50 - 31 = 19 november.
        int e = 7 * (variant + 2) + d, terug = m;
        if (e > dagen[m - 1]) {
            e -= dagen[m - 1];
            ++terug;
        }
        // A return date on the 1st is drawn again, as firstOfTheMonthIsRedrawn shows.
        QVERIFY(e != 1);
        QCOMPARE(o.antwoord1, QString(" %1 %2").arg(e).arg(maanden[terug - 1]));
        for (int i = 2; i <= 4; ++i) {
            const int fout = o.antwoord(i).section(' ', 1, 1).toInt();
            QCOMPARE(qAbs(fout - e), i - 1);
            // Wrong day i must lie exactly i - 1 days from the right one and stay inside the
            // return month, with 30 days used for november.
            QVERIFY(fout >= 1 && fout <= (terug <= 10 ? dagen[terug - 1] : 30));
        }
    };
    sweep(&L_boeken_06_04_click, 3, opties);
}

GENERATOR_TEST(TestBoeken)
} // namespace boeken_test

#include "boeken.moc"
