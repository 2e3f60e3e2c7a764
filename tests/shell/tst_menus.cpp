/*
 * Tests the two edition menus: choosing a booklet on the menukq form or a picture on the menuzn
 * form must open the Mama form with the right section code, caption and list. Choosing must also
 * zero the run results that vulUitslagen fills in beforehand. Both data-driven tests build their
 * rows from a title table, so row n expects the code with n zero-padded to two digits. The
 * remaining tests click parts of the task menu that are not pictures, check the menu caption after
 * a covering form goes away, and check that leaving a review task and picking another one starts
 * with empty results.
 */
#include "shelltest.h"
#include "teststart.h"

#include "exercises/titlelists.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

// Run results as a visit to the exercise form leaves them.
void vulUitslagen(Globalen& g) {
    g.aantalvragengedaan = 10;
    g.nulfout = 4;
    g.eenfout = 3;
    g.tweefout = 2;
    g.driefout = 1;
    // Row 1 gets a title and a count so vergelijkLeeg can see that goedbijpoging was wiped.
    g.opgavetitels[1] = QStringLiteral("snel");
    g.goedbijpoging[1][0] = 4;
}

// Checks that every total vulUitslagen sets is back to zero and that each goedbijpoging row from 1
// to Globalen::rijen is all zeros; row 0 and opgavetitels are not checked.
void vergelijkLeeg(const Globalen& g) {
    QCOMPARE(g.aantalvragengedaan, 0);
    QCOMPARE(g.nulfout, 0);
    QCOMPARE(g.eenfout, 0);
    QCOMPARE(g.tweefout, 0);
    QCOMPARE(g.driefout, 0);
    for (int rij = 1; rij <= Globalen::rijen; ++rij)
        QCOMPARE(g.goedbijpoging[rij], (std::array<qint16, 4>{}));
}

} // namespace

class TestMenus : public QObject {
    Q_OBJECT

  private slots:
    void boekjeKiezen_data();
    void boekjeKiezen();
    void taakKiezen_data();
    void taakKiezen();
    void onlyPicturesRespondToClicks();
    void taskMenuCaptionAtEveryActivation();
    void returnStartsResultsAfresh();
};

void TestMenus::boekjeKiezen_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("titel");
    const char* const titels[12] = {"BOEKJE 1 - PROCENTEN",
                                    "BOEKJE 2 - VERHOUDINGEN",
                                    "BOEKJE 3 - BREUKEN",
                                    "BOEKJE 4 - GRAFIEKEN",
                                    "BOEKJE 5 - GELD",
                                    "BOEKJE 6 - TIJD",
                                    "BOEKJE 7 - METEN EN MEETKUNDE (1)",
                                    "BOEKJE 8 - METEN EN MEETKUNDE (2)",
                                    "BOEKJE 9 - HOOFDREKENEN",
                                    "BOEKJE 10 - SCHATTEN",
                                    "BOEKJE 11 - GETALKENNIS",
                                    "BOEKJE 12 - CIJFEREN"};
    // Code is n padded to two digits (n = 3 gives boekje03, n = 12 gives boekje12), and titels is
    // indexed from 0, hence n - 1.
    for (int n = 1; n <= 12; ++n)
        QTest::addRow("boekje %d", n) << n << QStringLiteral("boekje%1").arg(n, 2, 10, QLatin1Char('0'))
                                      << QString::fromLatin1(titels[n - 1]);
}

void TestMenus::boekjeKiezen() {
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, titel);

    ShellRun run;
    run.g().pakketnaam = boekjeseditie;
    vulUitslagen(run.g());
    // Held in a QPointer so the test can see, after opruimen, that the menu was deleted.
    QPointer<platform::Form> menu = run.shell.maakMenu();
    platform::Forms::show(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("menukq"));
    QCOMPARE(menu->windowTitle(), QStringLiteral("KORVANE's QUANTARO"));

    // Calls the click handler directly with the row's index; the Mama form it opens must then be
    // the active form.
    qobject_cast<Menukq*>(menu)->boekje_Click(index);
    Mama* mama = actief<Mama>();
    QVERIFY(mama);
    QCOMPARE(run.g().onderdeelcode, code);
    QCOMPARE(mama->opschriftbalk->text(), titel);
    QCOMPARE(mama->windowTitle(), QStringLiteral("KORVANE's QUANTARO"));
    // The results filled in before the choice must be gone.
    vergelijkLeeg(run.g());
    // The form was shown after the code was set: its list is the booklet's.
    QCOMPARE(mama->presentatielijst->count(), static_cast<int>(fixedList(code).size()));
    // In the booklet edition the info control is visible and enabled, unlike in the task edition.
    QVERIFY(mama->info->isVisibleTo(mama));
    QVERIFY(mama->info->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    opruimen();
    QVERIFY(menu.isNull());
}

