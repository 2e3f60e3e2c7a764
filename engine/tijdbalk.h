#pragma once

#include "platform/timer.h"

#include <QRect>

namespace platform {
class Picture;
}

// The time bar of a timed exercise, drawn on the exercise picture by the practice form and the
// test form alike: a yellow bar that a black bar covers from the left, one 200-twip step per
// tick. Both bars come from one twip rectangle and are filled the same way whatever pen the
// exercise left behind, so the black one covers the yellow one exactly at every scale.
namespace tijdbalk {

// The yellow bar for a limit of L ticks: from (2700 - 100 L, 1100), 200 (L - 1) wide, 300 high.
QRect geel(int limiet);

// Draws the yellow bar.
void geelTekenen(platform::Picture& plaatje, int limiet);

// The start of a timed exercise: the yellow bar, the tick count back to 0, the timer on.
template <typename Teller>
void starten(platform::Picture& plaatje, int limiet, Teller& tijdteller, platform::Timer& timer) {
    geelTekenen(plaatje, limiet);
    tijdteller = 0;
    timer.start();
}

// One tick: the black bar after `tik` ticks, from the yellow bar's corner, 200 per tick wide and
// `hoogte` high, in draw style inside solid (which the picture keeps afterwards).
void tikken(platform::Picture& plaatje, int limiet, int tik, int hoogte);

// The time is up: "Jammer....!" in large yellow letters under the bar, a line end after it.
// Bold and italic stay as the exercise left them.
void tijdOm(platform::Picture& plaatje);

// The stop question over a timed exercise, in both programs: the clock runs on while it is open;
// a time-out that falls meanwhile waits for the answer and comes at once when the pupil stays.
class Stopvraag {
  public:
    // Asks the question (`vraag` returns true when the program ends). True when the time ran out
    // under it and the pupil stays: the caller ends the exercise as timed out.
    template <typename Vraag> bool stel(Vraag vraag) {
        open_ = true;
        const bool stoppen = vraag();
        open_ = false;
        const bool tijdOm = tijdOm_ && !stoppen;
        tijdOm_ = false;
        return tijdOm;
    }
    // At a time-out: true while the question is open, and the time-out then waits for it.
    bool uitstellen() {
        if (open_) tijdOm_ = true;
        return open_;
    }
    // A new exercise: no time-out of the last one waits.
    void opnieuw() { tijdOm_ = false; }

  private:
    bool open_ = false;
    bool tijdOm_ = false;
};

} // namespace tijdbalk
