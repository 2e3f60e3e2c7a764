/*
 * Tests the exercise form Mama and the placement helpers it uses. The Fixture builds a scripted
 * random source, a Kalvoro on it and a shown Mama, and routes every generator lookup to the test's
 * chosen generator while recording the asked names in aangeroepen. Tests drive the form through
 * knop_Click, alternatief_Click, Timer1_Timer, key codes, real mouse and key events, and the stop
 * sign. They then check labels, enabled states, picture items and the counters in Globalen. A few
 * tests build their own Kalvoro and make a second Mama on it, to see what outlives a form.
 */
#include "engine/mama.h"
#include "engine/placement.h"
#include "exercises/titlelists.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "teststart.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWindow>

using platform::paletteColor;
using Kind = platform::PictureItem::Kind;

namespace {

// Stand-in generators, each showing one way an exercise can be built.
void tips(Oefening& o) {
    // Only the question's first line, answers 1 to 4, two hint texts, one explanation line and one
    // script line are set; every other line stays empty, which the tests read back as a blank
    // label.
    o.variant(3);
    o.vraagtekst[1] = "Hoeveel is 2 + 2?";
    o.antwoord1 = "4";
    o.antwoord2 = "5";
    o.antwoord3 = "6";
    o.antwoord4 = "7";
    o.hulptekst1[1] = "Tel op je vingers.";
    o.hulptekst1[6] = "zesde regel";
    o.hulptekst2[1] = "Nog eens tellen.";
    o.uitlegtekst[1] = "2 + 2 = 4";
    // There is no eighth label (bericht runs 0 to 6), so this line is expected not to appear.
    o.uitlegtekst[7] = "nooit getoond";
    o.uitlegscript[1] = "PRINT_100_100_2_10_4";
}
void opVolgorde(Oefening& o) {
    // With goedepositie 3 no draw is taken and the answers keep their written order, so button i
    // shows answer i.
    o.antwoord1 = "een";
    o.antwoord2 = " twee";
    o.antwoord3 = "drie";
    // An empty answer still gets a button; the tests see it shown as a single blank.
    o.antwoord4 = "";
    o.goedepositie = 3;
    o.fouttekst2[1] = "opmerking 2";
    o.fouttekst3[1] = "opmerking 3";
    o.fouttekst4[1] = "opmerking 4";
}
void metTijd(Oefening& o) {
    o.antwoord1 = "a";
    o.antwoord2 = "b";
    o.antwoord3 = "c";
    o.antwoord4 = "d";
    // Twelve seconds: the tests find "Jammer....!" on the twelfth tick and not before.
    o.tijdslimiet = 12;
    o.uitlegtekst[1] = "uitleg";
}
void metRekenmachine(Oefening& o) {
    opVolgorde(o);
    // Reuses opVolgorde's answers, so the right answer is on C without a draw.
    o.antwoordmodus = "REKENMACHINE";
}
// Leaves its pen behind: a thick red line and a solid fill.
void dikkePen(Oefening& o) {
    // These settings are not undone by the form within one stay; pictureComesBackInItsDesignState
    // relies on that.
    o.plaatje.setDrawWidth(3);
    o.plaatje.setForeColor(paletteColor(12));
    o.plaatje.setFillStyle(platform::FillSolid);
    o.plaatje.setFillColor(paletteColor(12));
}
// Draws with whatever pen it finds.
void lijntje(Oefening& o) {
    // The first item of the picture takes the current pen, the printed text takes the current fore
    // colour.
    o.plaatje.line(10, 10, 500, 10);
    o.plaatje.setCurrent(20, 20);
    o.plaatje.print("tekst");
}
void kapotScript(Oefening& o) {
    tips(o);
    // Keeps tips' answers so only the script differs; the tests expect a right answer then to
    // count nothing.
    o.uitlegscript[1] = "GUM_1_2";
}

// Shared by every Fixture and cleared in its constructor, so each test sees only its own generator
// calls.
QStringList aangeroepen;

struct Fixture {
    // draws feeds the scripted random in order; each placement with goedepositie 0 and each review
    // task takes draws from it.
    explicit Fixture(std::initializer_list<float> draws = {}, QString code = "boekje01",
                     QString pakket = boekjeseditie, MamaActions acties = {})
        : random(draws), kalvoro(random) {
        kalvoro.globalen.pakketnaam = pakket;
        kalvoro.globalen.onderdeelcode = code;
        aangeroepen.clear();
        // Every title runs one stand-in, chosen by the test.
        kalvoro.generatoren = [this](QAnyStringView naam) -> Generator {
            // The name is recorded before the generator is returned, so a title that reaches
            // lookup shows up even if the generator changes nothing.
            aangeroepen << naam.toString();
            // standIn is read at call time, so start() can change it between exercises.
            return standIn;
        };
        mama = new Mama(kalvoro, std::move(acties));
        // Showing the form activates it, which fills the list; the tests count titles right after
        // construction.
        platform::Forms::show(mama);
    }
    ~Fixture() {
        // Flushing deferred deletes makes the form go away now, before the next test builds its
        // own.
        platform::Forms::unload(mama);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // row -1 clears the selection, to test Enter with no title chosen.
    void start(int row, Generator g) {
        standIn = g;
        if (row >= 0)
            mama->presentatielijst->setCurrentRow(row);
        else
            mama->presentatielijst->clearSelection();
        // Key code 13 is the code the form's list takes as the start of the chosen title.
        mama->presentatielijst_KeyDown(13);
    }
    // Maps "A" to 1 up to "D" to 4, the index of the knop array.
    int knopVan(const QString& letter) const { return letter.at(0).unicode() - 'A' + 1; }
    // Returns the first enabled button that is not the right one, or 0 when only the right one is
    // left.
    int eenFouteKnop() const {
        for (int i = 1; i <= 4; ++i)
            if (i != knopVan(kalvoro.mama.goedeletter) && mama->knop[i]->isEnabled()) return i;
        return 0;
    }
    QString bericht(int i) const { return mama->bericht[i]->text(); }
    // Reads the active WindowText colour, the one the form sets to mark right or wrong.
    QColor kleur(QWidget* w) const { return w->palette().color(QPalette::Active, QPalette::WindowText); }

    platform::ScriptedRandom random;
    Kalvoro kalvoro;
    Mama* mama = nullptr;
    Generator standIn = nullptr;
};

} // namespace

class TestMama : public QObject {
    Q_OBJECT
  private slots:
    void placementTable_data();
    void placementTable();
    void leadingBlanks();
    void activationFillsListAndRows();
    void activationNeverDoublesTheList_data();
    void activationNeverDoublesTheList();
    void listEmptiedWhileActiveIsFilledAgain();
    void activationKeepsARunningExercise();
    void infoOnlyInBookletEdition();
    void setUpShowsQuestionAndPlacesAnswers();
    void enterWithoutSelectionRunsNothing();
    void otherKeysStartNothing();
    void doubleClickOnTheBusyListStartsNothing();
    void rightAnswerFinishesAndCounts();
    void tipsThenLastChance_data();
    void tipsThenLastChance();
    void commentsFollowThePressedButton();
    void answerTextPressesItsButton();
    void timeOut();
    void rightAnswerStopsTheClock();
    void untimedExerciseStopsTheTimer();
    void calculatorShownOnRequest();
    void calculatorKeysShowOnTheDisplay();
    void unknownScriptCommandCountsNothing();
    void sameTitleAddsToItsRow();
    void reviewListDrawsOneGroupPerTask();
    void reviewTitleRunsItsOwnTasksExercise();
    void reviewRowsKeepTheirCounts();
    void loadResetsRunResultsButKeepsNiveau();
    void pictureComesBackInItsDesignState();
    void realGeneratorEndToEnd();
    void moneyRaceRunsOutOnItsTimeBar();
    void stopQuestionLetsTheClockRunOn_data();
    void stopQuestionLetsTheClockRunOn();
    void endOfExerciseGivesTheListTheKeyboard_data();
    void endOfExerciseGivesTheListTheKeyboard();
    void noControlBox();
    void refilledListStartsAtTheTop();
};

void TestMama::placementTable_data() {
    QTest::addColumn<int>("goedepositie");
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QStringList>("knoppen");
    // The draw picks the right answer's place: 0.1 gives A, 0.3 B, 0.6 C and 0.99 D, and answer "
    // 1" always lands on that button. The others follow a fixed pattern: for B the order is 2, 1,
    // 4, 3.
    QTest::newRow("random p=1") << 0 << 0.1f << "A" << QStringList{" 1", " 2", " 3", " 4"};
    QTest::newRow("random p=2") << 0 << 0.3f << "B" << QStringList{" 2", " 1", " 4", " 3"};
    QTest::newRow("random p=3") << 0 << 0.6f << "C" << QStringList{" 3", " 4", " 1", " 2"};
    QTest::newRow("random p=4") << 0 << 0.99f << "D" << QStringList{" 4", " 3", " 2", " 1"};
    // A fixed position takes no draw and leaves the written order as it is.
    QTest::newRow("fixed 3") << 3 << 0.0f << "C" << QStringList{" 1", " 2", " 3", " 4"};
    QTest::newRow("fixed 1") << 1 << 0.0f << "A" << QStringList{" 1", " 2", " 3", " 4"};
}

void TestMama::placementTable() {
    QFETCH(int, goedepositie);
    QFETCH(float, r);
    QFETCH(QString, letter);
    QFETCH(QStringList, knoppen);
    Opgave o;
    o.antwoord1 = " 1";
    o.antwoord2 = " 2";
    o.antwoord3 = " 3";
    o.antwoord4 = " 4";
    o.goedepositie = qint16(goedepositie);
    platform::ScriptedRandom random{r};
    const Plaatsing p = plaatsAntwoorden(o, random);
    QVERIFY(p.geplaatst);
    QCOMPARE(p.goedeletter, letter);
    QCOMPARE((QStringList{p.tekst[1], p.tekst[2], p.tekst[3], p.tekst[4]}), knoppen);
    // One draw is used only when the position is left to chance.
    QCOMPARE(random.used(), goedepositie == 0 ? 1 : 0);

    // A position outside 1 to 4 places nothing.
    o.goedepositie = 7;
    QVERIFY(!plaatsAntwoorden(o, random).geplaatst);
}

void TestMama::leadingBlanks() {
    Opgave o;
    o.antwoord1 = " al";
    o.antwoord2 = "";
    o.antwoord3 = "12";
    o.antwoord4 = "x y";
    // Each answer gets one leading blank unless it already starts with one; an empty answer
    // becomes a single blank.
    voegSpatiesToe(o);
    QCOMPARE(o.antwoord1, QString(" al"));
    QCOMPARE(o.antwoord2, QString(" "));
    QCOMPARE(o.antwoord3, QString(" 12"));
    QCOMPARE(o.antwoord4, QString(" x y"));
}

void TestMama::activationFillsListAndRows() {
    Fixture f({}, "boekje03");
    // Booklet 3 has 21 titles; opgavetitels counts from 1, so row 22 must stay empty.
    QCOMPARE(f.mama->presentatielijst->count(), 21);
    QCOMPARE(f.kalvoro.globalen.opgavetitels[1], QString("chocolade"));
    QCOMPARE(f.kalvoro.globalen.opgavetitels[21], QString("vermenigvuldigen"));
    QCOMPARE(f.kalvoro.globalen.opgavetitels[22], QString());
    for (int i = 0; i <= 6; ++i)
        QCOMPARE(f.bericht(i), QString(" "));
}

// However often the form becomes active (a page or the score sheet closing over it, the pupil
// clicking it), each title stands in the list once; only an emptied list is filled again.
void TestMama::activationNeverDoublesTheList_data() {
    QTest::addColumn<QString>("pakket");
    QTest::addColumn<QString>("code");
    QTest::newRow("booklet 9") << boekjeseditie << "boekje09";
    QTest::newRow("task 1") << takeneditie << "taak01";
    QTest::newRow("review of tasks 1 to 4") << takeneditie << "taak05";
}

void TestMama::activationNeverDoublesTheList() {
    QFETCH(QString, pakket);
    QFETCH(QString, code);
    // Eight draws are enough for the review list's first fill and its refill.
    Fixture f({0.1f, 0.1f, 0.1f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f}, code, pakket);
    auto titels = [&] {
        QStringList l;
        for (int i = 0; i < f.mama->presentatielijst->count(); ++i)
            l << f.mama->presentatielijst->item(i)->text();
        return l;
    };
    const QStringList eerst = titels();
    QVERIFY(!eerst.isEmpty());
    QCOMPARE(QSet<QString>(eerst.begin(), eerst.end()).size(), eerst.size());
    // The draws used so far, to prove that later activations draw nothing.
    const int trekkingen = f.random.used();
    f.mama->Form_Activate();
    f.mama->Form_Activate();
    QCOMPARE(titels(), eerst);
    QCOMPARE(f.random.used(), trekkingen); // a review list is not drawn again
    // Emptied, as the forms that close over this one do: filled once again, with a new draw.
    f.mama->presentatielijst->clear();
    f.mama->Form_Activate();
    // The refill may be posted, so the events are processed before the list is read.
    QCoreApplication::processEvents();
    const QStringList weer = titels();
    QCOMPARE(QSet<QString>(weer.begin(), weer.end()).size(), weer.size());
    // A review list is drawn again and may change; a fixed list comes back identical.
    if (isReviewCode(code))
        QVERIFY(f.random.used() > trekkingen);
    else
        QCOMPARE(weer, eerst);
}

// The list emptied while this form is already the active one (a page closed behind it): no
// activation follows, and the form fills the list itself, once.
void TestMama::listEmptiedWhileActiveIsFilledAgain() {
    Fixture f({}, "boekje09");
    // Booklet 9 has 7 titles.
    QCOMPARE(f.mama->presentatielijst->count(), 7);
    f.mama->presentatielijst->clear();
    QCOMPARE(f.mama->presentatielijst->count(), 0);
    // The list is filled only after events are processed, not during clear().
    QCoreApplication::processEvents();
    QCOMPARE(f.mama->presentatielijst->count(), 7);
    // A second round of events must not fill it again.
    QCoreApplication::processEvents();
    QCOMPARE(f.mama->presentatielijst->count(), 7);
}

// The pupil comes back to a running exercise from a page beside it: its question, picture and
// messages stay, and the list keeps its titles.
void TestMama::activationKeepsARunningExercise() {
    // Draw 0.0 puts the right answer on A, so button 2 is wrong and leaves a hint.
    Fixture f({0.0f}, "boekje01");
    f.start(0, &tips);
    f.mama->knop_Click(2); // a hint stands
    const std::size_t getekend = f.kalvoro.mama.plaatje.items().size();
    const QString hint = f.bericht(1);
    QVERIFY(!hint.trimmed().isEmpty());
    f.mama->Form_Activate();
    QCOMPARE(f.kalvoro.mama.plaatje.items().size(), getekend);
    QCOMPARE(f.bericht(1), hint);
    // Booklet 1 has 11 titles.
    QCOMPARE(f.mama->presentatielijst->count(), 11);
    QVERIFY(f.mama->knop[1]->isEnabled());
    // Once the exercise is over, activation clears the picture and the messages as ever.
    f.mama->knop_Click(1);
    f.mama->Form_Activate();
    QCOMPARE(f.bericht(1), QString(" "));
    QCOMPARE(f.kalvoro.mama.plaatje.items().size(), std::size_t(0));
}

void TestMama::infoOnlyInBookletEdition() {
    {
        Fixture f({}, "boekje01");
        QVERIFY(!f.mama->info->isHidden());
    }
    {
        // The task edition hides the info button; task 1 has 12 titles.
        Fixture f({}, "taak01", takeneditie);
        QVERIFY(f.mama->info->isHidden());
        QCOMPARE(f.mama->presentatielijst->count(), 12);
    }
    {
        // A booklet code in the task edition offers nothing.
        Fixture f({}, "boekje01", takeneditie);
        QCOMPARE(f.mama->presentatielijst->count(), 0);
    }
}

void TestMama::setUpShowsQuestionAndPlacesAnswers() {
    // Draw 0.6 puts the right answer on C, so the buttons show answers 3, 4, 1, 2: button 1 gets "
    // 6" and button 3 gets " 4", each with its added blank.
    Fixture f({0.6f}, "boekje01");
    f.start(2, &tips);
    // Row 2 of booklet 1 is "bevolking"; the generator is looked up by a name built from that
    // title.
    QCOMPARE(aangeroepen, QStringList{"L_bevolking_01_08_click"});
    // niveau counts exercises set up in this run.
    QCOMPARE(f.kalvoro.mama.oefening.niveau, 1);
    QCOMPARE(f.kalvoro.globalen.huidigeopgave, QString("bevolking"));
    QCOMPARE(f.mama->vraag[1]->text(), QString("Hoeveel is 2 + 2?"));
    QCOMPARE(f.mama->vraag[2]->text(), QString(" "));
    QCOMPARE(f.kalvoro.mama.goedeletter, QString("C"));
    QCOMPARE(f.mama->alternatief[1]->text(), QString(" 6"));
    QCOMPARE(f.mama->alternatief[3]->text(), QString(" 4"));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(f.mama->knop[i]->isEnabled());
    // While an exercise runs the list, score and info are disabled, so no other exercise can
    // start.
    QVERIFY(!f.mama->presentatielijst->isEnabled());
    QVERIFY(!f.mama->score->isEnabled());
    QVERIFY(!f.mama->info->isEnabled());
    QCOMPARE(f.mama->uitleg_bericht->text(), QString("UITLEG/BERICHT"));
    QCOMPARE(f.kalvoro.mama.pogingen, qint16(0));
    // tips sets no time limit, so the timer stays off.
    QVERIFY(!f.mama->Timer1.isActive());
    // The picture was made white and empty for the exercise.
    QCOMPARE(f.kalvoro.mama.plaatje.backColor(), paletteColor(15));
}

void TestMama::enterWithoutSelectionRunsNothing() {
    // Two draws, one for each Enter: an empty exercise still places its answers.
    Fixture f({0.0f, 0.0f}, "boekje01");
    f.start(-1, &tips);
    QVERIFY(aangeroepen.isEmpty());
    QCOMPARE(f.kalvoro.globalen.huidigeopgave, QString());
    // Without a title no generator runs, yet niveau still goes up.
    QCOMPARE(f.kalvoro.mama.oefening.niveau, 1);
    // Nothing written yet: four single blanks are placed.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(f.mama->alternatief[i]->text(), QString(" "));
    // Draw 0.0 makes A right, so button 1 ends this empty exercise and frees the list.
    f.mama->knop_Click(1);
    QVERIFY(f.mama->presentatielijst->isEnabled());
    f.start(-1, &tips);
    QCOMPARE(f.kalvoro.mama.oefening.niveau, 2);
}

void TestMama::otherKeysStartNothing() {
    Fixture f({}, "boekje01");
    f.mama->presentatielijst->setCurrentRow(0);
    f.mama->presentatielijst_KeyDown(Qt::Key_Down);
    f.mama->presentatielijst_KeyDown(32);
    QVERIFY(aangeroepen.isEmpty());
    // niveau 0 shows that no set-up started at all.
    QCOMPARE(f.kalvoro.mama.oefening.niveau, 0);
}

void TestMama::doubleClickOnTheBusyListStartsNothing() {
    // Two draws: one for grasveld and one for the exercise after the answer.
    Fixture f({0.0f, 0.0f}, "boekje01");
    f.standIn = &tips;
    // A mouse event needs the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(f.mama));
    QListWidget* lijst = f.mama->presentatielijst;
    // Through the window, as the pointer does it.
    auto dubbelklik = [&](int rij) {
        // Row centre mapped from the viewport to the form, since the event goes to the form's
        // window.
        const QPoint punt =
            lijst->viewport()->mapTo(f.mama, lijst->visualItemRect(lijst->item(rij)).center());
        QTest::mouseDClick(f.mama->windowHandle(), Qt::LeftButton, {}, punt);
        QCoreApplication::processEvents();
    };
    dubbelklik(1);
    QCOMPARE(f.kalvoro.mama.oefening.niveau, 1);
    QCOMPARE(f.kalvoro.globalen.huidigeopgave, QString("grasveld"));
    QVERIFY(!lijst->isEnabled());
    // The list is disabled while grasveld runs, so this double click must change nothing.
    dubbelklik(2);
    QCOMPARE(f.kalvoro.mama.oefening.niveau, 1);
    QCOMPARE(f.kalvoro.globalen.huidigeopgave, QString("grasveld"));
    QCOMPARE(aangeroepen, QStringList{"B_grasveld_01_08_click"});
    // Once answered the list works again.
    f.mama->knop_Click(1);
    // After the right answer the list is enabled again, and row 2 starts the next exercise.
    dubbelklik(2);
    QCOMPARE(f.kalvoro.mama.oefening.niveau, 2);
}

void TestMama::rightAnswerFinishesAndCounts() {
    // Draw 0.0 puts the right answer on A.
    Fixture f({0.0f}, "boekje01");
    f.start(0, &tips);
    QCOMPARE(f.kalvoro.mama.goedeletter, QString("A"));
    f.mama->knop_Click(1);
    QCOMPARE(f.mama->uitleg_bericht->text(), QString("UITLEG"));
    QCOMPARE(f.kleur(f.mama->uitleg_bericht), paletteColor(2));
    QCOMPARE(f.bericht(0), QString("Dat is juist!"));
    QCOMPARE(f.kleur(f.mama->bericht[0]), paletteColor(2));
    QCOMPARE(f.bericht(1), QString("2 + 2 = 4"));
    QCOMPARE(f.kleur(f.mama->bericht[1]), paletteColor(2));
    QCOMPARE(f.bericht(6), QString(" "));
    // Checks that the explanation script drew text on the picture.
    QVERIFY(f.kalvoro.mama.plaatje.texts().contains("4")); // the explanation script ran
    const Globalen& g = f.kalvoro.globalen;
    QCOMPARE(g.aantalvragengedaan, qint16(1));
    // nulfout counts exercises answered right at the first attempt; goedbijpoging[row][attempts
    // before the right one] does the same per title row.
    QCOMPARE(g.nulfout, 1);
    QCOMPARE(g.goedbijpoging[1][0], qint16(1));
    // After the answer no button or answer text can be pressed again.
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(!f.mama->knop[i]->isEnabled());
        QVERIFY(!f.mama->alternatief[i]->isEnabled());
    }
    QVERIFY(f.mama->presentatielijst->isEnabled());
    QVERIFY(f.mama->score->isEnabled());
    QVERIFY(f.mama->info->isEnabled());
}

