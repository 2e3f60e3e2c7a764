/*
 * Tests the airplane exercise that Z_vliegtuig_07_09_click generates. A flight's departure time,
 * duration in half hours, speed, answer offset and row on the departures board are turned into the
 * scripted draw sequence, and the generator is run through ScriptedRun. The tests check the
 * question, explanation and hint texts, the four distance answers, and the board picture with its
 * filled stripes, four text columns and headers. The sweep reads the asked flight's times back
 * from the board and recomputes the distance from them, so the question, board and answer have to
 * agree.
 */
#include "exercises/common/tekst.h"
#include "exercises/measures/measures.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;
using tekst::teken;

namespace vliegtuig_test {

// One asked flight, which trekkingen turns into draws. The defaults give 12:20 with 3 hours at 800
// km per hour in row 3.
struct Vlucht {
    int uur = 12;
    // Minutes below 30 are drawn as 1 or 2 tens, and minutes from 30 up as 4 or 5 tens.
    int minuten = 20; // 10, 20, 40 or 50
    // The flight's duration counted in half hours, from 3 to 16 (1½ to 8 hours).
    int halveUren = 6;
    // Speed from 500 to 1050 in steps of 50, drawn as snelheid / 50 among 12 values from 10.
    int snelheid = 800;
    // Picks whether the fourth answer lies 200 above the correct distance (400) or 200 below it
    // (0).
    int verschuiving = 0; // 0 or 400
    // The board row of the asked flight, from 1 to 5.
    int rij = 3;
};

// Every draw of one exercise: the asked flight's departure and duration, five flight numbers
// (101, 202, ... 505), speed and offset, ten other times (all 10:10 and 16:10), the row, then
// five gates (A1, B2, ... E5).
QList<float> trekkingen(const Vlucht& v) {
    // Hour from 10 to 14, then a coin that picks the minute half: 0.2 falls below one half and 0.7
    // does not.
    QList<float> d{trekVoor(5, 10, v.uur), v.minuten < 30 ? 0.2f : 0.7f,
                   v.minuten < 30 ? trekVoor(2, 1, v.minuten / 10) : trekVoor(2, 4, v.minuten / 10),
                   trekVoor(14, 3, v.halveUren)};
    for (int r = 1; r <= 5; ++r)
        d << trekVoor(900, 100, 101 * r);
    d << trekVoor(12, 10, v.snelheid / 50) << trekVoor(2, 0, v.verschuiving / 400);
    // Each of these twenty low draws lands on the earliest value, which gives the other flights
    // the times 10:10 and 16:10 seen on the board.
    for (int i = 0; i < 20; ++i)
        d << 0.01f;
    d << trekVoor(5, 1, v.rij);
    for (int r = 1; r <= 5; ++r)
        d << trekVoor(10, 65, 64 + r) << trekVoor(5, 1, r);
    return d;
}

// The caller owns the returned run; the tests hold it in a unique_ptr.
ScriptedRun* gedaan(const Vlucht& v, int niveau = 1) {
    auto* run = new ScriptedRun(trekkingen(v), niveau);
    run->run(&Z_vliegtuig_07_09_click);
    return run;
}

QStringList teksten(const platform::Picture& pic) {
    return pic.texts();
}

class TestVliegtuig : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void arrival_data();
    void arrival();
    void coinAtOneHalf();
    void board();
    void hints_data();
    void hints();
    void sweepAllVariants();
};

// Niveau 4 wraps to variant 1. The run takes 4 reseeds and uses every draw.
void TestVliegtuig::workedExample() {
    // 14:50 with 7½ hours at 1.050 km per hour.
    std::unique_ptr<ScriptedRun> run(gedaan({14, 50, 15, 1050, 400, 2}, 4));
    QVERIFY(!run->random.ranOut());
    QCOMPARE(run->random.remaining(), 0);
    QCOMPARE(run->random.reseeds(), 4);
    const Oefening& o = run->o;
    QCOMPARE(o.niveau, 1);
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{"Het vliegtuig met vluchtnummer CT 202", "is geland. Het vloog met een snelheid",
                          "van 1.050 km per uur. Hiernaast", "zie je wanneer 't vertrok en aankwam.",
                          "Hoe groot is de afstand die", "het vliegtuig heeft afgelegd?"}));
    // 7½ x 1050 = 7875 is the correct answer. The next two are 100 below and 100 above it. Offset
    // 400 puts the fourth 200 above it, at 8075.
    QCOMPARE(antwoorden(o), (QStringList{"7.875 km", "7.775 km", "7.975 km", "8.075 km"}));
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(
        regels(o.uitlegtekst),
        (QStringList{"Het vliegtuig vertrok om 14:50 uur en kwam aan",
                     "om 22:20 uur. Het vloog dus 7" + teken(189) + " uur met een",
                     "snelheid van 1.050 km per uur.", "In 1 uur vliegt het 1.050 km, dus ",
                     "in 7" + teken(189) + " uur legde het 7" + teken(189) + " x 1.050 = 7.875 km af."}));
    QCOMPARE(regels(o.hulptekst1),
             (QStringList{"Bereken eerst hoe lang het vliegtuig gevlogen", "heeft...."}));
    QCOMPARE(regels(o.fouttekst2), QStringList());
    QCOMPARE(regels(o.uitlegscript), QStringList());
    QCOMPARE(o.tijdslimiet, qint16(0));
}

