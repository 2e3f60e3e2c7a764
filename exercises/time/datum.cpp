/*
 * Builds a date-notation exercise. A day and a month are drawn until they differ, and a year from
 * 1950 to 1999. The picture shows the date in words, and the four answers put the same two-digit
 * parts in different orders. Answer 1 is day-month-year; answers 2 to 4 swap month and day, month
 * and year, or day and year, and each has its own error text.
 */
#include "exercises/time/time.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/time/tijdtekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

void B_datum_06_04_click(Oefening& o) {
    const int variant = o.variant(2);

    // Day and month are drawn again together until they differ, so day-month and month-day
    // never read the same.
    int d = 0, m = 0;
    do {
        o.reseed();
        // Variant 1 draws days 10 to 28, which already have two digits; the other variant draws 1
        // to 9 and pads them with a "0" in antwoorddag, while the picture keeps the bare number.
        d = variant == 1 ? o.trek(19, 10) : o.trek(9, 1);
        m = o.trek(12, 1);
    } while (d == m);
    const QString dag = getal(d);
    const QString maand = tijdtekst::tweeCijfers(m);
    // Two-digit years of 50 to 99 never equal a day or a month.
    const int y = o.trek(50, 1950);
    const QString jaar = getal(y).right(2);
    const QString antwoorddag = variant == 1 ? dag : "0" + dag;

    o.antwoord1 = antwoorddag + "-" + maand + "-" + jaar;
    o.antwoord2 = maand + "-" + antwoorddag + "-" + jaar;
    o.antwoord3 = antwoorddag + "-" + jaar + "-" + maand;
    o.antwoord4 = jaar + "-" + maand + "-" + antwoorddag;

    auto& pic = o.plaatje;
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(24);
    pic.setForeColor(paletteColor(1));
    const QString regel = dag + "  " + tijdtekst::maand(m);
    // The x position moves left by 100 per character, so longer lines start further left: "12
    // maart" has 9 characters and starts at 1500.
    tekenen::printOp(pic, 2400 - 100 * regel.size(), 400, regel);
    tekenen::printOp(pic, 2000, 1200, getal(y));

    o.vraagtekst[2] = "Iemand is geboren op de dag";
    o.vraagtekst[3] = "waarvan je hiernaast de";
    o.vraagtekst[4] = "datum ziet...";
    o.vraagtekst[5] = "Hoe kun je die datum ook";
    o.vraagtekst[6] = "schrijven?";

    o.uitlegtekst = {"Je begint met het getal " + dag + ", dan noteer je",
                     "het nummer van de maand " + maand + " en ten", "slotte het jaartal " + jaar + ".",
                     "Achter elkaar geschreven dus:" + o.antwoord1};

    if (variant == 1) {
        o.fouttekst2[1] = "Je hebt de maand en de dag verwisseld.";
        o.fouttekst3[1] = "Je hebt het jaar en de maand verwisseld.";
        o.fouttekst4[1] = "Je hebt de dag en het jaar verwisseld.";
    } else {
        o.fouttekst2[1] = "Heb je de maand en de dag door elkaar gehaald?";
        o.fouttekst3[1] = "Heb je de maand en het jaar verwisseld?";
        o.fouttekst4 = {"Heb je soms de het jaar en de dag door elkaar", "gehaald?"};
    }
}
