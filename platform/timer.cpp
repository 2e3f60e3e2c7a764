/*
 * Wraps a precise QTimer and re-emits its timeout as this object's own signal, so callers connect
 * to Timer alone.
 */
#include "platform/timer.h"

#include <algorithm>

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
}

void Timer::setInterval(int milliseconds) {
    // Negative intervals clamp to zero; a running timer restarts at once with the new interval.
    interval_ = std::max(0, milliseconds);
    if (timer_.isActive()) timer_.start(interval_);
}

void Timer::start() {
    timer_.start(interval_);
}

void Timer::stop() {
    timer_.stop();
}

} // namespace platform
