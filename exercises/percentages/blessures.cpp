/*
 * Builds a multiple-choice exercise about sports injuries. It draws a country, a period, a year, a
 * set of four sports and their numbers of athletes. One sport g then gets an injury percentage
 * from a range apart from the others, so its rate is the largest or the smallest, as the variant
 * asks. The numbers are drawn as a right-aligned table on o.plaatje, and the question, hint and
 * explanation texts are filled in. The four sports become the answers in table order, with
 * o.goedepositie set to g, and each group of draws is preceded by o.reseed().
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// Variants 1 to 3 each have their own pair of countries, and any other variant uses the last pair;
// eerste picks which of the two is returned.
QString land(int variant, bool eerste) {
    switch (variant) {
    case 1:
        return eerste ? QStringLiteral("Engeland") : QStringLiteral("Nederland");
    case 2:
        return eerste ? QStringLiteral("Noorwegen") : "Belgi" + tekst::teken(235);
    case 3:
        return eerste ? QStringLiteral("Frankrijk") : QStringLiteral("Rusland");
    default:
        return eerste ? QStringLiteral("Denemarken") : "Itali" + tekst::teken(235);
    }
}

// Indexed with trek(19, 1) - 1; the first twelve entries are months, and the last entry stands for
// the whole year.
const char* const perioden[19] = {"januari",
                                  "februari",
                                  "maart",
                                  "april",
                                  "mei",
                                  "juni",
                                  "juli",
                                  "augustus",
                                  "september",
                                  "oktober",
                                  "november",
                                  "december",
                                  "eerste kwartaal",
                                  "tweede kwartaal",
                                  "derde kwartaal",
                                  "vierde kwartaal",
                                  "eerste halfjaar",
                                  "tweede halfjaar",
                                  "in 't jaar"};

// Nine sets of four sport names; one row is used per exercise, and sport i fills both table row i
// and answer i.
const char* const sporten[9][4] = {
    {"voetbal", "hockey", "volleybal", "golf"},       {"tennis", "basketbal", "hockey", "voetbal"},
    {"wielrennen", "golf", "tennis", "atletiek"},     {"hardlopen", "boksen", "volleybal", "voetbal"},
    {"golf", "wielrennen", "worstelen", "judo"},      {"basketbal", "hockey", "tennis", "atletiek"},
    {"hockey", "voetbal", "honkbal", "vollybal"},     {"golf", "tennis", "badminton", "hardlopen"},
    {"handbal", "basketbal", "voetbal", "badminton"},
};

// The table's numbers are right-aligned by their number of characters.
void rechts(platform::Picture& pic, int rechterrand, int y, const QString& getal) {
    // Each character is given 90 units of width, so a six-character number ending at 2400 starts
    // at 2400 - 540 = 1860.
    pic.setCurrent(rechterrand - 90 * getal.size(), y);
    pic.print(getal);
}

} // namespace

void M_blessures_01_08_click(Oefening& o) {
    const int variant = o.variant(4);
    // Odd variants ask for the largest injury rate, even ones for the smallest.
    const bool grootste = variant % 2 == 1;

    o.reseed();
    // The coin flip picks the first or second country of the variant's pair.
    const QString landnaam = land(variant, o.rnd() < 0.5f);

    o.reseed();
    const int jaar = o.trek(49, 1950);
    const QString periode = QLatin1String(perioden[o.trek(19, 1) - 1]);

    o.reseed();
    const auto& sport = sporten[o.trek(9, 1) - 1];

    o.reseed();
    // Athlete counts are drawn as whole thousands.
    int sporters[4];
    for (int& a : sporters)
        a = o.trek(500, 100) * 1000;

    // The ranges of the percentages do not overlap, so sport g is always the extreme one,
    // also after the injuries are rounded down to thousands.
    o.reseed();
    const int g = o.trek(4, 1);
    // The answers follow table order, so the right answer position is the outlier's row.
    o.goedepositie = static_cast<qint16>(g);
    int blessures[4];
    for (int i = 0; i < 4; ++i) {
        const bool uitschieter = i == g - 1;
        int q = 0;
        // q is the injury percentage. In the largest case the outlier draws from trek(30, 30) and
        // the rest from trek(15, 10). In the smallest case the outlier uses trek(15, 10) and the
        // rest trek(20, 30).
        if (grootste)
            q = uitschieter ? o.trek(30, 30) : o.trek(15, 10);
        else
            q = uitschieter ? o.trek(15, 10) : o.trek(20, 30);
        // Takes q percent of the athletes and truncates to whole thousands. For example, 250000
        // athletes at q = 35 give 8750000 / 100000 = 87, so 87000 injuries, which is 34.8 %.
        blessures[i] = sporters[i] * q / 100000 * 1000;
    }
    // With bg = 87000 and ag = 250000, the rounding below gives (17400000 + 250000) / 500000 = 35;
    // the products are taken in qint64.
    const int bg = blessures[g - 1];
    const int ag = sporters[g - 1];
    // 100 x B / A rounded half up, in whole numbers.
    const int procent =
        static_cast<int>((200 * static_cast<qint64>(bg) + ag) / (2 * static_cast<qint64>(ag)));

    auto& pic = o.plaatje;
    // Fixed layout: two bold title lines, a bold header row at y 650, then four plain rows 250
    // units apart from y 920, with counts right-aligned at 2400 and 4100.
    pic.setForeColor(paletteColor(0));
    pic.setBackColor(paletteColor(15));
    pic.setBold(true);
    pic.setFontSize(9.75);
    pic.setCurrent(300, 150);
    pic.print("Overzicht van het aantal sportblessures in");
    pic.setCurrent(300, 340);
    pic.print(landnaam + ", " + periode + " " + tekst::str(jaar));
    pic.setFontSize(8.25);
    pic.setCurrent(300, 650);
    pic.print("sport");
    pic.setCurrent(1740, 650);
    pic.print("sporters");
    pic.setCurrent(3300, 650);
    pic.print("blessures");
    pic.setBold(false);
    for (int i = 0; i < 4; ++i) {
        const int y = 920 + 250 * i;
        pic.setCurrent(300, y);
        pic.print(QLatin1String(sport[i]));
        rechts(pic, 2400, y, tekst::getal(sporters[i]));
        rechts(pic, 4100, y, tekst::getal(blessures[i]));
    }

    o.vraagtekst[1] = "In de krant staat een artikel";
    o.vraagtekst[2] = "over blessures bij verschillende";
    o.vraagtekst[3] = "sporten in " + landnaam;
    o.vraagtekst[4] = "in een bepaalde tijd.";
    o.vraagtekst[6] = "Bij welke sport was het percentage";
    o.vraagtekst[7] = grootste ? "sportblessures het grootst?" : "sportblessures het kleinst?";

    o.antwoord1 = QLatin1String(sport[0]);
    o.antwoord2 = QLatin1String(sport[1]);
    o.antwoord3 = QLatin1String(sport[2]);
    o.antwoord4 = QLatin1String(sport[3]);

    // The hint texts differ only by whether the largest or the smallest rate is asked.
    if (grootste) {
        o.hulptekst1[1] = "Bereken eerst bij alle sporten het percentage...";
        o.hulptekst2[1] = "Bereken eerst alle vier de percentages en";
        o.hulptekst2[2] = "ga dan na welk percentage het hoogste is.";
    } else {
        o.hulptekst1[1] = "Heb je wel alle percentages van de sporten";
        o.hulptekst1[2] = "berekend?";
        o.hulptekst2[1] = "Heb je bij alle sporten wel alle percentages";
        o.hulptekst2[2] = "berekend en gekeken bij welke sport dat het";
        o.hulptekst2[3] = "laagste is?";
    }

    const QString p = tekst::str(procent);
    o.uitlegtekst[1] = "Het goede antwoord vind je zo:";
    o.uitlegtekst[2] = "deel het aantal blessures op 1 % van het aantal sporters.";
    // The explanation divides the injuries by one percent of the athletes, ag / 100, which is
    // exact because ag is whole thousands; in the example this is 87000 : 2500, about 35.
    o.uitlegtekst[3] = "Dus bij " + QLatin1String(sport[g - 1]) + " is dat " + tekst::duizendStr(bg) + " :" +
                       tekst::duizendStr(ag / 100) + ", dat";
    o.uitlegtekst[4] = "is ongeveer " + p + ". Het percentage is dus ongeveer " + p + " %.";
    o.uitlegtekst[5] = "Dit moet je bij alle sporten doen. Dan zie dat alle andere";
    o.uitlegtekst[6] = grootste ? "sporten een kleiner percentage blessures hebben."
                                : "sporten een groter percentage blessures hebben.";
}
