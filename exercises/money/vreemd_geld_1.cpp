/*
 * Asks how many whole units of a foreign currency a euro amount buys. The drawn amount is divided
 * by the higher rate of the variant's currency, and the quotient, cut to whole units, is the right
 * answer.
 */
#include "exercises/money/money.h"
#include "exercises/money/vreemd_geld.h"

#include "exercises/common/tekst.h"

using tekst::getal;

void L_vreemd_geld_1_05_07_click(Oefening& o) {
    const vreemdgeld::Trekking t = vreemdgeld::trekken(o);
    const vreemdgeld::Valuta& v = vreemdgeld::valuta(t.variant);
    const int koers = t.hoog[t.variant - 1];

    // Whole units only: what is left over buys no further unit.
    vreemdgeld::antwoorden(o, 100 * t.bedrag / koers);
    vreemdgeld::koersbord(o.plaatje, t);

    o.vraagtekst = {t.naam + " gaat op vakantie naar",          v.land + ". " + t.voornaamwoord + " besluit",
                    "voor " + tekst::euros(t.bedrag) + " aan ", v.meervoud + " mee te nemen.",
                    "Hoeveel hele " + v.meervoud + " kan",      t.naam + " kopen?"};

    const QString komma = vreemdgeld::koersKomma(koers);
    o.uitlegtekst = {"Als je vreemd geld koopt, moet je altijd tegen",
                     "de hoogste koers kopen. Nu geldt de koers: ",
                     vreemdgeld::koersPunt(koers) + ", dat wil zeggen voor een " + v.enkelvoud + " moet",
                     "je " + tekst::euroCenten(koers) + " betalen. Deel dus het aantal euro's",
                     "door dat getal: " + getal(t.bedrag) + '/' + komma + " = " + o.antwoord1 + " HELE",
                     v.meervoud + "."};

    o.hulptekst1 = {"Weet je dat je de hoogste koers", "moet gebruiken?"};
    o.hulptekst2 = {"Doe een deling en gebruik de hoogste", "koers..."};
}
