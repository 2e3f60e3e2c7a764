#pragma once

#include "desktop/achtergrond.h"
#include "testrunner/startpagina.h"
#include "testrunner/toetsmama.h"
#include "testrunner/toetsstate.h"

#include <QPointer>
#include <functional>

// The test runner's road through its forms: the background, the start page, and one test form
// per test. The start page is hidden while a test runs and shown again after it; the first
// form that closes takes the background with it.
class VavizuvProgram {
  public:
    explicit VavizuvProgram(Vavizuv& vavizuv);
    // Destroys every form still there.
    ~VavizuvProgram();
    VavizuvProgram(const VavizuvProgram&) = delete;
    VavizuvProgram& operator=(const VavizuvProgram&) = delete;

    // Shows the background form; its timer opens the start page.
    Achtergrond* start();
    // The start page, made and shown the first time.
    Startpagina* toonStartpagina();
    // A new test form for the chosen test, shown: its activation starts the test.
    ToetsMama* openToets();
    void sluitAchtergrond();
    // Closes the test form and shows the start page as it was left.
    void terugNaarStart();

    Achtergrond* achtergrond() const { return achtergrond_; }
    Startpagina* startpagina() const { return startpagina_; }
    ToetsMama* mama() const { return mama_; }

    // Ends the program: the event loop stops. Tests put their own here.
    std::function<void()> beeindigen;

  private:
    Vavizuv& v_;
    QPointer<Achtergrond> achtergrond_;
    QPointer<Startpagina> startpagina_;
    QPointer<ToetsMama> mama_;
};
