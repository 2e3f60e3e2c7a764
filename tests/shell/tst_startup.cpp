/*
 * Tests the shell's start sequence. The background window comes up first and, after a wait, opens
 * the edition choice form exactly once. Going on from that form without a choice shows one
 * recorded box and stays put. Choosing an edition sets the package name, shows that edition's
 * colophon and then its menu. Each test builds its own ShellRun, which provides the shell, the
 * recorded message boxes and g(). The tests use actief<T>() to find the active form of a type and
 * call opruimen() before checking that closed forms are gone.
 */
#include "shelltest.h"
#include "teststart.h"

#include "desktop/achtergrond.h"
#include "shell/codering.h"
#include "shell/colofon.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

// One slot per step of the start. The edition test runs once for each row of its data table.
class TestStartup : public QObject {
    Q_OBJECT

  private slots:
    void backgroundOpensEditionChoiceOnce();
    void continueWithoutChoiceAsksForOne();
    void editionLeadsToItsMenu_data();
    void editionLeadsToItsMenu();
};

// The choice form may not be there at once: the test first checks it is absent, then waits for the
// background to open it.
void TestStartup::backgroundOpensEditionChoiceOnce() {
    ShellRun run;
    Achtergrond* achtergrond = run.shell.start();
    QVERIFY(achtergrond->isVisible());
    QCOMPARE(achtergrond->palette().color(QPalette::Window), QColor(0, 0, 192));
    QVERIFY(achtergrond->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!actief<Codering>());

    // Polls for up to 30 seconds. After that, the background's timer must be stopped so it cannot
    // open a second form.
    QTRY_VERIFY_WITH_TIMEOUT(actief<Codering>(), 30000);
    QVERIFY(!achtergrond->Timer1.isActive());
    // Gives any late timer tick or queued event time to run, so a second Codering child would show
    // in the count.
    QTest::qWait(300);
    QCOMPARE(achtergrond->findChildren<Codering*>().size(), 1);

    const Codering* codering = actief<Codering>();
    // Neither radio button starts checked, so the user must pick an edition.
    QVERIFY(!codering->KQgekozen->isChecked());
    QVERIFY(!codering->ZNgekozen->isChecked());
    QVERIFY(run.g().pakketnaam.isEmpty());
}

// Builds the choice form directly, without the background and its timer.
void TestStartup::continueWithoutChoiceAsksForOne() {
    ShellRun run;
    auto* codering = new Codering(run.shell);
    platform::Forms::show(codering);

    codering->verder->click();
    // run.dialogs records boxes instead of showing them. The list only grows, so the later count
    // of 1 means no new box.
    QCOMPARE(run.dialogs.shown().size(), 1);
    const auto& box = run.dialogs.shown().first();
    QCOMPARE(box.text, QStringLiteral("Maak een keuze..."));
    QCOMPARE(box.title, QStringLiteral("KALVORO"));
    QCOMPARE(box.buttons, platform::Buttons::Ok);
    QCOMPARE(box.icon, platform::Icon::None);
    QVERIFY(run.g().pakketnaam.isEmpty());
    // After the box the same form is still active and loaded: the refusal neither closes nor
    // replaces it.
    QCOMPARE(actief<Codering>(), codering);
    QVERIFY(platform::Forms::isLoaded(codering));

    // Another try with a choice goes on without a further box.
    codering->ZNgekozen->click();
    codering->verder->click();
    // Still one box: the second click, made with a choice, adds none.
    QCOMPARE(run.dialogs.shown().size(), 1);
    QVERIFY(actief<Colofonzn>());
    QCOMPARE(run.g().pakketnaam, QStringLiteral("ZENTALIS"));
}

// One row per edition. boekjes picks the KQ radio button when true and ZN when false. The task
// edition's menu title ends in a comma and a blank, and the comparison is exact.
void TestStartup::editionLeadsToItsMenu_data() {
    QTest::addColumn<bool>("boekjes");
    QTest::addColumn<QString>("pakketnaam");
    QTest::addColumn<QString>("colofon");
    QTest::addColumn<QString>("colofonTitel");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuTitel");

    QTest::newRow("booklet edition") << true << "KORVANE's QUANTARO"
                                     << "colofonkq"
                                     << "KORVANE's QUANTARO"
                                     << "menukq"
                                     << "KORVANE's QUANTARO";
    QTest::newRow("task edition") << false << "ZENTALIS"
                                  << "colofonzn"
                                  << "ZENTALIS"
                                  << "menuzn"
                                  << "ZENTALIS, ";
}

void TestStartup::editionLeadsToItsMenu() {
    QFETCH(bool, boekjes);
    QFETCH(QString, pakketnaam);
    QFETCH(QString, colofon);
    QFETCH(QString, colofonTitel);
    QFETCH(QString, menu);
    QFETCH(QString, menuTitel);

    ShellRun run;
    Achtergrond* achtergrond = run.shell.start();
    QTRY_VERIFY_WITH_TIMEOUT(actief<Codering>(), 30000);
    // QPointer lets the test see the form being deleted later.
    QPointer<Codering> codering = actief<Codering>();
    (boekjes ? codering->KQgekozen : codering->ZNgekozen)->click();
    // A real mouse click this time, not click(), so the button's press and release path is
    // exercised.
    QTest::mouseClick(codering->verder, Qt::LeftButton);

    // With a choice made, no box is shown at all.
    QVERIFY(run.dialogs.shown().isEmpty());
    QCOMPARE(run.g().pakketnaam, pakketnaam);
    QPointer<platform::Form> form = platform::Forms::active();
    QVERIFY(form);
    QCOMPARE(form->objectName(), colofon);
    QCOMPARE(form->windowTitle(), colofonTitel);
    // No busy cursor may be left set once the colophon is up.
    QVERIFY(!QApplication::overrideCursor());
    opruimen();
    // Once opruimen() has run, the choice form is deleted.
    QVERIFY(codering.isNull());

    // The colophon's first push button is its way on to the menu.
    auto* klik = form->findChild<QPushButton*>();
    QVERIFY(klik);
    QTest::mouseClick(klik, Qt::LeftButton);
    platform::Form* menuForm = platform::Forms::active();
    QVERIFY(menuForm);
    QCOMPARE(menuForm->objectName(), menu);
    QCOMPARE(menuForm->windowTitle(), menuTitel);
    QVERIFY(!QApplication::overrideCursor());
    opruimen();
    // Likewise the colophon is gone once the menu is active and opruimen() has run.
    QVERIFY(form.isNull());

    // Every form came and went in front of the background, which stays: the window manager
    // knows them as the background's own windows.
    QCOMPARE(menuForm->parentWidget(), achtergrond);
    QCOMPARE(menuForm->windowHandle()->transientParent(), achtergrond->windowHandle());
    // The menus offer no way out: the desktop's close request changes nothing.
    QCloseEvent verzoek;
    // The close request goes to the native window handle, as a desktop close would. The menu form
    // must stay loaded.
    QCoreApplication::sendEvent(menuForm->windowHandle(), &verzoek);
    QVERIFY(platform::Forms::isLoaded(menuForm));
    // The same request to the background leaves it loaded and visible.
    QCoreApplication::sendEvent(achtergrond->windowHandle(), &verzoek);
    QVERIFY(platform::Forms::isLoaded(achtergrond));
    QVERIFY(platform::Forms::isLoaded(achtergrond));
    QVERIFY(achtergrond->isVisible());
    // Neither close request resets the chosen package.
    QCOMPARE(run.g().pakketnaam, pakketnaam);
}

// Runs the slots after the programs' own start, not Qt Test's.
REKEN_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
