/*
 * Builds a multiple-choice exercise from a drawn table of a sports union's members in two
 * successive years. The counts are given in units of 100, 1000 or 10000, set by the variant. The
 * answer is the growth: the difference of the two counts times the unit.
 */
#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"

#include "platform/palette.h"

using platform::paletteColor;

void M_tabel_11_01_click(Oefening& o) {
    const int variant = o.variant(3);
    const int F = variant == 1 ? 100 : variant == 2 ? 1000 : 10000;
    const QString eenheid = tekst::duizend(F);

    int X = 0, Y = 0;
    // Both counts are 10 to 99 and are redrawn until the second year's count is larger, so the
    // difference is at least 1.
    do {
        o.reseed();
        X = o.trek(90, 10);
        Y = o.trek(90, 10);
    } while (Y <= X);
    // The first year is 1960 to 2002.
    const int jaar = o.trek(43, 1960);
    const int d = Y - X;

    using tekst::str;
    auto& pic = o.plaatje;
    pic.setForeColor(paletteColor(12));
    pic.setFontSize(12);
    tekenen::printOp(pic, 600, 200, "TABEL");
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(9.25);
    tekenen::printOp(pic, 1200, 700, "aantal leden (x " + eenheid + ") in het jaar");
    pic.setFontSize(12);
    tekenen::printOp(pic, 1400, 1000, str(jaar) + QString(10, QLatin1Char(' ')) + str(jaar + 1));
    tekenen::printOp(pic, 1540, 1450, str(X) + QString(14, QLatin1Char(' ')) + str(Y));
    const QColor bijnaZwart = platform::rgb(1, 0, 0);
    // Draws an outline box around the table; the next line divides the year row from the count
    // row.
    pic.line(1100, 600, 4200, 1800, bijnaZwart, platform::Box::Outline);
    pic.line(1100, 1400, 4200, 1400, bijnaZwart);

    // The right answer comes first, then the difference left unmultiplied, ten times the right
    // answer and a tenth of it. F is at least 100, so the division is exact. Example: X 34, Y 52,
    // F 1000 gives 18000, 18, 180000 and 1800.
    o.antwoord1 = tekst::duizend(d * F);
    o.antwoord2 = tekst::duizend(d);
    o.antwoord3 = tekst::duizend(d * F * 10);
    o.antwoord4 = tekst::duizend(d * F / 10);

    o.vraagtekst = {"Hiernaast zie je een tabel.", "In deze tabel zie je hoeveel",
                    "leden een sportbond had in", "bepaalde jaren."};
    o.vraagtekst[6] = "Hoeveel leden zijn er tussen";
    o.vraagtekst[7] = tekst::getal(jaar) + " en" + str(jaar + 1) + " bijgekomen?";

    o.uitlegtekst = {"Het verschil van" + str(Y) + " en" + str(X) + " (" + tekst::getal(d) + ") moet",
                     "je nog vermenigvuldigen met " + eenheid + ", dus de",
                     "uitkomst wordt:", tekst::getal(d) + " x " + eenheid + " = " + o.antwoord1 + "."};
    // Error texts 2 to 4 speak to wrong answers 2 to 4 in turn, worded differently for variant 2.
    if (variant == 2) {
        o.fouttekst2 = {"Heb je eigenlijk wel vermenigvuldigd?"};
        o.fouttekst3 = {"Je hebt geen goede vermenigvuldiging uitgevoerd."};
        o.fouttekst4 = {"Heb je wel goed vermenigvuldigd?"};
    } else {
        o.fouttekst2 = {"Je hebt vergeten te vermenigvuldigen...!"};
        o.fouttekst3 = {"Je hebt niet goed vermenigvuldigd..."};
        o.fouttekst4 = {"Heb je wel met het goede getal vermenigvuldigd?"};
    }
}
