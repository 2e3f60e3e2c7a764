/*
 * Checks the savings exercise Z_spaargeld_00_11_click: an amount left at a yearly interest for
 * some years, with four euro amounts to choose from and the calculator answer mode. pass() gives
 * the five draws of one attempt. In these rows each attempt costs two reseeds, so redraws(), with
 * three attempts, expects 6.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "generatortest.h"
#include "platform/palette.h"

namespace spaargeld_test {

// The first draw picks whole thousands (0.9) or hundreds (0.1), and the second the multiple of it
// from 1 to 7. Then come the percentage from 3, the years from 4, and r from 0 to 399. pass(700,
// 5, 6, 150) draws 0.1 and multiple 7.
QList<float> pass(int b, int p, int n, int r) {
    const bool duizenden = b >= 1000;
    return {duizenden ? 0.9f : 0.1f, trekVoor(7, 0, duizenden ? b / 1000 - 1 : b / 100 - 1),
            trekVoor(7, 3, p), trekVoor(5, 4, n), trekVoor(400, 0, r)};
}

const QString euro = tekst::euro();

QStringList bedragen(const QStringList& getallen) {
    QStringList r;
    for (const QString& g : getallen)
        r << euro + " " + g;
    return r;
}

class TestSpaargeld : public QObject {
    Q_OBJECT
  private slots:
    void amounts_data();
    void amounts();
    void workedExample();
    void redraws();
};

// The choices are: the compound amount, simple interest, one year more (one year fewer at niveau
// 2), and the compound amount plus r - 200. Cents are cut off rather than rounded. For example,
// 700 x 1,05^6 = 938,07 gives 938, 700 x 1,05^7 = 984,97 gives 984, and 938 + 150 - 200 = 888.
void TestSpaargeld::amounts_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("700 at 5 % for 6 years")
        << 1 << pass(700, 5, 6, 150) << QStringList{"938", "910", "984", "888"};
    QTest::newRow("one year too few") << 2 << pass(700, 5, 6, 150) << QStringList{"938", "910", "893", "888"};
    QTest::newRow("5000 at 4 % for 8 years")
        << 3 << pass(5000, 4, 8, 0) << QStringList{"6.842", "6.600", "7.116", "6.642"};
    QTest::newRow("largest") << 2 << pass(7000, 9, 8, 399)
                             << QStringList{"13.947", "12.040", "12.796", "14.146"};
    // 100 x 1,09^8 = 199,26 gives 199, and r 1 gives 199 + 1 - 200 = 0, which is still accepted.
    QTest::newRow("answer 4 may be 0") << 1 << pass(100, 9, 8, 1) << QStringList{"199", "172", "217", "0"};
}

void TestSpaargeld::amounts() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, answers);
    ScriptedRun run(draws, niveau);
    run.run(&Z_spaargeld_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(antwoorden(run.o), bedragen(answers));
    QCOMPARE(run.o.antwoordmodus, QString("REKENMACHINE"));
}

void TestSpaargeld::workedExample() {
    // At level 1 the tip appears as three picture texts, the first in palette colour 14.
    // fouttekst3 belongs to choice 3, which is one year too many.
    ScriptedRun run(pass(700, 5, 6, 150), 1);
    run.run(&Z_spaargeld_00_11_click);
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst),
             (QStringList{" ", "Op een dag zet je " + euro + " 700 op de bank.", "De rente is 5% per jaar. ",
                          "Hoe groot is dit bedrag (ongeveer)", "geworden na 6 jaar?", " ",
                          "Kijk hiernaast voor de tip..."}));
    QStringList teksten;
    for (const auto& item : run.plaatje.items())
        teksten << item.text;
    QCOMPARE(teksten,
             (QStringList{"Tip: ", "na " + tekst::teken(233) + tekst::teken(233) + "n jaar is het bedrag",
                          "geworden: 1,05 x " + euro + " 700"}));
    QCOMPARE(run.plaatje.items()[2].p1, QPointF(1000, 1300));
    QCOMPARE(run.plaatje.items()[2].fontSize, 15.0);
    QCOMPARE(run.plaatje.items()[0].color, platform::paletteColor(14));
    QCOMPARE(run.plaatje.backColor(), platform::paletteColor(0));
    QCOMPARE(regels(o.uitlegtekst),
             (QStringList{"Na een jaar is het bedrag 1,05 x zo groot geworden.",
                          "Weer een jaar later is het weer 1,05 x zo groot, dus in",
                          "vergelijking met het begin is het al (1,05)" + tekst::teken(178) +
                              " zo groot geworden.",
                          "Het spaarbedrag wordt dus uiteindelijk 1,05 tot de",
                          "macht 6 keer zo groot. Het goede antwoord", "is " + euro + " 938."}));
    QCOMPARE(regels(o.fouttekst3),
             (QStringList{"Heb je soms een jaartje te", "veel rente gerekend?", "Denk nog eens goed na."}));
}

void TestSpaargeld::redraws() {
    // 100 at 3 % for 4 years: compound and same interest are both 112. Then answer 4 below 0.
    ScriptedRun run(pass(100, 3, 4, 200) + pass(100, 3, 6, 50) + pass(200, 3, 5, 0), 2);
    run.run(&Z_spaargeld_00_11_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 6);
    QCOMPARE(antwoorden(run.o), bedragen({"231", "230", "225", "31"}));
    QCOMPARE(regels(run.o.fouttekst4), QStringList{"Rekenfoutje gemaakt?"});
}

GENERATOR_TEST(TestSpaargeld)
} // namespace spaargeld_test

#include "spaargeld.moc"
