/*
 * Builds a loan exercise: a parent borrows L euros and repays M euros a month, and the pupil finds
 * how many months this takes, the whole quotient plus one month for the remainder. The amounts are
 * redrawn until the loan fits in 60 months and leaves a remainder of at least a tenth of a month.
 * The four answers are consecutive month counts with the right one at the drawn position p. The
 * variant picks the speech text printed on the picture, the name column and the hint wording, and
 * a further draw picks father or mother.
 */
#include "exercises/written/written.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekst::getal;

namespace {

// Names by group (rows) and variant (columns).
const char* const namen[3][5] = {{"David", "Hester", "Abdoel", "Aili", "Klazina"},
                                 {"Anja", "Henk", "Jochem", "Ronald", "Miep"},
                                 {"Peter", "Ineke", "Gommert", "Joke", "Jiska"}};

} // namespace

void Z_lenen_12_07_click(Oefening& o) {
    const int variant = o.variant(5);

    // Whole euros in integers: the months and the tenth of a month left over are exact.
    int X = 0, Y = 0, M = 0, L = 0;
    do {
        o.reseed();
        X = o.trek(40, 10);
        Y = o.trek(9, 0) * 100 + 100;
        M = o.trek(170, 0) * 5 + 100;
        // The loan is X thousand plus Y, in whole euros.
        L = 1000 * X + Y;
        // At most 60 months, and at least a tenth of a month over.
    } while (L > 60 * M || 10 * (L % M) < M);
    // In that example n = 25: 24 whole months plus one for the 300 left over.
    const int n = L / M + 1;
    const QString lening = tekst::duizend(L);
    // euroPrijs is given cents, hence 100 x L; lening is the plain figure used in the explanation.
    const QString leentekst = tekst::euroPrijs(100LL * L, true);

    QString spraak[3];
    switch (variant) {
    case 1:
        spraak[0] = "Goeiemorgen,", spraak[1] = "u wilt een", spraak[2] = "lening?";
        break;
    case 2:
        spraak[0] = "U wilt", spraak[1] = leentekst + "?", spraak[2] = "Dat kan!";
        break;
    case 3:
        spraak[0] = "U bent bij", spraak[1] = "ons aan 't", spraak[2] = "goede adres!";
        break;
    case 4:
        spraak[0] = "Een bedrag", spraak[1] = "van " + leentekst + "?", spraak[2] = "Moet kunnen!";
        break;
    default:
        spraak[0] = "Wat vindt U", spraak[1] = "van mijn", spraak[2] = "kapsel?";
        break;
    }

    auto& pic = o.plaatje;
    pic.setBackgroundBitmap(QStringLiteral("lenen.bmp"));
    pic.setForeColor(paletteColor(0));
    pic.setFontSize(10);
    pic.setBold(false);
    for (int i = 0; i < 3; ++i)
        tekenen::printOp(pic, 3700, 400 + 300 * i, spraak[i]);

    o.reseed();
    // The row comes from a draw, and the column is fixed by the variant.
    const QString naam = QLatin1String(namen[o.trek(3, 1) - 1][variant - 1]);
    o.reseed();
    const int p = o.trek(4, 1);
    o.goedepositie = static_cast<qint16>(p);
    // Consecutive counts from n - p + 1 to n - p + 4 put n at place p; for example, p = 3 gives n
    // - 2, n - 1, n, n + 1.
    for (int i = 1; i <= 4; ++i)
        o.antwoord(i) = getal(n - p + i) + " maanden";

    // Drawn without a reseed, so it continues from the draw that gave p.
    const bool vader = o.rnd() < 0.5f;
    const QString ouder = vader ? "De vader van " : "De moeder van ";
    const QString hij = vader ? "Hij" : "Zij";
    o.vraagtekst = {ouder + naam + " koopt een auto.",
                    hij + " leent hiervoor een bedrag van",
                    leentekst + " bij de bank. " + hij + " kan per",
                    "maand " + tekst::euroPrijs(100LL * M) + " hiervan aflossen.",
                    "Na hoeveel maanden is de lening",
                    "afgelost?"};

    o.antwoordmodus = "REKENMACHINE";

    o.uitlegtekst = {"Je moet het geleende bedrag delen door het bedrag",
                     "dat elke maand betaald wordt. In dit geval",
                     "dus " + lening + " delen door " + getal(M) + " = " + getal(n - 1) + " HELE maanden.",
                     "Dan blijft er nog een restbedrag over dat in", "een extra maand afgelost wordt."};
    // Odd variants (1, 3 and 5) share one hint wording, and even variants share the other.
    if (variant % 2 == 1) {
        o.hulptekst1 = {"Deel eerst het geleende bedrag door het bedrag", "dat maandelijks betaald wordt."};
        o.hulptekst2 = {"Om te beginnen deel je het geleende bedrag door het",
                        "maandelijkse bedrag. Kijk dan of er nog een", "restbedrag is."};
    } else {
        o.hulptekst1 = {"Om te beginnen moet je het geleende bedrag delen",
                        "door het bedrag dat maandelijks betaald wordt."};
        o.hulptekst2 = {"Deel eerst het geleende bedrag door het",
                        "maandelijkse bedrag en kijk dan of er nog een", "restbedrag is."};
    }
}
