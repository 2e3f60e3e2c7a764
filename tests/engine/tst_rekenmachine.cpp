/*
 * Tests the calculator engine by pressing keys by caption and checking three things: the display
 * after each press, the messages recorded by scripted dialogs, and the registers read through
 * rekenregister(6) to rekenregister(15). Bediening passes each key index to k_Click together with
 * the current display and title, and keeps the returned text as the next display, so presses chain
 * the way the form would. Data rows cover digit entry, operations, percent, memory, limits and
 * division by zero. The other tests check that registers survive a reloaded form, that long
 * results stay plain digits, and the helpers schrijf, getal, schrijfMetNul and uitkomst directly.
 */
#include "engine/rekenmachine.h"
#include "platform/dialogs.h"
#include "teststart.h"

#include <QTest>

#include <cmath>

using platform::ScriptedDialogs;

namespace {

// Captions in key-index order: a caption's position here is the index handed to k_Click, so "0" is
// 0, "," is 10, "C" is 11 and "=" is 20; opschriftenPerToets checks this list against
// calculator::opschriften.
const QStringList opschriften = {"0", "1",  "2", "3", "4", "5", "6",  "7",  "8", "9", ",",
                                 "C", "AC", "+", "-", "x", "/", "M+", "MR", "%", "="};

// Presses keys by caption on one calculator, as the form does: it hands over what its display
// shows and shows what comes back. "nieuw" stands for the form being loaded again, whose display
// comes back as "0," while the calculator keeps its registers.
struct Bediening {
    Rekenmachine rekenmachine;
    // Starts as "0,", the text the form's display shows before any key, and is reset to it by
    // "nieuw".
    QString display = QStringLiteral("0,");
    // Passed as the title of every message; meldingenHebbenDeTitel checks that dialogs carry it
    // unchanged.
    QString titel = QStringLiteral("KORVANE's QUANTARO");

    // Splits on spaces, skipping empty parts, and records the display after every press including
    // "nieuw", so the result lines up one to one with the expected displays in the data rows.
    QStringList druk(const QString& toetsen) {
        QStringList getoond;
        for (const QString& toets : toetsen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (toets == QLatin1String("nieuw")) {
                display = QStringLiteral("0,");
            } else {
                const int index = opschriften.indexOf(toets);
                // An unknown caption aborts the run instead of being skipped, because skipping
                // would silently shift every later press.
                if (index < 0) qFatal("unknown key %s", qPrintable(toets));
                display = rekenmachine.k_Click(index, display, titel);
            }
            getoond.append(display);
        }
        return getoond;
    }
};

// Message texts in the order they were shown; an empty list when no dialog appeared.
QStringList teksten(const ScriptedDialogs& dialogs) {
    QStringList t;
    for (const auto& shown : dialogs.shown())
        t.append(shown.text);
    return t;
}

const QString teVeel = QStringLiteral("te veel cijfers");
const QString deelNul = QStringLiteral("delen door nul kan niet!");

} // namespace

class TestRekenmachine : public QObject {
    Q_OBJECT
  private slots:
    void toetsen_data();
    void toetsen();
    void meldingenHebbenDeTitel_data();
    void meldingenHebbenDeTitel();
    void registersNaEersteToets();
    void registersBlijvenBijNieuwFormulier();
    void delenDoorNulLaatAllesStaan();
    void teLangeUitkomstBlijftInDeInvoer();
    void groteUitkomstenNooitInExponentvorm();
    void herhaaldVermenigvuldigenLooptNietOver();
    void onbekendeToetsDoetNiets();
    void opschriftenPerToets();
    void registerpaarSchrijven_data();
    void registerpaarSchrijven();
    void uitkomstPerBewerking_data();
    void uitkomstPerBewerking();
};

