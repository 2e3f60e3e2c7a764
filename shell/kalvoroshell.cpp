/*
 * Drives the practice program's forms from one shell object. start shows the background, and the
 * background's callback opens the edition choice. mama() hands out the exercise form, building one
 * on demand with its four side buttons routed back to the handlers here. Those handlers swap what
 * sits over the exercise form: info replaces the introduction, score replaces the score sheet, and
 * back closes both before showing a fresh menu and unloading the exercise form. The QPointer
 * fields become null once their form object is destroyed, so each handler checks them before use.
 */
#include "shell/kalvoroshell.h"

#include "desktop/achtergrond.h"
#include "desktop/shellform.h"
#include "platform/numbers.h"
#include "shell/codering.h"
#include "shell/intro/introductie.h"
#include "shell/menus.h"
#include "shell/scoreblad.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

KalvoroShell::KalvoroShell(Kalvoro& kalvoro) : kalvoro_(kalvoro) {}

KalvoroShell::~KalvoroShell() {
    // data() is null if the background is already destroyed, and deleting null does nothing.
    delete achtergrond_.data();
}

Achtergrond* KalvoroShell::start() {
    // The lambda captures this, so the shell must outlive the background. parentForForms() is read
    // when the callback runs, not when the lambda is made.
    achtergrond_ = new Achtergrond([this] { platform::Forms::show(new Codering(*this, parentForForms())); });
    platform::Forms::show(achtergrond_);
    return achtergrond_;
}

QWidget* KalvoroShell::parentForForms() const {
    return achtergrond_.data();
}

Mama* KalvoroShell::mama() {
    // A form that is still alive but no longer loaded is not reused; a new one replaces it.
    if (mama_ && platform::Forms::isLoaded(mama_)) return mama_;

    MamaActions actions;
    actions.info = [this](Mama& m) { info_Click(m); };
    actions.score = [this](Mama& m) { score_Click(m); };
    actions.terug = [this](Mama& m) { terug_Click(m); };
    // Unlike the other three actions, this one returns the answer of the stop question.
    actions.stoppen = [this](Mama&) { return stopteken_Click(); };

    auto* mama = new Mama(kalvoro_, std::move(actions), parentForForms());
    mama_ = mama;
    centreOnScreen(mama);
    return mama;
}

platform::Form* KalvoroShell::maakMenu() {
    // Only the booklet edition gets the bookcase; any other edition name gets the task menu.
    if (kalvoro_.globalen.pakketnaam == boekjeseditie) return new Menukq(*this, parentForForms());
    return new Menuzn(*this, parentForForms());
}

void KalvoroShell::info_Click(Mama& mama) {
    if (kalvoro_.globalen.pakketnaam != boekjeseditie) return;
    // The booklet number stands in characters 8 and 9 of the title: "BOEKJE 1 - ...", "BOEKJE 12 - ...".
    const double n = platform::leadingNumber(mama.opschriftbalk->text().mid(7, 2));
    // Rejects a number outside 1 to 12 or one that is not whole, before anything is closed.
    if (n < 1 || n > 12 || n != static_cast<int>(n)) return;
    sluitIntroductie();
    openIntroductie(mama, static_cast<int>(n), introductieStaat_);
}

void KalvoroShell::score_Click(Mama& mama) {
    if (scoreblad_) platform::Forms::unload(scoreblad_);
    // The sheet's parent is the exercise form's parent, not the exercise form, so the sheet can
    // outlive it; Scoreblad guards against that.
    scoreblad_ = new Scoreblad(mama, mama.parentWidget());
    platform::Forms::show(scoreblad_);
}

void KalvoroShell::terug_Click(Mama& mama) {
    // While the exercise form is still there: the score sheet empties its list on the way out.
    sluitOverlays();
    // The menu is shown before the exercise form is unloaded, so a form is always open over the
    // background.
    platform::Forms::show(maakMenu());
    platform::Forms::unload(&mama);
}

void KalvoroShell::sluitOverlays() {
    sluitIntroductie();
    if (scoreblad_) platform::Forms::unload(scoreblad_);
}

bool KalvoroShell::stopteken_Click() {
    // Once the edition is chosen, the program's boxes carry its name.
    return stoppenNaVraag(kalvoro_.globalen.pakketnaam);
}
