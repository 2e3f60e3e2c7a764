#pragma once

#include <QString>

namespace platform {
class Picture;
}
class Regels;

// Carries out one drawing command of a worked explanation on the picture. Returns false for
// a command word it does not know (the caller then stops the explanation).
bool tekenopdracht(const QString& regel, platform::Picture& plaatje);

// Runs the script lines 1 to 7 until a line that is a single blank. Returns false when a line
// held an unknown command; the lines after it are not drawn.
bool voerScriptUit(const Regels& script, platform::Picture& plaatje);
