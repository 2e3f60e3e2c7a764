#include "platform/timer.h"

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

// Remembers the order in which timers tick, each under its name, and when the followed timer
// ticked.
struct Volgorde {
    QStringList ticks;
    QList<qint64> tijden;
    QElapsedTimer klok;
    void volg(platform::Timer& timer, const QString& naam) {
        klok.start();
        QObject::connect(&timer, &platform::Timer::timeout, [this, naam] {
            ticks << naam;
            tijden << klok.elapsed();
        });
    }
    // A one-shot reference, started now.
    void referentie(QObject* ouder, int milliseconds, const QString& naam) {
        auto* t = new QTimer(ouder);
        t->setTimerType(Qt::PreciseTimer);
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, [this, naam] { ticks << naam; });
        t->start(milliseconds);
    }
};

} // namespace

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

void TestTimer::pauseNeitherGivesNorTakesTime() {
    const int interval = 2000;
    platform::Timer timer;
    timer.setInterval(interval);
    QSignalSpy ticks(&timer, &platform::Timer::timeout);
    Volgorde volgorde;
    volgorde.volg(timer, QStringLiteral("timer"));
    QObject referenties;

    // Pause half way through the first interval; on a busy machine the wait can overrun the
    // interval, and then the pause is tried again.
    qint64 voor = 0, na = 0;
    for (int poging = 1;; ++poging) {
        ticks.clear();
        volgorde.ticks.clear();
        volgorde.tijden.clear();
        timer.start();
        QElapsedTimer klok;
        klok.start();
        QTest::qWait(interval / 2);
        voor = klok.elapsed(); // at most what the timer has run
        timer.pause();
        na = klok.elapsed(); // at least what the timer has run
        if (ticks.isEmpty()) break;
        QVERIFY2(poging < 10, "the first interval always ran out before the pause");
    }
    QVERIFY(timer.isPaused());
    QVERIFY(timer.isActive()); // still switched on

    // Paused: a whole interval and more passes without a tick.
    volgorde.referentie(&referenties, interval + 200, QStringLiteral("pauze voorbij"));
    while (volgorde.ticks.isEmpty())
        QTest::qWait(50);
    QCOMPARE(volgorde.ticks, QStringList{QStringLiteral("pauze voorbij")});
    QCOMPARE(ticks.size(), 0);

    // Resumed: the rest of the interval, not a whole one and not less than the rest.
    volgorde.ticks.clear();
    volgorde.tijden.clear();
    QElapsedTimer sindsHervat;
    timer.resume();
    sindsHervat.start();
    QVERIFY(!timer.isPaused());
    volgorde.referentie(&referenties, static_cast<int>(interval - voor) + 50, QStringLiteral("rest voorbij"));
    wachtOp(ticks, 1);
    QVERIFY2(sindsHervat.elapsed() >= interval - na - 5, qPrintable(QString::number(sindsHervat.elapsed())));
    while (volgorde.ticks.size() < 2)
        QTest::qWait(50);
    QCOMPARE(volgorde.ticks, (QStringList{QStringLiteral("timer"), QStringLiteral("rest voorbij")}));

    // Then whole intervals again.
    wachtOp(ticks, 2);
    const qint64 tussen = volgorde.tijden.at(1) - volgorde.tijden.at(0);
    QVERIFY2(tussen >= interval - 5, qPrintable(QString::number(tussen)));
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
    klok.start();
    timer.start();
    wachtOp(ticks, 1);
    QVERIFY2(klok.elapsed() >= 300 - 5, qPrintable(QString::number(klok.elapsed())));
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
