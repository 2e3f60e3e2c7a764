/*
 * Sets up an exercise in which four named people write the tiling cost of a square wall in power
 * notation, and the student picks who got both the notation and the amount right. Side a and price
 * c are drawn. The four written calculations are built from the right cost c x a x a and the wrong
 * one 2 x a x c. berekeningen::rijen then draws them with the right position g, and the
 * explanation and the error texts for each answer follow.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/berekeningen.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

void M_fabriekshal_00_11_click(Oefening& o) {
    const int variant = o.variant(4);
    o.reseed();
    const int a = o.trek(5, 5 * variant);
    o.reseed();
    const int c = o.trek(40, 10);
    const QString kosten = tekst::puntVoorLaatsteDrie(c * a * a);
    o.reseed();
    const QString fout = tekst::puntVoorLaatsteDrie(2 * a * c);
    // Entry 1 has the right notation and cost, entry 2 swaps base and exponent, entry 3 keeps the
    // notation but uses the cost 2 x a x c, and entry 4 has both errors; a 12 and c 25 give 3.600
    // against 600.
    const std::array<QString, 5> berekening = {QString(), getal(a) + "_2_" + kosten,
                                               "2_" + getal(a) + "_" + kosten, getal(a) + "_2_" + fout,
                                               "2_" + getal(a) + "_" + fout};

    const QString m2 = "m" + teken(178);
    o.vraagtekst = {"In een fabriekshal moet een wand",
                    "van" + str(a) + " x" + str(a) + " m betegeld worden.",
                    "De tegels kosten " + tekst::euros(c) + " per " + m2 + ".",
                    "Vier mensen hebben uitgerekend",
                    "hoeveel dat gaat kosten.",
                    "Wie heeft het goed opgeschreven en",
                    "de kosten goed uitgerekend?"};

    o.reseed();
    const int g = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(g);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(0));
    pic.setForeColor(paletteColor(14));
    berekeningen::rijen(
        pic, g, berekening,
        {QString(), "Hr. Tiggel..... ", "Hr. van Wamm... ", "Mevr. Kloe..... ", "Mevr. Zwerk.... "},
        {600, 2100, 2550, "x " + str(c) + "  =  " + tekst::euro() + " "});

    // The choices are the four names in a fixed order.
    o.antwoord1 = "hr. Tiggel";
    o.antwoord2 = "hr. van Wamm";
    o.antwoord3 = "mevr. Kloe";
    o.antwoord4 = "mevr. Zwerk";

    o.uitlegtekst = {"Het aantal " + m2 + " bereken je door" + str(a) + " x" + str(a) + " te doen.",
                     "Dat aantal moet je nog vermenigvuldigen met de prijs",
                     "voor elke " + m2 + ". Wat je moet uitrekenen is dus:",
                     getal(a) + " x" + str(a) + " x" + str(c) + ". Dat schrijf je als " + str(a) +
                         teken(178) + " x" + str(c) + ", met als",
                     "uitkomst: " + tekst::eurosDuizend(c * a * a) + "."};

    // Odd and even variants differ only in the wording of the error texts for B to D.
    if (variant % 2 == 1) {
        o.fouttekst2 = {"Je hebt het grondtal en de exponent verwisseld.",
                        "Het te betalen bedrag klopt wel."};
        o.fouttekst3 = {"De exponent en het grondtal staan op de goede plaats,",
                        "maar je hebt de kosten niet goed berekend.", "Kies een ander antwoord."};
        o.fouttekst4 = {"Je hebt de kosten niet goed berekend. Bovendien",
                        "staan de exponent en het grondtal niet op de", "juiste plaats."};
    } else {
        o.fouttekst2 = {"Je hebt de exponent en het grondtal door elkaar",
                        "gehaald. Het bedrag is wel goed."};
        o.fouttekst3 = {"De exponent en het grondtal staan op de juiste plaats,",
                        "maar de kosten kloppen niet.", " ", "Probeer het nog een keer."};
        o.fouttekst4 = {"Je hebt de kosten niet goed uitgerekend.",
                        "Ook staan het grondtal en de exponent niet", "op de goede plaats."};
    }
}
