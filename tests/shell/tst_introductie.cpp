/*
 * Tests the introduction pages a booklet's exercise form opens: the chain of three pages and ways
 * of leaving it, page layout, and the interactive pieces (clock, time bar, number line, calculator
 * and charts). Oefenformulier builds a Kalvoro on a scripted random source and shows a Mama form,
 * so pages open over it. Its exercise list is snapshotted so tests can check the pages leave it as
 * it was. Drawing functions are also called directly on bare Pictures with scripted or seeded
 * sources, and their output is read back by item kind, colour and coordinates. Deferred deletes
 * are flushed before open pages are counted, because unloaded pages linger until then.
 */
#include "engine/mama.h"
#include "platform/forms.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/picturebox.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "shell/intro/boekjepaginas.h"
#include "shell/intro/diagrammen.h"
#include "shell/intro/getallenlijn.h"
#include "shell/intro/introductie.h"
#include "shell/intro/klok.h"
#include "shell/intro/rekenpagina.h"
#include "shell/intro/tijdbalk.h"
#include "teststart.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>

using platform::Forms;
using platform::paletteColor;
using platform::PictureItem;
using Kind = PictureItem::Kind;

namespace {

// Flushing the posted DeferredDelete events destroys widgets queued for deletion now, so a page
// that was just closed or unloaded no longer shows up among the top-level widgets.
void opruimen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The filter checks Forms::isLoaded as well as the type, so a page already unloaded but not yet
// destroyed is not counted as open.
QList<IntroPagina*> openPaginas() {
    QList<IntroPagina*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<IntroPagina*>(w); p && Forms::isLoaded(p)) open.append(p);
    return open;
}

// The exercise form of a booklet, shown and filled, as the info button finds it.
struct Oefenformulier {
    // The booklet code is zero-padded to two digits, so booklet 3 gives "boekje03". Both globals
    // are set before the Mama is built from kalvoro. The list is read right after the form is
    // shown; it is the baseline every test compares against later.
    explicit Oefenformulier(int boekje = 1) : kalvoro(random) {
        kalvoro.globalen.pakketnaam = boekjeseditie;
        kalvoro.globalen.onderdeelcode = QStringLiteral("boekje%1").arg(boekje, 2, 10, QLatin1Char('0'));
        mama = new Mama(kalvoro);
        Forms::show(mama);
        titels = lijst();
        // The context points at this fixture's form, random source and state, so every page made
        // through it shares them, including pages reopened later in the same test.
        context = {mama, &random, &staat};
    }
    // Pages are unloaded before the exercise form, and the deferred deletes are flushed
    // afterwards. This way no page from one test row is still among the top-level widgets when the
    // next row counts them.
    ~Oefenformulier() {
        for (IntroPagina* p : openPaginas())
            Forms::unload(p);
        Forms::unload(mama);
        opruimen();
    }
    Oefenformulier(const Oefenformulier&) = delete;
    Oefenformulier& operator=(const Oefenformulier&) = delete;

    // Reads the titles from the form's presentation list in order, so a reordered, added or
    // missing entry makes the comparison with titels fail.
    QStringList lijst() const {
        QStringList l;
        for (int i = 0; i < mama->presentatielijst->count(); ++i)
            l << mama->presentatielijst->item(i)->text();
        return l;
    }
    // Builds sheet blad of the booklet's set straight through maakPagina, without going through
    // the info button and the earlier sheets. qobject_cast yields null if that sheet is not of
    // type T.
    template <typename T> T* pagina(int boekje, int blad) {
        auto* p = qobject_cast<T*>(maakPagina(setVanBoekje(boekje), blad, context));
        Forms::show(p);
        return p;
    }

    // random must be declared before kalvoro: members are initialised in declaration order, and
    // the constructor's initialiser list builds kalvoro from random.
    platform::ScriptedRandom random;
    Kalvoro kalvoro;
    Mama* mama = nullptr;
    QStringList titels;
    // The state lives in the fixture, not in a page, so anything the pages keep in it, such as the
    // number-line variant, survives closing and reopening a page.
    IntroductieStaat staat;
    IntroContext context;
};

// Items keep their drawing order, and tests index the result by that order, such as hour hand
// first and minute hand second.
QList<PictureItem> soort(const platform::Picture& p, Kind kind) {
    QList<PictureItem> l;
    for (const PictureItem& i : p.items())
        if (i.kind == kind) l << i;
    return l;
}

// Only filled boxes of exactly this colour are kept; outlined boxes and other colours are ignored.
QList<PictureItem> gevuldeBlokken(const platform::Picture& p, const QColor& kleur) {
    QList<PictureItem> l;
    for (const PictureItem& i : soort(p, Kind::Box))
        if (i.filledBox && i.color == kleur) l << i;
    return l;
}

// Returns the first matching text, or nullptr if there is none. The pointer points into the
// picture's item list, so it is only good until the picture is drawn on again.
const PictureItem* tekstItem(const platform::Picture& p, const QString& tekst) {
    for (const PictureItem& i : p.items())
        if (i.kind == Kind::Text && i.text == tekst) return &i;
    return nullptr;
}

// Built from two code points and a letter. The clock tests append it wherever the phrase names
// hour one, as in the 1:15, 12:55 and 1:10 cases.
const QString een = QString(QChar(0xe9)) + QChar(0xe9) + QLatin1Char('n');

// The seven-segment digit drawn at (x, 200): read back from its lit (yellow) segments.
int cijferOp(const platform::Picture& p, double x) {
    static const QPointF begin[7] = {{25, 50},  {50, 25},  {225, 50}, {225, 275},
                                     {50, 475}, {25, 275}, {50, 250}};
    static const unsigned vormen[10] = {0b0111111, 0b0001100, 0b1110110, 0b1011110, 0b1001101,
                                        0b1011011, 0b1111011, 0b0001110, 0b1111111, 0b1011111};
    unsigned aan = 0;
    for (const PictureItem& i : soort(p, Kind::Line))
        for (int s = 0; s < 7; ++s)
            if (i.p1 == QPointF(x, 200) + begin[s] && i.color == paletteColor(14)) aan |= 1u << s;
    for (int c = 0; c <= 9; ++c)
        if (vormen[c] == aan) return c;
    return -1;
}

} // namespace

class TestIntroductie : public QObject {
    Q_OBJECT

  private slots:

    void chain_data();
    void chain();
    void closingHandsBackOnce_data();
    void closingHandsBackOnce();
    void otherNumbersOpenNothing();
    void leavingTheExerciseFormClosesThePages();
    void pagesFitTheirWindow();
    void labeltjeShowsThreeQuarters();
    void cartoonTakesTwoPresses();

    void clockTime_data();
    void clockTime();
    void clockHands();
    void clockDrawsFromTheRandomSource();
    void clockRedrawLeavesNoTrace();
    void clockWordsFitTheirBox();

    void timeBarRunsOnATimer();
    void timeBarOncePerOpening();
    void timeBarRunsOutWithoutASliver_data();
    void timeBarRunsOutWithoutASliver();

