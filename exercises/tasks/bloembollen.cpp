/*
 * Builds a multiple-choice problem on rejected boxes of bulbs: four named persons each show a
 * calculation, and the learner picks the one who calculates right. The four calculations combine a
 * right or swapped power with right or wrong bracketing. The first reseed drives the numbers and
 * the second the position g of the right person, which is stored and passed to the row layout. Odd
 * variants write the powers with a raised exponent, even ones as plain values.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/berekeningen.h"
#include "exercises/tasks/macht.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

void M_bloembollen_00_11_click(Oefening& o) {
    const int variant = o.variant(4);
    const bool machtvorm = variant % 2 == 1;

    o.reseed();
    const int p = o.trek(25, 10);
    const int z = o.trek(4, 4);
    // s1 is a whole multiple of the cube's volume z*z*z.
    const int s1 = z * z * z * o.trek(2, 1);
    const int s3 = o.trek(5, 0) * 10 + 100;
    const int s2 = o.trek(5, 0) * 10 + 50;

    const QString maten = getal(s1) + "x" + getal(s2) + "x" + getal(s3);
    const int v = z * z * z;
    const QString procent = " x 0," + getal(p);
    const QString goed = machtvorm ? getal(z) + "_3_" : getal(v);
    const QString omgedraaid =
        machtvorm ? "3_" + getal(z) + "_" : tekst::puntVoorLaatsteDrie(macht::tot(3, z));
    // Entry 1 divides by the right power and entry 2 by the swapped one, while entries 3 and 4 put
    // the percentage inside the divisor. E.g. with machtvorm and z = 4, entry 3 reads "128x50x100
    // : (4_3_ x 0,25)" and splits into "128x50x100 : (4", "3" and " x 0,25)".
    const std::array<QString, 5> berekening = {
        QString(), "(" + maten + ") : " + goed + procent, "(" + maten + ") : " + omgedraaid + procent,
        maten + " : (" + goed + procent + ")", maten + " : (" + omgedraaid + procent + ")"};

    o.vraagtekst = {"Een kist van " + maten + " cm is vol met",
                    "doosjes bloembollen. De doosjes hebben",
                    "de vorm van een kubus met zijden van",
                    getal(z) + " cm. Bij controle van de kwaliteit van de",
                    "bloembollen wordt " + getal(p) + " % van de doosjes",
                    "afgekeurd. Wie berekent op de goede",
                    "manier het aantal afgekeurde doosjes?"};

    o.reseed();
    const int g = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(g);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(machtvorm ? 0 : 1));
    pic.setForeColor(paletteColor(machtvorm ? 15 : 14));
    // The empty Opmaak keeps both columns negative, so each row follows on from its label.
    berekeningen::rijen(pic, g, berekening,
                        {QString(), "Erna....... ", "Frank...... ", "Willy....... ", "Boris...... "}, {});

    static const char* const namen[] = {"", "Erna", "Frank", "Willy", "Boris"};
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = QLatin1String(namen[k]);

    o.uitlegtekst = {"Het aantal doosjes vind je door het volume van de kist",
                     "(" + maten + " cm) te delen door het volume van een",
                     "doosje (het volume van een doosje is " + getal(z) + teken(179) +
                         (machtvorm ? "" : " =" + str(v)) + ").",
                     "Van de uitkomst daarvan neem je " + getal(p) + " %.",
                     QLatin1String(namen[g]) + " heeft het goed."};

    // Error texts 2 to 4 name the mistakes in calculations 2 to 4.
    if (machtvorm) {
        o.fouttekst2 = {"De macht is niet goed...", "Kies een ander antwoord."};
        o.fouttekst3 = {"Je hebt niet de goede volgorde gekozen, maar de", "macht is wel goed..."};
        o.fouttekst4 = {"Je hebt de volgorde niet goed gekozen en", "de macht is ook niet goed."};
    } else {
        o.fouttekst2 = {"De macht heb je niet goed gekozen.", "Probeer het nog eens."};
        o.fouttekst3 = {"Je hebt een verkeerde volgorde gekozen.", "De macht is wel goed."};
        o.fouttekst4 = {"Je hebt twee dingen fout gedaan: de volgorde en", "de macht niet goed gekozen"};
    }
}
