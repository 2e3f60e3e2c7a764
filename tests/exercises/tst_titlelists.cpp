/*
 * Checks the fixed title lists that map a booklet or task code to titles and their generators: the
 * size of each list, the overall totals, lists that share one table, title format, and that no
 * generator repeats within a list. It also checks the review tasks, whose source-task groups must
 * cover their lists, whose group is picked from a fraction in 0..1, and whose titles are looked up
 * across source tasks. Finally it checks that the generator registry is sorted and that it agrees
 * with the lists in both directions. Each test only reads the static tables, so the tests can run
 * in any order.
 */
#include "exercises/percentages/percentages.h"
#include "exercises/registry.h"
#include "exercises/titlelists.h"
#include "teststart.h"

#include <QHash>
#include <QSet>
#include <QTest>

class TestTitleLists : public QObject {
    Q_OBJECT
  private slots:
    void sizes_data();
    void sizes();
    void totals();
    void sharedLists();
    void titlesArePlainAndShort();
    void noGeneratorTwiceInOneList();
    void listsOfferABookletsExerciseUnderItsTitle();
    void reviewGroupsCoverTheirTask_data();
    void reviewGroupsCoverTheirTask();
    void groupDraw_data();
    void groupDraw();
    void reviewLookup();
    void registryIsSortedAndFindsBuiltGenerators();
};

void TestTitleLists::sizes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    // A count of 0 marks codes with no fixed list: the review tasks taak05 and taak20, boekje13,
    // and the empty code.
    const QList<QPair<const char*, int>> sizes{
        {"boekje01", 11}, {"boekje02", 11}, {"boekje03", 21}, {"boekje04", 11}, {"boekje05", 16},
        {"boekje06", 10}, {"boekje07", 18}, {"boekje08", 8},  {"boekje09", 7},  {"boekje10", 8},
        {"boekje11", 15}, {"boekje12", 15}, {"taak01", 12},   {"taak02", 9},    {"taak03", 11},
        {"taak04", 10},   {"taak06", 15},   {"taak07", 19},   {"taak08", 12},   {"taak09", 11},
        {"taak11", 10},   {"taak12", 11},   {"taak13", 10},   {"taak14", 10},   {"taak16", 12},
        {"taak17", 10},   {"taak18", 11},   {"taak19", 10},   {"taak05", 0},    {"taak20", 0},
        {"boekje13", 0},  {"", 0}};
    for (const auto& [code, count] : sizes)
        QTest::newRow(code) << QString(code) << count;
}

void TestTitleLists::sizes() {
    QFETCH(QString, code);
    QFETCH(int, count);
    // The cast is there because the size type is wider than int and QCOMPARE needs both sides to
    // have the same type.
    QCOMPARE(int(fixedList(code).size()), count);
}

void TestTitleLists::totals() {
    int titles = 0;
    // Generators repeat across lists, which is why 334 titles reduce to 177 distinct generators in
    // the set.
    QSet<QString> generators;
    for (const Lijst& l : fixedLists()) {
        titles += int(l.titels.size());
        for (const Titel& t : l.titels)
            generators.insert(QLatin1String(t.generator));
    }
    QCOMPARE(int(fixedLists().size()), 28);
    QCOMPARE(titles, 334);
    QCOMPARE(generators.size(), 177);
}

void TestTitleLists::sharedLists() {
    // Comparing data() pointers checks that both codes share one table, not just equal contents.
    QCOMPARE(fixedList(u"taak04").data(), fixedList(u"boekje06").data());
    QCOMPARE(fixedList(u"taak18").data(), fixedList(u"boekje04").data());
    // The same title runs different exercises in different lists.
    QCOMPARE(QLatin1String(fixedList(u"boekje11")[2].generator), QLatin1String("B_onder_elkaar_11_01_click"));
    QCOMPARE(QLatin1String(fixedList(u"boekje12")[6].generator), QLatin1String("L_onder_elkaar_12_06_click"));
    QCOMPARE(QLatin1String(fixedList(u"boekje01")[0].generator), QLatin1String("B_alcohol_01_08_Click"));
}

