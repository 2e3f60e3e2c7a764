/*
 * Provides the shared parts of the cross-cancelling exercises. trek draws two mixed numbers whose
 * product or quotient cancels across exactly one pair, and kandidaten builds the right result plus
 * three wrong ones. tekenOpgave and tekenKandidaten draw the problem and the four coloured
 * results. kolommen and the script-line builders lay out the explanation row, measured with rijX
 * and rijGrootte, which must match the PRINT line the caller writes for that row.
 */
#include "exercises/fractions/kruislings.h"

#include "exercises/common/plaatsing.h"
#include "exercises/common/rekenen.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/fractions/breuken.h"
#include "platform/palette.h"
#include "platform/picture.h"

#include <algorithm>
#include <cmath>

using tekenen::cijfers;
using tekenen::printOp;

namespace kruislings {

namespace {

Gemengd trekGemengd(Oefening& o, int kAantal) {
    Gemengd g;
    // The whole part and the numerator run from 1 to 9, and the denominator exceeds the numerator
    // by 1 to kAantal, so the fraction is proper before simplifying.
    g.heel = o.trek(9, 1);
    const int teller = o.trek(9, 1);
    const breuken::Breuk b = breuken::vereenvoudigd(teller, teller + 1 + o.trek(kAantal, 0));
    g.teller = b.teller;
    g.noemer = b.noemer;
    return g;
}

int eenErnaast(Oefening& o) {
    // Returns 1 or -1.
    return 1 - 2 * o.trek(2, 0);
}

} // namespace

Opgave trek(Oefening& o, Bewerking bewerking) {
    const bool delen = bewerking == Bewerking::Delen;
    const int kAantal = delen ? 11 : 8;
    const int grootsteNoemer = delen ? 99 : 50;
    for (;;) {
        o.reseed();
        Opgave a;
        a.een = trekGemengd(o, kAantal);
        a.twee = trekGemengd(o, kAantal);
        a.P1 = a.een.heel * a.een.noemer + a.een.teller;
        a.P2 = a.twee.heel * a.twee.noemer + a.twee.teller;
        // For division the second fraction is turned over: b2 becomes the numerator and P2 the
        // denominator.
        const int Z2 = delen ? a.twee.noemer : a.P2;
        const int N2 = delen ? a.P2 : a.twee.noemer;
        const int b1 = a.een.noemer;
        a.g1 = reken::ggd(a.P1, N2);
        a.g2 = reken::ggd(Z2, b1);
        // The draw starts over unless exactly one cross pair shares a factor: P1 with N2, or Z2
        // with b1.
        if ((a.g1 > 1) == (a.g2 > 1)) continue;
        a.p1 = a.P1 / a.g1;
        a.q2 = N2 / a.g1;
        a.p2 = Z2 / a.g2;
        a.q1 = b1 / a.g2;
        a.M = a.q1 * a.q2;
        // Every pair that remains is coprime. A simplified mixed number's P and denominator share
        // no factor, and the cancelled pair has just been divided by its gcd. So N/M is in lowest
        // terms.
        a.N = a.p1 * a.p2;
        const int W = a.N / a.M;
        const int R = a.N - a.M * W;
        // For division, 4 1/2 : 1 1/5 gives P1 9, b1 2, Z2 5, N2 6, g1 3 and g2 1, so N = 15, M =
        // 4 and the result is 3 3/4. A whole part outside 2..8, a whole-number result, or a
        // denominator out of range starts over.
        if (W > 8 || W < 2 || a.M < 2 || a.M > grootsteNoemer || R == 0) continue;
        a.uitkomst = {W, R, a.M};
        return a;
    }
}

std::array<Gemengd, 4> kandidaten(Oefening& o, const Gemengd& goed) {
    // The wrong ones differ from the right one and from each other by construction: c1 and c2
    // from c3 and c4 in the denominator, c1 from c2 and c3 from c4 in the whole part.
    const int s = eenErnaast(o);
    const int s2 = eenErnaast(o);
    return {goed, Gemengd{goed.heel + s, goed.teller, goed.noemer},
            Gemengd{goed.heel, goed.teller, goed.noemer + 1},
            Gemengd{goed.heel + s2, goed.teller + 1, goed.noemer + 1}};
}

void vraagEnAntwoorden(Oefening& o, const QString& regel2) {
    o.vraagtekst = {"Kijk hiernaast...",           regel2,          "Slechts " + tekst::een() + " van de",
                    "gegeven uitkomsten is goed.", "Welke is dat?", "Kies de juiste kleur."};
    o.antwoord1 = QStringLiteral("geel");
    o.antwoord2 = QStringLiteral("blauw");
    o.antwoord3 = QStringLiteral("rood");
    o.antwoord4 = QStringLiteral("groen");
}

void tekenOpgave(platform::Picture& pic, const Opgave& opgave, const QString& teken) {
    using tekst::str;
    const QColor geel = platform::paletteColor(14);
    const Gemengd& een = opgave.een;
    const Gemengd& twee = opgave.twee;
    pic.setDrawWidth(2);
    pic.setBackColor(platform::paletteColor(1));
    pic.setForeColor(geel);
    pic.setFontSize(20);
    printOp(pic, tekenen::voorStreep(pic, 150, str(een.heel), 550), 300, str(een.heel));
    pic.setFontSize(15);
    printOp(pic, 450 - 100 * (cijfers(een.teller) - 2), 150, str(een.teller));
    pic.line(550, 530, 900, 530, geel);
    printOp(pic, 450 - 100 * (cijfers(een.noemer) - 2), 550, str(een.noemer));
    pic.setFontSize(20);
    printOp(pic, 1200, 300, teken);
    printOp(pic, tekenen::voorStreep(pic, 1700, str(twee.heel), 2100), 300, str(twee.heel));
    pic.setFontSize(15);
    printOp(pic, 2000 - 100 * (cijfers(twee.teller) - 2), 150, str(twee.teller));
    pic.line(2100, 530, 2450, 530, geel);
    printOp(pic, 2000 - 100 * (cijfers(twee.noemer) - 2), 550, str(twee.noemer));
    pic.setFontSize(20);
    printOp(pic, 2800, 300, QStringLiteral("= ...."));
}

void tekenKandidaten(platform::Picture& pic, const std::array<Gemengd, 4>& kandidaat, int goedepositie) {
    struct Plaats {
        int kleur, x, y;
    };
    static constexpr Plaats plaatsen[4] = {
        {14, 4500, 200}, {11, 4000, 700}, {12, 3500, 1200}, {10, 3000, 1700}};
    for (int k = 1; k <= 4; ++k) {
        const Plaats& p = plaatsen[k - 1];
        // plaatsing::antwoordOp picks the candidate for slot k given the right answer's slot. The
        // slot fixes the colour and the place.
        const Gemengd& c = kandidaat[plaatsing::antwoordOp(goedepositie, k) - 1];
        const QColor kleur = platform::paletteColor(p.kleur);
        const QString heel = tekst::getal(c.heel), teller = tekst::getal(c.teller),
                      noemer = tekst::getal(c.noemer);
        double tx = p.x + 200 - 60 * (cijfers(c.teller) - 2), nx = p.x + 200 - 60 * (cijfers(c.noemer) - 2);
        pic.setForeColor(kleur);
        // Each text is measured at the size it is later printed in: 8.25 for the fraction digits,
        // 12 for the whole part.
        pic.setFontSize(8.25);
        tekenen::Streep streep = tekenen::over(pic, p.x + 200, p.x + 450, {{tx, teller}, {nx, noemer}});
        pic.setFontSize(12);
        // The fraction moves right, not the whole part left: the explanation paints over
        // everything from x 3000 on, where the fourth result's whole part starts.
        const double schuif = p.x - tekenen::voorStreep(pic, p.x, heel, streep.van);
        tx += schuif;
        nx += schuif;
        streep = {streep.van + schuif, streep.tot + schuif};
        printOp(pic, p.x, p.y, heel);
        pic.setFontSize(8.25);
        printOp(pic, tx, p.y - 150, teller);
        pic.line(streep.van, p.y + 100, streep.tot, p.y + 100, kleur);
        printOp(pic, nx, p.y + 150, noemer);
    }
}

QString bedekken() {
    // This is the explanation's first script line; its x 3000 is where the fourth slot's whole
    // part starts.
    return QStringLiteral("LINE_3000_0_2380_2130_1_BF_1");
}

namespace {
// These must stay equal to the x and size in the caller's PRINT line for the row, or the measured
// columns miss its dashes.
constexpr double rijX = 520;
constexpr double rijGrootte = 15;
} // namespace

Kolommen kolommen(const QString& rij) {
    auto& groot = platform::Picture::textMeasure(rijGrootte, false, false);
    auto& klein = platform::Picture::textMeasure(8.25, false, false);
    const QString streep = QStringLiteral("---");
    const double halveStreep = groot.width(streep) / 2, halfGetal = klein.width(QStringLiteral("00")) / 2;
    Kolommen k{};
    qsizetype vanaf = 0;
    for (int& x : k.x) {
        const qsizetype op = rij.indexOf(streep, vanaf);
        // Each column is the x of a two-digit number centred on one "---": the row's width up to
        // the dash plus half a dash, less half the width of "00" in the small font.
        x = qRound(rijX + groot.width(rij.left(op)) + halveStreep - halfGetal);
        vanaf = op + streep.size();
    }
    // The whole part (one digit, 80 twips right of the mixed number's x) a blank after the "=".
    const double heel = rijX + groot.width(rij) + groot.width(QStringLiteral(" "));
    k.uitkomst = tekenen::achter(4300, heel - 80);
    return k;
}

QString uitkomst(const Kolommen& k, const Gemengd& u) {
    return breuken::breuk1(k.uitkomst, 1400, u.heel, u.teller, u.noemer);
}

int kolomX(int c, int v) {
    // Moves 60 right for a one-digit value and 60 left for three digits; for example, c 1000 and 7
    // give 1060.
    return c - 60 * (cijfers(v) - 2);
}

QString tellersNoemers(const Kolommen& k, int y, const std::array<int, 5>& getallen) {
    breuken::Scriptregel regel("TELLERSNOEMERS");
    // Appends x, y and value for each of the five numbers, with each x adjusted for its digits.
    for (int i = 0; i < 5; ++i)
        regel << kolomX(k.x[i], getallen[i]) << y << getallen[i];
    return regel.tekst();
}

QString doorstrepen(int c, int y, int doorgestreept, int xGetal, int yGetal, int getal) {
    // The stroke starts at the column, or where a longer number, moved left for its digits, starts.
    const int x = std::min(c, kolomX(c, doorgestreept));
    return (breuken::Scriptregel("DOORSTREPEN") << x << y << xGetal << yGetal << getal).tekst();
}

} // namespace kruislings
