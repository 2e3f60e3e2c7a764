/*
 * Builds an exercise where four pupils each wrote the number of stroopwafels in a cube of boxes as
 * a power times the wafers per box, and the right pupil must be picked. a (boxes per edge) and s
 * (wafers per box) are drawn, and the true total and a wrong total must stay within 100 to 99999.
 * The four calculations combine the right or swapped power with the right or wrong total.
 * berekeningen::rijen draws them in the row order set by the right position g, labelled with the
 * pupils' names.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/berekeningen.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

#include <span>

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

void M_stroopwafels_00_11_click(Oefening& o) {
    const int variant = o.variant(3);
    int a = 0, s = 0, totaal = 0;
    std::array<QString, 5> berekening;
    for (;;) {
        o.reseed();
        // The variant sets a's draw; variant 2 takes one of two draws at random.
        if (variant == 1)
            a = o.trek(5, 3);
        else if (variant == 2)
            a = o.rnd() > 0.5f ? o.trek(2, 11) : o.trek(2, 8);
        else
            a = o.trek(5, 13);
        o.reseed();
        // s is a multiple of 10 from 20 up.
        s = o.trek(8, 0) * 10 + 20;
        totaal = s * a * a * a;
        // Totals outside 100 to 99999 are drawn again, keeping them to at most five digits.
        if (totaal < 100 || totaal > 99999) continue;
        // The wrong total differs by a whole number of hundreds; a draw giving no change makes two
        // codes equal and is rejected below.
        const int fout = totaal + o.trek(11, 0) * 100 - 500;
        if (fout < 100 || fout > 99999) continue;
        const QString goed = tekst::puntVoorLaatsteDrie(totaal);
        const QString mis = tekst::puntVoorLaatsteDrie(fout);
        // Each code is base_exponent_total: [1] is right, [2] swaps 3 and a, [3] has the wrong
        // total and [4] both, with index 0 empty. For a = 4, s = 30 the first two are "4_3_1.920"
        // and "3_4_1.920".
        berekening = {QString(), getal(a) + "_3_" + goed, "3_" + getal(a) + "_" + goed,
                      getal(a) + "_3_" + mis, "3_" + getal(a) + "_" + mis};
        // Only entries 1 to 4 are compared; a = 3 makes the first two equal, so that draw is
        // always redone.
        if (allemaalVerschillend(std::span(berekening).subspan(1))) break;
    }

    o.vraagtekst = {"Een stapel dozen heeft de vorm van een",
                    "kubus. Elke doos is ook kubusvormig en",
                    "bevat " + getal(s) + " stroopwafels. ",
                    "Er liggen" + str(a) + " lagen dozen op elkaar. Vier",
                    "leerlingen hebben het aantal stroopwafels",
                    "berekend. Wie heeft dat op de goede",
                    "manier gedaan?"};

    // The right position g is drawn from a fresh seed after the loop.
    o.reseed();
    const int g = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(g);

    // Names per variant, with row 0 and column 0 empty so both index from 1.
    static const char* const namen[4][5] = {{},
                                            {"", "Ineke", "Carel", "Jopie", "Bep"},
                                            {"", "Jiska", "Tim", "Pieter", "Ilse"},
                                            {"", "Jochem", "Linda", "Joost", "Suzan"}};
    std::array<QString, 5> label;
    for (int k = 1; k <= 4; ++k) {
        // The answers are the names; the labels add "..." for the picture.
        o.antwoord(k) = QLatin1String(namen[variant][k]);
        label[k] = o.antwoord(k) + "...";
    }

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(0));
    pic.setForeColor(paletteColor(15));
    berekeningen::rijen(pic, g, berekening, label, {600, 1700, 2100, "x " + str(s) + "  =  "});

    o.uitlegtekst = {"Het aantal dozen bereken je door" + str(a) + " x" + str(a) + " x" + str(a) +
                         " te doen.",
                     "Dat aantal moet je nog vermenigvuldigen met het aantal",
                     "stroopwafels per doos. Wat je moet uitrekenen is dus:",
                     getal(a) + " x" + str(a) + " x" + str(a) + "  x " + str(s) + ". Dat schrijf je als " +
                         str(a) + teken(179) + " x" + str(s) + ", met als",
                     "uitkomst: " + tekst::puntVoorLaatsteDrie(totaal) + "."};

    const QString juist = "De exponent en het grondtal staan op de juiste plaats,";
    const QString nietGoed = "maar je hebt het aantal stroopwafels niet goed";
    // fouttekst2 to 4 follow berekening[2] to [4]: swapped power, wrong total, both.
    switch (variant) {
    case 1:
        o.fouttekst2 = {"Je hebt het grondtal en de exponent verwisseld.",
                        "Het aantal stroopwafels is wel goed."};
        o.fouttekst3 = {juist, nietGoed, "berekend.", "Reken het opnieuw uit."};
        o.fouttekst4 = {"Je hebt het aantal stroopwafels niet goed berekend.",
                        "Bovendien staan de exponent en het grondtal", "niet op de juiste plaats.",
                        "Kies iets anders."};
        break;
    case 2:
        o.fouttekst2 = {"Je hebt de exponent en het grondtal verwisseld.",
                        "Het aantal stroopwafels is goed."};
        o.fouttekst3 = {juist, nietGoed, "berekend.", "Probeer het nog een keer."};
        o.fouttekst4 = {"Je hebt het aantal stroopwafels niet goed uitgerekend.",
                        "Bovendien staan de exponent en het grondtal", "niet op de goede plaats.",
                        "Kies een ander antwoord."};
        break;
    default:
        o.fouttekst2 = {"Je hebt het grondtal en de exponent door elkaar gehaald.",
                        "Het aantal stroopwafels klopt wel."};
        o.fouttekst3 = {juist, nietGoed, "berekend.", "Reken het opnieuw uit."};
        o.fouttekst4 = {"Je hebt het aantal stroopwafels niet goed berekend.",
                        "Bovendien staan het grondtal en de exponent", "niet goed."};
        break;
    }
}
