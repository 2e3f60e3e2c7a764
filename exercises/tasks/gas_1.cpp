/*
 * Sets up an exercise on the cost of the gas used between two meter readings. Old and new
 * readings, in whole cubic metres plus thousandths, are drawn, with the new one kept to four
 * digits. The cost in cents is found exactly in integer arithmetic. Choice A always holds it, and
 * B to D lie a hundred, two hundred and three hundred cents off. Two helpers draw each meter face
 * and its reading, and the explanation and hints follow.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/meterstand.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

#include <cstdint>

using platform::Box;
using platform::paletteColor;
using tekst::str;

namespace {

// A meter: its black case, white face and black counter window, from the case's corner.
void meter(platform::Picture& pic, double x) {
    // Case, face and window share the offsets that stand uses, so stand at the same x writes
    // inside this meter's window.
    pic.lineStep(x, 200, 2000, 1500, paletteColor(0), Box::Filled);
    pic.lineStep(x + 100, 300, 1800, 1300, paletteColor(15), Box::Filled);
    pic.lineStep(x + 250, 600, 1460, 400, paletteColor(0), Box::Filled);
}

void stand(platform::Picture& pic, double x, int kubiekeMeters, int duizendsten) {
    pic.setForeColor(paletteColor(15));
    pic.setFontSize(15);
    pic.setCurrent(x + 250, 650);
    // The meter's window shows no thousands point.
    pic.print(" " + tekst::vasteDecimalen(1000LL * kubiekeMeters + duizendsten, 3));
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(20);
    pic.setCurrent(x + 750, 1000);
    pic.print(kubiekeMeter());
}

} // namespace

void L_gas_1_00_19_click(Oefening& o) {
    const int variant = o.variant(2);
    int oud = 0, nieuw = 0, a = 0, b = 0, q = 0;
    std::int64_t bedrag[5] = {};
    for (;;) {
        o.reseed();
        oud = o.trek(9000, 1000);
        nieuw = oud + 1000 + o.trek(8000, 0);
        // Readings past 9999 cubic metres are redrawn.
        if (nieuw > 9999) continue;
        a = o.trek(300, 100);
        b = o.trek(400, 500);
        q = o.trek(5, 10);
        // The cost in thousandths of a cent is whole: its first decimal decides the cent.
        const std::int64_t duizendsten = static_cast<std::int64_t>(q) * (1000LL * (nieuw - oud) + (b - a));
        // q 12, 2345 cubic metres and 350 thousandths give 28144200; the remainder 200 has first
        // decimal 2, so the cost is 28144 cents.
        bedrag[1] = duizendsten / 1000 + (duizendsten % 1000 / 100 >= 5 ? 1 : 0);
        // A hundred, two and three hundred cents off, each up or down by its own draw.
        for (int i = 2; i <= 4; ++i)
            bedrag[i] = o.rnd() < 0.5f ? bedrag[1] + 100 * (i - 1) : bedrag[1] - 100 * (i - 1);
        break;
    }
    // antwoord(1) always gets the computed cost, so the right choice is A.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::euroCenten(bedrag[i]);

    const QString m3 = kubiekeMeter();
    o.vraagtekst = {"De stand van de gasmeter wordt",
                    "opgenomen. Hiernaast zie je de stand",
                    "van vorig jaar en die van dit jaar.",
                    "Gegeven is dat de prijs van",
                    "een " + m3 + " aardgas" + str(q) + " cent is.",
                    "Bereken hoeveel de verbruikte",
                    "energie van het gas kost."};

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(8));
    meter(pic, 400);
    stand(pic, 400, oud, a);
    meter(pic, 2800);
    stand(pic, 2800, nieuw, b);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(9);
    pic.setCurrent(800, 1750);
    pic.print("oude stand");
    pic.setCurrent(3300, 1750);
    pic.print("nieuwe stand");

    const QString verbruik = meterstand(nieuw - oud, b - a);
    o.uitlegtekst = {"Bereken eerst het verschil van de twee meterstanden:",
                     meterstand(nieuw, b) + " - " + meterstand(oud, a) + " = " + verbruik + " " + m3 + ".",
                     "Elke " + m3 + " gas kost" + str(q) + " cent, dus in totaal kost deze",
                     "hoeveelheid gas: " + verbruik + " x" + str(q) + " cent = " + o.antwoord1 + "."};

    // The two variants differ only in the wording of the hints.
    if (variant == 1) {
        o.hulptekst1[1] = "Reken eerst uit hoeveel " + m3 + " gas verbruikt is.";
        o.hulptekst2 = {"Bereken eerst het aantal " + m3 + " verbruikt gas.",
                        "Vermenigvuldig dat aantal met de prijs van 1 " + m3 + "."};
    } else {
        o.hulptekst1[1] = "Bereken eerst hoeveel " + m3 + " gas verbruikt is.";
        o.hulptekst2 = {"Reken eerst het aantal " + m3 + " verbruikt gas uit.",
                        "Vermenigvuldig daarna met de prijs van 1 " + m3 + "."};
    }
}
