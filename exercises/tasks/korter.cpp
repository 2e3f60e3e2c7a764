/*
 * Builds a colour-choice exercise: a sum of two repeated products must be picked out in its short
 * form as powers. Four 5-character codes (base, exponent, sign, base, exponent) hold the right
 * form and three wrong ones. The picture prints them with raised exponents in four coloured rows
 * placed by plaatsing::antwoordOp, and the answers are the colour names. o.variant decides whether
 * the sum's sign is + or x.
 */
#include "exercises/common/plaatsing.h"
#include "exercises/common/tekst.h"
#include "exercises/common/verschillend.h"
#include "exercises/tasks/macht.h"
#include "exercises/tasks/tasks.h"
#include "platform/palette.h"

#include <span>

using platform::paletteColor;
using tekst::getal;
using tekst::str;

namespace {

QString exponentwoord(int e) {
    static const char* const woorden[] = {"in het kwadraat", "tot de derde macht", "tot de vierde macht",
                                          "tot de vijfde macht", "tot de zesde macht"};
    return QLatin1String(woorden[e - 2]);
}

// aantal copies of grondtal joined by "x" with no blanks; aantal 1 gives the number alone.
QString rij(int grondtal, int aantal) {
    QString r = getal(grondtal);
    for (int i = 1; i < aantal; ++i)
        r += "x" + getal(grondtal);
    return r;
}

} // namespace

void L_korter_00_11_click(Oefening& o) {
    // Variant 1 joins the two products with "+", any other variant with "x"; t is the other sign,
    // used by the wrong-sign codes.
    const int variant = o.variant(2);
    const QString s = variant == 1 ? QStringLiteral("+") : QStringLiteral("x");
    const QString t = variant == 1 ? QStringLiteral("x") : QStringLiteral("+");

    int a = 0, b = 0, g1 = 0, g2 = 0;
    QString codes[5];
    for (;;) {
        o.reseed();
        a = o.trek(5, 2);
        b = o.trek(5, 2);
        g1 = o.trek(8, 2);
        // If both bases equalled their exponents, the swapped code would equal the right one; the
        // loop rejects each case on its own and also keeps the two bases apart.
        if (g1 == a) continue;
        g2 = o.trek(8, 2);
        if (g2 == b || g2 == g1) continue;
        // codes[1] is the right form, [2] swaps bases and exponents, [3] keeps them but takes the
        // other sign, and [4] does both; index 0 stays empty. Each part is read back as one
        // character below, so every number must have a single digit.
        codes[1] = getal(g1) + getal(a) + s + getal(g2) + getal(b);
        codes[2] = getal(a) + getal(g1) + s + getal(b) + getal(g2);
        codes[3] = getal(g1) + getal(a) + t + getal(g2) + getal(b);
        codes[4] = getal(a) + getal(g1) + t + getal(b) + getal(g2);
        if (allemaalVerschillend(std::span(codes + 1, 4))) break;
    }

    o.vraagtekst[1] = "Hieronder staat een som.";
    o.vraagtekst[2] = "Hoe kun je deze som";
    o.vraagtekst[3] = "korter opschrijven?";
    o.vraagtekst[5] = "       " + rij(g1, a) + " " + s + " " + rij(g2, b);
    o.vraagtekst[7] = "Kies de goede kleur.";

    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);

    // The rows follow the engine's placement table, so each comment meets its short form.
    auto& pic = o.plaatje;
    pic.setBold(true);
    pic.setBackColor(paletteColor(0));
    // Row colours by row number, with index 0 unused; antwoord1 to 4 name the rows in the same
    // order.
    static constexpr int kleuren[] = {0, 12, 15, 11, 14};
    for (int rijnummer = 1; rijnummer <= 4; ++rijnummer) {
        // plaatsing::antwoordOp picks which code shows in each row for right position p.
        const QString& code = codes[plaatsing::antwoordOp(p, rijnummer)];
        const double y = 300 + 400 * (rijnummer - 1);
        // The base line is at the row's y in size 12, and the exponent sits 100 higher in size
        // 8,25.
        const macht::Regel regel{y, 12, y - 100, 8.25};
        pic.setCurrent(2000, y);
        pic.setForeColor(paletteColor(kleuren[rijnummer]));
        pic.setFontSize(12);
        // Characters 0 and 3 are bases, 1 and 4 exponents, and 2 the sign; the last exponent ends
        // the line.
        pic.print(code.mid(0, 1), false);
        macht::exponent(pic, code.mid(1, 1), regel);
        pic.print(" " + code.mid(2, 1) + "  " + code.mid(3, 1), false);
        macht::exponent(pic, code.mid(4, 1), regel, true);
    }

    o.antwoord1 = "rood";
    o.antwoord2 = "wit";
    o.antwoord3 = "blauw";
    o.antwoord4 = "geel";

    o.uitlegtekst = {"Het getal" + str(g1) + " zie je" + str(a) + " keer staan, dus dat",
                     "is" + str(g1) + " " + exponentwoord(a) + ". Het getal" + str(g2) + " zie je" + str(b) +
                         " keer",
                     "staan, dus dat is" + str(g2) + " " + exponentwoord(b) + ".",
                     "Tussen de twee machten staat nog een " + s + " teken."};

    // fouttekst2 to 4 answer codes[2] to [4] in order; variant 2 words them for the x sign.
    if (variant == 1) {
        o.fouttekst2 = {"Je hebt de grondtallen en de exponenten", "verwisseld."};
        o.fouttekst3 = {"Er staan een + teken, geen x teken!"};
        o.fouttekst4 = {"Je hebt de grondtallen en exponenten met elkaar",
                        "verwisseld. Maar het teken tussen de", "machten klopt ook niet..."};
    } else {
        o.fouttekst2 = {"Je hebt de exponenten en de grondtallen", "met elkaar verwisseld."};
        o.fouttekst3 = {"Er staat een x teken, geen + teken!"};
        o.fouttekst4 = {"Je hebt twee dingen verkeerd gedaan. Je hebt niet",
                        "alleen de exponenten en grondtallen verwisseld, maar",
                        "ook het teken tussen de machten verkeerd gekozen.", "Probeer een ander antwoord."};
    }
}
