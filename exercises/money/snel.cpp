/*
 * Builds a timed question on how many coins of one kind go into 2, 5 or 10 euros. The variant
 * picks the coin and the amount is drawn; the right count is the euros times the coins per euro.
 * The wrong answers are 5, 10 and 15 off, each above or below, and the question itself is printed
 * in the picture in bold.
 */
#include "exercises/common/tekenen.h"
#include "exercises/money/money.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

namespace {

struct Munt {
    const char* tekst;
    // How many of these coins make one euro; the answer is the number of euros times this.
    int perEuro;
    const char* uitleg;
};

const Munt munten[6] = {
    {"munten van 1 eurocent", 100, "In een euro zitten 100 eurocenten, dus"},
    {"munten van 2 eurocent", 50, "In een euro gaan 50 munten van 2 eurocent, dus"},
    {"munten van 5 eurocent", 20, "In een euro gaan 20 munten van 5 eurocent, dus"},
    {"munten van 10 eurocent", 10, "In een euro gaan 10 munten van 10 eurocent, dus"},
    {"munten van 20 eurocent", 5, "In een euro gaan 5 munten van 20 eurocent, dus"},
    {"munten van 50 eurocent", 2, "In een euro gaan 2 munten van 50 eurocent, dus"},
};

const int bedragen[3] = {2, 5, 10};

} // namespace

void L_snel_05_07_click(Oefening& o) {
    const int variant = o.variant(6);
    const Munt& munt = munten[variant - 1];
    o.tijdslimiet = 10;

    int euros = 0;
    int antwoord[4] = {};
    do {
        o.reseed();
        euros = bedragen[o.trek(3, 1) - 1];
        const int n = euros * munt.perEuro;
        antwoord[0] = n;
        antwoord[1] = n - 5 + 10 * o.trek(2, 0);
        antwoord[2] = n - 10 + 20 * o.trek(2, 0);
        antwoord[3] = n - 15 + 30 * o.trek(2, 0);
    } while (antwoord[1] < 1 || antwoord[2] < 1 || antwoord[3] < 1);
    for (int i = 0; i < 4; ++i)
        o.antwoord(i + 1) = tekst::puntVoorLaatsteDrie(antwoord[i]);

    const QString muntTekst = QLatin1String(munt.tekst);
    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(0));
    pic.setForeColor(paletteColor(15));
    pic.setFontSize(12);
    pic.setBold(true);
    tekenen::printOp(pic, 500, 400, "Hoeveel " + muntTekst);
    tekenen::printOp(pic, 500, 700, "gaan er in " + tekst::euros(euros) + "?");

    o.vraagtekst[2] = "Kijk hiernaast.";
    o.vraagtekst[4] = "Je hebt niet veel tijd!";

    o.uitlegtekst = {QLatin1String(munt.uitleg), "in " + tekst::euros(euros) + " zitten  " + getal(euros) +
                                                     " x " + getal(munt.perEuro) + " = " + o.antwoord1 + ' ' +
                                                     muntTekst + "."};
}
