#include "platform/application.h"
#include "platform/random.h"
#include "testrunner/vavizuvprogram.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::startApplication(app, "vavizuv");
    // The start page is hidden while a test runs and the test form closes before the start page
    // comes back: the program ends when a form says so, not when no window happens to be shown.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::ClockRandom random;
    Vavizuv vavizuv(random);
    VavizuvProgram programma(vavizuv);
    programma.start();
    return QApplication::exec();
}
