/*
 * Builds a scale exercise: a 10 cm ruler, one of five figures drawn a little over a whole number
 * of ruler centimetres long, and four scales to choose from. Figuur scales every x offset and
 * length by the drawing factor and adds its x origin, but takes y as given, so the figure
 * functions scale their own y offsets. The scale N is drawn per figure, and the real length of a·N
 * centimetres is put in the question. The wrong scales come from N shifted by powers of ten.
 */
#include "exercises/estimating/estimating.h"

#include "exercises/common/tekenen.h"
#include "exercises/common/tekst.h"
#include "platform/palette.h"

#include <cmath>

using platform::Box;
using platform::paletteColor;
using tekenen::printOp;
using tekst::str;

namespace {

// "1.000", "15.000", "300.000": one point before the last three digits.
QString schaalTekst(int n) {
    return tekst::puntVoorLaatsteDrie(n);
}

// The real length of a a·N centimetres in metres: " 14" or " 3,5".
QString lengteTekst(int centimeters) {
    if (centimeters % 100 == 0) return str(centimeters / 100);
    // Worked example: a 7 and N 50 give 350 cm, which is not whole metres; 350 / 10 = 35 with one
    // decimal reads 3,5.
    return " " + tekst::vasteDecimalen(centimeters / 10, 1);
}

// A figure drawn around a fixed x, every size a multiple of the drawing factor f.
struct Figuur {
    platform::Picture& pic;
    double f;
    double x0;
    QColor kleur;

