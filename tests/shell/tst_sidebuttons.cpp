#include "shelltest.h"
#include "teststart.h"

#include "exercises/titlelists.h"
#include "platform/forms.h"
#include "shell/intro/getallenlijn.h"
#include "shell/intro/pagina.h"
#include "shell/scoreblad.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

class TestSideButtons : public QObject {
    Q_OBJECT

  private slots:
    void infoOpensFirstPageOfBooklet_data();
    void infoOpensFirstPageOfBooklet();
    void infoAgainReplacesThePages();
    void introductionStateLastsTheRun();
    void scoreOpensScoreSheet();
    void scoreAgainReplacesTheSheet();
    void listWheneverTheFormIsActive_data();
    void listWheneverTheFormIsActive();
    void backToTheMenu_data();
    void backToTheMenu();
    void backHint_data();
    void backHint();
    void stopSignNo();
    void stopSignYes();

  private:
    // Counts the forms that go while the exercise form is still loaded, and all that go.
    struct Vertrek;
    // Runs the program's event loop; the action runs in it. Returns the loop's exit code, or
    // 7 when nothing ended the loop within the given time after the action; with 0, when the
    // action itself left the loop running.
    static int inEventLoop(const std::function<void()>& action, int ms = 500);
    // From the exercise form of booklet 11 through its introduction to the number line's page,
    // one press of its example, and back. Whether it found the page.
    static bool getallenlijnVoorbeeld(Mama& mama);
};

int TestSideButtons::inEventLoop(const std::function<void()>& action, int ms) {
    QTimer start, safety;
    start.setSingleShot(true);
    safety.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        action();
        // A loop the action has ended returns before this timer's first chance to tick.
        safety.start(ms);
    });
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    start.start(0);
    return QApplication::exec();
}

void TestSideButtons::infoOpensFirstPageOfBooklet_data() {
    QTest::addColumn<QString>("editie");
    QTest::addColumn<int>("keuze");
    QTest::addColumn<QString>("titel"); // written over the menu's title when not empty
    QTest::addColumn<int>("boekje");    // 0: no page

    QTest::newRow("booklet 1") << boekjeseditie << 1 << QString() << 1;
    QTest::newRow("booklet 6") << boekjeseditie << 6 << QString() << 6;
    QTest::newRow("booklet 7") << boekjeseditie << 7 << QString() << 7;
    QTest::newRow("booklet 8") << boekjeseditie << 8 << QString() << 8;
    QTest::newRow("booklet 10") << boekjeseditie << 10 << QString() << 10;
    QTest::newRow("booklet 12") << boekjeseditie << 12 << QString() << 12;
    QTest::newRow("task edition") << takeneditie << 1 << QString() << 0;
    QTest::newRow("no number") << boekjeseditie << 3 << "BOEKJE X - BREUKEN" << 0;
    QTest::newRow("number 13") << boekjeseditie << 3 << "BOEKJE 13 - EXTRA" << 0;
    QTest::newRow("number 0") << boekjeseditie << 3 << "BOEKJE 0 - EXTRA" << 0;
    QTest::newRow("short title") << boekjeseditie << 3 << "BOEKJE" << 0;
}

void TestSideButtons::infoOpensFirstPageOfBooklet() {
    QFETCH(QString, editie);
    QFETCH(int, keuze);
    QFETCH(QString, titel);
    QFETCH(int, boekje);

    ShellRun run;
    Mama* mama = run.kies(editie, keuze);
    QVERIFY(mama);
    if (!titel.isEmpty()) mama->opschriftbalk->setText(titel);

    // click() also reaches the button where the task edition hides it.
    mama->info->click();
    opruimen();
    QVERIFY(platform::Forms::isLoaded(mama));
    const QList<IntroPagina*> paginas = geladen<IntroPagina>();
    if (boekje == 0) {
        QVERIFY(paginas.isEmpty());
        QCOMPARE(actief<Mama>(), mama);
        return;
    }
    QCOMPARE(paginas.size(), 1);
    QCOMPARE(actief<IntroPagina>(), paginas.first());
    QCOMPARE(paginas.first()->set(), setVanBoekje(boekje));
    QCOMPARE(paginas.first()->blad(), 1);
    QCOMPARE(paginas.first()->parentWidget(), mama->parentWidget());
}

