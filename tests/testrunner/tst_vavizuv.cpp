/*
 * Drives the program's windows (background, start page and test form) by calling their slot
 * methods directly, mostly without an event loop, and checks what the pupil sees, what is
 * recorded, what is printed and which boxes come up. Each test builds a Run. A Run wires scripted
 * random numbers, scripted box replies, a recording printer and a clock the test sets into Vavizuv
 * and VavizuvProgram. It also replaces the exercise generators with the small functions below,
 * which log what they found into aanroepen and fill in known texts. init gives each test an empty
 * temporary current directory, so the start page lists only the test files that the test writes.
 * opruimen flushes deferred deletes so that QPointer checks see closed forms as gone.
 */
#include "platform/dialogs.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "testfiles/toetsbestand.h"
#include "testrunner/vavizuvprogram.h"
#include "teststart.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::paletteColor;
using Kind = platform::PictureItem::Kind;

namespace {

// What each stand-in generator saw when it was called.
struct Aanroep {
    // Label given by the generator that ran, which lets a test check the order of the calls.
    QString wie;
    // The niveau the generator found, before any change it makes itself.
    int niveau;
    // The record and the picture as the generator found them.
    bool vraagdeelLeeg;
    int drawStyle, drawWidth, fillStyle;
    QColor fillColor, foreColor, backColor;
    double fontSize;
    bool bold, italic;
    QString bitmap;
    // Number of drawn items already in the picture; zero means nothing from an earlier item was
    // left in it.
    std::size_t items;
};
// Shared log of the generator calls in call order. Each Run constructor clears it, and tests that
// start a second test in the same Run clear it by hand.
QList<Aanroep> aanroepen;

// Must run before vul or any other change, so the record shows the exercise exactly as the program
// handed it to the generator. The question lines and answers are read 1-based.
void noteer(Oefening& o, const char* wie) {
    bool leeg = o.goedepositie == 0 && o.tijdslimiet == 0 && o.antwoordmodus == " ";
    for (int i = 1; i <= 7; ++i)
        leeg = leeg && o.vraagtekst[i].isEmpty();
    for (int i = 1; i <= 4; ++i)
        leeg = leeg && o.antwoord(i).isEmpty();
    const platform::Picture& p = o.plaatje;
    aanroepen << Aanroep{QLatin1String(wie),   o.niveau,        leeg,          p.drawStyle(),
                         p.drawWidth(),        p.fillStyle(),   p.fillColor(), p.foreColor(),
                         p.backColor(),        p.fontSize(),    p.bold(),      p.italic(),
                         p.backgroundBitmap(), p.items().size()};
}

void vul(Oefening& o, const QString& wie) {
    o.vraagtekst[1] = "Vraag " + wie;
    o.vraagtekst[7] = "laatste regel";
    o.antwoord1 = wie + "1";
    o.antwoord2 = wie + "2";
    o.antwoord3 = " " + wie + "3";
    o.antwoord4 = wie + "4";
    // Test mode reads only the question part; these must never show.
    o.uitlegtekst[1] = "uitleg";
    // The hint and the explanation are filled so that a test mode which showed them would fail the
    // checks on the question labels.
    o.hulptekst1[1] = "hint";
    // If this script were run, its text would land in plaatje.texts(), which threeItemsToTheEnd
    // expects to be empty.
    o.uitlegscript[1] = "PRINT_100_100_2_10_UITLEG";
}

// The three plain generators differ only in their label and in the letter of their texts, so the
// screen shows which one ran.
void gewoonA(Oefening& o) {
    noteer(o, "A");
    vul(o, "a");
}
void gewoonB(Oefening& o) {
    noteer(o, "B");
    vul(o, "b");
}
void gewoonC(Oefening& o) {
    noteer(o, "C");
    vul(o, "c");
}
// A limit of 5 starts the one-second timer; five ticks then run the item out of time.
void metTijd(Oefening& o) {
    noteer(o, "tijd");
    vul(o, "t");
    o.tijdslimiet = 5;
}
// This answer mode makes the form show its calculator for this item only.
void metRekenmachine(Oefening& o) {
    noteer(o, "rekenmachine");
    vul(o, "r");
    o.antwoordmodus = "REKENMACHINE";
}
// A fixed position of 3 puts the right answer on C and keeps the answers in their order, without
// drawing a random number.
void vastePlaats(Oefening& o) {
    noteer(o, "vast");
    vul(o, "v");
    o.goedepositie = 3;
}
// Leaves every drawing setting changed, as some exercises do.
void slordig(Oefening& o) {
    noteer(o, "slordig");
    vul(o, "s");
    platform::Picture& p = o.plaatje;
    // The bitmap, the colours, the styles, the font and the circle are all checked to be gone when
    // the next generator runs.
    p.setBackgroundBitmap("computer.bmp");
    p.setForeColor(paletteColor(12));
    p.setFillStyle(platform::FillSolid);
    p.setFillColor(paletteColor(0));
    p.setDrawStyle(platform::Dot);
    p.setDrawWidth(5);
    p.setFontSize(24);
    p.setBold(true);
    p.setItalic(true);
    // drawingSettingsResetBetweenItems checks that the pixel at this circle's centre is white
    // again on the next item.
    p.circle(2000, 1000, 500, paletteColor(0));
}
void terugNaarEen(Oefening& o) {
    noteer(o, "een");
    vul(o, "e");
    // Setting niveau back lets niveauOncePerTest check that later items keep this value and that
    // the program does not raise it again per item.
    o.niveau = 1;
}
void buitenBereik(Oefening& o) {
    noteer(o, "buiten");
    vul(o, "x");
    // Position 7 is outside A to D, which answerPositionOutOfRange uses to check the case where no
    // answer is placed.
    o.goedepositie = 7;
}

// Run looks generators up here by name. A name missing from the table gets a default-constructed
// Generator from QHash::value.
const QHash<QString, Generator>& standIns() {
    static const QHash<QString, Generator> tabel{
        {"L_voetbal_01_08_click", &gewoonA},         // TAAK 8 - voetbal
        {"L_examen_01_08_click", &gewoonB},          // TAAK 8 - examen
        {"M_hele_procenten_01_08_click", &gewoonC},  // TAAK 8 - hele procenten
        {"L_snel_01_08_click", &metTijd},            // TAAK 8 - snel!
        {"Z_memory_12_02_click", &metRekenmachine},  // BOEKJE 12 - memory
        {"M_rente_01_08_click", &vastePlaats},       // TAAK 8 - rente
        {"B_huis_02_16_click", &slordig},            // BOEKJE 2 - huis
        {"M_tandwielen_02_16_click", &terugNaarEen}, // BOEKJE 2 - tandwielen
        {"M_blessures_01_08_click", &buitenBereik},  // TAAK 8 - blessures
    };
    return tabel;
}

// Item references as written into test files. The part after " - " shows in opgavelabel (for
// example "voetbal"), and the part before it is kept as opgavedeel (for example "TAAK 8").
const QString voetbal = "TAAK 8 - voetbal";
const QString examen = "TAAK 8 - examen";
const QString procenten = "TAAK 8 - hele procenten";
const QString snel = "TAAK 8 - snel!";
const QString memory = "BOEKJE 12 - memory";
const QString rente = "TAAK 8 - rente";
const QString huis = "BOEKJE 2 - huis";
const QString tandwielen = "BOEKJE 2 - tandwielen";
const QString blessures = "TAAK 8 - blessures";

void opruimen() {
    // Destroys the objects queued by deleteLater now, without an event loop, so QPointers to
    // closed forms become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Writes raw bytes, for files that need not be valid tests, such as empty or cut-off ones. The
// QVERIFY returns from this function only, not from the test.
void schrijf(const QString& naam, const QByteArray& inhoud) {
    QFile f(naam);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// One run of the program without its event loop: scripted boxes, a recording printer, a clock
// the test moves, and stand-in generators (or the real ones).
struct Run {
    // The members are built in declaration order, so random exists before vavizuv and vavizuv
    // before programma. Tests later assign run.random and rely on the program using the new
    // script.
    explicit Run(bool echteGeneratoren = false) : vavizuv(random), programma(vavizuv) {
        // Clears the previous Run's calls so that the counts in aanroepen belong to this run
        // alone.
        aanroepen.clear();
        if (!echteGeneratoren)
            vavizuv.generatoren = [](QAnyStringView naam) { return standIns().value(naam.toString()); };
        // The program reads the time only through this lambda, so a test moves time by assigning
        // run.tijd.
        vavizuv.klok = [this] { return tijd; };
        // Ending the program only counts up, so the test can check that it ended and then keep
        // inspecting the forms.
        programma.beeindigen = [this] { ++beeindigd; };
    }
    // Runs before the members are destroyed, so forms closed during the run are deleted while the
    // scripted boxes and the printer still exist.
    ~Run() { opruimen(); }

    // The background, its timer, the start page.
    Startpagina* opstarten() {
        programma.start();
        // No event loop fires the background's timer, so its tick is run by hand before the start
        // page is read.
        programma.achtergrond()->Timer1_Timer();
        return programma.startpagina();
    }
    // Chooses test `regel` of the list and presses start.
    ToetsMama* kies(int regel) {
        // Reuses the start page after a test that went back to it; otherwise starts the program.
        // If the start fails, mama() is null.
        Startpagina* s = programma.startpagina() ? programma.startpagina() : opstarten();
        s->vavizuv_show->setCurrentRow(regel);
        s->start_Click();
        return programma.mama();
    }
    // Writes a test, starts the program, names the pupil, and starts the test.
    ToetsMama* toets(const QStringList& opgaven, const QString& naam = "REKENEN") {
        // The fresh working directory holds only this file, so it is row 0 of the list. "Piet"
        // answers the name question that start_Click asks.
        toetsbestand::writeTest(toetsbestand::fileNameFor(naam), opgaven);
        dialogs.type(QStringLiteral("Piet"));
        return kies(0);
    }
    ToetsMama* mama() const { return programma.mama(); }
    Toetsvelden& m() { return vavizuv.mama; }
    int knopVan(const QString& letter) const {
        // Maps "A" to 1 up to "D" to 4; an empty letter, which means no answer was placed, gives
        // 0.
        return letter.isEmpty() ? 0 : letter.at(0).unicode() - 'A' + 1;
    }
    int goedeKnop() const { return knopVan(vavizuv.mama.goedeletter); }
    // Gives the next button round: 1 to 2, 2 to 3, 3 to 4 and 4 to 1. With no right letter (0) it
    // gives 1.
    int fouteKnop() const { return goedeKnop() % 4 + 1; }
    QStringList uitslagen(int n) const {
        QStringList u;
        for (int i = 1; i <= n; ++i)
            u << vavizuv.mama.toetsuitslagen[std::size_t(i)];
        return u;
    }
    // Holds every box in the order shown, including the name question, which is why tests often
    // skip the first entry.
    QStringList meldingen() const {
        QStringList t;
        for (const auto& s : dialogs.shown())
            t << s.text;
        return t;
    }

    platform::ScriptedRandom random;
    Vavizuv vavizuv;
    VavizuvProgram programma;
    // Replies queued with answer() or type() are used up in the order the boxes appear, so they
    // must be queued before the call that brings the boxes up.
    platform::ScriptedDialogs dialogs;
    // Declared after dialogs, so it is destroyed before the object it refers to; the same holds
    // for scopedPrinter and printer.
    platform::ScopedDialogs scopedDialogs{dialogs};
    platform::RecordingPrinter printer;
    platform::ScopedPrinter scopedPrinter{printer};
    // The quarter second lets the duration checks show that the start keeps its fraction while the
    // end is rounded.
    double tijd = 1000.25;
    int beeindigd = 0;
};

} // namespace

class TestVavizuv : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();

    void startPageListsTheTests();
    void firstLineChosenAfterFocus();
    void startWithoutAChoice();
    void nameAskedUntilGiven();
    void threeItemsToTheEnd();
    void noPrintStillShowsSummary();
    void durationFromWholeEndSecond_data();
    void durationFromWholeEndSecond();
    void oneItemTest();
    void answerTextsAndSecondPresses();
    void enterMovesThroughTheTest_data();
    void enterMovesThroughTheTest();
    void timeOut_data();
    void timeOut();
    void answeredBeforeTheLimit();
    void calculatorComesAndGoes();
    void fixedPlacementThenRandom();
    void answerPositionOutOfRange();
    void drawingSettingsResetBetweenItems();
    void niveauOncePerTest();
    void anotherTestYes();
    void anotherTestNo();
    void noRestartOnActivation();
    void testCannotBeTaken_data();
    void testCannotBeTaken();
    void unknownReferencesLeftOut();
    void realGeneratorsEndToEnd();
    void closingTheStartPageEndsTheProgram();
    void stopSignNo();
    void stopQuestionLetsTheClockRunOn_data();
    void stopQuestionLetsTheClockRunOn();
    void newTestFormShowsAnEmptyPicture_data();
    void newTestFormShowsAnEmptyPicture();
    // Last: a Yes ends the event loop, and Qt then refuses to start new ones in this process.
    void stopSignYes();

  private:
    // A new temporary directory for each test, removed in cleanup.
    std::unique_ptr<QTemporaryDir> werkmap_;
    QString oud_;
};

void TestVavizuv::init() {
    // The file list starts empty in each test, so a test can count rows and pick rows by number.
    werkmap_ = std::make_unique<QTemporaryDir>();
    QVERIFY(werkmap_->isValid());
    oud_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(werkmap_->path()));
}

