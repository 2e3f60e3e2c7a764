/*
 * The test maker's working form: it lists the saved test files, shows the references of one of
 * them, and composes a new test from catalogue references, then saves it as a test file. The combo
 * box picks a catalogue entry whose references fill sommen_show. The add buttons copy one
 * reference, all of them, or the content of the test on show into verzameling_show, and bewaren
 * writes that list under a name the teacher gives. Two lists share one row order: vavizuv holds
 * the file names, hidden, and vavizuv_show the names as shown. toetslijstenOpbouwen fills both
 * from one directory listing, so a row of the shown list finds its file in the hidden one. The
 * texts "ja" and "nee" in allestoegevoegd and inhoudgekopieerd decide whether adding the same
 * references again asks first.
 */
#include "testmaker/frmvavizuv.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "testfiles/catalogus.h"
#include "testfiles/toetsbestand.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

#include <functional>

using platform::Answer;
using platform::Buttons;
using platform::dialogs;
using platform::Icon;

namespace {

const QString titel = QStringLiteral("BRIXEL");
// allestoegevoegd and inhoudgekopieerd hold one of these two texts; an empty field counts as "nee"
// where it is first used.
const QString ja = QStringLiteral("ja");
const QString nee = QStringLiteral("nee");

// Goes by the selection, not the current row, because a list can have a current row with nothing
// selected. It gives -1 when nothing is selected; with single selection at most one item is.
int geselecteerd(const QListWidget* lijst) {
    const QList<QListWidgetItem*> items = lijst->selectedItems();
    return items.isEmpty() ? -1 : lijst->row(items.first());
}

// The texts of all items, top to bottom; empty for an empty list.
QStringList teksten(const QListWidget* lijst) {
    QStringList t;
    for (int i = 0; i < lijst->count(); ++i)
        t << lijst->item(i)->text();
    return t;
}

// A list whose click handler runs when the user selects an item (mouse or keys) and also when
// the selected item is clicked again. The handler runs once the event that caused it is over,
// so it may refill the list.
class ClickList : public QListWidget {
  public:
    explicit ClickList(QWidget* parent) : QListWidget(parent) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        // A change that leaves nothing selected, such as clear() or setCurrentRow(-1), runs no
        // handler. That is also what keeps actueletoetsinhoud_show_Click, which clears its own
        // selection, from triggering itself again.
        connect(this, &QListWidget::itemSelectionChanged, this, [this] {
            if (geselecteerd(this) >= 0) later();
        });
    }
    // May stay empty; later() then runs nothing.
    std::function<void()> onClick;

  protected:
    // A press on the item that is already selected changes no selection and so emits no signal;
    // this catches that case. Trace: row 2 selected, press on row 2: voor is 2, the selection is
    // still 2 and the pressed row is 2, so the handler is queued. Press on row 3: the selection
    // signal queues it, and voor differs, so it runs once.
    void mousePressEvent(QMouseEvent* event) override {
        const int voor = geselecteerd(this);
        QListWidget::mousePressEvent(event);
        if (voor >= 0 && voor == geselecteerd(this) && indexAt(event->position().toPoint()).row() == voor)
            later();
    }

  private:
    // The call is queued on this list and runs once control is back in the event loop. A handler
    // that clears the list then deletes no items that the list's own event handling is still
    // using. If the list is destroyed first, the queued call is dropped.
    void later() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (onClick) onClick();
            },
            Qt::QueuedConnection);
    }
};

// Captions wrap inside the button as they do on the forms ("selectie" over "toevoegen").
platform::WrapButton* wrapButton(const QString& caption, QWidget* parent) {
    // The same margin left and right, none at the top or bottom, narrows the room the caption has.
    const int rand = platform::px(45);
    return new platform::WrapButton(caption, parent, QMargins(rand, 0, rand, 0));
}

// Rechts and Links share one outline, Links mirrored; RechtsOmlaag has its own.
enum class Pijl { Rechts, Links, RechtsOmlaag };

