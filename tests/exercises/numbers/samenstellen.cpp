/*
 * Checks the place-value generator L_samenstellen_11_06_click, which asks for the number built
 * from four digits at named places. The scripted draws start with one that picks the order in
 * which the places are named, followed by digit draws built by cijfers(). workedExample() and
 * answers() compare the answers, the question lines and the picture. comments() compares the
 * feedback for each wrong choice per level, and sweepAllVariants() checks rules that must hold for
 * any draw in three variants.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace samenstellen_test {
// Maps each digit, in the given order, to its scripted draw trekVoor(8, 2, v), so rows can be
// written as digits instead of draws.
QList<float> cijfers(std::initializer_list<int> c) {
    QList<float> lijst;
    for (int v : c)
        lijst << trekVoor(8, 2, v);
    return lijst;
}

class TestSamenstellen : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void answers_data();
    void answers();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

void TestSamenstellen::workedExample() {
    // A repeated 5 is drawn again.
    ScriptedRun run(QList<float>{trekVoor(5, 1, 2)} + cijfers({5, 5, 7, 3, 2}), 4);
    run.run(&L_samenstellen_11_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.niveau, 1);
    const Oefening& o = run.o;
    // Worked: 3 thousands + 5 hundreds + 7 tens + 2 tenths = 3.570,2, with '.' grouping thousands
    // and ',' before the decimals. 3.520,7 swaps tens and tenths, 3.750,2 swaps tens and hundreds,
    // and 2.750,3 mixes all of them, matching the level 1 feedback in comments_data().
    QCOMPARE(antwoorden(o), (QStringList{"3.570,2", "3.520,7", "3.750,2", "2.750,3"}));
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Hoe schrijf je een getal dat", "bestaat uit 5 honderdtallen,",
                          "7 tientallen, 3 duizendtallen en", "2 tienden?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"In deze som gaat het om de plaats van de cijfers.",
                                                 "De gegeven cijfers kun je ook los van elkaar schrijven:",
                                                 "de 5 honderdtallen schrijf je als 500, de 7 tientallen",
                                                 "als 70, de 3 duizendtallen als 3.000 en de 2 tienden",
                                                 "als 0,2. Als je deze allemaal optelt, krijg je 3.570,2."}));
    // The script holds a single PRINT line that ends with the right answer.
    QCOMPARE(regels(o.uitlegscript), QStringList{"PRINT_2000_900_15_20_3.570,2"});
    QCOMPARE(o.goedepositie, qint16(0));

    QCOMPARE(run.plaatje.backColor(), paletteColor(1));
    const auto& items = run.plaatje.items();
    QCOMPARE(items.size(), size_t(4));
    // The four digits go to the corners in the order the question names them: 5, 7, 3, 2.
    const QList<QPointF> hoeken{{100, 100}, {5100, 100}, {100, 1600}, {5100, 1600}};
    const QStringList teksten{"5", "7", "3", "2"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(items[i].text, teksten[i]);
        QCOMPARE(items[i].p1, hoeken[i]);
        QCOMPARE(items[i].fontSize, 21.0);
        QCOMPARE(items[i].color, paletteColor(14));
    }
}

void TestSamenstellen::answers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("regel3");

    QTest::newRow("variant 2, order 1")
        << 2 << QList<float>{trekVoor(5, 1, 1)} + cijfers({7, 5, 2, 3})
        << QStringList{"570,23", "520,73", "370,25", "750,32"} << "bestaat uit 7 tientallen,";
    QTest::newRow("variant 2, order 5")
        << 2 << QList<float>{trekVoor(5, 1, 5)} + cijfers({3, 7, 5, 2})
        << QStringList{"570,23", "520,73", "370,25", "750,32"} << "bestaat uit 3 honderdsten,";
    QTest::newRow("variant 3, order 2")
        << 3 << QList<float>{trekVoor(5, 1, 2)} + cijfers({2, 7, 3, 4})
        << QStringList{"70,234", "20,734", "70,432", "30,472"} << "bestaat uit 2 tienden,";
    // Variant 1 uses thousands: 4 thousands, 8 hundreds, 9 tens and 6 tenths give 4.890,6.
    QTest::newRow("variant 1, order 3")
        << 1 << QList<float>{trekVoor(5, 1, 3)} + cijfers({9, 8, 6, 4})
        << QStringList{"4.890,6", "4.860,9", "4.980,6", "6.980,4"} << "bestaat uit 9 tientallen,";
}

void TestSamenstellen::answers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, regel3);
    ScriptedRun run(draws, niveau);
    run.run(&L_samenstellen_11_06_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.vraagtekst[3], regel3);
}

// comments() uses the same draws for every row, so only the level changes the feedback texts.
void TestSamenstellen::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    QTest::newRow("1") << 1 << QStringList{"Je hebt de tienden en tientallen verwisseld."}
                       << QStringList{"Je hebt de tientallen en honderdtallen verwisseld."}
                       << QStringList{"Je hebt alle cijfers door elkaar gegooid!",
                                      "Denk nog eens goed na over de waarde van elk cijfer."};
    QTest::newRow("2") << 2 << QStringList{"Je hebt de tientallen en tienden verwisseld."}
                       << QStringList{"Je hebt de honderdtallen en honderdsten verwisseld."}
                       << QStringList{"Kijk goed naar de waarde van elk cijfer.",
                                      "Je hebt alles door elkaar gegooid."};
    QTest::newRow("3") << 3 << QStringList{"Je bent in de war met de tienden en tientallen."}
                       << QStringList{"Je hebt de tienden en duizendsten verwisseld."}
                       << QStringList{"Je hebt alle cijfers door elkaar gegooid!",
                                      "Kijk vooral hoeveel elk cijfer waard is."};
}

void TestSamenstellen::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    // Variant 3, order 2: tenths 2, tens 7, hundredths 3, thousandths 4.
    ScriptedRun run(QList<float>{trekVoor(5, 1, 2)} + cijfers({2, 7, 3, 4}), niveau);
    run.run(&L_samenstellen_11_06_click);
    // The first hint line is a single blank.
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
    // At level 3 these digits land on tenths, tens, hundredths and thousandths: 0,2 + 70 + 0,03 +
    // 0,004 = 70,234.
    if (niveau == 3) {
        QCOMPARE(run.o.uitlegtekst[3], QString("de 2 tienden schrijf je als 0,2, de 7 tientallen"));
        QCOMPARE(run.o.uitlegtekst[4], QString("als 70, de 3 honderdsten als 0,03 en de 4 duizendsten"));
        QCOMPARE(run.o.uitlegtekst[5], QString("als 0,004. Als je deze allemaal optelt, krijg je 70,234."));
    }
}

void TestSamenstellen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        QString cijfers;
        // The picture holds only the four digit texts, so joining them gives four characters.
        for (const auto& item : o.plaatje.items())
            cijfers += item.text;
        // The four digits must be distinct and none may be 0 or 1, so any 0 in the answer comes
        // from a place that is not given.
        QCOMPARE(QSet<QChar>(cijfers.begin(), cijfers.end()).size(), 4);
        QVERIFY(!cijfers.contains('0') && !cijfers.contains('1'));
        // Only variant 1 reaches the thousands, and only thousands are written with a '.'
        // separator.
        QCOMPARE(o.antwoord1.contains('.'), variant == 1);
        // Exactly one zero is allowed, the empty units place in every example shown: 3.570,2,
        // 570,23 and 70,234.
        QCOMPARE(o.antwoord1.count('0'), 1);
    };
    sweep(&L_samenstellen_11_06_click, 3, opties);
}

GENERATOR_TEST(TestSamenstellen)
} // namespace samenstellen_test

#include "samenstellen.moc"
