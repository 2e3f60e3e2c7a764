/*
 * Supplies the shared parts of the two exchange exercises. trekken draws the variant, a higher and
 * a lower rate for each of the five currencies, a child and an amount, each group after its own
 * reseed. Each exercise then picks its rate and passes its right answer to antwoorden. koersbord
 * shows all five currencies' rates, not only the one asked about. Rates are kept as integer
 * hundredths.
 */
#include "exercises/money/vreemd_geld.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;

namespace vreemdgeld {

namespace {

struct Koers {
    int hoogste, hoogBereik, marge; // higher: hoogste + int(bereik u); lower: higher - marge - int(5u)
};

// Example: for the first currency, a drawn 3 gives a higher rate of 114, written 1.14. A drawn 2
// then gives a lower rate of 114 - 5 - 2 = 107, so the lower rate is always at least marge below
// the higher.
const Koers koersen[5] = {{111, 6, 5}, {55, 5, 5}, {72, 5, 5}, {162, 5, 10}, {66, 4, 5}};

const char* const kinderen[10][2] = {
    {"Natasja", "Zij"}, {"Youri", "Hij"}, {"Ronald", "Hij"}, {"Jolanda", "Zij"}, {"Hennie", "Zij"},
    {"Lesley", "Hij"},  {"Conny", "Zij"}, {"Milan", "Hij"},  {"Millie", "Zij"},  {"Henk", "Hij"},
};

} // namespace

const Valuta& valuta(int nummer) {
    // The table is a function-level static, built on the first call, because one country name is
    // put together with tekst::teken at run time.
    static const Valuta valuta[5] = {
        {"de Verenigde Staten", "Amerikaanse dollars", "Amerikaanse dollar", "Amer. Dollar"},
        {"Australi" + tekst::teken(235), "Australische dollars", "Australische dollar", "Austr. Dollar"},
        {"Canada", "Canadese dollars", "Canadese dollar", "Canadese Dollar"},
        {"Engeland", "Engelse ponden", "Engelse pond", "Engels Pond"},
        {"Zwitserland", "Zwitserse francs", "Zwitserse franc", "Zwitserse Franc"},
    };
    return valuta[nummer - 1];
}

Trekking trekken(Oefening& o) {
    Trekking t;
    t.variant = o.variant(5);

    o.reseed();
    for (int i = 0; i < 5; ++i) {
        t.hoog[i] = koersen[i].hoogste + o.trek(koersen[i].hoogBereik, 0);
        t.laag[i] = t.hoog[i] - koersen[i].marge - o.trek(5, 0);
    }

    o.reseed();
    const int kind = o.trek(10, 1);
    t.naam = QLatin1String(kinderen[kind - 1][0]);
    t.voornaamwoord = QLatin1String(kinderen[kind - 1][1]);

    o.reseed();
    // Amounts run from 300 euros up in steps of 10.
    t.bedrag = 300 + 10 * o.trek(50, 0);
    return t;
}

void antwoorden(Oefening& o, int n) {
    o.antwoord1 = tekst::puntVoorLaatsteDrie(n);
    // The offsets above and below differ in size (+4/-6, +9/-11, +14/-16), so the four choices are
    // always four different numbers.
    o.antwoord2 = tekst::puntVoorLaatsteDrie(n + 4 - 10 * o.trek(2, 0));
    o.antwoord3 = tekst::puntVoorLaatsteDrie(n + 9 - 20 * o.trek(2, 0));
    o.antwoord4 = tekst::puntVoorLaatsteDrie(n + 14 - 30 * o.trek(2, 0));
}

void koersbord(platform::Picture& pic, const Trekking& t) {
    pic.setBackColor(paletteColor(2));
    pic.setFontSize(8.25);
    pic.setForeColor(paletteColor(14));
    for (int i = 0; i < 5; ++i) {
        const double y = 350 + 300 * i;
        tekenen::printOp(pic, 500, y, valuta(i + 1).label);
        tekenen::printOp(pic, 2000, y, koersPunt(t.hoog[i]));
        tekenen::printOp(pic, 3000, y, koersPunt(t.laag[i]));
    }
    pic.lineStep(4000, 500, 1200, 1000, paletteColor(14), platform::Box::Filled);
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(8);
    tekenen::printOp(pic, 4100, 600, QStringLiteral("KOERSEN"));
    tekenen::printOp(pic, 4100, 900, QStringLiteral("OVERZICHT"));
    tekenen::printOp(pic, 4100, 1200, "in " + tekst::euro());
}

QString koersKomma(int honderdsten) {
    return tekst::centen(honderdsten);
}

QString koersPunt(int honderdsten) {
    return tekst::vasteDecimalenMetPunt(honderdsten, 2);
}

} // namespace vreemdgeld
