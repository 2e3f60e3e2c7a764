/*
 * Tests the three generators behind platform::Random. ScriptedRandom hands out its queued values
 * in order and ignores reseeds, which it only counts. Past its script it keeps returning varied
 * numbers in [0, 1) and flags ranOut. SeededRandom must give the same sequence for the same seed,
 * a different one for another seed, ignore reseed and spread its draws evenly. ClockRandom must
 * stay in [0, 1) and keep giving distinct values even when reseeded before every draw, including
 * across two instances.
 */
#include "platform/random.h"
#include "teststart.h"

#include <QSet>
#include <QTest>

#include <array>

using platform::ClockRandom;
using platform::ScriptedRandom;
using platform::SeededRandom;

namespace {

// With reseedEachTime set, reseed() runs before every next(), as a redraw loop would call it. With
// the default, the generator is never reseeded, so the two modes can be compared on the same seed.
QList<float> draws(platform::Random& random, int count, bool reseedEachTime = false) {
    QList<float> out;
    for (int i = 0; i < count; ++i) {
        if (reseedEachTime) random.reseed();
        out.append(random.next());
    }
    return out;
}

// The test is written negated so that a NaN, which fails both comparisons, also counts as out of
// range.
bool inUnitRange(const QList<float>& values) {
    for (float v : values)
        if (!(v >= 0.0f && v < 1.0f)) return false;
    return true;
}

} // namespace

class TestRandom : public QObject {
    Q_OBJECT

  private slots:
    void scriptedReturnsValuesInOrder();
    void scriptedRunsOut();
    void scriptedAppend();
    void seededIsReproducible();
    void seededDiffersBySeed();
    void seededIgnoresReseed();
    void seededIsUniform_data();
    void seededIsUniform();
    void clockStaysInRange();
    void clockReseedLoopKeepsMovingOn();
    void clockInstancesDiffer();
};

void TestRandom::scriptedReturnsValuesInOrder() {
    ScriptedRandom random{0.1f, 0.9f, 0.5f};
    QCOMPARE(random.remaining(), 3);
    QCOMPARE(random.next(), 0.1f);
    // A reseed between draws neither skips nor restarts the script: the values still come in order
    // and the reseeds are only counted.
    random.reseed();
    QCOMPARE(random.next(), 0.9f);
    random.reseed();
    QCOMPARE(random.next(), 0.5f);
    QCOMPARE(random.used(), 3);
    QCOMPARE(random.remaining(), 0);
    QCOMPARE(random.reseeds(), 2);
    // Using up the script exactly is not running out; ranOut only turns true once next() is called
    // past the last scripted value.
    QVERIFY(!random.ranOut());
}

void TestRandom::scriptedRunsOut() {
    ScriptedRandom random{0.25f};
    QCOMPARE(random.next(), 0.25f);
    QVERIFY(!random.ranOut());
    // Past the script the numbers go on (so a redraw loop cannot hang a test), in range and
    // not stuck on one value.
    QSet<float> after;
    for (int i = 0; i < 50; ++i) {
        const float v = random.next();
        QVERIFY(v >= 0.0f && v < 1.0f);
        after.insert(v);
    }
    QVERIFY(random.ranOut());
    QVERIFY(after.size() > 40);

    // An empty script runs out on the very first draw and still returns a number in range.
    ScriptedRandom empty;
    const float v = empty.next();
    QVERIFY(v >= 0.0f && v < 1.0f);
    QVERIFY(empty.ranOut());
}

void TestRandom::scriptedAppend() {
    ScriptedRandom random(QList<float>{0.3f});
    random.append(0.7f);
    QCOMPARE(random.next(), 0.3f);
    QCOMPARE(random.next(), 0.7f);
    QVERIFY(!random.ranOut());
}

void TestRandom::seededIsReproducible() {
    SeededRandom a(12345);
    SeededRandom b(12345);
    QCOMPARE(draws(a, 1000), draws(b, 1000));
}

