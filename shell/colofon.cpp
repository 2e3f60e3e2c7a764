/*
 * Builds the two colophon forms, one per edition, from shared credit lists and colours, each laid
 * out in twips. The booklet colophon stacks coloured bands: the spaced-out title, three credit
 * lines and a three-by-four grid of booklet subjects. The task colophon sets the credits in a
 * titled frame beside two cover pictures. In both, the button asks the shell for the menu form,
 * shows it and then unloads the colophon.
 */
#include "shell/colofon.h"

#include "platform/twips.h"
#include "shell/kalvoroshell.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

// Kept outside the anonymous namespace because the edition choice form shows it too.
const QString webadres = QStringLiteral("korvane.example");

namespace {

const QColor navy(0, 0, 128);
const QColor cyan(0, 255, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);
const QColor darkRed(192, 0, 0);
const QColor lightYellow(255, 255, 192);

// The people behind both editions; every name is made up.
const QStringList auteurs = {QStringLiteral("A. Optelling"), QStringLiteral("B. Aftrekker"),
                             QStringLiteral("C. van Deling"), QStringLiteral("D. Breukema")};
const QStringList bijdragen = {QStringLiteral("E. Procentsma"), QStringLiteral("F. Schattinga"),
                               QStringLiteral("G. Meetkamp")};
const QString techniek = QStringLiteral("H. Pixelaar");
const QString uitgever = QStringLiteral("Korvane Leermiddelen, Rekendorp");
const QString jaren = QStringLiteral("uitgave 2004 - 2006");

// Joins all names but the last with commas and puts " en " before the last, so three names give
// "x, y en z". The list must not be empty, since last() needs an element.
QString opsomming(const QStringList& namen) {
    return namen.mid(0, namen.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" en ") + namen.last();
}

// Booklet subjects by booklet number: three columns of four.
const char* const onderwerpen[12] = {"PROCENTEN",
                                     "VERHOUDINGEN",
                                     "BREUKEN",
                                     "GRAFIEKEN",
                                     "GELD",
                                     "TIJD",
                                     "METEN EN MEETKUNDE 1",
                                     "METEN EN MEETKUNDE 2",
                                     "HOOFDREKENEN",
                                     "SCHATTEN",
                                     "GETALKENNIS",
                                     "CIJFEREN"};

// A bold label filled with a background colour; the booklet colophon builds all its strips from
// it.
QLabel* band(QWidget* parent, const QString& text, double points, const QColor& fore, const QColor& back) {
    QLabel* label = platform::makeLabel(parent, text, points, true, fore);
    fillBackground(label, back);
    return label;
}

} // namespace

Colofonkq::Colofonkq(KalvoroShell& shell, QWidget* parent)
    : ShellForm(9075, 5640, TitleBar::Caption, parent), shell_(shell) {
    setObjectName(QStringLiteral("colofonkq"));
    setWindowTitle(boekjeseditie);
    setBackgroundColor(navy);

    // The leading spaces push each title line right inside its full-width band, and the second
    // line gets ten more than the first, so the two lines stand staggered.
    Label1 = band(this, QString(7, QLatin1Char(' ')) + QStringLiteral("K O R V A N E 's"), 24, navy, cyan);
    place(Label1, 0, 240, 9495, 495);
    Label2 = band(this, QString(17, QLatin1Char(' ')) + QStringLiteral("Q U A N T A R O"), 24, navy, cyan);
    place(Label2, 0, 840, 9495, 495);

    Label3 = band(this, QStringLiteral("auteurs: ") + opsomming(auteurs), 9.75, yellow, red);
    place(Label3, 0, 1800, 9495, 255);
    Label4 = band(this,
                  QStringLiteral("met bijdragen van: ") + opsomming(bijdragen) +
                      QStringLiteral("; techniek: ") + techniek,
                  9.75, yellow, red);
    place(Label4, 0, 2160, 9495, 255);
    Label5 = band(this, QStringLiteral("een uitgave van ") + uitgever + QStringLiteral(" - ") + webadres,
                  9.75, yellow, red);
    place(Label5, 0, 2520, 9495, 255);
    // Only the three credit bands are centred; the two title bands keep the alignment makeLabel
    // gives them.
    for (QLabel* label : {Label3, Label4, Label5})
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    for (int i = 1; i <= 12; ++i) {
        // Booklet i goes to column (i-1)/4 and row (i-1)%4, so booklets 1 to 4 fill the first
        // column; booklet 7 lands in column 1, row 2, at left 3120 and top 3720 + 480 = 4200.
        const int kolom = (i - 1) / 4, rij = (i - 1) % 4;
        const int left = kolom == 0 ? 240 : kolom == 1 ? 3120 : 6840;
        // Booklets 7 and 8 get wider labels for their longer subject names.
        const int width = i == 7 || i == 8 ? 2895 : 1935;
        // tekst is indexed 1 to 12 like the booklet numbers, while onderwerpen starts at 0, hence
        // i - 1.
        tekst[i] = band(this, QLatin1String(onderwerpen[i - 1]), 9.75, cyan, navy);
        place(tekst[i], left, 3720 + 240 * rij, width, 255);
    }

    klik = platform::makeButton(this, QStringLiteral("klik hier..."), 9.75, true);
    place(klik, 3120, 5040, 2775, 375);
    connect(klik, &QPushButton::clicked, this, &Colofonkq::klik_Click);
}

