/*
 * Drives the frmVAVIZUV test-maker form end to end with QtTest. Each test function gets a fresh
 * Werkmap and a Script installed through platform::ScopedDialogs. It then loads the form, writes
 * TOETS_ files with schrijfBytes, and works the form through button clicks, combo choices (kies)
 * and list clicks (klik). Finally it checks list contents, the aantal counter, the form's string
 * flags, the boxes the script recorded and the files left on disk. Saved tests are 30-byte records
 * padded with '#', so sizes such as 60 or 6000 count records. verwachtMelding and verwachtVraag
 * each demand exactly one box and then clear the record, so the next check starts from an empty
 * shown() list.
 */
#include "../testfiles/werkmap.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "testmaker/frmvavizuv.h"
#include "teststart.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// Scripted answers that also keep the default text of every name box, and that stop a test
// whose script ran out: the name box asks again until it gets a name. Name box number `enterOp`
// (counted in `standaard`) is answered with Enter, which takes what the box offered.
class Script : public platform::ScriptedDialogs {
  public:
    // The default is appended before anything else, so the count already includes this box. With
    // enterOp left at 0, no box takes the Enter path; with enterOp = 2, only the second box does.
    // Trace from refusedNameIsOfferedAgain: box 1 offers "BREUKEN" and returns the queued
    // "../evil"; box 2 offers "../evil" and, being box 2, returns it unchanged; box 3 returns the
    // queued "nieuw". That leaves standaard as {"BREUKEN", "../evil", "../evil"}. The Enter path
    // returns without calling ScriptedDialogs::input.
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override {
        standaard << defaultText;
        // qFatal aborts the whole test process rather than failing one function, which is what
        // ends a form that keeps reopening the name box.
        if (standaard.size() > 100) qFatal("the name box keeps coming back: the test script ran out");
        if (standaard.size() == enterOp) return defaultText;
        return ScriptedDialogs::input(prompt, title, defaultText);
    }
    // Public so tests can clear and compare it; it keeps growing across saves until a test clears
    // it, so a comparison covers every name box since the last clear.
    QStringList standaard;
    int enterOp = 0;
};

// Collects item texts in row order, so a whole list can be compared in one QCOMPARE.
QStringList teksten(const QListWidget* lijst) {
    QStringList t;
    for (int i = 0; i < lijst->count(); ++i)
        t << lijst->item(i)->text();
    return t;
}

// Only files count, sorted by name, hidden and system ones included. Directories such as TOETS_X
// in saveFails or binnen in refusedNames never appear, while any stray file, dot files too, would.
QStringList bestanden() {
    return QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Expected prompt of every name box; like the other texts checked here, it separates its lines
// with \r.
const QString naamvraag = QStringLiteral("Geef een naam aan de toets\rdie U wilt bewaren...");

} // namespace

