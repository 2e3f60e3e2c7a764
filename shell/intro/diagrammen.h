#pragma once

#include "shell/intro/pagina.h"

#include <array>

namespace platform {
class Picture;
} // namespace platform

// The five example charts of booklet 4, each drawn on a cleared picture with a short
// explanation underneath. Colours, draw width and italic carry over from one chart to the next.
void tekenStaaf(platform::Picture& venster, platform::Random& random);
// Pie chart 1, 2 or 3.
void tekenSector(platform::Picture& venster, int grafiek);
void tekenLijn(platform::Picture& venster, platform::Random& random);
// Returns the four percentages from left to right.
std::array<int, 4> tekenBalk(platform::Picture& venster, platform::Random& random);
void tekenMannetjeVrouwtje(platform::Picture& venster, platform::Random& random);

// The third page of booklet 4: five buttons, each showing one kind of chart.
class Info3_boekje4 : public IntroPagina {
    Q_OBJECT
  public:
    explicit Info3_boekje4(const IntroContext& context);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    platform::PictureBox* venster = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;

    // The pie chart shown last, 1 to 3; 0 before the first. Each opening starts again at 1.
    int sectorgrafiek = 0;
};
