#include "exercises/mental/mental.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::str;

namespace {

// One of the four numbers: its whole part, then the hundredths as two digits; a final 0 is
// dropped by a coin, so 7,30 may read 7,3.
QString getalTekst(Oefening& o, int honderdsten, int& heel) {
    const QString cijfers = QStringLiteral("%1").arg(honderdsten, 2, 10, QLatin1Char('0'));
    heel = o.trek(10, 1);
    QString t = str(heel) + "," + cijfers;
    if (t.endsWith(QLatin1Char('0')) && o.rnd() < 0.5f) t.chop(1);
    return t;
}

struct Viertal {
    QString x[4];
    int w[4] = {};
};

// Two pairs whose decimals make a whole, the second pair's decimals unlike the first's.
Viertal trekViertal(Oefening& o) {
    Viertal v;
    for (;;) {
        const int a = o.trek(19, 0) * 5 + 5;
        v.x[0] = getalTekst(o, a, v.w[0]);
        v.x[1] = getalTekst(o, 100 - a, v.w[1]);
        const int c = o.trek(19, 0) * 5 + 5;
        if (c == a || c == 100 - a) continue;
        v.x[2] = getalTekst(o, c, v.w[2]);
        v.x[3] = getalTekst(o, 100 - c, v.w[3]);
        return v;
    }
}

} // namespace

void Z_komma_09_06_click(Oefening& o) {
    const int variant = o.variant(6);
    o.tijdslimiet = 20;
    o.reseed();

    // Positions p1 to p4 of x1 to x4: the partner of p1 is p3 or p4.
    const bool partnerAchteraan = variant == 2 || variant == 4 || variant == 5;
    int t = 0, s1 = 0, s2 = 0, goed = 0;
    QString p[4];
    for (;;) {
        o.reseed();
        if (variant <= 2) t = o.trek(40, 60);
        const Viertal v = trekViertal(o);
        p[0] = v.x[0];
        p[1] = v.x[2];
        p[2] = partnerAchteraan ? v.x[3] : v.x[1];
        p[3] = partnerAchteraan ? v.x[1] : v.x[3];
        s1 = v.w[0] + v.w[1] + 1;
        s2 = v.w[2] + v.w[3] + 1;
        goed = variant <= 2 ? t - s1 - s2 : variant <= 4 ? s1 + s2 : s1 - s2;
        o.antwoord1 = str(goed);
        int afstand[3] = {};
        for (int i = 0; i < 3; ++i)
            afstand[i] = o.rnd() < 0.5f ? -(i + 1) : i + 1;
        o.antwoord2 = str(goed + afstand[0]);
        o.antwoord3 = str(goed + afstand[1]);
        o.antwoord4 = str(goed + afstand[2]);
        if (goed >= 1 && goed + afstand[0] >= 1 && goed + afstand[1] >= 1 && goed + afstand[2] >= 1) break;
    }
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = o.antwoord(i).trimmed();

    QString som;
    switch (variant) {
    case 1:
    case 2:
        som = str(t) + " -" + p[0] + " -" + p[1] + " -" + p[2] + " -" + p[3];
        break;
    case 3:
    case 4:
        som = p[0] + " +" + p[1] + " +" + p[2] + " +" + p[3];
        break;
    case 5:
        som = p[0] + " -" + p[1] + " -" + p[2] + " +" + p[3];
        break;
    default:
        som = p[0] + " -" + p[1] + " +" + p[2] + " -" + p[3];
        break;
    }
    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(0));
    pic.setFontSize(12);
    pic.setForeColor(paletteColor(14));
    pic.setCurrent(400, 600);
    pic.print("Hoeveel is " + som + " ?");

    o.vraagtekst[2] = "Kijk hiernaast...";
    o.vraagtekst[4] = "Je hebt niet veel tijd!";

    const QString partner1 = partnerAchteraan ? p[3] : p[2];
    const QString partner2 = partnerAchteraan ? p[2] : p[3];
    const QString antwoord = o.antwoord1;
    QString slot;
    switch (variant) {
    case 1:
        slot = "De uitkomst van deze som is dus" + str(t) + " -" + str(s1) + " -" + str(s2) + " = " +
               antwoord + ".";
        break;
    case 2:
        slot =
            "Het goede antwoord is dus" + str(t) + " -" + str(s1) + " -" + str(s2) + " = " + antwoord + ".";
        break;
    case 3:
        slot = "De uitkomst is dus" + str(s1) + " +" + str(s2) + " = " + antwoord + ".";
        break;
    case 4:
        slot = "Alles opgeteld komt er dus uit: " + antwoord + ".";
        break;
    case 5:
        slot = "De uitkomst is dus:" + str(s1) + " -" + str(s2) + " = " + antwoord + ".";
        break;
    default:
        slot = "Bij elkaar is dat dus:" + str(s1) + " -" + str(s2) + " = " + antwoord + ".";
        break;
    }
    o.uitlegtekst = {"Als je goed naar de getallen kijkt, zie je dat je",
                     "sommige getallen makkelijk kunt optellen tot een",
                     "mooi geheel getal. Hier zijn dat niet alleen" + p[0],
                     "en" + partner1 + " (samen" + str(s1) + "), maar ook" + p[1] + " en" + partner2 +
                         " (samen" + str(s2) + ").",
                     slot};
}
