#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

// A repeating timer like the forms' timers, whose time can stand still: pause() keeps what is
// left of the running interval, resume() goes on from there, so a pause neither gives nor takes
// any time. Start and stop work as ever and end a pause.
class Timer : public QObject {
    Q_OBJECT
  public:
    explicit Timer(QObject* parent = nullptr);

    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void start();
    void stop();
    // Switched on, running or paused.
    bool isActive() const { return paused_ || timer_.isActive(); }
    bool isPaused() const { return paused_; }
    // Only a running timer pauses; only a paused one resumes.
    void pause();
    void resume();

  signals:
    void timeout();

  private:
    QTimer timer_;
    int interval_ = 0;
    int remaining_ = 0;
    bool paused_ = false;
    bool shortened_ = false; // the rest of an interval after a pause is running
};

} // namespace platform