void TestVavizuv::cleanup() {
    // Closed forms are deleted first. The old directory is then restored before the temporary one
    // is removed.
    opruimen();
    QDir::setCurrent(oud_);
    werkmap_.reset();
}

void TestVavizuv::startPageListsTheTests() {
    // Only files whose names start with TOETS_ are listed. A file's content plays no part in the
    // listing, as the empty TOETS_ shows.
    schrijf("TOETS_REKENEN", "TAAK 8 - voetbal################");
    schrijf("TOETS_", "");
    schrijf("TOETS_breuken", "");
    schrijf("REKENEN", "");
    Run run;
    Startpagina* s = run.opstarten();
    QVERIFY(s->isVisible());
    QCOMPARE(s->windowTitle(), QStringLiteral("MELTRON KALVORO KORVANE"));
    QCOMPARE(s->parentWidget(), run.programma.achtergrond());
    // Told to the window manager as the background's own window, so it stays in front of it.
    QCOMPARE(s->windowHandle()->transientParent(), run.programma.achtergrond()->windowHandle());
    QStringList getoond, bestanden;
    for (int i = 0; i < s->vavizuv_show->count(); ++i)
        getoond << s->vavizuv_show->item(i)->text();
    for (int i = 0; i < s->vavizuv->count(); ++i)
        bestanden << s->vavizuv->item(i)->text();
    // The list is sorted without regard to case, since TOETS_breuken comes before TOETS_REKENEN.
    // REKENEN lacks the prefix and is left out.
    QCOMPARE(bestanden, (QStringList{"TOETS_", "TOETS_breuken", "TOETS_REKENEN"}));
    // The shown names drop the prefix, so the file named TOETS_ shows as an empty line.
    QCOMPARE(getoond, (QStringList{"", "breuken", "REKENEN"}));
    QVERIFY(s->vavizuv->isHidden());
    QVERIFY(s->klaar->isHidden());
    QCOMPARE(s->Label2->text(), QStringLiteral("Kies een toets..."));
    QCOMPARE(s->klaar->text(), QStringLiteral("Klaar om te beginnen...?"));
    QCOMPARE(s->start->text(), QStringLiteral("start"));
    QVERIFY(!s->start->isHidden());

    // Choosing a shown row sets the chosen file from the hidden list at the same row, and it
    // brings up the ready line.
    s->vavizuv_show->setCurrentRow(2);
    QCOMPARE(run.vavizuv.module1.gekozentoets, QStringLiteral("TOETS_REKENEN"));
    QVERIFY(!s->klaar->isHidden());
    s->vavizuv_show->setCurrentRow(1);
    QCOMPARE(run.vavizuv.module1.gekozentoets, QStringLiteral("TOETS_breuken"));
    QCOMPARE(s->vavizuv->currentRow(), 1);
    // Choosing a test brings up no box; the name is asked only on start.
    QVERIFY(run.dialogs.shown().isEmpty());
}

void TestVavizuv::firstLineChosenAfterFocus() {
    toetsbestand::writeTest("TOETS_A", {voetbal});
    toetsbestand::writeTest("TOETS_B", {voetbal});
    Run run;
    Startpagina* s = run.opstarten();
    // Focus from the keyboard makes the first line current without selecting it; a click on that
    // line must still choose its test.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(s->vavizuv_show, &focus);
    QCOMPARE(s->vavizuv_show->currentRow(), 0);
    QVERIFY(s->vavizuv_show->selectedItems().isEmpty());
    QVERIFY(s->klaar->isHidden());

    const QRect regel = s->vavizuv_show->visualItemRect(s->vavizuv_show->item(0));
    QTest::mouseClick(s->vavizuv_show->viewport(), Qt::LeftButton, {}, regel.center());
    QCOMPARE(s->vavizuv->currentRow(), 0);
    QCOMPARE(run.vavizuv.module1.gekozentoets, QStringLiteral("TOETS_A"));
    QVERIFY(!s->klaar->isHidden());
    run.dialogs.type(QStringLiteral("Piet"));
    s->start_Click();
    QVERIFY(run.mama());
    // Only the name question was shown, so the click chose the test and start brought up no
    // "choose a test" box.
    QCOMPARE(run.meldingen(), QStringList{"Vul eerst je naam in..."});
}

