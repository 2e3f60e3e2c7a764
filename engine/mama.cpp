/*
 * Drives the exercise form: it builds the controls, fills the title list from the edition's fixed
 * or review list, and runs one exercise per chosen title through that title's generator.
 * Double-click or Enter on the list starts an exercise; a right answer, the time running out or
 * the stop sign ends it through uitleggeven_Click, which shows the explanation, counts the
 * attempts per title row in Globalen and turns the list back on. The list's enabled state marks
 * whether an exercise is running; the event filter, Form_Activate and the model-reset hook all
 * read it.
 */
#include "engine/mama.h"

#include "engine/oefenvorm.h"
#include "engine/placement.h"
#include "engine/rekenmachine.h"
#include "engine/tijdbalk.h"
#include "engine/uitlegscript.h"
#include "exercises/registry.h"
#include "exercises/titlelists.h"
#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/picturebox.h"
#include "platform/twips.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using platform::paletteColor;
using platform::setTextColor;

namespace {

// A single space, not an empty string: knop_Click compares the first hint line with it to tell a
// commented exercise from a hinted one.
const QString blank = QStringLiteral(" ");
// The item role that holds the generator name of a review title.
constexpr int generatorRol = Qt::UserRole;

// The message after a press, by pressed button (row) and right button (column).
const char* const berichten[5][5] = {
    {},
    {"", "Dat is juist!", "Dat is niet goed...!", "Dat is niet het juiste antwoord...",
     "Dat antwoord is helaas niet goed..."},
    {"", "Helaas fout!", "Goed!", "Helaas is dat niet het juiste antwoord...",
     "Jammer, het is helaas fout..."},
    {"", "Je antwoord is helaas niet goed.", "Je koos het verkeerde antwoord.", "Dat is het goede antwoord!",
     "Je koos niet het goede antwoord..."},
    {"", "Fout...!", "Fout, helaas...!", "Je keuze is helaas niet goed.", "Dat is het juiste antwoord...!"},
};

// The line shown after the third wrong press, chosen by the button pressed last; button 4 and any
// other value get the default.
QString laatsteKans(int knop) {
    const QString een = platform::charFromCode(233) + platform::charFromCode(233) + QLatin1String("n");
    switch (knop) {
    case 1:
        return QLatin1String("Nu blijft er nog maar ") + een + QLatin1String(" antwoord over.");
    case 2:
        return QLatin1String("Nu is er nog maar ") + een + QLatin1String(" mogelijkheid.");
    case 3:
        return QStringLiteral("Nu vind je het juiste antwoord wel!");
    default:
        return QStringLiteral("Laatste kans...");
    }
}

// Maps a one-letter answer to its button: "C" gives 'C' - 'A' + 1 = 3. An empty string, a longer
// string or a letter outside A to D, such as "E" giving 5, yields 0.
int letterIndex(const QString& letter) {
    if (letter.size() != 1) return 0;
    const int i = letter.at(0).unicode() - 'A' + 1;
    return i >= 1 && i <= 4 ? i : 0;
}

// A booklet code is exactly eight characters, so "boekje" plus two more, and must have a fixed
// list.
bool isBoekje(const QString& code) {
    return code.size() == 8 && code.startsWith(QLatin1String("boekje")) && !fixedList(code).empty();
}

// A task code has no length rule: after "taak" it must either be a review code or have a fixed
// list.
bool isTaak(const QString& code) {
    return code.startsWith(QLatin1String("taak")) && (isReviewCode(code) || !fixedList(code).empty());
}

// The picture's drawing settings as the form is designed. They live with the exercise record
// for the whole run, but a freshly loaded form must not inherit the last drawing's pen.
void ontwerpstaat(platform::Picture& p) {
    p.setBackColor(Qt::white);
    p.resetSettings();
    p.setDrawStyle(platform::InsideSolid);
    p.setBackgroundBitmap(QString());
}

} // namespace

