/*
 * Runs M_controle_12_02_click, which shows a division at level 1 or a multiplication at level 2,
 * together with four ways to check its outcome. The scripted draws set the operands, the position
 * of the right check and four coins that pick each check's form. A sum whose division does not end
 * is drawn again. The tests compare the picture texts, colours and layout, the explanation lines
 * and the wrong-answer comments. klopt works out a check string numerically, and the sweep uses it
 * to confirm that the check at goedepositie holds and the others do not.
 */
#include "exercises/written/written.h"
#include "generatortest.h"

#include "platform/palette.h"

#include <cmath>

// Four checks of a division or multiplication, one of them right, in four colours.
namespace controle_test {

class TestControle : public QObject {
    Q_OBJECT
  private slots:
    void checks_data();
    void checks();
    void picture();
    void comments_data();
    void comments();
    void onlyTheRightCheckHolds();
};

// w is the whole part, t the tenths digit and m the other operand, so som(1, 102, 5, 10) scripts
// 102,5 : 10. The variant chooses the range for w.
QList<float> som(int variant, int w, int t, int m) {
    return {variant == 1 ? trekVoor(9900, 100, w) : trekVoor(90, 10, w), trekVoor(9, 1, t),
            trekVoor(90, 10, m)};
}

// "a op b = c" with the star for the outcome q, as the pupil would check it.
bool klopt(const QString& controle, double q) {
    // Trimming and splitting on single spaces turn " 10 : * = 102,5" into the five tokens 10, :,
    // *, = and 102,5.
    const QStringList d = controle.trimmed().split(' ');
    // A string not shaped as "a op b = c" counts as not holding.
    if (d.size() != 5 || d[3] != "=") return false;
    const auto waarde = [q](const QString& s) {
        return s == "*" ? q : QString(s).replace(',', '.').toDouble();
    };
    const double a = waarde(d[0]), b = waarde(d[2]), c = waarde(d[4]);
    // Any operator other than "x" is taken as division.
    const double links = d[1] == "x" ? a * b : a / b;
    // The tolerance is relative, 1e-9 times |c|, with a floor of 1e-9 when |c| is below 1. It
    // absorbs the rounding of q: 10,25 x 10 lands on 102.5 within it.
    return std::abs(links - c) < 1e-9 * std::max(1.0, std::abs(c));
}

void TestControle::checks_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("teksten");
    QTest::addColumn<QString>("uitleg3");
    QTest::addColumn<QString>("uitleg4");

