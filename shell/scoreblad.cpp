/*
 * Shows the current run's counts over the exercise form and prints a fuller report. The sheet
 * reads its counts from the globals of the exercise form's Kalvoro, held by reference. It holds
 * the exercise form through a QPointer, because that form can be unloaded while the sheet is open.
 * Form_Load copies the title and counts onto the labels. Form_Unload empties the exercise form's
 * list. The print button writes a header, the attempt counts and an analysis table per exercise
 * title.
 */
#include "shell/scoreblad.h"

#include "desktop/shellform.h"
#include "engine/mama.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/twips.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using platform::numberText;

namespace {

const QColor navy(0, 0, 128);
const QColor rood(255, 0, 0);
const QColor donkerrood(192, 0, 0);

// A count box: grey background, one black border, with the text in the given colour set inside the
// style sheet.
QLabel* telling(QWidget* parent, const QColor& kleur) {
    auto* label = platform::makeLabel(parent, QString(), 12, true, kleur);
    label->setAlignment(Qt::AlignCenter);
    // A single black border: a plain frame would draw in the text colour.
    label->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgb(224, 224, 224); border: 1px solid black; "
                       "color: %1; }")
            .arg(kleur.name()));
    return label;
}

QLabel* opschrift(QWidget* parent, const QString& tekst, const QColor& kleur) {
    auto* label = platform::makeLabel(parent, tekst, 12, true, kleur);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

// The sheet's pointer is the hourglass while it prints, also when printing is cut short.
class Zandloper {
  public:
    // The cursor is set on construction and restored on destruction, so every exit from
    // afdrukken_Click restores it.
    explicit Zandloper(QWidget* w) : w_(w) { w_->setCursor(Qt::WaitCursor); }
    ~Zandloper() { w_->setCursor(Qt::ArrowCursor); }
    Zandloper(const Zandloper&) = delete;
    Zandloper& operator=(const Zandloper&) = delete;

  private:
    QWidget* w_;
};

} // namespace

Scoreblad::Scoreblad(Mama& mama, QWidget* parent)
    : Form(6435, 3195, parent), mama_(&mama), g_(mama.kalvoro().globalen) {
    setObjectName(QStringLiteral("scoreblad"));
    setWindowTitle(QStringLiteral("SCORE"));
    setDecoration(Decoration::CaptionAndClose);
    bouwFormulier();
}

void Scoreblad::bouwFormulier() {
    opschriftbalk = platform::makeLabel(this, QString(), 13.5, true, QColor(255, 255, 0));
    opschriftbalk->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    platform::fillBackground(opschriftbalk, QColor(192, 64, 0));
    place(opschriftbalk, 0, 0, 6495, 375);

    Label2 = opschrift(this, QStringLiteral("aantal opgaven gedaan"), navy);
    place(Label2, 1680, 720, 3375, 375);
    aantal_label = telling(this, navy);
    place(aantal_label, 5400, 720, 615, 375);

    Label3 = opschrift(this, QStringLiteral("eerste poging goed"), rood);
    place(Label3, 1560, 1320, 3375, 375);
    nulfout_label = telling(this, donkerrood);
    place(nulfout_label, 5400, 1320, 615, 375);

    Label4 = opschrift(this, QStringLiteral("tweede poging goed"), rood);
    place(Label4, 2280, 1800, 2655, 375);
    eenfout_label = telling(this, donkerrood);
    place(eenfout_label, 5400, 1800, 615, 375);

    Label5 = opschrift(this, QStringLiteral("derde poging goed"), rood);
    place(Label5, 2040, 2280, 2895, 375);
    tweefout_label = telling(this, donkerrood);
    place(tweefout_label, 5400, 2280, 615, 375);

    // One long word in a small button: smaller where that makes it fit, otherwise broken.
    Command1 = new platform::WrapButton(QStringLiteral("aantalopgavengedaan"), this, QMargins(3, 3, 3, 3));
    place(Command1, 120, 480, 1095, 735);
    connect(Command1, &QPushButton::clicked, this, &Scoreblad::Command1_Click);

    afdrukken = platform::makeButton(this, QStringLiteral("afdrukken"), 9.75, true);
    place(afdrukken, 240, 2040, 1335, 735);
    connect(afdrukken, &QPushButton::clicked, this, &Scoreblad::afdrukken_Click);
}

