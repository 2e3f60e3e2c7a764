#include "platform/application.h"
#include "shell/achtergrond.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::startApplication(app, "brixel");
    auto* achtergrond = new Achtergrond({});
    platform::Forms::show(achtergrond);
    return QApplication::exec();
}