// Runs on every activation, not only the first, so the form is hidden from the task list each time
// it comes forward.
void Colofonkq::Form_Activate() {
    hideFromTaskList(this);
}

// Shows the menu the shell builds before unloading this colophon, under a busy cursor for the
// build.
void Colofonkq::klik_Click() {
    BusyCursor busy;
    platform::Forms::show(shell_.maakMenu());
    platform::Forms::unload(this);
}

Colofonzn::Colofonzn(KalvoroShell& shell, QWidget* parent)
    : ShellForm(9075, 5640, TitleBar::Caption, parent), shell_(shell) {
    setObjectName(QStringLiteral("colofonzn"));
    setWindowTitle(takeneditie);
    setBackgroundColor(lightYellow);

    // The frame carries the edition name as its title, in dark red on the same light yellow as the
    // form.
    Frame1 = new platform::Frame(takeneditie, this);
    Frame1->setFont(platform::formFont(8.25, true));
    platform::setTextColor(Frame1, darkRed);
    fillBackground(Frame1, lightYellow);
    place(Frame1, 240, 480, 2775, 4935);

    // Lines of the frame: left, top and text; names stand indented under their heading.
    auto regel = [this](int left, int top, const QString& text, const QColor& color = navy) {
        QLabel* label = platform::makeLabel(Frame1, text, 8.25, true, color);
        // The geometry is in frame coordinates, and each line runs from its left edge to 120 twips
        // short of the frame's 2775-twip width, so a name at left 720 is 2775 - 120 - 720 = 1935
        // twips wide.
        label->setGeometry(platform::twipRect(left, top, 2775 - 120 - left, 255));
    };
    regel(240, 600, QStringLiteral("Een oefenprogramma"));
    regel(240, 840, QStringLiteral("bij de rekenmethode"));
    regel(240, 1200, QStringLiteral("Auteurs:"));
    // Names follow one per 240 twips; the four authors fill tops 1440 to 2160, above the next
    // heading at 2520.
    for (int i = 0; i < auteurs.size(); ++i)
        regel(720, 1440 + 240 * i, auteurs[i]);
    regel(240, 2520, QStringLiteral("met bijdragen van:"));
    // The three contributors take tops 2760 to 3240, above the heading at 3840.
    for (int i = 0; i < bijdragen.size(); ++i)
        regel(720, 2760 + 240 * i, bijdragen[i]);
    regel(240, 3840, QStringLiteral("Techniek:"));
    regel(720, 4080, techniek);
    // Only the years line uses dark red, the colour of the frame title.
    regel(240, 4440, jaren, darkRed);

    // Asks svgPixmap for the pixel size of the twip box, passing the form's device pixel ratio,
    // and places the picture in that same box.
    auto omslag = [this](const QString& resource, int left, int top, int width, int height) {
        auto* image = new QLabel(this);
        image->setPixmap(platform::svgPixmap(resource, platform::twipRect(0, 0, width, height).size(),
                                             devicePixelRatioF()));
        place(image, left, top, width, height);
        return image;
    };
    Image1 = omslag(QStringLiteral(":/icons/werkboek_deel1.svg"), 3480, 840, 2325, 3645);
    Image2 = omslag(QStringLiteral(":/icons/werkboek_deel2.svg"), 5880, 840, 2310, 3645);

    klik = platform::makeButton(this, QStringLiteral("verder..."), 9.75, true);
    place(klik, 5040, 5040, 1575, 375);
    connect(klik, &QPushButton::clicked, this, &Colofonzn::klik_Click);
}

void Colofonzn::Form_Activate() {
    hideFromTaskList(this);
}

// Same hand-over as the booklet colophon: show the shell's menu, then unload this form.
void Colofonzn::klik_Click() {
    BusyCursor busy;
    platform::Forms::show(shell_.maakMenu());
    platform::Forms::unload(this);
}
