/*
 * Tests the platform's dialog boxes by answering them from a timer, because message() and input()
 * block until their box closes. straks() arms a polling timer before each blocking call. Once the
 * modal box shows, the timer hands it to a check and then clicks a button found by its caption.
 * The tests compare the sorted button captions, the window flags, the returned Answer or text and
 * the box's width, and check that a form unloaded under an open box lasts until the box closes.
 * The last test drives ScriptedDialogs through its Dialogs base.
 */
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/twips.h"
#include "teststart.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

void opruimen() {
    // Delivers pending deleteLater deletions at once, so a test can tell whether an unloaded form
    // is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList opschriften(const QWidget* box) {
    // The captions are sorted, so the rows can list them alphabetically whatever order the style
    // lays them out in; the list is empty when the box has no QDialogButtonBox.
    QStringList t;
    if (const auto* rij = box->findChild<QDialogButtonBox*>())
        for (const QAbstractButton* knop : rij->buttons())
            t << knop->text();
    t.sort();
    return t;
}

QAbstractButton* knopMet(const QWidget* box, const QString& opschrift) {
    // Finds the first button anywhere under the box whose caption matches exactly, or returns null
    // when there is none.
    for (QAbstractButton* knop : box->findChildren<QAbstractButton*>())
        if (knop->text() == opschrift) return knop;
    return nullptr;
}

// Waits for the program's next box to open, lets `kijk` look at it and act, then presses the
// button with the given caption (none: `kijk` closes the box itself).
void straks(const std::function<void(QWidget*)>& kijk, const QString& druk) {
    // The timer is created before the blocking call so that it fires inside the box's own event
    // loop; it deletes itself once it has found a box.
    auto* wacht = new QTimer;
    wacht->setInterval(10);
    QObject::connect(wacht, &QTimer::timeout, [wacht, kijk, druk] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible()) return;
        // Stopping before kijk runs keeps the same box from being handed over a second time.
        wacht->stop();
        wacht->deleteLater();
        kijk(box);
        // With an empty caption, kijk must close the box itself.
        if (druk.isEmpty()) return;
        QAbstractButton* knop = knopMet(box, druk);
        if (knop)
            knop->click();
        else
            box->close(); // a failed check must not leave the test waiting
    });
    wacht->start();
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
  private slots:
    void messageButtonsInDutch_data();
    void messageButtonsInDutch();
    void inputBoxInDutch();
    void inputBoxCancelled();
    void boxWideEnoughForItsTitle();
    void boxKeepsTheFormUnderItUntilItCloses();
    void scriptedBoxesRunWhatHappensMeanwhile();
};

void TestDialogs::messageButtonsInDutch_data() {
    QTest::addColumn<int>("knoppen");
    QTest::addColumn<QStringList>("opschriften");
    QTest::addColumn<QString>("druk");
    QTest::addColumn<int>("antwoord");
    // Captions are listed in sorted order, to match opschriften; Buttons and Answer travel as int,
    // the type of their columns.
    QTest::newRow("OK") << int(Buttons::Ok) << QStringList{"OK"} << "OK" << int(Answer::Ok);
    QTest::newRow("OK, Cancel") << int(Buttons::OkCancel) << QStringList{"Annuleren", "OK"} << "Annuleren"
                                << int(Answer::Cancel);
    QTest::newRow("Yes, No: yes") << int(Buttons::YesNo) << QStringList{"Ja", "Nee"} << "Ja"
                                  << int(Answer::Yes);
    QTest::newRow("Yes, No: no") << int(Buttons::YesNo) << QStringList{"Ja", "Nee"} << "Nee"
                                 << int(Answer::No);
    QTest::newRow("Yes, No, Cancel") << int(Buttons::YesNoCancel) << QStringList{"Annuleren", "Ja", "Nee"}
                                     << "Nee" << int(Answer::No);
}

