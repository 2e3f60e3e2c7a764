/*
 * Builds a multiple-choice exercise on the total energy of several sandwiches, each made of bread,
 * 10 g of butter and a filling chosen by the variant. The energy values per kg and the weights are
 * drawn, and the right total goes on a randomly drawn button, with the other answers 50 kJ apart.
 * The draw repeats until every answer has four digits. The picture lists the three energy values
 * per kg, and the explanation gives each part's kJ with the same formulas as the total, so the
 * parts times the slice count equal the right answer.
 */
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::puntVoorLaatsteDrie;
using tekst::str;

namespace {

// A weight of 10 to 50 g in kg: "0,030".
QString inKg(int gram) {
    // Grams are thousandths of a kg, so three fixed decimals do the conversion: 30 gives 0,030.
    return tekst::vasteDecimalen(gram, 3);
}

} // namespace

void M_voeding_2_00_19_click(Oefening& o) {
    const int variant = o.variant(3);
    // Indexed by variant; entry 0 is unused.
    static const char* const soort[] = {"", "kaas", "pindakaas", "hagelslag"};
    const QString beleg = QLatin1String(soort[variant]);
    const int boter = 10;
    int t = 0, n = 0, b = 0, u = 0, gb = 0, gt = 0, r = 0;
    int waarde[5] = {};
    for (;;) {
        o.reseed();
        // Each variant has its own range for the filling's kJ per kg.
        if (variant == 1)
            t = o.trek(4, 0) * 1000 + 13000;
        else if (variant == 2)
            t = o.trek(5, 0) * 1000 + 23000;
        else
            t = o.trek(5, 0) * 1000 + 17000;
        n = o.trek(5, 2);
        o.reseed();
        b = o.trek(3, 0) * 1000 + 10000;
        u = o.trek(4, 0) * 1000 + 29000;
        gb = o.trek(3, 0) * 10 + 30;
        gt = o.trek(3, 0) * 10 + 10;
        // Every energy value is whole thousands of kJ, so each part is whole.
        r = n * (gb * b + boter * u + gt * t) / 1000;
        o.reseed();
        o.goedepositie = static_cast<qint16>(o.trek(4, 1));
        bool binnen = true;
        for (int k = 1; k <= 4; ++k) {
            waarde[k] = r + (k - o.goedepositie) * 50;
            // Only answers from 1000 to 9999 are kept, so each shows exactly one thousands point;
            // otherwise everything is redrawn.
            binnen = binnen && waarde[k] >= 1000 && waarde[k] <= 9999;
        }
        if (binnen) break;
    }
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = puntVoorLaatsteDrie(waarde[k]) + " kJ";

    const QString tb = puntVoorLaatsteDrie(b), tu = puntVoorLaatsteDrie(u), tt = puntVoorLaatsteDrie(t);
    o.vraagtekst = {"Je eet" + str(n) + " boterhammen van elk" + str(gb) + " g.",
                    "Op elke boterham doe je" + str(boter) + " g boter en",
                    getal(gt) + " g " + beleg + ".",
                    "Hiernaast zie je hoeveel energie in",
                    "die soorten voeding zit.",
                    "Hoeveel energie hebben die",
                    getal(n) + " boterhammen bij elkaar?"};

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(1));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(15);
    pic.setCurrent(500, 300);
    pic.print("BROOD:");
    pic.setCurrent(500, 900);
    pic.print("BOTER:");
    pic.setCurrent(500, 1500);
    // The filling's label is its name in capitals.
    pic.print(beleg.toUpper() + ":");
    pic.setForeColor(paletteColor(15));
    pic.setCurrent(2700, 300);
    pic.print(tb + " kJ per kg");
    pic.setCurrent(2700, 900);
    pic.print(tu + " kJ per kg");
    pic.setCurrent(2700, 1500);
    pic.print(tt + " kJ per kg");

    const QString kgb = inKg(gb);
    // Each part uses the same integer product as r, so the three parts summed and multiplied by
    // the slice count give the answer shown.
    o.uitlegtekst = {getal(gb) + " g brood is " + kgb + " kg. In 1 kg brood zit " + tb + " kJ, dus",
                     "in " + kgb + " kg brood zit " + kgb + " x " + tb + " = " + getal(b * gb / 1000) +
                         " kJ energie.",
                     "En ook: in" + str(boter) + " g boter zit " + inKg(boter) + " x " + tu + " = " +
                         getal(u * boter / 1000) + " kJ energie en",
                     "in" + str(gt) + " g " + beleg + " zit " + inKg(gt) + " x " + tt + " = " +
                         getal(gt * t / 1000) + " kJ. Tel deze drie",
                     "op en vermenigvuldig met" + str(n) + ". Uitkomst: " + o.antwoord(o.goedepositie) + "."};

    const QString energieen = "energie" + tekst::teken(235) + "n";
    if (variant == 1) {
        o.hulptekst1 = {"Om te beginnen moet je alles in kg omrekenen,",
                        "vermenigvuldig daarna met het aantal kJ per kg."};
        o.hulptekst2 = {"Eerste stap: reken alles om in kg.",
                        "Tweede stap: vermenigvuldig met het aantal kJ per kg...",
                        "Derde stap: tel die " + energieen + " bij elkaar op en",
                        "vermenigvuldig nog met het aantal boterhammen..."};
    } else if (variant == 2) {
        o.hulptekst1 = {"Reken eerst alles om in kg en vermenigvuldig dan", "met het aantal kJ per kg."};
        o.hulptekst2 = {"Eerste stap: reken alles om in kg.",
                        "Tweede stap: vermenigvuldig met het aantal kJ per kg.",
                        "Derde stap: tel die " + energieen + " bij elkaar op en",
                        "vermenigvuldig ten slotte met het aantal boterhammen..."};
    } else {
        o.hulptekst1 = {"Eerste stap: reken alles om in kg.",
                        "Tweede stap: vermenigvuldig met het aantal kJ per kg."};
        o.hulptekst2 = {"Eerste stap: reken alles om in kg.",
                        "Tweede stap: vermenigvuldig met het aantal kJ per kg.",
                        "Derde stap: tel die " + energieen + " bij elkaar op.",
                        "Vierde stap: vermenigvuldig nog met het aantal boterhammen..."};
    }
}
