/*
 * Draws twelve monthly rain bars and asks for the difference between the wettest and the driest
 * month. Two different months are picked first; then the loop fills in the amounts and retries
 * until the four answers differ: the difference, the sum, the difference less 5 mm, and one of the
 * two amounts alone. The frame is drawn before the bars and the baseline after them, over their
 * feet. The variant only picks the bar colour and the wording of the error texts.
 */
#include "exercises/graphs/graphs.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "platform/palette.h"

#include <array>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

const char* const maanden[12] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                 "juli",    "augustus", "september", "oktober", "november", "december"};
// June and July share the label "ju".
const char* const kort[12] = {"ja", "fe", "ma", "ap", "me", "ju", "ju", "au", "se", "ok", "no", "de"};

// The box with a scale line every 5 mm, labels every 10 mm and the unit arrow.
void kader(platform::Picture& pic) {
    const QColor zwart = paletteColor(0), blauw = paletteColor(1);
    pic.setDrawWidth(2);
    pic.line(800, 1700, 800, 100, zwart);
    pic.line(4600, 1700, 4600, 100, zwart);
    pic.line(4600, 100, 800, 100, zwart);
    pic.setDrawWidth(1);
    for (int i = 1; i <= 8; ++i) {
        // Bars rise 90 twips per 5 mm from 1680, so the blue lines at 1680 - 180i mark 10i mm and
        // the grey ones, 90 lower, fall halfway between; for i = 3 the blue line at 1140 is the
        // top of a 30 mm bar.
        pic.line(810, 1770 - 180 * i, 4610, 1770 - 180 * i, paletteColor(7));
        pic.line(760, 1680 - 180 * i, 4580, 1680 - 180 * i, blauw);
    }
    for (int i = 1; i <= 8; ++i) {
        pic.setForeColor(blauw);
        pic.setFontSize(5);
        // Each label sits 110 twips above its blue line.
        tekenen::printOp(pic, 420, 1570 - 180 * i, str(10 * i));
    }
    tekenen::printOp(pic, 100, 400, "mm");
    pic.line(250, 700, 250, 1100, blauw);
    pic.line(250, 680, 150, 780, blauw);
    pic.line(250, 680, 360, 780, blauw);
}

} // namespace

void L_regenval_04_18_click(Oefening& o) {
    const int variant = o.variant(5);
    static const int balkkleuren[5] = {1, 3, 13, 6, 12};
    auto& pic = o.plaatje;

    o.reseed();
    pic.clear();
    kader(pic);
    const QColor balkkleur = paletteColor(balkkleuren[variant - 1]);

    int droog = 0, nat = 0;
    // Retries until the driest and the wettest month differ, since each of them gets its own fixed
    // amount.
    do {
        o.reseed();
        droog = o.trek(12, 1);
        o.reseed();
        nat = o.trek(12, 1);
    } while (nat == droog);

    // Amounts in units of 5 mm.
    std::array<int, 13> v{};
    int minst = 0, meest = 0, verschil = 0, som = 0, fout = 0, eentje = 0;
    for (;;) {
        o.reseed();
        minst = o.trek(5, 2);
        meest = o.trek(6, 11);
        // Every other month lies strictly between the two and never shows the difference itself.
        for (int i = 1; i <= 12; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (i == droog) {
                v[k] = minst;
            } else if (i == nat) {
                v[k] = meest;
            } else {
                o.reseed();
                v[k] = o.trek(meest - minst - 1, minst + 1);
                // Setting i to 0 restarts the fill from month 1 after the loop's increment, so
                // every in-between month is drawn again.
                if (v[k] == meest - minst) i = 0;
            }
        }
        o.reseed();
        // With minst 3 and meest 13, the answers become 50, 80, 45, and either 15 or 65 mm.
        verschil = 5 * (meest - minst);
        som = 5 * (meest + minst);
        // A slip of one unit below the right difference.
        fout = verschil - 5;
        eentje = o.rnd() < 0.5f ? 5 * minst : 5 * meest;
        // antwoord1 always holds the right difference; the other three are the mistakes that the
        // error texts describe.
        if (allemaalVerschillend({verschil, som, fout, eentje})) break;
    }

    // Bar k is 200 twips wide at x 900 + 300 (k - 1) and 90 twips high per unit.
    for (int k = 1; k <= 12; ++k)
        pic.line(900 + 300 * (k - 1), 1680, 1100 + 300 * (k - 1), 1680 - 90 * v[static_cast<std::size_t>(k)],
                 balkkleur, platform::Box::Filled);
    pic.setDrawWidth(2);
    pic.line(800, 1700, 4600, 1700, paletteColor(0));
    // The year is only a label.
    const int jaar = o.trek(82, 10);
    pic.setFontSize(12);
    pic.setForeColor(paletteColor(1));
    tekenen::printOp(pic, 4650, 400, "19" + getal(jaar));
    pic.setFontSize(8);
    for (int k = 1; k <= 12; ++k) {
        // (k - 1) / 3 runs from 0 to 3, so the label colour switches every three months: colour 0
        // for months 1 to 3 and 7 to 9, colour 12 for months 4 to 6 and 10 to 12.
        pic.setForeColor(paletteColor((k - 1) / 3 % 2 == 0 ? 0 : 12));
        tekenen::printOp(pic, 910 + 300 * (k - 1), 1760, QLatin1String(kort[k - 1]));
    }

    o.vraagtekst = {"In een grafiek is weergegeven",     "hoeveel mm regen in elke maand in",
                    "een bepaald jaar gevallen is.",     "Hoe groot is het verschil in regen-",
                    "val tussen de maand met de meeste", "en die met de minste regenval?"};
    o.antwoord1 = getal(verschil) + " mm";
    o.antwoord2 = getal(som) + " mm";
    o.antwoord3 = getal(fout) + " mm";
    o.antwoord4 = getal(eentje) + " mm";

    o.uitlegtekst = {"De natste maand van dat jaar is " + QLatin1String(maanden[nat - 1]) + ". In die maand",
                     "viel er" + str(5 * meest) + " mm regen (de hoogste kolom).",
                     "In de maand " + QLatin1String(maanden[droog - 1]) + " viel er" + str(5 * minst) +
                         " mm (de laagste kolom).",
                     "Als je het verschil moet hebben, moet je die hoeveelheden",
                     "van elkaar aftrekken:" + str(5 * meest) + " -" + str(5 * minst) + " is" +
                         str(verschil) + " mm."};

    const QString een = tekst::een();
    // fouttekst2 to fouttekst4 answer antwoord2 to antwoord4 in order: the sum, the slip of 5 mm
    // and the single amount.
    if (variant % 2 == 0) {
        o.fouttekst2 = {"Je hebt de getallen opgeteld.", "Je had ze van elkaar af moeten trekken."};
        o.fouttekst3 = {"Heb je een rekenfoutje gemaakt...?"};
        o.fouttekst4 = {"Je hebt slechts " + een + " getal", "afgelezen. Je moet twee getallen",
                        "gebruiken."};
    } else {
        o.fouttekst2 = {"Je had het verschil moeten berekenen in", "plaats van de getallen op te tellen."};
        o.fouttekst3 = {"Je hebt waarschijnlijk een rekenfoutje gemaakt.",
                        "Doe je berekening opnieuw en kies een ander antwoord."};
        o.fouttekst4 = {"Je hebt slechts " + een + " getal", "afgelezen in plaats van twee...",
                        "Kies een ander antwoord."};
    }
}
