/*
 * Builds a marathon question: a share t/n of the starters has crossed the finish, the finisher
 * count stands on a finish banner, and the pupil picks how many started. A fraction cell is chosen
 * by a row draw and the variant. Then a finisher count X is drawn that makes every answer whole.
 * The same t, n and X feed the question, the picture, the four answers and the explanation. The
 * variant also picks the city pair, the background and the wording of the error texts.
 */
#include "exercises/fractions/fractions.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

using platform::paletteColor;
using tekenen::printOp;
using tekst::getal;

namespace {

// The finishers' share t/n by row k and variant; where a cell holds two numerators a draw below
// one half takes the first.
struct Cel {
    int teller, ander, noemer; // ander 0: one choice only
};

// Rows are indexed by a draw minus one, columns by the variant minus one; row 4, variant 3, for
// example, gives 4 or 5 over 7.
constexpr Cel breuken[7][4] = {
    {{2, 0, 3}, {3, 0, 4}, {2, 0, 3}, {3, 0, 4}},     {{2, 0, 5}, {3, 0, 5}, {4, 0, 5}, {2, 0, 5}},
    {{5, 0, 6}, {5, 0, 6}, {5, 0, 6}, {5, 0, 6}},     {{2, 0, 7}, {3, 0, 7}, {4, 5, 7}, {6, 0, 7}},
    {{3, 0, 8}, {7, 0, 8}, {3, 0, 8}, {5, 0, 8}},     {{7, 0, 9}, {2, 0, 9}, {4, 8, 9}, {5, 0, 9}},
    {{9, 0, 10}, {2, 8, 10}, {3, 7, 10}, {4, 6, 10}},
};

const char* const steden[4][2] = {
    {"New York", "Londen"}, {"Los Angeles", "Rotterdam"}, {"Amsterdam", "Berlijn"}, {"Parijs", "Brussel"}};

QString punt(int v) {
    return tekst::puntVoorLaatsteDrie(v);
}

} // namespace

void L_marathon_03_03_click(Oefening& o) {
    const int variant = o.variant(4);

    o.reseed();
    const Cel& cel = breuken[o.trek(7, 1) - 1][variant - 1];
    // The coin is only drawn for cells with a second numerator, because || stops at ander == 0, so
    // single-choice cells use one draw fewer.
    const int t = cel.ander == 0 || o.rnd() < 0.5f ? cel.teller : cel.ander;
    const int n = cel.noemer;

    o.reseed();
    int X = 0;
    // X stays a multiple of 10 from 100 up.
    do
        X = 100 + 10 * o.trek(900, 0);
    while (X * n % t != 0 || X % n != 0 || X % t != 0);
    const QString stad = QLatin1String(steden[variant - 1][o.rnd() < 0.5f ? 0 : 1]);
    const QString finishers = punt(X);
    const QString breuk = tekst::breuk(t, n);

    o.vraagtekst = {"Bij de marathon van " + stad + " zijn",
                    "op een zeker moment " + finishers + " deelnemers",
                    "door de finish. Dat is " + breuk + " van", "alle gestarte deelnemers."};
    o.vraagtekst[6] = "Hoeveel zijn er van start gegaan?";

    auto& pic = o.plaatje;
    pic.setBackColor(paletteColor(variant % 2 == 1 ? 1 : 9));
    pic.lineStep(900, 200, 3300, 1300, paletteColor(15), platform::Box::Filled);
    pic.setForeColor(paletteColor(o.trek(14, 0)));
    pic.setFontSize(26);
    pic.setItalic(true);
    printOp(pic, 1250, 850, QStringLiteral("F I N I S H"));
    pic.setItalic(false);
    pic.setDrawWidth(2);
    const QColor geel = paletteColor(14), zwart = paletteColor(0);
    // Each stroke starts at a corner of the filled box above, which runs from (900, 200) to (4200,
    // 1500); the two black strokes are its side posts over its full height.
    pic.lineStep(900, 200, -900, -150, geel);
    pic.lineStep(4200, 200, 1200, -150, geel);
    pic.lineStep(900, 1500, -1200, 150, geel);
    pic.lineStep(4200, 1500, 1200, 100, geel);
    pic.lineStep(900, 200, 0, 1300, zwart);
    pic.lineStep(4200, 200, 0, 1300, zwart);
    pic.setFontSize(15);
    pic.setForeColor(paletteColor(1));
    printOp(pic, 3300, 450, finishers);
    pic.setForeColor(paletteColor(12));
    o.reseed();
    const int minuten = o.trek(49, 10);
    const int seconden = o.trek(49, 10);
    printOp(pic, 1600, 450, "2:" + getal(minuten) + ":" + getal(seconden));

    o.reseed();
    // F is the number of starters and Y the 1/n part; with t 2, n 3 and X 120, Y is 60 and F is
    // 180.
    const int F = X * n / t, Y = X / t;
    o.antwoord1 = punt(F);
    // Multiplying by t/n instead of n/t gives 80 in that example, fewer starters than finishers,
    // which fouttekst2 points out.
    o.antwoord2 = punt(X * t / n);
    o.antwoord3 = punt(o.rnd() > 0.5f ? F - 10 : F + 10);
    // Only the division step of the explanation, without the multiplication by n.
    o.antwoord4 = punt(Y);

    const QString N = getal(n);
    o.uitlegtekst = {"Er zijn " + getal(X) + " deelnemers door de finish. Dat was " + breuk + " deel",
                     "van alle deelnemers. Je moet dus " + N + "/" + N + " deel weten.",
                     "Je rekent het 1/" + N + " deel uit door " + finishers + " te delen door " + getal(t) +
                         ".",
                     "Dat zijn " + punt(Y) + " deelnemers. Tot slot reken je het",
                     N + "/" + N + " deel uit door " + N + " x " + punt(Y) + " = " + punt(F) + " te doen."};

    if (variant % 2 == 0) {
        o.fouttekst2 = {"Kan dat? Kunnen er meer mensen over de finish", "dan er gestart zijn...!",
                        "Kies een ander antwoord."};
        o.fouttekst3 = {"Heb je een foutje gemaakt bij het vermenigvuldigen?"};
        o.fouttekst4 = {"Je moet nog een vermenigvuldiging doen."};
    } else {
        o.fouttekst2 = {"Volgens jouw antwoord gaan er meer mensen over de", "finish dan er gestart zijn...!",
                        "Kies een ander antwoord."};
        o.fouttekst3 = {"Heb je een telfout gemaakt bij het vermenigvuldigen?", "Kies een ander antwoord..."};
        o.fouttekst4 = {"Je hebt wel een deling gedaan, maar nu moet je nog", "een vermenigvuldiging doen."};
    }
}
