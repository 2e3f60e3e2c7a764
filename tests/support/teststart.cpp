/*
 * Starts the application the way the programs do, under the test program's name converted to
 * Latin-1.
 */
#include "teststart.h"

#include "platform/application.h"

namespace teststart {

void start(QApplication& app) {
    platform::startApplication(app, QCoreApplication::applicationName().toLatin1().constData());
}

} // namespace teststart