// Asking again in the middle of a chain starts it over: one page open, the first.
void TestSideButtons::infoAgainReplacesThePages() {
    ShellRun run;
    Mama* mama = run.kies(boekjeseditie, 6);
    mama->info->click();
    opruimen();
    QCOMPARE(geladen<IntroPagina>().size(), 1);
    geladen<IntroPagina>().first()->verder->click();
    opruimen();
    QCOMPARE(geladen<IntroPagina>().size(), 1);
    QPointer<IntroPagina> tweede = geladen<IntroPagina>().first();
    QCOMPARE(tweede->blad(), 2);

    mama->info->click();
    opruimen();
    QVERIFY(tweede.isNull());
    const QList<IntroPagina*> paginas = geladen<IntroPagina>();
    QCOMPARE(paginas.size(), 1);
    QCOMPARE(paginas.first()->set(), setVanBoekje(6));
    QCOMPARE(paginas.first()->blad(), 1);
    QVERIFY(platform::Forms::isLoaded(mama));
}

bool TestSideButtons::getallenlijnVoorbeeld(Mama& mama) {
    mama.info->click();
    opruimen();
    for (int blad = 1; blad < 3 && geladen<IntroPagina>().size() == 1; ++blad) {
        geladen<IntroPagina>().first()->verder->click();
        opruimen();
    }
    const QList<IntroPagina*> paginas = geladen<IntroPagina>();
    auto* pagina = paginas.size() == 1 ? qobject_cast<Info3_boekje11*>(paginas.first()) : nullptr;
    if (!pagina) return false;
    pagina->vb->click();
    pagina->verder->click();
    opruimen();
    return geladen<IntroPagina>().isEmpty() && actief<Mama>() == &mama;
}

// The introduction examples remember for the whole run, through the info button's chains and
// the way back to the menu; each program has a memory of its own.
void TestSideButtons::introductionStateLastsTheRun() {
    ShellRun run;
    ShellRun ander;
    Mama* mama = run.kies(boekjeseditie, 11);
    QVERIFY(mama);
    QVERIFY(getallenlijnVoorbeeld(*mama));
    QCOMPARE(run.shell.introductieStaat().getallenlijnVariant, 1);

    QTest::mouseClick(mama->terug, Qt::LeftButton);
    opruimen();
    QVERIFY(actief<Menukq>());
    actief<Menukq>()->boekje_Click(11);
    opruimen();
    mama = actief<Mama>();
    QVERIFY(mama);
    QVERIFY(getallenlijnVoorbeeld(*mama));
    QCOMPARE(run.shell.introductieStaat().getallenlijnVariant, 2);

    QCOMPARE(ander.shell.introductieStaat().getallenlijnVariant, 0);
    Mama* andere = ander.kies(boekjeseditie, 11);
    QVERIFY(andere);
    QVERIFY(getallenlijnVoorbeeld(*andere));
    QCOMPARE(ander.shell.introductieStaat().getallenlijnVariant, 1);
    QCOMPARE(run.shell.introductieStaat().getallenlijnVariant, 2);
}

void TestSideButtons::scoreOpensScoreSheet() {
    ShellRun run;
    Mama* mama = run.kies(takeneditie, 7);
    QTest::mouseClick(mama->score, Qt::LeftButton);
    const QList<Scoreblad*> bladen = geladen<Scoreblad>();
    QCOMPARE(bladen.size(), 1);
    QCOMPARE(actief<Scoreblad>(), bladen.first());
    QCOMPARE(bladen.first()->opschriftbalk->text(), mama->opschriftbalk->text());
    QCOMPARE(bladen.first()->parentWidget(), mama->parentWidget());
    QVERIFY(platform::Forms::isLoaded(mama));
}

void TestSideButtons::scoreAgainReplacesTheSheet() {
    ShellRun run;
    Mama* mama = run.kies(boekjeseditie, 2);
    mama->score->click();
    QPointer<Scoreblad> eerste = actief<Scoreblad>();
    QVERIFY(eerste);

    mama->score->click();
    opruimen();
    QVERIFY(eerste.isNull());
    QCOMPARE(geladen<Scoreblad>().size(), 1);
    QCOMPARE(actief<Scoreblad>(), geladen<Scoreblad>().first());
}

void TestSideButtons::listWheneverTheFormIsActive_data() {
    QTest::addColumn<int>("boekje");
    QTest::addColumn<bool>("klikActiveert"); // the window manager activates what is clicked
    QTest::addColumn<bool>("opFormulierKlikken");
    for (int boekje : {2, 6})
        for (bool klik : {false, true})
            for (bool terug : {true, false})
                QTest::newRow(
                    qPrintable(QStringLiteral("booklet %1%2%3")
                                   .arg(boekje)
                                   .arg(klik ? ", clicks activate" : ", presses by code")
                                   .arg(terug ? ", back on the form, page closed" : ", page closed")))
                    << boekje << klik << terug;
}

