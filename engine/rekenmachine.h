#pragma once

#include <QString>
#include <array>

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
    bool schrijfUitkomst(double uitkomst);

    std::array<QString, laatsteRegister - eersteRegister + 1> rekenregisters_;
};
