#pragma once

#include "exercises/titlelists.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>
#include <vector>

// The exercise catalogue of the test maker: the booklets and tasks a test may draw from, in
// the order of the combo box. Its titles and generators are those of the practice program's
// title lists; only the entry texts are its own.
struct Catalogusingang {
    QString tekst;                 // "TAAK 01 - GETALLEN"
    QString code;                  // "taak01", the practice program's list code
    QString prefix;                // "TAAK 1 - ", what every reference of the entry starts with
    std::span<const Titel> titels; // titles and generators, in list order

    QString verwijzing(const Titel& titel) const { return prefix + QLatin1String(titel.titel); }
    QStringList verwijzingen() const;
};

// The 28 entries: tasks 1 to 4, 6 to 9, 11 to 14 and 16 to 19, then booklets 1 to 12.
const std::vector<Catalogusingang>& opgavencatalogus();

// The references of entry 1 to 28 (the combo box index plus 1); none outside that range.
QStringList opgaveverwijzingen(int ingang);

// Every reference of the catalogue, entry by entry.
QStringList alleOpgaveverwijzingen();

// The title a reference names, compared as exact texts ("TAAK 6 - snel" but not "TAAK 6 -
// snel!", "TAAK 1 - ..." but not "TAAK 01 - ..."); nullptr for anything outside the catalogue.
const Titel* titelVoorVerwijzing(QStringView verwijzing);

// The name of the generator a reference runs; nullptr for anything outside the catalogue.
const char* generatorVoorVerwijzing(QStringView verwijzing);