// g_ and m_ refer into kalvoro's globalen and mama members, so counts and the picture are shared
// with anything else holding the same Kalvoro.
Mama::Mama(Kalvoro& kalvoro, MamaActions actions, QWidget* parent)
    : Form(11475, 8475, parent), kalvoro_(kalvoro), g_(kalvoro.globalen), m_(kalvoro.mama),
      actions_(std::move(actions)) {
    setObjectName(QStringLiteral("mama"));
    // No control box: the stop sign is the way out, and nothing minimises or closes the form.
    setDecoration(Decoration::Caption);
    bouwFormulier();
}

void Mama::bouwFormulier() {
    const QColor donkerblauw(0, 0, 128);

    opschriftbalk = platform::makeLabel(this, QString(), 18, true, paletteColor(14));
    opschriftbalk->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    platform::fillBackground(opschriftbalk, QColor(192, 64, 0));
    place(opschriftbalk, 0, 0, 12135, 390);

    Label3 = platform::makeLabel(this, QStringLiteral("maak een keuze..."), 13.5, true, donkerblauw);
    place(Label3, 480, 480, 2895, 375);

    presentatielijst = new QListWidget(this);
    presentatielijst->setFont(platform::formFont(8.25));
    presentatielijst->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::styleList(presentatielijst);
    // Key presses reach the list itself, but mouse double-clicks arrive at its viewport, so both
    // need this filter.
    presentatielijst->installEventFilter(this);
    presentatielijst->viewport()->installEventFilter(this);
    place(presentatielijst, 480, 960, 2895, 1815);
    // The forms that close over this one empty the list, and its activation fills it again. When
    // this form is the active one already (the pupil came back to it before closing the other),
    // no activation follows: it fills the list itself.
    connect(
        presentatielijst->model(), &QAbstractItemModel::modelReset, this,
        [this] {
            // The queued connection runs this check after the reset has returned to the event
            // loop. Together the conditions fill only an empty list on a loaded form that is
            // already active.
            if (presentatielijst->count() == 0 && platform::Forms::isLoaded(this) &&
                platform::Forms::active() == this)
                vulLijst();
        },
        Qt::QueuedConnection);

    Label4 = platform::makeLabel(this, QStringLiteral("dubbelklik"), 8.25, false, donkerblauw);
    place(Label4, 3480, 1440, 735, 255);
    Label5 = platform::makeLabel(this, QStringLiteral("of ENTER..."), 8.25, false, donkerblauw);
    place(Label5, 3480, 1680, 975, 255);

    uitleggeven = platform::makeButton(this, QStringLiteral("uitleg"));
    place(uitleggeven, 5040, 480, 1575, 375);
    // Hidden: the explanation is only started from code, by knop_Click and tijdOm.
    uitleggeven->hide();
    connect(uitleggeven, &QPushButton::clicked, this, &Mama::uitleggeven_Click);

    oefenvorm::vraagregels(*this, Label1, vraag);

    // The picture is reset to its design state before the picture box is made around it.
    ontwerpstaat(m_.plaatje);
    plaatje = oefenvorm::plaatje(*this, m_.plaatje);

    oefenvorm::antwoorden(
        *this, Label2, knop, alternatief, [this](int i) { knop_Click(i); },
        [this](int i) { alternatief_Click(i); });

    uitleg_bericht = platform::makeLabel(this, QStringLiteral("UITLEG/BERICHT"), 13.5, true, donkerblauw);
    place(uitleg_bericht, 4560, 5640, 2655, 375);
    // Row 0 carries the verdict; rows 1 to 6 carry hints, remarks or the explanation, 240 twips
    // apart.
    for (int i = 0; i <= 6; ++i) {
        bericht[i] = platform::makeLabel(this, QString(), 9.75, true, QColor(255, 0, 0));
        place(bericht[i], 4560, 6240 + 240 * i, 7000, 255);
    }

    info = platform::makeButton(this, QStringLiteral("info"), 9.75, true);
    place(info, 10320, 5280, 855, 255);
    connect(info, &QPushButton::clicked, this, [this] {
        // Any action may be left empty; the button then does nothing.
        if (actions_.info) actions_.info(*this);
    });
    score = platform::makeButton(this, QStringLiteral("score"), 9.75, true);
    place(score, 10320, 5520, 855, 255);
    connect(score, &QPushButton::clicked, this, [this] {
        if (actions_.score) actions_.score(*this);
    });

    terug = new platform::ClickLabel(this);
    // The icon is drawn at the 480-twip square's size times the device pixel ratio, so it stays
    // sharp on high-density screens.
    terug->setPixmap(platform::svgPixmap(QStringLiteral(":/icons/terug.svg"),
                                         platform::twipRect(0, 0, 480, 480).size(), devicePixelRatioF()));
    // Tracking sends moves without a pressed button too, so hovering alone shows the hint.
    terug->setMouseTracking(true);
    terug->installEventFilter(this);
    place(terug, 8880, 5280, 480, 480);
    connect(terug, &platform::ClickLabel::clicked, this, [this] {
        if (actions_.terug) actions_.terug(*this);
    });

    stopteken = new platform::ClickLabel(this);
    stopteken->setPixmap(platform::svgPixmap(QStringLiteral(":/icons/stopteken.svg"),
                                             platform::twipRect(0, 0, 480, 480).size(), devicePixelRatioF()));
    place(stopteken, 9480, 5280, 480, 480);
    connect(stopteken, &platform::ClickLabel::clicked, this, &Mama::stopteken_Click);

    taakkiezen_label = platform::makeLabel(this, QStringLiteral("kiezen"), 8.25, false, donkerblauw);
    taakkiezen_label->setAlignment(Qt::AlignCenter);
    platform::fillBackground(taakkiezen_label, paletteColor(14));
    place(taakkiezen_label, 7920, 5640, 1215, 255);
    taakkiezen_label->hide();

    oefenvorm::rekenmachine(*this, Shape1, display, k, [this](int i) { k_Click(i); });

    // One tick per second: each tick is one step of the time bar, up to the exercise's limit.
    Timer1.setInterval(1000);
    connect(&Timer1, &platform::Timer::timeout, this, &Mama::Timer1_Timer);
    // The hint stays two seconds.
    Timer2.setInterval(2000);
    connect(&Timer2, &QTimer::timeout, this, &Mama::Timer2_Timer);
}