// Whether Qt's Dutch translation is installed or not: this test installs none.
void TestDialogs::messageButtonsInDutch() {
    QFETCH(int, knoppen);
    QFETCH(QStringList, opschriften);
    QFETCH(QString, druk);
    QFETCH(int, antwoord);
    QStringList gezien;
    Qt::WindowFlags vlaggen;
    straks(
        [&](QWidget* box) {
            gezien = ::opschriften(box);
            vlaggen = box->windowFlags();
        },
        druk);
    // The call blocks here until the timer from straks presses the button named by druk.
    const Answer a =
        platform::QtDialogs().message(QStringLiteral("Wil je echt stoppen?"), static_cast<Buttons>(knoppen),
                                      Icon::None, QStringLiteral("MELTRON"));
    QCOMPARE(gezien, opschriften);
    QCOMPARE(int(a), antwoord);
    // Only a title bar is wanted, with no minimise or maximise button.
    QVERIFY(!(vlaggen & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(vlaggen & Qt::WindowMaximizeButtonHint));
    QVERIFY(vlaggen & Qt::WindowTitleHint);
}

void TestDialogs::inputBoxInDutch() {
    QStringList gezien;
    Qt::WindowFlags vlaggen;
    QString aangeboden;
    bool vast = false;
    straks(
        [&](QWidget* box) {
            gezien = ::opschriften(box);
            vlaggen = box->windowFlags();
            // Equal minimum and maximum sizes mean the user cannot resize the box.
            vast = box->minimumSize() == box->maximumSize();
            auto* veld = box->findChild<QLineEdit*>();
            QVERIFY(veld);
            aangeboden = veld->text();
            // The offered text is replaced so that input() is seen to return what the field holds
            // when OK is pressed.
            veld->setText(QStringLiteral("Piet"));
        },
        QStringLiteral("OK"));
    const std::optional<QString> naam = platform::QtDialogs().input(
        QStringLiteral("Vul eerst je naam in..."), QStringLiteral("MELTRON"), QStringLiteral("Jan"));
    QCOMPARE(gezien, (QStringList{"Annuleren", "OK"}));
    QCOMPARE(aangeboden, QStringLiteral("Jan"));
    QCOMPARE(naam, std::optional<QString>(QStringLiteral("Piet")));
    QVERIFY(!(vlaggen & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(vlaggen & Qt::WindowMaximizeButtonHint));
    QVERIFY(vast);
}

void TestDialogs::inputBoxCancelled() {
    straks([](QWidget*) {}, QStringLiteral("Annuleren"));
    const std::optional<QString> naam = platform::QtDialogs().input(
        QStringLiteral("Geef een naam"), QStringLiteral("BRIXEL"), QStringLiteral("X"));
    // Cancel yields an empty optional, not an empty string.
    QVERIFY(!naam);
}

void TestDialogs::boxWideEnoughForItsTitle() {
    const QString titel = QStringLiteral("KORVANE's QUANTARO");
    int breedte = 0;
    // The width is read while the box is still shown, before OK closes it.
    straks([&breedte](QWidget* box) { breedte = box->width(); }, QStringLiteral("OK"));
    platform::QtDialogs().message(QStringLiteral("Goed!"), Buttons::Ok, Icon::None, titel);
    QFont vet = QApplication::font();
    vet.setBold(true);
    // The title and, beside it, room for the title bar's buttons.
    const QFontMetrics maat(vet);
    QVERIFY2(breedte > maat.horizontalAdvance(titel) + 3 * maat.height(),
             qPrintable(QString::number(breedte)));
}

// A handler under the box unloads the form the box belongs to (a time-out ending the test, say):
// the form, and the box with it, stay until the box is closed.
void TestDialogs::boxKeepsTheFormUnderItUntilItCloses() {
    auto* form = new platform::Form(3000, 2000);
    platform::Forms::show(form);
    // f turns null once the form is deleted, which lets the test see when it goes.
    QPointer<platform::Form> f(form);
    QPointer<QWidget> boxNaSluiten;
    bool bleef = false;
    straks(
        [&](QWidget* box) {
            QCOMPARE(box->parentWidget(), form);
            platform::Forms::unload(form);
            opruimen();
            // The unload and the deferred deletes run while the box is still open; bleef records
            // that both the form and the box survived them.
            bleef = f && box->isVisible();
            // kijk presses OK itself, since it has to look the button up after the unload.
            knopMet(box, QStringLiteral("OK"))->click();
        },
        QString());
    platform::QtDialogs().message(QStringLiteral("Je gaf niet op tijd antwoord."), Buttons::Ok, Icon::None,
                                  QStringLiteral("toets: A"));
    QVERIFY(bleef);
    QVERIFY(f); // still here while the handler that asked runs on
    // A further round of deferred deletes removes the form only after message() has returned.
    opruimen();
    QVERIFY(!f);
}

void TestDialogs::scriptedBoxesRunWhatHappensMeanwhile() {
    platform::ScriptedDialogs script;
    QStringList gezien;
    // whileShown receives the text of each box as it is shown, for a message and an input alike.
    script.whileShown = [&gezien](const platform::ScriptedDialogs::Shown& box) { gezien << box.text; };
    script.answer(Answer::No);
    platform::Dialogs& dialogs = script;
    // The answer set just before this call is what the message returns.
    QCOMPARE(dialogs.message(QStringLiteral("Nog een toets doen?"), Buttons::YesNo), Answer::No);
    dialogs.input(QStringLiteral("naam?"));
    QCOMPARE(gezien, (QStringList{"Nog een toets doen?", "naam?"}));
}

REKEN_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
