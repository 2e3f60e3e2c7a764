#pragma once

#include "platform/forms.h"

#include <QTimer>
#include <functional>

// The dark-blue form every program starts on. Its one-shot timer opens the first working form.
// Forms made with the background as their parent stay in front of it. The user cannot close it;
// a program that wants it gone unloads it.
class Achtergrond : public platform::Form {
    Q_OBJECT
  public:
    explicit Achtergrond(std::function<void()> eersteFormulier, QWidget* parent = nullptr);
    void Form_Load() override;
    void Timer1_Timer();

    QTimer Timer1;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> eersteFormulier_;
};
