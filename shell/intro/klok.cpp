/*
 * Shows one random clock time three ways: hands on a clock face, seven-segment digits with the
 * part of the day, and Dutch words. voorbeeld_Click draws a time with trekKloktijd, and toonTijd
 * hands it to the three drawing functions. Each of those clears its own picture first, so only the
 * latest time stays visible.
 */
#include "shell/intro/klok.h"

#include "exercises/common/klok.h"
#include "exercises/common/passen.h"

#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/picture.h"
#include "platform/picturebox.h"
#include "platform/random.h"

#include <QPushButton>
#include <cmath>

using platform::Box;
using platform::paletteColor;

namespace {

// The point the hands turn around inside Picture1, passed to klok::wijzers.
constexpr double middenX = 1120, middenY = 1020;

// erbij is added to the hour before it is named. It is 1 from twenty minutes on, where the words
// count towards the next hour.
struct Minuutwoorden {
    const char* woorden;
    int erbij; // the words name the next hour
};
// By minuten / 5 - 2.
constexpr Minuutwoorden minuutwoorden[10] = {
    {"tien over", 0}, {"kwart over", 0},     {"tien voor half", 1}, {"vijf voor half", 1},
    {"half", 1},      {"vijf over half", 1}, {"tien over half", 1}, {"kwart voor", 1},
    {"tien voor", 1}, {"vijf voor", 1},
};

// Indexed by hours 2 to 12. Hour 1 is built separately by uurwoord, and entries 0 and 1 stay
// empty.
const char* const uurwoorden[13] = {"",      "",     "twee",  "drie", "vier", "vijf",  "zes",
                                    "zeven", "acht", "negen", "tien", "elf",  "twaalf"};

QString uurwoord(int h) {
    if (h == 1) return platform::charFromCode(233) + platform::charFromCode(233) + QLatin1Char('n');
    return h >= 2 && h <= 12 ? QLatin1String(uurwoorden[h]) : QString();
}

} // namespace

KlokTijd trekKloktijd(platform::Random& random) {
    random.reseed();
    KlokTijd tijd;
    // Gives hour 1 to 22 and minutes 10 to 55 in fives, when next() stays below 1. The minutes
    // never fall below ten, so every drawn time has a row in minuutwoorden.
    tijd.uur = static_cast<int>(std::floor(random.next() * 22)) + 1;
    tijd.minuten = static_cast<int>(std::floor(random.next() * 10)) * 5 + 10;
    return tijd;
}

QString dagdeel(int uur) {
    // For the drawn hours 1 to 22: nachts for 1 to 3, morgens for 4 to 11, middags for 12 to 17,
    // avonds for 18 to 22.
    if (uur >= 0 && uur <= 3) return QStringLiteral("'s nachts");
    if (uur >= 4 && uur <= 11) return QStringLiteral("'s morgens");
    if (uur >= 12 && uur <= 17) return QStringLiteral("'s middags");
    return QStringLiteral("'s avonds");
}

QString tijdInWoorden(const KlokTijd& tijd) {
    // E.g. 15:35: 35 / 5 - 2 = 5 gives "vijf over half" with erbij 1, and hour 16 becomes 4, so
    // "vijf over half vier". 22:50 gives "tien voor", and 23 becomes 11: "tien voor elf". Times
    // off the five-minute grid or outside 10 to 55 give an empty string.
    const int regel = tijd.minuten / 5 - 2;
    if (regel < 0 || regel > 9 || tijd.minuten % 5 != 0) return QString();
    const Minuutwoorden& m = minuutwoorden[regel];
    int h = tijd.uur + m.erbij;
    if (h >= 13) h -= 12;
    return QLatin1String(m.woorden) + QLatin1Char(' ') + uurwoord(h);
}

void tekenCijfer(platform::Picture& picture, double x, double y, int cijfer) {
    klok::segmentcijfer(picture, x, y, cijfer, {1, 2, paletteColor(14), paletteColor(0)});
}