void TestVavizuv::startWithoutAChoice() {
    Run run;
    Startpagina* s = run.opstarten();
    // No test files, so there is nothing to choose; start must still answer with a box rather than
    // fail.
    QCOMPARE(s->vavizuv_show->count(), 0);
    s->start_Click();
    QCOMPARE(run.dialogs.shown().size(), 1);
    const auto& melding = run.dialogs.shown()[0];
    QCOMPARE(melding.text, QStringLiteral("Kies een toets..."));
    QCOMPARE(melding.title, QString());
    QCOMPARE(melding.buttons, Buttons::Ok);
    QCOMPARE(melding.icon, Icon::None);
    QVERIFY(!run.mama());
    QVERIFY(s->isVisible());
    // Without a chosen test the name is never asked.
    QCOMPARE(run.vavizuv.module1.leerlingnaam, QString());
}

void TestVavizuv::nameAskedUntilGiven() {
    toetsbestand::writeTest("TOETS_REKENEN", {voetbal});
    Run run;
    // A cancelled box and an empty reply each ask again. A single space counts as a name and is
    // kept untrimmed.
    run.dialogs.type(std::nullopt);
    run.dialogs.type(QString());
    run.dialogs.type(QStringLiteral(" "));
    ToetsMama* mama = run.kies(0);
    QVERIFY(mama);
    QCOMPARE(run.vavizuv.module1.leerlingnaam, QStringLiteral(" "));
    QCOMPARE(run.dialogs.shown().size(), 3);
    for (const auto& vraag : run.dialogs.shown()) {
        QVERIFY(vraag.isInput);
        QCOMPARE(vraag.text, QStringLiteral("Vul eerst je naam in..."));
        QCOMPARE(vraag.title, QStringLiteral("MELTRON"));
        QCOMPARE(vraag.defaultText, QString());
    }
    // Once a name is given the start page hides behind the test form.
    QVERIFY(!run.programma.startpagina()->isVisible());
}

void TestVavizuv::threeItemsToTheEnd() {
    Run run;
    // These values give the right answer on A, B and C for the three items, one value drawn per
    // item.
    run.random = platform::ScriptedRandom{0.0f, 0.3f, 0.6f}; // right answers on A, B and C
    ToetsMama* mama = run.toets({voetbal, examen, procenten});
    QVERIFY(mama);
    QVERIFY(mama->isVisible());
    QVERIFY(!run.programma.startpagina()->isVisible());
    // The title keeps its trailing space.
    QCOMPARE(mama->windowTitle(), QStringLiteral("TOETSVERSIE KALVORO "));
    QCOMPARE(mama->opschriftbalk->text(), QStringLiteral("KORVANE's QUANTARO - ZENTALIS"));
    QCOMPARE(mama->toetslabel->text(), QStringLiteral("REKENEN"));
    // Counts the items still to do, including the one now on screen.
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("3"));
    QCOMPARE(mama->opgavelabel->text(), QStringLiteral("voetbal"));
    QCOMPARE(run.m().opgavedeel, QStringLiteral("TAAK 8"));
    QCOMPARE(mama->vraag[1]->text(), QStringLiteral("Vraag a"));
    QCOMPARE(mama->vraag[2]->text(), QString());
    QCOMPARE(mama->vraag[7]->text(), QStringLiteral("laatste regel"));
    QCOMPARE(run.m().goedeletter, QStringLiteral("A"));
    for (int i = 1; i <= 4; ++i) {
        // With the right answer on A the four answers keep their order, each shown with one
        // leading blank.
        QCOMPARE(mama->alternatief[i]->text(), " a" + QString::number(i));
        QVERIFY(mama->knop[i]->isEnabled());
        QVERIFY(mama->alternatief[i]->isEnabled());
    }
    QVERIFY(mama->handje->isHidden());
    QVERIFY(mama->volgende->isHidden());
    QVERIFY(mama->opgavenlijst->isHidden());
    // This item has no time limit, so the timer is not started.
    QVERIFY(!mama->Timer1.isActive());
    QCOMPARE(run.m().plaatje.texts(), QStringList()); // no explanation script was run
    QCOMPARE(run.m().toetsopgaven[1], voetbal);

    // Item 1 right: no word about it, the hand and "volgende" appear.
    mama->knop_Click(1);
    QCOMPARE(run.uitslagen(3), (QStringList{"goed", "", ""}));
    QVERIFY(run.dialogs.shown().size() == 1); // only the name box so far
    QVERIFY(!mama->handje->isHidden());
    QVERIFY(!mama->volgende->isHidden());
    // The count drops as soon as an item is answered, before moving on with volgende.
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("2"));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!mama->knop[i]->isEnabled());
    QCOMPARE(mama->berichtje->text(), QString());

    mama->volgende_Click();
    QVERIFY(mama->handje->isHidden());
    QVERIFY(mama->volgende->isHidden());
    QCOMPARE(mama->opgavelabel->text(), QStringLiteral("examen"));
    QCOMPARE(run.m().goedeletter, QStringLiteral("B"));
    // p = 2 puts the answers 2 1 4 3 on A to D.
    QCOMPARE(mama->alternatief[1]->text(), QStringLiteral(" b2"));
    QCOMPARE(mama->alternatief[2]->text(), QStringLiteral(" b1"));
    // The right answer here is B, so button 4 is recorded as wrong.
    mama->knop_Click(4); // wrong
    QCOMPARE(run.uitslagen(3), (QStringList{"goed", "fout", ""}));
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("1"));

    mama->volgende_Click();
    QCOMPARE(run.m().goedeletter, QStringLiteral("C"));
    // The end falls at 1059.75 on the test's clock, and the recorded length comes out as a whole
    // 60 seconds.
    run.tijd += 59.5;
    // These three replies are used up during the next click: the end-of-test box, the print
    // question and the another-test question.
    run.dialogs.answer(Answer::Ok);  // end of the test
    run.dialogs.answer(Answer::Yes); // print
    run.dialogs.answer(Answer::No);  // no other test
    mama->knop_Click(3);
    QCOMPARE(run.uitslagen(3), (QStringList{"goed", "fout", "goed"}));
    // On the last item the count stays at 1, because the test ends instead of moving on.
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("1"));
    QCOMPARE(run.m().toetsduur, 60.0);

    const auto& shown = run.dialogs.shown();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown[1].text, QStringLiteral("Dit is het einde van de toets..."));
    QCOMPARE(shown[1].title, QStringLiteral("toets: REKENEN"));
    QCOMPARE(shown[1].buttons, Buttons::Ok);
    QCOMPARE(shown[2].text, QStringLiteral("Resultaten afdrukken?"));
    QCOMPARE(shown[2].title, QStringLiteral("toets: REKENEN"));
    QCOMPARE(shown[2].buttons, Buttons::YesNo);
    QCOMPARE(shown[2].icon, Icon::Question);
    QCOMPARE(shown[3].text, QStringLiteral("Nog een toets doen?"));
    QCOMPARE(shown[3].title, QStringLiteral("MELTRON"));
    QCOMPARE(shown[3].buttons, Buttons::YesNo);
    QCOMPARE(shown[3].icon, Icon::Exclamation);

    QCOMPARE(mama->berichtje->text(), QStringLiteral("De toets duurde 0 uur, 1 min. en 0 sec."));
    // The duration message is checked for its palette colour as well as its text.
    QCOMPARE(mama->berichtje->palette().color(QPalette::WindowText), paletteColor(1));
    QCOMPARE(mama->extraberichtje->text(), QStringLiteral("Aantal opgaven gedaan: 3,"));
    QCOMPARE(mama->extraextraberichtje->text(), QStringLiteral("waarvan 2 goed beantwoord."));
    QCOMPARE(run.beeindigd, 1);

    QCOMPARE(run.printer.documents.size(), 1);
    // A box of the printer (no printer found) is titled as the test's own boxes.
    QCOMPARE(run.printer.messageTitle(), QStringLiteral("toets: REKENEN"));
    QStringList blad;
    for (const auto& regel : run.printer.documents[0].pages[0].lines)
        blad << regel.text();
    // The blank first line and the date line are skipped; the date depends on the real clock.
    QCOMPARE(blad.mid(2), (QStringList{"Naam: PIET", "TOETS_REKENEN", "", "Aantal opgaven gedaan: 3",
                                       "in een tijd van 0 uur, 1 minuten en 0 seconden.", "", "Analyse", "",
                                       "titel opgaveresultaat", "", "TAAK 8 - voetbalgoed",
                                       "TAAK 8 - examenfout", "TAAK 8 - hele procentengoed"}));
    QVERIFY(blad[1].startsWith("Datum: "));
    QVERIFY(blad[1].endsWith(" u"));

    // Every item saw the same niveau, and the stand-ins were called once each, in order.
    QCOMPARE(aanroepen.size(), 3);
    QCOMPARE(aanroepen[0].wie, QStringLiteral("A"));
    QCOMPARE(aanroepen[2].wie, QStringLiteral("C"));
    for (const Aanroep& a : aanroepen)
        QCOMPARE(a.niveau, 1);
}