bool Mama::eventFilter(QObject* watched, QEvent* event) {
    // A filter still sees the mouse on a disabled list; while an exercise runs the list must
    // start nothing.
    const bool lijstAan = presentatielijst->isEnabled();
    // Both list handlers consume the event (return true), so the list widget does not act on the
    // same Enter or double-click.
    if (watched == presentatielijst && lijstAan && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            presentatielijst_KeyDown(13, 0);
            return true;
        }
    } else if (watched == presentatielijst->viewport() && lijstAan &&
               event->type() == QEvent::MouseButtonDblClick) {
        presentatielijst_DblClick();
        return true;
    } else if (watched == terug && event->type() == QEvent::MouseMove) {
        // The move is not consumed: terug still gets its own handling.
        terug_MouseMove();
    }
    return Form::eventFilter(watched, event);
}

// Rows start at 1; row 0 of the title and count arrays is never used. Only bericht 1 to 6 are
// blanked here.
void Mama::Form_Load() {
    g_.aantalvragengedaan = 0;
    g_.eenfout = 0;
    g_.tweefout = 0;
    g_.driefout = 0;
    for (int rij = 1; rij <= Globalen::rijen; ++rij) {
        g_.opgavetitels[rij].clear();
        g_.goedbijpoging[rij].fill(0);
    }
    m_.plaatje.clear();
    for (int i = 1; i <= 6; ++i)
        bericht[i]->setText(blank);
}

void Mama::Form_Activate() {
    // An exercise under way (its list is off) keeps its question, picture and messages: the
    // pupil may come back to it from a page or the score sheet beside it.
    if (presentatielijst->isEnabled()) {
        // Without a running exercise, the picture goes back to a plain state and all seven message
        // lines are blanked.
        auto& p = m_.plaatje;
        p.clear();
        p.setBackgroundBitmap(QString());
        p.setFontSize(8);
        p.setItalic(false);
        p.setBold(false);
        p.refresh();
        for (int i = 0; i <= 6; ++i)
            bericht[i]->setText(blank);
    }
    // The info button belongs to the booklet edition only.
    info->setVisible(g_.pakketnaam == boekjeseditie);
    // Each title once, however often the form becomes active: only an emptied list is filled,
    // and a review list is drawn once per return.
    if (presentatielijst->count() == 0) vulLijst();
}

