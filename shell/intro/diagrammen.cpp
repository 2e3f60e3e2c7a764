/*
 * Draws the five example charts of the chart page in booklet 4 into a Picture measured in twips,
 * each above seven lines of explanation. Every drawing clears the picture first. The bar, line,
 * strip and men/women charts take their heights from the random source, while the pie chart steps
 * through three fixed layouts. The page builds a light blue picture box and five buttons from one
 * table, and each button redraws its chart, so pressing again gives new numbers.
 */
#include "shell/intro/diagrammen.h"

#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/picturebox.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QPushButton>
#include <cmath>

using platform::Box;
using platform::paletteColor;
using platform::Picture;

namespace {

// The explanation under each chart. The bar chart's last line names the drawn parts.
const char* const uitlegStaaf[] = {
    "Een staafdiagram lees je af aan de hoogte",
    "van de staven. Zo krijg je informatie.",
    "Dit voorbeeld laat de gemiddelde",
    "temperatuur van elke maand zien in een",
    "bepaald jaar.",
    "Staafdiagrammen worden veel gebruikt bij",
    "jaaroverzichten, met het jaar in maanden.",
};
const char* const uitlegSector[] = {
    "Een cirkeldiagram (sectordiagram) is een",
    "cirkel die vanuit het middelpunt in",
    "stukken is verdeeld.",
    "Cirkeldiagrammen worden vaak gebruikt",
    "om een verdeling te laten zien.",
    "De stukken (sectoren) worden vaak in",
    "procenten aangegeven.",
};
const char* const uitlegLijn[] = {
    "Een lijngrafiek laat goed zien hoe iets in",
    "de loop van de tijd afneemt of toeneemt.",
    "Dit voorbeeld laat zien hoeveel kilometer",
    "een marathonloper heeft afgelegd na een",
    "bepaalde tijd.",
    "Kijk goed naar de lijn.",
    "Zie je dat hij niet altijd even snel loopt?",
};
// Its last line ends open; tekenBalk prints the drawn percentages on the line below.
const char* const uitlegBalk[] = {
    "Een strookdiagram is een balk die in",
    "stukken is verdeeld. Het wordt veel",
    "gebruikt in plaats van een cirkeldiagram.",
    "Ook een strookdiagram laat zien hoe iets",
    "verdeeld is.",
    "De stukken worden vaak in procenten",
    "aangegeven. In dit voorbeeld zijn dat",
};
const char* const uitlegMannetjeVrouwtje[] = {
    "Om verschillen tussen twee groepen te",  "laten zien (bijvoorbeeld mannen en",
    "vrouwen), gebruik je een grafiek zoals", "hierboven. Eigenlijk zijn het twee",
    "staafdiagrammen, maar de staven staan",  "niet rechtop: ze liggen (horizontaal).",
    "Zo kun je de groepen goed vergelijken.",
};

// Scales a draw in [0, 1) to a whole number from 0 to bereik - 1 by truncation; with bereik 3, a
// draw of 0.7 gives 2.
int trek(platform::Random& random, int bereik) {
    return static_cast<int>(random.next() * bereik);
}

// Moves the current position first, because print writes at it.
void tekst(Picture& venster, double x, double y, const QString& tekst) {
    venster.setCurrent(x, y);
    venster.print(tekst);
}

template <std::size_t N> void uitleg(Picture& venster, double x, double y, const char* const (&regels)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        tekst(venster, x, y + 200.0 * static_cast<double>(i), QString::fromUtf8(regels[i]));
}

} // namespace