    void numberLineAlternates();
    void numberLineArrowAtLeftTick();
    void numberLineVariantOutlivesThePage();

    void calculator_data();
    void calculator();
    void calculatorRegistersAfterLongResult();
    void calculatorOutlivesThePage();

    void sectorChartsInTurn();
    void barPartsAddUp();
    void lineGraphTopIsWhite();
    void lineGraphLabelsTakeTheColourLeft_data();
    void lineGraphLabelsTakeTheColourLeft();
    void barChartSummerHighest();
    void backToBackRowsShareColours();
    void chartsStayInsideTheirBox();
};

void TestIntroductie::chain_data() {
    QTest::addColumn<int>("boekje");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("opschrift");
    QTest::addColumn<QString>("onderwerp");

    QTest::newRow("booklet 1") << 1 << "1"
                               << "info 'BOEKJE 1'"
                               << "Procenten";
    QTest::newRow("booklet 2") << 2 << "2"
                               << "info 'BOEKJE 2'"
                               << "Verhoudingen";
    QTest::newRow("booklet 3") << 3 << "3"
                               << "info 'BOEKJE 3'"
                               << "Breuken";
    QTest::newRow("booklet 4") << 4 << "4"
                               << "info 'BOEKJE 4'"
                               << "Grafieken";
    QTest::newRow("booklet 5") << 5 << "5"
                               << "info 'BOEKJE 5'"
                               << "Geld";
    QTest::newRow("booklet 6") << 6 << "6"
                               << "info 'BOEKJE 6'"
                               << "Tijd";
    QTest::newRow("booklet 7") << 7 << "7_8"
                               << "info 'BOEKJE 7 en 8'"
                               << "Meten en meetkunde";
    QTest::newRow("booklet 8") << 8 << "7_8"
                               << "info 'BOEKJE 7 en 8'"
                               << "Meten en meetkunde";
    QTest::newRow("booklet 9") << 9 << "9"
                               << "info 'BOEKJE 9'"
                               << "Hoofdrekenen";
    QTest::newRow("booklet 10") << 10 << "10"
                                << "info 'BOEKJE 10'"
                                << "Schatten";
    QTest::newRow("booklet 11") << 11 << "11"
                                << "info 'BOEKJE 11'"
                                << "Getalkennis";
    QTest::newRow("booklet 12") << 12 << "12"
                                << "info 'BOEKJE 12'"
                                << "Cijferen";
}

// From the info button through the three pages and back, one page open at a time, and the
// exercise list shown once at the end.
void TestIntroductie::chain() {
    QFETCH(int, boekje);
    QFETCH(QString, set);
    QFETCH(QString, opschrift);
    QFETCH(QString, onderwerp);
    Oefenformulier f(boekje);
    QVERIFY(!f.titels.isEmpty());

    auto* pagina = qobject_cast<IntroPagina*>(openIntroductie(*f.mama, boekje, f.staat));
    QVERIFY(pagina);
    // One pass per sheet: check the page that is open, then press its button to reach the next
    // sheet, or, after sheet 3, to go back to the exercise form.
    for (int blad = 1; blad <= 3; ++blad) {
        // The previous page is only destroyed once deferred deletes run, so without this flush two
        // pages would be counted on sheets 2 and 3.
        opruimen();
        QCOMPARE(openPaginas().size(), 1);
        pagina = openPaginas().first();
        QCOMPARE(Forms::active(), pagina);
        // Booklets 7 and 8 share set "7_8", so sheet 2 of either one is named "info2_boekje7_8".
        QCOMPARE(pagina->objectName(), QStringLiteral("info%1_boekje%2").arg(blad).arg(set));
        // Booklet 11's first two captions end in a second apostrophe.
        QCOMPARE(pagina->windowTitle(), boekje == 11 && blad < 3 ? opschrift + QLatin1Char('\'') : opschrift);
        // Booklet 5 writes its first header without a blank before the dash.
        const QString scheiding =
            boekje == 5 && blad == 1 ? QStringLiteral("- blad ") : QStringLiteral(" - blad ");
        QCOMPARE(pagina->Label13->text(), onderwerp + scheiding + QString::number(blad));
        QCOMPARE(f.lijst(), f.titels); // the exercise form stays as it was underneath
        QVERIFY(Forms::isLoaded(f.mama));
        if (boekje == 5 && blad == 3) pagina->verder->click(); // the cartoon first
        pagina->verder->click();
    }
    // After the last press the chain must have closed every page and handed activity back to the
    // exercise form.
    opruimen();
    QVERIFY(openPaginas().isEmpty());
    QCOMPARE(Forms::active(), f.mama);
    QCOMPARE(f.lijst(), f.titels);
}

void TestIntroductie::closingHandsBackOnce_data() {
    QTest::addColumn<int>("boekje");
    QTest::addColumn<int>("blad");
    QTest::addColumn<bool>("sluitknop");

    QTest::newRow("close box, sheet 1") << 2 << 1 << true;
    QTest::newRow("close box, sheet 2") << 8 << 2 << true;
    QTest::newRow("close box, sheet 3") << 11 << 3 << true;
    QTest::newRow("close box, cartoon page") << 5 << 3 << true;
    QTest::newRow("button, sheet 3") << 9 << 3 << false;
}

// Whatever ends the chain, the exercise form becomes active once more with its list once.
void TestIntroductie::closingHandsBackOnce() {
    QFETCH(int, boekje);
    QFETCH(int, blad);
    QFETCH(bool, sluitknop);
    Oefenformulier f(boekje);
    openIntroductie(*f.mama, boekje, f.staat);
    // Walks forward blad - 1 sheets, flushing after each press so that first() is always the one
    // page still loaded.
    for (int b = 1; b < blad; ++b) {
        openPaginas().first()->verder->click();
        opruimen();
    }
    IntroPagina* pagina = openPaginas().first();
    QCOMPARE(pagina->blad(), blad);
    // QWidget::close returns true when the close was accepted. The close-box rows take this path,
    // and the last row leaves through the sheet-3 button instead.
    if (sluitknop)
        QVERIFY(pagina->close());
    else
        pagina->verder->click();
    opruimen();
    QVERIFY(openPaginas().isEmpty());
    QCOMPARE(Forms::active(), f.mama);
    QCOMPARE(f.lijst(), f.titels);
}

void TestIntroductie::otherNumbersOpenNothing() {
    Oefenformulier f(1);
    // Booklets run from 1 to 12; numbers on either side of that range, and a negative one, open no
    // page and return null.
    for (int boekje : {0, 13, -1})
        QVERIFY(!openIntroductie(*f.mama, boekje, f.staat));
    QVERIFY(openPaginas().isEmpty());
    QCOMPARE(f.lijst(), f.titels);
}

