/*
 * Checks the gear exercise M_tandwielen_02_16_click, in which wheels with L and R teeth mesh and
 * one wheel turns q times. The scripted draws come in the order L, R, j, p, and pairs with R not
 * below L are drawn again after a reseed. In niveau 1 the left wheel turns and the answer is q * L
 * / R; in niveau 2 the right wheel turns and the answer is q * R / L. The four buttons lie 10
 * apart, with the right one at goedepositie. The picture test walks the item list wheel by wheel
 * with a shared index.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <QRegularExpression>
#include <cmath>

using platform::paletteColor;
using Kind = platform::PictureItem::Kind;

namespace tandwielen_test {

// The first whole number in a text.
int eerste(const QString& tekst) {
    // Takes the first run of digits; a text without digits gives an empty capture, which toInt
    // turns into 0.
    return QRegularExpression(QStringLiteral("\\d+")).match(tekst).captured().toInt();
}

class TestTandwielen : public QObject {
    Q_OBJECT
  private slots:
    void question_data();
    void question();
    void explanationAndHints_data();
    void explanationAndHints();
    void teethRedrawnUntilRightIsSmaller();
    void picture();
    void niveauWraps();
    void sweepAllVariants();
};

void TestTandwielen::question_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws"); // L, R, j, p
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("R");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("goed");
    QTest::addColumn<QStringList>("knoppen");

    // Niveau 1: 360 is 12 times 30, so the right wheel turns 12 x 35 = 420 times; with the right
    // answer at C the buttons start at 400.
    QTest::newRow("variant 1: 35 and 30 teeth, 12 times, C right")
        << 1 << QList<float>{0.3f, 0.3f, 0.25f, 0.5f} << 35 << 30 << 360 << 3
        << QStringList{" 400", " 410", " 420", " 430"};
    // Niveau 2: 1330 is 19 times 70, so the answer is 19 x 40 = 760, at A.
    QTest::newRow("variant 2: 70 and 40 teeth, 19 times, A right")
        << 2 << QList<float>{0.9f, 0.9f, 0.95f, 0.0f} << 70 << 40 << 1330 << 1
        << QStringList{" 760", " 770", " 780", " 790"};
    QTest::newRow("variant 1: D right, the others below")
        << 1 << QList<float>{0.99f, 0.5f, 0.0f, 0.99f} << 50 << 40 << 400 << 4
        << QStringList{" 470", " 480", " 490", " 500"};
    // Niveau 2 with 30 and 20 teeth: 300 * 20 / 30 = 200, at B, so the buttons run from 190 to
    // 220.
    QTest::newRow("variant 2: smallest wheels") << 2 << QList<float>{0.0f, 0.0f, 0.0f, 0.3f} << 30 << 20
                                                << 300 << 2 << QStringList{" 190", " 200", " 210", " 220"};
}

void TestTandwielen::question() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(int, L);
    QFETCH(int, R);
    QFETCH(int, q);
    QFETCH(int, goed);
    QFETCH(QStringList, knoppen);

    ScriptedRun run(draws, niveau);
    run.run(&M_tandwielen_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // A single pass with no redrawn pair reseeds three times; teethRedrawnUntilRightIsSmaller uses
    // this count to spot extra passes.
    QCOMPARE(run.random.reseeds(), 3);

    const Oefening& o = run.o;
    QCOMPARE(o.niveau, niveau);
    QCOMPARE(o.vraagtekst[1], QString("Twee tandwielen draaien rond."));
    QCOMPARE(o.vraagtekst[2], QString("Het linker tandwiel heeft %1 tanden,").arg(L));
    QCOMPARE(o.vraagtekst[3], QString("het rechter tandwiel heeft er %1.").arg(R));
    if (niveau == 1) {
        QCOMPARE(o.vraagtekst[4], QString("Het linker tandwiel draait %1 keer").arg(q));
        QCOMPARE(o.vraagtekst[6], QString("rechter tandwiel dan rond?"));
    } else {
        QCOMPARE(o.vraagtekst[4], QString("Het rechter tandwiel draait %1 keer").arg(q));
        QCOMPARE(o.vraagtekst[6], QString("linker tandwiel dan rond?"));
    }
    QCOMPARE(o.vraagtekst[5], QString("rond. Hoeveel keer draait het"));
    QCOMPARE(o.vraagtekst[7], QString(" "));
    QCOMPARE(antwoorden(o), knoppen);
    QCOMPARE(o.goedepositie, qint16(goed));
}

void TestTandwielen::explanationAndHints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("uitleg");
    QTest::addColumn<QString>("hint1");
    QTest::addColumn<QStringList>("hint2");

    // Variant 1 explains it as 360 / 30 = 12 and 12 x 35 = 420, the right answer of the first
    // question row.
    QTest::newRow("variant 1") << 1 << QList<float>{0.3f, 0.3f, 0.25f, 0.5f}
                               << QStringList{
                                      "Het grote tandwiel heeft 35 tanden, het kleine 30.",
                                      "Dat betekent: als het grote 30 keer rond draait, draait het",
                                      "kleine 35 keer rond (omgekeerd evenredig). Gaat het grote",
                                      "wiel niet 30 keer rond, maar 360 keer, dan is dat 12 keer zo",
                                      "veel. Het kleine draait dan 12 x 35 = 420 keer rond.",
                                  }
                               << "Gebruik het begrip 'omgekeerd evenredig'."
                               << QStringList{"Gebruik het begrip 'omgekeerd evenredig'.",
                                              "Bedenk verder dat het grote tandwiel juist minder",
                                              "vaak rond draait dan het kleine. "};
    // The second hint says the small wheel turns more often than the large one.
    QTest::newRow("variant 2") << 2 << QList<float>{0.9f, 0.9f, 0.95f, 0.0f}
                               << QStringList{
                                      "Het grote tandwiel heeft 70 tanden, het kleine 40.",
                                      "Dat wil zeggen: als het kleine 70 keer rond draait, draait het",
                                      "grote 40 keer rond (omgekeerd evenredig). Gaat het kleine",
                                      "wiel niet 70 keer rond, maar 1330 keer, dan is dat 19 keer zo",
                                      "veel. Het grote draait dan 19 x 40 = 760 keer rond.",
                                  }
                               << "Denk aan 'omgekeerd evenredig'."
                               << QStringList{"Denk aan 'omgekeerd evenredig'.",
                                              "Verder moet je er aan denken dat het kleine",
                                              "tandwiel juist vaker rond draait dan het grote."};
}

void TestTandwielen::explanationAndHints() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, uitleg);
    QFETCH(QString, hint1);
    QFETCH(QStringList, hint2);

    ScriptedRun run(draws, niveau);
    run.run(&M_tandwielen_02_16_click);
    const Oefening& o = run.o;
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(o.uitlegtekst[i], uitleg[i - 1]);
    QCOMPARE(o.uitlegtekst[6], QString(" "));
    QCOMPARE(o.hulptekst1[1], hint1);
    QCOMPARE(o.hulptekst1[2], QString(" "));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(o.hulptekst2[i], hint2[i - 1]);
    QCOMPARE(o.hulptekst2[4], QString(" "));
    QCOMPARE(o.fouttekst2[1], QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QString(" "));
}

void TestTandwielen::teethRedrawnUntilRightIsSmaller() {
    // 30 against 40 and 50 against 50 teeth are drawn again, each pass after a reseed.
    ScriptedRun run({0.0f, 0.5f, 0.9f, 0.7f, 0.9f, 0.5f, 0.0f, 0.99f}, 1);
    run.run(&M_tandwielen_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Five reseeds against the three of a single pass: each of the two rejected pairs adds one.
    QCOMPARE(run.random.reseeds(), 5);
    QCOMPARE(run.o.vraagtekst[2], QString("Het linker tandwiel heeft 50 tanden,"));
    QCOMPARE(run.o.vraagtekst[3], QString("het rechter tandwiel heeft er 40."));
    QCOMPARE(antwoorden(run.o), (QStringList{" 470", " 480", " 490", " 500"}));
    QCOMPARE(run.o.goedepositie, qint16(4));
}

void TestTandwielen::picture() {
    ScriptedRun run({0.3f, 0.3f, 0.25f, 0.5f}, 1); // 35 and 30 teeth
    run.run(&M_tandwielen_02_16_click);
    const auto& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(14));

    const auto& items = pic.items();
    // Each wheel is 50 rings, one line per tooth and two outline ellipses, and two labels follow:
    // 87 + 82 + 2 = 171 items.
    QCOMPARE(items.size(), std::size_t(50 + 35 + 2 + 50 + 30 + 2 + 2));
    std::size_t at = 0;
    // Checks one wheel starting at the shared index at and moves at past it: centre x, ring radius
    // step, tooth length, tooth count, rotation in teeth and outer outline radius.
    const auto wiel = [&](double x, int ringstap, double tand, int tanden, double draai, int rand) {
        // i runs over the odd numbers 1 to 99, giving 50 rings with radii ringstap, 3 ringstap and
        // so on up to 99 ringstap.
        for (int i = 1; i <= 99; i += 2, ++at) {
            QCOMPARE(items[at].kind, Kind::Ellipse);
            QCOMPARE(items[at].p1, QPointF(x, 1000));
            QCOMPARE(items[at].rx, double(ringstap * i));
            QCOMPARE(items[at].color, paletteColor(0));
            QCOMPARE(items[at].drawWidth, 4);
        }
        for (int t = 1; t <= tanden; ++t, ++at) {
            // Tooth t lies at angle 2 pi (t + draai) / tanden; e.g. on the first wheel t = 35
            // gives 2 pi, pointing along +x, while the second wheel is turned half a tooth
            // further.
            const double hoek = 2 * (t + draai) * M_PI / tanden;
            QCOMPARE(items[at].kind, Kind::Line);
            QCOMPARE(items[at].p1, QPointF(x, 1000));
            // The tooth ends come from cos and sin, so they are compared within 0.01 instead of
            // exactly.
            QVERIFY(std::abs(items[at].p2.x() - (x + tand * std::cos(hoek))) < 0.01);
            QVERIFY(std::abs(items[at].p2.y() - (1000 + tand * std::sin(hoek))) < 0.01);
            QCOMPARE(items[at].drawWidth, 4);
        }
        // Two thin outlines in palette colour 15 close each wheel: first one of radius rand, then
        // one of radius 50.
        for (int straal : {rand, 50}) {
            QCOMPARE(items[at].kind, Kind::Ellipse);
            QCOMPARE(items[at].rx, double(straal));
            QCOMPARE(items[at].color, paletteColor(15));
            QCOMPARE(items[at].drawWidth, 1);
            ++at;
        }
    };
    // The 35-tooth left wheel is larger (outline 700, teeth 820 long) than the 30-tooth right
    // wheel at x 3400.
    wiel(2000, 8, 820, 35, 0.0, 700);
    wiel(3400, 5, 540, 30, 0.5, 400);
    // The two tooth counts follow as labels at height 900, left of and right of the wheels.
    QCOMPARE(items[at].text, QString(" 35"));
    QCOMPARE(items[at].p1, QPointF(400, 900));
    QCOMPARE(items[at].color, paletteColor(1));
    QCOMPARE(items[at].fontSize, 12.0);
    QCOMPARE(items[at + 1].text, QString(" 30"));
    QCOMPARE(items[at + 1].p1, QPointF(4200, 900));
}

void TestTandwielen::niveauWraps() {
    // Niveau 3 falls back to niveau 1, so the same draws as the first question row give the same
    // question about the right wheel.
    ScriptedRun run({0.3f, 0.3f, 0.25f, 0.5f}, 3);
    run.run(&M_tandwielen_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[6], QString("rechter tandwiel dan rond?"));
}

void TestTandwielen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        const int L = eerste(o.vraagtekst[2]);
        const int R = eerste(o.vraagtekst[3]);
        const int q = eerste(o.vraagtekst[4]);
        QVERIFY(R < L);
        // Integer division is exact here, since q is a whole number of turns of the driving
        // wheel's teeth count; e.g. 360 * 35 / 30 = 420.
        const int A = variant == 1 ? q * L / R : q * R / L;
        QVERIFY(A >= 200 && A <= 950);
        const int p = o.goedepositie;
        QVERIFY(p >= 1 && p <= 4);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(o.antwoord(i), QString(" %1").arg(A + (i - p) * 10));
    };
    // sweep is given the generator, the number 2 and the check, which gets each produced exercise
    // with its variant.
    sweep(&M_tandwielen_02_16_click, 2, opties);
}

GENERATOR_TEST(TestTandwielen)
} // namespace tandwielen_test

#include "tandwielen.moc"
