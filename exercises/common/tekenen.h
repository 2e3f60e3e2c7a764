#pragma once

#include "platform/palette.h"
#include "platform/picture.h"

#include <QString>
#include <initializer_list>

// Drawing pieces that generators and the worked explanations share.
namespace tekenen {

// Prints at (x, y) in the current colour and font; with a line end unless told otherwise.
void printOp(platform::Picture& p, double x, double y, const QString& tekst, bool regeleinde = true);

// A text as printed in the given font size (not bold, not italic), to measure.
platform::PictureItem tekstItem(double grootte, const QString& tekst);
// Its ink printed at x, at height 0.
QRectF inkt(double grootte, double x, const QString& tekst);
// A blank's width in that size.
double blank(double grootte);

// A mixed number in white as the explanations draw it: the whole part (left out when 0) at
// size 12, the numerator and denominator at size 8.25 around a bar 200 twips long, all shifted
// by the number of digits of each part. Measured in the picture's font, the bar reaches across
// the ink of both numbers, and the fraction keeps a blank clear of the whole part. Leaves the
// colour white and the size 8.25.
void gemengdGetal(platform::Picture& p, double x, double y, double heel, double teller, double noemer);

// A line of text on a board: its top-left corner and what it says.
struct Bordregel {
    double x, y;
    QString tekst;
};
// The board a timed quick sum is asked on: a black picture with its lines in yellow at the
// size given, each ended with a line end.
void snelbord(platform::Picture& p, double grootte, std::initializer_list<Bordregel> regels = {});

// A box in perspective on a picture of the background given (black unless told), its edges in
// the colour given and the three hidden ones dash-dotted. It does not follow the box's sizes.
// Leaves the draw width 1 and the draw style solid.
void doos(platform::Picture& p, const QColor& kleur, const QColor& achtergrond = platform::paletteColor(0));
// The box's sizes in white at size 10, not bold: the height at its left, the depth at its top
// and the length below it.
void doosmaten(platform::Picture& p, int hoogte, int diepte, int lengte);

// Where a text that must stand behind another goes: at its own place, or just after the
// measured end of what stands before it where Liberation Sans, wider than the layout's digits
// assume, has pushed that past the place.
int achter(int plaats, double eind);

// The number of characters of a whole number written without blanks ("-12" counts 3), by
// which printed numbers are shifted.
int cijfers(int v);
// How far a mixed number drawn by gemengdGetal at x reaches left and right of x, measured in the
// picture's font (the ink of the whole part, numerator and denominator, and the bar drawn in the
// draw width given, in pixels).
struct Strook {
    double links, rechts;
};
Strook gemengdGetalStrook(double heel, double teller, double noemer, int pen = 1);

// Where a whole part printed at plaats in the picture's font goes so that its ink ends at least a
// blank of that font before a fraction bar that starts at streep, drawn in the picture's draw
// width: at its own place, or as far left as that asks. At 96 dpi a whole part a pixel from its
// bar reads as joined to it ("9-").
double voorStreep(const platform::Picture& p, double plaats, const QString& heel, double streep);

// A fraction bar from van to tot, stretched where the numbers printed over and under it in the
// picture's font (each at its x) have more ink than the bar is long.
struct Streep {
    double van, tot;
};
struct Geplaatst {
    double x;
    QString tekst;
};
Streep over(const platform::Picture& p, double van, double tot, std::initializer_list<Geplaatst> getallen);

} // namespace tekenen
