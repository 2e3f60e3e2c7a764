#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace {

QString eenheid(int c) {
    static const char* const woorden[] = {"",     "",    "twee",  "drie", "vier",
                                          "vijf", "zes", "zeven", "acht", "negen"};
    return c == 1 ? tekst::een() : QString::fromLatin1(woorden[c]);
}

QString honderdtal(int c) {
    if (c == 0) return QString();
    return c == 1 ? QStringLiteral("honderd") : eenheid(c) + "honderd";
}

// The two last digits of a group, units before tens as Dutch says them: 21 "éénentwintig".
QString tientallen(int t, int u) {
    static const char* const tienen[] = {"tien",     "elf",     "twaalf",    "dertien",  "veertien",
                                         "vijftien", "zestien", "zeventien", "achttien", "negentien"};
    static const char* const tigen[] = {"",        "",       "twintig",  "dertig",  "veertig",
                                        "vijftig", "zestig", "zeventig", "tachtig", "negentig"};
    if (t == 1) return QString::fromLatin1(tienen[u]);
    QString woord;
    if (u != 0) {
        // No diaeresis: "tweeen", "drieen".
        woord = u == 1 ? tekst::een() + "en" : eenheid(u) + "en";
    }
    return woord + QString::fromLatin1(tigen[t]);
}

} // namespace

void B_letters_11_01_click(Oefening& o) {
    const int variant = o.variant(3);
    using tekst::getal;

    QString tekst;
    for (;;) {
        o.reseed();
        const int u0 = o.trek(10, 0), t0 = o.trek(9, 1), h0 = o.trek(10, 0);
        const int u1 = o.trek(10, 0), t1 = o.trek(9, 1), h1 = o.trek(9, 1), m = o.trek(9, 1);
        o.reseed();

        QString boven, bovenFout;
        switch (variant) {
        case 1:
            boven = getal(t1) + getal(u1);
            bovenFout = getal(u1) + getal(t1);
            break;
        case 2:
            boven = getal(h1) + getal(t1) + getal(u1);
            bovenFout =
                o.rnd() <= 0.5f ? getal(t1) + getal(h1) + getal(u1) : getal(h1) + getal(u1) + getal(t1);
            break;
        default:
            boven = getal(m) + "." + getal(h1) + getal(t1) + getal(u1);
            bovenFout = o.rnd() <= 0.5f ? getal(h1) + "." + getal(m) + getal(t1) + getal(u1)
                                        : getal(m) + "." + getal(h1) + getal(u1) + getal(t1);
            break;
        }
        const QString laatst = getal(h0) + getal(t0) + getal(u0);
        const QString laatstFout =
            o.rnd() <= 0.5f ? getal(t0) + getal(h0) + getal(u0) : getal(h0) + getal(u0) + getal(t0);

        o.antwoord1 = boven + "." + laatst;
        o.antwoord2 = bovenFout + "." + laatst;
        o.antwoord3 = boven + "." + laatstFout;
        o.antwoord4 = bovenFout + "." + laatstFout;
        if (o.antwoord1 == o.antwoord2 || o.antwoord1 == o.antwoord3 || o.antwoord2 == o.antwoord4) continue;

        const QString duizendtal =
            (variant == 1 ? QString() : honderdtal(h1)) + tientallen(t1, u1) + "duizend";
        const QString rest = honderdtal(h0) + tientallen(t0, u0);
        tekst = duizendtal + " " + rest;
        if (variant == 3) tekst = eenheid(m) + "miljoen " + tekst;
        if (tekst.size() <= 56) break;
    }

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(14));
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(9);
    tekenen::printOp(pic, 50, 800, tekst);

    o.vraagtekst[2] = "Hiernaast zie je een getal";
    o.vraagtekst[3] = "dat helemaal in letters";
    o.vraagtekst[4] = "is geschreven.";
    o.vraagtekst[6] = "Hoe schrijf je het in cijfers?";
    o.uitlegtekst = {"Lees het getal per stukje. Als je een spatie",
                     "tegenkomt, zet dan een punt tussen de cijfers."};

    switch (variant) {
    case 1:
        o.fouttekst2 = {"De laatste drie cijfers zijn wel goed."};
        o.fouttekst3 = {"In het laatste deel van het getal zijn nog", "twee cijfers verwisseld."};
        o.fouttekst4 = {"Er staan vier cijfers nog niet op de goede", "plaats..."};
        break;
    case 2:
        o.fouttekst2 = {"In het linker deel van het getal zijn", "twee cijfers verwisseld..."};
        o.fouttekst3 = {"In het laatste deel van het getal zijn twee", "cijfers verwisseld."};
        o.fouttekst4 = {"Vier cijfers staan nog niet op de goede", "plaats, dus..."};
        break;
    default:
        o.fouttekst2 = {"De eerste twee cijfers zijn niet goed."};
        o.fouttekst3 = {"In het laatste deel van het getal staan",
                        "twee cijfers nog niet op de goede plaats."};
        o.fouttekst4 = {"Er staan vier cijfers nog niet op de juiste", "plaats..."};
        break;
    }
    o.uitlegscript[1] = "PRINT_1000_1700_1_12_in cijfers:  " + o.antwoord1;
}
