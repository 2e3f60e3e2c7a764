/*
 * Tests the checks that a set of values, or the four answers of an exercise, are all different,
 * and tests metSpatie, which gives the text a button shows. allemaalVerschillend takes lists,
 * vectors, C arrays, braced lists and std::array of numbers or strings, and works at compile time;
 * vierVerschillend reads the four answers of an Opgave. For texts, one leading blank makes no
 * difference, so an answer and its shown form count as one.
 */
#include "exercises/common/verschillend.h"
#include "exercises/common/tekst.h"
#include "generatortest.h"

#include <array>

namespace verschillend_test {

class TestVerschillend : public QObject {
    Q_OBJECT
  private slots:
    void values_data();
    void values();
    void writtenOut();
    void answerTexts_data();
    void answerTexts();
    void asShown_data();
    void asShown();
};

void TestVerschillend::values_data() {
    QTest::addColumn<QList<int>>("waarden");
    QTest::addColumn<bool>("verschillend");
    QTest::newRow("four different") << QList<int>{1, 2, 3, 4} << true;
    // Every pair of places can hold the double, the last pair as well as the first.
    QTest::newRow("first and second") << QList<int>{7, 7, 3, 4} << false;
    QTest::newRow("first and last") << QList<int>{7, 2, 3, 7} << false;
    QTest::newRow("second and third") << QList<int>{1, 5, 5, 4} << false;
    QTest::newRow("second and last") << QList<int>{1, 5, 3, 5} << false;
    QTest::newRow("third and last") << QList<int>{1, 2, 6, 6} << false;
    QTest::newRow("all equal") << QList<int>{0, 0, 0, 0} << false;
    QTest::newRow("negative and positive") << QList<int>{-3, 3, 0, -1} << true;
    QTest::newRow("one value") << QList<int>{9} << true;
    // One value or none has no pair that could repeat, so both count as all different.
    QTest::newRow("none") << QList<int>{} << true;
}

void TestVerschillend::values() {
    QFETCH(QList<int>, waarden);
    QFETCH(bool, verschillend);
    QCOMPARE(allemaalVerschillend(waarden), verschillend);
    // The same values reversed must give the same outcome, so the check cannot depend on where in
    // the order the double stands.
    std::vector<int> omgekeerd(waarden.rbegin(), waarden.rend());
    QCOMPARE(allemaalVerschillend(omgekeerd), verschillend);
}

void TestVerschillend::writtenOut() {
    QVERIFY(allemaalVerschillend({12, 13, 14, 15}));
    QVERIFY(!allemaalVerschillend({12, 13, 14, 12}));
    // Numbers that differ may read the same once written: a generator compares the texts then.
    QVERIFY(allemaalVerschillend({0.1, 0.2, 0.3, 0.1 + 0.2}));
    // As doubles 0.1 + 0.2 is not 0.3, but QString::number writes both with six significant digits
    // as "0.3", so the texts hold a double.
    QVERIFY(!allemaalVerschillend(
        {QString::number(0.1), QString::number(0.2), QString::number(0.3), QString::number(0.1 + 0.2)}));
    const int arr[4] = {5, 6, 7, 5};
    QVERIFY(!allemaalVerschillend(arr));
    // Being evaluated in a static_assert, the check must be usable in constant expressions.
    static_assert(allemaalVerschillend(std::array{1, 2, 3, 4}));
    static_assert(!allemaalVerschillend(std::array{1, 2, 1, 4}));
}

void TestVerschillend::answerTexts_data() {
    QTest::addColumn<QStringList>("antwoorden");
    QTest::addColumn<bool>("verschillend");
    QTest::newRow("different") << QStringList{"12 km", "13 km", "120 km", "1,2 km"} << true;
    QTest::newRow("third and fourth") << QStringList{"a", "b", "c", "c"} << false;
    QTest::newRow("first and fourth") << QStringList{"a", "b", "c", "a"} << false;
    // Texts are compared with case kept: "grijs" and "Grijs" differ.
    QTest::newRow("case makes a difference") << QStringList{"grijs", "Grijs", "rood", "blauw"} << true;
    // Every button shows its text with a blank in front, so "5" and " 5" are the same answer.
    QTest::newRow("a leading blank is no difference") << QStringList{" 5", "5", "6", "7"} << false;
    QTest::newRow("blank on the last") << QStringList{"12 km", "13 km", "14 km", " 12 km"} << false;
    QTest::newRow("blank on both") << QStringList{" 5", "6", " 7", " 5"} << false;
    // The empty text and a single blank read as the same answer.
    QTest::newRow("empty and a blank") << QStringList{"", " ", "1", "2"} << false;
    // Only one leading blank is ignored, so "  5" still differs from " 5".
    QTest::newRow("two blanks are a difference") << QStringList{"  5", " 5", "6", "7"} << true;
    QTest::newRow("a trailing blank is a difference") << QStringList{"5 ", "5", "6", "7"} << true;
    QTest::newRow("sign against blank") << QStringList{"-5", " 5", "5,0", "7"} << true;
}

void TestVerschillend::answerTexts() {
    QFETCH(QStringList, antwoorden);
    QFETCH(bool, verschillend);
    Opgave o;
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = antwoorden[i - 1];
    QCOMPARE(vierVerschillend(o), verschillend);
    // The plain check on the text list must agree with vierVerschillend, blanks included.
    QCOMPARE(allemaalVerschillend(antwoorden), verschillend);
}

// The text a button shows: one leading blank, added only where the answer has none.
void TestVerschillend::asShown_data() {
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("getoond");
    QTest::newRow("digits") << "5"
                            << " 5";
    QTest::newRow("with its blank") << " 5"
                                    << " 5";
    QTest::newRow("two blanks stay") << "  5"
                                     << "  5";
    QTest::newRow("negative") << "-5"
                              << " -5";
    QTest::newRow("money") << QString(tekst::euro() + " 3,50") << QString(" " + tekst::euro() + " 3,50");
    // An empty answer still gets its blank.
    QTest::newRow("empty") << ""
                           << " ";
}

void TestVerschillend::asShown() {
    QFETCH(QString, antwoord);
    QFETCH(QString, getoond);
    QCOMPARE(metSpatie(antwoord), getoond);
    // A text and the text its button shows are one answer.
    QVERIFY(!allemaalVerschillend({antwoord, getoond}));
}

GENERATOR_TEST(TestVerschillend)
} // namespace verschillend_test

#include "verschillend.moc"