void TestMama::tipsThenLastChance_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<QList<int>>("fout");
    QTest::addColumn<QString>("laatste");
    const QString een = platform::charFromCode(233) + platform::charFromCode(233) + "n";
    // Each row pairs a placement, set by r, with three wrong presses, and expects the message
    // shown after the third one.
    QTest::newRow("right on D, third wrong press C")
        << 0.9f << QList<int>{1, 2, 3} << "Nu vind je het juiste antwoord wel!";
    QTest::newRow("right on A, third wrong press D") << 0.0f << QList<int>{2, 3, 4} << "Laatste kans...";
    QTest::newRow("right on C, third wrong press A")
        << 0.6f << QList<int>{4, 2, 1} << "Nu blijft er nog maar " + een + " antwoord over.";
    QTest::newRow("right on A, third wrong press B")
        << 0.1f << QList<int>{3, 4, 2} << "Nu is er nog maar " + een + " mogelijkheid.";
}

void TestMama::tipsThenLastChance() {
    QFETCH(float, r);
    QFETCH(QList<int>, fout);
    QFETCH(QString, laatste);
    Fixture f({r}, "boekje01");
    f.start(0, &tips);
    // First wrong press: the heading turns to BERICHT, and hulptekst1 fills the messages in
    // palette colour 12.
    f.mama->knop_Click(fout[0]);
    QCOMPARE(f.mama->uitleg_bericht->text(), QString("BERICHT"));
    QCOMPARE(f.kleur(f.mama->uitleg_bericht), paletteColor(12));
    QCOMPARE(f.bericht(1), QString("Tel op je vingers."));
    QCOMPARE(f.bericht(6), QString("zesde regel"));
    QCOMPARE(f.kleur(f.mama->bericht[1]), paletteColor(12));
    // A pressed wrong button is disabled, and the list stays locked.
    QVERIFY(!f.mama->knop[fout[0]]->isEnabled());
    QVERIFY(!f.mama->presentatielijst->isEnabled());
    f.mama->knop_Click(fout[1]);
    QCOMPARE(f.bericht(1), QString("Nog eens tellen."));
    QCOMPARE(f.bericht(6), QString(" "));
    // Third wrong press: one closing message and nothing else.
    f.mama->knop_Click(fout[2]);
    QCOMPARE(f.bericht(1), laatste);
    for (int i = 2; i <= 6; ++i)
        QCOMPARE(f.bericht(i), QString(" "));
    // Only the right button is left; it counts as the fourth attempt.
    int over = 0;
    // Adds up the indexes of the enabled buttons; with one left the sum is its index.
    for (int i = 1; i <= 4; ++i)
        over += f.mama->knop[i]->isEnabled() ? i : 0;
    QCOMPARE(over, f.knopVan(f.kalvoro.mama.goedeletter));
    f.mama->knop_Click(over);
    QCOMPARE(f.kalvoro.mama.pogingen, qint16(4));
    QCOMPARE(f.kalvoro.globalen.driefout, qint16(1));
    QCOMPARE(f.kalvoro.globalen.goedbijpoging[1][3], qint16(1));
}