void tekenStaaf(Picture& venster, platform::Random& random) {
    const QColor zwart = paletteColor(0), blauw = paletteColor(1);
    venster.clear();
    venster.setForeColor(zwart);
    venster.setDrawWidth(2);
    // Y grows downward: the vertical axis rises 1350 twips from the origin at (500, 1600), and the
    // horizontal axis runs 3800 twips right.
    venster.lineStep(500, 1600, 0, -1350, zwart);
    venster.lineStep(500, 1600, 3800, 0, zwart);
    venster.setItalic(false);

    venster.setDrawWidth(1);
    for (int i = 1; i <= 6; ++i) {
        venster.lineStep(500, 1580 - 200 * i, 3800, 0, blauw);
        venster.lineStep(500, 1680 - 200 * i, 3800, 0, paletteColor(7));
    }

    venster.setForeColor(blauw);
    tekst(venster, 300, 1500, QStringLiteral("0"));
    tekst(venster, 300, 1280, QStringLiteral("4"));
    tekst(venster, 300, 1060, QStringLiteral("8"));
    tekst(venster, 240, 850, QStringLiteral("12"));
    tekst(venster, 240, 660, QStringLiteral("16"));
    tekst(venster, 240, 460, QStringLiteral("20"));

    // Three strokes from one point make an arrow pointing up above the vertical axis.
    venster.lineStep(200, 300, 0, 300, blauw);
    venster.lineStep(200, 300, -100, 100, blauw);
    venster.lineStep(200, 300, 100, 100, blauw);
    tekst(venster, 100, 60, QStringLiteral("graden"));

    // One reseed before the thirteen draws below: one for the colour and twelve for the heights.
    random.reseed();
    static const int staafkleuren[3] = {2, 12, 14};
    // All bars share one colour, picked from three palette indices.
    const QColor kleur = paletteColor(staafkleuren[trek(random, 3)]);
    for (int i = 1; i <= 12; ++i) {
        // Winter low, spring and autumn in between, summer highest.
        const int basis = i <= 3 ? 2 : i <= 6 ? 5 : i <= 9 ? 10 : 5;
        const int h = trek(random, 3) + basis;
        // Bars are 200 twips wide, one every 315 twips from x 600, and grow upward from y 1580 by
        // a negative height.
        venster.lineStep(600 + 315 * (i - 1), 1580, 200, -100 * h, kleur, Box::Filled);
    }

    static const struct {
        int x;
        const char* maand;
    } maanden[12] = {{600, "ja"},  {920, "fe"},  {1220, "ma"}, {1540, "ap"}, {1850, "me"}, {2200, "ju"},
                     {2530, "ju"}, {2790, "au"}, {3120, "se"}, {3420, "ok"}, {3770, "no"}, {4100, "de"}};
    // The month labels use hand-set x positions, not the bar spacing, so moving the bars means
    // moving these too.
    for (const auto& m : maanden)
        tekst(venster, m.x, 1700, QLatin1String(m.maand));

    venster.setForeColor(zwart);
    uitleg(venster, 500, 2000, uitlegStaaf);
}

