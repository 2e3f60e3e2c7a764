/*
 * Builds the third page of booklet 12 as a small calculator: a teal block, a black display label
 * showing "0," and 21 keys placed over the block. Each key click passes the key's index and the
 * display's current text to staat().rekenmachine, and the text it returns replaces the display.
 */
#include "shell/intro/rekenpagina.h"

#include "engine/rekenmachine.h"
#include "platform/twips.h"
#include "shell/intro/introductie.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The keys by index (captions in calculator::opschriften). The page lays its calculator out
// narrower than the exercise form does, so the rectangles are its own.
constexpr calculator::Toetsvlak toetsvlakken[calculator::aantalToetsen] = {
    {5640, 2760, 255, 255},  {5280, 1680, 255, 255}, {5640, 1680, 255, 255}, {6000, 1680, 255, 255},
    {5280, 2040, 255, 255},  {5640, 2040, 255, 255}, {6000, 2040, 255, 255}, {5280, 2400, 255, 255},
    {5640, 2400, 255, 255},  {6000, 2400, 255, 255}, {5280, 2760, 255, 255}, {6000, 2760, 255, 255},
    {4800, 2580, 375, 430},  {4080, 2040, 255, 255}, {4440, 2040, 255, 255}, {4080, 2400, 255, 255},
    {4440, 2400, 255, 255},  {3480, 2040, 495, 255}, {3480, 2400, 495, 255}, {4800, 2040, 375, 430},
    {3480, 2760, 1215, 255},
};

} // namespace

// Booklet 12 is set 10, so this page uses design 32.
Info3_boekje12::Info3_boekje12(const IntroContext& context) : IntroPagina(setVanBoekje(12), 3, context) {
    Shape1 = new Vorm(Vorm::Soort::Blok, QColor(0, 128, 128), this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The teal block lies under the display and every key: it spans 3360 to 6375 across and 1560
    // to 3195 down.
    place(Shape1, 3360, 1560, 3015, 1635);

    display = platform::makeLabel(this, QStringLiteral("0,"), 12, true, Qt::white);
    display->setObjectName(QStringLiteral("display"));
    display->setFont(platform::formFont(12, true, true));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::fillBackground(display, Qt::black);
    place(display, 3480, 1680, 1695, 255);

    // i runs from 0 to 20, covering the 21 rectangles of toetsvlakken and the bounds of k.
    for (int i = 0; i <= 20; ++i) {
        const calculator::Toetsvlak& t = toetsvlakken[i];
        k[i] = platform::makeButton(this, QLatin1String(calculator::opschriften[i]),
                                    i == calculator::min ? 9.75 : 8.25, true);
        k[i]->setObjectName(QStringLiteral("k%1").arg(i));
        place(k[i], t.left, t.top, t.width, t.height);
        // i is captured by value, so each key reports its own index.
        connect(k[i], &QPushButton::clicked, this, [this, i] { k_Click(i); });
    }
}

void Info3_boekje12::k_Click(int index) {
    // The display's text goes in and the returned text comes out. The calculator's state is kept
    // in staat().rekenmachine, not in the page.
    display->setText(staat().rekenmachine.k_Click(index, display->text()));
}