void TestMama::commentsFollowThePressedButton() {
    Fixture f({}, "boekje01");
    // No draw is needed: position 3 is fixed.
    f.start(0, &opVolgorde);
    QCOMPARE(f.kalvoro.mama.goedeletter, QString("C"));
    QCOMPARE(f.mama->alternatief[2]->text(), QString(" twee"));
    // The empty fourth answer is shown as a single blank.
    QCOMPARE(f.mama->alternatief[4]->text(), QString(" "));
    f.mama->knop_Click(1);
    // The heading changes with each wrong attempt; the comment under it comes from the button
    // pressed.
    QCOMPARE(f.bericht(0), QString("Dat is niet het juiste antwoord..."));
    QCOMPARE(f.bericht(1), QString("opmerking 3"));
    f.mama->knop_Click(4);
    QCOMPARE(f.bericht(0), QString("Je keuze is helaas niet goed."));
    QCOMPARE(f.bericht(1), QString("opmerking 2"));
    f.mama->knop_Click(2);
    // The same comment whatever the attempt.
    QCOMPARE(f.bericht(1), QString("opmerking 4"));
    QCOMPARE(f.bericht(0), QString("Helaas is dat niet het juiste antwoord..."));
}

void TestMama::answerTextPressesItsButton() {
    Fixture f({0.0f}, "boekje01");
    f.start(0, &tips);
    // Clicking an answer's text counts as pressing its button, here a wrong one.
    f.mama->alternatief_Click(2);
    QCOMPARE(f.kalvoro.mama.pogingen, qint16(1));
    QVERIFY(!f.mama->knop[2]->isEnabled());
    // A disabled text cannot be pressed again.
    f.mama->alternatief_Click(2);
    QCOMPARE(f.kalvoro.mama.pogingen, qint16(1));
}