// Fills sectors by drawing concentric arcs, then outlines the circle, draws the dividing radii and
// labels the parts. grafiek 1 and 2 pick their own layouts; any other value gives the four-part
// one.
void tekenSector(Picture& venster, int grafiek) {
    constexpr double pi = 3.1416;
    constexpr double mx = 2700, my = 900;
    const QColor zwart = paletteColor(0);
    venster.clear();
    venster.setDrawWidth(1);

    struct Sector {
        double van, tot;
        int kleur;
    };
    // Draws 70 arcs per sector, radius 10 to 700 in steps of 10, at draw width 2; the width goes
    // back to 1 for the outlines.
    auto vul = [&](std::initializer_list<Sector> sectoren) {
        venster.setDrawWidth(2);
        for (const Sector& s : sectoren)
            for (int straal = 10; straal <= 700; straal += 10)
                venster.arc(mx, my, straal, paletteColor(s.kleur), s.van, s.tot);
        venster.setDrawWidth(1);
    };
    auto lijn = [&](double x, double y, double dx, double dy) { venster.lineStep(x, y, dx, dy, zwart); };

    if (grafiek == 1) {
        // Angles are in radians; the labels show that an end of 0 closes the circle, so the sector
        // from 0.5 pi to 0 is the remaining 75%.
        vul({{0, 0.5 * pi, 1}, {0.5 * pi, 0, 12}});
        lijn(mx, 890, 700, 0);
        lijn(mx, my, 0, -700);
        venster.circle(mx, my, 710, zwart);
        venster.setForeColor(paletteColor(14));
        venster.setItalic(true);
        tekst(venster, 2800, 500, QStringLiteral("25%"));
        tekst(venster, 2300, 1100, QStringLiteral("75%"));
    } else if (grafiek == 2) {
        // Sectors of 0.67 pi, about 0.33 pi and about pi out of 2 pi match the labels 33%, 17% and
        // 50%.
        vul({{0, 0.67 * pi, 14}, {0.67 * pi, 0.999 * pi, 10}, {0.999 * pi, 0, 7}});
        lijn(mx, my, 700, 0);
        // The second radius ends on the circle at angle 0.67 pi; its y offset is negated because y
        // grows downward.
        lijn(mx, my, 700 * std::cos(0.67 * pi), -700 * std::sin(0.67 * pi));
        lijn(mx, my, -700, 0);
        venster.circle(mx, my, 710, zwart);
        venster.setForeColor(zwart);
        tekst(venster, 2800, 500, QStringLiteral("33%"));
        tekst(venster, 2100, 600, QStringLiteral("17%"));
        tekst(venster, 2500, 1200, QStringLiteral("50%"));
    } else {
        // Sectors of about a sixth, a sixth, a third and a third of the turn, matching the labels
        // 17%, 17%, 33% and 33%.
        vul({{0, 0.333 * pi, 12},
             {0.333 * pi, 0.67 * pi, 14},
             {0.67 * pi, 1.333 * pi, 3},
             {1.333 * pi, 0, 4}});
        venster.circle(mx, my, 715, zwart);
        // c and s are the offsets to the circle at 60 degrees, so the radii below end at 0, 60,
        // 120 and 240 degrees.
        const double c = 710 * std::cos(0.333 * pi), s = 710 * std::sin(0.333 * pi);
        lijn(mx, my, 700, 0);
        lijn(mx, my, c, -s);
        lijn(mx, my, -c, -s);
        lijn(2670, my, -c, s);
        venster.setForeColor(zwart);
        tekst(venster, 2900, 600, QStringLiteral("17%"));
        tekst(venster, 2500, 300, QStringLiteral("17%"));
        venster.setForeColor(paletteColor(15));
        tekst(venster, 2100, 800, QStringLiteral("33%"));
        tekst(venster, 2750, 1100, QStringLiteral("33%"));
    }

    venster.setForeColor(zwart);
    venster.setItalic(false);
    venster.setForeColor(paletteColor(1));
    uitleg(venster, 500, 2000, uitlegSector);
}

void tekenLijn(Picture& venster, platform::Random& random) {
    const QColor zwart = paletteColor(0), blauw = paletteColor(1);
    venster.clear();
    venster.setDrawWidth(2);
    venster.lineStep(900, 1500, 0, -1300, zwart);
    venster.lineStep(900, 1500, 3500, 0, zwart);

    venster.setDrawWidth(1);
    // Vertical grid every 200 twips, each blue line with a grey one 100 twips to its left.
    for (int i = 1; i <= 17; ++i) {
        venster.lineStep(800 + 200 * i, 1480, 0, -1280, paletteColor(7));
        venster.lineStep(900 + 200 * i, 1480, 0, -1280, blauw);
    }
    // Horizontal lines every 300 twips for the labels 10 km apart: 30 twips per kilometre, so 40
    // km is 1200 twips up.
    for (int i = 1; i <= 4; ++i)
        venster.lineStep(910, 1500 - 300 * i, 3490, 0, blauw);

    // The kilometres take whatever colour the chart before left.
    tekst(venster, 540, 1450, QStringLiteral(" 0"));
    tekst(venster, 540, 1140, QStringLiteral("10"));
    tekst(venster, 540, 830, QStringLiteral("20"));
    tekst(venster, 540, 520, QStringLiteral("30"));
    tekst(venster, 540, 210, QStringLiteral("40"));

    venster.setForeColor(blauw);
    tekst(venster, 840, 1560, QStringLiteral("0"));
    tekst(venster, 1840, 1560, QStringLiteral("1"));
    tekst(venster, 2840, 1560, QStringLiteral("2"));

    venster.lineStep(300, 350, 0, 300, blauw);
    venster.lineStep(300, 350, -100, 100, blauw);
    venster.lineStep(300, 350, 100, 100, blauw);
    tekst(venster, 200, 100, QStringLiteral("km"));
    venster.lineStep(3700, 1650, 350, 0, blauw);
    venster.lineStep(4100, 1650, -150, -100, blauw);
    venster.lineStep(4100, 1650, -150, 100, blauw);
    tekst(venster, 4200, 1550, QStringLiteral("uren"));

    // Twips covered in each tenth of an hour: slower in the middle of the race.
    int d[18] = {};
    // Steps 7 to 12 rise 60 to 100 twips, the others 90 to 130; at step 8 a draw of 0.5 gives 10 *
    // 2 + 60 = 80. d[0] stays 0.
    for (int i = 1; i <= 17; ++i)
        d[i] = 10 * trek(random, 5) + (i >= 7 && i <= 12 ? 60 : 90);

    // Before segment i, y drops by d[i], and the segment then climbs d[i+1] over 200 twips, so
    // each one starts where the last ended; with d[0] at 0 the line starts on the axis at y 1500.
    double y = 1500;
    for (int i = 0; i <= 16; ++i) {
        y -= d[i];
        // Segments that start 250 twips or more down use palette colour 12; those higher up use
        // 15.
        venster.setForeColor(paletteColor(y >= 250 ? 12 : 15));
        venster.lineStep(900 + 200 * i, y, 200, -d[i + 1], venster.foreColor());
    }

    venster.setForeColor(zwart);
    uitleg(venster, 600, 2000, uitlegLijn);
}

