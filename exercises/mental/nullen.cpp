/*
 * Builds a timed exercise that multiplies or divides a decimal number by 10, 100, 1.000 or 10.000.
 * The number is held as digit strings in Getal, so every answer is made by moving the comma in the
 * text rather than by arithmetic. keuze picks the factor, the time limit and a row of schuiven,
 * whose first shift is the correct one. Variants 1 to 3 divide and variants 4 and 5 multiply; the
 * variant also sets the shape of the number.
 */
#include "exercises/mental/mental.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace {

// A number held as its digits before and after the comma; the answers only move the comma.
struct Getal {
    QString heel; // empty for a number below one
    QString achter;

    QString tekst() const {
        return (heel.isEmpty() ? QStringLiteral("0") : heel) + (achter.isEmpty() ? QString() : "," + achter);
    }

    // Times 10^k: the comma k places to the right, superfluous leading zeros dropped.
    QString rechts(int k) const {
        // All digits are joined first. With more decimals than k, the comma goes k digits after
        // the whole part; otherwise zeros fill up, so heel "35", achter "2" and k = 3 give 35200.
        QString s = heel + achter;
        if (achter.size() > k)
            s.insert(heel.size() + k, QLatin1Char(','));
        else
            s += QString(k - achter.size(), QLatin1Char('0'));
        // Leading zeros are removed unless a comma follows: achter "007" with k = 2 becomes "00,7"
        // and then "0,7".
        while (s.size() > 1 && s[0] == QLatin1Char('0') && s[1] != QLatin1Char(','))
            s.remove(0, 1);
        return s;
    }

    // Divided by 10^k: the comma k places to the left.
    QString links(int k) const {
        // With no more whole digits than k, zeros pad in front of them: heel "7" with k = 3 gives
        // "0,007", and heel "35", achter "07" with k = 2 gives "0,3507".
        if (heel.size() <= k) return "0," + QString(k - heel.size(), QLatin1Char('0')) + heel + achter;
        return heel.left(heel.size() - k) + "," + heel.right(k) + achter;
    }
};

QString cijfer(Oefening& o) {
    return tekst::getal(o.trek(9, 1));
}

// The digits after the comma for shape s of the numbers below one, with the two upper shape
// ranges of the variant (19-24 and 25-27, or 19-22 and 23-26).
QString kleineVorm(Oefening& o, int s, int grens1, int grens2) {
    // The shape draw s picks a pattern, with lower s giving leading zeros: up to 6 "00d", up to 12
    // "0d", up to 18 "0dd", then one, two or three digits up to grens1, up to grens2 and above.
    // Each d is a digit from 1 to 9.
    if (s <= 6) return "00" + cijfer(o);
    if (s <= 12) return "0" + cijfer(o);
    if (s <= 18) {
        // The draws sit in separate statements because C++ does not fix the evaluation order of
        // the operands of +; this keeps the digits in the order they were drawn.
        const QString b = cijfer(o);
        return "0" + b + cijfer(o);
    }
    if (s <= grens1) return cijfer(o);
    const QString b = cijfer(o);
    if (s <= grens2) return b + cijfer(o);
    const QString c = cijfer(o);
    return b + c + cijfer(o);
}

// A comma shift: rechts moves the comma right, and plaatsen is the number of places.
struct Schuif {
    bool rechts;
    int plaatsen;
};

// The shifts of the four answers by sum and factor; the fourth by the coin.
const Schuif schuiven[2][4][5] = {
    {{{false, 1}, {false, 2}, {true, 1}, {true, 2}, {false, 3}},
     {{false, 2}, {false, 1}, {true, 2}, {true, 1}, {false, 3}},
     {{false, 3}, {false, 4}, {true, 3}, {false, 1}, {false, 2}},
     {{false, 4}, {false, 3}, {false, 2}, {false, 1}, {true, 4}}},
    {{{true, 1}, {false, 1}, {true, 2}, {true, 3}, {false, 2}},
     {{true, 2}, {true, 1}, {false, 2}, {false, 1}, {true, 3}},
     {{true, 3}, {true, 4}, {false, 3}, {true, 1}, {true, 2}},
     {{true, 4}, {true, 3}, {false, 4}, {true, 1}, {true, 2}}},
};

} // namespace

