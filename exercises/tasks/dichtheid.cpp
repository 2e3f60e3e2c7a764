#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;
using tekst::teken;

void Z_dichtheid_00_17_click(Oefening& o) {
    const int variant = o.variant(2);
    o.reseed();

    auto& pic = o.plaatje;
    tekenen::doos(pic, paletteColor(14));

    int S = 0, W = 0, D = 0, V = 0;
    float massa = 0;
    QString dichtheidTekst, fout2, fout3, fout4;
    for (;;) {
        o.reseed();
        S = o.trek(8, 2);
        W = o.trek(7, 3);
        D = o.trek(8, 2);
        if (W < 1.5 * D) continue;
        V = S * W * D;
        const int e = o.trek(10, 0);
        const int t = o.trek(9, 1);
        dichtheidTekst = tekst::vasteDecimalen(10 * e + t, 1);
        const float dichtheid = static_cast<float>(e) + static_cast<float>(t) / 10.0f;
        massa = dichtheid * static_cast<float>(V);
        // Most passes fail on the product's length: six whole digits, or four with a tenth,
        // are too long whatever the text, so they are turned away before it is written.
        const int productTienden = (10 * e + t) * V * V;
        if (productTienden >= 1000000 || (productTienden % 10 != 0 && productTienden >= 10000)) continue;
        // The product is written with seven digits first, as a single is.
        fout2 = tekst::afgerond(tekst::leesGetal(tekst::getal(massa * static_cast<float>(V))), 2);
        if (fout2.size() > 5) continue;
        o.reseed();
        fout3 = tekst::afgerond(o.rnd() > 0.5f ? dichtheid * 0.1 : dichtheid * 10.0, 2);
        if (fout3.size() > 5) continue;
        fout4 = tekst::afgerond(static_cast<float>(V) / massa, 2);
        if (fout4.size() > 5) continue;
        if (allemaalVerschillend({dichtheidTekst, fout2, fout3, fout4})) break;
    }

    tekenen::doosmaten(pic, S, D, W);

    // The mass is shown with its tenth, so that the numbers given lead to the answer.
    const QString massaTekst = tekst::afgerond(massa, 2);
    o.vraagtekst = {"Rechts zie je een voorwerp",   "met bepaalde afmetingen.",
                    "De gegeven maten zijn in cm.", "Het voorwerp heeft een gewicht",
                    "van " + massaTekst + " g.",    "Hoe groot is de dichtheid?"};

    const QString eenheid = " g/cm" + teken(179);
    // Every text has at most five characters, so a thousands point is the only one.
    o.antwoord1 = " " + tekst::duizend(dichtheidTekst) + eenheid;
    o.antwoord2 = " " + tekst::duizend(fout2) + eenheid;
    o.antwoord3 = " " + tekst::duizend(fout3) + eenheid;
    o.antwoord4 = " " + tekst::duizend(fout4) + eenheid;

    o.uitlegtekst = {
        "De dichtheid van het voorwerp vind je door het",
        "aantal gram delen door het volume. Het volume is gelijk",
        "aan" + str(W) + " x" + str(D) + " x" + str(S) + " =" + str(V) + " cm" + teken(179) + ".",
        "De dichtheid van het voorwerp is dan", massaTekst + " /" + str(V) + " = " + o.antwoord1 + "."};

    if (variant == 1) {
        o.fouttekst2 = {"Heb jij soms een vermenigvuldiging gedaan?", "Je moet een deling doen..."};
        o.fouttekst3 = {"Kies iets anders, want je hebt waarschijnlijk een", "rekenfoutje gemaakt!"};
        o.fouttekst4 = {"Je hebt wel een deling gedaan, maar daarbij ", "de teller en noemer verwisseld.",
                        "Doe de berekening over..."};
    } else {
        o.fouttekst2 = {"Heb jij vermenigvuldigd?", "Je moet delen."};
        o.fouttekst3 = {"Je hebt waarschijnlijk een", "rekenfoutje gemaakt."};
        o.fouttekst4 = {"Je hebt wel gedeeld, maar daarbij de teller", "en de noemer door elkaar gehaald."};
    }
}