void Mama::vulLijst() {
    const QString& code = g_.onderdeelcode;
    const bool boekjes = g_.pakketnaam == boekjeseditie && isBoekje(code);
    const bool taken = g_.pakketnaam == takeneditie && isTaak(code);
    // A code that does not fit the edition leaves the list empty.
    if (!boekjes && !taken) return;

    // Read before filling, because filling changes the count.
    const bool leeg = presentatielijst->count() == 0;
    if (isReviewCode(code)) {
        for (const Herhalingsgroep& groep : herhalingsgroepen(code)) {
            kalvoro_.random.reseed();
            // Each group draws its titles with its own value r, taken right after a reseed.
            const float r = kalvoro_.random.next();
            const std::span<const Titel> bron = fixedList(QLatin1String(groep.bron));
            for (const char* titel : kiesGroep(groep, r)) {
                auto* item = new QListWidgetItem(QLatin1String(titel), presentatielijst);
                // A title runs the exercise of the task it was drawn from, also where another
                // source task has an exercise of the same name.
                for (const Titel& t : bron)
                    if (qstrcmp(t.titel, titel) == 0) item->setData(generatorRol, QLatin1String(t.generator));
            }
        }
        // -1 marks a review list, whose rows are rebuilt rather than overwritten in place.
        vulOpgavetitels(-1);
    } else {
        const std::span<const Titel> lijst = fixedList(code);
        for (const Titel& t : lijst)
            presentatielijst->addItem(QLatin1String(t.titel));
        // A fixed list always has the same titles in the same order, so rows 1 to n only get their
        // texts and keep their counts.
        vulOpgavetitels(static_cast<int>(lijst.size()));
    }
    // A list emptied and filled again before it was laid out keeps its old scroll position.
    if (leeg) presentatielijst->scrollToTop();
}

// Rows 1 to n get the list's titles. A review list is another draw at every visit, so the rows
// that already hold counts move with their titles: first the list's titles in list order,
// each with its own counts, then any earlier titles that still have counts.
void Mama::vulOpgavetitels(int vasteLengte) {
    // Rows past the list's length or past Globalen::rijen are left as they are.
    if (vasteLengte >= 0) {
        for (int i = 1; i <= vasteLengte && i <= Globalen::rijen; ++i)
            g_.opgavetitels[i] =
                presentatielijst->item(i - 1) ? presentatielijst->item(i - 1)->text() : QString();
        return;
    }
    std::array<QString, Globalen::rijen + 1> titels;
    std::array<std::array<qint16, 4>, Globalen::rijen + 1> tellingen{};
    int vrij = 1;
    // Adds a title once, takes its counts from the old row with the same text (the last such row
    // wins), and drops it when every row is taken. Example: old rows 1 "X" with counts 1,0,0,0 and
    // 2 "Y" with none, new list "Z","X": row 1 becomes "Z" with zeros, row 2 "X" with 1,0,0,0, and
    // "Y" is dropped for having no counts.
    auto neem = [&](const QString& titel) {
        for (int i = 1; i < vrij; ++i)
            if (titels[i] == titel) return;
        if (vrij > Globalen::rijen) return;
        titels[vrij] = titel;
        for (int rij = 1; rij <= Globalen::rijen; ++rij)
            if (g_.opgavetitels[rij] == titel) tellingen[vrij] = g_.goedbijpoging[rij];
        ++vrij;
    };
    for (int i = 0; i < presentatielijst->count(); ++i)
        neem(presentatielijst->item(i)->text());
    for (int rij = 1; rij <= Globalen::rijen; ++rij) {
        const auto& t = g_.goedbijpoging[rij];
        if (!g_.opgavetitels[rij].isEmpty() && (t[0] || t[1] || t[2] || t[3])) neem(g_.opgavetitels[rij]);
    }
    // Replaced whole, so every row past the last title taken becomes empty with zero counts.
    g_.opgavetitels = titels;
    g_.goedbijpoging = tellingen;
}

int Mama::geselecteerd() const {
    const QListWidgetItem* item = presentatielijst->currentItem();
    // A list can have a current item that is not selected; that counts as no choice and gives -1.
    return item && item->isSelected() ? presentatielijst->row(item) : -1;
}

