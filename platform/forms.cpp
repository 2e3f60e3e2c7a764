#include "platform/forms.h"

#include "platform/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace platform {

namespace {
// Forms in the order they became active; the last one is the active form.
QList<QPointer<Form>>& activation() {
    static QList<QPointer<Form>> forms;
    return forms;
}

void prune() {
    activation().removeAll(QPointer<Form>());
}

// The guards of the boxes open now, the innermost last.
QList<ModalGuard*>& openBoxes() {
    static QList<ModalGuard*> guards;
    return guards;
}

// Unloaded forms that wait for the boxes over them to close.
QList<QPointer<Form>>& waitingForBoxes() {
    static QList<QPointer<Form>> forms;
    return forms;
}

class StayRestored : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowState() & Qt::WindowMinimized)
                QTimer::singleShot(0, window, [window] {
                    if (window->windowState() & Qt::WindowMinimized)
                        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                });
        }
        return false;
    }
};

// The form that had the keyboard last.
QPointer<Form>& lastActive() {
    static QPointer<Form> form;
    return form;
}

bool owns(const QWidget* owner, const QWidget* window) {
    for (const QWidget* w = window->parentWidget(); w; w = w->parentWidget())
        if (w == owner) return true;
    return false;
}

void destroyWhenFree(Form* form) {
    if (ModalGuard::ownsOpenBox(form))
        waitingForBoxes().append(form);
    else
        form->deleteLater();
}
} // namespace

// An owned window is a dialog-type window with a parent: the window manager is told whose it
// is (transient-for), which keeps it in front of its owner.
Form::Form(int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent, parent ? Qt::Dialog : Qt::Window) {
    setFixedSize(px(widthTwips), px(heightTwips));
    setFont(formFont(8.25));
    keepFromMinimising(this);
}

void Form::setDecoration(Decoration decoration) {
    Qt::WindowFlags flags = windowType() | Qt::CustomizeWindowHint;
    switch (decoration) {
    case Decoration::Border:
        break;
    case Decoration::Caption:
        flags |= Qt::WindowTitleHint;
        break;
    case Decoration::CaptionAndClose:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case Decoration::None:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    userMayClose_ = decoration == Decoration::CaptionAndClose;
    setWindowFlags(flags);
}

Form::~Form() {
    activation().removeAll(QPointer<Form>(this));
}

void Form::place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twipRect(left, top, width, height));
}

void Form::setBackgroundColor(const QColor& color) {
    fillBackground(this, color);
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // The window manager activates whatever window is clicked, the owner behind a form too;
        // the keyboard goes back to the form in front (or to an open box), where the user works.
        QWidget* front = QApplication::activeModalWidget();
        if (!front) front = ownedFormInFront();
        if (front && front != this) {
            QTimer::singleShot(0, front, [front] {
                if (front->isVisible() && !front->isActiveWindow()) front->activateWindow();
            });
        } else {
            lastActive() = this;
            // The pupil clicked the form (or the window manager gave it the keyboard): it is
            // activated as when the program shows it.
            prune();
            if (loaded_ && !unloading_ && isVisible() &&
                (activation().isEmpty() || activation().last() != this)) {
                activation().removeAll(QPointer<Form>(this));
                activation().append(this);
                Form_Activate();
            }
        }
    }
    return QWidget::event(event);
}

Form* Form::ownedFormInFront() const {
    auto shown = [this](const Form* form) {
        return form && form != this && form->isVisible() && !form->unloading_ && owns(this, form);
    };
    if (shown(lastActive())) return lastActive();
    const QList<QPointer<Form>>& forms = activation();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it)
        if (shown(*it)) return *it;
    return nullptr;
}

void Form::closeEvent(QCloseEvent* event) {
    // A close from the desktop (Alt+F4, the window menu) on a form without a close box is ignored.
    if (event->spontaneous() && !userMayClose_) {
        event->ignore();
        return;
    }
    // The close box unloads the form like code does, so its unload handler always runs.
    event->accept();
    if (!unloading_) Forms::unload(this);
}