void TestIntroductie::leavingTheExerciseFormClosesThePages() {
    Oefenformulier f(6);
    openIntroductie(*f.mama, 6, f.staat);
    openPaginas().first()->verder->click();
    opruimen();
    QCOMPARE(openPaginas().size(), 1);
    // Called while sheet 2 is open and without any button press, sluitIntroductie must still
    // unload every page.
    sluitIntroductie();
    opruimen();
    QVERIFY(openPaginas().isEmpty());
    QCOMPARE(f.lijst(), f.titels);
}

// Every text fits its label, every control lies in the window, and the one button reads as it
// should: a layout fault shows up here rather than as a cut-off line on screen.
void TestIntroductie::pagesFitTheirWindow() {
    Oefenformulier f(1);
    // Goes through every set and sheet directly, including sets with no row in chain_data, and
    // unloads each page before building the next.
    for (int set = 0; set < aantalSets; ++set) {
        for (int blad = 1; blad <= 3; ++blad) {
            IntroPagina* p = maakPagina(set, blad, f.context);
            Forms::show(p);
            const QString wie = p->objectName();
            // 6720 x 4440 twips, converted by twipRect into the pixel size the page window must
            // have.
            QCOMPARE(p->size(), platform::twipRect(0, 0, 6720, 4440).size());
            QVERIFY2(p->Label13->text().endsWith(QStringLiteral("blad %1").arg(blad)), qPrintable(wie));
            const QString knop = p->verder->text();
            // Sheet 3 of booklet 5 first shows its cartoon, so its button still reads "verder";
            // every other sheet 3 leads to the exercises.
            if (blad < 3 || wie == QLatin1String("info3_boekje5"))
                QCOMPARE(knop, QStringLiteral("verder"));
            else
                QVERIFY2(knop.startsWith(QLatin1String("sommen maken")), qPrintable(wie));

            const QRect venster = p->rect();
            for (QWidget* w : p->findChildren<QWidget*>()) {
                // Skips the header label, hidden widgets and widgets nested inside other children,
                // whose geometry is relative to their own parent.
                if (w == p->Label13 || !w->isVisibleTo(p) || w->parentWidget() != p) continue;
                QVERIFY2(venster.contains(w->geometry()),
                         qPrintable(wie + QLatin1Char(' ') + w->objectName()));
                if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                    // The label's indent is added because it takes up room that the text metrics
                    // leave out.
                    const int breedte =
                        label->fontMetrics().horizontalAdvance(label->text()) + label->indent();
                    QVERIFY2(breedte <= label->contentsRect().width(),
                             qPrintable(wie + QLatin1String(": ") + label->text()));
                    // The height check allows 2 pixels for fonts whose line height is a little
                    // taller than the label.
                    QVERIFY2(label->fontMetrics().height() <= label->height() + 2, qPrintable(label->text()));
                }
                // Buttons whose caption contains a slash are left out of the width check.
                if (auto* button = qobject_cast<QPushButton*>(w);
                    button && !button->text().contains(QLatin1Char('/')))
                    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 4,
                             qPrintable(wie + QLatin1String(": ") + button->text()));
            }
            Forms::unload(p);
            opruimen();
        }
    }
}

void TestIntroductie::labeltjeShowsThreeQuarters() {
    Oefenformulier f(3);
    auto* p = f.pagina<Info2_boekje3>(3, 2);
    QVERIFY(p);
    QCOMPARE(p->labeltje->text(), QStringLiteral("1\u00be is meer dan 1 waard."));
}

void TestIntroductie::cartoonTakesTwoPresses() {
    Oefenformulier f(5);
    auto* p = f.pagina<Info3_boekje5>(5, 3);
    QVERIFY(p);
    // A fresh sheet 3 of booklet 5 starts with the cartoon hidden and a "verder" button.
    QVERIFY(!p->Image1->isVisibleTo(p));
    QCOMPARE(p->verder->text(), QStringLiteral("verder"));

    // The first press only shows the cartoon and relabels the button; the page stays loaded and
    // the exercise list is untouched.
    p->verder->click();
    QVERIFY(p->Image1->isVisibleTo(p));
    QCOMPARE(p->verder->text(), QStringLiteral("sommen maken"));
    QVERIFY(Forms::isLoaded(p));
    QCOMPARE(f.lijst(), f.titels);

    // The second press ends the chain, as the last button of any other booklet does.
    p->verder->click();
    opruimen();
    QVERIFY(openPaginas().isEmpty());
    QCOMPARE(Forms::active(), f.mama);
    QCOMPARE(f.lijst(), f.titels);

    // A new visit starts with the cartoon hidden again.
    auto* weer = f.pagina<Info3_boekje5>(5, 3);
    QVERIFY(!weer->Image1->isVisibleTo(weer));
    QCOMPARE(weer->verder->text(), QStringLiteral("verder"));
}

void TestIntroductie::clockTime_data() {
    QTest::addColumn<int>("uur");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<QString>("cijfers");
    QTest::addColumn<QString>("dagdeel");
    QTest::addColumn<QString>("woorden");

    // The digits always show four places, so hours below 10 gain a leading zero (1:15 reads
    // "0115"). From twenty past onward the words name the next hour: 3:20 is "tien voor half vier"
    // and 12:55 is "vijf voor" followed by the word for hour one.
    QTest::newRow("22:45") << 22 << 45 << "2245"
                           << "'s avonds"
                           << "kwart voor elf";
    QTest::newRow("12:10") << 12 << 10 << "1210"
                           << "'s middags"
                           << "tien over twaalf";
    QTest::newRow("11:30") << 11 << 30 << "1130"
                           << "'s morgens"
                           << "half twaalf";
    QTest::newRow("1:15") << 1 << 15 << "0115"
                          << "'s nachts"
                          << "kwart over " + een;
    QTest::newRow("3:20") << 3 << 20 << "0320"
                          << "'s nachts"
                          << "tien voor half vier";
    QTest::newRow("3:55") << 3 << 55 << "0355"
                          << "'s nachts"
                          << "vijf voor vier";
    QTest::newRow("4:25") << 4 << 25 << "0425"
                          << "'s morgens"
                          << "vijf voor half vijf";
    QTest::newRow("9:35") << 9 << 35 << "0935"
                          << "'s morgens"
                          << "vijf over half tien";
    QTest::newRow("10:40") << 10 << 40 << "1040"
                           << "'s morgens"
                           << "tien over half elf";
    QTest::newRow("11:45") << 11 << 45 << "1145"
                           << "'s morgens"
                           << "kwart voor twaalf";
    QTest::newRow("12:55") << 12 << 55 << "1255"
                           << "'s middags"
                           << "vijf voor " + een;
    QTest::newRow("17:50") << 17 << 50 << "1750"
                           << "'s middags"
                           << "tien voor zes";
    QTest::newRow("18:15") << 18 << 15 << "1815"
                           << "'s avonds"
                           << "kwart over zes";
    QTest::newRow("20:30") << 20 << 30 << "2030"
                           << "'s avonds"
                           << "half negen";
    QTest::newRow("7:50") << 7 << 50 << "0750"
                          << "'s morgens"
                          << "tien voor acht";
}

