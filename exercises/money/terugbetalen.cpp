/*
 * Builds a change exercise. The variant fixes three kinds of notes or coins, their counts and the
 * change are drawn, and the price is the payment minus the change, so the change comes out exact.
 * The price is printed over a background bitmap, and a child from ten names is given a matching
 * pronoun. The wrong answers are the change less 5, 10 and 15 cents.
 */
#include "exercises/common/tekenen.h"
#include "exercises/money/geld.h"
#include "exercises/money/money.h"

#include "platform/palette.h"

using platform::paletteColor;
using tekst::centen;
using tekst::getal;

namespace {

// soort2 is paid once, soort1 a times and soort3 stukken times, each at its value in cents.
struct Betaling {
    const char* soort1;
    int waarde1;
    const char* soort2;
    int waarde2;
    const char* soort3;
    int waarde3;
    int grens; // the change is drawn below this many cents
};

const Betaling betalingen[5] = {
    {"briefjes van $ 5", 500, "een munt van $ 2", 200, "munten van $ 1", 100, 100},
    {"briefjes van $ 10", 1000, "een briefje van $ 5", 500, "munten van $ 2", 200, 200},
    {"briefjes van $ 10", 1000, "een briefje van $ 5", 500, "munten van $ 1", 100, 100},
    {"briefjes van $ 20", 2000, "een briefje van $ 10", 1000, "briefjes van $ 5", 500, 499},
    {"briefjes van $ 20", 2000, "een briefje van $ 5", 500, "munten van $ 2", 200, 200},
};

const char* const kinderen[10] = {"Lievana", "Vanessa", "Marjolein", "Kathleen", "Patricia",
                                  "Mark",    "Rick",    "Edgar",     "Danny",    "Menno"};

} // namespace

void L_terugbetalen_05_07_click(Oefening& o) {
    const int variant = o.variant(5);
    const Betaling& b = betalingen[variant - 1];

    int a = 0, stukken = 0, betaald = 0, terug = 0;
    do {
        o.reseed();
        a = o.trek(2, 2);
        stukken = o.trek(3, 2);
        // Example for variant 1: a = 2 and stukken = 3 give 2 x 500 + 200 + 3 x 100 = 1500 cents.
        betaald = a * b.waarde1 + b.waarde2 + stukken * b.waarde3;
        terug = o.trek(b.grens, 0);
    } while (terug < 16); // so that the smallest wrong answer is still a cent
    // Example: a change of 73 from 1500 gives a price of 1427, with the choices € 0,73, € 0,68, €
    // 0,63 and € 0,58.
    const int prijs = betaald - terug;

    o.antwoord1 = tekst::euroCenten(terug);
    o.antwoord2 = tekst::euroCenten(terug - 5);
    o.antwoord3 = tekst::euroCenten(terug - 10);
    o.antwoord4 = tekst::euroCenten(terug - 15);

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("terugbetalen.bmp"));
    pic.setBackColor(paletteColor(15));
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(12);
    pic.setBold(false);
    tekenen::printOp(pic, 2350, 380, centen(prijs));

    const int kind = o.trek(10, 1);
    const QString naam = QLatin1String(kinderen[kind - 1]);
    // The first five names are girls' names, so kinderen must keep that order for this split to
    // hold.
    const QString Zij = kind <= 5 ? QStringLiteral("Zij") : QStringLiteral("Hij");
    const QString ze = kind <= 5 ? QStringLiteral("ze") : QStringLiteral("hij");

    o.vraagtekst = {naam + " heeft boodschappen gedaan.",
                    Zij + " moet bij de kassa afrekenen.",
                    Zij + " betaalt met " + getal(a) + ' ' + geld::metEuro(b.soort1) + ",",
                    geld::metEuro(b.soort2) + " en",
                    getal(stukken) + ' ' + geld::metEuro(b.soort3) + ".",
                    "Hoeveel krijgt " + ze + " terug?"};

    o.uitlegtekst = {"Het bedrag van " + tekst::euroCenten(prijs) + " moet je aanvullen",
                     "tot " + tekst::euroCenten(betaald) + ". Dat doe je met " + o.antwoord1 + ".",
                     "Je krijgt dat bedrag (" + o.antwoord1 + ") dus terug."};

    o.hulptekst1 = {"Reken eerst uit hoeveel " + ze + " heeft gegeven..."};
    o.hulptekst2 = {"Bereken met hoeveel " + ze + " het te betalen", "bedrag aan moet vullen..."};
}
