/*
 * Checks how the test runner turns a saved exercise reference into something to run.
 * splitsVerwijzing cuts a reference into a part ("TAAK n" or "BOEKJE n") and a title.
 * toetsgenerator resolves a reference to a Generator through a lookup function, and
 * prepareExercise with Dispatch::Test resets an Oefening and its Picture. The file-scope lookup
 * zoeker records each name it is asked for in gevraagd, and naamVoor clears that record before
 * every call, so a test can read the generator name a reference led to. The catalogue-wide tests
 * walk opgavencatalogus() and require every reference the test maker can write to split, be
 * unique, match its list's generator name and resolve with generatorByName.
 */
#include "exercises/registry.h"
#include "exercises/titlelists.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "testfiles/catalogus.h"
#include "testrunner/toetsdispatcher.h"
#include "teststart.h"

#include <QImage>
#include <QTest>
#include <set>

namespace {

// Answers every generator name with a function that is distinct per name, so a test can tell
// which name a reference was looked up by.
QStringList gevraagd;
// Every name gets the address of this empty function, so the lookup never returns null; which name
// was asked shows in gevraagd, not in the function returned.
void standIn(Oefening&) {}
Generator zoeker(QAnyStringView naam) {
    gevraagd << naam.toString();
    return &standIn;
}

// Resolves the reference with zoeker and returns the first name asked. A null generator yields "",
// and value(0) also gives "" when nothing was asked.
QString naamVoor(const QString& verwijzing) {
    gevraagd.clear();
    const Generator g = toetsgenerator(verwijzing, &zoeker);
    return g ? gevraagd.value(0) : QString();
}

} // namespace

class TestToetsdispatcher : public QObject {
    Q_OBJECT
  private slots:
    void split_data();
    void split();
    void everyCatalogueReferenceRunsItsListsGenerator();
    void referencesAndTheirGenerators_data();
    void referencesAndTheirGenerators();
    void unbuiltGeneratorRunsNothing();
    void everyCatalogueReferenceIsBuilt();
    void questionPartEmptied();
    void pictureBackToItsDefaults();
};

// Accepted parts are TAAK 1 to 19 and BOEKJE 1 to 12, upper case, each followed by its number. For
// example, "TAAK 8 - voetbal" splits into "TAAK 8" and "voetbal". A reference without " - " still
// splits, with an empty title.
void TestToetsdispatcher::split_data() {
    QTest::addColumn<QString>("verwijzing");
    QTest::addColumn<bool>("gesplitst");
    QTest::addColumn<QString>("deel");
    QTest::addColumn<QString>("titel");

    QTest::newRow("task 1 to 9") << "TAAK 8 - voetbal" << true << "TAAK 8"
                                 << "voetbal";
    QTest::newRow("task 10 to 19") << "TAAK 12 - oppervlakte" << true << "TAAK 12"
                                   << "oppervlakte";
    QTest::newRow("task 19") << "TAAK 19 - gas (2)" << true << "TAAK 19"
                             << "gas (2)";
    QTest::newRow("booklet 1 to 9") << "BOEKJE 1 - alcohol" << true << "BOEKJE 1"
                                    << "alcohol";
    QTest::newRow("booklet 10 to 12") << "BOEKJE 12 - snel!" << true << "BOEKJE 12"
                                      << "snel!";
    QTest::newRow("title may be empty") << "TAAK 8" << true << "TAAK 8"
                                        << "";
    // Read by its number, "01" is 1: the part is cut one character short and the title one long,
    // and the pair names nothing.
    QTest::newRow("leading zero") << "TAAK 01 - getallenlijn" << true << "TAAK 0"
                                  << " getallenlijn";
    QTest::newRow("task 0") << "TAAK 0 - x" << false << ""
                            << "";
    QTest::newRow("task 20") << "TAAK 20 - herhaling" << false << ""
                             << "";
    QTest::newRow("booklet 13") << "BOEKJE 13 - x" << false << ""
                                << "";
    QTest::newRow("no number") << "TAAK - voetbal" << false << ""
                               << "";
    QTest::newRow("other first letter") << "HERHALING 1 - x" << false << ""
                                        << "";
    QTest::newRow("lower case") << "taak 8 - voetbal" << false << ""
                                << "";
    QTest::newRow("empty") << "" << false << ""
                           << "";
}

void TestToetsdispatcher::split() {
    QFETCH(QString, verwijzing);
    QFETCH(bool, gesplitst);
    QFETCH(QString, deel);
    QFETCH(QString, titel);
    const std::optional<Opgavedelen> delen = splitsVerwijzing(verwijzing);
    QCOMPARE(delen.has_value(), gesplitst);
    // A refused reference yields no value, so part and title are compared only after a split.
    if (delen) {
        QCOMPARE(delen->opgavedeel, deel);
        QCOMPARE(delen->opgavetitel, titel);
    }
}

