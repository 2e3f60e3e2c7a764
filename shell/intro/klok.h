#pragma once

#include "shell/intro/pagina.h"

#include <QString>

namespace platform {
class Picture;
class PictureBox;
} // namespace platform

// One time of the clock example: uur 1 to 22, minuten 10 to 55 in steps of 5.
struct KlokTijd {
    int uur = 0;
    int minuten = 0;
};

// Reseeds and draws the hour, then the minutes.
KlokTijd trekKloktijd(platform::Random& random);

// "'s nachts", "'s morgens", "'s middags" or "'s avonds", by the hour as drawn.
QString dagdeel(int uur);
// The time in Dutch words, "tien voor half vier".
QString tijdInWoorden(const KlokTijd& tijd);

// The three displays of one time: hands on the clock face, seven-segment digits with the part
// of the day, and the words.
void tekenWijzers(platform::Picture& klok, const KlokTijd& tijd);
void tekenCijfers(platform::Picture& cijfers, const KlokTijd& tijd);
void tekenWoorden(platform::Picture& woorden, const KlokTijd& tijd);
// The font size of the words: 20 points, or less where the longest time would not fit.
double woordgrootte(const platform::Picture& woorden);
// One seven-segment digit with its top-left corner at (x, y); unlit segments are drawn black.
void tekenCijfer(platform::Picture& picture, double x, double y, int cijfer);

// The third page of booklet 6: each press on VOORBEELD shows a new random time three ways.
class Info3_boekje6 : public IntroPagina {
    Q_OBJECT
  public:
    explicit Info3_boekje6(const IntroContext& context);
    void voorbeeld_Click();
    void toonTijd(const KlokTijd& tijd);

    platform::PictureBox* Picture1 = nullptr;
    platform::PictureBox* Picture3 = nullptr;
    platform::PictureBox* Picture4 = nullptr;
    QPushButton* voorbeeld = nullptr;
};
