#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::Box;
using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// Kilowatt-hours held exactly as whole units of the last of `decimalen` places.
QString kWh(int waarde, int decimalen) {
    return tekst::decimaal(waarde, decimalen) + " kWh";
}

} // namespace

void M_elektriciteit_1_00_19_click(Oefening& o) {
    const int variant = o.variant(5);
    static constexpr int vermogen[] = {0, 25, 40, 60, 75, 100};
    const int P = vermogen[variant];
    // Minutes in steps of 6, so the hours are whole tenths. The four factors differ, so one
    // pass always gives four different answers.
    o.reseed();
    const int m = o.trek(8, 0) * 6 + 12;
    const int tienden = m / 6;
    o.antwoord1 = kWh(P * tienden, 4); // P/1000 kW x m/60 h
    o.antwoord2 = kWh(P * m, 5);       // an hour taken as 100 minutes
    o.antwoord3 = kWh(P * tienden, 3); // a kilowatt taken as 100 watts
    o.antwoord4 = kWh(P * m, 4);       // both

    o.vraagtekst[2] = "Een lamp van" + str(P) + " Watt";
    o.vraagtekst[3] = "brandt gedurende" + str(m) + " minuten.";
    o.vraagtekst[5] = "Hoeveel energie verbruikt deze lamp?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(7));
    pic.setDrawWidth(1);
    // Rings a pixel wide and 7 twips apart fill the bulb.
    const QColor wit = paletteColor(15);
    for (int i = 1; i <= 100; ++i)
        pic.circle(2500, 750, 7 * i, wit);
    pic.lineStep(2150, 1400, 700, 100, paletteColor(14), Box::Filled);
    pic.lineStep(2100, 1500, 800, 600, paletteColor(0), Box::Filled);
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(12);
    pic.setCurrent(2050, 500);
    pic.print(str(P) + " W");

    const QString kW = tekst::decimaal(P, 3);
    const QString uren = tekst::decimaal(tienden, 1);
    o.uitlegtekst = {"Het is een lamp van" + str(P) + " Watt, dat is gelijk",
                     "aan " + kW + " kW (want 1 Watt is 0,001 kW). De lamp brandt",
                     getal(m) + " minuten, dat is" + str(m) + "/60 = " + uren +
                         " uur (want 1 uur is 60 minuten).",
                     "Voor de energie moet je het aantal kW x aantal uren doen.",
                     "Uitkomst: " + kW + " x " + uren + " = " + o.antwoord1 + "."};

    if (variant % 2 == 1) {
        o.fouttekst2 = {"Heb je soms voor een uur 100 minuten gerekend?", "Er zitten er maar 60 in!"};
        o.fouttekst3 = {"Heb je soms 1 kW = 100 Watt genomen?", "dat is niet goed, want 1 kW = 1.000 W."};
        o.fouttekst4 = {"Kan het zijn dat je twee fouten gemaakt hebt?",
                        "Dacht je dat 1 kW 100 Watt is en dat in 1 uur", "100 minuten zitten?"};
    } else {
        o.fouttekst2 = {"Je hebt zeker 100 minuten in een uur gerekend...", "In een uur zitten 60 minuten."};
        o.fouttekst3 = {"Heb je verkeerd omgerekend naar kW?", "1 kW = 1.000 W, niet 100 W."};
        o.fouttekst4 = {
            "Je hebt twee dingen verkeerd gedaan:", "je hebt voor 1 kW 100 Watt genomen en voor 1 uur",
            "100 minuten in plaats van 60..."};
    }
}
