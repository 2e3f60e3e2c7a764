/*
 * Drives both titles of the fill-in exercise through scripted random draws and checks the answers,
 * texts, explanation script, picture layout and hints they produce. Each test builds a ScriptedRun
 * from a list made by draws(), runs the generator that generator(titel) picks, then reads the
 * Oefening and picture it leaves behind. The exercise shows W p/q - ../q = s/q, where the missing
 * numerator is R = W*q + p - s. The four offered answers are R - g + 1 to R - g + 4, so the right
 * one stands at place g. Most _data functions go through metBeideTitels, so each of their rows is
 * checked for both titles.
 */
#include "exercises/fractions/fractions.h"
#include "generatortest.h"
#include "leesbaarheid.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using platform::PictureItem;

namespace aanvullen_test {

// A, B and the draws of s (q - 1 values from 1), then the answer place.
QList<float> draws(int A, int B, int q, QList<int> s, int g) {
    // A is drawn from 1 to 9, and B is A + 2 plus a draw from 0, so B - A - 2 is that offset; for
    // A 1 and B 5 the draw is 2. The rows treat A/B as p/q after simplifying, so 6/10 shows as
    // 3/5.
    QList<float> d{trekVoor(9, 1, A), trekVoor(7, 0, B - A - 2)};
    for (int x : s)
        d << trekVoor(q - 1, 1, x);
    // g is one of four places, 1 to 4.
    d << trekVoor(4, 1, g);
    return d;
}

// Both titles run every case.
void metBeideTitels(const char* naam, const std::function<void(QTestData&)>& rij) {
    // Each row is named after naam with the title in brackets and gets titel as its first column,
    // so rij must stream the remaining columns in the order the _data function added them.
    for (int titel : {1, 2})
        rij(QTest::newRow(qPrintable(QString("%1 (%2)").arg(naam).arg(titel))) << titel);
}

Generator generator(int titel) {
    // Any title other than 1 selects the second generator.
    return titel == 1 ? &M_aanvullen_1_03_14_click : &M_aanvullen_2_03_14_click;
}

const QString een = tekst::een();

class TestAanvullen : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
    void explanation_data();
    void explanation();
    void smallAnswerDrawsAgain_data();
    void smallAnswerDrawsAgain();
    void picture_data();
    void picture();
    void hints_data();
    void hints();
    void niveauWraps_data();
    void niveauWraps();
    void linesKeepClearOfTexts_data();
    void linesKeepClearOfTexts();
    void sweepBoth();
};

void TestAanvullen::answers_data() {
    QTest::addColumn<int>("titel");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<int>("g");
    QTest::addColumn<QStringList>("verwacht");
    QTest::addColumn<QString>("script");

    // Traced: W = niveau 2, p/q = 1/5 and s = 3 give R = 2*5 + 1 - 3 = 8, and g = 1 puts 8 first
    // in 8..11.
    metBeideTitels("A 1: 2 1/5 - 8/5 = 3/5", [](QTestData& r) {
        r << 2 << draws(1, 5, 5, {3}, 1) << 1 << QStringList{" 8", " 9", " 10", " 11"}
          << "PRINT_2490_550_12_12_8";
    });
    // q - 1 = 1 leaves s only the value 1, so R = 3*2 + 1 - 1 = 6, and g = 4 makes 6 the last of
    // 3..6.
    metBeideTitels("2/4 is 1/2, so s is 1", [](QTestData& r) {
        r << 3 << draws(2, 4, 2, {1}, 4) << 4 << QStringList{" 3", " 4", " 5", " 6"}
          << "PRINT_2490_550_12_12_6";
    });
    metBeideTitels("6/10 is 3/5", [](QTestData& r) {
        // R = 5*5 + 3 - 4 = 24, the second of 23..26; a one-digit answer prints at x 2490, so two
        // digits sit 80 further left at 2410.
        r << 5 << draws(6, 10, 5, {4}, 2) << 2 << QStringList{" 23", " 24", " 25", " 26"}
          << "PRINT_2410_550_12_12_24";
    });
    // 2, 3 and 4 share a divisor with 6 and are drawn again.
    metBeideTitels("1/6: s drawn again until 5", [](QTestData& r) {
        r << 1 << draws(1, 6, 6, {2, 3, 4, 5}, 1) << 1 << QStringList{" 2", " 3", " 4", " 5"}
          << "PRINT_2490_550_12_12_2";
    });
    // Three digits: each further digit 80 twips further left.
    metBeideTitels("6 9/17 - 110/17", [](QTestData& r) {
        r << 6 << draws(9, 17, 17, {1}, 1) << 1 << QStringList{" 110", " 111", " 112", " 113"}
          << "PRINT_2330_550_12_12_110";
    });
    metBeideTitels("largest: 161", [](QTestData& r) {
        // R = 9*17 + 9 - 1 = 161 with g = 4, so 161 is the last of 158..161.
        r << 9 << draws(9, 17, 17, {1}, 4) << 4 << QStringList{" 158", " 159", " 160", " 161"}
          << "PRINT_2330_550_12_12_161";
    });
}

