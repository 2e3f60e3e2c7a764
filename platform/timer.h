#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

// A repeating timer like the forms' timers: it never ticks before its interval is over. Its tick
// is a signal of its own, so a test sends it to make a second pass without waiting for one.
class Timer : public QObject {
    Q_OBJECT
  public:
    explicit Timer(QObject* parent = nullptr);

    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }

  signals:
    void timeout();

  private:
    QTimer timer_;
    int interval_ = 0;
};

} // namespace platform
