#include "platform/dialogs.h"

#include "platform/forms.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

namespace platform {

namespace {
Dialogs* installed = nullptr;

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
// The programs break lines in their messages with a carriage return, which Qt's boxes show as
// nothing at all.
QString lineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The boxes are windows of the form the user works in, over any box already open.
QWidget* boxOwner() {
    if (QWidget* box = QApplication::activeModalWidget()) return box;
    if (QWidget* window = QApplication::activeWindow()) return window;
    Form* form = Forms::active();
    return form && form->isVisible() ? form : nullptr;
}

// A title bar with the caption and a close box; no minimise or maximise button.
constexpr Qt::WindowFlags boxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Wide enough for the window manager's title bar to show the whole title beside its buttons.
// Its font is not ours to know: measured in the desktop's title font and ours, whichever is wider.
int titleWidth(const QString& title) {
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    desktop.setBold(true);
    QFont own = QApplication::font();
    own.setBold(true);
    const QFontMetrics a(desktop), b(own);
    const int text = std::max(a.horizontalAdvance(title), b.horizontalAdvance(title));
    const int buttons = 6 * std::max(a.height(), b.height());
    return text + text / 10 + buttons;
}

QString shownTitle(const QString& title) {
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}
} // namespace

Dialogs& dialogs() {
    static QtDialogs qtDialogs;
    return installed ? *installed : qtDialogs;
}

void setDialogs(Dialogs* replacement) {
    installed = replacement;
}

Answer QtDialogs::message(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    QWidget* owner = boxOwner();
    QMessageBox box(toQt(icon), title, lineBreaks(text), QMessageBox::NoButton, owner, boxFlags);
    // Texts hold names that people typed; nothing in them is markup.
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Dutch on every machine, whether or not Qt's own translation is installed.
    for (const auto& [button, caption] :
         {std::pair{QMessageBox::Ok, "OK"}, std::pair{QMessageBox::Yes, "Ja"},
          std::pair{QMessageBox::No, "Nee"}, std::pair{QMessageBox::Cancel, "Annuleren"}})
        if (QAbstractButton* b = box.button(button)) b->setText(QLatin1String(caption));
    // The box sizes itself to its text when shown; a row of this width keeps the title whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(titleWidth(shownTitle(title)), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    keepFromMinimising(&box);
    const ModalGuard guard(owner);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // Closing a yes/no box with its close button counts as the safe answer.
    if (buttons == Buttons::YesNo) return Answer::No;
    if (buttons == Buttons::OkCancel || buttons == Buttons::YesNoCancel) return Answer::Cancel;
    return Answer::Ok;
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    QWidget* owner = boxOwner();
    QInputDialog box(owner, boxFlags);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(lineBreaks(prompt));
    box.setTextValue(defaultText);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annuleren"));
    // As wide as its title needs, and of one size: nothing to maximise.
    if (auto* field = box.findChild<QLineEdit*>()) field->setMinimumWidth(titleWidth(shownTitle(title)));
    if (box.layout()) box.layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepFromMinimising(&box);
    const ModalGuard guard(owner);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

Answer ScriptedDialogs::message(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    shown_.append({text, title, buttons, icon, false});
    if (whileShown) whileShown(Shown(shown_.last())); // a copy: the hook may show more boxes
    if (!answers_.isEmpty()) return answers_.takeFirst();
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    shown_.append({prompt, title, Buttons::OkCancel, Icon::None, true, defaultText});
    if (whileShown) whileShown(Shown(shown_.last())); // a copy: the hook may show more boxes
    if (!inputs_.isEmpty()) return inputs_.takeFirst();
    return std::nullopt;
}

} // namespace platform
