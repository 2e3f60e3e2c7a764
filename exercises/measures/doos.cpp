/*
 * Builds a box-volume exercise. Box dimensions are drawn in dm, shown in cm for variants 1 and 2
 * or in dm for 3 and 4, and the volume is asked in the unit the variant fixes. The four options
 * cross the volume and the sum 2(l + d + h) with the right and a wrong unit. fouttekst2 to
 * fouttekst4 answer options 2 to 4 in that order.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;

void L_doos_08_17_click(Oefening& o) {
    const int variant = o.variant(4);
    auto& pic = o.plaatje;
    o.reseed();

    const int kleuren[4] = {14, 12, 11, 10};
    tekenen::doos(pic, paletteColor(kleuren[variant - 1]));

    // Sizes in dm.
    int hoogte = 0, lengte = 0, diepte = 0, inhoud = 0, ribben = 0;
    for (;;) {
        o.reseed();
        hoogte = o.trek(3, 1);
        lengte = o.trek(4, 3);
        diepte = o.trek(4, 2);
        inhoud = hoogte * diepte * lengte;
        ribben = 2 * (diepte + lengte + hoogte);
        // Both numbers must lie in 10 to 99 and differ, so no two options match, and the length
        // must be at least one and a half times the depth. For example, h = 2, l = 5, d = 3 gives
        // 30 and 20 and is kept, while h = 2, l = 4, d = 2 gives 16 twice and is drawn again.
        const bool passend = 2 * lengte >= 3 * diepte && inhoud < 100 && ribben < 100 && inhoud >= 10 &&
                             ribben >= 10 && inhoud != ribben;
        if (passend) break;
    }

    const bool inCm = variant <= 2;
    // The drawn sizes are in dm; variants 1 and 2 label the box ten times larger, in cm.
    const int schaal = inCm ? 10 : 1;
    tekenen::doosmaten(pic, hoogte * schaal, diepte * schaal, lengte * schaal);

    o.vraagtekst[1] = "Rechts zie je een doos";
    o.vraagtekst[2] = "met bepaalde afmetingen.";
    o.vraagtekst[3] = inCm ? "De gegeven maten zijn in cm." : "De gegeven maten zijn in dm.";
    o.vraagtekst[5] = "Hoe groot is de inhoud van deze";
    o.vraagtekst[6] = "doos?";

    const QString drie = tekst::teken(179);
    QString goed, fout;
    int factor = 1; // cm³ and mL: a thousand to the dm³
    // Variants 1 and 2 answer in dm3 or liter from cm labels, and 3 and 4 in cm3 or mL from dm
    // labels, so the answer unit always differs from the label unit.
    switch (variant) {
    case 1:
        goed = " dm" + drie;
        fout = " cm" + drie;
        break;
    case 2:
        goed = " liter";
        fout = " mL";
        break;
    case 3:
        factor = 1000;
        goed = " cm" + drie;
        fout = " dm" + drie;
        break;
    default:
        factor = 1000;
        goed = " mL";
        fout = " liter";
        break;
    }
    const QString v = tekst::duizend(factor * inhoud);
    // The distractor sum gets the same factor, so it reads in the same scale as the volume.
    const QString p = tekst::duizend(factor * ribben);
    const QString antwoord = v + goed;

    o.uitlegtekst[1] = "De inhoud bereken je volgens de formule:";
    o.uitlegtekst[2] = "lengte x breedte x hoogte.";
    if (inCm) {
        o.uitlegtekst[3] = "In dit geval is het makkelijker om van de";
        o.uitlegtekst[4] = "centimeters eerst decimeters te maken.";
    } else {
        o.uitlegtekst[3] = "Je kunt 't beste van de decimeters eerst";
        o.uitlegtekst[4] = "centimeters maken.";
    }
    const QString maten = str(lengte) + " x" + str(diepte) + " x" + str(hoogte) + " =" + str(inhoud);
    const QString maten10 = str(10 * lengte) + " x" + str(10 * diepte) + " x" + str(10 * hoogte) + " =" +
                            tekst::duizendStr(1000 * inhoud);
    switch (variant) {
    case 1:
        o.uitlegtekst[5] = "De inhoud is dan:" + maten + " dm" + drie + ".";
        break;
    case 2:
        o.uitlegtekst[5] = "De inhoud is dus:" + maten + " dm" + drie + " = " + antwoord + ".";
        break;
    case 3:
        o.uitlegtekst[5] = "De inhoud is dan:" + maten10 + " cm" + drie + ".";
        break;
    default:
        o.uitlegtekst[5] = "De inhoud is dan:" + maten10 + " cm" + drie + " = " + antwoord + ".";
        break;
    }

    if (variant % 2 == 0) {
        o.fouttekst2 = {"De inhoudsmaat is niet goed."};
        o.fouttekst3 = {"Heb je soms een omtrek berekend?", "Je had de inhoud moeten berekenen."};
        o.fouttekst4 = {"Het getal is fout. Ook de inhoudsmaat ", "is niet goed."};
    } else {
        o.fouttekst2 = {"De inhoudsmaat klopt niet."};
        o.fouttekst3 = {"Heb je een omtrek uitgerekend?", "Je moet de inhoud berekenen."};
        o.fouttekst4 = {"Het getal is fout en de inhoudsmaat ook."};
    }

    o.antwoord1 = antwoord;
    o.antwoord2 = v + fout;
    o.antwoord3 = p + goed;
    o.antwoord4 = p + fout;
}