void TestMama::timeOut() {
    Fixture f({0.0f}, "boekje01");
    // Draw 0.0 puts the right answer on A; metTijd starts the clock.
    f.start(0, &metTijd);
    QVERIFY(f.mama->Timer1.isActive());
    const auto& plaatje = f.kalvoro.mama.plaatje;
    // The time bar is the last picture item: a filled box in palette colour 14, 2200 wide.
    const auto& geel = plaatje.items().back();
    QCOMPARE(geel.kind, Kind::Box);
    QVERIFY(geel.filledBox);
    QCOMPARE(geel.color, paletteColor(14));
    QCOMPARE(geel.p1, QPointF(1500, 1100));
    QCOMPARE(geel.p2, QPointF(3700, 1400));

    // Button 2 is wrong.
    f.mama->knop_Click(2); // a wrong answer leaves the clock running
    QVERIFY(f.mama->Timer1.isActive());
    // Three ticks give a black bar to x 2100, that is 1500 + 3 × 200: each second adds 200, so
    // eleven ticks reach 3700.
    for (int t = 1; t <= 3; ++t)
        f.mama->Timer1_Timer();
    const auto& zwart = plaatje.items().back();
    QCOMPARE(zwart.color, paletteColor(0));
    QCOMPARE(zwart.p1, QPointF(1500, 1100));
    QCOMPARE(zwart.p2, QPointF(2100, 1450));
    // The black bar is drawn in InsideSolid style.
    QCOMPARE(zwart.drawStyle, int(platform::InsideSolid));
    // Up to tick 11 the bar only grows.
    for (int t = 4; t <= 11; ++t)
        f.mama->Timer1_Timer();
    QVERIFY(!plaatje.texts().contains("Jammer....!"));
    // The twelfth tick reaches the limit: "Jammer....!", the clock stops, and the explanation is
    // shown.
    f.mama->Timer1_Timer();
    QVERIFY(plaatje.texts().contains("Jammer....!"));
    QVERIFY(!f.mama->Timer1.isActive());
    QCOMPARE(f.mama->uitleg_bericht->text(), QString("UITLEG"));
    QCOMPARE(f.bericht(0), QString());
    QCOMPARE(f.bericht(1), QString("uitleg"));
    const Globalen& g = f.kalvoro.globalen;
    QCOMPARE(g.aantalvragengedaan, qint16(1));
    // A time-out counts as the fourth attempt, in driefout.
    QCOMPARE(g.driefout, qint16(1));
    // Each exercise done falls in exactly one of the four counters.
    QCOMPARE(g.nulfout + g.eenfout + g.tweefout + g.driefout, int(g.aantalvragengedaan));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!f.mama->knop[i]->isEnabled());
    QVERIFY(f.mama->presentatielijst->isEnabled());
    // The next set-up puts the draw style back.
    f.start(0, &tips);
    QCOMPARE(plaatje.drawStyle(), int(platform::Solid));
}

