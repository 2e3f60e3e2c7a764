/*
 * Qt tests for the B_grasveld_01_08_click generator. It shows a lawn split into vertical strips,
 * some mown, and asks what percentage is mown (niveau 1) or still to mow (niveau 2). trekkingen
 * scripts the draws: one picks the strip count from baantjes, then each pass takes one draw per
 * strip, 0.25 for mown and 0.75 for not. Tests run the generator in a ScriptedRun and check the
 * answers, texts, draws, reseeds and picture. In the picture, mown strips are filled boxes in
 * palette colour 10, found with isGemaaid.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;
using platform::PictureItem;

namespace grasveld_test {

// The strip counts a lawn may have; trekkingen depends on their order and the sweep on their
// membership.
const QList<int> baantjes{4, 5, 8, 10, 12, 15, 16};

// The draws for a lawn of n strips, then one pass per marking ("x" mown, "." not mown).
QList<float> trekkingen(int n, const QStringList& passen) {
    // The draw is the middle of one of seven equal slices of [0, 1): the slice at n's place in
    // baantjes. This keeps it clear of both slice edges.
    QList<float> lijst{(static_cast<float>(plaatsIn(baantjes, n)) + 0.5f) / 7.0f};
    // Each strip takes one draw per pass, so every refused pass needs a further marking string.
    for (const QString& pas : passen)
        for (const QChar c : pas)
            lijst << (c == QLatin1Char('x') ? 0.25f : 0.75f);
    return lijst;
}

// The sign that follows the whole part of a half percentage, as in 37 + half + " %".
const QString half = tekst::teken(189);

// Mown strips are boxes in palette colour 10; the dark lawn under them is a box in palette colour
// 2.
bool isGemaaid(const PictureItem& item) {
    return item.kind == PictureItem::Kind::Box && item.color == paletteColor(10);
}

class TestGrasveld : public QObject {
    Q_OBJECT
  private slots:
    void answersAndQuestion_data();
    void answersAndQuestion();
    void explanation_data();
    void explanation();
    void comments_data();
    void comments();
    void lawnIsDrawnAgainUntilAccepted();
    void stripsOfTheLawn();
    void niveauWraps();
    void sweepAllVariants();
};

void TestGrasveld::answersAndQuestion_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("banen");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("regel5");

    QTest::newRow("10 strips, one mown")
        << 1 << 10 << "x........." << QStringList{"10 %", "90 %", "1 %", "9 %"}
        << "Van de 10 is er dus al eentje gedaan.";
    QTest::newRow("8 strips, halves")
        << 1 << 8 << ".x.x...x" << QStringList{"37" + half + " %", "62" + half + " %", "3 %", "5 %"} << " ";
    QTest::newRow("4 strips, asking what is left")
        << 2 << 4 << "xx.x" << QStringList{"25 %", "75 %", "1 %", "3 %"} << " ";
    QTest::newRow("12 strips") << 1 << 12 << "..x...x..x.." << QStringList{"25 %", "75 %", "3 %", "9 %"}
                               << "Van de 12 zijn er dus al 3 gedaan.";
    QTest::newRow("15 strips, what is left")
        << 2 << 15 << "xxxxxxxxxxxx..." << QStringList{"20 %", "80 %", "3 %", "12 %"}
        << "Van de 15 zijn er dus al 12 gedaan.";
    QTest::newRow("16 strips, halves left")
        << 2 << 16 << "xx.............." << QStringList{"87" + half + " %", "12" + half + " %", "14 %", "2 %"}
        << "Van de 16 zijn er dus al 2 gedaan.";
    QTest::newRow("5 strips") << 1 << 5 << "xxxx." << QStringList{"80 %", "20 %", "4 %", "1 %"} << " ";
}

void TestGrasveld::answersAndQuestion() {
    QFETCH(int, niveau);
    QFETCH(int, n);
    QFETCH(QString, banen);
    QFETCH(QStringList, expected);
    QFETCH(QString, regel5);

    // The single pass is accepted, so the reseeds are 1 + n: one for the strip count and one for
    // each strip draw.
    ScriptedRun run(trekkingen(n, {banen}), niveau);
    run.run(&B_grasveld_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1 + n);

    const Oefening& o = run.o;
    QCOMPARE(antwoorden(o), expected);
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.vraagtekst[1], QString("Een grasveld wordt gemaaid."));
    QCOMPARE(o.vraagtekst[2], QString("Wat lichtgroen is, is al gedaan"));
    QCOMPARE(o.vraagtekst[3], QString("en wat donkergroen is, moet nog"));
    QCOMPARE(o.vraagtekst[4], QString("gemaaid worden."));
    QCOMPARE(o.vraagtekst[5], regel5);
    // Niveau 1 asks about the mown part on one line; niveau 2 asks about the rest over two lines.
    if (niveau == 1) {
        QCOMPARE(o.vraagtekst[6], QString("Hoeveel procent is al gemaaid?"));
        QCOMPARE(o.vraagtekst[7], QString(" "));
    } else {
        QCOMPARE(o.vraagtekst[6], QString("Hoeveel procent moet nog gemaaid"));
        QCOMPARE(o.vraagtekst[7], QString("worden?"));
    }
    // The picture carries no text items.
    QVERIFY(run.plaatje.texts().isEmpty());
}

void TestGrasveld::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("banen");
    QTest::addColumn<QStringList>("uitleg");

    // Whole percentages use a plain fraction such as 10/100; half percentages use the spaced form
    // 37 + half / 100.
    QTest::newRow("one of ten mown") << 1 << 10 << "x........."
                                     << QStringList{
                                            "Er zijn 10 baantjes die uiteindelijk gemaaid moeten worden.",
                                            "Hiervan is er al 1 gedaan,",
                                            "dat is dus 1/10 van het hele grasveld.",
                                            "Je kunt ook zeggen: 10/100 van het gras is", "gemaaid = 10 %."};
    QTest::newRow("three of eight mown")
        << 1 << 8 << ".x.x...x"
        << QStringList{"Er zijn 8 baantjes die uiteindelijk gemaaid moeten worden.",
                       "Hiervan zijn er al 3 gedaan,", "dat is dus 3/8 van het hele grasveld.",
                       "Je kunt ook zeggen: 37" + half + " / 100 van het gras is",
                       "gemaaid = 37" + half + " %."};
    // Niveau 2 subtracts the mown count from the total, as in 4 - 3 = 1. The wording of that line
    // changes with the count.
    QTest::newRow("one of four left")
        << 2 << 4 << "xx.x"
        << QStringList{"Er moeten uiteindelijk 4 baantjes gemaaid moeten worden.",
                       "Dus is er nog 4 - 3 = 1 te maaien. Dat is", "dus 1/4 van het hele grasveld.",
                       "Je kunt ook zeggen: 25/100 van het gras moet", "nog gemaaid worden = 25 %."};
    QTest::newRow("fourteen of sixteen left")
        << 2 << 16 << "xx.............."
        << QStringList{"Er moeten uiteindelijk 16 baantjes gemaaid moeten worden.",
                       "Dan zijn er dus nog 16 - 2 = 14 te maaien. Dat is",
                       "dus 14/16 van het hele grasveld.",
                       "Je kunt ook zeggen: 87" + half + " / 100 van het gras moet",
                       "nog gemaaid worden = 87" + half + " %."};
}

void TestGrasveld::explanation() {
    QFETCH(int, niveau);
    QFETCH(int, n);
    QFETCH(QString, banen);
    QFETCH(QStringList, uitleg);

    ScriptedRun run(trekkingen(n, {banen}), niveau);
    run.run(&B_grasveld_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    QCOMPARE(run.o.hulptekst1[1], QString(" ")); // comments, not hints
    QCOMPARE(run.o.uitlegscript[1], QString(" "));
    QCOMPARE(run.o.tijdslimiet, qint16(0));
    QCOMPARE(run.o.antwoordmodus, QString(" "));
}

void TestGrasveld::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("fout2");
    QTest::addColumn<QStringList>("fout3");
    QTest::addColumn<QStringList>("fout4");

    QTest::newRow("variant 1") << 1
                               << QStringList{"Jouw antwoord gaat over de baantjes die nog",
                                              "gemaaid moeten worden..."}
                               << QStringList{"Je moet een percentage berekenen en niet", "een aantal..."}
                               << QStringList{"Je hebt alleen het aantal baantjes geteld dat nog",
                                              "gemaaid moet worden. De vraag gaat over het",
                                              "percentage dat al gemaaid is...!"};
    QTest::newRow("variant 2") << 2
                               << QStringList{"Je hebt het percentage berekend voor",
                                              "datgene wat al gedaan is...", "Lees de vraag nog eens goed."}
                               << QStringList{"Jouw antwoord is eigenlijk alleen maar",
                                              "het aantal baantjes dat nog gedaan moet",
                                              "worden en niet het percentage..."}
                               << QStringList{"Je hebt het aantal gemaaide baantjes geteld.",
                                              "Kijk goed naar de vraag, dan zie je",
                                              "dat het om de te maaien baantjes gaat en dat",
                                              "bovendien een percentage gevraagd wordt."};
}

void TestGrasveld::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, fout2);
    QFETCH(QStringList, fout3);
    QFETCH(QStringList, fout4);

    // Five strips with the first mown; only niveau changes the comments.
    ScriptedRun run(trekkingen(5, {"x...."}), niveau);
    run.run(&B_grasveld_01_08_click);
    QCOMPARE(regels(run.o.fouttekst2), fout2);
    QCOMPARE(regels(run.o.fouttekst3), fout3);
    QCOMPARE(regels(run.o.fouttekst4), fout4);
}

void TestGrasveld::lawnIsDrawnAgainUntilAccepted() {
    // Half, none and all are refused; each pass repaints the dark lawn and draws every mark again.
    ScriptedRun run(trekkingen(4, {"x.x.", "....", "xxxx", ".xxx"}), 1);
    // Half of four, none and all are refused in turn. The fourth pass, three of four, is accepted
    // and gives 75 % mown.
    run.run(&B_grasveld_01_08_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One reseed for the strip count, plus four per pass over four passes: 1 + 16 = 17.
    QCOMPARE(run.random.reseeds(), 1 + 4 * 4);
    QCOMPARE(antwoorden(run.o), QStringList({"75 %", "25 %", "3 %", "1 %"}));

    int donker = 0;
    QList<double> gemaaid;
    for (const PictureItem& item : run.plaatje.items()) {
        // Each dark box covers the whole lawn, 5400 by 2482.
        if (item.kind == PictureItem::Kind::Box && item.color == paletteColor(2)) {
            QVERIFY(item.filledBox);
            QCOMPARE(item.p1, QPointF(0, 0));
            QCOMPARE(item.p2, QPointF(5400, 2482));
            QVERIFY(gemaaid.isEmpty()); // the strips come after the last repaint
            ++donker;
        }
        if (isGemaaid(item)) gemaaid << item.p1.x();
    }
    // One dark repaint per pass.
    QCOMPARE(donker, 4);
    // Strips are 5400 / 4 = 1350 wide, so ".xxx" puts mown boxes at 1350, 2700 and 4050.
    QCOMPARE(gemaaid, QList<double>({1350, 2700, 4050}));
}

void TestGrasveld::stripsOfTheLawn() {
    // Sixteen strips with every other strip mown from the first, six in all: 6/16 = 37 and a half
    // percent.
    ScriptedRun run(trekkingen(16, {"x.x.x.x.x.x....."}), 1);
    run.run(&B_grasveld_01_08_click);
    QCOMPARE(run.random.remaining(), 0);
    QList<double> gemaaid, lijnen;
    for (const PictureItem& item : run.plaatje.items()) {
        if (isGemaaid(item)) {
            QVERIFY(item.filledBox);
            // Each strip is 5400 / 16 = 337.5 wide and spans the full height of 2482.
            QCOMPARE(item.p2 - item.p1, QPointF(337.5, 2482));
            gemaaid << item.p1.x();
        } else if (item.kind == PictureItem::Kind::Line) {
            QCOMPARE(item.color, paletteColor(0));
            QCOMPARE(item.p1.x(), item.p2.x());
            QCOMPARE(item.p1.y(), 0.0);
            QCOMPARE(item.p2.y(), 2482.0);
            lijnen << item.p1.x();
        }
    }
    QCOMPARE(gemaaid, QList<double>({0, 675, 1350, 2025, 2700, 3375}));
    // There is one vertical line per strip, at its left edge: from x = 0 up to 15 · 337.5 =
    // 5062.5, with none at the right edge of the lawn.
    QCOMPARE(lijnen.size(), 16);
    for (int j = 0; j < 16; ++j)
        QCOMPARE(lijnen[j], 337.5 * j);
    // The answers are 37 and a half percent mown, 62 and a half percent left, then 6 and 10
    // strips.
    QCOMPARE(antwoorden(run.o), QStringList({"37" + half + " %", "62" + half + " %", "6 %", "10 %"}));
}

void TestGrasveld::niveauWraps() {
    // Niveau 3 is past the two variants and falls back to 1, which asks about the mown part.
    ScriptedRun run(trekkingen(4, {"x..."}), 3);
    run.run(&B_grasveld_01_08_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[6], QString("Hoeveel procent is al gemaaid?"));
}

void TestGrasveld::sweepAllVariants() {
    SweepOptions opties;
    // n is counted from the strip lines and k from the mown boxes of each generated exercise.
    opties.controle = [](const Oefening& o, int variant) {
        int n = 0, k = 0;
        for (const PictureItem& item : o.plaatje.items()) {
            if (item.kind == PictureItem::Kind::Line) ++n;
            if (isGemaaid(item)) ++k;
        }
        QVERIFY(baantjes.contains(n));
        // At least one strip is mown and at least one is not, and never exactly half.
        QVERIFY(k > 0 && k < n && 2 * k != n);
        // These limits keep the percentage whole or half. 12 strips give only 25 % or 75 %, and 15
        // strips in steps of 3 give multiples of 20 %. 16 strips in steps of 2 give multiples of
        // 12 and a half percent. 4, 5, 8 and 10 strips always give whole or half values.
        if (n == 12) QVERIFY(k == 3 || k == 9);
        if (n == 15) QVERIFY(k % 3 == 0);
        if (n == 16) QVERIFY(k % 2 == 0);
        // Variant 1 asks about the mown strips, variant 2 about the rest.
        const int gevraagd = variant == 1 ? k : n - k;
        QCOMPARE(o.antwoord3, QString::number(gevraagd) + " %");
        QCOMPARE(o.antwoord4, QString::number(n - gevraagd) + " %");
        // A whole or half percentage.
        const double procent = 100.0 * gevraagd / n;
        const QString verwacht = procent == std::floor(procent)
                                     ? QString::number(procent) + " %"
                                     : QString::number(std::floor(procent)) + half + " %";
        // For 3 of 8, 37.5 is not whole, so the expected text is 37, then half, then " %".
        QCOMPARE(o.antwoord1, verwacht);
    };
    sweep(&B_grasveld_01_08_click, 2, opties);
}

GENERATOR_TEST(TestGrasveld)
} // namespace grasveld_test

#include "grasveld.moc"
