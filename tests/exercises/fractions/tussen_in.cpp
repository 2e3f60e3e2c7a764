/*
 * Tests the generator M_tussen_in_03_14_click, which shows a fraction and four coloured intervals
 * of decimal numbers and asks which colour's interval holds the fraction. The fraction is scripted
 * with breuk, followed by draws that shape the intervals and a last draw for the place of the
 * right one. In the picture's texts the numerator and denominator come first, then "ligt
 * tussen....", then the intervals in place order; intervals, placement and the sweep all index
 * into that order. The tests check the explanation, picture and hints of both variants. The sweep
 * checks that only the interval at goedepositie holds the fraction rounded to hundredths.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace tussen_in_test {

// Scripts the numerator t, then the denominator as its distance d - t - 1 above t, so 3/8 passes 3
// and 4. The shown fraction can come out reduced, as 12/21 appears as 4/7.
QList<float> breuk(int t, int d) {
    return {trekVoor(20, 2, t), trekVoor(10, 0, d - t - 1)};
}

class TestTussenIn : public QObject {
    Q_OBJECT
  private slots:
    void intervals_data();
    void intervals();
    void explanation_data();
    void explanation();
    void placement_data();
    void placement();
    void picture();
    void hints_data();
    void hints();
    void niveauWraps();
    void sweepAllVariants();
};

void TestTussenIn::intervals_data() {
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("verwacht"); // intervals 1 to 4 (goedepositie 1)

    // Each row name gives the value in hundredths: 3/8 = 0,375 rounds to 38. From 63 up the
    // generator takes four more draws before the place, as the 5/8 and 20/21 rows show. The last
    // draw puts the right interval at place 1, which is why interval 1 holds the value; 38 lies
    // between 0,33 and 0,43.
    QTest::newRow("3/8: 38") << breuk(3, 8) + QList<float>{trekVoor(10, 0, 4), trekVoor(4, 1, 1)}
                             << QStringList{"0,33 en 0,43", "0,44 en 0,48", "0,53 en 0,58", "0,52 en 0,62"};
    QTest::newRow("1/6: 17, the smallest")
        << breuk(1, 6) + QList<float>{trekVoor(10, 0, 9), trekVoor(4, 1, 1)}
        << QStringList{"0,12 en 0,22", "0,23 en 0,27", "0,32 en 0,37", "0,31 en 0,46"};
    // 4/10 is shown as 2/5; final zeros are left off.
    QTest::newRow("4/10: 40") << breuk(4, 10) + QList<float>{trekVoor(10, 0, 0), trekVoor(4, 1, 1)}
                              << QStringList{"0,35 en 0,45", "0,46 en 0,5", "0,55 en 0,6", "0,54 en 0,6"};
    // Between 41 and 60 interval 2 ends where interval 1 begins.
    QTest::newRow("2/4: 50") << breuk(2, 4) + QList<float>{trekVoor(10, 0, 5), trekVoor(4, 1, 1)}
                             << QStringList{"0,47 en 0,55", "0,35 en 0,47", "0,6 en 0,7", "0,7 en 0,8"};
    QTest::newRow("5/8: 63") << breuk(5, 8) + QList<float>{trekVoor(10, 0, 9),  trekVoor(4, 0, 3),
                                                           trekVoor(5, 0, 4),   trekVoor(10, 0, 0),
                                                           trekVoor(20, 0, 19), trekVoor(4, 1, 1)}
                             << QStringList{"0,44 en 0,67", "0,23 en 0,33", "0,29 en 0,53", "0,23 en 0,39"};
    QTest::newRow("20/21: 95, the largest")
        << breuk(20, 21) + QList<float>{trekVoor(10, 0, 0), trekVoor(4, 0, 0),  trekVoor(5, 0, 0),
                                        trekVoor(10, 0, 9), trekVoor(20, 0, 0), trekVoor(4, 1, 1)}
        << QStringList{"0,85 en 0,96", "0,55 en 0,65", "0,65 en 0,76", "0,55 en 0,9"};
}

void TestTussenIn::intervals() {
    QFETCH(QList<float>, d);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(d, 1);
    run.run(&M_tussen_in_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Each of these runs reseeds twice.
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.goedepositie, qint16(1));
    // Dropping the numerator, the denominator and the heading leaves the four intervals in place
    // order.
    QCOMPARE(run.plaatje.texts().mid(3), verwacht);
    // The answers stay the four colour names in the same order; only the intervals move between
    // places.
    QCOMPARE(antwoorden(run.o), (QStringList{"geel", "blauw", "rood", "groen"}));
}

void TestTussenIn::explanation_data() {
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QString>("regel2");
    QTest::addColumn<QString>("regel4");
    QTest::newRow("3/8") << breuk(3, 8) + QList<float>{0.5f, 0.5f} << "omzetten: 3 delen door 8 geeft 0,38."
                         << "alleen tussen 0,33 en 0,43 ligt.";
    QTest::newRow("3/10") << breuk(3, 10) + QList<float>{0.5f, 0.5f} << "omzetten: 3 delen door 10 geeft 0,3."
                          << "alleen tussen 0,25 en 0,35 ligt.";
    QTest::newRow("1/3") << breuk(1, 3) + QList<float>{0.5f, 0.5f} << "omzetten: 1 delen door 3 geeft 0,33."
                         << "alleen tussen 0,28 en 0,38 ligt.";
    // Fractions whose value rounds to 63 or more need six draws after the fraction, as in
    // intervals.
    QTest::newRow("2/3") << breuk(2, 3) + QList<float>{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f}
                         << "omzetten: 2 delen door 3 geeft 0,67."
                         << "alleen tussen 0,57 en 0,68 ligt.";
    QTest::newRow("12/21 shown as 4/7")
        << breuk(12, 21) + QList<float>{0.5f, 0.5f} << "omzetten: 4 delen door 7 geeft 0,57."
        << "alleen tussen 0,54 en 0,62 ligt.";
    QTest::newRow("13/16: two-digit fraction")
        << breuk(13, 16) + QList<float>{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f}
        << "omzetten: 13 delen door 16 geeft 0,81."
        << "alleen tussen 0,71 en 0,82 ligt.";
}

void TestTussenIn::explanation() {
    QFETCH(QList<float>, d);
    QFETCH(QString, regel2);
    QFETCH(QString, regel4);
    ScriptedRun run(d, 2);
    run.run(&M_tussen_in_03_14_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.uitlegtekst),
             (QStringList{"Je kunt het beste die breuk in een kommagetal", regel2,
                          "Als je alle mogelijkheden bekijkt zie je dat dat getal", regel4}));
    QCOMPARE(regels(run.o.vraagtekst), (QStringList{"Kijk hiernaast...", " ", "Tussen welke twee getallen",
                                                    "ligt de breuk?", " ", "Kies de juiste kleur."}));
}

void TestTussenIn::placement_data() {
    QTest::addColumn<int>("g");
    QTest::addColumn<QList<int>>("volgorde"); // the interval at places 1 to 4
    // The table follows one rule: place p holds interval ((p - 1) XOR (g - 1)) + 1. So g 3 gives
    // 3, 4, 1, 2, and interval 1, the right one, always lands at place g.
    QTest::newRow("1") << 1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("2") << 2 << QList<int>{2, 1, 4, 3};
    QTest::newRow("3") << 3 << QList<int>{3, 4, 1, 2};
    QTest::newRow("4") << 4 << QList<int>{4, 3, 2, 1};
}

void TestTussenIn::placement() {
    QFETCH(int, g);
    QFETCH(QList<int>, volgorde);
    ScriptedRun run(breuk(3, 8) + QList<float>{trekVoor(10, 0, 4), trekVoor(4, 1, g)}, 1);
    run.run(&M_tussen_in_03_14_click);
    QCOMPARE(run.o.goedepositie, qint16(g));
    const QStringList intervallen{"0,33 en 0,43", "0,44 en 0,48", "0,53 en 0,58", "0,52 en 0,62"};
    // The colours stay with the places, not with the intervals.
    const int kleuren[4] = {14, 11, 12, 10};
    const auto& items = run.plaatje.items();
    for (int plaats = 1; plaats <= 4; ++plaats) {
        const PictureItem& item = items[3 + plaats];
        QCOMPARE(item.text, intervallen[volgorde[plaats - 1] - 1]);
        // Rows are 300 twips apart, starting at y 700 for place 1.
        QCOMPARE(item.p1, QPointF(2200, 400 + 300 * plaats));
        QCOMPARE(item.color, paletteColor(kleuren[plaats - 1]));
        QCOMPARE(item.fontSize, 12.0);
        QVERIFY(item.bold);
    }
    QCOMPARE(items[3 + g].text, intervallen[0]);
}

void TestTussenIn::picture() {
    ScriptedRun run(breuk(13, 16) + QList<float>{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f}, 1);
    run.run(&M_tussen_in_03_14_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(0));
    const auto& items = pic.items();
    // Eight items: numerator, fraction bar, denominator, heading and the four intervals.
    QCOMPARE(items.size(), std::size_t(8));
    QCOMPARE(items[0].text, QString(" 13"));
    // A two-digit numerator starts at x 750; the one-digit 3 in the second run starts 100 twips
    // further right, at 850.
    QCOMPARE(items[0].p1, QPointF(750, 150));
    QCOMPARE(items[0].fontSize, 15.0);
    QCOMPARE(items[1].p1, QPointF(750, 530));
    QCOMPARE(items[1].p2, QPointF(1200, 530));
    QCOMPARE(items[1].drawWidth, 2);
    QCOMPARE(items[2].text, QString(" 16"));
    QCOMPARE(items[2].p1, QPointF(750, 550));
    QCOMPARE(items[3].text, QString("ligt tussen...."));
    QCOMPARE(items[3].p1, QPointF(1600, 300));
    QVERIFY(items[3].bold);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(items[i].color, paletteColor(15));

    ScriptedRun blauw(breuk(3, 8) + QList<float>{0.5f, 0.5f}, 2);
    blauw.run(&M_tussen_in_03_14_click);
    // Variant 2 switches the background from colour 0 to colour 1.
    QCOMPARE(blauw.plaatje.backColor(), paletteColor(1));
    QCOMPARE(blauw.plaatje.items()[0].text, QString(" 3"));
    QCOMPARE(blauw.plaatje.items()[0].p1, QPointF(850, 150));
    QCOMPARE(blauw.plaatje.items()[2].p1, QPointF(850, 550));
}

void TestTussenIn::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    QTest::newRow("1") << 1 << QStringList{"Eerste stap: zet de gegeven breuk in een kommagetal om."}
                       << QStringList{"Eerste stap: zet de gegeven breuk in een kommagetal om.",
                                      "Tweede stap: vergelijk dat kommagetal met de gegeven", "getallen..."};
    QTest::newRow("2") << 2 << QStringList{"Eerste stap: zet de breuk in een kommagetal om."}
                       << QStringList{"Eerste stap: zet de breuk om in een kommagetal.",
                                      "Tweede stap: vergelijk dan het kommagetal met de",
                                      "gegeven getallen..."};
}

void TestTussenIn::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(breuk(3, 8) + QList<float>{0.5f, 0.5f}, niveau);
    run.run(&M_tussen_in_03_14_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestTussenIn::niveauWraps() {
    // Niveau 3 lies past the two variants and comes back as 1, with variant 1's background.
    ScriptedRun run(breuk(3, 8) + QList<float>{0.5f, 0.5f}, 3);
    run.run(&M_tussen_in_03_14_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.plaatje.backColor(), paletteColor(0));
}

void TestTussenIn::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const QStringList t = o.plaatje.texts();
        const int teller = t[0].toInt(), noemer = t[1].toInt();
        // The texts hold the fraction as shown, so it must already be in lowest terms.
        QVERIFY(teller >= 1 && teller < noemer && std::gcd(teller, noemer) == 1);
        // 1000 x the fraction, so the third decimal rounds half up.
        const int P = (1000 * teller / noemer + 5) / 10;
        QVERIFY(P >= 17 && P <= 95);
        // Turns the decimal part into hundredths: "5" from 0,5 becomes 50, and "45" stays 45.
        const auto honderdsten = [](const QString& s) {
            const QString h = s.section(',', 1);
            return h.size() == 1 ? 10 * h.toInt() : h.toInt();
        };
        QSet<QString> gezien;
        for (int plaats = 1; plaats <= 4; ++plaats) {
            const QString iv = t[2 + plaats];
            gezien.insert(iv);
            const int a = honderdsten(iv.section(" en ", 0, 0)), b = honderdsten(iv.section(" en ", 1));
            // Every end lies within 0,10 to 0,99, and each interval is non-empty.
            QVERIFY2(a >= 10 && b <= 99 && a < b, qPrintable(iv));
            // Both ends count as inside. Exactly the place at goedepositie may enclose P, so a
            // shared end at P would fail here.
            const bool omsluit = a <= P && P <= b;
            QCOMPARE(omsluit, plaats == o.goedepositie);
        }
        // The four places show four different intervals.
        QCOMPARE(gezien.size(), 4);
        QCOMPARE(o.uitlegtekst[4], "alleen tussen " + t[2 + o.goedepositie] + " ligt.");
    };
    // Runs the check over both variants.
    sweep(&M_tussen_in_03_14_click, 2, opties);
}

GENERATOR_TEST(TestTussenIn)
} // namespace tussen_in_test

#include "tussen_in.moc"
