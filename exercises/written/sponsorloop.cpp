/*
 * Builds a word problem about a sponsored run: a newspaper-style report gives the classes, pupils
 * per class, average distance and money per kilometre, and asks for the total raised. Money is
 * held in cents and distance in half kilometres, so each answer is an exact Bedrag that is rounded
 * to cents only at the end. Two equal answers redraw the report's numbers in the inner loop, while
 * any amount above 999 euros also redraws the place and day.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <cstdint>

using tekst::getal;
using tekst::str;

namespace {

const char* const plaatsen[20] = {"Amsterdam",  "Staap",     "Purmerend",  "Appingedam", "Abcoude",
                                  "Leeuwarden", "Groningen", "Amersfoort", "Vinkeveen",  "Schiedam",
                                  "Aalsmeer",   "Harlingen", "Venray",     "Assen",      "Emmen",
                                  "Nijkerk",    "Zwolle",    "Utrecht",    "Leiden",     "Woerden"};
const char* const dagen[7] = {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};
const char* const doelen[6] = {
    "Het Rode Kruis", "Amnesty International", "Stichting Kind Aan Tafel", "de Kindertelefoon",
    "Greenpeace",     "Stichting Kind In Nood"};
const char* const klassenwoord[5] = {"", "", "twee", "drie", "vier"};

// An amount held as an exact fraction of a cent, written to the cent with halves rounded up.
struct Bedrag {
    std::int64_t teller, noemer; // cents = teller / noemer
    // Halves round up: 12.5 cents (25 / 2) gives (50 + 2) / 4 = 13.
    std::int64_t centen() const { return (2 * teller + noemer) / (2 * noemer); }
    // Compares without dividing: teller / noemer > 99900 exactly when teller > 99900 x noemer, as
    // long as noemer is positive.
    bool boven999() const { return teller > 99900 * noemer; }
};

} // namespace

void Z_sponsorloop_12_07(Oefening& o) {
    const int variant = o.variant(6);
    // Variants 1 to 6 give 2, 3, 4, 2, 3, 4 classes; variant 5 gives 4 % 3 + 2 = 3.
    const int klassen = (variant - 1) % 3 + 2;
    const QString doel = doelen[variant - 1];
    const QString woord = klassenwoord[klassen];

    for (;;) {
        o.reseed();
        const QString plaats = plaatsen[o.trek(20, 1) - 1];
        const QString dag = dagen[o.trek(7, 1) - 1];

        for (;;) {
            o.reseed();
            // With three classes the class size is even, so the child count times the odd number
            // of half kilometres halves exactly below; two or four classes make the count even
            // anyway.
            const int leerlingen = klassen == 3 ? o.trek(8, 0) * 2 + 20 : o.trek(17, 20);
            o.reseed();
            const int euros = o.trek(3, 0);
            // Without a whole euro the cents draw starts at 75, otherwise at 5, both in steps of
            // 5.
            const int centen = euros == 0 ? o.trek(5, 0) * 5 + 75 : o.trek(19, 0) * 5 + 5;
            const int km = o.trek(5, 2);
            // Money in cents, the distance in half kilometres: all sums stay whole numbers.
            const std::int64_t perKm = 100 * euros + centen;
            const QString per = tekst::euroCenten(perKm);
            const QString gemiddeld = tekst::vasteDecimalen(10 * km + 5, 1);
            const std::int64_t halveKm = 2 * km + 1;
            const int kinderen = klassen * leerlingen;
            // Example: 3 classes of 24 make 72 children, km 3 gives halveKm 7 (3.5 km), and 72 x 7
            // / 2 = 252 km.
            const std::int64_t totaalKm = kinderen * halveKm / 2;

            const Bedrag totaal{totaalKm * perKm, 1};
            // An amount over 999 euros leaves the inner loop, and the outer loop then redraws the
            // place and day as well.
            if (totaal.boven999()) break;
            // One class only: at 125 cents per km, 24 x 7 x 125 / 2 = 10500 cents.
            const Bedrag eenKlas{leerlingen * halveKm * perKm, 2};
            if (eenKlas.boven999()) break;
            // The children divided by the average distance: 2 x 72 x 125 / 7 = 18000 / 7, which
            // centen rounds to 2571 cents.
            const Bedrag gedeeld{2 * kinderen * perKm, halveKm};
            if (gedeeld.boven999()) break;
            o.reseed();
            const bool minder = o.rnd() < 0.5f;
            const int heleEuros = 1 + o.trek(48, 0);
            const int cent = o.trek(99, 0);
            // The right total moved up or down by at least one whole euro plus a drawn number of
            // cents.
            const Bedrag bijna{totaal.teller + (minder ? -1 : 1) * (100 * heleEuros + cent), 1};
            if (bijna.boven999()) break;

            const Bedrag antwoord[4] = {totaal, eenKlas, gedeeld, bijna};
            for (int i = 0; i < 4; ++i)
                o.antwoord(i + 1) = tekst::euroCenten(antwoord[i].centen());
            // Equal answers redraw only the numbers and keep the place and day.
            if (!vierVerschillend(o)) continue;

            // A rejected pass would only be wiped by the next one, so the report is drawn once.
            auto& pic = o.plaatje;
            pic.setBackColor(platform::paletteColor(15));
            pic.setForeColor(platform::paletteColor(0));
            pic.setFontSize(10);
            pic.setCurrent(200, 200);
            pic.print(plaats + ", " + dag);
            pic.setFontSize(8);
            const QString regels[6] = {"Een school in " + plaats + " organiseerde",
                                       "voor de hoogste " + woord + " klassen een sponsorloop",
                                       "voor een goed doel (" + doel + ").",
                                       "In deze " + woord + " klassen zitten elk" + str(leerlingen) +
                                           " leerlingen.",
                                       "Zij liepen gemiddeld " + gemiddeld + " km en elke",
                                       "gelopen kilometer leverde " + per + " op."};
            for (int i = 0; i < 6; ++i) {
                pic.setCurrent(200, 450 + 200 * i);
                pic.print(regels[i]);
            }

            o.vraagtekst = {"Hiernaast zie je een", "bericht in de krant", "over een sponsorloop."};
            o.vraagtekst[5] = "Hoeveel geld haalde de school";
            o.vraagtekst[6] = "op?";

            // Reads antwoord1, so it must come after the answers are written.
            o.uitlegtekst = {"Het aantal kinderen ( " + getal(klassen) + " x" + str(leerlingen) + " =" +
                                 str(kinderen) + " ) moet",
                             "je vermenigvuldigen met het aantal km dat elk kind",
                             "(gemiddeld) gelopen heeft, dus" + str(kinderen) + " x " + gemiddeld + " =" +
                                 str(totaalKm) + " km.",
                             "Per km wordt " + per + " betaald. De sponsorloop levert",
                             "in totaal op: " + str(totaalKm) + " x " + per + " = " + o.antwoord1 + "."};

            if (variant % 2 == 1) {
                o.fouttekst2 = {"Ben je soms van " + tekst::een() + " klas uitgegaan?",
                                "Lees de vraag nog eens goed."};
                o.fouttekst3 = {"Je hebt gedeeld in plaats van vermmenigvuldigd bij het",
                                "berekenen van het totale aantal km."};
                o.fouttekst4 = {"Bereken eerst de totaal afgelegde afstand...."};
            } else {
                o.fouttekst2 = {"Als er nu " + tekst::een() + " klas geweest was,",
                                "was je antwoord goed geweest...."};
                o.fouttekst3 = {"Je hebt een deling gedaan om het totale aantal km",
                                "te vinden. Je had daar moeten vermenigvuldigen...."};
                o.fouttekst4 = {"Reken eerst de afstand uit die alle leerlingen",
                                "bij elkaar gelopen hebben."};
            }
            // An accepted draw leaves both loops at once.
            return;
        }
    }
}