// The three displays of one time, read back from what was drawn.
void TestIntroductie::clockTime() {
    QFETCH(int, uur);
    QFETCH(int, minuten);
    QFETCH(QString, cijfers);
    QFETCH(QString, dagdeel);
    QFETCH(QString, woorden);
    Oefenformulier f(6);
    auto* p = f.pagina<Info3_boekje6>(6, 3);
    // toonTijd is called directly with a fixed time, so the random source plays no part here.
    p->toonTijd({uur, minuten});

    const platform::Picture& cijferbeeld = *p->Picture3->picture();
    QString gelezen;
    // The four digit positions are 200, 600, 1350 and 1750. The wider gap between the second and
    // third digit holds the colon checked below.
    for (double x : {200.0, 600.0, 1350.0, 1750.0})
        gelezen += QString::number(cijferOp(cijferbeeld, x));
    QCOMPARE(gelezen, cijfers);
    QCOMPARE(cijferbeeld.texts(), QStringList{dagdeel});
    const PictureItem* deel = tekstItem(cijferbeeld, dagdeel);
    // The part of the day must be the picture's only text, drawn at (2500, 450) in palette colour
    // 10 at 12 points.
    QCOMPARE(deel->p1, QPointF(2500, 450));
    QCOMPARE(deel->color, paletteColor(10));
    QCOMPARE(deel->fontSize, 12.0);
    // The colon: two small yellow dots.
    const QList<PictureItem> dubbelepunt = soort(cijferbeeld, Kind::Ellipse);
    QCOMPARE(dubbelepunt.size(), 2);
    for (const PictureItem& d : dubbelepunt)
        QCOMPARE(d.color, paletteColor(14));

    const platform::Picture& woordbeeld = *p->Picture4->picture();
    QCOMPARE(woordbeeld.texts(), QStringList{woorden});
    QCOMPARE(tekstItem(woordbeeld, woorden)->p1, QPointF(400, 150));
    QCOMPARE(tekstItem(woordbeeld, woorden)->color, paletteColor(12));
    // The drawn words must equal what tijdInWoorden returns for the same time, so the picture and
    // the function cannot drift apart.
    QCOMPARE(tijdInWoorden({uur, minuten}), woorden);
}

// 3:55: the hour hand just short of the 4, the minute hand at the 11; 12 o'clock points up.
void TestIntroductie::clockHands() {
    platform::Picture klok(2295, 2175);
    tekenWijzers(klok, {3, 55});
    QCOMPARE(klok.backgroundBitmap(), QStringLiteral("wijzerplaat"));
    const QList<PictureItem> wijzers = soort(klok, Kind::Line);
    QCOMPARE(wijzers.size(), 2);
    auto stand = [](const PictureItem& w) { // clock position in hours, 0 at the top, clockwise
        // Screen y grows downward, so atan2(dx, -dy) gives the angle clockwise from straight up.
        // It is scaled from 2π to 12 hours, and adding 12 before fmod maps negative angles into 0
        // to 12. At 3:55 the hour hand should stand at 3 + 55/60 ≈ 3.92.
        const double hoek = std::atan2(w.p2.x() - w.p1.x(), w.p1.y() - w.p2.y());
        return std::fmod(hoek / (2 * M_PI) * 12 + 12, 12.0);
    };
    for (const PictureItem& w : wijzers) {
        QCOMPARE(w.p1, QPointF(1120, 1020));
        QCOMPARE(w.color, paletteColor(1));
        QCOMPARE(w.drawWidth, 2);
    }
    // The first line is the 500-long hour hand and the second the 650-long minute hand. The order
    // follows the drawing order.
    QCOMPARE(qRound(QLineF(wijzers[0].p1, wijzers[0].p2).length()), 500);
    QCOMPARE(qRound(QLineF(wijzers[1].p1, wijzers[1].p2).length()), 650);
    QVERIFY(stand(wijzers[0]) > 3.85 && stand(wijzers[0]) < 4.0);
    QVERIFY(std::abs(stand(wijzers[1]) - 11) < 0.02);

    // Drawing again on the same picture: at half past, the second line, the minute hand, must
    // point straight down, at 6.
    tekenWijzers(klok, {12, 30});
    QVERIFY(std::abs(stand(soort(klok, Kind::Line)[1]) - 6) < 0.02);
}

// One reseed, then the hour and the minutes from the next two numbers.
void TestIntroductie::clockDrawsFromTheRandomSource() {
    Oefenformulier f(6);
    auto* p = f.pagina<Info3_boekje6>(6, 3);
    f.random.append(0.999f); // uur 22
    f.random.append(0.75f);  // minuten 45
    f.random.append(0.0f);   // uur 1
    f.random.append(0.05f);  // minuten 10
    // Each press reseeds once and then takes two scripted numbers, hour first and minutes second.
    p->voorbeeld->click();
    QCOMPARE(f.random.reseeds(), 1);
    QCOMPARE(p->Picture4->picture()->texts(), QStringList{QStringLiteral("kwart voor elf")});
    p->voorbeeld->click();
    QCOMPARE(f.random.reseeds(), 2);
    QCOMPARE(p->Picture4->picture()->texts(), QStringList{"tien over " + een});
    // Exactly four values were queued and used, so the source never had to go past its script.
    QVERIFY(!f.random.ranOut());
}

void TestIntroductie::clockRedrawLeavesNoTrace() {
    Oefenformulier f(6);
    auto* p = f.pagina<Info3_boekje6>(6, 3);
    // The hands picture stays empty until a time is shown.
    QVERIFY(p->Picture1->picture()->items().empty());
    p->toonTijd({22, 45});
    p->toonTijd({1, 10});
    // After two times only two lines are left, so each new time wipes the hands of the previous
    // one instead of drawing on top of them.
    QCOMPARE(soort(*p->Picture1->picture(), Kind::Line).size(), 2);
    QCOMPARE(p->Picture3->picture()->texts(), QStringList{QStringLiteral("'s nachts")});
    QCOMPARE(p->Picture4->picture()->texts(), QStringList{"tien over " + een});
    for (double x : {200.0, 600.0, 1350.0, 1750.0})
        QVERIFY(cijferOp(*p->Picture3->picture(), x) >= 0);
    // For 1:10 the digits read "0110": the first and last places must show 0, not anything left
    // over from "2245".
    QCOMPARE(cijferOp(*p->Picture3->picture(), 200), 0);
    QCOMPARE(cijferOp(*p->Picture3->picture(), 1750), 0);
}