void TestVavizuv::noPrintStillShowsSummary() {
    Run run;
    // With 0.9 the right answer is D.
    run.random = platform::ScriptedRandom{0.9f};
    ToetsMama* mama = run.toets({voetbal});
    run.dialogs.answer(Answer::Ok);
    run.dialogs.answer(Answer::No);
    run.dialogs.answer(Answer::No);
    // The clock moves before the answer, so the length is 3725.25 s on the clock and shows as 1
    // hour, 2 minutes and 5 seconds.
    run.tijd += 3725;
    mama->alternatief_Click(1); // wrong: the right one is D
    // No to printing leaves the printer without documents, yet the summary lines still appear.
    QVERIFY(run.printer.documents.isEmpty());
    QCOMPARE(mama->berichtje->text(), QStringLiteral("De toets duurde 1 uur, 2 min. en 5 sec."));
    QCOMPARE(mama->extraberichtje->text(), QStringLiteral("Aantal opgaven gedaan: 1,"));
    QCOMPARE(mama->extraextraberichtje->text(), QStringLiteral("waarvan 0 goed beantwoord."));
    QCOMPARE(run.meldingen().last(), QStringLiteral("Nog een toets doen?"));
}

void TestVavizuv::durationFromWholeEndSecond_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("einde");
    QTest::addColumn<QString>("regel");
    // The end is taken in whole seconds, a half to the even one; only the start keeps a fraction.
    QTest::newRow("end rounded down") << 1000.7 << 1060.4 << "De toets duurde 0 uur, 0 min. en 59 sec.";
    QTest::newRow("end rounded up") << 1000.2 << 1059.6 << "De toets duurde 0 uur, 1 min. en 0 sec.";
    QTest::newRow("half to even, down") << 1000.7 << 1060.5 << "De toets duurde 0 uur, 0 min. en 59 sec.";
    QTest::newRow("half to even, up") << 1000.7 << 1061.5 << "De toets duurde 0 uur, 1 min. en 1 sec.";
    QTest::newRow("start fraction a half") << 1000.5 << 1060.0 << "De toets duurde 0 uur, 1 min. en 0 sec.";
}

// Each row runs twice, once ended by an answer and once by running out the 5-second limit, and
// both must give the same line. So a time-out takes the end the same way an answer does.
void TestVavizuv::durationFromWholeEndSecond() {
    QFETCH(double, start);
    QFETCH(double, einde);
    QFETCH(QString, regel);
    for (bool opTijd : {true, false}) {
        Run run;
        run.tijd = start;
        ToetsMama* mama = run.toets({opTijd ? voetbal : snel});
        // The clock is set once; the five ticks below do not move it.
        run.tijd = einde;
        // The Ok closes the end-of-test box in one case and the time-out box in the other. The two
        // No replies refuse printing and another test.
        run.dialogs.answer(Answer::Ok);
        run.dialogs.answer(Answer::No);
        run.dialogs.answer(Answer::No);
        if (opTijd) {
            mama->knop_Click(1);
        } else {
            for (int t = 1; t <= 5; ++t)
                mama->Timer1_Timer();
        }
        QCOMPARE(mama->berichtje->text(), regel);
    }
}

void TestVavizuv::oneItemTest() {
    Run run;
    ToetsMama* mama = run.toets({voetbal});
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("1"));
    run.dialogs.answer(Answer::Ok);
    run.dialogs.answer(Answer::No);
    run.dialogs.answer(Answer::No);
    mama->knop_Click(run.goedeKnop());
    // With a single item a right answer ends the test at once, so neither the hand nor volgende
    // appears.
    QVERIFY(mama->handje->isHidden());
    QVERIFY(mama->volgende->isHidden());
    QCOMPARE(run.uitslagen(1), QStringList{"goed"});
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("1"));
}

void TestVavizuv::enterMovesThroughTheTest_data() {
    QTest::addColumn<bool>("tijd"); // the first item runs out of time instead
    QTest::newRow("answered") << false;
    QTest::newRow("timed out") << true;
}

// With the keyboard alone: Enter on an answer button answers, the keyboard then stands on
// `volgende` and Enter moves on; a further Enter answers nothing on the next item.
void TestVavizuv::enterMovesThroughTheTest() {
    QFETCH(bool, tijd);
    Run run;
    ToetsMama* mama = run.toets(tijd ? QStringList{snel, examen} : QStringList{voetbal, examen});
    // Focus and key clicks reach the widgets only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(mama));
    if (tijd) {
        run.dialogs.answer(Answer::Ok);
        // Emitting the signal runs whatever is connected to the timer, as a real tick would, until
        // the form stops the timer itself.
        while (mama->Timer1.isActive())
            emit mama->Timer1.timeout();
    } else {
        const int goed = run.goedeKnop();
        mama->knop[goed]->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), mama->knop[goed]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(run.uitslagen(2), (QStringList{tijd ? "" : "goed", ""}));
    // After an answer or a time-out the keyboard stands on volgende, so Enter moves on without the
    // mouse.
    QCOMPARE(QApplication::focusWidget(), mama->volgende);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(mama->opgavelabel->text(), QStringLiteral("examen"));
    QVERIFY(mama->volgende->isHidden());
    // On the new item the focus is on the form itself, so the next Enter presses no answer button.
    // The next two checks confirm this.
    QCOMPARE(QApplication::focusWidget(), mama);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(run.uitslagen(2), (QStringList{tijd ? "" : "goed", ""}));
    QVERIFY(mama->knop[1]->isEnabled());
}

void TestVavizuv::answerTextsAndSecondPresses() {
    Run run;
    // 0.6 puts the right answer on C for the first item and 0.0 on A for the second.
    run.random = platform::ScriptedRandom{0.6f, 0.0f};
    ToetsMama* mama = run.toets({voetbal, examen, procenten});
    // Clicking an answer's text answers just as its button does.
    mama->alternatief_Click(3); // the right one, by its text
    QCOMPARE(run.uitslagen(3), (QStringList{"goed", "", ""}));
    // Nothing reacts any more until the next item.
    for (int i = 1; i <= 4; ++i) {
        mama->alternatief_Click(i);
        mama->knop_Click(i);
    }
    QCOMPARE(run.uitslagen(3), (QStringList{"goed", "", ""}));
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("2"));
    // The item list already stands on the second item (row 1) right after the answer.
    QCOMPARE(mama->opgavenlijst->currentRow(), 1);
    mama->volgende_Click();
    // On the second item A is right, so the text of B is recorded as wrong.
    mama->alternatief_Click(2);
    QCOMPARE(run.uitslagen(3), (QStringList{"goed", "fout", ""}));
}

void TestVavizuv::timeOut_data() {
    QTest::addColumn<bool>("laatste");
    QTest::newRow("not the last item") << false;
    QTest::newRow("the last item") << true;
}

