#pragma once

#include <QString>
#include <array>

// What the calculators of the exercise form, the test form and the written-arithmetic page share:
// the numbering, captions and places of their 21 keys, and how a number is kept as a pair of
// digit texts (before and after the decimal comma).
namespace calculator {

// Keys 0 to 9 are the digits.
enum Toets {
    komma = 10,
    wissen = 11,      // "C"
    allesWissen = 12, // "AC"
    plus = 13,
    min = 14,
    maal = 15,
    delen = 16,
    geheugenPlus = 17,  // "M+"
    geheugenTerug = 18, // "MR"
    procent = 19,
    isGelijk = 20,
};
inline constexpr int aantalToetsen = isGelijk + 1;

// Captions by key index.
inline constexpr const char* opschriften[aantalToetsen] = {"0", "1", "2", "3",  "4",  "5",  "6",
                                                           "7", "8", "9", ",",  "C",  "AC", "+",
                                                           "-", "x", "/", "M+", "MR", "%",  "="};

// A key's rectangle in twips.
struct Toetsvlak {
    int left, top, width, height;
};
// Where the exercise form (and the test form, laid out the same) places the keys, by index. The
// written-arithmetic page lays out a narrower calculator of its own.
inline constexpr Toetsvlak toetsvlakken[aantalToetsen] = {
    {10320, 2160, 255, 255}, {9960, 1080, 255, 255},  {10320, 1080, 255, 255}, {10680, 1080, 255, 255},
    {9960, 1440, 255, 255},  {10320, 1440, 255, 255}, {10680, 1440, 255, 255}, {9960, 1800, 255, 255},
    {10320, 1800, 255, 255}, {10680, 1800, 255, 255}, {9960, 2160, 255, 255},  {10680, 2160, 255, 255},
    {9360, 1980, 400, 430},  {8520, 1440, 255, 255},  {8880, 1440, 255, 255},  {8520, 1800, 255, 255},
    {8880, 1800, 255, 255},  {7560, 1440, 495, 255},  {7560, 1800, 495, 255},  {9360, 1440, 400, 430},
    {7560, 2160, 1575, 255},
};

// The number a pair of digit texts stands for.
double getal(const QString& voor, const QString& na);

// Writes a value as a pair in plain digits, never in exponent form, so every value splits at its
// point. The part before the point stays empty for a value between -1 and 1 (".5", "-.5").
void schrijf(double waarde, QString& voor, QString& na);
// The same, with the display's "0" (or "-0") before the point of such a value.
void schrijfMetNul(double waarde, QString& voor, QString& na);

// The operation key plus, min, maal or delen stores: "PLUS", "MIN", "MAAL" or "DELEN".
QString bewerking(int toets);
// "=": the stored number f with the entry e. After "%", "+" adds e percent of f. Without an
// operation the result is 0. Dividing by 0 gives no finite result.
double uitkomst(const QString& bewerking, double f, double e, bool procent);

} // namespace calculator

// The on-screen calculator of the exercise form. It works on text registers, not on numbers:
// the entry, the first operand and the memory are each a pair of digit strings (before and after
// the decimal comma), turned into numbers only to compute. The registers outlive the form, so
// the object belongs to the program state; the form only shows the display text it hands back.
class Rekenmachine {
  public:
    static constexpr int eersteRegister = 6;
    static constexpr int laatsteRegister = 15;

    // One key press, index 0 to 20 as the keys are numbered on the form. `display` is what the
    // form's display shows now (a freshly loaded form shows "0,"); the result is what it shows
    // after the press. Refusals are told in message boxes with the given title.
    QString k_Click(int index, const QString& display, const QString& titel);

    // Register 6 to 15; "" until the first key press fills it.
    const QString& rekenregister(int nummer) const;

  private:
    QString& r(int nummer);
    QString invoer() const;
    // The entry becomes the result of "=": false when it has too many digits to show.

    std::array<QString, laatsteRegister - eersteRegister + 1> rekenregisters_;
};
