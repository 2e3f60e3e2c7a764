#include "shelltest.h"

#include "platform/forms.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

class TestSideButtons : public QObject {
    Q_OBJECT

  private slots:
    void infoOpensFirstPageOfBooklet_data();
    void infoOpensFirstPageOfBooklet();
    void scoreOpensScoreSheet();
    void backToTheMenu_data();
    void backToTheMenu();
    void backHint_data();
    void backHint();
    void stopSignNo();
    void stopSignYes();

  private:
    // Runs the program's event loop; the action runs in it. Returns the loop's exit code, or
    // 7 when nothing ended the loop within the given time.
    static int inEventLoop(const std::function<void()>& action, int ms = 500);
};

int TestSideButtons::inEventLoop(const std::function<void()>& action, int ms) {
    QTimer start, safety;
    start.setSingleShot(true);
    safety.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, action);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    start.start(0);
    safety.start(ms);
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

    QList<QPair<Mama*, int>> geopend;
    ShellHooks hooks;
    hooks.openInfo = [&](Mama& m, int n) { geopend.append({&m, n}); };
    ShellRun run(hooks);
    Mama* mama = run.kies(editie, keuze);
    QVERIFY(mama);
    if (!titel.isEmpty()) mama->opschriftbalk->setText(titel);

    // click() also reaches the button where the task edition hides it.
    mama->info->click();
    if (boekje == 0) {
        QVERIFY(geopend.isEmpty());
    } else {
        QCOMPARE(geopend.size(), 1);
        QCOMPARE(geopend.first().first, mama);
        QCOMPARE(geopend.first().second, boekje);
    }
    QCOMPARE(actief<Mama>(), mama);
}

void TestSideButtons::scoreOpensScoreSheet() {
    QList<Mama*> geopend;
    ShellHooks hooks;
    hooks.openScore = [&](Mama& m) { geopend.append(&m); };
    ShellRun run(hooks);
    Mama* mama = run.kies(takeneditie, 7);
    QTest::mouseClick(mama->score, Qt::LeftButton);
    QCOMPARE(geopend, QList<Mama*>{mama});
    QVERIFY(platform::Forms::isLoaded(mama));
}

void TestSideButtons::backToTheMenu_data() {
    QTest::addColumn<QString>("editie");
    QTest::addColumn<QString>("menu");
    QTest::newRow("booklet edition") << boekjeseditie << "menukq";
    QTest::newRow("task edition") << takeneditie << "menuzn";
}

void TestSideButtons::backToTheMenu() {
    QFETCH(QString, editie);
    QFETCH(QString, menu);

    bool mamaOpenBijSluiten = false;
    int gesloten = 0;
    ShellHooks hooks;
    hooks.closeOverlays = [&] {
        ++gesloten;
        mamaOpenBijSluiten = qobject_cast<Mama*>(platform::Forms::active()) != nullptr;
    };
    ShellRun run(hooks);
    QPointer<Mama> mama = run.kies(editie, 5);
    QVERIFY(mama);
    const QString code = run.g().onderdeelcode;
    mama->Timer1.start(); // a running time bar

    QTest::mouseClick(mama->terug, Qt::LeftButton);
    QCOMPARE(gesloten, 1);
    QVERIFY(mamaOpenBijSluiten);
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
    QTRY_VERIFY_WITH_TIMEOUT(!mama->taakkiezen_label->isVisible(), 3000);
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

    QElapsedTimer klok;
    klok.start();
    QCOMPARE(inEventLoop([&] { QTest::mouseClick(mama->stopteken, Qt::LeftButton); }, 5000), 0);
    QVERIFY(klok.elapsed() < 4000);
    QCOMPARE(run.dialogs.shown().size(), 1);
    QCOMPARE(run.dialogs.lastText(), QStringLiteral("Wil je echt stoppen?"));
    QCOMPARE(run.dialogs.shown().first().title, takeneditie);
}

QTEST_MAIN(TestSideButtons)
#include "tst_sidebuttons.moc"
