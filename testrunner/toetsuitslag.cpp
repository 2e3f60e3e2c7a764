/*
 * Turns a measured test length into whole hours, minutes and seconds, and builds the summary lines
 * and the printed result sheet from it. The duration is first rounded by heleSeconden and then
 * split by splitsDuur. The line builders only join text and numbers. drukUitslagAf writes a bold
 * header, the duration, then one line per item with its result in a column of its own, and ends
 * the document.
 */
#include "testrunner/toetsuitslag.h"

#include "platform/printer.h"

#include <cmath>

namespace {
QString getal(int n) {
    return QString::number(n);
}
} // namespace

// Rounds half up: 59.5 gives floor 59 with a fraction of .5, not below .5, so 60; 59.49 stays 59.
double heleSeconden(double toetsduur) {
    const double deel = std::floor(toetsduur);
    return toetsduur - deel < 0.5 ? deel : deel + 1;
}

// Expects whole seconds; a fraction is cut off by the cast. Example: 3725 gives 1 hour, floor(125
// / 60) = 2 minutes, and 3725 - 3600 - 120 = 5 seconds.
Toetsduur splitsDuur(double d) {
    Toetsduur duur;
    duur.uren = static_cast<int>(std::floor(d / 3600));
    duur.minuten = static_cast<int>(std::floor((d - 3600.0 * duur.uren) / 60));
    duur.seconden = static_cast<int>(d - 3600.0 * duur.uren - 60.0 * duur.minuten);
    return duur;
}

QString duurRegel(const Toetsduur& d) {
    return QStringLiteral("De toets duurde ") + getal(d.uren) + QStringLiteral(" uur, ") + getal(d.minuten) +
           QStringLiteral(" min. en ") + getal(d.seconden) + QStringLiteral(" sec.");
}

QString aantalRegel(int aantal) {
    return QStringLiteral("Aantal opgaven gedaan: ") + getal(aantal) + QLatin1Char(',');
}

QString goedRegel(int goed) {
    return QStringLiteral("waarvan ") + getal(goed) + QStringLiteral(" goed beantwoord.");
}

void drukUitslagAf(platform::Printer& p, const Uitslagblad& blad) {
    constexpr int uitslagkolom = 40;
    p.setBold(true);
    p.printLine();
    p.setFontSize(9);
    p.printLine(QStringLiteral("Datum: ") + platform::printDateTime(blad.moment) + QStringLiteral(" u"));
    p.printLine(QStringLiteral("Naam: ") + blad.leerlingnaam.toUpper());
    p.setFontSize(15);
    p.printLine(blad.gekozentoets.toUpper());
    p.setFontSize(9);
    p.setBold(false);
    p.printLine();
    // The count is the number of references, whatever uitslagen holds.
    p.printLine(QStringLiteral("Aantal opgaven gedaan: ") + getal(int(blad.opgaven.size())));
    p.printLine(QStringLiteral("in een tijd van ") + getal(blad.duur.uren) + QStringLiteral(" uur, ") +
                getal(blad.duur.minuten) + QStringLiteral(" minuten en ") + getal(blad.duur.seconden) +
                QStringLiteral(" seconden."));
    p.printLine();
    p.setBold(true);
    p.printLine(QStringLiteral("Analyse"));
    p.printLine();
    p.setBold(false);
    p.print(QStringLiteral("titel opgave"));
    p.tab(uitslagkolom);
    p.printLine(QStringLiteral("resultaat"));
    p.printLine();
    for (qsizetype i = 0; i < blad.opgaven.size(); ++i) {
        p.print(blad.opgaven.at(i));
        p.tab(uitslagkolom);
        // value(i) gives an empty string past the end of uitslagen, so an item without a result
        // prints a blank result.
        p.printLine(blad.uitslagen.value(i));
    }
    p.endDoc();
}
