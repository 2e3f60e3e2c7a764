/*
 * Gives the shell's forms their window frame and placement: a title bar with no close, minimise or
 * maximise buttons, centred on the screen. Closes the desktop asks for are ignored.
 */
#include "shell/shellform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

void hideFromTaskList(QWidget* form) { Q_UNUSED(form); }

void centreOnScreen(QWidget* window) {
    // Before the window is placed it may have no screen yet, so the primary screen is used; with
    // neither, the window stays put.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

ShellForm::ShellForm(int widthTwips, int heightTwips, TitleBar titleBar, QWidget* parent)
    : Form(widthTwips, heightTwips, parent) {
    // CustomizeWindowHint without the button hints leaves the frame with no close, minimise or
    // maximise buttons.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (titleBar == TitleBar::Caption) flags |= Qt::WindowTitleHint;
    setWindowFlags(flags);
    centreOnScreen(this);
}

void ShellForm::closeEvent(QCloseEvent* event) {
    // A close from the desktop (Alt+F4, the window menu) is the user's; these forms offer none.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}
