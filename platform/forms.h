#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QTextOption>
#include <QWidget>
#include <array>
#include <utility>

class QAbstractItemView;
class QLabel;
class QRadioButton;

namespace platform {

// A window of the programs. Loading creates it with its controls in their design state,
// unloading destroys it. The form manager runs the load, activate and unload handlers the way
// the programs expect: a form is activated when it is shown, again when the form that was
// shown over it is unloaded, and whenever the user makes it the active window (a click on it).
//
// A form made with a parent is a window the parent owns: the window manager keeps it in front
// of its owner, whatever the user clicks. A click on the owner leaves the keyboard with the owned
// form in front.
class Form : public QWidget {
    Q_OBJECT
  public:
    // Client size in twips.
    Form(int widthTwips, int heightTwips, QWidget* parent = nullptr);
    ~Form() override;

    // What the window manager draws around the form. Without a close box the user cannot close
    // the form from the desktop either (Alt+F4, the window menu): only the program unloads it.
    enum class Decoration {
        Border,          // a border without a title bar
        Caption,         // a title bar with the caption and no buttons
        CaptionAndClose, // a title bar with the caption and a close box only
        None,            // nothing around the client area
    };
    void setDecoration(Decoration decoration);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Runs before the form is destroyed, whatever unloaded it (code or the close box).
    virtual void Form_Unload() {}

    // Places a child control at its twip rectangle.
    void place(QWidget* control, int left, int top, int width, int height);

    void setBackgroundColor(const QColor& color);

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    friend class Forms;
    Form* ownedFormInFront() const;

    bool loaded_ = false;
    bool unloading_ = false;
    bool userMayClose_ = true;
};

// Moves control between forms: show the next (modeless), then unload the current one.
class Forms {
  public:
    // Shows a form, running Form_Load the first time and Form_Activate when it becomes the
    // active form.
    static void show(Form* form);
    // Unloads a form: Form_Unload, then it is destroyed later (safe from its own handlers).
    // When it was the active form, the form that was active before it is activated again.
    // While a message box or input box over it is still open, it is destroyed only once the
    // last such box has closed: the handler that opened the box is still running in the form.
    static void unload(Form* form);
    static Form* active();
    static bool isLoaded(const Form* form);
    // Shows the hourglass while the next form is being built.
    static void busy(bool on);
};

// Marks a window as the owner of an open modal box for the lifetime of the guard (dialogs hold
// one while they run). The form of that window, or of any window that owns it, outlives the
// box even when it is unloaded in the meantime.
class ModalGuard {
  public:
    explicit ModalGuard(QWidget* owner);
    ~ModalGuard();
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;
    // Whether an open box is owned by the widget's window or by a window it owns.
    static bool ownsOpenBox(const QWidget* widget);

  private:
    QPointer<QWidget> owner_;
};

// The window comes back at once whenever the window manager minimises it: the programs have no
// taskbar button to bring a window back, and a minimised box would leave its program waiting
// for an answer nobody can give. Every form does this; the dialogs do it for their boxes.
void keepFromMinimising(QWidget* window);

// Label and button helpers in the style of the forms.
QLabel* makeLabel(QWidget* parent, const QString& caption, double points = 8.25, bool bold = false,
                  const QColor& color = QColor(0, 0, 128));
QPushButton* makeButton(QWidget* parent, const QString& caption, double points = 8.25, bool bold = false);
void setTextColor(QWidget* widget, const QColor& color);
// Paints a control's (or form's) background in one colour.
void fillBackground(QWidget* widget, const QColor& color);

// An option button whose round indicator grows and shrinks with the forms, as its caption does.
QRadioButton* makeOption(QWidget* parent, const QString& caption, double points = 8.25, bool bold = false);
// The lists of the forms. The keyboard cursor shows only on a selected line: a list with nothing
// chosen yet must not look as if its first line were chosen. An entry wider than the list is
// drawn in a smaller font so that it reads whole; past three quarters of the size it is cut,
// and its tooltip shows it.
void styleList(QAbstractItemView* view);

// A scalable drawing (usually a compiled-in SVG) rendered sharp at a logical size.
QPixmap svgPixmap(const QString& resource, const QSize& logicalSize, qreal devicePixelRatio);

// A control array indexed as the forms index it (for example 1 to 4, or 0 to 20).
template <typename T, int First, int Last> class ControlArray {
  public:
    T*& operator[](int index) { return items_.at(static_cast<std::size_t>(index - First)); }
    T* operator[](int index) const { return items_.at(static_cast<std::size_t>(index - First)); }
    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }
    int indexOf(const QObject* control) const {
        for (int i = First; i <= Last; ++i)
            if ((*this)[i] == control) return i;
        return First - 1;
    }

  private:
    std::array<T*, Last - First + 1> items_{};
};

} // namespace platform

namespace platform {

// A label that reports a click, as answer texts do.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The command buttons of the forms: with the keyboard on one, Enter presses it as Space does.
// makeButton and WrapButton make these.
class Button : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button whose caption wraps between words inside it, for captions wider than the
// button. A caption that still does not fit (one word wider than the button, or more lines than
// its height holds) is drawn in a smaller font, down to three quarters of the button's; past
// that it is drawn in the button's font, broken inside a word where it must be and cut at the
// button's edge. `margins` (pixels) keep the caption off the button's edge. Font and focus as
// makeButton gives them.
class WrapButton : public Button {
    Q_OBJECT
  public:
    WrapButton(const QString& caption, QWidget* parent, const QMargins& margins = QMargins(2, 2, 2, 2));

    // The font the caption is drawn in at the button's present size.
    QFont captionFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::pair<QFont, QTextOption::WrapMode> captionFit() const;

    QMargins margins_;
};

// A frame around a group of controls, its caption standing on the top edge of the frame and
// interrupting it. Controls inside are placed from the frame's own top-left corner.
class Frame : public QGroupBox {
    Q_OBJECT
  public:
    Frame(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
