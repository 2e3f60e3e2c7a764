/*
 * Builds a whole-percentage exercise: a chalkboard shows p % of n, and the pupil picks the result.
 * Variant 1 draws p from a lower range than variant 2, and n is a nonzero multiple of 100. The
 * answers and the explanation both go through 1 % of n, which appears as antwoord2.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

void M_hele_procenten_01_08_click(Oefening& o) {
    const int variant = o.variant(2);

    o.reseed();
    const int p = variant == 1 ? o.trek(7, 2) : o.trek(89, 11);

    // Of 0 every answer would read 0, and only one of those four buttons would count.
    int n = 0;
    while (n == 0) {
        o.reseed();
        // Multiplying by 100 makes n / 100 and n / 10 exact integer divisions, so every answer is
        // whole.
        n = o.trek(320, 0) * 100;
    }
    // n with thousands grouping, reused on the board and in every explanation line.
    const QString s = tekst::duizend(n);

    // Answers keep their leading blank; none reaches a million, so one point at most.
    const auto antwoord = [](int waarde) { return tekst::duizendStr(waarde); };
    // The correct answer comes first, then the three slips the error texts describe: stopping at 1
    // %, dividing by 10 before multiplying, and stopping at n / 10. With p = 7 and n = 2500 they
    // read 175, 25, 1750 and 250.
    o.antwoord1 = antwoord(p * (n / 100));
    o.antwoord2 = antwoord(n / 100);
    o.antwoord3 = antwoord(p * (n / 10));
    o.antwoord4 = antwoord(n / 10);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(3));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(14);
    pic.setCurrent(500, 600);
    pic.print("Bereken:");
    pic.setCurrent(900, 1000);
    pic.print(tekst::str(p) + " % van " + s + " = ...");

    o.vraagtekst[2] = "Op het schoolbord staat een";
    o.vraagtekst[3] = "som geschreven.";
    o.vraagtekst[5] = "Reken de som uit en kies het";
    o.vraagtekst[6] = "juiste antwoord.";

    // The explanation reuses antwoord2 and antwoord1, so it always shows the same numbers as the
    // buttons.
    o.uitlegtekst[1] = "Je kunt het beste eerst 1 % van " + s + " nemen.";
    o.uitlegtekst[2] = "Deel het getal " + s + " dus door 100.";
    o.uitlegtekst[3] = "Dan krijg je " + s + " : 100 =" + o.antwoord2 + ".";
    o.uitlegtekst[4] = "Daarna moet je nog met" + tekst::str(p) + " vermenigvuldigen.";
    o.uitlegtekst[5] = "Dus" + tekst::str(p) + " % van " + s + " is" + tekst::str(p) + " x" + o.antwoord2 +
                       " =" + o.antwoord1 + ".";

    if (variant == 1) {
        o.fouttekst2[1] = "Je hebt wel 1 % gedaan, maar dan ben je ";
        o.fouttekst2[2] = "nog niet klaar. Je moet ook nog vermenigvuldigen!";
        o.fouttekst3[1] = "Heb je het getal eerst door 10 gedeeld?";
        o.fouttekst3[2] = "Dat is niet goed, want om 1 % te krijgen moet";
        o.fouttekst3[3] = "je door 100 delen...";
        o.fouttekst3[4] = "Probeer 't nog eens!";
        o.fouttekst4[1] = "Eerst moet je 1 % nemen van dat getal en";
        o.fouttekst4[2] = "daarna nog vermenigvuldigen...";
    } else {
        o.fouttekst2[1] = "Je hebt vergeten te vermenigvuldigen.";
        o.fouttekst2[2] = "Je hebt alleen 1 % genomen!";
        o.fouttekst3[1] = "Heb je soms een kommafout gemaakt?";
        o.fouttekst3[2] = "Je had door 100 moeten delen...";
        o.fouttekst3[3] = "Kies een ander antwoord.";
        o.fouttekst4[1] = "Eerst moet je 1 % nemen. Vervolgens moet je";
        o.fouttekst4[2] = "ook nog een vermenigvuldiging doen.";
    }
}
