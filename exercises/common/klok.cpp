/*
 * Turns a time into hand angles with pi taken as 3.14 and draws each hand as one line from the
 * centre. Seven-segment digits come from a table of strokes at scale 1 and a digit-indexed table
 * of masks that say which strokes are lit.
 */
#include "exercises/common/klok.h"

#include <cmath>

namespace klok {

namespace {

constexpr double kwartslag = 3.14 / 2;
constexpr double volleSlag = 6.28;

struct Streep {
    double x, y, dx, dy;
};
// At scale 1, in the order of the Segment numbers.
constexpr Streep strepen[7] = {{25, 50, 0, 175},  {50, 25, 150, 0},  {225, 50, 0, 175}, {225, 275, 0, 175},
                               {50, 475, 150, 0}, {25, 275, 0, 175}, {50, 250, 150, 0}};

constexpr unsigned verlicht[10] = {0b0111111, 0b0001100, 0b1110110, 0b1011110, 0b1001101,
                                   0b1011011, 0b1111011, 0b0001110, 0b1111111, 0b1011111};

} // namespace

double uurhoek(int uur, int minuten) {
    // At 3:30 this gives 1.57 - 1.57 - 0.26 = -0.26: just below 3 o'clock, halfway to the 4.
    return kwartslag - volleSlag * uur / 12 - volleSlag * minuten / 720;
}

double minuuthoek(int minuten) {
    return kwartslag - volleSlag * minuten / 60;
}

void wijzer(platform::Picture& p, double x, double y, double hoek, double lengte, const QColor& kleur) {
    // The sine is subtracted because screen y grows downwards.
    p.line(x, y, x + lengte * std::cos(hoek), y - lengte * std::sin(hoek), kleur);
}

void wijzers(platform::Picture& p, double x, double y, int uur, int minuten, double uurlengte,
             double minuutlengte, const QColor& kleur, double staart) {
    wijzer(p, x, y, uurhoek(uur, minuten), uurlengte, kleur);
    const double b = minuuthoek(minuten);
    wijzer(p, x, y, b, minuutlengte, kleur);
    // The tail reuses angle b with a negative length, so it points the other way from the centre.
    if (staart != 0) wijzer(p, x, y, b, -staart, kleur);
}

unsigned verlichteSegmenten(int cijfer) {
    return cijfer >= 0 && cijfer <= 9 ? verlicht[cijfer] : 0u;
}

void segmentcijfer(platform::Picture& p, double x, double y, int cijfer, const Segmentstijl& stijl) {
    p.setDrawWidth(stijl.breedte);
    const unsigned aan = verlichteSegmenten(cijfer);
    const double s = stijl.schaal;
    for (int i = 0; i < 7; ++i) {
        const Streep& st = strepen[i];
        const double x1 = x + s * st.x, y1 = y + s * st.y;
        // Dark strokes are drawn too, so they cover an earlier digit; stroke i is lit when bit i
        // of the mask is set.
        p.line(x1, y1, x1 + s * st.dx, y1 + s * st.dy, aan & (1u << i) ? stijl.aan : stijl.uit);
    }
}

} // namespace klok
