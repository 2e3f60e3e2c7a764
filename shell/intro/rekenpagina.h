#pragma once

#include "shell/intro/pagina.h"

class QFrame;

// The third page of booklet 12: a small working calculator of its own on the page.
class Info3_boekje12 : public IntroPagina {
    Q_OBJECT
  public:
    explicit Info3_boekje12(const IntroContext& context);
    void k_Click(int index);

    QWidget* Shape1 = nullptr;
    QLabel* display = nullptr;
    platform::ControlArray<QPushButton, 0, 20> k;
};
