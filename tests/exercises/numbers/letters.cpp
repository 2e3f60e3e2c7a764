/*
 * Tests the exercise that writes a number out in Dutch words on the picture and asks for it in
 * digits, running B_letters_11_01_click on scripted draws. cijfers builds the seven digit draws
 * that every variant consumes, followed by one more draw at niveau 1 and two at niveaus 2 and 3.
 * In every row answer 4 combines the rearrangements of answers 2 and 3. A number whose words pass
 * 56 characters, or whose swap would leave it unchanged, is drawn again, doubling the reseeds from
 * 2 to 4. sweepAllVariants checks answer lengths, the 56-character cap and that each wrong answer
 * holds the right answer's digits.
 */
#include "exercises/numbers/numbers.h"
#include "generatortest.h"
#include "platform/palette.h"

#include <algorithm>

using platform::paletteColor;
using platform::PictureItem;

namespace letters_test {

// The seven digit draws in the generator's order: u0, t0, h0, u1, t1, h1, m.
QList<float> cijfers(int m, int h1, int t1, int u1, int h0, int t0, int u0) {
    // The tens digits and h1 and m go through trekVoor(9, 1, ...), the other three through
    // trekVoor(10, 0, ...), which is where the rows put their zeros. All seven are drawn whatever
    // the variant, e.g. 47.315 is cijfers(1, 1, 4, 7, 3, 1, 5), with m and h1 drawn but not shown.
    return {trekVoor(10, 0, u0), trekVoor(9, 1, t0), trekVoor(10, 0, h0), trekVoor(10, 0, u1),
            trekVoor(9, 1, t1),  trekVoor(9, 1, h1), trekVoor(9, 1, m)};
}

// Built with fromUtf8 because the word holds accented letters; the rows glue it into longer words.
const QString een = QString::fromUtf8("één");

class TestLetters : public QObject {
    Q_OBJECT
  private slots:
    void numbers_data();
    void numbers();
    void comments_data();
    void comments();
    void sweepAllVariants();
};

void TestLetters::numbers_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("reseeds");
    QTest::addColumn<QString>("woorden");
    QTest::addColumn<QStringList>("verwacht");

    // A number accepted at once costs two reseeds.
    QTest::newRow("47.315") << 1 << cijfers(1, 1, 4, 7, 3, 1, 5) + QList<float>{0.3f} << 2
                            << "zevenenveertigduizend driehonderdvijftien"
                            << QStringList{"47.315", "74.315", "47.135", "74.135"};
    QTest::newRow("347.015 keeps its zero, no hundreds word")
        << 2 << cijfers(1, 3, 4, 7, 0, 1, 5) + QList<float>{0.6f, 0.5f} << 2
        << "driehonderdzevenenveertigduizend vijftien"
        << QStringList{"347.015", "374.015", "347.105", "374.105"};
    // Niveau 4 runs as variant 1, and swapping 4 with 0 puts the zero in front, kept as 04.315.
    QTest::newRow("40.315: the swap keeps its leading zero")
        << 4 << cijfers(1, 1, 4, 0, 3, 1, 5) + QList<float>{0.9f} << 2 << "veertigduizend driehonderdvijftien"
        << QStringList{"40.315", "04.315", "40.351", "04.351"};
    QTest::newRow("52.060") << 1 << cijfers(1, 1, 5, 2, 0, 6, 0) + QList<float>{0.2f} << 2
                            << "tweeenvijftigduizend zestig"
                            << QStringList{"52.060", "25.060", "52.600", "25.600"};
    QTest::newRow("hundreds digit 1 says honderd alone")
        << 2 << cijfers(1, 1, 2, 1, 1, 1, 3) + QList<float>{0.2f, 0.8f} << 2
        << "honderd" + een + "entwintigduizend honderddertien"
        << QStringList{"121.113", "211.113", "121.131", "211.131"};
    // The words of 1.231.410 come to exactly 56 characters and are accepted; with a 7 for the 4
    // they reach 57, which the next row redraws.
    QTest::newRow("1.231.410: 56 characters")
        << 3 << cijfers(1, 2, 3, 1, 4, 1, 0) + QList<float>{0.3f, 0.7f} << 2
        << een + "miljoen tweehonderd" + een + "endertigduizend vierhonderdtien"
        << QStringList{"1.231.410", "2.131.410", "1.231.401", "2.131.401"};
    // The rejected number and its two extra draws are followed by a full second set, so the
    // reseeds rise to 4.
    QTest::newRow("57 characters are drawn again")
        << 3
        << cijfers(1, 2, 3, 1, 7, 1, 0) + QList<float>{0.3f, 0.3f} + cijfers(1, 2, 3, 1, 4, 1, 0) +
               QList<float>{0.6f, 0.7f}
        << 4 << een + "miljoen tweehonderd" + een + "endertigduizend vierhonderdtien"
        << QStringList{"1.231.410", "1.213.410", "1.231.401", "1.213.401"};
    // 44.315 would swap 4 with 4 into itself, so the first eight draws are spent and the second
    // set gives 21.335.
    QTest::newRow("equal digits swapped are drawn again")
        << 1
        << cijfers(1, 1, 4, 4, 3, 1, 5) + QList<float>{0.3f} + cijfers(1, 1, 2, 1, 3, 3, 5) +
               QList<float>{0.7f}
        << 4 << een + "entwintigduizend driehonderdvijfendertig"
        << QStringList{"21.335", "12.335", "21.353", "12.353"};
}