// Key captions pressed in order, the display after each press, the messages shown.
void TestRekenmachine::toetsen_data() {
    // The expected displays are one space-separated string that toetsen() splits; no display text
    // contains a space, so "-0,5" or "123,4" stays one item.
    QTest::addColumn<QString>("toetsen");
    QTest::addColumn<QString>("displays");
    QTest::addColumn<QStringList>("meldingen");

    const QStringList geen;
    QTest::newRow("digits and comma") << "1 2 3 , 4 5"
                                      << "1, 12, 123, 123, 123,4 123,45" << geen;
    QTest::newRow("0 on a fresh entry") << "0"
                                        << "0," << geen;
    QTest::newRow("0 then 7") << "0 7"
                              << "0, 7," << geen;
    QTest::newRow("0 after digits counts") << "5 0 0"
                                           << "5, 50, 500," << geen;
    QTest::newRow("ten digits, the eleventh refused")
        << "1 2 3 4 5 6 7 8 9 0 1"
        << "1, 12, 123, 1234, 12345, 123456, 1234567, 12345678, 123456789, "
           "1234567890, 1234567890,"
        << QStringList{teVeel};
    QTest::newRow("comma after ten digits ignored")
        << "1 2 3 4 5 6 7 8 9 0 , 5"
        << "1, 12, 123, 1234, 12345, 123456, 1234567, 12345678, 123456789, "
           "1234567890, 1234567890, 1234567890,"
        << QStringList{teVeel};
    // The comma is taken after nine digits without changing the display, "5" becomes the tenth
    // digit, and "6" would be the eleventh, so it is refused with one message.
    QTest::newRow("comma after nine digits")
        << "1 2 3 4 5 6 7 8 9 , 5 6"
        << "1, 12, 123, 1234, 12345, 123456, 1234567, 12345678, 123456789, "
           "123456789, 123456789,5 123456789,5"
        << QStringList{teVeel};
    // The second "+" does not add 2 and 3; it keeps 3 as the stored number, so "=" gives 3 + 4 =
    // 7.
    QTest::newRow("an operation key does not compute") << "2 + 3 + 4 ="
                                                       << "2, 2, 3, 3, 4, 7," << geen;
    // The result becomes the entry while the stored number stays: the second "=" gives 2 + 5 = 7,
    // and in the next row 10 - 7 = 3.
    QTest::newRow("= repeats the addition") << "2 + 3 = ="
                                            << "2, 2, 3, 5, 7," << geen;
    QTest::newRow("= repeats the subtraction") << "1 0 - 3 = ="
                                               << "1, 10, 10, 3, 7, 3," << geen;
    // "%" makes the addition add a percentage of the stored number: 200 + 15% of 200 = 230; minus
    // and times ignore it (185, 3000).
    QTest::newRow("percent added") << "2 0 0 + 1 5 % ="
                                   << "2, 20, 200, 200, 1, 15, 15, 230," << geen;
    QTest::newRow("percent ignored by minus") << "2 0 0 - 1 5 % ="
                                              << "2, 20, 200, 200, 1, 15, 15, 185," << geen;
    QTest::newRow("percent ignored by times") << "2 0 0 x 1 5 % ="
                                              << "2, 20, 200, 200, 1, 15, 15, 3000," << geen;
    // If the flag were still set, the second "=" would give 200 + 460 = 660; 430 is the plain 200
    // + 230.
    QTest::newRow("percent flag cleared by =") << "2 0 0 + 1 5 % = ="
                                               << "2, 20, 200, 200, 1, 15, 15, 230, 430," << geen;
    // After AC the second run gives 220, which is 200 + 10% of 200, not the plain 210, so AC
    // leaves the percent flag set.
    QTest::newRow("percent flag survives AC")
        << "2 0 0 + 1 0 % AC 2 0 0 + 1 0 ="
        << "2, 20, 200, 200, 1, 10, 10, 0, 2, 20, 200, 200, 1, 10, 220," << geen;
    // The display keeps at most eleven characters, comma included, and drops the rest without
    // rounding: 2/3 shows 0,666666666, not ...667.
    QTest::newRow("ten thirds cut to eleven characters") << "1 0 / 3 ="
                                                         << "1, 10, 10, 3, 3,333333333" << geen;
    QTest::newRow("two thirds cut, not rounded") << "2 / 3 ="
                                                 << "2, 2, 3, 0,666666666" << geen;
    QTest::newRow("an eighth") << "1 / 8 ="
                               << "1, 1, 8, 0,125" << geen;
    QTest::newRow("divide by zero") << "1 / 0 ="
                                    << "1, 1, 0, 0," << QStringList{deelNul};
    // A result between -1 and 0 shows its sign and a leading zero.
    QTest::newRow("below zero") << "0 , 5 - 1 ="
                                << "0, 0, 0,5 0,5 1, -0,5" << geen;
    QTest::newRow("negative whole") << "3 - 5 ="
                                    << "3, 3, 5, -2," << geen;
    QTest::newRow("digits do nothing after =") << "2 + 3 = 4 4"
                                               << "2, 2, 3, 5, 5, 5," << geen;
    QTest::newRow("C frees the digits, operation stays") << "2 + 3 = C 4 ="
                                                         << "2, 2, 3, 5, 0, 4, 6," << geen;
    QTest::newRow("digits do nothing after M+") << "5 M+ 6"
                                                << "5, 5, 5," << geen;
    // A recalled whole number gets ",0"; a recalled fraction shows its digits, as 1,5 + 2,25 =
    // 3,75.
    QTest::newRow("memory recall") << "5 M+ C MR"
                                   << "5, 5, 0, 5,0" << geen;
    QTest::newRow("memory adds up") << "1 , 5 M+ C 2 , 2 5 M+ C MR"
                                    << "1, 1, 1,5 1,5 0, 2, 2, 2,2 2,25 2,25 0, 3,75" << geen;
    QTest::newRow("memory below zero") << "0 , 5 - 1 = M+ C MR"
                                       << "0, 0, 0,5 0,5 1, -0,5 -0,5 0, -0,5" << geen;
    QTest::newRow("AC empties the memory") << "5 M+ AC MR"
                                           << "5, 5, 0, 0,0" << geen;
    // "=" with no pending operation gives 0, matching uitkomst for isGelijk.
    QTest::newRow("= without operation") << "7 ="
                                         << "7, 0," << geen;
    QTest::newRow("= first thing") << "="
                                   << "0," << geen;
    QTest::newRow("result operand keeps its fraction") << "6 / 4 = x 2 ="
                                                       << "6, 6, 4, 1,5 1,5 2, 3," << geen;
    // 123456789 + 0,04 is cut to eleven characters, "123456789,0", and the lone fraction 0 left
    // over is dropped.
    QTest::newRow("fraction 0 left after the cut is dropped")
        << "1 2 3 4 5 6 7 8 9 + 0 , 0 4 ="
        << "1, 12, 123, 1234, 12345, 123456, 1234567, 12345678, 123456789, 123456789, 0, 0, 0,0 0,04 "
           "123456789,"
        << geen;
    // 9999999999 x 99 = 989999999901 has twelve digits: the display keeps "99," and the first
    // message appears; the "1" then raises a second message because the too-long result sits in
    // the entry; C clears it.
    QTest::newRow("result too long for the display") << "9 9 9 9 9 9 9 9 9 9 x 9 9 = 1 C"
                                                     << "9, 99, 999, 9999, 99999, 999999, 9999999, 99999999, "
                                                        "999999999, 9999999999, 9999999999, 9, 99, 99, "
                                                        "99, 0,"
                                                     << QStringList{teVeel, teVeel};
    // 1/9999999999 shows nine zeros after the comma, never an exponent.
    QTest::newRow("tiny result in plain digits")
        << "1 / 9 9 9 9 9 9 9 9 9 9 ="
        << "1, 1, 9, 99, 999, 9999, 99999, 999999, 9999999, 99999999, "
           "999999999, 9999999999, 0,000000000"
        << geen;
    // The operand comes from the display that is handed in: after "nieuw" it is "0,", so "=" gives
    // 1 + 0 = 1 although the register still holds 2.
    QTest::newRow("new form resets only the entry") << "1 + 2 nieuw ="
                                                    << "1, 1, 2, 0, 1," << geen;
    QTest::newRow("memory survives a new form") << "5 M+ nieuw MR"
                                                << "5, 5, 0, 5,0" << geen;
}