    // ja (0.7) and nee (0.2) are the four form coins. With p = 1, the right check reads "* x 10 =
    // 102,5" under ja and " 10 x * = 102,5" under nee.
    const float ja = 0.7f, nee = 0.2f;
    // teksten[0] is the sum itself; teksten[1] to teksten[4] are the checks in row order.
    QTest::newRow("102,5 : 10, p 1") << 1
                                     << som(1, 102, 5, 10) + QList<float>{trekVoor(4, 1, 1), ja, ja, ja, ja}
                                     << QStringList{"102,5 : 10 = *", "* x 10 = 102,5", "* : 10 = 102,5",
                                                    " 102,5 x * = 10", " 10 : * = 102,5"}
                                     << "Hieronder zie je de controle van de uitkomst 10,25 ."
                                     << "Kijk maar... 10,25 x 10 = 102,5.";
    // The fourth check never takes the form " 102,5 : * = 10", which would hold.
    QTest::newRow("102,5 : 10, other forms")
        << 1 << som(1, 102, 5, 10) + QList<float>{trekVoor(4, 1, 1), nee, nee, nee, nee}
        << QStringList{"102,5 : 10 = *", " 10 x * = 102,5", "* : 102,5 = 10", " * x 102,5 = 10",
                       " 10 : * = 102,5"}
        << "Hieronder zie je de controle van de uitkomst 10,25 ."
        << "Kijk maar... 10,25 x 10 = 102,5.";
    // 1861,6 : 29 does not end: drawn again. With p = 3 the rows show C3, C4, C1, C2.
    QTest::newRow("1861,6 : 29 drawn again, p 3")
        << 1 << som(1, 1861, 6, 29) + som(1, 4567, 8, 15) + QList<float>{trekVoor(4, 1, 3), ja, ja, ja, ja}
        << QStringList{"4567,8 : 15 = *", " 4567,8 x * = 15", " 15 : * = 4567,8", "* x 15 = 4567,8",
                       "* : 15 = 4567,8"}
        << "Hieronder zie je de controle van de uitkomst 304,52 ."
        << "Kijk maar... 304,52 x 15 = 4567,8.";
    // Level 3 wraps to division. 100,3 : 59 = 1,7, and the right check " 59 x * = 100,3" stands in
    // row 4.
    QTest::newRow("100,3 : 59, p 4, niveau 3 wraps")
        << 3 << som(1, 100, 3, 59) + QList<float>{trekVoor(4, 1, 4), nee, ja, nee, ja}
        << QStringList{"100,3 : 59 = *", " 59 : * = 100,3", " * x 100,3 = 59", "* : 59 = 100,3",
                       " 59 x * = 100,3"}
        << "Hieronder zie je de controle van de uitkomst 1,7 ."
        << "Kijk maar... 1,7 x 59 = 100,3.";
    // For a multiplication the right check divides the outcome: "* : 45,5 = 12" in row 2, since
    // 546 / 45,5 = 12.
    QTest::newRow("45,5 x 12 = 546, p 2")
        << 2 << som(2, 45, 5, 12) + QList<float>{trekVoor(4, 1, 2), nee, nee, nee, nee}
        << QStringList{"45,5 x 12 = *", "* x 12 = 45,5", "* : 45,5 = 12", " 45,5 x * = 12", " 12 : * = 45,5"}
        << "Hieronder zie je de controle van de uitkomst 546 ."
        << "Kijk maar... 546 / 45,5 = 12 of 546 / 12 = 45,5";
    QTest::newRow("12,5 x 11 = 137,5")
        << 2 << som(2, 12, 5, 11) + QList<float>{trekVoor(4, 1, 1), ja, ja, ja, ja}
        << QStringList{"12,5 x 11 = *", "* : 11 = 12,5", "* x 12,5 = 11", " 12,5 : * = 11", " 11 x * = 12,5"}
        << "Hieronder zie je de controle van de uitkomst 137,5 ."
        << "Kijk maar... 137,5 / 12,5 = 11 of 137,5 / 11 = 12,5";
    // Coins of exactly 0.5, with p = 1 as in the row above: the first check keeps the form it has
    // under ja, the second does not.
    QTest::newRow("45,7 x 12 = 548,4, a coin at one half")
        << 2 << som(2, 45, 7, 12) + QList<float>{trekVoor(4, 1, 1), 0.5f, 0.5f, 0.5f, 0.5f}
        << QStringList{"45,7 x 12 = *", "* : 12 = 45,7", "* x 12 = 45,7", " 12 : * = 45,7", " 45,7 x * = 12"}
        << "Hieronder zie je de controle van de uitkomst 548,4 ."
        << "Kijk maar... 548,4 / 45,7 = 12 of 548,4 / 12 = 45,7";
}

// ranOut false and remaining 0 show that each row's draw list is used exactly, including the
// redrawn sum.
void TestControle::checks() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, teksten);
    QFETCH(QString, uitleg3);
    QFETCH(QString, uitleg4);
    ScriptedRun run(draws, niveau);
    run.run(&M_controle_12_02_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.plaatje.texts(), teksten);
    QCOMPARE(run.o.uitlegtekst[3], uitleg3);
    QCOMPARE(run.o.uitlegtekst[4], uitleg4);
    // The answers are the colour names in row order, whatever p is.
    QCOMPARE(::antwoorden(run.o), (QStringList{"rood", "blauw", "groen", "grijs"}));
    QCOMPARE(run.o.antwoordmodus, QString("REKENMACHINE"));
    QCOMPARE(run.o.hulptekst1[1], QString(" "));
    QCOMPARE(regels(run.o.uitlegscript), QStringList{});
}

