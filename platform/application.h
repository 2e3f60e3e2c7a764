#pragma once

class QApplication;

namespace platform {

// Everything a program sets up before its first form: the fonts, the twip scale for the
// screen, Qt's Dutch texts for dialog buttons, and the application name.
void startApplication(QApplication& app, const char* name);

} // namespace platform
