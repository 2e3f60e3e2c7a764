#pragma once

#include "platform/forms.h"

#include <QPointer>

class Mama;
class QLabel;
class QPushButton;
struct Globalen;

// The score sheet over the exercise form: the run results of this stay on the form, and a
// fuller print-out with the counts per exercise title. It only reads the results.
class Scoreblad : public platform::Form {
    Q_OBJECT
  public:
    explicit Scoreblad(Mama& mama, QWidget* parent = nullptr);

    void Form_Load() override;
    // Empties the exercise form's list: the form fills it again when it becomes active.
    void Form_Unload() override;
    void Command1_Click();
    void afdrukken_Click();

    QLabel* opschriftbalk = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* aantal_label = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* nulfout_label = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* eenfout_label = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* tweefout_label = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* afdrukken = nullptr;

  private:
    void bouwFormulier();

    QPointer<Mama> mama_;
    Globalen& g_;
};