// info, score, the score sheet closed with its close box, (a click on the exercise form,) the
// page closed with its close box: whenever the exercise form is the active window its list
// shows the booklet's titles, each once.
void TestSideButtons::listWheneverTheFormIsActive() {
    QFETCH(int, boekje);
    QFETCH(bool, klikActiveert);
    QFETCH(bool, opFormulierKlikken);
    ShellRun run;
    Mama* mama = run.kies(boekjeseditie, boekje);
    QVERIFY(mama);
    QVERIFY(QTest::qWaitForWindowActive(mama));
    QStringList titels;
    for (const Titel& t : fixedList(run.g().onderdeelcode))
        titels << QLatin1String(t.titel);
    auto lijst = [mama] {
        QStringList l;
        for (int i = 0; i < mama->presentatielijst->count(); ++i)
            l << mama->presentatielijst->item(i)->text();
        return l;
    };
    // Whatever came last, once the events have run: the exercise form, when it is the active
    // window, shows every title once.
    auto controle = [&](const char* stap) {
        QCoreApplication::processEvents();
        opruimen();
        QCoreApplication::processEvents();
        if (platform::Forms::active() == mama || QApplication::activeWindow() == mama)
            QVERIFY2(lijst() == titels, stap);
    };
    auto klik = [&](QWidget* w) {
        if (klikActiveert && !w->window()->isActiveWindow()) {
            w->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w->window()));
        }
        QTest::mouseClick(w, Qt::LeftButton);
    };
    auto sluitknop = [](QWidget* form) {
        QCloseEvent verzoek;
        QCoreApplication::sendEvent(form->windowHandle(), &verzoek);
    };
    controle("menu");

    klik(mama->info);
    QCOMPARE(geladen<IntroPagina>().size(), 1);
    QPointer<IntroPagina> pagina = geladen<IntroPagina>().first();
    QVERIFY(QTest::qWaitForWindowActive(pagina));
    controle("info");

    klik(mama->score);
    QCOMPARE(geladen<Scoreblad>().size(), 1);
    QPointer<Scoreblad> blad = geladen<Scoreblad>().first();
    QVERIFY(QTest::qWaitForWindowActive(blad));
    controle("score");

    sluitknop(blad);
    controle("score sheet closed");
    QVERIFY(!blad);
    // Clicked from the form, the sheet hands back to the form; pressed by code over the page,
    // to the page.
    QCOMPARE(platform::Forms::active() == mama, klikActiveert);

    if (opFormulierKlikken) {
        mama->activateWindow(); // the pupil clicks the exercise form
        QVERIFY(QTest::qWaitForWindowActive(mama));
        QTest::mouseClick(mama, Qt::LeftButton);
        QCOMPARE(platform::Forms::active(), mama);
        controle("exercise form clicked");
        QCOMPARE(lijst(), titels);
    }

    QVERIFY(pagina);
    sluitknop(pagina);
    controle("page closed");
    QVERIFY(!pagina);
    QCOMPARE(platform::Forms::active(), mama);
    QCOMPARE(lijst(), titels);

    // Back and forth between the form and a page, as often as the pupil likes: still once each.
    klik(mama->info);
    pagina = geladen<IntroPagina>().first();
    for (int i = 0; i < 3; ++i) {
        pagina->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pagina));
        mama->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mama));
        controle("back and forth");
        QCOMPARE(lijst(), titels);
    }
}

void TestSideButtons::backToTheMenu_data() {
    QTest::addColumn<QString>("editie");
    QTest::addColumn<QString>("menu");
    QTest::newRow("booklet edition") << boekjeseditie << "menukq";
    QTest::newRow("task edition") << takeneditie << "menuzn";
}

struct TestSideButtons::Vertrek : QObject {
    explicit Vertrek(QPointer<Mama> mama) : mama_(std::move(mama)) {}
    void volg(QWidget* form) { form->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            ++weg;
            if (mama_ && platform::Forms::isLoaded(mama_)) ++voorMama;
        }
        return false;
    }
    int weg = 0;
    int voorMama = 0;

  private:
    QPointer<Mama> mama_;
};

