/*
 * Asks how many whole euros a drawn number of foreign units fetches when changed back. The count
 * is multiplied by the variant's lower rate, and the product in whole euros is the right answer.
 */
#include "exercises/money/money.h"
#include "exercises/money/vreemd_geld.h"

#include "exercises/common/tekst.h"

using tekst::getal;

void L_vreemd_geld_2_05_07_click(Oefening& o) {
    const vreemdgeld::Trekking t = vreemdgeld::trekken(o);
    const vreemdgeld::Valuta& v = vreemdgeld::valuta(t.variant);
    const int koers = t.laag[t.variant - 1];

    // Whole euros only: the bank keeps the cents.
    vreemdgeld::antwoorden(o, t.bedrag * koers / 100);
    vreemdgeld::koersbord(o.plaatje, t);

    o.vraagtekst = {t.naam + " komt van vakantie terug uit",
                    v.land + ". " + t.voornaamwoord + " wisselt",
                    "voor " + getal(t.bedrag) + ' ' + v.meervoud,
                    "in euro's.",
                    "Hoeveel hele euro's  kan",
                    t.naam + " krijgen?"};

    const QString komma = vreemdgeld::koersKomma(koers);
    o.uitlegtekst = {"Als je vreemd geld teruggeeft, krijg je geld terug",
                     "tegen de laagste koers: " + vreemdgeld::koersPunt(koers) + ".",
                     "Dit betekent dat je voor elke " + v.enkelvoud + ' ' + tekst::euroCenten(koers),
                     "terug krijgt. Voor " + getal(t.bedrag) + ' ' + v.meervoud + " krijg je",
                     "dus " + getal(t.bedrag) + " x " + komma + " = " + o.antwoord1 + " HELE euro's terug."};

    o.hulptekst1 = {"Weet je dat je de laagste koers", "moet gebruiken?"};
    o.hulptekst2 = {"Doe een vermenigvuldiging en gebruik de", "laagste koers..."};
}
