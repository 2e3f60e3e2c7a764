/*
 * Builds a wake-up exercise: a boy or a girl (odd or even variant) has an alarm at a:b and must be
 * at school at c:e, and the answer is the number of minutes between them. A loop draws both times
 * until the gap and the three wrong answers all differ: an hour counted as 100 minutes, 10 minutes
 * off, and an hour less. The alarm time is drawn as segment digits, and the explanation first
 * fills up the hour.
 */
#include "exercises/time/time.h"

#include "exercises/common/klok.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

using platform::Box;
using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

const char* const jongens[5] = {"Jelmer", "Johan", "Peter", "Meded", "Milan"};
const char* const meisjes[5] = {"Petra", "Zozidev", "Diana", "Malti", "Firozha"};

} // namespace

void M_naar_school_06_04_click(Oefening& o) {
    const int variant = o.variant(4);
    const bool jongen = variant % 2 == 1;

    o.reseed();
    // k is 1 to 5 and picks the same position in the boy list or the girl list.
    const int k = o.trek(5, 1);
    const QString naam = QLatin1String(jongen ? jongens[k - 1] : meisjes[k - 1]);

    o.reseed();
    int a = 0, b = 0, c = 0, e = 0, d = 0, p = 0, q = 0, s = 0;
    for (;;) {
        a = o.trek(3, 6);
        // b and e are 10 to 55 in steps of 5, so they always print with two digits, and b / 10 is
        // never 0.
        b = o.trek(10, 0) * 5 + 10;
        c = o.trek(3, 6);
        e = o.trek(10, 0) * 5 + 10;
        d = (60 * c + e) - (60 * a + b);
        // With hours of 6 to 8, a gap of at least 65 minutes leaves only c one or two hours after
        // a; d ends between 65 and 165, so d / 60 is 1 or 2.
        if (d < 65) continue;
        p = d + 40 * (d / 60); // an hour counted as 100 minutes
        q = o.rnd() < 0.5f ? d + 10 : d - 10;
        s = d - 60;
        // Example: 7:35 to 8:50 gives d = 75, p = 115, q = 85 or 65 and s = 15; these all differ
        // and d is not 90, 120, 150 or 180, so the draw is kept.
        if (allemaalVerschillend({d, p, q, s}) && d != 90 && d != 120 && d != 150 && d != 180) break;
    }
    const auto minuten = [](int n) { return getal(n) + " min"; };
    o.antwoord1 = minuten(d);
    o.antwoord2 = minuten(p);
    o.antwoord3 = minuten(q);
    o.antwoord4 = minuten(s);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(7));
    pic.lineStep(300, 300, 4700, 1350, paletteColor(14), Box::Filled);
    pic.lineStep(400, 400, 4500, 1150, paletteColor(0), Box::Filled);
    pic.lineStep(4000, 100, 400, 150, paletteColor(12), Box::Filled);
    // Width 3 stays for the exercises after this one.
    const klok::Segmentstijl stijl{2, 3, paletteColor(12), paletteColor(0)};
    // The display reads 0, then a, then a colon of two small squares, then the tens and units of
    // b.
    klok::segmentcijfer(pic, 1000, 500, 0, stijl);
    klok::segmentcijfer(pic, 1700, 500, a, stijl);
    pic.lineStep(2600, 900, 10, 10, paletteColor(12), Box::Filled);
    pic.lineStep(2600, 1300, 10, 10, paletteColor(12), Box::Filled);
    klok::segmentcijfer(pic, 2900, 500, b / 10, stijl);
    klok::segmentcijfer(pic, 3600, 500, b % 10, stijl);
    pic.lineStep(4000, 100, 400, 100, paletteColor(7), Box::Filled);

    const QString zij = jongen ? QStringLiteral("hij") : QStringLiteral("zij");
    const QString Zij = jongen ? QStringLiteral("Hij") : QStringLiteral("Zij");
    o.vraagtekst = {"De wekker van " + naam + " loopt om ",
                    getal(a) + "." + getal(b) + " uur af.",
                    Zij + " moet om" + str(c) + "." + getal(e) + " uur op",
                    "school zijn.",
                    "Hoeveel minuten heeft " + zij + " nog om op tijd",
                    "op school te zijn?"};

    // Only gaps of one or two clock hours pass the loop; with two, a full 60 minutes lies between
    // filling the first hour and adding the last e minutes, as in 6:40 to 8:15, which is 20 + 60 +
    // 15 = 95.
    const bool tweeUur = c - a == 2;
    o.uitlegtekst = {
        "De wekker loopt om" + str(a) + ":" + getal(b) + " uur af. Om het uur",
        "'vol' te maken heb je dus nog" + str(60 - b) + " minuten nodig. Dan is het",
        getal(a + 1) + " uur. De school begint om" + str(c) + ":" + getal(e) + " uur, dus moet je",
        (tweeUur ? "er 60 minuten en nog eens" : "er nog eens") + str(e) + " minuten bij optellen.",
        "Totaal dus: " + getal(60 - b) + (tweeUur ? " + 60 + " : " + ") + getal(e) + " =" + str(d) +
            " minuten."};

    switch (variant) {
    // Each case's texts match the answers: answer 2 for the 100-minute hour, answer 3 for 10
    // minutes off, answer 4 for the missing hour.
    case 1:
        o.fouttekst2[1] = "Heb je soms voor een uur 100 minuten gerekend?";
        o.fouttekst3[1] = "Het scheelt nog wat...";
        o.fouttekst4[1] = "Het scheelt een uurtje!";
        break;
    case 2:
        o.fouttekst2[1] = "Een uur bevat 60, niet 100 minuten.";
        o.fouttekst3[1] = "Kies een ander antwoord....";
        o.fouttekst4[1] = "Je hebt je een uurtje verrekend.";
        break;
    case 3:
        o.fouttekst2 = {"Er zitten 60 minuten in een uur,", "niet 100..."};
        o.fouttekst3[1] = "Het scheelt nog wel een beetje.";
        o.fouttekst4[1] = "Je hebt je een uur verrekend!";
        break;
    default:
        o.fouttekst2[1] = "Een uur bevat 60, niet 100 minuten.";
        o.fouttekst3[1] = "Kies een ander antwoord.";
        o.fouttekst4[1] = "Je zit er een uurtje naast.";
        break;
    }
}
