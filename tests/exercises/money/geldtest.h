#pragma once

// What the money tests share: reading amounts back from the texts the generators write.

#include "exercises/common/tekst.h"

#include <QRegularExpression>
#include <QString>

// The cents of the first amount in a text ("€ 12,50" or " € 1.134,-" or "12,50"); -1 when
// the text holds none.
inline int centenIn(const QString& t) {
    static const QRegularExpression bedrag(QStringLiteral("(\\d[\\d.]*),(\\d\\d|-)"));
    const auto m = bedrag.match(t);
    if (!m.hasMatch()) return -1;
    const int euros = QString(m.captured(1)).remove(QLatin1Char('.')).toInt();
    return euros * 100 + (m.captured(2) == QLatin1String("-") ? 0 : m.captured(2).toInt());
}

// "€ 12,50" from a text with '$' for the euro sign, so the tables read as the screen does.
inline QString e(const char* s) {
    return QString::fromUtf8(s).replace(QLatin1Char('$'), tekst::euro());
}
