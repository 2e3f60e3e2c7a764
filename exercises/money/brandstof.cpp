/*
 * Builds a fuel-pump exercise that asks for the price of one litre. It draws the litres and a
 * price per litre, then shows the litre count and the total on a drawn pump display. The draws
 * repeat until the total comes out in whole cents; the answers, the picture and the texts then all
 * derive from the accepted pair.
 */
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/money/money.h"

#include "platform/palette.h"

using platform::Box;
using platform::paletteColor;

void M_brandstof_05_07_click(Oefening& o) {
    // Variant 1 is the man and the other variant the woman. The choice only changes the pronouns
    // and the order in which the hint names the two numbers of the division.
    const bool man = o.variant(2) == 1;

    // Litres in tenths, prices in cents: the amount on the pump must come out in whole cents.
    int liters = 0, prijs = 0;
    for (;;) {
        o.reseed();
        // Litres run from 20.0 to 69.9 in tenths. The price runs from 40 to 130 cents per litre in
        // steps of 5.
        liters = o.trek(500, 200);
        prijs = o.trek(19, 0) * 5 + 40;
        // A price of exactly 100 cents is refused, and the total must be whole cents. For example,
        // 85 cents times 452 tenths is 38420, which divides by 10, so the pump shows 38,42.
        if (prijs != 100 && prijs * liters % 10 == 0) break;
    }
    const int bedrag = prijs * liters / 10;

    o.antwoord1 = tekst::euroCenten(prijs);
    // The wrong prices lie 10, 20 and 30 cents off, each above or below at random. All four
    // answers therefore differ, and the lowest possible, 40 - 30, stays positive.
    o.antwoord2 = tekst::euroCenten(prijs - 10 + 20 * o.trek(2, 0));
    o.antwoord3 = tekst::euroCenten(prijs - 20 + 40 * o.trek(2, 0));
    o.antwoord4 = tekst::euroCenten(prijs - 30 + 60 * o.trek(2, 0));

    const QString literTekst = tekst::vasteDecimalen(liters, 1);
    const QString bedragTekst = tekst::centen(bedrag);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    // A white panel with a 5-wide black edge on each side (500 + 4250 = 4745 + 5), and an outlined
    // display box that holds both label rows.
    pic.lineStep(500, 0, 4250, 2200, paletteColor(15), Box::Filled);
    pic.lineStep(500, 0, 5, 2200, paletteColor(0), Box::Filled);
    pic.lineStep(4745, 0, 5, 2200, paletteColor(0), Box::Filled);
    pic.lineStep(1500, 500, 2200, 1100, paletteColor(0), Box::Outline);
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(16);
    pic.setBold(false);
    tekenen::printOp(pic, 1700, 600, QStringLiteral("liter"));
    tekenen::printOp(pic, 2500, 600, literTekst);
    tekenen::printOp(pic, 2000, 1100, tekst::euro());
    tekenen::printOp(pic, 2500, 1100, bedragTekst);

    o.vraagtekst = {man ? "Een man heeft bij een" : "Een vrouw heeft bij een",
                    man ? "pompstation zijn auto" : "pompstation haar auto", "volgetankt.",
                    "Hiernaast zie je wat op de", "pomp af te lezen is."};
    o.vraagtekst[7] = "Hoeveel kost 1 liter brandstof?";

    if (man) {
        o.hulptekst1 = {"Je moet delen."};
        o.hulptekst2 = {"Je moet een deling doen met het aantal euro's en",
                        "het aantal liters dat hij getankt heeft."};
    } else {
        o.hulptekst1 = {"Je moet een deling doen."};
        o.hulptekst2 = {"Je moet een deling doen met het aantal liters dat",
                        "zij getankt heeft en het aantal euro's."};
    }

    o.uitlegtekst = {
        "Je weet hoeveel " + QLatin1String(man ? "hij" : "zij") + " voor " + literTekst + " liters brandstof",
        "betaald heeft. Wil je weten hoeveel " + tekst::een() + " liter",
        "kost, dan moet je dat hele bedrag delen door het aantal",
        "liters. Dus " + tekst::euroCenten(bedrag) + " : " + literTekst + " = " + o.antwoord1 + "."};
}