// The words and the part of the day stay inside their boxes at every time; the black boxes
// that wipe them reach beyond, as they may.
void TestIntroductie::clockWordsFitTheirBox() {
    Oefenformulier f(6);
    auto* p = f.pagina<Info3_boekje6>(6, 3);
    // Goes through hours 1 to 22 and minutes 10 to 55 in steps of 5, 220 times in all, redrawn on
    // one page.
    for (int uur = 1; uur <= 22; ++uur)
        for (int minuten = 10; minuten <= 55; minuten += 5) {
            p->toonTijd({uur, minuten});
            for (platform::PictureBox* box : {p->Picture3, p->Picture4}) {
                const platform::Picture& beeld = *box->picture();
                // Only the first text item of each picture is checked against the picture's own
                // width and height.
                const PictureItem t = soort(beeld, Kind::Text).first();
                QVERIFY2(t.p1.x() + beeld.textWidth(t.text) <= beeld.width(), qPrintable(t.text));
                QVERIFY2(t.p1.y() + beeld.textHeight(t.text) <= beeld.height(), qPrintable(t.text));
            }
        }
    // The words picture must choose a font size above 12.
    QVERIFY(woordgrootte(*p->Picture4->picture()) > 12);
}

// The bar is covered a quarter a second, by a timer: the press returns at once and the page
// goes on handling events while the bar runs out.
void TestIntroductie::timeBarRunsOnATimer() {
    Oefenformulier f(9);
    auto* p = f.pagina<Info2_boekje9>(9, 2);
    const platform::Picture& beeld = *p->Picture1->picture();
    // Before the press there is one yellow block, the full bar, and no covering block.
    QCOMPARE(gevuldeBlokken(beeld, QColor(255, 255, 0)).size(), 1);
    QVERIFY(p->balk->isEnabled());
    // Every quarter after the first comes with a tick of the page's timer, one a second.
    QSignalSpy ticks(&p->balkTimer, SIGNAL(timeout()));
    QVERIFY(ticks.isValid());

    // The press returns before the timer has ticked, the first quarter covered.
    p->balk->click();
    QCOMPARE(ticks.size(), 0);
    QCOMPARE(gevuldeBlokken(beeld, paletteColor(0)).size(), 1);
    QVERIFY(!p->balk->isEnabled());
    QVERIFY(p->balkTimer.isActive());
    QCOMPARE(p->balkTimer.interval(), 1000);

    // An event posted now is handled before the last tick.
    qsizetype ticksVoorBediend = -1;
    // A zero-delay single shot runs as soon as the event loop gets control. A tick count below 3
    // at that moment shows the loop was not blocked until the bar had run out.
    QTimer::singleShot(0, p, [&] { ticksVoorBediend = ticks.size(); });
    QTRY_VERIFY(ticksVoorBediend >= 0);
    QVERIFY(ticksVoorBediend < 3);

    // Four covering blocks take three one-second ticks; the 30-second limit only guards against a
    // hang on a loaded machine.
    QTRY_COMPARE_WITH_TIMEOUT(gevuldeBlokken(beeld, paletteColor(0)).size(), 4, 30000);
    QCOMPARE(ticks.size(), 3);
    QVERIFY(!p->balkTimer.isActive());
    QVERIFY(!p->balk->isEnabled());
    const QList<PictureItem> blokken = gevuldeBlokken(beeld, paletteColor(0));
    // Quarter i covers x from 380 + 420·i to 800 + 420·i, between y 100 and 1700, so the four
    // quarters together run from 380 to 2060.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(blokken[i].p1, QPointF(380 + 420 * i, 100));
        QCOMPARE(blokken[i].p2, QPointF(800 + 420 * i, 1700));
    }
}

void TestIntroductie::timeBarOncePerOpening() {
    Oefenformulier f(9);
    auto* p = f.pagina<Info2_boekje9>(9, 2);
    // The slot is called directly twice; the second call finds the bar running and adds no block.
    p->balk_Click();
    p->balk_Click(); // a second press while it runs starts nothing
    QCOMPARE(gevuldeBlokken(*p->Picture1->picture(), paletteColor(0)).size(), 1);
    // Closing the page while the bar runs stops it with the page.
    QPointer<Info2_boekje9> weg = p;
    QVERIFY(p->close());
    opruimen();
    // The QPointer goes null once the page has been destroyed, which shows the page and its
    // running timer are gone.
    QVERIFY(!weg);

    auto* weer = f.pagina<Info2_boekje9>(9, 2);
    // A new page starts with the button enabled and no covering blocks, so the bar can run once on
    // every opening.
    QVERIFY(weer->balk->isEnabled());
    QCOMPARE(gevuldeBlokken(*weer->Picture1->picture(), paletteColor(0)).size(), 0);
}

void TestIntroductie::numberLineAlternates() {
    platform::ScriptedRandom random{5.5f / 9, 0.25f, 0.45f, 0.3f, 0.75f, 0.05f, 0.99f};
    platform::Picture rh(3855, 2535);
    int variant = 0;

    // variant goes from 0 to 1 here, and each call flips it between 1 and 2.
    Getallenlijnvoorbeeld vb = tekenGetallenlijn(rh, random, variant);
    QCOMPARE(vb.variant, 1);
    QCOMPARE(rh.texts(), (QStringList{" 5", " 6", " 5,3"}));
    // The arrow sits at fraction 0.3 of the 1870-wide span between the long ticks at 965 and 2835.
    // For the value 5,3 that gives 0.3 · 1870 + 965 = 1526.
    QCOMPARE(vb.pijlX, 0.3 * 1870 + 965);
    QCOMPARE(tekstItem(rh, " 5")->p1, QPointF(830, 1200));
    QCOMPARE(tekstItem(rh, " 6")->p1, QPointF(2700, 1200));
    QCOMPARE(tekstItem(rh, " 5,3")->p1, QPointF(1500, 1800));
    QCOMPARE(tekstItem(rh, " 5,3")->color, paletteColor(14));

    // Short ticks at 30, 1900 and 3770, long ones under the labels at 965 and 2835.
    QList<double> kort, lang;
    for (const PictureItem& i : soort(rh, Kind::Line)) {
        // The two kinds of tick are told apart by length: short ticks rise 70, long ticks rise 100
        // from y 1100.
        if (i.p2.y() - i.p1.y() == -70) kort << i.p1.x();
        if (i.p2.y() - i.p1.y() == -100 && i.p1.y() == 1100) lang << i.p1.x();
    }
    QCOMPARE(kort, (QList<double>{30, 1900, 3770}));
    QCOMPARE(lang, (QList<double>{965, 2835}));
    // The arrow: three red lines from its tip.
    int pijl = 0;
    for (const PictureItem& i : soort(rh, Kind::Line))
        if (i.color == paletteColor(12)) {
            QCOMPARE(i.p1, QPointF(vb.pijlX, 900));
            ++pijl;
        }
    QCOMPARE(pijl, 3);

    // Variant 2 works in tenths and shows its value in hundredths (4,37).
    vb = tekenGetallenlijn(rh, random, variant);
    QCOMPARE(vb.variant, 2);
    QCOMPARE(rh.texts(), (QStringList{" 4,3", " 4,4", " 4,37"}));
    QCOMPARE(tekstItem(rh, " 4,3")->p1, QPointF(750, 1200));
    QCOMPARE(tekstItem(rh, " 4,4")->p1, QPointF(2650, 1200));

    vb = tekenGetallenlijn(rh, random, variant);
    QCOMPARE(vb.variant, 1);
    QCOMPARE(vb.links, QStringLiteral(" 0"));
    QCOMPARE(vb.waarde, QStringLiteral(" 0,9"));
    // The drawing function never reseeds the source, and the seven queued numbers are enough for
    // three drawings.
    QCOMPARE(random.reseeds(), 0);
    QVERIFY(!random.ranOut());
}