std::array<int, 4> tekenBalk(Picture& venster, platform::Random& random) {
    venster.clear();
    std::array<int, 4> p{};
    // Three parts of 10, 20 or 30 percent; the fourth takes the rest, from 10 to 70, so the four
    // always add up to 100.
    for (int i = 0; i < 3; ++i)
        p[static_cast<std::size_t>(i)] = 10 * trek(random, 3) + 10;
    p[3] = 100 - p[0] - p[1] - p[2];

    static const int kleuren[4] = {1, 12, 14, 0};
    // links is the running percentage, so each part starts where the last ended; with parts 20,
    // 10, 30, 40 the third starts at 500 + 40 * 30 = 1700 and is 1200 twips wide.
    int links = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        venster.lineStep(500 + 40 * links, 500, 40 * p[i], 500, paletteColor(kleuren[i]), Box::Filled);
        links += p[i];
    }

    const QColor blauw = paletteColor(1);
    venster.setDrawWidth(2);
    venster.lineStep(500, 1200, 4000, 0, blauw);
    // Eleven ticks 400 twips apart, one per 10 percent on the 4000-twip strip.
    for (int i = 0; i <= 10; ++i)
        venster.lineStep(500 + 400 * i, 1200, 0, -50, blauw);

    venster.setForeColor(blauw);
    tekst(venster, 400, 1350, QStringLiteral("0"));
    tekst(venster, 1200, 1350, QStringLiteral("20"));
    tekst(venster, 2000, 1350, QStringLiteral("40"));
    tekst(venster, 2800, 1350, QStringLiteral("60"));
    tekst(venster, 3600, 1350, QStringLiteral("80"));
    tekst(venster, 4250, 1350, QStringLiteral("100%"));

    venster.setForeColor(paletteColor(0));
    uitleg(venster, 500, 1600, uitlegBalk);
    using platform::numberText;
    // The line after the seven explanation lines finishes the last sentence with the drawn
    // percentages, left to right.
    tekst(venster, 500, 1600 + 7 * 200,
          QStringLiteral("(van links naar rechts)") + numberText(p[0]) + QStringLiteral("%,") +
              numberText(p[1]) + QStringLiteral("%,") + numberText(p[2]) + QStringLiteral("% en") +
              numberText(p[3]) + QStringLiteral(" %."));
    // Returns the four percentages in the order they were drawn.
    return p;
}