void TestTitleLists::titlesArePlainAndShort() {
    for (const Lijst& l : fixedLists())
        for (const Titel& t : l.titels) {
            const QByteArray title(t.titel);
            // The title is measured in bytes, at most 17. Any byte outside printable ASCII 32..126
            // fails whether char is signed or not, so UTF-8 text is rejected.
            QVERIFY2(title.size() <= 17, t.titel);
            for (char c : title)
                QVERIFY2(c >= 32 && c < 127, t.titel);
        }
}

void TestTitleLists::noGeneratorTwiceInOneList() {
    for (const Lijst& l : fixedLists()) {
        QSet<QByteArray> seen;
        for (const Titel& t : l.titels) {
            // The failure message names the list, not the generator.
            QVERIFY2(!seen.contains(t.generator), l.code);
            seen.insert(t.generator);
        }
    }
}

// A task list takes a booklet's entry rather than a pair of its own, so an exercise a booklet
// offers keeps the booklet's title in every list; two tasks name one differently on purpose.
void TestTitleLists::listsOfferABookletsExerciseUnderItsTitle() {
    // When several booklets offer one generator, insert keeps the title of the last booklet
    // visited.
    QHash<QByteArray, QByteArray> boekjestitel;
    for (const Lijst& l : fixedLists())
        if (QByteArray(l.code).startsWith("boekje"))
            for (const Titel& t : l.titels)
                boekjestitel.insert(t.generator, t.titel);
    // Keys are the list code, a space, then the title, matching the key built in the loop below.
    const QSet<QByteArray> eigenTitel{"taak06 snel", "taak13 cirkel (2)"};
    int eigen = 0;
    for (const Lijst& l : fixedLists())
        for (const Titel& t : l.titels) {
            const auto boekje = boekjestitel.constFind(t.generator);
            // Generators that no booklet offers, and titles that match the booklet's, need no
            // exception.
            if (boekje == boekjestitel.cend() || *boekje == t.titel) continue;
            QVERIFY2(eigenTitel.contains(QByteArray(l.code) + ' ' + t.titel), t.titel);
            ++eigen;
        }
    // Each mismatch must be listed, and the count must equal the set's size, so an exception that
    // no list uses makes this fail.
    QCOMPARE(eigen, int(eigenTitel.size()));
    // Task-only exercises stand in no booklet.
    QVERIFY(!boekjestitel.contains("Z_fietswiel_00_13_click"));
    QCOMPARE(QLatin1String(fixedList(u"taak13")[1].generator), QLatin1String("L_cirkels_02_16_click"));
}

void TestTitleLists::reviewGroupsCoverTheirTask_data() {
    QTest::addColumn<QString>("review");
    for (const char* code : {"taak05", "taak10", "taak15", "taak20"})
        QTest::newRow(code) << QString(code);
}

// The three groups of a source task are disjoint and hold every title of its list but the
// timed "snel" ones.
void TestTitleLists::reviewGroupsCoverTheirTask() {
    QFETCH(QString, review);
    QVERIFY(isReviewCode(review));
    QVERIFY(!herhalingsgroepen(review).empty());
    for (const Herhalingsgroep& g : herhalingsgroepen(review)) {
        QStringList inGroups;
        for (auto group : {g.a, g.b, g.c})
            for (const char* t : group)
                inGroups << QLatin1String(t);
        QStringList expected;
        // g.bron names the source task whose list this group divides.
        for (const Titel& t : fixedList(QLatin1String(g.bron)))
            if (!QByteArray(t.titel).startsWith("snel")) expected << QLatin1String(t.titel);
        // Sorting makes the order irrelevant, and a title placed in two groups appears twice, so
        // QCOMPARE also catches groups that overlap.
        inGroups.sort();
        expected.sort();
        QCOMPARE(inGroups, expected);
    }
}