void TestRekenmachine::toetsen() {
    QFETCH(QString, toetsen);
    QFETCH(QString, displays);
    QFETCH(QStringList, meldingen);

    ScriptedDialogs dialogs;
    // Installs the scripted dialogs for this scope, so messages are recorded instead of shown.
    platform::ScopedDialogs scoped(dialogs);
    Bediening b;
    QCOMPARE(b.druk(toetsen), displays.split(QLatin1Char(' ')));
    QCOMPARE(teksten(dialogs), meldingen);
}

void TestRekenmachine::meldingenHebbenDeTitel_data() {
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("toetsen");
    QTest::addColumn<QString>("melding");
    QTest::newRow("practice, too many digits") << "KORVANE's QUANTARO"
                                               << "1 2 3 4 5 6 7 8 9 0 1" << teVeel;
    QTest::newRow("practice, divide by zero") << "ZENTALIS"
                                              << "4 / 0 =" << deelNul;
    // An empty title is passed through as it is; the message does not get a substitute title.
    QTest::newRow("test runner, too many digits") << ""
                                                  << "1 2 3 4 5 6 7 8 9 0 1" << teVeel;
    QTest::newRow("test runner, divide by zero") << ""
                                                 << "4 / 0 =" << deelNul;
}

void TestRekenmachine::meldingenHebbenDeTitel() {
    QFETCH(QString, titel);
    QFETCH(QString, toetsen);
    QFETCH(QString, melding);

    ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    Bediening b;
    b.titel = titel;
    b.druk(toetsen);
    // Exactly one message per row, with only an OK button, no icon and no input field.
    QCOMPARE(dialogs.shown().size(), 1);
    const auto& shown = dialogs.shown().first();
    QCOMPARE(shown.text, melding);
    QCOMPARE(shown.title, titel);
    QCOMPARE(shown.buttons, platform::Buttons::Ok);
    QCOMPARE(shown.icon, platform::Icon::None);
    QVERIFY(!shown.isInput);
}

