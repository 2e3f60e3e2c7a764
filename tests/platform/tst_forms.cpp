#include "platform/forms.h"
#include "platform/twips.h"
#include "teststart.h"

#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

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
// in lines of the button's font. Ink that reaches the edge of `binnen` was cut there and counts
// only with the lines that read whole.
int regelsGetekend(const QImage& beeld, const QFont& font, const QRect& binnen = QRect()) {
    int boven = -1, onder = -1;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (isRood(beeld.pixel(x, y))) {
                if (boven < 0) boven = y;
                onder = y;
                break;
            }
    if (boven < 0) return 0;
    const qreal regel = QFontMetricsF(font).lineSpacing();
    if (binnen.isValid() && onder >= binnen.bottom()) return std::max(1, qFloor((onder - boven + 1) / regel));
    return qCeil((onder - boven + 1) / regel);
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
    void clickedFormIsActivated();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void controlArrayIndexing();
    void wrapButtonBreaksItsCaption_data();
    void wrapButtonBreaksItsCaption();
    void wrapButtonShrinksOnlyWhatDoesNotFit_data();
    void wrapButtonShrinksOnlyWhatDoesNotFit();
    void wrapButtonBreaksAWordTooLong();
    void wrapButtonKeepsItsMargins();
    void disabledWrapButtonGreysItsCaption();
    void ownedFormStaysInFrontOfItsOwner();
    void clickOnTheOwnerLeavesTheKeyboardInFront_data();
    void clickOnTheOwnerLeavesTheKeyboardInFront();
    void decorations_data();
    void decorations();
    void minimisedFormComesBack();
    void unloadWaitsForTheBoxesOverTheForm();
    void frameCaptionStandsOnTheEdge();
    void optionIndicatorGrowsWithTheForms();
    void noCursorBandWithoutSelection();
    void longListEntriesReadWhole();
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
    QTest::addColumn<int>("regels");
    QTest::newRow("two words on a tall button") << "mannetje/ vrouwtje" << 1005 << 615 << 2;
    QTest::newRow("one short word") << "staaf" << 1515 << 375 << 1;
    // One word wider than the button even at three quarters of its font: broken inside the word,
    // as a button of the platform does, not shrunk below what can be read.
    QTest::newRow("long word") << "aantalopgavengedaan" << 1095 << 735 << 2;
    // Too low for the second line even at three quarters: the first line reads, the rest is cut.
    QTest::newRow("two words, too low for two lines") << "selectie toevoegen" << 975 << 255 << 1;
}

void TestForms::wrapButtonBreaksItsCaption() {
    QFETCH(QString, opschrift);
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(int, regels);
    QWidget ouder;
    platform::WrapButton knop(opschrift, &ouder);
    QCOMPARE(knop.text(), opschrift);
    QCOMPARE(knop.focusPolicy(), Qt::TabFocus);
    const QImage beeld = teken(knop, breedte, hoogte);
    QCOMPARE(regelsGetekend(beeld, knop.captionFont(), knop.rect().marginsRemoved(QMargins(2, 2, 2, 2))),
             regels);
    // All of the caption stands inside the button, clear of its edges.
    for (int y = 0; y < beeld.height(); ++y)
        for (int x : {0, 1, beeld.width() - 2, beeld.width() - 1})
            QVERIFY2(!isRood(beeld.pixel(x, y)), qPrintable(QString::number(x)));
}

void TestForms::wrapButtonShrinksOnlyWhatDoesNotFit_data() {
    QTest::addColumn<QString>("opschrift");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<QMargins>("marges");
    QTest::addColumn<double>("schaal");
    QTest::addColumn<bool>("kleiner");
    QTest::addColumn<bool>("heleWoorden");
    const QMargins smal(2, 2, 2, 2);
    QTest::newRow("fits") << "selectie toevoegen" << 975 << 495 << smal << 1.0 / 15 << false << true;
    QTest::newRow("a little too wide") << "aantalopgaven" << 1095 << 735 << smal << 1.0 / 15 << true << true;
    QTest::newRow("lines too many") << "selectie toevoegen" << 975 << 420 << smal << 1.0 / 15 << true << true;
    // The score sheet's button at the scales of 1366 x 768 and 1920 x 1080: its one word does
    // not fit even at three quarters, so it is broken rather than drawn a few pixels high.
    for (double schaal : {1.0 / 15, 0.0680, 0.0956})
        QTest::newRow(qPrintable(QStringLiteral("score sheet, scale %1").arg(schaal)))
            << "aantalopgavengedaan" << 1095 << 735 << QMargins(3, 3, 3, 3) << schaal << false << false;
    QTest::newRow("too low for any line")
        << "selectie toevoegen" << 975 << 150 << smal << 1.0 / 15 << false << false;
}

