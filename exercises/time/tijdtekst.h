#pragma once

#include <QString>

// Dates and clock times as the time exercises write them.
namespace tijdtekst {

// "januari" to "december" for 1 to 12.
QString maand(int nummer);

// A whole number of 0 to 99 in two digits, a "0" before 0 to 9: "05", "42".
QString tweeCijfers(int n);

} // namespace tijdtekst