void M_nullen_09_06_click(Oefening& o) {
    const int variant = o.variant(5);
    o.reseed();

    const int keuze = o.trek(4, 1);
    static const qint16 tijden[4] = {8, 10, 11, 12};
    // keuze from 1 to 4 indexes tijden, factoren and the row of schuiven together, so the three
    // tables must keep the same order.
    o.tijdslimiet = tijden[keuze - 1];
    static const char* const factoren[4] = {"10", "100", "1.000", "10.000"};
    const QString factor = QLatin1String(factoren[keuze - 1]);

    Getal g;
    if (variant == 1) {
        int a = 0;
        switch (keuze) {
        case 1:
            a = o.trek(9, 1);
            break;
        case 2:
            // Dividends for 100 and up are odd, so the division always leaves decimals.
            a = o.trek(49, 0) * 2 + 1;
            break;
        case 3:
            a = o.trek(490, 0) * 2 + 1;
            break;
        default:
            a = o.trek(4900, 0) * 2 + 1;
            break;
        }
        g.heel = tekst::getal(a);
    } else if (variant == 2 || variant == 4) {
        const int s = o.trek(30, 1);
        g.achter = variant == 2 ? kleineVorm(o, s, 24, 27) : kleineVorm(o, s, 22, 26);
    } else if (variant == 3) {
        const int s = o.trek(30, 1);
        g.heel = tekst::getal(o.trek(99, 1));
        if (s <= 6)
            g.achter = "0" + cijfer(o);
        else if (s <= 12) {
            const QString b = cijfer(o);
            g.achter = "0" + b + cijfer(o);
        } else if (s <= 18)
            g.achter = "00" + cijfer(o);
        else if (s <= 24)
            g.achter = cijfer(o);
        else {
            const QString b = cijfer(o);
            if (s <= 27)
                g.achter = b + cijfer(o);
            else {
                const QString c = cijfer(o);
                g.achter = b + c + cijfer(o);
            }
        }
    } else {
        const int s = o.trek(30, 1);
        g.heel = tekst::getal(o.trek(90, 10));
        if (s <= 6)
            g.achter = "00" + cijfer(o);
        else if (s <= 12)
            g.achter = "0" + cijfer(o);
        else if (s <= 18) {
            const QString b = cijfer(o);
            g.achter = "0" + b + cijfer(o);
        } else if (s <= 22)
            g.achter = cijfer(o);
        else if (s <= 26) {
            const QString b = cijfer(o);
            g.achter = b + cijfer(o);
        } else
            g.achter = tekst::getal(o.trek(400, 0) * 2 + 101);
    }

    const bool maal = variant >= 4;
    // Row index 0 divides and 1 multiplies. The first entry of every row shifts by keuze places
    // and is the correct answer, and the fourth answer takes entry 3 or 4 by a coin.
    const Schuif(&rij)[5] = schuiven[maal ? 1 : 0][keuze - 1];
    const auto schuif = [&g](const Schuif& s) {
        return s.rechts ? g.rechts(s.plaatsen) : g.links(s.plaatsen);
    };
    o.antwoord1 = schuif(rij[0]);
    o.antwoord2 = schuif(rij[1]);
    o.antwoord3 = schuif(rij[2]);
    o.antwoord4 = schuif(o.rnd() < 0.5f ? rij[3] : rij[4]);
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = tekst::duizend(o.antwoord(i));

    auto& pic = o.plaatje;
    tekenen::snelbord(pic, 12,
                      {{1200, 600,
                        maal ? "Hoeveel is " + factor + " x " + g.tekst() + " ?"
                             : "Hoeveel is " + g.tekst() + " : " + factor + " ?"}});

    o.vraagtekst[2] = "Kijk hiernaast...";
    o.vraagtekst[4] = "Je hebt niet veel tijd!";

    const QString stappen = keuze == 1 ? QStringLiteral("1 stap") : QStringLiteral("%1 stappen").arg(keuze);
    if (maal)
        o.uitlegtekst = {"Als je met 10, 100, 1.000 of 10.000 vermenigvuldigt,",
                         "gaat de komma 1, 2, 3 of 4 stappen naar rechts. Als er",
                         "geen komma in het getal staat, kun je er een achter dat",
                         "getal denken. In deze som moet de komma dus",
                         stappen + " naar rechts: " + o.antwoord1 + "."};
    else
        o.uitlegtekst = {"Als je door 10, 100, 1.000 of 10.000 deelt, moet",
                         "je de komma 1, 2, 3 of 4 plaatsen naar links verschuiven.",
                         "Als er geen komma in het getal staat, kun je die",
                         "achter dat getal denken. In deze som gaat de komma",
                         stappen + " naar links: " + o.antwoord1 + "."};
}
