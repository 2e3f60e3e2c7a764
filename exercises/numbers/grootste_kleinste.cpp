#include "exercises/numbers/numbers.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"

#include "platform/palette.h"

using platform::paletteColor;

namespace {

// "47291" as "47.291".
QString metPunt(const QString& cijfers) {
    return cijfers.left(cijfers.size() - 3) + "." + cijfers.right(3);
}

// The explanation's frames stand at fixed places (left edges 2180, 2450 and 2660, 220 wide),
// set for a font whose digits are narrower than ours. The board is printed in the largest size
// up to 19 at which, for any digits, the deciding character of a number printed from x = 2000
// stands inside its frame, clear of the frame's lines; found once per program. (The lines are
// 270 and 210 apart while our digits are evenly spaced: no size keeps every neighbour clear.)
double bordGrootte() {
    static const double grootte = [] {
        struct Kader {
            int teken; // the deciding character, counted from 0
            double x;
        };
        const Kader kaders[] = {{1, 2180}, {3, 2450}, {4, 2660}};
        const QString vorm = QStringLiteral("00.000");
        const double lijn = 8; // half the line's pixel
        for (double g = 19; g > 8; g -= 0.25) {
            platform::PictureItem teken;
            teken.fontSize = g;
            auto& maat = platform::Picture::textMeasure(g, false, false);
            bool past = true;
            for (const Kader& k : kaders) {
                for (const QChar c : QStringLiteral("0123456789")) {
                    teken.text = c;
                    const QRectF inkt =
                        platform::Picture::textInk(teken, QPointF(2000 + maat.width(vorm.left(k.teken)), 0));
                    past = past && inkt.left() >= k.x + lijn && inkt.right() <= k.x + 220 - lijn;
                }
            }
            if (past) return g;
        }
        return 19.0;
    }();
    return grootte;
}

} // namespace

