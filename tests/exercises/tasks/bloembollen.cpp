/*
 * Tests the flower-bulb box exercise, in which four people divide the box volume by the cube
 * volume and take a percentage, each in a different way. trekking scripts the percentage, the cube
 * side, a multiplier, the two other box sides and the right answer's position. The first box side
 * comes out as the multiplier times the side cubed. rijen rejoins the picture's text pieces into
 * one string per person so rows can be compared whole, while exponentForm checks the separate
 * pieces at level 1.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace bloembollen_test {

// The third box side is drawn before the second, each in steps of 10, counted from 100 and from
// 50: 120 becomes 2 and 70 becomes 2.
QList<float> trekking(int p, int z, int keer, int s2, int s3, int g) {
    return {trekVoor(25, 10, p),
            trekVoor(4, 4, z),
            trekVoor(2, 1, keer),
            trekVoor(5, 0, (s3 - 100) / 10),
            trekVoor(5, 0, (s2 - 50) / 10),
            trekVoor(4, 1, g)};
}

// The texts of each row joined, and the texts of one row apart.
QStringList rijen(const platform::Picture& pic) {
    QStringList r;
    for (const auto& item : pic.items()) {
        // A piece at x 200, which is each person's label, opens a new row. The first piece opens
        // one too, and an empty picture gives an empty list.
        if (r.isEmpty() || item.p1.x() == 200) r << QString();
        r.back() += item.text;
    }
    return r;
}

class TestBloembollen : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void exponentForm();
    void largeBox();
};

void TestBloembollen::workedExample() {
    // Side 4 and multiplier 2 make the box 128 x 70 x 120. The distractors use 81, which is 3 to
    // the fourth, the base and exponent of 4 cubed swapped.
    ScriptedRun run(trekking(15, 4, 2, 70, 120, 3), 2);
    run.run(&M_bloembollen_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    const Oefening& o = run.o;
    QCOMPARE(o.goedepositie, qint16(3));
    QCOMPARE(antwoorden(o), (QStringList{"Erna", "Frank", "Willy", "Boris"}));
    QCOMPARE(rijen(run.plaatje),
             (QStringList{"Erna....... 128x70x120 : (64 x 0,15)", "Frank...... 128x70x120 : (81 x 0,15)",
                          "Willy....... (128x70x120) : 64 x 0,15", "Boris...... (128x70x120) : 81 x 0,15"}));
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(1));
    QCOMPARE(run.plaatje.items()[0].color, platform::paletteColor(14));
    QCOMPARE(
        regels(o.vraagtekst),
        (QStringList{"Een kist van 128x70x120 cm is vol met", "doosjes bloembollen. De doosjes hebben",
                     "de vorm van een kubus met zijden van", "4 cm. Bij controle van de kwaliteit van de",
                     "bloembollen wordt 15 % van de doosjes", "afgekeurd. Wie berekent op de goede",
                     "manier het aantal afgekeurde doosjes?"}));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Het aantal doosjes vind je door het volume van de kist",
                          "(128x70x120 cm) te delen door het volume van een",
                          "doosje (het volume van een doosje is 4" + tekst::teken(179) + " = 64).",
                          "Van de uitkomst daarvan neem je 15 %.", "Willy heeft het goed."}));
    // Button A (Erna) shows the comment of calculation 3, the wrong order.
    QCOMPARE(regels(o.fouttekst3),
             (QStringList{"Je hebt een verkeerde volgorde gekozen.", "De macht is wel goed."}));
}

void TestBloembollen::exponentForm() {
    ScriptedRun run(trekking(15, 4, 2, 70, 120, 3), 5);
    run.run(&M_bloembollen_00_11_click);
    // Level 5 wraps to level 1, which has the other background colour and writes powers with a
    // raised exponent.
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(0));
    const auto& items = run.plaatje.items();
    // Willy's row: label, the text up to the base, the raised exponent, the rest.
    QCOMPARE(items[8].text, QString("Willy....... "));
    QCOMPARE(items[9].text, QString("(128x70x120) : 4"));
    QCOMPARE(items[10].text, QString("3"));
    QCOMPARE(items[10].p1.y(), 1000.0);
    QCOMPARE(items[10].fontSize, 8.25);
    QCOMPARE(items[11].text, QString(" x 0,15"));
    QCOMPARE(items[11].p1.y(), 1100.0);
    QCOMPARE(items[11].fontSize, 12.0);
    // Frank's row writes the swapped power as 3 with a raised 4.
    QCOMPARE(items[5].text, QString("128x70x120 : (3"));
    QCOMPARE(items[6].text, QString("4"));
    QCOMPARE(items[7].text, QString(" x 0,15)"));
    QCOMPARE(run.o.uitlegtekst[3], "doosje (het volume van een doosje is 4" + tekst::teken(179) + ").");
    QCOMPARE(regels(run.o.fouttekst2), (QStringList{"De macht is niet goed...", "Kies een ander antwoord."}));
}

void TestBloembollen::largeBox() {
    // Side 7 and multiplier 1 give 343, which is 7 cubed, and 2.187 is 3 to the seventh. Position
    // 1 makes Erna's row the right one.
    ScriptedRun run(trekking(34, 7, 1, 90, 140, 1), 4);
    run.run(&M_bloembollen_00_11_click);
    QCOMPARE(
        rijen(run.plaatje),
        (QStringList{"Erna....... (343x90x140) : 343 x 0,34", "Frank...... (343x90x140) : 2.187 x 0,34",
                     "Willy....... 343x90x140 : (343 x 0,34)", "Boris...... 343x90x140 : (2.187 x 0,34)"}));
}

GENERATOR_TEST(TestBloembollen)
} // namespace bloembollen_test

#include "bloembollen.moc"
