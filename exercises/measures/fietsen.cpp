/*
 * Builds the bicycle odometer exercise: two readings in tenths of a kilometre are drawn and shown
 * on two counters, and the pupil picks the distance ridden. Odd variants answer in metres and even
 * ones in kilometres, beside three wrong distances from ernaast.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/kilometerteller.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

const char* const namen[4][2] = {
    {"Varidi", "Klazien"}, {"Gommert", "Ineke"}, {"Peter", "Betty"}, {"Jochem", "Jiska"}};

// A distance in metres as the answers show it: with a thousands point in metres, or in
// kilometres with a decimal comma and no trailing zeros.
QString kilometers(int meters) {
    return tekst::decimaal(meters, 3);
}
QString afstand(int meters, bool inMeters) {
    return inMeters ? tekst::puntVoorLaatsteDrie(meters) + " m" : kilometers(meters) + " km";
}

// A wrong distance: off by the small or the large step, up or down.
int ernaast(Oefening& o, int goed, int stap) {
    o.reseed();
    // One step or two, then up or down: with stap 100 and goed 25300 this gives 25100, 25200,
    // 25400 or 25500.
    const int verschil = o.rnd() < 0.5f ? stap : 2 * stap;
    o.reseed();
    return o.trek(2, 0) == 0 ? goed - verschil : goed + verschil;
}

// A reading in tenths: the kilometres in black, the tenth in red.
void stand(platform::Picture& pic, const Kilometerteller& t, int tienden) {
    // Expects a four-digit reading: 4273 puts 427 in the kilometre cells and 3 in the tenth cell.
    const QString cijfers = tekst::getal(tienden);
    const QPointF verschuiving(70, 100);
    t.stand(pic, cijfers.left(3), verschuiving, paletteColor(0));
    t.cijfer(pic, 3, cijfers.mid(3, 1), verschuiving, paletteColor(12));
}

} // namespace

void L_fietsen_07_09_click(Oefening& o) {
    const int variant = o.variant(4);
    const bool inMeters = variant % 2 == 1;
    o.reseed();
    const QString naam = QLatin1String(namen[variant - 1][o.rnd() < 0.5f ? 0 : 1]);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(8));
    const Fietstellers tellers;
    tellers.tekenLeeg(pic);

    // Redrawn until the end reading exceeds the start by 100 to 2000 tenths, so the ride is 10 to
    // 200 km and never runs backwards.
    int b = 0, e = 0;
    do {
        o.reseed();
        b = o.trek(9000, 1000);
        e = o.trek(9000, 1000);
    } while (e - b < 100 || e - b > 2000);

    // Each tenth is 100 m: 4526 - 4273 = 253 tenths gives 25300 m. The distance is at least 10000
    // m, so ernaast never goes below zero.
    const int a = 100 * (e - b);
    // Answers 2 to 4 miss by the small, middle and large step, running from fouttekst2 (nearly
    // right) to fouttekst4 (far off). The three step sizes keep all four distances apart.
    const int fout[3] = {ernaast(o, a, 10), ernaast(o, a, 100), ernaast(o, a, 1000)};
    o.antwoord1 = afstand(a, inMeters);
    for (int i = 0; i < 3; ++i)
        o.antwoord(i + 2) = afstand(fout[i], inMeters);

    pic.setFontSize(20);
    stand(pic, tellers.begin, b);
    stand(pic, tellers.einde, e);
    tellers.kommas(pic);

    o.vraagtekst = {naam + " maakt een fietstocht.",
                    "Hiernaast zie je de stand van",
                    "de kilometerteller aan het",
                    "begin en aan het einde van de",
                    "fietstocht.",
                    "Hoe lang was de fietstocht?"};
    // In kilometres the explanation reuses antwoord1 without its unit: chopped(2) turns "25,3 km"
    // into "25,3 ", and trimmed drops the blank.
    if (inMeters)
        o.uitlegtekst = {"Als je de tweede teller vergelijkt met de eerste,",
                         "dan zie je dat er " + kilometers(a) + " km bijgekomen is (je moet",
                         "het kleinste getal van het grootste aftrekken).",
                         "1 km is 1.000 m, dus de afgelegde afstand is",
                         kilometers(a) + " x 1.000 = " + o.antwoord1 + "."};
    else
        o.uitlegtekst = {"Als je de tweede teller vergelijkt met de eerste,",
                         "dan zie je dat er " + o.antwoord1.chopped(2).trimmed() + " bijgekomen is (trek de",
                         "laagste stand van de hoogste af).",
                         "Het juiste antwoord is dus " + o.antwoord1 + "."};
    o.fouttekst2 = {"Je zit wel in de buurt van het juiste", "antwoord, het is bijna goed."};
    o.fouttekst3 = {"De afstand die jij berekend hebt verschilt", "nogal wat met het goede antwoord."};
    o.fouttekst4 = {"Je zit er heel wat naast!"};
}