void TestMama::rightAnswerStopsTheClock() {
    Fixture f({0.0f}, "boekje01");
    f.start(0, &metTijd);
    // Eleven ticks, one short of the limit.
    for (int t = 1; t <= 11; ++t)
        f.mama->Timer1_Timer();
    // Button 1 is right: the answer comes in time, so no time-out follows and the exercise counts
    // as right at the first attempt.
    f.mama->knop_Click(1);
    QVERIFY(!f.mama->Timer1.isActive());
    QVERIFY(!f.kalvoro.mama.plaatje.texts().contains("Jammer....!"));
    QCOMPARE(f.kalvoro.globalen.nulfout, 1);
}

void TestMama::untimedExerciseStopsTheTimer() {
    // Two draws, one for each exercise.
    Fixture f({0.0f, 0.0f}, "boekje01");
    f.start(0, &metTijd);
    f.mama->knop_Click(1);
    // The timer is started by hand, so the check below proves the set-up switches it off.
    f.mama->Timer1.start(); // whatever left it running, an untimed exercise switches it off
    f.start(1, &tips);
    QVERIFY(!f.mama->Timer1.isActive());
}

void TestMama::calculatorShownOnRequest() {
    Fixture f({0.0f}, "boekje01");
    // antwoordmodus REKENMACHINE shows the display, the frame and keys 0 to 20.
    f.start(0, &metRekenmachine);
    QVERIFY(!f.mama->display->isHidden());
    QVERIFY(!f.mama->Shape1->isHidden());
    for (int i = 0; i <= 20; ++i)
        QVERIFY(!f.mama->k[i]->isHidden());
    // Button 3 (C) is right, which ends the exercise so the next one can start.
    f.mama->knop_Click(3);
    // An exercise without that mode hides the calculator again.
    f.start(1, &tips);
    QVERIFY(f.mama->display->isHidden());
    QVERIFY(f.mama->k[20]->isHidden());
}

void TestMama::calculatorKeysShowOnTheDisplay() {
    Fixture f({0.0f}, "boekje01");
    f.start(0, &metRekenmachine);
    // The keys go through the form's own key handler; the display uses a decimal comma.
    for (int key : {1, 0, 16, 3, 20})
        f.mama->k[key]->click();
    QCOMPARE(f.mama->display->text(), QString("3,333333333"));
}

void TestMama::unknownScriptCommandCountsNothing() {
    Fixture f({0.0f}, "boekje01");
    f.start(0, &kapotScript);
    // Button 1 (A) is the right answer, yet nothing is counted.
    f.mama->knop_Click(1);
    QCOMPARE(f.kalvoro.globalen.aantalvragengedaan, qint16(0));
    QVERIFY(!f.mama->score->isEnabled());
    QVERIFY(f.mama->presentatielijst->isEnabled()); // the pupil can still go on
}

void TestMama::sameTitleAddsToItsRow() {
    // Three draws, one for each of the three exercises.
    Fixture f({0.0f, 0.0f, 0.0f}, "boekje01");
    for (int i = 0; i < 3; ++i) {
        // Row 4 of booklet 1 is "examen"; its counts land in opgavetitels row 5, so list row r
        // maps to title row r + 1 here.
        f.start(4, &tips);
        f.mama->knop_Click(1);
    }
    // Three right first attempts add up in one row, not in three.
    QCOMPARE(f.kalvoro.globalen.goedbijpoging[5][0], qint16(3));
    QCOMPARE(f.kalvoro.globalen.opgavetitels[5], QString("examen"));
    // A title that is not in the list takes the first free row.
    f.kalvoro.globalen.opgavetitels[1] = QString();
    f.mama->presentatielijst->item(0)->setText("vreemd");
    f.start(0, &tips);
    f.mama->knop_Click(f.knopVan(f.kalvoro.mama.goedeletter));
    QCOMPARE(f.kalvoro.globalen.opgavetitels[1], QString("vreemd"));
}

