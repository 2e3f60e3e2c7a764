#include "exercises/measures/snel.h"

#include "exercises/common/tekst.h"
#include "exercises/common/tijdbalk.h"

#include <cstdint>

namespace snel {

namespace {

const char* const eenheden[7] = {"mm", "cm", "dm", "m", "dam", "hm", "km"};
const char* const factoren[6] = {"0,001", "0,01", "0,1", "10", "100", "1000"};
const char* const kleiner[3] = {"1.000 keer zo klein", "100 keer zo klein", "10 keer zo klein"};
const char* const groter[3] = {"10 keer zo groot", "100 keer zo groot", "1.000 keer zo groot"};

} // namespace

QString Lengte::getal() const {
    return tekst::vasteDecimalen(100 * d1 + 10 * d2 + d3, variant == 1 ? 0 : 1);
}

QString Lengte::maal(int f) const {
    // The three digits as a whole number, moved by the factor's power of ten; a decimal number
    // starts one power lower. The last digit is never 0, so no zero is cut off.
    const std::int64_t cijfers = 100 * d1 + 10 * d2 + d3;
    const int macht[6] = {-3, -2, -1, 1, 2, 3};
    int k = macht[f] - (variant == 1 ? 0 : 1);
    if (k < 0) return tekst::decimaal(cijfers, -k);
    std::int64_t waarde = cijfers;
    while (k-- > 0)
        waarde *= 10;
    return tekst::duizend(waarde);
}

Lengte trek(Oefening& o, int variant) {
    Lengte l;
    l.variant = variant;
    o.reseed();
    l.d1 = o.trek(9, 1);
    l.d2 = o.trek(10, 0);
    l.d3 = o.trek(9, 1);
    o.reseed();
    l.eenheid = o.trek(7, 1);
    o.reseed();
    // The draw is single precision and so are the bounds; a draw between 0.33 and 0.34
    // falls in the last band.
    const float r = o.rnd();
    l.band = r <= 0.33f ? 1 : (r >= 0.34f && r <= 0.67f ? 2 : 3);
    return l;
}

QString eenheid(int u) {
    return QLatin1String(eenheden[u - 1]);
}

QString factor(int f) {
    return QLatin1String(factoren[f]);
}

QString getalZin(int f) {
    return QLatin1String(f < Tien ? kleiner[f] : groter[f - Tien]);
}

QString eenheidZin(int f) {
    return QLatin1String(f < Tien ? groter[2 - f] : kleiner[Duizend - f]);
}

void tijdbalk(platform::Picture& pic, int seconden) {
    tekenen::tijdbalkGeel(pic, seconden);
}

} // namespace snel
