#include "desktop/achtergrond.h"
#include "platform/application.h"
#include "testmaker/frmvavizuv.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::startApplication(app, "brixel");

    Achtergrond* startpagina = nullptr;
    startpagina = new Achtergrond([&startpagina] {
        // A child window of the background, so it stays in front of it.
        auto* form = new frmVAVIZUV(startpagina, startpagina);
        // The test maker's form is the program: when it goes, brixel ends.
        QObject::connect(form, &QObject::destroyed, qApp, [] { QCoreApplication::exit(0); });
        platform::Forms::show(form);
    });
    startpagina->setWindowTitle(QStringLiteral("Form1"));
    platform::Forms::show(startpagina);
    return QApplication::exec();
}