// A caption is drawn smaller only where that keeps its words whole, and never below three
// quarters of the button's font.
void TestForms::wrapButtonShrinksOnlyWhatDoesNotFit() {
    QFETCH(QString, opschrift);
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(QMargins, marges);
    QFETCH(double, schaal);
    QFETCH(bool, kleiner);
    QFETCH(bool, heleWoorden);
    const double eerder = platform::twipScale();
    platform::setTwipScale(schaal);
    QWidget ouder;
    platform::WrapButton knop(opschrift, &ouder, marges);
    knop.setGeometry(platform::twipRect(0, 0, breedte, hoogte));
    const QFont gewoon = knop.font(), getekend = knop.captionFont();
    platform::setTwipScale(eerder);
    QCOMPARE(getekend.pixelSize() < gewoon.pixelSize(), kleiner);
    QVERIFY2(getekend.pixelSize() >= gewoon.pixelSize() * 3 / 4,
             qPrintable(QStringLiteral("%1 of %2 px").arg(getekend.pixelSize()).arg(gewoon.pixelSize())));
    QCOMPARE(getekend.family(), gewoon.family());
    QCOMPARE(getekend.bold(), gewoon.bold());
    // In whole words, what it is drawn in fits the button, between its margins.
    const QRect binnen = knop.rect().marginsRemoved(marges);
    const QRect nodig =
        QFontMetrics(getekend).boundingRect(binnen, Qt::AlignCenter | Qt::TextWordWrap, opschrift);
    QCOMPARE(nodig.width() <= binnen.width() && nodig.height() <= binnen.height(), heleWoorden);
}

// The caption that does not fit in whole words is broken inside a word where it must be: every
// letter of it shows, in the button's own font, inside the button.
void TestForms::wrapButtonBreaksAWordTooLong() {
    const double eerder = platform::twipScale();
    for (double schaal : {1.0 / 15, 0.0680, 0.0956}) {
        platform::setTwipScale(schaal);
        QWidget ouder;
        platform::WrapButton knop(QStringLiteral("aantalopgavengedaan"), &ouder, QMargins(3, 3, 3, 3));
        const QImage beeld = teken(knop, 1095, 735);
        const QFont gewoon = knop.font();
        platform::setTwipScale(eerder);
        QCOMPARE(regelsGetekend(beeld, gewoon), 2);
        // Ink a line of the button's font high on each line: the letters are readable.
        int boven = beeld.height(), onder = -1;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                if (isRood(beeld.pixel(x, y))) {
                    boven = std::min(boven, y);
                    onder = std::max(onder, y);
                }
        QVERIFY2(onder - boven + 1 > QFontMetrics(gewoon).height(),
                 qPrintable(QStringLiteral("ink %1 px high at scale %2").arg(onder - boven + 1).arg(schaal)));
        for (int y = 0; y < beeld.height(); ++y)
            for (int x : {0, 1, 2, beeld.width() - 3, beeld.width() - 2, beeld.width() - 1})
                QVERIFY(!isRood(beeld.pixel(x, y)));
    }
}

