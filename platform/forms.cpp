#include "platform/forms.h"

#include "platform/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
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
#include <QTimer>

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
// the base style draws them at the size of the original screen.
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

// Draws the keyboard cursor's band only on a selected line.
class CursorOnSelection : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_Selected)) option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

QRadioButton* makeOption(QWidget* parent, const QString& caption, double points, bool bold) {
    auto* option = new QRadioButton(caption, parent);
    option->setStyle(optionStyle());
    option->setFont(formFont(points, bold));
    return option;
}

void showCursorOnlyWhenSelected(QAbstractItemView* view) {
    view->setItemDelegate(new CursorOnSelection(view));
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
    auto* button = new QPushButton(caption, parent);
    button->setFont(formFont(points, bold));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace platform

namespace platform {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (isEnabled()) emit clicked();
}

} // namespace platform

namespace platform {

namespace {
constexpr int captionFlags = Qt::AlignCenter | Qt::TextWordWrap;
}

WrapButton::WrapButton(const QString& caption, QWidget* parent, const QMargins& margins)
    : QPushButton(caption, parent), margins_(margins) {
    setFont(formFont(8.25));
    setFocusPolicy(Qt::TabFocus);
}

QFont WrapButton::captionFont() const {
    QFont caption = font();
    const QRect area = rect().marginsRemoved(margins_);
    if (text().isEmpty() || area.width() <= 0 || area.height() <= 0) return caption;
    for (;;) {
        const QRect needed = QFontMetrics(caption).boundingRect(area, captionFlags, text());
        if (needed.width() <= area.width() && needed.height() <= area.height()) return caption;
        if (caption.pixelSize() > 1)
            caption.setPixelSize(caption.pixelSize() - 1);
        else if (caption.pixelSize() < 0 && caption.pointSizeF() > 1)
            caption.setPointSizeF(caption.pointSizeF() - 0.5);
        else
            return caption;
    }
}

void WrapButton::paintEvent(QPaintEvent*) {
    // The style draws the button without its caption; the caption is drawn here, wrapped.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(captionFont());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().marginsRemoved(margins_), captionFlags, text());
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