void TestVliegtuig::answers_data() {
    QTest::addColumn<int>("snelheid");
    QTest::addColumn<int>("halveUren");
    QTest::addColumn<int>("verschuiving");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("vraag3");
    QTest::addColumn<QString>("uitleg5");

    // Character 189 is the half sign, as in "7½".
    const QString half = teken(189);
    // 1½ x 500 = 750. With offset 0 the fourth answer is 750 - 200 = 550, and with offset 400 it
    // is 950. Speeds under a thousand get a second space after "van" and after "x".
    QTest::newRow("smallest, fourth below")
        << 500 << 3 << 0 << QStringList{"750 km", "650 km", "850 km", "550 km"}
        << "van  500 km per uur. Hiernaast"
        << "in 1" + half + " uur legde het 1" + half + " x  500 = 750 km af.";
    QTest::newRow("smallest, fourth above")
        << 500 << 3 << 400 << QStringList{"750 km", "650 km", "850 km", "950 km"}
        << "van  500 km per uur. Hiernaast"
        << "in 1" + half + " uur legde het 1" + half + " x  500 = 750 km af.";
    QTest::newRow("largest") << 1050 << 16 << 0 << QStringList{"8.400 km", "8.300 km", "8.500 km", "8.200 km"}
                             << "van 1.050 km per uur. Hiernaast"
                             << "in 8 uur legde het 8 x 1.050 = 8.400 km af.";
    QTest::newRow("largest, fourth above")
        << 1050 << 16 << 400 << QStringList{"8.400 km", "8.300 km", "8.500 km", "8.600 km"}
        << "van 1.050 km per uur. Hiernaast"
        << "in 8 uur legde het 8 x 1.050 = 8.400 km af.";
    // 2 x 500 = 1000 crosses into the thousands, so it is written "1.000".
    QTest::newRow("exactly 1000") << 500 << 4 << 0 << QStringList{"1.000 km", "900 km", "1.100 km", "800 km"}
                                  << "van  500 km per uur. Hiernaast"
                                  << "in 2 uur legde het 2 x  500 = 1.000 km af.";
    QTest::newRow("1000 km per hour")
        << 1000 << 5 << 400 << QStringList{"2.500 km", "2.400 km", "2.600 km", "2.700 km"}
        << "van 1.000 km per uur. Hiernaast"
        << "in 2" + half + " uur legde het 2" + half + " x 1.000 = 2.500 km af.";
    QTest::newRow("fastest below a thousand")
        << 950 << 7 << 0 << QStringList{"3.325 km", "3.225 km", "3.425 km", "3.125 km"}
        << "van  950 km per uur. Hiernaast"
        << "in 3" + half + " uur legde het 3" + half + " x  950 = 3.325 km af.";
}

void TestVliegtuig::answers() {
    QFETCH(int, snelheid);
    QFETCH(int, halveUren);
    QFETCH(int, verschuiving);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, vraag3);
    QFETCH(QString, uitleg5);

    Vlucht v;
    v.snelheid = snelheid;
    v.halveUren = halveUren;
    v.verschuiving = verschuiving;
    std::unique_ptr<ScriptedRun> run(gedaan(v));
    QCOMPARE(run->random.remaining(), 0);
    QCOMPARE(antwoorden(run->o), verwacht);
    QCOMPARE(run->o.vraagtekst[3], vraag3);
    QCOMPARE(run->o.uitlegtekst[5], uitleg5);
}

// The arrival is the departure plus halveUren x 30 minutes; the duration shows "½" only for an odd
// number of half hours.
void TestVliegtuig::arrival_data() {
    QTest::addColumn<int>("uur");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<int>("halveUren");
    QTest::addColumn<QString>("vertrek");
    QTest::addColumn<QString>("aankomst");
    QTest::addColumn<QString>("duur");

    const QString half = teken(189);
    // 14:50 + 7½ hours = 22:20, which crosses an hour boundary on the half hour.
    QTest::newRow("half hour past the hour") << 14 << 50 << 15 << " 14:50"
                                             << " 22:20"
                                             << " 7" + half;
    QTest::newRow("half hour, minutes 40") << 10 << 40 << 3 << " 10:40"
                                           << " 12:10"
                                           << " 1" + half;
    QTest::newRow("half hour within the hour") << 10 << 20 << 3 << " 10:20"
                                               << " 11:50"
                                               << " 1" + half;
    QTest::newRow("half hour, minutes 10") << 13 << 10 << 9 << " 13:10"
                                           << " 17:40"
                                           << " 4" + half;
    // An even number of half hours leaves the minutes as they were: 12:40 + 2 hours = 14:40.
    QTest::newRow("whole hours keep the minutes") << 12 << 40 << 4 << " 12:40"
                                                  << " 14:40"
                                                  << " 2";
    // The latest start with the longest flight: 14:50 + 8 hours = 22:50.
    QTest::newRow("latest arrival") << 14 << 50 << 16 << " 14:50"
                                    << " 22:50"
                                    << " 8";
}

