#pragma once

#include "shell/intro/paginarekenmachine.h"

class Mama;

namespace platform {
class Form;
} // namespace platform

// What the introduction examples keep for the whole run: the number line's variant counter
// and the page calculator's registers. The program owns one; every page reads and writes it.
struct IntroductieStaat {
    int getallenlijnVariant = 0;
    PaginaRekenmachine rekenmachine;
};

// Shows the first introduction page of a booklet (1 to 12; 7 and 8 share one set) over the
// exercise form, which stays open underneath; the chain of pages hands control back to it.
// Another booklet number opens nothing. Returns the page shown, or nullptr.
platform::Form* openIntroductie(Mama& mama, int boekje, IntroductieStaat& staat);

// Unloads every introduction page still open, as when the exercise form is left for the menu.
void sluitIntroductie();
