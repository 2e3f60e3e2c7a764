/*
 * Builds an airport-waiting exercise: a watch shows the arrival time h:m, the question names the
 * part of the day, a flight board shows the departure, and the answer is a wait of u hours and w
 * minutes. dagdeel turns the 12-hour watch time into the 24-hour time t, and the departure d:e is
 * t plus the wait, with carries. The explanation fills up the hour first and then counts the rest.
 * Random flight and pier labels also appear on the board, but only its departure time feeds the
 * answers.
 */
#include "exercises/time/time.h"

#include "exercises/common/klok.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/time/tijdtekst.h"
#include "platform/palette.h"

using platform::Box;
using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

// By row k (1 to 5) and variant.
const char* const bestemmingen[5][4] = {
    {"Rome", "Brussel", "Parijs", "Londen"},       {"New York", "Athene", "Madrid", "Berlijn"},
    {"Frankfurt", "Dublin", "Moskou", "Oslo"},     {"Helsinki", "Ankara", "Montreal", "Ontario"},
    {"San Francisco", "Wenen", "Mexico", "Praag"},
};

// By row j (1 to 5) and variant: boys in variants 1 and 3, girls in 2 and 4.
const char* const reizigers[5][4] = {
    {"Henk-Jan", "Marsha", "Danny", "Irene"}, {"Harold", "Marianne", "Henk", "Martje"},
    {"Robert", "Inge", "Michael", "Diana"},   {"Boris", "Yvonne", "Maarten", "Karin"},
    {"Mobien", "Adisa", "Milan", "Malti"},
};

struct Dagdeel {
    const char* naam;
    int erbij; // hours added to the watch hour
};

// p is 1 or 2 and picks one of two parts of the day for each watch hour: 1 to 3 is night or
// afternoon, 4 and 5 afternoon or morning, 6 to 11 evening or morning; erbij is 12 for afternoon
// and evening.
Dagdeel dagdeel(int h, int p) {
    if (h <= 3) return p == 1 ? Dagdeel{"'s nachts", 0} : Dagdeel{"'s middags", 12};
    if (h <= 5) return p == 1 ? Dagdeel{"'s middags", 12} : Dagdeel{"'s morgens", 0};
    return p == 1 ? Dagdeel{"'s avonds", 12} : Dagdeel{"'s morgens", 0};
}

QString wachttijd(int uren, int minuten) {
    return getal(uren) + " uur+" + getal(minuten) + " min";
}

} // namespace

