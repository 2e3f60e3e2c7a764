/*
 * The test runner's form for taking one test. toetsStarten reads the chosen test file, leaves out
 * references without a generator and builds the first item. uitvoeren_Click builds the item at the
 * current row of the hidden opgavenlijst. An answer button (through vastleggen) or the timer
 * (through tijdOm) records goed or fout at that row's position, counted from 1, and moves to the
 * next row. volgende_Click then builds the next item. The last item leads to einde_toets_Click,
 * which reports the duration and the score, offers printing, and then either returns to the start
 * or ends the program. Results, references and times live in m_, which belongs to the shared
 * Vavizuv object.
 */
#include "testrunner/toetsmama.h"

#include "engine/oefenvorm.h"
#include "engine/placement.h"
#include "engine/rekenmachine.h"
#include "engine/tijdbalk.h"
#include "platform/dialogs.h"
#include "platform/palette.h"
#include "platform/picturebox.h"
#include "platform/printer.h"
#include "platform/twips.h"
#include "testfiles/toetsbestand.h"
#include "testrunner/toetsdispatcher.h"
#include "testrunner/toetsuitslag.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

using platform::Answer;
using platform::Buttons;
using platform::dialogs;
using platform::Icon;
using platform::paletteColor;
using platform::setTextColor;

namespace {

const QColor donkerblauw(0, 0, 128);
// Results are stored as these texts; only "goed" counts towards the score.
const QString goed = QStringLiteral("goed");
const QString fout = QStringLiteral("fout");
// A message lists at most this many references that cannot be taken, then says how many more.
constexpr int getoondeVerwijzingen = 15;

QPushButton* verborgenKnop(QWidget* parent, const QString& caption) {
    QPushButton* knop = platform::makeButton(parent, caption);
    knop->hide();
    return knop;
}

// Button 1 gives "A" and button 4 gives "D", the letters goedeletter is compared with.
QString letter(int knop) {
    return QString(QChar(u'A' + (knop - 1)));
}

// With 20 references the first 15 are shown, one per line, followed by "en nog 5 andere...". \r
// breaks the lines as in the other messages.
QString verwijzingenOpRegels(const QStringList& verwijzingen) {
    QStringList regels = verwijzingen.mid(0, getoondeVerwijzingen);
    if (verwijzingen.size() > getoondeVerwijzingen)
        regels << QStringLiteral("en nog ") + QString::number(verwijzingen.size() - getoondeVerwijzingen) +
                      QStringLiteral(" andere...");
    return regels.join(QLatin1Char('\r'));
}

} // namespace

ToetsMama::ToetsMama(Vavizuv& vavizuv, ToetsMamaActions actions, QWidget* parent)
    : ShellForm(11655, 8475, TitleBar::None, parent), v_(vavizuv), m_(vavizuv.mama),
      actions_(std::move(actions)) {
    setObjectName(QStringLiteral("mama"));
    setWindowTitle(QStringLiteral("TOETSVERSIE KALVORO "));
    setDecoration(Decoration::None);
    bouwFormulier();
    centreOnScreen(this);
}