void TestSideButtons::backToTheMenu() {
    QFETCH(QString, editie);
    QFETCH(QString, menu);

    ShellRun run;
    QPointer<Mama> mama = run.kies(editie, 5);
    QVERIFY(mama);
    const QString code = run.g().onderdeelcode;
    // A score sheet, and in the booklet edition an introduction page, open over the exercise form.
    Vertrek vertrek(mama);
    mama->score->click();
    mama->info->click();
    opruimen();
    const int overlays = editie == boekjeseditie ? 2 : 1;
    QCOMPARE(geladen<Scoreblad>().size(), 1);
    QCOMPARE(geladen<IntroPagina>().size(), overlays - 1);
    for (Scoreblad* blad : geladen<Scoreblad>())
        vertrek.volg(blad);
    for (IntroPagina* pagina : geladen<IntroPagina>())
        vertrek.volg(pagina);
    mama->Timer1.start(); // a running time bar

    QTest::mouseClick(mama->terug, Qt::LeftButton);
    // Gone before the exercise form, which the score sheet empties on its way out.
    QCOMPARE(vertrek.weg, overlays);
    QCOMPARE(vertrek.voorMama, overlays);
    QVERIFY(geladen<Scoreblad>().isEmpty());
    QVERIFY(geladen<IntroPagina>().isEmpty());
    QVERIFY(run.dialogs.shown().isEmpty());
    platform::Form* form = platform::Forms::active();
    QVERIFY(form);
    QCOMPARE(form->objectName(), menu);
    QVERIFY(!platform::Forms::isLoaded(mama));
    opruimen();
    QVERIFY(mama.isNull());
    QCOMPARE(run.g().pakketnaam, editie);
    QCOMPARE(run.g().onderdeelcode, code);
}

void TestSideButtons::backHint_data() {
    QTest::addColumn<QString>("editie");
    QTest::addColumn<QString>("hint");
    QTest::newRow("booklet edition") << boekjeseditie << "boekje kiezen";
    QTest::newRow("task edition") << takeneditie << "taak kiezen";
}

void TestSideButtons::backHint() {
    QFETCH(QString, editie);
    QFETCH(QString, hint);

    ShellRun run;
    Mama* mama = run.kies(editie, 2);
    QVERIFY(!mama->taakkiezen_label->isVisible());
    mama->terug_MouseMove();
    QVERIFY(mama->taakkiezen_label->isVisible());
    QCOMPARE(mama->taakkiezen_label->text(), hint);
    // A two-second timer; the wait leaves room for a loaded machine and ends as soon as it fires.
    QTRY_VERIFY_WITH_TIMEOUT(!mama->taakkiezen_label->isVisible(), 30000);
    mama->terug_MouseMove();
    QVERIFY(mama->taakkiezen_label->isVisible());
}

void TestSideButtons::stopSignNo() {
    ShellRun run;
    run.dialogs.answer(platform::Answer::No);
    Mama* mama = run.kies(boekjeseditie, 1);

    QCOMPARE(inEventLoop([&] { QTest::mouseClick(mama->stopteken, Qt::LeftButton); }), 7);
    QCOMPARE(run.dialogs.shown().size(), 1);
    const auto& box = run.dialogs.shown().first();
    QCOMPARE(box.text, QStringLiteral("Wil je echt stoppen?"));
    QCOMPARE(box.buttons, platform::Buttons::YesNo);
    QCOMPARE(box.icon, platform::Icon::None);
    // No title of its own: the program's, which is the edition's name.
    QCOMPARE(box.title, boekjeseditie);
    QCOMPARE(actief<Mama>(), mama);
    QCOMPARE(mama->opschriftbalk->text(), QStringLiteral("BOEKJE 1 - PROCENTEN"));
}

void TestSideButtons::stopSignYes() {
    ShellRun run;
    run.dialogs.answer(platform::Answer::Yes);
    Mama* mama = run.kies(takeneditie, 20);

    // Yes ends the loop at once: in the click itself, before anything else the loop handles.
    QCOMPARE(inEventLoop([&] { QTest::mouseClick(mama->stopteken, Qt::LeftButton); }, 0), 0);
    QCOMPARE(run.dialogs.shown().size(), 1);
    QCOMPARE(run.dialogs.lastText(), QStringLiteral("Wil je echt stoppen?"));
    QCOMPARE(run.dialogs.shown().first().title, takeneditie);
}

REKEN_TEST_MAIN(TestSideButtons)
#include "tst_sidebuttons.moc"
