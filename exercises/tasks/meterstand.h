#pragma once

#include "platform/picture.h"

#include <QString>

// Gas meter readings as the gas exercises write them: whole cubic metres and thousandths.

// "3.579,712": the whole cubic metres with their thousands point, a comma and the three digits
// of the thousandths (0 to 999).
QString meterstand(int kubiekeMeters, int duizendsten);

// "m³", the unit of gas.
QString kubiekeMeter();

// The supplier's note of the gas and water exercises: "Het <verbruik> is gedaald van", last
// year's and this year's use (from x 2200, or a blank after last year's where that is wider), "<wat> per
// jaar." on white, and the supplier's name in blue at (afzenderX, 1600).
void verbruiksbrief(platform::Picture& pic, const QString& verbruik, const QString& vorig, const QString& nu,
                    const QString& wat, double afzenderX, const QString& afzender);
