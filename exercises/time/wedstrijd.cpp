/*
 * Builds a volleyball end-time exercise: an announcement shows the date, competition, teams and
 * start time u:s, and the match lasts t minutes. A loop redraws everything until four end times
 * differ and each lands on a minute from 5 to 55. They are the true end time, the end times with
 * an hour counted as 90 or 100 minutes, and one an hour late. eind works out each of those sums,
 * and eindtijd formats the four that are accepted.
 */
#include "exercises/time/time.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/time/tijdtekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

const char* const weekdagen[7] = {"zondag",    "maandag", "dinsdag", "woensdag",
                                  "donderdag", "vrijdag", "zaterdag"};
const char* const klassen[3] = {"HOOFDKLASSE-", "OVERGANGSKLASSE-", "AFDELING-"};
const char* const regios[4] = {"NOORD", "OOST", "ZUID", "WEST"};

// End minutes lie from 5 to 55 in steps of 5, so only 5 needs its zero.
QString eindtijd(int uur, int minuut) {
    return str(uur) + (minuut == 5 ? QStringLiteral(":05 uur") : ":" + getal(minuut) + " uur");
}

QString letter(int code) {
    return QChar(static_cast<char16_t>(code));
}

struct Eindtijd {
    int uur = 0, minuut = 0;
    bool operator==(const Eindtijd&) const = default;
};

// The end time when an hour is counted as uurlengte minutes; false when its minute would be
// 0 or pass the hour.
bool eind(int u, int s, int t, int uurlengte, Eindtijd& tijd) {
    // Example: a start of 14:10 and t = 125 give 16:15 with 60, 15:45 with 90 and 15:35 with 100.
    tijd = {u + t / uurlengte, s + t % uurlengte};
    return tijd.minuut != 0 && tijd.minuut <= 55;
}

} // namespace

void B_wedstrijd_06_04_click(Oefening& o) {
    const int variant = o.variant(4);

    // Texts are written once the draws are accepted: most passes are thrown away.
    int u = 0, s = 0, t = 0, thuis1 = 0, thuis2 = 0, uit = 0, weekdag = 0, dag = 0, maand = 0, klasse = 0;
    Eindtijd a1, a2, a3, a4;
    for (;;) {
        o.reseed();
        // The start hour is 12 to 19 and the minute 0 to 55 in steps of 5; t is 65 to 235 in steps
        // of 5, except 120 and 180.
        u = o.trek(8, 12);
        s = o.trek(12, 0) * 5;
        o.reseed();
        t = o.trek(35, 0) * 5 + 65;
        if (t == 120 || t == 180) continue;
        o.reseed();
        // Team letters come from character codes 65 to 80 and 82 to 90; they appear only in the
        // picture.
        thuis1 = o.trek(16, 65);
        thuis2 = o.trek(9, 82);
        uit = o.trek(16, 65);
        o.reseed();
        weekdag = o.trek(7, 1);
        o.reseed();
        dag = o.trek(28, 1);
        maand = o.trek(12, 1);
        o.reseed();
        klasse = o.trek(3, 1);

        if (!eind(u, s, t, 60, a1)) continue;
        // Answer 3 keeps the right minute one hour late, so it passes the same minute check as
        // answer 1.
        a3 = {a1.uur + 1, a1.minuut};
        if (!eind(u, s, t, 90, a2) || !eind(u, s, t, 100, a4)) continue;
        if (!allemaalVerschillend({a1, a2, a3, a4})) continue;
        break;
    }
    o.antwoord1 = eindtijd(a1.uur, a1.minuut);
    o.antwoord2 = eindtijd(a2.uur, a2.minuut);
    o.antwoord3 = eindtijd(a3.uur, a3.minuut);
    o.antwoord4 = eindtijd(a4.uur, a4.minuut);
    const QString thuis = letter(thuis1) + "." + letter(thuis2) + ".V.C.";

    // s is a multiple of 5, so only 0 and 5 need padding.
    const QString beginminuut = s == 0 ? QStringLiteral("00") : s == 5 ? QStringLiteral("05") : getal(s);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));
    const QString datum =
        QLatin1String(weekdagen[weekdag - 1]) + " " + str(dag) + " " + tijdtekst::maand(maand);
    pic.setFontSize(12);
    pic.setForeColor(paletteColor(12));
    tekenen::printOp(pic, 2300 - 45 * datum.size(), 100, datum);
    // The variant picks the region; the class is drawn.
    const QString competitie = QLatin1String(klassen[klasse - 1]) + QLatin1String(regios[variant - 1]);
    pic.setFontSize(8.25);
    // Lines are centred near x = 2300 by their length: "AFDELING-OOST" has 13 characters and
    // starts at 2300 - 40 × 13 = 1780.
    tekenen::printOp(pic, 2300 - 40 * competitie.size(), 500, competitie);
    pic.setFontSize(18);
    pic.setForeColor(paletteColor(1));
    tekenen::printOp(pic, 1300, 900, thuis + " - " + letter(uit) + ".V.V.");
    pic.setFontSize(8.25);
    pic.setForeColor(paletteColor(0));
    tekenen::printOp(pic, 1800, 1600, "aanvang " + str(u) + ":" + beginminuut + " uur");

    o.vraagtekst = {"Hiernaast zie je de aankondiging", "van een volleybalwedstrijd.",
                    "Deze wedstrijd duurde in",         "totaal" + str(t) + " minuten.",
                    "Hoe laat was de wedstrijd",        "afgelopen?"};

    // Because eind rejects any end minute past 55, s + m stays within the hour, so the explanation
    // can add h hours and then m minutes without a carry.
    const int h = t / 60, m = t - 60 * h;
    o.uitlegtekst = {"De wedstrijd duurt" + str(t) + " minuten. Je kunt ook zeggen:",
                     getal(h) + " uur en" + str(m) + " minuten (want een uur is 60 minuten).",
                     "Ga eerst" + str(h) + " uur verder, dan kom je op" + str(u + h) + ":" + beginminuut +
                         " uur.",
                     "Doe er dan nog" + str(m) + " minuten bij, dan is", "het" + o.antwoord1 + "."};

    // Odd and even variants use different hint wording.
    if (variant % 2 == 1) {
        o.hulptekst1 = {"Reken eerst uit hoeveel uur en hoeveel minuten", "de wedstrijd duurde...."};
        o.hulptekst2 = {"Bereken om te beginnen hoeveel uur en hoeveel",
                        "minuten de wedstrijd duurde. Tel dan dat aantal",
                        "uren bij de begintijd op en ten slotte dat aantal", "minuten erbij..."};
    } else {
        o.hulptekst1 = {"Bereken om te beginnen hoeveel uur en hoeveel", "minuten de wedstrijd duurde...."};
        o.hulptekst2 = {"Eerst moet je nagaan hoeveel uur en hoeveel",
                        "minuten de wedstrijd duurde. Tel vervolgens dat aantal",
                        "uren bij de begintijd op. Daarna moet je dat aantal", "minuten er nog bij doen...."};
    }
}
