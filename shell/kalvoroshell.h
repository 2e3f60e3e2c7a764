#pragma once

#include "desktop/achtergrond.h"
#include "engine/mama.h"
#include "shell/intro/introductie.h"

#include <QPointer>

class Scoreblad;

namespace platform {
class Form;
}

// The practice program's road through its forms: the background, the edition choice, the
// colophon, the menu and the exercise form, and the side buttons that lead away from it to the
// introduction pages, the score sheet and the menu. Every form is a window over the background,
// so the background stays behind all of them.
class KalvoroShell {
  public:
    explicit KalvoroShell(Kalvoro& kalvoro);
    // Destroys the background and with it every form still open over it.
    ~KalvoroShell();
    KalvoroShell(const KalvoroShell&) = delete;
    KalvoroShell& operator=(const KalvoroShell&) = delete;

    // Shows the background form; its timer opens the edition choice.
    Achtergrond* start();
    Achtergrond* achtergrond() const { return achtergrond_; }
    // The parent window of every form: the background once it is there.
    QWidget* parentForForms() const;

    Kalvoro& kalvoro() { return kalvoro_; }
    Globalen& globalen() { return kalvoro_.globalen; }
    IntroductieStaat& introductieStaat() { return introductieStaat_; }

    // The loaded exercise form, or a new one (not yet shown) with its side buttons wired here.
    Mama* mama();
    // The menu of the chosen edition, not yet shown: the one place menus are made, for the
    // colophons and the back button alike.
    platform::Form* maakMenu();

    // The side buttons of the exercise form. One score sheet and one introduction at a time:
    // asking again replaces what is open. Booklets 7 and 8 share one introduction.
    void info_Click(Mama& mama);
    void score_Click(Mama& mama);
    void terug_Click(Mama& mama);
    // The stop question; whether the program ends.
    bool stopteken_Click();

  private:
    // Unloads the score sheet and the introduction pages still open over the exercise form.
    void sluitOverlays();

    Kalvoro& kalvoro_;
    IntroductieStaat introductieStaat_;
    QPointer<Achtergrond> achtergrond_;
    QPointer<Mama> mama_;
    QPointer<Scoreblad> scoreblad_;
};