void TestVavizuv::timeOut() {
    QFETCH(bool, laatste);
    Run run;
    // The timed item comes first, or comes second after an untimed item answered right.
    const QStringList opgaven = laatste ? QStringList{voetbal, snel} : QStringList{snel, voetbal};
    ToetsMama* mama = run.toets(opgaven);
    if (laatste) {
        mama->knop_Click(run.goedeKnop());
        mama->volgende_Click();
    }
    QCOMPARE(mama->opgavelabel->text(), QStringLiteral("snel!"));
    QVERIFY(mama->Timer1.isActive());
    // One tick per second.
    QCOMPARE(mama->Timer1.interval(), 1000);
    const auto& items = run.m().plaatje.items();
    QCOMPARE(items.size(), std::size_t(1));
    // The yellow bar: from 2700 - 100 x 5 over 200 x 4 by 300.
    QCOMPARE(items[0].kind, Kind::Box);
    QVERIFY(items[0].filledBox);
    QCOMPARE(items[0].color, paletteColor(14));
    QCOMPARE(items[0].p1, QPointF(2200, 1100));
    QCOMPARE(items[0].p2, QPointF(3000, 1400));

    // Each of the first four seconds draws a filled box from the bar's left edge, 200 wider each
    // time: 2400, 2600, 2800 and then 3000, the bar's full width.
    for (int t = 1; t <= 4; ++t) {
        mama->Timer1_Timer();
        const platform::PictureItem& zwart = run.m().plaatje.items().back();
        QCOMPARE(zwart.color, paletteColor(0));
        QVERIFY(zwart.filledBox);
        QCOMPARE(zwart.drawStyle, int(platform::InsideSolid));
        QCOMPARE(zwart.p1, QPointF(2200, 1100));
        QCOMPARE(zwart.p2, QPointF(2200 + 200 * t, 1400));
    }
    // While time remains no box comes up and the item can still be answered.
    QVERIFY(run.dialogs.shown().size() == 1);
    QVERIFY(mama->knop[1]->isEnabled());

    // The Ok closes the time-out box. On the last item the two No replies then refuse printing and
    // another test.
    run.dialogs.answer(Answer::Ok);
    if (laatste) {
        run.dialogs.answer(Answer::No);
        run.dialogs.answer(Answer::No);
    }
    mama->Timer1_Timer(); // the fifth second: time is up
    QVERIFY(!mama->Timer1.isActive());
    const platform::PictureItem& jammer = run.m().plaatje.items().back();
    QCOMPARE(jammer.kind, Kind::Text);
    QCOMPARE(jammer.text, QStringLiteral("Jammer....!"));
    // "Jammer....!" is drawn at (1800, 1500) at size 20 in the bar's colour.
    QCOMPARE(jammer.p1, QPointF(1800, 1500));
    QCOMPARE(jammer.fontSize, 20.0);
    QCOMPARE(jammer.color, paletteColor(14));
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(!mama->knop[i]->isEnabled());
        QVERIFY(!mama->alternatief[i]->isEnabled());
    }
    // Entry 0 is the name question, so the time-out box is entry 1.
    const auto& melding = run.dialogs.shown()[1];
    QCOMPARE(melding.title, QStringLiteral("toets: REKENEN"));
    QCOMPARE(melding.buttons, Buttons::Ok);
    if (!laatste) {
        // The box text joins its lines with a carriage return.
        QCOMPARE(melding.text,
                 QStringLiteral("Je gaf niet op tijd antwoord.\rGa naar de volgende opgave..."));
        // A timed-out item keeps an empty result and is not counted as right.
        QCOMPARE(run.uitslagen(2), (QStringList{"", ""}));
        QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("1"));
        QCOMPARE(mama->opgavenlijst->currentRow(), 1);
        QVERIFY(!mama->handje->isHidden());
        QVERIFY(!mama->volgende->isHidden());
        // The next item is untimed: no bar, no timer.
        mama->volgende_Click();
        QVERIFY(!mama->Timer1.isActive());
        // The new item's generator starts with an empty picture, so nothing of the bar is left.
        QVERIFY(run.m().plaatje.items().empty());
    } else {
        QCOMPARE(melding.text,
                 QStringLiteral("Je gaf niet op tijd antwoord.\rDit is het einde van de toets..."));
        QCOMPARE(run.uitslagen(2), (QStringList{"goed", ""}));
        // After the name box and the time-out box come the print question and the another-test
        // question.
        QCOMPARE(run.meldingen().mid(2), (QStringList{"Resultaten afdrukken?", "Nog een toets doen?"}));
        QCOMPARE(mama->extraextraberichtje->text(), QStringLiteral("waarvan 1 goed beantwoord."));
        QCOMPARE(mama->extraberichtje->text(), QStringLiteral("Aantal opgaven gedaan: 2,"));
        QVERIFY(mama->volgende->isHidden());
    }
}

void TestVavizuv::answeredBeforeTheLimit() {
    Run run;
    ToetsMama* mama = run.toets({snel, voetbal});
    // Two seconds of the five pass first, drawing two black steps.
    mama->Timer1_Timer();
    mama->Timer1_Timer();
    const std::size_t getekend = run.m().plaatje.items().size();
    mama->knop_Click(run.fouteKnop());
    QVERIFY(!mama->Timer1.isActive());
    // An answer stops the timer, so the bar is not drawn further.
    QCOMPARE(run.m().plaatje.items().size(), getekend); // the bar stays where it was
    QCOMPARE(run.uitslagen(2), (QStringList{"fout", ""}));
    // A wrong answer before the limit brings up no box; only the name box was shown.
    QCOMPARE(run.dialogs.shown().size(), 1);
}

void TestVavizuv::calculatorComesAndGoes() {
    Run run;
    // Each item's value is 0.0, so A is right on all three.
    run.random = platform::ScriptedRandom{0.0f, 0.0f, 0.0f};
    ToetsMama* mama = run.toets({voetbal, memory, voetbal});
    // Counts the visible widgets among the 21 entries of k, plus Shape1 and display. 23 means all
    // of them and 0 means none.
    auto zichtbaar = [mama] {
        int n = 0;
        for (int i = 0; i <= 20; ++i)
            n += !mama->k[i]->isHidden();
        return n + !mama->Shape1->isHidden() + !mama->display->isHidden();
    };
    QCOMPARE(zichtbaar(), 0);
    mama->knop_Click(1);
    mama->volgende_Click();
    // The calculator appears only on the item whose answer mode asks for it.
    QCOMPARE(zichtbaar(), 23);
    QCOMPARE(mama->display->text(), QStringLiteral("0,"));
    QCOMPARE(mama->k[14]->text(), QStringLiteral("-"));
    QVERIFY(mama->k[14]->font().pixelSize() > mama->k[13]->font().pixelSize());

    mama->k_Click(7);
    mama->k_Click(16);
    mama->k_Click(0);
    mama->k_Click(20);
    // The division by zero is reported in an untitled box, and the item goes on.
    const auto& deling = run.dialogs.shown().last();
    QCOMPARE(deling.text, QStringLiteral("delen door nul kan niet!"));
    QCOMPARE(deling.title, QString());
    // The calculator is an aid: the answer still comes from the buttons.
    mama->knop_Click(1);
    QCOMPARE(run.uitslagen(3), (QStringList{"goed", "goed", ""}));
    mama->volgende_Click();
    // The next item has the plain answer mode, so every calculator widget is hidden again.
    QCOMPARE(zichtbaar(), 0);
}

void TestVavizuv::fixedPlacementThenRandom() {
    Run run;
    run.random = platform::ScriptedRandom{0.9f};
    ToetsMama* mama = run.toets({rente, voetbal});
    // The fixed position puts the right answer on C, with the texts v1 to v4 in their own order.
    QCOMPARE(run.m().goedeletter, QStringLiteral("C"));
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(mama->alternatief[i]->text(), " v" + QString::number(i));
    QCOMPARE(run.random.used(), 0); // a fixed order draws nothing
    mama->knop_Click(3);
    mama->volgende_Click();
    // The fixed position does not carry over: the next item's record starts at 0 and draws a
    // random number.
    QCOMPARE(run.m().oefening.goedepositie, qint16(0));
    QCOMPARE(run.m().goedeletter, QStringLiteral("D"));
    // With 0.9 the right answer is D, and the answer shown first is a4.
    QCOMPARE(mama->alternatief[1]->text(), QStringLiteral(" a4"));
    QCOMPARE(run.uitslagen(2), (QStringList{"goed", ""}));
}

void TestVavizuv::answerPositionOutOfRange() {
    Run run;
    run.random = platform::ScriptedRandom{0.0f, 0.0f};
    ToetsMama* mama = run.toets({voetbal, blessures, examen});
    QCOMPARE(run.m().goedeletter, QStringLiteral("A"));
    mama->knop_Click(1);
    mama->volgende_Click();
    // No placement: the texts stay blank, and no button is right, not the last item's A.
    QCOMPARE(run.m().goedeletter, QString());
    for (int i = 1; i <= 4; ++i) {
        // The answer texts show as a single blank, and all buttons stay enabled.
        QCOMPARE(mama->alternatief[i]->text(), QStringLiteral(" "));
        QVERIFY(mama->knop[i]->isEnabled());
    }
    mama->knop_Click(1);
    QCOMPARE(run.uitslagen(3), (QStringList{"goed", "fout", ""}));
    mama->volgende_Click();
    // The next item is placed normally again, with 0.0 giving A and b1 first.
    QCOMPARE(run.m().goedeletter, QStringLiteral("A"));
    QCOMPARE(mama->alternatief[1]->text(), QStringLiteral(" b1"));
}

void TestVavizuv::drawingSettingsResetBetweenItems() {
    Run run;
    ToetsMama* mama = run.toets({snel, huis, voetbal});
    mama->Timer1_Timer(); // leaves draw style 6 behind
    mama->knop_Click(run.goedeKnop());
    mama->volgende_Click();
    mama->knop_Click(run.goedeKnop());
    mama->volgende_Click();

    QCOMPARE(aanroepen.size(), 3);
    // A new Picture gives the settings that each generator must find; the back colour and the font
    // size are checked against fixed values.
    const platform::Picture vers;
    for (const Aanroep& a : aanroepen) {
        // The question part must be empty for every item, including the one after the timed item
        // and the one after the drawing-heavy item.
        QVERIFY2(a.vraagdeelLeeg, qPrintable(a.wie));
        QCOMPARE(a.drawStyle, vers.drawStyle());
        QCOMPARE(a.drawWidth, vers.drawWidth());
        QCOMPARE(a.fillStyle, vers.fillStyle());
        QCOMPARE(a.fillColor, vers.fillColor());
        QCOMPARE(a.foreColor, vers.foreColor());
        QCOMPARE(a.backColor, paletteColor(15));
        QCOMPARE(a.fontSize, 8.0);
        QVERIFY(!a.bold);
        QVERIFY(!a.italic);
        QCOMPARE(a.bitmap, QString());
        QCOMPARE(a.items, std::size_t(0));
    }
    // What the untidy item left does not black out the next picture.
    const QImage beeld = run.m().plaatje.render(1.0 / 15);
    // The picture is drawn at a scale of 1/15, so the circle's centre at (2000, 1000) is pixel
    // (133, 66) after integer division. White there means the untidy item's fill is gone.
    QCOMPARE(beeld.pixelColor(2000 / 15, 1000 / 15), QColor(Qt::white));
    QCOMPARE(mama->vraag[1]->text(), QStringLiteral("Vraag a"));
}

