#pragma once

#include <QString>

// Answer texts of the division drills, which build their answers as digit strings.
namespace deeltekst {

// A point before the last three characters of a text longer than three ("8000" becomes
// "8.000"); shorter texts, such as "0,7", stay.
QString puntBijVier(const QString& bare);

// Thousands points in the whole part only, the decimals after the comma unchanged: 1 to 3
// digits stay, 4 to 6 get one point, 7 to 9 two ("8003000" becomes "8.003.000",
// "8000,3" becomes "8.000,3").
QString groepeer(const QString& bare);

} // namespace deeltekst
