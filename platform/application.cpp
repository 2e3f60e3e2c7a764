/*
 * Prepares the application before any form: its name, a Dutch default locale, Qt's Dutch base
 * translation, the program's fonts, the twip scale for the primary screen, and the form font.
 */
#include "platform/application.h"

#include "platform/twips.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

namespace platform {

void startApplication(QApplication& app, const char* name) {
    QApplication::setApplicationName(QString::fromLatin1(name));
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    auto* translator = new QTranslator(&app);
    // The translator is a child of app and is installed only when its file loads.
    if (translator->load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    loadFonts();
    chooseTwipScale(QApplication::primaryScreen());
    app.setFont(formFont(8.25));
}

} // namespace platform
