/*
 * Checks the chocolate-sharing exercise, where bars are divided among children and the answer is
 * the number of bars over the number of children. Every run starts with plaatjeDraws(), the eight
 * draws for the picture. On niveaus that draw a bar count, one more draw for it follows. Odd
 * niveaus word the question as bars shared over children and even niveaus as children sharing
 * bars, with matching hints. Tests cover the question for each niveau, the explanation, hints, the
 * drawn picture, wrapping of the niveau and a sweep over the 14 variants.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace chocolade_test {

// The picture's draws: wrapper colour, label colour, chocolate colour and length.
QList<float> plaatjeDraws(int lengte = 500, int labelKleur = 4) {
    // The three wrapper floats each scale 255 into a colour channel of the wrapper box; the label
    // draw picks the palette index of the label text; the bar's green 70 and blue 35 match the
    // draws of 70 and 35; the last draw is the bar length, 300 to 999.
    return {0.5f,
            0.25f,
            0.75f,
            trekVoor(8, 0, labelKleur),
            trekVoor(30, 0, 28),
            trekVoor(20, 60, 70),
            trekVoor(30, 20, 35),
            trekVoor(700, 300, lengte)};
}

const QString een = tekst::een();

class TestChocolade : public QObject {
    Q_OBJECT
  private slots:
    void variants_data();
    void variants();
    void explanation();
    void hints_data();
    void hints();
    void picture_data();
    void picture();
    void niveauWraps();
    void sweepAllVariants();
};

void TestChocolade::variants_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("repen"); // the draw of the number of bars, if any
    QTest::addColumn<QStringList>("vraag");
    QTest::addColumn<QStringList>("verwacht");

    const QString laatste = "Welk deel van een reep krijgt ieder kind?";
    // A is the odd-niveau wording and B the even one; both end on the same closing question.
    auto A = [&](const QString& regel2) {
        return QStringList{
            " ", regel2, "kinderen verdeeld worden, zodat ieder kind", "een even groot stuk krijgt.",
            " ", laatste};
    };
    auto B = [&](const QString& regel2) {
        return QStringList{" ", regel2, "zodat ieder kind een even", "groot deel krijgt.", " ", laatste};
    };
    // Niveau 1 draws no bar count. The answers are bars/children, its inverse, then each over bars
    // + children (2/3, 3/2, 2/5, 3/5), with the right one in place 0.
    QTest::newRow("1") << 1 << QList<float>{} << A("Er moeten 2 repen over drie")
                       << QStringList{"2/3", "3/2", "2/5", "3/5"};
    QTest::newRow("2, 11 bars") << 2 << QList<float>{trekVoor(3, 0, 2)}
                                << B("Vier kinderen verdelen 11 repen,")
                                << QStringList{"11/4", "4/11", "11/15", "4/15"};
    QTest::newRow("12, 7 bars") << 12 << QList<float>{trekVoor(3, 0, 0)}
                                << B("Vier kinderen verdelen 7 repen,")
                                << QStringList{"7/4", "4/7", "7/11", "4/11"};
    // In these rows 0.49 and 0.1 give 2 bars, while 0.5 and 0.9 give 4.
    QTest::newRow("3, 2 bars") << 3 << QList<float>{0.49f} << A("Er moeten 2 repen over zeven")
                               << QStringList{"2/7", "7/2", "2/9", "7/9"};
    QTest::newRow("10, 4 bars") << 10 << QList<float>{0.5f} << B("Zeven kinderen verdelen 4 repen,")
                                << QStringList{"4/7", "7/4", "4/11", "7/11"};
    QTest::newRow("4") << 4 << QList<float>{} << B("Negen kinderen verdelen 4 repen,")
                       << QStringList{"4/9", "9/4", "4/13", "9/13"};
    // Niveaus 4 and 8, 5 and 11, and 1 and 9 give the same exercise.
    QTest::newRow("8") << 8 << QList<float>{} << B("Negen kinderen verdelen 4 repen,")
                       << QStringList{"4/9", "9/4", "4/13", "9/13"};
    QTest::newRow("5") << 5 << QList<float>{} << A("Er moeten 4 repen over elf")
                       << QStringList{"4/11", "11/4", "4/15", "11/15"};
    QTest::newRow("11") << 11 << QList<float>{} << A("Er moeten 4 repen over elf")
                        << QStringList{"4/11", "11/4", "4/15", "11/15"};
    QTest::newRow("6, 7 bars") << 6 << QList<float>{trekVoor(3, 0, 2)} << B("Twee kinderen verdelen 7 repen,")
                               << QStringList{"7/2", "2/7", "7/9", "2/9"};
    QTest::newRow("13, 3 bars") << 13 << QList<float>{trekVoor(3, 0, 0)} << A("Er moeten 3 repen over twee")
                                << QStringList{"3/2", "2/3", "3/5", "2/5"};
    QTest::newRow("7, 4 bars") << 7 << QList<float>{0.9f} << A("Er moeten 4 repen over vijf")
                               << QStringList{"4/5", "5/4", "4/9", "5/9"};
    QTest::newRow("14, 2 bars") << 14 << QList<float>{0.1f} << B("Vijf kinderen verdelen 2 repen,")
                                << QStringList{"2/5", "5/2", "2/7", "5/7"};
    QTest::newRow("9") << 9 << QList<float>{} << A("Er moeten 2 repen over drie")
                       << QStringList{"2/3", "3/2", "2/5", "3/5"};
}

void TestChocolade::variants() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, repen);
    QFETCH(QStringList, vraag);
    QFETCH(QStringList, verwacht);

    ScriptedRun run(plaatjeDraws() + repen, niveau);
    run.run(&B_chocolade_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // One accepted exercise shows two reseeds.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.niveau, niveau);
    QCOMPARE(regels(run.o.vraagtekst), vraag);
    QCOMPARE(antwoorden(run.o), verwacht);
    QCOMPARE(run.o.goedepositie, qint16(0));
}

void TestChocolade::explanation() {
    // Niveau 2 with the middle bar-count draw gives 9 bars over 4 children, answer 9/4.
    ScriptedRun run(plaatjeDraws() + QList<float>{trekVoor(3, 0, 1)}, 2);
    run.run(&B_chocolade_03_03_click);
    QCOMPARE(regels(run.o.uitlegtekst),
             (QStringList{"Je moet 9 repen over 4 kinderen verdelen.",
                          "Verdeel een reep eerst in 4 gelijke stukjes.",
                          "Elk kind krijgt van die reep zo'n stukje, 1/4 deel dus.",
                          "Maar er zijn 9 repen te verdelen, zodat elk kind 9 keer",
                          "zoveel krijgt. Dus 9 keer 1/4 is 9/4 deel."}));
    QCOMPARE(regels(run.o.uitlegscript), QStringList());
    QCOMPARE(regels(run.o.fouttekst2), QStringList());
    QCOMPARE(run.o.tijdslimiet, qint16(0));
    QCOMPARE(run.o.antwoordmodus, QString(" "));
}

void TestChocolade::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList a1{"Doe eerst net of je maar " + een + " reep hebt..."};
    const QStringList a2{"Doe eerst of je maar " + een + " reep hebt",
                         "en verdeel die over de kinderen. Daarna moet je",
                         "kijken hoeveel repen er in werkelijkheid zijn."};
    const QStringList b1{"Je moet beginnen met het verdelen van", "slechts " + een + " reep."};
    const QStringList b2{"Verdeel eerst " + een + " reep over", "de kinderen en kijk vervolgens hoeveel",
                         "repen er zijn."};
    QTest::newRow("1") << 1 << a1 << a2;
    QTest::newRow("4") << 4 << b1 << b2;
    QTest::newRow("9") << 9 << a1 << a2;
    QTest::newRow("8") << 8 << b1 << b2;
}

void TestChocolade::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(plaatjeDraws(), niveau);
    run.run(&B_chocolade_03_03_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
    // The other words of the first hint hold no U+00E9, so this character must come through
    // tekst::een() intact.
    QVERIFY(regels(run.o.hulptekst1).join(" ").contains(QChar(0xe9)));
}

void TestChocolade::picture_data() {
    QTest::addColumn<int>("lengte");
    // The two ends of the 300 to 999 length range and one value between them.
    QTest::newRow("shortest") << 300;
    QTest::newRow("middle") << 641;
    QTest::newRow("longest") << 999;
}

void TestChocolade::picture() {
    QFETCH(int, lengte);
    // Label colour 6 at niveau 4.
    ScriptedRun run(plaatjeDraws(lengte, 6), 4);
    run.run(&B_chocolade_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(7));
    const auto& items = pic.items();
    // Four items: wrapper box, label box, label text and bar.
    QCOMPARE(items.size(), std::size_t(4));

    // Wrapper: 255 x 0.5 = 127.5 goes to the even 128; 63.75 -> 64; 191.25 -> 191.
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(900, 700));
    QCOMPARE(items[0].p2, QPointF(3200, 1400));
    QCOMPARE(items[0].color, QColor(128, 64, 191));
    QCOMPARE(items[0].drawWidth, 1);
    QVERIFY(items[1].filledBox);
    QCOMPARE(items[1].p1, QPointF(1000, 800));
    QCOMPARE(items[1].p2, QPointF(3100, 1300));
    QCOMPARE(items[1].color, paletteColor(14));
    QCOMPARE(items[2].text, QString("chocolade"));
    QCOMPARE(items[2].p1, QPointF(1100, 800));
    QCOMPARE(items[2].fontSize, 18.0);
    QVERIFY(items[2].italic);
    QCOMPARE(items[2].color, paletteColor(6));

    // The bare chocolate, in red 100, green 70, blue 35: what its L + 1 one-pixel lines fill,
    // from the first one's top at x = 3200 to the last one's foot at 3201 + L, 640 twips lower.
    const PictureItem& reep = items[3];
    QVERIFY(reep.filledBox);
    QCOMPARE(reep.p1, QPointF(3200, 730));
    QCOMPARE(reep.p2, QPointF(3201 + lengte, 1370));
    QCOMPARE(reep.color, QColor(100, 70, 35));
    QCOMPARE(reep.drawWidth, 1);
}

void TestChocolade::niveauWraps() {
    // Niveau 15 wraps to 1, which draws no bar count, so the picture draws alone use up the list.
    ScriptedRun run(plaatjeDraws(), 15);
    run.run(&B_chocolade_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[2], QString("Er moeten 2 repen over drie"));
    QCOMPARE(run.o.antwoord1, QString("2/3"));
}

void TestChocolade::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const int r = o.antwoord1.section('/', 0, 0).toInt(), c = o.antwoord1.section('/', 1).toInt();
        // The answer is reduced, and r != c rules out 1/1.
        QVERIFY(r != c && std::gcd(r, c) == 1);
        // uitlegtekst[1] is the first explanation line here.
        QCOMPARE(o.uitlegtekst[1], QString("Je moet %1 repen over %2 kinderen verdelen.").arg(r).arg(c));
        const auto& reep = o.plaatje.items().back();
        QCOMPARE(reep.p1, QPointF(3200, 730));
        // 3501 and 4200 are 3201 plus the shortest and longest lengths, 300 and 999.
        QVERIFY(reep.p2.x() >= 3501 && reep.p2.x() <= 4200);
    };
    // Swept over 14 variants, the niveaus before the wrap at 15.
    sweep(&B_chocolade_03_03_click, 14, opties);
}

GENERATOR_TEST(TestChocolade)
} // namespace chocolade_test

#include "chocolade.moc"
