/*
 * Builds the two edition menus and turns a click into an opened exercise. Menukq draws a bookcase
 * out of grey labels and places twelve clickable booklet pictures on two shelves. Menuzn places
 * twenty task pictures, each with a number and up to two caption words, in two frames of ten. Both
 * click handlers store the chosen list code in the globals and get the exercise form from the
 * shell. They then show it, reset the attempt counters, set its title bar and window title, and
 * unload the menu. Positions and sizes are in twips.
 */
#include "shell/menus.h"

#include "platform/twips.h"
#include "shell/kalvoroshell.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor navy(0, 0, 128);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);
const QColor green(0, 128, 0);
const QColor lightYellow(255, 255, 192);
// The system's application-workspace grey, the wood of the bookcase.
const QColor werkruimte(128, 128, 128);

struct Boekje {
    const char* code;
    const char* titel;
};

// Indexed by booklet number minus 1. Each title begins "BOEKJE n - ", the text
// KalvoroShell::info_Click reads the booklet number from.
const Boekje boekjes[12] = {
    {"boekje01", "BOEKJE 1 - PROCENTEN"},
    {"boekje02", "BOEKJE 2 - VERHOUDINGEN"},
    {"boekje03", "BOEKJE 3 - BREUKEN"},
    {"boekje04", "BOEKJE 4 - GRAFIEKEN"},
    {"boekje05", "BOEKJE 5 - GELD"},
    {"boekje06", "BOEKJE 6 - TIJD"},
    {"boekje07", "BOEKJE 7 - METEN EN MEETKUNDE (1)"},
    {"boekje08", "BOEKJE 8 - METEN EN MEETKUNDE (2)"},
    {"boekje09", "BOEKJE 9 - HOOFDREKENEN"},
    {"boekje10", "BOEKJE 10 - SCHATTEN"},
    {"boekje11", "BOEKJE 11 - GETALKENNIS"},
    {"boekje12", "BOEKJE 12 - CIJFEREN"},
};

struct Taak {
    const char* code;
    const char* titel;
    bool herhaling;
    const char* woorden[2]; // below the picture; the second may be empty
};

// Indexed by task number minus 1. Every fifth entry is a review: it is drawn in green and has its
// info button disabled.
const Taak taken[20] = {
    {"taak01", "TAAK 1 - GETALLEN", false, {"getallen", ""}},
    {"taak02", "TAAK 2 - VERMENIGVULDIGEN EN DELEN", false, {"vermenigvuldigen", "delen"}},
    {"taak03", "TAAK 3 - BREUKEN (1)", false, {"breuken", ""}},
    {"taak04", "TAAK 4 - TIJD", false, {"tijd", ""}},
    {"taak05", "HERHALING TAAK 1 t/m 4", true, {"herhaling", "taak 1 t/m 4"}},
    {"taak06", "TAAK 6 - KOMMAGETALLEN", false, {"kommagetallen", ""}},
    {"taak07", "TAAK 7 - GELD", false, {"geld", ""}},
    {"taak08", "TAAK 8 - PROCENTEN", false, {"procenten", ""}},
    {"taak09", "TAAK 9 - LENGTEMATEN", false, {"lengtematen", ""}},
    {"taak10", "HERHALING TAAK 6 t/m 9", true, {"herhaling", "taak 6 t/m 9"}},
    {"taak11", "TAAK 11 - MACHTSVERHEFFEN", false, {"machtsverheffen", ""}},
    {"taak12", "TAAK 12 - OMTREK EN OPPERVLAKTE", false, {"omtrek", "oppervlakte"}},
    {"taak13", "TAAK 13 - DE CIRKEL", false, {"de cirkel", ""}},
    {"taak14", "TAAK 14 - BREUKEN (2)", false, {"breuken", ""}},
    {"taak15", "HERHALING TAAK 11 t/m 14", true, {"herhaling", "taak 11 t/m 14"}},
    {"taak16", "TAAK 16 - VERHOUDINGEN", false, {"verhoudingen", ""}},
    {"taak17", "TAAK 17 - INHOUD EN GEWICHT", false, {"inhoud", "gewicht"}},
    {"taak18", "TAAK 18 - GETALLEN IN BEELD", false, {"getallen", "in beeld"}},
    {"taak19", "TAAK 19 - MATEN EN METEN", false, {"maten", "en meten"}},
    {"taak20", "HERHALING TAAK 16 t/m 19", true, {"herhaling", "taak 16 t/m 19"}},
};

