#pragma once

#include "engine/state.h"
#include "engine/tijdbalk.h"
#include "platform/forms.h"
#include "platform/timer.h"

#include <QTimer>
#include <functional>

class QFrame;
class QListWidget;
class QPushButton;
class QLabel;

namespace platform {
class PictureBox;
class ClickLabel;
} // namespace platform

// What the side buttons of the exercise form lead to; the shell fills these in.
class Mama;
struct MamaActions {
    std::function<void(Mama&)> info;    // first introduction page of the booklet
    std::function<void(Mama&)> score;   // score sheet
    std::function<void(Mama&)> terug;   // back to the edition's menu
    std::function<bool(Mama&)> stoppen; // the stop question: true when the program ends
};

// The exercise form: the list of titles, the question, the answer buttons, the messages, the
// worked explanation and the time bar.
class Mama : public platform::Form {
    Q_OBJECT
  public:
    explicit Mama(Kalvoro& kalvoro, MamaActions actions = {}, QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;

    void presentatielijst_DblClick();
    void presentatielijst_KeyDown(int keyCode, int shift = 0);
    void knop_Click(int index);
    void alternatief_Click(int index);
    void uitleggeven_Click();
    void Timer1_Timer();
    void k_Click(int index);
    void stopteken_Click();
    void terug_MouseMove();
    void Timer2_Timer();

    // Controls, named and indexed as the form has them.
    QLabel* opschriftbalk = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QListWidget* presentatielijst = nullptr;
    QPushButton* uitleggeven = nullptr;
    platform::ControlArray<QLabel, 1, 7> vraag;
    platform::PictureBox* plaatje = nullptr;
    platform::ControlArray<QPushButton, 1, 4> knop;
    platform::ControlArray<platform::ClickLabel, 1, 4> alternatief;
    QLabel* uitleg_bericht = nullptr;
    platform::ControlArray<QLabel, 0, 6> bericht;
    QPushButton* info = nullptr;
    QPushButton* score = nullptr;
    platform::ClickLabel* terug = nullptr;
    platform::ClickLabel* stopteken = nullptr;
    QLabel* taakkiezen_label = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* display = nullptr;
    platform::ControlArray<QPushButton, 0, 20> k;
    platform::Timer Timer1;
    QTimer Timer2;

    Kalvoro& kalvoro() { return kalvoro_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void bouwFormulier();
    void vulLijst();
    void vulOpgavetitels(int vasteLengte);
    int geselecteerd() const;
    // The end of the time: "Jammer....!", the explanation, the list back on.
    void tijdOm();
    // The exercise has ended: the keyboard to the list, on a title, so Enter starts the next.
    void naarDeLijst();
    Generator kiesGenerator(int positie) const;

    Kalvoro& kalvoro_;
    Globalen& g_;
    MamaState& m_;
    MamaActions actions_;
    tijdbalk::Stopvraag stopvraag_;
};