// The dispatcher has no table of its own: the catalogue's 334 references each split into a part
// and title that lead to the generator the practice list gives that title.
void TestToetsdispatcher::everyCatalogueReferenceRunsItsListsGenerator() {
    int paren = 0;
    std::set<std::pair<QString, QString>> gezien;
    for (const Catalogusingang& ingang : opgavencatalogus()) {
        for (const Titel& t : ingang.titels) {
            const QString verwijzing = ingang.verwijzing(t);
            const std::optional<Opgavedelen> delen = splitsVerwijzing(verwijzing);
            QVERIFY2(delen.has_value(), qPrintable(verwijzing));
            // The part plus " - " must equal the entry's prefix, so the cut falls exactly at the
            // separator.
            QCOMPARE(delen->opgavedeel + " - ", ingang.prefix);
            QCOMPARE(delen->opgavetitel, QLatin1String(t.titel));
            // insert reports false for a pair already seen, so two titles leading to the same part
            // and title fail here, naming the reference.
            QVERIFY2(gezien.insert({delen->opgavedeel, delen->opgavetitel}).second, qPrintable(verwijzing));
            QCOMPARE(naamVoor(verwijzing), QLatin1String(t.generator));
            ++paren;
        }
    }
    // 334 pins the number of titles in the catalogue; adding or dropping one changes this count.
    QCOMPARE(paren, 334);
}

// Generator names are matched exactly: some end in "_Click" and one has no suffix. A task can lead
// to a booklet's generator ("TAAK 1 - onder elkaar", "TAAK 4 - huren"), and "TAAK 6 - snel" and
// "BOEKJE 12 - snel!" share one. An empty expected name means no generator: wrong case, a trailing
// blank, a title from another part, an unsplittable reference or a leading zero all give "".
void TestToetsdispatcher::referencesAndTheirGenerators_data() {
    QTest::addColumn<QString>("verwijzing");
    QTest::addColumn<QString>("generator");

    QTest::newRow("task 8") << "TAAK 8 - voetbal"
                            << "L_voetbal_01_08_click";
    QTest::newRow("booklet 1, capital Click") << "BOEKJE 1 - alcohol"
                                              << "B_alcohol_01_08_Click";
    // A teacher who chose "onder elkaar" of booklet 11 gets that exercise, not "letters".
    QTest::newRow("booklet 11 onder elkaar") << "BOEKJE 11 - onder elkaar"
                                             << "B_onder_elkaar_11_01_click";
    QTest::newRow("booklet 11 letters") << "BOEKJE 11 - letters"
                                        << "B_letters_11_01_click";
    QTest::newRow("task 1 onder elkaar") << "TAAK 1 - onder elkaar"
                                         << "B_onder_elkaar_11_01_click";
    QTest::newRow("task 13 cirkel (2)") << "TAAK 13 - cirkel (2)"
                                        << "L_cirkels_02_16_click";
    QTest::newRow("task 6 snel") << "TAAK 6 - snel"
                                 << "M_snel_12_06_click";
    QTest::newRow("booklet 12 snel!") << "BOEKJE 12 - snel!"
                                      << "M_snel_12_06_click";
    QTest::newRow("task 4 is booklet 6") << "TAAK 4 - huren"
                                         << "Z_huren_05_07_click";
    QTest::newRow("task 18 is booklet 4") << "TAAK 18 - bevolking"
                                          << "L_bevolking_01_08_click";
    QTest::newRow("sponsorloop without _click") << "BOEKJE 12 - sponsorloop"
                                                << "Z_sponsorloop_12_07";
    QTest::newRow("task 6 snel! is no reference") << "TAAK 6 - snel!"
                                                  << "";
    QTest::newRow("case counts") << "TAAK 8 - Voetbal"
                                 << "";
    QTest::newRow("trailing blank counts") << "TAAK 8 - voetbal "
                                           << "";
    QTest::newRow("review task") << "TAAK 5 - letters"
                                 << "";
    QTest::newRow("title of another part") << "TAAK 8 - huis"
                                           << "";
    QTest::newRow("cannot be split") << "voetbal"
                                     << "";
    QTest::newRow("leading zero") << "TAAK 01 - getallenlijn"
                                  << "";
}

void TestToetsdispatcher::referencesAndTheirGenerators() {
    QFETCH(QString, verwijzing);
    QFETCH(QString, generator);
    QCOMPARE(naamVoor(verwijzing), generator);
}

void TestToetsdispatcher::unbuiltGeneratorRunsNothing() {
    // The task reference "TAAK 8 - alcohol" resolves to the same generator that generatorByName
    // gives for the booklet's name.
    QVERIFY(toetsgenerator("TAAK 8 - alcohol", &generatorByName) == generatorByName("B_alcohol_01_08_Click"));
    // A lookup that does not know the name gives nothing to run, and no lookup at all neither.
    const Generatorzoeker zonderChocolade = [](QAnyStringView naam) -> Generator {
        return naam == u"B_chocolade_03_03_click" ? nullptr : generatorByName(naam);
    };
    // With the real lookup the same reference resolves, so only the lookup differs. Neither a
    // lookup that gives null for the name asked nor a default-constructed Generatorzoeker yields
    // anything to run.
    QVERIFY(toetsgenerator("BOEKJE 3 - chocolade", zonderChocolade) == nullptr);
    QVERIFY(toetsgenerator("BOEKJE 3 - chocolade", &generatorByName) != nullptr);
    QVERIFY(toetsgenerator("TAAK 8 - alcohol", Generatorzoeker{}) == nullptr);
}

