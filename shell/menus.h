#pragma once

#include "desktop/shellform.h"

class KalvoroShell;
class QGroupBox;
class QLabel;

namespace platform {
class ClickLabel;
}

// The booklet edition's menu: a bookcase with the twelve booklets.
class Menukq : public ShellForm {
    Q_OBJECT
  public:
    explicit Menukq(KalvoroShell& shell, QWidget* parent = nullptr);
    void Form_Activate() override;
    void boekje_Click(int index);

    QLabel* Label1 = nullptr;
    platform::ControlArray<platform::ClickLabel, 1, 12> boekje;

  private:
    KalvoroShell& shell_;
};

// The task edition's menu: twenty tasks in two parts.
class Menuzn : public ShellForm {
    Q_OBJECT
  public:
    explicit Menuzn(KalvoroShell& shell, QWidget* parent = nullptr);
    void Form_Activate() override;
    void plaatje_Click(int index);

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    platform::ControlArray<platform::ClickLabel, 1, 20> plaatje;
    // The task number beside each picture.
    platform::ControlArray<QLabel, 1, 20> nummer;

  private:
    KalvoroShell& shell_;
};
