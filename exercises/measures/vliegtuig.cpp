/*
 * Builds a flight-board exercise: five rows of flight number, departure, arrival and gate are
 * printed on yellow bars, and one row holds the flight asked about. The answer is speed times that
 * flight's duration. The asked flight's times come from a departure and a duration in half hours,
 * and the other rows get random times. Answer 1 is the exact distance and the other three are set
 * offsets from it; the explanation quotes answer 1, so the answers are set before it. The variant
 * only picks the hint wording.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

struct Tijd {
    int uur = 0;
    int minuten = 0;
};

// " 12:40": hours and minutes always have two digits here.
QString tijdtekst(Tijd t) {
    return str(t.uur) + ":" + getal(t.minuten);
}

// A distance or speed: a point before the last three digits from 1000 on.
QString afstandtekst(int km) {
    return tekst::puntVoorLaatsteDrie(km) + " km";
}

const std::array<const char*, 5> maatschappij{"KL", "CT", "AC", "BP", "SD"};

} // namespace

void Z_vliegtuig_07_09_click(Oefening& o) {
    const int variant = o.variant(3);
    auto& pic = o.plaatje;

    pic.setBackColor(paletteColor(1));
    for (int i = 0; i <= 6; ++i)
        pic.lineStep(40, 40 + 280 * i, 5220, 190, paletteColor(14), platform::Box::Filled);

    o.reseed();
    Tijd vertrek;
    vertrek.uur = o.trek(5, 10);
    // The departure minutes come from one of two draws, chosen by an rnd test, and each gives a
    // multiple of 10.
    vertrek.minuten = o.rnd() < 0.5f ? o.trek(2, 1) * 10 : o.trek(2, 4) * 10;
    // The duration in half hours keeps every sum whole.
    const int halveUren = o.trek(14, 3);
    // Example: halveUren 5 gives heleUren 2 and two and a half hours; departing at 11:50, the odd
    // half hour passes 60 minutes, so arrival is 14:20.
    const int heleUren = halveUren / 2;
    Tijd aankomst;
    if (halveUren % 2 == 0) {
        aankomst = {vertrek.uur + heleUren, vertrek.minuten};
    } else if (vertrek.minuten + 30 > 60) {
        aankomst = {vertrek.uur + heleUren + 1, vertrek.minuten - 30};
    } else {
        aankomst = {vertrek.uur + heleUren, vertrek.minuten + 30};
    }
    const QString duur = tekst::metHalfStr(halveUren / 2.0);

    o.reseed();
    std::array<QString, 5> nummers;
    for (int r = 0; r < 5; ++r)
        nummers[r] = QLatin1String(maatschappij[r]) + str(o.trek(900, 100));

    o.reseed();
    const int snelheid = o.trek(12, 10) * 50;
    // snelheid is a multiple of 50, so snelheid times halveUren is even and the halving is exact;
    // 600 km/h over 5 half hours gives 1.500 km.
    const int afstand = snelheid * halveUren / 2;
    const int verschuiving = o.trek(2, 0) * 400;
    // The order fixes the right distance as answer 1; the last wrong answer moves by verschuiving,
    // so 600 km/h and 1500 km give 1300 plus that shift.
    const std::array<int, 4> waarden{afstand, afstand - 100, afstand + 100, afstand - 200 + verschuiving};
    const QString snelheidtekst = snelheid > 999 ? tekst::puntVoorLaatsteDrie(snelheid) : str(snelheid);

    o.reseed();
    // Both numbers of a time are drawn before either is used.
    const auto andereTijd = [&o](int uren, int eersteUur) {
        const double uur = o.rnd();
        const double minuten = o.rnd();
        // Example: draws of 0.47 and 0.47 with uren 4 and eersteUur 10 give hour 11 and minutes
        // (2+1)*10 = 30.
        return Tijd{static_cast<int>(uren * uur) + eersteUur, (static_cast<int>(5 * minuten) + 1) * 10};
    };
    std::array<Tijd, 5> vertrektijden, aankomsttijden;
    for (int r = 0; r < 5; ++r) {
        vertrektijden[r] = andereTijd(4, 10);
        aankomsttijden[r] = andereTijd(6, 16);
    }
    // The chosen row is overwritten after all the random times are drawn, so the sequence of draws
    // is the same whichever row is picked.
    const int rij = o.trek(5, 1) - 1;
    vertrektijden[rij] = vertrek;
    aankomsttijden[rij] = aankomst;
    const QString nummer = nummers[rij];

    pic.setForeColor(paletteColor(12));
    for (int r = 0; r < 5; ++r)
        tekenen::printOp(pic, 600, 610 + 280 * r, nummers[r]);
    pic.setForeColor(paletteColor(0));
    for (int r = 0; r < 5; ++r)
        tekenen::printOp(pic, 1800, 610 + 280 * r, tijdtekst(vertrektijden[r]) + " u");
    for (int r = 0; r < 5; ++r)
        tekenen::printOp(pic, 3000, 610 + 280 * r, tijdtekst(aankomsttijden[r]) + " u");
    pic.setForeColor(paletteColor(12));
    for (int r = 0; r < 5; ++r) {
        // Each gate label is a drawn character plus a digit; these are drawn while printing, after
        // the row has been picked.
        const QString letter = tekst::teken(o.trek(10, 65));
        tekenen::printOp(pic, 4400, 610 + 280 * r, letter + getal(o.trek(5, 1)));
    }
    pic.setForeColor(paletteColor(8));
    pic.setBold(true);
    tekenen::printOp(pic, 600, 50, "NUMMER");
    tekenen::printOp(pic, 1800, 50, "VERTREK");
    tekenen::printOp(pic, 3000, 50, "AANKOMST");
    tekenen::printOp(pic, 4300, 50, "UITGANG");

    o.vraagtekst = {"Het vliegtuig met vluchtnummer " + nummer,
                    "is geland. Het vloog met een snelheid",
                    "van " + snelheidtekst + " km per uur. Hiernaast",
                    "zie je wanneer 't vertrok en aankwam.",
                    "Hoe groot is de afstand die",
                    "het vliegtuig heeft afgelegd?"};

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = afstandtekst(waarden[i - 1]);

    o.uitlegtekst = {"Het vliegtuig vertrok om" + tijdtekst(vertrek) + " uur en kwam aan",
                     "om" + tijdtekst(aankomst) + " uur. Het vloog dus" + duur + " uur met een",
                     "snelheid van " + snelheidtekst + " km per uur.",
                     "In 1 uur vliegt het " + snelheidtekst + " km, dus ",
                     "in" + duur + " uur legde het" + duur + " x " + snelheidtekst + " = " + o.antwoord1 +
                         " af."};

    switch (variant) {
    case 1:
        o.hulptekst1 = {"Bereken eerst hoe lang het vliegtuig gevlogen", "heeft...."};
        o.hulptekst2 = {"Bereken eerst hoe lang het vliegtuig gevlogen",
                        "heeft en vermenigvuldig dan dat aantal uren", "met de snelheid...."};
        break;
    case 2:
        o.hulptekst1 = {"Bereken eerst hoeveel uren het vliegtuig er over", "gedaan heeft...."};
        o.hulptekst2 = {"Bereken eerst hoeveel uren het vliegtuig er over",
                        "gedaan heeft en vermenigvuldig dat aantal met de", "de snelheid...."};
        break;
    default:
        o.hulptekst1 = {"Hoe lang was het vliegtuig onderweg?", "Reken dat eerst uit..."};
        o.hulptekst2 = {"Hoe lang was het vliegtuig onderweg?",
                        "Als je dat aantal uren berekend hebt, moet je dat",
                        "aantal nog met de snelheid vermenigvuldigen..."};
        break;
    }
}
