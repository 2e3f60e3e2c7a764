#include "exercises/mental/mental.h"
#include "generatortest.h"

namespace komma_test {
// laat keeps the final 0, as in the 1,50 of unlikeDecimalsAndSmallDifferences, where weg turns the
// other number into 1,5.
const float min = 0.2f, plus = 0.7f, laat = 0.7f,
            weg = 0.3f; // coins: minus first; a final 0 dropped below 0.5

// The draws of the four numbers of the worked example: 7,35 and 4,65; 2,2 and 3,8.
QList<float> viertal() {
    // Only the one-decimal numbers 2,2 and 3,8 are followed by a weg coin; the two-decimal numbers
    // take none.
    return {trekVoor(19, 0, 6), trekVoor(10, 1, 7),
            trekVoor(10, 1, 4), trekVoor(19, 0, 3),
            trekVoor(10, 1, 2), weg,
            trekVoor(10, 1, 3), weg};
}

class TestKomma : public QObject {
    Q_OBJECT
  private slots:
    void sums_data();
    void sums();
    void unlikeDecimalsAndSmallDifferences();
};

// t87 is prepended only at niveaus 1 and 2, which start from 87 and subtract; the draw lists of
// niveaus 3 to 6 begin directly with viertal.
void TestKomma::sums_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("som");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QString>("regel4");
    QTest::addColumn<QString>("regel5");
    const QList<float> t87{trekVoor(40, 60, 87)};
    QTest::newRow("1") << 1 << t87 + viertal() + QList<float>{min, min, min}
                       << "Hoeveel is  87 - 7,35 - 2,2 - 4,65 - 3,8 ?" << QStringList{"69", "68", "67", "66"}
                       << "en 4,65 (samen 12), maar ook 2,2 en 3,8 (samen 6)."
                       << "De uitkomst van deze som is dus 87 - 12 - 6 = 69.";
    // The i-th coin sets the sign of an offset of i from the right answer. Here plus, min, plus
    // gives 69 + 1, 69 - 2 and 69 + 3, while min, min, min in row 1 gives 68, 67 and 66.
    QTest::newRow("2") << 2 << t87 + viertal() + QList<float>{plus, min, plus}
                       << "Hoeveel is  87 - 7,35 - 2,2 - 3,8 - 4,65 ?" << QStringList{"69", "70", "67", "72"}
                       << "en 4,65 (samen 12), maar ook 2,2 en 3,8 (samen 6)."
                       << "Het goede antwoord is dus 87 - 12 - 6 = 69.";
    QTest::newRow("3") << 3 << viertal() + QList<float>{plus, plus, plus}
                       << "Hoeveel is  7,35 + 2,2 + 4,65 + 3,8 ?" << QStringList{"18", "19", "20", "21"}
                       << "en 4,65 (samen 12), maar ook 2,2 en 3,8 (samen 6)."
                       << "De uitkomst is dus 12 + 6 = 18.";
    QTest::newRow("4") << 4 << viertal() + QList<float>{min, min, min}
                       << "Hoeveel is  7,35 + 2,2 + 3,8 + 4,65 ?" << QStringList{"18", "17", "16", "15"}
                       << "en 4,65 (samen 12), maar ook 2,2 en 3,8 (samen 6)."
                       << "Alles opgeteld komt er dus uit: 18.";
    QTest::newRow("5") << 5 << viertal() + QList<float>{plus, plus, plus}
                       << "Hoeveel is  7,35 - 2,2 - 3,8 + 4,65 ?" << QStringList{"6", "7", "8", "9"}
                       << "en 4,65 (samen 12), maar ook 2,2 en 3,8 (samen 6)."
                       << "De uitkomst is dus: 12 - 6 = 6.";
    QTest::newRow("6") << 6 << viertal() + QList<float>{min, plus, min}
                       << "Hoeveel is  7,35 - 2,2 + 4,65 - 3,8 ?" << QStringList{"6", "5", "8", "3"}
                       << "en 4,65 (samen 12), maar ook 2,2 en 3,8 (samen 6)."
                       << "Bij elkaar is dat dus: 12 - 6 = 6.";
}

void TestKomma::sums() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, som);
    QFETCH(QStringList, antwoorden);
    QFETCH(QString, regel4);
    QFETCH(QString, regel5);
    ScriptedRun run(draws, niveau);
    run.run(&Z_komma_09_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.tijdslimiet, qint16(20));
    QCOMPARE(run.plaatje.texts(), QStringList{som});
    QCOMPARE(run.plaatje.items()[0].p1, QPointF(400, 600));
    QCOMPARE(::antwoorden(run.o), antwoorden);
    QCOMPARE(run.o.uitlegtekst[3], QString("mooi geheel getal. Hier zijn dat niet alleen 7,35"));
    QCOMPARE(run.o.uitlegtekst[4], regel4);
    QCOMPARE(run.o.uitlegtekst[5], regel5);
}

void TestKomma::unlikeDecimalsAndSmallDifferences() {
    // C = 65 is A's partner and is drawn again (with a new A). The first pass gives 5 - 12,
    // below 1, and is drawn again; then 3,05 and 6,95 keep two digits and one 1,50 its 0.
    const QList<float> gelijk{trekVoor(19, 0, 6), trekVoor(10, 1, 7), trekVoor(10, 1, 4),
                              trekVoor(19, 0, 12)};
    const QList<float> klein{trekVoor(19, 0, 0),
                             trekVoor(10, 1, 3),
                             trekVoor(10, 1, 1),
                             trekVoor(19, 0, 9),
                             trekVoor(10, 1, 10),
                             laat,
                             trekVoor(10, 1, 1),
                             laat,
                             plus,
                             plus,
                             plus};
    // This is the accepted pass: 3,05 - 1,50 + 6,95 - 1,5 = 10 - 3 = 7. Its coins min, plus, plus
    // give the wrong answers 7 - 1, 7 + 2 and 7 + 3.
    const QList<float> goed{trekVoor(19, 0, 0),
                            trekVoor(10, 1, 3),
                            trekVoor(10, 1, 6),
                            trekVoor(19, 0, 9),
                            trekVoor(10, 1, 1),
                            laat,
                            trekVoor(10, 1, 1),
                            weg,
                            min,
                            plus,
                            plus};
    ScriptedRun run(gelijk + klein + goed, 6);
    run.run(&Z_komma_09_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // This is one reseed more than in sums, where no pass is drawn again.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.plaatje.texts(), QStringList{"Hoeveel is  3,05 - 1,50 + 6,95 - 1,5 ?"});
    QCOMPARE(::antwoorden(run.o), (QStringList{"7", "6", "9", "10"}));
}

GENERATOR_TEST(TestKomma)
} // namespace komma_test

#include "komma.moc"