void ToetsMama::bouwFormulier() {
    opschriftbalk = platform::makeLabel(this, QStringLiteral("KORVANE's QUANTARO - ZENTALIS"), 18, true,
                                        paletteColor(14));
    opschriftbalk->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    platform::fillBackground(opschriftbalk, donkerblauw);
    // The band starts 240 left of the form and is 12135 wide, past the form's 11655, so it reaches
    // both edges.
    place(opschriftbalk, -240, 0, 12135, 400);

    Label3 = platform::makeLabel(this, QStringLiteral("TOETS"), 13.5, true, donkerblauw);
    place(Label3, 480, 720, 2415, 375);
    toetslabel = platform::makeLabel(this, QString(), 13.5, true, donkerblauw);
    place(toetslabel, 480, 1200, 4335, 495);

    Label6 = platform::makeLabel(this, QStringLiteral("opgave"), 9.75, true, donkerblauw);
    place(Label6, 480, 2020, 2415, 255);
    opgavelabel = platform::makeLabel(this, QString(), 9.75, true, donkerblauw);
    platform::fillBackground(opgavelabel, Qt::white);
    place(opgavelabel, 480, 2280, 3375, 375);
    Label5 = platform::makeLabel(this, QStringLiteral("nog te doen"), 8.25, false, donkerblauw);
    place(Label5, 3960, 2020, 1695, 255);
    nogtedoenlabel = platform::makeLabel(this, QString(), 9.75, true, donkerblauw);
    platform::fillBackground(nogtedoenlabel, Qt::white);
    place(nogtedoenlabel, 3960, 2280, 855, 375);

    // Holds the test's references in order; its current row is the item being taken.
    opgavenlijst = new QListWidget(this);
    opgavenlijst->setSelectionMode(QAbstractItemView::SingleSelection);
    place(opgavenlijst, 5040, 480, 2175, 1230);
    opgavenlijst->hide();

    // Hidden buttons that code presses; pressing one is calling its handler.
    uitvoeren = verborgenKnop(this, QStringLiteral("keuze uitvoeren"));
    place(uitvoeren, 9120, 480, 1095, 375);
    connect(uitvoeren, &QPushButton::clicked, this, &ToetsMama::uitvoeren_Click);
    antwoord_goed = verborgenKnop(this, QStringLiteral("goed"));
    place(antwoord_goed, 6120, 1920, 495, 375);
    connect(antwoord_goed, &QPushButton::clicked, this, &ToetsMama::antwoord_goed_Click);
    antwoord_fout = verborgenKnop(this, QStringLiteral("fout"));
    place(antwoord_fout, 6600, 1920, 495, 375);
    connect(antwoord_fout, &QPushButton::clicked, this, &ToetsMama::antwoord_fout_Click);
    einde_toets = verborgenKnop(this, QStringLiteral("einde toets"));
    place(einde_toets, 6120, 2400, 975, 255);
    connect(einde_toets, &QPushButton::clicked, this, &ToetsMama::einde_toets_Click);

    // One tick a second; Timer1_Timer counts the ticks against the item's time limit.
    Timer1.setInterval(1000);
    connect(&Timer1, &platform::Timer::timeout, this, &ToetsMama::Timer1_Timer);

    oefenvorm::vraagregels(*this, Label1, vraag);

    // The picture outlives the form; a new form shows it empty, not as the last test left it.
    prepareExercise(m_.oefening, Dispatch::Test);
    plaatje = oefenvorm::plaatje(*this, m_.plaatje);

    oefenvorm::antwoorden(
        *this, Label2, knop, alternatief, [this](int i) { knop_Click(i); },
        [this](int i) { alternatief_Click(i); });

    Label4 = platform::makeLabel(this, QStringLiteral("BERICHT"), 13.5, true, donkerblauw);
    place(Label4, 5880, 5640, 3495, 375);
    volgende = platform::makeButton(this, QStringLiteral("volgende....."), 12, true);
    place(volgende, 5880, 6240, 1815, 375);
    volgende->hide();
    connect(volgende, &QPushButton::clicked, this, &ToetsMama::volgende_Click);

    handje = new QLabel(this);
    {
        // The hand keeps its shape, at the height of its place, pointing at the button.
        const QRect vak = platform::twipRect(7680, 6240, 1155, 660);
        handje->setPixmap(platform::svgPixmap(QStringLiteral(":/bitmaps/wijzende_hand.svg"),
                                              QSize(vak.height(), vak.height()), devicePixelRatioF()));
        handje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        handje->setGeometry(vak);
    }
    handje->hide();

    berichtje = platform::makeLabel(this, QString(), 12, true, donkerblauw);
    place(berichtje, 5880, 6720, 5655, 375);
    extraberichtje = platform::makeLabel(this, QString(), 12, true, donkerblauw);
    place(extraberichtje, 5880, 7080, 5655, 375);
    extraextraberichtje = platform::makeLabel(this, QString(), 12, true, donkerblauw);
    place(extraextraberichtje, 5880, 7440, 5655, 375);

    stopteken = new platform::ClickLabel(this);
    stopteken->setPixmap(platform::svgPixmap(QStringLiteral(":/icons/stopteken.svg"),
                                             platform::twipRect(0, 0, 480, 480).size(), devicePixelRatioF()));
    place(stopteken, 10680, 5520, 480, 480);
    connect(stopteken, &platform::ClickLabel::clicked, this, &ToetsMama::stopteken_Click);

    oefenvorm::rekenmachine(
        *this, Shape1, display, k, [this](int i) { k_Click(i); }, 9.75);
}

