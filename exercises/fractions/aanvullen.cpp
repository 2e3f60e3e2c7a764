/*
 * Builds the question W p/q - ../q = s/q. A loop draws a proper fraction p/q, a numerator s
 * coprime with q and a right position g. It repeats until the missing numerator R = Wq + p - s
 * keeps every answer R - g + i at least 1. The sum is drawn with the dots and a bar wide enough
 * for any of the four answers, and the explanation script writes R over the dots. Both menu
 * handlers run this same exercise.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::cijfers;
using tekenen::printOp;
using tekst::breuk;
using tekst::getal;
using tekst::str;

namespace {

// Where the explanation writes the answer over the dots: one digit at 2490, each further digit 80
// twips further left (answers reach three digits).
int antwoordX(int antwoord) {
    // Worked: one digit gives 2490, two digits 2410 and three digits 2330.
    return 2490 - 80 * (cijfers(antwoord) - 1);
}

// Both titles give this one exercise: W p/q - ../q = s/q, with W the variant.
void aanvullen(Oefening& o) {
    const int W = o.variant(9);

    int p = 0, q = 0, s = 0, R = 0, g = 0;
    for (;;) {
        o.reseed();
        const int A = o.trek(9, 1);
        // B is at least A + 2, so p/q is proper and q is never 1 after simplifying; s therefore
        // always has 1 to q - 1 to draw from.
        const int B = A + 2 + o.trek(7, 0);
        const breuken::Breuk pq = breuken::vereenvoudigd(A, B);
        p = pq.teller;
        q = pq.noemer;
        do
            s = o.trek(q - 1, 1);
        while (reken::ggd(s, q) > 1);
        // Worked: W = 2 with 3/6 gives p/q = 1/2 and s = 1, so R = 4 + 1 - 1 = 4. With g = 3 the
        // answers are 2, 3, 4 and 5.
        R = W * q + p - s;
        o.reseed();
        g = o.trek(4, 1);
        // Since s < q and p >= 1, R is at least 2, so only g = 3 or 4 with a small R forces a new
        // draw. For example, W = 1, 1/2 and s = 1 give R = 2.
        if (R >= g) break;
    }
    o.goedepositie = static_cast<qint16>(g);

    o.vraagtekst[2] = "Kijk hiernaast...";
    o.vraagtekst[4] = "Op de stippeltjes moet nog";
    o.vraagtekst[5] = "een getal staan.";
    o.vraagtekst[7] = "Welk getal is dat?";

    auto& pic = o.plaatje;
    const QColor geel = paletteColor(14);
    // A denominator of one digit stands 80 twips right of one of two.
    const auto noemer = [&](double x0) { printOp(pic, x0 - 80 * (cijfers(q) - 2), 1000, getal(q)); };
    pic.setBackColor(paletteColor(1));
    pic.setDrawWidth(2);
    pic.setForeColor(geel);
    pic.setFontSize(20);
    printOp(pic, tekenen::voorStreep(pic, 1000, str(W), 1350), 700, str(W));
    pic.setFontSize(12);
    printOp(pic, 1400, 550, str(p));
    pic.lineStep(1350, 950, 350, 0, geel);
    noemer(1400);
    pic.setFontSize(20);
    printOp(pic, 2000, 700, QStringLiteral("-"));
    printOp(pic, 2450, 450, QStringLiteral(".."));
    pic.setFontSize(12);
    // The bar reaches across each of the four answers where the explanation would write it, so
    // that its length tells nothing of the right one.
    const auto antwoord = [&](int i) {
        return tekenen::Geplaatst{static_cast<double>(antwoordX(R - g + i)), getal(R - g + i)};
    };
    const tekenen::Streep streep =
        tekenen::over(pic, 2350, 2700, {antwoord(1), antwoord(2), antwoord(3), antwoord(4)});
    pic.line(streep.van, 950, streep.tot, 950, geel);
    noemer(2400);
    pic.setFontSize(20);
    printOp(pic, 3000, 700, QStringLiteral("="));
    pic.setFontSize(12);
    printOp(pic, 3270 - 80 * (cijfers(s) - 2), 550, str(s));
    pic.lineStep(3350, 950, 250, 0, geel);
    noemer(3350);

    o.uitlegtekst = {"Schrijf voor het getal " + getal(W) + " de breuk " + breuk(W * q, q) +
                         ". Tel daar die " + breuk(p, q),
                     "bij op. Dan krijg je " + breuk(W * q + p, q) + ". Om daar " + breuk(s, q) +
                         " van over te houden",
                     "moet je er " + breuk(R, q) + " van aftrekken.",
                     "Op de stippeltjes moet dus het getal " + getal(R) + " staan."};

    // The first script line repeats the dots' position and size with field 1 in the colour place.
    // The second writes R at size 12 where antwoordX puts it.
    o.uitlegscript = {QStringLiteral("PRINT_2450_450_1_20_.."),
                      breuken::print(antwoordX(R), 550, 12, 12, getal(R))};

    const QString een = tekst::een();
    o.hulptekst1 = {"Eerste stap: maak van die " + getal(W) + " een breuk..."};
    if (W % 2 == 1)
        o.hulptekst2 = {"Eerste stap: maak van die " + getal(W) + " een breuk.",
                        "Tweede stap: tel daar de streepbreuk bij op.", "Je krijgt dan " + een + " breuk.",
                        "Derde stap: trek die rechter streepbreuk ervan af..."};
    else
        o.hulptekst2 = {"Eerste stap: maak van die " + getal(W) + " een breuk.",
                        "Tweede stap: tel daar de streepbreuk bij op, zodat je", een + " breuk krijgt.",
                        "Derde stap: trek die rechter streepbreuk ervan af..."};

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = str(R - g + i);
}

} // namespace

void M_aanvullen_1_03_14_click(Oefening& o) {
    aanvullen(o);
}

void M_aanvullen_2_03_14_click(Oefening& o) {
    aanvullen(o);
}
