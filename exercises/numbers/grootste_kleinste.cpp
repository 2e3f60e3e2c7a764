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
constexpr int punt = 2;

// Where a character starts so that its ink is centred on x, in whole twips.
double plek(QChar c, double grootte, double x) {
    return std::round(x - tekenen::inkt(grootte, 0, c).center().x());
}

// Whether a character printed at x keeps clear of a frame's upright line at lijn, drawn with a
// one-pixel pen: a pixel of paper from the pen, and a clean column of pixels between them as a
// screen paints them at 96 dpi and at twice that (anti-aliased ink counted).
bool vrijVan(QChar c, double grootte, double x, double lijn) {
    const platform::PictureItem teken = tekenen::tekstItem(grootte, c);
    const QRectF inkt = platform::Picture::textInk(teken, QPointF(x, 0));
    constexpr double pen = 15;
    if (inkt.right() > lijn - pen / 2 - pen && inkt.left() < lijn + pen / 2 + pen) return false;
    const QRectF streep(lijn - pen / 2, 0, pen, inkt.bottom());
    for (const double schaal : {1.0 / 15, 2.0 / 15}) {
        const QRect a = platform::Picture::textPixels(teken, QPointF(x, 0), schaal);
        const QRect b = platform::Picture::paintedPixels(streep, false, schaal);
        if (b.left() - a.right() < 2 && a.left() - b.right() < 2) return false;
    }
    return true;
}

// Whether a character in column `teken` at x keeps clear of the frame of deciding place k:
// inside it where it is the deciding character, outside it elsewhere.
bool vrijVanKader(int teken, QChar c, double grootte, double x, int k) {
    const double links = kaderLinks(k), rechts = links + kaderBreedte;
    const double midden = tekenen::inkt(grootte, x, c).center().x();
    const bool binnen = midden > links && midden < rechts;
    return binnen == (teken == beslissendTeken(k)) && vrijVan(c, grootte, x, links) &&
           vrijVan(c, grootte, x, rechts);
}

// The point's column for deciding place k: as near half-way between the thousands and the
// hundreds as keeps it clear of the frame drawn, and a pixel of paper from the digits beside
// it; 0 when no place does.
double puntKolom(double grootte, int k) {
    const QChar p = QLatin1Char('.');
    for (int stap = 0; stap <= 120; ++stap) {
        const double x = kolommen[punt] + (stap % 2 == 0 ? stap / 2 : -(stap + 1) / 2);
        const double begin = plek(p, grootte, x);
        if (!vrijVanKader(punt, p, grootte, begin, k)) continue;
        const QRectF inkt = tekenen::inkt(grootte, begin, p);
        bool vrij = true;
        for (const QChar c : QStringLiteral("0123456789")) {
            const QRectF voor = tekenen::inkt(grootte, plek(c, grootte, kolommen[punt - 1]), c);
            const QRectF na = tekenen::inkt(grootte, plek(c, grootte, kolommen[punt + 1]), c);
            vrij = vrij && inkt.left() - voor.right() >= 15 && na.left() - inkt.right() >= 15;
        }
        if (vrij) return x;
    }
    return 0;
}

// The board at the largest size up to 19 at which every digit keeps clear of every frame, and
// the point has a place for each: found once per program.
struct Bord {
    double grootte;
    double punt[3]; // the point's column for deciding place 2, 3 and 4
};
bool past(double grootte) {
    for (int k = 2; k <= 4; ++k) {
        if (puntKolom(grootte, k) == 0) return false;
        for (int teken = 0; teken < 6; ++teken) {
            if (teken == punt) continue;
            for (const QChar c : QStringLiteral("0123456789"))
                if (!vrijVanKader(teken, c, grootte, plek(c, grootte, kolommen[teken]), k)) return false;
        }
    }
    return true;
}
const Bord& bord() {
    static const Bord b = [] {
        Bord gevonden{passen::grootte(19, 0.25, 8, past), {}};
        for (int k = 2; k <= 4; ++k)
            gevonden.punt[k - 2] = puntKolom(gevonden.grootte, k);
        return gevonden;
    }();
    return b;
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
    const double grootte = bord().grootte;
    pic.setFontSize(grootte);
    for (int i = 1; i <= 4; ++i) {
        const QString& getal = o.antwoord(i);
        for (int teken = 0; teken < 6; ++teken) {
            const double kolom = teken == punt ? bord().punt[k - 2] : kolommen[teken];
            tekenen::printOp(pic, plek(getal[teken], grootte, kolom), 100 + 450 * (i - 1),
                             getal.mid(teken, 1));
        }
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
