/*
 * Tests B_vakantie_02_16_click, which writes a share such as "one in four inhabitants" as a
 * percentage. Each pass uses three scripted draws. shares fixes the first draw to pick the
 * fraction, articleAndQuestion varies all three draws and checks the article picture and question,
 * and comments checks the feedback for each variant. The four answers are the right percentage,
 * its complement, and the denominator and the variant's numerator each written with " %".
 * sweepAllVariants checks these relations for all three variants.
 */
#include "exercises/percentages/percentages.h"
#include "generatortest.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace vakantie_test {

// Half glyph added after a whole number for x.5 percentages, as in "12½ %", which waarde in the
// sweep reads back as 12.5.
const QString half = platform::charFromCode(189);

// The draw that gives r in [laagste, laagste + aantal).
float trekBereik(int r, int aantal, int laagste) {
    // The draw lands 0.01 past the start of r's slot of width 1/aantal. For example, r 4 in 2..8
    // gives 2/7 + 0.01, about 0.296. Staying off the exact slot boundary keeps float rounding from
    // tipping the draw into the slot below.
    return (r - laagste) / float(aantal) + 0.01f;
}

class TestVakantie : public QObject {
    Q_OBJECT
  private slots:
    void shares_data();
    void shares();
    void articleAndQuestion_data();
    void articleAndQuestion();
    void comments_data();
    void comments();
    void niveauWraps();
    void sweepAllVariants();
};

void TestVakantie::shares_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<float>("trek");
    QTest::addColumn<QString>("noemer");
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<QString>("uitleg1");

    // Variant 1 draws r from 2 to 8, and variant 3 draws r from 1 to 7. Variant 2 rows below use
    // raw draws instead.
    const auto v1 = [](int r) { return trekBereik(r, 7, 2); };
    const auto v3 = [](int r) { return trekBereik(r, 7, 1); };
    QTest::newRow("one in four") << 1 << v1(2) << "vier" << QStringList{"25 %", "75 %", "4 %", "1 %"}
                                 << "Een van de vier inwoners is 't zelfde als  1 : 4.";
    QTest::newRow("one in five") << 1 << v1(3) << "vijf" << QStringList{"20 %", "80 %", "5 %", "1 %"}
                                 << "Een van de vijf inwoners is 't zelfde als  1 : 5.";
    // r 4 and r 5 both give one in eight, so two slots share a denominator.
    QTest::newRow("one in eight (r 4)")
        << 1 << v1(4) << "acht" << QStringList{"12" + half + " %", "87" + half + " %", "8 %", "1 %"}
        << "Een van de acht inwoners is 't zelfde als  1 : 8.";
    QTest::newRow("one in eight (r 5)")
        << 1 << v1(5) << "acht" << QStringList{"12" + half + " %", "87" + half + " %", "8 %", "1 %"}
        << "Een van de acht inwoners is 't zelfde als  1 : 8.";
    QTest::newRow("one in twenty") << 1 << v1(6) << "twintig" << QStringList{"5 %", "95 %", "20 %", "1 %"}
                                   << "Een van de twintig inwoners is 't zelfde als  1 : 20.";
    QTest::newRow("one in twenty-five")
        << 1 << v1(7) << "vijfentwintig" << QStringList{"4 %", "96 %", "25 %", "1 %"}
        << "Een van de vijfentwintig inwoners is 't zelfde als  1 : 25.";
    // 0.999 reaches the top slot, r 8, which v1 is not used for here.
    QTest::newRow("one in fifty") << 1 << 0.999f << "vijftig" << QStringList{"2 %", "98 %", "50 %", "1 %"}
                                  << "Een van de vijftig inwoners is 't zelfde als  1 : 50.";
    QTest::newRow("two in five") << 2 << 0.0f << "vijf" << QStringList{"40 %", "60 %", "5 %", "2 %"}
                                 << "Twee van de vijf inwoners is 't zelfde als  2 : 5.";
    QTest::newRow("two in twenty-five")
        << 2 << 0.5f << "vijfentwintig" << QStringList{"8 %", "92 %", "25 %", "2 %"}
        << "Twee van de vijfentwintig inwoners is 't zelfde als  2 : 25.";
    QTest::newRow("three in four") << 3 << v3(1) << "vier" << QStringList{"75 %", "25 %", "4 %", "3 %"}
                                   << "Drie van de vier inwoners is 't zelfde als  3 : 4.";
    QTest::newRow("three in five") << 3 << v3(2) << "vijf" << QStringList{"60 %", "40 %", "5 %", "3 %"}
                                   << "Drie van de vijf inwoners is 't zelfde als  3 : 5.";
    // 3/8 = 37.5 %, shown as 37 followed by the half glyph, with complement 62.5 %.
    QTest::newRow("three in eight") << 3 << v3(3) << "acht"
                                    << QStringList{"37" + half + " %", "62" + half + " %", "8 %", "3 %"}
                                    << "Drie van de acht inwoners is 't zelfde als  3 : 8.";
    QTest::newRow("three in ten") << 3 << v3(4) << "tien" << QStringList{"30 %", "70 %", "10 %", "3 %"}
                                  << "Drie van de tien inwoners is 't zelfde als  3 : 10.";
    QTest::newRow("three in twenty") << 3 << v3(5) << "twintig" << QStringList{"15 %", "85 %", "20 %", "3 %"}
                                     << "Drie van de twintig inwoners is 't zelfde als  3 : 20.";
    QTest::newRow("three in twenty-five")
        << 3 << v3(6) << "vijfentwintig" << QStringList{"12 %", "88 %", "25 %", "3 %"}
        << "Drie van de vijfentwintig inwoners is 't zelfde als  3 : 25.";
    QTest::newRow("three in fifty") << 3 << v3(7) << "vijftig" << QStringList{"6 %", "94 %", "50 %", "3 %"}
                                    << "Drie van de vijftig inwoners is 't zelfde als  3 : 50.";
}

