/*
 * Shows a Picture in a widget: setPicture links the picture's changed() signal to a repaint, and
 * paintEvent fills the background colour and paints the items scaled from twips by the widget's
 * width. A mouse press is accepted and passed on as clicked().
 */
#include "platform/picturebox.h"

#include "platform/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(Picture* picture, QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPicture(picture);
}

void PictureBox::setPicture(Picture* picture) {
    // Drops the link to the previous picture first, so its later changes stop repainting this
    // widget.
    disconnect(connection_);
    picture_ = picture;
    if (picture) connection_ = connect(picture, &Picture::changed, this, qOverload<>(&QWidget::update));
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_ || picture_->width() <= 0) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // One scale for both directions, taken from the width, so circles stay round.
    painter.fillRect(rect(), picture_->backColor());
    const double scale = double(width()) / picture_->width();
    painter.scale(scale, scale);
    picture_->paint(painter);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit clicked();
}

} // namespace platform
