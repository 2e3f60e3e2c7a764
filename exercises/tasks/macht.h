#pragma once

#include "platform/picture.h"

#include <QString>

// A power on the picture: after the base, the exponent is printed smaller and higher, and the
// position goes back to the base line in the base's size, so the rest of the text follows on.
namespace macht {

struct Regel {
    double basisY;       // the base line
    double basisGrootte; // font size of the base and of what follows
    double exponentY;    // the raised line of the exponent
    double exponentGrootte;
};

// How far the exponent stands from the base (twips).
constexpr double vrij = 15;

// Prints the exponent staying on the line, then sets the base line and size again; at the end
// of a line (regeleinde) it ends the line instead.
void exponent(platform::Picture& p, const QString& tekst, const Regel& regel, bool regeleinde = false);

// Whole-number power; the exercises keep to small bases and exponents.
constexpr int tot(int grondtal, int exponent) {
    int uitkomst = 1;
    for (int i = 0; i < exponent; ++i)
        uitkomst *= grondtal;
    return uitkomst;
}

} // namespace macht
