#pragma once

#include "platform/forms.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The one working form of the test maker: the saved tests, the content of the one on show,
// the new test being composed and the catalogue to compose it from.
class frmVAVIZUV : public platform::Form {
    Q_OBJECT
  public:
    // The start form is unloaded with this one.
    explicit frmVAVIZUV(platform::Form* startpagina = nullptr, QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Unload() override;

    void TAKENenBOEKJES_Click();
    void toevoegen_Click();
    void alles_toevoegen_Click();
    void weglaten_Click();
    void verwijderen_Click();
    void bewaren_Click();
    void vavizuv_show_Click();
    void vavizuv_Click();
    void actueletoetsinhoud_show_Click();
    void kopieren_Click();
    void toetsverwijderen_Click();

    QLabel* Label9 = nullptr;
    QLabel* grootvenster = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* TAKENenBOEKJES = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* vavizuv_show = nullptr;
    QListWidget* actueletoetsinhoud_show = nullptr;
    QListWidget* verzameling_show = nullptr;
    QListWidget* sommen_show = nullptr;
    QPushButton* kopieren = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* alles_toevoegen = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* toevoegen = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* aantal = nullptr;
    QPushButton* toetsverwijderen = nullptr;
    QPushButton* verwijderen = nullptr;
    QPushButton* weglaten = nullptr;
    QListWidget* vavizuv = nullptr; // the test files, never shown
    QPushButton* bewaren = nullptr;
    QLabel* Label6 = nullptr;

    QString laatstetoetsnaam;
    QString nieuwetoetsnaam;
    QString inhoudgekopieerd;
    QString allestoegevoegd;

  private:
    void bouwFormulier();
    void toetslijstenOpbouwen();
    void toetsNietMeerTonen();
    void aantalBijwerken();
    void voegToe(const QListWidget* bron);

    QPointer<platform::Form> startpagina_;
};
