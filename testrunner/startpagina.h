#pragma once

#include "platform/forms.h"
#include "testrunner/toetsstate.h"

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

// Where the start page leads to; the program fills these in.
struct StartpaginaActions {
    std::function<void()> toetsOpenen;        // shows the test form for the chosen test
    std::function<void()> achtergrondSluiten; // the page is closed: the background goes too
    std::function<void()> beeindigen;         // the program ends
};

// The first working window of the test runner: the saved tests to choose from and the button
// that starts the chosen one. It is hidden, not closed, while a test runs.
class Startpagina : public platform::Form {
    Q_OBJECT
  public:
    explicit Startpagina(Module1& module1, StartpaginaActions actions = {}, QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Unload() override;

    void vavizuv_show_Click();
    void vavizuv_Click();
    void start_Click();

    QLabel* Label2 = nullptr;
    QListWidget* vavizuv_show = nullptr;
    QLabel* klaar = nullptr;
    QPushButton* start = nullptr;
    QListWidget* vavizuv = nullptr; // the test files of the working directory, never shown
    QLabel* Label1 = nullptr;

  private:
    void bouwFormulier();

    Module1& module1_;
    StartpaginaActions actions_;
};
