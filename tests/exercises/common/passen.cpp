/*
 * Tests passen::grootte. It tries sizes from van downward in steps of stap, calls the predicate on
 * each, and returns the first that passes. If nothing above ondergrens passes, it returns
 * ondergrens without trying it. For example, from 20 in half points with 18.7 as the largest
 * fitting size, it tries 20, 19.5, 19 and 18.5, then returns 18.5.
 */
#include "exercises/common/passen.h"
#include "generatortest.h"

namespace passen_test {

class TestPassen : public QObject {
    Q_OBJECT
  private slots:
    void firstSizeThatFits_data();
    void firstSizeThatFits();
};

void TestPassen::firstSizeThatFits_data() {
    QTest::addColumn<double>("van");
    QTest::addColumn<double>("stap");
    QTest::addColumn<double>("ondergrens");
    QTest::addColumn<double>("grens"); // the largest size that fits
    QTest::addColumn<double>("grootte");
    QTest::addColumn<QList<double>>("geprobeerd");
    QTest::newRow("fits at once") << 11.0 << 0.25 << 6.0 << 12.0 << 11.0 << QList<double>{11};
    QTest::newRow("in quarter points")
        << 11.0 << 0.25 << 6.0 << 10.5 << 10.5 << QList<double>{11, 10.75, 10.5};
    QTest::newRow("in half points") << 20.0 << 0.5 << 8.0 << 18.7 << 18.5
                                    << QList<double>{20, 19.5, 19, 18.5};
    // The floor is what is left when nothing above it fits; it is not tried.
    QTest::newRow("nothing fits") << 9.0 << 0.5 << 8.0 << 5.0 << 8.0 << QList<double>{9, 8.5};
    // 8.5 is tried and fails. 8 is the floor, so it is returned untried even though it would fit.
    QTest::newRow("only the floor fits") << 9.0 << 0.5 << 8.0 << 8.0 << 8.0 << QList<double>{9, 8.5};
    // Starting at the floor leaves nothing to try, so the predicate is never called.
    QTest::newRow("starting at the floor") << 8.0 << 0.5 << 8.0 << 20.0 << 8.0 << QList<double>{};
}

void TestPassen::firstSizeThatFits() {
    QFETCH(double, van);
    QFETCH(double, stap);
    QFETCH(double, ondergrens);
    QFETCH(double, grens);
    QFETCH(double, grootte);
    QFETCH(QList<double>, geprobeerd);
    // maten records every size the predicate is asked about, in order, so the test checks the
    // steps as well as the result.
    QList<double> maten;
    QCOMPARE(passen::grootte(van, stap, ondergrens,
                             [&](double g) {
                                 maten << g;
                                 return g <= grens;
                             }),
             grootte);
    QCOMPARE(maten, geprobeerd);
}

GENERATOR_TEST(TestPassen)
} // namespace passen_test

#include "passen.moc"
