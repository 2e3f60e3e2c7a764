#include "platform/timer.h"

#include <QElapsedTimer>
#include <QtTest>

// Times here are generous: the tests run beside others, under sanitizers.
class TestTimer : public QObject {
    Q_OBJECT
  private slots:
    void ticksAtItsInterval();
    void pauseNeitherGivesNorTakesTime();
    void pauseOnlyWhatRuns();
    void stopEndsAPause();
};

void TestTimer::ticksAtItsInterval() {
    platform::Timer timer;
    timer.setInterval(200);
    QCOMPARE(timer.interval(), 200);
    QVERIFY(!timer.isActive());
    QSignalSpy ticks(&timer, &platform::Timer::timeout);
    timer.start();
    QVERIFY(timer.isActive());
    QTRY_COMPARE_WITH_TIMEOUT(ticks.size(), 3, 5000);
    timer.stop();
    QVERIFY(!timer.isActive());
}

void TestTimer::pauseNeitherGivesNorTakesTime() {
    platform::Timer timer;
    timer.setInterval(1500);
    QSignalSpy ticks(&timer, &platform::Timer::timeout);
    QElapsedTimer klok;
    timer.start();
    klok.start();
    QTest::qWait(900);
    timer.pause();
    const qint64 gelopen = klok.elapsed();
    QVERIFY(timer.isPaused());
    QVERIFY(timer.isActive()); // still switched on
    QTest::qWait(1800);        // longer than an interval: nothing while paused
    QCOMPARE(ticks.size(), 0);
    klok.restart();
    timer.resume();
    QVERIFY(!timer.isPaused());
    QVERIFY(ticks.wait(5000));
    // The rest of the interval, not a whole one.
    QVERIFY2(klok.elapsed() < 1500 - gelopen + 500, qPrintable(QString::number(klok.elapsed())));
    // Then whole intervals again.
    klok.restart();
    QVERIFY(ticks.wait(5000));
    QVERIFY2(klok.elapsed() > 1200, qPrintable(QString::number(klok.elapsed())));
}

void TestTimer::pauseOnlyWhatRuns() {
    platform::Timer timer;
    timer.setInterval(100);
    timer.pause();
    QVERIFY(!timer.isPaused());
    timer.resume();
    QVERIFY(!timer.isActive());
}

void TestTimer::stopEndsAPause() {
    platform::Timer timer;
    timer.setInterval(300);
    QSignalSpy ticks(&timer, &platform::Timer::timeout);
    timer.start();
    timer.pause();
    timer.stop();
    QVERIFY(!timer.isActive());
    QVERIFY(!timer.isPaused());
    timer.resume(); // nothing to resume
    QTest::qWait(600);
    QCOMPARE(ticks.size(), 0);
    // A new start runs whole intervals.
    QElapsedTimer klok;
    timer.start();
    klok.start();
    QVERIFY(ticks.wait(5000));
    QVERIFY(klok.elapsed() > 200);
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
