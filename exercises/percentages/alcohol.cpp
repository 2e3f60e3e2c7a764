/*
 * Builds a multiple-choice exercise from a drawn newspaper item: a city, a weekday, and 150 to 999
 * stopped drivers, a percentage of whom drank too much. The player picks the expression equal to
 * that percentage of the count. The right answer is the simplified fraction times the count.
 */
#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"

#include "platform/numbers.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// Holds a percentage, its fraction in lowest terms, and the number that divides both the
// percentage and 100 to give that fraction.
struct Percentage {
    const char* p;
    const char* breuk;
    const char* deler;
};

// By variant, then by a draw of 1 or 2.
const Percentage percentages[4][2] = {
    {{"2", "1/50", "2"}, {"15", "3/20", "5"}},
    {{"4", "1/25", "4"}, {"20", "1/5", "20"}},
    {{"5", "1/20", "5"}, {"25", "1/4", "25"}},
    {{"50", "1/2", "50"}, {"40", "2/5", "20"}},
};

// Two cities per variant; a coin draw picks one.
const char* const steden[4][2] = {
    {"Amsterdam", "Rotterdam"},
    {"Den Haag", "Utrecht"},
    {"Eindhoven", "Maastricht"},
    {"Middelburg", "Groningen"},
};

const char* const weekdagen[7] = {"maandag", "dinsdag",  "woensdag", "donderdag",
                                  "vrijdag", "zaterdag", "zondag"};

} // namespace

void B_alcohol_01_08_Click(Oefening& o) {
    const int variant = o.variant(4);
    o.goedepositie = 0;

    // Each draw below starts from its own reseed.
    o.reseed();
    const int g = o.trek(2, 1);
    const Percentage& keuze = percentages[variant - 1][g - 1];
    const QString p = QLatin1String(keuze.p);
    const QString breuk = QLatin1String(keuze.breuk);
    const QString deler = QLatin1String(keuze.deler);

    o.reseed();
    const QString stad = QLatin1String(steden[variant - 1][o.rnd() < 0.5f ? 0 : 1]);

    o.reseed();
    const QString dag = QLatin1String(weekdagen[o.trek(7, 1) - 1]);

    o.reseed();
    // The count of stopped drivers, 150 to 999.
    const QString n = tekst::getal(o.trek(850, 150));

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    pic.setForeColor(paletteColor(0));
    pic.setBold(true);
    // Sets the print position before each line. Lines stand 200 apart, with 400 after the heading
    // and after the first paragraph.
    const auto regel = [&pic](int y, const QString& tekst) {
        pic.setCurrent(300, y);
        pic.print(tekst);
    };
    pic.setFontSize(9.5);
    regel(300, stad + ", " + dag);
    pic.setFontSize(8.25);
    regel(700, "In " + stad + " is gisteravond een");
    regel(900, "grote alcoholcontrole gehouden.");
    regel(1300, "Volgens de politie had bijna " + p + " % van " + n);
    regel(1500, "aangehouden automobilisten teveel");
    regel(1700, "gedronken.");

    o.vraagtekst[1] = "Bekijk hiernaast een artikel";
    o.vraagtekst[2] = "over een alcoholcontrole...";
    o.vraagtekst[4] = "In plaats van ' " + p + " % van " + n + " ' kun je";
    o.vraagtekst[5] = "ook zeggen...";

    // The right answer comes first. The wrong ones divide by p, multiply by p and take 1/p, and
    // error texts 2 to 4 address them in turn. Example: variant 4, draw 2, count 500 gives 2/5 x
    // 500, 500 : 40, 40 x 500 and 1/40 x 500.
    o.antwoord1 = breuk + " x " + n;
    o.antwoord2 = n + " : " + p;
    o.antwoord3 = p + " x " + n;
    o.antwoord4 = "1/" + p + " x " + n;

    o.fouttekst2[1] = "Een percentage van iets is niet";
    o.fouttekst2[2] = "hetzelfde als delen door dat percentage...";
    o.fouttekst3[1] = "Een percentage van een aantal is niet hetzelfde";
    o.fouttekst3[2] = "als vermenigvuldigen met dat percentage.";
    o.fouttekst4[1] = "Je hebt een verkeerde breuk gemaakt.";
    o.fouttekst4[2] = "Probeer het nog eens...";

    o.uitlegtekst[1] = "Er staat: " + p + " % van " + n + " automobilisten...";
    o.uitlegtekst[2] = "Dat is 't zelfde als " + p + "/100 van " + n + " automobilisten...";
    // Example: 40/100 with top and bottom divided by 20 gives 2/5.
    o.uitlegtekst[3] = "Je kunt " + p + "/100 vereenvoudigen tot " + breuk + ", want";
    o.uitlegtekst[4] = "je kunt teller en noemer door " + deler + " delen.";
    o.uitlegtekst[5] = "Je mag dus ook zeggen: " + breuk + " van " + n + " automobilisten.";
}