void TestVavizuv::niveauOncePerTest() {
    Run run;
    // Set before the test starts; the start raises it by one to 5.
    run.vavizuv.mama.oefening.niveau = 4;
    ToetsMama* mama = run.toets({voetbal, tandwielen, examen, voetbal});
    for (int i = 0; i < 3; ++i) {
        mama->knop_Click(1);
        mama->volgende_Click();
    }
    QCOMPARE(aanroepen.size(), 4);
    QCOMPARE(aanroepen[0].niveau, 5);
    QCOMPARE(aanroepen[1].niveau, 5);
    // Niveau is not reset per item, so the value 1 from tandwielen carries into the later items.
    QCOMPARE(aanroepen[2].niveau, 1); // the generator before it set it back
    QCOMPARE(aanroepen[3].niveau, 1);

    run.dialogs.answer(Answer::Ok);
    run.dialogs.answer(Answer::No);
    // Yes to another test returns to the start page once the last answer is given.
    run.dialogs.answer(Answer::Yes); // another test
    mama->knop_Click(1);
    opruimen();
    aanroepen.clear();
    mama = run.kies(0);
    // The new test raises the carried value 1 by one to 2, in the same Run.
    QCOMPARE(aanroepen[0].niveau, 2);
}

void TestVavizuv::anotherTestYes() {
    // The empty TOETS_A puts TOETS_B on row 1.
    schrijf("TOETS_A", "");
    Run run;
    run.random = platform::ScriptedRandom{0.0f, 0.0f};
    toetsbestand::writeTest("TOETS_B", {voetbal, examen});
    run.dialogs.type(QStringLiteral("Piet"));
    ToetsMama* mama = run.kies(1);
    QVERIFY(mama);
    Startpagina* s = run.programma.startpagina();
    // QPointer lets the test see the background deleted after the test closes.
    QPointer<Achtergrond> achtergrond = run.programma.achtergrond();
    QVERIFY(achtergrond);
    QCOMPARE(mama->parentWidget(), achtergrond.data());
    s->move(s->pos() + QPoint(37, 23)); // wherever the pupil left it
    const QPoint plek = s->pos();

    mama->knop_Click(1);
    mama->volgende_Click();
    run.dialogs.answer(Answer::Ok);
    run.dialogs.answer(Answer::No);
    run.dialogs.answer(Answer::Yes);
    mama->knop_Click(2); // wrong: A is right
    // Choosing another test does not end the program.
    QCOMPARE(run.beeindigd, 0);
    // The test form and the background are gone, the start page is back as it was left.
    QPointer<ToetsMama> weg = mama;
    opruimen();
    QVERIFY(!weg);
    QVERIFY(!achtergrond);
    QVERIFY(s->isVisible());
    // The background is gone, so the start page has no parent any more.
    QCOMPARE(s->parentWidget(), nullptr);
    QCOMPARE(s->pos(), plek);
    QCOMPARE(s->vavizuv_show->currentRow(), 1);
    QCOMPARE(s->vavizuv_show->count(), 2);
    QVERIFY(!s->klaar->isHidden());
    QCOMPARE(run.vavizuv.module1.gekozentoets, QStringLiteral("TOETS_B"));

    // Start at once: the same test, no name asked, all results empty again.
    const qsizetype gevraagd = run.dialogs.shown().size();
    // 0.3 puts the right answer on B for the new test's first item.
    run.random = platform::ScriptedRandom{0.3f};
    s->start_Click();
    mama = run.mama();
    QVERIFY(mama);
    QVERIFY(mama != weg);
    // No box was added, so the pupil's name from the first test is kept.
    QCOMPARE(run.dialogs.shown().size(), gevraagd);
    QCOMPARE(run.uitslagen(2), (QStringList{"", ""}));
    // The second test form has no background to sit on.
    QCOMPARE(mama->parentWidget(), nullptr);
    // The test label shows the chosen file name without its prefix.
    QCOMPARE(mama->toetslabel->text(), QStringLiteral("B"));
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("2"));
    QCOMPARE(mama->berichtje->text(), QString());
    QVERIFY(!s->isVisible());
    // The calculator's registers outlived the first form; the new one shows "0," again.
    QCOMPARE(mama->display->text(), QStringLiteral("0,"));
}

void TestVavizuv::anotherTestNo() {
    Run run;
    ToetsMama* mama = run.toets({voetbal});
    run.dialogs.answer(Answer::Ok);
    run.dialogs.answer(Answer::No);
    run.dialogs.answer(Answer::No);
    mama->knop_Click(1);
    // No to another test ends the program.
    QCOMPARE(run.beeindigd, 1);
    QVERIFY(platform::Forms::isLoaded(mama)); // the summary stays until the program is gone
}

void TestVavizuv::noRestartOnActivation() {
    Run run;
    run.random = platform::ScriptedRandom{0.0f};
    ToetsMama* mama = run.toets({voetbal, examen});
    mama->knop_Click(1);
    const double start = run.m().starttijd;
    // The clock moves so that a restart would give a different start time.
    run.tijd += 30;
    // A window shown over the test form and closed again activates the form once more.
    auto* over = new platform::Form(1000, 1000);
    platform::Forms::show(over);
    platform::Forms::unload(over);
    // Closing the window over the form hands activation back to the test form.
    QCOMPARE(platform::Forms::active(), mama);
    mama->Form_Activate();
    // The form remembers that it started, so this second activation changes nothing.
    QVERIFY(mama->gestart());
    QCOMPARE(run.m().starttijd, start);
    QCOMPARE(aanroepen.size(), 1);
    QCOMPARE(mama->opgavenlijst->currentRow(), 1);
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("1"));
    // Niveau stays 1, as a restart would have raised it again.
    QCOMPARE(run.m().oefening.niveau, 1);
    QCOMPARE(run.uitslagen(2), (QStringList{"goed", ""}));
}

void TestVavizuv::testCannotBeTaken_data() {
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<bool>("verdwenen");
    QTest::addColumn<QString>("melding");
    // An empty file and a file shorter than one record both count as a test with no items.
    QTest::newRow("empty") << QByteArray() << false
                           << "De toets LEEG heeft geen opgaven...\rKies een andere toets...";
    QTest::newRow("shorter than a record") << QByteArray("TAAK 8 - voetbal#####") << false
                                           << "De toets LEEG heeft geen opgaven...\rKies een andere toets...";
    // A valid file that is deleted after it was chosen gives the read-failure message instead.
    QTest::newRow("vanished") << toetsbestand::encode({voetbal}) << true
                              << "De toets LEEG kon niet worden gelezen...\rKies een andere toets...";
    // If every reference is unknown, all of them are listed and the test is refused.
    QTest::newRow("nothing known") << toetsbestand::encode({"TAAK 8 - onbekend", "TAAK 5 - letters"}) << false
                                   << "Geen enkele opgave van deze toets kan worden gemaakt:\r"
                                      "TAAK 8 - onbekend\rTAAK 5 - letters\rKies een andere toets...";
}

void TestVavizuv::testCannotBeTaken() {
    QFETCH(QByteArray, inhoud);
    QFETCH(bool, verdwenen);
    QFETCH(QString, melding);
    schrijf("TOETS_LEEG", inhoud);
    Run run;
    Startpagina* s = run.opstarten();
    s->vavizuv_show->setCurrentRow(0);
    // The file is removed after the choice and before start, so only the read fails.
    if (verdwenen) QVERIFY(QFile::remove("TOETS_LEEG"));
    run.dialogs.type(QStringLiteral("Piet"));
    s->start_Click();

    // Only the name box and the refusal come up.
    QCOMPARE(run.dialogs.shown().size(), 2);
    QCOMPARE(run.dialogs.shown()[1].text, melding);
    QCOMPARE(run.dialogs.shown()[1].title, QStringLiteral("toets: LEEG"));
    QPointer<ToetsMama> mama = run.mama();
    // The test form is closed again, and the start page stays visible.
    QVERIFY(!platform::Forms::isLoaded(mama));
    QVERIFY(s->isVisible());
    // Niveau stays 0: a refused test does not count as started, and no generator runs.
    QCOMPARE(run.vavizuv.mama.oefening.niveau, 0);
    QVERIFY(aanroepen.isEmpty());
    QCOMPARE(run.beeindigd, 0);
    opruimen();
    QVERIFY(!mama);
    // The background went with the test form, as after any test.
    QVERIFY(!run.programma.achtergrond());
}

