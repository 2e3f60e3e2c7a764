/*
 * Tests the Scoreblad sheet opened over an exercise form: its layout and labels, the counts it
 * shows, the count message box, the printed document line by line, and what closing the sheet does
 * to the exercise list. Oefenformulier sets up a Kalvoro run with scripted random draws and shows
 * a Mama form for a chosen edition and code. On destruction it unloads each sheet it opened before
 * the form itself. Printing goes either to a RecordingPrinter, whose lines are compared with
 * pieces built by tekst and rijStukken, or to a PDF printer whose output is read back with
 * pdftotext when that tool is installed. Message boxes go to ScriptedDialogs so their text, title
 * and icon can be checked.
 */
#include "engine/mama.h"
#include "exercises/titlelists.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "shell/scoreblad.h"
#include "teststart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

using platform::Forms;
using platform::PrintedDocument;
using platform::PrintedLine;
using platform::PrintedText;

namespace {

using Tellingen = std::array<qint16, 4>;

// A run of the practice program with the exercise form shown on a list, as the menus leave it.
struct Oefenformulier {
    // Declared before kalvoro, which takes it by reference, so it is constructed first and
    // destroyed last.
    platform::ScriptedRandom random;
    Kalvoro kalvoro{random};
    // A QPointer, so the destructor skips a form that a test already unloaded and deleted.
    QPointer<Mama> mama;
    // One guarded pointer per sheet score() opened, for the same reason; tests also use them to
    // see a sheet deleted.
    QList<QPointer<Scoreblad>> bladen;

    explicit Oefenformulier(const QString& pakket = boekjeseditie,
                            const QString& code = QStringLiteral("boekje01"),
                            const QString& titel = QStringLiteral("BOEKJE 1 - PROCENTEN"),
                            QList<float> trekkingen = {}) {
        // The draws are queued before Mama is constructed and shown.
        for (float r : trekkingen)
            random.append(r);
        kalvoro.globalen.pakketnaam = pakket;
        // Edition and code are set before the form is built, since the form is given kalvoro at
        // construction.
        kalvoro.globalen.onderdeelcode = code;
        mama = new Mama(kalvoro);
        mama->opschriftbalk->setText(titel);
        Forms::show(mama);
    }
    ~Oefenformulier() {
        // Sheets go first, then the form they were opened over.
        for (const auto& blad : bladen)
            if (blad) Forms::unload(blad);
        if (mama) Forms::unload(mama);
        // Pending deferred deletions are run here, while kalvoro and random still exist, so no
        // form is destroyed after them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Oefenformulier(const Oefenformulier&) = delete;
    Oefenformulier& operator=(const Oefenformulier&) = delete;

    Globalen& g() { return kalvoro.globalen; }

    // The score button of the exercise form.
    Scoreblad* score() {
        // Needs mama to be alive; the sheet is built on the form and remembered in bladen.
        auto* blad = new Scoreblad(*mama);
        bladen.append(blad);
        Forms::show(blad);
        return blad;
    }

    // Order matches tellingenOpHetScherm_data: done, then counts right at the first, second, third
    // and fourth attempt.
    void resultaten(int gedaan, int nul, int een, int twee, int drie) {
        g().aantalvragengedaan = static_cast<qint16>(gedaan);
        g().nulfout = nul;
        g().eenfout = een;
        g().tweefout = twee;
        g().driefout = static_cast<qint16>(drie);
    }

    // Gives the row that holds a title the given counts.
    void telling(const QString& titel, Tellingen t) {
        for (int rij = 1; rij <= Globalen::rijen; ++rij)
            if (g().opgavetitels[rij] == titel) {
                g().goedbijpoging[rij] = t;
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no row for ") + titel));
    }

    // The texts of the form's list, in the order shown.
    QStringList lijst() const {
        QStringList l;
        for (int i = 0; i < mama->presentatielijst->count(); ++i)
            l.append(mama->presentatielijst->item(i)->text());
        return l;
    }
};

// A piece at column 0, 9 points, not bold, unless told otherwise; the last field is always -1
// here.
PrintedText tekst(const QString& t, int column = 0, double points = 9, bool bold = false) {
    return PrintedText{t, points, bold, column, -1};
}

// The lines of the document that follow the table head and its empty line: the score rows.
QList<PrintedLine> scoreRegels(const PrintedDocument& doc) {
    const auto& lines = doc.pages.first().lines;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].text().startsWith(QLatin1String("titel opgave"))) return lines.mid(i + 2);
    return {};
}

// Title at column 0, then the four counts at columns 30, 35, 40 and 45, under the head's 1e to 4e;
// {2, 0, 1, 0} gives "2"@30, "0"@35, "1"@40, "0"@45.
QList<PrintedText> rijStukken(const QString& titel, Tellingen t) {
    QList<PrintedText> stukken{tekst(titel)};
    for (int i = 0; i < 4; ++i)
        stukken.append(tekst(QString::number(t[i]), 30 + 5 * i));
    return stukken;
}

// The titles of boekje01's list, the list the exercise form shows for that code.
const QStringList boekje1 = [] {
    QStringList l;
    for (const Titel& t : fixedList("boekje01"))
        l.append(QLatin1String(t.titel));
    return l;
}();

} // namespace

