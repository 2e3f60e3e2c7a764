#include "exercises/common/kilometerteller.h"

using platform::Box;

QRectF Kilometerteller::vak(int i) const {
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
    for (qsizetype i = 0; i < cijfers.size() && i < vakken; ++i) {
        const int k = static_cast<int>(i);
        if (wissen) wis(p, k);
        cijfer(p, k, cijfers.mid(i, 1), verschuiving, kleur);
    }
}
