/*
 * Builds an exercise on changing notes for coins at the bank. The variant fixes the coin, then a
 * note of 20, 50, 100 or 200 euros and a number of notes are drawn. The right answer is the notes'
 * value in euros times the coins per euro. The note count is printed over a background bitmap, and
 * the wrong answers are 100, 200 and 500 off in either direction.
 */
#include "exercises/money/geld.h"
#include "exercises/money/money.h"

#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

struct Munt {
    const char* tekst;
    int centen;
    int aantalBereik; // how many notes may be drawn, from 2 on
};

const Munt munten[3] = {
    {"munten van 10 eurocent", 10, 6},
    {"munten van 20 eurocent", 20, 4},
    {"munten van 50 eurocent", 50, 2},
};

const int briefjes[4] = {20, 50, 100, 200};

} // namespace

void B_wisselen_05_07_click(Oefening& o) {
    const int variant = o.variant(3);
    const Munt& munt = munten[variant - 1];
    // This gives 10, 5 and 2 coins per euro for the three coins, each an exact division of 100.
    const int perEuro = 100 / munt.centen;

    int briefje = 0, c = 0, n = 0;
    int antwoord[4] = {};
    do {
        o.reseed();
        briefje = briefjes[o.trek(4, 1) - 1];
        c = o.trek(munt.aantalBereik, 2);
        // Example: three notes of 50 euros changed into 10-cent coins give 3 x 50 x 10 = 1500
        // coins.
        n = c * briefje * perEuro;
        antwoord[0] = n;
        antwoord[1] = n - 100 + o.trek(2, 0) * 200;
        antwoord[2] = n - 200 + o.trek(2, 0) * 400;
        antwoord[3] = n - 500 + o.trek(2, 0) * 1000;
    } while (antwoord[1] < 1 || antwoord[2] < 1 || antwoord[3] < 1);
    for (int i = 0; i < 4; ++i)
        o.antwoord(i + 1) = tekst::puntVoorLaatsteDrie(antwoord[i]);

    const int bedrag = c * briefje;
    const QString briefjesTekst = "briefjes van " + tekst::euros(briefje);
    const QString muntTekst = QLatin1String(munt.tekst);

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("wisselen.bmp"));
    pic.setForeColor(paletteColor(1));
    pic.setCurrent(200, 600);
    pic.setFontSize(10);
    pic.setBold(true);
    pic.print(str(c) + ' ' + briefjesTekst);

    o.vraagtekst[2] = "Een winkelier gaat naar de bank";
    o.vraagtekst[3] = "om kleingeld te halen. Hij";
    o.vraagtekst[4] = "wisselt" + str(c) + ' ' + briefjesTekst;
    o.vraagtekst[5] = "tegen " + muntTekst + ".";
    o.vraagtekst[6] = "Hoeveel munten krijgt hij?";

    o.uitlegtekst = {"Hij wisselt" + str(c) + ' ' + briefjesTekst + ", dat is" + str(c) + " x " +
                         tekst::euros(briefje) + " = " + tekst::euros(bedrag) + ".",
                     "Voor een euro (100 eurocent) krijgt hij" + str(perEuro) + " munten",
                     "van" + str(munt.centen) + " eurocent. Voor " + tekst::euros(bedrag) +
                         " krijgt hij er dus",
                     getal(bedrag) + " x" + str(perEuro) + " = " + o.antwoord1 + "."};

    o.hulptekst1 = {"Bedenk eerst hoeveel van die munten je", "voor een euro krijgt..."};
    o.hulptekst2 = {"Denk eerst na over hoeveel munten je", "per euro krijgt en doe daarna een",
                    "vermenigvuldiging...."};
}
