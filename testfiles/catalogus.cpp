/*
 * Builds the test maker's catalogue once, from its fixed entry texts, and answers lookups against
 * it. Each entry's list code, reference prefix and title span are derived from the kind and number
 * in its text. References are matched by walking the entries in order and testing prefixes. The
 * first matching prefix decides the result.
 */
#include "testfiles/catalogus.h"

namespace {

// The entry texts are the catalogue's own; the list an entry shows follows from its kind and
// number, so the titles are never kept twice.
const char* const ingangteksten[] = {
    "TAAK 01 - GETALLEN",
    "TAAK 02 - VERMENIGVULDIGEN, DELEN",
    "TAAK 03 - BREUKEN (1)",
    "TAAK 04 - TIJD",
    "TAAK 06 - KOMMAGETALLEN",
    "TAAK 07 - GELD",
    "TAAK 08 - PROCENTEN",
    "TAAK 09 - LENGTEMATEN",
    "TAAK 11 - MACHTSVERHEFFEN",
    "TAAK 12 - OMTREK, OPPERVLAKTE",
    "TAAK 13 - DE CIRKEL",
    "TAAK 14 - BREUKEN(2)",
    "TAAK 16 - VERHOUDINGEN",
    "TAAK 17 - INHOUD, GEWICHT",
    "TAAK 18 - GETALLEN IN BEELD",
    "TAAK 19 - MATEN EN METEN",
    "BOEKJE 01 - PROCENTEN",
    "BOEKJE 02 - VERHOUDINGEN",
    "BOEKJE 03 - BREUKEN",
    "BOEKJE 04 - GRAFIEKEN",
    "BOEKJE 05 - GELD",
    "BOEKJE 06 - TIJD",
    "BOEKJE 07 - METEN EN MEETKUNDE (1)",
    "BOEKJE 08 - METEN EN MEETKUNDE (2)",
    "BOEKJE 09 - HOOFDREKENEN",
    "BOEKJE 10 - SCHATTEN",
    "BOEKJE 11 - GETALKENNIS",
    "BOEKJE 12 - CIJFEREN",
};

// "TAAK 01 - GETALLEN" is kind "TAAK" and number 1: list "taak01", prefix "TAAK 1 - ".
Catalogusingang maakIngang(const char* tekst) {
    // Example: "BOEKJE 09 - HOOFDREKENEN" splits into "BOEKJE" and "09". That gives number 9, code
    // "boekje09" and prefix "BOEKJE 9 - ".
    Catalogusingang ingang;
    ingang.tekst = QLatin1String(tekst);
    const QStringList woorden = ingang.tekst.split(QLatin1Char(' '));
    const QString soort = woorden.value(0);
    // The number is parsed as an integer, so a leading zero falls away: "09" becomes 9.
    const int nummer = woorden.value(1).toInt();
    ingang.code = soort.toLower() + QStringLiteral("%1").arg(nummer, 2, 10, QLatin1Char('0'));
    ingang.prefix = soort + QLatin1Char(' ') + QString::number(nummer) + QLatin1String(" - ");
    // A span only views the titles fixedList returns; the entry does not own them.
    ingang.titels = fixedList(ingang.code);
    return ingang;
}

} // namespace

QStringList Catalogusingang::verwijzingen() const {
    QStringList lijst;
    lijst.reserve(qsizetype(titels.size()));
    for (const Titel& titel : titels)
        lijst << verwijzing(titel);
    return lijst;
}

const std::vector<Catalogusingang>& opgavencatalogus() {
    // A function-local static is initialised on first call only, and that initialisation is
    // thread-safe in C++11 and later.
    static const std::vector<Catalogusingang> catalogus = [] {
        std::vector<Catalogusingang> ingangen;
        for (const char* tekst : ingangteksten)
            ingangen.push_back(maakIngang(tekst));
        return ingangen;
    }();
    return catalogus;
}

QStringList opgaveverwijzingen(int ingang) {
    const auto& catalogus = opgavencatalogus();
    // Entry 0, 29 or any other number outside the catalogue gives an empty list.
    if (ingang < 1 || ingang > int(catalogus.size())) return {};
    return catalogus[std::size_t(ingang - 1)].verwijzingen();
}

QStringList alleOpgaveverwijzingen() {
    QStringList alle;
    for (const Catalogusingang& ingang : opgavencatalogus())
        alle << ingang.verwijzingen();
    return alle;
}

const Titel* titelVoorVerwijzing(QStringView verwijzing) {
    for (const Catalogusingang& ingang : opgavencatalogus()) {
        // "TAAK 11 - X" does not start with "TAAK 1 - ", because the fifth characters differ ('1'
        // against ' '), so it goes on to the entry whose prefix is "TAAK 11 - ".
        if (!verwijzing.startsWith(ingang.prefix)) continue;
        const QStringView titel = verwijzing.mid(ingang.prefix.size());
        for (const Titel& t : ingang.titels)
            if (titel == QLatin1String(t.titel)) return &t;
        // Prefixes never overlap ("TAAK 1 - " is not the start of "TAAK 11 - "), so no
        // other entry can hold this reference.
        return nullptr;
    }
    return nullptr;
}

const char* generatorVoorVerwijzing(QStringView verwijzing) {
    const Titel* titel = titelVoorVerwijzing(verwijzing);
    // A reference outside the catalogue stays null here too.
    return titel ? titel->generator : nullptr;
}