void Scoreblad::Form_Load() {
    centreOnScreen(this);
    // The title is copied only while the exercise form still exists; otherwise the bar stays
    // empty.
    if (mama_) opschriftbalk->setText(mama_->opschriftbalk->text());
    aantal_label->setText(numberText(g_.aantalvragengedaan));
    nulfout_label->setText(numberText(g_.nulfout));
    eenfout_label->setText(numberText(g_.eenfout));
    tweefout_label->setText(numberText(g_.tweefout));
}

void Scoreblad::Form_Unload() {
    // The exercise form may have gone first (its back button stays usable under the sheet).
    if (!mama_) return;
    // Skipped when the exercise form is already gone, as the guard above shows.
    mama_->presentatielijst->clear();
    mama_->presentatielijst->update();
}

void Scoreblad::Command1_Click() {
    platform::dialogs().message(QStringLiteral("aantalvragengedaan =") + numberText(g_.aantalvragengedaan),
                                platform::Buttons::Ok, platform::Icon::None, g_.pakketnaam);
}

void Scoreblad::afdrukken_Click() {
    // Held for the whole function, so the hourglass stays up until endDoc returns or the function
    // leaves early.
    const Zandloper zandloper(this);
    platform::Printer& p = platform::printer();
    // Its boxes (no printer found) carry the edition's name, as the program's other boxes do.
    p.setMessageTitle(g_.pakketnaam);

    p.setBold(true);
    p.setFontSize(20);
    p.printLine(g_.pakketnaam);
    p.printLine();
    p.printLine();
    p.setFontSize(9);
    p.printLine(QStringLiteral("Datum: ") + platform::printDateTime(QDateTime::currentDateTime()) +
                QStringLiteral(" u"));
    p.setFontSize(15);
    p.printLine(mama_ ? mama_->opschriftbalk->text().toUpper() : QString());
    p.setFontSize(9);
    p.setBold(false);
    p.printLine();

    // Writes one count line: an optional indent to column kolom, the text, then the number at
    // column 30.
    auto tellingregel = [&p](int kolom, const char* tekst, int aantal) {
        if (kolom > 0) p.tab(kolom);
        p.print(QLatin1String(tekst));
        p.tab(30);
        p.printLine(numberText(aantal));
    };
    tellingregel(0, "Aantal opgaven gedaan", g_.aantalvragengedaan);
    tellingregel(0, "bij eerste poging goed", g_.nulfout);
    // The second to fourth attempts are indented four columns under "bij eerste poging goed".
    tellingregel(4, "tweede poging goed", g_.eenfout);
    tellingregel(4, "derde poging goed", g_.tweefout);
    tellingregel(4, "vierde poging goed", g_.driefout);

    p.printLine();
    p.setBold(true);
    p.printLine(QStringLiteral("Analyse"));
    p.printLine();
    p.setBold(false);

    p.print(QStringLiteral("titel opgave    goed bij..."));
    // The headers land at columns 30, 35, 40, 45 and 50, matching the four count columns of each
    // row below, with "poging" after them.
    const char* const kop[] = {"1e", "2e", "3e", "4e", "poging"};
    for (int i = 0; i < 5; ++i) {
        p.tab(30 + 5 * i);
        p.print(QLatin1String(kop[i]));
    }
    p.endLine();
    p.printLine();

    // Rows run from 1 to Globalen::rijen; index 0 is never printed.
    for (int rij = 1; rij <= Globalen::rijen; ++rij) {
        const QString& titel = g_.opgavetitels[static_cast<std::size_t>(rij)];
        const auto& tellingen = g_.goedbijpoging[static_cast<std::size_t>(rij)];
        // Rows with no title, or with every count zero, are left out of the analysis.
        if (titel.isEmpty() ||
            std::all_of(tellingen.begin(), tellingen.end(), [](qint16 n) { return n == 0; }))
            continue;
        p.print(titel);
        // Only the first four counts are printed, under the 1e to 4e headers.
        for (int poging = 0; poging < 4; ++poging) {
            p.tab(30 + 5 * poging);
            p.print(QString::number(tellingen[static_cast<std::size_t>(poging)]));
        }
        p.endLine();
    }
    p.endDoc();
}
