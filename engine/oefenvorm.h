#pragma once

#include "engine/tijdbalk.h"
#include "exercises/oefening.h"
#include "platform/forms.h"

#include <functional>

class QFrame;
class QPushButton;

namespace platform {
class Picture;
class PictureBox;
} // namespace platform

// The controls the practice form and the test form share, at the same twip rectangles: the
// question lines, the picture, the answer buttons with their texts, and the calculator.
namespace oefenvorm {

// The heading "VRAAG" and the seven question lines under it.
void vraagregels(platform::Form& form, QLabel*& Label1, platform::ControlArray<QLabel, 1, 7>& vraag);

platform::PictureBox* plaatje(platform::Form& form, platform::Picture& picture);

// The heading "ANTWOORD GEVEN", buttons "A" to "D" and the answer texts beside them, disabled as designed. A
// click on a text reports its index like a press on its button would.
void antwoorden(platform::Form& form, QLabel*& Label2, platform::ControlArray<QPushButton, 1, 4>& knop,
                platform::ControlArray<platform::ClickLabel, 1, 4>& alternatief,
                const std::function<void(int)>& knopClick, const std::function<void(int)>& alternatiefClick);

// The hidden calculator: its backing, display and 21 keys. `minPunten` is the font size of the
// "-" key, which the test form draws larger.
void rekenmachine(platform::Form& form, QFrame*& Shape1, QLabel*& display,
                  platform::ControlArray<QPushButton, 0, 20>& k, const std::function<void(int)>& kClick,
                  double minPunten = 8.25);

// The calculator's backing, display and keys, shown or hidden together.
void showCalculator(bool shown, QFrame* Shape1, QLabel* display,
                    platform::ControlArray<QPushButton, 0, 20>& k);

// What a new exercise asks of the form once its question stands: the calculator only when it is
// answered on it, and the time bar started when it is timed (the timer stopped when it is not).
template <typename Teller>
void showCalculatorAndTimeBar(const Opgave& o, QFrame* Shape1, QLabel* display,
                              platform::ControlArray<QPushButton, 0, 20>& k, platform::Picture& plaatje,
                              Teller& tijdteller, platform::Timer& timer) {
    showCalculator(o.antwoordmodus == QLatin1String("REKENMACHINE"), Shape1, display, k);
    if (o.tijdslimiet != 0)
        tijdbalk::starten(plaatje, o.tijdslimiet, tijdteller, timer);
    else
        timer.stop();
}

} // namespace oefenvorm
