#pragma once

#include "exercises/oefening.h"

#include <QString>

// What "snel! (1)" and "snel! (2)" share: a length of three digits in one of seven units, a band
// that picks the conversion, the converted number built from the digits, and the time bar.
namespace snel {

// The factors by index: 0,001  0,01  0,1  10  100  1000.
enum Factor { Duizendste, Honderdste, Tiende, Tien, Honderd, Duizend };

struct Lengte {
    int variant = 1; // 1: three whole digits, 2: a decimal before the last one
    int d1 = 1, d2 = 0, d3 = 1;
    int eenheid = 1;       // 1 mm ... 7 km
    int band = 1;          // 1 to 3
    QString getal() const; // "507" or "50,7"
    // The number times a factor, written exactly with comma and thousands point.
    QString maal(int factor) const;
};

// Reseeds and draws the digits, reseeds and draws the unit, reseeds and draws the band.
Lengte trek(Oefening& o, int variant);

QString eenheid(int u);
QString factor(int f);
// How the number changes under a factor ("10 keer zo klein" for 0,1) and how the unit does.
QString getalZin(int f);
QString eenheidZin(int f);

// The yellow time bar the engine draws for a limit of L seconds.
void tijdbalk(platform::Picture& pic, int seconden);

} // namespace snel
