/*
 * Sets up a multiple-choice exercise on the yearly saving from replacing an ordinary lamp with a
 * saving lamp. The variant fixes the ordinary wattage. The saving lamp's wattage, the daily hours
 * and the price are redrawn until the saving is a whole number of cents in one of two ranges, and
 * that range also sets the spacing of the four choices. The picture draws both lamps as ring discs
 * with their wattages. The explanation traces the watts saved, the hours per year, the kWh and the
 * cost.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

#include <cstdint>

using platform::Box;
using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// Rings a pixel wide and 7 twips apart: a white disc of radius 7 x aantal.
void schijf(platform::Picture& pic, double x, double y, int aantal) {
    const QColor wit = paletteColor(15);
    for (int i = 1; i <= aantal; ++i)
        pic.circle(x, y, 7 * i, wit);
}

} // namespace

void Z_elektriciteit_3_00_19_click(Oefening& o) {
    const int variant = o.variant(3);
    // Index 0 is unused; variants 1 to 3 pick 60, 75 or 100 W, and spaarMinst gives the matching
    // offset passed to the saving lamp's draw.
    static constexpr int gewoon[] = {0, 60, 75, 100};
    static constexpr int spaarMinst[] = {0, 10, 20, 30};
    const int W1 = gewoon[variant];
    int W2 = 0, h = 0, p = 0, s = 0, stap = 0;
    for (;;) {
        o.reseed();
        W2 = o.trek(10, spaarMinst[variant]);
        h = o.trek(5, 1);
        p = o.trek(3, 10);
        // Whole cents decided on the exact product: (100 - 30) / 1000 x 5 x 365 x 12 is
        // 1533.0000000000002 in binary.
        const std::int64_t duizendsten = static_cast<std::int64_t>(W1 - W2) * h * 365 * p;
        if (duizendsten % 1000 != 0) continue;
        s = static_cast<int>(duizendsten / 1000);
        // Savings from 140 to 960 cents get choices ten cents apart, and savings from 1040 to 9600
        // get choices a hundred apart; any other total, such as 1000, is redrawn.
        if (s >= 140 && s <= 960) {
            stap = 10;
            break;
        }
        if (s >= 1040 && s <= 9600) {
            stap = 100;
            break;
        }
    }
    o.reseed();
    // With s 1533 and stap 100, position 2 gives A to D as 1433, 1533, 1633 and 1733 cents.
    o.goedepositie = static_cast<qint16>(o.trek(4, 1));
    // Ascending from A, the right one at its position.
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = tekst::euroCenten(s + (k - o.goedepositie) * stap);

    o.vraagtekst = {" ",
                    "Een lamp van" + str(W1) + " Watt die per dag" + str(h) + " uur",
                    "brandt, wordt vervangen door een",
                    "spaarlamp van" + str(W2) + " Watt die evenveel licht",
                    "geeft.",
                    "Hoeveel bespaart men per jaar (365 dagen)",
                    "bij een prijs van" + str(p) + " eurocent per kWh?"};

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(8));
    pic.setDrawWidth(1);
    schijf(pic, 1600, 800, 100);
    pic.lineStep(1270, 1400, 700, 100, paletteColor(14), Box::Filled);
    pic.lineStep(1220, 1500, 800, 600, paletteColor(0), Box::Filled);
    schijf(pic, 4000, 800, 40);
    schijf(pic, 4000, 1200, 40);
    pic.lineStep(3720, 780, 550, 400, paletteColor(15), Box::Filled);
    pic.lineStep(3860, 1480, 300, 600, paletteColor(0), Box::Filled);
    pic.setForeColor(paletteColor(14));
    pic.setBold(true);
    pic.setFontSize(12);
    pic.setCurrent(200, 1600);
    pic.print(str(W1) + " W");
    pic.setCurrent(3000, 1600);
    pic.print(str(W2) + " W");

    const int d = W1 - W2;
    const QString kW = tekst::vasteDecimalen(d, 3);
    // 365 x h burning hours per year; h 5 gives 1825.
    const QString uren = tekst::puntVoorLaatsteDrie(365 * h);
    // d x 365 x h watt-hours is the kWh count in thousandths: 70 W over 1825 hours gives 127750,
    // which is 127.75 kWh.
    const QString kWh = tekst::decimaal(static_cast<std::int64_t>(d) * 365 * h, 3);
    o.uitlegtekst = {
        "Door het gebruik van de spaarlamp bespaart men een",
        "vermogen van" + str(W1) + " -" + str(W2) + " =" + str(d) + " Watt. Dat is " + kW + " kW.",
        "De brandduur is 365 x" + str(h) + " = " + uren + " uur per jaar. De bespaarde",
        "energie is dus: " + uren + " x " + kW + " = " + kWh + " kWh energie.",
        "De besparing is dus " + kWh + " x" + str(p) + " eurocent = " + tekst::euroCenten(s) + "."};

    const QString hoeveel = "Eerste stap: bereken hoeveel kW je bespaart.";
    const QString aantal = "Eerste stap: bereken het aantal kW besparing.";
    // Variant 2 shows the 'aantal' wording in the first hint and 'hoeveel' in the second, variant
    // 1 the reverse, and variant 3 shows 'hoeveel' in both with its own second step.
    o.hulptekst1[1] = variant == 2 ? aantal : hoeveel;
    if (variant == 3)
        o.hulptekst2 = {hoeveel, "Tweede stap: bereken de bespaarde energie (kWh) en",
                        "bereken de kosten daarvan."};
    else
        o.hulptekst2 = {variant == 1 ? aantal : hoeveel,
                        "Tweede stap: bereken het aantal kWh bespaarde energie en",
                        "bereken de kosten van de bespaarde energie."};
}
