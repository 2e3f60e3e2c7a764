#pragma once

#include <QApplication>
#include <QTest>

// Every test program starts as the programs start, so what a test sees of fonts, locale and
// scale is what a pupil sees.
namespace teststart {

// platform::startApplication, as the programs call it: the fonts (said once on stderr when
// missing), the Dutch locale and Qt's Dutch texts, the twip scale chosen for the screen, and
// the application font. The application keeps the test program's name.
void start(QApplication& app);

} // namespace teststart

// QTEST_MAIN for one test class, with the programs' start in place of Qt Test's.
#define REKEN_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char** argv) {                                                                        \
        QApplication app(argc, argv);                                                                        \
        teststart::start(app);                                                                               \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
