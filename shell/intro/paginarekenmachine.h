#pragma once

#include <QString>
#include <array>

// The small calculator of the written-arithmetic page. Like the exercise form's calculator it
// works on text registers (a pair of digit strings per number, before and after the comma),
// but it is a variant of its own: it never shows a message, refuses long entries silently by
// keeping the display, and its "C", "AC", "M+" and result rules differ. The registers last
// for the whole run.
class PaginaRekenmachine {
  public:
    static constexpr int aantalRegisters = 10;

    // One key press, index 0 to 20 as the keys are numbered; `display` is what the display
    // shows now ("0," on a freshly opened page). Returns what it shows after the press.
    QString k_Click(int index, const QString& display);

    // Register 0 to 9; all "" until the first press.
    const QString& rekenregister(int nummer) const { return r_.at(static_cast<std::size_t>(nummer)); }

  private:
    QString& r(int nummer) { return r_.at(static_cast<std::size_t>(nummer)); }
    std::array<QString, aantalRegisters> r_;
};
