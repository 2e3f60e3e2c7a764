/*
 * Writes explanation-script lines into Scriptregel's fixed buffer. The constructor copies the
 * command word, and each << adds "_" and a whole number. print and breuk1 chain these for their
 * fields, and print appends its text after one more "_".
 */
#include "exercises/fractions/breuken.h"

namespace breuken {

Scriptregel::Scriptregel(const char* opdracht) {
    while (*opdracht && lengte_ < int(sizeof buffer_))
        buffer_[lengte_++] = *opdracht++;
}

Scriptregel& Scriptregel::operator<<(int veld) {
    char cijfers[12];
    int n = 0;
    // The negation runs in unsigned arithmetic, so even the lowest int gets its digits.
    unsigned rest = veld < 0 ? 0u - static_cast<unsigned>(veld) : static_cast<unsigned>(veld);
    do {
        cijfers[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (veld < 0) cijfers[n++] = '-';
    // Room for the separator, the digits and a sign; a line never comes near the end.
    if (lengte_ + n + 1 > int(sizeof buffer_)) return *this;
    buffer_[lengte_++] = '_';
    while (n > 0)
        buffer_[lengte_++] = cijfers[--n];
    return *this;
}

QString print(int x, int y, int kleur, int grootte, const QString& tekst) {
    return (Scriptregel("PRINT") << x << y << kleur << grootte).tekst() + QLatin1Char('_') + tekst;
}

QString breuk1(int x, int y, int heel, int teller, int noemer) {
    return (Scriptregel("BREUK1") << x << y << heel << teller << noemer).tekst();
}

} // namespace breuken
