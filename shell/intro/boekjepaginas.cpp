/*
 * Two intro pages that adjust what IntroPagina builds, fetching their widgets by object name after
 * the base constructor has made them. One page sets a text when it loads; the other reveals a
 * picture and uses its button caption to remember whether it was pressed before.
 */
#include "shell/intro/boekjepaginas.h"

#include "platform/numbers.h"

#include <QLabel>
#include <QPushButton>

Info2_boekje3::Info2_boekje3(const IntroContext& context) : IntroPagina(setVanBoekje(3), 2, context) {
    labeltje = findChild<QLabel*>(QStringLiteral("labeltje"));
}

void Info2_boekje3::Form_Load() {
    IntroPagina::Form_Load();
    labeltje->setText(QLatin1Char('1') + platform::charFromCode(190) +
                      QLatin1String(" is meer dan 1 waard."));
}

Info3_boekje5::Info3_boekje5(const IntroContext& context) : IntroPagina(setVanBoekje(5), 3, context) {
    Image1 = findChild<QWidget*>(QStringLiteral("Image1"));
    // The picture starts hidden; only verder_Click shows it.
    Image1->hide();
}

void Info3_boekje5::verder_Click() {
    Image1->show();
    Image1->update();
    // The caption is the state: a press that finds "verder" renames the button and stays, and any
    // later press returns through terugNaarMama.
    if (verder->text() == QLatin1String("verder")) {
        verder->setText(QStringLiteral("sommen maken"));
        return;
    }
    terugNaarMama();
}
