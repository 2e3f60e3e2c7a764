#pragma once

#include "platform/picture.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

// A counter of wheels in a frame, as the odometers of the exercises are drawn: a filled frame,
// then a row of equal digit cells, each filled and, when it has a border colour, outlined.
// Outlines take the draw width in force: the exercises that draw odometers do not set it.
struct Kilometerteller {
    QRectF kader;      // the frame, in twips
    QColor kaderkleur; // its fill
    int vakken = 5;    // the number of digit cells
    QRectF eersteVak;  // the leftmost cell
    double stap = 0;   // from one cell's left edge to the next one's
    QColor vakkleur;   // the cells' fill
    QColor randkleur;  // the cells' outline; an invalid colour draws none

    // Cell i, counted from 0 at the left.
    QRectF vak(int i) const;

    // The frame, then every cell.
    void tekenLeeg(platform::Picture& p) const;
    // Fills cell i again, which wipes the digit it showed.
    void wis(platform::Picture& p, int i) const;
    // Prints text in cell i in the colour given, its top-left corner at the cell's top-left
    // corner plus verschuiving. The foreground colour stays that colour.
    void cijfer(platform::Picture& p, int i, const QString& tekst, QPointF verschuiving,
                const QColor& kleur) const;
    // One character of cijfers per cell from the left, each cell wiped first when wissen.
    void stand(platform::Picture& p, const QString& cijfers, QPointF verschuiving, const QColor& kleur,
               bool wissen = false) const;
};

// The bicycle exercises' pair of odometers, the readings at the start and at the end of a
// ride: blue frames from x 600 and 3000, each with four yellow cells outlined in black, the
// last cell for the tenths of a km.
struct Fietstellers {
    Kilometerteller begin = fietsteller(600);
    Kilometerteller einde = fietsteller(3000);

    static Kilometerteller fietsteller(double links);
    // Both empty, with "BEGIN" and "EINDE" under them in white at size 14.
    void tekenLeeg(platform::Picture& p) const;
    // The decimal comma before each tenth, in white.
    void kommas(platform::Picture& p) const;
};
