/*
 * Checks the helpers that turn a test's length into hours, minutes and seconds and into message
 * lines, and checks the printed result sheet made by drukUitslagAf. Each duration row goes through
 * heleSeconden, then splitsDuur, then duurRegel, so one row tests the rounding, the split and the
 * wording together. The sheet test prints into a RecordingPrinter and compares each line's text,
 * font size, boldness and column.
 */
#include "platform/printer.h"
#include "testrunner/toetsuitslag.h"
#include "teststart.h"

#include <QDateTime>
#include <QTest>

using platform::PrintedLine;
using platform::PrintedText;

class TestToetsuitslag : public QObject {
    Q_OBJECT
  private slots:
    void duration_data();
    void duration();
    void summaryLines();
    void resultSheet();
};

void TestToetsuitslag::duration_data() {
    QTest::addColumn<double>("toetsduur");
    QTest::addColumn<int>("uren");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<int>("seconden");
    QTest::addColumn<QString>("regel");

    // 59.5 and 3599.5 both round up to an even whole number (60 and 3600), so these rows hold
    // whether halves go up or to the even neighbour; 3599.5 checks that the carry runs through the
    // minutes into the hour.
    QTest::newRow("59.5 s is a minute") << 59.5 << 0 << 1 << 0 << "De toets duurde 0 uur, 1 min. en 0 sec.";
    QTest::newRow("59.4 s") << 59.4 << 0 << 0 << 59 << "De toets duurde 0 uur, 0 min. en 59 sec.";
    QTest::newRow("3725 s") << 3725.0 << 1 << 2 << 5 << "De toets duurde 1 uur, 2 min. en 5 sec.";
    QTest::newRow("3600 s") << 3600.0 << 1 << 0 << 0 << "De toets duurde 1 uur, 0 min. en 0 sec.";
    QTest::newRow("3599.5 s") << 3599.5 << 1 << 0 << 0 << "De toets duurde 1 uur, 0 min. en 0 sec.";
    // 0.2 rounds down to 0 s, which still gives a full line with three zeros, not an empty one.
    QTest::newRow("nothing") << 0.2 << 0 << 0 << 0 << "De toets duurde 0 uur, 0 min. en 0 sec.";
    // 90061 s is 25 x 3600 + 61, so the hours are not wrapped at 24, and the 61 seconds carry into
    // one minute and one second.
    QTest::newRow("past a day") << 90061.0 << 25 << 1 << 1 << "De toets duurde 25 uur, 1 min. en 1 sec.";
}

void TestToetsuitslag::duration() {
    QFETCH(double, toetsduur);
    QFETCH(int, uren);
    QFETCH(int, minuten);
    QFETCH(int, seconden);
    QFETCH(QString, regel);
    // The seconds are rounded before the split, so splitsDuur is only ever given a whole number.
    const Toetsduur duur = splitsDuur(heleSeconden(toetsduur));
    QCOMPARE(duur, (Toetsduur{uren, minuten, seconden}));
    QCOMPARE(duurRegel(duur), regel);
}

void TestToetsuitslag::summaryLines() {
    // On screen the count line ends in a comma and the line from goedRegel finishes the sentence;
    // a count of zero is written as 0, not left out.
    QCOMPARE(aantalRegel(12), QStringLiteral("Aantal opgaven gedaan: 12,"));
    QCOMPARE(goedRegel(0), QStringLiteral("waarvan 0 goed beantwoord."));
}

void TestToetsuitslag::resultSheet() {
    platform::RecordingPrinter printer;
    Uitslagblad blad;
    // 14:05:59 must show as 14:05 on the sheet, so the date line drops the seconds instead of
    // rounding up to the next minute.
    blad.moment = QDateTime(QDate(2025, 1, 31), QTime(14, 5, 59));
    blad.leerlingnaam = "Piet de Vries";
    blad.gekozentoets = "TOETS_Rekenen";
    blad.duur = {1, 2, 5};
    // The second item has an empty result, as an item that ran out of time has. The third repeats
    // the first one's prefix with a different title.
    blad.opgaven = QStringList{"TAAK 8 - voetbal", "BOEKJE 12 - snel!", "TAAK 8 - snel!"};
    blad.uitslagen = QStringList{"goed", "", "fout"};
    printer.setFontSize(30); // what an earlier print-out left is not this sheet's concern
    // Ending a document and then clearing the record leaves a changed font size but no documents,
    // so the sheet must set each size itself and be document 1.
    printer.endDoc();
    printer.documents.clear();

    drukUitslagAf(printer, blad);
    QCOMPARE(printer.documents.size(), 1);
    QCOMPARE(printer.documents[0].pages.size(), 1);
    const QList<PrintedLine>& regels = printer.documents[0].pages[0].lines;

    QStringList teksten;
    // text() joins a line's pieces with nothing between them, which is why a result line reads
    // "TAAK 8 - voetbalgoed".
    for (const PrintedLine& r : regels)
        teksten << r.text();
    // The sheet upper-cases the name and the test, gives the count without the screen line's
    // comma, spells out minuten and seconden, and puts each result after its item.
    const QStringList verwacht{"",
                               "Datum: " + platform::printDateTime(blad.moment) + " u",
                               "Naam: PIET DE VRIES",
                               "TOETS_REKENEN",
                               "",
                               "Aantal opgaven gedaan: 3",
                               "in een tijd van 1 uur, 2 minuten en 5 seconden.",
                               "",
                               "Analyse",
                               "",
                               "titel opgaveresultaat",
                               "",
                               "TAAK 8 - voetbalgoed",
                               "BOEKJE 12 - snel!",
                               "TAAK 8 - snel!fout"};
    QCOMPARE(teksten, verwacht);
    QVERIFY(regels[1].text().contains("31-01-25 14:05"));

    // Fonts: a bold empty line at the default size, then 9 pt bold, the test name at 15 pt,
    // the counts plain at 9 pt, "Analyse" bold.
    QCOMPARE(regels[0].points, platform::Printer::defaultPoints);
    QVERIFY(regels[0].bold);
    for (int i : {1, 2})
        QCOMPARE(regels[i].pieces[0], (PrintedText{teksten[i], 9, true}));
    QCOMPARE(regels[3].pieces[0], (PrintedText{"TOETS_REKENEN", 15, true}));
    QCOMPARE(regels[4].points, 9.0);
    QVERIFY(!regels[4].bold);
    for (int i : {5, 6})
        QCOMPARE(regels[i].pieces[0], (PrintedText{teksten[i], 9, false}));
    QCOMPARE(regels[8].pieces[0], (PrintedText{"Analyse", 9, true}));
    QVERIFY(regels[9].bold);

    // The results stand in column 40.
    QCOMPARE(regels[10].pieces.size(), 2);
    // The fourth field of PrintedText is the column. The heading line uses it for "resultaat",
    // just as each item line uses it for its result.
    QCOMPARE(regels[10].pieces[1], (PrintedText{"resultaat", 9, false, 40}));
    QCOMPARE(regels[12].pieces[0], (PrintedText{"TAAK 8 - voetbal", 9, false}));
    QCOMPARE(regels[12].pieces[1], (PrintedText{"goed", 9, false, 40}));
    QCOMPARE(regels[14].pieces[1], (PrintedText{"fout", 9, false, 40}));
    // An item that ran out of time has no result after its reference.
    QCOMPARE(regels[13].text(), QStringLiteral("BOEKJE 12 - snel!"));
}

REKEN_TEST_MAIN(TestToetsuitslag)
#include "tst_toetsuitslag.moc"
