#include "exercises/percentages/percentages.h"

#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <cmath>

using platform::paletteColor;

namespace {

// The angles are worked out with pi as 3.14, as the charts have always been drawn.
constexpr double pi = 3.14;
constexpr double halvePi = 1.57;
constexpr double achtstePi = 0.3925;
constexpr double tweePi = 6.28;

// Slice colours by letter: A the half, B the quarter, C the small slice, D the rest.
int kleur(char letter) {
    switch (letter) {
    case 'A':
        return 9;
    case 'B':
        return 2;
    case 'C':
        return 8;
    default:
        return 12;
    }
}

// By right chart g and layout r: the colours of slices 1 to 4 of charts 1 to 4. Only chart g
// reads ABCD.
const char* const kleurenschema[4][3] = {
    {"ABCD ABDC BACD ACDB", "ABCD CBDA ADCB ACBD", "ABCD BDCA ABDC CBAD"},
    {"ACBD ABCD DBCA BCAD", "ACDB ABCD DBCA BACD", "CBDA ABCD BACD ADCB"},
    {"BDCA BACD ABCD ACBD", "BCAD CBAD ABCD ACBD", "ACDB ABDC ABCD DBCA"},
    {"CBDA CBAD ACBD ABCD", "DACB BACD ADCB ABCD", "BCAD ADCB DBCA ABCD"},
};

// The groups of 50 %, 25 %, 7 % and 18 %; '@' stands for e-diaeresis, built from its code.
struct Bevolking {
    const char* plaats;
    const char* groep[4];
};

const Bevolking bevolkingen[10] = {
    {" een stad", {"Brazilianen", "Spanjaarden", "Portugezen", "Engelsen"}},
    {" een land", {"Chinezen", "Maleisi@rs", "Javanen", "Sumatranen"}},
    {" een stad", {"Hindoes", "Boeddisten", "Islamieten", "Katholieken"}},
    {" een staat", {"Niet-kerkelijk", "Protestant", "Katholiek", "Islamiet"}},
    {" een werelddeel", {"Hindoestanen", "Creolen", "Blanken", "Negers"}},
    {" een stad", {"Protestant", "Katholiek", "Islamitisch", "Niet-kerkelijk"}},
    {" een land", {"Brazilianen", "Spanjaarden", "Portugezen", "Engelsen"}},
    {" een stadsdeel", {"Argentijnen", "Spanjaarden", "Amerikanen", "Peruanen"}},
    {" een land", {"Europeanen", "Aziaten", "Amerikanen", "Afrikanen"}},
    {" een stadsdeel", {"Hindoestanen", "Katholieken", "Boeddhisten", "Niet-kerkelijken"}},
};

// Rings of a slice lie this many twips apart. The pen is two pixels (30 twips) wide, so rings
// half a pen apart paint the sector solid from radius 50 to 500 just as rings one twip apart
// would, at a fifteenth of the cost.
constexpr int ringStap = 15;

// One chart: four slices from base angle b, counterclockwise, with the given colour letters.
void taartdiagram(platform::Picture& pic, double cx, double b, const char* kleuren) {
    const double cy = 700;
    const double rand1 = pi + b;
    const double rand2 = pi + b + halvePi;
    const double rand3 = pi + b + halvePi + achtstePi;
    const double vanaf[4] = {b, rand1, rand2, rand3};
    const double tot[4] = {b + pi, rand2, rand2 + achtstePi, b + tweePi};

    pic.setDrawWidth(2);
    for (int s = 0; s < 4; ++s) {
        const QColor kleurVanStuk = paletteColor(kleur(kleuren[s]));
        pic.circle(cx, cy, 20, paletteColor(8));
        // Charts 2 and 4 pass a negative start for the half, which the arc takes as a full circle;
        // the other slices then paint over its left half.
        for (int straal = 50; straal <= 500; straal += ringStap)
            pic.arc(cx, cy, straal, kleurVanStuk, vanaf[s], tot[s], 1);
    }
    pic.circle(cx, cy, 518, paletteColor(0));

    pic.setDrawWidth(2);
    const QColor zwart = paletteColor(0);
    for (const double a : {b, rand1, rand2})
        pic.lineStep(cx, 690, 510 * std::cos(a), -510 * std::sin(a), zwart);
    pic.lineStep(cx, 680, 510 * std::cos(rand3), -510 * std::sin(rand3), zwart);
}

} // namespace

