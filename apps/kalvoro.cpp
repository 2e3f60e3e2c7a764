/*
 * Starts kalvoro: one ClockRandom feeds the Kalvoro state, its shell is started, and Qt's event
 * loop runs until something exits it.
 */
#include "platform/application.h"
#include "platform/random.h"
#include "shell/kalvoroshell.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::startApplication(app, "kalvoro");

    platform::ClockRandom random;
    Kalvoro kalvoro(random);
    KalvoroShell shell(kalvoro);
    shell.start();
    return QApplication::exec();
}