// The blue arrows between the lists, drawn on a grid of the pixel sizes the form was laid
// out with and scaled to the control, so they stay sharp.
QPixmap pijl(Pijl soort, QSize logisch, qreal ratio) {
    // Device pixels are the logical size times the ratio. With a logical 40 x 43 at ratio 2, that
    // is 80 x 86 pixels, shown at 40 x 43.
    QPixmap pixmap(logisch * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // Transparent, so the form's background shows around the arrow.
    pixmap.fill(Qt::transparent);
    QPainterPath pad;
    QSizeF raster;
    if (soort == Pijl::RechtsOmlaag) {
        // The path coordinates below are in these grid units, not pixels.
        raster = QSizeF(45, 81);
        pad.moveTo(44, 8);
        pad.lineTo(11, 8);
        pad.lineTo(11, 58);
        pad.lineTo(3, 58);
        pad.lineTo(17.5, 78);
        pad.lineTo(32, 58);
        pad.lineTo(24, 58);
        pad.lineTo(24, 20);
        pad.lineTo(44, 20);
        pad.closeSubpath();
    } else {
        raster = QSizeF(34, 37);
        pad.moveTo(2, 12);
        pad.lineTo(17, 12);
        pad.lineTo(17, 3);
        pad.lineTo(32, 18.5);
        pad.lineTo(17, 34);
        pad.lineTo(17, 25);
        pad.lineTo(2, 25);
        pad.closeSubpath();
        // Maps x to 34 - x: point 2 goes to 32 and the tip at 32 goes to 2, so the mirror stays
        // inside the same 34-wide grid.
        if (soort == Pijl::Links) pad = QTransform(-1, 0, 0, 1, 34, 0).map(pad);
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales grid units to the logical size, one factor per axis. A 34-unit width on a 40-pixel
    // control gives about 1.18.
    painter.scale(logisch.width() / raster.width(), logisch.height() / raster.height());
    // The pen is drawn after the scale, so its width of 1.5 is in grid units and grows with the
    // arrow.
    painter.setPen(QPen(QColor(224, 240, 255), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawPath(pad);
    return pixmap;
}

// Sets the text colour for three roles, so labels (WindowText), lists (Text) and buttons
// (ButtonText) all take it. An invalid colour, the default, leaves the background alone.
// autoFillBackground is needed for a label to paint its Window colour at all.
void zetKleuren(QWidget* control, const QColor& tekst, const QColor& achtergrond = QColor()) {
    QPalette p = control->palette();
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(rol, tekst);
    if (achtergrond.isValid()) {
        p.setColor(QPalette::Window, achtergrond);
        p.setColor(QPalette::Base, achtergrond);
        control->setAutoFillBackground(true);
    }
    control->setPalette(p);
}

} // namespace

frmVAVIZUV::frmVAVIZUV(platform::Form* startpagina, QWidget* parent)
    : Form(11880, 5910, parent), startpagina_(startpagina) {
    setObjectName(QStringLiteral("frmVAVIZUV"));
    setWindowTitle(QStringLiteral("BRIXEL bij Kalvoro KORVANE"));
    setBackgroundColor(QColor(224, 224, 224));
    bouwFormulier();
}

void frmVAVIZUV::bouwFormulier() {
    // Colours are taken from the application palette, so the headings follow the system's
    // selection colour.
    const QPalette systeem = QApplication::palette();
    const QColor accent = systeem.color(QPalette::Highlight);
    const QColor donkerblauw(0, 0, 128);
    const QColor zwart(0, 0, 0);

    // The pictures lie under the controls they touch, as pictures on a form do.
    auto plaatje = [this](Pijl soort, int left, int top, int width, int height) {
        auto* image = new QLabel(this);
        // The pixmap gets the pixel size of the same rectangle place() gives the label, so it
        // fills that rectangle without being scaled again.
        const QSize grootte = platform::twipRect(0, 0, width, height).size();
        image->setPixmap(pijl(soort, grootte, devicePixelRatioF()));
        place(image, left, top, width, height);
        return image;
    };
    Image1 = plaatje(Pijl::Rechts, 5040, 2280, 510, 555);
    Image2 = plaatje(Pijl::Links, 8880, 2400, 510, 555);
    Image3 = plaatje(Pijl::RechtsOmlaag, 5160, 4080, 675, 1215);

    Label9 = platform::makeLabel(this, QStringLiteral("actuele toets"), 12, true, accent);
    place(Label9, 3120, 120, 1695, 255);
    grootvenster = platform::makeLabel(this, QString(), 9.75, true, accent);
    // Accent text on the HighlightedText colour: the two selection colours swapped.
    zetKleuren(grootvenster, accent, systeem.color(QPalette::HighlightedText));
    place(grootvenster, 120, 480, 4695, 315);
    Label5 = platform::makeLabel(this, QStringLiteral("beschikbare TAKEN en BOEKJES"), 12, true, accent);
    place(Label5, 6960, 120, 4815, 375);

    TAKENenBOEKJES = new QComboBox(this);
    TAKENenBOEKJES->setFont(platform::formFont(8.25));
    place(TAKENenBOEKJES, 7680, 480, 4095, 315);
    // activated is emitted only on a choice by the user, not by setCurrentIndex, so Form_Load
    // calls the handler itself.
    connect(TAKENenBOEKJES, &QComboBox::activated, this, &frmVAVIZUV::TAKENenBOEKJES_Click);

    Label2 = platform::makeLabel(this, QStringLiteral("beschikbare vavizuv"), 8.25, false, zwart);
    place(Label2, 120, 960, 2175, 255);
    Label1 = platform::makeLabel(this, QStringLiteral("inhoud actuele toets"), 8.25, false, zwart);
    place(Label1, 2520, 960, 1935, 255);
    Label3 = platform::makeLabel(this, QStringLiteral("nieuwe toets samenstellen"), 8.25, false, zwart);
    place(Label3, 6240, 960, 2415, 255);
    Label4 = platform::makeLabel(this, QStringLiteral("beschikbare opgaven"), 8.25, false, zwart);
    place(Label4, 9840, 960, 2175, 255);

    // Only the saved tests and the content of the one on show react to clicks; the other two lists
    // are plain.
    auto* toetsen = new ClickList(this);
    toetsen->onClick = [this] { vavizuv_show_Click(); };
    vavizuv_show = toetsen;
    place(vavizuv_show, 120, 1200, 2295, 3375);

    auto* inhoud = new ClickList(this);
    inhoud->onClick = [this] { actueletoetsinhoud_show_Click(); };
    actueletoetsinhoud_show = inhoud;
    place(actueletoetsinhoud_show, 2520, 1200, 2295, 3375);

    verzameling_show = new QListWidget(this);
    verzameling_show->setFont(platform::formFont(8.25, true));
    zetKleuren(verzameling_show, QApplication::palette("QMenu").color(QPalette::Window),
               QColor(128, 128, 255));
    place(verzameling_show, 5760, 1200, 2655, 3375);

    sommen_show = new QListWidget(this);
    place(sommen_show, 9360, 1200, 2415, 3375);

    // This button adds the content of the test on show to the new test; see kopieren_Click.
    kopieren = wrapButton(QStringLiteral("alles toevoegen"), this);
    place(kopieren, 4800, 1800, 975, 495);
    connect(kopieren, &QPushButton::clicked, this, &frmVAVIZUV::kopieren_Click);
    alles_toevoegen = wrapButton(QStringLiteral("alles toevoegen"), this);
    place(alles_toevoegen, 8400, 1800, 975, 495);
    connect(alles_toevoegen, &QPushButton::clicked, this, &frmVAVIZUV::alles_toevoegen_Click);
    toevoegen = wrapButton(QStringLiteral("selectie toevoegen"), this);
    place(toevoegen, 8400, 3000, 975, 495);
    connect(toevoegen, &QPushButton::clicked, this, &frmVAVIZUV::toevoegen_Click);

    // The number of references in the new test. aantalBijwerken sets it after each change to
    // verzameling_show.
    aantal = platform::makeLabel(this, QStringLiteral("0"), 8.25, false, zwart);
    place(aantal, 8400, 4320, 375, 255);

    toetsverwijderen = wrapButton(QStringLiteral("toets verwijderen"), this);
    place(toetsverwijderen, 120, 4560, 975, 495);
    connect(toetsverwijderen, &QPushButton::clicked, this, &frmVAVIZUV::toetsverwijderen_Click);
    verwijderen = wrapButton(QStringLiteral("alles verwijderen"), this);
    place(verwijderen, 5760, 4560, 975, 495);
    connect(verwijderen, &QPushButton::clicked, this, &frmVAVIZUV::verwijderen_Click);
    weglaten = wrapButton(QStringLiteral("selectie weglaten"), this);
    place(weglaten, 7440, 4560, 975, 495);
    connect(weglaten, &QPushButton::clicked, this, &frmVAVIZUV::weglaten_Click);

    // Only code changes its selection, and the code that does reads the test itself.
    vavizuv = new QListWidget(this);
    // Row k holds the file name for row k of vavizuv_show.
    vavizuv->setSelectionMode(QAbstractItemView::SingleSelection);
    place(vavizuv, 1200, 4680, 975, 285);
    vavizuv->hide();

    bewaren = wrapButton(QStringLiteral("als toets bewaren"), this);
    place(bewaren, 5280, 5280, 3135, 495);
    connect(bewaren, &QPushButton::clicked, this, &frmVAVIZUV::bewaren_Click);

    Label6 = platform::makeLabel(this, QStringLiteral("korvane.example"), 8.25, true, donkerblauw);
    place(Label6, 120, 5520, 1455, 255);

    for (QLabel* image : {Image1, Image2, Image3})
        image->lower();
    for (QListWidget* lijst : {vavizuv_show, actueletoetsinhoud_show, verzameling_show, sommen_show})
        platform::styleList(lijst);

    // The keyboard goes from the catalogue through adding, the new test and saving, then to the
    // saved tests, deleting, the content on show and copying it.
    setTabOrder(TAKENenBOEKJES, sommen_show);
    setTabOrder(sommen_show, toevoegen);
    setTabOrder(toevoegen, alles_toevoegen);
    setTabOrder(alles_toevoegen, verzameling_show);
    setTabOrder(verzameling_show, weglaten);
    setTabOrder(weglaten, verwijderen);
    setTabOrder(verwijderen, bewaren);
    setTabOrder(bewaren, vavizuv_show);
    setTabOrder(vavizuv_show, toetsverwijderen);
    setTabOrder(toetsverwijderen, actueletoetsinhoud_show);
    setTabOrder(actueletoetsinhoud_show, kopieren);
}

void frmVAVIZUV::Form_Load() {
    // Centres the form in the screen's available area, the area without the task bar.
    if (const QScreen* scherm = screen()) move(scherm->availableGeometry().center() - rect().center());
    for (const Catalogusingang& ingang : opgavencatalogus())
        TAKENenBOEKJES->addItem(ingang.tekst);
    // Entry 0 is shown first. The explicit call below fills its references, because this index
    // change emits no activated.
    TAKENenBOEKJES->setCurrentIndex(0);
    TAKENenBOEKJES_Click();
    // Runs after the catalogue is filled, so the form opens with both the references and the saved
    // tests listed.
    toetslijstenOpbouwen();
}

void frmVAVIZUV::Form_Unload() {
    // startpagina_ is a QPointer, so the start form is unloaded only while it still exists.
    if (startpagina_) platform::Forms::unload(startpagina_);
}

void frmVAVIZUV::TAKENenBOEKJES_Click() {
    sommen_show->clear();
    // Combo box index 0 is catalogue entry 1: the entries are numbered from 1 here.
    sommen_show->addItems(opgaveverwijzingen(TAKENenBOEKJES->currentIndex() + 1));
    // With another entry chosen, "alles toevoegen" adds without asking first.
    allestoegevoegd = nee;
}

void frmVAVIZUV::toevoegen_Click() {
    // The same reference may be added more than once; nothing checks for duplicates.
    const int k = geselecteerd(sommen_show);
    if (k < 0) {
        dialogs().message(QStringLiteral("Eerst een opgave kiezen..."));
        return;
    }
    verzameling_show->addItem(sommen_show->item(k)->text());
    aantalBijwerken();
}

void frmVAVIZUV::alles_toevoegen_Click() {
    // The first time round the field is still empty and counts as "nee".
    if (allestoegevoegd.isEmpty()) allestoegevoegd = nee;
    if (allestoegevoegd == ja && dialogs().message(QStringLiteral("Nog een keer toevoegen...?"),
                                                   Buttons::YesNo, Icon::Question, titel) != Answer::Yes)
        return;
    // A No to the question above leaves the new test as it was.
    voegToe(sommen_show);
    allestoegevoegd = ja;
}

void frmVAVIZUV::weglaten_Click() {
    const int k = geselecteerd(verzameling_show);
    if (k < 0) {
        dialogs().message(QStringLiteral("Eerst een opgave selecteren..."));
        return;
    }
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete verzameling_show->takeItem(k);
    // The removed item's neighbour is not selected in its place.
    verzameling_show->setCurrentRow(-1);
    aantalBijwerken();
}

void frmVAVIZUV::verwijderen_Click() {
    verzameling_show->clear();
    // After emptying the new test, copying the test on show no longer asks first. allestoegevoegd
    // is kept.
    inhoudgekopieerd = nee;
    aantalBijwerken();
}

void frmVAVIZUV::bewaren_Click() {
    const int n = verzameling_show->count();
    if (n == 0) {
        dialogs().message(QStringLiteral("Er zijn geen opgaven voor deze toets..."));
        return;
    }
    // maximumOpgaven is also the most records decode reads, so a longer test would lose references
    // when it is read back.
    if (n > toetsbestand::maximumOpgaven) {
        dialogs().message(QStringLiteral("Er zijn te veel opgaven voor deze toets... (max. 200)"));
        return;
    }
    const QStringList opgaven = teksten(verzameling_show);

    // There is no way out but a name: Cancel and an empty name ask again. A name that cannot
    // be a file name in the working directory is explained and asked again, offering what was
    // typed: offering the default again would let Enter replace that test.
    const QString vraag = QStringLiteral("Geef een naam aan de toets\rdie U wilt bewaren...");
    // laatstetoetsnaam is only set while it is empty, so every later dialog offers the first name
    // saved. After saving BREUKEN and then DELEN, the next dialog still offers BREUKEN.
    QString aangeboden = laatstetoetsnaam;
    for (;;) {
        // Cancel gives nullopt, which becomes the empty text that the check below asks again for.
        const QString getypt = dialogs().input(vraag, titel, aangeboden).value_or(QString());
        // Upper case, so the file name fileNameFor makes is always "TOETS_" followed by the name
        // in capitals.
        const QString naam = getypt.toUpper();
        if (naam.isEmpty()) continue;
        if (const QString bezwaar = toetsbestand::nameProblem(naam); !bezwaar.isEmpty()) {
            dialogs().message(bezwaar);
            // What was typed is offered again, before the change to capitals.
            aangeboden = getypt;
            continue;
        }
        if (laatstetoetsnaam.isEmpty()) laatstetoetsnaam = naam;
        nieuwetoetsnaam = naam;
        break;
    }

    // writeTest replaces a test that already has this name, without asking.
    const bool bewaard = toetsbestand::writeTest(toetsbestand::fileNameFor(nieuwetoetsnaam), opgaven);
    // Rebuilt even after a failed write. Clearing what is on show keeps its title from naming a
    // row that may have moved.
    toetslijstenOpbouwen();
    toetsNietMeerTonen();
    if (!bewaard)
        dialogs().message(QStringLiteral("De toets ") + nieuwetoetsnaam +
                          QStringLiteral(" kon niet worden bewaard..."));
}

void frmVAVIZUV::vavizuv_show_Click() {
    const int k = geselecteerd(vavizuv_show);
    // The second check leaves nothing done when the hidden list is shorter than the shown one.
    if (k < 0 || k >= vavizuv->count()) return;
    // A test chosen anew may be copied into the new test without asking first.
    inhoudgekopieerd = nee;
    {
        // Signals are blocked while the hidden row is set; the direct call below reads the test.
        const QSignalBlocker stil(vavizuv);
        vavizuv->setCurrentRow(k);
    }
    vavizuv_Click();
}

void frmVAVIZUV::vavizuv_Click() {
    const int k = geselecteerd(vavizuv);
    if (k < 0) return;
    const QString bestand = vavizuv->item(k)->text();
    // Reads the file named in the hidden list, not the name shown, which lacks the "TOETS_"
    // prefix.
    const std::optional<QStringList> opgaven = toetsbestand::readTest(bestand);
    if (!opgaven) {
        // Whatever happened to the file, the lists show what is there now.
        toetslijstenOpbouwen();
        toetsNietMeerTonen();
        dialogs().message(QStringLiteral("De toets ") + toetsbestand::shownName(bestand) +
                          QStringLiteral(" kon niet worden gelezen..."));
        return;
    }
    actueletoetsinhoud_show->clear();
    actueletoetsinhoud_show->addItems(*opgaven);
    // The title shows the file name itself, prefix included, for example "TOETS_BREUKEN".
    grootvenster->setText(bestand);
}

void frmVAVIZUV::actueletoetsinhoud_show_Click() {
    // Clears the selection at once, so the content list only shows references and cannot hold a
    // selection. Through ClickList this runs after the click is over.
    actueletoetsinhoud_show->setCurrentRow(-1);
}

void frmVAVIZUV::kopieren_Click() {
    // Nothing happens while no test is on show.
    if (actueletoetsinhoud_show->count() == 0) return;
    if (inhoudgekopieerd.isEmpty()) inhoudgekopieerd = nee;
    if (inhoudgekopieerd == ja && dialogs().message(QStringLiteral("Nogmaals de inhoud kopi") +
                                                        platform::charFromCode(235) + QStringLiteral("ren?"),
                                                    Buttons::YesNo, Icon::Question, titel) != Answer::Yes)
        return;
    // Appends to the new test and leaves what is already there.
    voegToe(actueletoetsinhoud_show);
    inhoudgekopieerd = ja;
}

void frmVAVIZUV::toetsverwijderen_Click() {
    const int k = geselecteerd(vavizuv_show);
    if (k < 0) {
        dialogs().message(QStringLiteral("Eerst een toets kiezen..."));
        return;
    }
    const QString naam = vavizuv_show->item(k)->text();
    // The question names the test as the list shows it; the file to delete comes from the hidden
    // list.
    if (dialogs().message(QStringLiteral("Wilt u de toets\r") + naam + QStringLiteral("\recht verwijderen?"),
                          Buttons::YesNo, Icon::Exclamation, titel) != Answer::Yes)
        return;
    // When the hidden list has no row k, no deletion is tried and the failure message below is
    // shown.
    const bool verwijderd = k < vavizuv->count() && toetsbestand::deleteTest(vavizuv->item(k)->text());
    toetslijstenOpbouwen();
    toetsNietMeerTonen();
    if (!verwijderd)
        dialogs().message(QStringLiteral("De toets ") + naam +
                          QStringLiteral(" kon niet worden verwijderd..."));
}

void frmVAVIZUV::toetslijstenOpbouwen() {
    // One listing fills both lists in the same order, so row k of the one always matches row k of
    // the other.
    const QStringList bestanden = toetsbestand::listTests();
    // clear() leaves nothing selected, so ClickList runs no handler here.
    vavizuv->clear();
    vavizuv->addItems(bestanden);
    vavizuv_show->clear();
    for (const QString& bestand : bestanden)
        vavizuv_show->addItem(toetsbestand::shownName(bestand));
}

void frmVAVIZUV::toetsNietMeerTonen() {
    // Clears the selection of both lists. Row k stays unmatched until the teacher chooses again.
    vavizuv->setCurrentRow(-1);
    vavizuv_show->setCurrentRow(-1);
    actueletoetsinhoud_show->clear();
    grootvenster->setText(QString());
}

void frmVAVIZUV::aantalBijwerken() {
    aantal->setText(QString::number(verzameling_show->count()));
}

void frmVAVIZUV::voegToe(const QListWidget* bron) {
    // The source is sommen_show or actueletoetsinhoud_show; the 200 limit is checked only when
    // saving.
    verzameling_show->addItems(teksten(bron));
    aantalBijwerken();
}