void TestControle::picture() {
    // p = 3 puts the right check of 4567,8 : 15 = 304,52 in the third row.
    ScriptedRun run(som(1, 4567, 8, 15) + QList<float>{trekVoor(4, 1, 3), 0.7f, 0.7f, 0.7f, 0.7f}, 1);
    run.run(&M_controle_12_02_click);
    QCOMPARE(run.o.goedepositie, qint16(3));
    const auto& items = run.plaatje.items();
    // Six items: a filled box from (300, 200) to (2300, 650) in palette colour 0, the sum at (500,
    // 300) in colour 14, then the four checks.
    QCOMPARE(items.size(), std::size_t(6));
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].p1, QPointF(300, 200));
    QCOMPARE(items[0].p2, QPointF(2300, 650));
    QCOMPARE(items[0].color, platform::paletteColor(0));
    QCOMPARE(items[1].p1, QPointF(500, 300));
    QCOMPARE(items[1].color, platform::paletteColor(14));
    // The four checks stand at x 2700 from y 300, stepping by 400. Their palette colours 12, 1, 2
    // and 8 go in order with the answer names rood, blauw, groen and grijs.
    const int kleuren[4] = {12, 1, 2, 8};
    for (int rij = 0; rij < 4; ++rij) {
        const auto& it = items[std::size_t(rij + 2)];
        QCOMPARE(it.p1, QPointF(2700, 300 + 400 * rij));
        QCOMPARE(it.color, platform::paletteColor(kleuren[rij]));
        QCOMPARE(it.fontSize, 13.0);
        QVERIFY(it.bold);
    }
    QCOMPARE(
        regels(run.o.vraagtekst),
        (QStringList{"Hiernaast zie je een deling.", "Ook zie je vier manieren", "om te controleren of het",
                     "antwoord goed is.", "Welke manier is goed?", "Kies de juiste kleur."}));
    QCOMPARE(regels(run.o.uitlegtekst).size(), 4);
}

void TestControle::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("commentaar");
    QTest::addColumn<QString>("vraag1");
    QTest::newRow("division") << 1
                              << QStringList{"Je had er een vermenigvuldiging van moeten maken.",
                                             "Je hebt wel een vermenigvuldiging gedaan,",
                                             "maar met de verkeerde getallen.",
                                             "Je had van de deling een vermenigvuldiging", "moeten maken."}
                              << "Hiernaast zie je een deling.";
    QTest::newRow("multiplication") << 2
                                    << QStringList{"Je had er een deling van moeten maken.",
                                                   "Je hebt wel een deling gedaan,",
                                                   "maar met de verkeerde getallen.",
                                                   "Je had van de vermenigvuldiging een deling",
                                                   "moeten maken."}
                                    << "Hiernaast zie je een vermenigvuldiging.";
}

void TestControle::comments() {
    QFETCH(int, niveau);
    QFETCH(QStringList, commentaar);
    QFETCH(QString, vraag1);
    // The position comes from a raw 0.1 rather than trekVoor. The four coins are all ja.
    ScriptedRun run(som(niveau, niveau == 1 ? 102 : 45, 5, niveau == 1 ? 10 : 12) +
                        QList<float>{0.1f, 0.7f, 0.7f, 0.7f, 0.7f},
                    niveau);
    run.run(&M_controle_12_02_click);
    // The three wrong-answer texts are compared as one joined list of lines, so only their
    // combined order counts.
    QCOMPARE(regels(run.o.fouttekst2) + regels(run.o.fouttekst3) + regels(run.o.fouttekst4), commentaar);
    QCOMPARE(run.o.vraagtekst[1], vraag1);
    QCOMPARE(regels(run.o.hulptekst2), QStringList{});
}

// In every exercise the check in the right colour holds and the other three do not.
void TestControle::onlyTheRightCheckHolds() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        const QStringList t = o.plaatje.texts();
        QCOMPARE(t.size(), 5);
        const QString uitkomst = o.uitlegtekst[3].section(' ', -2, -2);
        const double q = QString(uitkomst).replace(',', '.').toDouble();
        QVERIFY(q > 0);
        // Checks that the outcome has at most four digits after the comma.
        QVERIFY(uitkomst.section(',', 1).size() <= 4);
        for (int plek = 1; plek <= 4; ++plek)
            QVERIFY2(klopt(t[plek], q) == (plek == o.goedepositie), qPrintable(t[0] + " | " + t[plek]));
    };
    sweep(&M_controle_12_02_click, 2, opties);
}

GENERATOR_TEST(TestControle)
} // namespace controle_test

#include "controle.moc"
