#include "platform/timer.h"

#include <algorithm>

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // After the rest of a paused interval, whole intervals again.
        if (shortened_) {
            shortened_ = false;
            timer_.start(interval_);
        }
        emit timeout();
    });
}

void Timer::setInterval(int milliseconds) {
    interval_ = std::max(0, milliseconds);
    if (timer_.isActive() && !shortened_) timer_.start(interval_);
}

void Timer::start() {
    paused_ = false;
    shortened_ = false;
    timer_.start(interval_);
}

void Timer::stop() {
    paused_ = false;
    shortened_ = false;
    timer_.stop();
}

void Timer::pause() {
    if (!timer_.isActive()) return;
    remaining_ = std::max(0, timer_.remainingTime());
    timer_.stop();
    paused_ = true;
}

void Timer::resume() {
    if (!paused_) return;
    paused_ = false;
    shortened_ = true;
    timer_.start(remaining_);
}

} // namespace platform