void TestRekenmachine::registersNaEersteToets() {
    Rekenmachine r;
    for (int n = 6; n <= 15; ++n)
        QCOMPARE(r.rekenregister(n), QString());
    QCOMPARE(r.k_Click(3, QStringLiteral("0,"), QString()), QStringLiteral("3,"));
    // After "3", registers 6 to 9 hold their flag and operation defaults, register 10 holds the
    // entry 3, and registers 12 to 15 hold "0".
    const QStringList verwacht = {"nee", "", "nee", "nee", "3", "", "0", "0", "0", "0"};
    for (int n = 6; n <= 15; ++n)
        QCOMPARE(r.rekenregister(n), verwacht.at(n - 6));
}

// The form is unloaded and loaded between exercises and menu visits; only its display starts over.
void TestRekenmachine::registersBlijvenBijNieuwFormulier() {
    Bediening b;
    b.druk("1 2 , 5 x 4 % M+");
    const QStringList voor = [&] {
        QStringList l;
        for (int n = 6; n <= 15; ++n)
            l.append(b.rekenmachine.rekenregister(n));
        return l;
    }();
    // The pairs 10/11, 12/13 and 14/15 hold whole and fraction digits: the entry 4, the stored
    // 12,5 and the memory 4. Register 7 holds the operation and register 9 the percent flag.
    QCOMPARE(voor, (QStringList{"ja", "MAAL", "nee", "ja", "4", "", "12", "5", "4", ""}));
    QCOMPARE(b.druk("nieuw ="), (QStringList{"0,", "0,"})); // 12,5 x 0
    // "=" clears the percent flag even though the display was reset.
    QCOMPARE(b.rekenmachine.rekenregister(9), QStringLiteral("nee"));
    // The memory written before the reload comes back through MR.
    QCOMPARE(b.druk("C MR"), (QStringList{"0,", "4,0"}));
}