class TestScoreblad : public QObject {
    Q_OBJECT
  private slots:
    void formulier();
    void tellingenOpHetScherm_data();
    void tellingenOpHetScherm();
    void aantalMelding();
    void afdrukZonderOpgaven();
    void afdrukRijen_data();
    void afdrukRijen();
    void tellingenBlijvenBijHunTitelInHerhaling();
    void sluitenVultDeLijstEenKeer_data();
    void sluitenVultDeLijstEenKeer();
    void sluitenNaOefenformulierWeg();
    void elkeDrukEenNieuwBlad();
    void pdfZonderPrinter();
    void pdfMislukt();
};

void TestScoreblad::formulier() {
    Oefenformulier o;
    Scoreblad* blad = o.score();
    QCOMPARE(blad->windowTitle(), QStringLiteral("SCORE"));
    // Size is given in twips and converted with platform::px.
    QCOMPARE(blad->size(), QSize(platform::px(6435), platform::px(3195)));
    QVERIFY(blad->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(blad->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(blad->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(blad->opschriftbalk->text(), QStringLiteral("BOEKJE 1 - PROCENTEN"));
    QCOMPARE(blad->Label2->text(), QStringLiteral("aantal opgaven gedaan"));
    QCOMPARE(blad->Label3->text(), QStringLiteral("eerste poging goed"));
    QCOMPARE(blad->Label4->text(), QStringLiteral("tweede poging goed"));
    QCOMPARE(blad->Label5->text(), QStringLiteral("derde poging goed"));
    QCOMPARE(blad->Command1->text(), QStringLiteral("aantalopgavengedaan"));
    QCOMPARE(blad->afdrukken->text(), QStringLiteral("afdrukken"));
    QCOMPARE(blad->afdrukken->geometry(), platform::twipRect(240, 2040, 1335, 735));
    QCOMPARE(blad->tweefout_label->geometry(), platform::twipRect(5400, 2280, 615, 375));
}

void TestScoreblad::tellingenOpHetScherm_data() {
    QTest::addColumn<QList<int>>("resultaten"); // done, first, second, third, fourth attempt
    QTest::addColumn<QStringList>("labels");    // aantal, nulfout, eenfout, tweefout
    // Each count is shown with one leading space: 12 gives " 12".
    QTest::newRow("nothing done") << QList<int>{0, 0, 0, 0, 0} << QStringList{" 0", " 0", " 0", " 0"};
    QTest::newRow("some done") << QList<int>{12, 7, 3, 1, 1} << QStringList{" 12", " 7", " 3", " 1"};
    // The fourth attempt and the time-out are not on the screen.
    QTest::newRow("only fourth attempts") << QList<int>{2, 0, 0, 0, 2} << QStringList{" 2", " 0", " 0", " 0"};
}

void TestScoreblad::tellingenOpHetScherm() {
    QFETCH(QList<int>, resultaten);
    QFETCH(QStringList, labels);
    Oefenformulier o;
    o.resultaten(resultaten[0], resultaten[1], resultaten[2], resultaten[3], resultaten[4]);
    Scoreblad* blad = o.score();
    QCOMPARE((QStringList{blad->aantal_label->text(), blad->nulfout_label->text(),
                          blad->eenfout_label->text(), blad->tweefout_label->text()}),
             labels);
}

void TestScoreblad::aantalMelding() {
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    Oefenformulier o;
    o.resultaten(12, 7, 3, 1, 1);
    Scoreblad* blad = o.score();
    blad->Command1->click();
    QCOMPARE(dialogs.shown().size(), 1);
    const auto& shown = dialogs.shown().first();
    // The text is "aantalvragengedaan = " followed by the done count.
    QCOMPARE(shown.text, QStringLiteral("aantalvragengedaan = 12"));
    // No title of its own: the program's, which is the edition's name.
    QCOMPARE(shown.title, boekjeseditie);
    QCOMPARE(shown.buttons, platform::Buttons::Ok);
    QCOMPARE(shown.icon, platform::Icon::None);
}

void TestScoreblad::afdrukZonderOpgaven() {
    platform::RecordingPrinter printer;
    platform::ScopedPrinter scoped(printer);
    Oefenformulier o(boekjeseditie, QStringLiteral("boekje01"), QStringLiteral("Boekje 1 - Procenten"));
    Scoreblad* blad = o.score();
    blad->afdrukken->click();

    QCOMPARE(printer.documents.size(), 1);
    const PrintedDocument& doc = printer.documents.first();
    QCOMPARE(doc.pages.size(), 1);
    const QList<PrintedLine>& l = doc.pages.first().lines;
    // The 16 lines: heading block 0 to 5, totals 6 to 10, empty 11, Analyse 12, empty 13, table
    // head 14, empty 15, and no score rows, since no row has counts.
    QCOMPARE(l.size(), 16);

    QCOMPARE(l[0].pieces, QList<PrintedText>{tekst(boekjeseditie, 0, 20, true)});
    QVERIFY(l[1].pieces.isEmpty() && l[2].pieces.isEmpty());
    QCOMPARE(l[1].points, 20.0);
    QCOMPARE(l[3].pieces.size(), 1);
    QCOMPARE(l[3].pieces[0].points, 9.0);
    QVERIFY(l[3].pieces[0].bold);
    static const QRegularExpression datum(QStringLiteral("^Datum: \\d\\d-\\d\\d-\\d\\d \\d\\d:\\d\\d u$"));
    QVERIFY2(datum.match(l[3].text()).hasMatch(), qPrintable(l[3].text()));
    // "Datum: " is 7 characters, so the 8 characters after it are the date as dd-MM-yy.
    QCOMPARE(l[3].text().mid(7, 8), QDate::currentDate().toString(QStringLiteral("dd-MM-yy")));
    QCOMPARE(l[4].pieces, QList<PrintedText>{tekst(QStringLiteral("BOEKJE 1 - PROCENTEN"), 0, 15, true)});
    QVERIFY(l[5].pieces.isEmpty());
    QCOMPARE(l[5].points, 9.0);
    QVERIFY(!l[5].bold);

    QCOMPARE(l[6].pieces, (QList<PrintedText>{tekst("Aantal opgaven gedaan"), tekst(" 0", 30)}));
    QCOMPARE(l[7].pieces, (QList<PrintedText>{tekst("bij eerste poging goed"), tekst(" 0", 30)}));
    QCOMPARE(l[8].pieces, (QList<PrintedText>{tekst("tweede poging goed", 4), tekst(" 0", 30)}));
    QCOMPARE(l[9].pieces, (QList<PrintedText>{tekst("derde poging goed", 4), tekst(" 0", 30)}));
    QCOMPARE(l[10].pieces, (QList<PrintedText>{tekst("vierde poging goed", 4), tekst(" 0", 30)}));
    QVERIFY(l[11].pieces.isEmpty());
    QCOMPARE(l[12].pieces, QList<PrintedText>{tekst("Analyse", 0, 9, true)});
    QVERIFY(l[13].pieces.isEmpty());
    QCOMPARE(l[14].pieces,
             (QList<PrintedText>{tekst("titel opgave    goed bij..."), tekst("1e", 30), tekst("2e", 35),
                                 tekst("3e", 40), tekst("4e", 45), tekst("poging", 50)}));
    QVERIFY(l[15].pieces.isEmpty());
    // Printing must leave the normal cursor behind.
    QCOMPARE(blad->cursor().shape(), Qt::ArrowCursor);
}

void TestScoreblad::afdrukRijen_data() {
    QTest::addColumn<QStringList>("titels");         // rows 1 to n
    QTest::addColumn<QList<Tellingen>>("tellingen"); // per row
    QTest::addColumn<QList<int>>("afgedrukt");       // the rows printed, in order

    const QStringList lijst = {"alcohol", "grasveld", "bevolking", "computer"};
    // Row 1 is all zeros and rows 3 and 4 are empty, so only row 2 prints.
    QTest::newRow("counts at their columns")
        << lijst << QList<Tellingen>{{0, 0, 0, 0}, {2, 0, 1, 0}, {}, {}} << QList<int>{2};
    QTest::newRow("listed but never finished") << lijst << QList<Tellingen>{{}, {}, {}, {}} << QList<int>{};
    QTest::newRow("rows in row order, fourth attempt too")
        << lijst << QList<Tellingen>{{0, 0, 0, 3}, {}, {1, 1, 0, 0}, {0, 0, 1, 0}} << QList<int>{1, 3, 4};
    // Row 2 has counts but an empty title, so it is not printed.
    QTest::newRow("counts without a title")
        << QStringList{"alcohol", ""} << QList<Tellingen>{{1, 0, 0, 0}, {4, 0, 0, 0}} << QList<int>{1};
    // Two-digit counts stand at the same columns as one-digit ones.
    QTest::newRow("numbers of two digits")
        << QStringList{"rente"} << QList<Tellingen>{{12, 0, 10, 0}} << QList<int>{1};
}

void TestScoreblad::afdrukRijen() {
    QFETCH(QStringList, titels);
    QFETCH(QList<Tellingen>, tellingen);
    QFETCH(QList<int>, afgedrukt);

    platform::RecordingPrinter printer;
    platform::ScopedPrinter scoped(printer);
    Oefenformulier o;
    // Every row is reset, so rows past the given lists get an empty title and zero counts.
    for (int rij = 1; rij <= Globalen::rijen; ++rij) {
        o.g().opgavetitels[rij] = rij <= titels.size() ? titels[rij - 1] : QString();
        o.g().goedbijpoging[rij] = rij <= tellingen.size() ? tellingen[rij - 1] : Tellingen{};
    }
    // The print slot is called directly rather than through the button.
    o.score()->afdrukken_Click();

    QList<QList<PrintedText>> verwacht;
    for (int rij : afgedrukt)
        verwacht.append(rijStukken(titels[rij - 1], tellingen[rij - 1]));
    QList<QList<PrintedText>> regels;
    for (const PrintedLine& line : scoreRegels(printer.documents.first()))
        regels.append(line.pieces);
    QCOMPARE(regels, verwacht);
}

// A review list is drawn again each time the exercise form becomes active, also when the score
// sheet closes; a count must stay with its title on the next sheet.
void TestScoreblad::tellingenBlijvenBijHunTitelInHerhaling() {
    platform::RecordingPrinter printer;
    platform::ScopedPrinter scoped(printer);
    // First visit: groups A, A, A and C; after the sheet: A, B, C and C.
    Oefenformulier o(takeneditie, QStringLiteral("taak05"), QStringLiteral("HERHALING TAAK 1 t/m 4"),
                     {0.1f, 0.1f, 0.1f, 0.9f, 0.1f, 0.5f, 0.9f, 0.9f});
    // trein is the last of 12 entries on the first visit.
    QCOMPARE(o.lijst().indexOf("trein"), 11);
    o.telling(QStringLiteral("tafels"), {0, 1, 0, 0});
    o.telling(QStringLiteral("trein"), {1, 0, 2, 0});
    // The totals are set too, so the second sheet can show they survive the redraw.
    o.resultaten(4, 1, 1, 2, 0);

    Scoreblad* eerste = o.score();
    eerste->afdrukken_Click();
    Forms::unload(eerste);
    // "tafels" has left the list; "getallenlijn" is in it twice but holds one row.
    QCOMPARE(o.lijst().size(), 11);
    QVERIFY(!o.lijst().contains("tafels"));

    Scoreblad* tweede = o.score();
    QCOMPARE(tweede->aantal_label->text(), QStringLiteral(" 4"));
    tweede->afdrukken_Click();
    QCOMPARE(printer.documents.size(), 2);
    QList<QList<PrintedText>> voor, na;
    for (const PrintedLine& line : scoreRegels(printer.documents[0]))
        voor.append(line.pieces);
    for (const PrintedLine& line : scoreRegels(printer.documents[1]))
        na.append(line.pieces);
    QCOMPARE(voor, (QList<QList<PrintedText>>{rijStukken("tafels", {0, 1, 0, 0}),
                                              rijStukken("trein", {1, 0, 2, 0})}));
    // After the redraw trein comes before tafels in row order, yet each still has its own counts,
    // and tafels is printed though it has left the list.
    QCOMPARE(na, (QList<QList<PrintedText>>{rijStukken("trein", {1, 0, 2, 0}),
                                            rijStukken("tafels", {0, 1, 0, 0})}));
}

void TestScoreblad::sluitenVultDeLijstEenKeer_data() {
    QTest::addColumn<bool>("sluitvak");
    QTest::newRow("unloaded by code") << false;
    QTest::newRow("closed by the close box") << true;
}

// The list must stay exactly boekje1 before, during and after the sheet, whichever way the sheet
// closes, and the exercise form must become active again.
void TestScoreblad::sluitenVultDeLijstEenKeer() {
    QFETCH(bool, sluitvak);
    Oefenformulier o;
    QCOMPARE(o.lijst(), boekje1);
    Scoreblad* blad = o.score();
    QCOMPARE(o.lijst(), boekje1);
    if (sluitvak)
        QVERIFY(blad->close());
    else
        Forms::unload(blad);
    QCOMPARE(o.lijst(), boekje1);
    QCOMPARE(Forms::active(), o.mama.data());
    // A second close of the same sheet does nothing more.
    Forms::unload(blad);
    QCOMPARE(o.lijst(), boekje1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The sheet was deleted once its deferred deletion ran.
    QVERIFY(o.bladen.first().isNull());
}

// A sheet must still unload and be deleted after the form it was opened over is gone.
void TestScoreblad::sluitenNaOefenformulierWeg() {
    Oefenformulier o;
    Scoreblad* blad = o.score();
    Forms::unload(o.mama);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(o.mama.isNull());
    Forms::unload(blad);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(o.bladen.first().isNull());
}

// Two prints give two documents of equal length, each with exactly one score row.
void TestScoreblad::elkeDrukEenNieuwBlad() {
    platform::RecordingPrinter printer;
    platform::ScopedPrinter scoped(printer);
    Oefenformulier o;
    o.resultaten(1, 1, 0, 0, 0);
    o.telling("voetbal", {1, 0, 0, 0});
    Scoreblad* blad = o.score();
    blad->afdrukken->click();
    blad->afdrukken->click();
    QCOMPARE(printer.documents.size(), 2);
    QCOMPARE(printer.documents[0].pages.first().lines.size(),
             printer.documents[1].pages.first().lines.size());
    QCOMPARE(scoreRegels(printer.documents[1]).size(), 1);
    // Nothing is left over for the next document, and the font starts afresh.
    QVERIFY(printer.pending().pages.first().lines.isEmpty());
    QCOMPARE(printer.fontSize(), platform::Printer::defaultPoints);
    QVERIFY(!printer.bold());
}

namespace {

// Left (x) and top (y) edge of one word, in points.
struct Woord {
    QString tekst;
    double x, y;
};

// The words of a PDF with their left and top edges, in points.
QList<Woord> woorden(const QString& pdf) {
    QProcess p;
    // pdftotext -bbox writes an HTML page of positioned words to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Waits at most 30 seconds; if the tool cannot start or does not finish, the result is empty.
    if (!p.waitForFinished(30000)) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression woord(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QList<Woord> lijst;
    for (auto it = woord.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Only &apos; is turned back into a quote, which "KORVANE's" needs; other entities stay as
        // written.
        lijst.append({m.captured(3).replace(QLatin1String("&apos;"), QLatin1String("'")),
                      m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return lijst;
}

// The first word with exactly this text, or null; the pointer stays valid while the list lives.
const Woord* vind(const QList<Woord>& lijst, const QString& tekst) {
    for (const Woord& w : lijst)
        if (w.tekst == tekst) return &w;
    return nullptr;
}

// The words on the line of the given word, left to right.
QStringList regelVan(const QList<Woord>& lijst, const Woord& w) {
    QList<Woord> regel;
    for (const Woord& ander : lijst)
        if (qAbs(ander.y - w.y) < 2) regel.append(ander);
    std::sort(regel.begin(), regel.end(), [](const Woord& a, const Woord& b) { return a.x < b.x; });
    QStringList t;
    for (const Woord& r : regel)
        t.append(r.tekst);
    return t;
}

} // namespace

void TestScoreblad::pdfZonderPrinter() {
    QTemporaryDir map;
    QVERIFY(map.isValid());
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scopedDialogs(dialogs);
    // The PDF goes into the temporary directory.
    platform::QtPrinter pdf(platform::QtPrinter::Destination::Pdf, map.path());
    platform::ScopedPrinter scoped(pdf);

    Oefenformulier o;
    o.resultaten(5, 2, 1, 1, 1);
    o.telling("voetbal", {2, 0, 1, 0});
    o.telling("rente", {0, 1, 0, 1});
    Scoreblad* blad = o.score();
    blad->afdrukken->click();

    const QString bestand = pdf.lastFile();
    QVERIFY(!bestand.isEmpty());
    QCOMPARE(QFileInfo(bestand).absolutePath(), QDir(map.path()).absolutePath());
    QCOMPARE(dialogs.shown().size(), 1);
    // The message names the saved file with native separators and ends with a period.
    QCOMPARE(dialogs.lastText(), QStringLiteral("Er is geen printer gevonden. Het blad is bewaard als ") +
                                     QDir::toNativeSeparators(bestand) + QStringLiteral("."));
    // Titled as the program's other boxes are: with the edition.
    QCOMPARE(dialogs.shown().last().title, boekjeseditie);
    QFile file(bestand);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 0);
    QVERIFY(file.read(4) == "%PDF");
    QCOMPARE(blad->cursor().shape(), Qt::ArrowCursor);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed; the text of the PDF is not checked");

    const QList<Woord> w = woorden(bestand);
    for (const char* verwacht : {"KORVANE's", "QUANTARO", "Datum:", "PROCENTEN", "Aantal", "vierde",
                                 "Analyse", "titel", "bij...", "poging", "voetbal", "rente"})
        QVERIFY2(vind(w, QLatin1String(verwacht)), verwacht);
    // alcohol is in the booklet's list but has no counts, so it must not be printed.
    QVERIFY(!vind(w, "alcohol")); // listed, never finished

    const Woord* voetbal = vind(w, "voetbal");
    const Woord* rente = vind(w, "rente");
    QCOMPARE(regelVan(w, *voetbal), (QStringList{"voetbal", "2", "0", "1", "0"}));
    QCOMPARE(regelVan(w, *rente), (QStringList{"rente", "0", "1", "0", "1"}));
    QVERIFY(voetbal->y < rente->y);
    // The fourth-attempt count comes from the last argument of resultaten: 1.
    QCOMPARE(regelVan(w, *vind(w, "vierde")), (QStringList{"vierde", "poging", "goed", "1"}));

    // The counts stand at the columns of the table head, whatever the width of the titles.
    QList<double> kop, rij;
    // The x positions of the head's column labels 1e to 4e.
    for (const char* k : {"1e", "2e", "3e", "4e"})
        kop.append(vind(w, QLatin1String(k))->x);
    for (const Woord& woord : w)
        if (qAbs(woord.y - voetbal->y) < 2 && woord.tekst != QLatin1String("voetbal")) rij.append(woord.x);
    std::sort(rij.begin(), rij.end());
    QCOMPARE(rij.size(), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(kop[i] - rij[i]) < 0.5, qPrintable(QString::number(rij[i] - kop[i])));
    // Guards against the columns collapsing onto one another.
    QVERIFY(kop[1] > kop[0] + 10);
    // "tweede" stands at column 4, to the right of the lines that start at the margin.
    QVERIFY(vind(w, "tweede")->x > vind(w, "Aantal")->x + 5);
    // tweede and derde share column 4.
    QVERIFY(qAbs(vind(w, "tweede")->x - vind(w, "derde")->x) < 0.5);
}

void TestScoreblad::pdfMislukt() {
    QTemporaryDir map;
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scopedDialogs(dialogs);
    // A path below a directory that does not exist, so saving the PDF fails.
    const QString weg = map.path() + QStringLiteral("/bestaat/niet");
    platform::QtPrinter pdf(platform::QtPrinter::Destination::Pdf, weg);
    platform::ScopedPrinter scoped(pdf);

    Oefenformulier o;
    Scoreblad* blad = o.score();
    blad->afdrukken->click();
    QCOMPARE(dialogs.shown().size(), 1);
    QVERIFY2(dialogs.lastText().startsWith(
                 QStringLiteral("Er is geen printer gevonden, en het blad kon niet worden bewaard als ")),
             qPrintable(dialogs.lastText()));
    // The failure box uses the exclamation icon, and no file is recorded.
    QCOMPARE(dialogs.shown().first().icon, platform::Icon::Exclamation);
    QVERIFY(pdf.lastFile().isEmpty());
    // The program goes on: the sheet still works and the next print succeeds.
    QCOMPARE(blad->cursor().shape(), Qt::ArrowCursor);
    // Once the directory exists, the same printer saves the next sheet.
    QVERIFY(QDir().mkpath(weg));
    blad->afdrukken->click();
    QVERIFY(QFileInfo::exists(pdf.lastFile()));
    QVERIFY(dialogs.lastText().startsWith(
        QStringLiteral("Er is geen printer gevonden. Het blad is bewaard als ")));
}

REKEN_TEST_MAIN(TestScoreblad)
#include "tst_scoreblad.moc"