// The test's name without the file prefix, used in the title and the messages.
QString ToetsMama::toetsnaam() const {
    return toetsbestand::shownName(v_.module1.gekozentoets);
}

QString ToetsMama::berichttitel() const {
    return QStringLiteral("toets: ") + toetsnaam();
}

void ToetsMama::Form_Activate() {
    // Activation comes again after each message box, for example; the flag starts the test only
    // the first time.
    if (gestart_) return;
    gestart_ = true;
    toetsStarten();
}

void ToetsMama::Form_Unload() {
    // Stopped first, so no tick reaches a form that is closing.
    Timer1.stop();
    if (actions_.achtergrondSluiten) actions_.achtergrondSluiten();
}

void ToetsMama::toetsStarten() {
    toetslabel->setText(toetsnaam());
    // Results are cleared, so an item that runs out of time keeps an empty result, which does not
    // count as goed.
    for (QString& uitslag : m_.toetsuitslagen)
        uitslag.clear();

    const std::optional<QStringList> gelezen = toetsbestand::readTest(v_.module1.gekozentoets);
    if (!gelezen) {
        nietTeMaken(QStringLiteral("De toets ") + toetsnaam() +
                    QStringLiteral(" kon niet worden gelezen..."));
        return;
    }
    if (gelezen->isEmpty()) {
        nietTeMaken(QStringLiteral("De toets ") + toetsnaam() + QStringLiteral(" heeft geen opgaven..."));
        return;
    }
    // An item without an exercise would only show four blank answers, one of them right by
    // chance: such items are named once and left out of the test and its count.
    QStringList opgaven, onbekend;
    // References are kept in file order. A duplicate reference is taken once for each time it
    // appears.
    for (const QString& verwijzing : *gelezen)
        (toetsgenerator(verwijzing, v_.generatoren) ? opgaven : onbekend) << verwijzing;
    if (opgaven.isEmpty()) {
        nietTeMaken(QStringLiteral("Geen enkele opgave van deze toets kan worden gemaakt:\r") +
                    verwijzingenOpRegels(onbekend));
        return;
    }
    if (!onbekend.isEmpty())
        dialogs().message(QStringLiteral("Deze opgaven kunnen niet worden gemaakt\ren tellen niet mee:\r") +
                              verwijzingenOpRegels(onbekend),
                          Buttons::Ok, Icon::None, berichttitel());

    for (qsizetype i = 0; i < opgaven.size(); ++i)
        m_.toetsopgaven[static_cast<std::size_t>(i + 1)] = opgaven.at(i);
    opgavenlijst->clear();
    opgavenlijst->addItems(opgaven);
    // Starts at the number of items and is lowered by one each time the test moves to the next
    // item.
    nogtedoenlabel->setText(QString::number(opgavenlijst->count()));
    opgavenlijst->setCurrentRow(0);
    m_.oefening.niveau += 1;
    // The clock starts when the first item appears, after any message above.
    m_.starttijd = v_.klok();
    // Builds the first item directly, as if the hidden button had been pressed.
    uitvoeren_Click();
}

void ToetsMama::nietTeMaken(const QString& melding) {
    dialogs().message(melding + QStringLiteral("\rKies een andere toets..."), Buttons::Ok, Icon::None,
                      berichttitel());
    // The test does not start: the program is asked to go back to the start page.
    if (actions_.terugNaarStart) actions_.terugNaarStart();
}