Generator Mama::kiesGenerator(int positie) const {
    const QString& code = g_.onderdeelcode;
    // Yields no generator for no selection, a code that does not fit the edition, a position past
    // a fixed list, or an unknown name.
    if (positie < 0) return nullptr;
    const bool boekjes = g_.pakketnaam == boekjeseditie && isBoekje(code);
    const bool taken = g_.pakketnaam == takeneditie && isTaak(code);
    if (!boekjes && !taken) return nullptr;
    if (isReviewCode(code)) {
        const QListWidgetItem* item = presentatielijst->item(positie);
        if (!item) return nullptr;
        const QString naam = item->data(generatorRol).toString();
        // The name stored when the list was drawn comes first; otherwise the title is looked up
        // under the review code.
        if (!naam.isEmpty()) return kalvoro_.generatoren(naam);
        const char* gevonden = reviewGenerator(code, item->text());
        return gevonden ? kalvoro_.generatoren(QLatin1String(gevonden)) : nullptr;
    }
    const std::span<const Titel> lijst = fixedList(code);
    if (static_cast<std::size_t>(positie) >= lijst.size()) return nullptr;
    return kalvoro_.generatoren(QLatin1String(lijst[static_cast<std::size_t>(positie)].generator));
}

void Mama::presentatielijst_KeyDown(int keyCode, int shift) {
    Q_UNUSED(shift);
    // Only key code 13 starts an exercise; the shift state is ignored.
    if (keyCode == 13) presentatielijst_DblClick();
}

void Mama::presentatielijst_DblClick() {
    Oefening& o = m_.oefening;
    // The order matters: the screen is cleared and the exercise record prepared before the
    // generator writes into it, and the picture is refreshed both before and after the generator
    // draws.
    stopvraag_.opnieuw();
    setTextColor(uitleg_bericht, paletteColor(1));
    uitleg_bericht->setText(QStringLiteral("UITLEG/BERICHT"));
    for (int i = 1; i <= 4; ++i) {
        alternatief[i]->setText(QString());
        alternatief[i]->setEnabled(true);
    }
    for (int i = 1; i <= 7; ++i) {
        vraag[i]->setText(QString());
        bericht[i - 1]->setText(QString());
    }
    prepareExercise(o, Dispatch::Practice);
    auto& p = m_.plaatje;
    p.refresh();

    o.niveau += 1;
    const int positie = geselecteerd();
    // Kept for uitleggeven_Click, which finds or claims this title's row by its text.
    g_.huidigeopgave = positie >= 0 ? presentatielijst->item(positie)->text() : QString();

    // Without a generator the prepared record is shown as it stands.
    if (const Generator generator = kiesGenerator(geselecteerd())) generator(o);
    p.refresh();

    for (int i = 1; i <= 7; ++i)
        vraag[i]->setText(o.vraagtekst[i]);
    voegSpatiesToe(o);
    // The answers are placed in a random order; the right answer's letter is only taken when the
    // placement succeeds.
    const Plaatsing plaatsing = plaatsAntwoorden(o, kalvoro_.random);
    if (plaatsing.geplaatst) {
        m_.goedeletter = plaatsing.goedeletter;
        for (int i = 1; i <= 4; ++i)
            alternatief[i]->setText(plaatsing.tekst[i]);
    }
    for (int i = 1; i <= 4; ++i) {
        knop[i]->setEnabled(true);
        alternatief[i]->setEnabled(true);
    }
    // Each attempt of the new exercise is counted from zero; the score sheet stays off until the
    // exercise ends.
    m_.pogingen = 0;
    score->setEnabled(false);
    // The keyboard leaves the list for the form itself, not for the next control, answer A: a
    // second Enter answers nothing. Tab reaches the answers.
    if (presentatielijst->hasFocus() || focusWidget() == presentatielijst) setFocus(Qt::OtherFocusReason);
    // Turning the list off marks the running exercise that the event filter, Form_Activate and the
    // reset hook read.
    presentatielijst->setEnabled(false);
    info->setEnabled(false);

    oefenvorm::showCalculatorAndTimeBar(o, Shape1, display, k, p, m_.tijdteller, Timer1);
    unsetCursor();
}