void TestIntroductie::numberLineArrowAtLeftTick() {
    platform::ScriptedRandom random{0.9f, 0.5f, 0.0f};
    platform::Picture rh(3855, 2535);
    int variant = 1; // the next press is variant 2
    const Getallenlijnvoorbeeld vb = tekenGetallenlijn(rh, random, variant);
    QCOMPARE(vb.waarde, QStringLiteral(" 9,50"));
    // With a value exactly on the left label, the arrow lands on the left long tick at 965.
    QCOMPARE(vb.pijlX, 965.0);
}

void TestIntroductie::numberLineVariantOutlivesThePage() {
    Oefenformulier f(11);
    auto* p = f.pagina<Info3_boekje11>(11, 3);
    p->vb->click();
    // The variant is written to the fixture's state, not to the page, so it carries over to the
    // next page.
    QCOMPARE(f.staat.getallenlijnVariant, 1);
    QVERIFY(p->close());
    opruimen();
    auto* weer = f.pagina<Info3_boekje11>(11, 3);
    weer->vb->click();
    QCOMPARE(f.staat.getallenlijnVariant, 2);
    // The reopened page continues with variant 2, whose value has five characters, as in " 4,37".
    QCOMPARE(weer->rh->picture()->texts().last().size(), 5); // " x,yw": hundredths
}

void TestIntroductie::calculator_data() {
    QTest::addColumn<QString>("toetsen");
    QTest::addColumn<QString>("display");

    // Keys are separated by single spaces and must match the key captions exactly; see the name
    // list in calculator().
    QTest::newRow("sum") << "1 2 + 3 ="
                         << "15,";
    QTest::newRow("digits blocked after a result") << "1 2 + 3 = 4"
                                                   << "15,";
    QTest::newRow("C does not free the digits") << "1 2 + 3 = C 4"
                                                << "0,";
    QTest::newRow("AC frees them") << "1 2 + 3 = AC 4"
                                   << "4,";
    QTest::newRow("an operation key frees them") << "1 2 + 3 = + 4"
                                                 << "4,";
    QTest::newRow("quarter") << "1 / 4 ="
                             << "0,25";
    QTest::newRow("result below one leaves digits free") << "1 / 4 = 7"
                                                         << "7,25";
    QTest::newRow("ten digits") << "1 2 3 4 5 6 7 8 9 0"
                                << "123456789,";
    QTest::newRow("result too long") << "1 0 / 3 ="
                                     << "3,";
    QTest::newRow("percent") << "2 0 0 + 1 5 % ="
                             << "230,";
    QTest::newRow("percent ignored for minus") << "2 0 0 - 1 5 % ="
                                               << "185,";
    QTest::newRow("memory survives AC") << "5 M+ AC MR"
                                        << "5,";
    QTest::newRow("zero on zero") << "0"
                                  << "0,";
    QTest::newRow("zero then seven") << "0 7"
                                     << "7,";
    QTest::newRow("comma") << "1 , 5"
                           << "1,5";
    QTest::newRow("zeros after the comma") << "1 , 0 5"
                                           << "1,05";
    QTest::newRow("operation key clears the entry") << "1 2 +"
                                                    << "0,";
    QTest::newRow("pending operation not carried out") << "2 + 3 + 4 ="
                                                       << "7,";
    QTest::newRow("negative below one") << "0 , 5 - 1 ="
                                        << "-0,5";
    QTest::newRow("no operation") << "7 ="
                                  << "0,";
    QTest::newRow("times") << "1 2 x 1 2 ="
                           << "144,";
    QTest::newRow("memory of a fraction") << ", 5 M+ C MR"
                                          << ",5";
    QTest::newRow("division by zero changes nothing") << "1 / 0 ="
                                                      << "0,";
    QTest::newRow("division by zero keeps the entry") << "1 / 0 = 3"
                                                      << "3,";
    QTest::newRow("huge product hidden") << "9 9 9 9 9 9 9 9 9 x 9 9 9 9 9 9 9 9 9 ="
                                         << "999999999,";
}

void TestIntroductie::calculator() {
    QFETCH(QString, toetsen);
    QFETCH(QString, display);
    // The position of a name in this list is its key index: digits 0 to 9, then 10 for ",", 11 C,
    // 12 AC, 13 +, 14 -, 15 x, 16 /, 17 M+, 18 MR, 19 % and 20 =.
    static const QStringList namen = {"0", "1",  "2", "3", "4", "5", "6",  "7",  "8", "9", ",",
                                      "C", "AC", "+", "-", "x", "/", "M+", "MR", "%", "="};
    Oefenformulier f(12);
    auto* p = f.pagina<Info3_boekje12>(12, 3);
    QCOMPARE(p->display->text(), QStringLiteral("0,"));
    for (const QString& t : toetsen.split(QLatin1Char(' '))) {
        const int index = static_cast<int>(namen.indexOf(t));
        QVERIFY2(index >= 0, qPrintable("unknown key " + t));
        // Checking the caption first makes sure the index points at the key the test means to
        // press.
        QCOMPARE(p->k[index]->text(), t);
        p->k[index]->click();
    }
    QCOMPARE(p->display->text(), display);
}

void TestIntroductie::calculatorRegistersAfterLongResult() {
    PaginaRekenmachine r;
    QString d = QStringLiteral("0,");
    // Keys 1, 0, 16, 3 and 20 are 1, 0, /, 3 and =. The display shows 10 / 3 as "3,", and the
    // registers are checked after that long result.
    for (int k : {1, 0, 16, 3, 20})
        d = r.k_Click(k, d);
    QCOMPARE(d, QStringLiteral("3,"));
    QCOMPARE(r.rekenregister(4), QStringLiteral("3"));
    QCOMPARE(r.rekenregister(5), QString());
    QCOMPARE(r.rekenregister(0), QStringLiteral("ja"));
    QCOMPARE(r.rekenregister(1), QStringLiteral("DELEN"));
    QCOMPARE(r.rekenregister(6), QStringLiteral("10"));
    // Ten digits cannot be keyed: the entry goes back to the nine shown.
    PaginaRekenmachine lang;
    d = QStringLiteral("0,");
    // k % 10 presses 1 to 9 and then 0: ten digits, of which the entry keeps only the first nine.
    for (int k = 1; k <= 10; ++k)
        d = lang.k_Click(k % 10, d);
    QCOMPARE(lang.rekenregister(4), QStringLiteral("123456789"));
    QCOMPARE(lang.rekenregister(5), QString());
}

