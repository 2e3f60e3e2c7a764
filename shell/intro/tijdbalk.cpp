#include "shell/intro/tijdbalk.h"

#include "exercises/common/tijdbalk.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/picturebox.h"

#include <QPushButton>

namespace {

// The yellow bar starts where the first quarter does, so no sliver of it stays left of the
// black when the bar has run out; its right end stands where the layout puts it, inside the
// last quarter.
const QRect geel(380, 1320, 1675, 375);

// Quarter i of the bar, 0 to 3, from the left: taller than the bar and reaching a little past it.
QRect kwart(int i) {
    return {380 + 420 * i, 100, 420, 1600};
}

} // namespace

Info2_boekje9::Info2_boekje9(const IntroContext& context) : IntroPagina(setVanBoekje(9), 2, context) {
    Picture1 = maakPlaatje("Picture1", 4200, 840, 2415, 2055, Qt::black);
    // The yellow bar (a shape in the picture box) is the first thing in the picture, so the
    // black boxes cover it. Both are filled with one pen, as the exercises' time bar is, so they
    // meet exactly at every scale.
    tekenen::tijdbalkVlak(*Picture1->picture(), geel, QColor(255, 255, 0));

    balk = platform::makeButton(this, QStringLiteral("BALK"), 9.75, true);
    balk->setObjectName(QStringLiteral("balk"));
    place(balk, 4680, 3000, 1455, 375);
    connect(balk, &QPushButton::clicked, this, &Info2_boekje9::balk_Click);

    // Whole seconds, as the demonstration says: the platform's timer never fires early.
    balkTimer.setInterval(1000);
    connect(&balkTimer, &platform::Timer::timeout, this, &Info2_boekje9::dekAf);
}

void Info2_boekje9::balk_Click() {
    // The demonstration runs once per opening of the page: the button goes off as it starts.
    if (stap_ > 0) return;
    balk->setEnabled(false);
    dekAf();
    balkTimer.start();
}

void Info2_boekje9::dekAf() {
    tekenen::tijdbalkVlak(*Picture1->picture(), kwart(stap_), platform::paletteColor(0));
    ++stap_;
    if (stap_ >= 4) balkTimer.stop();
}