void TestRekenmachine::delenDoorNulLaatAllesStaan() {
    ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    Bediening b;
    // "%" is pressed as well, so the snapshot includes a set percent flag that the refused
    // division must not clear.
    b.druk("9 / 0 %");
    QStringList voor;
    for (int n = 6; n <= 15; ++n)
        voor.append(b.rekenmachine.rekenregister(n));
    QCOMPARE(b.druk("="), QStringList{"0,"});
    QCOMPARE(dialogs.lastText(), deelNul);
    for (int n = 6; n <= 15; ++n)
        QCOMPARE(b.rekenmachine.rekenregister(n), voor.at(n - 6));
    // Operation and first operand are still there for a better divisor.
    QCOMPARE(b.druk("4 ="), (QStringList{"4,", "2,25"}));
}

void TestRekenmachine::teLangeUitkomstBlijftInDeInvoer() {
    ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    Bediening b;
    b.druk("9 9 9 9 9 9 9 9 9 9 x 9 9 =");
    QCOMPARE(b.display, QStringLiteral("99,"));
    // The full twelve-digit product stays in the entry register with no fraction, while register 6
    // reads "ja".
    QCOMPARE(b.rekenmachine.rekenregister(10), QStringLiteral("989999999901"));
    QCOMPARE(b.rekenmachine.rekenregister(11), QString());
    QCOMPARE(b.rekenmachine.rekenregister(6), QStringLiteral("ja"));
    // The long entry takes part in the next computation.
    QCOMPARE(b.druk("/ 1 0 0 0 ="), (QStringList{"99,", "1,", "10,", "100,", "1000,", "989999999,9"}));
    QCOMPARE(teksten(dialogs), QStringList{teVeel});
}

void TestRekenmachine::groteUitkomstenNooitInExponentvorm() {
    ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    Bediening b;
    b.druk("9 9 9 9 9 9 9 9 9 9 x 9 9 9 9 9 9 =");
    QCOMPARE(teksten(dialogs), QStringList{teVeel});
    // The product is written with no exponent, in the digits the double holds for it.
    QCOMPARE(b.rekenmachine.rekenregister(10), QStringLiteral("9999989999000000"));
    b.druk("C 1 / 3 0 0 0 0 0 0 0 0 0 =");
    QCOMPARE(b.display, QStringLiteral("0,000000000"));
    // 1/3000000000 leaves only nine zeros in the fraction register, the same nine the display
    // shows.
    QCOMPARE(b.rekenmachine.rekenregister(11), QStringLiteral("000000000"));
}

// "=" repeats the multiplication on an entry that is already too long; it must stay digits and
// never become a number out of range.
void TestRekenmachine::herhaaldVermenigvuldigenLooptNietOver() {
    ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    Bediening b;
    b.druk("9 9 9 9 9 9 9 9 9 9 x 9 9 9 9 9 9 9 9 9 9");
    // Forty repeats of ten nines would pass the double range if the entry were a plain number.
    // Each press must raise a message and keep the entry as digits; the 'n' check catches "inf"
    // and "nan".
    for (int i = 0; i < 40; ++i) {
        b.druk("=");
        QCOMPARE(b.display, QStringLiteral("9999999999,"));
        const QString invoer = b.rekenmachine.rekenregister(10);
        QVERIFY2(!invoer.isEmpty() && invoer.at(0).isDigit() && !invoer.contains(QLatin1Char('n')),
                 qPrintable(invoer));
    }
    QCOMPARE(dialogs.shown().size(), 40);
    // AC brings the calculator back to normal sums after the overflowing run.
    QCOMPARE(b.druk("AC 2 + 2 ="), (QStringList{"0,", "2,", "2,", "2,", "4,"}));
}