void TestAanvullen::answers() {
    QFETCH(int, titel);
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(int, g);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, script);
    // niveau is used as the whole part W, which the picture's first text shows.
    ScriptedRun run(d, niveau);
    run.run(generator(titel));
    // The scripted list must be used up exactly, with no draw asked for past its end and none left
    // over; a single accepted exercise shows two reseeds here.
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 2);
    QCOMPARE(run.o.goedepositie, qint16(g));
    QCOMPARE(antwoorden(run.o), verwacht);
    // The first script line prints the dots; the second prints R at an x that depends on its digit
    // count.
    QCOMPARE(regels(run.o.uitlegscript), (QStringList{"PRINT_2450_450_1_20_..", script}));
    QCOMPARE(run.plaatje.texts().first(), " " + QString::number(niveau));
}

void TestAanvullen::explanation_data() {
    QTest::addColumn<int>("titel");
    metBeideTitels("5 3/5", [](QTestData&) {});
}

void TestAanvullen::explanation() {
    QFETCH(int, titel);
    // Same draws as the 6/10 row: 5 3/5 with s 4 and answer 24, which the explanation derives as
    // 25/5 + 3/5 = 28/5 minus 24/5.
    ScriptedRun run(draws(6, 10, 5, {4}, 2), 5);
    run.run(generator(titel));
    const Oefening& o = run.o;
    QCOMPARE(regels(o.vraagtekst), (QStringList{" ", "Kijk hiernaast...", " ", "Op de stippeltjes moet nog",
                                                "een getal staan.", " ", "Welk getal is dat?"}));
    QCOMPARE(regels(o.uitlegtekst), (QStringList{"Schrijf voor het getal 5 de breuk 25/5. Tel daar die 3/5",
                                                 "bij op. Dan krijg je 28/5. Om daar 4/5 van over te houden",
                                                 "moet je er 24/5 van aftrekken.",
                                                 "Op de stippeltjes moet dus het getal 24 staan."}));
    QCOMPARE(regels(o.fouttekst2), QStringList());
    QCOMPARE(o.tijdslimiet, qint16(0));
}

void TestAanvullen::smallAnswerDrawsAgain_data() {
    QTest::addColumn<int>("titel");
    metBeideTitels("answer 2 with g 3", [](QTestData&) {});
}

void TestAanvullen::smallAnswerDrawsAgain() {
    QFETCH(int, titel);
    // 1 1/2 - ../2 = 1/2 has answer 2, which cannot stand on C: a new exercise, W stays 1.
    ScriptedRun run(draws(2, 4, 2, {1}, 3) + draws(1, 5, 5, {3}, 1), 1);
    run.run(generator(titel));
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    // Two passes of draws give twice the reseeds of one exercise in answers(); the place g = 1
    // comes from the second pass.
    QCOMPARE(run.random.reseeds(), 4);
    QCOMPARE(antwoorden(run.o), (QStringList{" 3", " 4", " 5", " 6"}));
    QCOMPARE(run.o.goedepositie, qint16(1));
}