class TstBrixel : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test function. The Script is created before the ScopedDialogs that receives
    // it by reference, and cleanup releases them in the opposite order, so the scope is gone
    // before the script is.
    void init() {
        werkmap_ = std::make_unique<Werkmap>();
        QVERIFY(werkmap_->geldig());
        script_.reset(new Script);
        scoped_.reset(new platform::ScopedDialogs(*script_));
    }
    // The form is unloaded while dialogs are still scripted. frm_ is a QPointer, so a form already
    // deleted, as in closingUnloadsStartForm, is skipped. Flushing DeferredDelete runs any pending
    // deleteLater before the script and the Werkmap are released.
    void cleanup() {
        if (frm_) platform::Forms::unload(frm_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scoped_.reset();
        script_.reset();
        werkmap_.reset();
    }

    // Only files whose names start with TOETS_ are listed: "iets anders" is left out, while the
    // empty TOETS_BREUKEN is still listed. vavizuv_show shows names without the prefix and the
    // hidden vavizuv keeps the file names, both in name order although REKENEN was written first.
    // The combo starts on its first entry, whose 12 exercises fill sommen_show, and loading shows
    // no box.
    void startState() {
        schrijfBytes("TOETS_REKENEN", "TAAK 2 - maal#################");
        schrijfBytes("TOETS_BREUKEN", "");
        schrijfBytes("iets anders", "");
        laden();
        QCOMPARE(frm_->windowTitle(), QStringLiteral("BRIXEL bij Kalvoro KORVANE"));
        QCOMPARE(frm_->TAKENenBOEKJES->count(), 28);
        QCOMPARE(frm_->TAKENenBOEKJES->currentText(), QStringLiteral("TAAK 01 - GETALLEN"));
        QCOMPARE(frm_->sommen_show->count(), 12);
        QCOMPARE(frm_->sommen_show->item(0)->text(), QStringLiteral("TAAK 1 - getallenlijn"));
        QCOMPARE(frm_->sommen_show->item(11)->text(), QStringLiteral("TAAK 1 - tabel"));
        QCOMPARE(frm_->verzameling_show->count(), 0);
        QCOMPARE(frm_->aantal->text(), QStringLiteral("0"));
        QCOMPARE(teksten(frm_->vavizuv_show), (QStringList{"BREUKEN", "REKENEN"}));
        QCOMPARE(teksten(frm_->vavizuv), (QStringList{"TOETS_BREUKEN", "TOETS_REKENEN"}));
        QVERIFY(frm_->vavizuv->isHidden());
        QCOMPARE(frm_->grootvenster->text(), QString());
        QCOMPARE(frm_->allestoegevoegd, QStringLiteral("nee"));
        QCOMPARE(frm_->inhoudgekopieerd, QString());
        QCOMPARE(frm_->laatstetoetsnaam, QString());
        QCOMPARE(frm_->nieuwetoetsnaam, QString());
        QVERIFY(script_->shown().isEmpty());
    }

    // Choosing an entry replaces the exercise list rather than adding to it: entry 18 chosen twice
    // still gives 21 rows. Choosing nothing (index -1) empties the list and resets allestoegevoegd
    // to "nee", the flag that addAll's question depends on.
    void choosingEntries() {
        laden();
        kies(18);
        QCOMPARE(frm_->sommen_show->count(), 21);
        QCOMPARE(frm_->sommen_show->item(0)->text(), QStringLiteral("BOEKJE 3 - chocolade"));
        kies(18);
        QCOMPARE(frm_->sommen_show->count(), 21);
        kies(4);
        QCOMPARE(frm_->sommen_show->count(), 15);
        QCOMPARE(frm_->sommen_show->item(13)->text(), QStringLiteral("TAAK 6 - snel"));
        kies(24);
        QCOMPARE(frm_->sommen_show->count(), 7);
        // setCurrentIndex emits no activated signal, so the handler is called directly to take the
        // no-entry path.
        frm_->TAKENenBOEKJES->setCurrentIndex(-1);
        frm_->allestoegevoegd = QStringLiteral("ja");
        frm_->TAKENenBOEKJES_Click();
        QCOMPARE(frm_->sommen_show->count(), 0);
        QCOMPARE(frm_->allestoegevoegd, QStringLiteral("nee"));
    }

    // The same exercise may be added twice. Trace: row 2 added twice gives two "inwoners (2)"
    // rows, and adding row 0 makes three. Removing row 1 of the new test drops one duplicate and
    // leaves {inwoners (2), getallenlijn}, so aantal is back to 2.
    void addAndRemoveSelection() {
        laden();
        frm_->toevoegen->click();
        verwachtMelding(QStringLiteral("Eerst een opgave kiezen..."));
        QCOMPARE(frm_->verzameling_show->count(), 0);

        klik(frm_->sommen_show, 2);
        frm_->toevoegen->click();
        frm_->toevoegen->click();
        QCOMPARE(teksten(frm_->verzameling_show),
                 (QStringList{"TAAK 1 - inwoners (2)", "TAAK 1 - inwoners (2)"}));
        QCOMPARE(frm_->aantal->text(), QStringLiteral("2"));

        frm_->weglaten->click();
        verwachtMelding(QStringLiteral("Eerst een opgave selecteren..."));
        klik(frm_->sommen_show, 0);
        frm_->toevoegen->click();
        klik(frm_->verzameling_show, 1);
        frm_->weglaten->click();
        QCOMPARE(teksten(frm_->verzameling_show),
                 (QStringList{"TAAK 1 - inwoners (2)", "TAAK 1 - getallenlijn"}));
        QCOMPARE(frm_->aantal->text(), QStringLiteral("2"));
        // Nothing stays selected after a removal, so a second press removes nothing.
        frm_->weglaten->click();
        verwachtMelding(QStringLiteral("Eerst een opgave selecteren..."));
        QCOMPARE(frm_->verzameling_show->count(), 2);
        QVERIFY(script_->shown().isEmpty());
    }

    // The first alles_toevoegen adds the whole list silently and sets allestoegevoegd to "ja".
    // While the flag is set, it asks first: No adds nothing, and Yes appends the 12 again behind
    // the first 12, so row 12 is the first exercise of the second copy.
    void addAll() {
        laden();
        frm_->alles_toevoegen->click();
        QCOMPARE(frm_->verzameling_show->count(), 12);
        QCOMPARE(frm_->aantal->text(), QStringLiteral("12"));
        QCOMPARE(frm_->allestoegevoegd, QStringLiteral("ja"));
        QVERIFY(script_->shown().isEmpty());

        script_->answer(Answer::No);
        frm_->alles_toevoegen->click();
        verwachtVraag(QStringLiteral("Nog een keer toevoegen...?"));
        QCOMPARE(frm_->aantal->text(), QStringLiteral("12"));

        script_->answer(Answer::Yes);
        frm_->alles_toevoegen->click();
        verwachtVraag(QStringLiteral("Nog een keer toevoegen...?"));
        QCOMPARE(frm_->verzameling_show->count(), 24);
        QCOMPARE(frm_->verzameling_show->item(12)->text(), QStringLiteral("TAAK 1 - getallenlijn"));
        QCOMPARE(frm_->aantal->text(), QStringLiteral("24"));

        // Another entry asks nothing.
        kies(1);
        frm_->alles_toevoegen->click();
        QVERIFY(script_->shown().isEmpty());
        // Entry 1 holds 9 exercises: 24 + 9 = 33.
        QCOMPARE(frm_->aantal->text(), QStringLiteral("33"));

        // Emptying the new test leaves the flag: the question comes although the test is empty.
        frm_->verwijderen->click();
        QCOMPARE(frm_->verzameling_show->count(), 0);
        QCOMPARE(frm_->aantal->text(), QStringLiteral("0"));
        QCOMPARE(frm_->allestoegevoegd, QStringLiteral("ja"));
        script_->answer(Answer::No);
        frm_->alles_toevoegen->click();
        verwachtVraag(QStringLiteral("Nog een keer toevoegen...?"));
        QCOMPARE(frm_->verzameling_show->count(), 0);
    }

    // Each record is 30 bytes, the name followed by '#' padding: "TAAK 2 - maal" is 13 characters
    // plus 17 '#'. kopieren with no saved test clicked adds nothing and asks nothing.
    void copySavedTest() {
        schrijfBytes("TOETS_A", "TAAK 2 - maal#################TAAK 2 - keer#################");
        schrijfBytes("TOETS_B", "BOEKJE 9 - komma##############");
        laden();
        frm_->kopieren->click();
        QCOMPARE(frm_->verzameling_show->count(), 0);
        QVERIFY(script_->shown().isEmpty());

        klik(frm_->vavizuv_show, 0);
        QCOMPARE(teksten(frm_->actueletoetsinhoud_show), (QStringList{"TAAK 2 - maal", "TAAK 2 - keer"}));
        // grootvenster shows the file name of the clicked saved test, prefix included.
        QCOMPARE(frm_->grootvenster->text(), QStringLiteral("TOETS_A"));
        frm_->kopieren->click();
        QCOMPARE(teksten(frm_->verzameling_show), (QStringList{"TAAK 2 - maal", "TAAK 2 - keer"}));
        QCOMPARE(frm_->aantal->text(), QStringLiteral("2"));

        const QString vraag =
            QStringLiteral("Nogmaals de inhoud kopi") + QChar(0xeb) + QStringLiteral("ren?");
        script_->answer(Answer::No);
        frm_->kopieren->click();
        verwachtVraag(vraag);
        QCOMPARE(frm_->verzameling_show->count(), 2);
        // Yes appends the two exercises again behind the first pair, giving 4, and
        // inhoudgekopieerd becomes "ja", which is what makes a further copy ask.
        script_->answer(Answer::Yes);
        frm_->kopieren->click();
        verwachtVraag(vraag);
        QCOMPARE(frm_->verzameling_show->count(), 4);
        QCOMPARE(frm_->inhoudgekopieerd, QStringLiteral("ja"));

        // Clicking the same saved test again starts over.
        klik(frm_->vavizuv_show, 0);
        QCOMPARE(frm_->inhoudgekopieerd, QStringLiteral("nee"));
        frm_->kopieren->click();
        QVERIFY(script_->shown().isEmpty());
        // After the reset the copy appends without a question: 4 + 2 = 6.
        QCOMPARE(frm_->verzameling_show->count(), 6);

        // So does emptying the new test; choosing an entry does not.
        kies(3);
        script_->answer(Answer::No);
        frm_->kopieren->click();
        verwachtVraag(vraag);
        // Emptying the new test resets the flag, so the next copy asks nothing and the new test
        // holds only TOETS_A's two exercises.
        frm_->verwijderen->click();
        frm_->kopieren->click();
        QVERIFY(script_->shown().isEmpty());
        QCOMPARE(frm_->verzameling_show->count(), 2);

        klik(frm_->vavizuv_show, 1);
        QCOMPARE(teksten(frm_->actueletoetsinhoud_show), QStringList{"BOEKJE 9 - komma"});
        QCOMPARE(frm_->grootvenster->text(), QStringLiteral("TOETS_B"));
    }

    // The content list of a saved test keeps no selection: a click there leaves neither a selected
    // item nor a current row.
    void contentIsForViewingOnly() {
        schrijfBytes("TOETS_A", "TAAK 2 - maal#################TAAK 2 - keer#################");
        laden();
        klik(frm_->vavizuv_show, 0);
        klik(frm_->actueletoetsinhoud_show, 1);
        QVERIFY(frm_->actueletoetsinhoud_show->selectedItems().isEmpty());
        QCOMPARE(frm_->actueletoetsinhoud_show->currentRow(), -1);
    }

    // TOETS_ANDERS holds two full 30-byte records and a 5-byte tail, which forms no record and is
    // not shown. TOETS_LEEG holds no record, so copying it adds nothing. TOETS_RAAR is 7 odd bytes
    // plus 23 '#', one full record, so it shows as one entry.
    void oddFiles() {
        schrijfBytes("TOETS_ANDERS",
                     QByteArray("TAAK 8 - voetbal##############BOEKJE 11 - grootste/kleinste#12345"));
        schrijfBytes("TOETS_LEEG", "");
        schrijfBytes("TOETS_RAAR", QByteArray("\x00\n\r\xeb\xff#x", 7).append(23, '#'));
        laden();
        klik(frm_->vavizuv_show, 0);
        QCOMPARE(teksten(frm_->actueletoetsinhoud_show),
                 (QStringList{"TAAK 8 - voetbal", "BOEKJE 11 - grootste/kleinste"}));
        klik(frm_->vavizuv_show, 1);
        QCOMPARE(frm_->actueletoetsinhoud_show->count(), 0);
        QCOMPARE(frm_->grootvenster->text(), QStringLiteral("TOETS_LEEG"));
        frm_->kopieren->click();
        QCOMPARE(frm_->verzameling_show->count(), 0);
        klik(frm_->vavizuv_show, 2);
        QCOMPARE(frm_->actueletoetsinhoud_show->count(), 1);
        // Copied and saved again, the odd record comes back byte for byte.
        frm_->kopieren->click();
        script_->type(QStringLiteral("kopie"));
        // The typed "kopie" becomes the file TOETS_KOPIE because names are upper-cased, as
        // "breuken" becomes BREUKEN in saving. The single box recorded is this name box.
        frm_->bewaren->click();
        QCOMPARE(leesBytes("TOETS_KOPIE"), leesBytes("TOETS_RAAR"));
        QVERIFY(script_->shown().size() == 1);
    }

    // An empty new test is refused before any name is asked.
    void saveRefusals() {
        laden();
        frm_->bewaren->click();
        verwachtMelding(QStringLiteral("Er zijn geen opgaven voor deze toets..."));
        // Each pass chooses the next entry, which resets allestoegevoegd, so alles_toevoegen adds
        // its whole list without a question. The loop stops at the first total of 201 or more.
        for (int i = 0; frm_->verzameling_show->count() < 201; ++i) {
            kies(i);
            frm_->alles_toevoegen->click();
        }
        // Rows are removed from the top until exactly 201 remain, one above the limit the message
        // names.
        while (frm_->verzameling_show->count() > 201) {
            frm_->verzameling_show->setCurrentRow(0);
            frm_->weglaten->click();
        }
        QCOMPARE(frm_->aantal->text(), QStringLiteral("201"));
        frm_->bewaren->click();
        verwachtMelding(QStringLiteral("Er zijn te veel opgaven voor deze toets... (max. 200)"));
        // The count is checked before any name is asked: standaard is empty, so no name box
        // opened, and no file was written.
        QVERIFY(script_->standaard.isEmpty());
        QVERIFY(bestanden().isEmpty());

        frm_->verzameling_show->setCurrentRow(0);
        frm_->weglaten->click();
        script_->type(QStringLiteral("tweehonderd"));
        frm_->bewaren->click();
        // At 200 exercises the save goes through: 200 records of 30 bytes make 6000 bytes.
        QCOMPARE(leesBytes("TOETS_TWEEHONDERD").size(), 6000);
    }

    // Three answers are queued for the name box: a cancel (nullopt), an empty name and "breuken".
    // Neither of the first two ends the save, and no message comes between them. The box simply
    // returns, so three identical boxes appear, each offering "" because nothing has been saved
    // yet.
    void saving() {
        schrijfBytes("TOETS_OUD", "TAAK 2 - maal#################");
        laden();
        klik(frm_->vavizuv_show, 0);
        klik(frm_->sommen_show, 0);
        frm_->toevoegen->click();
        script_->type(std::nullopt);
        script_->type(QString());
        script_->type(QStringLiteral("breuken"));
        frm_->bewaren->click();

        QCOMPARE(script_->shown().size(), 3);
        for (const auto& box : script_->shown()) {
            QVERIFY(box.isInput);
            QCOMPARE(box.text, naamvraag);
            QCOMPARE(box.title, QStringLiteral("BRIXEL"));
        }
        script_->clear();
        QCOMPARE(script_->standaard, (QStringList{"", "", ""}));
        // One exercise gives one record: "TAAK 1 - getallenlijn" is 21 characters plus 9 '#'.
        QCOMPARE(leesBytes("TOETS_BREUKEN"), QByteArray("TAAK 1 - getallenlijn#########"));
        // After a save, the upper-cased name is in both laatstetoetsnaam and nieuwetoetsnaam. The
        // saved list is refreshed with nothing selected and no content on show, and the new test
        // itself is kept.
        QCOMPARE(frm_->laatstetoetsnaam, QStringLiteral("BREUKEN"));
        QCOMPARE(frm_->nieuwetoetsnaam, QStringLiteral("BREUKEN"));
        QCOMPARE(teksten(frm_->vavizuv_show), (QStringList{"BREUKEN", "OUD"}));
        QVERIFY(frm_->vavizuv_show->selectedItems().isEmpty());
        QVERIFY(frm_->vavizuv->selectedItems().isEmpty());
        QCOMPARE(frm_->actueletoetsinhoud_show->count(), 0);
        QCOMPARE(frm_->grootvenster->text(), QString());
        QCOMPARE(teksten(frm_->verzameling_show), QStringList{"TAAK 1 - getallenlijn"});
        QCOMPARE(frm_->aantal->text(), QStringLiteral("1"));

        // The first name saved is offered from then on; the later ones are not.
        script_->standaard.clear();
        // The save as "Rekenen" is offered BREUKEN and writes one 30-byte record. The next save
        // adds one more exercise, so TOETS_BREUKEN is rewritten with two records, 60 bytes, and no
        // file is left under another name.
        script_->type(QStringLiteral("Rekenen"));
        frm_->bewaren->click();
        script_->type(QStringLiteral("BREUKEN"));
        frm_->toevoegen->click();
        frm_->bewaren->click();
        QCOMPARE(script_->standaard, (QStringList{"BREUKEN", "BREUKEN"}));
        QCOMPARE(frm_->laatstetoetsnaam, QStringLiteral("BREUKEN"));
        QCOMPARE(frm_->nieuwetoetsnaam, QStringLiteral("BREUKEN"));

        // Saved again under the same name: replaced, listed once.
        QCOMPARE(teksten(frm_->vavizuv_show), (QStringList{"BREUKEN", "OUD", "REKENEN"}));
        QCOMPARE(leesBytes("TOETS_BREUKEN").size(), 60);
        QCOMPARE(leesBytes("TOETS_REKENEN").size(), 30);
        QCOMPARE(bestanden(), (QStringList{"TOETS_BREUKEN", "TOETS_OUD", "TOETS_REKENEN"}));
    }

    // A name that cannot be a file here is explained and asked again, offering what was typed;
    // nothing is written anywhere else, and the refused name is not offered at later saves.
    void refusedNames_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("melding");
        QTest::newRow("parent directory") << "../X"
                                          << "Een toetsnaam mag geen / of \\ bevatten...";
        QTest::newRow("slash") << "A/B"
                               << "Een toetsnaam mag geen / of \\ bevatten...";
        // An empty name gets no message: the box is just asked again, so this row expects two
        // boxes instead of three.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("300 characters")
            << QString(300, 'a') << "Deze toetsnaam is te lang, kies een kortere naam...";
        QTest::newRow("line break") << "A\nB"
                                    << "Een toetsnaam mag geen regeleinde of ander stuurteken bevatten...";
        QTest::newRow("dot dot") << ".."
                                 << "Een toetsnaam mag niet alleen uit . of .. bestaan...";
    }
    // The form runs inside a new subdirectory, binnen, so a name like "../X" that got through
    // would create a file beside binnen; the final entryList check proves the Werkmap path holds
    // only binnen. Each refused name is followed by "goed", which ends up as TOETS_GOED. The
    // second box offers the refused name, while the first offers "".
    void refusedNames() {
        QFETCH(QString, naam);
        QFETCH(QString, melding);
        QVERIFY(QDir().mkdir("binnen"));
        QVERIFY(QDir::setCurrent("binnen"));
        laden();
        frm_->alles_toevoegen->click();
        script_->type(naam);
        script_->type(QStringLiteral("goed"));
        frm_->bewaren->click();

        const auto& shown = script_->shown();
        QCOMPARE(shown.size(), melding.isEmpty() ? 2 : 3);
        QVERIFY(shown.first().isInput);
        if (!melding.isEmpty()) {
            QCOMPARE(shown.at(1).text, melding);
            QCOMPARE(shown.at(1).buttons, Buttons::Ok);
            QCOMPARE(shown.at(1).icon, Icon::None);
            QCOMPARE(shown.at(1).title, QString());
        }
        QVERIFY(shown.last().isInput);
        QCOMPARE(script_->standaard, (QStringList{"", naam}));
        QCOMPARE(frm_->laatstetoetsnaam, QStringLiteral("GOED"));
        QCOMPARE(bestanden(), QStringList{"TOETS_GOED"});
        QCOMPARE(QDir(werkmap_->pad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"binnen"});
    }

    // After a refused name the box offers that name, not the first name saved: Enter there must
    // not replace the first test without a question.
    void refusedNameIsOfferedAgain() {
        laden();
        frm_->alles_toevoegen->click();
        script_->type(QStringLiteral("breuken"));
        frm_->bewaren->click();
        const QByteArray eerste = leesBytes("TOETS_BREUKEN");
        QVERIFY(!eerste.isEmpty());

        frm_->alles_toevoegen->click(); // "Nog een keer toevoegen...?" Yes
        script_->standaard.clear();
        script_->type(QStringLiteral("../evil"));
        // Box 2 takes the Enter path and resubmits the offered "../evil". It is refused again, so
        // only the third answer, "nieuw", is saved.
        script_->enterOp = 2;
        script_->type(QStringLiteral("nieuw"));
        frm_->bewaren->click();
        QCOMPARE(script_->standaard, (QStringList{"BREUKEN", "../evil", "../evil"}));
        // The first test is byte-for-byte unchanged: no box offered BREUKEN to an Enter, so
        // nothing overwrote it.
        QCOMPARE(leesBytes("TOETS_BREUKEN"), eerste);
        QVERIFY(!leesBytes("TOETS_NIEUW").isEmpty());
        QCOMPARE(frm_->laatstetoetsnaam, QStringLiteral("BREUKEN"));

        // The next save offers the first name again, as always.
        script_->standaard.clear();
        script_->type(QStringLiteral("derde"));
        frm_->bewaren->click();
        // Neither the refused "../evil" nor the later "NIEUW" is offered; BREUKEN is.
        QCOMPARE(script_->standaard, QStringList{"BREUKEN"});
    }

    // The file cannot be written (a directory has its name): told, and the lists show what is
    // on disk.
    void saveFails() {
        // mkpath makes TOETS_X a directory with a child, so a file of that name cannot be written.
        // Two boxes appear, the name box and then the message. Both lists leave the directory out,
        // the new test keeps its 12 exercises, and grootvenster is cleared.
        QVERIFY(QDir().mkpath("TOETS_X/binnen"));
        schrijfBytes("TOETS_A", "TAAK 2 - maal#################");
        laden();
        klik(frm_->vavizuv_show, 0);
        frm_->alles_toevoegen->click();
        script_->type(QStringLiteral("x"));
        frm_->bewaren->click();
        QCOMPARE(script_->shown().size(), 2);
        QCOMPARE(script_->lastText(), QStringLiteral("De toets X kon niet worden bewaard..."));
        QCOMPARE(script_->shown().last().buttons, Buttons::Ok);
        QCOMPARE(teksten(frm_->vavizuv_show), QStringList{"A"});
        QCOMPARE(bestanden(), QStringList{"TOETS_A"});
        QCOMPARE(frm_->verzameling_show->count(), 12);
        QCOMPARE(frm_->grootvenster->text(), QString());
    }

    // The first save writes one 30-byte record. The first alles_toevoegen after it adds the 12
    // silently, since toevoegen leaves the flag at "nee", so the second save is larger.
    void saveFailsMidway() {
        laden();
        klik(frm_->sommen_show, 0);
        frm_->toevoegen->click();
        script_->type(QStringLiteral("b"));
        frm_->bewaren->click();
        const QByteArray eerder = leesBytes("TOETS_B");
        QCOMPARE(eerder.size(), 30);
        for (int i = 0; i < 9; ++i)
            frm_->alles_toevoegen->click();

        {
            Bestandsgrens grens(100);
            QVERIFY(grens.gezet());
            script_->clear();
            script_->type(QStringLiteral("b"));
            frm_->bewaren->click();
        }

        QCOMPARE(script_->lastText(), QStringLiteral("De toets B kon niet worden bewaard..."));
        QCOMPARE(leesBytes("TOETS_B"), eerder);
        QCOMPARE(bestanden(), QStringList{"TOETS_B"});
    }

    void saveIntoReadOnlyDirectory() {
        // Permission bits do not stop root, so this save would succeed there.
        if (geteuid() == 0) QSKIP("root writes into read-only directories");
        laden();
        frm_->alles_toevoegen->click();
        // Exercises are added first, then the directory is left with owner read and execute only.
        QVERIFY(QFile::setPermissions(".", QFile::ReadOwner | QFile::ExeOwner));
        script_->type(QStringLiteral("c"));
        frm_->bewaren->click();
        // Write permission comes back before any QCOMPARE: a failing QCOMPARE returns from the
        // function and would otherwise leave the directory unwritable for cleanup.
        QFile::setPermissions(".", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(script_->lastText(), QStringLiteral("De toets C kon niet worden bewaard..."));
        // After the failed save, no saved test is listed.
        QCOMPARE(frm_->vavizuv_show->count(), 0);
    }

    void deleting() {
        schrijfBytes("TOETS_A", "TAAK 2 - maal#################");
        schrijfBytes("TOETS_B", "TAAK 2 - keer#################");
        laden();
        frm_->toetsverwijderen->click();
        verwachtMelding(QStringLiteral("Eerst een toets kiezen..."));

        klik(frm_->vavizuv_show, 0);
        script_->answer(Answer::No);
        frm_->toetsverwijderen->click();
        QCOMPARE(script_->shown().size(), 1);
        const auto vraag = script_->shown().first();
        // The question names the test without its TOETS_ prefix and breaks lines with \r. After
        // No, files, lists and view stay as they were.
        QCOMPARE(vraag.text, QStringLiteral("Wilt u de toets\rA\recht verwijderen?"));
        QCOMPARE(vraag.buttons, Buttons::YesNo);
        QCOMPARE(vraag.icon, Icon::Exclamation);
        QCOMPARE(vraag.title, QStringLiteral("BRIXEL"));
        script_->clear();
        QCOMPARE(bestanden(), (QStringList{"TOETS_A", "TOETS_B"}));
        QCOMPARE(teksten(frm_->vavizuv_show), (QStringList{"A", "B"}));
        QCOMPARE(frm_->grootvenster->text(), QStringLiteral("TOETS_A"));
        QCOMPARE(frm_->actueletoetsinhoud_show->count(), 1);

        // The file of the selected position goes, whichever test is on show.
        klik(frm_->vavizuv_show, 1);
        script_->answer(Answer::Yes);
        frm_->toetsverwijderen->click();
        QCOMPARE(script_->shown().size(), 1);
        QCOMPARE(bestanden(), QStringList{"TOETS_A"});
        QCOMPARE(teksten(frm_->vavizuv_show), QStringList{"A"});
        QCOMPARE(teksten(frm_->vavizuv), QStringList{"TOETS_A"});
        QCOMPARE(frm_->actueletoetsinhoud_show->count(), 0);
        QCOMPARE(frm_->grootvenster->text(), QString());
    }

    // The file became a directory that cannot be removed: told, and listed as it is now.
    void deleteFails() {
        schrijfBytes("TOETS_A", "TAAK 2 - maal#################");
        laden();
        klik(frm_->vavizuv_show, 0);
        // Once the form has listed TOETS_A, the file is replaced by a non-empty directory of the
        // same name. Two boxes follow: the question answered Yes, then the message. The refreshed
        // list is empty because directories are not listed.
        QVERIFY(QFile::remove("TOETS_A"));
        QVERIFY(QDir().mkpath("TOETS_A/binnen"));
        script_->answer(Answer::Yes);
        frm_->toetsverwijderen->click();
        QCOMPARE(script_->shown().size(), 2);
        QCOMPARE(script_->lastText(), QStringLiteral("De toets A kon niet worden verwijderd..."));
        QCOMPARE(frm_->vavizuv_show->count(), 0);
    }

    // A listed test that is gone by the time it is clicked.
    void readFails() {
        schrijfBytes("TOETS_A", "TAAK 2 - maal#################");
        schrijfBytes("TOETS_B", "TAAK 2 - keer#################");
        laden();
        // TOETS_B is put on show first, and then TOETS_A is removed behind the form's back.
        // Clicking row 0 reports the read failure, refreshes the list to {B} and clears the view,
        // so row 0 is now B.
        klik(frm_->vavizuv_show, 1);
        QVERIFY(QFile::remove("TOETS_A"));
        klik(frm_->vavizuv_show, 0);
        verwachtMelding(QStringLiteral("De toets A kon niet worden gelezen..."));
        QCOMPARE(teksten(frm_->vavizuv_show), QStringList{"B"});
        QCOMPARE(frm_->actueletoetsinhoud_show->count(), 0);
        QCOMPARE(frm_->grootvenster->text(), QString());
        klik(frm_->vavizuv_show, 0);
        QCOMPARE(frm_->grootvenster->text(), QStringLiteral("TOETS_B"));
    }

    void layout() {
        laden();
        const QRect vorm = frm_->rect();
        // Only "beschikbare opgaven" reaches past the right edge, as its rectangle does.
        for (QWidget* w : frm_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && w != frm_->Label4) QVERIFY(vorm.contains(w->geometry()));
        // Expected sizes go through platform::twipRect, so they follow whatever conversion it
        // applies to the form's own geometry.
        QCOMPARE(frm_->size(), platform::twipRect(0, 0, 11880, 5910).size());
        QCOMPARE(frm_->bewaren->geometry(), platform::twipRect(5280, 5280, 3135, 495));
        QCOMPARE(frm_->toevoegen->text(), QStringLiteral("selectie toevoegen"));
        // kopieren and alles_toevoegen carry the same label.
        QCOMPARE(frm_->kopieren->text(), frm_->alles_toevoegen->text());
    }

    // Closing the form takes the start form with it; nothing of the program is left.
    void closingUnloadsStartForm() {
        // The start form is created and shown first, then passed as both constructor arguments of
        // the form.
        auto* startpagina = new platform::Form(11475, 8475);
        QPointer<platform::Form> start(startpagina);
        platform::Forms::show(startpagina);
        frm_ = new frmVAVIZUV(startpagina, startpagina);
        platform::Forms::show(frm_);
        // close returns true, and at once the start form is unloaded and hidden. Both objects are
        // destroyed only when deferred deletes run, after which both QPointers are null; a null
        // frm_ also makes cleanup skip its unload.
        QVERIFY(frm_->close());
        QVERIFY(!platform::Forms::isLoaded(startpagina));
        QVERIFY(!startpagina->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(start.isNull());
        QVERIFY(frm_.isNull());
    }

  private:
    // Each call makes a new form. frm_ watches it as a QPointer, so cleanup unloads it unless
    // something has already deleted it.
    void laden() {
        frm_ = new frmVAVIZUV;
        platform::Forms::show(frm_);
    }
    // setCurrentIndex alone never emits activated, which Qt sends for a user's choice. Emitting it
    // runs the form's choice handler as a real pick would, even when the index is unchanged, which
    // choosingEntries relies on.
    void kies(int index) {
        frm_->TAKENenBOEKJES->setCurrentIndex(index);
        emit frm_->TAKENenBOEKJES->activated(index);
    }
    // Scrolling first keeps the row inside the viewport, so visualItemRect gives a point the click
    // can hit. The click goes to the viewport, where QListWidget takes mouse input, and
    // processEvents lets anything the click posted run before the caller checks.
    static void klik(QListWidget* lijst, int rij) {
        QVERIFY(rij < lijst->count());
        lijst->scrollToItem(lijst->item(rij));
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                          lijst->visualItemRect(lijst->item(rij)).center());
        QCoreApplication::processEvents();
    }
    // A message is exactly one box, with OK only, no icon and no title. Clearing the record after
    // the match makes the next expectation count from zero.
    void verwachtMelding(const QString& tekst) {
        QCOMPARE(script_->shown().size(), 1);
        const auto& box = script_->shown().first();
        QCOMPARE(box.text, tekst);
        QCOMPARE(box.buttons, Buttons::Ok);
        QCOMPARE(box.icon, Icon::None);
        QCOMPARE(box.title, QString());
        script_->clear();
    }
    // A question is one box with YesNo buttons, the Question icon and the BRIXEL title.
    void verwachtVraag(const QString& tekst) {
        QCOMPARE(script_->shown().size(), 1);
        const auto& box = script_->shown().first();
        QCOMPARE(box.text, tekst);
        QCOMPARE(box.buttons, Buttons::YesNo);
        QCOMPARE(box.icon, Icon::Question);
        QCOMPARE(box.title, QStringLiteral("BRIXEL"));
        script_->clear();
    }

    std::unique_ptr<Werkmap> werkmap_;
    std::unique_ptr<Script> script_;
    std::unique_ptr<platform::ScopedDialogs> scoped_;
    QPointer<frmVAVIZUV> frm_;
};

REKEN_TEST_MAIN(TstBrixel)
#include "tst_brixel.moc"