void TestLetters::numbers() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, reseeds);
    QFETCH(QString, woorden);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(draws, niveau);
    run.run(&B_letters_11_01_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), reseeds);
    QCOMPARE(antwoorden(run.o), verwacht);
    // Niveaus above 3 are reported as 1.
    QCOMPARE(run.o.niveau, niveau > 3 ? 1 : niveau);
    // The explanation script prints the right answer after a fixed label.
    QCOMPARE(regels(run.o.uitlegscript), QStringList{"PRINT_1000_1700_1_12_in cijfers:  " + verwacht[0]});

    const auto& items = run.plaatje.items();
    // The picture holds only the words, as one text item.
    QCOMPARE(items.size(), size_t(1));
    QCOMPARE(items[0].text, woorden);
    QCOMPARE(items[0].p1, QPointF(50, 800));
    QCOMPARE(items[0].fontSize, 9.0);
    QCOMPARE(items[0].color, paletteColor(1));
    QCOMPARE(run.plaatje.backColor(), paletteColor(14));
}

void TestLetters::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");
    QTest::newRow("1") << 1 << QStringList{"De laatste drie cijfers zijn wel goed."}
                       << QStringList{"In het laatste deel van het getal zijn nog",
                                      "twee cijfers verwisseld."}
                       << QStringList{"Er staan vier cijfers nog niet op de goede", "plaats..."};
    QTest::newRow("2") << 2
                       << QStringList{"In het linker deel van het getal zijn", "twee cijfers verwisseld..."}
                       << QStringList{"In het laatste deel van het getal zijn twee", "cijfers verwisseld."}
                       << QStringList{"Vier cijfers staan nog niet op de goede", "plaats, dus..."};
    QTest::newRow("3") << 3 << QStringList{"De eerste twee cijfers zijn niet goed."}
                       << QStringList{"In het laatste deel van het getal staan",
                                      "twee cijfers nog niet op de goede plaats."}
                       << QStringList{"Er staan vier cijfers nog niet op de juiste", "plaats..."};
}

void TestLetters::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);
    // Variant 3 with the last two digits of the thousands swapped keeps the same comment.
    ScriptedRun run(cijfers(1, 2, 3, 1, 4, 1, 0) + QList<float>{0.7f, 0.7f}, niveau);
    run.run(&B_letters_11_01_click);
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{" ", "Hiernaast zie je een getal", "dat helemaal in letters", "is geschreven.", " ",
                          "Hoe schrijf je het in cijfers?"}));
    QCOMPARE(regels(run.o.uitlegtekst), (QStringList{"Lees het getal per stukje. Als je een spatie",
                                                     "tegenkomt, zet dan een punt tussen de cijfers."}));
}

void TestLetters::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The 56-character cap on the words, the limit the 56 and 57 character rows of
        // numbers_data sit on.
        QVERIFY(o.plaatje.items().front().text.size() <= 56);
        // Lengths include the points: 47.315 has 6, 347.015 has 7, 1.231.410 has 9.
        QCOMPARE(o.antwoord1.size(), variant == 1 ? 6 : variant == 2 ? 7 : 9);
        // Every wrong answer holds the same digits.
        auto gesorteerd = [](QString t) {
            t.remove('.');
            std::sort(t.begin(), t.end());
            return t;
        };
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(gesorteerd(o.antwoord(i)), gesorteerd(o.antwoord1));
    };
    sweep(&B_letters_11_01_click, 3, opties);
}

GENERATOR_TEST(TestLetters)
} // namespace letters_test

#include "letters.moc"
