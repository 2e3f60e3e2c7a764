/*
 * Builds a renting exercise around four advertisements drawn in a two-by-two grid: a TV per day, a
 * car per day, a house per month and a sports hall per hour. All four prices are drawn and shown
 * first; the variant then asks about one of them. Each case turns weeks, months, quarters or half
 * years into a count of price units. The TV is counted in half euros and the rest in whole euros,
 * and bedrag, euros and prijsTekst turn both kinds into text.
 */
#include "exercises/common/tekenen.h"
#include "exercises/money/money.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

namespace {

// A month other than February, with its days and the count a wrong answer uses: 30 for a 31-day
// month and 31 for a 30-day one.
struct Maand {
    const char* naam;
    int dagen, andere; // its days, and the count a wrong answer takes
};

// February is left out, so the 28-day distractor is always wrong.
const Maand maanden[11] = {{"januari", 31, 30},  {"maart", 31, 30},     {"april", 30, 31},
                           {"mei", 31, 30},      {"juni", 30, 31},      {"juli", 31, 30},
                           {"augustus", 31, 30}, {"september", 30, 31}, {"oktober", 31, 30},
                           {"november", 30, 31}, {"december", 31, 30}};

// Indexed by the number of quarters minus one.
const char* const kwartalen[3] = {"een kwartaal", "twee kwartalen", "drie kwartalen"};

// A rental period in half years, with its text for the question and its short factor for the
// explanation. For example, anderhalf jaar is 3 half years, or 78 weeks.
struct Periode {
    const char* tekst;
    int halveJaren;
    const char* kort; // '%' stands for the one-half sign
};

const Periode perioden[4] = {{"een half jaar", 1, "%"},
                             {"anderhalf jaar", 3, "1%"},
                             {"twee jaar", 4, "2"},
                             {"twee en een half jaar", 5, "2%"}};

// "€ 262,50", "€ 945,-", "€ 1.134,-" from an amount in half euros.
QString bedrag(int halveEuros) {
    // Half euros times 50 give cents for tekst::euroPrijs. For example, 525 half euros are 26250
    // cents, shown as € 262,50.
    return tekst::euroPrijs(50 * halveEuros, true);
}

QString euros(int e) {
    // Whole euros are passed on as twice as many half euros.
    return bedrag(2 * e);
}

// An advertised price, without points: "€ 7,-" or "€ 7,50".
QString prijsTekst(int halveEuros) {
    return tekst::euroPrijs(50 * halveEuros);
}

// Prints the title, the item and the price 200 apart, with the item in palette colour 12. The fore
// colour is left at palette colour 1 for whatever is drawn next.
void advertentie(platform::Picture& pic, double x, double y, const QString& titel, const QString& ding,
                 const QString& prijs) {
    pic.setForeColor(paletteColor(1));
    tekenen::printOp(pic, x, y, titel);
    pic.setForeColor(paletteColor(12));
    tekenen::printOp(pic, x, y + 200, ding);
    pic.setForeColor(paletteColor(1));
    tekenen::printOp(pic, x, y + 400, prijs);
}

} // namespace

