#pragma once

#include "platform/picture.h"

#include <QString>

// Drawing pieces that generators and the worked explanations share.
namespace tekenen {

// Prints at (x, y) in the current colour and font; with a line end unless told otherwise.
void printOp(platform::Picture& p, double x, double y, const QString& tekst, bool regeleinde = true);

// A mixed number in white as the explanations draw it: the whole part (left out when 0) at
// size 12, the numerator and denominator at size 8.25 around a bar 200 twips long, all shifted
// by the number of digits of each part; a long numerator keeps clear of the whole part.
// Leaves the colour white and the size 8.25.
void gemengdGetal(platform::Picture& p, double x, double y, double heel, double teller, double noemer);

// How far a mixed number drawn by gemengdGetal at x reaches left and right of x, measured in the
// picture's font (whole part, numerator, bar and denominator together).
struct Strook {
    double links, rechts;
};
Strook gemengdGetalStrook(double heel, double teller, double noemer);

// The number of digits of a whole number written without blanks ("-12" counts 3).
int cijfers(double v);

} // namespace tekenen