void tekenWijzers(platform::Picture& klok, const KlokTijd& tijd) {
    // A new face wipes the hands of the time before.
    klok.clear();
    klok.setBackgroundBitmap(QStringLiteral("wijzerplaat"));
    klok.setDrawWidth(2);
    klok::wijzers(klok, middenX, middenY, tijd.uur, tijd.minuten, 500, 650, paletteColor(1));
}

void tekenCijfers(platform::Picture& cijfers, const KlokTijd& tijd) {
    // What the black segments and the black box wipe is gone from the list as well.
    cijfers.clear();
    // E.g. 15:35 lights 1, 5, 3, 5. Hours below ten get a leading 0.
    tekenCijfer(cijfers, 200, 200, tijd.uur <= 9 ? 0 : tijd.uur / 10);
    tekenCijfer(cijfers, 600, 200, tijd.uur % 10);
    cijfers.circle(1100, 600, 8, paletteColor(14));
    cijfers.circle(1100, 400, 7, paletteColor(14));
    tekenCijfer(cijfers, 1350, 200, tijd.minuten / 10);
    tekenCijfer(cijfers, 1750, 200, tijd.minuten % 10);

    cijfers.setFontSize(12);
    cijfers.setForeColor(paletteColor(10));
    // The part of the day is printed in a filled box to the right of the digits.
    cijfers.lineStep(2300, 400, 2000, 1000, paletteColor(0), Box::Filled);
    cijfers.setCurrent(2500, 450);
    cijfers.print(dagdeel(tijd.uur));
}

double woordgrootte(const platform::Picture& woorden) {
    // In Liberation Sans 20 points would run the longest times ("tien voor half twaalf") out of
    // the box: take the largest size up to 20 at which every time fits.
    platform::Picture maat;
    // The measuring picture copies bold and italic, since both change text width.
    maat.setBold(woorden.bold());
    maat.setItalic(woorden.italic());
    // The words start at x = 400 in tekenWoorden, and 60 more is kept free at the right edge.
    const double ruimte = woorden.width() - 400 - 60;
    return passen::grootte(20, 0.5, 8, [&](double grootte) {
        maat.setFontSize(grootte);
        // A size passes only if every time trekKloktijd can draw, 22 hours by 10 minute values,
        // fits.
        for (int uur = 1; uur <= 22; ++uur)
            for (int minuten = 10; minuten <= 55; minuten += 5)
                if (maat.textWidth(tijdInWoorden({uur, minuten})) > ruimte) return false;
        return true;
    });
}

void tekenWoorden(platform::Picture& woorden, const KlokTijd& tijd) {
    woorden.clear();
    // The size is searched again on every draw.
    woorden.setFontSize(woordgrootte(woorden));
    woorden.setForeColor(paletteColor(12));
    // The filled box covers the whole picture behind the words.
    woorden.lineStep(0, 0, 6000, 3000, paletteColor(0), Box::Filled);
    woorden.setCurrent(400, 150);
    woorden.print(tijdInWoorden(tijd));
}

Info3_boekje6::Info3_boekje6(const IntroContext& context) : IntroPagina(setVanBoekje(6), 3, context) {
    Picture1 = maakPlaatje("Picture1", 120, 600, 2295, 2175, QColor(192, 192, 192));
    Picture3 = maakPlaatje("Picture3", 2640, 600, 3975, 975, Qt::black);
    Picture4 = maakPlaatje("Picture4", 2640, 1800, 3975, 975, Qt::black);
    voorbeeld = platform::makeButton(this, QStringLiteral("VOORBEELD"), 9.75, true);
    voorbeeld->setObjectName(QStringLiteral("voorbeeld"));
    place(voorbeeld, 120, 2880, 2295, 375);
    connect(voorbeeld, &QPushButton::clicked, this, &Info3_boekje6::voorbeeld_Click);
}

void Info3_boekje6::voorbeeld_Click() {
    toonTijd(trekKloktijd(random()));
}

void Info3_boekje6::toonTijd(const KlokTijd& tijd) {
    tekenWijzers(*Picture1->picture(), tijd);
    tekenCijfers(*Picture3->picture(), tijd);
    tekenWoorden(*Picture4->picture(), tijd);
}