void TestForms::wrapButtonKeepsItsMargins() {
    QWidget ouder;
    const int rand = platform::px(300);
    platform::WrapButton knop(QStringLiteral("selectie toevoegen"), &ouder, QMargins(rand, 0, rand, 0));
    const QImage beeld = teken(knop, 1500, 495);
    QCOMPARE(regelsGetekend(beeld, knop.captionFont()), 2);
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

void TestForms::ownedFormStaysInFrontOfItsOwner() {
    auto* achtergrond = new Proef("achtergrond");
    platform::Forms::show(achtergrond);
    QCOMPARE(achtergrond->windowType(), Qt::Window);
    auto* werk = new platform::Form(2000, 1000, achtergrond);
    QVERIFY(werk->isWindow());
    // A dialog-type window with a parent is what the window manager is told belongs to it.
    QCOMPARE(werk->windowType(), Qt::Dialog);
    werk->setDecoration(platform::Form::Decoration::Caption);
    QCOMPARE(werk->windowType(), Qt::Dialog);
    platform::Forms::show(werk);
    QVERIFY(werk->windowHandle());
    QCOMPARE(werk->windowHandle()->transientParent(), achtergrond->windowHandle());
    platform::Forms::unload(achtergrond);
    opruimen();
}

void TestForms::clickOnTheOwnerLeavesTheKeyboardInFront_data() {
    QTest::addColumn<int>("vormen");   // owned forms shown, one after the other
    QTest::addColumn<int>("geklikt");  // the one the user clicked last before the owner, 0 for none
    QTest::addColumn<int>("gesloten"); // the one unloaded again, 0 for none
    QTest::addColumn<int>("voor");     // the one that must have the keyboard, 0 for the owner
    QTest::newRow("one form in front") << 1 << 0 << 0 << 1;
    QTest::newRow("two, the last shown in front") << 2 << 0 << 0 << 2;
    QTest::newRow("two, the earlier clicked last") << 2 << 1 << 0 << 1;
    QTest::newRow("two, the last unloaded") << 2 << 0 << 2 << 1;
    QTest::newRow("none left in front") << 1 << 0 << 1 << 0;
}

// The window manager activates the window the user clicks, also the owner (the background)
// behind a form; the keyboard must come back to the form in front, so that Enter in its list
// still starts an exercise.
void TestForms::clickOnTheOwnerLeavesTheKeyboardInFront() {
    QFETCH(int, vormen);
    QFETCH(int, geklikt);
    QFETCH(int, gesloten);
    QFETCH(int, voor);
    auto* achtergrond = new Proef("achtergrond");
    platform::Forms::show(achtergrond);
    QVERIFY(QTest::qWaitForWindowActive(achtergrond));
    QList<platform::Form*> werk{nullptr};
    QList<QListWidget*> lijsten{nullptr};
    QList<int> gestart{0};
    for (int i = 1; i <= vormen; ++i) {
        auto* form = new platform::Form(3000, 2000, achtergrond);
        auto* lijst = new QListWidget(form);
        lijst->addItems({QStringLiteral("snel!"), QStringLiteral("wachten")});
        lijst->setCurrentRow(0);
        gestart << 0;
        connect(lijst, &QListWidget::itemActivated, form, [&gestart, i] { ++gestart[i]; });
        werk << form;
        lijsten << lijst;
        platform::Forms::show(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        lijst->setFocus();
    }
    if (geklikt) {
        werk[geklikt]->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(werk[geklikt]));
    }
    if (gesloten) {
        platform::Forms::unload(werk[gesloten]);
        opruimen();
    }

    achtergrond->activateWindow();
    QWidget* verwacht = voor ? static_cast<QWidget*>(werk[voor]) : achtergrond;
    QTRY_COMPARE(QApplication::activeWindow(), verwacht);
    QTest::qWait(50); // nothing hands it on again
    QCOMPARE(QApplication::activeWindow(), verwacht);
    if (voor) {
        QCOMPARE(QApplication::focusWidget(), lijsten[voor]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(gestart[voor], 1);
    }
    platform::Forms::unload(achtergrond);
    opruimen();
}

void TestForms::decorations_data() {
    using D = platform::Form::Decoration;
    QTest::addColumn<int>("soort");
    QTest::addColumn<bool>("titel");
    QTest::addColumn<bool>("sluitknop");
    QTest::addColumn<bool>("rand");
    QTest::newRow("border") << int(D::Border) << false << false << true;
    QTest::newRow("caption") << int(D::Caption) << true << false << true;
    QTest::newRow("caption and close") << int(D::CaptionAndClose) << true << true << true;
    QTest::newRow("none") << int(D::None) << false << false << false;
}

void TestForms::decorations() {
    QFETCH(int, soort);
    QFETCH(bool, titel);
    QFETCH(bool, sluitknop);
    QFETCH(bool, rand);
    auto* form = new Proef("form");
    form->setDecoration(static_cast<platform::Form::Decoration>(soort));
    const Qt::WindowFlags f = form->windowFlags();
    QVERIFY(f & Qt::CustomizeWindowHint);
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QCOMPARE(bool(f & Qt::WindowTitleHint), titel);
    QCOMPARE(bool(f & Qt::WindowCloseButtonHint), sluitknop);
    QCOMPARE(!(f & Qt::FramelessWindowHint), rand);
    platform::Forms::show(form);
    gebeurd.clear();
    // The desktop's close request (a close box, Alt+F4) reaches the window, not the form.
    QPointer<Proef> p(form);
    QCloseEvent verzoek;
    QCoreApplication::sendEvent(form->windowHandle(), &verzoek);
    QCOMPARE(platform::Forms::isLoaded(form), !sluitknop);
    QCOMPARE(gebeurd, sluitknop ? QStringList{"form:unload"} : QStringList{});
    // Code still unloads it.
    if (p) platform::Forms::unload(form);
    opruimen();
    QVERIFY(!p);
}

void TestForms::minimisedFormComesBack() {
    auto* form = new Proef("form");
    platform::Forms::show(form);
    form->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!(form->windowState() & Qt::WindowMinimized));
    QVERIFY(form->isVisible());
    platform::Forms::unload(form);
    opruimen();
}

void TestForms::unloadWaitsForTheBoxesOverTheForm() {
    auto* achtergrond = new Proef("achtergrond");
    platform::Forms::show(achtergrond);
    auto* werk = new Proef("werk");
    werk->setParent(achtergrond, Qt::Dialog);
    platform::Forms::show(werk);
    QPointer<Proef> a(achtergrond), w(werk);
    auto* vraag = new QWidget(werk, Qt::Dialog); // a box over the form, over which a second box opens
    {
        const platform::ModalGuard eerste(werk);
        {
            const platform::ModalGuard tweede(vraag);
            QVERIFY(platform::ModalGuard::ownsOpenBox(werk));
            QVERIFY(platform::ModalGuard::ownsOpenBox(achtergrond));
            // Under the boxes the form and its owner are unloaded, as a handler may do.
            platform::Forms::unload(werk);
            platform::Forms::unload(achtergrond);
            opruimen();
            QVERIFY(w && a);
            QVERIFY(!platform::Forms::isLoaded(werk));
        }
        opruimen();
        QVERIFY(w && a);
    }
    QVERIFY(!platform::ModalGuard::ownsOpenBox(werk));
    opruimen();
    QVERIFY(!w && !a);
}

void TestForms::frameCaptionStandsOnTheEdge() {
    QWidget ouder;
    platform::fillBackground(&ouder, QColor(255, 255, 192));
    ouder.resize(400, 200);
    auto* frame = new platform::Frame(QStringLiteral("DEEL 1"), &ouder);
    frame->setFont(platform::formFont(12, true));
    platform::setTextColor(frame, Qt::red);
    frame->setGeometry(10, 10, 300, 150);
    const QImage beeld = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The top edge: the first row with a long run of the edge's grey.
    int rand = -1;
    for (int y = 0; y < beeld.height() && rand < 0; ++y) {
        int grijs = 0;
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixel(x, y) == qRgb(128, 128, 128)) ++grijs;
        if (grijs > beeld.width() / 2) rand = y;
    }
    QVERIFY(rand > 0);
    // The caption's ink stands above and below that edge, and the edge stops for it.
    int boven = -1, onder = -1, links = beeld.width(), rechts = -1;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (isRood(beeld.pixel(x, y))) {
                if (boven < 0) boven = y;
                onder = y;
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    QVERIFY(boven >= 0);
    QVERIFY2(boven < rand && onder > rand,
             qPrintable(QStringLiteral("%1 %2 %3").arg(boven).arg(rand).arg(onder)));
    for (int x = links; x <= rechts; ++x)
        QVERIFY(beeld.pixel(x, rand) != qRgb(128, 128, 128));
}

void TestForms::optionIndicatorGrowsWithTheForms() {
    const double schaal = platform::twipScale();
    QWidget ouder;
    QRadioButton* optie = platform::makeOption(&ouder, QStringLiteral("ZENTALIS"), 12, true);
    auto maat = [optie] {
        return optie->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, optie);
    };
    platform::setTwipScale(1.0 / 15);
    const int gewoon = maat();
    platform::setTwipScale(2.0 / 15);
    const int dubbel = maat();
    platform::setTwipScale(schaal);
    QVERIFY(gewoon > 4);
    QVERIFY2(qAbs(dubbel - 2 * gewoon) <= 1, qPrintable(QStringLiteral("%1 %2").arg(gewoon).arg(dubbel)));
    // The caption's font is the form's, of the size asked.
    QCOMPARE(optie->font().pixelSize(), platform::formFont(12, true).pixelSize());
    QVERIFY(optie->font().bold());
}

