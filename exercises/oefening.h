#pragma once

#include "platform/picture.h"
#include "platform/random.h"

#include <QString>
#include <array>
#include <cmath>
#include <initializer_list>

// Seven text lines indexed 1 to 7, as the forms number them. A line holding one blank counts
// as empty, and that is what a fresh array holds.
class Regels {
  public:
    Regels() { blank(); }
    // Writes lines 1, 2, ... in order and leaves the lines after them as they are, so a
    // generator fills a block in one statement: o.hulptekst2 = {"...", "..."};
    Regels& operator=(std::initializer_list<QString> regels);
    QString& operator[](int i);
    const QString& operator[](int i) const;
    void blank() { lines_.fill(QStringLiteral(" ")); }
    static constexpr int size = 7;

  private:
    std::array<QString, size> lines_;
    QString spare_;
};

// The exercise record: what a generator writes and the engine reads.
struct Opgave {
    Regels vraagtekst;
    Regels uitlegtekst;
    Regels hulptekst1;
    Regels hulptekst2;
    Regels fouttekst2;
    Regels fouttekst3;
    Regels fouttekst4;
    Regels uitlegscript;
    QString antwoord1, antwoord2, antwoord3, antwoord4;
    qint16 goedepositie = 0;
    qint16 tijdslimiet = 0;
    QString antwoordmodus = QStringLiteral(" ");

    QString& antwoord(int i);
    const QString& antwoord(int i) const;
    // All eight line arrays back to single blanks.
    void blankLines();
};

// Everything a generator may touch: the record, the variant counter, the random source and
// the picture. Generators are free functions taking this one argument.
struct Oefening : Opgave {
    Oefening(platform::Random& r, platform::Picture& p) : random(r), plaatje(p) {}

    // Variant counter shared by all generators; 0 until the engine first raises it.
    int niveau = 0;
    platform::Random& random;
    platform::Picture& plaatje;

    // Sets niveau back to 1 when it is above the generator's number of variants and returns it.
    int variant(int aantal) {
        if (niveau > aantal) niveau = 1;
        return niveau;
    }
    void reseed() { random.reseed(); }
    // A uniform draw in [0, 1).
    float rnd() { return random.next(); }
    // A whole number from a to a + m - 1: the integer part of (m x r) + a.
    int trek(int m, int a) { return static_cast<int>(std::floor(static_cast<double>(m) * rnd())) + a; }
};

using Generator = void (*)(Oefening&);

// Which program a generator runs in: the two dispatchers prepare the record and the picture
// differently.
enum class Dispatch { Practice, Test };

// Prepares the record and the picture the way the dispatcher does before every generator call.
// Practice: every line array " ", antwoordmodus " ", tijdslimiet and goedepositie 0, the
// answers keep the last exercise's texts; the picture loses bold, italic, bitmap and drawing,
// gets font size 8, a solid draw style, a transparent fill and a white background, and keeps
// its pen colour and width. Test: the question lines and the answers are emptied, and every
// drawing setting goes back to a fresh picture's, so no item inherits another's pen. niveau is
// left alone: the practice form raises it before every call, the test form once per test.
void prepareExercise(Oefening& o, Dispatch dispatch = Dispatch::Practice);
