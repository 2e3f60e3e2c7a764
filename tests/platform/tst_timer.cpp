#include "platform/timer.h"
#include "teststart.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// These tests run beside others, under sanitizers, on machines of any load: they check the
// order and the number of ticks and how long a tick took at least, never that it came soon
// enough. A timer that never ticks is caught by the test runner's own timeout.

namespace {

// Runs the event loop until `spy` has seen `n` signals.
void wachtOp(QSignalSpy& spy, qsizetype n) {
    while (spy.size() < n)
        spy.wait(1000);
}

} // namespace

class TestTimer : public QObject {
    Q_OBJECT
  private slots:
    void ticksAtItsInterval();
    void stopThenStartRunsWholeIntervals();
};

void TestTimer::ticksAtItsInterval() {
    platform::Timer timer;
    timer.setInterval(200);
    QCOMPARE(timer.interval(), 200);
    QVERIFY(!timer.isActive());
    QSignalSpy ticks(&timer, &platform::Timer::timeout);
    QElapsedTimer klok;
    klok.start();
    timer.start();
    QVERIFY(timer.isActive());
    wachtOp(ticks, 3);
    // Three whole intervals at least: a tick never comes early.
    QVERIFY2(klok.elapsed() >= 3 * 200 - 5, qPrintable(QString::number(klok.elapsed())));
    timer.stop();
    QVERIFY(!timer.isActive());
    // Stopped: two more intervals pass without a tick.
    const qsizetype n = ticks.size();
    QTest::qWait(400);
    QCOMPARE(ticks.size(), n);
}

void TestTimer::stopThenStartRunsWholeIntervals() {
    platform::Timer timer;
    timer.setInterval(300);
    QSignalSpy ticks(&timer, &platform::Timer::timeout);
    timer.start();
    timer.stop();
    QVERIFY(!timer.isActive());
    QTest::qWait(600);
    QCOMPARE(ticks.size(), 0);
    // A new start runs whole intervals.
    QElapsedTimer klok;
    klok.start();
    timer.start();
    wachtOp(ticks, 1);
    QVERIFY2(klok.elapsed() >= 300 - 5, qPrintable(QString::number(klok.elapsed())));
    timer.stop();
}

REKEN_TEST_MAIN(TestTimer)
#include "tst_timer.moc"
