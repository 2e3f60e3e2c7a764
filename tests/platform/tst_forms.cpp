#include "platform/forms.h"
#include "platform/twips.h"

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

void opruimen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool isRood(QRgb p) {
    return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110;
}

// How many lines the caption takes as drawn: the height of its red ink (the caption's colour)
// in lines of the button's font.
int regelsGetekend(const QImage& beeld, const QFont& font) {
    int boven = -1, onder = -1;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (isRood(beeld.pixel(x, y))) {
                if (boven < 0) boven = y;
                onder = y;
                break;
            }
    if (boven < 0) return 0;
    return qCeil((onder - boven + 1) / QFontMetricsF(font).lineSpacing());
}

QImage teken(platform::WrapButton& knop, int breedte, int hoogte) {
    platform::setTextColor(&knop, Qt::red);
    knop.setGeometry(platform::twipRect(0, 0, breedte, hoogte));
    return knop.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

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
    void wrapButtonBreaksItsCaption_data();
    void wrapButtonBreaksItsCaption();
    void wrapButtonKeepsItsMargins();
    void disabledWrapButtonGreysItsCaption();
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

void TestForms::wrapButtonBreaksItsCaption_data() {
    QTest::addColumn<QString>("opschrift");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("wrap");
    QTest::addColumn<int>("regels");
    QTest::newRow("two words on a tall button")
        << "mannetje/ vrouwtje" << 1005 << 615 << int(QTextOption::WordWrap) << 2;
    QTest::newRow("one short word") << "staaf" << 1515 << 375 << int(QTextOption::WordWrap) << 1;
    // A word wider than the button only breaks where the wrap mode allows it.
    QTest::newRow("long word, words only")
        << "aantalopgavengedaan" << 1095 << 735 << int(QTextOption::WordWrap) << 1;
    QTest::newRow("long word, anywhere")
        << "aantalopgavengedaan" << 1095 << 735 << int(QTextOption::WrapAtWordBoundaryOrAnywhere) << 2;
}

void TestForms::wrapButtonBreaksItsCaption() {
    QFETCH(QString, opschrift);
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(int, wrap);
    QFETCH(int, regels);
    QWidget ouder;
    platform::WrapButton knop(opschrift, &ouder, static_cast<QTextOption::WrapMode>(wrap));
    QCOMPARE(knop.text(), opschrift);
    QCOMPARE(knop.focusPolicy(), Qt::TabFocus);
    QCOMPARE(regelsGetekend(teken(knop, breedte, hoogte), knop.font()), regels);
}

void TestForms::wrapButtonKeepsItsMargins() {
    QWidget ouder;
    const int rand = platform::px(300);
    platform::WrapButton knop(QStringLiteral("selectie toevoegen"), &ouder, QTextOption::WordWrap,
                              QMargins(rand, 0, rand, 0));
    const QImage beeld = teken(knop, 1500, 495);
    QCOMPARE(regelsGetekend(beeld, knop.font()), 2);
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (x < rand || x >= beeld.width() - rand)
                QVERIFY2(!isRood(beeld.pixel(x, y)), qPrintable(QString::number(x)));
}

void TestForms::disabledWrapButtonGreysItsCaption() {
    QWidget ouder;
    platform::WrapButton knop(QStringLiteral("als toets bewaren"), &ouder);
    knop.setEnabled(false);
    QCOMPARE(regelsGetekend(teken(knop, 3135, 495), knop.font()), 0);
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