void TestForms::noCursorBandWithoutSelection() {
    QListWidget lijst;
    lijst.addItems({QStringLiteral("procenten"), QStringLiteral("breuken")});
    lijst.resize(200, 100);
    const QModelIndex eerste = lijst.model()->index(0, 0);
    auto teken = [&lijst, &eerste](QAbstractItemDelegate* delegate, QStyle::State extra) {
        QStyleOptionViewItem optie;
        optie.initFrom(&lijst);
        optie.rect = QRect(0, 0, 200, 20);
        optie.state |= QStyle::State_Enabled | QStyle::State_Active | extra;
        QImage beeld(200, 20, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter painter(&beeld);
        delegate->paint(&painter, optie, eerste);
        return beeld;
    };
    QStyledItemDelegate gewoon;
    if (teken(&gewoon, QStyle::State_HasFocus) == teken(&gewoon, {}))
        QSKIP("this style draws no band for the keyboard cursor");
    platform::styleList(&lijst);
    QAbstractItemDelegate* stil = lijst.itemDelegate();
    // The cursor on a line nobody chose looks like any other line.
    QCOMPARE(teken(stil, QStyle::State_HasFocus), teken(stil, {}));
    // A chosen line still looks chosen.
    QVERIFY(teken(stil, QStyle::State_Selected) != teken(stil, {}));
}

// "BOEKJE 11 - grootste/kleinste" in a list of the test maker: drawn smaller so it reads whole;
// an entry that would need a font below three quarters is cut, and its tooltip shows it.
void TestForms::longListEntriesReadWhole() {
    QWidget ouder;
    auto* lijst = new QListWidget(&ouder);
    lijst->setFont(platform::formFont(8.25));
    lijst->setGeometry(platform::twipRect(2520, 1200, 2295, 3375));
    const QString lang = QStringLiteral("BOEKJE 11 - grootste/kleinste");
    const QString veelTeLang = lang + QStringLiteral(" en nog veel meer woorden erachter");
    lijst->addItems({QStringLiteral("BOEKJE 1 - snel!"), lang, veelTeLang});
    platform::styleList(lijst);
    ouder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ouder));
    const int zichtbaar = lijst->viewport()->width();
    // The test is only worth its name where the entry is wider than the list in the form's font.
    QVERIFY(QFontMetrics(lijst->font()).horizontalAdvance(lang) > zichtbaar - 4);

    QStyleOptionViewItem optie;
    optie.initFrom(lijst);
    optie.widget = lijst;
    optie.font = lijst->font();
    auto breedte = [&](int rij) {
        return lijst->itemDelegate()->sizeHint(optie, lijst->model()->index(rij, 0)).width();
    };
    QVERIFY2(breedte(1) <= zichtbaar, qPrintable(QStringLiteral("%1 > %2").arg(breedte(1)).arg(zichtbaar)));
    QVERIFY(breedte(0) <= zichtbaar);
    QVERIFY(breedte(2) > zichtbaar);
    // Short entries keep the form's font.
    QCOMPARE(breedte(0), QStyledItemDelegate().sizeHint(optie, lijst->model()->index(0, 0)).width());

    QToolTip::hideText();
    const QPoint regel = lijst->visualItemRect(lijst->item(2)).center();
    QHelpEvent hulp(QEvent::ToolTip, regel, lijst->viewport()->mapToGlobal(regel));
    QCoreApplication::sendEvent(lijst->viewport(), &hulp);
    QCOMPARE(QToolTip::text(), veelTeLang);
    QToolTip::hideText();
}

