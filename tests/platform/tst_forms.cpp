#include "platform/forms.h"

#include <QtTest>

namespace {

QStringList gebeurd;

class Proef : public platform::Form {
public:
    explicit Proef(QString naam) : Form(3000, 2000), naam_(std::move(naam)) {}
    void Form_Load() override { gebeurd << naam_ + ":load"; }
    void Form_Activate() override { gebeurd << naam_ + ":activate"; }
    void Form_Unload() override { gebeurd << naam_ + ":unload"; }

private:
    QString naam_;
};

void opruimen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void init() { gebeurd.clear(); }
    void showLoadsOnceAndActivates();
    void handOverShowsNextThenUnloadsCurrent();
    void unloadingTheActiveFormReactivatesThePreviousOnce();
    void closeBoxUnloads();
    void unloadFromOwnHandlerIsSafe();
    void controlArrayIndexing();
};

void TestForms::showLoadsOnceAndActivates() {
    auto* a = new Proef("a");
    platform::Forms::show(a);
    platform::Forms::show(a); // already active: nothing more
    QCOMPARE(gebeurd, (QStringList{"a:load", "a:activate"}));
    QCOMPARE(platform::Forms::active(), a);
    platform::Forms::unload(a);
    opruimen();
}

void TestForms::handOverShowsNextThenUnloadsCurrent() {
    auto* a = new Proef("a");
    platform::Forms::show(a);
    auto* b = new Proef("b");
    platform::Forms::show(b);
    platform::Forms::unload(a);
    QCOMPARE(gebeurd, (QStringList{"a:load", "a:activate", "b:load", "b:activate", "a:unload"}));
    QCOMPARE(platform::Forms::active(), b);
    QPointer<Proef> weg(a);
    opruimen();
    QVERIFY(weg.isNull());
    platform::Forms::unload(b);
    opruimen();
}

void TestForms::unloadingTheActiveFormReactivatesThePreviousOnce() {
    auto* mama = new Proef("mama");
    platform::Forms::show(mama);
    auto* score = new Proef("score");
    platform::Forms::show(score);
    gebeurd.clear();
    platform::Forms::unload(score);
    platform::Forms::unload(score); // a second unload does nothing
    QCOMPARE(gebeurd, (QStringList{"score:unload", "mama:activate"}));
    opruimen();
    platform::Forms::unload(mama);
    opruimen();
}

void TestForms::closeBoxUnloads() {
    auto* mama = new Proef("mama");
    platform::Forms::show(mama);
    auto* info = new Proef("info");
    platform::Forms::show(info);
    gebeurd.clear();
    info->close();
    QCOMPARE(gebeurd, (QStringList{"info:unload", "mama:activate"}));
    opruimen();
    platform::Forms::unload(mama);
    opruimen();
}

void TestForms::unloadFromOwnHandlerIsSafe() {
    auto* a = new Proef("a");
    platform::Forms::show(a);
    QPointer<Proef> p(a);
    QTimer::singleShot(0, a, [a] { platform::Forms::unload(a); });
    QTRY_VERIFY(p.isNull());
}

void TestForms::controlArrayIndexing() {
    platform::ControlArray<QWidget, 0, 6> regels;
    QWidget w;
    regels[0] = &w;
    regels[6] = &w;
    QCOMPARE(regels.first(), 0);
    QCOMPARE(regels.last(), 6);
    QCOMPARE(regels.indexOf(&w), 0);
    QCOMPARE(regels.indexOf(nullptr), 1);
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
