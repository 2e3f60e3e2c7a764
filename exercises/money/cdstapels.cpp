/*
 * Draws the CD sale scene that both CD exercises share into the exercise's picture. It first draws
 * the stacks, taking three values from o.rnd() for each CD in stack order, then the two banners.
 */
#include "exercises/money/cdstapels.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekenen.h"
#include "platform/palette.h"

using platform::Box;
using platform::paletteColor;

void cdUitverkoop(Oefening& o, double lettergrootte) {
    auto& pic = o.plaatje;
    const QColor zwart = paletteColor(0);
    // Scales one draw by 255 and rounds it with reken::halfEven into an integer colour channel.
    const auto component = [&o] { return static_cast<int>(reken::halfEven(255.0 * o.rnd())); };

    // Each CD lies over the one above it and 20 twips further right: a stack leans.
    for (int stapel = 0; stapel < 6; ++stapel) {
        for (int rij = 0; rij < 9; ++rij) {
            const double x = 1200 + 480 * stapel + 20 * rij;
            // Rows go down from 400 in steps of 100 and each CD is 300 high, so the last CD ends
            // at 1500, where the sale banner starts.
            const double y = 400 + 100 * rij;
            pic.lineStep(x, y, 50, 300, zwart, Box::Filled);
            // The channels are drawn in separate statements because C++ leaves the order of
            // function arguments unspecified. Drawn inside the rgb call, the three draws could
            // come in another order and change every colour.
            const int rood = component();
            const int groen = component();
            const int blauw = component();
            pic.lineStep(x + 50, y, 300, 300, platform::rgb(rood, groen, blauw), Box::Filled);
        }
    }

    pic.setFontSize(lettergrootte);
    pic.lineStep(1000, 150, 3100, 200, paletteColor(1), Box::Filled);
    pic.setForeColor(paletteColor(14));
    tekenen::printOp(pic, 1100, 150, QStringLiteral("  CD's   CD's   CD's   CD's   CD's"));
    pic.lineStep(1200, 1500, 3100, 200, paletteColor(10), Box::Filled);
    pic.setForeColor(zwart);
    tekenen::printOp(pic, 1300, 1500, QStringLiteral("        U I T V E R K O O P"));
}
