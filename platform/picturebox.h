#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

class Picture;

// Shows a Picture, scaled from twips to the widget's size, and repaints when it changes.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(Picture* picture, QWidget* parent = nullptr);
    Picture* picture() const { return picture_; }
    void setPicture(Picture* picture);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QPointer<Picture> picture_;
    QMetaObject::Connection connection_;
};

} // namespace platform
