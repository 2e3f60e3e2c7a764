/*
 * Builds one water tank exercise: a random conversion between liter and another volume unit is
 * drawn, its amount is printed on the tank picture, and the question, explanation and hint texts
 * are filled in. kies picks the units, the factor and an amount for a variant and a draw k. The
 * click handler repeats that draw until omrekenen::vulAntwoorden accepts the scaled answer, then
 * builds every text from the chosen Omrekening. Odd variants convert into liter and even ones out
 * of liter; variants 3 and 4 use the larger units daL, hL and kubiek("m").
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/measures/omrekenantwoord.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// One drawn conversion. factor and factortekst give the same ratio, the first as an integer for
// the answer arithmetic and the second in the Dutch notation shown in the explanation, so the two
// must be changed together.
struct Omrekening {
    QString getoond;  // the unit on the tank
    QString gevraagd; // the unit asked for
    int factor = 0;   // target units per shown unit, in thousandths
    QString factortekst;
    int hoeveelheid = 0; // the number on the tank
};

// Appends the character tekst::teken(179) to a Latin-1 length unit; used for the cm, dm and m
// units.
QString kubiek(const char* lengte) {
    return QLatin1String(lengte) + tekst::teken(179);
}

// The conversion of a variant and a draw k from 1 to 5, with its amount drawn.
Omrekening kies(Oefening& o, int variant, int k) {
    const QString liter = QStringLiteral("liter");
    Omrekening r;
    // Each case fixes both units and the factor, then draws an amount on a grid that keeps the
    // answer short. For example, variant 1 with k = 1 and a draw of 3 gives 1300 of the shown
    // unit, and 1300 x 1 thousandth is 1,3 liter.
    switch (variant) {
    case 1:
        switch (k) {
        case 1:
        case 2:
            r = {k == 1 ? kubiek("cm") : QStringLiteral("mL"), liter, 1, QStringLiteral("0,001")};
            r.hoeveelheid = 1000 + 100 * o.trek(700, 0);
            break;
        case 3:
            r = {kubiek("dm"), liter, 1000, QStringLiteral("1")};
            r.hoeveelheid = o.trek(900, 10);
            break;
        case 4:
            r = {QStringLiteral("cL"), liter, 10, QStringLiteral("0,01")};
            r.hoeveelheid = 1000 + 100 * o.trek(800, 0);
            break;
        default:
            r = {QStringLiteral("dL"), liter, 100, QStringLiteral("0,1")};
            r.hoeveelheid = 100 + 10 * o.trek(800, 0);
            break;
        }
        break;
    case 2:
        switch (k) {
        case 1:
        case 2:
            r = {liter, k == 1 ? kubiek("cm") : QStringLiteral("mL"), 1000000, QStringLiteral("1.000")};
            r.hoeveelheid = o.trek(90, 1);
            break;
        case 3:
            r = {liter, kubiek("dm"), 1000, QStringLiteral("1")};
            r.hoeveelheid = o.trek(999, 1);
            break;
        case 4:
            r = {liter, QStringLiteral("cL"), 100000, QStringLiteral("100")};
            r.hoeveelheid = o.trek(90, 1);
            break;
        default:
            r = {liter, QStringLiteral("dL"), 10000, QStringLiteral("10")};
            r.hoeveelheid = 100 + 100 * o.trek(90, 0);
            break;
        }
        break;
    case 3:
        if (k == 1) {
            r = {QStringLiteral("daL"), liter, 10000, QStringLiteral("10")};
            r.hoeveelheid = o.trek(800, 1);
        } else if (k <= 3) {
            r = {QStringLiteral("hL"), liter, 100000, QStringLiteral("100")};
            r.hoeveelheid = o.trek(80, 1);
        } else {
            r = {kubiek("m"), liter, 1000000, QStringLiteral("1.000")};
            r.hoeveelheid = o.trek(8, 1);
        }
        break;
    default:
        if (k == 1) {
            r = {liter, QStringLiteral("daL"), 100, QStringLiteral("0,1")};
            r.hoeveelheid = o.trek(900, 10);
        } else if (k <= 3) {
            r = {liter, QStringLiteral("hL"), 10, QStringLiteral("0,01")};
            r.hoeveelheid = 100 + 10 * o.trek(80, 0);
        } else {
            r = {liter, kubiek("m"), 1, QStringLiteral("0,001")};
            r.hoeveelheid = 1000 + 100 * o.trek(800, 0);
        }
        break;
    }
    return r;
}

} // namespace

void L_watertank_07_17_click(Oefening& o) {
    const int variant = o.variant(4);
    auto& pic = o.plaatje;
    o.reseed();

    Omrekening r;
    // The draw is repeated until vulAntwoorden accepts the value. The product is formed in 64 bits
    // and is the answer in thousandths of the asked unit: 5 liter to mL gives 5 x 1000000 =
    // 5000000, that is 5000.
    do {
        o.reseed();
        const int k = o.trek(5, 1);
        r = kies(o, variant, k);
    } while (!omrekenen::vulAntwoorden(o, std::int64_t{r.hoeveelheid} * r.factor, r.gevraagd));

    const QString display = tekst::puntVoorLaatsteDrie(r.hoeveelheid);

    // Our own drawing when no file of that name is at hand; without either the amount still
    // stands on a plain background.
    pic.setBackgroundBitmap(QStringLiteral("watertank.bmp"));
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(13);
    pic.setBold(false);
    tekenen::printOp(pic, 1650, 850, " " + display + " " + r.getoond);

    o.vraagtekst[1] = "Hiernaast zie je een watertank.";
    o.vraagtekst[2] = "Er staat op vermeld hoeveel";
    o.vraagtekst[3] = "water er in zit.";
    o.vraagtekst[5] = "Hoeveel " + r.gevraagd + " is dat?";

    o.uitlegtekst[1] = "Om deze som op te lossen moet je weten";
    o.uitlegtekst[2] = "dat 1 " + r.getoond + " gelijk is aan " + r.factortekst + " " + r.gevraagd + ".";
    // A factor of 1 needs no multiplication line, so the explanation only states the result. It
    // quotes o.antwoord1, so these lines must follow the loop that calls vulAntwoorden.
    if (r.factortekst == QLatin1String("1")) {
        o.uitlegtekst[3] = "Het is dus in dit geval heel eenvoudig:";
        o.uitlegtekst[4] = display + " " + r.getoond + " is " + o.antwoord1 + ".";
    } else {
        o.uitlegtekst[3] = "Dan is " + display + " " + r.getoond + " hetzelfde als";
        o.uitlegtekst[4] = display + " x " + r.factortekst + " = " + o.antwoord1 + ".";
    }

    // Odd variants convert into liter and even variants out of liter, and the hint texts follow
    // that direction.
    if (variant % 2 == 1) {
        o.hulptekst1 = {"Je hebt niet goed omgerekend."};
        o.hulptekst2 = {"Je hebt de omrekening niet goed gedaan.", "Denk nog eens na over hoe je moet",
                        "omrekenen naar liters..."};
    } else {
        o.hulptekst1 = {"Je hebt een fout gemaakt bij het omrekenen."};
        o.hulptekst2 = {"Je hebt niet goed omgerekend.", "Denk nog eens goed na over hoe je",
                        "liters moet omrekenen."};
    }
}