void TestMama::reviewListDrawsOneGroupPerTask() {
    // Task 1 group A, task 2 group B, task 3 group C (r = .335 falls in the gap), task 4 group B.
    Fixture f({0.1f, 0.5f, 0.335f, 0.67f}, "taak05", takeneditie);
    QStringList titels;
    for (int i = 0; i < f.mama->presentatielijst->count(); ++i)
        titels << f.mama->presentatielijst->item(i)->text();
    QCOMPARE(titels, (QStringList{"getallenlijn", "inwoners (1)", "inwoners (2)", "letters", "haakjes",
                                  "keer", "controle", "getallenlijn", "grootste/kleinste", "wachten",
                                  "kilometers", "naar school"}));
    // One draw per task, four tasks in this review.
    QCOMPARE(f.random.reseeds(), 4);
    QCOMPARE(f.kalvoro.globalen.opgavetitels[1], QString("getallenlijn"));
    // opgavetitels follows the list order: the eighth title sits in row 8.
    QCOMPARE(f.kalvoro.globalen.opgavetitels[8], QString("grootste/kleinste"));
}

void TestMama::reviewTitleRunsItsOwnTasksExercise() {
    // Four draws build the review list, two more place the two exercises' answers.
    Fixture f({0.1f, 0.5f, 0.335f, 0.67f, 0.0f, 0.0f}, "taak05", takeneditie);
    f.start(0, &tips);
    // The same title can come from different tasks: row 0 and row 7 are both "getallenlijn" but
    // ask for different generators.
    QCOMPARE(aangeroepen.last(), QString("B_getallenlijn_11_01_click"));
    f.mama->knop_Click(1);
    f.start(7, &tips);
    QCOMPARE(aangeroepen.last(), QString("M_getallenlijn_03_03_click"));
}

void TestMama::reviewRowsKeepTheirCounts() {
    // First visit: task 6 group A first; second visit: task 6 group C first.
    Fixture f({0.1f, 0.1f, 0.1f, 0.1f, 0.0f}, "taak10", takeneditie);
    f.start(0, &tips); // "pijl (1)"
    f.mama->knop_Click(1);
    QCOMPARE(f.kalvoro.globalen.goedbijpoging[1][0], qint16(1));
    // Emptied as a closing page does; the four draws added below give the new list and the refill.
    f.mama->presentatielijst->clear();
    for (float r : {0.9f, 0.1f, 0.1f, 0.1f})
        f.random.append(r);
    f.mama->Form_Activate();
    const Globalen& g = f.kalvoro.globalen;
    // Row 1 now holds "nullen" with no counts.
    QCOMPARE(g.opgavetitels[1], QString("nullen"));
    QCOMPARE(g.goedbijpoging[1][0], qint16(0));
    int rij = 0;
    for (int i = 1; i <= Globalen::rijen; ++i)
        if (g.opgavetitels[i] == "pijl (1)") rij = i;
    // "pijl (1)" keeps its counts in a row beyond the visible list, past count().
    QVERIFY(rij > f.mama->presentatielijst->count());
    QCOMPARE(g.goedbijpoging[rij][0], qint16(1));
}