void TestMenus::taakKiezen_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("herhaling");
    const char* const titels[20] = {"TAAK 1 - GETALLEN",
                                    "TAAK 2 - VERMENIGVULDIGEN EN DELEN",
                                    "TAAK 3 - BREUKEN (1)",
                                    "TAAK 4 - TIJD",
                                    "HERHALING TAAK 1 t/m 4",
                                    "TAAK 6 - KOMMAGETALLEN",
                                    "TAAK 7 - GELD",
                                    "TAAK 8 - PROCENTEN",
                                    "TAAK 9 - LENGTEMATEN",
                                    "HERHALING TAAK 6 t/m 9",
                                    "TAAK 11 - MACHTSVERHEFFEN",
                                    "TAAK 12 - OMTREK EN OPPERVLAKTE",
                                    "TAAK 13 - DE CIRKEL",
                                    "TAAK 14 - BREUKEN (2)",
                                    "HERHALING TAAK 11 t/m 14",
                                    "TAAK 16 - VERHOUDINGEN",
                                    "TAAK 17 - INHOUD EN GEWICHT",
                                    "TAAK 18 - GETALLEN IN BEELD",
                                    "TAAK 19 - MATEN EN METEN",
                                    "HERHALING TAAK 16 t/m 19"};
    for (int n = 1; n <= 20; ++n)
        QTest::addRow("taak %d", n) << n << QStringLiteral("taak%1").arg(n, 2, 10, QLatin1Char('0'))
                                    << QString::fromLatin1(titels[n - 1]) << (n % 5 == 0);
}

void TestMenus::taakKiezen() {
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, titel);
    QFETCH(bool, herhaling);

    ShellRun run;
    run.g().pakketnaam = takeneditie;
    vulUitslagen(run.g());
    QPointer<platform::Form> menu = run.shell.maakMenu();
    platform::Forms::show(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("menuzn"));

    qobject_cast<Menuzn*>(menu)->plaatje_Click(index);
    Mama* mama = actief<Mama>();
    QVERIFY(mama);
    QCOMPARE(run.g().onderdeelcode, code);
    QCOMPARE(mama->opschriftbalk->text(), titel);
    QCOMPARE(mama->windowTitle(), QStringLiteral("ZENTALIS"));
    vergelijkLeeg(run.g());
    QVERIFY(mama->presentatielijst->count() > 0);
    // In the task edition info is hidden, and it is enabled only for tasks that are not reviews.
    QVERIFY(!mama->info->isVisibleTo(mama));
    QCOMPARE(mama->info->isEnabled(), !herhaling);
    QVERIFY(!QApplication::overrideCursor());
    opruimen();
    QVERIFY(menu.isNull());
}

void TestMenus::onlyPicturesRespondToClicks() {
    ShellRun run;
    run.g().pakketnaam = takeneditie;
    auto* menu = new Menuzn(run.shell);
    platform::Forms::show(menu);

    // A number label, a point inside Frame1 and every plain QLabel in Frame2 (ClickLabel ones are
    // skipped) are clicked; none may leave the menu or set a code.
    QTest::mouseClick(menu->nummer[3], Qt::LeftButton);
    QTest::mouseClick(menu->Frame1, Qt::LeftButton, {}, QPoint(5, 5));
    for (QLabel* woord : menu->Frame2->findChildren<QLabel*>())
        if (!qobject_cast<platform::ClickLabel*>(woord)) QTest::mouseClick(woord, Qt::LeftButton);
    QCOMPARE(actief<Menuzn>(), menu);
    QVERIFY(run.g().onderdeelcode.isEmpty());

    // Picture 13 opens the exercise form with code taak13.
    QTest::mouseClick(menu->plaatje[13], Qt::LeftButton);
    QVERIFY(actief<Mama>());
    QCOMPARE(run.g().onderdeelcode, QStringLiteral("taak13"));

    // The booklet menu behaves alike: Label1 does nothing, booklet 8 sets boekje08.
    run.g().pakketnaam = boekjeseditie;
    auto* kast = new Menukq(run.shell);
    platform::Forms::show(kast);
    QTest::mouseClick(kast->Label1, Qt::LeftButton);
    QCOMPARE(actief<Menukq>(), kast);
    QTest::mouseClick(kast->boekje[8], Qt::LeftButton);
    QCOMPARE(run.g().onderdeelcode, QStringLiteral("boekje08"));
}

void TestMenus::taskMenuCaptionAtEveryActivation() {
    ShellRun run;
    run.g().pakketnaam = takeneditie;
    auto* menu = new Menuzn(run.shell);
    QCOMPARE(menu->windowTitle(), QStringLiteral("ZENTALIS"));
    platform::Forms::show(menu);
    // Showing the menu appends ", " to its caption.
    QCOMPARE(menu->windowTitle(), QStringLiteral("ZENTALIS, "));

    // A form over the menu comes and goes: the menu is activated again.
    auto* over = new platform::Form(1000, 1000);
    platform::Forms::show(over);
    platform::Forms::unload(over);
    opruimen();
    QCOMPARE(actief<Menuzn>(), menu);
    // After it is activated again the caption still carries ", " once, not twice.
    QCOMPARE(menu->windowTitle(), QStringLiteral("ZENTALIS, "));
}

void TestMenus::returnStartsResultsAfresh() {
    ShellRun run;
    // Task 15 is a review task, so its info control starts disabled.
    Mama* mama = run.kies(takeneditie, 15);
    QVERIFY(mama);
    QVERIFY(!mama->info->isEnabled());
    // Results are filled after the form is open, so the final check proves that going back and
    // choosing again zeroes them.
    vulUitslagen(run.g());

    QTest::mouseClick(mama->terug, Qt::LeftButton);
    opruimen();
    auto* menu = actief<Menuzn>();
    QVERIFY(menu);
    menu->plaatje_Click(16);
    mama = actief<Mama>();
    QVERIFY(mama);
    // Task 16 is no review task, so info is enabled again.
    QVERIFY(mama->info->isEnabled());
    QCOMPARE(mama->opschriftbalk->text(), QStringLiteral("TAAK 16 - VERHOUDINGEN"));
    vergelijkLeeg(run.g());
}

REKEN_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
