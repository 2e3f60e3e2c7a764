/*
 * Implements numbered access to the record's line arrays and answers, plus the reset run before
 * each generator. Numbers count from 1. Out-of-range numbers hit an assertion in debug builds and
 * are otherwise absorbed.
 */
#include "exercises/oefening.h"

#include "platform/palette.h"

QString& Regels::operator[](int i) {
    Q_ASSERT_X(i >= 1 && i <= size, "Regels", "line index out of range");
    // Outside debug builds a bad index gets spare_, emptied first, so the write is lost and no
    // line changes.
    if (i < 1 || i > size) return spare_ = QString();
    return lines_[static_cast<std::size_t>(i - 1)];
}

const QString& Regels::operator[](int i) const {
    Q_ASSERT_X(i >= 1 && i <= size, "Regels", "line index out of range");
    if (i < 1 || i > size) return spare_;
    return lines_[static_cast<std::size_t>(i - 1)];
}

// Any number other than 2, 3 or 4, including 0 and 5, gives antwoord1.
QString& Opgave::antwoord(int i) {
    switch (i) {
    case 2:
        return antwoord2;
    case 3:
        return antwoord3;
    case 4:
        return antwoord4;
    default:
        return antwoord1;
    }
}

const QString& Opgave::antwoord(int i) const {
    // Reuses the non-const lookup, which only selects a member and writes nothing.
    return const_cast<Opgave*>(this)->antwoord(i);
}

void Opgave::blankLines() {
    for (Regels* r : {&vraagtekst, &uitlegtekst, &hulptekst1, &hulptekst2, &fouttekst2, &fouttekst3,
                      &fouttekst4, &uitlegscript})
        r->blank();
}

Regels& Regels::operator=(std::initializer_list<QString> regels) {
    Q_ASSERT_X(regels.size() <= static_cast<std::size_t>(size), "Regels", "more than seven lines");
    std::size_t i = 0;
    for (const QString& regel : regels)
        if (i < lines_.size()) lines_[i++] = regel;
    return *this;
}

void prepareExercise(Oefening& o, Dispatch dispatch) {
    o.blankLines();
    o.antwoordmodus = QStringLiteral(" ");
    o.tijdslimiet = 0;
    o.goedepositie = 0;
    platform::Picture& p = o.plaatje;
    // The question lines become empty strings rather than single blanks. The picture is reset
    // before the settings below, so those settings still apply.
    if (dispatch == Dispatch::Test) {
        for (int i = 1; i <= Regels::size; ++i)
            o.vraagtekst[i] = QString();
        for (int i = 1; i <= 4; ++i)
            o.antwoord(i) = QString();
        p.resetSettings();
    }
    p.setBold(false);
    p.setItalic(false);
    p.setFontSize(8);
    p.setDrawStyle(platform::Solid);
    // A solid fill left by one exercise would blacken the next one's open boxes and circles.
    p.setFillStyle(platform::FillTransparent);
    p.setBackgroundBitmap(QString());
    p.clear();
    p.setBackColor(platform::paletteColor(15));
}
