#include "shell/intro/tijdbalk.h"

#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/picturebox.h"

#include <QPushButton>

Info2_boekje9::Info2_boekje9(const IntroContext& context) : IntroPagina(setVanBoekje(9), 2, context) {
    Picture1 = maakPlaatje("Picture1", 4200, 840, 2415, 2055, Qt::black);
    // The yellow bar (a shape in the picture box) is the first thing in the picture, so the
    // black boxes cover it.
    Picture1->picture()->lineStep(360, 1320, 1695, 375, QColor(255, 255, 0), platform::Box::Filled);

    balk = platform::makeButton(this, QStringLiteral("BALK"), 9.75, true);
    balk->setObjectName(QStringLiteral("balk"));
    place(balk, 4680, 3000, 1455, 375);
    connect(balk, &QPushButton::clicked, this, &Info2_boekje9::balk_Click);

    balkTimer.setInterval(1000);
    // Whole seconds, as the demonstration says; a coarse timer may fire a little early.
    balkTimer.setTimerType(Qt::PreciseTimer);
    connect(&balkTimer, &QTimer::timeout, this, &Info2_boekje9::dekAf);
}

void Info2_boekje9::balk_Click() {
    // The demonstration runs once per opening of the page: the button goes off as it starts.
    if (stap_ > 0) return;
    balk->setEnabled(false);
    dekAf();
    balkTimer.start();
}

void Info2_boekje9::dekAf() {
    Picture1->picture()->lineStep(380 + 420 * stap_, 100, 420, 1600, platform::paletteColor(0),
                                  platform::Box::Filled);
    ++stap_;
    if (stap_ >= 4) balkTimer.stop();
}
