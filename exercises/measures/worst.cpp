/*
 * Draws a scale dial with a needle and asks roughly how many grams it shows, offering four answers
 * one short tick apart. The variant picks a Schaal. The dial has 20 short-tick intervals over 1.4
 * radians, so stap is maximum / 20 and a long tick is twice that. A draw j sets both the weight, j
 * x stap, and the needle, at fraction j x 0.05 of the scale; a draw p places the correct answer
 * among the four.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;

namespace {

// stap must stay maximum / 20 and langStreepje must name maximum / 10, because the dial always has
// 20 short intervals and the explanation quotes both values.
struct Schaal {
    const char* capaciteit;
    int maximum; // grams
    const char* langStreepje;
    int stap; // grams per short tick
};

constexpr Schaal schalen[5] = {
    {"0,5 kg", 500, "50 gram", 25},       {"1,0 kg", 1000, "100 gram", 50},
    {"2,0 kg", 2000, "200 gram", 100},    {"5,0 kg", 5000, "500 gram", 250},
    {" 10 kg", 10000, "1.000 gram", 500},
};

QString gramtekst(int gram) {
    return tekst::puntVoorLaatsteDrie(gram) + " gram";
}

// The dial's centre lies far below the picture; a point at angle a and radius r from it.
constexpr double middenX = 2700, middenY = 3100;

// Draws a stroke along a ray from the dial centre, between radii van and tot. The sine is
// subtracted so that positive angles lie above the centre, which sits below the picture.
void straal(platform::Picture& pic, double hoek, double van, double tot, const QColor& kleur) {
    pic.line(middenX + van * std::cos(hoek), middenY - van * std::sin(hoek), middenX + tot * std::cos(hoek),
             middenY - tot * std::sin(hoek), kleur);
}

void wijzerplaat(platform::Picture& pic, const Schaal& s, double pi) {
    const QColor blauw = paletteColor(1);
    const QColor zwart = paletteColor(0);
    pic.setDrawWidth(2);
    pic.setDrawStyle(platform::Solid);
    pic.arc(middenX, middenY, 3000, blauw, pi / 4, 3 * pi / 4);
    pic.arc(middenX, middenY, 2200, blauw, pi / 4, 3 * pi / 4);
    pic.setDrawWidth(1);
    pic.arc(middenX, middenY, 2700, zwart, pi / 4 + 0.1, 3 * pi / 4 - 0.07);
    pic.setDrawWidth(2);
    pic.line(580, 970, 1180, 1530, blauw);
    pic.line(4820, 980, 4220, 1540, blauw);
    pic.setDrawWidth(1);
    // Tick angles run from begin to begin + 1.4: the 11 long ticks are 0.14 apart, and the 10
    // short ones sit halfway between them.
    const double begin = 0.28 * pi + 0.01;
    for (int i = 0; i <= 10; ++i)
        straal(pic, begin + 0.14 * i, 2400, 2700, zwart);
    for (int i = 0; i <= 9; ++i)
        straal(pic, begin + 0.07 + 0.14 * i, 2600, 2700, zwart);
    pic.lineStep(2000, 1500, 1400, 300, zwart, platform::Box::Filled);
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(11);
    tekenen::printOp(pic, 2100, 1520, "MAX. " + QLatin1String(s.capaciteit));
}

} // namespace

void M_worst_08_17_click(Oefening& o) {
    const int variant = o.variant(5);
    const Schaal& s = schalen[variant - 1];
    const double pi = 4 * std::atan(1.0);
    auto& pic = o.plaatje;

    // The dial is the same on every pass, so it is drawn once, after the numbers.
    int j = 0, p = 0;
    for (;;) {
        o.reseed();
        o.reseed();
        // j is the weight in short ticks and p is the correct answer's position. j = 1 with p = 3
        // would make the first answer -1 ticks, so such pairs are redrawn.
        j = o.trek(19, 1);
        o.reseed();
        p = o.trek(4, 1);
        // The lowest answer is the weight minus (p - 1) short ticks.
        if (j - (p - 1) >= 0) break;
    }
    const int gewicht = j * s.stap;
    wijzerplaat(pic, s, pi);
    o.goedepositie = static_cast<qint16>(p);
    // Answer k lies k - p short ticks from the weight. With stap 50, j = 7 and p = 2, the answers
    // are 300, 350, 400 and 450 gram, and 350 is at position 2.
    for (int k = 1; k <= 4; ++k)
        o.antwoord(k) = gramtekst(gewicht + s.stap * (k - p));

    const double fractie = j * 0.05;
    pic.setDrawWidth(3);
    // At j = 0 the angle equals that of the last long tick, so zero is on the left and a larger
    // fraction turns the needle right. j = 7 points 3.5 long ticks past zero.
    straal(pic, 0.28 * pi + 0.01 + 1.4 * (1 - fractie), 2230, 2430, paletteColor(12));

    o.vraagtekst = {"Op een weegschaal wordt een",
                    "stuk worst afgewogen.",
                    "Je ziet weergegeven hoeveel",
                    "de weegschaal ten hoogste",
                    "kan hebben. ",
                    "Hoeveel gram weegt die worst",
                    "ongeveer?"};

    o.uitlegtekst = {"De weegschaal kan hoogstens " + QString::fromLatin1(s.capaciteit).trimmed() + " wegen,",
                     "dat is " + tekst::puntVoorLaatsteDrie(s.maximum) + " gram. Elk lang streepje is " +
                         QLatin1String(s.langStreepje) + ", want deze",
                     "streepjes verdelen de schaal in tien gelijke stukken",
                     "(de schaal begint met een nul!). De wijzer wijst dus",
                     "ongeveer " + gramtekst(gewicht) + " aan."};

    if (variant % 2 == 1) {
        o.hulptekst1 = {"Probeer er eerst achter te komen hoeveel", "gram elk lang streepje voorstelt."};
        o.hulptekst2 = {"Kijk eerst hoeveel gram elk lang streepje voorstelt en",
                        "bedenk dat de schaal in tien gelijke stukken verdeeld is."};
    } else {
        o.hulptekst1 = {"Kijk eerst hoeveel gram elk streepje is."};
        o.hulptekst2 = {"Je moet eerst weten hoeveel gram elk lang streepje voorstelt.",
                        "Bedenk daarna dat de schaal in tien gelijke stukken verdeeld is."};
    }
}
