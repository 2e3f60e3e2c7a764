#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {
class Printer;
}

// The length of a test in whole hours, minutes and seconds.
struct Toetsduur {
    int uren = 0;
    int minuten = 0;
    int seconden = 0;
    bool operator==(const Toetsduur&) const = default;
};

// Seconds made whole: a fraction of a half or more counts as a second more.
double heleSeconden(double toetsduur);
// Whole seconds split into hours, minutes and seconds.
Toetsduur splitsDuur(double heleSeconden);

// The summary lines on the test form.
QString duurRegel(const Toetsduur& duur); // "De toets duurde 0 uur, 1 min. en 0 sec."
QString aantalRegel(int aantal);          // "Aantal opgaven gedaan: 3,"
QString goedRegel(int goed);              // "waarvan 2 goed beantwoord."

// What the result sheet shows.
struct Uitslagblad {
    QDateTime moment;
    QString leerlingnaam;
    QString gekozentoets; // with its "TOETS_" prefix
    Toetsduur duur;
    QStringList opgaven;   // the references, one per item
    QStringList uitslagen; // "goed", "fout" or empty, one per item
};

// Prints the sheet and ends the document.
void drukUitslagAf(platform::Printer& printer, const Uitslagblad& blad);