    // Only x is shifted and scaled; y stays absolute, while the lengths dx and dy are scaled.
    void lijn(double x, double y, double dx, double dy) const {
        pic.lineStep(x0 + x * f, y, dx * f, dy * f, kleur);
    }
    void doos(double x, double y, double dx, double dy, const QColor& c) const {
        pic.lineStep(x0 + x * f, y, dx * f, dy * f, c, Box::Outline);
    }
    void boog(double x, double y, double r, double van, double tot) const {
        pic.arc(x0 + x * f, y, r * f, kleur, van, tot);
    }
    void cirkel(double x, double y, double r, double aspect = 1.0) const {
        pic.circle(x0 + x * f, y, r * f, kleur, aspect);
    }
};

void vrachtauto(const Figuur& t) {
    const double f = t.f;
    t.lijn(-250, 1300, 500, 0);
    t.lijn(-250, 1300, 0, -125);
    t.lijn(-250, 1300 - 125 * f, 400, 0);
    t.lijn(150, 1300 - 125 * f, 0, 125);
    t.lijn(250, 1300, -10, -105);
    t.lijn(240, 1300 - 105 * f, -75, 0);
    t.lijn(165, 1300 - 105 * f, 0, 105);
    // The solid black fill for the wheels stays set on the picture after this function returns.
    t.pic.setFillStyle(platform::FillSolid);
    t.pic.setFillColor(paletteColor(0));
    t.cirkel(-187.5, 1300, 25);
    t.cirkel(-120, 1300, 25);
    t.cirkel(200, 1300, 25);
}

void motorjacht(const Figuur& t, double pi) {
    const double f = t.f;
    t.lijn(-250, 1100, 500, 0);
    t.lijn(250, 1100, -25, 40);
    t.lijn(225, 1100 + 40 * f, -435, 0);
    t.boog(-210, 1100, 40, pi, 3 * pi / 2);
    t.lijn(-150, 1100, 10, -25);
    t.lijn(-140, 1100 - 25 * f, 250, 0);
    t.lijn(110, 1100 - 25 * f, 10, 25);
    t.lijn(-100, 1100 - 500 * f * 0.05, -10, -20);
    t.lijn(-110, 1100 - 45 * f, 100, 0);
    t.lijn(-10, 1100 - 45 * f, 10, 20);
    t.lijn(-10, 1100 - 45 * f, -25, -50);
}

void flat(const Figuur& t) {
    const double f = t.f;
    const QColor geel = paletteColor(14);
    // The ground line is drawn straight on the picture, unscaled, across the full width.
    t.pic.lineStep(0, 1400, 5400, 0, t.kleur);
    t.doos(-250, 1400, 500, -120, t.kleur);
    // i runs 200, 148, and so on down to -216: nine windows per row, each at x -i.
    for (int i = 200; i >= -220; i -= 52) {
        t.doos(-i, 1400 - 80 * f, -20, -20, t.kleur);
        // Two windows of the lower row are left out (drawn in the background's black) for the doors.
        t.doos(-i, 1400 - 30 * f, -20, -20, i == 148 || i == -164 ? paletteColor(0) : geel);
    }
    // The doors sit near the two lower windows at i 148 and -164 that are drawn in black.
    t.doos(-148, 1400, -20, -50, t.kleur);
    t.doos(145, 1400, 20, -50, t.kleur);
}

void trein(const Figuur& t, double pi) {
    const double f = t.f;
    t.pic.lineStep(0, 1400, 5400, 0, t.kleur);
    t.lijn(-250, 1320, 10, -30);
    t.lijn(-240, 1320 - 30 * f, 10, 0);
    t.lijn(-230, 1320 - 30 * f, 10, -10);
    t.lijn(-220, 1320 - 40 * f, 440, 0);
    t.lijn(220, 1320 - 40 * f, 10, 10);
    t.lijn(230, 1320 - 30 * f, 10, 0);
    t.lijn(240, 1320 - 30 * f, 10, 30);
    t.lijn(-250, 1320, 500, 0);
    // Eight wheel arcs, four on each half of the carriage, mirrored around the centre.
    for (int k : {-230, -200, -50, -20, 230, 200, 50, 20})
        t.boog(k, 1325, 7, pi, 1.99 * pi);
}

void vliegtuig(const Figuur& t, double pi) {
    const double f = t.f;
    t.lijn(-50, 1400 - 10 * f, 0, -28);
    t.cirkel(-50, 1400, 10);
    t.lijn(-150, 1400 - 25 * f, 360, 0);
    t.lijn(-150, 1400 - 25 * f, -120, -50);
    t.boog(210, 1400 - 45 * f, 20, 3 * pi / 2, 1.99 * pi);
    t.boog(210, 1400 - 45 * f, 20, 0, pi / 2);
    t.boog(200, 1400 - 65 * f, 10, 0, pi / 2);
    t.lijn(200, 1400 - 75 * f, -470, 0);
    t.lijn(180, 1400 - 5 * f, 0, -20);
    t.cirkel(180, 1400 + 5 * f, 5);
    t.cirkel(-50, 1400 - 45 * f, 30, 0.1);
    t.cirkel(-220, 1400 - 70 * f, 30, 0.1);
    t.lijn(-260, 1400 - 75 * f, 0, -60);
    t.lijn(-260, 1400 - 135 * f, 30, 0);
    t.lijn(-230, 1400 - 135 * f, 25, 60);
}

// Per figure: a palette index for its colour, the question's second line, the words before the
// length in its third line, and its name in the explanation.
struct Beschrijving {
    int kleur;
    const char* regel2;
    const char* regel3; // before the length
    const char* naam;   // in the explanation
};
const Beschrijving figuren[5] = {
    {15, "een vrachtauto. In werkelijkheid is", "deze", "de vrachtauto ongeveer"},
    {12, "een motorjacht met een lengte", "van", "het motorjacht ongeveer"},
    {14, "een flatwoning. Deze flat heeft", "een lengte van", "de flat ongeveer"},
    {10, "een trein. Deze trein is in", "werkelijkheid", "de trein ongeveer"},
    {11, "een vliegtuig met in werkelijkheid", "een lengte van", "het vliegtuig ongeveer"},
};

} // namespace