void TestRandom::seededDiffersBySeed() {
    SeededRandom a(1);
    SeededRandom b(2);
    SeededRandom zero(0);
    const QList<float> fromA = draws(a, 100);
    QVERIFY(fromA != draws(b, 100));
    // A zero seed must not leave the generator stuck at zero.
    const QList<float> fromZero = draws(zero, 100);
    // Requiring more than 90 distinct values out of 100 rules out a generator that repeats one
    // value or cycles through a few.
    QVERIFY(QSet<float>(fromZero.begin(), fromZero.end()).size() > 90);
}

void TestRandom::seededIgnoresReseed() {
    SeededRandom a(77);
    SeededRandom b(77);
    // One generator is reseeded before each of its 200 draws and the other never is; equal lists
    // show that reseed leaves a seeded sequence alone.
    QCOMPARE(draws(a, 200, true), draws(b, 200, false));
}

void TestRandom::seededIsUniform_data() {
    QTest::addColumn<quint64>("seed");
    QTest::newRow("0") << quint64(0);
    QTest::newRow("1") << quint64(1);
    // The rows cover both ends of the quint64 seed range.
    QTest::newRow("large") << quint64(0xFFFFFFFFFFFFFFFFull);
}

void TestRandom::seededIsUniform() {
    QFETCH(quint64, seed);
    SeededRandom random(seed);
    constexpr int count = 100000;
    std::array<int, 10> buckets{};
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const float v = random.next();
        QVERIFY2(v >= 0.0f && v < 1.0f, qPrintable(QString::number(double(v))));
        // The range check must come first: QVERIFY2 returns from the test on failure, so an
        // out-of-range v never reaches the bucket index. For example, v = 0.37 goes into bucket 3.
        ++buckets[std::size_t(v * 10.0f)];
        sum += v;
    }
    // Each tenth expects 10000 with a spread of about 95; 600 is far outside chance.
    for (int b : buckets)
        QVERIFY2(qAbs(b - count / 10) < 600, qPrintable(QString::number(b)));
    // The mean of 100000 uniform draws has a spread of roughly 0.001, so a tolerance of 0.01 only
    // trips on a skewed generator.
    QVERIFY(qAbs(sum / count - 0.5) < 0.01);
}

void TestRandom::clockStaysInRange() {
    ClockRandom random;
    QVERIFY(inUnitRange(draws(random, 10000)));
    // The reseeded path is checked separately, since reseeding may take a different route through
    // the generator.
    QVERIFY(inUnitRange(draws(random, 1000, true)));
}

// Generators reseed inside redraw loops; many reseeds within one clock tick must not make the
// loop see the same number again and again.
void TestRandom::clockReseedLoopKeepsMovingOn() {
    ClockRandom random;
    const QList<float> values = draws(random, 1000, true);
    QVERIFY(inUnitRange(values));
    const auto distinct = QSet<float>(values.begin(), values.end()).size();
    QVERIFY2(distinct >= 990, qPrintable(QString::number(distinct)));
}

void TestRandom::clockInstancesDiffer() {
    ClockRandom a;
    ClockRandom b;
    QList<float> fromA;
    QList<float> fromB;
    for (int i = 0; i < 1000; ++i) {
        a.reseed();
        b.reseed();
        fromA.append(a.next());
        fromB.append(b.next());
    }
    QVERIFY(fromA != fromB);
    QSet<float> all(fromA.begin(), fromA.end());
    all.unite(QSet<float>(fromB.begin(), fromB.end()));
    // Both generators are reseeded in lockstep; at least 1980 distinct values out of 2000 means
    // two instances made close together still don't share a sequence.
    QVERIFY2(all.size() >= 1980, qPrintable(QString::number(all.size())));
}

REKEN_TEST_MAIN(TestRandom)
#include "tst_random.moc"