void tekenMannetjeVrouwtje(Picture& venster, platform::Random& random) {
    const QColor zwart = paletteColor(0);
    venster.clear();
    venster.setDrawWidth(2);
    venster.lineStep(1500, 1500, 2000, 0, zwart);
    // A filled bar from x 2400 to 2600 and 1300 twips tall forms the middle axis both groups grow
    // out of.
    venster.lineStep(2400, 1500, 200, -1300, zwart, Box::Filled);

    venster.setForeColor(zwart);
    tekst(venster, 1500, 1600, QStringLiteral("20"));
    tekst(venster, 1900, 1600, QStringLiteral("10"));
    tekst(venster, 2450, 1600, QStringLiteral("0"));
    tekst(venster, 2900, 1600, QStringLiteral("10"));
    tekst(venster, 3300, 1600, QStringLiteral("20 %"));

    venster.setDrawWidth(1);
    for (int i = 0; i <= 3; ++i)
        venster.lineStep(2180 - 200 * i, 1480, 0, -1300, paletteColor(7));
    for (int i = 0; i <= 3; ++i)
        venster.lineStep(2800 + 200 * i, 1480, 0, -1300, paletteColor(7));

    int lengte[9] = {};
    // Eight bar lengths of 200 to 800 twips in steps of 200; a draw of 0.6 gives 200 * 2 + 200 =
    // 600.
    for (int k = 1; k <= 8; ++k)
        lengte[k] = 200 * trek(random, 4) + 200;

    // Entry 0 is empty, so rows go 1 to 4 like the loop counters; each row gives the y and palette
    // colour that its left and right bars share.
    static const struct { int y, kleur; } rijen[5] = {{}, {1200, 1}, {900, 13}, {600, 12}, {300, 9}};
    // The left bars grow leftward from x 2370 by a negative width, using lengths 1 to 4; the right
    // bars use lengths 5 to 8.
    for (int k = 1; k <= 4; ++k)
        venster.lineStep(2370, rijen[k].y, -lengte[k], 200, paletteColor(rijen[k].kleur), Box::Filled);
    for (int k = 1; k <= 4; ++k)
        venster.lineStep(2610, rijen[k].y, lengte[k + 4], 200, paletteColor(rijen[k].kleur), Box::Filled);

    // The explanation prints in the black set above.
    uitleg(venster, 500, 2000, uitlegMannetjeVrouwtje);
}

// Builds the picture box, then five buttons from one table; each Knop holds a reference to its
// member pointer, so the loop fills Command1 to Command5 and connects each one to its own click
// handler.
Info3_boekje4::Info3_boekje4(const IntroContext& context) : IntroPagina(setVanBoekje(4), 3, context) {
    // A light blue on which the white line of the runner and the light grey grid both show.
    venster = maakPlaatje("venster", 120, 480, 4695, 3840, QColor(184, 212, 240));
    venster->picture()->setFontSize(8.25);

    struct Knop {
        QPushButton*& knop;
        const char* naam;
        const char* tekst;
        int top, height;
        void (Info3_boekje4::*klik)();
    };
    const Knop knoppen[] = {
        {Command1, "Command1", "staaf", 600, 375, &Info3_boekje4::Command1_Click},
        {Command2, "Command2", "sector", 1080, 375, &Info3_boekje4::Command2_Click},
        {Command3, "Command3", "lijn", 1560, 375, &Info3_boekje4::Command3_Click},
        {Command4, "Command4", "balk", 2040, 375, &Info3_boekje4::Command4_Click},
        {Command5, "Command5", "mannetje/ vrouwtje", 2520, 615, &Info3_boekje4::Command5_Click},
    };
    // The same font, object name, left edge and width go to every button; only the top, the height
    // and the handler differ.
    for (const Knop& k : knoppen) {
        // A caption may take two lines, as "mannetje/ vrouwtje" does on its tall button.
        k.knop = new platform::WrapButton(QLatin1String(k.tekst), this);
        k.knop->setFont(platform::formFont(8.25, true));
        k.knop->setObjectName(QLatin1String(k.naam));
        place(k.knop, 5040, k.top, 1515, k.height);
        connect(k.knop, &QPushButton::clicked, this, k.klik);
    }
}

void Info3_boekje4::Command1_Click() {
    // Each press redraws from scratch with the page's random source, so the heights change.
    tekenStaaf(*venster->picture(), random());
}

void Info3_boekje4::Command2_Click() {
    // Wraps back to 1 after 3, so presses cycle through the three pie layouts.
    sectorgrafiek += 1;
    if (sectorgrafiek > 3) sectorgrafiek = 1;
    tekenSector(*venster->picture(), sectorgrafiek);
}

void Info3_boekje4::Command3_Click() {
    tekenLijn(*venster->picture(), random());
}

void Info3_boekje4::Command4_Click() {
    tekenBalk(*venster->picture(), random());
}

void Info3_boekje4::Command5_Click() {
    tekenMannetjeVrouwtje(*venster->picture(), random());
}
