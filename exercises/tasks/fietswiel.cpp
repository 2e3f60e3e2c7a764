/*
 * Sets up an exercise on how many times a bicycle wheel turns on a trip read from two odometer
 * displays. Start and end readings are drawn digit by digit in tenths of a km until the distance
 * lies between 1.1 and 50 km. The wheel radius is then drawn, and the number of turns follows in
 * integer arithmetic with half-up rounding. The child's name, the choices a hundred turns apart,
 * the drawn readings, the explanation and the hints for each variant are filled in.
 */
#include "exercises/common/kilometerteller.h"
#include "exercises/common/tekst.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::decimaal;
using tekst::duizend;
using tekst::str;

void Z_fietswiel_00_13_click(Oefening& o) {
    const int variant = o.variant(5);
    static const char* const namen[6][2] = {{"", ""},           {"Varidi", "Klazien"}, {"Gommert", "Ineke"},
                                            {"Peter", "Betty"}, {"Jochem", "Jiska"},   {"Joop", "Els"}};
    o.reseed();
    // One of the variant's two names, chosen by a coin flip on rnd.
    const QString kind = QLatin1String(namen[variant][o.rnd() < 0.5f ? 0 : 1]);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(9));
    const Fietstellers tellers;
    tellers.tekenLeeg(pic);

    // Readings in whole tenths of a km: the distance and the metres stay exact. The tenths
    // always fall back, so the distance ends in 5 to 9 tenths.
    int a[4] = {}, b[4] = {};
    int afstand = 0;
    do {
        o.reseed();
        for (int i = 0; i < 3; ++i)
            a[i] = o.trek(10, 0);
        a[3] = o.trek(5, 5);
        for (int i = 0; i < 3; ++i)
            b[i] = o.trek(10, 0);
        b[3] = a[3] - 1 - o.trek(5, 0);
        // The digits make a reading in tenths of a km: 1, 2, 3 and 7 give 1237, that is 123.7 km.
        const int start = 1000 * a[0] + 100 * a[1] + 10 * a[2] + a[3];
        const int eind = 1000 * b[0] + 100 * b[1] + 10 * b[2] + b[3];
        afstand = eind - start;
    } while (afstand < 11 || afstand > 500);
    // Tenths of a km times 100 give metres: 275 tenths is 27500 m.
    const int meters = 100 * afstand;
    const QString afstandTekst = decimaal(afstand, 1);
    const QString meterTekst = duizend(meters);

    const int r = o.trek(8, 28);
    // The circumference 2 x 3,14 x r in whole cm, the last digit rounded half up.
    const int omtrek = (628 * r + 50) / 100;
    const QString omtrekTekst = decimaal(omtrek, 2);
    // Turns: metres over the circumference, rounded half up on the first decimal.
    const int omwentelingen = (meters * 100 * 10 / omtrek + 5) / 10;

    o.reseed();
    const int g = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(g);
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = duizend(omwentelingen + 100 * (k - g));

    o.vraagtekst = {kind + " maakt een fietstocht.",
                    "Hiernaast zie je de stand van",
                    "de kilometerteller aan het",
                    "begin en aan het eind van de",
                    "fietstocht. De straal van elk",
                    "fietswiel is" + str(r) + " cm.",
                    "Hoe vaak is elk fietswiel rondgedraaid?"};

    pic.setFontSize(20);
    const QPointF verschuiving(0, 100);
    for (int i = 0; i < 4; ++i)
        tellers.begin.cijfer(pic, i, str(a[i]), verschuiving, paletteColor(i < 3 ? 0 : 12));
    for (int i = 0; i < 4; ++i)
        tellers.einde.cijfer(pic, i, str(b[i]), verschuiving, paletteColor(i < 3 ? 0 : 12));
    tellers.kommas(pic);

    const QString straal = tekst::decimaal(r, 2); // in metres
    const QString wielTekst = duizend(omwentelingen);
    o.uitlegtekst = {"Als je het verschil neemt van die twee kilometerstanden,",
                     "dan vind je " + afstandTekst + " km. Dat is gelijk aan " + meterTekst + " m.",
                     "De omtrek van een wiel is 2 x 3,14 x " + straal + " =" + omtrekTekst + " m. Elk wiel",
                     "gaat dus " + meterTekst + " / " + omtrekTekst + " =" + wielTekst +
                         " rond (per omwenteling",
                     "legt de fiets " + omtrekTekst + " m af)."};

    // Variants 1 and 4 share one pair of hints, variants 2 and 5 another, and variant 3 falls to
    // the default.
    switch (variant) {
    case 1:
    case 4:
        o.hulptekst1 = {"Reken eerst de afgelegde afstand (in m) uit en",
                        "bereken de omtrek van een wiel (ook in m)."};
        o.hulptekst2 = {"Reken eerst de afgelegde afstand (in m) uit en",
                        "bereken de omtrek van een wiel (ook in m.) Deel",
                        "daarna de uitkomsten door elkaar."};
        break;
    case 2:
    case 5:
        o.hulptekst1 = {"Bereken de afstand in meters en bereken de", "omtrek van een wiel."};
        o.hulptekst2 = {"Heb je er wel aan gedacht eerst de afstand (in m)",
                        "en de omtrek (ook in m) te berekenen? Als je dat gedaan",
                        "hebt, moet je die twee getallen door elkaar delen..."};
        break;
    default:
        o.hulptekst1 = {"Heb je er wel aan gedacht eerst de afstand (in m)",
                        "en de omtrek (ook in m) te berekenen?"};
        o.hulptekst2 = {"Bereken de afstand in meters. Bereken ook",
                        "de omtrek van een wiel (in m). Doe daarna nog een ", "deling..."};
        break;
    }
}
