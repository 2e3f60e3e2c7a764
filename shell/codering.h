#pragma once

#include "desktop/shellform.h"

class KalvoroShell;
class QLabel;
class QPushButton;
class QRadioButton;

// The edition choice: the booklet edition or the task edition, once per run.
class Codering : public ShellForm {
    Q_OBJECT
  public:
    explicit Codering(KalvoroShell& shell, QWidget* parent = nullptr);

    void verder_Click();

    QLabel* keuze = nullptr;
    QRadioButton* KQgekozen = nullptr;
    QRadioButton* ZNgekozen = nullptr;
    QPushButton* verder = nullptr;
    QLabel* Label1 = nullptr;

  private:
    KalvoroShell& shell_;
};
