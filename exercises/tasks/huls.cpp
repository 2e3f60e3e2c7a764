/*
 * Sets up an exercise in which a rectangular sheet with sides of 6.28 x a and 6.28 x b cm is
 * rolled into a tube, and the student gives its diameter. The variant chooses which side is the
 * tube's length, so the other side is its circumference and the diameter is twice that side's
 * drawn number. Choice A is right, while B to D are the radius and the two results from taking the
 * wrong side. The draw is repeated until all four differ.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

void M_huls_00_13_click(Oefening& o) {
    const int variant = o.variant(2);
    int a = 0, b = 0;
    for (;;) {
        o.reseed();
        a = o.trek(8, 2);
        b = o.trek(8, a + 1);
        // The side that forms the circumference gives the diameter; the other is the length.
        const int omtrek = variant == 1 ? a : b;
        const int lengte = variant == 1 ? b : a;
        // A side of 6.28 x n cm divided by 3.14 is 2 x n, so A is the diameter, B the radius, and
        // C and D the same values worked from the length side.
        o.antwoord1 = getal(2 * omtrek) + " cm";
        o.antwoord2 = getal(omtrek) + " cm";
        o.antwoord3 = getal(2 * lengte) + " cm";
        o.antwoord4 = getal(lengte) + " cm";
        // For example, a 2 and b 4 in variant 1 give 4, 2, 8 and 4 cm, a duplicate, so both sides
        // are redrawn.
        if (vierVerschillend(o)) break;
    }
    // The sides are in hundredths of a cm: a 3 gives 1884, that is 18.84 cm.
    const int zijdeP = 628 * a, zijdeQ = 628 * b;
    const QString p = tekst::decimaal(zijdeP, 2, true), q = tekst::decimaal(zijdeQ, 2, true);

    o.vraagtekst = {"Hiernaast zie je een rechthoekig stuk", "papier van " + p + " bij " + q + " cm.",
                    "Van dit papier wordt een huls gemaakt",
                    variant == 1 ? "van " + q + " cm lang." : "van " + p + " cm lang."};
    o.vraagtekst[6] = "Hoe groot is de diameter van deze huls?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setForeColor(paletteColor(15));
    // The sheet grows with the whole centimetres of its sides.
    const double wq = 10.0 * (zijdeQ / 100) + 2000;
    const double hp = 10.0 * (zijdeP / 100) + 500;
    pic.lineStep(2500 - wq / 2, 1000 - hp / 2, wq, hp, paletteColor(15), platform::Box::Filled);
    pic.setForeColor(paletteColor(14));
    pic.setCurrent(2200, 1700);
    pic.print(q + " cm");
    pic.setCurrent(100, 900);
    pic.print(p + " cm");

    const QColor geel = paletteColor(14);
    pic.setDrawStyle(0);
    // Variant 2 draws the tube standing, with arcs at its top and bottom joined by vertical lines;
    // variant 1 draws it lying, with arcs at its ends joined by horizontal lines.
    if (variant == 2) {
        pic.arc(4700, 400, 500, geel, 0, 1.3, 0.4);
        pic.arc(4700, 400, 500, geel, 1.8, 6.28, 0.4);
        pic.line(4580, 200, 4580, 600, geel);
        pic.line(4850, 200, 4850, 600, geel);
        pic.line(4580, 600, 4580, 1340, geel);
        pic.line(4850, 600, 4850, 1340, geel);
        pic.line(4200, 450, 4200, 1550, geel);
        pic.line(5200, 450, 5200, 1550, geel);
        pic.arc(4700, 1500, 500, geel, 0, 1.3, 0.4);
        pic.arc(4700, 1500, 500, geel, 1.8, 6.28, 0.4);
    } else {
        pic.arc(4400, 1000, 500, geel, 0.4, 6, 2);
        pic.line(4400, 500, 5050, 500, geel);
        pic.line(4400, 1500, 5050, 1500, geel);
        pic.line(4650, 800, 5300, 800, geel);
        pic.line(4650, 1150, 5300, 1150, geel);
        pic.arc(5050, 1000, 500, geel, 0.4, 6, 2);
    }

    const QString lengte = variant == 1 ? q : p;
    const QString omtrek = variant == 1 ? p : q;
    o.uitlegtekst = {"De huls is " + lengte + " cm lang, dus de omtrek",
                     "van de huls is gelijk aan " + omtrek + " cm.",
                     "Om de diameter (middellijn) d te vinden moet je de omtrek",
                     "door 3,14 delen. Dan vind je: d = " + omtrek + " / 3,14 = " + o.antwoord1 + "."};
    // Only variant 2 adds the closing line.
    if (variant == 2) o.uitlegtekst[5] = "Het goede antwoord is dus " + o.antwoord1 + ".";

    if (variant == 1) {
        o.fouttekst2 = {"Je hebt de straal berekend...", "Je moet de diameter hebben, dus kies een ander",
                        "antwoord."};
        o.fouttekst3 = {"Je hebt de lengte als omtrek van de huls genomen.",
                        "Lees de som nog maar eens goed en kies een", "ander antwoord..."};
        o.fouttekst4 = {"Je hebt de lengte als omtrek", "genomen en daarna niet de diameter, maar de straal",
                        "uitgerekend...", "Kies een ander antwoord."};
    } else {
        o.fouttekst2 = {"Heb je soms de straal uitgerekend?", "De diameter moet je berekenen.",
                        "Probeer het nog eens."};
        o.fouttekst3 = {"Je hebt de breedte als omtrek van de huls genomen.",
                        "Lees de som nog maar eens goed en kies een", "ander antwoord..."};
        o.fouttekst4 = {"Je hebt de breedte als omtrek", "genomen en daarna niet de diameter, maar de straal",
                        "uitgerekend...", "Kies een ander antwoord."};
    }
}