void TestVavizuv::unknownReferencesLeftOut() {
    Run run;
    run.random = platform::ScriptedRandom{0.0f, 0.0f};
    // "TAAK 6 - snel!" is unknown even though "TAAK 8 - snel!" is known, so the whole reference
    // must match; "x" has no separator at all.
    const QStringList opgaven{"TAAK 8 - onbekend", voetbal, "BOEKJE 3 - chocolade",
                              "TAAK 6 - snel!",    examen,  "x"};
    ToetsMama* mama = run.toets(opgaven);
    QCOMPARE(run.dialogs.shown().size(), 2);
    const auto& melding = run.dialogs.shown()[1];
    // The unknown references are listed in the order of the file, with the known ones left out.
    QCOMPARE(melding.text, QStringLiteral("Deze opgaven kunnen niet worden gemaakt\ren tellen niet mee:\r"
                                          "TAAK 8 - onbekend\rBOEKJE 3 - chocolade\rTAAK 6 - snel!\rx"));
    QCOMPARE(melding.title, QStringLiteral("toets: REKENEN"));
    QCOMPARE(melding.buttons, Buttons::Ok);
    // Only the two known items make up the test, and only they are counted and printed.
    QCOMPARE(mama->opgavenlijst->count(), 2);
    QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("2"));
    QCOMPARE(mama->opgavelabel->text(), QStringLiteral("voetbal"));

    mama->knop_Click(1);
    mama->volgende_Click();
    QCOMPARE(mama->opgavelabel->text(), QStringLiteral("examen"));
    run.dialogs.answer(Answer::Ok);
    run.dialogs.answer(Answer::Yes);
    run.dialogs.answer(Answer::No);
    mama->knop_Click(1);
    QCOMPARE(mama->extraberichtje->text(), QStringLiteral("Aantal opgaven gedaan: 2,"));
    QCOMPARE(mama->extraextraberichtje->text(), QStringLiteral("waarvan 2 goed beantwoord."));
    QStringList blad;
    for (const auto& regel : run.printer.documents.at(0).pages[0].lines)
        blad << regel.text();
    // The first 12 lines are the heading, so the rest are the two result lines.
    QCOMPARE(blad.mid(12), (QStringList{"TAAK 8 - voetbalgoed", "TAAK 8 - examengoed"}));

    // A long list is cut short.
    QStringList veel;
    for (int i = 0; i < 20; ++i)
        veel << "TAAK 8 - weg " + QString::number(i);
    veel << voetbal;
    // The single Ok is for the list of left-out items. The name is not asked again, so that box is
    // entry 0.
    run.dialogs.clear();
    run.dialogs.answer(Answer::Ok);
    // Going back to the start page without finishing lets the same Run choose the rewritten file.
    run.programma.terugNaarStart();
    opruimen();
    toetsbestand::writeTest("TOETS_REKENEN", veel);
    run.kies(0);
    const QStringList regels = run.dialogs.shown().at(0).text.split('\r');
    // Two heading lines, the first 15 of the 20 unknown references, and one closing line for the
    // other 5.
    QCOMPARE(regels.size(), 2 + 15 + 1);
    QCOMPARE(regels.last(), QStringLiteral("en nog 5 andere..."));
}

void TestVavizuv::realGeneratorsEndToEnd() {
    // Runs with the real generators, so only general properties of each item are checked.
    Run run(true);
    run.random = platform::ScriptedRandom{}; // seeded numbers throughout
    ToetsMama* mama = run.toets({"TAAK 8 - alcohol", "BOEKJE 1 - alcohol", "BOEKJE 2 - tandwielen"});
    for (int item = 1; item <= 3; ++item) {
        QStringList vraagtekst, antwoorden;
        for (int i = 1; i <= 7; ++i)
            vraagtekst << mama->vraag[i]->text();
        for (int i = 1; i <= 4; ++i)
            antwoorden << mama->alternatief[i]->text();
        QVERIFY2(!vraagtekst.join("").trimmed().isEmpty(), qPrintable(mama->opgavelabel->text()));
        // The four answers must all differ, and each must have content after its leading blank.
        QCOMPARE(QSet<QString>(antwoorden.begin(), antwoorden.end()).size(), 4);
        for (const QString& a : antwoorden)
            QVERIFY(a.startsWith(' ') && a.size() > 1);
        QVERIFY(!run.m().plaatje.items().empty());
        QVERIFY(!run.m().goedeletter.isEmpty());
        // Nothing of the explanation reached the screen.
        QVERIFY(!run.m().plaatje.texts().contains("UITLEG"));
        if (item < 3) {
            mama->knop_Click(run.goedeKnop());
            mama->volgende_Click();
        }
    }
    QCOMPARE(mama->opgavelabel->text(), QStringLiteral("tandwielen"));
    run.dialogs.answer(Answer::Ok);
    run.dialogs.answer(Answer::No);
    run.dialogs.answer(Answer::No);
    // A wrong last answer gives 2 right out of 3.
    mama->knop_Click(run.fouteKnop());
    QCOMPARE(run.uitslagen(3), (QStringList{"goed", "goed", "fout"}));
    QCOMPARE(mama->extraextraberichtje->text(), QStringLiteral("waarvan 2 goed beantwoord."));
}

void TestVavizuv::closingTheStartPageEndsTheProgram() {
    Run run;
    Startpagina* s = run.opstarten();
    QPointer<Achtergrond> achtergrond = run.programma.achtergrond();
    // Closing the start page unloads the background and ends the program once.
    QVERIFY(s->close());
    QVERIFY(!platform::Forms::isLoaded(achtergrond));
    QCOMPARE(run.beeindigd, 1);
    opruimen();
    // The background is actually deleted once the deferred deletes run.
    QVERIFY(!achtergrond);
}

void TestVavizuv::stopSignNo() {
    Run run;
    ToetsMama* mama = run.toets({voetbal, examen});
    // Queued before the real click on the stop sign, which opens the question.
    run.dialogs.answer(Answer::No);
    QTest::mouseClick(mama->stopteken, Qt::LeftButton);
    const auto& vraag = run.dialogs.shown().last();
    QCOMPARE(vraag.text, QStringLiteral("Wil je echt stoppen?"));
    QCOMPARE(vraag.title, QString());
    QCOMPARE(vraag.buttons, Buttons::YesNo);
    QCOMPARE(vraag.icon, Icon::None);
    // No keeps the form and its state: the buttons are enabled, nothing is recorded and the
    // program goes on.
    QVERIFY(platform::Forms::isLoaded(mama));
    QVERIFY(mama->knop[1]->isEnabled());
    QCOMPARE(run.uitslagen(2), (QStringList{"", ""}));
    QCOMPARE(run.beeindigd, 0);
}

void TestVavizuv::stopQuestionLetsTheClockRunOn_data() {
    QTest::addColumn<bool>("laatste"); // the timed item is the test's last
    QTest::addColumn<int>("tikken");   // seconds under the question, after two before it (limit 5)
    QTest::addColumn<bool>("ja");
    QTest::newRow("two seconds, No") << false << 2 << false;
    QTest::newRow("time runs out, No") << false << 3 << false;
    QTest::newRow("last item runs out, No") << true << 3 << false;
    QTest::newRow("time runs out, Yes") << false << 3 << true;
}