void TestVliegtuig::arrival() {
    QFETCH(int, uur);
    QFETCH(int, minuten);
    QFETCH(int, halveUren);
    QFETCH(QString, vertrek);
    QFETCH(QString, aankomst);
    QFETCH(QString, duur);

    std::unique_ptr<ScriptedRun> run(gedaan({uur, minuten, halveUren, 600, 0, 4}));
    QCOMPARE(run->random.remaining(), 0);
    const Oefening& o = run->o;
    QCOMPARE(o.uitlegtekst[1], "Het vliegtuig vertrok om" + vertrek + " uur en kwam aan");
    QCOMPARE(o.uitlegtekst[2], "om" + aankomst + " uur. Het vloog dus" + duur + " uur met een");
    // The asked flight's times stand on the board in its row, even outside the other flights' hours.
    const QStringList t = teksten(run->plaatje);
    QCOMPARE(t[5 + 3], vertrek + " u");
    QCOMPARE(t[10 + 3], aankomst + " u");
    QCOMPARE(o.vraagtekst[1], QString("Het vliegtuig met vluchtnummer BP 404"));
}

void TestVliegtuig::coinAtOneHalf() {
    // A draw of exactly one half is not below it: minutes 40 or 50.
    QList<float> d = trekkingen({12, 10, 3, 600, 0, 1});
    // Sets the coin to exactly 0.5; the minutes draw is changed to match, picking 4 tens from the
    // upper pair.
    d[1] = 0.5f;
    d[2] = trekVoor(2, 4, 4);
    ScriptedRun run(d, 1);
    run.run(&Z_vliegtuig_07_09_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.uitlegtekst[1], QString("Het vliegtuig vertrok om 12:40 uur en kwam aan"));
    // 12:40 + 1½ hours = 14:10.
    QCOMPARE(run.o.uitlegtekst[2], "om 14:10 uur. Het vloog dus 1" + teken(189) + " uur met een");
}

void TestVliegtuig::board() {
    // The asked flight sits in row 5: 11:10 plus 6 half hours gives an arrival at 14:10.
    std::unique_ptr<ScriptedRun> run(gedaan({11, 10, 6, 700, 0, 5}));
    const platform::Picture& pic = run->plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    const auto& items = pic.items();
    // Seven filled stripes, four text columns of five rows, and four headers: 31 items.
    QCOMPARE(items.size(), std::size_t(7 + 4 * 5 + 4));
    // The stripes are 190 high and start 280 apart, the same pitch as the text rows.
    for (int i = 0; i <= 6; ++i) {
        QVERIFY(items[i].filledBox);
        QCOMPARE(items[i].p1, QPointF(40, 40 + 280 * i));
        QCOMPARE(items[i].p2, QPointF(5260, 230 + 280 * i));
        QCOMPARE(items[i].color, paletteColor(14));
    }
    // Rows 1 to 4 show the other flights' fixed times; row 5 shows the asked flight.
    const QStringList kolom[4] = {
        {"KL 101", "CT 202", "AC 303", "BP 404", "SD 505"},
        {" 10:10 u", " 10:10 u", " 10:10 u", " 10:10 u", " 11:10 u"},
        {" 16:10 u", " 16:10 u", " 16:10 u", " 16:10 u", " 14:10 u"},
        {"A1", "B2", "C3", "D4", "E5"},
    };
    const int x[4] = {600, 1800, 3000, 4400};
    const int kleur[4] = {12, 0, 0, 12};
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 5; ++r) {
            const PictureItem& item = items[7 + 5 * k + r];
            QCOMPARE(item.text, kolom[k][r]);
            QCOMPARE(item.p1, QPointF(x[k], 610 + 280 * r));
            QCOMPARE(item.color, paletteColor(kleur[k]));
            QVERIFY(!item.bold);
            QCOMPARE(item.fontSize, 8.0);
        }
    const QStringList kop{"NUMMER", "VERTREK", "AANKOMST", "UITGANG"};
    const int kopX[4] = {600, 1800, 3000, 4300};
    for (int k = 0; k < 4; ++k) {
        // The headers follow the 7 stripes and 20 column texts, so they start at index 27.
        const PictureItem& item = items[27 + k];
        QCOMPARE(item.text, kop[k]);
        QCOMPARE(item.p1, QPointF(kopX[k], 50));
        QCOMPARE(item.color, paletteColor(8));
        QVERIFY(item.bold);
    }
    QVERIFY(pic.bold()); // left on for whatever follows
    QCOMPARE(run->o.vraagtekst[1], QString("Het vliegtuig met vluchtnummer SD 505"));
}