void ToetsMama::uitvoeren_Click() {
    Oefening& o = m_.oefening;
    stopvraag_.opnieuw();
    const QListWidgetItem* item = opgavenlijst->currentItem();
    const QString s = item ? item->text() : QString();
    // A reference that cannot be split never runs the previous item's exercise.
    const Opgavedelen delen = splitsVerwijzing(s).value_or(Opgavedelen{});
    m_.opgavedeel = delen.opgavedeel;
    m_.opgavetitel = delen.opgavetitel;
    opgavelabel->setText(m_.opgavetitel);

    for (int i = 1; i <= 7; ++i)
        vraag[i]->setText(QStringLiteral(" "));
    berichtje->setText(QString());
    for (int i = 1; i <= 4; ++i)
        alternatief[i]->setText(QStringLiteral(" "));
    prepareExercise(o, Dispatch::Test);

    // Without a generator the item shows the blank texts set above.
    if (const Generator generator = toetsgenerator(s, v_.generatoren)) generator(o);
    m_.plaatje.refresh();

    for (int i = 1; i <= 7; ++i)
        vraag[i]->setText(o.vraagtekst[i]);
    voegSpatiesToe(o);
    const Plaatsing plaatsing = plaatsAntwoorden(o, v_.random);
    // With an answer position outside 1 to 4 no button is right, rather than the last item's.
    m_.goedeletter = plaatsing.geplaatst ? plaatsing.goedeletter : QString();
    if (plaatsing.geplaatst)
        for (int i = 1; i <= 4; ++i)
            alternatief[i]->setText(plaatsing.tekst[i]);
    for (int i = 1; i <= 4; ++i) {
        // The buttons are enabled again here, after antwoordenUit disabled them for the previous
        // item.
        knop[i]->setEnabled(true);
        alternatief[i]->setEnabled(true);
    }

    oefenvorm::showCalculatorAndTimeBar(o, Shape1, display, k, m_.plaatje, m_.tijdteller, Timer1);
    unsetCursor();
}

void ToetsMama::knop_Click(int index) {
    // Also called from the answer texts, so a disabled button ignores the click.
    if (!knop[index]->isEnabled()) return;
    Timer1.stop();
    // Disabled before the recording, which may end the test with message boxes over the form.
    antwoordenUit();
    if (letter(index) == m_.goedeletter)
        antwoord_goed_Click();
    else
        antwoord_fout_Click();
}

void ToetsMama::alternatief_Click(int index) {
    if (alternatief[index]->isEnabled()) knop_Click(index);
}

void ToetsMama::antwoord_goed_Click() {
    vastleggen(goed);
}

void ToetsMama::antwoord_fout_Click() {
    vastleggen(fout);
}

void ToetsMama::vastleggen(const QString& uitslag) {
    // Trace with three items: row 0 and row 1 record and move on, and row 2 is the last, which
    // ends the test.
    const int p = opgavenlijst->currentRow();
    const int c = opgavenlijst->count();
    // Without a current row nothing is recorded.
    if (p < 0) return;
    if (p < c - 1) {
        m_.toetsuitslagen[static_cast<std::size_t>(p + 1)] = uitslag;
        handje->show();
        volgende->show();
        // The next item is not built yet: only volgende_Click builds it, so the pupil sees the
        // hand and the button first.
        naarVolgende();
        opgavenlijst->setCurrentRow(p + 1);
        nogTeDoenMinEen();
        return;
    }
    // The end time is taken before the message, so the time the message stays open does not count.
    eindtijdMeten(v_.klok());
    m_.toetsuitslagen[static_cast<std::size_t>(p + 1)] = uitslag;
    dialogs().message(QStringLiteral("Dit is het einde van de toets..."), Buttons::Ok, Icon::None,
                      berichttitel());
    einde_toets_Click();
}

void ToetsMama::eindtijdMeten(double moment) {
    // The end in whole seconds, a half to the even one; only the start keeps its fraction.
    m_.eindtijd = std::nearbyint(moment);
    m_.toetsduur = m_.eindtijd - m_.starttijd;
}

void ToetsMama::antwoordenUit() {
    for (int i = 1; i <= 4; ++i) {
        knop[i]->setEnabled(false);
        alternatief[i]->setEnabled(false);
    }
}

void ToetsMama::nogTeDoenMinEen() {
    // Counts down from the label's own text; a text that is not a number counts as 0.
    nogtedoenlabel->setText(QString::number(nogtedoenlabel->text().toInt() - 1));
}

void ToetsMama::naarVolgende() {
    volgende->setFocus(Qt::OtherFocusReason);
}

void ToetsMama::volgende_Click() {
    // The keyboard goes to the form itself, not on to answer A: a second Enter answers nothing.
    if (volgende->hasFocus() || focusWidget() == volgende) setFocus(Qt::OtherFocusReason);
    handje->hide();
    volgende->hide();
    uitvoeren_Click();
}