void TestRekenmachine::onbekendeToetsDoetNiets() {
    Rekenmachine r;
    // Indices outside 0 to 20 return the display unchanged.
    QCOMPARE(r.k_Click(21, QStringLiteral("7,"), QString()), QStringLiteral("7,"));
    QCOMPARE(r.k_Click(-1, QStringLiteral("7,"), QString()), QStringLiteral("7,"));
    // Register 6 stays empty, so the out-of-range presses did not even start the registers.
    QCOMPARE(r.rekenregister(6), QString());
}

// Both calculators take their captions from the one table.
void TestRekenmachine::opschriftenPerToets() {
    QCOMPARE(calculator::aantalToetsen, 21);
    QStringList tabel;
    for (const char* opschrift : calculator::opschriften)
        tabel << QLatin1String(opschrift);
    QCOMPARE(tabel, opschriften);
}

void TestRekenmachine::registerpaarSchrijven_data() {
    QTest::addColumn<double>("waarde");
    QTest::addColumn<QString>("voor");
    QTest::addColumn<QString>("na");
    QTest::addColumn<QString>("voorMetNul");
    QTest::newRow("whole") << 12.0 << "12"
                           << ""
                           << "12";
    QTest::newRow("decimals") << 3.25 << "3"
                              << "25"
                              << "3";
    // Below one the whole part is empty ("" or "-"); schrijfMetNul writes "0" or "-0" there
    // instead. In both forms getal reads back the same value.
    QTest::newRow("below one") << 0.5 << ""
                               << "5"
                               << "0";
    QTest::newRow("above minus one") << -0.5 << "-"
                                     << "5"
                                     << "-0";
    QTest::newRow("zero") << 0.0 << "0"
                          << ""
                          << "0";
    QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000"
                                        << ""
                                        << "100000000000000000000";
}

void TestRekenmachine::registerpaarSchrijven() {
    QFETCH(double, waarde);
    QFETCH(QString, voor);
    QFETCH(QString, na);
    QFETCH(QString, voorMetNul);
    // Both outputs start as "oud", so each row proves schrijf overwrites them, even with an empty
    // string.
    QString v = QStringLiteral("oud"), n = QStringLiteral("oud");
    calculator::schrijf(waarde, v, n);
    QCOMPARE(v, voor);
    QCOMPARE(n, na);
    QCOMPARE(calculator::getal(v, n), waarde);
    calculator::schrijfMetNul(waarde, v, n);
    QCOMPARE(v, voorMetNul);
    QCOMPARE(n, na);
    QCOMPARE(calculator::getal(v, n), waarde);
}

void TestRekenmachine::uitkomstPerBewerking_data() {
    QTest::addColumn<int>("toets");
    QTest::addColumn<bool>("procent");
    QTest::addColumn<double>("uitkomst");
    // With stored 250 and entry 20: "+" gives 270, and with percent 250 + 20% of 250 = 300.
    QTest::newRow("+") << int(calculator::plus) << false << 270.0;
    QTest::newRow("+ %") << int(calculator::plus) << true << 300.0;
    QTest::newRow("- ignores %") << int(calculator::min) << true << 230.0;
    QTest::newRow("x") << int(calculator::maal) << false << 5000.0;
    QTest::newRow("/") << int(calculator::delen) << false << 12.5;
    QTest::newRow("no operation") << int(calculator::isGelijk) << false << 0.0;
}

// The stored number 250 with the entry 20.
void TestRekenmachine::uitkomstPerBewerking() {
    QFETCH(int, toets);
    QFETCH(bool, procent);
    QFETCH(double, uitkomst);
    QCOMPARE(calculator::uitkomst(calculator::bewerking(toets), 250, 20, procent), uitkomst);
    // At this level dividing by zero yields a non-finite value; the message and the untouched
    // registers are what k_Click shows in delenDoorNulLaatAllesStaan.
    QVERIFY(!std::isfinite(calculator::uitkomst(QStringLiteral("DELEN"), 250, 0, false)));
}

REKEN_TEST_MAIN(TestRekenmachine)
#include "tst_rekenmachine.moc"
