#include <QtTest>
class TestIntroductie : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestIntroductie)
#include "tst_introductie.moc"
