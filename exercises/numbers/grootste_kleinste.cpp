#include "exercises/numbers/numbers.h"

#include "exercises/common/passen.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"

#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;

namespace {

// The explanation frames the deciding column: a box 220 wide whose left edge stands at 2180
// (thousands), 2450 (hundreds) or 2660 (tens).
constexpr double kaderBreedte = 220;
double kaderLinks(int k) {
    return k == 2 ? 2180 : k == 3 ? 2450 : 2660;
}
// The deciding character of "47.291" (counted from 0) for deciding place k.
int beslissendTeken(int k) {
    return k == 2 ? 1 : k;
}

// The frames fix the board's columns: the centres of the frames, 210 twips from digit to digit
// (the hundreds' and the tens' frames), the point between the thousands and the hundreds.
// Liberation Sans' digits stand closer than that in a row, so that no size keeps a frame clear
// of the digits beside its column: each character is set on its own, centred on its column.
constexpr double kolommen[6] = {2080, 2290, 2425, 2560, 2770, 2980};

// Ink keeps a pixel (15 twips at 96 dpi) clear of a frame's line, which is itself a pixel wide.
constexpr double vrij = 15 + 7.5;

// The point's column, half-way between the thousands and the hundreds, is 25 twips from both the
// thousands' and the hundreds' frame: the point moves a pixel away from the one that is drawn.
double kolom(int teken, int k) {
    if (teken != 2) return kolommen[teken];
    return kolommen[2] + (k == 2 ? 15 : k == 3 ? -15 : 0);
}

platform::PictureItem tekenItem(QChar c, double grootte) {
    platform::PictureItem item;
    item.kind = platform::PictureItem::Kind::Text;
    item.fontSize = grootte;
    item.text = c;
    return item;
}

// Where a character starts so that its ink is centred on x, in whole twips.
double plek(QChar c, double grootte, double x) {
    return std::round(x - platform::Picture::textInk(tekenItem(c, grootte), QPointF(0, 0)).center().x());
}

// Whether every digit (and the point) printed in its column at this size keeps clear of every
// frame's lines: inside the deciding column's frame, outside the others'.
bool vrijVanKaders(double grootte) {
    for (int k = 2; k <= 4; ++k) {
        const double links = kaderLinks(k), rechts = links + kaderBreedte;
        for (int teken = 0; teken < 6; ++teken) {
            const QString tekens = teken == 2 ? QStringLiteral(".") : QStringLiteral("0123456789");
            for (const QChar c : tekens) {
                const QRectF inkt = platform::Picture::textInk(tekenItem(c, grootte),
                                                               QPointF(plek(c, grootte, kolom(teken, k)), 0));
                const bool goed = teken == beslissendTeken(k)
                                      ? inkt.left() >= links + vrij && inkt.right() <= rechts - vrij
                                      : inkt.right() <= links - vrij || inkt.left() >= rechts + vrij;
                if (!goed) return false;
            }
        }
    }
    return true;
}

// The largest size up to 19 that keeps the frames clear, found once per program.
double bordGrootte() {
    static const double grootte = passen::grootte(19, 0.25, 8, vrijVanKaders);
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
        o.antwoord(i) = tekst::duizend(teksten[indeling[g - 1][i - 1]]);

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(3));
    pic.setForeColor(paletteColor(14));
    const double grootte = bordGrootte();
    pic.setFontSize(grootte);
    for (int i = 1; i <= 4; ++i) {
        const QString& getal = o.antwoord(i);
        for (int teken = 0; teken < 6; ++teken)
            tekenen::printOp(pic, plek(getal[teken], grootte, kolom(teken, k)), 100 + 450 * (i - 1),
                             getal.mid(teken, 1));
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
                       tekst::duizend(teksten[goed]) + ".";
}
