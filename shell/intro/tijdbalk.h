#pragma once

#include "shell/intro/pagina.h"

#include "platform/timer.h"

// The second page of booklet 9: "BALK" shows how the time bar of a timed exercise runs out,
// a quarter each second. A timer paces it, so the page keeps responding while it runs.
class Info2_boekje9 : public IntroPagina {
    Q_OBJECT
  public:
    explicit Info2_boekje9(const IntroContext& context);
    void balk_Click();

    platform::PictureBox* Picture1 = nullptr;
    QPushButton* balk = nullptr;
    platform::Timer balkTimer;

  private:
    // Covers the next quarter of the bar, from the left.
    void dekAf();
    int stap_ = 0;
};
