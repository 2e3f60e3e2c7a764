#include "exercises/oefening.h"

QString& Regels::operator[](int i) {
    Q_ASSERT_X(i >= 1 && i <= size, "Regels", "line index out of range");
    if (i < 1 || i > size) return spare_ = QString();
    return lines_[static_cast<std::size_t>(i - 1)];
}

const QString& Regels::operator[](int i) const {
    Q_ASSERT_X(i >= 1 && i <= size, "Regels", "line index out of range");
    if (i < 1 || i > size) return spare_;
    return lines_[static_cast<std::size_t>(i - 1)];
}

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
    return const_cast<Opgave*>(this)->antwoord(i);
}

void Opgave::blankLines() {
    for (Regels* r : {&vraagtekst, &uitlegtekst, &hulptekst1, &hulptekst2, &fouttekst2, &fouttekst3,
                      &fouttekst4, &uitlegscript})
        r->blank();
}
