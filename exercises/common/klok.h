#pragma once

#include "platform/picture.h"

#include <QColor>

// Clocks as exercises and introduction pages draw them: the hands of a dial and seven-segment
// digits. The programs reckon with pi as 3.14, so a full turn is 6.28.
namespace klok {

// The direction of a hand in radians, counterclockwise from the positive x axis, so that
// twelve o'clock is 1.57. The hour is not reduced to twelve hours: the angle repeats.
double uurhoek(int uur, int minuten);
double minuuthoek(int minuten);

// A hand from the centre (x, y), lengte twips long in direction hoek, y growing downwards on
// the screen. A negative length draws the tail that sticks out behind the centre.
void wijzer(platform::Picture& p, double x, double y, double hoek, double lengte, const QColor& kleur);

// Hour hand, minute hand and, when staart is not 0, the minute hand's tail, in that order.
void wijzers(platform::Picture& p, double x, double y, int uur, int minuten, double uurlengte,
             double minuutlengte, const QColor& kleur, double staart = 0);

// Segment numbers of a seven-segment digit, in the order they are drawn.
enum Segment { LinksBoven, Boven, RechtsBoven, RechtsOnder, Onder, LinksOnder, Midden };

// The segments a digit 0 to 9 lights, bit i for segment i; 0 (all dark) for anything else.
unsigned verlichteSegmenten(int cijfer);

struct Segmentstijl {
    double schaal = 1; // 1: a cell of 250 by 500 twips, segments 150 and 175 long
    int breedte = 2;   // draw width of every segment, pixels
    QColor aan, uit;   // lit and dark segments; dark ones wipe an earlier digit
};

// One digit drawn as all seven segments, lit or dark, in a cell whose top-left corner is (x, y).
// Sets the draw width, which stays after it.
void segmentcijfer(platform::Picture& p, double x, double y, int cijfer, const Segmentstijl& stijl);

} // namespace klok
