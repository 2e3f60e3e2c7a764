#include "platform/forms.h"

#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>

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
} // namespace

Form::Form(int widthTwips, int heightTwips, QWidget* parent) : QWidget(parent, Qt::Window) {
    setFixedSize(px(widthTwips), px(heightTwips));
    setFont(formFont(8.25));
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
    form->deleteLater();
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

WrapButton::WrapButton(const QString& caption, QWidget* parent, QTextOption::WrapMode wrap,
                       const QMargins& margins)
    : QPushButton(caption, parent), wrap_(wrap), margins_(margins) {
    setFont(formFont(8.25));
    setFocusPolicy(Qt::TabFocus);
}

void WrapButton::paintEvent(QPaintEvent*) {
    // The style draws the button without its caption; the caption is drawn here, wrapped.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QTextOption layout(Qt::AlignCenter);
    layout.setWrapMode(wrap_);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QRectF(rect().marginsRemoved(margins_)), text(), layout);
}

} // namespace platform