void TestVakantie::shares() {
    QFETCH(int, niveau);
    QFETCH(float, trek);
    QFETCH(QString, noemer);
    QFETCH(QStringList, antwoorden);
    QFETCH(QString, uitleg1);

    // The first draw picks the fraction. The other two draws stay at 0 and fill the rest of the
    // pass.
    ScriptedRun run({trek, 0.0f, 0.0f}, niveau);
    run.run(&B_vakantie_02_16_click);
    QVERIFY(!run.random.ranOut());
    QCOMPARE(run.random.remaining(), 0);
    QCOMPARE(run.random.reseeds(), 3);

    const Oefening& o = run.o;
    QCOMPARE((QStringList{o.antwoord1, o.antwoord2, o.antwoord3, o.antwoord4}), antwoorden);
    QCOMPARE(o.goedepositie, qint16(0));
    // chopped(2) drops " %" and leaves the bare percentage that the explanation lines repeat.
    const QString p = antwoorden[0].chopped(2);
    QCOMPARE(o.uitlegtekst[1], uitleg1);
    QCOMPARE(o.uitlegtekst[2], "Dit is een verhouding van " + p + " : 100");
    QCOMPARE(o.uitlegtekst[3], "Je kunt dan ook zeggen: " + p + "/100, ofwel " + p + " %");
    QCOMPARE(o.uitlegtekst[4], "Het juiste antwoord is dus: " + antwoorden[0] + ".");
    QCOMPARE(o.uitlegtekst[5], QString(" "));
    // The last article line names the denominator, so it has to match the fraction chosen by the
    // first draw.
    QVERIFY(run.plaatje.texts().last().contains(" van de " + noemer + " "));
}

void TestVakantie::articleAndQuestion_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("land");
    QTest::addColumn<QString>("stad");
    QTest::addColumn<QString>("laatsteRegel");

    // The country name is built with platform::charFromCode so that the expected text uses the
    // same character as the generator.
    const QString belgie = "Belgi" + platform::charFromCode(235);
    QTest::newRow("Belgium, Amsterdam") << 1 << QList<float>{0.0f, 0.49f, 0.0f} << belgie << "Amsterdam"
                                        << "Een van de vier ging naar " + belgie + ".";
    QTest::newRow("Luxembourg at the boundary, Arnhem")
        << 1 << QList<float>{0.99f, 0.5f, 0.99f} << "Luxemburg"
        << "Arnhem"
        << "Een van de vijftig ging naar Luxemburg.";
    QTest::newRow("France, Rotterdam") << 2 << QList<float>{0.2f, 0.1f, 0.2f} << "Frankrijk"
                                       << "Rotterdam"
                                       << "Twee van de vijf gingen naar het Frankrijk.";
    QTest::newRow("Spain, Utrecht") << 2 << QList<float>{0.7f, 0.9f, 0.5f} << "Spanje"
                                    << "Utrecht"
                                    << "Twee van de vijfentwintig gingen naar het Spanje.";
    QTest::newRow("Germany, The Hague") << 3 << QList<float>{0.3f, 0.3f, 0.7f} << "Duitsland"
                                        << "Den Haag"
                                        << "Drie van de acht gingen naar het Duitsland.";
    QTest::newRow("Switzerland, Arnhem") << 3 << QList<float>{0.5f, 0.6f, 0.85f} << "Zwitserland"
                                         << "Arnhem"
                                         << "Drie van de tien gingen naar het Zwitserland.";
}

