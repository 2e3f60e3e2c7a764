/*
 * Holds helpers for the program forms: centring a window on its screen, the stop question, and
 * ShellForm, whose title-bar choice becomes a Form decoration. The form is centred once, in the
 * constructor. hideFromTaskList leaves the form untouched. stoppenNaVraag asks through the
 * platform dialogs and, only on Yes, ends the event loop with code 0.
 */
#include "desktop/shellform.h"

#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

void hideFromTaskList(QWidget* form) {
    Q_UNUSED(form);
}

void centreOnScreen(QWidget* window) {
    // A window not yet shown may have no screen; the primary one stands in, and with no screen at
    // all the window stays where it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

ShellForm::ShellForm(int widthTwips, int heightTwips, TitleBar titleBar, QWidget* parent)
    : Form(widthTwips, heightTwips, parent) {
    setDecoration(titleBar == TitleBar::Caption ? Decoration::Caption : Decoration::Border);
    centreOnScreen(this);
}

bool stoppenNaVraag(const QString& titel) {
    if (platform::dialogs().message(QStringLiteral("Wil je echt stoppen?"), platform::Buttons::YesNo,
                                    platform::Icon::None, titel) != platform::Answer::Yes)
        return false;
    // Not quit(): that closes the forms one by one first, running their unload handlers.
    QCoreApplication::exit(0);
    return true;
}