void Mama::alternatief_Click(int index) {
    // A click on an answer's text counts only while its button is still enabled, so an answer
    // already tried or a finished exercise ignores it.
    if (knop[index]->isEnabled()) knop_Click(index);
}

void Mama::knop_Click(int index) {
    const Oefening& o = m_.oefening;
    m_.pogingen += 1;
    // A blank first hint line means the exercise comments on each wrong answer (the fouttekst
    // lines) instead of giving hints.
    const bool commentaar = o.hulptekst1[1] == blank;
    const int goed = letterIndex(m_.goedeletter);
    const QColor groen = paletteColor(2), rood = paletteColor(12);

    if (index == goed) {
        setTextColor(uitleg_bericht, groen);
        uitleg_bericht->setText(QStringLiteral("UITLEG"));
        setTextColor(bericht[0], groen);
        // With the pressed button equal to the right one, the table's diagonal gives the praise,
        // e.g. row 2, column 2: "Goed!".
        bericht[0]->setText(QLatin1String(berichten[index][goed]));
        // The list goes on before the explanation, so naarDeLijst finds it enabled even when the
        // explanation script fails.
        presentatielijst->setEnabled(true);
        uitleggeven_Click();
        for (int i = 1; i <= 4; ++i) {
            knop[i]->setEnabled(false);
            alternatief[i]->setEnabled(false);
        }
        naarDeLijst();
        return;
    } else {
        setTextColor(uitleg_bericht, rood);
        uitleg_bericht->setText(QStringLiteral("BERICHT"));
        setTextColor(bericht[0], rood);
        // Without a valid right letter (goed 0) there is no verdict text.
        bericht[0]->setText(goed ? QLatin1String(berichten[index][goed]) : QString());
        if (!commentaar) {
            // Attempt 1 shows the first hint and attempt 2 the second; the third shows only the
            // last-chance line on row 1. After three wrong presses only the right button is left,
            // so a fourth press cannot be wrong.
            const Regels* hint = m_.pogingen == 1   ? &o.hulptekst1
                                 : m_.pogingen == 2 ? &o.hulptekst2
                                                    : nullptr;
            if (hint) {
                for (int i = 1; i <= 6; ++i) {
                    setTextColor(bericht[i], rood);
                    bericht[i]->setText((*hint)[i]);
                }
            } else if (m_.pogingen == 3) {
                for (int i = 1; i <= 6; ++i) {
                    setTextColor(bericht[i], rood);
                    bericht[i]->setText(blank);
                }
                bericht[1]->setText(laatsteKans(index));
            }
        } else if (goed) {
            const int nummer = antwoordOpKnop(goed, index);
            // The number from antwoordOpKnop picks the remark: 2 and 3 pick their own texts, and
            // any other value picks fouttekst4.
            const Regels& opmerking = nummer == 2 ? o.fouttekst2 : nummer == 3 ? o.fouttekst3 : o.fouttekst4;
            for (int i = 1; i <= 6; ++i) {
                setTextColor(bericht[i], rood);
                bericht[i]->setText(opmerking[i]);
            }
        }
    }
    // Disabling the button just tried means each wrong answer counts once.
    knop[index]->setEnabled(false);
    alternatief[index]->setEnabled(false);
}