void M_grootste_kleinste_11_01_click(Oefening& o) {
    const int v = o.variant(6);
    const int k = (v + 1) / 2 + 1; // the deciding place, counted from the left
    const bool grootste = v % 2 == 1;

    int c[4][5] = {};
    o.reseed();
    c[0][0] = o.trek(9, 1);
    for (int j = 1; j < 4; ++j)
        c[0][j] = o.trek(10, 0);
    for (int i = 1; i < 4; ++i) {
        for (int j = 0; j < k - 1; ++j)
            c[i][j] = c[0][j];
        bool nieuw = false;
        while (!nieuw) {
            if (!(k == 3 && i == 3)) o.reseed();
            c[i][k - 1] = o.trek(10, 0);
            nieuw = true;
            for (int j = 0; j < i; ++j)
                nieuw = nieuw && c[j][k - 1] != c[i][k - 1];
        }
        for (int j = k; j < 4; ++j)
            c[i][j] = o.trek(10, 0);
    }
    o.reseed();
    for (auto& getal : c)
        getal[4] = o.trek(10, 0);

    QString teksten[4];
    int waarden[4] = {};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j)
            teksten[i] += tekst::getal(c[i][j]);
        waarden[i] = teksten[i].toInt();
    }
    int hoogste = 0, laagste = 0;
    for (int i = 1; i < 4; ++i) {
        if (waarden[i] > waarden[hoogste]) hoogste = i;
        if (waarden[i] < waarden[laagste]) laagste = i;
    }
    const int goed = grootste ? hoogste : laagste, tegendeel = grootste ? laagste : hoogste;
    int midden[2] = {}, m = 0;
    for (int i = 0; i < 4; ++i)
        if (i != hoogste && i != laagste) midden[m++] = i;

    o.reseed();
    const int g = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(g);
    const int indeling[4][4] = {{goed, tegendeel, midden[0], midden[1]},
                                {tegendeel, goed, midden[0], midden[1]},
                                {midden[0], midden[1], goed, tegendeel},
                                {midden[0], midden[1], tegendeel, goed}};
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = metPunt(teksten[indeling[g - 1][i - 1]]);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(3));
    pic.setForeColor(paletteColor(14));
    pic.setFontSize(bordGrootte());
    // Our digits kern ("11" closes up): a number whose deciding digit would stand left of its
    // column moves right by as much, so that the frame encloses it too.
    const int beslissend = k == 2 ? 1 : k == 3 ? 3 : 4;
    const double kolom = pic.textWidth(QStringLiteral("00.000").left(beslissend));
    for (int i = 1; i <= 4; ++i) {
        const QString& getal = o.antwoord(i);
        const double voor =
            pic.textWidth(getal.left(beslissend + 1)) - pic.textWidth(getal.mid(beslissend, 1));
        tekenen::printOp(pic, 2000 + kolom - voor, 100 + 450 * (i - 1), getal);
    }

    o.vraagtekst[2] = "Op het bord staan vier";
    o.vraagtekst[3] = "getallen geschreven.";
    o.vraagtekst[5] = grootste ? "Welk getal is het grootste?" : "Welk getal is het kleinste?";

    switch (v) {
    case 1:
        o.fouttekst2 = {"Je hebt het kleinste getal genomen,", "maar je moest het grootste hebben!"};
        o.fouttekst3 = {"Kijk naar de duizendtallen..."};
        o.fouttekst4 = {"Je moet bij elk getal naar het tweede", "cijfer van links kijken...."};
        break;
    case 2:
        o.fouttekst2 = {"Je hebt het grootste getal gekozen,", "maar het moest juist het kleinste zijn!"};
        o.fouttekst3 = {"Vergelijk de duizendtallen..."};
        o.fouttekst4 = {"De tienduizendtallen zijn gelijk. Kijk dus", "naar de duizendtallen."};
        break;
    case 3:
        o.fouttekst2 = {"Je koos het kleinste getal. Dat moet", "niet, je moet het grootste hebben."};
        o.fouttekst3 = {"Kijk naar de honderdtallen..."};
        o.fouttekst4 = {"Je moet bij elk getal naar het derde", "cijfer van links kijken...."};
        break;
    case 4:
        o.fouttekst2 = {"Je koos het grootste getal. Dat moet", "niet, je moet het kleinste hebben."};
        o.fouttekst3 = {"Vergelijk de honderdtallen..."};
        o.fouttekst4 = {"De tienduizendtallen en de duizendtallen",
                        "zijn gelijk. Kijk dus naar de honderdtallen."};
        break;
    case 5:
        o.fouttekst2 = {"Je moet het grootste hebben. Je koos juist", "het kleinste getal."};
        o.fouttekst3 = {"Kijk naar de tientallen..."};
        o.fouttekst4 = {"Je moet bij elk getal naar het vierde", "cijfer van links kijken...."};
        break;
    default:
        o.fouttekst2 = {"Je moet het kleinste hebben. Je koos juist", "het grootste getal."};
        o.fouttekst3 = {"Vergelijk de tientallen..."};
        o.fouttekst4 = {"De eerste drie cijfers zijn gelijk.", "Kijk dus naar de tientallen."};
        break;
    }

    o.uitlegtekst[1] = "Bij de vier getallen zie je dat de";
    if (k == 2) {
        o.uitlegtekst[2] = "tienduizendtallen gelijk zijn. De";
        o.uitlegtekst[3] = "duizendtallen zijn niet gelijk. Kijk";
        o.uitlegtekst[4] = "dus naar het tweede cijfer van links.";
        o.uitlegscript[1] = "LINE_2180_120_220_1780_15_B_0";
    } else if (k == 3) {
        o.uitlegtekst[2] = "tienduizendtallen en de duizendtallen";
        o.uitlegtekst[3] = "gelijk zijn. Vergelijk dus de honderdtallen";
        o.uitlegtekst[4] = "(de cijfers rechts van de punt) met elkaar.";
        o.uitlegscript[1] = "LINE_2450_120_220_1780_15_B_0";
    } else {
        o.uitlegtekst[2] = "tienduizendtallen, de duizendtallen en de";
        o.uitlegtekst[3] = "honderdtallen gelijk zijn. Je moet dus naar de";
        o.uitlegtekst[4] = "tientallen (het tweede cijfer van rechts) kijken.";
        o.uitlegscript[1] = "LINE_2660_120_220_1780_15_B_0";
    }
    o.uitlegtekst[5] = QString(grootste ? "Het getal met de grootste waarde is dus "
                                        : "Het getal met de kleinste waarde is dus ") +
                       metPunt(teksten[goed]) + ".";
}