void ToetsMama::Timer1_Timer() {
    auto& p = m_.plaatje;
    // The limit is in ticks, that is seconds. With a limit of 30, ticks 1 to 29 move the time bar
    // and tick 30 ends the item.
    const qint32 limiet = m_.oefening.tijdslimiet;
    m_.tijdteller += 1;
    if (m_.tijdteller < limiet) {
        tijdbalk::tikken(p, limiet, m_.tijdteller, 300);
        return;
    }
    Timer1.stop();
    // Taken now, so an end that comes only after the stop question still measures up to the
    // time-out.
    tijdOmMoment_ = v_.klok();
    // Under the stop question the item waits for the answer: its time-out and message come
    // after No, and the test never ends (nor closes this form) under the question. The pupil's
    // pause before No does not count towards the test's duration.
    if (stopvraag_.uitstellen()) return;
    tijdOm();
}

void ToetsMama::tijdOm() {
    tijdbalk::tijdOm(m_.plaatje);
    antwoordenUit();

    const int pos = opgavenlijst->currentRow();
    // A timed-out item stores no result; its place stays empty and it counts as not goed.
    if (pos < opgavenlijst->count() - 1) {
        dialogs().message(QStringLiteral("Je gaf niet op tijd antwoord.\rGa naar de volgende opgave..."),
                          Buttons::Ok, Icon::None, berichttitel());
        opgavenlijst->setCurrentRow(pos + 1);
        nogTeDoenMinEen();
        handje->show();
        volgende->show();
        naarVolgende();
        return;
    }
    // The end is the moment time ran out, not the moment the message is closed.
    eindtijdMeten(tijdOmMoment_);
    dialogs().message(QStringLiteral("Je gaf niet op tijd antwoord.\rDit is het einde van de toets..."),
                      Buttons::Ok, Icon::None, berichttitel());
    einde_toets_Click();
}

void ToetsMama::einde_toets_Click() {
    // Rounded to whole seconds before it is split up for the printout and the message.
    m_.toetsduur = heleSeconden(m_.toetsduur);
    const Toetsduur duur = splitsDuur(m_.toetsduur);
    // The number of items taken, without the references that were left out, so the score and the
    // printout count only those.
    const int n = opgavenlijst->count();

    if (dialogs().message(QStringLiteral("Resultaten afdrukken?"), Buttons::YesNo, Icon::Question,
                          berichttitel()) == Answer::Yes) {
        Uitslagblad blad;
        blad.moment = QDateTime::currentDateTime();
        blad.leerlingnaam = v_.module1.leerlingnaam;
        blad.gekozentoets = v_.module1.gekozentoets;
        blad.duur = duur;
        for (int i = 1; i <= n; ++i) {
            blad.opgaven << m_.toetsopgaven[static_cast<std::size_t>(i)];
            blad.uitslagen << m_.toetsuitslagen[static_cast<std::size_t>(i)];
        }
        platform::printer().setMessageTitle(berichttitel());
        drukUitslagAf(platform::printer(), blad);
    }

    setTextColor(berichtje, paletteColor(1));
    berichtje->setText(duurRegel(duur));
    extraberichtje->setText(aantalRegel(n));
    int g = 0;
    for (int i = 1; i <= n; ++i)
        if (m_.toetsuitslagen[static_cast<std::size_t>(i)] == goed) ++g;
    extraextraberichtje->setText(goedRegel(g));

    if (dialogs().message(QStringLiteral("Nog een toets doen?"), Buttons::YesNo, Icon::Exclamation,
                          QStringLiteral("MELTRON")) == Answer::Yes) {
        // Yes goes back to the start page and No ends the program; the form itself is not reset
        // here.
        if (actions_.terugNaarStart) actions_.terugNaarStart();
    } else if (actions_.beeindigen) {
        actions_.beeindigen();
    }
}

void ToetsMama::k_Click(int index) {
    // The calculator's logic works on the display's text and returns the new text.
    display->setText(m_.rekenmachine.k_Click(index, display->text(), QString()));
}

void ToetsMama::stopteken_Click() {
    // When the question gives true and the form is still loaded, the current item ends as at a
    // time-out: its answers are disabled, then the test goes on to the next item or to the end.
    if (stopvraag_.stel([] { return stoppenNaVraag(); }) && platform::Forms::isLoaded(this)) tijdOm();
}
