#include "shell/intro/pagina.h"

#include "desktop/shellform.h"
#include "platform/picture.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

using platform::Forms;

namespace {

QLabel* maakTekstregel(QWidget* parent, const QString& tekst, const Opmaak& opmaak) {
    QLabel* label = platform::makeLabel(parent, tekst, opmaak.punten, true, QColor::fromRgb(opmaak.kleur));
    if (opmaak.midden) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (opmaak.vlak) {
        platform::fillBackground(label, QColor::fromRgb(opmaak.achtergrond));
    }
    if (opmaak.rand) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(platform::px(60));
    }
    return label;
}

} // namespace

IntroPagina::IntroPagina(int set, int blad, IntroContext context)
    : Form(6720, 4440, context.mama ? context.mama->parentWidget() : nullptr), set_(set), blad_(blad),
      context_(std::move(context)) {
    setDecoration(Decoration::CaptionAndClose);
    bouw(paginaOntwerp(set, blad));
    centreOnScreen(this);
}

void IntroPagina::bouw(const PaginaOntwerp& ontwerp) {
    setObjectName(QLatin1String(ontwerp.naam));
    setWindowTitle(QString::fromUtf8(ontwerp.opschrift));
    setBackgroundColor(QColor(192, 192, 192));

    Label13 = platform::makeLabel(this, QString::fromUtf8(ontwerp.kop), 13.5, true, QColor(255, 255, 0));
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    platform::fillBackground(Label13, QColor(128, 0, 0));
    place(Label13, 0, 0, 6735, 375);

    for (const Onderdeel& onderdeel : ontwerp.inhoud)
        maak(onderdeel);

    const Knopontwerp& k = ontwerp.verder;
    verder = platform::makeButton(this, QString::fromUtf8(k.tekst), 9.75, true);
    verder->setObjectName(QStringLiteral("verder"));
    place(verder, k.left, k.top, k.width, k.height);
    connect(verder, &QPushButton::clicked, this, [this] { verder_Click(); });
}

void IntroPagina::maak(const Onderdeel& d) {
    QWidget* control = nullptr;
    switch (d.soort) {
    case Onderdeel::Soort::Tekst: {
        const Opmaak& opmaak = d.opmaak ? *d.opmaak : Opmaak{};
        const QStringList regels = QString::fromUtf8(d.tekst).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < regels.size(); ++i) {
            if (regels[i].isEmpty()) continue; // an empty line only keeps its place in the block
            QLabel* label = maakTekstregel(this, regels[i], opmaak);
            place(label, d.left, d.top + static_cast<int>(i) * opmaak.stap, d.width, opmaak.hoogte);
            control = label;
        }
        break;
    }
    case Onderdeel::Soort::Paneel:
        control = new Vorm(Vorm::Soort::Vlak, QColor::fromRgb(d.kleur), this);
        place(control, d.left, d.top, d.width, d.height);
        break;
    case Onderdeel::Soort::Cirkel:
        control = new Vorm(Vorm::Soort::Cirkel, QColor::fromRgb(d.kleur), this);
        place(control, d.left, d.top, d.width, d.height);
        break;
    case Onderdeel::Soort::Blok:
        control = new Vorm(Vorm::Soort::Blok, QColor::fromRgb(d.kleur), this);
        place(control, d.left, d.top, d.width, d.height);
        break;
    case Onderdeel::Soort::Plaatje: {
        auto* label = new QLabel(this);
        place(label, d.left, d.top, d.width, d.height);
        label->setPixmap(platform::svgPixmap(QStringLiteral(":/bitmaps/%1.svg").arg(QLatin1String(d.tekst)),
                                             label->size(), devicePixelRatioF()));
        control = label;
        break;
    }
    }
    if (control && d.naam) control->setObjectName(QLatin1String(d.naam));
}

platform::PictureBox* IntroPagina::maakPlaatje(const char* naam, int left, int top, int width, int height,
                                               const QColor& achtergrond) {
    // The sunken edge lies outside the box, so the drawing keeps its full size.
    auto* rand = new QFrame(this);
    rand->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rand->setLineWidth(2);
    rand->setGeometry(platform::twipRect(left, top, width, height).adjusted(-2, -2, 2, 2));
    auto* picture = new platform::Picture(width, height, this);
    picture->setBackColor(achtergrond);
    picture->setBold(true);
    auto* box = new platform::PictureBox(picture, this);
    box->setObjectName(QLatin1String(naam));
    place(box, left, top, width, height);
    return box;
}

void IntroPagina::Form_Load() {
    // Booklet 11's first page hides the program once, when it loads; the others each time
    // they become active.
    if (set_ == setVanBoekje(11) && blad_ == 1) hideFromTaskList(this);
}

void IntroPagina::Form_Activate() {
    if (!(set_ == setVanBoekje(11) && blad_ == 1)) hideFromTaskList(this);
}

void IntroPagina::verder_Click() {
    if (blad_ == 3) {
        terugNaarMama();
        return;
    }
    BusyCursor wachten;
    Forms::show(maakPagina(set_, blad_ + 1, context_));
    naarVolgende_ = true;
    Forms::unload(this);
}

void IntroPagina::terugNaarMama() {
    Forms::unload(this);
    // Unloading the active page has already activated the exercise form; this only matters
    // when another form was shown over the page in between.
    if (context_.mama) Forms::show(context_.mama);
}

void IntroPagina::Form_Unload() {
    // Every way out of a page, except on to the next page, hands control back to the exercise
    // form, whose activation fills its list again: empty it first, or it holds every title
    // twice. The close box of a first or second page included.
    if (naarVolgende_ || !context_.mama) return;
    context_.mama->presentatielijst->clear();
    context_.mama->presentatielijst->update();
}

Vorm::Vorm(Soort soort, const QColor& kleur, QWidget* parent)
    : QWidget(parent), soort_(soort), kleur_(kleur) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Vorm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    switch (soort_) {
    case Soort::Vlak:
        painter.fillRect(rect(), kleur_);
        break;
    case Soort::Blok:
        painter.fillRect(rect(), kleur_);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case Soort::Cirkel: {
        // A circle shape in a rectangle that is not square is the largest circle centred in it.
        painter.setRenderHint(QPainter::Antialiasing);
        const double pen = std::max(2.0, double(platform::px(30)));
        const double d = std::min(width(), height()) - pen;
        painter.setPen(QPen(kleur_, pen));
        painter.drawEllipse(QRectF((width() - d) / 2, (height() - d) / 2, d, d));
        break;
    }
    }
}
