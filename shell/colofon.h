#pragma once

#include "desktop/shellform.h"

class KalvoroShell;
class QGroupBox;
class QLabel;
class QPushButton;

// The publisher's web address, as the edition choice shows it.
extern const QString webadres;

// Colophon of the booklet edition: its name, the credits and the twelve booklet subjects.
class Colofonkq : public ShellForm {
    Q_OBJECT
  public:
    explicit Colofonkq(KalvoroShell& shell, QWidget* parent = nullptr);
    void Form_Activate() override;
    void klik_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    platform::ControlArray<QLabel, 1, 12> tekst;
    QPushButton* klik = nullptr;

  private:
    KalvoroShell& shell_;
};

// Colophon of the task edition: the credits beside the covers of the two workbooks.
class Colofonzn : public ShellForm {
    Q_OBJECT
  public:
    explicit Colofonzn(KalvoroShell& shell, QWidget* parent = nullptr);
    void Form_Activate() override;
    void klik_Click();

    QGroupBox* Frame1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* klik = nullptr;

  private:
    KalvoroShell& shell_;
};
