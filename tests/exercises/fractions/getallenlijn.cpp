/*
 * Checks the number-line generator M_getallenlijn_03_03_click: a yellow line from 0 to 1 with its
 * tenths, a board showing a fraction, and four coloured arrows, one of them at the fraction.
 * Scripted draws fix the fraction and which side each wrong arrow takes (links or rechts). The
 * tests compare item positions, colours, texts and hints. Items are read by fixed index: schaal
 * scale items first, then four per arrow, then five for the board. sweepAllVariants checks arrow
 * spacing and fraction ranges on the swept exercises.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace getallenlijn_test {

const float links = 0.25f, rechts = 0.75f; // a wrong arrow before or after the right one

// The items before the arrows: line, ticks, the tenths (numerators, bars, denominators), 0 and 1.
constexpr std::size_t schaal = 1 + 11 + 27 + 2;

// The comparison word of the explanation, assembled with tekst::teken so its characters match what
// the generator writes.
const QString meer = "m" + tekst::teken(233) + tekst::teken(233) + "r";

// The arrows' left edges from left to right, with their colours.
QList<QPair<double, QColor>> pijlen(const platform::Picture& pic) {
    QList<QPair<double, QColor>> p;
    // The first of each arrow's four items, the filled box, carries the arrow's left edge and
    // colour.
    for (std::size_t i = schaal; i < schaal + 16; i += 4)
        p.append({pic.items()[i].p1.x(), pic.items()[i].color});
    return p;
}

class TestGetallenlijn : public QObject {
    Q_OBJECT
  private slots:
    void arrows_data();
    void arrows();
    void explanation_data();
    void explanation();
    void numberLineAndBoard();
    void hints_data();
    void hints();
    void niveauWraps();
    void sweepAllVariants();
};

void TestGetallenlijn::arrows_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QList<double>>("x");
    // goed is the right arrow's place counted from the left, since arrows stand in increasing x.
    QTest::addColumn<int>("goed");

    // 3/4: x0 = 370 + 3300; the third wrong arrow cannot stand at 4990.
    QTest::newRow("3/4") << 1 << QList<float>{trekVoor(4, 2, 4), rechts, links, rechts, rechts, links}
                         << QList<double>{2350, 3230, 3670, 4550} << 3;
    QTest::newRow("3/4, all left") << 1 << QList<float>{trekVoor(4, 2, 4), rechts, links, links, links}
                                   << QList<double>{2350, 2790, 3230, 3670} << 4;
    // 1/9: x0 = 370 + 488 = 858; two and three tenths back fall off the line.
    QTest::newRow("1/9")
        << 2 << QList<float>{trekVoor(4, 6, 9), 0.5f, trekVoor(3, 0, 0), rechts, links, rechts, links, rechts}
        << QList<double>{858, 1298, 1738, 2178} << 1;
    // 8/9: x0 = 370 + 3911 = 4281.
    QTest::newRow("8/9")
        << 2 << QList<float>{trekVoor(4, 6, 9), 0.51f, trekVoor(3, 0, 2), links, rechts, links, rechts, links}
        << QList<double>{2961, 3401, 3841, 4281} << 4;
    // 1/2: x0 = 370 + 2200 = 2570, with wrong arrows 1320 left, 440 left and 880 right.
    QTest::newRow("1/2 in the middle") << 1 << QList<float>{trekVoor(4, 2, 2), links, rechts, links}
                                       << QList<double>{1250, 2130, 2570, 3450} << 3;
    // 4/7: 4400 x 4 / 7 truncates to 2514, so x0 = 2884.
    QTest::newRow("4/7") << 2 << QList<float>{trekVoor(4, 6, 7), trekVoor(6, 1, 4), rechts, links, links}
                         << QList<double>{1564, 2004, 2884, 3324} << 3;
}

void TestGetallenlijn::arrows() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QList<double>, x);
    QFETCH(int, goed);
    ScriptedRun run(d, niveau);
    run.run(&M_getallenlijn_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 1);
    QCOMPARE(run.o.goedepositie, qint16(goed));
    QCOMPARE(antwoorden(run.o), (QStringList{"geel", "rood", "wit", "zwart"}));
    const auto p = pijlen(run.plaatje);
    // From left to right the arrows are yellow, red, white and black, matching the answers.
    const int kleuren[4] = {14, 12, 15, 0};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(p[i].first, x[i]);
        QCOMPARE(p[i].second, paletteColor(kleuren[i]));
        // Relative to the left edge x, the filled box ends at (x + 10, 710) and the shaft runs at
        // x + 10 from 1020 up to 720. The two head strokes rise from y 1010 to 910, reaching x -
        // 50 and x + 60.
        const PictureItem* pijl = &run.plaatje.items()[schaal + 4 * i];
        QVERIFY(pijl[0].filledBox);
        QCOMPARE(pijl[0].p2, QPointF(x[i] + 10, 710));
        QCOMPARE(pijl[1].p1, QPointF(x[i] + 10, 1020));
        QCOMPARE(pijl[1].p2, QPointF(x[i] + 10, 720));
        QCOMPARE(pijl[2].p1, QPointF(x[i], 1010));
        QCOMPARE(pijl[2].p2, QPointF(x[i] - 50, 910));
        QCOMPARE(pijl[3].p1, QPointF(x[i] + 10, 1010));
        QCOMPARE(pijl[3].p2, QPointF(x[i] + 60, 910));
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(pijl[k].color, paletteColor(kleuren[i]));
            QCOMPARE(pijl[k].drawWidth, 2);
        }
    }
}

void TestGetallenlijn::explanation_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("uitleg");
    const QString regel1 = "Je moet hier die breuk met tienden vergelijken. Dan moet je";
    // 3/4 is rewritten over 20, the least common multiple with 10. 15/20 lies between 14/20 and
    // 16/20, that is between 7/10 and 8/10.
    QTest::newRow("3/4") << 1 << QList<float>{trekVoor(4, 2, 4), rechts, links, links, links}
                         << QStringList{regel1,
                                        "eerst gelijknamig maken, bijv. je neemt als nieuwe noemer 20.",
                                        "De breuk is dan te schrijven als 15/20.",
                                        "Dat is " + meer + " dan 14/20 en minder dan 16/20, dus",
                                        "dat is " + meer + " dan 7/10  en minder dan 8/10."};
    // When the fraction is a whole number of tenths (5/10, 6/10), the text stops after rewriting
    // it.
    QTest::newRow("1/2") << 1 << QList<float>{trekVoor(4, 2, 2), links, rechts, links}
                         << QStringList{regel1,
                                        "eerst gelijknamig maken, bijv. je neemt als nieuwe noemer 10.",
                                        "De breuk is dan te schrijven als 5/10."};
    QTest::newRow("3/5") << 1 << QList<float>{trekVoor(4, 2, 5), trekVoor(4, 1, 3), links, links, links}
                         << QStringList{regel1,
                                        "eerst gelijknamig maken, bijv. je neemt als nieuwe noemer 10.",
                                        "De breuk is dan te schrijven als 6/10."};
    // 1/9 over 90: each tenth is 9/90, so 10/90 lies between 9/90 and 18/90.
    QTest::newRow("1/9") << 2
                         << QList<float>{trekVoor(4, 6, 9), 0.5f, trekVoor(3, 0, 0), links, rechts, rechts}
                         << QStringList{regel1,
                                        "eerst gelijknamig maken, bijv. je neemt als nieuwe noemer 90.",
                                        "De breuk is dan te schrijven als 10/90.",
                                        "Dat is " + meer + " dan 9/90 en minder dan 18/90, dus",
                                        "dat is " + meer + " dan 1/10  en minder dan 2/10."};
    // 5/6 over 30: each tenth is 3/30, so 25/30 lies between 24/30 and 27/30.
    QTest::newRow("5/6") << 2 << QList<float>{trekVoor(4, 6, 6), rechts, links, links, links}
                         << QStringList{regel1,
                                        "eerst gelijknamig maken, bijv. je neemt als nieuwe noemer 30.",
                                        "De breuk is dan te schrijven als 25/30.",
                                        "Dat is " + meer + " dan 24/30 en minder dan 27/30, dus",
                                        "dat is " + meer + " dan 8/10  en minder dan 9/10."};
}

void TestGetallenlijn::explanation() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(d, niveau);
    run.run(&M_getallenlijn_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    // This exercise has no explanation script.
    QCOMPARE(regels(run.o.uitlegscript), QStringList());
    QCOMPARE(regels(run.o.vraagtekst),
             (QStringList{"Je ziet een getallenlijn van 0 tot 1.", "Langs deze getallenlijn zijn tienden",
                          "gezet. Ook zie je een breuk gegeven.", "Welke van de vier pijlen wijst op",
                          "de getallenlijn die breuk aan?", "Kies de kleur van de juiste pijl."}));
}

void TestGetallenlijn::numberLineAndBoard() {
    ScriptedRun run({trekVoor(4, 2, 4), rechts, links, links, links}, 1);
    run.plaatje.setDrawWidth(3); // left by an earlier exercise: the number line keeps it
    run.run(&M_getallenlijn_03_03_click);
    const platform::Picture& pic = run.plaatje;
    // Background palette colour 7 behind the yellow scale.
    QCOMPARE(pic.backColor(), paletteColor(7));
    const auto& items = pic.items();
    // The 41 scale items, 16 arrow items and 5 board items: 62 in all.
    QCOMPARE(items.size(), schaal + 16 + 5);
    const QColor geel = paletteColor(14);
    QCOMPARE(items[0].p1, QPointF(0, 1200));
    QCOMPARE(items[0].p2, QPointF(5400, 1200));
    QCOMPARE(items[0].drawWidth, 3);
    QCOMPARE(items[0].color, geel);
    // Eleven ticks 440 twips apart, from x 400 for 0 to x 4800 for 1.
    for (int i = 0; i <= 10; ++i) {
        QCOMPARE(items[1 + i].p1, QPointF(400 + 440 * i, 1220));
        QCOMPARE(items[1 + i].p2, QPointF(400 + 440 * i, 1120));
        QCOMPARE(items[1 + i].drawWidth, 2);
    }
    for (int i = 1; i <= 9; ++i) {
        // Numerators are items 12 to 20, bars 21 to 29 and the "10" denominators 30 to 38.
        const PictureItem& teller = items[11 + i];
        QCOMPARE(teller.text, QString::number(i));
        QCOMPARE(teller.p1, QPointF(340 + 440 * i, 1350));
        QCOMPARE(teller.fontSize, 8.0);
        // Each tenth's bar spans its "10", pen included, and no more than a pixel beyond.
        const PictureItem& streep = items[20 + i];
        QCOMPARE(streep.p1.y(), 1570.0);
        QCOMPARE(streep.p2.y(), 1570.0);
        QCOMPARE(items[29 + i].text, QString("10"));
        QCOMPARE(items[29 + i].p1, QPointF(290 + 440 * i, 1600));
        const QRectF tien = platform::Picture::textInk(items[29 + i], items[29 + i].p1);
        // Half the bar's pen in twips, at the 15 twips per pixel the tolerance below also uses.
        const double pen = 15.0 * streep.drawWidth / 2;
        QVERIFY(streep.p1.x() - pen <= tien.left() && streep.p2.x() + pen >= tien.right());
        // The bar overshoots its "10" by less than one pixel on either side.
        QVERIFY(streep.p1.x() - pen > tien.left() - 15 && streep.p2.x() + pen < tien.right() + 15);
    }
    QCOMPARE(items[39].text, QString("0"));
    QCOMPARE(items[39].p1, QPointF(320, 1360));
    QCOMPARE(items[39].fontSize, 12.0);
    QCOMPARE(items[40].text, QString("1"));
    QCOMPARE(items[40].p1, QPointF(4720, 1360));
    for (std::size_t i = 0; i < schaal; ++i)
        QCOMPARE(items[i].color, geel);

    // After the arrows come a black filled box, a transparent yellow frame over it, then the
    // fraction's numerator, bar and denominator.
    const PictureItem* bord = &items[schaal + 16];
    QVERIFY(bord[0].filledBox);
    QCOMPARE(bord[0].color, paletteColor(0));
    QCOMPARE(bord[0].p1, QPointF(100, 40));
    QCOMPARE(bord[0].p2, QPointF(600, 590));
    QCOMPARE(bord[1].kind, PictureItem::Kind::Box);
    QVERIFY(!bord[1].filledBox);
    QCOMPARE(bord[1].fillStyle, int(platform::FillTransparent));
    QCOMPARE(bord[1].color, geel);
    QCOMPARE(bord[1].p2, QPointF(600, 590));
    QCOMPARE(bord[2].text, QString(" 3"));
    QCOMPARE(bord[2].p1, QPointF(200, 30)); // a pixel clear of the frame's top edge
    QCOMPARE(bord[2].fontSize, 12.0);
    QCOMPARE(bord[3].p1, QPointF(240, 300));
    QCOMPARE(bord[3].p2, QPointF(440, 300));
    QCOMPARE(bord[4].text, QString(" 4"));
    QCOMPARE(bord[4].p1, QPointF(200, 300));
}

void TestGetallenlijn::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1 << QList<float>{trekVoor(4, 2, 2), links, rechts, links}
                       << QStringList{"Ga eerst gelijknamig maken..."}
                       << QStringList{"Ga eerst gelijknamig maken en ga dan vergelijken..."};
    QTest::newRow("2") << 2 << QList<float>{trekVoor(4, 6, 6), rechts, links, links, links}
                       << QStringList{"Bekijk eerst eens of je gelijknamig kunt maken..."}
                       << QStringList{"Bekijk eerst eens of je gelijknamig kunt maken.",
                                      "Dat is namelijk nodig om de breuk en de tienden",
                                      "goed te kunnen vergelijken."};
}

void TestGetallenlijn::hints() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(d, niveau);
    run.run(&M_getallenlijn_03_03_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestGetallenlijn::niveauWraps() {
    ScriptedRun run({trekVoor(4, 2, 2), links, rechts, links}, 3);
    run.run(&M_getallenlijn_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.niveau, 1);
    // uitlegscript is indexed one ahead of the regels list, so uitlegtekst[3] is the third line of
    // the 1/2 explanation, as at niveau 1.
    QCOMPARE(run.o.uitlegtekst[3], QString("De breuk is dan te schrijven als 5/10."));
}

void TestGetallenlijn::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const auto& items = o.plaatje.items();
        // The board's numerator and denominator, items 2 and 4 after the arrows.
        const int t = items[schaal + 18].text.toInt(), n = items[schaal + 20].text.toInt();
        // Variant 1 uses denominators 2 to 5, any other variant 6 to 9.
        QVERIFY(variant == 1 ? n >= 2 && n <= 5 : n >= 6 && n <= 9);
        QVERIFY(t >= 1 && t < n && std::gcd(t, n) == 1);
        // Integer arithmetic truncates here, as for 1/9: 370 + 488 = 858.
        const double x0 = 370 + 4400 * t / n;
        const auto p = pijlen(o.plaatje);
        QCOMPARE(p[o.goedepositie - 1].first, x0);
        QList<double> afstanden;
        for (const auto& pijl : p) {
            // Every left edge lies between 400 and 4800, the x of the ticks for 0 and 1.
            QVERIFY(pijl.first >= 400 && pijl.first <= 4800);
            afstanden << qAbs(pijl.first - x0);
        }
        std::sort(afstanden.begin(), afstanden.end());
        // The three wrong arrows stand one, two and three tenths from the right one, on either
        // side.
        QCOMPARE(afstanden, (QList<double>{0, 440, 880, 1320}));
        for (int i = 1; i < 4; ++i)
            QVERIFY(p[i].first > p[i - 1].first);
    };
    // Each swept exercise reaches controle together with its variant number.
    sweep(&M_getallenlijn_03_03_click, 2, opties);
}

GENERATOR_TEST(TestGetallenlijn)
} // namespace getallenlijn_test

#include "getallenlijn.moc"
