/*
 * Formats Dutch month names and two-digit numbers for the time exercises.
 */
#include "exercises/time/tijdtekst.h"

#include "exercises/common/tekst.h"

namespace tijdtekst {

QString maand(int nummer) {
    static const char* const namen[12] = {"januari",   "februari", "maart",    "april",
                                          "mei",       "juni",     "juli",     "augustus",
                                          "september", "oktober",  "november", "december"};
    // Numbers outside 1 to 12 give an empty string.
    return nummer >= 1 && nummer <= 12 ? QLatin1String(namen[nummer - 1]) : QString();
}

QString tweeCijfers(int n) {
    // Values outside 0 to 9, including negatives and numbers over 99, come back from getal without
    // padding.
    return n >= 0 && n <= 9 ? QLatin1Char('0') + tekst::getal(n) : tekst::getal(n);
}

} // namespace tijdtekst