void Forms::show(Form* form) {
    if (!form) return;
    if (!form->loaded_) {
        form->loaded_ = true;
        form->Form_Load();
    }
    form->show();
    form->raise();
    form->activateWindow();
    prune();
    if (!activation().isEmpty() && activation().last() == form) return;
    activation().removeAll(QPointer<Form>(form));
    activation().append(form);
    form->Form_Activate();
}

void Forms::unload(Form* form) {
    if (!form || form->unloading_) return;
    form->unloading_ = true;
    prune();
    const bool wasActive = !activation().isEmpty() && activation().last() == form;
    activation().removeAll(QPointer<Form>(form));
    form->Form_Unload();
    form->hide();
    // Handlers often unload their own form; destroying it later keeps that safe.
    destroyWhenFree(form);
    if (!wasActive) return;
    prune();
    while (!activation().isEmpty()) {
        Form* previous = activation().last();
        if (previous->isVisible() && !previous->unloading_) {
            previous->raise();
            previous->activateWindow();
            previous->Form_Activate();
            return;
        }
        activation().removeLast();
    }
}

Form* Forms::active() {
    prune();
    return activation().isEmpty() ? nullptr : activation().last().data();
}

bool Forms::isLoaded(const Form* form) {
    return form && form->loaded_ && !form->unloading_;
}

void Forms::busy(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void keepFromMinimising(QWidget* window) {
    window->installEventFilter(new StayRestored(window));
}

ModalGuard::ModalGuard(QWidget* owner) : owner_(owner) {
    openBoxes().append(this);
}

ModalGuard::~ModalGuard() {
    openBoxes().removeAll(this);
    QList<QPointer<Form>>& waiting = waitingForBoxes();
    for (qsizetype i = 0; i < waiting.size();) {
        Form* form = waiting.at(i).data();
        if (form && ownsOpenBox(form)) {
            ++i;
            continue;
        }
        waiting.removeAt(i);
        if (form) form->deleteLater();
    }
}

bool ModalGuard::ownsOpenBox(const QWidget* widget) {
    if (!widget) return false;
    for (const ModalGuard* guard : openBoxes())
        for (const QWidget* w = guard->owner_.data(); w; w = w->parentWidget())
            if (w == widget) return true;
    return false;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    widget->setPalette(p);
}

void fillBackground(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QPixmap svgPixmap(const QString& resource, const QSize& logicalSize, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(logicalSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    }
    return pixmap;
}

namespace {

// The indicator of an option button and its distance to the caption, grown with the forms:
// the base style draws them at 96 dpi size, however large the forms are.
class OptionStyle : public QProxyStyle {
  public:
    OptionStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing:
            return std::max(1, px(base * 15.0));
        default:
            return base;
        }
    }
};

QStyle* optionStyle() {
    static QPointer<OptionStyle> style;
    if (!style) {
        style = new OptionStyle;
        style->setParent(qApp);
    }
    return style;
}

class FormListEntry : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem entry = option;
        initStyleOption(&entry, index);
        if (entry.fontMetrics.horizontalAdvance(entry.text) > textWidth(entry))
            QToolTip::showText(event->globalPos(), entry.text, view);
        else
            QToolTip::hideText();
        return true;
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The keyboard cursor's band only on a selected line.
        if (!(option->state & QStyle::State_Selected)) option->state &= ~QStyle::State_HasFocus;
        // Smaller, down to three quarters, until the entry fits the list's width.
        const int width = textWidth(*option);
        if (option->text.isEmpty() || width <= 0 || option->font.pixelSize() <= 0) return;
        QFont font = option->font;
        const int smallest = std::max(1, font.pixelSize() * 3 / 4);
        while (QFontMetrics(font).horizontalAdvance(option->text) > width && font.pixelSize() > smallest)
            font.setPixelSize(font.pixelSize() - 1);
        option->font = font;
        option->fontMetrics = QFontMetrics(font);
    }

  private:
    // The room for the text: the list's visible width less the style's margins around a text.
    static int textWidth(const QStyleOptionViewItem& option) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        const int visible = view ? view->viewport()->width() : option.rect.width();
        const QStyle* style = view ? view->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
        return visible - 2 * margin - 1;
    }
};

} // namespace