// A form the user makes the active window (a click on it) is activated as when the program shows
// it: once, and it is then the form the next unload goes back from.
void TestForms::clickedFormIsActivated() {
    auto* a = new Proef("a");
    auto* b = new Proef("b");
    platform::Forms::show(a);
    QVERIFY(QTest::qWaitForWindowActive(a));
    platform::Forms::show(b);
    QVERIFY(QTest::qWaitForWindowActive(b));
    QCOMPARE(gebeurd, (QStringList{"a:load", "a:activate", "b:load", "b:activate"}));
    gebeurd.clear();

    a->activateWindow(); // as the window manager does on a click
    QVERIFY(QTest::qWaitForWindowActive(a));
    QCOMPARE(gebeurd, QStringList{"a:activate"});
    QCOMPARE(platform::Forms::active(), a);
    // Becoming active again and again through the program adds nothing.
    platform::Forms::show(a);
    QCoreApplication::processEvents();
    QCOMPARE(gebeurd, QStringList{"a:activate"});

    b->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b));
    QCOMPARE(gebeurd, (QStringList{"a:activate", "b:activate"}));
    gebeurd.clear();
    // Unloading the clicked form goes back to the one that was active before it.
    platform::Forms::unload(b);
    QCOMPARE(gebeurd, (QStringList{"b:unload", "a:activate"}));
    QCOMPARE(platform::Forms::active(), a);
    // A form on its way out is not activated by a late event.
    gebeurd.clear();
    platform::Forms::unload(a);
    opruimen();
    QCOMPARE(gebeurd, QStringList{"a:unload"});
}

