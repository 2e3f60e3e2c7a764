#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "exercises/money/money.h"

#include "platform/palette.h"

using platform::paletteColor;
using tekst::euroCenten;
using tekst::getal;

namespace {

enum Product { Aardappelen, Suiker, Brood, Melk, Zout };

struct Boodschap {
    int bereik, laagste; // price: laagste + int(bereik u) cents
    double x;            // where its price label stands
    const char* een;
    const char* meer;
};

const Boodschap boodschappen[5] = {
    {40, 50, 400, "kg aardappelen", "kg aardappelen"},
    {20, 110, 1600, "pak suiker", "pakken suiker"},
    {40, 110, 2450, "brood", "broden"},
    {25, 50, 3200, "pak melk", "pakken melk"},
    {40, 50, 4200, "pak zout", "pakken zout"},
};

struct Variant {
    Product producten[3];
    const char* bezit;
    const char* namen[5]; // by the drawn group
};

const Variant varianten[4] = {
    {{Aardappelen, Suiker, Brood}, "zijn", {"Varidi", "Evert", "Govert", "Sander", "Robert"}},
    {{Suiker, Brood, Melk}, "haar", {"Gerda", "Nel", "Mirjam", "Diana", "Astrid"}},
    {{Brood, Melk, Zout}, "zijn", {"Gert", "Henk", "Leo", "Wout", "Arjan"}},
    {{Suiker, Melk, Zout}, "haar", {"Martha", "Stien", "Marry", "Ingrid", "Nancy"}},
};

// Cents that coins of 20 and 50 cents can pay, or that lie too close to the next euro: the
// exercise needs a total that must be raised.
bool onbruikbaar(int centen) {
    return centen == 0 || centen == 20 || centen == 40 || centen == 50 || centen == 60 || centen == 70 ||
           centen == 80 || centen >= 90;
}

// " € 3,20": euros and cents with a leading blank.
QString antwoord(int euros, int centen) {
    return ' ' + euroCenten(100 * euros + centen);
}

} // namespace

void M_boodschap_05_07_click(Oefening& o) {
    const int variant = o.variant(4);
    const Variant& v = varianten[variant - 1];

    int prijzen[5] = {};
    int aantallen[3] = {};
    int groep = 0, ouder = 0, totaal = 0;
    do {
        o.reseed();
        for (int i = 0; i < 5; ++i)
            prijzen[i] = o.trek(boodschappen[i].bereik, boodschappen[i].laagste);
        o.reseed();
        groep = o.trek(5, 1);
        o.reseed();
        ouder = o.trek(2, 1);
        o.reseed();
        aantallen[0] = o.trek(3, 1);
        aantallen[1] = o.trek(3, 2);
        aantallen[2] = o.trek(3, 1);
        totaal = 0;
        for (int i = 0; i < 3; ++i)
            totaal += prijzen[v.producten[i]] * aantallen[i];
    } while (onbruikbaar(totaal % 100));

    // Drawn once, for the accepted pass only: the picture takes no draws, so this is the
    // picture the last pass would leave.
    auto& pic = o.plaatje;
    pic.lineStep(600, 1750, 5000, 200, paletteColor(15), platform::Box::Filled);
    pic.setBackgroundBitmap(QStringLiteral("boodschap.bmp"));
    pic.setForeColor(paletteColor(1));
    pic.setFontSize(8);
    // The labels stand on one line, each at its own x. Placing every one and ending each line
    // leaves the same picture and the same position as printing them on after each other with
    // only the last ending the line, without measuring four texts.
    for (int i = 0; i < 5; ++i)
        tekenen::printOp(pic, boodschappen[i].x, 1750,
                         euroCenten(prijzen[i]) + (i == Aardappelen ? "/kg" : ""));

    const int e = totaal / 100;
    const int c = totaal % 100;
    const int k = o.trek(2, 1);
    if (c < 20) {
        o.antwoord1 = antwoord(e, 20);
        o.antwoord2 = antwoord(e, 70);
        o.antwoord3 = k == 1 ? antwoord(e, 0) : antwoord(e - 1, 40);
        o.antwoord4 = antwoord(e, 80);
    } else if (c < 40) {
        o.antwoord1 = antwoord(e, 40);
        o.antwoord2 = antwoord(e, 60);
        o.antwoord3 = k == 1 ? antwoord(e, 20) : antwoord(e, 70);
        o.antwoord4 = antwoord(e + 1, 0);
    } else {
        // From 41 cents on: the next ten that coins of 20 and 50 cents pay.
        o.antwoord1 = antwoord(e, c < 50 ? 50 : (c / 10 + 1) * 10);
        o.antwoord2 = antwoord(e, 20);
        o.antwoord3 = antwoord(e, 40);
        if (c < 50)
            o.antwoord4 = k == 1 ? antwoord(e + 1, 0) : antwoord(e + 1, 70);
        else if (c < 60)
            o.antwoord4 = k == 1 ? antwoord(e + 1, 70) : antwoord(e + 1, 50);
        else
            o.antwoord4 = k == 1 ? antwoord(e + 1, 60) : antwoord(e + 1, 50);
    }

    const QString naam = QLatin1String(v.namen[groep - 1]);
    const QString ouderIn = ouder == 1 ? QStringLiteral("vader") : QStringLiteral("moeder");
    const QString Ouder = ouder == 1 ? QStringLiteral("Vader") : QStringLiteral("Moeder");
    const QString hij = ouder == 1 ? QStringLiteral("Hij") : QStringLiteral("Ze");
    QString product[3];
    for (int i = 0; i < 3; ++i) {
        const Boodschap& b = boodschappen[v.producten[i]];
        product[i] = getal(aantallen[i]) + ' ' + QLatin1String(aantallen[i] == 1 ? b.een : b.meer);
    }

    o.vraagtekst = {naam + " haalt voor " + QLatin1String(v.bezit) + ' ' + ouderIn,
                    product[0] + ", " + product[1],
                    "en " + product[2] + ".",
                    Ouder + " geeft zo min mogelijk geld mee.",
                    hij + " heeft geen munten van 1, 2, 5 en",
                    "10 eurocent. ",
                    "Hoeveel krijgt " + naam + " mee?"};

    o.uitlegtekst = {"Als je alle bedragen goed bij elkaar optelt,",
                     "zie je dat deze boodschappen " + euroCenten(totaal) + " kosten.",
                     "Aangezien " + ouderIn + " geen munten van 1, 2, 5 en 10 eurocent heeft,",
                     "krijgt " + naam + " dus" + o.antwoord1 + " mee."};

    if (variant % 2 == 0) {
        o.hulptekst1 = {"De afzonderlijke bedragen moet je eerst optellen."};
        o.hulptekst2 = {"De afzonderlijke bedragen moet je eerst optellen,",
                        "zodat je weet hoeveel er betaald moet worden zonder",
                        "munten van " + tekst::euro() + " 0,05 en " + tekst::euro() + " 0,10 (maar wel met",
                        "munten van 20 en 50 eurocent)."};
    } else {
        o.hulptekst1 = {"Heb je wel eerst het eindbedrag van de boodschappen", "uitgerekend?"};
        o.hulptekst2 = {"Heb je wel eerst het eindbedrag van de boodschappen",
                        "berekend? Dat heb je nodig, doordat er alleen met",
                        "munten van 20 en 50 eurocent betaald kan worden."};
    }
}
