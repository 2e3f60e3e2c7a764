/*
 * Draws odometers on a platform::Picture. Every cell is derived from the leftmost cell and the
 * step: tekenLeeg paints the frame and then the cells, wis refills one cell, and stand prints a
 * reading cell by cell through cijfer. Fietstellers builds both bicycle counters with one factory,
 * and its labels and commas sit at fixed twips that match that factory's places.
 */
#include "exercises/common/kilometerteller.h"

#include "platform/palette.h"

using platform::Box;

QRectF Kilometerteller::vak(int i) const {
    // Cell 3 of a counter at links 600 starts at 700 + 3 x 400 = 1900.
    return eersteVak.translated(stap * i, 0);
}

void Kilometerteller::tekenLeeg(platform::Picture& p) const {
    p.lineStep(kader.x(), kader.y(), kader.width(), kader.height(), kaderkleur, Box::Filled);
    for (int i = 0; i < vakken; ++i) {
        wis(p, i);
        if (randkleur.isValid()) {
            const QRectF v = vak(i);
            p.lineStep(v.x(), v.y(), v.width(), v.height(), randkleur, Box::Outline);
        }
    }
}

void Kilometerteller::wis(platform::Picture& p, int i) const {
    const QRectF v = vak(i);
    p.lineStep(v.x(), v.y(), v.width(), v.height(), vakkleur, Box::Filled);
}

void Kilometerteller::cijfer(platform::Picture& p, int i, const QString& tekst, QPointF verschuiving,
                             const QColor& kleur) const {
    p.setForeColor(kleur);
    const QPointF plek = vak(i).topLeft() + verschuiving;
    p.setCurrent(plek.x(), plek.y());
    p.print(tekst);
}

void Kilometerteller::stand(platform::Picture& p, const QString& cijfers, QPointF verschuiving,
                            const QColor& kleur, bool wissen) const {
    // A reading longer than the counter is cut: five characters on four cells show only the first
    // four.
    for (qsizetype i = 0; i < cijfers.size() && i < vakken; ++i) {
        const int k = static_cast<int>(i);
        if (wissen) wis(p, k);
        cijfer(p, k, cijfers.mid(i, 1), verschuiving, kleur);
    }
}

Kilometerteller Fietstellers::fietsteller(double links) {
    Kilometerteller t;
    t.kader = QRectF(links, 500, 1800, 800);
    t.kaderkleur = platform::paletteColor(1);
    t.vakken = 4;
    t.eersteVak = QRectF(links + 100, 600, 400, 600);
    t.stap = 400;
    t.vakkleur = platform::paletteColor(14);
    t.randkleur = platform::paletteColor(0);
    return t;
}

void Fietstellers::tekenLeeg(platform::Picture& p) const {
    begin.tekenLeeg(p);
    p.setFontSize(14);
    p.setForeColor(platform::paletteColor(15));
    p.setCurrent(1000, 1500);
    p.print(QStringLiteral("BEGIN"));
    einde.tekenLeeg(p);
    p.setCurrent(3500, 1500);
    p.print(QStringLiteral("EINDE"));
}

void Fietstellers::kommas(platform::Picture& p) const {
    p.setForeColor(platform::paletteColor(15));
    // Each comma sits 50 twips before its counter's tenths cell, which starts at 1900 and at 4300.
    p.setCurrent(1850, 870);
    p.print(QStringLiteral(","));
    p.setCurrent(4250, 870);
    p.print(QStringLiteral(","));
}
