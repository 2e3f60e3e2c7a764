/*
 * Sets up a multiple-choice exercise on the monthly cost of running one of five appliances, with
 * the variant picking the appliance. Hours and price are redrawn until the cost is a whole,
 * three-digit number of cents. Then the right position is drawn. The question, a bitmap with the
 * wattage under the appliance, a worked explanation, two hint levels and four choices ten cents
 * apart are filled in last.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// One appliance: its name in the question, its power in watts, the hours added to the drawn tens
// of hours, and the x of its wattage label.
struct Apparaat {
    const char* naam;
    int watt;
    int minsteUren;
    double labelX; // under its drawing in the bitmap
};

// Slot 0 stays empty so that variants 1 to 5 index their appliance directly.
constexpr Apparaat apparaten[6] = {{},
                                   {"schemerlamp", 25, 200, 60},
                                   {"CD-speler", 40, 200, 620},
                                   {"TV-toestel", 80, 200, 1800},
                                   {"koffiezetapparaat", 200, 50, 2650},
                                   {"stofzuiger", 600, 50, 3800}};

} // namespace

void M_elektriciteit_2_00_19_click(Oefening& o) {
    const int variant = o.variant(5);
    const Apparaat& apparaat = apparaten[variant];
    const int W = apparaat.watt;
    int h = 0, p = 0, c = 0;
    for (;;) {
        o.reseed();
        h = o.trek(20, 0) * 10 + apparaat.minsteUren;
        o.reseed();
        p = o.trek(3, 10);
        // Whole cents decided on the exact product: in binary 12 x (0.025 x 340) need not be 102.
        const int duizendsten = p * W * h;
        // For example, W 25, h 230 and p 12 give 69000, a whole 69 cents, which the range test
        // below still rejects.
        if (duizendsten % 1000 != 0) continue;
        c = duizendsten / 1000;
        if (c >= 100 && c <= 999) break;
    }
    o.reseed();
    o.goedepositie = static_cast<qint16>(o.trek(4, 1));

    const QString naam = QLatin1String(apparaat.naam);
    o.vraagtekst = {" ",
                    "Een " + naam + " van" + str(W) + " Watt",
                    "wordt per maand gedurende" + str(h) + " uur",
                    "gebruikt.",
                    "Hoeveel kost de elektrische",
                    "energie in die maand, als 1 kWh",
                    getal(p) + " eurocent kost?"};

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("elektriciteit_2.bmp"));
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(9);
    pic.setCurrent(apparaat.labelX, 1760);
    pic.print(str(W) + " W");
    pic.refresh();

    const QString kW = tekst::decimaal(W, 3);
    // W x h in watt-hours is the kWh count in thousandths: 40 W for 250 hours gives 10000, which
    // is 10 kWh.
    const QString kWh = tekst::decimaal(static_cast<std::int64_t>(W) * h, 3);
    o.uitlegtekst = {
        "Het is een apparaat van" + str(W) + " Watt, dat is gelijk",
        "aan " + kW + " kW (want 1 Watt is 0,001 kW). Het apparaat",
        "is" + str(h) + " uur in gebruik, dus wordt er verbruikt:",
        kW + " x" + str(h) + " = " + kWh + " kWh energie. Als 1 kWh" + str(p) + " eurocent kost,",
        "kost " + kWh + " kWh dus " + kWh + " x" + str(p) + " eurocent = " + getal(c) + " eurocent.",
        "Het antwoord is dus: " + tekst::euroCenten(c)};

    // Odd and even variants differ only in the wording of the hints.
    if (variant % 2 == 1) {
        o.hulptekst1[1] = "Eerste stap: bereken het aantal kW van het apparaat.";
        o.hulptekst2 = {"Eerste stap: bereken het aantal kW van het apparaat.",
                        "Tweede stap: bereken het aantal kWh energie.",
                        "Derde stap:  bereken de totale kosten."};
    } else {
        o.hulptekst1[1] = "Eerste stap: reken het aantal kW uit.";
        o.hulptekst2 = {"Eerste stap: reken het aantal kW uit.",
                        "Tweede stap: reken het aantal kWh energie uit.",
                        "Derde stap:  reken de totale kosten uit."};
    }

    // Ten cents apart, ascending from A, the right one at its position.
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = tekst::euroCenten(c + (k - o.goedepositie) * 10);
}
