#pragma once

#include "desktop/shellform.h"
#include "engine/tijdbalk.h"
#include "platform/timer.h"
#include "testrunner/toetsstate.h"

#include <functional>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class ClickLabel;
class PictureBox;
} // namespace platform

// Where the test form leads to; the program fills these in.
struct ToetsMamaActions {
    std::function<void()> achtergrondSluiten; // the form is closed: the background goes too
    std::function<void()> terugNaarStart;     // close the test form and show the start page again
    std::function<void()> beeindigen;         // the program ends
};

// The test form: runs one test from its first item to the summary at the end. One press on an
// answer per item, recorded as right or wrong without a word; `volgende` moves on.
class ToetsMama : public ShellForm {
    Q_OBJECT
  public:
    explicit ToetsMama(Vavizuv& vavizuv, ToetsMamaActions actions = {}, QWidget* parent = nullptr);

    // Starts the test the first time the form becomes active, and only then: a message box
    // closing or another window coming back never restarts it.
    void Form_Activate() override;
    void Form_Unload() override;

    void uitvoeren_Click();
    void knop_Click(int index);
    void alternatief_Click(int index);
    void antwoord_goed_Click();
    void antwoord_fout_Click();
    void volgende_Click();
    void Timer1_Timer();
    void einde_toets_Click();
    void k_Click(int index);
    void stopteken_Click();

    // Controls, named and indexed as the form has them.
    QLabel* opschriftbalk = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* toetslabel = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* opgavelabel = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* nogtedoenlabel = nullptr;
    QListWidget* opgavenlijst = nullptr;
    QPushButton* uitvoeren = nullptr;
    QPushButton* antwoord_goed = nullptr;
    QPushButton* antwoord_fout = nullptr;
    QPushButton* einde_toets = nullptr;
    platform::Timer Timer1;
    QLabel* Label1 = nullptr;
    platform::ControlArray<QLabel, 1, 7> vraag;
    platform::PictureBox* plaatje = nullptr;
    QLabel* Label2 = nullptr;
    platform::ControlArray<QPushButton, 1, 4> knop;
    platform::ControlArray<platform::ClickLabel, 1, 4> alternatief;
    QLabel* Label4 = nullptr;
    QPushButton* volgende = nullptr;
    QLabel* handje = nullptr;
    QLabel* berichtje = nullptr;
    QLabel* extraberichtje = nullptr;
    QLabel* extraextraberichtje = nullptr;
    platform::ClickLabel* stopteken = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* display = nullptr;
    platform::ControlArray<QPushButton, 0, 20> k;

    // The test name: the chosen file without "TOETS_".
    QString toetsnaam() const;
    bool gestart() const { return gestart_; }

  private:
    void bouwFormulier();
    void toetsStarten();
    // Back to the start page when the chosen test cannot be taken.
    void nietTeMaken(const QString& melding);
    void vastleggen(const QString& uitslag);
    void antwoordenUit();
    void nogTeDoenMinEen();
    // An item is done: the keyboard to `volgende`, so Enter moves on.
    void naarVolgende();
    // The end of the test at clock reading `moment`.
    void eindtijdMeten(double moment);
    // The end of the item's time: "Jammer....!", its message, on to the next item or the end.
    void tijdOm();
    QString berichttitel() const;

    Vavizuv& v_;
    Toetsvelden& m_;
    ToetsMamaActions actions_;
    bool gestart_ = false;
    tijdbalk::Stopvraag stopvraag_;
    // The clock when the current item's time ran out: a last item's time-out ends the test
    // there, also when it waited for the stop question's answer.
    double tijdOmMoment_ = 0;
};
