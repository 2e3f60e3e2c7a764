#pragma once

#include <QString>

// Gas meter readings as the gas exercises write them: whole cubic metres and thousandths.

// "3.579,712": a point before the last three whole digits (one point only), a comma and the
// three digits of the thousandths.
QString meterstand(int kubiekeMeters, int duizendsten);

// "m³", the unit of gas.
QString kubiekeMeter();
