#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/money/money.h"

#include "platform/palette.h"

#include <array>
#include <bitset>

using platform::paletteColor;
using tekst::euroCenten;
using tekst::getal;

namespace {

constexpr int soorten = 8;
// From 1 cent up to 2 euros.
const int waarden[soorten] = {1, 2, 5, 10, 20, 50, 100, 200};

const int beurzen[4][soorten] = {
    {2, 0, 2, 1, 0, 2, 3, 0},
    {3, 0, 0, 1, 1, 3, 2, 0},
    {0, 3, 0, 1, 1, 0, 2, 1},
    {0, 3, 2, 0, 1, 2, 0, 1},
};

// Whether some choice of coins from the purse adds up to exactly the amount. Every selection
// is tried, as a pupil would try them all, once per purse: the amounts found are kept.
bool gepast(int variant, int bedrag) {
    static const auto betaalbaar = [] {
        std::array<std::bitset<500>, 4> sommen;
        for (int v = 0; v < 4; ++v) {
            int keuze[soorten] = {};
            for (;;) {
                int som = 0;
                for (int i = 0; i < soorten; ++i)
                    som += keuze[i] * waarden[i];
                sommen[static_cast<std::size_t>(v)].set(static_cast<std::size_t>(som));
                // The next selection: count up like an odometer, 2 euros turning fastest.
                int i = soorten - 1;
                while (i >= 0 && keuze[i] == beurzen[v][i])
                    keuze[i--] = 0;
                if (i < 0) break;
                ++keuze[i];
            }
        }
        return sommen;
    }();
    return betaalbaar[static_cast<std::size_t>(variant - 1)].test(static_cast<std::size_t>(bedrag));
}

struct Betaling {
    int bedrag = 0;
    QString munten; // " 1 x € 1,00 + 2 x € 0,01"; without 1-cent coins no leading blank
};

Betaling betaalbaarBedrag(Oefening& o, const int (&beurs)[soorten]) {
    int aantal[soorten] = {};
    int nullen = 0;
    do {
        o.reseed();
        nullen = 0;
        for (int i = 0; i < soorten; ++i) {
            aantal[i] = o.trek(beurs[i] + 1, 0);
            if (aantal[i] == 0) ++nullen;
        }
    } while (nullen > 5); // at least three kinds of coins

    Betaling b;
    for (int i = soorten - 1; i >= 0; --i) {
        b.bedrag += aantal[i] * waarden[i];
        if (aantal[i] != 0)
            b.munten += ' ' + getal(aantal[i]) + " x " + euroCenten(waarden[i]) + (i > 0 ? " +" : "");
    }
    if (b.munten.endsWith(QLatin1Char('+'))) {
        b.munten.chop(1);
        b.munten = b.munten.trimmed();
    }
    return b;
}

} // namespace

void M_niet_gepast_05_07_click(Oefening& o) {
    const int variant = o.variant(4);
    const int(&beurs)[soorten] = beurzen[variant - 1];

    int a = 0;
    Betaling b[3];
    for (;;) {
        do {
            o.reseed();
            a = o.trek(300, 100);
        } while (gepast(variant, a));
        for (Betaling& x : b)
            x = betaalbaarBedrag(o, beurs);
        o.antwoord1 = euroCenten(a);
        o.antwoord2 = euroCenten(b[0].bedrag);
        o.antwoord3 = euroCenten(b[1].bedrag);
        o.antwoord4 = euroCenten(b[2].bedrag);
        if (vierVerschillend(o)) break;
    }

    // Each line starts again at x = 2000: a line end goes back to the left edge.
    auto& pic = o.plaatje;
    pic.setBold(true);
    pic.setFontSize(12);
    pic.setForeColor(paletteColor(1));
    pic.setCurrent(2000, 200);
    for (int i = 0; i < soorten; ++i) {
        if (beurs[i] == 0) continue;
        pic.setCurrentX(2000);
        pic.print(getal(beurs[i]) + " x " + euroCenten(waarden[i]));
    }

    o.vraagtekst[1] = "Hiernaast zie je over welke";
    o.vraagtekst[2] = "munten je beschikt.";
    o.vraagtekst[4] = "Welke van de vier gegeven bedragen";
    o.vraagtekst[5] = "kun je hiermee NIET gepast";
    o.vraagtekst[6] = "betalen?";

    o.uitlegtekst = {"Drie bedragen zijn gepast te betalen. Kijk maar:", o.antwoord2 + " =" + b[0].munten,
                     o.antwoord3 + " =" + b[1].munten, o.antwoord4 + " =" + b[2].munten,
                     "Het bedrag " + o.antwoord1 + " is niet gepast te betalen."};

    o.fouttekst2 = {"Het bedrag dat jij koos is wel gepast te betalen."};
    o.fouttekst3 = {"Dat bedrag is wel gepast te betalen."};
    o.fouttekst4 = {"Het bedrag dat jij koos is juist wel gepast te", "betalen."};
}