// "Wil je echt stoppen?" does not stop the item's clock: the seconds under it count and the
// black bar grows. An item whose time runs out under the question ends as timed out as soon as
// the pupil answers No, with its message after the question (the test never ends, nor closes
// its form, under it); on Yes the program ends at once. Nothing is recorded twice. The pupil
// answers a while after the time ran out: a last item's time-out ends the test's duration at
// its own moment, not at No; otherwise the test goes on and its end is taken as always.
void TestVavizuv::stopQuestionLetsTheClockRunOn() {
    QFETCH(bool, laatste);
    QFETCH(int, tikken);
    QFETCH(bool, ja);
    Run run;
    ToetsMama* mama = run.toets(laatste ? QStringList{voetbal, snel} : QStringList{snel, voetbal});
    if (laatste) {
        mama->knop_Click(run.goedeKnop());
        mama->volgende_Click();
    }
    QCOMPARE(mama->opgavelabel->text(), QStringLiteral("snel!"));
    // Every second moves the clock on by one (the test started at 1000.25).
    const auto tik = [&] {
        run.tijd += 1;
        emit mama->Timer1.timeout();
    };
    tik();
    tik();
    // Boxes shown before the stop question, which is normally the name box only.
    const qsizetype vooraf = run.dialogs.shown().size();
    bool loopt = false, jammerOnder = true;
    qint32 voorVraag = -1, onderVraag = -1;
    double omMoment = -1;
    std::size_t getekend = 0;
    qsizetype meldingenOnder = -1;
    // Called while each box is up. It acts only on the stop question and records the timer, the
    // counter, the drawing and the boxes as they stand under it.
    run.dialogs.whileShown = [&](const platform::ScriptedDialogs::Shown& box) {
        if (box.text != QLatin1String("Wil je echt stoppen?")) return;
        loopt = mama->Timer1.isActive();
        voorVraag = run.m().tijdteller; // 2, or more where the program's own loop ran a while
        const std::size_t voor = run.m().plaatje.items().size();
        // The seconds pass under the question, for as long as the timer runs.
        for (int i = 0; i < tikken && mama->Timer1.isActive(); ++i)
            tik();
        // The clock at the moment of the time-out, for comparison with the recorded end.
        if (!mama->Timer1.isActive()) omMoment = run.tijd;
        run.tijd += 9.5; // the pupil waits before answering
        onderVraag = run.m().tijdteller;
        getekend = run.m().plaatje.items().size() - voor;
        jammerOnder = run.m().plaatje.texts().contains("Jammer....!");
        meldingenOnder = run.dialogs.shown().size();
    };
    // The reply to the stop question, then the Ok for the time-out box. On the last item, No to
    // printing and No to another test follow.
    run.dialogs.answer(ja ? Answer::Yes : Answer::No);
    run.dialogs.answer(Answer::Ok); // the time-out's message
    if (laatste) {
        run.dialogs.answer(Answer::No); // no print
        run.dialogs.answer(Answer::No); // no other test
    }
    if (ja) {
        // The program's own event loop, which Yes ends at once.
        QTimer vangnet;
        vangnet.setSingleShot(true);
        connect(&vangnet, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        vangnet.start(5000);
        // Queued with a zero delay, so the click happens inside exec and Yes can end that loop.
        QTimer::singleShot(0, mama, [&] { QTest::mouseClick(mama->stopteken, Qt::LeftButton); });
        QCOMPARE(QCoreApplication::exec(), 0);
    } else {
        QTest::mouseClick(mama->stopteken, Qt::LeftButton);
    }
    QVERIFY(loopt);
    // Two ticks before the question plus three under it reach the limit of 5; two plus two do not.
    const bool om = voorVraag + tikken >= 5;
    // The counter stops at the limit of 5.
    QCOMPARE(onderVraag, std::min(voorVraag + tikken, 5));
    // For example, with 2 before the question and 3 under it the counter ends at 5, and 5 - 2 - 1
    // = 2 black boxes are drawn, since the fifth second draws "Jammer" instead.
    QCOMPARE(getekend,
             std::size_t(onderVraag - voorVraag - (om ? 1 : 0))); // a black bar a second to the last
    // Nothing of the time-out is drawn while the question is still up.
    QVERIFY(!jammerOnder);
    QCOMPARE(meldingenOnder, vooraf + 1); // no box over the question
    const QStringList meldingen = run.meldingen().mid(vooraf);
    const bool jammer = run.m().plaatje.texts().contains("Jammer....!");

    if (ja || !om) {
        QCOMPARE(meldingen, QStringList{"Wil je echt stoppen?"});
        QVERIFY(!jammer);
        // After No with time remaining the timer still runs. After Yes at the limit it has
        // stopped, yet nothing was recorded.
        QCOMPARE(mama->Timer1.isActive(), !om);
        QVERIFY(mama->knop[1]->isEnabled());
        QCOMPARE(run.uitslagen(2), (QStringList{laatste ? "goed" : "", ""}));
        QCOMPARE(run.beeindigd, 0);
        if (ja || laatste) return;
        // The time runs on after No: the next second draws the next step of the bar, and the
        // item runs out of time as usual.
        tik();
        // The counter goes on from where the question left it.
        QCOMPARE(run.m().tijdteller, onderVraag + 1);
        while (mama->Timer1.isActive())
            tik();
    } else {
        QVERIFY(jammer);
        // The time-out is drawn only once, even though its second came under the question.
        QCOMPARE(run.m().plaatje.texts().count("Jammer....!"), 1);
        QVERIFY(!mama->Timer1.isActive());
        if (laatste) {
            QCOMPARE(meldingen,
                     (QStringList{"Wil je echt stoppen?",
                                  "Je gaf niet op tijd antwoord.\rDit is het einde van de toets...",
                                  "Resultaten afdrukken?", "Nog een toets doen?"}));
            QCOMPARE(run.uitslagen(2), (QStringList{"goed", ""}));
            QCOMPARE(mama->extraextraberichtje->text(), QStringLiteral("waarvan 1 goed beantwoord."));
            QCOMPARE(run.beeindigd, 1);
            // The time ran out at 1005.25; No came 9.5 seconds later.
            QCOMPARE(omMoment, 1005.25);
            // The end is the time-out's own moment, 1005.25 taken as 1005, not the moment of No
            // 9.5 seconds later.
            QCOMPARE(run.m().eindtijd, 1005.0);
            QCOMPARE(run.m().toetsduur, 5.0);
            QCOMPARE(mama->berichtje->text(), QStringLiteral("De toets duurde 0 uur, 0 min. en 5 sec."));
            return;
        }
        QCOMPARE(meldingen, (QStringList{"Wil je echt stoppen?",
                                         "Je gaf niet op tijd antwoord.\rGa naar de volgende opgave..."}));
        QCOMPARE(run.uitslagen(2), (QStringList{"", ""}));
        QCOMPARE(mama->nogtedoenlabel->text(), QStringLiteral("1"));
        QCOMPARE(mama->opgavenlijst->currentRow(), 1);
        QVERIFY(!mama->volgende->isHidden());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!mama->knop[i]->isEnabled());
        QCOMPARE(run.beeindigd, 0);
    }
    // The test goes on; its end is taken when its last item is answered, the time-out long past.
    mama->volgende_Click();
    // The end 1040.6 is taken as 1041, which gives the 41 seconds below.
    run.tijd = 1040.6;
    run.dialogs.answer(Answer::Ok); // the end
    run.dialogs.answer(Answer::No); // no print
    run.dialogs.answer(Answer::No); // no other test
    mama->knop_Click(run.goedeKnop());
    QCOMPARE(run.uitslagen(2), (QStringList{"", "goed"}));
    QCOMPARE(run.m().eindtijd, 1041.0);
    QCOMPARE(run.m().toetsduur, 41.0);
    QCOMPARE(mama->berichtje->text(), QStringLiteral("De toets duurde 0 uur, 0 min. en 41 sec."));
    QCOMPARE(run.beeindigd, 1);
}

void TestVavizuv::newTestFormShowsAnEmptyPicture_data() {
    QTest::addColumn<QByteArray>("tweede");
    // The second test either brings up the list of left-out items first, or is refused as having
    // no items.
    QTest::newRow("items left out") << toetsbestand::encode({"TAAK 8 - onbekend", voetbal});
    QTest::newRow("empty file") << QByteArray();
}

// A new test form shows its picture as designed, not what the last test left in it, while its
// first message is up.
void TestVavizuv::newTestFormShowsAnEmptyPicture() {
    QFETCH(QByteArray, tweede);
    Run run;
    // The huis generator draws and sets a bitmap, so the first test's picture is not empty.
    toetsbestand::writeTest("TOETS_A", {huis});
    schrijf("TOETS_B", tweede);
    run.dialogs.type(QStringLiteral("Piet"));
    ToetsMama* mama = run.kies(0);
    QVERIFY(!run.m().plaatje.items().empty());
    QVERIFY(!run.m().plaatje.backgroundBitmap().isEmpty());
    run.dialogs.answer(Answer::Ok);  // the end
    run.dialogs.answer(Answer::No);  // no print
    run.dialogs.answer(Answer::Yes); // another test
    // One click answers the single item; the queued replies end the test and return to the start
    // page.
    mama->knop_Click(1);
    opruimen();

    // 1 means "not yet recorded", so only the first box while choosing TOETS_B sets these. "?"
    // makes a bitmap that was never read fail the check.
    std::size_t getekend = 1;
    QString bitmap = QStringLiteral("?");
    QColor achtergrond;
    run.dialogs.whileShown = [&](const platform::ScriptedDialogs::Shown&) {
        if (getekend != 1) return;
        getekend = run.m().plaatje.items().size();
        bitmap = run.m().plaatje.backgroundBitmap();
        achtergrond = run.m().plaatje.backColor();
    };
    // No name box comes up, since the name is kept, so the first box is the left-out list or the
    // refusal.
    run.kies(1);
    QCOMPARE(getekend, std::size_t(0));
    QCOMPARE(bitmap, QString());
    QCOMPARE(achtergrond, QColor(Qt::white));
}

void TestVavizuv::stopSignYes() {
    Run run;
    // The timed item's timer is never ticked here, so only the stop question comes up.
    ToetsMama* mama = run.toets({snel, examen});
    run.dialogs.answer(Answer::Yes);
    QEventLoop lus;
    QTimer::singleShot(0, mama, [mama] { mama->stopteken_Click(); });
    QTimer::singleShot(5000, &lus, [&lus] { lus.exit(1); });
    // Exit code 0 shows that Yes ended the loop; the five-second exit gives 1.
    QCOMPARE(lus.exec(), 0); // the event loop ended at once
    QCOMPARE(run.uitslagen(2), (QStringList{"", ""}));
    // Stopping records no results and prints nothing.
    QVERIFY(run.printer.documents.isEmpty());
}

REKEN_TEST_MAIN(TestVavizuv)
#include "tst_vavizuv.moc"