void TestVakantie::articleAndQuestion() {
    QFETCH(int, niveau);
    QFETCH(QList<float>, draws);
    QFETCH(QString, land);
    QFETCH(QString, stad);
    QFETCH(QString, laatsteRegel);

    ScriptedRun run(draws, niveau);
    run.run(&B_vakantie_02_16_click);
    QCOMPARE(run.random.remaining(), 0);
    const Oefening& o = run.o;
    const QStringList vraag{" ",
                            "Hiernaast zie je een artikel over",
                            "de vakantiebestemming van inwoners",
                            "van " + stad + ".",
                            " ",
                            "Hoeveel procent ging naar " + land + "?",
                            " "};
    // vraagtekst is indexed from 1, so line i is compared with vraag[i - 1]. Blank lines hold a
    // single space.
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(o.vraagtekst[i], vraag[i - 1]);

    const platform::Picture& pic = run.plaatje;
    QCOMPARE(pic.backColor(), paletteColor(15));
    QCOMPARE(pic.texts(), (QStringList{"VAKANTIEGANGERS", "Uit een onderzoek is gebleken dat het",
                                       "afgelopen half jaar veel mensen uit " + stad,
                                       "hun vakantie in het buitenland doorgebracht hebben.",
                                       "Ook is onderzocht welk land zij bezochten.", laatsteRegel}));
    const auto& items = pic.items();
    QCOMPARE(items[0].p1, QPointF(150, 250));
    QCOMPARE(items[0].fontSize, 10.0);
    QCOMPARE(items[0].color, paletteColor(0));
    // y positions of the five body lines under the heading, all at x 150 and size 8.
    const int hoogtes[] = {600, 800, 1000, 1350, 1550};
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(items[i].p1, QPointF(150, hoogtes[i - 1]));
        QCOMPARE(items[i].fontSize, 8.0);
        QCOMPARE(items[i].color, paletteColor(1));
    }
}

void TestVakantie::comments_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("fout2regel2");
    QTest::addColumn<QStringList>("fout4");

    // Variants differ only in the second line of fouttekst2 and in fouttekst4. The other comment
    // lines are the same for every variant.
    QTest::newRow("variant 1") << 1 << "dat land." << QStringList{"Lees de vraag nog eens!"};
    QTest::newRow("variant 2") << 2 << "dat land toe. Je hebt de vraag niet goed gelezen."
                               << QStringList{"Heb je de vraag wel goed gelezen?"};
    QTest::newRow("variant 3") << 3 << "dat land. Kijk nog eens goed naar de vraag."
                               << QStringList{"Je moet eerst de vraag nog maar eens goed", "lezen."};
}

void TestVakantie::comments() {
    QFETCH(int, niveau);
    QFETCH(QString, fout2regel2);
    QFETCH(QStringList, fout4);

    ScriptedRun run({0.0f, 0.0f, 0.0f}, niveau);
    run.run(&B_vakantie_02_16_click);
    const Oefening& o = run.o;
    QCOMPARE(o.hulptekst1[1], QString(" "));
    QCOMPARE(o.fouttekst2[1], QString("Dat percentage gaat juist niet naar"));
    QCOMPARE(o.fouttekst2[2], fout2regel2);
    QCOMPARE(o.fouttekst2[3], QString(" "));
    QCOMPARE(o.fouttekst3[1], QString("Probeer 't nog eens, maar lees eerst de vraag"));
    QCOMPARE(o.fouttekst3[2], QString("eens goed door."));
    QCOMPARE(o.fouttekst3[3], QString(" "));
    // Lines beyond the expected fouttekst4 text must be a single space.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(o.fouttekst4[i], i <= fout4.size() ? fout4[i - 1] : QString(" "));
    QCOMPARE(o.uitlegscript[1], QString(" "));
    QCOMPARE(o.tijdslimiet, qint16(0));
}

void TestVakantie::niveauWraps() {
    // niveau 4 wraps to variant 1, and a numerator of 1 shows up as the last answer, "1 %".
    ScriptedRun run({0.0f, 0.0f, 0.0f}, 4);
    run.run(&B_vakantie_02_16_click);
    QCOMPARE(run.o.niveau, 1);
    QCOMPARE(run.o.antwoord4, QString("1 %"));
}

void TestVakantie::sweepAllVariants() {
    SweepOptions opties;
    opties.controle = [](const Oefening& o, int variant) {
        // The right share and its complement make 100 %.
        const auto waarde = [](QString t) {
            t.chop(2);
            return t.endsWith(half) ? t.chopped(1).toDouble() + 0.5 : t.toDouble();
        };
        QCOMPARE(waarde(o.antwoord1) + waarde(o.antwoord2), 100.0);
        // The answer times the denominator is 100 times the numerator, which equals the variant.
        // For example, 12.5 x 8 = 100 for variant 1, and 37.5 x 8 = 300 for variant 3.
        QCOMPARE(waarde(o.antwoord1) * waarde(o.antwoord3), 100.0 * variant);
        QCOMPARE(o.antwoord4, QString::number(variant) + " %");
    };
    // The sweep runs all three variants.
    sweep(&B_vakantie_02_16_click, 3, opties);
}

GENERATOR_TEST(TestVakantie)
} // namespace vakantie_test

#include "vakantie.moc"
