/*
 * Tests the generator L_prijzen_03_03_click, whose exercise draws a town and two prizes t/n of a
 * prize fund and asks what part is left for the other prizes. The draws come in order: town, the
 * first prize (denominator, then the place of its numerator in a row), the second prize, the
 * position g of the right answer and the cheque's amount. The four answers have consecutive
 * numerators over the simplified denominator, with the right one at position g. Other tests check
 * the explanation for like and unlike denominators, refused pairs, the cheque picture, the town
 * names per niveau, the hints and the niveau wrap. A sweep checks every generated exercise against
 * the refusal rules.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace prijzen_test {

// The draws of one prize t/n: the denominator, then the place of t in its row.
QList<float> prijs(int t, int n) {
    // The rows are indexed by n - 3, so n runs from 3 to 10 and each row lists the numerators
    // offered for that denominator.
    static const QList<QList<int>> rijen{{1, 2},       {1, 3},       {2, 4, 4, 1}, {1, 5}, {1, 2, 3, 4, 5, 6},
                                         {1, 3, 5, 7}, {1, 4, 5, 2}, {1, 3, 9, 7}};
    const QList<int>& rij = rijen[n - 3];
    // plaatsIn gives the index of t in its row. The row for 5 holds 4 twice, so rowOrder drives
    // that row with raw draws instead.
    return {trekVoor(8, 3, n), trekVoor(int(rij.size()), 0, plaatsIn(rij, t))};
}

// Town, the two prizes, the answer place and the cheque's amount.
QList<float> draws(QList<float> paar, int g, float stad = 0.2f, int bedrag = 57) {
    // Defaults: town draw 0.2 and amount 57. The cheque test shows that amount 10 is printed as
    // 10.000.
    return QList<float>{stad} + paar + QList<float>{trekVoor(4, 1, g), trekVoor(90, 10, bedrag)};
}

class TestPrijzen : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void explanation_data();
    void explanation();
    void redraws_data();
    void redraws();
    void rowOrder();
    void cheque();
    void towns_data();
    void towns();
    void hints_data();
    void hints();
    void niveauWraps();
    void sweepAllVariants();
};

void TestPrijzen::answers_data() {
    QTest::addColumn<QList<float>>("paar");
    QTest::addColumn<int>("g");
    QTest::addColumn<QStringList>("verwacht");
    // 1/3 + 1/4 = 7/12, so 5/12 is left. With g 2, the answers run 4/12 to 7/12 and 5/12 is
    // second.
    QTest::newRow("1/3 and 1/4, B") << prijs(1, 3) + prijs(1, 4) << 2
                                    << QStringList{"4/12", "5/12", "6/12", "7/12"};
    QTest::newRow("1/3 and 1/4, D") << prijs(1, 3) + prijs(1, 4) << 4
                                    << QStringList{"2/12", "3/12", "4/12", "5/12"};
    // 3/10 + 1/10 = 4/10 = 2/5, which leaves 3/5 at position 1.
    QTest::newRow("3/10 and 1/10, A")
        << prijs(3, 10) + prijs(1, 10) << 1 << QStringList{"3/5", "4/5", "5/5", "6/5"};
    // 1/6 + 1/10 = 8/30 = 4/15, which leaves 11/15 at position 3.
    QTest::newRow("1/6 and 1/10, C") << prijs(1, 6) + prijs(1, 10) << 3
                                     << QStringList{"9/15", "10/15", "11/15", "12/15"};
}

void TestPrijzen::answers() {
    QFETCH(QList<float>, paar);
    QFETCH(int, g);
    QFETCH(QStringList, verwacht);
    ScriptedRun run(draws(paar, g), 1);
    run.run(&L_prijzen_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Three reseeds: the town, then each of the two prizes.
    QCOMPARE(run.random.reseeds(), 3);
    QCOMPARE(run.o.goedepositie, qint16(g));
    QCOMPARE(antwoorden(run.o), verwacht);
}

void TestPrijzen::explanation_data() {
    QTest::addColumn<QList<float>>("paar");
    QTest::addColumn<QStringList>("uitleg");
    // Four cases: equal denominators with and without simplifying, and denominators made like with
    // and without simplifying.
    QTest::newRow("equal denominators, simplified")
        << prijs(3, 10) + prijs(1, 10)
        << QStringList{"In de som staan twee breuken, namelijk 3/10 en 1/10.",
                       "Deze hoeven niet gelijknamig gemaakt te worden.",
                       "Bij elkaar opgeteld is dat dus 4/10.",
                       "De eerste en tweede prijs maken dus (vereenvoudigd) 2/5",
                       "deel uit van het prijzengeld. De rest is dus het 3/5 deel."};
    QTest::newRow("equal denominators")
        << prijs(2, 7) + prijs(1, 7)
        << QStringList{"In de som staan twee breuken, namelijk 2/7 en 1/7.",
                       "Deze hoeven niet gelijknamig gemaakt te worden.",
                       "Bij elkaar opgeteld is dat dus 3/7.", "De eerste en tweede prijs maken dus 3/7",
                       "deel uit van het prijzengeld. De rest is dus het 4/7 deel."};
    QTest::newRow("made like, simplified")
        << prijs(1, 6) + prijs(1, 10)
        << QStringList{"In de som staan twee breuken, namelijk 1/6 en 1/10.",
                       "Deze moeten eerst gelijknamig gemaakt worden.", "Opgeteld:  5/30  +  3/30  =  8/30.",
                       "Vereenvoudigd is dat 4/15.", "De andere prijzen maken dus het 11/15 deel uit."};
    QTest::newRow("made like") << prijs(1, 3) + prijs(1, 4)
                               << QStringList{"In de som staan twee breuken, namelijk 1/3 en 1/4.",
                                              "Deze moeten eerst gelijknamig gemaakt worden.",
                                              "Opgeteld:  4/12  +  3/12  =  7/12.",
                                              "Dit kun je niet verder vereenvoudigen.",
                                              "De andere prijzen maken dus het 5/12 deel uit."};
}

void TestPrijzen::explanation() {
    QFETCH(QList<float>, paar);
    QFETCH(QStringList, uitleg);
    ScriptedRun run(draws(paar, 1), 2);
    run.run(&L_prijzen_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(regels(run.o.uitlegtekst), uitleg);
    // This exercise has no explanation script and no second wrong-answer text.
    QCOMPARE(regels(run.o.uitlegscript), QStringList());
    QCOMPARE(regels(run.o.fouttekst2), QStringList());
}

// Each row is refused, matching the sweep's rules. 1/8 + 1/9 = 17/72 has a denominator above 20.
// 2/3 + 1/6 = 5/6 leaves only 1/6. 2/9 + 1/9 = 1/3 has a numerator below 2. 2/3 + 1/4 = 11/12 is
// above 9/10.
void TestPrijzen::redraws_data() {
    QTest::addColumn<QList<float>>("eerste");
    QTest::newRow("first prize smaller") << prijs(1, 4) + prijs(1, 3);
    QTest::newRow("equal prizes") << prijs(2, 5) + prijs(2, 5);
    QTest::newRow("sum one half") << prijs(1, 3) + prijs(1, 6);
    QTest::newRow("sum above 0.9") << prijs(2, 3) + prijs(1, 4);
    QTest::newRow("denominator 72") << prijs(1, 8) + prijs(1, 9);
    QTest::newRow("rest 1/6") << prijs(2, 3) + prijs(1, 6);
    QTest::newRow("sum 1/3") << prijs(2, 9) + prijs(1, 9);
    // 3/10 + 1/10 leaves 3/5, and with g 4 the first answer would need numerator 3 + 1 - 4 = 0.
    // This pair is refused only after g is drawn, so its row carries that extra draw.
    QTest::newRow("rest 3 with g 4") << prijs(3, 10) + prijs(1, 10) + QList<float>{trekVoor(4, 1, 4)};
}

void TestPrijzen::redraws() {
    QFETCH(QList<float>, eerste);
    // After the refused pair come the accepted 1/3 + 1/4 and g 2, so the answers must be those of
    // the first answers row.
    ScriptedRun run(draws(eerste + prijs(1, 3) + prijs(1, 4), 2), 1);
    run.run(&L_prijzen_03_03_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 5); // the town, then each prize of two pairs
    QCOMPARE(antwoorden(run.o), (QStringList{"4/12", "5/12", "6/12", "7/12"}));
    QCOMPARE(run.o.vraagtekst[3], QString("jaar 1/3 deel van het totale prijzengeld,"));
}

// The draws 0.1 and 0.9 go in raw, as the place in that row of four.
void TestPrijzen::rowOrder() {
    // The row of 5 is 2, 4, 4, 1: its first and last quarter give 2 and 1.
    ScriptedRun run(draws({trekVoor(8, 3, 5), 0.1f, trekVoor(8, 3, 5), 0.9f}, 1), 1);
    run.run(&L_prijzen_03_03_click);
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.o.vraagtekst[3], QString("jaar 2/5 deel van het totale prijzengeld,"));
    QCOMPARE(run.o.vraagtekst[4], QString("en de tweede prijs het 1/5 deel."));
    // 2/5 + 1/5 = 3/5 leaves 2/5, and with g 1 the answers run 2/5 to 5/5.
    QCOMPARE(antwoorden(run.o), (QStringList{"2/5", "3/5", "4/5", "5/5"}));
}

void TestPrijzen::cheque() {
    // Town draw 0.7 at niveau 3 names Eindhoven on the cheque, and amount 10 prints as 10.000.
    ScriptedRun run(draws(prijs(1, 3) + prijs(1, 4), 2, 0.7f, 10), 3);
    run.run(&L_prijzen_03_03_click);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    const auto& items = pic.items();
    QCOMPARE(items.size(), std::size_t(5));
    const QStringList teksten{"CHEQUE", "Hierbij ontvangt U een bedrag van:", tekst::euro() + "  10.000",
                              "als winnaar van het jaarlijkse tennistoernooi van", "de stad Eindhoven."};
    const QList<QPointF> plaatsen{{160, 180}, {200, 500}, {1400, 750}, {200, 1250}, {200, 1500}};
    const double groottes[] = {13, 10, 20, 10, 10};
    const bool cursief[] = {true, false, true, false, false};
    const int kleuren[] = {0, 1, 0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(items[i].text, teksten[i]);
        QCOMPARE(items[i].p1, plaatsen[i]);
        QCOMPARE(items[i].fontSize, groottes[i]);
        QCOMPARE(items[i].italic, cursief[i]);
        QVERIFY(items[i].bold);
        QCOMPARE(items[i].color, paletteColor(kleuren[i]));
    }
}

// The niveau and the town draw together choose the name; niveau 3 is only tested with the first
// draw.
void TestPrijzen::towns_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("stad");
    QTest::addColumn<QString>("naam");
    QTest::newRow("1 first") << 1 << 0.2f << "Rotterdam";
    QTest::newRow("1 second") << 1 << 0.7f << "Utrecht";
    QTest::newRow("2 first") << 2 << 0.2f << "Amsterdam";
    QTest::newRow("2 second") << 2 << 0.7f << "Groningen";
    QTest::newRow("3 first") << 3 << 0.2f << "Den Haag";
    QTest::newRow("4 first") << 4 << 0.2f << "Maastricht";
    QTest::newRow("4 second") << 4 << 0.7f << "Arnhem";
}

void TestPrijzen::towns() {
    QFETCH(int, niveau);
    QFETCH(float, stad);
    QFETCH(QString, naam);
    ScriptedRun run(draws(prijs(1, 3) + prijs(1, 4), 2, stad), niveau);
    run.run(&L_prijzen_03_03_click);
    QCOMPARE(run.o.vraagtekst[1], "In " + naam + " wordt het jaarlijkse tennis-");
    // The town appears both in the question and in the cheque's last line.
    QCOMPARE(run.plaatje.texts().last(), "de stad " + naam + ".");
}

void TestPrijzen::hints_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp1");
    QTest::addColumn<QStringList>("hulp2");
    const QStringList a1{"Kun je niet eerst proberen die twee breuken", "gelijknamig te maken?"};
    const QStringList a2{"Probeer eerst die twee breuken netjes op te tellen.",
                         "Maar maak ze eerst gelijknamig!"};
    const QStringList b1{"Probeer eerst die twee breuken gelijknamig", "te maken."};
    const QStringList b2{"Die twee breuken moet je eerst proberen gelijknamig",
                         "te maken. Daarna moet je ze optellen en de uitkomst",
                         "eventueel vereenvoudigen. Ten slotte moet je kijken",
                         "wat er dan overblijft voor de andere prijzen."};
    // Niveaus 1 and 3 share one set of hints, and 2 and 4 share the other.
    QTest::newRow("1") << 1 << a1 << a2;
    QTest::newRow("2") << 2 << b1 << b2;
    QTest::newRow("3") << 3 << a1 << a2;
    QTest::newRow("4") << 4 << b1 << b2;
}

void TestPrijzen::hints() {
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp1);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(draws(prijs(1, 3) + prijs(1, 4), 2), niveau);
    run.run(&L_prijzen_03_03_click);
    QCOMPARE(regels(run.o.hulptekst1), hulp1);
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestPrijzen::niveauWraps() {
    // Niveau 5 wraps to 1, so the town for draw 0.2 is Rotterdam.
    ScriptedRun run(draws(prijs(1, 3) + prijs(1, 4), 2), 5);
    run.run(&L_prijzen_03_03_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.vraagtekst[1], QString("In Rotterdam wordt het jaarlijkse tennis-"));
}

void TestPrijzen::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int) {
        // Takes word number woord of a line and splits it at '/' into numerator and denominator.
        const auto breuk = [](const QString& regel, int woord) {
            const QString b = regel.section(' ', woord, woord);
            return std::pair{b.section('/', 0, 0).toInt(), b.section('/', 1).toInt()};
        };
        const auto [a, b] = breuk(o.vraagtekst[3], 1);
        const auto [c, d] = breuk(o.vraagtekst[4], 5);
        QVERIFY(a * d > c * b);
        // For 1/3 and 1/4: teller 4 + 3 = 7, noemer 12, k 1, so s 7 and q 12. The part left is q -
        // s = 5.
        const int teller = a * d + c * b, noemer = b * d, k = std::gcd(teller, noemer);
        const int s = teller / k, q = noemer / k;
        // These rules exclude a sum of exactly 1/2 or above 9/10, a denominator above 20, a
        // numerator below 2 and a rest numerator below 2.
        QVERIFY(2 * teller != noemer && 10 * teller <= 9 * noemer && q <= 20 && s >= 2 && q - s >= 2);
        const int g = o.goedepositie;
        QCOMPARE(o.antwoord(g), QString("%1/%2").arg(q - s).arg(q));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(o.antwoord(i), QString("%1/%2").arg(q - s + i - g).arg(q));
        // This guarantees that answer 1 has numerator at least 1.
        QVERIFY(q - s >= g);
    };
    sweep(&L_prijzen_03_03_click, 4, opties);
}

GENERATOR_TEST(TestPrijzen)
} // namespace prijzen_test

#include "prijzen.moc"