void L_bevolking_01_08_click(Oefening& o) {
    const int variant = o.variant(10);
    o.reseed();
    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(15));

    pic.setForeColor(paletteColor(0));
    pic.setFontSize(13);
    const char* const nummers[4] = {"1", "2", "3", "4"};
    for (int j = 0; j < 4; ++j) {
        pic.setCurrent(300 + 1200 * j, 90);
        pic.print(QLatin1String(nummers[j]));
    }
    pic.setFontSize(8.25);

    o.reseed();
    const int g = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(g);
    const int r = o.trek(3, 1);
    const char* const schema = kleurenschema[g - 1][r - 1];

    for (int j = 0; j < 4; ++j) {
        const double basis = j % 2 == 0 ? 0.0 : -halvePi;
        taartdiagram(pic, 900 + 1180 * j, basis, schema + 5 * j);
    }

    const Bevolking& bevolking = bevolkingen[variant - 1];
    QString groep[4];
    for (int i = 0; i < 4; ++i)
        groep[i] = QString(QLatin1String(bevolking.groep[i])).replace(QLatin1Char('@'), tekst::teken(235));

    o.vraagtekst[1] = "In een atlas staat weergegeven";
    o.vraagtekst[2] = "hoe de samenstelling is van de";
    o.vraagtekst[3] = "bevolking van" + QLatin1String(bevolking.plaats) + ".";
    o.vraagtekst[4] = "Welk van de vier diagrammen";
    o.vraagtekst[5] = "hoort bij de gegevens die";
    o.vraagtekst[6] = "daaronder vermeld staan?";

    const auto legenda = [&pic](int x, int y, char letter, const QString& tekst) {
        pic.setForeColor(paletteColor(kleur(letter)));
        pic.setCurrent(x, y);
        pic.print(tekst);
    };
    legenda(500, 1400, 'A', groep[0] + " 50 %");
    legenda(500, 1700, 'B', groep[1] + " 25 %");
    legenda(3500, 1400, 'C', groep[2] + "  7 %");
    legenda(3500, 1700, 'D', groep[3] + " 18 %");

    o.uitlegtekst[1] = "Je kunt het best eerst naar het makkelijkste";
    o.uitlegtekst[2] = "percentage kijken, dus 50 %. Daar hoort een halve";
    o.uitlegtekst[3] = "cirkel bij. Dan blijven er " + tekst::een() + " of meer diagrammen over.";
    o.uitlegtekst[4] = "Kijk dan naar de andere percentages: 25 % hoort bij een";
    o.uitlegtekst[5] = "kwart cirkel en 18 % hoort bij een groter stuk dan 7 %.";

    switch (variant % 3) {
    case 1:
        o.hulptekst1[1] = "Kijk eerst naar de makkelijke percentages.";
        o.hulptekst2[1] = "Je moet eerst naar het stuk van 50 % kijken. Bekijk";
        o.hulptekst2[2] = "daarna het stuk van 25 %...";
        break;
    case 2:
        o.hulptekst1[1] = "Je moet eerst naar het makkelijkste percentage kijken...";
        o.hulptekst2[1] = "Kijk eerst naar het stuk van 50 %, daarna naar het stuk";
        o.hulptekst2[2] = "van 25 %...";
        break;
    default:
        o.hulptekst1[1] = "Bekijk eerst het makkelijkste percentage.";
        o.hulptekst2[1] = "Eerst moet je het stuk van 50 % bekijken, daarna";
        o.hulptekst2[2] = "dat van 25 %...";
        break;
    }

    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = "nummer " + tekst::getal(i);
}