void TestToetsdispatcher::everyCatalogueReferenceIsBuilt() {
    // With every generator built, no reference the test maker can write leads to the message
    // about exercises that cannot be made.
    for (const Catalogusingang& ingang : opgavencatalogus())
        for (const Titel& t : ingang.titels) {
            const QString verwijzing = ingang.verwijzing(t);
            // QVERIFY2 names the reference whose generator could not be found.
            QVERIFY2(toetsgenerator(verwijzing, &generatorByName) != nullptr, qPrintable(verwijzing));
        }
}

// Slots 1 to 7 and answers 1 to 4 are all filled before preparation in Dispatch::Test. Afterwards
// vraagtekst and the answers are empty, while uitlegtekst, hulptekst1, uitlegscript and
// antwoordmodus hold one space. goedepositie and tijdslimiet are 0, and niveau keeps its 7.
void TestToetsdispatcher::questionPartEmptied() {
    platform::SeededRandom random(1);
    platform::Picture plaatje;
    Oefening o(random, plaatje);
    for (int i = 1; i <= 7; ++i) {
        o.vraagtekst[i] = "vraag";
        o.uitlegtekst[i] = "uitleg";
        o.hulptekst1[i] = "hint";
        o.uitlegscript[i] = "PRINT_1_1_1_8_x";
    }
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = "antwoord";
    o.goedepositie = 3;
    o.tijdslimiet = 12;
    o.antwoordmodus = "REKENMACHINE";
    o.niveau = 7;

    prepareExercise(o, Dispatch::Test);
    for (int i = 1; i <= 7; ++i) {
        QCOMPARE(o.vraagtekst[i], QString());
        QCOMPARE(o.uitlegtekst[i], QStringLiteral(" "));
        QCOMPARE(o.hulptekst1[i], QStringLiteral(" "));
        QCOMPARE(o.uitlegscript[i], QStringLiteral(" "));
    }
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(o.antwoord(i), QString());
    QCOMPARE(o.goedepositie, qint16(0));
    QCOMPARE(o.tijdslimiet, qint16(0));
    QCOMPARE(o.antwoordmodus, QStringLiteral(" "));
    QCOMPARE(o.niveau, 7);
}

void TestToetsdispatcher::pictureBackToItsDefaults() {
    // vers is a freshly constructed Picture, the reference for default settings.
    const platform::Picture vers;
    platform::Picture p;
    p.setBackColor(platform::paletteColor(0));
    p.setForeColor(platform::paletteColor(12));
    p.setFillStyle(platform::FillSolid);
    p.setFillColor(platform::paletteColor(4));
    p.setDrawStyle(platform::Dot);
    p.setDrawWidth(6);
    p.setFontSize(20);
    p.setBold(true);
    p.setItalic(true);
    p.setBackgroundBitmap("computer.bmp");
    p.line(0, 0, 5000, 2000, platform::paletteColor(0), platform::Box::Filled);
    p.setCurrent(300, 400);

    platform::SeededRandom random(1);
    Oefening o(random, p);
    // Every setting was changed and a filled box drawn. After preparation, drawn items and the
    // background bitmap are gone, backColor is palette colour 15, the font is size 8 and plain,
    // and the other pen and fill settings match vers. The current point is back at 0,0.
    prepareExercise(o, Dispatch::Test);
    QVERIFY(p.items().empty());
    QCOMPARE(p.backgroundBitmap(), QString());
    QCOMPARE(p.backColor(), platform::paletteColor(15));
    QCOMPARE(p.fontSize(), 8.0);
    QVERIFY(!p.bold());
    QVERIFY(!p.italic());
    QCOMPARE(p.drawStyle(), vers.drawStyle());
    QCOMPARE(p.drawWidth(), vers.drawWidth());
    QCOMPARE(p.fillStyle(), vers.fillStyle());
    QCOMPARE(p.fillColor(), vers.fillColor());
    QCOMPARE(p.foreColor(), vers.foreColor());
    QCOMPARE(p.currentX(), 0.0);
    QCOMPARE(p.currentY(), 0.0);

    // A box drawn now is an outline in the default pen, not a solid black fill.
    p.line(100, 100, 1000, 1000, platform::Box::Outline);
    const QImage beeld = p.render(1.0 / 15);
    QCOMPARE(beeld.pixelColor(550 / 15, 550 / 15), QColor(Qt::white));
}

REKEN_TEST_MAIN(TestToetsdispatcher)
#include "tst_toetsdispatcher.moc"
