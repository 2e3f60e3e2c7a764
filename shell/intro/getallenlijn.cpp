/*
 * Draws one number-line example per call. It clears the picture, advances the run-wide variant
 * counter, picks an interval and a value inside it, then draws the axis, ticks, arrow, labels and
 * value. Info3_boekje11 only forwards its button press, with the page context's random source and
 * state.
 */
#include "shell/intro/getallenlijn.h"

#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/picturebox.h"
#include "platform/random.h"
#include "shell/intro/introductie.h"

#include <QPushButton>
#include <cmath>

using platform::paletteColor;

namespace {
// With next() below 1 this gives 0 to bereik - 1.
int trek(platform::Random& random, int bereik) {
    return static_cast<int>(std::floor(random.next() * bereik));
}
} // namespace

Getallenlijnvoorbeeld tekenGetallenlijn(platform::Picture& rh, platform::Random& random, int& variant) {
    rh.clear();
    // Starting from 0 the counter runs 1, 2, 1, 2. It lives in the run's state, so it carries over
    // when the page is opened again.
    variant += 1;
    if (variant > 2) variant = 1;

    Getallenlijnvoorbeeld vb;
    vb.variant = variant;
    int laatsteCijfer = 0;
    // Variant 1, e.g. a = 4 and digit 7: labels 4 and 5, value "4,7". The digit is 1 to 9, so the
    // arrow never stands on either label's tick.
    if (variant == 1) {
        const int a = trek(random, 9);
        vb.links = platform::numberText(a);
        vb.rechts = platform::numberText(a + 1);
        laatsteCijfer = trek(random, 9) + 1;
        vb.waarde = vb.links + QLatin1Char(',') + QString::number(laatsteCijfer);
    } else {
        // Variant 2, e.g. x = 3, y = 4, digit 7: labels "3,4" and "3,5", value "3,47".
        const int x = trek(random, 10);
        const int y = trek(random, 8) + 1;
        vb.links = platform::numberText(x) + QLatin1Char(',') + QString::number(y);
        vb.rechts = platform::numberText(x) + QLatin1Char(',') + QString::number(y + 1);
        laatsteCijfer = trek(random, 10);
        vb.waarde = vb.links + QString::number(laatsteCijfer);
    }

    const QColor blauw = paletteColor(1);
    rh.lineStep(0, 1100, 4000, 0, blauw);
    // Pairs of a short and a long tick 935 apart; only those inside the box can be seen.
    for (int i = 0; i <= 30; i += 2) {
        // Short ticks fall at 30, 1900, 3770 and long ones at 965, 2835. The loop stops at the
        // first tick past the picture's width.
        if (935 * i + 30 > rh.width()) break;
        rh.setDrawWidth(1);
        rh.lineStep(935 * i + 30, 1100, 0, -70, blauw);
        if (935 * (i + 1) + 30 > rh.width()) break;
        rh.setDrawWidth(2);
        rh.lineStep(935 * (i + 1) + 30, 1100, 0, -100, blauw);
    }

    const QColor rood = paletteColor(12);
    rh.setDrawWidth(2);
    // Maps the last digit from the left long tick (0 gives 965) to the right one (10 would give
    // 2835). Digit 5 gives 1900, the short tick between them.
    vb.pijlX = laatsteCijfer / 10.0 * 1870 + 965;
    rh.lineStep(vb.pijlX, 900, 0, -400, rood);
    rh.lineStep(vb.pijlX, 900, -50, -100, rood);
    rh.lineStep(vb.pijlX, 900, 50, -100, rood);

    rh.setFontSize(10);
    rh.setForeColor(blauw);
    rh.setCurrent(variant == 1 ? 830 : 750, 1200);
    rh.print(vb.links);
    rh.setCurrent(variant == 1 ? 2700 : 2650, 1200);
    rh.print(vb.rechts);

    rh.lineStep(1400, 1800, 900, 400, paletteColor(0), platform::Box::Filled);
    rh.setFontSize(15);
    rh.setForeColor(paletteColor(14));
    rh.setCurrent(1500, 1800);
    rh.print(vb.waarde);
    return vb;
}

Info3_boekje11::Info3_boekje11(const IntroContext& context) : IntroPagina(setVanBoekje(11), 3, context) {
    vb = platform::makeButton(this, QStringLiteral("VOORBEELD"), 8.25, true);
    vb->setObjectName(QStringLiteral("vb"));
    place(vb, 480, 1200, 1455, 375);
    connect(vb, &QPushButton::clicked, this, &Info3_boekje11::vb_Click);
    rh = maakPlaatje("rh", 2640, 1200, 3855, 2535, QColor(192, 192, 192));
}

void Info3_boekje11::vb_Click() {
    tekenGetallenlijn(*rh->picture(), random(), staat().getallenlijnVariant);
}