void TestForms::enterPressesTheFocusedButton_data() {
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("toets");
    QTest::addColumn<bool>("aan");
    QTest::addColumn<int>("gedrukt");
    for (bool wrap : {false, true}) {
        const char* soort = wrap ? "wrap button, " : "button, ";
        QTest::newRow(qPrintable(QString(soort) + "Return")) << wrap << int(Qt::Key_Return) << true << 1;
        QTest::newRow(qPrintable(QString(soort) + "keypad Enter")) << wrap << int(Qt::Key_Enter) << true << 1;
        QTest::newRow(qPrintable(QString(soort) + "Space")) << wrap << int(Qt::Key_Space) << true << 1;
        QTest::newRow(qPrintable(QString(soort) + "other key")) << wrap << int(Qt::Key_A) << true << 0;
        QTest::newRow(qPrintable(QString(soort) + "disabled")) << wrap << int(Qt::Key_Return) << false << 0;
    }
}

// Enter on a button with the keyboard presses it, as Space does: once, also when held down.
void TestForms::enterPressesTheFocusedButton() {
    QFETCH(bool, wrap);
    QFETCH(int, toets);
    QFETCH(bool, aan);
    QFETCH(int, gedrukt);
    platform::Form form(3000, 2000);
    QPushButton* knop = wrap ? new platform::WrapButton(QStringLiteral("verder"), &form)
                             : platform::makeButton(&form, QStringLiteral("verder"));
    auto* ander = platform::makeButton(&form, QStringLiteral("ander"));
    ander->move(0, 40);
    int geklikt = 0, anderGeklikt = 0;
    connect(knop, &QPushButton::clicked, [&] { ++geklikt; });
    connect(ander, &QPushButton::clicked, [&] { ++anderGeklikt; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    knop->setFocus(Qt::TabFocusReason);
    QVERIFY(knop->hasFocus());
    QCOMPARE(QApplication::focusWidget(), knop);
    // A disabled button gives the keyboard away; the key is then sent to it all the same.
    knop->setEnabled(aan);
    QWidget* ontvanger = aan ? QApplication::focusWidget() : knop;
    QTest::keyClick(ontvanger, Qt::Key(toets), toets == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(geklikt, gedrukt);
    QCOMPARE(anderGeklikt, 0);
    if (toets == Qt::Key_Return && aan) {
        // Held down: the repeats press nothing more.
        QKeyEvent herhaald(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(knop, &herhaald);
        QCOMPARE(geklikt, 1);
    }
}

REKEN_TEST_MAIN(TestForms)
#include "tst_forms.moc"
