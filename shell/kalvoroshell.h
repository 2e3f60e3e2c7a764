#pragma once

#include "engine/mama.h"
#include "shell/achtergrond.h"

#include <QPointer>
#include <functional>

namespace platform {
class Form;
}

// Forms of the shell that the program plugs in: the score sheet, the introduction pages and
// the calculator keys live elsewhere.
struct ShellHooks {
    // Shows the score sheet over the exercise form.
    std::function<void(Mama&)> openScore;
    // Shows the first introduction page of booklet 1 to 12 over the exercise form. Booklets 7 and
    // 8 share one page; the hook gets the booklet's own number.
    std::function<void(Mama&, int boekje)> openInfo;
    // Unloads a score sheet or introduction page still open over the exercise form; runs before
    // the back button leaves the exercise form.
    std::function<void()> closeOverlays;
};

// The practice program's road through its forms: the background, the edition choice, the
// colophon, the menu and the exercise form, and the side buttons that lead away from it.
// Every form is a window over the background, so the background stays behind all of them.
class KalvoroShell {
  public:
    explicit KalvoroShell(Kalvoro& kalvoro, ShellHooks hooks = {});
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
    ShellHooks& hooks() { return hooks_; }

    // The loaded exercise form, or a new one (not yet shown) with its side buttons wired here.
    Mama* mama();
    // The menu of the chosen edition, not yet shown.
    platform::Form* maakMenu();

    // The side buttons of the exercise form.
    void info_Click(Mama& mama);
    void score_Click(Mama& mama);
    void terug_Click(Mama& mama);
    void stopteken_Click();

  private:
    Kalvoro& kalvoro_;
    ShellHooks hooks_;
    QPointer<Achtergrond> achtergrond_;
    QPointer<Mama> mama_;
};