void TestAanvullen::picture_data() {
    QTest::addColumn<int>("titel");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("d");
    QTest::addColumn<QStringList>("teksten");
    QTest::addColumn<QList<QPointF>>("plaatsen");
    metBeideTitels("one-digit denominator", [](QTestData& r) {
        // Texts in order: W, p, q, minus, dots, q, equals, s, q. sweepBoth reads W, p, q and s
        // from places 0, 1, 2 and 7.
        r << 2 << draws(1, 5, 5, {3}, 1) << QStringList{" 2", " 1", "5", "-", "..", "5", "=", " 3", "5"}
          << QList<QPointF>{{910, 700},   {1400, 550}, {1480, 1000}, {2000, 700}, {2450, 450},
                            {2480, 1000}, {3000, 700}, {3350, 550},  {3430, 1000}};
    });
    metBeideTitels("two-digit denominator", [](QTestData& r) {
        // With q 17, each denominator moves 80 left of its one-digit place (1480 to 1400), and so
        // does the two-digit s (3350 to 3270); the bars stay where they are.
        r << 3 << draws(9, 17, 17, {10}, 1)
          << QStringList{" 3", " 9", "17", "-", "..", "17", "=", " 10", "17"}
          << QList<QPointF>{{907, 700},   {1400, 550}, {1400, 1000}, {2000, 700}, {2450, 450},
                            {2400, 1000}, {3000, 700}, {3270, 550},  {3350, 1000}};
    });
}

void TestAanvullen::picture() {
    QFETCH(int, titel);
    QFETCH(int, niveau);
    QFETCH(QList<float>, d);
    QFETCH(QStringList, teksten);
    QFETCH(QList<QPointF>, plaatsen);
    ScriptedRun run(d, niveau);
    run.run(generator(titel));
    QCOMPARE(run.random.remaining(), 0);
    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(1));
    QCOMPARE(pic.drawWidth(), 2);
    QList<QPointF> posities, strepen;
    QList<double> groottes;
    // Every item is drawn in palette colour 14. Texts give a place and a size, and any other item
    // counts as a line whose two ends are collected.
    for (const PictureItem& item : pic.items()) {
        QCOMPARE(item.color, paletteColor(14));
        if (item.kind == PictureItem::Kind::Text) {
            posities << item.p1;
            groottes << item.fontSize;
        } else {
            QCOMPARE(item.drawWidth, 2);
            strepen << item.p1 << item.p2;
        }
    }
    QCOMPARE(pic.texts(), teksten);
    QCOMPARE(posities, plaatsen);
    // Whole part, minus, dots and equals are 20 point; numerators and denominators are 12.
    QCOMPARE(groottes, (QList<double>{20, 12, 12, 20, 20, 12, 20, 12, 12}));
    // Three bars at y 950, under p/q, under the dots and under s/q.
    QCOMPARE(strepen,
             (QList<QPointF>{{1350, 950}, {1700, 950}, {2350, 950}, {2700, 950}, {3350, 950}, {3600, 950}}));
}

void TestAanvullen::hints_data() {
    QTest::addColumn<int>("titel");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("hulp2");
    // The second hint's wording differs between these two rows, while the first hint only changes
    // the number it names.
    metBeideTitels("odd", [](QTestData& r) {
        r << 7
          << QStringList{"Eerste stap: maak van die 7 een breuk.",
                         "Tweede stap: tel daar de streepbreuk bij op.", "Je krijgt dan " + een + " breuk.",
                         "Derde stap: trek die rechter streepbreuk ervan af..."};
    });
    metBeideTitels("even", [](QTestData& r) {
        r << 8
          << QStringList{"Eerste stap: maak van die 8 een breuk.",
                         "Tweede stap: tel daar de streepbreuk bij op, zodat je", een + " breuk krijgt.",
                         "Derde stap: trek die rechter streepbreuk ervan af..."};
    });
}