QRadioButton* makeOption(QWidget* parent, const QString& caption, double points, bool bold) {
    auto* option = new QRadioButton(caption, parent);
    option->setStyle(optionStyle());
    option->setFont(formFont(points, bold));
    return option;
}

void styleList(QAbstractItemView* view) {
    view->setItemDelegate(new FormListEntry(view));
}

QLabel* makeLabel(QWidget* parent, const QString& caption, double points, bool bold, const QColor& color) {
    auto* label = new QLabel(caption, parent);
    label->setFont(formFont(points, bold));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(label, color);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, double points, bool bold) {
    auto* button = new Button(caption, parent);
    button->setFont(formFont(points, bold));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace platform

namespace platform {

void Button::keyPressEvent(QKeyEvent* event) {
    // Held down, Enter presses once, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (isEnabled()) emit clicked();
}

} // namespace platform

namespace platform {

namespace {

// The caption in lines of at most `width` pixels, each line centred. Returns how tall the lines
// stand together and whether every line fits the width.
std::pair<qreal, bool> layOut(QTextLayout& layout, qreal width, QTextOption::WrapMode wrap) {
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    qreal height = 0;
    bool fits = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        if (line.naturalTextWidth() > width) fits = false;
    }
    layout.endLayout();
    return {height, fits};
}

// A smaller font stays legible down to three quarters of the button's own, as list entries do.
bool smaller(QFont& font, const QFont& own) {
    if (font.pixelSize() > 0) {
        if (font.pixelSize() - 1 < std::max(1, own.pixelSize() * 3 / 4)) return false;
        font.setPixelSize(font.pixelSize() - 1);
        return true;
    }
    if (font.pointSizeF() - 0.5 < std::max(1.0, own.pointSizeF() * 3 / 4)) return false;
    font.setPointSizeF(font.pointSizeF() - 0.5);
    return true;
}

} // namespace

WrapButton::WrapButton(const QString& caption, QWidget* parent, const QMargins& margins)
    : Button(caption, parent), margins_(margins) {
    setFont(formFont(8.25));
    setFocusPolicy(Qt::TabFocus);
}

QFont WrapButton::captionFont() const {
    return captionFit().first;
}

std::pair<QFont, QTextOption::WrapMode> WrapButton::captionFit() const {
    const QRect area = rect().marginsRemoved(margins_);
    if (text().isEmpty() || area.width() <= 0 || area.height() <= 0) return {font(), QTextOption::WordWrap};
    // Whole words, a little smaller where that makes them fit.
    QFont caption = font();
    do {
        QTextLayout layout(text(), caption);
        const auto [height, fits] = layOut(layout, area.width(), QTextOption::WordWrap);
        if (fits && height <= area.height()) return {caption, QTextOption::WordWrap};
    } while (smaller(caption, font()));
    // Otherwise as a button of the platform draws it: in its own font, a word broken where it
    // must be, and lines beyond the button's height cut at its edge.
    return {font(), QTextOption::WrapAtWordBoundaryOrAnywhere};
}

void WrapButton::paintEvent(QPaintEvent*) {
    // The style draws the button without its caption; the caption is drawn here, wrapped.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = rect().marginsRemoved(margins_);
    if (text().isEmpty() || area.isEmpty()) return;
    const auto [caption, wrap] = captionFit();
    QTextLayout layout(text(), caption);
    const qreal height = layOut(layout, area.width(), wrap).first;
    // Centred on the button; a caption taller than the button keeps its first line whole.
    const qreal top = area.top() + std::max(0.0, (area.height() - height) / 2);
    painter.setClipRect(area);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    layout.draw(&painter, QPointF(area.left(), top));
}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The edge runs through the middle of the caption's line, etched as the forms draw it.
    const int top = metrics.height() / 2;
    const QRect edge = rect().adjusted(0, top, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(edge);
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(edge.translated(1, 1));
    if (title().isEmpty()) return;
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) / 2 + 1;
    const QRect caption(px(120), 0, metrics.horizontalAdvance(title()) + 2 * gap, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace platform