// A choice starts the run results afresh; the exercise form's own load clears the rest.
void resetPogingen(Globalen& g) {
    // All four attempt counters are reset, driefout included, although only the print-out shows
    // it.
    g.nulfout = 0;
    g.eenfout = 0;
    g.tweefout = 0;
    g.driefout = 0;
}

// The label is parented to the form, which owns it; callers drop the returned pointer.
QLabel* kastdeel(platform::Form* form, int left, int top, int width, int height) {
    auto* label = new QLabel(form);
    fillBackground(label, werkruimte);
    form->place(label, left, top, width, height);
    return label;
}

platform::ClickLabel* afbeelding(QWidget* parent, const QString& resource, const QRect& rect) {
    auto* image = new platform::ClickLabel(parent);
    // The SVG is rendered for the rect's size and the parent's device pixel ratio, then placed at
    // the rect.
    image->setPixmap(platform::svgPixmap(resource, rect.size(), parent->devicePixelRatioF()));
    image->setGeometry(rect);
    return image;
}

} // namespace

Menukq::Menukq(KalvoroShell& shell, QWidget* parent)
    : ShellForm(11685, 8475, TitleBar::Caption, parent), shell_(shell) {
    setObjectName(QStringLiteral("menukq"));
    setWindowTitle(boekjeseditie);
    setBackgroundColor(QColor(224, 224, 224));

    Label1 = platform::makeLabel(this, QStringLiteral("B O E K E N K A S T"), 24, true, yellow);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fillBackground(Label1, navy);
    place(Label1, 0, 0, 11895, 495);

    // Boards, uprights and the pegs that carry the shelves.
    kastdeel(this, 0, 480, 11775, 255);
    kastdeel(this, 240, 3480, 11175, 255);
    kastdeel(this, 240, 6960, 11415, 255);
    kastdeel(this, 0, 8280, 11535, 255);
    kastdeel(this, 0, 0, 255, 5895);
    kastdeel(this, 0, 720, 255, 7575);
    kastdeel(this, 11400, 0, 300, 8535);
    // Six pegs: two at x 3720 and 7200 on each of the three heights.
    for (int top : {720, 3720, 7200})
        for (int left : {3720, 7200})
            kastdeel(this, left, top, 255, 135);

    for (int i = 1; i <= 12; ++i) {
        // Six booklets per shelf, 1800 twips apart. For example, i = 1 gives left 600, i = 6 gives
        // 9600, and i = 7 starts again at 600 on the lower shelf at 4920.
        const int left = 600 + 1800 * ((i - 1) % 6);
        const int top = i <= 6 ? 1440 : 4920;
        // The number is padded to two digits, so i = 3 loads ":/icons/boekje03.svg".
        boekje[i] = afbeelding(this, QStringLiteral(":/icons/boekje%1.svg").arg(i, 2, 10, QLatin1Char('0')),
                               platform::twipRect(left, top, 1365, 2070));
        // i is captured by value, so each picture reports its own number.
        connect(boekje[i], &platform::ClickLabel::clicked, this, [this, i] { boekje_Click(i); });
    }
}

void Menukq::Form_Activate() {
    hideFromTaskList(this);
}

void Menukq::boekje_Click(int index) {
    // The handler is public, so indices outside 1 to 12 are ignored rather than read past the
    // table.
    if (index < 1 || index > 12) return;
    const Boekje& b = boekjes[index - 1];
    Globalen& g = shell_.globalen();
    // The list code is stored before the exercise form is fetched and shown.
    g.onderdeelcode = QLatin1String(b.code);

    BusyCursor busy;
    Mama* mama = shell_.mama();
    platform::Forms::show(mama);
    // The counters are reset after the show, which leaves the other results to the exercise form's
    // own load.
    resetPogingen(g);
    mama->opschriftbalk->setText(QLatin1String(b.titel));
    mama->setWindowTitle(boekjeseditie);
    // The menu unloads itself last, once the exercise form is up.
    platform::Forms::unload(this);
}

