#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Answer { Ok, Cancel, Yes, No };

// Message boxes and input boxes go through this, so tests can script the user's answers.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual Answer message(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                           const QString& title = QString()) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title = QString(),
                                         const QString& defaultText = QString()) = 0;
};

// The program-wide dialogs; Qt's own boxes unless a test installed others.
Dialogs& dialogs();
// Installs the given dialogs (not owned); nullptr goes back to Qt's boxes.
void setDialogs(Dialogs* replacement);

class QtDialogs : public Dialogs {
  public:
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
};

// Records every box shown and answers from a script (in order). An unscripted message box is
// answered with its first button (Ok or Yes), an unscripted input box with a cancel.
class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        QString text, title;
        Buttons buttons;
        Icon icon;
        bool isInput = false;
        QString defaultText; // what an input box offered
    };

    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;

    // Runs while a box is "open", before it is answered: what the program does meanwhile.
    std::function<void(const Shown&)> whileShown;

    void answer(Answer a) { answers_.append(a); }
    void type(std::optional<QString> text) { inputs_.append(std::move(text)); }
    const QList<Shown>& shown() const { return shown_; }
    QString lastText() const { return shown_.isEmpty() ? QString() : shown_.last().text; }
    void clear() { shown_.clear(); }

  private:
    QList<Answer> answers_;
    QList<std::optional<QString>> inputs_;
    QList<Shown> shown_;
};

// Installs scripted dialogs for the lifetime of the object.
class ScopedDialogs {
  public:
    explicit ScopedDialogs(Dialogs& d) { setDialogs(&d); }
    ~ScopedDialogs() { setDialogs(nullptr); }
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;
};

} // namespace platform
