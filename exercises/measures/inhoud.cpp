/*
 * Builds the volume exercise: the variant picks one of five objects to draw and, in inhoudsmaat, a
 * number with a volume unit sized for that object. The same number is then paired with a drawn
 * length, area and weight unit. kleurmaten prints the four in colours, with the volume placed by
 * position p. The pupil answers with a colour, so the buttons carry colour names and the feedback
 * names the kind of unit picked wrongly.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/rekenen.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/measures/kleurmaten.h"
#include "platform/palette.h"

#include <array>
#include <cmath>

using platform::Box;
using platform::paletteColor;
using tekst::str;

namespace {

QString kubiek(const char* lengte) {
    return QLatin1String(lengte) + tekst::teken(179);
}

QString vierkant(const char* lengte) {
    return QLatin1String(lengte) + tekst::teken(178);
}

void luciferdoosje(Oefening& o) {
    auto& pic = o.plaatje;
    pic.line(3300, 1100, 4300, 1400, paletteColor(0), Box::Filled);
    // The top face is 300 one-unit rows, each moved right and up by its row number so the face
    // slants, each row in a drawn palette colour.
    for (int i = 1; i <= 300; ++i)
        pic.line(3300 + i, 1100 - i, 4300 + i, 1100 - i, paletteColor(o.trek(14, 1)));
    pic.line(4600, 800, 4600, 1100, paletteColor(0));
    pic.line(4600, 1100, 4300, 1400, paletteColor(0));
    pic.line(4600, 800, 4300, 1100, paletteColor(0));
}

void regenton(platform::Picture& pic, double pi) {
    const QColor zwart = paletteColor(0);
    // Four arcs on each side make the staves. The radius grows by 1250 per step while the angular
    // span 2π / (8 + 8.5 i) narrows, so every arc stands about 920 high around y 1050: 2 × 1200 ×
    // sin(π/8) ≈ 918 and 2 × 4950 × sin(π/33.5) ≈ 927. That fits between the lids at 530 to 580
    // and 1520 to 1570. The outer points lie at 3400, 3550, 3700 and 3850, flatter towards the
    // middle.
    for (int i = 0; i <= 3; ++i)
        pic.arc(4600 + 1400 * i, 1050, 1200 + 1250 * i, zwart, pi * (7 + 8.5 * i) / (8 + 8.5 * i),
                pi * (9 + 8.5 * i) / (8 + 8.5 * i));
    // Mirrors the loop above: the same radii and spans, centred on angle 0 instead of π, with
    // centres to the left so the arcs face the other way.
    for (int i = 0; i <= 3; ++i) {
        const double q = (7 + 8.5 * i) / (8 + 8.5 * i);
        pic.arc(3250 - 1400 * i, 1050, 1200 + 1250 * i, zwart, pi + pi * q, pi - pi * q);
    }
    pic.line(3500, 1520, 4370, 1570, zwart, Box::Filled);
    pic.line(3500, 530, 4370, 580, zwart, Box::Filled);
}

void emmer(platform::Picture& pic, double pi) {
    // 601 rows widen by 0.2 on each side per row going up, from 400 wide at y 1500 to 640 at y
    // 900. The handle is a half circle of radius 340 above them.
    for (int i = 0; i <= 600; ++i)
        pic.line(4000 - 0.2 * i, 1500 - i, 4400 + 0.2 * i, 1500 - i, paletteColor(12));
    pic.setDrawWidth(2);
    pic.arc(4200, 940, 340, paletteColor(0), 0, pi);
}

void huis(platform::Picture& pic) {
    const QColor rood = paletteColor(12);
    const QColor wit = paletteColor(15);
    pic.line(4000, 900, 4780, 1400, rood, Box::Filled);
    // The roof rows narrow by 2 per row, so at i 400 both ends meet at x 4400.
    for (int i = 0; i <= 400; ++i)
        pic.line(4000 + i, 900 - i, 4800 - i, 900 - i, rood);
    pic.line(4200, 1400, 4300, 1200, paletteColor(14), Box::Filled);
    pic.line(4500, 1200, 4600, 1300, wit, Box::Filled);
    pic.line(4500, 1000, 4600, 1100, wit, Box::Filled);
    pic.line(4200, 1000, 4300, 1100, wit, Box::Filled);
    pic.line(4100, 800, 4150, 650, rood, Box::Filled);
}

void fles(Oefening& o) {
    auto& pic = o.plaatje;
    const QColor bruin = paletteColor(6);
    pic.line(4100, 1700, 4590, 1000, bruin, Box::Filled);
    // The shoulders narrow by 0.8 per row, from 500 wide to 180 at i 400, the width of the neck
    // drawn next at 4260 to 4440.
    for (int i = 0; i <= 400; ++i)
        pic.line(4100 + 0.4 * i, 1000 - i, 4600 - 0.4 * i, 1000 - i, bruin);
    pic.line(4260, 600, 4440, 300, bruin, Box::Filled);
    pic.line(4100, 1540, 4350, 1110, paletteColor(15), Box::Filled);
    std::array<int, 3> rgb{};
    // Each channel is halfEven(200 × rnd), so the wine's colour changes between draws.
    for (int& c : rgb)
        c = static_cast<int>(reken::halfEven(200.0f * o.rnd()));
    pic.line(4100, 1500, 4300, 1150, platform::rgb(rgb[0], rgb[1], rgb[2]), Box::Filled);
    pic.line(4250, 400, 4450, 240, paletteColor(0), Box::Filled);
}

// The number of the volume and its unit: by variant, a form is drawn, then the number, then
// (where the form has two units) a coin for the unit.
struct Inhoudsmaat {
    QString getal; // starts with a blank
    QString eenheid;
};

Inhoudsmaat inhoudsmaat(Oefening& o, int variant) {
    // Picks between two unit texts with one rnd draw.
    const auto munt = [&o](const QString& eerste, const QString& tweede) {
        return o.rnd() < 0.5f ? eerste : tweede;
    };
    const QString liter = QStringLiteral("liter");
    const QString mL = QStringLiteral("mL");
    const QString cL = QStringLiteral("cL");
    const QString dL = QStringLiteral("dL");
    const QString hL = QStringLiteral("hL");
    Inhoudsmaat m;
    int n = 0;
    // The number depends only on the variant and the draws. The wrong answers later reuse getal
    // unchanged, so only the unit tells the four apart.
    switch (variant) {
    case 1:
        switch (o.trek(3, 1)) {
        case 1:
            n = o.trek(5, 5);
            m = {str(n), munt(kubiek("cm"), mL)};
            break;
        case 2:
            n = o.trek(5, 5);
            m = {" " + tekst::vasteDecimalen(n, 3), munt(liter, kubiek("dm"))};
            break;
        default:
            n = o.trek(5, 5);
            m = {" " + tekst::vasteDecimalen(n, 1), cL};
            break;
        }
        break;
    case 2:
        switch (o.trek(4, 1)) {
        case 1:
            n = o.trek(50, 0) * 10 + 50;
            m = {str(n), munt(liter, kubiek("dm"))};
            break;
        case 2:
            n = o.trek(9, 1);
            m = {" " + tekst::vasteDecimalen(n, 1), kubiek("m")};
            break;
        case 3:
            n = o.trek(9, 1);
            m = {str(n), hL};
            break;
        default:
            n = o.trek(8, 1);
            m = {tekst::duizendStr(1000 * n), munt(dL, cL)};
            break;
        }
        break;
    case 3:
        if (o.trek(2, 1) == 1) {
            n = o.trek(20, 5);
            m = {str(n), munt(liter, kubiek("dm"))};
        } else {
            n = o.trek(7, 3);
            m = {tekst::duizendStr(1000 * n), munt(mL, kubiek("cm"))};
        }
        break;
    case 4:
        if (o.trek(2, 1) == 1) {
            n = o.trek(7, 2);
            m = {str(100 * n), kubiek("m")};
        } else {
            n = o.trek(7, 2);
            m = {tekst::duizendStr(1000 * n), hL};
        }
        break;
    default:
        switch (o.trek(4, 1)) {
        case 1:
            n = o.trek(9, 1);
            m = {" " + tekst::vasteDecimalen(n, 1), munt(liter, kubiek("dm"))};
            break;
        case 2:
            n = o.trek(9, 1);
            m = {str(100 * n), munt(mL, kubiek("cm"))};
            break;
        case 3:
            n = o.trek(9, 1);
            m = {str(100 * n), cL};
            break;
        default:
            n = o.trek(9, 1);
            m = {str(10 * n), dL};
            break;
        }
        break;
    }
    return m;
}

// Indexed below with trek(6, 1) - 1 and trek(3, 1) - 1, so their sizes must match those draws.
const char* const lengtes[6] = {"cm", "dm", "mm", "dam", "hm", "km"};
const char* const gewichten[3] = {"kg", "gram", "mg"};

// Called with trek(8, 1); any other value falls to the last unit.
QString oppervlaktemaat(int i) {
    switch (i) {
    case 1:
        return QStringLiteral("are");
    case 2:
        return QStringLiteral("ha");
    case 3:
        return vierkant("cm");
    case 4:
        return vierkant("mm");
    case 5:
        return vierkant("m");
    case 6:
        return vierkant("dam");
    case 7:
        return vierkant("hm");
    default:
        return vierkant("km");
    }
}

} // namespace

void B_inhoud_08_17_click(Oefening& o) {
    const double pi = 4 * std::atan(1.0);
    const int variant = o.variant(5);
    auto& pic = o.plaatje;
    o.reseed();

    pic.setDrawWidth(1);
    pic.setBackColor(paletteColor(15));
    pic.setDrawWidth(1);
    switch (variant) {
    case 1:
        luciferdoosje(o);
        break;
    case 2:
        regenton(pic, pi);
        break;
    case 3:
        emmer(pic, pi);
        break;
    case 4:
        huis(pic);
        break;
    default:
        fles(o);
        break;
    }

    o.reseed();
    const Inhoudsmaat inhoud = inhoudsmaat(o, variant);
    const QString& getal = inhoud.getal;
    std::array<QString, 4> maten;
    // maten[0], the volume, is always answer 1. The length, area and weight follow as answers 2 to
    // 4, the order in which fouttekst2 to fouttekst4 explain them.
    maten[0] = getal + " " + inhoud.eenheid;
    o.reseed();
    maten[1] = getal + " " + QLatin1String(lengtes[o.trek(6, 1) - 1]);
    o.reseed();
    maten[2] = getal + " " + oppervlaktemaat(o.trek(8, 1));
    o.reseed();
    maten[3] = getal + " " + QLatin1String(gewichten[o.trek(3, 1) - 1]);

    const char* const voorwerpen[5] = {"van een luciferdoosje.", "van een regenton.", "van een emmer.",
                                       "van een huis.", "van een fles."};
    o.vraagtekst = {"Hiernaast zie je een uitspraak die",
                    "te maken heeft met de inhoud",
                    QLatin1String(voorwerpen[variant - 1]),
                    "Slechts " + tekst::een() + " van de vier mogelijkheden",
                    "kan juist zijn.",
                    "Kies de juiste kleur."};

    o.reseed();
    // p is passed to kleurmaten, which places answer 1 by it, and is stored as goedepositie.
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);

    const char* const uitspraken[5][2] = {
        {"De inhoud van een luciferdoosje", "is ongeveer..."},
        {"De inhoud van het water in deze", "regenton is ongeveer..."},
        {"De inhoud van het water in deze", "emmer is ongeveer..."},
        {"Dit huis heeft een inhoud van", "ongeveer..."},
        {"De inhoud van de wijn in deze", "fles is ongeveer..."},
    };
    pic.setFontSize(10);
    pic.setBold(false);
    pic.setForeColor(paletteColor(0));
    tekenen::printOp(pic, 200, 150, QLatin1String(uitspraken[variant - 1][0]));
    tekenen::printOp(pic, 200, 400, QLatin1String(uitspraken[variant - 1][1]));
    // The slot colours 12, 2, 1 and 8 must stay in the order of the button names rood, groen,
    // blauw and grijs set at the end.
    kleurmaten::teken(pic, maten, p, 1500, {12, 2, 1, 8});

    o.uitlegtekst = {"In deze som wordt gevraagd naar", "een inhoudsmaat. Alleen bij '" + maten[0] + " '",
                     "staat een inhoudsmaat. ", "In alle andere antwoorden staan geen", "inhoudsmaten."};

    // Odd and even variants word the same three feedback texts differently.
    if (variant % 2 == 1) {
        o.fouttekst2 = {"Je hebt een lengtemaat gekozen in plaats van een", "inhoudsmaat.",
                        "Kies een ander antwoord."};
        o.fouttekst3 = {"Jouw antwoord bevat een oppervlaktemaat."};
        o.fouttekst4 = {"Jouw antwoord bevat een maat voor gewicht.", "Kies dus iets anders."};
    } else {
        o.fouttekst2 = {"Je moet een inhoudsmaat kiezen, niet een", "lengtemaat.",
                        "Kies een ander antwoord."};
        o.fouttekst3 = {"Jouw antwoord gaat over een oppervlaktemaat."};
        o.fouttekst4 = {"Jouw antwoord gaat over gewicht.", "Kies dus iets anders."};
    }

    o.antwoord1 = QStringLiteral("rood");
    o.antwoord2 = QStringLiteral("groen");
    o.antwoord3 = QStringLiteral("blauw");
    o.antwoord4 = QStringLiteral("grijs");
}