void L_schaal_10_16_click(Oefening& o) {
    const int variant = o.variant(5);
    const double pi = static_cast<float>(4 * std::atan(1.0));
    o.reseed();

    auto& pic = o.plaatje;
    pic.setFontSize(10);
    pic.setBackColor(paletteColor(0));
    pic.lineStep(150, 1600, 5100, 400, paletteColor(6), Box::Filled);
    // One tick per centimetre, 500 units apart starting at 200, so the ruler runs to 5200.
    for (int i = 0; i <= 10; ++i)
        pic.lineStep(200 + 500 * i, 1600, 0, 150, paletteColor(14));
    // The labels keep the colour the previous picture left, unless that would hide them on
    // the brown ruler.
    if (pic.foreColor() == paletteColor(6)) pic.setForeColor(paletteColor(14));
    for (int i = 0; i <= 9; ++i)
        printOp(pic, 100 + 495 * i, 1750, str(i));
    printOp(pic, 5040, 1750, "10");
    printOp(pic, 4800, 1580, "cm");

    const int a = o.trek(6, 5);
    // f is a + 0.1 plus a fifth of rnd. Each figure spans 500 units, so it is drawn 500·f wide,
    // just over a ruler centimetres at 500 per centimetre. Worked example: a 7 and rnd 0.5 give
    // 7.2, a figure 3600 wide.
    const float f = static_cast<float>(a + 0.1 + static_cast<double>(o.rnd()) * 0.2);
    pic.setDrawWidth(2);
    const Beschrijving& b = figuren[variant - 1];
    pic.setForeColor(paletteColor(b.kleur));
    const Figuur figuur{pic, f, variant == 5 ? 2900.0 : 2690.0, paletteColor(b.kleur)};
    switch (variant) {
    case 1:
        vrachtauto(figuur);
        break;
    case 2:
        motorjacht(figuur, pi);
        break;
    case 3:
        flat(figuur);
        break;
    case 4:
        trein(figuur, pi);
        break;
    default:
        vliegtuig(figuur, pi);
        break;
    }

    o.reseed();
    // Per figure: the count, step and start of N, used as trek(count, 0) · step + start.
    static const int stappen[5][3] = {
        {4, 50, 50}, {20, 100, 100}, {6, 500, 500}, {10, 200, 200}, {9, 200, 400}};
    const auto& st = stappen[variant - 1];
    // Worked example: the lorry gets a multiple of 50 plus 50, and the aircraft a multiple of 200
    // plus 400.
    const int n = o.trek(st[0], 0) * st[1] + st[2];
    const int n2 = n / 10; // every N is a multiple of 50
    o.reseed();
    // Worked example: N 300 gives n2 30, n3 either 3 or 30000 by the coin, and n4 3000, since 300
    // is no multiple of 1000.
    const int n3 = o.rnd() < 0.5f && n % 100 == 0 ? n / 100 : n * 100;
    o.reseed();
    const int n4 = o.rnd() < 0.5f && n % 1000 == 0 ? n / 1000 : n * 10;

    // The figure's real length: a centimetres on screen times N.
    const int centimeters = a * n;
    const QString lengte = lengteTekst(centimeters);

    o.vraagtekst = {"Hiernaast zie je een tekening van",
                    QLatin1String(b.regel2),
                    QLatin1String(b.regel3) + lengte + (variant == 1 || variant == 4 ? " m lang." : " m."),
                    "Maak een schatting van de",
                    "schaal waarin deze tekening",
                    "gemaakt is."};

    o.uitlegtekst = {"Als je goed kijkt, zie je dat op het scherm",
                     QLatin1String(b.naam) + str(a) + " cm lang is.",
                     "Dus" + str(a) + " cm op het scherm is in werkelijkheid",
                     "ongeveer" + lengte + " m = " + schaalTekst(centimeters) + " cm.",
                     "Dan is 1 cm op het scherm dus " + schaalTekst(n) + " cm in het echt. "};

    // Neither set of comments names a vehicle: the flat and the aircraft share the lorry's, the
    // train shares the motor yacht's.
    if (variant % 2 == 1) {
        o.fouttekst2 = {"Ga na wat 1 cm in de tekening in werkelijkheid", "voorstelt."};
        o.fouttekst3[1] = "Je hebt niet goed omgerekend van m naar cm.";
        o.fouttekst4 = {"Je zit er erg ver naast!", "Bedenk wat 1 cm in het echt is..."};
    } else {
        o.fouttekst2[1] = "Ga na wat 1 cm in de tekening in het echt is.";
        o.fouttekst3 = {"Je hebt een fout gemaakt bij het omrekenen van ", "m naar cm."};
        o.fouttekst4 = {"Je zit er erg ver naast!", "Ga na wat 1 cm in de tekening in het echt",
                        "voorstelt."};
    }

    // The error texts follow these answers: the second asks what 1 cm stands for, the third
    // concerns the step from m to cm, and the fourth a result far off.
    o.antwoord1 = "1 : " + schaalTekst(n);
    o.antwoord2 = "1 : " + schaalTekst(n2);
    o.antwoord3 = "1 : " + schaalTekst(n3);
    o.antwoord4 = "1 : " + schaalTekst(n4);
}