void TestVliegtuig::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");

    QTest::newRow("1") << 1 << QStringList{"Bereken eerst hoe lang het vliegtuig gevlogen", "heeft...."}
                       << QStringList{"Bereken eerst hoe lang het vliegtuig gevlogen",
                                      "heeft en vermenigvuldig dan dat aantal uren", "met de snelheid...."};
    QTest::newRow("2") << 2
                       << QStringList{"Bereken eerst hoeveel uren het vliegtuig er over", "gedaan heeft...."}
                       << QStringList{"Bereken eerst hoeveel uren het vliegtuig er over",
                                      "gedaan heeft en vermenigvuldig dat aantal met de", "de snelheid...."};
    QTest::newRow("3") << 3 << QStringList{"Hoe lang was het vliegtuig onderweg?", "Reken dat eerst uit..."}
                       << QStringList{"Hoe lang was het vliegtuig onderweg?",
                                      "Als je dat aantal uren berekend hebt, moet je dat",
                                      "aantal nog met de snelheid vermenigvuldigen..."};
    QTest::newRow("4 wraps to 1") << 4
                                  << QStringList{"Bereken eerst hoe lang het vliegtuig gevlogen", "heeft...."}
                                  << QStringList{"Bereken eerst hoe lang het vliegtuig gevlogen",
                                                 "heeft en vermenigvuldig dan dat aantal uren",
                                                 "met de snelheid...."};
}

void TestVliegtuig::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    // A default flight under the given variant. Comparing it with variant 1 shows that only the
    // hints differ.
    std::unique_ptr<ScriptedRun> run(gedaan({}, niveau));
    QCOMPARE(regels(run->o.hulptekst1), hulp1);
    QCOMPARE(regels(run->o.hulptekst2), hulp2);
    // The variant changes nothing else.
    std::unique_ptr<ScriptedRun> een(gedaan({}, 1));
    QCOMPARE(antwoorden(run->o), antwoorden(een->o));
    QCOMPARE(regels(run->o.vraagtekst), regels(een->o.vraagtekst));
}

void TestVliegtuig::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // The distance follows from the board: find the asked flight's row, read its times.
        const QStringList t = o.plaatje.texts();
        // Takes the flight number from the question line, for example "CT 202", and finds its row
        // by looking that text up on the board.
        const QString nummer = o.vraagtekst[1].mid(QString("Het vliegtuig met vluchtnummer ").size());
        const int rij = static_cast<int>(t.indexOf(nummer));
        QVERIFY(rij >= 0 && rij < 5);
        const auto minuten = [](const QString& tijd) {
            // A time like " 14:50 u" is read as hour digits at 1 to 2 and minute digits at 4 to 5,
            // giving 890 minutes.
            return tijd.mid(1, 2).toInt() * 60 + tijd.mid(4, 2).toInt();
        };
        const int duur = minuten(t[10 + rij]) - minuten(t[5 + rij]);
        // The duration has to be 1½ to 8 hours in whole half hours, matching halveUren 3 to 16.
        QVERIFY(duur >= 90 && duur <= 480 && duur % 30 == 0);
        // Drops "van" and the one or two spaces after it, keeps the text before " km", and removes
        // the thousands dot: "van 1.050 km per uur." gives 1050.
        const QString snelheid = o.vraagtekst[3].mid(4).section(" km", 0, 0).trimmed().remove('.');
        // The division is exact: speed is a multiple of 50 and duur a multiple of 30, so their
        // product is a multiple of 1500. For example, 1050 x 450 / 60 = 7875.
        const int afstand = snelheid.toInt() * duur / 60;
        QCOMPARE(o.antwoord1, tekst::puntVoorLaatsteDrie(afstand) + " km");
        for (int r = 0; r < 5; ++r)
            if (r != rij) {
                QVERIFY(minuten(t[5 + r]) >= 600 && minuten(t[5 + r]) <= 13 * 60 + 50);
                QVERIFY(minuten(t[10 + r]) >= 16 * 60 + 10 && minuten(t[10 + r]) <= 21 * 60 + 50);
            }
    };
    sweep(&Z_vliegtuig_07_09_click, 3, opties);
}

GENERATOR_TEST(TestVliegtuig)
} // namespace vliegtuig_test

#include "vliegtuig.moc"
