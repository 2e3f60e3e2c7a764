/*
 * Builds the edition-choice form: a welcome label, two radio options for the booklet and task
 * editions, a continue button and the web address. Pressing the button stores the chosen edition
 * in the shell's globals. It then opens the colophon of that edition and unloads this form.
 */
#include "shell/codering.h"

#include "platform/dialogs.h"
#include "platform/twips.h"
#include "shell/colofon.h"
#include "shell/kalvoroshell.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QColor navy(0, 0, 128);

// A bold 12-point option in navy, the style both edition options share.
QRadioButton* optie(QWidget* parent, const QString& caption) {
    QRadioButton* option = platform::makeOption(parent, caption, 12, true);
    platform::setTextColor(option, navy);
    return option;
}
} // namespace

Codering::Codering(KalvoroShell& shell, QWidget* parent)
    : ShellForm(9075, 5640, TitleBar::None, parent), shell_(shell) {
    setObjectName(QStringLiteral("codering"));

    keuze = platform::makeLabel(this, QStringLiteral("WELKOM bij...."), 12, true, navy);
    place(keuze, 1440, 1440, 3375, 375);

    // Both options share this form as parent, so they exclude each other; neither is chosen yet.
    KQgekozen = optie(this, boekjeseditie);
    place(KQgekozen, 2520, 2160, 3855, 375);
    ZNgekozen = optie(this, takeneditie);
    place(ZNgekozen, 2520, 3000, 3855, 375);

    verder = platform::makeButton(this, QStringLiteral("VERDER..."), 8.25, true);
    place(verder, 3000, 3600, 2775, 495);
    connect(verder, &QPushButton::clicked, this, &Codering::verder_Click);

    Label1 = platform::makeLabel(this, webadres, 8.25, true, navy);
    place(Label1, 240, 5160, 1455, 255);
}

void Codering::verder_Click() {
    Globalen& g = shell_.globalen();
    // A checked option overwrites pakketnaam; with neither checked, the value pakketnaam already
    // held decides below.
    if (KQgekozen->isChecked()) g.pakketnaam = boekjeseditie;
    if (ZNgekozen->isChecked()) g.pakketnaam = takeneditie;

    const bool boekjes = g.pakketnaam == boekjeseditie;
    // Only the two edition names pass; any other value shows a prompt and leaves this form open so
    // the user can still choose.
    if (!boekjes && g.pakketnaam != takeneditie) {
        platform::dialogs().message(QStringLiteral("Maak een keuze..."), platform::Buttons::Ok,
                                    platform::Icon::None, QStringLiteral("KALVORO"));
        return;
    }
    // The busy cursor covers building the colophon until the function returns; the colophon is
    // shown before this form is unloaded.
    BusyCursor busy;
    platform::Form* colofon =
        boekjes ? static_cast<platform::Form*>(new Colofonkq(shell_, shell_.parentForForms()))
                : new Colofonzn(shell_, shell_.parentForForms());
    platform::Forms::show(colofon);
    platform::Forms::unload(this);
}
