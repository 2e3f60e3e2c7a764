/*
 * Builds an area-unit recognition exercise. The variant picks one of five objects, then a number
 * and an area unit that suit it. A length, a volume and a weight unit are drawn as the wrong ones.
 * The same number is printed four times with each unit in its own colour; plaatsing::antwoordOp
 * with the drawn position p decides which unit goes on which line. The learner answers with a
 * colour name, and the hint texts are shared between variants.
 */
#include "exercises/measures/measures.h"

#include "exercises/common/plaatsing.h"
#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::teken;

namespace {

// Indexed by variant - 1, so the order matches the cases of the switch below.
const char* const objecten[5] = {"klaslokaal", "muntstuk", "tafel", "sportveld", "weiland"};

// eenheid carries its leading blank (" m"), so the result can follow a number directly.
QString vierkant(const char* eenheid) {
    return QLatin1String(eenheid) + teken(178);
}

// i is 1-based and must stay within 1..6; the list holds no plain metre.
QString lengtemaat(int i) {
    static const char* const maten[6] = {" mm", " cm", " dm", " dam", " hm", " km"};
    return QLatin1String(maten[i - 1]);
}

// i = 5 gives litres; 1..4 get teken(179) appended.
QString inhoudsmaat(int i) {
    static const char* const maten[4] = {" mm", " cm", " dm", " m"};
    return i == 5 ? QStringLiteral(" liter") : QLatin1String(maten[i - 1]) + teken(179);
}

QString gewichtsmaat(int i) {
    static const char* const maten[3] = {" kg", " gram", " mg"};
    return QLatin1String(maten[i - 1]);
}

} // namespace

void B_oppervlakte_07_12_click(Oefening& o) {
    const int variant = o.variant(5);
    auto& pic = o.plaatje;

    // The background clears the picture; the position is set after it, so the statement stands
    // at (200, 200) and not in the corner.
    pic.setFontSize(9.5);
    pic.setForeColor(paletteColor(15));
    pic.setBackColor(paletteColor(0));
    const QString object = QLatin1String(objecten[variant - 1]);
    tekenen::printOp(pic, 200, 200, "De oppervlakte van een " + object + " is ongeveer");

    int n = 0;
    QString goed;
    switch (variant) {
    case 1:
        n = o.trek(100, 50);
        goed = vierkant(" m");
        break;
    case 2: {
        // A coin picks cm² with a small number, or mm² with 90 plus a multiple of 10.
        const bool cm = o.rnd() < 0.5f;
        o.reseed();
        goed = vierkant(cm ? " cm" : " mm");
        n = cm ? o.trek(5, 1) : 90 + 10 * o.trek(20, 0);
        break;
    }
    case 3: {
        const bool m = o.rnd() < 0.5f;
        o.reseed();
        goed = vierkant(m ? " m" : " dm");
        n = m ? o.trek(6, 1) : 100 + 100 * o.trek(6, 0);
        break;
    }
    case 4:
        o.reseed();
        // Either 25 plus a multiple of 5 in dam² or are, or 250 plus a multiple of 20 in m².
        if (o.rnd() < 0.5f) {
            n = 25 + 5 * o.trek(20, 0);
            goed = o.rnd() < 0.5f ? vierkant(" dam") : QStringLiteral(" are");
        } else {
            n = 250 + 20 * o.trek(15, 0);
            goed = vierkant(" m");
        }
        break;
    default:
        o.reseed();
        // Variant 5 has three cases: km², hm² or ha, or 100 plus a multiple of 100 in dam² or are.
        switch (o.trek(3, 0)) {
        case 0:
            n = o.trek(9, 1);
            goed = vierkant(" km");
            break;
        case 1:
            n = o.trek(20, 2);
            goed = o.rnd() < 0.5f ? vierkant(" hm") : QStringLiteral(" ha");
            break;
        default:
            n = 100 + 100 * o.trek(8, 0);
            goed = o.rnd() < 0.5f ? vierkant(" dam") : QStringLiteral(" are");
            break;
        }
        break;
    }

    o.reseed();
    // Each wrong unit comes from its own table, after its own reseed.
    const QString lengte = lengtemaat(o.trek(6, 1));
    o.reseed();
    const QString inhoud = inhoudsmaat(o.trek(5, 1));
    o.reseed();
    const QString gewicht = gewichtsmaat(o.trek(3, 1));

    const int p = o.trek(4, 1);
    // Records which line holds the right unit.
    o.goedepositie = static_cast<qint16>(p);

    // goed comes first, so index 0 of eenheden is always the area unit.
    const QString eenheden[4] = {goed, lengte, inhoud, gewicht};
    const int kleuren[4] = {12, 14, 15, 2};
    pic.setFontSize(14);
    for (int k = 0; k < 4; ++k) {
        pic.setForeColor(paletteColor(kleuren[k]));
        tekenen::printOp(pic, 1700, 500 + 350 * k,
                         tekst::str(n) + eenheden[plaatsing::antwoordOp(p, k + 1) - 1]);
    }

    o.vraagtekst = {"Hiernaast zie je een uitspraak",
                    "die te maken heeft met de",
                    "oppervlakte van een " + object + ".",
                    "Slechts " + tekst::een() + " van de mogelijkheden",
                    "kan juist zijn.",
                    "Kies de juiste kleur."};
    // The unit is quoted with its leading blank, followed by a blank before the closing quote.
    o.uitlegtekst = {"Deze som gaat over een oppervlakte.", "Alleen '" + goed + " ' is een oppervlaktemaat,",
                     "alle andere mogelijkheden zijn dat niet.", " ", " "};

    // Variants 1 and 4 share hints, as do 2 and 5; variant 3 has its own.
    switch (variant) {
    case 1:
    case 4:
        o.hulptekst1 = {"Je hebt geen oppervlaktemaat gekozen."};
        o.hulptekst2 = {"Je moet het antwoord kiezen waar een", "oppervlaktemaat in staat."};
        break;
    case 2:
    case 5:
        o.hulptekst1 = {"Kijk of er een oppervlaktemaat in het", "antwoord zit."};
        o.hulptekst2 = {"Je moet het antwoord kiezen waar een", "oppervlaktemaat in staat, want het gaat",
                        "om een OPPERVLAKTE..."};
        break;
    default:
        o.hulptekst1 = {"Je hebt geen oppervlaktemaat gekozen."};
        o.hulptekst2 = {"Het gaat hier toch om een OPPERVLAKTE?", "Kijk nog eens goed."};
        break;
    }

    // The answers are fixed colour names and do not depend on p.
    o.antwoord1 = QStringLiteral("rood");
    o.antwoord2 = QStringLiteral("geel");
    o.antwoord3 = QStringLiteral("wit");
    o.antwoord4 = QStringLiteral("groen");
}