void Mama::uitleggeven_Click() {
    const Oefening& o = m_.oefening;
    // Stopping the time first means no tick redraws the time bar over the explanation.
    Timer1.stop();
    const bool gelukt = voerScriptUit(o.uitlegscript, m_.plaatje);
    m_.plaatje.refresh();
    // When the script fails, nothing is counted and the buttons and list keep their state.
    if (!gelukt) return;

    for (int i = 1; i <= 6; ++i)
        bericht[i]->setText(QString());
    for (int i = 1; i <= 6; ++i) {
        setTextColor(bericht[i], paletteColor(2));
        bericht[i]->setText(o.uitlegtekst[i]);
    }

    int rij = 0;
    // Rows fill from the front, so the search stops at the title's own row or at the first empty
    // row, which it claims. When every row is taken by other titles, rij stays 0.
    for (int i = 1; i <= Globalen::rijen; ++i) {
        if (g_.opgavetitels[i] == g_.huidigeopgave) {
            rij = i;
            break;
        }
        if (g_.opgavetitels[i].isEmpty()) {
            rij = i;
            g_.opgavetitels[i] = g_.huidigeopgave;
            break;
        }
    }
    g_.aantalvragengedaan += 1;
    // One press means right the first time; a time-out (4 attempts) lands in driefout with three
    // wrong presses.
    switch (m_.pogingen) {
    case 1:
        g_.nulfout += 1;
        break;
    case 2:
        g_.eenfout += 1;
        break;
    case 3:
        g_.tweefout += 1;
        break;
    default:
        g_.driefout += 1;
        break;
    }
    // Past 99 different titles an exercise still counts in the totals, just not on a row.
    if (rij > 0) g_.goedbijpoging[rij][static_cast<std::size_t>(std::clamp<int>(m_.pogingen, 1, 4) - 1)] += 1;

    presentatielijst->setEnabled(true);
    score->setEnabled(true);
    info->setEnabled(true);
}

void Mama::Timer1_Timer() {
    auto& p = m_.plaatje;
    const qint16 limiet = m_.oefening.tijdslimiet;
    m_.tijdteller += 1;
    const qint16 t = m_.tijdteller;
    // With a limit of 30, ticks 1 to 29 each draw one step, and tick 30 ends the time.
    if (t < limiet) {
        tijdbalk::tikken(p, limiet, t, 350);
        return;
    }
    Timer1.stop();
    // Under the stop question the exercise waits for the answer: it ends on No.
    if (stopvraag_.uitstellen()) return;
    tijdOm();
}

void Mama::tijdOm() {
    tijdbalk::tijdOm(m_.plaatje);
    for (int i = 1; i <= 4; ++i) {
        knop[i]->setEnabled(false);
        alternatief[i]->setEnabled(false);
    }
    // Four attempts make a time-out count as the worst result in the totals and on the title's
    // row.
    m_.pogingen = 4;
    uitleggeven_Click();
    // Set after the explanation, so the heading reads the green "UITLEG" whatever the explanation
    // or a wrong answer left there, and the verdict line is cleared.
    uitleg_bericht->setText(QStringLiteral("UITLEG"));
    setTextColor(uitleg_bericht, paletteColor(2));
    bericht[0]->setText(QString());
    setTextColor(bericht[0], paletteColor(2));
    // Turned on again here as well, because uitleggeven_Click leaves the list off when its script
    // fails and naarDeLijst does nothing on a disabled list.
    presentatielijst->setEnabled(true);
    naarDeLijst();
}

void Mama::naarDeLijst() {
    // Does nothing during an exercise or with an empty list.
    if (!presentatielijst->isEnabled() || presentatielijst->count() == 0) return;
    // The title just done stays chosen; with none chosen, the first.
    if (geselecteerd() < 0) presentatielijst->setCurrentRow(0);
    presentatielijst->setFocus(Qt::OtherFocusReason);
}

void Mama::stopteken_Click() {
    // The exercise ends as a time-out only when stel reports it, and only while the form is still
    // loaded after the question, since the stop action may have unloaded it.
    if (stopvraag_.stel([this] { return actions_.stoppen && actions_.stoppen(*this); }) &&
        platform::Forms::isLoaded(this))
        tijdOm();
}

void Mama::k_Click(int index) {
    // The calculator state works out the next display text from the key, the current text and the
    // edition.
    display->setText(m_.rekenmachine.k_Click(index, display->text(), g_.pakketnaam));
}

void Mama::terug_MouseMove() {
    taakkiezen_label->setText(g_.pakketnaam == boekjeseditie ? QStringLiteral("boekje kiezen")
                                                             : QStringLiteral("taak kiezen"));
    taakkiezen_label->show();
    // Restarted by every movement, so the hint stays two seconds after the pointer last moved.
    Timer2.start();
}

void Mama::Timer2_Timer() {
    taakkiezen_label->hide();
    // Timer2 repeats unless stopped, so stopping it here makes each movement give one hide.
    Timer2.stop();
}
