#pragma once

#include "shell/intro/pagina.h"

// The second page of booklet 3: its last panel line shows one and three quarters.
class Info2_boekje3 : public IntroPagina {
    Q_OBJECT
  public:
    explicit Info2_boekje3(const IntroContext& context);
    void Form_Load() override;

    QLabel* labeltje = nullptr;
};

// The third page of booklet 5: the first press on its button shows the cartoon and turns the
// button into "sommen maken"; the second press returns to the exercises.
class Info3_boekje5 : public IntroPagina {
    Q_OBJECT
  public:
    explicit Info3_boekje5(const IntroContext& context);
    void verder_Click() override;

    QWidget* Image1 = nullptr;
};
