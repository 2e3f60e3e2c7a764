/*
 * Builds the frameless blue background form at design size. Form_Load stretches it over the
 * primary screen, maximises it and starts a 100 ms one-shot timer whose tick calls the first-form
 * callback once. Closes coming from the window system are refused; closes the program asks for
 * pass on to Form.
 */
#include "desktop/achtergrond.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

Achtergrond::Achtergrond(std::function<void()> eersteFormulier, QWidget* parent)
    : Form(11475, 8475, parent), eersteFormulier_(std::move(eersteFormulier)) {
    setObjectName(QStringLiteral("achtergrond"));
    setBackgroundColor(QColor(0, 0, 192));
    setWindowFlag(Qt::FramelessWindowHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Timer1.setInterval(100);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &Achtergrond::Timer1_Timer);
}

void Achtergrond::Form_Load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    setWindowState(Qt::WindowMaximized);
    Timer1.start();
}

void Achtergrond::Timer1_Timer() {
    // Stopping in the tick as well keeps a restarted load from calling the first form twice.
    Timer1.stop();
    if (eersteFormulier_) eersteFormulier_();
}

void Achtergrond::closeEvent(QCloseEvent* event) {
    // Qt marks window-system closes as spontaneous; a close() from code is not.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}