void TestIntroductie::calculatorOutlivesThePage() {
    Oefenformulier f(12);
    auto* p = f.pagina<Info3_boekje12>(12, 3);
    // Presses 4, M+ and + (keys 4, 17 and 13): 4 is stored in memory and becomes the first operand
    // of a pending addition.
    for (int k : {4, 17, 13})
        p->k_Click(k); // 4, M+, +
    QVERIFY(p->close());
    opruimen();
    auto* weer = f.pagina<Info3_boekje12>(12, 3);
    QCOMPARE(weer->display->text(), QStringLiteral("0,"));
    // Presses 5 and = (keys 5 and 20). The reopened page shows "0," but still completes 4 + 5 = 9,
    // so the calculator state outlives the page.
    for (int k : {5, 20})
        weer->k_Click(k); // the first operand and "+" are still there
    QCOMPARE(weer->display->text(), QStringLiteral("9,"));
    weer->k_Click(18); // MR
    QCOMPARE(weer->display->text(), QStringLiteral("4,"));
}

void TestIntroductie::sectorChartsInTurn() {
    Oefenformulier f(4);
    auto* p = f.pagina<Info3_boekje4>(4, 3);
    const platform::Picture& v = *p->venster->picture();
    // This local list hides the file-level constant of the same name inside this test.
    const QStringList een = {"25%", "75%"};
    // Command2 cycles through three sector charts. The first shows 25% and 75%, with the first
    // label in italics and colour 14 and the last text plain in colour 1.
    p->Command2->click();
    QCOMPARE(v.texts().mid(0, 2), een);
    QVERIFY(tekstItem(v, "25%")->italic);
    QCOMPARE(tekstItem(v, "25%")->color, paletteColor(14));
    QVERIFY(!soort(v, Kind::Text).last().italic);
    QCOMPARE(soort(v, Kind::Text).last().color, paletteColor(1));
    // Drawing another chart between presses does not reset the cycle: the next Command2 still
    // moves on to the second sector chart.
    p->Command1->click();
    p->Command2->click();
    QCOMPARE(v.texts().mid(0, 3), (QStringList{"33%", "17%", "50%"}));
    p->Command4->click();
    p->Command2->click();
    QCOMPARE(v.texts().mid(0, 4), (QStringList{"17%", "17%", "33%", "33%"}));
    QCOMPARE(tekstItem(v, "33%")->color, paletteColor(15));
    // The fourth press wraps around to the first chart.
    p->Command2->click();
    QCOMPARE(v.texts().mid(0, 2), een);

    // Every sector fills its angle with arcs of radius 10 to 700.
    QList<double> stralen;
    // Only arcs in palette colour 1 are counted.
    for (const PictureItem& i : soort(v, Kind::Ellipse))
        if (i.arc && i.color == paletteColor(1)) stralen << i.rx;
    QCOMPARE(stralen.size(), 70);
    QCOMPARE(stralen.first(), 10.0);
    QCOMPARE(stralen.last(), 700.0);
}

void TestIntroductie::barPartsAddUp() {
    // Seeds 1 to 200 give different splits, while the shape checks below must hold for every one
    // of them.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::SeededRandom random(seed);
        platform::Picture v(4695, 3840);
        const std::array<int, 4> p = tekenBalk(v, random);
        QCOMPARE(p[0] + p[1] + p[2] + p[3], 100);
        QVERIFY(p[3] >= 10 && p[3] <= 70);
        QList<PictureItem> delen;
        for (const PictureItem& i : soort(v, Kind::Box))
            if (i.filledBox && i.p1.y() == 500) delen << i;
        QCOMPARE(delen.size(), 4);
        QCOMPARE(delen[0].p1.x(), 500.0);
        QCOMPARE(delen[3].p2.x(), 4500.0);
        // Each part ends exactly where the next begins, so the bar runs without gaps or overlaps
        // from 500 to 4500.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(delen[i].p2.x(), delen[i + 1].p1.x());
        QCOMPARE(v.texts().last(), QStringLiteral("(van links naar rechts) %1%, %2%, %3% en %4 %.")
                                       .arg(p[0])
                                       .arg(p[1])
                                       .arg(p[2])
                                       .arg(p[3]));
        QCOMPARE(soort(v, Kind::Text).last().p1, QPointF(500, 3000));
    }
}

void TestIntroductie::lineGraphTopIsWhite() {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::SeededRandom random(seed);
        platform::Picture v(4695, 3840);
        tekenLijn(v, random);
        QList<PictureItem> lijn;
        for (const PictureItem& i : soort(v, Kind::Line))
            if (i.color == paletteColor(12) || i.color == paletteColor(15)) lijn << i;
        QCOMPARE(lijn.size(), 17);
        QCOMPARE(lijn.last().color, paletteColor(15));
        // The total climb is measured from y 1500 to the end of the last segment, and it must lie
        // between 1350 and 2030.
        const double totaal = 1500 - lijn.last().p2.y();
        QVERIFY(totaal >= 1350 && totaal <= 2030);
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(lijn[i].p1.x(), 900.0 + 200 * i);
            // A segment takes colour 12 while its start is at y 250 or lower on screen and colour
            // 15 above that, so the top of the line is white.
            QCOMPARE(lijn[i].color, paletteColor(lijn[i].p1.y() >= 250 ? 12 : 15));
            if (i > 0) QVERIFY(lijn[i].p1.y() < lijn[i - 1].p1.y());
        }
    }
}

void TestIntroductie::lineGraphLabelsTakeTheColourLeft_data() {
    QTest::addColumn<int>("ervoor"); // the button pressed before "lijn", 0 for none
    QTest::addColumn<int>("kleur");
    QTest::newRow("first chart") << 0 << 0;
    QTest::newRow("after staaf") << 1 << 0;
    QTest::newRow("after sector") << 2 << 1;
    QTest::newRow("after lijn") << 3 << 0;
    QTest::newRow("after balk") << 4 << 0;
    QTest::newRow("after mannetje/ vrouwtje") << 5 << 0;
}

void TestIntroductie::lineGraphLabelsTakeTheColourLeft() {
    QFETCH(int, ervoor);
    QFETCH(int, kleur);
    Oefenformulier f(4);
    auto* p = f.pagina<Info3_boekje4>(4, 3);
    // The array is indexed by the ervoor column, with slot 0 empty for "no chart before".
    QPushButton* knoppen[] = {nullptr, p->Command1, p->Command2, p->Command3, p->Command4, p->Command5};
    // Only after the sector chart (Command2) do the axis labels come out in colour 1; after any
    // other chart, or none, they are colour 0. The "uren" label is colour 1 every time.
    if (ervoor) knoppen[ervoor]->click();
    p->Command3->click();
    const platform::Picture& v = *p->venster->picture();
    for (const char* label : {" 0", "10", "20", "30", "40"})
        QCOMPARE(tekstItem(v, label)->color, paletteColor(kleur));
    QCOMPARE(tekstItem(v, "uren")->color, paletteColor(1));
}