void TestMama::loadResetsRunResultsButKeepsNiveau() {
    // Two draws: one exercise in each of the two forms, though the second form only loads.
    platform::ScriptedRandom random{0.0f, 0.0f};
    Kalvoro kalvoro(random);
    kalvoro.generatoren = [](QAnyStringView) -> Generator { return &tips; };
    kalvoro.globalen.pakketnaam = boekjeseditie;
    kalvoro.globalen.onderdeelcode = "boekje01";
    auto* mama = new Mama(kalvoro);
    platform::Forms::show(mama);
    mama->presentatielijst->setCurrentRow(0);
    // Starts the first title, as a double click would.
    mama->presentatielijst_DblClick();
    // Wrong, then right: one error, so eenfout.
    mama->knop_Click(2);
    mama->knop_Click(1);
    QCOMPARE(kalvoro.globalen.eenfout, 1);
    platform::Forms::unload(mama);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A second form on the same Kalvoro.
    mama = new Mama(kalvoro);
    platform::Forms::show(mama);
    // Loading clears the run's counters, while niveau and goedeletter are kept in Kalvoro's mama
    // fields.
    QCOMPARE(kalvoro.globalen.aantalvragengedaan, qint16(0));
    QCOMPARE(kalvoro.globalen.eenfout, 0);
    QCOMPARE(kalvoro.globalen.goedbijpoging[1][1], qint16(0));
    QCOMPARE(kalvoro.mama.oefening.niveau, 1);
    QCOMPARE(kalvoro.mama.goedeletter, QString("A"));
    // The list is filled again with the same 11 titles.
    QCOMPARE(mama->presentatielijst->count(), 11);
    platform::Forms::unload(mama);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMama::pictureComesBackInItsDesignState() {
    platform::ScriptedRandom random{0.0f, 0.0f, 0.0f};
    Kalvoro kalvoro(random);
    Generator standIn = &dikkePen;
    // Captured by reference, so each exercise asks for whatever standIn holds at that moment.
    kalvoro.generatoren = [&standIn](QAnyStringView) -> Generator { return standIn; };
    kalvoro.globalen.pakketnaam = boekjeseditie;
    kalvoro.globalen.onderdeelcode = "boekje01";
    const platform::Picture& p = kalvoro.mama.plaatje;
    auto oefen = [&](Mama* mama, Generator g) {
        standIn = g;
        mama->presentatielijst->setCurrentRow(0);
        mama->presentatielijst_DblClick();
        mama->knop_Click(1);
    };

    auto* mama = new Mama(kalvoro);
    platform::Forms::show(mama);
    oefen(mama, &dikkePen);
    // Within one stay the next exercise inherits the pen.
    oefen(mama, &lijntje);
    // lijntje set no pen, yet its line has width 3 and its text colour 12, both left by dikkePen
    // in the same form.
    QCOMPARE(p.items().front().drawWidth, 3);
    QCOMPARE(p.items().back().color, paletteColor(12));
    platform::Forms::unload(mama);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Back from the menu the picture is as designed again.
    mama = new Mama(kalvoro);
    platform::Forms::show(mama);
    // A new form resets the pen: width 1, InsideSolid, a transparent fill, black.
    QCOMPARE(p.drawWidth(), 1);
    QCOMPARE(p.drawStyle(), int(platform::InsideSolid));
    QCOMPARE(p.fillStyle(), int(platform::FillTransparent));
    QCOMPARE(p.foreColor(), QColor(Qt::black));
    oefen(mama, &lijntje);
    QCOMPARE(p.items().front().drawWidth, 1);
    QCOMPARE(p.items().front().fillStyle, int(platform::FillTransparent));
    QCOMPARE(p.items().back().text, QString("tekst"));
    QCOMPARE(p.items().back().color, QColor(Qt::black));
    platform::Forms::unload(mama);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMama::realGeneratorEndToEnd() {
    // "alcohol" from the double click to the counted result, through the real registry.
    platform::ScriptedRandom random{0.5f, 0.3f, 0.0f, 0.5765f, 0.3f};
    Kalvoro kalvoro(random);
    kalvoro.globalen.pakketnaam = boekjeseditie;
    kalvoro.globalen.onderdeelcode = "boekje01";
    auto* mama = new Mama(kalvoro);
    platform::Forms::show(mama);
    mama->presentatielijst->setCurrentRow(0);
    mama->presentatielijst_DblClick();
    // The fourth question line, the answer placement and both answer texts come from the real
    // generator for "alcohol".
    QCOMPARE(mama->vraag[4]->text(), QString("In plaats van ' 15 % van 640 ' kun je"));
    QCOMPARE(kalvoro.mama.goedeletter, QString("B"));
    QCOMPARE(mama->alternatief[2]->text(), QString(" 3/20 x 640"));
    QCOMPARE(mama->alternatief[1]->text(), QString(" 640 : 15"));
    // Button 1 is wrong, then button 2 is right: one error.
    mama->knop_Click(1);
    QCOMPARE(mama->bericht[0]->text(), QString("Dat is niet goed...!"));
    QCOMPARE(mama->bericht[1]->text(), QString("Een percentage van iets is niet"));
    mama->knop_Click(2);
    QCOMPARE(mama->bericht[0]->text(), QString("Goed!"));
    QCOMPARE(mama->bericht[5]->text(), QString("Je mag dus ook zeggen: 3/20 van 640 automobilisten."));
    QCOMPARE(kalvoro.globalen.eenfout, 1);
    QCOMPARE(kalvoro.globalen.opgavetitels[1], QString("alcohol"));
    QCOMPARE(kalvoro.globalen.goedbijpoging[1][1], qint16(1));
    QVERIFY(!random.ranOut());
    platform::Forms::unload(mama);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMama::moneyRaceRunsOutOnItsTimeBar() {
    // "snel!" of booklet 5: ten seconds for the coins in 10 euros, then the explanation.
    platform::ScriptedRandom random{0.9f, 0.7f, 0.7f, 0.7f, 0.0f};
    Kalvoro kalvoro(random);
    kalvoro.globalen.pakketnaam = boekjeseditie;
    kalvoro.globalen.onderdeelcode = "boekje05";
    auto* mama = new Mama(kalvoro);
    platform::Forms::show(mama);
    // Row 4 of booklet 5.
    mama->presentatielijst->setCurrentRow(4);
    QCOMPARE(mama->presentatielijst->currentItem()->text(), QString("snel!"));
    mama->presentatielijst_DblClick();
    QVERIFY(!random.ranOut());
    QCOMPARE(mama->alternatief[1]->text(), QString(" 1.000"));
    QVERIFY(mama->Timer1.isActive());
    const auto& plaatje = kalvoro.mama.plaatje;
    // A ten-second bar 1800 wide, from 1700 to 3500.
    const auto& geel = plaatje.items().back();
    QCOMPARE(geel.color, paletteColor(14));
    QCOMPARE(geel.p1, QPointF(1700, 1100));
    QCOMPARE(geel.p2, QPointF(3500, 1400));
    // After nine ticks of 200 the black bar reaches 3500; the tenth tick ends the exercise.
    for (int t = 1; t <= 9; ++t)
        mama->Timer1_Timer();
    QCOMPARE(plaatje.items().back().p2, QPointF(3500, 1450));
    QVERIFY(!plaatje.texts().contains("Jammer....!"));
    mama->Timer1_Timer();
    QVERIFY(plaatje.texts().contains("Jammer....!"));
    QVERIFY(!mama->Timer1.isActive());
    QCOMPARE(mama->bericht[1]->text(), QString("In een euro zitten 100 eurocenten, dus"));
    QCOMPARE(kalvoro.globalen.driefout, qint16(1));
    platform::Forms::unload(mama);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMama::stopQuestionLetsTheClockRunOn_data() {
    QTest::addColumn<int>("tikken"); // ticks while the question is open, after two before it
    QTest::addColumn<bool>("ja");
    QTest::newRow("two seconds, No") << 2 << false;
    QTest::newRow("time runs out, No") << 10 << false;
    QTest::newRow("time runs out, Yes") << 10 << true;
    QTest::newRow("two seconds, Yes") << 2 << true;
}

// "Wil je echt stoppen?" does not stop the clock: the seconds under it count and the black bar
// grows. An exercise whose time runs out under the question ends as timed out once the pupil
// answers No, counted once; on Yes the program ends and nothing more happens here.
void TestMama::stopQuestionLetsTheClockRunOn() {
    QFETCH(int, tikken);
    QFETCH(bool, ja);
    const int limiet = 12;
    // Defaults chosen so that a check fails if stoppen is never called.
    bool loopt = false, jammerOnder = true;
    qint16 onderVraag = -1;
    std::size_t getekend = 0;
    MamaActions acties;
    // The callback needs the fixture, which exists only after the callback is handed in; the
    // pointer is set before any click can call it.
    Fixture* fixture = nullptr;
    // Called when the stop sign is clicked: it records the state under the question and returns
    // the pupil's answer.
    acties.stoppen = [&](Mama& mama) {
        // Records whether the clock was still running when the question came up.
        loopt = mama.Timer1.isActive();
        const std::size_t voor = fixture->kalvoro.mama.plaatje.items().size();
        // The seconds pass under the question, for as long as the timer runs.
        for (int i = 0; i < tikken && mama.Timer1.isActive(); ++i)
            emit mama.Timer1.timeout();
        onderVraag = fixture->kalvoro.mama.tijdteller;
        getekend = fixture->kalvoro.mama.plaatje.items().size() - voor;
        jammerOnder = fixture->kalvoro.mama.plaatje.texts().contains("Jammer....!");
        return ja;
    };
    Fixture f({0.0f}, "boekje01", boekjeseditie, std::move(acties));
    fixture = &f;
    f.start(0, &metTijd);
    emit f.mama->Timer1.timeout();
    emit f.mama->Timer1.timeout();
    // Two ticks have passed when the question comes.
    QTest::mouseClick(f.mama->stopteken, Qt::LeftButton);

    // Example: 2 + 10 = 12 reaches the limit of 12; 2 + 2 = 4 does not.
    const bool om = 2 + tikken >= limiet;
    QVERIFY(loopt);
    QCOMPARE(onderVraag, qint16(2 + tikken));
    // Ticks 3 to 11 each add a black bar, 9 in all; the twelfth tick draws none, so on a time-out
    // the count is 12 - 3.
    QCOMPARE(getekend, std::size_t(om ? limiet - 3 : tikken)); // a black bar each second to the last
    QVERIFY(!jammerOnder);                                     // nothing ends under the question
    const Globalen& g = f.kalvoro.globalen;
    const bool jammer = f.kalvoro.mama.plaatje.texts().contains("Jammer....!");
    if (ja || !om) {
        // Nothing ended: on Yes the program ends; on No the exercise runs on.
        QVERIFY(!jammer);
        QCOMPARE(g.aantalvragengedaan, qint16(0));
        // On No without a time-out the clock keeps running; when time ran out it has stopped.
        QCOMPARE(f.mama->Timer1.isActive(), !om);
        QCOMPARE(f.mama->knop[1]->isEnabled(), true);
        if (!ja) {
            // On No the exercise goes on, and the next tick counts on from where the question left
            // it.
            emit f.mama->Timer1.timeout();
            QCOMPARE(f.kalvoro.mama.tijdteller, qint16(2 + tikken + 1));
        }
        return;
    }
    // Timed out on No, and counted once, as the fourth attempt.
    QVERIFY(jammer);
    QVERIFY(!f.mama->Timer1.isActive());
    QCOMPARE(g.aantalvragengedaan, qint16(1));
    QCOMPARE(g.driefout, qint16(1));
    QCOMPARE(g.goedbijpoging[1][3], qint16(1));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!f.mama->knop[i]->isEnabled());
    QVERIFY(f.mama->presentatielijst->isEnabled());
    QCOMPARE(f.bericht(1), QString("uitleg"));
    // A second question afterwards ends nothing again.
    QTest::mouseClick(f.mama->stopteken, Qt::LeftButton);
    QCOMPARE(g.aantalvragengedaan, qint16(1));
    QCOMPARE(f.kalvoro.mama.plaatje.texts().count("Jammer....!"), 1);
}

void TestMama::endOfExerciseGivesTheListTheKeyboard_data() {
    QTest::addColumn<QString>("einde");
    QTest::addColumn<int>("rij"); // the title chosen, -1 for none
    QTest::newRow("right answer") << "goed" << 3;
    QTest::newRow("last attempt") << "laatste" << 3;
    QTest::newRow("time-out") << "tijd" << 5;
    QTest::newRow("time-out after the stop question") << "stopvraag" << 5;
    QTest::newRow("no title chosen") << "goed" << -1;
}

// Whichever way an exercise ends, the keyboard goes to the list with a title chosen, so Enter
// starts the next; the answers are given with Enter on the buttons.
void TestMama::endOfExerciseGivesTheListTheKeyboard() {
    QFETCH(QString, einde);
    QFETCH(int, rij);
    MamaActions acties;
    // Runs the clock out under the question, then answers No.
    acties.stoppen = [&](Mama& mama) {
        while (mama.Timer1.isActive())
            emit mama.Timer1.timeout();
        return false;
    };
    // Three draws: one for the first exercise, one for the next one started at the end, and one to
    // spare.
    Fixture f({0.0f, 0.0f, 0.0f}, "boekje01", boekjeseditie, std::move(acties));
    // Focus checks need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(f.mama));
    QListWidget* lijst = f.mama->presentatielijst;
    // The two time-out endings need the timed exercise; the others use tips.
    f.standIn = einde.startsWith("t") || einde == "stopvraag" ? &metTijd : &tips;
    if (rij >= 0) {
        lijst->setCurrentRow(rij);
    } else {
        // Row -1 with no selection: Enter then runs no generator.
        lijst->setCurrentRow(-1);
        lijst->clearSelection();
    }
    lijst->setFocus();
    QTest::keyClick(lijst, Qt::Key_Return);
    QCOMPARE(aangeroepen.size(), rij >= 0 ? 1 : 0);
    QVERIFY(!lijst->isEnabled());
    // A second Enter answers nothing: the keyboard is on the form, not on an answer.
    QCOMPARE(QApplication::focusWidget(), f.mama);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.kalvoro.mama.pogingen, qint16(0));

    auto drukEnter = [&](int knop) {
        // Puts focus on a button, then Enter presses it, as the keyboard would.
        f.mama->knop[knop]->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), f.mama->knop[knop]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    const int goed = f.knopVan(f.kalvoro.mama.goedeletter);
    if (einde == "goed") {
        drukEnter(goed);
    } else if (einde == "laatste") {
        // Three wrong answers, then the right one as the fourth attempt.
        for (int i = 0; i < 3; ++i)
            drukEnter(f.eenFouteKnop());
        QCOMPARE(f.kalvoro.mama.pogingen, qint16(3));
        drukEnter(goed);
    } else if (einde == "tijd") {
        // One wrong answer, then the clock runs out.
        drukEnter(f.eenFouteKnop());
        while (f.mama->Timer1.isActive())
            emit f.mama->Timer1.timeout();
    } else {
        // The stop sign: stoppen runs the time out and answers No.
        QTest::mouseClick(f.mama->stopteken, Qt::LeftButton);
    }
    QCOMPARE(f.kalvoro.globalen.aantalvragengedaan, qint16(1));
    QVERIFY(lijst->isEnabled());
    QCOMPARE(QApplication::focusWidget(), lijst);
    // Without a choice the list ends on row 0.
    const int gekozen = rij >= 0 ? rij : 0;
    QCOMPARE(lijst->currentRow(), gekozen);
    QVERIFY(lijst->currentItem()->isSelected());

    aangeroepen.clear();
    f.standIn = &tips;
    // Enter on the list starts its current row's title at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(aangeroepen.size(), 1);
    QCOMPARE(f.kalvoro.globalen.huidigeopgave, lijst->item(gekozen)->text());
    QVERIFY(!lijst->isEnabled());
}

// The exercise form has no control box: the desktop cannot close, minimise or maximise it.
void TestMama::noControlBox() {
    Fixture f;
    const Qt::WindowFlags vlaggen = f.mama->windowFlags();
    QVERIFY(vlaggen & Qt::WindowTitleHint);
    QVERIFY(!(vlaggen & Qt::WindowCloseButtonHint));
    QVERIFY(!(vlaggen & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(vlaggen & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.mama->windowHandle());
    // A close request from the window system is refused: the form stays loaded and visible.
    QCloseEvent verzoek; // Alt+F4 or the window menu
    QCoreApplication::sendEvent(f.mama->windowHandle(), &verzoek);
    QVERIFY(platform::Forms::isLoaded(f.mama));
    QVERIFY(f.mama->isVisible());
}

// The score sheet empties the list and activation fills it again, before the list has been laid
// out anew: the refilled list shows its first line at the top.
void TestMama::refilledListStartsAtTheTop() {
    Fixture f({}, "boekje01");
    QListWidget* lijst = f.mama->presentatielijst;
    QCoreApplication::processEvents();
    lijst->scrollToBottom();
    QCoreApplication::processEvents();
    // Scrolling needs more titles than fit; on a screen where all fit, the check means nothing.
    if (lijst->verticalScrollBar()->value() == 0) QSKIP("the list fits without scrolling here");
    lijst->clear();
    // Asks for a repaint before the refill, so layout is still pending when activation fills the
    // list.
    lijst->update();
    f.mama->Form_Activate();
    QCoreApplication::processEvents();
    QCOMPARE(lijst->verticalScrollBar()->value(), 0);
    // The top-left pixel shows row 0, the first title.
    QCOMPARE(lijst->indexAt(QPoint(2, 2)).row(), 0);
}

REKEN_TEST_MAIN(TestMama)
#include "tst_mama.moc"
