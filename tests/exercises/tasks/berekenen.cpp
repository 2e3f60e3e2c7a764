/*
 * Checks the power exercise generator. Each row scripts a base and an exponent and expects four
 * answers: the power, the product, the power with base and exponent swapped, and the sum. draws
 * covers the redraw rules per level, workedExample pins the texts and the picture with its raised
 * exponent, and commentsByVariant checks the wrong-answer texts at level 3.
 */
#include "exercises/tasks/tasks.h"
#include "generatortest.h"

namespace berekenen_test {

class TestBerekenen : public QObject {
    Q_OBJECT
  private slots:
    void draws_data();
    void draws();
    void workedExample();
    void commentsByVariant();
};

void TestBerekenen::draws_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("uitleg1");
    // Base 8 takes exponent 3, and 3 to the eighth is too large: always drawn again.
    QTest::newRow("variant 3 ends with 9 squared")
        << 3 << QList<float>{0.25f, 0.5f, 0.75f} << 2 << QStringList{"81", "18", "512", "11"}
        << "Er staat 9 in het kwadraat.";
    // 2 to the fourth and 4 squared are both 16, so the swapped answer would equal the right one.
    // The pair is drawn again, and 2 cubed gives 8, 6, 9 and 5.
    QTest::newRow("2 to the fourth gives 16 twice")
        << 1 << QList<float>{0.25f, trekVoor(6, 3, 4), 0.25f, trekVoor(6, 3, 3)} << 2
        << QStringList{"8", "6", "9", "5"} << "Er staat 2 tot de derde.";
    QTest::newRow("variant 2 rejects base 7")
        << 2 << QList<float>{trekVoor(4, 4, 7), 0.5f, trekVoor(4, 4, 6), 0.5f} << 2
        << QStringList{"216", "18", "729", "9"} << "Er staat 6 tot de derde.";
    // When base and exponent are both 4, the swapped power is the same as the power, so the draw
    // is repeated and 5 cubed is used instead.
    QTest::newRow("4 to the fourth has equal texts")
        << 2 << QList<float>{trekVoor(4, 4, 4), 0.9f, trekVoor(4, 4, 5), 0.1f} << 2
        << QStringList{"125", "15", "243", "8"} << "Er staat 5 tot de derde.";
    // Level 4 still yields an exercise after one reseed: 2 to the eighth is 256, 2 x 8 is 16, 8
    // squared is 64 and 2 + 8 is 10.
    QTest::newRow("niveau 4 wraps") << 4 << QList<float>{trekVoor(2, 2, 2), trekVoor(6, 3, 8)} << 1
                                    << QStringList{"256", "16", "64", "10"} << "Er staat 2 tot de achtste.";
}

void TestBerekenen::draws() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    ScriptedRun run(draws, niveau);
    run.run(&L_berekenen_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // The expected reseed count differs per row, so it is a data column rather than a fixed
    // number.
    QCOMPARE(run.random.reseeds(), reseeds);
    QTEST(antwoorden(run.o), "answers");
    QTEST(run.o.uitlegtekst[1], "uitleg1");
}

void TestBerekenen::workedExample() {
    ScriptedRun run({trekVoor(2, 2, 3), trekVoor(4, 3, 4)}, 1);
    run.run(&L_berekenen_00_11_click);
    const Oefening& o = run.o;
    // Base 3 and exponent 4 give 3 to the fourth = 81, 3 x 4 = 12, the swapped 4 cubed = 64 and 3
    // + 4 = 7.
    QCOMPARE(antwoorden(o), (QStringList{"81", "12", "64", "7"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Hiernaast zie je een", "som.", " ", "Bereken de uitkomst."}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Er staat 3 tot de vierde.", "Om deze macht uit te rekenen doe je 3 x 3 x 3 x 3",
                          "met als uitkomst: 81"}));
    QCOMPARE(regels(o.uitlegscript), QStringList{"PRINT_2550_700_15_20_81"});

    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].text, QString(" 3"));
    QCOMPARE(items[0].p1, QPointF(1500, 690));
    // The exponent is placed at y 550, against 690 for the base, in a smaller bold font.
    QCOMPARE(items[1].text, QString("4"));
    QCOMPARE(items[1].p1.y(), 550.0);
    QCOMPARE(items[1].fontSize, 12.0);
    QVERIFY(items[1].bold);
    QCOMPARE(items[2].text, QString("  =  "));
    QCOMPARE(items[2].p1.y(), 730.0);
    QCOMPARE(items[2].fontSize, 20.0);
}

void TestBerekenen::commentsByVariant() {
    ScriptedRun run({0.25f, 0.5f, 0.75f}, 3);
    run.run(&L_berekenen_00_11_click);
    QCOMPARE(regels(run.o.fouttekst3),
             (QStringList{"Je hebt de exponent en het grondtal met elkaar ", "verwisseld."}));
    QCOMPARE(regels(run.o.fouttekst4),
             (QStringList{"Heb je soms een optelling gedaan?", "Je moet een macht uitrekenen.",
                          "Probeer het nog een keer."}));
    QCOMPARE(regels(run.o.hulptekst1), QStringList{});
}

GENERATOR_TEST(TestBerekenen)
} // namespace berekenen_test

#include "berekenen.moc"