Menuzn::Menuzn(KalvoroShell& shell, QWidget* parent)
    : ShellForm(11685, 8475, TitleBar::Caption, parent), shell_(shell) {
    setObjectName(QStringLiteral("menuzn"));
    setWindowTitle(takeneditie);
    setBackgroundColor(lightYellow);

    Label1 = platform::makeLabel(this, QStringLiteral("Kies een taak...."), 18, true, yellow);
    Label1->setAlignment(Qt::AlignCenter);
    fillBackground(Label1, QColor(192, 64, 0));
    place(Label1, 0, 0, 11775, 495);

    // Each part is a captioned frame of 10935 by 3000 twips, with a small red "taak" label at its
    // left edge.
    auto deel = [this](const QString& caption, int top) {
        auto* frame = new platform::Frame(caption, this);
        frame->setFont(platform::formFont(12, true));
        platform::setTextColor(frame, navy);
        place(frame, 360, top, 10935, 3000);
        QLabel* taak = platform::makeLabel(frame, QStringLiteral("taak"), 8.25, true, red);
        // 772 twips down: the first picture row's top of 600, plus 172.
        taak->setGeometry(platform::twipRect(40, 600 + 172, 420, 255));
        return frame;
    };
    Frame1 = deel(QStringLiteral("DEEL 1"), 1080);
    Frame2 = deel(QStringLiteral("DEEL 2"), 4800);

    for (int i = 1; i <= 20; ++i) {
        const Taak& t = taken[i - 1];
        QGroupBox* frame = i <= 10 ? Frame1 : Frame2;
        // Slot within the frame: five per row, two rows. For example, i = 13 goes to Frame2 in
        // slot 2, at left 5000 and top 600; i = 17 goes to slot 6, at left 3000 and top 1800.
        const int plek = (i - 1) % 10;
        const int left = 1000 + 2000 * (plek % 5);
        const int top = 600 + 1200 * (plek / 5);
        const QColor kleur = t.herhaling ? green : red;

        plaatje[i] = afbeelding(frame, QStringLiteral(":/icons/taakplaatje.svg"),
                                platform::twipRect(left, top, 600, 600));
        connect(plaatje[i], &platform::ClickLabel::clicked, this, [this, i] { plaatje_Click(i); });

        // Task 14's number is set at 13.5 points instead of 18.
        nummer[i] = platform::makeLabel(frame, QString::number(i), i == 14 ? 13.5 : 18, true, kleur);
        nummer[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The number is right-aligned in a 540-twip box that ends 60 twips left of the picture.
        nummer[i]->setGeometry(platform::twipRect(left - 600, top + 60, 540, 480));

        for (int w = 0; w < 2; ++w) {
            // Tasks with no second word get only one caption label.
            if (!*t.woorden[w]) continue;
            QLabel* woord = platform::makeLabel(frame, QLatin1String(t.woorden[w]), 8.25, true, kleur);
            woord->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // An 1800-twip box centred on the picture's middle (left + 300), below it; the second
            // word sits 210 twips lower.
            woord->setGeometry(platform::twipRect(left + 300 - 900, top + 630 + 210 * w, 1800, 225));
        }
    }
}

void Menuzn::Form_Activate() {
    hideFromTaskList(this);
    // On each activation the title becomes the edition name followed by ", ".
    setWindowTitle(shell_.globalen().pakketnaam + QStringLiteral(", "));
}

void Menuzn::plaatje_Click(int index) {
    if (index < 1 || index > 20) return;
    BusyCursor busy;
    const Taak& t = taken[index - 1];
    Globalen& g = shell_.globalen();
    g.onderdeelcode = QLatin1String(t.code);

    Mama* mama = shell_.mama();
    platform::Forms::show(mama);
    resetPogingen(g);
    mama->opschriftbalk->setText(QLatin1String(t.titel));
    // The exercise form keeps info hidden in this edition; a review has no introduction either.
    mama->info->setEnabled(!t.herhaling);
    mama->setWindowTitle(takeneditie);
    platform::Forms::unload(this);
}
