#include "desktop/achtergrond.h"
#include "platform/forms.h"
#include "teststart.h"

#include <QPointer>
#include <QTest>
#include <QWindow>

// The background form on its own, as the test maker uses it: no practice shell around it.
class TestAchtergrond : public QObject {
    Q_OBJECT

  private slots:
    void opensTheFirstFormOnce();
    void onlyTheProgramClosesIt();
};

void TestAchtergrond::opensTheFirstFormOnce() {
    int geopend = 0;
    QPointer<platform::Form> eerste;
    Achtergrond* achtergrond = nullptr;
    achtergrond = new Achtergrond([&] {
        ++geopend;
        eerste = new platform::Form(3000, 2000, achtergrond);
        platform::Forms::show(eerste);
    });
    platform::Forms::show(achtergrond);
    QVERIFY(achtergrond->isVisible());
    QCOMPARE(achtergrond->palette().color(QPalette::Window), QColor(0, 0, 192));
    QVERIFY(achtergrond->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(geopend, 0);

    QTRY_COMPARE_WITH_TIMEOUT(geopend, 1, 30000); // room for a loaded machine
    QVERIFY(!achtergrond->Timer1.isActive());
    QTest::qWait(300);
    QCOMPARE(geopend, 1);
    // A window the background owns, so the window manager keeps it in front.
    QVERIFY(eerste);
    QCOMPARE(eerste->windowHandle()->transientParent(), achtergrond->windowHandle());
    delete achtergrond;
    QVERIFY(eerste.isNull());
}

void TestAchtergrond::onlyTheProgramClosesIt() {
    QPointer<Achtergrond> achtergrond = new Achtergrond({});
    platform::Forms::show(achtergrond);
    QCloseEvent verzoek;
    QCoreApplication::sendEvent(achtergrond->windowHandle(), &verzoek);
    QVERIFY(platform::Forms::isLoaded(achtergrond));
    QVERIFY(achtergrond->isVisible());

    platform::Forms::unload(achtergrond);
    QVERIFY(!platform::Forms::isLoaded(achtergrond));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(achtergrond.isNull());
}

REKEN_TEST_MAIN(TestAchtergrond)
#include "tst_achtergrond.moc"
