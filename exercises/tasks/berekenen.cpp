/*
 * Builds a power exercise: it draws a base g and an exponent e, shows the power in the picture and
 * offers it with three answers that come from typical mistakes. The draw loop repeats until the
 * four answers differ and the swapped power is at most 999. The question, picture, explanation and
 * error texts then use the g and e of the last pass. Error texts 2 to 4 speak of the product, the
 * swap and the sum, in the same order as answers 2 to 4 hold them.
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

// Names exponent e in words by indexing the table at e - 2, so e must lie from 2 to 8; e = 3 gives
// "tot de derde".
QString exponentwoord(int e) {
    static const char* const woorden[] = {"in het kwadraat", "tot de derde", "tot de vierde",
                                          "tot de vijfde",   "tot de zesde", "tot de zevende",
                                          "tot de achtste"};
    return QLatin1String(woorden[e - 2]);
}

} // namespace

void L_berekenen_00_11_click(Oefening& o) {
    const int variant = o.variant(3);
    int g = 0;
    int e = 0;
    for (;;) {
        o.reseed();
        g = variant == 1 ? o.trek(2, 2) : variant == 2 ? o.trek(4, 4) : o.trek(2, 8);
        if (g == 2)
            e = o.trek(6, 3);
        else if (g == 3)
            e = o.trek(4, 3);
        else if (g <= 5)
            e = o.trek(2, 3);
        else if (g <= 8)
            e = o.trek(1, 3);
        else
            e = 2;
        const int omgekeerd = macht::tot(e, g);
        o.antwoord1 = getal(macht::tot(g, e));
        o.antwoord2 = getal(g * e);
        o.antwoord3 = getal(omgekeerd);
        o.antwoord4 = getal(g + e);
        // Example: g = 2, e = 2 gives 4 for power, product and swap alike, so the pass is drawn
        // again. g = 3, e = 4 gives 81, 12, 64 and 7 and is kept.
        if (vierVerschillend(o) && omgekeerd <= 999) break;
    }

    o.vraagtekst[2] = "Hiernaast zie je een";
    o.vraagtekst[3] = "som.";
    o.vraagtekst[5] = "Bereken de uitkomst.";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setBold(true);
    pic.setCurrent(1500, 690);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(20);
    pic.print(str(g), false);
    pic.setBold(true);
    // The base line after the exponent lies a little lower than the base's own.
    macht::exponent(pic, getal(e), {730, 20, 550, 12});
    pic.print("  =  ");

    // Writes one factor g for each unit of e; g = 3, e = 4 gives "3 x 3 x 3 x 3".
    QString product = str(g);
    for (int i = 1; i < e; ++i)
        product += " x " + getal(g);
    o.uitlegtekst = {"Er staat" + str(g) + " " + exponentwoord(e) + ".",
                     "Om deze macht uit te rekenen doe je" + product, "met als uitkomst: " + o.antwoord1};
    o.uitlegscript[1] = "PRINT_2550_700_15_20_" + o.antwoord1;

    switch (variant) {
    case 1:
        o.fouttekst2 = {"Je hebt de twee getallen met elkaar", "vermenigvuldigd.",
                        "Je moet een ander antwoord kiezen..."};
        o.fouttekst3 = {"Je hebt het grondtal en de exponent verwisseld."};
        o.fouttekst4 = {"Heb je soms opgeteld?", "Je moet een macht berekenen."};
        break;
    case 2:
        o.fouttekst2 = {"Heb je soms die twee getallen met elkaar", "vermenigvuldigd?",
                        "Kies een ander antwoord."};
        o.fouttekst3 = {"Heb je soms het grondtal en de exponent verwisseld?"};
        o.fouttekst4 = {"Je moet een macht berekenen, niet optellen."};
        break;
    default:
        o.fouttekst2 = {"Je hebt een vermenigvuldiging gedaan."};
        o.fouttekst3 = {"Je hebt de exponent en het grondtal met elkaar ", "verwisseld."};
        o.fouttekst4 = {"Heb je soms een optelling gedaan?", "Je moet een macht uitrekenen.",
                        "Probeer het nog een keer."};
        break;
    }
}
