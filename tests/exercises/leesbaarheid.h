#pragma once

// Whether a picture can be read: what a pupil sees of its texts and lines, measured by their ink.
// The sweep runs it over every generator's pictures; its own test feeds it made-up pictures.

#include "exercises/oefening.h"
#include "platform/picture.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace leesbaarheid {

// The checks, one bit each, as exceptions name them.
enum Toets {
    Overdruk = 1, // a text touches another, or is partly wiped out
    Rand = 2,     // a text leaves the picture
    Lijn = 4,     // a line comes near a text's ink, or a text near a fraction bar's end
    Kolom = 8,    // a column sum's numbers do not end under each other
    Spatie = 16,  // a number stands against the "=" before it, or two words closer than a blank
};

// A text as the pupil sees it: its ink, word by word.
struct Gedrukt {
    QRectF inkt;
    QRect pixels; // what it shades at 96 dpi
    QString tekst;
    QColor kleur;
    double blank = 0;       // a blank's width in its font
    std::size_t nr = 0;     // its item in the picture
    bool gestrooid = false; // one of the marks a Points item sprinkles
};

// A line as the pupil sees it: a line item, a box's edge, a thin filled box (a rule or a stroke),
// with half its pen's width.
struct Streep {
    QLineF lijn;
    double half = 0;
    QColor kleur;
    std::size_t nr = 0;
    bool scherp = false; // painted in whole pixels, as boxes are, not anti-aliased
};

// A filled shape, or ink in the colour of what lies under it: it hides what was drawn before.
struct Vlak {
    QRectF rect;
    QColor kleur;
    std::size_t nr = 0;
};

struct Zichtbaar {
    std::vector<Gedrukt> teksten;
    std::vector<Streep> strepen;
    std::vector<Vlak> vlakken;
    std::vector<Gedrukt> beschadigd; // texts that what is drawn later wipes out in part
};

// What a pupil sees of a picture's texts and lines: what is drawn in the colour of what lies
// under it is not seen and wipes out what it covers; a filled shape wipes out what it covers.
Zichtbaar zichtbaar(const platform::Picture& plaatje);

// Items a check leaves alone: a check (or several) for the texts and lines that match. An
// unset matcher matches every item. A pair of texts is exempt when either matches; a line and a
// text when both do.
struct Vrijstelling {
    int toetsen = 0;
    std::function<bool(const Gedrukt&)> tekst;
    std::function<bool(const Streep&)> streep;
};

// Empty when every text and line a pupil sees can be read, else what cannot.
QString onleesbaar(const platform::Picture& plaatje, const std::vector<Vrijstelling>& vrij = {});

// The same for an exercise: its question picture, then a copy of it with the explanation script
// drawn over it. Says which of the two cannot be read.
QString onleesbaarVraagOfUitleg(const Oefening& o, const std::vector<Vrijstelling>& vrij = {});

// Empty when the given texts' ink ends right line up within a pixel, as the units of a column sum
// do, else which does not.
QString scheef(const platform::Picture& plaatje, const std::vector<std::size_t>& items);

} // namespace leesbaarheid
