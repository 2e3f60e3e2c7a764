#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QTextOption>
#include <QWidget>
#include <array>

class QLabel;

namespace platform {

// A window of the programs. Loading creates it with its controls in their design state,
// unloading destroys it. The form manager runs the load, activate and unload handlers the way
// the programs expect: a form is activated when it is shown and again when the form that was
// shown over it is unloaded.
class Form : public QWidget {
    Q_OBJECT
  public:
    // Client size in twips.
    Form(int widthTwips, int heightTwips, QWidget* parent = nullptr);
    ~Form() override;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Runs before the form is destroyed, whatever unloaded it (code or the close box).
    virtual void Form_Unload() {}

    // Places a child control at its twip rectangle.
    void place(QWidget* control, int left, int top, int width, int height);

    void setBackgroundColor(const QColor& color);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    friend class Forms;
    bool loaded_ = false;
    bool unloading_ = false;
};

// Moves control between forms: show the next (modeless), then unload the current one.
class Forms {
  public:
    // Shows a form, running Form_Load the first time and Form_Activate when it becomes the
    // active form.
    static void show(Form* form);
    // Unloads a form: Form_Unload, then it is destroyed later (safe from its own handlers).
    // When it was the active form, the form that was active before it is activated again.
    static void unload(Form* form);
    static Form* active();
    static bool isLoaded(const Form* form);
    // Shows the hourglass while the next form is being built.
    static void busy(bool on);
};

// Label and button helpers in the style of the forms.
QLabel* makeLabel(QWidget* parent, const QString& caption, double points = 8.25, bool bold = false,
                  const QColor& color = QColor(0, 0, 128));
QPushButton* makeButton(QWidget* parent, const QString& caption, double points = 8.25, bool bold = false);
void setTextColor(QWidget* widget, const QColor& color);
// Paints a control's (or form's) background in one colour.
void fillBackground(QWidget* widget, const QColor& color);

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

// A push button whose caption wraps inside it, for captions wider than the button. `wrap` says
// where a line may break: between words only, or inside a word too where one word is wider than
// the button (QTextOption::WrapAtWordBoundaryOrAnywhere). `margins` (pixels) keep the caption off
// the button's edge. Font and focus as makeButton gives them.
class WrapButton : public QPushButton {
    Q_OBJECT
  public:
    WrapButton(const QString& caption, QWidget* parent, QTextOption::WrapMode wrap = QTextOption::WordWrap,
               const QMargins& margins = QMargins(2, 2, 2, 2));

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QTextOption::WrapMode wrap_;
    QMargins margins_;
};

} // namespace platform
