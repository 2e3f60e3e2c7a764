/*
 * Builds an exercise on the grass area inside a kart track: a rectangle lengte by d with a half
 * circle of diameter d at each end. d and lengte are drawn, and the right area and three
 * distractors are rounded to whole m². The draw repeats until vierVerschillend accepts them. The
 * picture adds dashed dimension arrows and labels over a background bitmap.
 */
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;
using tekst::teken;

void M_skelterbaan_00_13_click(Oefening& o) {
    const int variant = o.variant(2);
    const QString eenheid = " m" + teken(178);
    int d = 0, r = 0, lengte = 0;
    QString cirkel, rechthoek;
    for (;;) {
        o.reseed();
        // d is always even, so r = d / 2 is exact; lengte is one and a half times d plus a draw.
        d = o.trek(20, 0) * 2 + 20;
        r = d / 2;
        lengte = d + d / 2 + o.trek(20, 0);
        // 3,14 x r x r and 12,56 x r x r in hundredths, rounded half up to whole square metres.
        const int cirkelDeel = (314 * r * r + 50) / 100;
        // The mistake of taking the diameter for the radius, 3,14 × d² = 12,56 × r², plus the
        // rectangle; for d = 20, lengte = 30 this is (125600 + 60000 + 50) / 100 = 1856.
        const int diameterDeel = (1256 * r * r + 100 * lengte * d + 50) / 100;
        cirkel = tekst::puntVoorLaatsteDrie(cirkelDeel);
        rechthoek = tekst::puntVoorLaatsteDrie(lengte * d);
        // antwoord1 is rectangle plus circle, the sum the explanation ends with; antwoord3 is the
        // circle alone and antwoord4 the rectangle alone. For d = 20, lengte = 30 they are 600 +
        // 314 = 914, then 314 and 600.
        o.antwoord1 = tekst::puntVoorLaatsteDrie(lengte * d + cirkelDeel) + eenheid;
        o.antwoord2 = tekst::puntVoorLaatsteDrie(diameterDeel) + eenheid;
        o.antwoord3 = cirkel + eenheid;
        o.antwoord4 = rechthoek + eenheid;
        if (vierVerschillend(o)) break;
    }

    o.vraagtekst = {"Hiernaast zie je het bovenaanzicht", "van een skelterbaan. De afmetingen",
                    "zijn ook aangegeven.", "Binnen de skelterbaan bevindt zich gras."};
    o.vraagtekst[6] = "Hoeveel m" + teken(178) + " gras is er ongeveer?";

    auto& pic = o.plaatje;
    const QColor geel = paletteColor(14), wit = paletteColor(15);
    pic.setBackgroundBitmap(QStringLiteral("skelterbaan.bmp"));
    pic.setCurrent(1500, 650);
    pic.setForeColor(geel);
    pic.setFontSize(8.25);
    pic.print(str(d) + " m");
    // The dash style stays set for all the lines below; each dimension line gets two short
    // diagonal strokes at each end as arrowheads.
    pic.setDrawStyle(platform::Dash);
    // The left d arrow runs down from y 420 for 1200, with its heads meeting at y 1580 and 400.
    pic.lineStep(1460, 420, 0, 1200, geel);
    pic.lineStep(1460, 1580, -80, -80, geel);
    pic.lineStep(1460, 1580, 80, -80, geel);
    pic.lineStep(1460, 400, -80, 80, geel);
    pic.lineStep(1460, 400, 80, 80, geel);
    // The white horizontal arrow for lengte runs from x 1480 to 3830 at y 1300.
    pic.lineStep(1480, 1300, 2350, 0, wit);
    pic.lineStep(1480, 1300, 80, -80, wit);
    pic.lineStep(1480, 1300, 80, 80, wit);
    pic.lineStep(3830, 1300, -80, -80, wit);
    pic.lineStep(3830, 1300, -80, 80, wit);
    pic.setCurrent(2400, 1100);
    pic.setForeColor(wit);
    pic.print(str(lengte) + " m");
    pic.setForeColor(geel);
    // The right d arrow stands at x 3830, but its heads are drawn from x 3820.
    pic.lineStep(3830, 420, 0, 1200, geel);
    pic.lineStep(3820, 420, -80, 80, geel);
    pic.lineStep(3820, 420, 80, 80, geel);
    pic.lineStep(3820, 1580, -80, -80, geel);
    pic.lineStep(3820, 1580, 80, -80, geel);
    pic.setCurrent(3200, 650);
    pic.print(str(d) + " m");

    o.uitlegtekst = {"De twee halve cirkelvormige stukken gras vormen samen",
                     teken(233) + teken(233) + "n cirkel met een oppervlakte van 3,14 x" + str(r) +
                         teken(178) + " =" + o.antwoord3,
                     "(de straal is de helft van de diameter van " + getal(d) + " m).",
                     "Daar komt de oppervlakte van het rechthoekige stuk nog bij:",
                     getal(d) + " x" + str(lengte) + " = " + rechthoek + eenheid +
                         ". In totaal: " + o.antwoord1 + "."};

    // fouttekst2 to 4 match antwoord2 to 4: diameter used as radius, circle only, rectangle only.
    if (variant == 1) {
        o.fouttekst2 = {"Heb je soms de diameter voor de straal gebruikt?", "Kies een ander antwoord."};
        o.fouttekst3 = {"Heb je soms het rechthoekige stuk", "vergeten?",
                        "Doe je berekening opnieuw en kies een ander", "antwoord."};
        o.fouttekst4 = {"Heb je soms alleen de oppervlakte van de rechthoek",
                        "genomen? De cirkelvormige stukken horen er ook bij!", "Probeer het nog eens..."};
    } else {
        o.fouttekst2 = {"Heb je soms de diameter gebruikt?", "Je had de straal moeten gebruiken."};
        o.fouttekst3 = {"Je hebt de rechthoek vergeten."};
        o.fouttekst4 = {"Je hebt alleen naar de rechthoek gekeken.", "Lees de som nog eens goed en probeer",
                        "het nog eens..."};
    }
}
