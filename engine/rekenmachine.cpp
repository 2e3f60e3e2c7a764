/*
 * Runs the on-screen calculator one key at a time on text registers. The entry is held in 10 and
 * 11, the first operand in 12 and 13, and the memory in 14 and 15. Flags sit in 6, 8 and 9, and
 * the operation in 7. Each press rewrites these registers and returns the new display text. The
 * calculator functions turn a pair into a number and back for M+ and "=".
 */
#include "engine/rekenmachine.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"

#include <cmath>

namespace calculator {

double getal(const QString& voor, const QString& na) {
    // The parts are joined with a point, so "12" and "5" read as 12.5.
    return platform::leadingNumber(QString(voor + QLatin1Char('.') + na));
}

void schrijf(double waarde, QString& voor, QString& na) {
    // For 0.5 the text is ".5", which splits into "" and "5"; a whole number has no point and
    // leaves na empty.
    const QString tekst = platform::plainDigitsText(waarde).trimmed();
    const qsizetype punt = tekst.indexOf(QLatin1Char('.'));
    voor = punt < 0 ? tekst : tekst.left(punt);
    na = punt < 0 ? QString() : tekst.mid(punt + 1);
}

void schrijfMetNul(double waarde, QString& voor, QString& na) {
    schrijf(waarde, voor, na);
    if (voor.isEmpty())
        voor = QStringLiteral("0");
    else if (voor == QLatin1String("-"))
        voor = QStringLiteral("-0");
}

QString bewerking(int toets) {
    static const char* const bewerkingen[] = {"PLUS", "MIN", "MAAL", "DELEN"};
    // Keys 13 to 16 map in order onto the four names; any other key gives an empty operation,
    // which uitkomst turns into 0.
    return toets >= plus && toets <= delen ? QLatin1String(bewerkingen[toets - plus]) : QString();
}

double uitkomst(const QString& bewerking, double f, double e, bool procent) {
    // With the % flag, 200 and 10 give 200 + 0.1 * 200 = 220; the other operations ignore the
    // flag.
    if (bewerking == QLatin1String("PLUS")) return procent ? f + (e / 100) * f : f + e;
    if (bewerking == QLatin1String("MIN")) return f - e;
    if (bewerking == QLatin1String("MAAL")) return f * e;
    if (bewerking == QLatin1String("DELEN")) return f / e;
    return 0;
}

} // namespace calculator

using namespace calculator;

namespace {

const QString ja = QStringLiteral("ja");
const QString nee = QStringLiteral("nee");
const QString nul = QStringLiteral("0");

void melding(const char* tekst, const QString& titel) {
    platform::dialogs().message(QLatin1String(tekst), platform::Buttons::Ok, platform::Icon::None, titel);
}

} // namespace

QString& Rekenmachine::r(int nummer) {
    return rekenregisters_.at(static_cast<std::size_t>(nummer - eersteRegister));
}

const QString& Rekenmachine::rekenregister(int nummer) const {
    return rekenregisters_.at(static_cast<std::size_t>(nummer - eersteRegister));
}

QString Rekenmachine::invoer() const {
    return rekenregister(10) + QLatin1Char(',') + rekenregister(11);
}

QString Rekenmachine::k_Click(int index, const QString& display, const QString& titel) {
    // An index outside 0 to 20 touches no register and leaves the display as it was.
    if (index < 0 || index > isGelijk) return display;

    // Registers still empty get defined text before any comparison or getal reads them: the flags
    // get "nee", the numbers "0".
    for (int n : {6, 8, 9})
        if (r(n).isEmpty()) r(n) = nee;
    for (int n : {12, 13, 14, 15})
        if (r(n).isEmpty()) r(n) = nul;
    // A freshly loaded form shows "0,", so the entry restarts there whatever an earlier visit left
    // in it.
    if (display == QLatin1String("0,")) {
        r(10) = nul;
        r(11).clear();
    }

    if (index <= 9) {
        const QString cijfer = QString::number(index);
        // Counts the characters of both parts. With nine, one more digit is taken; with ten, the
        // press is refused.
        if (r(10).size() + r(11).size() > 9) {
            melding("te veel cijfers", titel);
            return display;
        }
        // After "=" or M+ the shown number stays fixed: digits are ignored until C, AC or an
        // operation key clears flag 6.
        if (r(6) == ja) return display;
        // A lone "0" is replaced, not extended, so 0 then 7 gives "7"; once the comma is set,
        // digits go after it.
        if (r(8) == nee)
            r(10) = r(10) == nul ? cijfer : r(10) + cijfer;
        else
            r(11) += cijfer;
        return invoer();
    }

    switch (index) {
    case komma:
        // The comma is only taken while there is still room for a digit after it.
        if (r(10).size() + r(11).size() <= 9) r(8) = ja;
        return display;
    case wissen:
        r(10) = nul;
        r(11).clear();
        r(8) = nee;
        r(6) = nee;
        return invoer();
    case allesWissen:
        r(12) = nul;
        r(13) = nul;
        r(10) = nul;
        r(11).clear();
        r(8) = nee;
        r(6) = nee;
        r(7).clear();
        r(14) = nul;
        r(15) = nul;
        return invoer();
    case plus:
    case min:
    case maal:
    case delen:
        // The entry becomes the first operand and a new entry starts at "0". A second operation
        // key before "=" overwrites both the operation and the operand.
        r(7) = bewerking(index);
        r(6) = nee;
        r(12) = r(10);
        r(13) = r(11);
        r(10) = nul;
        r(11).clear();
        r(8) = nee;
        return display;
    case geheugenPlus: {
        const double som = getal(r(14), r(15)) + getal(r(10), r(11));
        // A sum past the range of numbers has no digits to keep; the memory stays as it was.
        if (!std::isfinite(som)) {
            melding("te veel cijfers", titel);
            return display;
        }
        schrijfMetNul(som, r(14), r(15));
        r(6) = ja;
        return display;
    }
    case geheugenTerug:
        r(10) = r(14);
        r(11) = r(15);
        return invoer();
    case procent:
        r(9) = ja;
        return display;
    default:
        break;
    }

    // "="
    const double e = getal(r(10), r(11));
    const double f = getal(r(12), r(13));
    if (r(7) == QLatin1String("DELEN") && e == 0) {
        melding("delen door nul kan niet!", titel);
        return display;
    }
    // The % flag counts for this "=" only.
    const double resultaat = uitkomst(r(7), f, e, r(9) == ja);
    r(6) = ja;
    r(9) = nee;
    // A result past the range of numbers cannot be written as digits: it is too long by any
    // measure, and the entry keeps the last number it had.
    if (!std::isfinite(resultaat)) {
        melding("te veel cijfers", titel);
        return display;
    }
    schrijfMetNul(resultaat, r(10), r(11));
    // More than ten characters before the comma cannot be shown, and the display keeps its old
    // text.
    if (r(10).size() > 10) {
        melding("te veel cijfers", titel);
        return display;
    }
    // The display holds at most 11 characters, so "12,3456789012" becomes "12,34567890" and splits
    // into "12" and "34567890". The comma always falls within those 11, because the part before it
    // has at most ten characters.
    const QString tekst = invoer().left(11);
    const qsizetype splitsing = tekst.indexOf(QLatin1Char(','));
    r(10) = tekst.left(splitsing);
    r(11) = tekst.mid(splitsing + 1);
    if (r(11) == nul) r(11).clear();
    return invoer();
}