void TestAanvullen::hints() {
    QFETCH(int, titel);
    QFETCH(int, niveau);
    QFETCH(QStringList, hulp2);
    ScriptedRun run(draws(1, 5, 5, {3}, 1), niveau);
    run.run(generator(titel));
    QCOMPARE(regels(run.o.hulptekst1),
             QStringList{QString("Eerste stap: maak van die %1 een breuk...").arg(niveau)});
    QCOMPARE(regels(run.o.hulptekst2), hulp2);
}

void TestAanvullen::niveauWraps_data() {
    QTest::addColumn<int>("titel");
    metBeideTitels("10 becomes 1", [](QTestData&) {});
}

void TestAanvullen::niveauWraps() {
    QFETCH(int, titel);
    // A niveau of 10 wraps to 1, giving 1 1/5 - ../5 with R = 5 + 1 - 3 = 3 in first place.
    ScriptedRun run(draws(1, 5, 5, {3}, 1), 10);
    run.run(generator(titel));
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.plaatje.texts().first(), QString(" 1"));
    QCOMPARE(run.o.antwoord1, QString(" 3"));
}

void TestAanvullen::linesKeepClearOfTexts_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("niveau");
    for (int W : {1, 4, 9})
        QTest::newRow(qPrintable(QString("whole part %1").arg(W))) << draws(1, 5, 5, {3}, 1) << W;
    QTest::newRow("two-digit denominator") << draws(9, 17, 17, {10}, 1) << 3;
    // 9 9/17 with s 10: R = 153 + 9 - 10 = 152.
    QTest::newRow("three-digit answer: 152") << draws(9, 17, 17, {10}, 1) << 9;
}

void TestAanvullen::linesKeepClearOfTexts() {
    // At 96 dpi the whole part a pixel from its bar read as joined to it ("9-").
    QFETCH(QList<float>, draws);
    QFETCH(int, niveau);
    // Only the first title's generator is run here; an empty string means nothing was found
    // unreadable.
    const QString fout = onleesbaarMetTrekkingen(&M_aanvullen_1_03_14_click, draws, niveau);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
}

void TestAanvullen::sweepBoth() {
    SweepOptions opties;
    // sweep calls this for each exercise it produces, passing its variant number, which must equal
    // the whole part W.
    opties.controle = [](const Oefening& o, int variant) {
        const QStringList t = o.plaatje.texts();
        const int W = t[0].toInt(), p = t[1].toInt(), q = t[2].toInt(), s = t[7].toInt();
        QCOMPARE(W, variant);
        // p/q and s/q must both be proper, reduced fractions.
        QVERIFY(p >= 1 && p < q && std::gcd(p, q) == 1 && s >= 1 && s < q && std::gcd(s, q) == 1);
        const int R = W * q + p - s, g = o.goedepositie;
        // R >= g keeps the first offered answer, R - g + 1, at 1 or more; smallAnswerDrawsAgain
        // shows a draw that breaks this being drawn again.
        QVERIFY(R >= g);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(o.antwoord(i), " " + QString::number(R - g + i));
        // uitlegscript[2] is the second script line, the PRINT line whose sixth '_' field holds R.
        QCOMPARE(o.uitlegscript[2].section('_', 5), QString::number(R));
        const QString fout = leesbaarheid::onleesbaarVraagOfUitleg(o);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
    };
    // Each generator is swept over 9 variants.
    sweep(&M_aanvullen_1_03_14_click, 9, opties);
    sweep(&M_aanvullen_2_03_14_click, 9, opties);
}

GENERATOR_TEST(TestAanvullen)
} // namespace aanvullen_test

#include "aanvullen.moc"