void Z_huren_05_07_click(Oefening& o) {
    const int variant = o.variant(4);
    auto& pic = o.plaatje;
    const QColor zwart = paletteColor(0);

    // The width stays for the exercises after this one, as it always did.
    pic.setDrawWidth(2);
    // Four outlined boxes form a 2-by-2 grid, 2685 wide on the left and 2675 on the right. Each
    // advertisement below is printed inside one cell.
    pic.lineStep(0, 0, 2685, 1040, zwart, platform::Box::Outline);
    pic.lineStep(0, 1040, 2685, 1040, zwart, platform::Box::Outline);
    pic.lineStep(2685, 0, 2675, 1040, zwart, platform::Box::Outline);
    pic.lineStep(2685, 1040, 2675, 1040, zwart, platform::Box::Outline);

    o.reseed();
    // The TV costs 10 to 27 half euros a day, which is 5 to 13,50 euros. The car costs 55 to 95
    // euros, the house 400 to 900 and the hall 30 to 100, all in whole euros, so their texts get
    // twice the price.
    const int tvPrijs = o.trek(18, 0) + 10; // half euros
    const int autoPrijs = o.trek(9, 0) * 5 + 55;
    const int woningPrijs = o.trek(10, 0) * 50 + 400;
    const int sporthalPrijs = o.trek(8, 0) * 10 + 30;
    const QString t1 = prijsTekst(tvPrijs), t2 = prijsTekst(2 * autoPrijs), t3 = prijsTekst(2 * woningPrijs),
                  t4 = prijsTekst(2 * sporthalPrijs);

    pic.setFontSize(8);
    advertentie(pic, 200, 200, "Te huur aangeboden:", "KLEURENTELEVISIE", "Kosten: " + t1 + " per dag");
    advertentie(pic, 200, 1200, "Te huur:", "AUTO", "Kosten: " + t2 + " per dag");
    advertentie(pic, 2900, 200, "Te huur:", "WONING", "Kosten: " + t3 + " per maand");
    advertentie(pic, 2900, 1200, "Te huur aangeboden:", "SPORTHAL", "Kosten: " + t4 + " per uur");

    o.vraagtekst[1] = "Hiernaast zie je vier advertenties.";
    o.vraagtekst[2] = "Bekijk ze eerst.";

    o.reseed();
    const QString een = tekst::een();
    switch (variant) {
    case 1: {
        // Weeks run from 2 to 12. The right answer counts 7 days a week; the wrong ones use a 5-
        // or 14-day week, or are 20 half euros (10 euros) off either way. For example, 3 weeks at
        // 15 half euros give 21 x 7,50 = 157,50.
        const int w = o.trek(11, 2);
        o.antwoord1 = bedrag(7 * w * tvPrijs);
        o.antwoord2 = bedrag(5 * w * tvPrijs);
        o.antwoord3 = bedrag(14 * w * tvPrijs);
        o.antwoord4 = bedrag(7 * w * tvPrijs + 2 * (20 * o.trek(2, 0) - 10));
        o.vraagtekst[4] = "Een meneer huurt een T.V. voor";
        o.vraagtekst[5] = "een periode van " + getal(w) + " weken.";
        o.vraagtekst[6] = "Hoeveel kost dat?";
        o.uitlegtekst = {"Een week heeft zeven dagen, dus in " + getal(w) + " weken",
                         "zitten " + getal(w) + " x 7 = " + getal(7 * w) + " dagen. Elke dag",
                         "kost " + t1 + ". Dat bedrag moet je vermenigvuldigen met het",
                         "aantal dagen, dus " + getal(7 * w) + " x " + t1 + " = " + o.antwoord1 + "."};
        o.fouttekst2 = {"Als een week vijf dagen telt, zou dat", "goed zijn! Maar ja..."};
        o.fouttekst3 = {"Denk jij misschien dat een week 14 dagen", "heeft?"};
        o.fouttekst4 = {"Je zit er een beetje naast...", "Heb je een rekenfoutje gemaakt?"};
        break;
    }
    case 2: {
        // One of the eleven months. Answer 2 swaps 30 and 31, answer 3 counts 28 days, and answer
        // 4 is 100 euros off. For example, april at 60 euros gives 1.800, with 1.860 as a wrong
        // answer.
        const Maand& m = maanden[o.trek(11, 1) - 1];
        o.antwoord1 = euros(m.dagen * autoPrijs);
        o.antwoord2 = euros(m.andere * autoPrijs);
        o.antwoord3 = euros(28 * autoPrijs);
        o.antwoord4 = euros(m.dagen * autoPrijs + 200 * o.trek(2, 0) - 100);
        o.vraagtekst[4] = "Een mevrouw huurt een auto gedurende";
        o.vraagtekst[5] = "de hele maand " + QLatin1String(m.naam) + ".";
        o.vraagtekst[6] = "Hoeveel kost dat?";
        o.uitlegtekst = {"Om deze som te doen moet je weten dat de maand",
                         QLatin1String(m.naam) + ' ' + getal(m.dagen) + " dagen heeft. ",
                         "Het huren van de auto kost " + getal(m.dagen) + " x " + t2 + " = " + o.antwoord1 +
                             "."};
        o.fouttekst2 = {"Fout. Je hebt een verkeerd aantal dagen", "genomen..."};
        o.fouttekst3 = {"Denk je soms dat er in die maand 28 dagen",
                        "zitten? Dat geldt alleen (meestal) voor ", "februari."};
        o.fouttekst4 = {"Het scheelt toch wel een flink bedrag....!"};
        break;
    }
    case 3: {
        // One to three quarters of three months each. The wrong answers count four or six months a
        // quarter, or are 100 euros off. For example, q = 2 at 500 euros gives 6 x 500 = 3.000.
        const int q = o.trek(3, 1);
        o.antwoord1 = euros(3 * q * woningPrijs);
        o.antwoord2 = euros(4 * q * woningPrijs);
        o.antwoord3 = euros(3 * q * woningPrijs + 200 * o.trek(2, 0) - 100);
        o.antwoord4 = euros(6 * q * woningPrijs);
        o.vraagtekst[4] = "Een meneer huurt gedurende";
        o.vraagtekst[5] = QLatin1String(kwartalen[q - 1]) + " een woning.";
        o.vraagtekst[6] = "Hoeveel kost dat?";
        o.uitlegtekst = {"Een kwartaal is een kwart van een", "jaar en duurt dus drie maanden."};
        // One quarter needs a single explanation line; more quarters first turn quarters into
        // months over three lines.
        if (q == 1) {
            o.uitlegtekst[3] = "De huur kost dan 3 x " + t3 + " = " + o.antwoord1 + ".";
        } else {
            o.uitlegtekst[3] = "Het gaat hier in deze som dus over";
            o.uitlegtekst[4] = getal(q) + " x 3 = " + getal(3 * q) + " maanden.";
            o.uitlegtekst[5] = "De huurprijs is  " + getal(3 * q) + " x " + t3 + " = " + o.antwoord1 + ".";
        }
        o.fouttekst2 = {"Als een kwartaal vier maanden telt, zou", "jouw antwoord goed zijn!"};
        o.fouttekst3 = {"Je hebt een klein rekenfoutje gemaakt.", "Probeer 't nog eens..."};
        o.fouttekst4 = {"Denk je soms dat een kwartaal zes maanden", "heeft? Denk nog 's na...!"};
        break;
    }
    default: {
        // Hours per week run from 2 to 5, and each half year counts 26 weeks.
        const int h = o.trek(4, 2);
        const Periode& p = perioden[o.trek(4, 1) - 1];
        const int weken = 26 * p.halveJaren;
        const int perWeek = h * sporthalPrijs;
        o.antwoord1 = euros(weken * perWeek);
        // The distractors are a full year of 52 weeks, a 48-week year (24 weeks per half year) and
        // one week per month (6 per half year). No period is exactly one year, so answer 2 never
        // equals answer 1. For example, 3 hours at 40 euros over anderhalf jaar give 78 x 120 =
        // 9.360, against 6.240, 8.640 and 2.160.
        o.antwoord2 = euros(52 * perWeek);
        o.antwoord3 = euros(24 * p.halveJaren * perWeek);
        o.antwoord4 = euros(6 * p.halveJaren * perWeek);
        const QString periode = QLatin1String(p.tekst);
        o.vraagtekst[4] = "Een mevrouw huurt een sporthal voor";
        o.vraagtekst[5] = getal(h) + " uur per week gedurende";
        o.vraagtekst[6] = periode + ". Hoeveel kost dat?";
        const QString kort = QString::fromLatin1(p.kort).replace(QLatin1Char('%'), tekst::teken(189));
        // A single half year is explained as 52 : 2; longer periods show their short factor times
        // 52.
        o.uitlegtekst = {"Een jaar heeft 52 weken, dus in " + periode,
                         p.halveJaren == 1 ? "zitten 52 : 2 = " + getal(weken) + " weken."
                                           : "zitten " + kort + " x 52 = " + getal(weken) + " weken.",
                         "Elke week wordt de sporthal " + getal(h) + " uur gehuurd, dus",
                         "in " + een + " week is dat " + getal(h) + " x " + t4 + " = " +
                             tekst::euroPrijs(100 * perWeek),
                         "De huur kost in " + getal(weken) + " weken dus " + getal(weken) + " x " +
                             tekst::euros(perWeek) + " = " + o.antwoord1 + "."};
        o.fouttekst2 = {"Heb je soms de huurprijs voor een", "jaar berekend...?"};
        o.fouttekst3 = {"Heb jij soms gedacht dat een jaar 48 weken heeft?", "Een jaar heeft er 52."};
        o.fouttekst4 = {"Als elke maand " + een + " week zou", "tellen, zou je antwoord goed zijn...!"};
        break;
    }
    }
}
