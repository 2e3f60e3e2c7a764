/*
 * Builds an exercise where a power is written out in Dutch words and the pupil picks its value.
 * niveau gives the base g, and the exponent is drawn. The right power and three distractors are
 * formed, and the draw repeats until vierVerschillend accepts them. The words are then printed in
 * the picture and reused in the explanation.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/macht.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// Precondition: g from 2 to 10, indexed at g − 2; the click routine's niveau check keeps it there.
QString grondtalwoord(int g) {
    static const char* const woorden[] = {"twee",  "drie", "vier",  "vijf", "zes",
                                          "zeven", "acht", "negen", "tien"};
    return QLatin1String(woorden[g - 2]);
}

// Exponent words for 2 to 9, indexed at e − 2; only "in het kwadraat" lacks "macht", which the
// explanation adds for the other exponents.
QString exponentwoord(int e) {
    static const char* const woorden[] = {"in het kwadraat", "tot de derde",  "tot de vierde",
                                          "tot de vijfde",   "tot de zesde",  "tot de zevende",
                                          "tot de achtste",  "tot de negende"};
    return QLatin1String(woorden[e - 2]);
}

} // namespace

void L_in_woorden_00_11_click(Oefening& o) {
    // The counter itself is the base, from 2 to 10.
    if (o.niveau < 2 || o.niveau > 10) o.niveau = 2;
    const int g = o.niveau;
    const bool naastElkaar = g >= 6 && g <= 9;

    int e = 0;
    for (;;) {
        o.reseed();
        // The first argument to trek shrinks as the base grows; base 10 takes exponent 2 without a
        // draw.
        if (g == 2)
            e = o.trek(8, 2);
        else if (g == 3)
            e = o.trek(5, 2);
        else if (g <= 5)
            e = o.trek(3, 2);
        else if (g <= 9)
            e = o.trek(2, 2);
        else
            e = 2;
        // Distractors: g × e, the digits of g and e side by side, and either e^g or, for bases 6
        // to 9, the digits reversed. For g = 3, e = 4: 81, 12, "34", 64; for g = 7, e = 2: 49, 14,
        // "72", "27".
        o.antwoord1 = getal(macht::tot(g, e));
        o.antwoord2 = getal(g * e);
        o.antwoord3 = getal(g) + getal(e);
        o.antwoord4 = naastElkaar ? getal(e) + getal(g) : getal(macht::tot(e, g));
        if (vierVerschillend(o)) break;
    }
    // Thousands points go in only after the check, so vierVerschillend compares plain digit
    // strings; with g = 10 and e = 2 the fourth answer 2^10 = 1024 shows as "1.024".
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::puntVoorLaatsteDrie(o.antwoord(i));

    o.vraagtekst[2] = "Hiernaast zie je een som";
    o.vraagtekst[3] = "die helemaal in woorden";
    o.vraagtekst[4] = "is weergegeven.";
    o.vraagtekst[6] = "Bereken de uitkomst.";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setCurrent(500, 690);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(20);
    pic.print(grondtalwoord(g) + " " + exponentwoord(e));

    // The repeated product, e copies of g joined by " x"; trimmed() then drops surrounding
    // whitespace from the joined string.
    QString product = str(g);
    for (int i = 1; i < e; ++i)
        product += " x" + str(g);
    o.uitlegtekst = {"Het eerst genoemde getal (" + grondtalwoord(g) + ") moet je",
                     exponentwoord(e) + (e == 2 ? " nemen." : " macht nemen.") + " Je moet dus uitrekenen:",
                     product.trimmed(), "De uitkomst hiervan is " + o.antwoord1 + "."};

    // For bases 6 to 9 the feedback matches the side-by-side fourth answer; for the others it
    // speaks of swapping base and exponent in the power.
    if (naastElkaar) {
        o.fouttekst2 = {"Je hebt alleen maar die twee getallen", "met elkaar vermenigvuldigd.",
                        "Probeer een ander antwoord..."};
        o.fouttekst3 = {"Je moet machtsverheffen, niet alleen maar de", "twee getallen naast elkaar zetten.",
                        "Kies een ander antwoord!"};
        o.fouttekst4 = {"Je hebt de getallen verwisseld en zomaar", "naast elkaar gezet."};
    } else {
        o.fouttekst2 = {"Je hebt de twee getallen", "alleen met elkaar vermenigvuldigd..."};
        o.fouttekst3 = {"Je moet machtsverheffen. Jij hebt alleen",
                        "maar die twee getallen naast elkaar gezet."};
        o.fouttekst4 = {"Je hebt de getallen verwisseld bij het", "machtsverheffen!"};
    }
}
