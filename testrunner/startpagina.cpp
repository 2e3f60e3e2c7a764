#include "testrunner/startpagina.h"

#include "desktop/shellform.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "testfiles/toetsbestand.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QColor donkerblauw(0, 0, 128);

int geselecteerd(const QListWidget* lijst) {
    const QList<QListWidgetItem*> items = lijst->selectedItems();
    return items.isEmpty() ? -1 : lijst->row(items.first());
}

} // namespace

Startpagina::Startpagina(Module1& module1, StartpaginaActions actions, QWidget* parent)
    : Form(9075, 5865, parent), module1_(module1), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("startpagina"));
    setWindowTitle(QStringLiteral("MELTRON KALVORO KORVANE"));
    setDecoration(Decoration::CaptionAndClose);
    setBackgroundColor(QColor(192, 192, 192));
    bouwFormulier();
    centreOnScreen(this);
}

void Startpagina::bouwFormulier() {
    Label2 = platform::makeLabel(this, QStringLiteral("Kies een toets..."), 24, true, donkerblauw);
    place(Label2, 1560, 360, 4455, 615);

    vavizuv_show = new QListWidget(this);
    vavizuv_show->setFont(platform::formFont(12, true));
    vavizuv_show->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::styleList(vavizuv_show);
    platform::setTextColor(vavizuv_show, donkerblauw);
    place(vavizuv_show, 1560, 960, 5535, 2160);
    // The selection, not the current row: keyboard focus makes the first line current without
    // choosing it, and a click on that line must still choose it.
    connect(vavizuv_show, &QListWidget::itemSelectionChanged, this, &Startpagina::vavizuv_show_Click);

    klaar = platform::makeLabel(this, QStringLiteral("Klaar om te beginnen...?"), 24, true, donkerblauw);
    place(klaar, 1560, 3240, 6015, 615);
    klaar->hide();

    start = platform::makeButton(this, QStringLiteral("start"), 18, true);
    place(start, 2640, 3960, 3615, 615);
    connect(start, &QPushButton::clicked, this, &Startpagina::start_Click);

    vavizuv = new QListWidget(this);
    vavizuv->setSelectionMode(QAbstractItemView::SingleSelection);
    place(vavizuv, 0, 480, 1335, 1845);
    vavizuv->hide();
    connect(vavizuv, &QListWidget::itemSelectionChanged, this, &Startpagina::vavizuv_Click);

    Label1 = platform::makeLabel(this, QStringLiteral("korvane.example"), 8.25, true, donkerblauw);
    place(Label1, 360, 5400, 1455, 255);
}

void Startpagina::Form_Load() {
    hideFromTaskList(this);
    const QStringList bestanden = toetsbestand::listTests();
    vavizuv->clear();
    vavizuv->addItems(bestanden);
    // Line i of the visible list is file i of the hidden one: a click on a name finds its file.
    for (const QString& bestand : bestanden)
        vavizuv_show->addItem(toetsbestand::shownName(bestand));
    start->show();
}

void Startpagina::Form_Unload() {
    if (actions_.achtergrondSluiten) actions_.achtergrondSluiten();
    if (actions_.beeindigen) actions_.beeindigen();
}

void Startpagina::vavizuv_show_Click() {
    const int k = geselecteerd(vavizuv_show);
    if (k < 0 || k >= vavizuv->count()) return;
    vavizuv->setCurrentRow(k);
}

void Startpagina::vavizuv_Click() {
    const int k = geselecteerd(vavizuv);
    if (k < 0) return;
    module1_.gekozentoets = vavizuv->item(k)->text();
    klaar->show();
}

void Startpagina::start_Click() {
    if (geselecteerd(vavizuv) < 0) {
        platform::dialogs().message(QStringLiteral("Kies een toets..."));
        return;
    }
    // Cancel gives an empty name as well: the box comes back until there is one.
    while (module1_.leerlingnaam.isEmpty())
        module1_.leerlingnaam =
            platform::dialogs()
                .input(QStringLiteral("Vul eerst je naam in..."), QStringLiteral("MELTRON"))
                .value_or(QString());
    // Hidden before the test form opens: a test that cannot be taken shows this page again at once.
    hide();
    if (actions_.toetsOpenen) actions_.toetsOpenen();
}
