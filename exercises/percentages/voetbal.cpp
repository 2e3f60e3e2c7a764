/*
 * Builds a football percentage exercise: a match has between 3000 and 12000 spectators, and p %,
 * from 55 to 94, support the home club. The question asks how many support the visitors, rounded
 * to thousands. Each pass of the loop draws the numbers, the clubs and two banner colours, and
 * draws the banners. It repeats until the visitors' count is not zero and differs from the home
 * count. The first button holds that count; the others hold the visitors' percent, the home count
 * and the count for 100 + p %, which the three feedback texts address in that order.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekst.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

namespace {

// Ten pairs of home clubs, one pair for each draw of k, with the club within the pair picked by a
// coin flip.
const char* const thuisclubs[10][2] = {
    {"Ajax", "PSV"},       {"Feyenoord", "FC Utrecht"}, {"FC Den Haag", "FC Groningen"},
    {"MVV", "FC Twente"},  {"Vitesse", "Volendam"},     {"Heerenveen", "Sparta"},
    {"FC Haarlem", "NEC"}, {nullptr, nullptr}, // this draw leaves the home club as it was
    {"NAC", "AZ"},         {"Excelsior", "PEC Zwolle"},
};

// Visiting clubs by variant, two for each variant, chosen by eerste; variant 5 and any other value
// fall through to the default pair.
QString bezoekers(int variant, bool eerste) {
    switch (variant) {
    case 1:
        return eerste ? QStringLiteral("FC Barcelona") : QStringLiteral("AC Milan");
    case 2:
        return eerste ? QStringLiteral("Real Madrid") : QStringLiteral("Inter Milan");
    case 3:
        return eerste ? "Bayern M" + tekst::teken(252) + "nchen" : "FC K" + tekst::teken(246) + "ln";
    case 4:
        return eerste ? QStringLiteral("FC Liverpool") : QStringLiteral("Celtic");
    default:
        return eerste ? QStringLiteral("Anderlecht") : QStringLiteral("FC Brugge");
    }
}

// Halves go up; the counts are whole multiples of ten, so integer arithmetic is exact.
int opDuizendtallen(int aantal) {
    // Adds half a thousand and cuts, so 2660 gives 3000 and 2499 gives 2000.
    return (aantal + 500) / 1000 * 1000;
}

// A light random colour for a banner; the three components are drawn in this order.
QColor vlagkleur(Oefening& o, int blauwBereik, int blauwMinimum) {
    // For draws between 0 and 1, red and green lie between 150 and 250, and blue spans blauwBereik
    // upward from blauwMinimum.
    const double r1 = o.rnd();
    const double r2 = o.rnd();
    const double r3 = o.rnd();
    const auto component = [](double x) { return static_cast<int>(reken::halfEven(x)); };
    return platform::rgb(component(100 * r1 + 150), component(100 * r2 + 150),
                         component(blauwBereik * r3 + blauwMinimum));
}

} // namespace

void L_voetbal_01_08_click(Oefening& o) {
    const int variant = o.variant(5);
    const QColor zwart = paletteColor(0);
    auto& pic = o.plaatje;

    // On a draw of the empty pair the home club stays what the previous pass made it.
    QString thuis;
    int toeschouwers = 0;
    int p = 0;
    QString uit;
    for (;;) {
        o.reseed();
        toeschouwers = o.trek(10, 0) * 1000 + 3000;
        // From 55 % up, the home share is always larger than the visitors' share.
        p = o.trek(40, 55);

        o.reseed();
        const int k = o.trek(10, 1);
        if (thuisclubs[k - 1][0]) thuis = QLatin1String(thuisclubs[k - 1][o.rnd() < 0.5f ? 0 : 1]);
        // An empty home club, as on a first pass that draws the empty pair, becomes Sparta.
        if (thuis.size() < 3) thuis = QStringLiteral("Sparta");

        o.reseed();
        uit = bezoekers(variant, o.rnd() < 0.5f);

        pic.setItalic(true);
        pic.setBackColor(paletteColor(15));
        // The first banner takes three draws and the second banner three more, in this order,
        // after the visitors' coin flip.
        pic.lineStep(500, 300, 3500, 700, vlagkleur(o, 100, 150), platform::Box::Filled);
        pic.setFontSize(16);
        pic.setForeColor(zwart);
        pic.setCurrent(600, 450);
        pic.print("HUP  " + thuis);
        pic.setDrawWidth(2);
        pic.line(500, 300, 500, 1800, zwart);
        pic.line(4000, 300, 4000, 1800);
        pic.lineStep(1600, 900, 3500, 700, vlagkleur(o, 150, 100), platform::Box::Filled);
        pic.setCurrent(1800, 1050);
        pic.print(uit + " OL" + tekst::teken(201));
        pic.line(1600, 900, 1600, 2400);
        pic.line(5100, 900, 5100, 2400, zwart);
        pic.setItalic(false);

        // Example: 7000 spectators at 62 %. The visitors are 2660, which becomes 3000; the home
        // fans are 4340, which becomes 4000; and 162 % gives 11340, which becomes 11000.
        const int aantal1 = opDuizendtallen(toeschouwers * (100 - p) / 100);
        const int aantal3 = opDuizendtallen(toeschouwers * p / 100);
        const int aantal4 = opDuizendtallen(toeschouwers * (100 + p) / 100);
        // Only the visitors' share can round to nothing. The two shares are rounded apart and
        // can meet (4000 at 55 %: both 2.000); a second button with the right text is no
        // exercise, so that is drawn again as well.
        if (aantal1 != 0 && aantal1 != aantal3) {
            o.antwoord1 = tekst::duizend(aantal1);
            // The visitors' percent without its unit, which is only the first step of the sum.
            o.antwoord2 = getal(100 - p);
            o.antwoord3 = tekst::duizend(aantal3);
            o.antwoord4 = tekst::duizend(aantal4);
            break;
        }
    }

    o.vraagtekst[1] = "Bij een wedstrijd tussen";
    o.vraagtekst[2] = thuis + " en " + uit;
    o.vraagtekst[3] = "zitten" + tekst::duizendStr(toeschouwers) + " mensen. Hiervan is";
    o.vraagtekst[4] = getal(p) + " % supporter van " + thuis + ".";
    o.vraagtekst[6] = "Hoeveel supporters van";
    o.vraagtekst[7] = uit + " zijn er ongeveer?";

    const QString rest = tekst::str(100 - p);
    // Whole division: the spectators are multiples of a thousand, so one percent is an exact
    // multiple of ten.
    const QString eenProcent = tekst::str(toeschouwers / 100);
    o.uitlegtekst[1] = getal(p) + " % van alle mensen is supporter van " + thuis + ", dus";
    o.uitlegtekst[2] = "100 % - " + tekst::str(p) + "% =" + rest + " % is supporter van " + uit + ".";
    o.uitlegtekst[3] = "Nu is 1 % van alle toeschouwers gelijk aan" + eenProcent + ",";
    o.uitlegtekst[4] = "zodat" + rest + " % hetzelfde is als" + rest + " x" + eenProcent + " = ongeveer";
    o.uitlegtekst[5] = o.antwoord1 + " supporters.";

    // Odd and even variants differ only in the wording of the feedback for buttons two and three.
    if (variant % 2 == 1) {
        o.fouttekst2[1] = "Dit is wel het percentage supporters van de";
        o.fouttekst2[2] = "bezoekers, maar nu moet je nog het AANTAL";
        o.fouttekst2[3] = "uitrekenen.";
        o.fouttekst3[1] = "Je hebt het aantal supporters";
        o.fouttekst3[2] = "van de thuis spelende club berekend...";
        o.fouttekst3[3] = "Je moet het aantal supporters van de bezoekende";
        o.fouttekst3[4] = "club berekenen...!";
    } else {
        o.fouttekst2[1] = "Je moet het AANTAL berekenen, niet alleen maar";
        o.fouttekst2[2] = "het percentage.";
        o.fouttekst3[1] = "Je hebt het aantal supporters gekozen";
        o.fouttekst3[2] = "van de THUIS spelende club.";
        o.fouttekst3[3] = "Het gaat in deze som over het aantal supporters";
        o.fouttekst3[4] = "van de BEZOEKENDE club!";
    }
    // The count for 100 + p % is always above the total, even after rounding, because 55 % of at
    // least 3000 is more than the 500 that rounding can take off.
    o.fouttekst4[1] = "Kan dat wel: een aantal supporters dat";
    o.fouttekst4[2] = "groter is dan het totale aantal";
    o.fouttekst4[3] = "toeschouwers?";
    o.fouttekst4[4] = "Reken eerst het percentage supporters van";
    o.fouttekst4[5] = "de bezoekende club uit.";
}