void TestIntroductie::barChartSummerHighest() {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        platform::SeededRandom random(seed);
        platform::Picture v(4695, 3840);
        tekenStaaf(v, random);
        const QList<PictureItem> staven = soort(v, Kind::Box);
        QCOMPARE(staven.size(), 12);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(staven[i].color, staven[0].color);
            // Bars stand 315 apart from x 600 on a base at y 1580, and their height is base minus
            // top.
            QCOMPARE(staven[i].p1, QPointF(600 + 315 * i, 1580));
            const double hoogte = staven[i].p1.y() - staven[i].p2.y();
            // The seventh to ninth bars must be the tall ones, 1000 to 1200, and all others 200 to
            // 700.
            if (i >= 6 && i <= 8)
                QVERIFY(hoogte >= 1000 && hoogte <= 1200);
            else
                QVERIFY(hoogte >= 200 && hoogte <= 700);
        }
        const QColor c = staven[0].color;
        QVERIFY(c == paletteColor(2) || c == paletteColor(12) || c == paletteColor(14));
    }
}

void TestIntroductie::backToBackRowsShareColours() {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        platform::SeededRandom random(seed);
        platform::Picture v(4695, 3840);
        tekenMannetjeVrouwtje(v, random);
        QList<PictureItem> links, rechts;
        for (const PictureItem& i : soort(v, Kind::Box)) {
            // Left rows grow leftward from x 2370 and right rows grow rightward from x 2610,
            // leaving a gap between them.
            if (i.p1.x() == 2370) links << i;
            if (i.p1.x() == 2610) rechts << i;
        }
        QCOMPARE(links.size(), 4);
        QCOMPARE(rechts.size(), 4);
        static const int kleuren[4] = {1, 13, 12, 9};
        for (int k = 0; k < 4; ++k) {
            // Rows are 300 apart, going up from y 1200, and row k has the same colour on both
            // sides.
            QCOMPARE(links[k].p1.y(), 1200.0 - 300 * k);
            QCOMPARE(rechts[k].p1.y(), links[k].p1.y());
            QCOMPARE(links[k].color, paletteColor(kleuren[k]));
            QCOMPARE(rechts[k].color, links[k].color);
            // The lengths are measured away from the centre on each side and must be 200, 400, 600
            // or 800.
            const double l = links[k].p1.x() - links[k].p2.x(), r = rechts[k].p2.x() - rechts[k].p1.x();
            QVERIFY(l >= 200 && l <= 800 && std::fmod(l, 200) == 0);
            QVERIFY(r >= 200 && r <= 800 && std::fmod(r, 200) == 0);
        }
    }
}

// Everything a chart draws lies inside the box, explanations included; only the runner's line
// may leave it at the top, as the fastest runners pass 40 km within the two hours shown.
void TestIntroductie::chartsStayInsideTheirBox() {
    Oefenformulier f(4);
    auto* p = f.pagina<Info3_boekje4>(4, 3);
    const platform::Picture& v = *p->venster->picture();
    const QRectF vak(0, 0, v.width(), v.height());
    // Gives the area an item covers: text from the metrics of its own font, an ellipse from its
    // centre and radii, and anything else from its two points, normalised so reversed lines still
    // give a proper rectangle.
    auto vlak = [](const PictureItem& i) -> QRectF {
        switch (i.kind) {
        case Kind::Text: {
            const QFontMetricsF fm(platform::Picture::textFont(i.fontSize, i.bold, i.italic));
            return {i.p1, QSizeF(fm.horizontalAdvance(i.text), fm.height())};
        }
        case Kind::Ellipse:
            return {i.p1.x() - i.rx, i.p1.y() - i.ry, 2 * i.rx, 2 * i.ry};
        default:
            return QRectF(i.p1, i.p2).normalized();
        }
    };
    // The scripted source runs out at once and goes on with seeded numbers.
    for (int ronde = 0; ronde < 20; ++ronde)
        for (QPushButton* knop : {p->Command1, p->Command2, p->Command3, p->Command4, p->Command5}) {
            knop->click();
            for (const PictureItem& i : v.items()) {
                // The runner's line is left out only when the line graph (Command3) was drawn; in
                // any other chart, lines in those colours are still checked.
                const bool loper = knop == p->Command3 && i.kind == Kind::Line &&
                                   (i.color == paletteColor(12) || i.color == paletteColor(15));
                if (loper) continue;
                const QRectF r = vlak(i); // a straight line has no area: test its corners
                QVERIFY2(vak.contains(r.topLeft()) && vak.contains(r.bottomRight()),
                         qPrintable(knop->text() + QLatin1String(": ") + i.text));
            }
        }
}

void TestIntroductie::timeBarRunsOutWithoutASliver_data() {
    QTest::addColumn<double>("schaal");
    // The scales of a 96 dpi screen, of 1366 x 768, of 1920 x 1080 and of a large screen.
    for (double schaal : {1.0 / 15, 0.0680, 0.0956, 0.1327, 2.0 / 15})
        QTest::newRow(qPrintable(QStringLiteral("scale %1").arg(schaal))) << schaal;
}

// "BALK" covers the yellow bar a quarter a second from the left: at every scale no yellow stays
// left of the black, and when the bar has run out none at all.
void TestIntroductie::timeBarRunsOutWithoutASliver() {
    QFETCH(double, schaal);
    Oefenformulier f(9);
    auto* p = f.pagina<Info2_boekje9>(9, 2);
    const platform::Picture& beeld = *p->Picture1->picture();
    // Renders the picture at the given scale and collects the pixels that are strongly red and
    // green but low in blue, the yellow of the bar.
    auto geel = [&] {
        const QImage image = beeld.render(schaal).convertToFormat(QImage::Format_RGB32);
        QList<QPoint> punten;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb c = image.pixel(x, y); qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100)
                    punten << QPoint(x, y);
        return punten;
    };
    QVERIFY(!geel().isEmpty());
    p->balk_Click();
    for (int kwart = 1; kwart <= 4; ++kwart) {
        // The black reaches the end of this quarter: no yellow left of it.
        const double eindZwart = (380 + 420 * kwart) * schaal;
        for (const QPoint& punt : geel())
            QVERIFY2(
                punt.x() + 1 > eindZwart,
                qPrintable(
                    QStringLiteral("quarter %1: yellow at %2, %3").arg(kwart).arg(punt.x()).arg(punt.y())));
        // Emitting the timer's signal directly moves the bar on a quarter without waiting a
        // second.
        if (kwart < 4) emit p->balkTimer.timeout(); // the next second
    }
    // When all four quarters are covered, not a single yellow pixel may remain at this scale.
    QCOMPARE(geel(), QList<QPoint>{});
    QCOMPARE(gevuldeBlokken(beeld, paletteColor(0)).size(), 4);
}

REKEN_TEST_MAIN(TestIntroductie)
#include "tst_introductie.moc"
