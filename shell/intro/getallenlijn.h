#pragma once

#include "shell/intro/pagina.h"

#include <QString>

namespace platform {
class Picture;
} // namespace platform

// What one press of the number-line example showed.
struct Getallenlijnvoorbeeld {
    int variant = 0;  // 1: whole numbers, 2: tenths
    QString links;    // the label under the left long tick
    QString rechts;   // the label under the right long tick
    QString waarde;   // the number the arrow points at
    double pijlX = 0; // the arrow's tip
};

// Draws the next example on the number line. The variant counter alternates 1, 2, 1, ...;
// the draws continue the random sequence without a reseed.
Getallenlijnvoorbeeld tekenGetallenlijn(platform::Picture& rh, platform::Random& random, int& variant);

// The third page of booklet 11: each press on VOORBEELD draws a random number on a number line.
class Info3_boekje11 : public IntroPagina {
    Q_OBJECT
  public:
    explicit Info3_boekje11(const IntroContext& context);
    void vb_Click();

    QPushButton* vb = nullptr;
    platform::PictureBox* rh = nullptr;
};
