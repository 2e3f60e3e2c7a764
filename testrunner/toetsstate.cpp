/*
 * Gives seconds on a monotonic clock, counted from the first call, through one static timer
 * started then.
 */
#include "testrunner/toetsstate.h"

#include <QElapsedTimer>

double monotoneSeconden() {
    static const QElapsedTimer sinds = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(sinds.nsecsElapsed()) / 1e9;
}