void L_wachten_06_04_click(Oefening& o) {
    const int variant = o.variant(4);
    const bool jongen = variant % 2 == 1;
    const QString voornaamwoord = jongen ? QStringLiteral("hij") : QStringLiteral("zij");

    o.reseed();
    const QString bestemming = QLatin1String(bestemmingen[o.trek(5, 1) - 1][variant - 1]);
    o.reseed();
    const QString naam = QLatin1String(reizigers[o.trek(5, 1) - 1][variant - 1]);
    o.reseed();
    const int h = o.trek(11, 1);
    const int m = o.trek(10, 0) * 5 + 10;
    const Dagdeel deel = dagdeel(h, o.trek(2, 1));
    o.reseed();
    // The wait is 2 to 4 hours and 20 to 45 minutes in steps of 5; the watch minute m is 10 to 55.
    const int u = o.trek(3, 2);
    const int w = o.trek(6, 0) * 5 + 20;

    // Arrival t:m on the 24-hour clock, departure d:e.
    const int t = h + deel.erbij;
    int d = t + u, e = m + w;
    // Example: 9:40 in the evening is t = 21; a wait of 3:35 gives 24:75, which carries to 25:15
    // and then wraps to 01:15.
    if (e >= 60) {
        e -= 60;
        ++d;
    }
    // t is at most 23 and one carry adds one hour, so a single subtraction of 24 is enough.
    if (d > 23) d -= 24;

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("wachten.bmp"));
    o.reseed();
    // Stays 2 for the exercises after this one.
    pic.setDrawWidth(2);
    const QColor zwart = paletteColor(0);
    pic.lineStep(0, 0, 3780, 2080, zwart, Box::Outline);
    pic.lineStep(3780, 0, 1580, 2080, zwart, Box::Outline);
    // The hands show the watch hour h, not the 24-hour t.
    klok::wijzers(pic, 2400, 1020, h, m, 450, 600, zwart, 50);

    pic.setFontSize(9);
    const QColor blauw = paletteColor(1), rood = paletteColor(12);
    const auto bord = [&](double y, const QColor& kleur, const QString& tekst) {
        pic.setForeColor(kleur);
        tekenen::printOp(pic, 3900, y, tekst);
    };
    bord(100, blauw, "VLUCHT:");
    // The flight letter comes from character codes 65 to 90 and the flight number from 100 to 999;
    // the pier is 1 to 9 with a letter from codes 65 to 69.
    const QString letter = QChar(static_cast<char16_t>(o.trek(26, 65)));
    bord(300, blauw, letter + getal(o.trek(900, 100)));
    bord(600, rood, "BESTEMMING:");
    bord(800, rood, bestemming);
    bord(1100, blauw, "VERTREKTIJD:");
    // Both departure parts are padded because the hour can wrap below 10 and the minute can fall
    // below 10 after a carry.
    bord(1300, blauw, tijdtekst::tweeCijfers(d) + ":" + tijdtekst::tweeCijfers(e) + " uur");
    const int pier = o.trek(9, 1);
    bord(1600, rood, "PIER: " + str(pier) + QChar(static_cast<char16_t>(o.trek(5, 65))));

    // Answer 2 keeps the hours, answer 3 adds minutes and answer 4 takes some away, so the four
    // always differ.
    o.antwoord1 = wachttijd(u, w);
    o.reseed();
    const float s = o.rnd();
    // Answer 2 shifts only the minutes, by 10 or by 5 in either direction, depending on s.
    o.antwoord2 =
        s <= 0.5f ? wachttijd(u, w - 10 + 20 * o.trek(2, 0)) : wachttijd(u, w - 5 + 10 * o.trek(2, 0));
    {
        const int r1 = o.trek(2, 0), r2 = o.trek(2, 0);
        o.antwoord3 = wachttijd(u - 1 + 2 * r1, w + 5 + 5 * r2);
    }
    {
        const int r1 = o.trek(2, 0), r2 = o.trek(2, 0);
        o.antwoord4 = wachttijd(u - 1 + 2 * r1, w - 5 - 5 * r2);
    }

    o.vraagtekst = {naam + " gaat per vliegtuig naar",
                    bestemming + ". Op het horloge zie je hoe",
                    "laat " + voornaamwoord + " " + deel.naam + " de vertrekhal",
                    "binnenkomt.",
                    "Daarnaast zie je hoe laat " + voornaamwoord + " vertrekt.",
                    "Hoe lang moet " + naam + " wachten?"};

    // Whole hours from the full hour after arrival to departure.
    const int heleUren = (60 - m) + e >= 60 ? u - 1 : u;
    o.uitlegtekst = {
        "De tijd van het horloge is" + str(t) + ":" + getal(m) + " uur.",
        "Je maakt eerst het uur vol met" + str(60 - m) + " minuten tot" + str(t + 1) + ":00 uur.",
        "Dan is het naar" + str(d) + ":" + tijdtekst::tweeCijfers(e) + " uur nog" + str(heleUren) + " uur",
        e == 0 ? QStringLiteral("verder.") : "en" + str(e) + " minuten.",
        "In totaal duurt het dus" + str(u) + " uur en" + str(w) + " minuten."};

    // The hint wording follows the traveller's gender.
    if (jongen) {
        o.hulptekst1 = {"Kijk hoe laat het is. Maak dan eerst", "het uur vol... "};
        o.hulptekst2 = {"Kijk op het horloge en maak eerst het", "uur vol. Kijk dan hoeveel uren en minuten",
                        "er dan nog bijkomen...."};
    } else {
        o.hulptekst1 = {"Kijk op het horloge hoe laat het is. Maak dan", "eerst het uur vol... "};
        o.hulptekst2 = {"Kijk op het horloge en maak het uur", "vol. Kijk vervolgens hoeveel uren en",
                        "hoeveel minuten er nog bijkomen...."};
    }
}
