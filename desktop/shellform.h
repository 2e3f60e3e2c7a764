#pragma once

#include "platform/forms.h"

// The forms of the practice program hide it from the system task list whenever they become
// active. On our desktops there is nothing to hide: every form is a window over the background
// form, so the desktop lists the program once, by its background. Kept as a call so the forms
// still say where they did it.
void hideFromTaskList(QWidget* form);

// Centres a window on the screen it will appear on.
void centreOnScreen(QWidget* window);

// The stop sign's question, titled as the program's own boxes are (the practice program: its
// edition). On Yes the program's event loop ends at once, whatever is running; returns whether
// it did. The test runner's stop sign asks the same.
bool stoppenNaVraag(const QString& titel = QString());

// The programs' forms paint control backgrounds with the platform helper, unqualified.
using platform::fillBackground;

// The hourglass for as long as the guard lives: the change from one form to the next.
class BusyCursor {
  public:
    BusyCursor() { platform::Forms::busy(true); }
    ~BusyCursor() { platform::Forms::busy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A fixed-size form of a program, centred on the screen, without a close box. The user cannot
// close it; only the program unloads it.
class ShellForm : public platform::Form {
    Q_OBJECT
  public:
    enum class TitleBar { None, Caption };
    ShellForm(int widthTwips, int heightTwips, TitleBar titleBar, QWidget* parent = nullptr);
};