void TestTitleLists::groupDraw_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<char>("group");
    // As the rows pin the draw: r below 0.33 gives a, 0.33 up to below 0.34 gives c (0.335
    // included), 0.34 through 0.67 gives b, and anything above 0.67 gives c.
    QTest::newRow("0") << 0.0f << 'a';
    QTest::newRow("just below .33") << std::nextafter(0.33f, 0.0f) << 'a';
    QTest::newRow(".33") << 0.33f << 'c';
    QTest::newRow(".335") << 0.335f << 'c';
    QTest::newRow(".34") << 0.34f << 'b';
    QTest::newRow(".5") << 0.5f << 'b';
    QTest::newRow(".67") << 0.67f << 'b';
    QTest::newRow("just above .67") << std::nextafter(0.67f, 1.0f) << 'c';
    QTest::newRow(".99") << 0.99f << 'c';
}

void TestTitleLists::groupDraw() {
    QFETCH(float, r);
    QFETCH(char, group);
    const Herhalingsgroep& g = herhalingsgroepen(u"taak10")[0];
    const auto chosen = kiesGroep(g, r);
    const auto expected = group == 'a' ? g.a : group == 'b' ? g.b : g.c;
    // Comparing data() pointers demands the very group from the table, not a copy with equal
    // titles.
    QCOMPARE(chosen.data(), expected.data());
}

void TestTitleLists::reviewLookup() {
    // The first source task that holds a title wins; task 18 is looked up in the last review.
    QCOMPARE(QLatin1String(reviewGenerator(u"taak05", u"getallenlijn")),
             QLatin1String("B_getallenlijn_11_01_click"));
    QCOMPARE(QLatin1String(reviewGenerator(u"taak20", u"inwoners")), QLatin1String("B_inwoners_04_18_click"));
    QCOMPARE(QLatin1String(reviewGenerator(u"taak10", u"alcohol")), QLatin1String("B_alcohol_01_08_Click"));
    // An unknown title yields nullptr.
    QVERIFY(reviewGenerator(u"taak10", u"bestaat niet") == nullptr);
    // taak01 is no review code, so even a title that exists elsewhere is not found.
    QVERIFY(reviewGenerator(u"taak01", u"alcohol") == nullptr);
}

void TestTitleLists::registryIsSortedAndFindsBuiltGenerators() {
    const QStringList names = builtGenerators();
    QVERIFY(!names.isEmpty());
    // Strict ordering also rules out duplicate names.
    for (qsizetype i = 1; i < names.size(); ++i)
        QVERIFY2(names[i - 1] < names[i], qPrintable(names[i]));
    // Every built generator is one of the lists' generators, and is found by its name.
    QSet<QString> listed;
    for (const Lijst& l : fixedLists())
        for (const Titel& t : l.titels)
            listed.insert(QLatin1String(t.generator));
    // A complete exercise that no title runs: "cirkel (2)" of task 13 runs the ratio exercise.
    listed.insert(QStringLiteral("L_cirkel_2_00_13_click"));
    for (const QString& n : names) {
        QVERIFY2(listed.contains(n), qPrintable(n));
        // Lookup by name must succeed for every built generator.
        QVERIFY(generatorByName(n) != nullptr);
    }
    // And the other way round: every title of every list runs a built generator.
    for (const QString& n : std::as_const(listed))
        QVERIFY2(generatorByName(n) != nullptr, qPrintable(n));
    // The lookup returns the function itself, so a pointer comparison holds.
    QVERIFY(generatorByName(u"B_alcohol_01_08_Click") == &B_alcohol_01_08_Click);
    // Names match case-sensitively: "_Click" is found and "_click" is not.
    QVERIFY(generatorByName(u"B_alcohol_01_08_click") == nullptr);
    QVERIFY(generatorByName(u"") == nullptr);
}

// Expands to the test's main function, which runs every private slot above.
REKEN_TEST_MAIN(TestTitleLists)
#include "tst_titlelists.moc"
