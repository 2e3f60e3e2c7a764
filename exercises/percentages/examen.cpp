/*
 * Builds an exercise that gives how many of n pupils passed or failed an exam and asks what
 * percentage passed or failed. The variant decides n, which count is given and which percentage is
 * asked. The draw loop picks a percentage p in halves so that all four answer values are positive
 * and distinct. A pass or fail letter with a random date is drawn, and the explanation divides the
 * count by one percent of n.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/numbers.h"
#include "platform/palette.h"

#include <algorithm>
#include <cmath>

using platform::paletteColor;

namespace {

const char* const maanden[12] = {" januari", " februari", " maart",     " april",   " mei",      " juni",
                                 " juli",    " augustus", " september", " oktober", " november", " december"};

// A half is written with the one-half sign after the whole part; then " %".
QString procenten(double v) {
    // The explanation later strips these last two characters off antwoord1 again.
    return tekst::metHalf(v) + " %";
}

} // namespace

void L_examen_01_08_click(Oefening& o) {
    const int variant = o.variant(8);
    // Variants 1, 2, 5 and 6 give the number that passed, and 3, 4, 7 and 8 the number that
    // failed; odd variants ask for the pass percentage.
    const bool geslaagdGegeven = (variant - 1) % 4 < 2;
    const bool vraagtGeslaagd = variant % 2 == 1;

    int n = 0;
    double p = 0;
    int k = 0;
    for (;;) {
        o.reseed();
        n = variant <= 4 ? 200 : 400;
        o.reseed();
        // p runs in steps of 0.5 from 1.5. Because n is 200 or 400, n * p / 100 is always whole
        // and the cast drops nothing.
        p = o.trek(150, 0) * 0.5 + 1.5;
        // At 50 %, passed and failed would be equal.
        if (p == 50) continue;
        k = static_cast<int>(n * p / 100);
        // Example of a rejected draw: n = 400 and p = 20 give k = 80, which equals 100 - p.
        const double waarden[4] = {p, 100 - p, double(k), double(n - k)};
        if (std::all_of(std::begin(waarden), std::end(waarden), [](double w) { return w > 0; }) &&
            allemaalVerschillend(waarden))
            break;
    }

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(10);
    o.reseed();
    const QString maand = QLatin1String(maanden[o.trek(12, 1) - 1]);
    const int dag = o.trek(28, 1);
    // Prints one line of the letter at the given position.
    const auto regel = [&pic](int x, int y, const QString& zin) {
        pic.setCurrent(x, y);
        pic.print(zin);
    };
    if (geslaagdGegeven) {
        regel(900, 200, "GESLAAGD!");
        regel(300, 600, "Met veel genoegen delen wij je");
        regel(300, 900, "mee dat je voor het examen");
        regel(300, 1200, "van" + tekst::str(dag) + maand + " geslaagd bent.");
    } else {
        regel(900, 200, "GEZAKT...");
        regel(300, 600, "Tot onze spijt moeten wij je meedelen");
        regel(300, 900, "dat je voor het examen");
        regel(300, 1200, "van" + tekst::str(dag) + maand + " gezakt bent.");
    }

    o.vraagtekst[2] = geslaagdGegeven ? "Bij een examen slaagden" : "Bij een examen zakten";
    o.vraagtekst[3] = tekst::getal(geslaagdGegeven ? k : n - k) + " van de" + tekst::str(n) + " leerlingen.";
    o.vraagtekst[5] = vraagtGeslaagd ? "Hoeveel procent slaagde dus?" : "Hoeveel procent zakte dus?";

    if (vraagtGeslaagd) {
        o.antwoord1 = procenten(p);
        o.antwoord2 = procenten(100 - p);
        // Distractors: the other percentage, and the raw counts written as percentages.
        o.antwoord3 = procenten(k);
        o.antwoord4 = procenten(n - k);
    } else {
        o.antwoord1 = procenten(100 - p);
        o.antwoord2 = procenten(p);
        o.antwoord3 = procenten(n - k);
        o.antwoord4 = procenten(k);
    }
    // r is the right percentage without its percent sign, for example 12 with the half sign when n
    // = 400 and p = 12.5.
    const QString r = o.antwoord1.chopped(2).trimmed();

    // c is the count asked about, k passed or n - k failed; c : n / 100 equals r, for example 50 :
    // 4 = 12.5.
    const int c = vraagtGeslaagd ? k : n - k;
    const QString honderdste = tekst::str(n / 100);
    o.uitlegtekst[1] = "Er hebben" + tekst::str(n) + " leerlingen meegedaan. Van dit aantal";
    o.uitlegtekst[2] = "is 1 % gelijk aan" + honderdste + " leerlingen (want" + tekst::str(n) +
                       " : 100 =" + honderdste + ").";
    o.uitlegtekst[3] = "Er zijn" + tekst::str(c) +
                       (vraagtGeslaagd ? " leerlingen geslaagd, dus die" : " leerlingen gezakt, dus die") +
                       honderdste;
    o.uitlegtekst[4] = "gaat " + r + " keer in die" + tekst::str(c) + " (want" + tekst::str(c) + " :" +
                       honderdste + " = " + r + ").";
    o.uitlegtekst[5] = "Het goede antwoord is dus " + r + " %.";

    if (vraagtGeslaagd) {
        o.fouttekst2[1] = "De vraag gaat over de geslaagden,";
        o.fouttekst2[2] = "niet over de gezakten!";
    } else {
        o.fouttekst2[1] = "De vraag gaat over de gezakten,";
        o.fouttekst2[2] = "niet over de geslaagden!";
    }
    o.fouttekst3[1] = "Je hebt het aantal als antwoord gegeven";
    o.fouttekst3[2] = "en niet het percentage....";
    o.fouttekst4[1] = "Jij gaat ervan uit dat het aantal";
    // Only the wording of fouttekst4 changes with the variant modulo 4.
    switch ((variant - 1) % 4 + 1) {
    case 1:
        o.fouttekst4[2] = "meteen gelijk is aan het aantal...!";
        o.fouttekst4[3] = "En: je hebt gezakten en geslaagden verwisseld.";
        break;
    case 2:
        o.fouttekst4[2] = "meteen gelijk is aan het aantal!";
        o.fouttekst4[3] = "Bovendien heb je de geslaagden en";
        o.fouttekst4[4] = "gezakten verwisseld.";
        break;
    case 3:
        o.fouttekst4[2] = "meteen gelijk is aan het aantal...!";
        o.fouttekst4[3] = "Bovendien: je verwisselde de geslaagden";
        o.fouttekst4[4] = "en de gezakten.";
        break;
    default:
        o.fouttekst4[2] = "meteen gelijk is aan het aantal...!";
        o.fouttekst4[3] = "Bovendien heb je de geslaagden en";
        o.fouttekst4[4] = "gezakten verwisseld!";
        break;
    }
}
